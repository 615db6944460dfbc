/*
 * Changes an object's size or position in answer to one chosen gesture. The gesture type decides
 * which of DoScale and DoMouseWheel reacts; the other returns false, so its event stays
 * unconsumed. Both work on the associated object through its setters, and the type, the centre
 * flag and the scale factor come from the stream.
 */
#include "CGUIMultitouchBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr uint32_t MultitouchBehaviourVersion = 1;
} // namespace

// With the initial factor 0 a pinch is consumed but changes no size until a block with another
// factor has been read.
CGUIMultitouchBehaviour::CGUIMultitouchBehaviour() : m_uiGestureType(GESTURE_SCALE), m_bKeepCenter(false), m_fFactor(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIMultitouchBehaviour");
    SetClassTagName(ClassTagName);
}

CGUIMultitouchBehaviour::~CGUIMultitouchBehaviour() = default;

bool CGUIMultitouchBehaviour::DoScale(const float& fScaleDelta)
{
    if (m_uiGestureType != GESTURE_SCALE)
        return false;
    CGUIObject* pObject = GetAssociatedObject();
    if (pObject == nullptr)
        return true;
    // With factor 2 and a pinch of 5 the size grows by 10, so 100 by 60 becomes 110 by 70. With
    // the centre kept, x and y each go back by 5, half the growth. A negative product shrinks the
    // object and moves it the other way.
    const float fDelta = m_fFactor * fScaleDelta;
    // Both the old and the new area need repainting.
    pObject->InvalidateArea();
    pObject->SetWidth(pObject->GetWidth() + fDelta);
    pObject->SetHeight(pObject->GetHeight() + fDelta);
    if (m_bKeepCenter)
    {
        pObject->SetXPos(pObject->GetXPos() - fDelta * 0.5f);
        pObject->SetYPos(pObject->GetYPos() - fDelta * 0.5f);
    }
    pObject->InvalidateArea();
    return true;
}

bool CGUIMultitouchBehaviour::DoMouseWheel(const float&, const float&, const float& fDelta, const bool& bHorizontal)
{
    if (m_uiGestureType != GESTURE_SCROLL)
        return false;
    CGUIObject* pObject = GetAssociatedObject();
    if (pObject == nullptr)
        return true;
    pObject->InvalidateArea();
    if (bHorizontal)
        pObject->SetXPos(pObject->GetXPos() + fDelta);
    else
        pObject->SetYPos(pObject->GetYPos() + fDelta);
    pObject->InvalidateArea();
    return true;
}

// The members are assigned after the last read, so a failing read cannot mix old and new settings.
void CGUIMultitouchBehaviour::ReadFromStream()
{
    ReadAndCheckClassVersion(MultitouchBehaviourVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const unsigned uiGestureType = pReader->ReadUInt("GestureType");
    const bool bKeepCenter = pReader->ReadBool("KeepCenter");
    const float fFactor = pReader->ReadFloat("Factor");
    m_uiGestureType = uiGestureType;
    m_bKeepCenter = bKeepCenter;
    m_fFactor = fFactor;
}

void CGUIMultitouchBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_MULTITOUCH, MultitouchBehaviourVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteUInt(m_uiGestureType, "GestureType");
    pWriter->WriteBool(m_bKeepCenter, "KeepCenter");
    pWriter->WriteFloat(m_fFactor, "Factor");
    WriteClassFooter(bWriteClassID);
}

/*
 * Animates an object by letting its attribute entries set values for the elapsed time. Both
 * constructors put one entry into the list kept by the base class, and streaming reads and writes
 * exactly that one. Each step redraws the object around the change, and each status other than a
 * start makes it visible again.
 */
#include "CGUIAnimationAttribute.h"

#include "AnimationClassID.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr unsigned AttributeVersion = 1;
constexpr unsigned AttributeStepTime = 10;
} // namespace

const Qo_String& CGUIAnimationAttribute::SharedClassTagName()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimationAttribute");
    return ClassTagName;
}

CGUIAnimationAttribute::CGUIAnimationAttribute()
{
    SetClassTagName(SharedClassTagName());
    // Gives even an empty animation an entry 0, which WriteToStream fetches without checking the
    // count.
    AddAnimatedAttribute(CGUIAnimatedAttribute());
}

CGUIAnimationAttribute::CGUIAnimationAttribute(CGUIObject* pObject, const unsigned& uiDuration,
                                               const int& iTargetAttribute, const int& iEasingType,
                                               const float& fStartValue, const float& fTargetValue)
    : CGUIAnimation(pObject, uiDuration, AttributeStepTime, false)
{
    SetClassTagName(SharedClassTagName());
    AddAnimatedAttribute(CGUIAnimatedAttribute(iTargetAttribute, iEasingType, fStartValue, fTargetValue));
}

CGUIAnimationAttribute::~CGUIAnimationAttribute() = default;

void CGUIAnimationAttribute::Animate(const unsigned& uiElapsed)
{
    if (m_pAnimatedObject == nullptr)
        return;
    // Invalidated before and after the step: an entry may move or resize the object, so both the
    // old area and the new one need redrawing.
    m_pAnimatedObject->InvalidateArea();
    ApplyEasedEntries(uiElapsed);
    m_pAnimatedObject->InvalidateArea();
}

void CGUIAnimationAttribute::NotifyObservers(const AnimationStatus_t& status)
{
    if (status != ANIMATION_STARTED && m_pAnimatedObject != nullptr)
        m_pAnimatedObject->SetInvisible(false);
    CGUIAnimation::NotifyObservers(status);
}

void CGUIAnimationAttribute::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    ReadKindHeader(AttributeVersion, 0);
    const int iTargetAttribute = pReader->ReadInt("TargetAttribute");
    const CGUIAnimatedAttribute entry = ReadEntryValues(iTargetAttribute, "StartValue", "TargetValue");
    ReadKindFooter();
    // The constructor has already added an entry. Without clearing, the one just read would come
    // second and WriteToStream would save the old one.
    ClearAnimatedAttributes();
    AddAnimatedAttribute(entry);
}

void CGUIAnimationAttribute::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteKindHeader(bWriteClassID, ANIMATION_ATTRIBUTE, AttributeVersion);
    const CGUIAnimatedAttribute& entry = GetAnimatedAttribute(0);
    pWriter->WriteInt(entry.GetTargetAttribute(), "TargetAttribute");
    WriteEntryValues(entry, "StartValue", "TargetValue");
    WriteKindFooter(bWriteClassID);
}

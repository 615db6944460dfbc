/*
 * Makes a drag behaviour known to the custom-extension factory during static initialisation, and
 * carries it out. The factory entry pairs the class ID with a creating function; an object made
 * that way gets its action from the stream, and DoDrag picks moving or resizing by it. Reading and
 * writing must keep the same element name and order.
 */
#include "ExampleBehaviour.h"

#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CustomExtensionFactory.h"

#include <new>

namespace
{
const Qo_UInt32 EXAMPLE_BEHAVIOUR_VERSION = 2;
// Both accepted versions are read alike, as one DragAction element.
const Qo_UInt32 EXAMPLE_BEHAVIOUR_OLDEST_VERSION = 1;

// Returns null instead of throwing when memory runs out.
CGUIBehaviourDecorator* CreateExampleBehaviour()
{
    return new (std::nothrow) ExampleBehaviour();
}

// The initialiser is there for its side effect, the registration; the constant just holds the
// result.
const bool s_bExampleBehaviourRegistered = CustomExtensionFactory::GetInstance()->AddBehaviourEntry(
    CustomExtensionFactory::BehaviourEntry_t{ExampleBehaviour::CLASS_ID, "BEHAVIOUR_CUSTOM", &CreateExampleBehaviour});
} // namespace

ExampleBehaviour::ExampleBehaviour() : CGUIBehaviourDecorator(nullptr), m_iDragAction(DRAG_MOVE)
{
    SetTagName("ExampleBehaviour");
}

ExampleBehaviour::~ExampleBehaviour() = default;

void ExampleBehaviour::ReadFromStream()
{
    ReadAndCheckClassVersion(EXAMPLE_BEHAVIOUR_VERSION, EXAMPLE_BEHAVIOUR_OLDEST_VERSION);
    m_iDragAction = CGUIStreamReader::GetInstance()->ReadInt("DragAction");
}

void ExampleBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", CLASS_ID, EXAMPLE_BEHAVIOUR_VERSION);
    CGUIStreamWriter::GetInstance()->WriteInt(m_iDragAction, "DragAction");
    WriteClassFooter(bWriteClassID);
}

bool ExampleBehaviour::DoDrag(const float& fDx, const float& fDy, const float& /*fX*/, const float& /*fY*/)
{
    CGUIObject* pObject = GetAssociatedObject();
    if (pObject == nullptr)
        return false;
    // Marked here and again after the change, so that both the old and the new area are redrawn.
    pObject->InvalidateArea();
    if (m_iDragAction == DRAG_MOVE)
    {
        pObject->SetXPos(pObject->GetXPos() + fDx);
        pObject->SetYPos(pObject->GetYPos() + fDy);
    }
    else if (m_iDragAction == DRAG_RESIZE)
    {
        const float fWidth = pObject->GetWidth() + fDx;
        const float fHeight = pObject->GetHeight() + fDy;
        // Each side is tested alone: a 50 x 20 object dragged by -10, -30 becomes 40 wide and
        // keeps its height of 20.
        if (fWidth > 0.0f)
            pObject->SetWidth(fWidth);
        if (fHeight > 0.0f)
            pObject->SetHeight(fHeight);
    }
    else
    {
        return false;
    }
    pObject->InvalidateArea();
    return true;
}

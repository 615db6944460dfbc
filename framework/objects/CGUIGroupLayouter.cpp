/*
 * Lets a composite's layouter take over the parent's area and gives derived layouts their shared
 * first steps. A layout begins with PrepareLayout, which decides whether it can run and, when the
 * take-over flag is set, resizes the object to its parent. The same flag answers IsDrivenByParent
 * and travels through the stream in a small versioned block.
 */
#include "CGUIGroupLayouter.h"

#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"

namespace
{
const unsigned GROUP_PART_VERSION = 1;
}

CGUIGroupLayouter::CGUIGroupLayouter() : CGUIGroupLayouter(nullptr, false)
{
}

// The virtual call in the body runs this class's SetAssociatedObject even when a derived layouter
// is being built.
CGUIGroupLayouter::CGUIGroupLayouter(CGUIObject* pObject, bool bTakeOverParentLayout)
    : CGUILayouter(nullptr), m_bTakeOverParentLayout(bTakeOverParentLayout)
{
    // Attached after the field is set, so that the check of the object runs.
    if (pObject != nullptr)
        SetAssociatedObject(pObject);
}

bool CGUIGroupLayouter::IsDrivenByParent()
{
    return m_bTakeOverParentLayout;
}

void CGUIGroupLayouter::ObjectGeometryChanged(const int&)
{
}

void CGUIGroupLayouter::SetAssociatedObject(CGUIObject* pObject)
{
    // The association runs through the object's SetLayouter, which calls back
    // here; the object names this layouter only on that inner call, so the
    // message is logged once.
    if (pObject != nullptr && pObject != m_pAssociatedObject && pObject->GetLayouter() == this &&
        !pObject->IsComposite())
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "A GUIGroupLayouter may only be associated to a composite object. \n", "", "");
    CGUILayouter::SetAssociatedObject(pObject);
}

bool CGUIGroupLayouter::IsGroupLayouter()
{
    return true;
}

bool CGUIGroupLayouter::PrepareLayout()
{
    if (m_pAssociatedObject == nullptr)
        return false;
    if (!m_bTakeOverParentLayout)
        return true;
    // Taking over needs a parent to measure; without one the object's geometry stays untouched.
    const CGUICompositeObject* pParent = m_pAssociatedObject->GetParent();
    if (pParent == nullptr)
        return false;
    // With a parent of 800 by 600, the object ends at 0, 0 with size 800 by 600.
    m_pAssociatedObject->SetXPos(0.0f);
    m_pAssociatedObject->SetYPos(0.0f);
    m_pAssociatedObject->SetWidth(pParent->GetWidth());
    m_pAssociatedObject->SetHeight(pParent->GetHeight());
    return true;
}

CGUICompositeObject* CGUIGroupLayouter::AssociatedComposite() const
{
    // The type check must precede the static_cast, which checks nothing itself.
    if (m_pAssociatedObject == nullptr || !m_pAssociatedObject->IsComposite())
        return nullptr;
    return static_cast<CGUICompositeObject*>(m_pAssociatedObject);
}

void CGUIGroupLayouter::WriteGroupPart()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(static_cast<int32_t>(GROUP_PART_VERSION), "ClassVersion");
    pWriter->WriteBool(m_bTakeOverParentLayout, "TakeOverParentLayout");
}

// Reads the fields in the order WriteGroupPart wrote them.
void CGUIGroupLayouter::ReadGroupPart()
{
    ReadAndCheckClassVersion(GROUP_PART_VERSION, 0);
    m_bTakeOverParentLayout = CGUIStreamReader::GetInstance()->ReadBool("TakeOverParentLayout");
}

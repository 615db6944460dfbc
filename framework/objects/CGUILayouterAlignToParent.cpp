/*
 * Holds an object at an edge or the centre of its parent, separately for each axis.
 * ObjectGeometryChanged passes each change of the object on to DoLayout, which uses the reason to
 * redo only the axis concerned. The position set there is relative to the parent, so only the
 * parent's size counts, not its place.
 */
#include "CGUILayouterAlignToParent.h"

#include "CGUICompositeObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "LayouterClassID.h"

namespace
{

const unsigned LAYOUTER_ALIGN_TO_PARENT_VERSION = 1;

} // namespace

CGUILayouterAlignToParent::CGUILayouterAlignToParent(CGUIObject* pObject)
    : CGUILayouter(pObject), m_iHorizontalAlignment(ALIGN_H_NONE), m_iVerticalAlignment(ALIGN_V_NONE)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUILayouterAlignToParent");
    SetClassTagName(ClassTagName);
}

bool CGUILayouterAlignToParent::IsDrivenByParent()
{
    return false;
}

// An object moved by hand along an aligned axis is put back at once, since the position reasons
// lead to the same calculation as the size reasons.
void CGUILayouterAlignToParent::ObjectGeometryChanged(const int& iReason)
{
    DoLayout(iReason);
}

void CGUILayouterAlignToParent::DoLayout(const int& iReason)
{
    if (m_pAssociatedObject == nullptr || m_pAssociatedObject->GetParent() == nullptr)
        return;
    CGUIObject* pObject = m_pAssociatedObject;
    const CGUICompositeObject* pParent = pObject->GetParent();
    // A position change comes back through ObjectGeometryChanged, which then
    // finds the object in place; the parent is read again after it.
    if (iReason == REASON_WIDTH || iReason == REASON_XPOS || iReason == REASON_ALL)
    {
        // In a parent 200 wide, an object 50 wide goes to 75 when centred and to 150 when aligned
        // right.
        const float fParent = pParent->GetWidth();
        const float fWidth = pObject->GetWidth();
        if (m_iHorizontalAlignment == ALIGN_H_LEFT)
            pObject->SetXPos(0.0f);
        else if (m_iHorizontalAlignment == ALIGN_H_CENTER)
            pObject->SetXPos(fParent * 0.5f - fWidth * 0.5f);
        else if (m_iHorizontalAlignment == ALIGN_H_RIGHT)
            pObject->SetXPos(fParent - fWidth);
    }
    // SetXPos can run other code through the geometry callbacks, so the object and its parent are
    // checked again before the vertical half.
    if (m_pAssociatedObject == nullptr || m_pAssociatedObject->GetParent() == nullptr)
        return;
    pParent = pObject->GetParent();
    if (iReason == REASON_HEIGHT || iReason == REASON_YPOS || iReason == REASON_ALL)
    {
        const float fParent = pParent->GetHeight();
        const float fHeight = pObject->GetHeight();
        if (m_iVerticalAlignment == ALIGN_V_TOP)
            pObject->SetYPos(0.0f);
        else if (m_iVerticalAlignment == ALIGN_V_CENTER)
            pObject->SetYPos(fParent * 0.5f - fHeight * 0.5f);
        else if (m_iVerticalAlignment == ALIGN_V_BOTTOM)
            pObject->SetYPos(fParent - fHeight);
    }
}

void CGUILayouterAlignToParent::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteClassHeader(bWriteClassID, "LayouterClassID", LAYOUTER_ALIGN_TO_PARENT, LAYOUTER_ALIGN_TO_PARENT_VERSION);
    pWriter->WriteInt(m_iHorizontalAlignment, "HorizontalObjectAlignment");
    pWriter->WriteInt(m_iVerticalAlignment, "VerticalObjectAlignment");
    WriteClassFooter(bWriteClassID);
}

void CGUILayouterAlignToParent::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    ReadAndCheckClassVersion(LAYOUTER_ALIGN_TO_PARENT_VERSION, 0);
    // Both values are read, in the order WriteToStream writes them, before either member changes.
    // No layout is run here; the new alignment shows at the next DoLayout.
    const int iHorizontal = pReader->ReadInt("HorizontalObjectAlignment");
    const int iVertical = pReader->ReadInt("VerticalObjectAlignment");
    m_iHorizontalAlignment = iHorizontal;
    m_iVerticalAlignment = iVertical;
}

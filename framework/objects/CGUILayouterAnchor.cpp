/*
 * Places an object inside its parent by a cycle of measuring and restoring. ObjectGeometryChanged
 * measures the gaps to the parent's right and bottom edges and the relative place of the centre,
 * and DoLayout turns these values back into a position or size once the parent has another size.
 * The anchor bits pick the rule for each direction. Since DoLayout moves the object through its
 * ordinary setters, a layout can lead to a new measurement. Left and top need no stored distance,
 * because the object's own position already is that distance.
 */
#include "CGUILayouterAnchor.h"

#include "CGUICompositeObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "LayouterClassID.h"

namespace
{

const unsigned LAYOUTER_ANCHOR_VERSION = 1;

} // namespace

// With no object the final call returns early and distances and ratios stay 0. With one, it
// measures against the parent the object has at that moment.
CGUILayouterAnchor::CGUILayouterAnchor(CGUIObject* pObject)
    : CGUILayouter(pObject), m_fDistanceBottom(0.0f), m_fDistanceRight(0.0f), m_fHorizontalRatio(0.0f),
      m_fVerticalRatio(0.0f), m_ubAnchors(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUILayouterAnchor");
    SetClassTagName(ClassTagName);
    ObjectGeometryChanged(REASON_ALL);
}

bool CGUILayouterAnchor::IsDrivenByParent()
{
    return true;
}

// For a parent 200 wide and an object at x 150 with width 40, the right distance becomes 200 - 190
// = 10 and the ratio 170 / 200 = 0.85. A position change matters as much as a size change, since
// both move the far edge and the centre.
void CGUILayouterAnchor::ObjectGeometryChanged(const int& iReason)
{
    if (m_pAssociatedObject == nullptr || m_pAssociatedObject->GetParent() == nullptr)
        return;
    const CGUIObject* pObject = m_pAssociatedObject;
    const CGUICompositeObject* pParent = pObject->GetParent();
    if (iReason == REASON_WIDTH || iReason == REASON_XPOS || iReason == REASON_ALL)
    {
        const float fParent = pParent->GetWidth();
        m_fDistanceRight = fParent - (pObject->GetXPos() + pObject->GetWidth());
        // A centre at 0 carries no ratio; the previous one stays.
        const float fCentre = pObject->GetWidth() * 0.5f + pObject->GetXPos();
        if (fParent != 0.0f && fCentre != 0.0f)
            m_fHorizontalRatio = fCentre / fParent;
    }
    if (iReason == REASON_HEIGHT || iReason == REASON_YPOS || iReason == REASON_ALL)
    {
        const float fParent = pParent->GetHeight();
        m_fDistanceBottom = fParent - (pObject->GetYPos() + pObject->GetHeight());
        const float fCentre = pObject->GetHeight() * 0.5f + pObject->GetYPos();
        if (fParent != 0.0f && fCentre != 0.0f)
            m_fVerticalRatio = fCentre / fParent;
    }
}

// Continuing with x 150, width 40, distance 10 and ratio 0.85, a parent grown to 300 gives width
// 140 with both sides anchored, x 250 with right alone, and x 235 with neither. Left alone changes
// nothing. Reasons that name just a position fall through both blocks.
void CGUILayouterAnchor::DoLayout(const int& iReason)
{
    if (m_pAssociatedObject == nullptr || m_pAssociatedObject->GetParent() == nullptr)
        return;
    CGUIObject* pObject = m_pAssociatedObject;
    const CGUICompositeObject* pParent = pObject->GetParent();
    // The setters re-record the distances in turn, so each value is read
    // where it is used rather than held across a setter.
    if (iReason == REASON_HEIGHT || iReason == REASON_ALL)
    {
        const bool bTop = (m_ubAnchors & ANCHOR_TOP) != 0;
        const bool bBottom = (m_ubAnchors & ANCHOR_BOTTOM) != 0;
        const float fParent = pParent->GetHeight();
        if (bTop && bBottom)
            pObject->SetHeight(fParent - m_fDistanceBottom - pObject->GetYPos());
        else if (bBottom)
            pObject->SetYPos(fParent - pObject->GetHeight() - m_fDistanceBottom);
        else if (!bTop)
            pObject->SetYPos(fParent * m_fVerticalRatio - pObject->GetHeight() * 0.5f);
    }
    if (iReason == REASON_WIDTH || iReason == REASON_ALL)
    {
        const bool bLeft = (m_ubAnchors & ANCHOR_LEFT) != 0;
        const bool bRight = (m_ubAnchors & ANCHOR_RIGHT) != 0;
        const float fParent = pParent->GetWidth();
        if (bLeft && bRight)
            pObject->SetWidth(fParent - m_fDistanceRight - pObject->GetXPos());
        else if (bRight)
            pObject->SetXPos(fParent - pObject->GetWidth() - m_fDistanceRight);
        else if (!bLeft)
            pObject->SetXPos(fParent * m_fHorizontalRatio - pObject->GetWidth() * 0.5f);
    }
}

void CGUILayouterAnchor::SetAnchors(const bool& bTop, const bool& bBottom, const bool& bLeft, const bool& bRight)
{
    const Qo_UByte ubAnchors = static_cast<Qo_UByte>((bTop ? ANCHOR_TOP : 0) | (bBottom ? ANCHOR_BOTTOM : 0) |
                                                     (bLeft ? ANCHOR_LEFT : 0) | (bRight ? ANCHOR_RIGHT : 0));
    // A distance is measured when its anchor goes from off to on; an anchor that stays on keeps
    // the distance it had, even if this call changes the others.
    if ((m_ubAnchors & ANCHOR_RIGHT) == 0 && (ubAnchors & ANCHOR_RIGHT) != 0)
        ObjectGeometryChanged(REASON_WIDTH);
    if ((m_ubAnchors & ANCHOR_BOTTOM) == 0 && (ubAnchors & ANCHOR_BOTTOM) != 0)
        ObjectGeometryChanged(REASON_HEIGHT);
    m_ubAnchors = ubAnchors;
}

// The order must match ReadFromStream. The two centre ratios are not part of the block.
void CGUILayouterAnchor::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteClassHeader(bWriteClassID, "LayouterClassID", LAYOUTER_ANCHOR, LAYOUTER_ANCHOR_VERSION);
    pWriter->WriteBool((m_ubAnchors & ANCHOR_TOP) != 0, "AnchorTop");
    pWriter->WriteBool((m_ubAnchors & ANCHOR_BOTTOM) != 0, "AnchorBottom");
    pWriter->WriteBool((m_ubAnchors & ANCHOR_LEFT) != 0, "AnchorLeft");
    pWriter->WriteBool((m_ubAnchors & ANCHOR_RIGHT) != 0, "AnchorRight");
    pWriter->WriteFloat(m_fDistanceBottom, "DistanceBottom");
    pWriter->WriteFloat(m_fDistanceRight, "DistanceRight");
    WriteClassFooter(bWriteClassID);
}

void CGUILayouterAnchor::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    ReadAndCheckClassVersion(LAYOUTER_ANCHOR_VERSION, 0);
    // Everything is read before anything changes, so a broken block leaves
    // the layouter as it was.
    const bool bTop = pReader->ReadBool("AnchorTop");
    const bool bBottom = pReader->ReadBool("AnchorBottom");
    const bool bLeft = pReader->ReadBool("AnchorLeft");
    const bool bRight = pReader->ReadBool("AnchorRight");
    const float fDistanceBottom = pReader->ReadFloat("DistanceBottom");
    const float fDistanceRight = pReader->ReadFloat("DistanceRight");
    // The anchors come first because switching on right or bottom measures the present geometry;
    // the distances from the stream must be stored afterwards or that measurement would overwrite
    // them.
    SetAnchors(bTop, bBottom, bLeft, bRight);
    m_fDistanceBottom = fDistanceBottom;
    m_fDistanceRight = fDistanceRight;
}

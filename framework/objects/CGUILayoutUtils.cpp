/*
 * Arranges the children of a composite, or the objects of a list, by rewriting their positions and
 * sizes through their setters. The flow, stacking and distributing operations run helpers over an
 * Axis, so that one routine serves both directions. The align operations compute a target in
 * absolute coordinates and turn it back into a position relative to the parent. Nothing is kept
 * between calls: results rest on the geometry found at the time, so the order of measuring and
 * moving matters throughout.
 */
#include "CGUILayoutUtils.h"

#include <cmath>
#include <limits>
#include <vector>

#include "CGUICompositeObject.h"
#include "CGUIObject.h"
#include "CGUIRect.h"

namespace
{

// One axis of an object's requested geometry, so that each arrangement is
// written once for both directions.
struct Axis
{
    // pGetPos and pSetPos work in the parent's coordinates, pGetAbsPos in absolute ones. The two
    // may be mixed only as a difference, as SpreadCentres does, or with the parent's offset taken
    // out.
    float (CGUIObject::*pGetPos)() const;
    float (CGUIObject::*pGetSize)() const;
    void (CGUIObject::*pSetPos)(const float&);
    void (CGUIObject::*pSetSize)(const float&);
    float (CGUIObject::*pGetAbsPos)() const;

    float AbsPos(const CGUIObject* pObject) const { return (pObject->*pGetAbsPos)(); }
    float Pos(const CGUIObject* pObject) const { return (pObject->*pGetPos)(); }
    float Size(const CGUIObject* pObject) const { return (pObject->*pGetSize)(); }
    float FarEdge(const CGUIObject* pObject) const { return Pos(pObject) + Size(pObject); }
    void SetPos(CGUIObject* pObject, float fValue) const { (pObject->*pSetPos)(fValue); }
    void SetSize(CGUIObject* pObject, float fValue) const { (pObject->*pSetSize)(fValue); }
};

// The order must match the fields of Axis. The getters share one type, so two of them swapped
// would still compile.
const Axis kXAxis = {&CGUIObject::GetXPos, &CGUIObject::GetWidth, &CGUIObject::SetXPos, &CGUIObject::SetWidth,
                     &CGUIObject::GetAbsXPos};
const Axis kYAxis = {&CGUIObject::GetYPos, &CGUIObject::GetHeight, &CGUIObject::SetYPos, &CGUIObject::SetHeight,
                     &CGUIObject::GetAbsYPos};

// The index of the first visible child at or after from, or the count.
size_t NextVisible(const std::vector<CGUIObject*>& children, size_t from)
{
    while (from < children.size() && children[from]->IsInvisible())
        ++from;
    return from;
}

void PlaceAt(CGUIObject* pObject, float fX, float fY)
{
    pObject->SetXPos(fX);
    pObject->SetYPos(fY);
}

// The flow along one axis (the stacking axis), wrapping into a new line on
// the other axis at endAlong. The reference child trails the placement by one
// line, so that without same-size children each child of a later line starts
// at the far edge of the child in the same place of the line before.
void Flow(const std::vector<CGUIObject*>& children, const Axis& along, const Axis& across, const CGUIRect& area,
          float fStartAlong, float fEndAlong, bool bSameSize, float fMaxAcross)
{
    // ArrangeInFlow calls this only when at least one child is visible, so children[0] exists,
    // though it may itself be invisible.
    PlaceAt(children[0], area.x1, area.y1);
    float fLastAcross = 0.0f;
    float fLastEnd = 0.0f;
    size_t reference = NextVisible(children, 0);
    bool bWrapped = false;
    // Without a reference (a lone oversized first visible child) the line
    // starts where the last one did.
    auto referenceEdge = [&]() {
        return reference < children.size() ? across.FarEdge(children[reference]) : fLastAcross;
    };
    for (size_t i = 0; i < children.size(); ++i)
    {
        const CGUIObject* pCurrent = children[i];
        // An invisible child leaves both values alone, so the next visible one joins on to the
        // last visible one without a gap.
        if (!pCurrent->IsInvisible())
        {
            fLastAcross = across.Pos(pCurrent);
            fLastEnd = along.FarEdge(pCurrent);
        }
        if (i + 1 == children.size())
            break;
        CGUIObject* pNext = children[i + 1];
        if (pNext->IsInvisible())
        {
            PlaceAt(pNext, area.x1, area.y1);
            continue;
        }
        // Only a child that would pass the end wraps. With an end of 100 and the last child ending
        // at 60, a size of 40 still fits and 41 starts a new line.
        if (along.Size(pNext) + fLastEnd > fEndAlong)
        {
            along.SetPos(pNext, fStartAlong);
            // Example without same size: a vertical flow from (0, 0) to height 100, children 40
            // high and 30, 50, 20 and 20 wide. The first two stack at y 0 and 40, the third wraps
            // to x 30, the far edge of the first, and the fourth goes below it at x 50, the far
            // edge of the second. Same-sized children step by the common size instead.
            across.SetPos(pNext, bSameSize ? fLastAcross + fMaxAcross : referenceEdge());
            if (!bWrapped)
            {
                reference = NextVisible(children, 0);
                bWrapped = true;
            }
            reference = NextVisible(children, reference + 1);
        }
        else
        {
            along.SetPos(pNext, fLastEnd);
            if (!bWrapped)
            {
                across.SetPos(pNext, fLastAcross);
            }
            else
            {
                across.SetPos(pNext, bSameSize ? fLastAcross : referenceEdge());
                reference = NextVisible(children, reference + 1);
            }
        }
    }
}

// Stacks the visible children from the start of the axis at pos; total grows
// by each size and by the gap before every child after the first.
void StackFromStart(const std::vector<CGUIObject*>& children, const Axis& axis, float fPos, float fGap,
                    float& rTotal, bool bReverse)
{
    // Example: border 10 on both sides, gap 5, sizes 20 and 30. The caller passes position 10 and
    // total 20; the children land at 10 and 35, and the total ends at 20 + 20 + 5 + 30 = 75, which
    // is the far edge 65 plus the second border.
    bool bFirst = true;
    for (size_t n = 0; n < children.size(); ++n)
    {
        CGUIObject* pChild = children[bReverse ? children.size() - 1 - n : n];
        if (pChild->IsInvisible())
            continue;
        const float fSize = axis.Size(pChild);
        axis.SetPos(pChild, fPos);
        fPos = fPos + fGap + fSize;
        rTotal = rTotal + fSize + (bFirst ? 0.0f : fGap);
        bFirst = false;
    }
}

// Stacks the visible children against the far end of the axis, the first
// child outermost.
void StackFromEnd(const std::vector<CGUIObject*>& children, const Axis& axis, float fEnd, float fGap)
{
    for (CGUIObject* pChild : children)
    {
        if (pChild->IsInvisible())
            continue;
        // Example: composite size 100, border 10, gap 5, sizes 20 and 30. The end starts at 90,
        // the first child goes to 70, the end moves to 65 and the second child goes to 35.
        axis.SetPos(pChild, fEnd - axis.Size(pChild));
        fEnd = axis.Pos(pChild) - fGap;
    }
}

} // namespace

void CGUILayoutUtils::ArrangeInFlow(CGUICompositeObject* pComposite, const CGUIRect& area, const bool& bMakeSameSize,
                                    const int& iDirection)
{
    if (pComposite == nullptr)
        return;
    const std::vector<CGUIObject*> children = pComposite->GetChildrenInOrder();
    // Covers the empty list as well, since the count is then 0. Flow relies on this check.
    if (NextVisible(children, 0) == children.size())
        return;
    // The largest sizes serve only a flow of same-sized children: a list
    // of thousands of rows is not walked for them.
    float fMaxWidth = 0.0f;
    float fMaxHeight = 0.0f;
    if (bMakeSameSize)
    {
        // The maximum must be complete before the first child is resized, hence two passes. Width
        // and height are taken separately and may come from different children.
        for (const CGUIObject* pChild : children)
        {
            if (pChild->IsInvisible())
                continue;
            if (pChild->GetWidth() > fMaxWidth)
                fMaxWidth = pChild->GetWidth();
            if (pChild->GetHeight() > fMaxHeight)
                fMaxHeight = pChild->GetHeight();
        }
        for (CGUIObject* pChild : children)
        {
            if (pChild->IsInvisible())
                continue;
            pChild->SetWidth(fMaxWidth);
            pChild->SetHeight(fMaxHeight);
        }
    }
    // A direction that is neither of the two places nothing, but the sizes set above remain.
    if (iDirection == LIST_ALIGN_VERTICAL)
        Flow(children, kYAxis, kXAxis, area, area.y1, area.y2, bMakeSameSize, fMaxWidth);
    else if (iDirection == LIST_ALIGN_HORIZONTAL)
        Flow(children, kXAxis, kYAxis, area, area.x1, area.x2, bMakeSameSize, fMaxHeight);
}

void CGUILayoutUtils::ArrangeInGrid(CGUICompositeObject* pComposite, unsigned uiRows, unsigned uiColumns,
                                    bool bMakeSameSize)
{
    if (pComposite == nullptr || pComposite->GetChildCount() == 0)
        return;
    // Zero rows or columns count as one, which keeps the divisions below defined.
    const unsigned uiR = uiRows == 0 ? 1 : uiRows;
    const unsigned uiC = uiColumns == 0 ? 1 : uiColumns;
    const float fCellWidth = pComposite->GetWidth() / static_cast<float>(uiC);
    const float fCellHeight = pComposite->GetHeight() / static_cast<float>(uiR);
    // The product is taken in 64 bits, because rows times columns can exceed the range of
    // unsigned.
    const unsigned long long ullCells = static_cast<unsigned long long>(uiR) * uiC;
    float fOffsetX = 0.0f;
    float fOffsetY = 0.0f;
    unsigned uiColumn = 0;
    unsigned long long ullIndex = 0;
    for (CGUIObject* pChild : pComposite->GetChildrenInOrder())
    {
        if (bMakeSameSize)
        {
            pChild->SetWidth(fCellWidth);
            pChild->SetHeight(fCellHeight);
        }
        // Invisible children take up a cell too. With 2 columns in a width of 200 each cell is 100
        // wide, so a child 60 wide sits at x 20 in the first column and at x 120 in the second.
        if (ullIndex < ullCells)
            PlaceAt(pChild, (fCellWidth - pChild->GetWidth()) * 0.5f + fOffsetX,
                    (fCellHeight - pChild->GetHeight()) * 0.5f + fOffsetY);
        else
            PlaceAt(pChild, 0.0f, 0.0f);
        if (uiColumn + 1 < uiC)
        {
            fOffsetX = fOffsetX + fCellWidth;
            ++uiColumn;
        }
        else
        {
            fOffsetX = 0.0f;
            fOffsetY = fOffsetY + fCellHeight;
            uiColumn = 0;
        }
        ++ullIndex;
    }
}

void CGUILayoutUtils::RepositionChildren(CGUICompositeObject* pComposite, const float& fBorder, const float& fGap,
                                         const int& iBasePoint, const bool& bResize, const bool& bDoubleBorder)
{
    if (pComposite == nullptr || pComposite->GetChildCount() == 0)
        return;
    const std::vector<CGUIObject*> children = pComposite->GetChildrenInOrder();
    float fTotal = bDoubleBorder ? 2.0f * fBorder : fBorder;
    // Called before anything moves, and again at the end after a resize, so that both the old and
    // the new area of the composite are covered.
    pComposite->InvalidateArea();
    const bool bVertical = iBasePoint == REPOSITION_ALIGN_TOP || iBasePoint == REPOSITION_ALIGN_BOTTOM;
    const Axis& axis = bVertical ? kYAxis : kXAxis;
    switch (iBasePoint)
    {
    case REPOSITION_ALIGN_TOP:
    case REPOSITION_ALIGN_LEFT:
        // If no child is visible, the total stays at the border alone, or twice the border, and a
        // resize shrinks the composite to that.
        StackFromStart(children, axis, fBorder, fGap, fTotal, false);
        if (bResize)
            axis.SetSize(pComposite, fTotal);
        break;
    case REPOSITION_ALIGN_BOTTOM:
    case REPOSITION_ALIGN_RIGHT:
        if (bResize)
        {
            // The stack is built from the start in reverse, then the
            // composite moves so that its far edge stays where it was.
            StackFromStart(children, axis, fBorder, fGap, fTotal, true);
            // The position must be set before the size, because FarEdge reads the current size.
            // With position 100, size 50 and a total of 75, the far edge 150 gives position 75,
            // and the new size ends at 150 again.
            axis.SetPos(pComposite, axis.FarEdge(pComposite) - fTotal);
            axis.SetSize(pComposite, fTotal);
        }
        else
        {
            StackFromEnd(children, axis, axis.Size(pComposite) - fBorder, fGap);
        }
        break;
    default:
        break;
    }
    if (bResize)
        pComposite->InvalidateArea();
}

void CGUILayoutUtils::SizeToChildren(CGUICompositeObject* pComposite)
{
    if (pComposite == nullptr)
        return;
    const std::vector<CGUIObject*> children = pComposite->GetChildrenInOrder();
    CGUIRect bounds;
    for (const CGUIObject* pChild : children)
    {
        // A child without width or height does not widen the bounds, but it is still moved with
        // the others below.
        if (pChild->GetWidth() > 0.0f && pChild->GetHeight() > 0.0f)
            bounds.Union(CGUIRect(pChild->GetXPos(), pChild->GetYPos(), pChild->GetXPos() + pChild->GetWidth(),
                                  pChild->GetYPos() + pChild->GetHeight()));
    }
    // The composite moves by the start of the bounds and each child by the same amount the other
    // way. A composite at x 100 with children spanning 20 to 50 and 40 to 90 goes to x 120 with
    // width 70; the children go to 0 and 20, which is still 120 and 140 in absolute terms.
    pComposite->SetXPos(pComposite->GetXPos() + bounds.x1);
    pComposite->SetYPos(pComposite->GetYPos() + bounds.y1);
    pComposite->SetWidth(bounds.x2 - bounds.x1);
    pComposite->SetHeight(bounds.y2 - bounds.y1);
    for (CGUIObject* pChild : children)
    {
        const float fWidth = pChild->GetWidth();
        const float fHeight = pChild->GetHeight();
        PlaceAt(pChild, pChild->GetXPos() - bounds.x1, pChild->GetYPos() - bounds.y1);
        pChild->SetWidth(fWidth);
        pChild->SetHeight(fHeight);
    }
}

namespace
{

// Moves the object so that its absolute position becomes the target; the
// parent's absolute position is parentX/parentY.
void MoveToAbsolute(CGUIObject* pObject, float fParentX, float fParentY, float fTargetX, float fTargetY)
{
    const float fX = pObject->GetXPos();
    const float fY = pObject->GetYPos();
    // The object's own position cancels out, leaving the target minus the parent's position. At x
    // 30 in a parent at absolute 100, a target of 150 gives 30 - 130 + 150 = 50.
    PlaceAt(pObject, fX - (fX + fParentX) + fTargetX, fY - (fY + fParentY) + fTargetY);
}

// Aligns the object's edge or centre to the rectangle (refX, refY, refW,
// refH); the axis that the code does not name keeps its absolute position.
void AlignToArea(CGUIObject* pObject, int iAlignment, float fParentX, float fParentY, float fRefX, float fRefY,
                 float fRefWidth, float fRefHeight)
{
    // Both targets start at the present absolute position, so an unknown code moves the object to
    // where it already is.
    float fTargetX = pObject->GetAbsXPos();
    float fTargetY = pObject->GetAbsYPos();
    const float fWidth = pObject->GetWidth();
    const float fHeight = pObject->GetHeight();
    switch (iAlignment)
    {
    case CGUILayoutUtils::ALIGN_LEFT:
        fTargetX = fRefX;
        break;
    case CGUILayoutUtils::ALIGN_RIGHT:
        fTargetX = fRefX + fRefWidth - fWidth;
        break;
    case CGUILayoutUtils::ALIGN_TOP:
        fTargetY = fRefY;
        break;
    case CGUILayoutUtils::ALIGN_BOTTOM:
        fTargetY = fRefY + fRefHeight - fHeight;
        break;
    case CGUILayoutUtils::ALIGN_HCENTER:
        // A reference at 100 with width 200 and an object 50 wide give 100 + 75 = 175. An object
        // wider than the reference sticks out equally on both sides.
        fTargetX = fRefX + (fRefWidth - fWidth) * 0.5f;
        break;
    case CGUILayoutUtils::ALIGN_VCENTER:
        fTargetY = fRefY + (fRefHeight - fHeight) * 0.5f;
        break;
    default:
        break;
    }
    MoveToAbsolute(pObject, fParentX, fParentY, fTargetX, fTargetY);
}

} // namespace

void CGUILayoutUtils::AlignObjectToObject(CGUIObject* pObject, int iAlignment, CGUIObject* pReference)
{
    if (pObject == nullptr || pReference == nullptr)
        return;
    if (iAlignment == 6)
        iAlignment = ALIGN_HCENTER;
    else if (iAlignment == 7)
        iAlignment = ALIGN_VCENTER;
    const CGUICompositeObject* pParent = pObject->GetParent();
    // Without a parent the offset is 0, so the object's position becomes the absolute target
    // itself.
    const float fParentX = pParent != nullptr ? pParent->GetAbsXPos() : 0.0f;
    const float fParentY = pParent != nullptr ? pParent->GetAbsYPos() : 0.0f;
    AlignToArea(pObject, iAlignment, fParentX, fParentY, pReference->GetAbsXPos(), pReference->GetAbsYPos(),
                pReference->GetWidth(), pReference->GetHeight());
}

void CGUILayoutUtils::AlignObjectsToObject(const ObjectList& objects, int iAlignment, CGUIObject* pReference)
{
    if (pReference == nullptr)
        return;
    // The reference is measured afresh for each object, so the list order matters if moving one
    // object also moves the reference. Null elements are skipped by AlignObjectToObject.
    for (auto* pNode = objects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        AlignObjectToObject(pNode->m_Element, iAlignment, pReference);
}

#ifndef VELTRA_PLAYER_BUILD

namespace
{

// The outermost objects of a list on one axis: the smallest absolute start
// and the largest absolute far edge; among equal values the later object in
// the list wins.
struct Span
{
    CGUIObject* pLow = nullptr;
    float fLow = std::numeric_limits<float>::max();
    CGUIObject* pHigh = nullptr;
    // lowest() rather than min(), which for float is the smallest positive normal value and would
    // hide far edges at or below zero.
    float fHigh = std::numeric_limits<float>::lowest();
};

Span FindSpan(const CGUILayoutUtils::ObjectList& objects, const Axis& axis)
{
    Span span;
    for (auto* pNode = objects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIObject* pObject = pNode->m_Element;
        const float fStart = axis.AbsPos(pObject);
        if (fStart <= span.fLow)
        {
            span.fLow = fStart;
            span.pLow = pObject;
        }
        if (fStart + axis.Size(pObject) >= span.fHigh)
        {
            span.fHigh = fStart + axis.Size(pObject);
            span.pHigh = pObject;
        }
    }
    return span;
}

// Puts the centres, in list order, at even steps from the low object's
// centre to the high object's.
void SpreadCentres(const CGUILayoutUtils::ObjectList& objects, const Axis& axis, const Span& span)
{
    // Example with three objects: the low one at 0 with size 20 has its centre at 10, the high one
    // ending at 200 with size 40 has its centre at 180. The step is 170 / 2 = 85 and the centres
    // are 10, 95 and 180. The first in the list gets 10 even if it is not the low object. At least
    // two objects are needed for the division.
    const float fFirst = span.fLow + axis.Size(span.pLow) * 0.5f;
    const float fStep =
        (span.fHigh - axis.Size(span.pHigh) * 0.5f - fFirst) / static_cast<float>(objects.GetCount() - 1);
    float fCentre = fFirst;
    for (auto* pNode = objects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIObject* pObject = pNode->m_Element;
        // The distance to go is measured in absolute coordinates and subtracted from the relative
        // position, so objects with different parents can be spread together.
        axis.SetPos(pObject, axis.Pos(pObject) - (axis.AbsPos(pObject) - (fCentre - axis.Size(pObject) * 0.5f)));
        fCentre = fCentre + fStep;
    }
}

} // namespace

void CGUILayoutUtils::AlignToParent(CGUIObject* pObject, int iAlignment)
{
    if (pObject == nullptr || pObject->GetParent() == nullptr)
        return;
    const CGUICompositeObject* pParent = pObject->GetParent();
    const float fParentX = pParent->GetAbsXPos();
    const float fParentY = pParent->GetAbsYPos();
    // The parent's own absolute rectangle serves as the reference, so ALIGN_LEFT ends at x 0.
    // Codes 6 and 7 are not translated here and leave the object in place.
    AlignToArea(pObject, iAlignment, fParentX, fParentY, fParentX, fParentY, pParent->GetWidth(),
                pParent->GetHeight());
}

void CGUILayoutUtils::DistributeObjects(const ObjectList& objects, bool bHorizontal, bool bVertical)
{
    // With two objects both are already the outermost ones and nothing lies between them to space.
    if (objects.GetCount() < 3)
        return;
    const Span horizontal = FindSpan(objects, kXAxis);
    const Span vertical = FindSpan(objects, kYAxis);
    // One object spanning the whole extent leaves no two ends to spread between. Both axes are
    // checked before either is changed, so a failure on one also stops the other.
    if ((bHorizontal && horizontal.pLow == horizontal.pHigh) || (bVertical && vertical.pLow == vertical.pHigh))
        return;
    if (bHorizontal)
        SpreadCentres(objects, kXAxis, horizontal);
    if (bVertical)
        SpreadCentres(objects, kYAxis, vertical);
}

void CGUILayoutUtils::SetSameSize(const ObjectList& objects, CGUIObject* pReference)
{
    if (pReference == nullptr)
        return;
    const float fWidth = pReference->GetWidth();
    const float fHeight = pReference->GetHeight();
    for (auto* pNode = objects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        pNode->m_Element->SetWidth(fWidth);
        pNode->m_Element->SetHeight(fHeight);
    }
}

void CGUILayoutUtils::ScaleChildren(CGUICompositeObject* pComposite, const float& fScaleX, const float& fScaleY)
{
    if (pComposite == nullptr)
        return;
    for (CGUIObject* pChild : pComposite->GetChildrenInOrder())
    {
        // The new values are taken before the recursion, so that changes below the child cannot
        // affect them. Adding 0.5 before the cut rounds to whole units: 15 scaled by 1.5 is 22.5,
        // which becomes 23.
        const float fX = std::trunc(fScaleX * pChild->GetXPos() + 0.5f);
        const float fY = std::trunc(fScaleY * pChild->GetYPos() + 0.5f);
        const float fWidth = std::trunc(fScaleX * pChild->GetWidth() + 0.5f);
        const float fHeight = std::trunc(fScaleY * pChild->GetHeight() + 0.5f);
        // A layouter keeps its object's geometry; scaling it would fight it.
        if (pChild->GetLayouter() != nullptr)
            continue;
        if (pChild->IsComposite())
            ScaleChildren(static_cast<CGUICompositeObject*>(pChild), fScaleX, fScaleY);
        PlaceAt(pChild, fX, fY);
        pChild->SetWidth(fWidth);
        pChild->SetHeight(fHeight);
    }
}

void CGUILayoutUtils::MirrorChildren(CGUICompositeObject* pComposite, const int& iDirection)
{
    if (pComposite != nullptr && pComposite->IsComposite())
        pComposite->MirrorLayout(iDirection == 1);
}

void CGUILayoutUtils::RotateChildren(CGUICompositeObject* pComposite, const int& iOrientation)
{
    if (pComposite == nullptr || !pComposite->IsComposite())
        return;
    if (iOrientation == 1)
        pComposite->RotateLayout(270, true);
    else if (iOrientation == 0)
        pComposite->RotateLayout(90, true);
}

#endif // VELTRA_PLAYER_BUILD

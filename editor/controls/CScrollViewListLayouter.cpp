#include "CScrollViewListLayouter.h"

#include "CGUICompositeObject.h"
#include "CGUILayoutUtils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qev
{

CScrollViewListLayouter::CScrollViewListLayouter(CGUIObject* pObject, int iListBasePoint)
    : CGUILayouterList(pObject, iListBasePoint, false)
{
}

CScrollViewListLayouter::~CScrollViewListLayouter() = default;

namespace
{
// How many lines the children flow into when each line may reach fEnd along
// the list.
int CountLines(const std::vector<CGUIObject*>& children, bool bVertical, float fEnd)
{
    int iLines = 0;
    float fAlong = 0.0f;
    for (const CGUIObject* pChild : children)
    {
        if (pChild->IsInvisible())
            continue;
        const float fSizeAlong = bVertical ? pChild->GetHeight() : pChild->GetWidth();
        if (iLines == 0 || fAlong + fSizeAlong > fEnd)
        {
            ++iLines;
            fAlong = 0.0f;
        }
        fAlong += fSizeAlong;
    }
    return iLines;
}
} // namespace

void CScrollViewListLayouter::DoLayout(const int& iReason)
{
    (void)iReason;
    if (!PrepareLayout())
        return;
    CGUICompositeObject* pComposite = AssociatedComposite();
    if (pComposite == nullptr)
        return;
    const bool bVertical = GetListBasePoint() == CGUILayoutUtils::LIST_ALIGN_VERTICAL;
    if (!bVertical && GetListBasePoint() != CGUILayoutUtils::LIST_ALIGN_HORIZONTAL)
        return;
    const std::vector<CGUIObject*> children = pComposite->GetChildrenInOrder();
    // The content first takes the parent's extent along the list, so that
    // it scrolls across it only. The lines may grow beyond that, far enough
    // that the child of the longest extent fits one and that no more lines
    // are needed than stand side by side within the parent: a view narrower
    // than two lines then scrolls one line along the list, and no child is
    // cut short at the content's end.
    const CGUIObject* pParent = pComposite->GetParent();
    float fEnd = pParent != nullptr ? (bVertical ? pParent->GetHeight() : pParent->GetWidth())
                                    : (bVertical ? pComposite->GetHeight() : pComposite->GetWidth());
    float fLongest = 0.0f;
    float fTotal = 0.0f;
    float fWidest = 0.0f;
    for (const CGUIObject* pChild : children)
    {
        if (pChild->IsInvisible())
            continue;
        const float fSizeAlong = bVertical ? pChild->GetHeight() : pChild->GetWidth();
        fLongest = std::max(fLongest, fSizeAlong);
        fTotal += fSizeAlong;
        fWidest = std::max(fWidest, bVertical ? pChild->GetWidth() : pChild->GetHeight());
    }
    fEnd = std::max(fEnd, fLongest);
    if (pParent != nullptr && fWidest > 0.0f)
    {
        const float fAcross = bVertical ? pParent->GetWidth() : pParent->GetHeight();
        const int iFitting = std::max(1, static_cast<int>(fAcross / fWidest));
        // The fewest lines only grow longer: the shortest end that needs no
        // more lines than fit, found by halving.
        float fLow = fEnd;
        float fHigh = std::max(fEnd, fTotal);
        if (CountLines(children, bVertical, fLow) > iFitting)
        {
            for (int i = 0; i < 24 && fHigh - fLow > 0.5f; ++i)
            {
                const float fMiddle = (fLow + fHigh) * 0.5f;
                if (CountLines(children, bVertical, fMiddle) > iFitting)
                    fLow = fMiddle;
                else
                    fHigh = fMiddle;
            }
            fEnd = std::ceil(fHigh);
        }
    }
    if (bVertical)
        pComposite->SetHeight(fEnd);
    else
        pComposite->SetWidth(fEnd);

    float fAlong = 0.0f;
    float fLineStart = 0.0f;
    float fLinesEnd = 0.0f;
    bool bLineEmpty = true;
    for (CGUIObject* pChild : children)
    {
        if (pChild->IsInvisible())
        {
            pChild->SetXPos(0.0f);
            pChild->SetYPos(0.0f);
            continue;
        }
        const float fSizeAlong = bVertical ? pChild->GetHeight() : pChild->GetWidth();
        const float fSizeAcross = bVertical ? pChild->GetWidth() : pChild->GetHeight();
        if (!bLineEmpty && fAlong + fSizeAlong > fEnd)
        {
            fLineStart = fLinesEnd;
            fAlong = 0.0f;
        }
        pChild->SetXPos(bVertical ? fLineStart : fAlong);
        pChild->SetYPos(bVertical ? fAlong : fLineStart);
        fAlong += fSizeAlong;
        fLinesEnd = std::max(fLinesEnd, fLineStart + fSizeAcross);
        bLineEmpty = false;
    }
}

} // namespace qev

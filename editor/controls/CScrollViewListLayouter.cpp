#include "CScrollViewListLayouter.h"

#include "CGUICompositeObject.h"
#include "CGUILayoutUtils.h"

#include <algorithm>

namespace qev
{

CScrollViewListLayouter::CScrollViewListLayouter(CGUIObject* pObject, int iListBasePoint)
    : CGUILayouterList(pObject, iListBasePoint, false)
{
}

CScrollViewListLayouter::~CScrollViewListLayouter() = default;

void CScrollViewListLayouter::DoLayout(const int& iReason)
{
    CGUIObject* pObject = GetAssociatedObject();
    const CGUIObject* pParent = pObject != nullptr ? pObject->GetParent() : nullptr;
    if (pParent != nullptr)
    {
        if (GetListBasePoint() == CGUILayoutUtils::LIST_ALIGN_VERTICAL)
            pObject->SetHeight(pParent->GetHeight());
        else
            pObject->SetWidth(pParent->GetWidth());
    }
    (void)iReason;
    if (!PrepareLayout())
        return;
    CGUICompositeObject* pComposite = AssociatedComposite();
    if (pComposite == nullptr)
        return;
    const bool bVertical = GetListBasePoint() == CGUILayoutUtils::LIST_ALIGN_VERTICAL;
    if (!bVertical && GetListBasePoint() != CGUILayoutUtils::LIST_ALIGN_HORIZONTAL)
        return;
    const float fEnd = bVertical ? pComposite->GetHeight() : pComposite->GetWidth();
    float fAlong = 0.0f;
    float fLineStart = 0.0f;
    float fLinesEnd = 0.0f;
    bool bLineEmpty = true;
    for (CGUIObject* pChild : pComposite->GetChildrenInOrder())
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

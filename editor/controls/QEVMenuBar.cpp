/*
 * Fits the menu items into the parent's width by capping the margins beside their labels. Each
 * width change of the bar leads to FitItemsToParent, which adds up what the items need, derives
 * one cap for all of them, hands it to each item and lays the row out again if any item changed.
 * m_bFitting stops that layout from starting another fit.
 */
#include "QEVMenuBar.h"

#include "CGUILayoutUtils.h"
#include "QEVMenuBarItem.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace qev
{

QEVMenuBar::QEVMenuBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIMenuBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

QEVMenuBar::~QEVMenuBar() = default;

void QEVMenuBar::SetWidth(const float& fWidth)
{
    CGUIMenuBar::SetWidth(fWidth);
    if (!m_bFitting)
        FitItemsToParent();
}

void QEVMenuBar::FitItemsToParent()
{
    CGUIObject* pFirst = GetChild(0);
    if (GetParent() == nullptr || pFirst == nullptr)
        return;
    std::vector<QEVMenuBarItem*> items;
    for (CGUIObject* pChild : GetChildrenInOrder())
    {
        auto* pItem = dynamic_cast<QEVMenuBarItem*>(pChild);
        if (pItem != nullptr && !pItem->IsInvisible())
            items.push_back(pItem);
    }
    if (items.empty())
        return;
    float fFixed = GetGapBetweenChildren() * static_cast<float>(items.size() - 1);
    float fMargins = 0.0f;
    size_t labelled = 0;
    for (const QEVMenuBarItem* pItem : items)
    {
        // This part does not depend on the cap now in force, and the margins are added at their
        // full size, so repeated fits reach the same result.
        fFixed += pItem->GetWidthWithoutMargins();
        if (pItem->GetLabel() != nullptr)
        {
            fMargins += 2.0f * pItem->m_fLabelMargin;
            ++labelled;
        }
    }
    // Collapsed the items start at the bar's edge, expanded after its
    // border space: either way at the same place in the parent.
    const float fRoom = GetParent()->GetWidth() - (GetXPos() + pFirst->GetXPos());
    // Infinity lifts an earlier cap, so the margins grow back once there is room again.
    float fLimit = std::numeric_limits<float>::infinity();
    // With a room of 300, 220 of it fixed, and two labelled items, the cap is (300 - 220) / 4 = 20
    // on each side. When even the fixed part is too wide, the cap is 0.
    if (fFixed + fMargins > fRoom && labelled > 0)
        fLimit = std::max(0.0f, (fRoom - fFixed) / (2.0f * static_cast<float>(labelled)));
    bool bChanged = false;
    // The call stands before the ||, so that each item gets the cap even after one has reported a
    // change.
    for (QEVMenuBarItem* pItem : items)
        bChanged = pItem->LimitLabelMargin(fLimit) || bChanged;
    if (!bChanged)
        return;
    // The bar keeps its width: expanded it covers its parent.
    m_bFitting = true;
    CGUILayoutUtils::RepositionChildren(this, GetBorderSpace(), GetGapBetweenChildren(), GetBasePoint(), false,
                                        true);
    m_bFitting = false;
    InvalidateArea();
}

} // namespace qev

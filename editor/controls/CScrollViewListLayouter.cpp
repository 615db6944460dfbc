#include "CScrollViewListLayouter.h"

#include "CGUICompositeObject.h"
#include "CGUILayoutUtils.h"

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
    CGUILayouterList::DoLayout(iReason);
}

} // namespace qev

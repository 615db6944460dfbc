#ifndef CSCROLLVIEWLISTLAYOUTER_H
#define CSCROLLVIEWLISTLAYOUTER_H

#include "CGUILayouterList.h"

namespace qev
{

// The list layouter of a scroll view's content: the content first takes
// the parent's extent across the list (its height for a vertical list, its
// width otherwise), so that it scrolls along the list only; then its
// children flow as in every list layouter.
class CScrollViewListLayouter : public CGUILayouterList
{
public:
    // Attached to the object; no parent area is taken over.
    CScrollViewListLayouter(CGUIObject* pObject, int iListBasePoint);
    ~CScrollViewListLayouter() override;

    void DoLayout(const int& iReason) override;
};

} // namespace qev

#endif // CSCROLLVIEWLISTLAYOUTER_H

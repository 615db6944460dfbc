#ifndef CSCROLLVIEWLISTLAYOUTER_H
#define CSCROLLVIEWLISTLAYOUTER_H

#include "CGUILayouterList.h"

namespace qev
{

// The list layouter of a scroll view's content: the content first takes
// the parent's extent across the list (its height for a vertical list, its
// width otherwise), so that it scrolls along the list only; then its
// children flow in lines as in every list layouter, except that each new
// line starts beyond the widest child of the lines before it. Children of
// different sizes (the catalogue's groups) so never cover one another;
// children of one size stand where the plain list layouter puts them.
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

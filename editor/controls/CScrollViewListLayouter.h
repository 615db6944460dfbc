#ifndef CSCROLLVIEWLISTLAYOUTER_H
#define CSCROLLVIEWLISTLAYOUTER_H

#include "CGUILayouterList.h"

namespace qev
{

// The list layouter of a scroll view's content: the content first takes
// the parent's extent along the list (its height for a vertical list, its
// width otherwise); then its children flow in lines as in every list
// layouter, except that each new line starts beyond the widest child of the
// lines before it. Children of different sizes (the catalogue's groups) so
// never cover one another; children of one size stand where the plain list
// layouter puts them. The lines grow longer than the parent, and the content
// with them, so that the longest child fits a line and no more lines are
// needed than stand side by side within the parent: in a view narrower than
// two lines everything lies in one line, reached along the list.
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

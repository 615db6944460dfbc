#ifndef QEV_WORKAREASCROLLVIEW_H
#define QEV_WORKAREASCROLLVIEW_H

#include "CGUIScrollView.h"

namespace qev
{

// The main window's work area, whose scrolled container holds the editor's
// windows and dialogs. A window larger than the visible part keeps its title
// bar in sight: the view scrolls to an object inside such a window only as
// far as the window's top-left corner stays visible, and to the title bar
// when the object lies further in (it is reached by the scroll bars, and
// Escape ends the dialog). A window that fits scrolls as in every scroll
// view.
class WorkAreaScrollView : public CGUIScrollView
{
public:
    using CGUIScrollView::CGUIScrollView;
    ~WorkAreaScrollView() override;

    void ScrollToObject(CGUIObject* pObject) override;
    // The top-level window of the scrolled container that holds the object;
    // null for an object outside it.
    CGUIObject* WindowOf(CGUIObject* pObject) const;
};

} // namespace qev

#endif // QEV_WORKAREASCROLLVIEW_H

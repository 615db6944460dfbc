#ifndef ANIMATIONLISTVIEWROWOBSERVER_H
#define ANIMATIONLISTVIEWROWOBSERVER_H

#include "Qo_String.h"

namespace qev
{

class AnimationListViewRow;

// Told what happens to a row of the animation editor's lists. Every
// notification does nothing unless the observer says otherwise; observers
// are not owned and never deleted through this interface.
class AnimationListViewRowObserver
{
public:
    virtual void OnRowClicked(AnimationListViewRow* /*pRow*/) {}
    // Something the row shows was edited, for example its bar was moved.
    virtual void OnRowContentChanged(AnimationListViewRow* /*pRow*/) {}
    virtual void OnRowSizeChanged(AnimationListViewRow* /*pRow*/) {}
    // The row's animation took a new name from the user.
    virtual void OnRowRenamed(AnimationListViewRow* /*pRow*/, const Qo_String& /*oldName*/) {}

protected:
    AnimationListViewRowObserver() = default;
    AnimationListViewRowObserver(const AnimationListViewRowObserver&) = default;
    AnimationListViewRowObserver& operator=(const AnimationListViewRowObserver&) = default;
    ~AnimationListViewRowObserver() = default;
};

} // namespace qev

#endif

#ifndef ANIMATIONLISTVIEWOBSERVERS_H
#define ANIMATIONLISTVIEWOBSERVERS_H

#include "Qo_String.h"

#include <vector>

namespace qev
{

class AnimationListViewRow;

// Told what the user does in the animation control pane: a click on a row,
// rows lifted by a drag, rows dropped in a new order, and a row's animation
// renamed. Empty bodies; observers are not owned and never deleted through
// this interface.
class AnimationControlPaneObserver
{
public:
    virtual void OnControlClicked(AnimationListViewRow* /*pRow*/) {}
    virtual void OnControlsDragged(const std::vector<AnimationListViewRow*>& /*rows*/) {}
    virtual void OnControlsReordered() {}
    virtual void OnControlRenamed(AnimationListViewRow* /*pRow*/, const Qo_String& /*oldName*/) {}

protected:
    AnimationControlPaneObserver() = default;
    AnimationControlPaneObserver(const AnimationControlPaneObserver&) = default;
    AnimationControlPaneObserver& operator=(const AnimationControlPaneObserver&) = default;
    ~AnimationControlPaneObserver() = default;
};

// The same for the chain list.
class AnimationChainControlPaneObserver
{
public:
    virtual void OnControlClicked(AnimationListViewRow* /*pRow*/) {}
    virtual void OnControlsDragged(const std::vector<AnimationListViewRow*>& /*rows*/) {}
    virtual void OnControlsReordered() {}

protected:
    AnimationChainControlPaneObserver() = default;
    AnimationChainControlPaneObserver(const AnimationChainControlPaneObserver&) = default;
    AnimationChainControlPaneObserver& operator=(const AnimationChainControlPaneObserver&) = default;
    ~AnimationChainControlPaneObserver() = default;
};

// Told of a click on a timeline row and of an edit of what a row shows (its
// bar was moved or stretched).
class TimelineListObserver
{
public:
    virtual void OnTimelineRowClicked(AnimationListViewRow* /*pRow*/) {}
    virtual void OnTimelineRowChanged(AnimationListViewRow* /*pRow*/) {}

protected:
    TimelineListObserver() = default;
    TimelineListObserver(const TimelineListObserver&) = default;
    TimelineListObserver& operator=(const TimelineListObserver&) = default;
    ~TimelineListObserver() = default;
};

} // namespace qev

#endif

#ifndef ANIMATIONSELECTION_H
#define ANIMATIONSELECTION_H

#include "AnimationModifierObserver.h"
#include "ObserverList.h"
#include "SelectionSubject.h"

#include <vector>

class CGUIObject;

namespace qev
{

class AnimationModifier;
class AnimationSelectionObserver;
class TimelineNavigation;
class TimelineRange;

// The animations selected in the animation editor, in the order they were
// selected (the last one most recently). It observes them: a bar dragged
// on the timeline moves every selected animation by the same time, stopped
// at 0 by the earliest, and the visible window follows the moved bars. The
// timeline navigation shows the span they cover. As a selection subject it
// publishes one selected animation as the selected object, so that the
// attribute window, observing it, edits that animation; streaming the
// selection streams the last selected animation. The animations are not
// owned: one that is deleted leaves the selection first. GUI thread only.
class AnimationSelection : public SelectionSubject, public AnimationModifierObserver
{
public:
    AnimationSelection();
    AnimationSelection(const AnimationSelection&) = delete;
    AnimationSelection& operator=(const AnimationSelection&) = delete;
    // No longer observes the selected animations.
    virtual ~AnimationSelection();

    // A bar of a selected animation was dragged: all of them move.
    void OnMoveRequested(AnimationModifier* pModifier, const int& delta) override;
    void OnMoveFinished(AnimationModifier* pModifier) override;
    void OnModifierReloaded(AnimationModifier* pModifier) override;

    // The last selected animation's object form; nothing while empty.
    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);

    // Observed and appended; one selected already moves to the end.
    void Add(AnimationModifier* pModifier);
    // False for one that is not selected.
    bool Remove(AnimationModifier* pModifier);
    void SetSingle(AnimationModifier* pModifier);
    // No notification.
    void Clear();
    bool Contains(const CGUIObject* pObject) const;
    unsigned Count() const { return static_cast<unsigned>(m_Selected.size()); }
    const std::vector<AnimationModifier*>& GetSelectedModifiers() const { return m_Selected; }

    // Not owned.
    void AddObserver(AnimationSelectionObserver* pObserver);
    void RemoveObserver(AnimationSelectionObserver* pObserver);
    // The navigation shows the span, then every observer hears of the
    // change (or every one but the sender).
    void NotifyChanged();
    void NotifyChangedExcept(const AnimationSelectionObserver* pSender);
    // One selected animation becomes the only selected object; any other
    // count empties the selected objects. Either way the selection
    // observers hear of it once more.
    void PublishSelection();
    // The navigation marks the span from the earliest start to the latest
    // finish, or hides the mark while nothing is selected.
    void UpdateNavigationRange();

    // Not owned; may be null.
    void SetTimelineRange(TimelineRange* pRange) { m_pRange = pRange; }
    void SetNavigation(TimelineNavigation* pNavigation) { m_pNavigation = pNavigation; }
    TimelineRange* GetTimelineRange() const { return m_pRange; }
    TimelineNavigation* GetNavigation() const { return m_pNavigation; }

private:
    std::vector<AnimationModifier*> m_Selected;
    TimelineNavigation* m_pNavigation;
    TimelineRange* m_pRange;
    ObserverList<AnimationSelectionObserver> m_Observers;
};

} // namespace qev

#endif

#ifndef TIMELINEEVENTMANAGER_H
#define TIMELINEEVENTMANAGER_H

#include "TickObserver.h"

#include <functional>
#include <vector>

class CGUIObject;

namespace qev
{

class AnimationModifier;
class DesignValueKeeper;

// Turns the timeline cursor's time into the states of the active chain's
// animations. It keeps a start and a finish event for every modifier added
// and the modifiers whose start the cursor passed and whose finish it has not
// passed since (the active ones). At every new time it walks the events
// between the old and the new time, forwards or backwards, and then shows
// every active animation at its elapsed time; animations the cursor left
// behind are shown at their end (or start) and stopped. The animations of
// the object being recorded are neither shown nor stopped, so that the
// recording is not overwritten. Before it first changes an object it can
// hand the object's design values to a keeper. It owns none of the
// modifiers; a modifier leaves it before it is deleted. GUI thread only.
class TimelineEventManager : public TickObserver
{
public:
    TimelineEventManager();
    TimelineEventManager(const TimelineEventManager&) = delete;
    TimelineEventManager& operator=(const TimelineEventManager&) = delete;
    // Shows and stops nothing.
    virtual ~TimelineEventManager();

    // The cursor's new time.
    void OnTick(const unsigned& uiTime) override;

    // The modifier's start and finish event; nothing is shown yet.
    void AddModifier(AnimationModifier* pModifier);
    // The events of every modifier, then the current time shown.
    void AddModifiers(const std::vector<AnimationModifier*>& modifiers);
    // Every event and active entry of the modifier goes; its animation is
    // neither shown nor stopped.
    void RemoveModifier(const AnimationModifier* pModifier);
    // Every active animation is shown at its start and stopped, then the
    // events go and the time is 0 again.
    void Clear();
    // The current time once more, after modifiers were added, moved or
    // edited.
    void Refresh();
    // The latest start or finish of all modifiers; 0 without any.
    unsigned GetEndTime();
    // The object whose animations are left alone; null for none.
    void SetRecordedObject(CGUIObject* pObject) { m_pRecordedObject = pObject; }
    // Told of every object before and after it is shown animated; not
    // owned, null for none.
    void SetDesignValueKeeper(DesignValueKeeper* pKeeper) { m_pKeeper = pKeeper; }

    unsigned GetCurrentTime() const { return m_uiCurrentTime; }
    const std::vector<AnimationModifier*>& GetActiveModifiers() const { return m_ActiveModifiers; }

private:
    enum EventKind_t
    {
        START_EVENT = 0,
        FINISH_EVENT = 1
    };
    // The time is read from the modifier at every use, so a moved modifier
    // needs no new events.
    struct Event_t
    {
        int iKind;
        std::function<unsigned()> time;
        AnimationModifier* pModifier;
    };

    void SortEvents();
    // Walks the events between the current and the new time; the new time
    // becomes the current one. Nothing (the time kept) without events.
    void Process(unsigned uiTime);
    // Shows every active animation at the current time.
    void Apply();
    void Activate(AnimationModifier* pModifier);
    // An active modifier leaves the active list and is shown at the elapsed
    // time and stopped; an inactive one is left alone.
    void Deactivate(AnimationModifier* pModifier, unsigned uiElapsed);
    bool AnimatesRecordedObject(const AnimationModifier* pModifier) const;
    // The modifier's animation shown at the elapsed time, stopped when asked,
    // with the keeper told of its object.
    void Show(AnimationModifier* pModifier, unsigned uiElapsed, bool bStop);

    std::vector<Event_t> m_Events;
    std::vector<AnimationModifier*> m_ActiveModifiers;
    unsigned m_uiCurrentTime;
    CGUIObject* m_pRecordedObject;
    DesignValueKeeper* m_pKeeper;
};

} // namespace qev

#endif

/*
 * Replays sorted start and finish events up to a new time to decide which modifiers are active,
 * then shows those at their elapsed time. Process changes the active list and shows the animations
 * that leave it; Apply shows the ones that remain, so it has to run second. All showing goes
 * through Show, which calls the keeper on both sides of the change. Modifiers of the recorded
 * object still enter and leave the active list, but are kept away from Show.
 */
#include "TimelineEventManager.h"

#include "AnimationModifier.h"
#include "CGUIAnimation.h"
#include "CGUIObject.h"
#include "DesignValueKeeper.h"

#include <algorithm>
#include <cstdint>

namespace qev
{

TimelineEventManager::TimelineEventManager() : m_uiCurrentTime(0), m_pRecordedObject(nullptr), m_pKeeper(nullptr)
{
}

TimelineEventManager::~TimelineEventManager() = default;

void TimelineEventManager::OnTick(const unsigned& uiTime)
{
    Process(uiTime);
    Apply();
}

void TimelineEventManager::AddModifier(AnimationModifier* pModifier)
{
    // The start event goes in before the finish event, and the stable sort keeps that order at
    // equal times. A span of no length is therefore entered and then left on a forward walk; the
    // other way round it would stay active.
    m_Events.push_back(Event_t{START_EVENT, [pModifier] { return pModifier->GetStartTime(); }, pModifier});
    m_Events.push_back(Event_t{FINISH_EVENT, [pModifier] { return pModifier->GetFinishTime(); }, pModifier});
}

void TimelineEventManager::AddModifiers(const std::vector<AnimationModifier*>& modifiers)
{
    for (AnimationModifier* pModifier : modifiers)
        AddModifier(pModifier);
    Refresh();
}

void TimelineEventManager::RemoveModifier(const AnimationModifier* pModifier)
{
    m_ActiveModifiers.erase(std::remove(m_ActiveModifiers.begin(), m_ActiveModifiers.end(), pModifier),
                            m_ActiveModifiers.end());
    m_Events.erase(std::remove_if(m_Events.begin(), m_Events.end(),
                                  [pModifier](const Event_t& event) { return event.pModifier == pModifier; }),
                   m_Events.end());
}

void TimelineEventManager::Clear()
{
    // Deactivate erases the entry before showing it, so each pass shortens the list and the loop
    // ends, also for modifiers of the recorded object, which are not shown.
    while (!m_ActiveModifiers.empty())
        Deactivate(m_ActiveModifiers.front(), 0);
    m_Events.clear();
    m_uiCurrentTime = 0;
}

void TimelineEventManager::Refresh()
{
    // An unchanged time counts as forwards, so the walk starts again at the first event and picks
    // up modifiers added before the current time.
    Process(m_uiCurrentTime);
    Apply();
}

unsigned TimelineEventManager::GetEndTime()
{
    if (m_Events.empty())
        return 0;
    // A moved modifier changes its event times without touching the list, so an earlier order
    // cannot be relied on.
    SortEvents();
    return m_Events.back().time();
}

void TimelineEventManager::SortEvents()
{
    std::stable_sort(m_Events.begin(), m_Events.end(),
                     [](const Event_t& left, const Event_t& right) { return left.time() < right.time(); });
}

void TimelineEventManager::Process(unsigned uiTime)
{
    if (m_Events.empty())
        return;
    SortEvents();
    // Going from 1000 to 400 gives a difference of -600 and walks backwards. Deactivate shows
    // animations during either walk, and nothing set off by that may add or remove modifiers, as
    // it would invalidate the iterators over the events.
    const unsigned uiOld = m_uiCurrentTime;
    m_uiCurrentTime = uiTime;
    // The difference as a signed 32-bit number tells the direction.
    if (static_cast<int32_t>(uiTime - uiOld) >= 0)
    {
        // Every event before the time, from the first: a span that lies
        // wholly before it is entered and left again, so it shows its end.
        for (const Event_t& event : m_Events)
        {
            const unsigned uiEventTime = event.time();
            if (uiEventTime >= uiTime)
                break;
            if (event.iKind == START_EVENT)
                Activate(event.pModifier);
            else
                Deactivate(event.pModifier, event.pModifier->GetFinishTime() - event.pModifier->GetStartTime());
        }
        return;
    }
    // Backwards, a finish event enters a span and a start event leaves it. For a span from 1000 to
    // 2000, going from 2500 to 1500 activates it and stops at its start event; going on to 500
    // deactivates it at its beginning.
    for (auto it = m_Events.rbegin(); it != m_Events.rend(); ++it)
    {
        if (it->time() <= uiTime)
            break;
        if (it->iKind == FINISH_EVENT)
            Activate(it->pModifier);
        else
            Deactivate(it->pModifier, 0);
    }
}

void TimelineEventManager::Apply()
{
    const unsigned uiNow = m_uiCurrentTime;
    // By index: showing an animation tells its observers, which must not
    // touch this list, but need not know that.
    for (std::size_t i = 0; i < m_ActiveModifiers.size(); ++i)
    {
        AnimationModifier* pModifier = m_ActiveModifiers[i];
        if (AnimatesRecordedObject(pModifier))
            continue;
        const unsigned uiStart = pModifier->GetStartTime();
        const unsigned uiFinish = pModifier->GetFinishTime();
        // A modifier can be active at or before its start: the backward walk stops at an event
        // equal to the time, and a modifier may have been moved later. For a span from 1000 to
        // 2000, time 1000 shows 0 and stops, 1500 shows 500, and 2000 shows 1000 and stops.
        if (uiStart >= uiNow)
            Show(pModifier, 0, true);
        else if (uiNow < uiFinish)
            Show(pModifier, uiNow - uiStart, false);
        else
            Show(pModifier, uiFinish - uiStart, true);
    }
}

void TimelineEventManager::Activate(AnimationModifier* pModifier)
{
    // Each forward walk meets the start events of running spans again, so without this check they
    // would be listed and shown several times.
    if (std::find(m_ActiveModifiers.begin(), m_ActiveModifiers.end(), pModifier) == m_ActiveModifiers.end())
        m_ActiveModifiers.push_back(pModifier);
}

void TimelineEventManager::Deactivate(AnimationModifier* pModifier, unsigned uiElapsed)
{
    const auto found = std::find(m_ActiveModifiers.begin(), m_ActiveModifiers.end(), pModifier);
    if (found == m_ActiveModifiers.end())
        return;
    m_ActiveModifiers.erase(found);
    if (AnimatesRecordedObject(pModifier))
        return;
    Show(pModifier, uiElapsed, true);
}

void TimelineEventManager::Show(AnimationModifier* pModifier, unsigned uiElapsed, bool bStop)
{
    const CGUIAnimation* pAnimation = pModifier->GetAnimation();
    CGUIObject* pObject = pAnimation != nullptr ? pAnimation->GetAnimatedObject() : nullptr;
    // The keeper comes before OnTick because OnTick changes the object. The object is null when
    // the modifier has no animation or the animation has no object, and it is passed on as null.
    if (m_pKeeper != nullptr)
        m_pKeeper->Keep(pObject);
    pModifier->OnTick(uiElapsed);
    if (bStop)
        pModifier->StopAnimation();
    if (m_pKeeper != nullptr)
        m_pKeeper->NoteShown(pObject);
}

bool TimelineEventManager::AnimatesRecordedObject(const AnimationModifier* pModifier) const
{
    const CGUIAnimation* pAnimation = pModifier->GetAnimation();
    // The objects are matched by ID, not by pointer, and an animation without an object never
    // matches.
    return m_pRecordedObject != nullptr && pAnimation != nullptr && pAnimation->GetAnimatedObject() != nullptr &&
           pAnimation->GetAnimatedObjectID() == m_pRecordedObject->GetObjectID();
}

} // namespace qev

#include "CGUITimer.h"

#include "CGUIAnimatable.h"
#include "CGUIComponentRegistry.h"
#include "Qo_Clock.h"

namespace
{
// The main loop waits at most this long for the timer, also with no clients.
constexpr unsigned MaximumDueTime = 1000;
} // namespace

void CGUITimer::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->HasTimer())
        pRegistry->SetTimer(new CGUITimer());
}

CGUITimer::CGUITimer()
{
}

CGUITimer::~CGUITimer()
{
    // A timer made outside the registry must not clear the registered one.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasTimer() && pRegistry->GetTimer() == this)
        pRegistry->SetTimer(nullptr);
}

unsigned CGUITimer::GetTime()
{
    return Qo_GetMilliseconds();
}

void CGUITimer::AddCallback(unsigned interval, CGUIAnimatable* pClient)
{
    if (interval == 0)
        return;
    if (CallbackList::Node* pNode = FindEntry(pClient))
    {
        CTimerCallback& entry = pNode->m_Element;
        entry.remaining = interval;
        entry.interval = interval;
        entry.lastTime = GetTime();
        return;
    }
    m_Callbacks.AddAtBegin(CTimerCallback{interval, interval, pClient, GetTime()});
}

void CGUITimer::RemoveCallback(const CGUIAnimatable* pClient)
{
    // A walk in Process that stands on this entry is repaired by the list.
    m_Callbacks.RemoveNode(FindEntry(pClient));
}

bool CGUITimer::HasCallback(const CGUIAnimatable* pClient) const
{
    return FindEntry(pClient) != nullptr;
}

CGUITimer::CallbackList::Node* CGUITimer::FindEntry(const CGUIAnimatable* pClient) const
{
    for (CallbackList::Node* pNode = m_Callbacks.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pClient == pClient)
            return pNode;
    }
    return nullptr;
}

void CGUITimer::Process()
{
    // Clients may add and remove entries from their callback: the safe walk
    // skips removed entries, and new ones go to the front, behind the walk,
    // so they are first processed in the next turn.
    Qo_TSafeIterator<CTimerCallback> it;
    for (it.IterateFromBegin(m_Callbacks); it.IsValid(); it.Next())
    {
        CTimerCallback& entry = it.GetElement();
        // The time is read anew for every entry, so a slow client does not
        // make the entries after it look early.
        const unsigned elapsed = GetTime() - entry.lastTime;
        entry.lastTime += elapsed;
        if (entry.remaining > elapsed)
        {
            entry.remaining -= elapsed;
            continue;
        }
        // Time since the previous call in units of the interval; the lateness
        // is not carried over into the next period.
        const float factor = static_cast<float>(entry.interval - entry.remaining + elapsed) /
                             static_cast<float>(entry.interval);
        entry.remaining = entry.interval;
        // The callback may remove this entry: nothing of it is used afterwards.
        entry.pClient->DoAnimate(factor);
    }
}

unsigned CGUITimer::GetNextDueTime() const
{
    unsigned next = MaximumDueTime;
    for (const CallbackList::Node* pNode = m_Callbacks.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.remaining < next)
            next = pNode->m_Element.remaining;
    }
    return next;
}

#include "CGUISubject.h"

#include "CGUIComponentRegistry.h"
#include "CGUIObserver.h"
#include "CGUITrace.h"
#include "Qo_String.h"

namespace
{
void LogSubjectError(const char* message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), Qo_String(message), none, none);
}
} // namespace

// Every walk may see observers come and go, and even this subject be
// destroyed by an observer: the safe iterator keeps its place through all of
// that, and nothing of the subject is read after the last call.
template <class Call>
void CGUISubject::ForEachObserver(Call call)
{
    Qo_TSafeIterator<CGUIObserver*> it;
    for (it.IterateFromBegin(m_Observers); it.IsValid(); it.Next())
        call(it.GetElement());
}

CGUISubject::CGUISubject()
{
}

CGUISubject::~CGUISubject()
{
    // An observer that deletes itself here also takes itself off this list.
    // The list's own destruction afterwards detaches every iterator, so a
    // notification walk that is still running on this subject ends.
    ForEachObserver([this](CGUIObserver* pObserver) { pObserver->RemoveSubject(this); });
}

void CGUISubject::AddObserver(CGUIObserver* pObserver)
{
    if (pObserver == nullptr)
    {
        LogSubjectError("CGUISubject::AddObserver: Trying to add NULL pointer.\n");
        return;
    }
    if (!HasObserver(pObserver))
        m_Observers.AddAtEnd(pObserver);
    pObserver->AddSubject(this);
}

void CGUISubject::RemoveObserver(CGUIObserver* pObserver)
{
    if (pObserver == nullptr)
    {
        LogSubjectError("CGUISubject::RemoveObserver: Trying to remove NULL pointer.\n");
        return;
    }
    m_Observers.Remove(pObserver);
    pObserver->RemoveSubject(this);
}

void CGUISubject::ForgetObserver(CGUIObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

bool CGUISubject::HasObserver(const CGUIObserver* pObserver) const
{
    for (const auto* pNode = m_Observers.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pObserver)
            return true;
    }
    return false;
}

std::vector<CGUIObserver*> CGUISubject::GetObservers() const
{
    std::vector<CGUIObserver*> observers;
    observers.reserve(m_Observers.GetCount());
    for (const auto* pNode = m_Observers.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        observers.push_back(pNode->m_Element);
    return observers;
}

void CGUISubject::NotifyObservers(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y)
{
    ForEachObserver([&](CGUIObserver* pObserver) { pObserver->OnNotification(value, pSender, x, y); });
}

void CGUISubject::NotifyObservers(const CGUIObject* pObject)
{
    ForEachObserver([&](CGUIObserver* pObserver) { pObserver->OnNotification(pObject); });
}

void CGUISubject::NotifyObservers(const Qo_String& text)
{
    ForEachObserver([&](CGUIObserver* pObserver) { pObserver->OnNotification(text); });
}

void CGUISubject::NotifyObservers()
{
    ForEachObserver([](CGUIObserver* pObserver) { pObserver->OnNotification(); });
}

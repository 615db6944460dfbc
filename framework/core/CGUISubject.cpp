#include "CGUISubject.h"

#include "CGUIComponentRegistry.h"
#include "CGUIObserver.h"
#include "CGUITrace.h"
#include "Qo_String.h"

namespace
{
// The length from which a subject indexes its observers.
constexpr unsigned INDEXED_FROM = 16;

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
    // Asked of the observer, whose list is short: this list may be long, and
    // a walk along it per addition made filling it quadratic.
    if (!pObserver->ObservesSubject(this))
    {
        ObserverNode_t* pNode = m_Observers.AddAtEnd(pObserver);
        if (m_pIndex != nullptr)
        {
            (*m_pIndex)[pObserver] = pNode;
        }
        else if (m_Observers.GetCount() >= INDEXED_FROM)
        {
            m_pIndex = std::make_unique<std::unordered_map<const CGUIObserver*, ObserverNode_t*>>();
            for (ObserverNode_t* pListed = m_Observers.GetFirstNode(); pListed != nullptr; pListed = pListed->m_pNext)
                (*m_pIndex)[pListed->m_Element] = pListed;
        }
    }
    pObserver->AddSubject(this);
}

void CGUISubject::RemoveObserver(CGUIObserver* pObserver)
{
    if (pObserver == nullptr)
    {
        LogSubjectError("CGUISubject::RemoveObserver: Trying to remove NULL pointer.\n");
        return;
    }
    Unlist(pObserver);
    pObserver->RemoveSubject(this);
}

void CGUISubject::ForgetObserver(CGUIObserver* pObserver)
{
    Unlist(pObserver);
}

void CGUISubject::Unlist(CGUIObserver* pObserver)
{
    if (m_pIndex == nullptr)
    {
        m_Observers.Remove(pObserver);
        return;
    }
    auto found = m_pIndex->find(pObserver);
    if (found == m_pIndex->end())
        return;
    ObserverNode_t* pNode = found->second;
    m_pIndex->erase(found);
    // Keeps the safe iterators of a running notification walk valid.
    m_Observers.RemoveNode(pNode);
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

/*
 * Keeps the observer's half of the link between observers and subjects. AddSubject and
 * RemoveSubject change this list alone, not the subject's own; the destructor instead clears the
 * entries held by the subjects. The notification overloads are empty defaults, so a subclass
 * overrides just those it needs.
 */
#include "CGUIObserver.h"

#include "CGUISubject.h"

CGUIObserver::CGUIObserver()
    : m_bDeleteWhenUnobserved(false)
{
}

CGUIObserver::~CGUIObserver()
{
    // The subjects stay alive and keep their other observers; only this
    // observer's entries go, without a call back into a half-destroyed object.
    for (auto* pNode = m_Subjects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->ForgetObserver(this);
}

void CGUIObserver::OnNotification(const CGUIValue&, const CGUIObject*, unsigned, unsigned)
{
}

void CGUIObserver::OnNotification(const CGUIObject*)
{
}

void CGUIObserver::OnNotification(const Qo_String&)
{
}

void CGUIObserver::OnNotification()
{
}

void CGUIObserver::RemoveSubject(CGUISubject* pSubject)
{
    m_Subjects.Remove(pSubject);
    // The delete must stay the last statement, as no member may be used after it.
    if (m_bDeleteWhenUnobserved && m_Subjects.GetCount() == 0)
        delete this;
}

void CGUIObserver::AddSubject(CGUISubject* pSubject)
{
    if (!ObservesSubject(pSubject))
        m_Subjects.AddAtBegin(pSubject);
}

bool CGUIObserver::ObservesSubject(const CGUISubject* pSubject) const
{
    for (auto* pNode = m_Subjects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pSubject)
            return true;
    }
    return false;
}

#include "CDataPoolConnector.h"

#include "CDataPoolEntry.h"
#include "CGUIObject.h"

CDataPoolConnector::CDataPoolConnector(CGUIObject* pTarget) : m_pTarget(pTarget)
{
}

CDataPoolConnector::~CDataPoolConnector()
{
    // The base destructor would only drop this connector from the entries'
    // observer lists; the entries' own delivery lists must lose it too.
    while (m_ObservedEntries.GetCount() > 0)
        m_ObservedEntries.GetFirst()->RemoveObserver(this);
}

void CDataPoolConnector::AddSubject(CGUISubject* pSubject)
{
    CGUIObserver::AddSubject(pSubject);
    auto* pEntry = dynamic_cast<CDataPoolEntry*>(pSubject);
    if (pEntry == nullptr || IsObserving(pEntry))
        return;
    m_ObservedEntries.AddAtEnd(pEntry);
    pEntry->AttachConnector(this);
}

void CDataPoolConnector::RemoveSubject(CGUISubject* pSubject)
{
    // Compared as subjects: the listed entries are alive, the subject handed
    // in need not be an entry at all.
    for (auto* pNode = m_ObservedEntries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CDataPoolEntry* pEntry = pNode->m_Element;
        if (static_cast<CGUISubject*>(pEntry) == pSubject)
        {
            m_ObservedEntries.RemoveNode(pNode);
            pEntry->DetachConnector(this);
            break;
        }
    }
    CGUIObserver::RemoveSubject(pSubject);
}

bool CDataPoolConnector::IsObserving(const CDataPoolEntry* pEntry) const
{
    for (const auto* pNode = m_ObservedEntries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pEntry)
            return true;
    }
    return false;
}

void CDataPoolConnector::OnDataPoolEntryChanged(CDataPoolEntry& entry)
{
    if (m_pTarget != nullptr)
        m_pTarget->OnDataPoolEntryChanged(entry);
}

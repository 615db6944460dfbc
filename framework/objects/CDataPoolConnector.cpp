#include "CDataPoolConnector.h"

#include "CGUIObject.h"

CDataPoolConnector::CDataPoolConnector(CGUIObject* pTarget) : m_pTarget(pTarget)
{
}

CDataPoolConnector::~CDataPoolConnector() = default;

void CDataPoolConnector::OnDataPoolEntryChanged(CDataPoolEntry& entry)
{
    if (m_pTarget != nullptr)
        m_pTarget->OnDataPoolEntryChanged(entry);
}

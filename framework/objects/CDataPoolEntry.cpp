#include "CDataPoolEntry.h"

CDataPoolEntry::CDataPoolEntry(const DataPoolResource_t& dataPoolID) : m_DataPoolID(dataPoolID)
{
}

CDataPoolEntry::~CDataPoolEntry() = default;

CGUIValue& CDataPoolEntry::Get(unsigned, unsigned)
{
    return m_Cell;
}

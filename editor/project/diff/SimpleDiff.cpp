/*
 * Swaps a single record at a fixed position, forwards with the new record and backwards with the
 * old one. Both directions share one helper, so they differ only in the record written and in the
 * name used for the log.
 */
#include "SimpleDiff.h"

#include "CommonHelpers.h"

namespace qev
{

SimpleDiff::SimpleDiff(Qo_UInt64 uiPosition, const AttributeRecord& oldRecord, const AttributeRecord& newRecord)
    : AttributeDiff(uiPosition),
      m_OldRecord(oldRecord),
      m_NewRecord(newRecord)
{
}

SimpleDiff::~SimpleDiff() = default;

void SimpleDiff::Apply(AttributeVector& records) const
{
    Replace(records, m_uiPosition, m_NewRecord, "SimpleDiff::Apply");
}

void SimpleDiff::UnApply(AttributeVector& records) const
{
    Replace(records, m_uiPosition, m_OldRecord, "SimpleDiff::Unapply");
}

void SimpleDiff::Replace(AttributeVector& records, Qo_UInt64 uiPosition, const AttributeRecord& record,
                         const char* pOperation)
{
    // Unlike an insertion, a replacement needs an existing record, so a position equal to the size
    // is refused too and the list stays unchanged.
    if (uiPosition >= records.size())
    {
        CommonHelpers::LogError(Qo_String(pOperation) + ": can not modify attribute beyond end of list\n");
        return;
    }
    records[uiPosition] = record;
}

} // namespace qev

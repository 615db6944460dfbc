#ifndef SIMPLEDIFF_H
#define SIMPLEDIFF_H

#include "AttributeDiff.h"

namespace qev
{

// One record replaced by another.
class SimpleDiff : public AttributeDiff
{
public:
    SimpleDiff(Qo_UInt64 uiPosition, const AttributeRecord& oldRecord, const AttributeRecord& newRecord);
    ~SimpleDiff() override;

    Qo_UInt64 GetSize() const override { return 1; }
    // The record at the position becomes the new one; what it held is not
    // checked.
    void Apply(AttributeVector& records) const override;
    void UnApply(AttributeVector& records) const override;

    const AttributeRecord& GetOldRecord() const { return m_OldRecord; }
    const AttributeRecord& GetNewRecord() const { return m_NewRecord; }

private:
    static void Replace(AttributeVector& records, Qo_UInt64 uiPosition, const AttributeRecord& record,
                        const char* pOperation);

    AttributeRecord m_OldRecord;
    AttributeRecord m_NewRecord;
};

} // namespace qev

#endif

#ifndef BLOCKDIFF_H
#define BLOCKDIFF_H

#include "AttributeDiff.h"

namespace qev
{

// A run of records that only one of the two lists has: a removal holds
// before records the after list lacks, an insertion after records the before
// list lacks.
class BlockDiff : public AttributeDiff
{
public:
    enum Kind_t
    {
        KIND_REMOVAL = 0,
        KIND_INSERTION = 1
    };

    // The records are never empty.
    BlockDiff(Kind_t kind, Qo_UInt64 uiPosition, AttributeVector records);
    ~BlockDiff() override;

    Qo_UInt64 GetSize() const override { return m_Records.size(); }
    void Apply(AttributeVector& records) const override;
    void UnApply(AttributeVector& records) const override;

    Kind_t GetKind() const { return m_Kind; }
    const AttributeVector& GetRecords() const { return m_Records; }

private:
    void Insert(AttributeVector& records, const char* pOperation) const;
    // Removes only where the first record at the position has the block's
    // first tag and value: another list is left untouched.
    void Remove(AttributeVector& records, const char* pOperation) const;

    Kind_t m_Kind;
    AttributeVector m_Records;
};

} // namespace qev

#endif

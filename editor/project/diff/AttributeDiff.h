#ifndef ATTRIBUTEDIFF_H
#define ATTRIBUTEDIFF_H

#include "AttributeRecord.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

namespace qev
{

// One difference between two attribute-record lists, the state before and
// the state after a change. Positions count records of the before list.
class AttributeDiff
{
public:
    AttributeDiff(const AttributeDiff&) = delete;
    AttributeDiff& operator=(const AttributeDiff&) = delete;
    virtual ~AttributeDiff();

    // The number of records the difference covers.
    virtual Qo_UInt64 GetSize() const = 0;
    // Turns the before state into the after state at the position; a list
    // that does not fit is logged and left as it is.
    virtual void Apply(AttributeVector& records) const = 0;
    // Turns the after state back into the before state at the position.
    virtual void UnApply(AttributeVector& records) const = 0;

    Qo_UInt64 GetPosition() const { return m_uiPosition; }

protected:
    explicit AttributeDiff(Qo_UInt64 uiPosition) : m_uiPosition(uiPosition) {}

    Qo_UInt64 m_uiPosition;
};

// The differences in the order they were built: their positions strictly
// increase.
using AttributeDiffList = std::vector<std::unique_ptr<AttributeDiff>>;

// Two records are equal when tag, value, type code and index are.
bool AreAttributeRecordsEqual(const AttributeRecord& first, const AttributeRecord& second);
// Neither list is changed. Each look-ahead is a linear search, so the cost
// is at worst the product of the two lengths.
AttributeDiffList CreateAttributeDiffs(const AttributeVector& before, const AttributeVector& after);
// From the last difference to the first, so that the positions of those
// still to come stay valid: a copy of the before list becomes the after list.
void ApplyAttributeDiffs(AttributeVector& records, const AttributeDiffList& diffs);
// From the first difference to the last: a copy of the after list becomes
// the before list.
void UnApplyAttributeDiffs(AttributeVector& records, const AttributeDiffList& diffs);

} // namespace qev

#endif

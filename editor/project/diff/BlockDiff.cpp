/*
 * Holds the edit step for a run of neighbouring records that exists on one side of a comparison
 * only. Apply and UnApply are mirror images: the kind decides which of them inserts and which
 * removes, and both go through the same two private helpers. The caller's list is changed in
 * place, and a step that does not fit the list logs an error under the operation's name and leaves
 * the list as it was.
 */
#include "BlockDiff.h"

#include "CommonHelpers.h"

#include <utility>

namespace qev
{

BlockDiff::BlockDiff(Kind_t kind, Qo_UInt64 uiPosition, AttributeVector records)
    : AttributeDiff(uiPosition),
      m_Kind(kind),
      m_Records(std::move(records))
{
}

BlockDiff::~BlockDiff() = default;

void BlockDiff::Apply(AttributeVector& records) const
{
    if (m_Kind == KIND_REMOVAL)
        Remove(records, "BlockDiff::Apply");
    else
        Insert(records, "BlockDiff::Apply");
}

void BlockDiff::UnApply(AttributeVector& records) const
{
    if (m_Kind == KIND_REMOVAL)
        Insert(records, "BlockDiff::UnApply");
    else
        Remove(records, "BlockDiff::UnApply");
}

void BlockDiff::Insert(AttributeVector& records, const char* pOperation) const
{
    // A position equal to the size passes and appends: position 3 in a list of 3 records is valid,
    // position 4 is refused.
    if (records.size() < m_uiPosition)
    {
        CommonHelpers::LogError(Qo_String(pOperation) + ": can not insert new attributes beyond end of list\n");
        return;
    }
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(m_uiPosition), m_Records.begin(), m_Records.end());
}

void BlockDiff::Remove(AttributeVector& records, const char* pOperation) const
{
    const Qo_UInt64 uiCount = m_Records.size();
    // The first test must come first, because the unsigned subtraction would wrap for a position
    // past the end. With 5 records and position 3, a block of 2 fits and a block of 3 is refused.
    if (records.size() < m_uiPosition || records.size() - m_uiPosition < uiCount)
    {
        CommonHelpers::LogError(Qo_String(pOperation) + ": can not remove attributes outside of list\n");
        return;
    }
    const AttributeRecord& atPosition = records[m_uiPosition];
    if (m_Records.empty() || atPosition.tag != m_Records.front().tag || atPosition.value != m_Records.front().value)
    {
        CommonHelpers::LogError(Qo_String(pOperation) +
                                ": context not found. attributes for removal DO NOT match.\n");
        return;
    }
    const auto first = records.begin() + static_cast<std::ptrdiff_t>(m_uiPosition);
    records.erase(first, first + static_cast<std::ptrdiff_t>(uiCount));
}

} // namespace qev

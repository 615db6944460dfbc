/*
 * Describes how one record list becomes another, as removed runs, inserted runs and single
 * replaced records, and plays such a list forwards or backwards. The comparison walks both lists
 * with one cursor each and looks ahead only where the records differ. The result is a valid
 * description but not always the shortest.
 */
#include "AttributeDiff.h"

#include "BlockDiff.h"
#include "SimpleDiff.h"

namespace qev
{

AttributeDiff::~AttributeDiff() = default;

bool AreAttributeRecordsEqual(const AttributeRecord& first, const AttributeRecord& second)
{
    return first.tag == second.tag && first.value == second.value && first.type == second.type &&
           first.index == second.index;
}

AttributeDiffList CreateAttributeDiffs(const AttributeVector& before, const AttributeVector& after)
{
    AttributeDiffList diffs;
    const size_t countX = before.size();
    const size_t countY = after.size();
    size_t i = 0;
    size_t j = 0;
    const auto runOf = [](const AttributeVector& records, size_t from, size_t to) {
        return AttributeVector(records.begin() + static_cast<std::ptrdiff_t>(from),
                               records.begin() + static_cast<std::ptrdiff_t>(to));
    };
    // The first test guards before[0], since i is checked only at the end of the loop body.
    while (countX != 0 && j < countY)
    {
        const AttributeRecord& x = before[i];
        const AttributeRecord& y = after[j];
        if (AreAttributeRecordsEqual(x, y))
        {
            ++i;
            ++j;
        }
        else
        {
            // Rests of equal length whose next records share the tag are one
            // changed value, not a moved run.
            bool bReplaced = countX - i == countY - j && x.tag == y.tag;
            if (!bReplaced)
            {
                // A removal is tried before an insertion. With A B C before and C A B after, all
                // tags different, h stops at 2: A B is removed at 0, C matches, and A B is
                // inserted at 3 after the loop.
                size_t h = i + 1;
                while (h < countX && !AreAttributeRecordsEqual(before[h], y))
                    ++h;
                if (h < countX)
                {
                    diffs.push_back(std::make_unique<BlockDiff>(BlockDiff::KIND_REMOVAL, i, runOf(before, i, h)));
                    i = h;
                }
                else
                {
                    size_t k = j + 1;
                    while (k < countY && !AreAttributeRecordsEqual(after[k], x))
                        ++k;
                    if (k < countY)
                    {
                        diffs.push_back(
                            std::make_unique<BlockDiff>(BlockDiff::KIND_INSERTION, i, runOf(after, j, k)));
                        // Only j moves, yet no second difference lands on position i: after[k]
                        // equals x, so the next round steps past both.
                        j = k;
                    }
                    else
                    {
                        bReplaced = true;
                    }
                }
            }
            if (bReplaced)
            {
                diffs.push_back(std::make_unique<SimpleDiff>(i, x, y));
                ++i;
                ++j;
            }
        }
        if (i >= countX)
            break;
    }
    // At most one of the two rests is left here, because the loop ends when either list is used
    // up.
    if (i < countX)
        diffs.push_back(std::make_unique<BlockDiff>(BlockDiff::KIND_REMOVAL, i, runOf(before, i, countX)));
    if (j < countY)
        diffs.push_back(std::make_unique<BlockDiff>(BlockDiff::KIND_INSERTION, countX, runOf(after, j, countY)));
    return diffs;
}

void ApplyAttributeDiffs(AttributeVector& records, const AttributeDiffList& diffs)
{
    // With a removal at 0 and a replacement at 2, the replacement goes first; after the removal
    // its record would stand at 1.
    for (auto diff = diffs.rbegin(); diff != diffs.rend(); ++diff)
        (*diff)->Apply(records);
}

void UnApplyAttributeDiffs(AttributeVector& records, const AttributeDiffList& diffs)
{
    // In the same example the removed record returns at 0 first, which puts the replaced one back
    // at 2.
    for (const std::unique_ptr<AttributeDiff>& diff : diffs)
        diff->UnApply(records);
}

} // namespace qev

/*
 * Checks how two lists of attribute records are turned into differences, and how those differences
 * change one list into the other and back. Short letter codes stand for records, so that a case
 * reads as lists of letters and the differences as short texts. Creating, describing, applying and
 * taking back are tested together on the same lists, followed by differences used on lists they
 * were not made for. There a difference must leave the list as it is and log one line, while the
 * rest are still applied.
 */
#include "AttributeDiff.h"
#include "BlockDiff.h"
#include "EditorFolderTest.h"
#include "SimpleDiff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Records by letter: "a" is tag "A" value "1"; "d'" has d's tag and another
// value; "x" has a tag of its own.
qev::AttributeRecord AttributeDiffTestRecord(const std::string& name)
{
    // Only the first letter decides the tag, and a second character of whatever kind makes the
    // value "changed". So "d" is D with 4, "d'" is D with "changed", and "x" is X with 24.
    const std::string tag(1, static_cast<char>(name[0] - 'a' + 'A'));
    const std::string value = name.size() > 1 ? "changed" : std::to_string(name[0] - 'a' + 1);
    // Type and index are the same for all records, which leaves tag and value as the only things
    // that can differ.
    return qev::AttributeRecord{Qo_String(tag.c_str()), Qo_String(value.c_str()), qev::ATTRIBUTE_INT, -1};
}

qev::AttributeVector AttributeDiffTestList(const std::vector<std::string>& names)
{
    qev::AttributeVector records;
    for (const std::string& name : names)
        records.push_back(AttributeDiffTestRecord(name));
    return records;
}

// "remove 1 [b]", "insert 2 [c d]", "simple 3 d>d'".
std::string AttributeDiffTestDescribe(const qev::AttributeDiff& diff)
{
    // Reverses the coding above: tag D gives "d", and the value "changed" adds the mark.
    const auto nameOf = [](const qev::AttributeRecord& record) {
        std::string name = ToUtf8(record.tag);
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        return ToUtf8(record.value) == "changed" ? name + "'" : name;
    };
    const std::string position = std::to_string(diff.GetPosition());
    if (const auto* pSimple = dynamic_cast<const qev::SimpleDiff*>(&diff))
        return "simple " + position + " " + nameOf(pSimple->GetOldRecord()) + ">" + nameOf(pSimple->GetNewRecord());
    // The reference cast throws for a difference of a third kind, so such a one fails the test and
    // is not described wrongly.
    const auto& block = dynamic_cast<const qev::BlockDiff&>(diff);
    std::string text = (block.GetKind() == qev::BlockDiff::KIND_REMOVAL ? "remove " : "insert ") + position + " [";
    for (size_t i = 0; i < block.GetRecords().size(); ++i)
        text += (i == 0 ? "" : " ") + nameOf(block.GetRecords()[i]);
    return text + "]";
}

bool AttributeDiffTestSame(const qev::AttributeVector& first, const qev::AttributeVector& second)
{
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i)
        if (!qev::AreAttributeRecordsEqual(first[i], second[i]))
            return false;
    return true;
}

using AttributeDiffTest = EditorFolderTest;

TEST_F(AttributeDiffTest, DifferencesTurnOneListIntoTheOtherAndBack)
{
    struct Case
    {
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<std::string> diffs;
    };
    // Positions count in the list before the change. In the case with two differences d is at 3,
    // although it has moved to 2 once b is removed, so applying them has to allow for that. One
    // record replaced by one other gives a simple difference even when the tags differ, as in b>x.
    // An insertion at the list's size appends.
    const Case cases[] = {
        {{"a", "b", "c"}, {"a", "b", "c"}, {}},
        {{"a", "b", "c"}, {"a", "c"}, {"remove 1 [b]"}},
        {{"a", "b"}, {"a", "x", "b"}, {"insert 1 [x]"}},
        {{"a", "b", "c"}, {"a", "b'", "c"}, {"simple 1 b>b'"}},
        {{"a", "b", "c"}, {"a", "x", "c"}, {"simple 1 b>x"}},
        {{"a", "b", "c", "d"}, {"a", "c", "d'"}, {"remove 1 [b]", "simple 3 d>d'"}},
        {{}, {"a", "b"}, {"insert 0 [a b]"}},
        {{"a", "b"}, {}, {"remove 0 [a b]"}},
        {{"a", "b"}, {"a", "b", "c", "d"}, {"insert 2 [c d]"}},
        {{}, {}, {}},
    };
    for (const Case& c : cases)
    {
        const qev::AttributeVector before = AttributeDiffTestList(c.before);
        const qev::AttributeVector after = AttributeDiffTestList(c.after);
        const std::string name = ::testing::PrintToString(c.before) + " to " + ::testing::PrintToString(c.after);
        const qev::AttributeDiffList diffs = qev::CreateAttributeDiffs(before, after);
        std::vector<std::string> described;
        for (const auto& diff : diffs)
            described.push_back(AttributeDiffTestDescribe(*diff));
        // The order of the differences is compared too, not only their content.
        EXPECT_EQ(described, c.diffs) << name;

        qev::AttributeVector records = before;
        qev::ApplyAttributeDiffs(records, diffs);
        EXPECT_TRUE(AttributeDiffTestSame(records, after)) << name;
        // Starts from the result of the step before and uses the same differences, so the list has
        // to come back to exactly what it was.
        qev::UnApplyAttributeDiffs(records, diffs);
        EXPECT_TRUE(AttributeDiffTestSame(records, before)) << name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(AttributeDiffTest, ADifferenceThatDoesNotFitIsLoggedAndSkipped)
{
    using V = qev::AttributeVector;
    // The differences lead from before to after but are used on applyTo, a list they do not fit;
    // bApply chooses the direction. In each case expected equals applyTo, because a failed
    // difference must not leave half a change behind.
    struct Case
    {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<std::string> applyTo;
        bool bApply;
        std::vector<std::string> expected;
        const char* message;
    };
    // The first two cases have a place for the change but the wrong record in it: b should go, but
    // x is there. The others lack the place: a list of one record has no position 1, and an
    // insertion at 2 would leave a hole behind position 0. Undoing a removal inserts, and undoing
    // an insertion removes, so each checks what the opposite direction needs.
    const Case cases[] = {
        {"removal, other record", {"a", "b", "c"}, {"a", "c"}, {"a", "x", "c"}, true, {"a", "x", "c"},
         "ERROR: BlockDiff::Apply: context not found. attributes for removal DO NOT match.\n"},
        {"insertion undone, other record", {"a", "b"}, {"a", "x", "b"}, {"a", "b", "b"}, false, {"a", "b", "b"},
         "ERROR: BlockDiff::UnApply: context not found. attributes for removal DO NOT match.\n"},
        {"removal past the end", {"a", "b", "c"}, {"a", "c"}, {"a"}, true, {"a"},
         "ERROR: BlockDiff::Apply: can not remove attributes outside of list\n"},
        {"insertion past the end", {"a", "b"}, {"a", "b", "c", "d"}, {"a"}, true, {"a"},
         "ERROR: BlockDiff::Apply: can not insert new attributes beyond end of list\n"},
        {"removal undone past the end", {"a", "b", "c"}, {"a", "c"}, {}, false, {},
         "ERROR: BlockDiff::UnApply: can not insert new attributes beyond end of list\n"},
        {"simple past the end", {"a", "b"}, {"a", "b'"}, {"a"}, true, {"a"},
         "ERROR: SimpleDiff::Apply: can not modify attribute beyond end of list\n"},
        {"simple undone past the end", {"a", "b"}, {"a", "b'"}, {"a"}, false, {"a"},
         "ERROR: SimpleDiff::Unapply: can not modify attribute beyond end of list\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        const qev::AttributeDiffList diffs =
            qev::CreateAttributeDiffs(AttributeDiffTestList(c.before), AttributeDiffTestList(c.after));
        V records = AttributeDiffTestList(c.applyTo);
        if (c.bApply)
            qev::ApplyAttributeDiffs(records, diffs);
        else
            qev::UnApplyAttributeDiffs(records, diffs);
        EXPECT_TRUE(AttributeDiffTestSame(records, AttributeDiffTestList(c.expected))) << c.name;
        // The whole log is compared, so a second message for the same difference would fail as
        // well.
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.message}) << c.name;
    }
}

TEST_F(AttributeDiffTest, AFailedDifferenceDoesNotStopTheOthers)
{
    // Remove [b] at 1, then d to d' at 3.
    const qev::AttributeDiffList diffs = qev::CreateAttributeDiffs(AttributeDiffTestList({"a", "b", "c", "d"}),
                                                                   AttributeDiffTestList({"a", "c", "d'"}));
    // x stands where the removal expects b, so nothing is taken out and d stays at 3, where the
    // second difference looks for it.
    qev::AttributeVector records = AttributeDiffTestList({"a", "x", "c", "d"});
    qev::ApplyAttributeDiffs(records, diffs);
    // Only d has changed. The log has the line of the failed removal and none for the other
    // difference.
    EXPECT_TRUE(AttributeDiffTestSame(records, AttributeDiffTestList({"a", "x", "c", "d'"})));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                               "ERROR: BlockDiff::Apply: context not found. attributes for removal DO NOT match.\n"});
}

} // namespace

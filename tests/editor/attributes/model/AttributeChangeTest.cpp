/*
 * Exercises how an attribute manager edits the streamed values of a GUI object. Selecting an
 * object turns what it writes to the stream into a list of records with matching model rows;
 * changes go into that list, and the object then reads the list back. For plain values the tests
 * ask for that read with UpdateObject, while adding, removing or moving the entries of a repeated
 * group brings it about within the call itself. Positions in the list and rows in the model run in
 * step, so the tests address both with the same numbers. Refusals are checked through the log, the
 * queued message boxes and the values left in place.
 */
#include "AttributeManager.h"

#include "AttributeObserver.h"
#include "AttributeRepetitionManager.h"
#include "AttributeTestSupport.h"
#include "AttributeValueManager.h"
#include "CGUICommandHandler.h"
#include "CGUILocalisationHandler.h"
#include "CGUITreeModel.h"
#include "ScriptedObject.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int INT = qev::ATTRIBUTE_INT;
// Type of the records that open and close a group, such as GUISpinner and /GUISpinner. They take
// up a position in the list although their value is empty.
constexpr int GROUP = qev::ATTRIBUTE_COMMENT_TAG;

// Points behind a count, as the controls with repeated groups stream them,
// and a last value after the block.
class PointsObject : public CGUIObject
{
public:
    explicit PointsObject(std::vector<std::pair<int, int>> points)
        : CGUIObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0), m_Points(std::move(points))
    {
        SetTagName(Qo_String("GUIPoints"));
    }
    // With n points the records land at fixed positions: 0 opens the group, 1 is the count, entry
    // i has its X at 2 + 2i and its Y at 3 + 2i, the closing tag is at 2 + 2n and Tail at 3 + 2n.
    // The tests rely on this arithmetic, so a record added here shifts their numbers.
    void WriteToStream(const bool& /*bWriteClassID*/) override
    {
        CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
        pWriter->WriteCommentTag("GUIPoints");
        pWriter->WriteInt(static_cast<int32_t>(m_Points.size()), "PointCount");
        for (const auto& point : m_Points)
        {
            pWriter->WriteInt(point.first, "X");
            pWriter->WriteInt(point.second, "Y");
        }
        pWriter->WriteCommentTag("/GUIPoints");
        pWriter->WriteInt(m_iTail, "Tail");
    }
    // Has to ask for the same tags in the same order as WriteToStream, because the stream is read
    // record by record.
    void ReadFromStream() override
    {
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        ++m_uiReads;
        pReader->DeleteCommentTag("GUIPoints");
        const int count = pReader->ReadInt("PointCount");
        // The loop appends, so the old points have to go first or a read would double them.
        m_Points.clear();
        for (int i = 0; i < count; ++i)
        {
            // X is read into a local first because the order in which function arguments are
            // evaluated is not fixed; two reads inside the emplace_back call could ask for Y
            // before X.
            const int x = pReader->ReadInt("X");
            m_Points.emplace_back(x, pReader->ReadInt("Y"));
        }
        pReader->DeleteCommentTag("/GUIPoints");
        m_iTail = pReader->ReadInt("Tail");
    }

    std::vector<std::pair<int, int>> m_Points;
    // Comes after the repeated block, so it arrives intact only if the count matched the entries
    // that were really there.
    int m_iTail = 9;
    // Lets a test tell an operation that reached the object from one refused beforehand.
    unsigned m_uiReads = 0;
};

// Several observers append to one shared list, which shows both who was notified and in which
// order.
class RecordingObserver : public qev::AttributeObserver
{
public:
    RecordingObserver(std::vector<std::string>& calls, const char* pName) : m_Calls(calls), m_pName(pName) {}
    void OnAttributeChanged(CGUIObject* pObject) override
    {
        // A null object changes the recorded text, so a plain comparison with the names also
        // proves that an object was passed.
        m_Calls.push_back(m_pName + std::string(pObject != nullptr ? "" : " without object"));
    }

private:
    // Held by reference, so the list has to outlive the observer; the same goes for the name, of
    // which only the pointer is kept.
    std::vector<std::string>& m_Calls;
    const char* m_pName;
};

class AttributeChangeTest : public AttributeTest
{
protected:
    void SetUp() override
    {
        AttributeTest::SetUp();
        // Registers PointCount as a count whose entries are an X followed by a Y. The values given
        // here, 0 and 5, are what a newly added entry starts with.
        m_Manager.GetRepetitionManager()->Add(Qo_String("PointCount"), {},
                                              {Record("X", "0", INT), Record("Y", "5", INT)}, true);
    }

    // Expected messages are built from the localised texts by id, so the tests do not depend on
    // their wording.
    static std::string Text(int id)
    {
        return ToUtf8(CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(id));
    }
    // The message boxes queued since the last call, as their log lines.
    std::vector<std::string> TakeMessageBoxes()
    {
        // Throws away what was logged earlier, so that only lines produced by processing the queue
        // are returned. A test that also cares about ordinary log lines has to take them before
        // calling this.
        TakeLog();
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
        return TakeLog();
    }
    // Column 2 holds the value and column 3 the marker of a repeated entry. A missing cell and a
    // cell without a string both give an empty result.
    std::string ShownValue(unsigned row, unsigned column = 2) const
    {
        // A cell the manager never filled holds the model's own integer item.
        const CGUIModelItem* pCell = ModelItem(m_Manager.GetModel(), row, column);
        return pCell != nullptr && pCell->GetValue().GetType() == CGUIValue::STRING
                   ? ToUtf8(pCell->GetValue().ToString())
                   : "";
    }
    // Takes a snapshot of the record now at that position. After entries were added, moved or
    // removed an older index may no longer fit, so build a new one. A position past the end throws
    // from at().
    qev::AttributeIndex IndexOf(unsigned position) const
    {
        const qev::AttributeRecord& record = m_Manager.GetAttributes().at(position);
        return qev::AttributeIndex{position, record.index, record.tag, record.type};
    }
    std::vector<std::string> Tags() const
    {
        std::vector<std::string> tags;
        for (const qev::AttributeRecord& record : m_Manager.GetAttributes())
            tags.push_back(ToUtf8(record.tag) + "=" + ToUtf8(record.value));
        return tags;
    }

    // Each test gets a fresh fixture and with it a new manager, but the loops inside a test share
    // one, so its state carries over from case to case.
    qev::AttributeManager m_Manager;
};

// The stored text is the normalised form of the input: "+12" becomes "12", " 7" loses its blank
// and the float "2" turns into "2.000000".
TEST_F(AttributeChangeTest, AcceptedValuesAreStoredInTheirOwnFormAndReadBack)
{
    // The limits 1 to 10 belong to the tag Step. The cases here edit Value, so 255 has to pass in
    // spite of them.
    m_Manager.GetAttributeValueManager()->AddMapping(Qo_String("GUISpinner"), Qo_String("Step"), Qo_String(), 1, 10);
    struct Case
    {
        int type;
        const char* input;
        const char* stored;
    };
    const Case cases[] = {{qev::ATTRIBUTE_UBYTE, "255", "255"},      {qev::ATTRIBUTE_BYTE, "-128", "-128"},
                          {qev::ATTRIBUTE_SHORT, "-32768", "-32768"}, {qev::ATTRIBUTE_USHORT, "65535", "65535"},
                          {INT, "+12", "12"},                         {INT, " 7", "7"},
                          {qev::ATTRIBUTE_UINT, "4294967295", "4294967295"},
                          {qev::ATTRIBUTE_FLOAT, "2", "2.000000"},    {qev::ATTRIBUTE_FLOAT, "1.5", "1.500000"},
                          {qev::ATTRIBUTE_COLOR, "0xFF00FF00", "0xFF00FF00"},
                          {qev::ATTRIBUTE_STRING, "Hello", "Hello"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.input);
        // The edited record sits at position 2, inside the group, with unrelated records before
        // and after it.
        ScriptedObject object("GUISpinner", {Record("Head", "0", INT), Record("GUISpinner", "", GROUP), Record("Value", "1", c.type),
                                             Record("/GUISpinner", "", GROUP), Record("Tail", "3", INT)});
        m_Manager.SelectObject(&object);
        m_Manager.ChangeAttribute(IndexOf(2), Qo_String(c.input));
        EXPECT_EQ(ToUtf8(m_Manager.GetAttributes()[2].value), c.stored);
        EXPECT_EQ(ShownValue(2), c.stored);
        m_Manager.UpdateObject(true);
        // A colour stays hexadecimal in the list but reaches the object as a decimal number:
        // 0xFF00FF00 is 4278255360.
        EXPECT_EQ(ToUtf8(object.m_Script[2].value), c.type == qev::ATTRIBUTE_COLOR ? "4278255360" : c.stored);
        EXPECT_FALSE(m_Manager.IsRefreshNeeded());
        // The object is destroyed at the end of this pass, so it is deselected while it still
        // exists.
        m_Manager.SelectObject(nullptr);
    }
    // Boxes stay queued until they are processed, so one check after the loop covers all the
    // cases.
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(AttributeChangeTest, RefusedValuesKeepTheOldOneAndExplainInABox)
{
    // Narrows Step below the range of its type: 0 and 11 both fit an unsigned byte, yet fall
    // outside 1 to 10.
    m_Manager.GetAttributeValueManager()->AddMapping(Qo_String("GUISpinner"), Qo_String("Step"), Qo_String(), 1, 10);
    const std::string range = Text(235);
    struct Case
    {
        int type;
        const char* tag;
        const char* input;
        std::string message;
    };
    // Text that is no number gets the same range message as a number that is too large, as "six"
    // shows. A plain int is refused without limits in the message, and unsigned int and float each
    // have a text of their own.
    const Case cases[] = {
        {qev::ATTRIBUTE_UBYTE, "Value", "256", range + " Min: 0 Max: 255"},
        {qev::ATTRIBUTE_UBYTE, "Value", "-1", range + " Min: 0 Max: 255"},
        {qev::ATTRIBUTE_BYTE, "Value", "-129", range + " Min: -128 Max: 127"},
        {qev::ATTRIBUTE_SHORT, "Value", "32768", range + " Min: -32768 Max: 32767"},
        {qev::ATTRIBUTE_USHORT, "Value", "six", range + " Min: 0 Max: 65535"},
        {qev::ATTRIBUTE_UBYTE, "Step", "0", range + " Min: 1 Max: 10"},
        {qev::ATTRIBUTE_UBYTE, "Step", "11", range + " Min: 1 Max: 10"},
        {INT, "Value", "12a", range},
        {qev::ATTRIBUTE_UINT, "Value", "-1", Text(236) + " Min: 0 Max: 4294967295"},
        {qev::ATTRIBUTE_FLOAT, "Value", "two", Text(234)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.tag) + " " + c.input);
        ScriptedObject object("GUISpinner", {Record("Head", "0", INT), Record("GUISpinner", "", GROUP), Record(c.tag, "1", c.type),
                                             Record("/GUISpinner", "", GROUP), Record("Tail", "3", INT)});
        m_Manager.SelectObject(&object);
        // An accepted 5 replaces the initial 1 first, so the checks below show that a refusal
        // keeps the latest valid value and not merely the one the object came with. 5 also lies
        // within the limits of Step.
        m_Manager.ChangeAttribute(IndexOf(2), Qo_String("5"));
        m_Manager.ChangeAttribute(IndexOf(2), Qo_String(c.input));
        EXPECT_EQ(ToUtf8(m_Manager.GetAttributes()[2].value), c.type == qev::ATTRIBUTE_FLOAT ? "5.000000" : "5");
        EXPECT_EQ(ShownValue(2), ToUtf8(m_Manager.GetAttributes()[2].value));
        // Exactly one box is expected, which also proves that the accepted 5 raised none.
        EXPECT_EQ(TakeMessageBoxes(), (std::vector<std::string>{"INFO: " + Text(750) + ": " + c.message + "\n"}));
        m_Manager.SelectObject(nullptr);
    }
}

TEST_F(AttributeChangeTest, ChangesOutsideTheListAreRefused)
{
    ScriptedObject object("GUISpinner", {Record("Value", "1", INT), Record("ResourceType", "0", INT)});
    m_Manager.SelectObject(&object);
    // The list has positions 0 and 1, so 2 is the first one past its end. The next call uses a
    // valid position but a tag that differs from the record there, which is refused as well.
    m_Manager.ChangeAttribute(qev::AttributeIndex{2, -1, Qo_String("Value"), INT}, Qo_String("3"));
    m_Manager.ChangeAttribute(qev::AttributeIndex{0, 0, Qo_String("Other"), INT}, Qo_String("3"));
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{
                  "ERROR: AttributeManager::ChangeAttribute: Trying to change index of non-existent attribute.\n",
                  "ERROR: AttributeManager::ChangeAttribute: XML tags do not match. Expected 'Value', got 'Other'.\n"}));
    EXPECT_EQ(ToUtf8(m_Manager.GetAttributes()[0].value), "1");
    // The resource type decides which attributes follow, so the rows are
    // rebuilt at the next click.
    m_Manager.ChangeAttribute(IndexOf(1), Qo_String("2"));
    EXPECT_EQ(ToUtf8(m_Manager.GetAttributes()[1].value), "2");
    EXPECT_TRUE(m_Manager.IsRefreshNeeded());
}

// A failed read does not stop the notification: both observers are called, in the order they were
// added.
TEST_F(AttributeChangeTest, ReadFailuresAreLoggedAndTheObserversStillHear)
{
    std::vector<std::string> calls;
    RecordingObserver first(calls, "first");
    RecordingObserver second(calls, "second");
    m_Manager.AddAttributeObserver(&first);
    m_Manager.AddAttributeObserver(&second);
    // Nothing is selected yet, so the observers must stay silent.
    m_Manager.UpdateObject(true);
    EXPECT_TRUE(calls.empty());

    struct Case
    {
        const char* name;
        std::vector<qev::AttributeRecord> readScript;
        const char* logged;
    };
    const Case cases[] = {
        {"more reads", {Record("A", "0", INT), Record("B", "0", INT), Record("C", "0", INT)},
         "ERROR: AttributeManager::UpdateObject: Tried to read object attributes past the end of the list.\n"},
        {"another kind", {Record("A", "0", INT), Record("B", "", qev::ATTRIBUTE_STRING)},
         "ERROR: AttributeManager::UpdateObject: Caught exception. Expected type 9 but found type 2. Additional "
         "information: current tag = 'B'.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedObject object("GUISpinner", {Record("A", "1", INT), Record("B", "2", INT)});
        m_Manager.SelectObject(&object);
        TakeLog();
        calls.clear();
        // Replaces what the object will ask for after the list was built from the old script. The
        // list has two int records, so the first case fails on its third read and the second case
        // on asking for a string at B.
        object.m_Script = c.readScript;
        m_Manager.UpdateObject(true);
        EXPECT_EQ(TakeLog(), (std::vector<std::string>{c.logged}));
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
        // A was read before the failure, so it holds the 1 from the list instead of the 0 in the
        // script. What was read up to the error is kept.
        EXPECT_EQ(ToUtf8(object.m_Script[0].value), "1");
        m_Manager.SelectObject(nullptr);
    }
}

TEST_F(AttributeChangeTest, OverriddenNeighboursNeedAnObjectID)
{
    // Without a selection the call has nothing to change and reports false.
    EXPECT_FALSE(m_Manager.SetNeighboursOverridden(true));
    ScriptedObject anonymous("GUISpinner", {Record("A", "1", INT)});
    m_Manager.SelectObject(&anonymous);
    EXPECT_FALSE(m_Manager.SetNeighboursOverridden(true));
    EXPECT_EQ(anonymous.GetNeighborTop(), 0);
    EXPECT_FALSE(m_Manager.IsRefreshNeeded());
    // Two calls were refused, but a single box comes out of them.
    EXPECT_EQ(TakeMessageBoxes(), (std::vector<std::string>{"INFO: " + Text(769) + ": " + Text(770) + "\n"}));

    // The last argument is the object ID. Overriding writes this ID into the object's own
    // neighbour fields, hence the 42 expected at the top.
    ScriptedObject named("GUISpinner", {Record("A", "1", INT)}, 42);
    m_Manager.SelectObject(&named);
    EXPECT_TRUE(m_Manager.SetNeighboursOverridden(true));
    EXPECT_EQ(named.GetNeighborTop(), 42);
    EXPECT_TRUE(m_Manager.IsRefreshNeeded());
    // The return value tells whether something changed, so asking for the state already in force
    // gives false.
    EXPECT_FALSE(m_Manager.SetNeighboursOverridden(true));
    // Switching the override off resets a neighbour set to another ID too, not just the ones
    // holding the object's own.
    named.SetNeighborLeft(7);
    EXPECT_TRUE(m_Manager.SetNeighboursOverridden(false));
    EXPECT_EQ(named.GetNeighborTop(), 0);
    EXPECT_EQ(named.GetNeighborLeft(), 0);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(AttributeChangeTest, EntriesOfRepeatedGroupsAreMarked)
{
    struct Case
    {
        std::vector<std::pair<int, int>> points;
        std::vector<std::string> markers; // of the rows of the X records
    };
    // The markers depend on the place in the group: "-" for a sole entry, "v" for the first, "o"
    // for those between and "^" for the last.
    const Case cases[] = {{{}, {}}, {{{1, 2}}, {"-"}}, {{{1, 2}, {3, 4}, {5, 6}}, {"v", "o", "^"}}};
    for (const Case& c : cases)
    {
        PointsObject object(c.points);
        m_Manager.SelectObject(&object);
        std::vector<std::string> markers;
        // Gathers the markers of all rows. As their number equals that of the points and the X
        // rows 2, 4, 6 each have one, no other row can carry a marker.
        for (unsigned row = 0; row < m_Manager.GetModel()->GetRowCount(); ++row)
            if (!ShownValue(row, 3).empty())
                markers.push_back(ShownValue(row, 3));
        EXPECT_EQ(markers, c.markers) << c.points.size();
        for (unsigned i = 0; i < c.points.size(); ++i)
            EXPECT_FALSE(ShownValue(static_cast<unsigned>(2 + 2 * i), 3).empty()) << i;
        m_Manager.SelectObject(nullptr);
    }
}

// The second count stands at row 3, directly behind the first group, so the walk has to go on from
// the end of a group without skipping a record. The X rows are then 1, 4 and 6.
TEST_F(AttributeChangeTest, GroupsBackToBackAreBothMarkedAndAMismatchStopsTheWalk)
{
    ScriptedObject twoGroups("GUIShape", {Record("PointCount", "1", INT), Record("X", "1", INT), Record("Y", "1", INT),
                                          Record("PointCount", "2", INT), Record("X", "1", INT), Record("Y", "1", INT),
                                          Record("X", "2", INT), Record("Y", "2", INT), Record("Tail", "0", INT)});
    m_Manager.SelectObject(&twoGroups);
    EXPECT_EQ(ShownValue(1, 3), "-");
    EXPECT_EQ(ShownValue(4, 3), "v");
    EXPECT_EQ(ShownValue(6, 3), "^");

    // Z stands where the registered entry has Y. The second group is well formed, but it stays
    // unmarked too because the walk ends at the mismatch.
    ScriptedObject broken("GUIShape", {Record("PointCount", "1", INT), Record("X", "1", INT), Record("Z", "1", INT),
                                       Record("PointCount", "1", INT), Record("X", "1", INT), Record("Y", "1", INT),
                                       Record("Tail", "0", INT)});
    m_Manager.SelectObject(&broken);
    for (unsigned row = 0; row < m_Manager.GetModel()->GetRowCount(); ++row)
        EXPECT_EQ(ShownValue(row, 3), "") << row;

    m_Manager.AddRepeatedAttribute(IndexOf(0));
    // The log holds this one line although marking the rows met the same mismatch, so that walk
    // ends without logging.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ERROR: AttributeManager::AddRepeatedAttribute: Tag mismatch in "
                                                   "repetition. XML tag = 'Y', attribute list XML tag = 'Z'.\n"}));
    // The entries are checked before anything is inserted or counted up, so the list keeps its 7
    // records and the count stays 1.
    EXPECT_EQ(m_Manager.GetAttributes().size(), 7u);
    EXPECT_EQ(ToUtf8(m_Manager.GetAttributes()[0].value), "1");
    EXPECT_FALSE(m_Manager.IsRefreshNeeded());
}

TEST_F(AttributeChangeTest, ACountBeyondTheListIsRefusedWithoutReadingPastIt)
{
    // A count of 2 calls for four records behind it, and the list ends after two.
    ScriptedObject shortList("GUIShape", {Record("PointCount", "2", INT), Record("X", "1", INT), Record("Y", "1", INT)});
    m_Manager.SelectObject(&shortList);
    // Drops what the selection itself may have logged, so the next check sees only the refused
    // call.
    TakeLog();
    const std::vector<std::string> before = Tags();
    m_Manager.AddRepeatedAttribute(IndexOf(0));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ERROR: AttributeManager::CheckAttributes: Index out of range.\n"}));
    EXPECT_EQ(Tags(), before);
    // The object was never asked to read, so the refusal came before any update.
    EXPECT_EQ(shortList.m_uiReads, 0u);
    unsigned position = 0;
    EXPECT_FALSE(m_Manager.GetRepetitionEnd(position));
}

// Adding to an empty group works like adding to a filled one: the count goes up and the registered
// defaults 0 and 5 follow the last entry.
TEST_F(AttributeChangeTest, AddingAppendsTheDefaultEntry)
{
    struct Case
    {
        std::vector<std::pair<int, int>> points;
        std::vector<std::pair<int, int>> after;
    };
    const Case cases[] = {{{}, {{0, 5}}}, {{{1, 2}, {3, 4}}, {{1, 2}, {3, 4}, {0, 5}}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.points.size());
        PointsObject object(c.points);
        m_Manager.SelectObject(&object);
        m_Manager.AddRepeatedAttribute(IndexOf(1));
        EXPECT_EQ(object.m_Points, c.after);
        EXPECT_EQ(ToUtf8(m_Manager.GetAttributes()[1].value), std::to_string(c.after.size()));
        // The new X stands at 2 + 2n for n earlier points: position 2 for the empty group, and 6
        // for two points, where the closing tag was before.
        EXPECT_EQ(ToUtf8(m_Manager.GetAttributes()[2 + 2 * c.points.size()].tag), "X");
        EXPECT_TRUE(m_Manager.IsRefreshNeeded());
        m_Manager.SelectObject(nullptr);
    }
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(AttributeChangeTest, EntriesMoveWithinTheirGroupAndAreRemoved)
{
    using Points = std::vector<std::pair<int, int>>;
    struct Case
    {
        const char* name;
        // Counted from zero; entry 1 has its X at position 4.
        unsigned entry;
        int direction; // -1: remove
        Points after;
    };
    // Direction 1 swaps an entry with the one before it and 0 with the one after it. At the edge
    // of the group, or with another number such as 7, the order stays as it is.
    const Case cases[] = {{"first up", 0, 1, {{1, 2}, {3, 4}, {5, 6}}},
                          {"first down", 0, 0, {{3, 4}, {1, 2}, {5, 6}}},
                          {"middle up", 1, 1, {{3, 4}, {1, 2}, {5, 6}}},
                          {"last down", 2, 0, {{1, 2}, {3, 4}, {5, 6}}},
                          {"last up", 2, 1, {{1, 2}, {5, 6}, {3, 4}}},
                          {"other direction", 1, 7, {{1, 2}, {3, 4}, {5, 6}}},
                          {"remove middle", 1, -1, {{1, 2}, {5, 6}}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PointsObject object({{1, 2}, {3, 4}, {5, 6}});
        m_Manager.SelectObject(&object);
        const qev::AttributeIndex entry = IndexOf(2 + 2 * c.entry);
        if (c.direction < 0)
            m_Manager.RemoveRepetitionEntry(entry);
        else
            m_Manager.MoveRepetitionEntries(entry, c.direction);
        // Exactly one read per operation, and it happens even for moves that leave the order
        // unchanged.
        EXPECT_EQ(object.m_uiReads, 1u);
        EXPECT_EQ(object.m_Points, c.after);
        EXPECT_EQ(ToUtf8(m_Manager.GetAttributes()[1].value), std::to_string(c.after.size()));
        EXPECT_TRUE(m_Manager.IsRefreshNeeded());
        m_Manager.SelectObject(nullptr);
    }

    // Removing the sole entry leaves a valid group with a count of 0, and Tail still reads back as
    // 9.
    PointsObject single({{1, 2}});
    m_Manager.SelectObject(&single);
    m_Manager.RemoveRepetitionEntry(IndexOf(2));
    EXPECT_TRUE(single.m_Points.empty());
    EXPECT_EQ(Tags(), (std::vector<std::string>{"GUIPoints=", "PointCount=0", "/GUIPoints=", "Tail=9"}));
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(AttributeChangeTest, EntryOperationsNameWhatIsMissing)
{
    PointsObject object({{1, 2}, {3, 4}});
    m_Manager.SelectObject(&object);
    // Position 0 has no count before it. Position 3 is the Y of the first entry and 6 the closing
    // tag; from both the count is found, but neither is where an entry starts.
    m_Manager.MoveRepetitionEntries(IndexOf(0), 1);
    m_Manager.RemoveRepetitionEntry(IndexOf(3));
    m_Manager.MoveRepetitionEntries(IndexOf(6), 0);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{
                  "ERROR: AttributeManager::MoveRepetitionEntries: Did not find the count attribute.\n",
                  "ERROR: AttributeManager::RemoveRepetitionEntry: Attributes do not match (count attribute XML tag "
                  "'PointCount').\n",
                  "ERROR: AttributeManager::MoveRepetitionEntries: Attributes do not match (count attribute XML tag "
                  "'PointCount').\n"}));
    EXPECT_EQ(object.m_uiReads, 0u);
    EXPECT_FALSE(m_Manager.IsRefreshNeeded());

    // Adding expects the count record itself. Y is an int but not registered as a count, and the
    // group tag fails already on its type.
    m_Manager.AddRepeatedAttribute(IndexOf(3));
    m_Manager.AddRepeatedAttribute(qev::AttributeIndex{0, 0, Qo_String("GUIPoints"), GROUP});
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{
                  "ERROR: AttributeManager::AddRepeatedAttribute: Attribute with tag 'Y' is not registered as a "
                  "repeat count.\n",
                  "ERROR: AttributeManager::AddRepeatedAttribute: Attribute with tag 'GUIPoints' is no int value.\n"}));

    struct EndCase
    {
        unsigned position;
        bool bFound;
        unsigned end;
        const char* logged;
    };
    const EndCase ends[] = {
        {1, true, 6, nullptr},
        {0, false, 0,
         "ERROR: AttributeManager::GetRepetitionEnd: The count attribute is not an integer value. XML tag is "
         "'GUIPoints'.\n"},
        {2, false, 0, "ERROR: AttributeManager::GetRepetitionEnd: Expected a repetition count XML tag but found 'X'.\n"}};
    for (const EndCase& c : ends)
    {
        // The call takes the count's position and writes the end into the same variable, so it
        // works on a copy and the case keeps its input.
        unsigned position = c.position;
        EXPECT_EQ(m_Manager.GetRepetitionEnd(position), c.bFound) << c.position;
        if (c.bFound)
        {
            EXPECT_EQ(position, c.end);
        }
        EXPECT_EQ(TakeLog(), c.logged != nullptr ? std::vector<std::string>{c.logged} : std::vector<std::string>{})
            << c.position;
    }
    // Any record of an entry leads back to its count, here from the Y of the second entry; -1
    // means that none was found.
    EXPECT_EQ(m_Manager.FindCountAttribute(IndexOf(5)), 1);
    EXPECT_EQ(m_Manager.FindCountAttribute(IndexOf(0)), -1);
}

} // namespace

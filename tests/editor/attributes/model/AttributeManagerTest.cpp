/*
 * Drives an AttributeManager without an editor around it, by letting scripted objects write lists
 * of attribute records into it. A first selection builds the record list and the tree model's
 * rows; notifying again with the same object runs an update pass that must fit the existing list
 * record by record. Position counts all records, while row counts the visible ones, and many
 * expectations turn on that difference. Later tests cover lookups, group walks, kept group states,
 * the help link and the conversion between stored values and display texts. Logged messages are
 * compared through TakeLog(), which also empties the log for the next check.
 */
#include "AttributeManager.h"

#include "AttributeNotFound.h"
#include "AttributeRepetitionManager.h"
#include "AttributeTestSupport.h"
#include "BehaviourAttributeManager.h"
#include "CGUIException.h"
#include "CGUILocalisationHandler.h"
#include "CGUITreeModel.h"
#include "CGUICommand.h"
#include "CommandAttributeManager.h"
#include "EnumValueManager.h"
#include "HelpLinkMap.h"
#include "IDManagerObserver.h"
#include "IllegalExtensionNameException.h"
#include "InvalidTypeException.h"
#include "NoMoreAttributesException.h"
#include "ScriptedObject.h"
#include "SelectionSubject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr int MANAGER_INT = qev::ATTRIBUTE_INT;
constexpr int MANAGER_GROUP = qev::ATTRIBUTE_COMMENT_TAG;
constexpr int STRING = qev::ATTRIBUTE_STRING;

// A control with a hidden tag, nested groups and a block of children.
std::vector<qev::AttributeRecord> ControlScript()
{
    // Tests address these 15 records by position, counted from 0: XPos is 2, Label 4, the child's
    // XPos 9 and Width 12. Inserting or moving a record shifts the positions and rows expected
    // further down. The child repeats the tags GUIObject and XPos, so a search by tag alone would
    // confuse it with the outer control.
    return {Record("GUIObject", "", MANAGER_GROUP),       Record("ClassVersion", "3", MANAGER_INT),
            Record("XPos", "10", MANAGER_INT),            Record("GUIButton", "", MANAGER_GROUP),
            Record("Label", "OK", STRING),        Record("/GUIButton", "", MANAGER_GROUP),
            Record("YPos", "20", MANAGER_INT),            Record("Children", "", MANAGER_GROUP),
            Record("GUIObject", "", MANAGER_GROUP),       Record("XPos", "1", MANAGER_INT),
            Record("/GUIObject", "", MANAGER_GROUP),      Record("/Children", "", MANAGER_GROUP),
            Record("Width", "30", MANAGER_INT),           Record("/GUIObject", "", MANAGER_GROUP),
            Record("Height", "40", MANAGER_INT)};
}

class AttributeManagerTest : public AttributeTest
{
protected:
    std::string ShownValue(unsigned row) const
    {
        const CGUIModelItem* pCell = ModelItem(m_Manager.GetModel(), row, 2);
        return pCell != nullptr ? ToUtf8(pCell->GetValue().ToString()) : "<none>";
    }
    std::string ShownTag(unsigned row) const
    {
        const CGUIModelItem* pCell = ModelItem(m_Manager.GetModel(), row, 1);
        return pCell != nullptr ? ToUtf8(pCell->GetValue().ToString()) : "<none>";
    }
    // Position and row stay 0 because the conversion tests depend on the tag and the type.
    static qev::AttributeIndex Index(const char* tag, int type = MANAGER_INT)
    {
        return qev::AttributeIndex{0, 0, Qo_String(tag), type};
    }
    std::string Display(const char* value, int type, const char* tag)
    {
        return ToUtf8(m_Manager.GetDisplayText(Qo_String(value), type, Index(tag, type)));
    }
    // Builds the text a counter is shown with: the number, a space and the localised text 233.
    // Taking the text from the handler keeps the tests independent of the language.
    static std::string CountText(const char* count)
    {
        return std::string(count) + " " +
               ToUtf8(CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(233));
    }
    // Asks the map for the link of ID 761, the ID under which the editor tests find the attribute
    // window. The map is reached through a static call, so the manager's entry can be read without
    // going through the manager.
    static Qo_String HelpLink()
    {
        Qo_String link;
        HelpLinkMap::GetLink(761, link);
        return link;
    }

    qev::AttributeManager m_Manager;
};

TEST_F(AttributeManagerTest, RowsFollowTheRecordsWithoutHiddenTagsClosingTagsAndChildren)
{
    ScriptedObject control("GUIButton", ControlScript());
    m_Manager.SelectObject(&control);

    struct Case
    {
        const char* tag;
        int row;        // -1: no row
        unsigned level; // of the row
    };
    // Rows are numbered over the visible records: ClassVersion at position 1 has none, so XPos at
    // position 2 gets row 1. The whole block from Children to /Children is kept as records but has
    // no rows, so Width at position 12 follows YPos as row 5. Label is expected at level 1, the
    // level of its group GUIButton, and Height is back at 0 after the outer group closed.
    const Case cases[] = {{"GUIObject", 0, 0}, {"ClassVersion", -1, 0}, {"XPos", 1, 1},     {"GUIButton", 2, 1},
                          {"Label", 3, 1},     {"/GUIButton", -1, 0},   {"YPos", 4, 1},     {"Children", -1, 0},
                          {"GUIObject", -1, 0}, {"XPos", -1, 0},        {"/GUIObject", -1, 0}, {"/Children", -1, 0},
                          {"Width", 5, 1},     {"/GUIObject", -1, 0},   {"Height", 6, 0}};
    const qev::AttributeVector& records = m_Manager.GetAttributes();
    // Has to stop the test on a difference, since the loop indexes both lists with the same
    // counter.
    ASSERT_EQ(records.size(), std::size(cases));
    for (unsigned i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(std::to_string(i) + " " + cases[i].tag);
        EXPECT_EQ(ToUtf8(records[i].tag), cases[i].tag);
        EXPECT_EQ(records[i].index, cases[i].row);
        // Records without a row have no cells to look at, and their level in the table is just a
        // filler.
        if (cases[i].row < 0)
            continue;
        const unsigned row = static_cast<unsigned>(cases[i].row);
        EXPECT_EQ(ShownTag(row), cases[i].tag);
        EXPECT_EQ(m_Manager.GetModel()->GetLevel(row), cases[i].level);
        // Only group rows carry the collapsed state, expanded at first.
        const CGUIModelItem* pTree = ModelItem(m_Manager.GetModel(), row, 0);
        ASSERT_NE(pTree, nullptr);
        EXPECT_EQ(pTree->GetValue().GetType() == CGUIValue::BOOL, records[i].type == MANAGER_GROUP);
        if (records[i].type == MANAGER_GROUP)
        {
            EXPECT_FALSE(pTree->GetValue().ToBool());
        }
    }
    // 15 records less the hidden ClassVersion, the closing tags of the two outer groups and the
    // five records of the children block leave 7 rows.
    EXPECT_EQ(m_Manager.GetModel()->GetRowCount(), 7u);
    EXPECT_EQ(ShownValue(3), "OK");
    // The set mode is back at 0 once the object has written its records, which means no pass is
    // open.
    EXPECT_EQ(m_Manager.GetSetMode(), 0);
    EXPECT_FALSE(m_Manager.IsRefreshNeeded());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(AttributeManagerTest, ValueCellsAreEditableAndTagCellsSelectable)
{
    ScriptedObject control("GUIButton", ControlScript());
    m_Manager.SelectObject(&control);
    const CGUIModelItem* pValue = ModelItem(m_Manager.GetModel(), 1, 2);
    const CGUIModelItem* pTag = ModelItem(m_Manager.GetModel(), 1, 1);
    ASSERT_NE(pValue, nullptr);
    ASSERT_NE(pTag, nullptr);
    // Both cells are editable, so it is the selectable flag that tells a tag cell from a value
    // cell.
    EXPECT_TRUE(pValue->IsEditable());
    EXPECT_FALSE(pValue->IsSelectable());
    EXPECT_TRUE(pTag->IsEditable());
    EXPECT_TRUE(pTag->IsSelectable());
    EXPECT_EQ(m_Manager.GetModel()->GetColumnCount(), 4u);
    // Columns 1 and 2 take their headings from localised texts, addressed by ID.
    EXPECT_EQ(m_Manager.GetModel()->GetColumnTextID(1), 231);
    EXPECT_EQ(m_Manager.GetModel()->GetColumnTextID(2), 232);
}

TEST_F(AttributeManagerTest, SelectingTheShownObjectAgainReadsTheValuesOnly)
{
    ScriptedObject control("GUIButton", ControlScript());
    ScriptedObject other("GUIImage", {Record("XPos", "1", MANAGER_INT)});
    qev::SelectionSubject subject;
    subject.AddSelectionObserver(&m_Manager);
    subject.SetSingleSelection(&control);
    ASSERT_EQ(m_Manager.GetObject(), &control);

    // Changes values but neither tags, types nor the number of records, so the next pass fits the
    // list that is already there.
    control.m_Script[2] = Record("XPos", "99", MANAGER_INT);
    control.m_Script[4] = Record("Label", "Cancel", STRING);
    // Sends the unchanged selection once more. The manager sees the object it already shows and
    // updates the values in place, so the rows stay.
    subject.NotifyObservers();
    // The last argument is the row: the record at position 2 sits in row 1.
    EXPECT_EQ(m_Manager.GetAttributes()[2], Record("XPos", "99", MANAGER_INT, 1));
    EXPECT_EQ(ShownValue(1), "99");
    EXPECT_EQ(ShownValue(3), "Cancel");
    EXPECT_EQ(m_Manager.GetModel()->GetRowCount(), 7u);
    EXPECT_EQ(m_Manager.GetSetMode(), 0);

    // Two selected objects leave nothing shown.
    subject.AddToSelection(&other);
    EXPECT_EQ(m_Manager.GetObject(), nullptr);
    EXPECT_TRUE(m_Manager.GetAttributes().empty());
    EXPECT_EQ(m_Manager.GetModel()->GetRowCount(), 0u);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(AttributeManagerTest, AnUpdatePassThatDoesNotFitTheListIsRefused)
{
    struct Case
    {
        const char* name;
        std::vector<qev::AttributeRecord> rewritten;
        bool bTypeMismatch;
    };
    // In the first case A fits and B then arrives as a string where the list holds an integer. In
    // the second, A and B use up both records and C finds none left.
    const Case cases[] = {
        {"another kind", {Record("A", "5", MANAGER_INT), Record("B", "x", STRING)}, true},
        {"more values",
         {Record("A", "5", MANAGER_INT), Record("B", "6", MANAGER_INT), Record("C", "7", MANAGER_INT)},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedObject object("GUIImage", {Record("A", "1", MANAGER_INT), Record("B", "2", MANAGER_INT)});
        qev::SelectionSubject subject;
        subject.AddSelectionObserver(&m_Manager);
        subject.SetSingleSelection(&object);
        object.m_Script = c.rewritten;
        if (c.bTypeMismatch)
            EXPECT_THROW(subject.NotifyObservers(), qev::InvalidTypeException);
        else
            EXPECT_THROW(subject.NotifyObservers(), qev::NoMoreAttributesException);
        // The pass must be closed even when it ends in an exception; an open set mode would carry
        // over into the next selection. The list keeps its two records.
        EXPECT_EQ(m_Manager.GetSetMode(), 0);
        EXPECT_EQ(m_Manager.GetAttributes().size(), 2u);
        // The object dies at the end of the iteration, while m_Manager lives on through the loop,
        // so its pointer is dropped here.
        m_Manager.SelectObject(nullptr);
    }
}

TEST_F(AttributeManagerTest, APassEndedInsideTheChildrenLeavesTheNextPassWhole)
{
    ScriptedObject control("GUIButton", ControlScript());
    qev::SelectionSubject subject;
    subject.AddSelectionObserver(&m_Manager);
    subject.SetSingleSelection(&control);
    // Position 9 lies between Children at 7 and /Children at 11, so the exception ends the pass
    // before the closing tag of the block is written.
    control.m_Script[9] = Record("XPos", "text", STRING);
    EXPECT_THROW(subject.NotifyObservers(), qev::InvalidTypeException);
    control.m_Script[9] = Record("XPos", "1", MANAGER_INT);
    control.m_Script[12] = Record("Width", "31", MANAGER_INT);
    // This pass has to start outside the children again. If the state of the broken pass were
    // kept, the records would be taken for those of a child, and Width in row 5 could miss its new
    // value.
    subject.NotifyObservers();
    EXPECT_EQ(ShownValue(5), "31");
}

TEST_F(AttributeManagerTest, ATypeMismatchNamesTheWrittenTag)
{
    ScriptedObject object("GUIImage", {Record("A", "1", MANAGER_INT)});
    qev::SelectionSubject subject;
    subject.AddSelectionObserver(&m_Manager);
    subject.SetSingleSelection(&object);
    // Both the tag and the type differ from the list. The exception shows that the type is checked
    // first, since a differing tag alone is merely logged.
    object.m_Script = {Record("B", "x", STRING)};
    try
    {
        subject.NotifyObservers();
        FAIL() << "no exception";
    }
    catch (const qev::InvalidTypeException& e)
    {
        // The found type is that of the record in the list, and the expected type is that of the
        // value being written. The tag in the information is the written one, too.
        EXPECT_EQ(e.GetFoundType(), MANAGER_INT);
        EXPECT_EQ(e.GetExpectedType(), STRING);
        EXPECT_EQ(ToUtf8(e.GetInformation()), "expected XML tag = 'B'");
    }
}

TEST_F(AttributeManagerTest, AnotherTagIsLoggedAndLeavesTheCursor)
{
    ScriptedObject object("GUIImage", {Record("A", "1", MANAGER_INT), Record("B", "2", MANAGER_INT)});
    qev::SelectionSubject subject;
    subject.AddSelectionObserver(&m_Manager);
    subject.SetSingleSelection(&object);
    // "Z" is refused; the record of "A" then takes the next value.
    object.m_Script = {Record("Z", "7", MANAGER_INT), Record("A", "8", MANAGER_INT), Record("B", "9", MANAGER_INT)};
    // Three writes meet two records. Had "Z" used up the first one, B would have run past the end
    // and thrown NoMoreAttributesException.
    subject.NotifyObservers();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "ERROR: AttributeManager::UpdateAttribute: XML tags do not match. Expected 'A', got 'Z'.\n"}));
    EXPECT_EQ(m_Manager.GetAttributes()[0], Record("A", "8", MANAGER_INT, 0));
    EXPECT_EQ(m_Manager.GetAttributes()[1], Record("B", "9", MANAGER_INT, 1));
}

TEST_F(AttributeManagerTest, WritesOutsideAPassAndUnbalancedGroupsAreLogged)
{
    // No object is writing, so the set mode is 0: the call is logged and adds no record.
    m_Manager.SetAttribute(Qo_String("XPos"), Qo_String("1"), MANAGER_INT);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ERROR: AttributeManager::SetAttribute: SetMode not initialized.\n"}));
    EXPECT_TRUE(m_Manager.GetAttributes().empty());

    // A closing tag with no open group is reported, yet it stays in the list. XPos takes row 0 at
    // the top level.
    ScriptedObject object("GUIImage", {Record("/GUIObject", "", MANAGER_GROUP), Record("XPos", "1", MANAGER_INT)});
    m_Manager.SelectObject(&object);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ERROR: AttributeManager::AddAttribute: no active group\n"}));
    EXPECT_EQ(m_Manager.GetAttributes().size(), 2u);
    EXPECT_EQ(m_Manager.GetModel()->GetLevel(0), 0u);

    // A group opened inside the children and never closed has no row to
    // hang the following rows under: they stay top-level.
    ScriptedObject open("GUIImage", {Record("Children", "", MANAGER_GROUP), Record("Inner", "", MANAGER_GROUP),
                                     Record("/Children", "", MANAGER_GROUP), Record("XPos", "1", MANAGER_INT),
                                     Record("YPos", "2", MANAGER_INT)});
    m_Manager.SelectObject(&open);
    // The two rows are XPos and YPos; Inner lies in the children block and gets none.
    ASSERT_EQ(m_Manager.GetModel()->GetRowCount(), 2u);
    EXPECT_EQ(m_Manager.GetModel()->GetLevel(0), 0u);
    EXPECT_EQ(m_Manager.GetModel()->GetLevel(1), 0u);
}

TEST_F(AttributeManagerTest, LookUpsByRowAndRecord)
{
    ScriptedObject control("GUIButton", ControlScript());
    m_Manager.SelectObject(&control);
    EXPECT_EQ(m_Manager.GetAttributeByIndex(3), Record("Label", "OK", STRING, 3));
    // Rows run from 0 to 6, so these are the nearest values outside on either side. The exception
    // comes without a log message.
    for (int row : {-1, 7})
        EXPECT_THROW(m_Manager.GetAttributeByIndex(row), qev::AttributeNotFound) << row;
    EXPECT_TRUE(TakeLog().empty());

    // Finds a record by its full content and returns both numbers: YPos is at position 6 but in
    // row 4.
    const qev::AttributeIndex index = m_Manager.GetAttributeIndex(Record("YPos", "20", MANAGER_INT, 4));
    EXPECT_EQ(index.position, 6u);
    EXPECT_EQ(index.index, 4);
    EXPECT_EQ(ToUtf8(index.tag), "YPos");
    // The value takes part in the comparison, so "21" instead of "20" is not found. Unlike the
    // lookup by row, this failure is also logged.
    EXPECT_THROW(m_Manager.GetAttributeIndex(Record("YPos", "21", MANAGER_INT, 4)), CGUIException);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ERROR: AttributeManager::GetAttributeIndex: Attribute not found.\n"}));

    qev::AttributeRecord found;
    EXPECT_TRUE(m_Manager.FindAttributeOfType(MANAGER_INT, 2, found));
    EXPECT_EQ(found, Record("YPos", "20", MANAGER_INT, 4));
    // The script holds no image ID, so the search reports false instead of throwing.
    EXPECT_FALSE(m_Manager.FindAttributeOfType(qev::ATTRIBUTE_IMAGE_ID, 0, found));
}

TEST_F(AttributeManagerTest, GroupWalks)
{
    ScriptedObject control("GUIButton", ControlScript());
    m_Manager.SelectObject(&control);

    // Next group after a position: the inner group, then nothing with a row.
    qev::AttributeIndex index{0, 0, Qo_String("GUIObject"), MANAGER_GROUP};
    // Advances the index in place. A failed search leaves it where it was, here at position 3.
    ASSERT_TRUE(m_Manager.GetNextGroup(index));
    EXPECT_EQ(index.position, 3u);
    EXPECT_FALSE(m_Manager.GetNextGroup(index));
    EXPECT_EQ(index.position, 3u);

    struct EndCase
    {
        unsigned position;
        bool bFound;
        unsigned end;
    };
    // The end is the position of the last record before the closing tag: GUIObject at 0 closes at
    // 13, which gives 12, and GUIButton at 3 closes at 5, which gives 4. The child's own
    // /GUIObject at 10 must not end the outer group. Positions 2 and 14 hold plain values, so no
    // group starts there.
    const EndCase ends[] = {{0, true, 12}, {3, true, 4}, {2, false, 0}, {14, false, 0}};
    for (const EndCase& c : ends)
    {
        // Row, tag and type are fillers, as the walk starts from the position alone.
        qev::AttributeIndex group{c.position, -1, Qo_String(), 0};
        EXPECT_EQ(m_Manager.GetGroupEnd(group), c.bFound) << c.position;
        if (c.bFound)
        {
            EXPECT_EQ(group.position, c.end) << c.position;
        }
    }

    struct EnclosingCase
    {
        unsigned position;
        const char* group;
    };
    // Label at 4 lies inside GUIButton, whereas the opening tag at 3 does not count as inside its
    // own group. XPos-like records directly under GUIObject, such as position 1, give an empty
    // name. Position 99 is past the 15 records and is accepted without an exception.
    const EnclosingCase enclosing[] = {{0, ""}, {1, ""}, {3, ""}, {4, "GUIButton"}, {99, "GUIButton"}};
    for (const EnclosingCase& c : enclosing)
        EXPECT_EQ(ToUtf8(m_Manager.GetEnclosingGroup(c.position)), c.group) << c.position;
}

TEST_F(AttributeManagerTest, CheckAttributesNeedsARecordAfterTheTemplate)
{
    ScriptedObject object("GUIImage", {Record("Count", "0", MANAGER_INT), Record("Points", "", MANAGER_GROUP),
                                       Record("X", "1", MANAGER_INT), Record("/Points", "", MANAGER_GROUP)});
    m_Manager.SelectObject(&object);
    struct Case
    {
        const char* name;
        unsigned position;
        qev::AttributeVector templateRecords;
        bool bMatch;
    };
    // The list has 4 records, and one must remain after the compared stretch. Two template records
    // from position 1 end before 3, so they can match; three end at 4, the size of the list, and
    // fail although the records agree. In the matching case the group name "Other" and the value
    // "9" differ from the list without harm.
    const Case cases[] = {
        {"matching, more follows", 1, {Record("Other", "", MANAGER_GROUP), Record("X", "9", MANAGER_INT)}, true},
        {"reaching the end",
         1,
         {Record("Points", "", MANAGER_GROUP), Record("X", "1", MANAGER_INT), Record("/Points", "", MANAGER_GROUP)},
         false},
        {"running past the end", 3, {Record("/Points", "", MANAGER_GROUP), Record("Y", "1", MANAGER_INT)}, false},
        {"another tag", 1, {Record("Points", "", MANAGER_GROUP), Record("Y", "1", MANAGER_INT)}, false},
        {"another type", 0, {Record("Count", "0", STRING)}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Manager.CheckAttributes(c.position, c.templateRecords), c.bMatch) << c.name;
    EXPECT_TRUE(TakeLog().empty());
    // Position 4 equals the size of the list. A start outside the list is logged, while a template
    // that merely runs past the end fails silently.
    EXPECT_FALSE(m_Manager.CheckAttributes(4, {Record("X", "1", MANAGER_INT)}));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ERROR: AttributeManager::CheckAttributes: Index out of range.\n"}));
}

TEST_F(AttributeManagerTest, GroupStatesAreKeptByTagUpToTheChildren)
{
    ScriptedObject control("GUIButton",
                           {Record("GUIObject", "", MANAGER_GROUP), Record("/GUIObject", "", MANAGER_GROUP),
                            Record("Children", "", MANAGER_GROUP), Record("GUIText", "", MANAGER_GROUP),
                            Record("/GUIText", "", MANAGER_GROUP), Record("/Children", "", MANAGER_GROUP)});
    ScriptedObject image("GUIImage", {Record("XPos", "1", MANAGER_INT)});
    m_Manager.SelectObject(&control);
    // The states are gathered when the selection moves on, so nothing is kept yet after the first
    // object.
    EXPECT_TRUE(m_Manager.GetExpandStates().empty());
    m_Manager.SelectObject(&image);
    // False stands for an expanded group. Children and the GUIText inside it leave no entry.
    const std::map<Qo_String, bool> expected{{Qo_String("GUIObject"), false}};
    EXPECT_EQ(m_Manager.GetExpandStates(), expected);
}

TEST_F(AttributeManagerTest, IDManagerChangesLeaveTheListWhileThereIsNoView)
{
    // The ID managers reach the manager through their observer interface;
    // without the attribute view nothing is rebuilt, not even for the
    // general resources, whose changes otherwise rebuild the whole list.
    struct Case
    {
        qev::IDManagerKind_t kind;
        qev::IDManagerChange_t change;
    };
    const Case cases[] = {{qev::KIND_FONT, qev::CHANGE_ID_ADDED},
                          {qev::KIND_OBJECT, qev::CHANGE_ID_REMOVED},
                          {qev::KIND_GENERAL_RESOURCE, qev::CHANGE_ID_MODIFIED},
                          {qev::KIND_GENERAL_RESOURCE, qev::CHANGE_SET_RENAMED},
                          {qev::KIND_DATAPOOL, qev::CHANGE_SET_ADDED},
                          {qev::KIND_COLOR, qev::CHANGE_ID_MODIFIED},
                          {qev::KIND_ANIMATION, qev::CHANGE_SET_REMOVED}};
    ScriptedObject control("GUIButton", ControlScript());
    m_Manager.SelectObject(&control);
    // A copy, so that the list is compared with its state before the first notification.
    const qev::AttributeVector before = m_Manager.GetAttributes();
    qev::IDManagerObserver& observer = m_Manager;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " change " + std::to_string(c.change));
        observer.OnIDManagerChanged(c.kind, c.change);
        EXPECT_EQ(m_Manager.GetObject(), &control);
        EXPECT_EQ(m_Manager.GetAttributes(), before);
        EXPECT_EQ(m_Manager.GetModel()->GetRowCount(), 7u);
        EXPECT_EQ(ShownValue(3), "OK");
        EXPECT_EQ(m_Manager.GetSetMode(), 0);
        EXPECT_TRUE(TakeLog().empty());
    }
}

TEST_F(AttributeManagerTest, HelpLinkFollowsTheShownClass)
{
    struct Case
    {
        const char* className;
        const char* link;
    };
    // A class without a section of its own, such as GUIObject, leads to the general page.
    const Case cases[] = {{"GUIButton", "control_attributes/#guibutton"},
                          {"GUICircularSlider", "control_attributes/#guicirularslider"},
                          {"GUIOnscreenKeyboard", "control_attributes/#guionscreenkeyboard"},
                          {"GUIObject", "control_attributes"}};
    for (const Case& c : cases)
    {
        ScriptedObject object(c.className, {Record("XPos", "1", MANAGER_INT)});
        m_Manager.SelectObject(&object);
        EXPECT_EQ(ToUtf8(HelpLink()), c.link) << c.className;
        // Deselecting returns the link to the general page, and it also drops the pointer before
        // the object goes out of scope.
        m_Manager.SelectObject(nullptr);
        EXPECT_EQ(ToUtf8(HelpLink()), "control_attributes") << c.className;
    }
}

TEST_F(AttributeManagerTest, IntegersShowTheirVocabularyNames)
{
    ScriptedObject button("GUIButton", {Record("XPos", "1", MANAGER_INT)});
    // The class of the selected object decides which enumeration is looked up first, so the
    // selection has to come before the conversions.
    m_Manager.SelectObject(&button);
    m_Manager.GetBehaviourAttributeManager()->AddBehaviour(-3, Qo_String("Toggle"), nullptr);
    qev::EnumValueManager& enums = *m_Manager.GetEnumValueManager();
    enums.AddMapping(Qo_String("GUIButton::Align"), 1, Qo_String("BUTTON_RIGHT"), 1);
    enums.AddMapping(Qo_String("Align"), 1, Qo_String("RIGHT"), 1);
    enums.AddMapping(Qo_String("Align"), 2, Qo_String("CENTER"), 1);
    enums.AddMapping(Qo_String("BehaviourType"), 4, Qo_String("BT_CLICK"), 1);
    // Registers PointCount as the counter of a repetition, which is why its value is shown as a
    // count below.
    m_Manager.GetRepetitionManager()->Add(Qo_String("PointCount"), {}, {Record("X", "0", MANAGER_INT)}, true);

    struct Case
    {
        const char* tag;
        const char* value;
        std::string expected;
    };
    // Align 1 is in both enumerations and takes the class's name, 2 is found in the general one,
    // and 7 in neither, so the number stays. MultiBehaviourType takes its names from the
    // BehaviourType enumeration. An unknown behaviour gives an empty text instead of its number.
    const Case cases[] = {
        {"BehaviourClassID", "-3", "Toggle"},
        {"BehaviourClassID", "-77", ""},
        {"AdditionalCmdCount", "0", CountText("0")},
        {"Align", "1", "BUTTON_RIGHT"},   // the class's own enumeration first
        {"Align", "2", "CENTER"},         // then the one of every class
        {"Align", "7", "7"},
        {"MultiBehaviourType", "4", "BT_CLICK"},
        {"MultiBehaviourType", "5", "5"},
        {"PointCount", "3", CountText("3")},
        {"XPos", "12", "12"},
    };
    // Runs with the unsigned byte type, while the last check below uses the integer type: the
    // names apply to both.
    for (const Case& c : cases)
        EXPECT_EQ(Display(c.value, qev::ATTRIBUTE_UBYTE, c.tag), c.expected) << c.tag << " " << c.value;

    // Another class sees only the enumeration of every class.
    ScriptedObject image("GUIImage", {Record("XPos", "1", MANAGER_INT)});
    m_Manager.SelectObject(&image);
    EXPECT_EQ(Display("1", MANAGER_INT, "Align"), "RIGHT");
}

TEST_F(AttributeManagerTest, OtherValuesShowAsTheyAre)
{
    struct Case
    {
        int type;
        const char* value;
        const char* expected;
    };
    // No object is selected here, so the values pass through without a class to look up. The
    // prefix of a colour literal may be written 0x or 0X and is not normalised.
    const Case cases[] = {{qev::ATTRIBUTE_COLOR, "0xFF00FF00", "0xFF00FF00"},
                          {qev::ATTRIBUTE_COLOR, "0XFF00FF00", "0XFF00FF00"},
                          {qev::ATTRIBUTE_FLOAT, "2.000000", "2.000000"},
                          {qev::ATTRIBUTE_STRING, "Hello", "Hello"},
                          {qev::ATTRIBUTE_HEX, "0x10", "0x10"},
                          {MANAGER_GROUP, "", ""},
                          // No project model to name IDs: an empty cell.
                          {qev::ATTRIBUTE_IMAGE_ID, "800", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(Display(c.value, c.type, "Tag"), c.expected) << c.type << " " << c.value;
}

TEST_F(AttributeManagerTest, DisplayTextsConvertBack)
{
    ScriptedObject button("GUIButton", {Record("XPos", "1", MANAGER_INT)});
    m_Manager.SelectObject(&button);
    m_Manager.GetBehaviourAttributeManager()->AddBehaviour(-3, Qo_String("Toggle"), nullptr);
    // The name and the number are enough for the conversion, so the command itself can be an empty
    // pointer.
    m_Manager.GetCommandAttributeManager()->AddCommand(-5, Qo_String("Quit"), NSmartPtr::SharedPtr<CGUICommand>());
    qev::EnumValueManager& enums = *m_Manager.GetEnumValueManager();
    enums.AddMapping(Qo_String("GUIButton::Align"), 1, Qo_String("BUTTON_RIGHT"), 1);
    enums.AddMapping(Qo_String("Mode"), 3, Qo_String("MODE_FAST"), 1);

    struct Case
    {
        const char* tag;
        int type;
        const char* text;
        const char* expected;
    };
    // The tag picks the vocabulary: both behaviour tags search the behaviours and
    // AdditionalCmdCount the commands. Names missing from an enumeration, such as LEFT, come back
    // unchanged, as do plain numbers: "+12" keeps its sign.
    const Case cases[] = {
        {"BehaviourClassID", MANAGER_INT, "Toggle", "-3"},
        {"NumberOfBehaviours", MANAGER_INT, "Toggle", "-3"},
        {"AdditionalCmdCount", MANAGER_INT, "Quit", "-5"},
        {"Align", MANAGER_INT, "BUTTON_RIGHT", "1"},
        {"Align", MANAGER_INT, "LEFT", "LEFT"},
        {"Mode", qev::ATTRIBUTE_UINT, "MODE_FAST", "3"},
        {"Mode", MANAGER_INT, "MODE_SLOW", "MODE_SLOW"},
        {"XPos", MANAGER_INT, "+12", "+12"},
        {"Color", qev::ATTRIBUTE_COLOR, "COL_RED", "COL_RED"},
        {"Speed", qev::ATTRIBUTE_FLOAT, "2", "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(m_Manager.GetValueOfDisplayText(Index(c.tag, c.type), Qo_String(c.text))), c.expected)
            << c.tag << " " << c.text;
    // An unknown behaviour name has no number to fall back on and throws, in contrast to the
    // unknown enumeration names above.
    EXPECT_THROW(m_Manager.GetValueOfDisplayText(Index("BehaviourClassID"), Qo_String("Nothing")),
                 qev::IllegalExtensionNameException);
}

} // namespace

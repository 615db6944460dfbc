// The blocks that an object's pluggable parts stream behind their class-ID
// records: finding their ends, switching a part's class, adding commands and
// behaviours, switching a text between a text ID and a literal.

#include "AttributeManager.h"

#include "AnimationAttributeManager.h"
#include "AttributeObserver.h"
#include "AttributeRepetitionManager.h"
#include "AttributeTestSupport.h"
#include "BehaviourAttributeManager.h"
#include "CGUIButton.h"
#include "CGUICompositeBehaviour.h"
#include "CGUICompositeObject.h"
#include "CGUIEditableText.h"
#include "CGUIFactoryManager.h"
#include "CGUILayouter.h"
#include "CGUILayouterGrid.h"
#include "CGUILoadDialogCmd.h"
#include "CGUIDelayCmd.h"
#include "CGUIQuitCmd.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CommandAttributeManager.h"
#include "HeadlessEditorTestSupport.h"
#include "LayouterAttributeManager.h"
#include "MyGUI.h"
#include "TextAttributeManager.h"
#include "TextIDManager.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Named after the file: its helpers share a batch with the other tests.
namespace attribute_extension_block_test
{

// Short names keep a record list readable on one line. The manager's messages print the kind as a
// number, so the logs expected below hold "type 2" for INT and "type 9" for STRING; renumbering
// these kinds means changing those strings too.
constexpr int INT = qev::ATTRIBUTE_INT;
constexpr int GROUP = qev::ATTRIBUTE_COMMENT_TAG;
constexpr int STRING = qev::ATTRIBUTE_STRING;
constexpr int TEXT_ID = qev::ATTRIBUTE_TEXT_ID;
// A class ID of this test's own, registered in SetUp with PointsLayouter as its prototype. One
// record list further down spells it out as the string "901", so both have to change together.
constexpr int POINTS_LAYOUTER = 901;

// An object that writes its records through the writer operation of each
// record's kind, so that any kind can stand in a list, and whose reading
// only counts: the lists that these tests build need no object to take them.
class RecordsObject : public CGUIObject
{
public:
    // The size matters only where the manager falls back on it: the test of saved text attributes
    // passes 40 by 30 and expects these as the default text width and height.
    explicit RecordsObject(std::vector<qev::AttributeRecord> records, float fWidth = 10.0f, float fHeight = 10.0f)
        : CGUIObject(nullptr, 0.0f, 0.0f, fWidth, fHeight, 0), m_Records(std::move(records))
    {
        SetTagName(Qo_String("GUIRecords"));
    }

    // The class-ID flag is ignored and no header or footer is written, so the manager's list holds
    // just the given records. That is why tests can use a record's place in the initializer, such
    // as 0 for the first one, as its position in the list.
    void WriteToStream(const bool& /*bWriteClassID*/) override
    {
        CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
        for (const qev::AttributeRecord& record : m_Records)
        {
            const std::string tagText = ToUtf8(record.tag);
            // The pointer refers to the buffer of tagText, so that string has to stay a named
            // local until the write call below is done.
            const char* tag = tagText.c_str();
            const std::string value = ToUtf8(record.value);
            // Text that is no number, and an empty value, gives 0. The result is used by the
            // integer, text ID and font ID cases only; the others convert the value themselves.
            const int number = std::atoi(value.c_str());
            switch (record.type)
            {
            case GROUP: pWriter->WriteCommentTag(record.tag); break;
            case STRING: pWriter->WriteString(record.value, tag); break;
            case qev::ATTRIBUTE_BOOL: pWriter->WriteBool(value == "true", tag); break;
            // The value passes through a float, so a record given as "4" appears in the manager's
            // list as "4.000000". Expected lists have to use the long form wherever the value came
            // from the stream.
            case qev::ATTRIBUTE_FLOAT: pWriter->WriteFloat(std::strtof(value.c_str(), nullptr), tag); break;
            case TEXT_ID: pWriter->WriteTextID(number, tag); break;
            case qev::ATTRIBUTE_FONT_ID: pWriter->WriteFontID(number, tag); break;
            case qev::ATTRIBUTE_COLOR:
            {
                ColorOrProperty_t color;
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test. "0xFF112233" gives kind 0, a plain colour, while a value without
                // the prefix gives kind 1.
                color.kind = value.rfind("0x", 0) == 0 ? 0 : 1;
                // Base 0 lets the prefix choose the number system: "0xFF112233" is read as
                // hexadecimal and "3" as decimal.
                color.value = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
                pWriter->WriteColor(color, tag);
                break;
            }
            // INT has no case of its own and ends here. So would a kind added later: its records
            // would come back as integers until it gets a case above.
            default: pWriter->WriteInt(number, tag); break;
            }
        }
    }
    // Takes nothing from the stream. The count tells whether the manager pushed its list into the
    // object: 0 after a refused change, 1 after a change that went through.
    void ReadFromStream() override { ++m_uiReads; }

    // Stays as constructed, because edits happen in the manager's list and a read brings nothing
    // back here. Selecting the same object again would therefore start from these records, not
    // from the edited ones.
    std::vector<qev::AttributeRecord> m_Records;
    unsigned m_uiReads = 0;
};

// A layouter whose points form a repeated group inside its block.
class PointsLayouter : public CGUILayouter
{
public:
    // Without arguments there are no points, which is how SetUp builds the prototype: its block
    // ends with a PointCount of 0 and shows no X or Y record at all.
    explicit PointsLayouter(std::vector<int> xs = {}) : CGUILayouter(nullptr), m_Xs(std::move(xs))
    {
        // The first test finds the end of the block by the closing record made from this name,
        // "/GUIPointsLayouter", so the two have to agree.
        SetTagName(Qo_String("GUIPointsLayouter"));
    }
    bool IsDrivenByParent() override { return false; }
    void DoLayout(const int& /*iReason*/) override {}
    // For the points {5, 6} the block reads ClassVersion, PointCount 2, X 5, Y 5, X 6, Y 6 after
    // the class-ID record. The count has to come first and the entries have to follow as X then Y,
    // since SetUp registers the repeated group in just that shape.
    void WriteToStream(const bool& bWriteClassID) override
    {
        WriteClassHeader(bWriteClassID, "LayouterClassID", POINTS_LAYOUTER, 1);
        CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
        pWriter->WriteInt(static_cast<int32_t>(m_Xs.size()), "PointCount");
        for (int x : m_Xs)
        {
            pWriter->WriteInt(x, "X");
            pWriter->WriteInt(x, "Y");
        }
        WriteClassFooter(bWriteClassID);
    }
    // The tests only take a points layouter away from an object or walk over its records, so none
    // of them needs its values read back.
    void ReadFromStream() override {}

private:
    std::vector<int> m_Xs;
};

// Counts notifications, not distinct changes: one edit is expected to give one update however many
// records it inserts or removes. The fixture is built anew for each test, so the count starts at
// 0; a test with several phases resets it or goes on counting.
class CountingObserver : public qev::AttributeObserver
{
public:
    void OnAttributeChanged(CGUIObject* /*pObject*/) override { ++updates; }
    unsigned updates = 0;
};

// Gives each test a manager that knows a small set of part classes, each with a prototype whose
// records describe the class's block. A test selects an object, edits the list through the manager
// and then compares the list, the object, the log and the observer's count with what it expects.
class AttributeExtensionBlockTest : public AttributeTest
{
protected:
    void SetUp() override
    {
        AttributeTest::SetUp();
        // The editor comes first, then the GUI whose workspace holds the text IDs, then the
        // factories and at last the manager. TearDown takes editor, GUI and manager down in the
        // opposite order.
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        UseStandardFactory();
        // Text ID 12 is the only one that the fixture adds. The text tests switch to it, and the
        // test with the value 5000 relies on that number not being known.
        m_pGui->GetWorkspace()->GetTextIDM()->AddID(12, Qo_String("TXT_TWELVE"), false);
        m_pManager = std::make_unique<qev::AttributeManager>();
        qev::AttributeManager& manager = *m_pManager;
        // Tells the manager what follows a PointCount: one X and one Y for each counted entry. The
        // layouter's prototype has a count of 0, so its records alone could not say how a block
        // with points goes on.
        manager.GetRepetitionManager()->Add(Qo_String("PointCount"), {}, {Record("X", "0", INT), Record("Y", "0", INT)},
                                            true);
        qev::LayouterAttributeManager& layouters = *manager.GetLayouterAttributeManager();
        // Class 0 stands for having no part. It has no prototype, so switching to it leaves only
        // the class-ID record between the group's opening and closing tags.
        layouters.AddLayouter(0, Qo_String("DUMMY_LAYOUTER"), nullptr);
        // The IDs of the GUI's own classes have to be those the standard factory builds from,
        // because a changed object reads its part back through it: after a switch to -3 the first
        // test expects a CGUILayouterGrid in the object.
        layouters.AddLayouter(-3, Qo_String("LAYOUTER_GRID"), new CGUILayouterGrid());
        layouters.AddLayouter(POINTS_LAYOUTER, Qo_String("LAYOUTER_POINTS"), new PointsLayouter());
        qev::CommandAttributeManager& commands = *manager.GetCommandAttributeManager();
        // The commands follow the same scheme. Tests name them by these numbers as text, so "-1"
        // is the quit command and "-10" the delay command in the lists below.
        commands.AddCommand(0, Qo_String("DUMMY_COMMAND"), NSmartPtr::SharedPtr<CGUICommand>());
        commands.AddCommand(-1, Qo_String("CMD_QUIT"), NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()));
        commands.AddCommand(-2, Qo_String("CMD_LOAD_DIALOG"),
                            NSmartPtr::SharedPtr<CGUICommand>(new CGUILoadDialogCmd()));
        commands.AddCommand(-10, Qo_String("CMD_DELAY"), NSmartPtr::SharedPtr<CGUICommand>(new CGUIDelayCmd()));
        qev::BehaviourAttributeManager& behaviours = *manager.GetBehaviourAttributeManager();
        behaviours.AddBehaviour(0, Qo_String("DUMMY_BEHAVIOUR"), nullptr);
        behaviours.AddBehaviour(-2, Qo_String("BEHAVIOUR_SINGLE_CMD"), new CGUISingleCmdBehaviour());
        behaviours.AddBehaviour(-4, Qo_String("BEHAVIOUR_COMPOSITE"), new CGUICompositeBehaviour());
        qev::TextAttributeManager& texts = *manager.GetTextAttributeManager();
        // Two real text classes are enough to switch a label from one to the other: buttons start
        // with the standard text, -2, and the test changes it to the editable one, -1.
        texts.AddText(0, Qo_String("DUMMY_TEXT"), nullptr);
        texts.AddText(-1, Qo_String("TT_EDITABLE_TEXT"),
                      new CGUIEditableText(nullptr, Qo_String(), 0.0f, 0.0f, 10.0f, false));
        texts.AddText(-2, Qo_String("TT_STANDARD_TEXT"), new CGUIText(nullptr, Qo_String(), 0.0f, 0.0f, true));
        // The manager is handed the address of a fixture member. TearDown destroys the manager
        // before the members go, so it does not outlive its observer.
        manager.AddAttributeObserver(&m_Observer);
        // Drops whatever the set-up logged. Taking the log also empties it, so from here on a test
        // sees only the messages it caused since its last call.
        TakeLog();
    }
    void TearDown() override
    {
        // The manager goes first because it works on the GUI and the editor below it. These resets
        // must run here and not be left to the destructor, as the base class's TearDown comes
        // right after them.
        m_pManager.reset();
        m_pGui.reset();
        m_pEditor.reset();
        AttributeTest::TearDown();
    }

    // The objects read their parts back through the factory manager; the
    // editor's start-up, which adds the standard factory, does not run here.
    static void UseStandardFactory()
    {
        CGUIFactoryManager::CreateInstance();
        CGUIFactoryManager* pFactories = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
        // Looks for a standard factory by type before adding one, so a factory manager that
        // already holds one keeps a single instance.
        for (auto* pNode = pFactories->GetFactoryList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            if (dynamic_cast<CGUIStandardFactory*>(pNode->m_Element.pFactory) != nullptr)
                return;
        pFactories->AddFactory(new CGUIStandardFactory(), true);
    }

    qev::AttributeManager& Manager() { return *m_pManager; }
    const qev::AttributeVector& List() const { return m_pManager->GetAttributes(); }
    // The position of the first record with the tag; the list's size when
    // there is none.
    unsigned Find(const char* tag, unsigned from = 0) const
    {
        // The search includes the starting position, so stepping to the next match means passing
        // the last hit plus one. Tags are compared whole: "Command" matches neither "/Command" nor
        // "CommandClassID".
        for (unsigned position = from; position < List().size(); ++position)
            if (List()[position].tag == Qo_String(tag))
                return position;
        return static_cast<unsigned>(List().size());
    }
    // The index is a copy of the record's present position, tag and kind, so it goes stale once
    // records are inserted or removed before it; tests ask for a fresh one at each call. With a
    // position past the end, as Find returns for a missing tag, at() throws and the test fails
    // instead of reading beyond the list.
    qev::AttributeIndex IndexAt(unsigned position) const
    {
        const qev::AttributeRecord& record = List().at(position);
        return qev::AttributeIndex{position, record.index, record.tag, record.type};
    }
    qev::AttributeIndex IndexOf(const char* tag, unsigned from = 0) const { return IndexAt(Find(tag, from)); }
    // A prototype of the kind's manager.
    static qev::AttributeVector Prototype(const qev::ExtensionAttributeManager& manager, int classID)
    {
        // The result holds the records that follow the class-ID record, without that record and
        // without the closing tag of the group around it. Expected lists add those themselves.
        return manager.GetAttributeVector(classID);
    }
    static qev::AttributeVector Concat(std::initializer_list<qev::AttributeVector> parts)
    {
        // Joins the parts in order and accepts empty ones. Most expected lists are built this way
        // from pieces of the list before the edit with the new records in between, so records that
        // should not change are checked as well.
        qev::AttributeVector all;
        for (const qev::AttributeVector& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    qev::AttributeVector Slice(unsigned first, unsigned end) const
    {
        return qev::AttributeVector(List().begin() + first, List().begin() + end);
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    std::unique_ptr<qev::AttributeManager> m_pManager;
    CountingObserver m_Observer;
};

// Goes both ways: from class 0 to a real layouter, where the prototype has to be inserted, and
// from a real one to class 0, where exactly its block has to vanish. The second half uses a
// repeated group, since there the block is longer than its prototype.
TEST_F(AttributeExtensionBlockTest, ALayouterFromNoneGetsThePrototypeAndBackToNoneLosesTheWholeBlock)
{
    // A grid lays out children: only composites take one.
    CGUICompositeObject object(nullptr, 0.0f, 0.0f, 40.0f, 30.0f, 0);
    Manager().SelectObject(&object);
    // A copy, because List() returns a reference to the manager's own vector, which the edit is
    // about to change.
    const qev::AttributeVector before = List();
    const unsigned classID = Find("LayouterClassID");
    ASSERT_LT(classID, before.size());

    // As the attribute window changes it.
    Manager().ChangeAttribute(IndexAt(classID), Qo_String("-3"));
    // The class-ID record stays in place and only its value changes from "0" to "-3". The
    // prototype's records go right behind it, and what followed it before comes after them.
    qev::AttributeRecord changed = before[classID];
    changed.value = Qo_String("-3");
    const qev::AttributeVector expected =
        Concat({qev::AttributeVector(before.begin(), before.begin() + classID), {changed},
                Prototype(*Manager().GetLayouterAttributeManager(), -3),
                qev::AttributeVector(before.begin() + classID + 1, before.end())});
    EXPECT_EQ(List(), expected);
    // The list alone could look right without the object having been updated. Finding the grid in
    // the object shows that the edited list was streamed back into it.
    EXPECT_NE(dynamic_cast<CGUILayouterGrid*>(object.GetLayouter()), nullptr);
    EXPECT_EQ(m_Observer.updates, 1u);
    EXPECT_TRUE(Manager().IsRefreshNeeded());
    EXPECT_TRUE(TakeLog().empty());

    // A layouter whose block holds a repeated group of two entries.
    CGUIObject withPoints(nullptr, 0.0f, 0.0f, 40.0f, 30.0f, 0);
    withPoints.SetLayouter(new PointsLayouter({5, 6}));
    Manager().SelectObject(&withPoints);
    const qev::AttributeVector full = List();
    const unsigned pointsID = Find("LayouterClassID");
    const unsigned blockEnd = Find("/GUIPointsLayouter");
    ASSERT_EQ(blockEnd, pointsID + 7); // ClassVersion, the count and two entries of two records
    m_Observer.updates = 0;
    // Calls the block operation directly, naming the manager of the kind, where the first half
    // went through the general ChangeAttribute.
    Manager().ChangeExtensionAttributes(IndexAt(pointsID), Qo_String("0"), Manager().GetLayouterAttributeManager());
    changed = full[pointsID];
    changed.value = Qo_String("0");
    // The removal stops in front of blockEnd, so "/GUIPointsLayouter" stays: it closes the group
    // that also holds the class-ID record. With the class ID at p, the records p + 1 to p + 6 go
    // and p + 7 remains.
    EXPECT_EQ(List(), Concat({qev::AttributeVector(full.begin(), full.begin() + pointsID), {changed},
                              qev::AttributeVector(full.begin() + blockEnd, full.end())}));
    EXPECT_EQ(withPoints.GetLayouter(), nullptr);
    EXPECT_EQ(m_Observer.updates, 1u);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(AttributeExtensionBlockTest, RefusedClassChangesLeaveListAndObjectAlone)
{
    // The class ID says grid, but the block only starts like one: the ClassVersion at position 3
    // fits, then the grid's prototype wants a second ClassVersion where position 4 holds the
    // string Row. The walk to the block's end breaks off there.
    RecordsObject object({Record("Head", "1", INT), Record("Name", "n", STRING), Record("LayouterClassID", "-3", INT),
                          Record("ClassVersion", "1", INT), Record("Row", "", STRING), Record("Tail", "0", INT)});
    Manager().SelectObject(&object);
    const qev::AttributeVector before = List();
    struct Case
    {
        const char* name;
        unsigned position;
        const char* value;
        std::vector<std::string> logged;
    };
    // Expected messages stand in the order they are logged. In the last case the walk reports its
    // mismatch first and the class change that had called it reports the failure after it. Asking
    // for the class that is already set is no error and logs nothing.
    const Case cases[] = {
        {"not an integer", 1, "-3",
         {"ERROR: AttributeManager::ChangeExtensionAttributes: Attribute with tag 'Name' is no int value.\n"}},
        {"no class-ID tag", 0, "-3",
         {"ERROR: AttributeManager::ChangeExtensionAttributes: XML tag 'Head' not supported.\n"}},
        {"the same class", 2, "-3", {}},
        {"a block that is not the class's",
         2,
         "0",
         {"ERROR: AttributeManager::GetExtensionEnd: Attribute mismatch. Expected: type 2, tag 'ClassVersion'. Found: "
          "type 9, tag 'Row'.\n",
          "ERROR: AttributeManager::ChangeExtensionAttributes: Failed to determine extension's end.\n"}},
    };
    // All cases share one object and one selection. That works only because a refusal leaves the
    // list as it was, which each round checks before the next one starts from it.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Manager().ChangeExtensionAttributes(IndexAt(c.position), Qo_String(c.value),
                                            Manager().GetLayouterAttributeManager());
        EXPECT_EQ(TakeLog(), c.logged);
        EXPECT_EQ(List(), before);
        // No read and no pending refresh: the refusal has to come before anything reaches the
        // object or the attribute window.
        EXPECT_EQ(object.m_uiReads, 0u);
        EXPECT_FALSE(Manager().IsRefreshNeeded());
    }
}

TEST_F(AttributeExtensionBlockTest, TheEndOfAdditionalCommandsIsAfterTheLastCommandsClosingTag)
{
    // Builds commands inside commands: the outer one carries a quit command and a delay command,
    // and the delay carries a quit command of its own. A walk that counted closing tags without
    // regard to nesting would stop too early or run too far.
    auto pSecond = NSmartPtr::SharedPtr<CGUICommand>(new CGUIDelayCmd(5));
    pSecond->AddAdditionalCmd(NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()), false);
    auto pOuter = NSmartPtr::SharedPtr<CGUICommand>(new CGUILoadDialogCmd(Qo_String("next"), 0, 0));
    pOuter->AddAdditionalCmd(NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()), true);
    pOuter->AddAdditionalCmd(pSecond, false);
    CGUIButton button(nullptr, 0.0f, 0.0f, 40.0f, 20.0f, Qo_String("Go"), pOuter, 0);
    Manager().SelectObject(&button);

    const unsigned outerClass = Find("CommandClassID");
    // A position above 0 is needed because the record before the class ID, the group's opening
    // tag, is read next.
    ASSERT_GT(outerClass, 0u);
    // The closing tag is derived from the opening one. Find returns the first match in the list,
    // so this works only as long as the nested commands' groups have a different tag from the
    // outer command's.
    const std::string outerClose = "/" + ToUtf8(List()[outerClass - 1].tag);
    // The search starts at the outer class ID, and the outer count stands ahead of the nested
    // commands, so the first hit is the outer one. The value 2 confirms it, as the delay command's
    // own count would be 1.
    const unsigned outerCount = Find("AdditionalCmdCount", outerClass);
    ASSERT_EQ(ToUtf8(List()[outerCount].value), "2");
    // The position is both input and result: it goes in at the count record and comes out one past
    // the last counted command, which is here the outer command's closing tag.
    unsigned position = outerCount;
    EXPECT_TRUE(Manager().JumpToEndOfCmdAttributes(position));
    EXPECT_EQ(position, Find(outerClose.c_str()));
    // Right after the second command's closing tag.
    unsigned second = Find("CommandClassID", outerClass + 1);
    // Skips the nested commands until the delay command, -10, turns up. The bound is tested first,
    // so a list without it ends the loop and fails the assertion below instead of reading past the
    // end.
    while (second < List().size() && ToUtf8(List()[second].value) != "-10")
        second = Find("CommandClassID", second + 1);
    ASSERT_LT(second, List().size());
    // The record just before the end has to close the delay command, so its tag must be "/" plus
    // the tag that opens it.
    EXPECT_EQ(ToUtf8(List()[position - 1].tag), "/" + ToUtf8(List()[second - 1].tag));

    // The whole command walks as one block too.
    unsigned blockEnd = outerClass;
    EXPECT_TRUE(Manager().GetExtensionEnd(blockEnd));
    EXPECT_EQ(blockEnd, position);
    EXPECT_TRUE(TakeLog().empty());

    // Class 0 and a name that is no number add nothing.
    const qev::AttributeVector before = List();
    for (const char* value : {"0", "DUMMY_COMMAND"})
        Manager().AddAdditionalCommand(IndexAt(outerCount), Qo_String(value));
    EXPECT_EQ(List(), before);
    EXPECT_EQ(m_Observer.updates, 0u);

    // The count goes from 2 to 3, and the new command lands at the position found above, behind
    // the delay command and still inside the outer command.
    Manager().AddAdditionalCommand(IndexAt(outerCount), Qo_String("-1"));
    // An added command is more than its prototype: a flag that starts as false, the opening tag,
    // the class ID, the prototype's records and the closing tag.
    const qev::AttributeVector added = Concat(
        {{Record("RemoveAfterExecution", "false", qev::ATTRIBUTE_BOOL), Record("Command", "", GROUP),
          Record("CommandClassID", "-1", INT)},
         Prototype(*Manager().GetCommandAttributeManager(), -1), {Record("/Command", "", GROUP)}});
    qev::AttributeRecord count = before[outerCount];
    count.value = Qo_String("3");
    EXPECT_EQ(List(), Concat({qev::AttributeVector(before.begin(), before.begin() + outerCount), {count},
                              qev::AttributeVector(before.begin() + outerCount + 1, before.begin() + position), added,
                              qev::AttributeVector(before.begin() + position, before.end())}));
    EXPECT_EQ(m_Observer.updates, 1u);
    ASSERT_NE(button.GetCommand(), nullptr);
    ASSERT_EQ(button.GetCommand()->GetAdditionalCmds().GetCount(), 3u);
    // Before the change the last additional command was the delay, so a quit command in last place
    // shows that the new one was appended.
    EXPECT_NE(dynamic_cast<CGUIQuitCmd*>(button.GetCommand()->GetAdditionalCmds().GetLast().pCommand.Get()), nullptr);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(AttributeExtensionBlockTest, BrokenCommandListsAreReported)
{
    struct Case
    {
        const char* name;
        std::vector<qev::AttributeRecord> records;
        std::vector<std::string> logged;
    };
    const std::string jump = "ERROR: AttributeManager::JumpToEndOfCmdAttributes: ";
    // Each list starts with the count record to be walked from. The last case counts two commands
    // but holds a single complete one, so the walk gets past the first "/Command" and then runs
    // out of records while looking for the second.
    const Case cases[] = {
        {"a count of another kind",
         {Record("AdditionalCmdCount", "1", STRING), Record("Tail", "0", INT)},
         {jump + "The count attribute is not an integer value. XML tag is 'AdditionalCmdCount'.\n"}},
        {"another count",
         {Record("PointCount", "1", INT), Record("Tail", "0", INT)},
         {jump + "Expected XML tag 'AdditionalCmdCount but found 'PointCount'.\n"}},
        {"fewer commands than counted",
         {Record("AdditionalCmdCount", "2", INT), Record("RemoveAfterExecution", "0", INT),
          Record("Command", "", GROUP),
          Record("CommandClassID", "-1", INT), Record("ClassVersion", "1", INT), Record("AdditionalCmdCount", "0", INT),
          Record("/Command", "", GROUP)},
         {jump + "Unexpectedly reached end of attribute list.\n"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordsObject object(c.records);
        Manager().SelectObject(&object);
        const qev::AttributeVector before = List();
        unsigned position = 0;
        EXPECT_FALSE(Manager().JumpToEndOfCmdAttributes(position));
        EXPECT_EQ(TakeLog(), c.logged);
        // Adding to such a list stops at the same place and changes nothing.
        Manager().AddAdditionalCommand(IndexAt(0), Qo_String("-1"));
        EXPECT_EQ(List(), before);
        EXPECT_EQ(object.m_uiReads, 0u);
        // Throws away what the attempt to add logged, since only the unchanged list matters here
        // and the next round compares its log exactly.
        TakeLog();
        // The object lives for one round only, so it is deselected before it is destroyed and the
        // manager is not left with a pointer to it.
        Manager().SelectObject(nullptr);
    }
    // Here the adding operation itself turns the record down by its tag, before it starts to walk,
    // so its own message is the only one.
    RecordsObject other({Record("Head", "0", INT), Record("Tail", "0", INT)});
    Manager().SelectObject(&other);
    Manager().AddAdditionalCommand(IndexAt(0), Qo_String("-1"));
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{
                  "ERROR: AttributeManager::AddAdditionalCommand: Expected tag AdditionalCmdCount, found tag "
                  "Head.\n"}));
}

TEST_F(AttributeExtensionBlockTest, ABehaviourJoinsTheEndOfTheMultipleBehaviour)
{
    auto* pComposite = new CGUICompositeBehaviour();
    pComposite->AddBehaviour(new CGUISingleCmdBehaviour(), false);
    CGUIObject object(nullptr, 0.0f, 0.0f, 40.0f, 30.0f, 0);
    object.SetBehaviour(pComposite);
    Manager().SelectObject(&object);
    const qev::AttributeVector before = List();
    const unsigned count = Find("NumberOfBehaviours");
    // Fixes the layout that the arithmetic below relies on: the group's opening tag at count - 3,
    // the class ID at count - 2, one more record, then the count.
    ASSERT_EQ(ToUtf8(List()[count - 2].tag), "BehaviourClassID");
    unsigned end = count - 2;
    ASSERT_TRUE(Manager().GetExtensionEnd(end));
    EXPECT_EQ(ToUtf8(List()[end].tag), "/" + ToUtf8(List()[count - 3].tag));

    // Class 0 stands for no behaviour, so there is nothing to add and the list stays as it is.
    Manager().AddAdditionalBehaviour(IndexAt(count), Qo_String("0"));
    EXPECT_EQ(List(), before);
    Manager().AddAdditionalBehaviour(IndexAt(count), Qo_String("-2"));
    qev::AttributeRecord newCount = before[count];
    newCount.value = Qo_String("2");
    // The new member goes in at end, just before the closing tag of the multiple behaviour, and
    // the count changes from 1 to 2. Unlike an additional command, a member has no flag record in
    // front of its group.
    EXPECT_EQ(List(), Concat({qev::AttributeVector(before.begin(), before.begin() + count), {newCount},
                              qev::AttributeVector(before.begin() + count + 1, before.begin() + end),
                              {Record("Behaviour", "", GROUP), Record("BehaviourClassID", "-2", INT)},
                              Prototype(*Manager().GetBehaviourAttributeManager(), -2),
                              {Record("/Behaviour", "", GROUP)},
                              qev::AttributeVector(before.begin() + end, before.end())}));
    EXPECT_EQ(m_Observer.updates, 1u);
    // Asks the object for its behaviour again instead of using pComposite, so that the check sees
    // what the object holds after the read.
    auto* pRead = dynamic_cast<CGUICompositeBehaviour*>(object.GetBehaviour());
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetNofBehaviours(), 2u);

    // The multiple behaviour's whole block, both members included, still
    // walks as one.
    end = count - 2;
    EXPECT_TRUE(Manager().GetExtensionEnd(end));
    EXPECT_EQ(ToUtf8(List()[end].tag), "/" + ToUtf8(List()[count - 3].tag));

    // Adding works from the count record only; the class ID of the same block is refused by its
    // tag.
    Manager().AddAdditionalBehaviour(IndexOf("BehaviourClassID"), Qo_String("-2"));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "ERROR: AttributeManager::AddAdditionalBehaviour: Expected tag NumberOfBehaviours, found "
                             "tag BehaviourClassID.\n"}));
}

TEST_F(AttributeExtensionBlockTest, ATextSwitchesBetweenATextIDAndALiteral)
{
    // The text argument is the number 12 and not a string, so the label starts out with a text ID
    // and its block has no Text record.
    CGUIButton button(nullptr, 0.0f, 0.0f, 40.0f, 20.0f, 12, NSmartPtr::SharedPtr<CGUICommand>(), 0);
    Manager().SelectObject(&button);
    const qev::AttributeVector withID = List();
    const unsigned textID = Find("TextID");
    ASSERT_EQ(ToUtf8(List()[textID].value), "12");

    // A TextID of -1 means that the text is a literal in the next record. The switch therefore
    // changes one value and inserts an empty Text record right behind it.
    Manager().ChangeAttribute(IndexAt(textID), Qo_String("-1"));
    qev::AttributeRecord changed = withID[textID];
    changed.value = Qo_String("-1");
    EXPECT_EQ(List(), Concat({qev::AttributeVector(withID.begin(), withID.begin() + textID), {changed},
                              {Record("Text", "", STRING)},
                              qev::AttributeVector(withID.begin() + textID + 1, withID.end())}));
    ASSERT_NE(button.GetLabel(), nullptr);
    EXPECT_FALSE(button.GetLabel()->UsesTextID());
    EXPECT_EQ(m_Observer.updates, 1u);

    // The way back drops the literal, so the list has to equal the first one record by record.
    // This call takes the direct operation, where the first switch went through ChangeAttribute.
    Manager().ChangeTextID(IndexAt(textID), Qo_String("12"));
    EXPECT_EQ(List(), withID);
    EXPECT_TRUE(button.GetLabel()->UsesTextID());
    // Counted on from the first switch: one update for each direction.
    EXPECT_EQ(m_Observer.updates, 2u);
    EXPECT_TRUE(Manager().IsRefreshNeeded());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(AttributeExtensionBlockTest, RefusedTextIDSwitchesChangeNothing)
{
    // Two records have the text ID kind, but only the tag TextID can be switched. Its value -1
    // promises a literal next, yet a string with the tag Tail follows, which must not be dropped
    // in its place.
    RecordsObject object({Record("Head", "0", INT), Record("OtherID", "12", TEXT_ID), Record("TextID", "-1", TEXT_ID),
                          Record("Tail", "x", STRING)});
    Manager().SelectObject(&object);
    const qev::AttributeVector before = List();
    struct Case
    {
        const char* name;
        unsigned position;
        std::string logged;
    };
    const std::string change = "ERROR: AttributeManager::ChangeTextID: ";
    const Case cases[] = {
        {"no text ID", 0, change + "No text ID at index.\n"},
        {"another text ID", 1, change + "Unsupported text ID. XMLTag must be: TextID \n"},
        // The literal that the switch away from -1 would drop is missing.
        {"no literal", 2, change + "Expected next XML tag to be 'TEXT' but found 'Tail'.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Manager().ChangeTextID(IndexAt(c.position), Qo_String("12"));
        EXPECT_EQ(TakeLog(), (std::vector<std::string>{c.logged}));
        EXPECT_EQ(List(), before);
        EXPECT_EQ(object.m_uiReads, 0u);
    }
    // A later update made for another attribute brings no refused change.
    Manager().UpdateObject(true);
    EXPECT_EQ(ToUtf8(List()[2].value), "-1");
}

TEST_F(AttributeExtensionBlockTest, AValueThatNamesNoTextIDCountsAsZero)
{
    // The fixture adds only text ID 12, so 5000 cannot be found. It then counts as 0, which is not
    // -1, and the switch to a literal goes ahead as it would from a known ID.
    RecordsObject object({Record("TextID", "5000", TEXT_ID), Record("Tail", "0", INT)});
    Manager().SelectObject(&object);
    Manager().ChangeTextID(IndexAt(0), Qo_String("-1"));
    const std::vector<std::string> log = TakeLog();
    // Looking at the last message is only allowed when there is one, as back() on an empty vector
    // is undefined. Messages logged before it are left unchecked.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "ERROR: AttributeManager::ChangeTextID: ID not found. Not a text ID?\n");
    // The trailing numbers are the indices of the two records that the object streamed: Tail keeps
    // 1 although it stands at position 2 once the literal is inserted.
    EXPECT_EQ(List(), (qev::AttributeVector{Record("TextID", "-1", TEXT_ID, 0), Record("Text", "", STRING),
                                            Record("Tail", "0", INT, 1)}));
    EXPECT_EQ(object.m_uiReads, 1u);
}

TEST_F(AttributeExtensionBlockTest, AnotherTextClassKeepsTheTextsValues)
{
    struct Case
    {
        const char* name;
        bool bTextID;
    };
    for (const Case c : {Case{"literal", false}, Case{"text ID", true}})
    {
        SCOPED_TRACE(c.name);
        CGUIButton literal(nullptr, 0.0f, 0.0f, 40.0f, 20.0f, Qo_String("Hello"), NSmartPtr::SharedPtr<CGUICommand>(),
                           0);
        CGUIButton withID(nullptr, 0.0f, 0.0f, 40.0f, 20.0f, 12, NSmartPtr::SharedPtr<CGUICommand>(), 0);
        // Text and text ID need different constructors, so both buttons are built in each round
        // and the reference picks the one to test.
        CGUIButton& button = c.bTextID ? withID : literal;
        // Sets a colour by hand, so that finding it again after the switch shows it was carried
        // over and not taken from the new class's prototype.
        button.GetLabel()->SetTextColors(0xFF112233u, 0xFF112233u, 0xFF112233u, 0xFF112233u);
        Manager().SelectObject(&button);
        const unsigned typeID = Find("TextTypeID");
        ASSERT_EQ(ToUtf8(List()[typeID].value), "-2");
        Manager().ChangeExtensionAttributes(IndexAt(typeID), Qo_String("-1"), Manager().GetTextAttributeManager());
        EXPECT_EQ(ToUtf8(List()[typeID].value), "-1");
        const unsigned textID = Find("TextID", typeID);
        ASSERT_LT(textID, List().size());
        EXPECT_EQ(ToUtf8(List()[textID].value), c.bTextID ? "12" : "-1");
        // A Text record may stand behind the TextID only when the text is a literal. Both
        // directions are checked: it must be there for -1 and must not be there for 12.
        EXPECT_EQ(ToUtf8(List()[textID + 1].tag) == "Text", !c.bTextID);
        auto* pLabel = dynamic_cast<CGUIEditableText*>(button.GetLabel());
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->UsesTextID(), c.bTextID);
        if (!c.bTextID)
        {
            EXPECT_EQ(ToUtf8(pLabel->GetText()), "Hello");
        }
        EXPECT_EQ(ToUtf8(List()[Find("TextColorStandard", typeID)].value), "0xFF112233");
        EXPECT_TRUE(TakeLog().empty());
        // Both buttons end with this round, so the selection is lifted while they still exist.
        Manager().SelectObject(nullptr);
    }
}

// Texts whose records are exactly the common text attributes.
qev::AttributeVector CommonTextRecords(const char* textID, const char* color)
{
    // Fifteen records in the order in which the common text attributes stand, TextID last. With a
    // textID of "-1" the caller has to append the Text record itself. Several values differ on
    // purpose from the defaults listed further down, such as font 3 against -1 and SingleLine
    // false against true.
    return {Record("TextColorStandard", color, qev::ATTRIBUTE_COLOR),
            Record("TextColorHighlighted", "0xFF000000", qev::ATTRIBUTE_COLOR),
            Record("TextColorGrayedOut", "0xFF444444", qev::ATTRIBUTE_COLOR),
            Record("TextColorPressed", "0xFF000000", qev::ATTRIBUTE_COLOR),
            Record("TextFontID", "3", qev::ATTRIBUTE_FONT_ID),
            Record("TextFontSpacing", "1", qev::ATTRIBUTE_FLOAT),
            Record("LineSpacing", "2", qev::ATTRIBUTE_FLOAT),
            Record("SingleLine", "false", qev::ATTRIBUTE_BOOL),
            Record("VerticalAlignment", "0", INT),
            Record("HorizontalAlignment", "2", INT),
            Record("TextXPos", "4", qev::ATTRIBUTE_FLOAT),
            Record("TextYPos", "5", qev::ATTRIBUTE_FLOAT),
            Record("TextWidth", "6", qev::ATTRIBUTE_FLOAT),
            Record("TextHeight", "7", qev::ATTRIBUTE_FLOAT),
            Record("TextID", textID, TEXT_ID)};
}

TEST_F(AttributeExtensionBlockTest, CommonTextAttributesAreSavedAsTheyAreOrAsDefaults)
{
    qev::AttributeVector saved{Record("Untouched", "", STRING)};
    // No object is selected yet, so there is nothing to save and the vector passed in must keep
    // its one record.
    Manager().SaveTextAttributes(qev::AttributeIndex{}, saved);
    EXPECT_EQ(saved.size(), 1u);

    // Takes the records by value, so appending to them changes a copy.
    const auto withTail = [](qev::AttributeVector records, std::initializer_list<qev::AttributeRecord> tail) {
        records.insert(records.end(), tail);
        return records;
    };
    struct Case
    {
        const char* name;
        qev::AttributeVector records;
        std::vector<std::string> expected; // tag=value of the saved records
    };
    // These are the values when the block cannot be taken as it is. Width and height come from the
    // selected object, 40 by 30, and are formatted with decimals, while the other numbers are
    // plain text such as "0".
    const std::vector<std::string> defaults{
        "TextColorStandard=0xFF000000", "TextColorHighlighted=0xFF000000", "TextColorGrayedOut=0xFF444444",
        "TextColorPressed=0xFF000000",  "TextFontID=-1",                   "TextFontSpacing=0",
        "LineSpacing=0",                "SingleLine=true",                 "VerticalAlignment=1",
        "HorizontalAlignment=1",        "TextXPos=0",                      "TextYPos=0",
        "TextWidth=40.000000",          "TextHeight=30.000000",            "TextID=0"};
    std::vector<std::string> common{"TextColorStandard=0xFF112233", "TextColorHighlighted=0xFF000000",
                                    "TextColorGrayedOut=0xFF444444", "TextColorPressed=0xFF000000",
                                    "TextFontID=3",                  "TextFontSpacing=1.000000",
                                    "LineSpacing=2.000000",          "SingleLine=false",
                                    "VerticalAlignment=0",           "HorizontalAlignment=2",
                                    "TextXPos=4.000000",             "TextYPos=5.000000",
                                    "TextWidth=6.000000",            "TextHeight=7.000000"};
    std::vector<std::string> commonWithID = common;
    commonWithID.push_back("TextID=12");
    std::vector<std::string> commonWithLiteral = common;
    commonWithLiteral.push_back("TextID=-1");
    commonWithLiteral.push_back("Text=Hi");
    // The third case holds all fifteen records but nothing after them, and that already gives the
    // defaults; this is why the first two carry a Tail record. In the fourth, the first tag fits
    // and the second does not, and its colour is not kept either.
    const Case cases[] = {
        {"a text ID", withTail(CommonTextRecords("12", "0xFF112233"), {Record("Tail", "0", INT)}), commonWithID},
        {"a literal",
         withTail(CommonTextRecords("-1", "0xFF112233"), {Record("Text", "Hi", STRING), Record("Tail", "0", INT)}),
         commonWithLiteral},
        {"nothing after the block", CommonTextRecords("12", "0xFF112233"), defaults},
        {"another text", {Record("TextColorStandard", "0xFF112233", qev::ATTRIBUTE_COLOR), Record("Tail", "0", INT)},
         defaults},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordsObject object(c.records, 40.0f, 30.0f);
        Manager().SelectObject(&object);
        // The vector still holds the records of the round before, or the untouched one from the
        // start.
        saved.clear();
        Manager().SaveTextAttributes(qev::AttributeIndex{}, saved);
        std::vector<std::string> tags;
        // Flattened to tag=value, so kind and index stay out of the comparison and a failure
        // prints readable text.
        for (const qev::AttributeRecord& record : saved)
            tags.push_back(ToUtf8(record.tag) + "=" + ToUtf8(record.value));
        EXPECT_EQ(tags, c.expected);
        Manager().SelectObject(nullptr);
    }
}

TEST_F(AttributeExtensionBlockTest, SavedTextAttributesGoBackOverMatchingRecordsOnly)
{
    const qev::AttributeVector savedWithID = CommonTextRecords("12", "0xFF112233");
    qev::AttributeVector block = CommonTextRecords("-1", "0xFF000000");
    block.push_back(Record("Text", "", STRING));
    block.push_back(Record("Tail", "0", INT));
    RecordsObject object(block);
    Manager().SelectObject(&object);
    const qev::AttributeVector before = List();

    // Three inputs that must change nothing: no records, a tag the list does not have, and a first
    // record that fits followed by one that does not. The last shows that all records are matched
    // before any is written, else the first colour would now be empty.
    Manager().RestoreTextAttributes(qev::AttributeIndex{}, qev::AttributeVector{});
    Manager().RestoreTextAttributes(qev::AttributeIndex{}, {Record("NoSuchTag", "", STRING)});
    Manager().RestoreTextAttributes(qev::AttributeIndex{}, {Record("TextColorStandard", "", qev::ATTRIBUTE_COLOR),
                                                            Record("Other", "", INT)});
    EXPECT_EQ(List(), before);

    // A saved text ID leaves no place for the new class's literal.
    Manager().RestoreTextAttributes(qev::AttributeIndex{}, savedWithID);
    EXPECT_EQ(List(), Concat({savedWithID, {before.back()}}));
}

TEST_F(AttributeExtensionBlockTest, TextBlocksWithPropertyColoursAreWalkedPastTheirColours)
{
    // A text class whose prototype has plain colours and a literal.
    RecordsObject prototype({Record("ColorPropertyFlags", "0", INT), Record("C1", "0xFF000000", qev::ATTRIBUTE_COLOR),
                             Record("C2", "0xFF000000", qev::ATTRIBUTE_COLOR),
                             Record("C3", "0xFF000000", qev::ATTRIBUTE_COLOR),
                             Record("C4", "0xFF000000", qev::ATTRIBUTE_COLOR), Record("TextID", "-1", TEXT_ID),
                             Record("Text", "", STRING)});
    Manager().GetTextAttributeManager()->AddExtension(-7, Qo_String("TT_RECORDS"), &prototype, false);
    struct Case
    {
        const char* name;
        std::vector<qev::AttributeRecord> block;
    };
    const Case cases[] = {
        {"plain colours and a literal",
         {Record("ColorPropertyFlags", "0", INT), Record("C1", "0xFF000000", qev::ATTRIBUTE_COLOR),
          Record("C2", "0xFF000000", qev::ATTRIBUTE_COLOR), Record("C3", "0xFF000000", qev::ATTRIBUTE_COLOR),
          Record("C4", "0xFF000000", qev::ATTRIBUTE_COLOR), Record("TextID", "-1", TEXT_ID),
          Record("Text", "Hi", STRING)}},
        // Property colours are streamed in a form the prototype does not have.
        {"property colours and a text ID",
         {Record("ColorPropertyFlags", "15", INT), Record("P1", "3", INT), Record("P2", "", STRING),
          Record("P3", "3", INT), Record("P4", "3", INT), Record("TextID", "12", TEXT_ID)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<qev::AttributeRecord> records{Record("TextTypeID", "-7", INT)};
        records.insert(records.end(), c.block.begin(), c.block.end());
        // A record after the block, for the walk to stop at.
        records.push_back(Record("Tail", "0", INT));
        RecordsObject object(records);
        Manager().SelectObject(&object);
        unsigned position = 0;
        EXPECT_TRUE(Manager().GetExtensionEnd(position));
        // The class ID is at position 0 and the block starts at 1, so the end is the block's
        // length plus one: 8 for the seven records of the first case and 7 for the six of the
        // second.
        EXPECT_EQ(position, c.block.size() + 1);
        EXPECT_TRUE(TakeLog().empty());
        Manager().SelectObject(nullptr);
    }
}

TEST_F(AttributeExtensionBlockTest, BlocksThatAreNoneOfTheKindsAreRefused)
{
    struct Case
    {
        const char* name;
        std::vector<qev::AttributeRecord> records;
        std::vector<std::string> logged;
    };
    const std::string end = "ERROR: AttributeManager::GetExtensionEnd: ";
    // Where a block sits inside another, the inner walk logs its mismatch first and the outer one
    // then adds its own message, so those cases expect two lines in that order. The repeated group
    // with Z in place of Y is refused without a message, which leaves only the return value to
    // show it.
    const Case cases[] = {
        {"a string record", {Record("LayouterClassID", "-3", STRING), Record("Tail", "0", INT)},
         {end + "Illegal attribute type 9.\n"}},
        {"no class-ID tag", {Record("Head", "5", INT), Record("Tail", "0", INT)},
         {end + "Expected an extension class ID XML tag but found tag 'Head'.\n"}},
        {"a list that ends inside the block", {Record("LayouterClassID", "-3", INT), Record("ClassVersion", "2", INT)},
         {end + "Unexpectedly reached end of attribute list.\n"}},
        {"a nested block that does not fit",
         {Record("BehaviourClassID", "-2", INT), Record("ClassVersion", "1", INT), Record("BehaviourType", "0", INT),
          Record("GUICommand", "", GROUP),
          Record("CommandClassID", "-1", INT), Record("ClassVersion", "1", STRING), Record("Tail", "0", INT)},
         {end + "Attribute mismatch. Expected: type 2, tag 'ClassVersion'. Found: type 9, tag 'ClassVersion'.\n",
          end + "Failed while recursively checking sub-extension.\n"}},
        {"an additional command without its flag",
         {Record("CommandClassID", "-1", INT), Record("ClassVersion", "1", INT), Record("ClassVersion", "1", INT),
          Record("AdditionalCmdCount", "1", INT), Record("Remove", "0", INT), Record("Tail", "0", INT)},
         {end + "Expected tag 'RemoveAfterExecution' but found 'Remove'.\n"}},
        {"an additional command that does not fit",
         {Record("CommandClassID", "-1", INT), Record("ClassVersion", "1", INT), Record("ClassVersion", "1", INT),
          Record("AdditionalCmdCount", "1", INT), Record("RemoveAfterExecution", "false", qev::ATTRIBUTE_BOOL),
          Record("Command", "", GROUP), Record("CommandClassID", "-1", INT), Record("Tail", "0", INT)},
         {end + "Attribute mismatch. Expected: type 2, tag 'ClassVersion'. Found: type 2, tag 'Tail'.\n",
          end + "Failed while processing additional commands.\n"}},
        {"a repeated group that does not fit",
         {Record("LayouterClassID", "901", INT), Record("ClassVersion", "1", INT), Record("PointCount", "1", INT),
          Record("X", "1", INT), Record("Z", "1", INT), Record("Tail", "0", INT)},
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordsObject object(c.records);
        Manager().SelectObject(&object);
        unsigned position = 0;
        EXPECT_FALSE(Manager().GetExtensionEnd(position));
        EXPECT_EQ(TakeLog(), c.logged);
        Manager().SelectObject(nullptr);
    }
}

TEST_F(AttributeExtensionBlockTest, AnotherAnimationClassKeepsTheCommonAnimationBlock)
{
    // Both prototypes contain the same GUIAnimation group with a Duration of 100 and differ in the
    // record behind it, Distance or Alpha. The object's own Duration is 500, so the result tells
    // whether its group or the new prototype's was used.
    RecordsObject slide({Record("ClassVersion", "1", INT), Record("GUIAnimation", "", GROUP),
                         Record("Duration", "100", INT), Record("/GUIAnimation", "", GROUP),
                         Record("Distance", "0", INT)});
    RecordsObject fade({Record("ClassVersion", "1", INT), Record("GUIAnimation", "", GROUP),
                        Record("Duration", "100", INT), Record("/GUIAnimation", "", GROUP), Record("Alpha", "0", INT)});
    qev::AnimationAttributeManager& animations = *Manager().GetAnimationAttributeManager();
    animations.AddExtension(-1, Qo_String("ANIMATION_SLIDE"), &slide, false);
    animations.AddExtension(-2, Qo_String("ANIMATION_FADE"), &fade, false);
    RecordsObject object({Record("AnimationClassID", "-1", INT), Record("ClassVersion", "1", INT),
                          Record("GUIAnimation", "", GROUP), Record("Duration", "500", INT),
                          Record("/GUIAnimation", "", GROUP), Record("Distance", "8", INT), Record("Tail", "0", INT)});
    Manager().SelectObject(&object);
    // From -1 to -2 the group with Duration 500 stays, Distance 8 goes with the old class, and
    // Alpha 0 comes from the new prototype.
    Manager().ChangeExtensionAttributes(IndexAt(0), Qo_String("-2"), &animations);
    std::vector<std::string> tags;
    for (const qev::AttributeRecord& record : List())
        tags.push_back(ToUtf8(record.tag) + "=" + ToUtf8(record.value));
    EXPECT_EQ(tags, (std::vector<std::string>{"AnimationClassID=-2", "ClassVersion=1", "GUIAnimation=",
                                              "Duration=500", "/GUIAnimation=", "Alpha=0", "Tail=0"}));
    EXPECT_EQ(object.m_uiReads, 1u);
    EXPECT_TRUE(TakeLog().empty());
}

} // namespace attribute_extension_block_test

/*
 * Checks the behaviours that turn GUI callbacks into commands: one command for one type, a table
 * with an entry per type, a toggle between two commands, and a comparison with a data-pool cell. A
 * callback hands a command to the command handler, where it waits until the fixture's Run()
 * processes the queue; the application object then records the name of the API call. Tests
 * therefore fire callbacks, call Run() and compare names. Streams are put together as text by
 * small helpers, read into a behaviour and judged by the commands it runs or the text it writes.
 * The last test covers the handler's gate, which can turn a command away by its source object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BehaviourClassID.h"
#include "CGUI.h"
#include "CGUICallAPICmd.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIConditionalBehaviour.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIDataPool.h"
#include "CGUIFactoryManager.h"
#include "CGUIMultiCmdBehaviour.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamingException.h"
#include "CGUIToggleBehaviour.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "PartStreamTestSupport.h"
#include "Qo_TestClock.h"
#include "XmlElementText.h"

namespace
{
using Calls = std::vector<std::string>;

// Records the application calls that the queued commands make.
class CCallRecordingGUI : public CGUI
{
public:
    CCallRecordingGUI() : CGUI(0.0f, 0.0f, 100.0f, 100.0f, 0) {}
    // Stands in for the real application call and keeps just the name, which is how the tests tell
    // commands apart.
    void CallApplicationAPI(const Qo_String& apiName, const Qo_String&) override
    {
        m_Calls.push_back(ToUtf8(apiName));
    }
    Calls m_Calls;
};

// Builds a command whose sole visible effect is one recorded name. The shared pointer lets a
// behaviour, its clones and the queue hold the same command.
NSmartPtr::SharedPtr<CGUICommand> Api(const char* name)
{
    return NSmartPtr::SharedPtr<CGUICommand>(new CGUICallAPICmd(Qo_String(name), Qo_String("")));
}

// The block of a command that calls the named application API; empty for
// no command.
std::string CommandBlock(const char* name)
{
    COutputFile output;
    CGUIStreamWriterXML writer;
    writer.SetStreamingFile(output.Get());
    // The real writer produces the block, so the expected texts of these tests follow the
    // command's own stream format instead of repeating it.
    writer.WriteGUICommand(name != nullptr ? Api(name) : NSmartPtr::SharedPtr<CGUICommand>());
    return output.Text();
}

// Sets up an application object, a trace observer and the standard factory for each test, and
// takes them down again, since the component registry is reached through a global instance.
class CmdBehaviourTest : public ::testing::Test
{
protected:
    // The application object is created in the initialiser list, so it exists before the body asks
    // the registry for its parts.
    CmdBehaviourTest() : m_pApp(std::make_unique<CCallRecordingGUI>())
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        // Collects the error messages of refused streams. It is registered by address, so it has
        // to be removed before m_Trace is destroyed.
        pRegistry->GetTrace()->AddObserver(&m_Trace);
        // The application object's destruction deletes the factory manager
        // and with it this factory.
        pRegistry->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
    }
    ~CmdBehaviourTest() override
    {
        // Done before the application object goes, so messages traced during its destruction no
        // longer reach m_Trace.
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Trace);
        m_pApp.reset();
    }

    // Runs the queued commands: the calls they made.
    Calls Run()
    {
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
        // Copies the names and then empties the list, so each Run() gives just the calls made
        // since the one before.
        Calls calls = m_pApp->m_Calls;
        m_pApp->m_Calls.clear();
        return calls;
    }

    Qo_TestClock m_Clock{1000};
    CTestGfxWrap m_Gfx;
    LogCapture m_Trace;
    // Declared last, so it is built after the clock, the graphics wrapper and the trace, and is
    // gone before them.
    std::unique_ptr<CCallRecordingGUI> m_pApp;
};

// Every callback with the behaviour type it stands for; the arguments do
// not matter.
struct Callback
{
    const char* name;
    int type; // -1: runs nothing
    // Void callbacks fit this signature through the comma operator: the lambda makes the call and
    // then yields false.
    bool (*call)(CGUIBehaviour&);
};

// The wheel rows fix how the step is read: -1 means BT_WHEEL_UP, while 0 and +1 both mean
// BT_WHEEL_DOWN. DoMouseMove has type -1 because it runs nothing, even for a behaviour set to
// BT_MOUSE_MOVE.
const Callback CALLBACKS[] = {
    {"DoClick", BT_CLICK, [](CGUIBehaviour& b) { return b.DoClick(1, 2); }},
    {"DoLongClick", BT_LONG_CLICK, [](CGUIBehaviour& b) { return b.DoLongClick(1, 2); }},
    {"DoDoubleClick", BT_DOUBLE_CLICK, [](CGUIBehaviour& b) { return b.DoDoubleClick(1, 2); }},
    {"DoButtonDown", BT_BUTTON_DOWN, [](CGUIBehaviour& b) { return b.DoButtonDown(1, 2); }},
    {"DoButtonUp", BT_BUTTON_UP, [](CGUIBehaviour& b) { return b.DoButtonUp(1, 2); }},
    {"DoDrag", BT_DRAG, [](CGUIBehaviour& b) { return b.DoDrag(1, 2, 3, 4); }},
    {"DoDragEnd", BT_DRAGEND, [](CGUIBehaviour& b) { return b.DoDragEnd(1, 2); }},
    {"DoMouseEnter", BT_MOUSE_ENTER, [](CGUIBehaviour& b) { return b.DoMouseEnter(1, 2); }},
    {"DoMouseLeave", BT_MOUSE_LEAVE, [](CGUIBehaviour& b) { return b.DoMouseLeave(1, 2); }},
    {"DoMouseMove", -1, [](CGUIBehaviour& b) { return b.DoMouseMove(1, 2); }},
    {"FocusPrevious", BT_FOCUS_PREVIOUS, [](CGUIBehaviour& b) { return b.FocusPrevious(nullptr, true); }},
    {"FocusNext", BT_FOCUS_NEXT, [](CGUIBehaviour& b) { return b.FocusNext(nullptr, true); }},
    {"GetFocus", BT_GETFOCUS, [](CGUIBehaviour& b) { return b.GetFocus(), false; }},
    {"LoseFocus", BT_LOSEFOCUS, [](CGUIBehaviour& b) { return b.LoseFocus(), false; }},
    {"DoDecrease", BT_DECREASE, [](CGUIBehaviour& b) { return b.DoDecrease(); }},
    {"DoIncrease", BT_INCREASE, [](CGUIBehaviour& b) { return b.DoIncrease(); }},
    {"DoKeyDown", BT_KEY_DOWN, [](CGUIBehaviour& b) { return b.DoKeyDown(1, 0); }},
    {"DoKeyUp", BT_KEY_UP, [](CGUIBehaviour& b) { return b.DoKeyUp(1, 0); }},
    {"DoChar", BT_CHAR, [](CGUIBehaviour& b) { return b.DoChar(65, 0, 0); }},
    {"wheel -1", BT_WHEEL_UP, [](CGUIBehaviour& b) { return b.DoMouseWheel(1, 2, -1, false); }},
    {"wheel 0", BT_WHEEL_DOWN, [](CGUIBehaviour& b) { return b.DoMouseWheel(1, 2, 0, false); }},
    {"wheel +1", BT_WHEEL_DOWN, [](CGUIBehaviour& b) { return b.DoMouseWheel(1, 2, 1, true); }},
    {"DoScale", BT_SCALE, [](CGUIBehaviour& b) { return b.DoScale(2); }},
    {"OnCreate", BT_ONCREATE, [](CGUIBehaviour& b) { return b.OnCreate(), false; }},
    {"OnDelete", BT_ONDELETE, [](CGUIBehaviour& b) { return b.OnDelete(), false; }},
    {"OnShow", BT_ONSHOW, [](CGUIBehaviour& b) { return b.OnShow(), false; }},
    {"OnHide", BT_ONHIDE, [](CGUIBehaviour& b) { return b.OnHide(), false; }},
    {"OnDataPoolChange", BT_ONDATAPOOL, [](CGUIBehaviour& b) { return b.OnDataPoolChange(3), false; }},
};
} // namespace

// --- single command ------------------------------------------------------------------------

TEST_F(CmdBehaviourTest, EachCallbackRunsTheCommandOfItsOwnTypeOnlyAndConsumesNothing)
{
    // Includes BT_MOUSE_MOVE and BT_USER_EVENT, which no callback row carries, so behaviours of
    // these two types must stay silent throughout.
    const BehaviourType_t types[] = {BT_CLICK,     BT_WHEEL_UP, BT_WHEEL_DOWN, BT_MOUSE_MOVE,
                                     BT_USER_EVENT, BT_SCALE,    BT_ONDATAPOOL, BT_GETFOCUS};
    for (BehaviourType_t type : types)
    {
        CGUISingleCmdBehaviour behaviour;
        behaviour.SetCommand(Api("cmd"), type);
        for (const Callback& c : CALLBACKS)
        {
            // Running a command does not consume the event, so the result is false whether or not
            // the type matches.
            EXPECT_FALSE(c.call(behaviour)) << c.name;
            // With type BT_WHEEL_DOWN, for example, the rows "wheel 0" and "wheel +1" expect "cmd"
            // and each other row expects nothing. Calling Run() per row keeps their results apart.
            const Calls expected = c.type == int(type) ? Calls{"cmd"} : Calls{};
            EXPECT_EQ(Run(), expected) << c.name << " for type " << type;
        }
    }
}

// Without SetCommand there is neither a type nor a command to match, and no callback may fail over
// the missing command. One Run() at the end covers all the rows.
TEST_F(CmdBehaviourTest, AFreshSingleCommandBehaviourRunsNothing)
{
    CGUISingleCmdBehaviour behaviour;
    for (const Callback& c : CALLBACKS)
        c.call(behaviour);
    EXPECT_EQ(Run(), Calls{});
}

// The false result is what lets the object go on handling the click itself. Two clicks queue the
// same command twice; equal entries are not merged.
TEST_F(CmdBehaviourTest, AClickOnAnObjectQueuesTheCommandOncePerClickAndTheObjectStillGetsIt)
{
    CGUIObject object(m_pApp.get(), 0, 0, 10, 10, 5);
    auto* pBehaviour = new CGUISingleCmdBehaviour();
    pBehaviour->SetCommand(Api("click"), BT_CLICK);
    object.SetBehaviour(pBehaviour);
    EXPECT_FALSE(object.GetBehaviour()->DoClick(1, 1));
    EXPECT_FALSE(object.GetBehaviour()->DoClick(1, 1));
    EXPECT_EQ(Run(), (Calls{"click", "click"}));
}

// The behaviour is deleted between queuing and running, so the queue must hold its own reference
// to the command instead of reaching it through the behaviour.
TEST_F(CmdBehaviourTest, AQueuedCommandOutlivesItsBehaviour)
{
    auto* pBehaviour = new CGUISingleCmdBehaviour();
    pBehaviour->SetCommand(Api("late"), BT_CLICK);
    pBehaviour->DoClick(0, 0);
    delete pBehaviour;
    EXPECT_EQ(Run(), Calls{"late"});
}

// A clone of this class keeps the class, its type and its command, unlike a class that falls back
// on the plain decorator's Clone.
TEST_F(CmdBehaviourTest, ASingleCommandBehaviourClonesWithTheSameTypeAndCommand)
{
    CGUISingleCmdBehaviour behaviour;
    behaviour.SetCommand(Api("shared"), BT_KEY_UP);
    std::unique_ptr<CGUIBehaviourDecorator> pClone(behaviour.Clone());
    ASSERT_NE(dynamic_cast<CGUISingleCmdBehaviour*>(pClone.get()), nullptr);
    // Comparing the written blocks covers type and command together, without needing accessors for
    // either.
    EXPECT_EQ(WritePart(*pClone, true), WritePart(behaviour, true));
    pClone->DoKeyUp(1, 0);
    EXPECT_EQ(Run(), Calls{"shared"});
}

TEST_F(CmdBehaviourTest, ASingleCommandBlockWritesAndReadsBack)
{
    CGUISingleCmdBehaviour behaviour;
    behaviour.SetCommand(Api("back"), BT_DOUBLE_CLICK);
    const std::string text = WritePart(behaviour, true);
    // BehaviourType 2 is the number of BT_DOUBLE_CLICK; the class ID -2 marks the single-command
    // class.
    EXPECT_EQ(text, "<GUISingleCmdBehaviour>\n" + Value("BehaviourClassID", "-2") + Value("ClassVersion", "1") +
                        Value("BehaviourType", "2") + CommandBlock("back") + "</GUISingleCmdBehaviour>\n");
    CGUISingleCmdBehaviour copy;
    // Reading starts at the class version, so the opening tag and the class ID are cut off first.
    ReadPart(copy, text.substr(text.find("<ClassVersion>")));
    copy.DoDoubleClick(0, 0);
    EXPECT_EQ(Run(), Calls{"back"});
}

// --- multi command -------------------------------------------------------------------------

namespace
{
// A multi-command body from "ClassVersion" on: the announced count (none
// when negative, as in version 2) and entries commands named "e<index>".
std::string MultiBody(int version, int announced, int entries)
{
    std::string text = Value("ClassVersion", std::to_string(version));
    // A negative count leaves the element out altogether, which is the layout of version 2. An
    // announced count may differ from the entries that follow, to build faulty streams.
    if (announced >= 0)
        text += Value("BehaviourCount", std::to_string(announced));
    // Each entry carries the type number 99, so a reader that placed entries by that number
    // instead of by their position would not give the expected table.
    for (int i = 0; i < entries; ++i)
        text += Value("MultiBehaviourType", "99") + CommandBlock(("e" + std::to_string(i)).c_str());
    return text;
}
} // namespace

// Adds a way to look into the command table from outside: run each type in turn and note which
// command comes out.
class MultiCmdBehaviourTest : public CmdBehaviourTest
{
protected:
    // The entry that each behaviour type runs, "-" for none.
    std::vector<std::string> Entries(CGUIMultiCmdBehaviour& behaviour)
    {
        std::vector<std::string> entries;
        // Goes up to 29, one beyond BT_DUMMY. The table has 28 entries, 0 to 27, so 28 and 29 also
        // check that a type outside it runs nothing.
        for (int type = 0; type <= BT_DUMMY + 1; ++type)
        {
            behaviour.ExecuteCmd(static_cast<BehaviourType_t>(type));
            const Calls calls = Run();
            // An entry holds at most one command, so the first call is enough; "-" keeps the
            // positions aligned with the type numbers.
            entries.push_back(calls.empty() ? "-" : calls[0]);
        }
        return entries;
    }

    // The counterpart to Entries for a table filled from the front: with filled = 3 it gives "e0",
    // "e1", "e2" and then "-" up to position 29.
    static std::vector<std::string> Expected(int filled)
    {
        std::vector<std::string> entries;
        for (int type = 0; type <= BT_DUMMY + 1; ++type)
            entries.push_back(type < filled ? "e" + std::to_string(type) : "-");
        return entries;
    }
};

TEST_F(MultiCmdBehaviourTest, StreamsOfVersionTwoAndThreeFillTheirEntriesInReadOrder)
{
    struct Case
    {
        const char* name;
        int version;
        int announced;
        int filled;
    };
    // Version 2 has no count and supplies 26 entries, for the types 0 to 25, so BT_SCALE (26) and
    // BT_ONDATAPOOL (27) stay empty. Version 3 announces its count, which may be anything from 0
    // to 28.
    const Case cases[] = {
        {"version 2", 2, -1, 26},
        {"version 3, all", 3, 28, 28},
        {"version 3, three", 3, 3, 3},
        {"version 3, none", 3, 0, 0},
    };
    for (const Case& c : cases)
    {
        CGUIMultiCmdBehaviour behaviour;
        ReadPart(behaviour, MultiBody(c.version, c.announced, c.filled));
        EXPECT_EQ(Entries(behaviour), Expected(c.filled)) << c.name;
    }
}

// Reading overwrites the entries the stream holds and does not clear the table first. The second
// stream has a single entry without a command, so entry 0 becomes empty while e1 to e27 remain
// from the first.
TEST_F(MultiCmdBehaviourTest, AShortStreamKeepsTheEntriesAfterTheLastOneRead)
{
    CGUIMultiCmdBehaviour behaviour;
    ReadPart(behaviour, MultiBody(3, 28, 28));
    ReadPart(behaviour, Value("ClassVersion", "3") + Value("BehaviourCount", "1") +
                            Value("MultiBehaviourType", "0") + CommandBlock(nullptr));
    std::vector<std::string> expected = Expected(28);
    // An entry read without a command replaces the old one; it does not count as "leave
    // unchanged".
    expected[0] = "-";
    EXPECT_EQ(Entries(behaviour), expected);
}

// Starts each row from a full table, so that a refused read which emptied or cut short the table
// would show up afterwards.
TEST_F(MultiCmdBehaviourTest, RefusedStreamsChangeNothing)
{
    struct Case
    {
        const char* name;
        std::string text;
        const char* message;
    };
    // Versions below 2 and above 3 get different messages. The count must not exceed 28;
    // 4294967295 is the largest 32-bit unsigned value and would turn into -1 in a signed
    // comparison. The last row has no message to compare, so just the exception is checked.
    const Case cases[] = {
        {"version 1", MultiBody(1, -1, 26),
         "ERROR: GUIMultiCmdBehaviour::ReadFromStream: Incompatible class version!\nVersions before 2 are not "
         "supported anymore. Current version is 3, read version is 1.\nTo solve this problem, please run the QEV "
         "converter.\n"},
        {"version 4", MultiBody(4, 28, 28),
         "ERROR: GUIMultiCmdBehaviour::ReadFromStream: Incompatible class version! Current version is 3, read "
         "version is 4.\n"},
        {"count 29", MultiBody(3, 29, 29),
         "ERROR: GUIMultiCmdBehaviour::ReadFromStream: BehaviourCount 29 exceeds the 28 entries of the table.\n"},
        {"count 0xFFFFFFFF", Value("ClassVersion", "3") + Value("BehaviourCount", "4294967295"),
         "ERROR: GUIMultiCmdBehaviour::ReadFromStream: BehaviourCount 4294967295 exceeds the 28 entries of the "
         "table.\n"},
        {"five announced, two there", MultiBody(3, 5, 2), nullptr},
    };
    for (const Case& c : cases)
    {
        CGUIMultiCmdBehaviour behaviour;
        ReadPart(behaviour, MultiBody(3, 28, 28));
        // Leaves the refused read's own message as the first line, whatever the setup read has
        // traced.
        m_Trace.lines.clear();
        EXPECT_THROW(ReadPart(behaviour, c.text), CGUIException) << c.name;
        if (c.message != nullptr)
        {
            ASSERT_FALSE(m_Trace.lines.empty()) << c.name;
            EXPECT_EQ(m_Trace.lines[0], c.message) << c.name;
        }
        EXPECT_EQ(Entries(behaviour), Expected(28)) << c.name;
    }
}

// Writing does not depend on how much was read: after two entries it still gives all 28, the other
// 26 with an empty command.
TEST_F(MultiCmdBehaviourTest, WritingGivesAllEntriesAndCloningSharesThem)
{
    CGUIMultiCmdBehaviour behaviour;
    ReadPart(behaviour, MultiBody(3, 2, 2));
    std::string expected = "<GUIMultiCmdBehaviour>\n" + Value("BehaviourClassID", "-1") +
                           Value("ClassVersion", "3") + Value("BehaviourCount", "28");
    // The type written is the entry's own position, 0 to 27, and not the 99 that stood in the
    // stream read before.
    for (int i = 0; i < 28; ++i)
        expected += Value("MultiBehaviourType", std::to_string(i)) +
                    CommandBlock(i < 2 ? ("e" + std::to_string(i)).c_str() : nullptr);
    expected += "</GUIMultiCmdBehaviour>\n";
    EXPECT_EQ(WritePart(behaviour, true), expected);

    std::unique_ptr<CGUIBehaviourDecorator> pClone(behaviour.Clone());
    auto* pMulti = dynamic_cast<CGUIMultiCmdBehaviour*>(pClone.get());
    ASSERT_NE(pMulti, nullptr);
    // The clone runs e0 and e1 as well, so its table was filled from the original and did not
    // start empty.
    EXPECT_EQ(Entries(*pMulti), Expected(2));
}

// --- toggle --------------------------------------------------------------------------------

namespace
{
// Null for either command gives an empty command block inside its True or False element; the
// elements themselves are always there, as the reader expects both.
std::string ToggleBody(bool bInitial, const char* pTrue, const char* pFalse)
{
    return Value("ClassVersion", "1") + Value("InitialState", bInitial ? "true" : "false") + "<True>\n" +
           CommandBlock(pTrue) + "</True>\n<False>\n" + CommandBlock(pFalse) + "</False>\n";
}
} // namespace

// A click first turns the state and then runs the command of the new state. Starting from false,
// the first click therefore runs the True command.
TEST_F(CmdBehaviourTest, AToggleAlternatesItsCommandsFromItsInitialState)
{
    struct Case
    {
        bool bInitial;
        const char* pTrue;
        Calls expected;
    };
    // Three clicks from false give the states true, false, true and so T, F, T; from true they
    // give F, T, F. In the last row the first and third click find no command, which leaves the
    // single F.
    const Case cases[] = {
        {false, "T", {"T", "F", "T"}},
        {true, "T", {"F", "T", "F"}},
        // Without a True command the state still turns.
        {false, nullptr, {"F"}},
    };
    for (const Case& c : cases)
    {
        CGUIToggleBehaviour toggle;
        ReadPart(toggle, ToggleBody(c.bInitial, c.pTrue, "F"));
        // Gathers the calls of all three clicks, so a click without a command simply adds nothing.
        Calls calls;
        for (int click = 0; click < 3; ++click)
        {
            // Only clicks toggle.
            toggle.DoDoubleClick(0, 0);
            toggle.OnDataPoolChange(0);
            EXPECT_FALSE(toggle.DoClick(0, 0));
            for (const std::string& call : Run())
                calls.push_back(call);
        }
        EXPECT_EQ(calls, c.expected) << "initial " << c.bInitial;
    }
}

// The click turns the state from true to false, yet the block must still say true: the running
// state is not part of the stream, so saving a toggle in use does not alter its start.
TEST_F(CmdBehaviourTest, AToggleWritesItsInitialStateNotItsCurrentOne)
{
    CGUIToggleBehaviour toggle;
    const std::string body = ToggleBody(true, "T", nullptr);
    ReadPart(toggle, body);
    toggle.DoClick(0, 0);
    Run();
    // Reusing the body that was read shows that reading and writing agree on each element and on
    // their order.
    EXPECT_EQ(WritePart(toggle, true), "<GUIToggleBehaviour>\n" + Value("BehaviourClassID", "-11") + body +
                                           "</GUIToggleBehaviour>\n");
    // Not one of the classes with a clone of their own.
    std::unique_ptr<CGUIBehaviourDecorator> pClone(toggle.Clone());
    EXPECT_EQ(dynamic_cast<CGUIToggleBehaviour*>(pClone.get()), nullptr);
}

// --- conditional ---------------------------------------------------------------------------

namespace
{
// Watches the cell X = 1, Y = 0 of the given data-pool entry. The default command "hit" is the
// sign that the condition held; null leaves the command out.
std::string ConditionalBody(int id, int operation, int type, const char* value, const char* command = "hit")
{
    return Value("ClassVersion", "1") + Value("DataPoolID", std::to_string(id)) + Value("X", "1") +
           Value("Y", "0") + Value("Operation", std::to_string(operation)) +
           Value("PropertyType", std::to_string(type)) + Value("PropertyValue", value) + CommandBlock(command);
}
} // namespace

TEST_F(CmdBehaviourTest, AConditionalBehaviourComparesTheWatchedCellOnDataPoolChanges)
{
    // Makes room for the entry numbers up to 3, so the ID 2 used below exists.
    CGUIDataPool::Resize(4);
    // Gives entry 2 two cells in one row, so that the watched cell (1, 0) can be set.
    CGUIDataPool::SetMaxSize(2, 2, 1, false);
    struct Case
    {
        int operation;
        int type;
        const char* value;
        std::vector<int> firingCells; // of the cells 4, 5, 6
    };
    // With the cell on the left and the stored value on the right, the operations 0 to 5 mean
    // less, less or equal, equal, not equal, greater or equal, and greater. For 0 and "5" just
    // cell 4 fires. The values 6 and -1 lie outside the range and never hold.
    const Case cases[] = {
        {0, CGUIValue::INT, "5", {4}},       {1, CGUIValue::INT, "5", {4, 5}},
        {2, CGUIValue::INT, "5", {5}},       {3, CGUIValue::INT, "5", {4, 6}},
        {4, CGUIValue::INT, "5", {5, 6}},    {5, CGUIValue::INT, "5", {6}},
        {6, CGUIValue::INT, "5", {}},        {-1, CGUIValue::INT, "5", {}},
        // The cell is converted to the stored kind: "5.5" as a FLOAT.
        {5, CGUIValue::FLOAT, "5.5", {6}},
    };
    for (const Case& c : cases)
    {
        CGUIConditionalBehaviour behaviour;
        ReadPart(behaviour, ConditionalBody(2, c.operation, c.type, c.value));
        std::vector<int> firing;
        // One value below, one equal to and one above the stored 5 are enough to tell the six
        // comparisons apart.
        for (int cell : {4, 5, 6})
        {
            CGUIDataPool::Set(2, CGUIValue(cell), 1, 0);
            // Only data-pool changes check the condition.
            behaviour.DoClick(0, 0);
            // The argument 7 is not the watched entry 2, and the condition is checked all the
            // same: the behaviour reads its own entry whatever number it is told.
            behaviour.OnDataPoolChange(7);
            if (!Run().empty())
                firing.push_back(cell);
        }
        EXPECT_EQ(firing, c.firingCells) << "operation " << c.operation << " value " << c.value;
    }
}

// Takes the whole path instead of calling the callback directly: the data pool delivers a change
// to object 9, which is registered for entry 3, and the object passes it on to its behaviour.
TEST_F(CmdBehaviourTest, AConditionalBehaviourOnADataPoolChangeOfItsObjectRunsItsCommand)
{
    CGUIDataPool::Resize(4);
    CGUIObject object(m_pApp.get(), 0, 0, 10, 10, 9);
    auto* pBehaviour = new CGUIConditionalBehaviour();
    ReadPart(*pBehaviour, ConditionalBody(3, 4, CGUIValue::INT, "5"));
    object.SetBehaviour(pBehaviour);
    CGUIDataPool::SetMaxSize(3, 2, 1, false);
    CGUIDataPool::Register(3, 9);
    // Throws away anything queued during the setup, so that the list below starts clean.
    Run();
    Calls calls;
    for (int value : {4, 5, 6})
    {
        // Sets the cell the condition reads. It is not the cell the object is bound to, so the
        // second Set is needed as well.
        CGUIDataPool::Set(3, CGUIValue(value), 1, 0);
        // The bound cell (0, 0) changes too, so the entry is delivered.
        CGUIDataPool::Set(3, CGUIValue(value), 0, 0);
        CGUIDataPool::DeliverChanges();
        // Adding the value to the name shows which change fired. Operation 4 is greater or equal,
        // so 4 gives nothing while 5 and 6 give "hit5" and "hit6".
        for (const std::string& call : Run())
            calls.push_back(call + std::to_string(value));
    }
    EXPECT_EQ(calls, (Calls{"hit5", "hit6"}));
}

// Covers three incomplete setups: a stream with data-pool ID 0, a stream without a command, and a
// behaviour that has read nothing. Each must get through a change quietly.
TEST_F(CmdBehaviourTest, AConditionalBehaviourWithoutEntryOrCommandRunsNothing)
{
    CGUIDataPool::Resize(4);
    const std::string bodies[] = {ConditionalBody(0, 2, CGUIValue::INT, "0"),
                                  ConditionalBody(2, 2, CGUIValue::INT, "0", nullptr)};
    for (const std::string& body : bodies)
    {
        CGUIConditionalBehaviour behaviour;
        ReadPart(behaviour, body);
        behaviour.OnDataPoolChange(0);
        EXPECT_EQ(Run(), Calls{});
    }
    // A fresh one watches nothing.
    CGUIConditionalBehaviour fresh;
    fresh.OnDataPoolChange(0);
    EXPECT_EQ(Run(), Calls{});
}

// Everything from the class version on has to come back unchanged, the value "5" included, and the
// writer puts the class ID -10 in front.
TEST_F(CmdBehaviourTest, AConditionalBlockWritesWhatItRead)
{
    const std::string body = ConditionalBody(3, 4, CGUIValue::INT, "5");
    CGUIConditionalBehaviour behaviour;
    ReadPart(behaviour, body);
    EXPECT_EQ(WritePart(behaviour, true), "<GUIConditionalBehaviour>\n" + Value("BehaviourClassID", "-10") +
                                              body + "</GUIConditionalBehaviour>\n");
}

// --- factory -------------------------------------------------------------------------------

TEST_F(CmdBehaviourTest, TheStandardFactoryBuildsEveryCommandBehaviour)
{
    // Pairs each class ID with the tag its behaviour writes, so a mix-up of two IDs in the factory
    // shows without a cast to each class.
    struct Case
    {
        int classID;
        const char* tag;
    };
    const Case cases[] = {{BEHAVIOUR_SINGLE_CMD, "GUISingleCmdBehaviour"},
                          {BEHAVIOUR_MULTI_CMD, "GUIMultiCmdBehaviour"},
                          {BEHAVIOUR_TOGGLE, "GUIToggleBehaviour"},
                          {BEHAVIOUR_CONDITIONAL, "GUIConditionalBehaviour"}};
    for (const Case& c : cases)
    {
        // A factory of the test's own, called directly, so the result does not depend on the one
        // registered by the fixture.
        CGUIStandardFactory factory;
        std::unique_ptr<CGUIBehaviourDecorator> pBehaviour(factory.CreateBehaviour(c.classID));
        ASSERT_NE(pBehaviour, nullptr) << c.tag;
        // Searching backwards from position 0 can match just at the very start, so this checks
        // that the block begins with the expected tag.
        EXPECT_EQ(WritePart(*pBehaviour, true).rfind(std::string("<") + c.tag + ">\n", 0), 0u) << c.tag;
    }
}

// --- the command handler's gate ----------------------------------------------------------

TEST_F(CmdBehaviourTest, ABehaviourHandsItsCommandOverAsItsObjectsAndTheGateDecides)
{
    // Two objects that differ in how the gate treats them: commands from pHeld are turned away,
    // those from pFree go through.
    auto* pHeld = new CGUIObject(m_pApp.get(), 0.0f, 0.0f, 10.0f, 10.0f, 1);
    auto* pFree = new CGUIObject(m_pApp.get(), 0.0f, 0.0f, 10.0f, 10.0f, 2);
    CGUICommandHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    // The gate captures this list by reference, so the gate must be taken off the handler before
    // the test ends, as happens below.
    std::vector<const CGUIObject*> asked;
    pHandler->SetObjectGate([&asked, pHeld](const CGUIObject* pSource) {
        asked.push_back(pSource);
        // True lets the command in, false drops it.
        return pSource != pHeld;
    });
    struct Case
    {
        const char* name;
        CGUIObject* pObject;
        Calls calls;
    };
    for (const Case& c : {Case{"held", pHeld, Calls{}}, Case{"free", pFree, Calls{"free"}}})
    {
        asked.clear();
        auto* pBehaviour = new CGUISingleCmdBehaviour();
        pBehaviour->SetCommand(Api(c.name), BT_CLICK);
        c.pObject->SetBehaviour(pBehaviour);
        c.pObject->GetBehaviour()->DoClick(1, 2);
        // Checked before Run(), so the gate was asked when the behaviour handed the command over,
        // and it was given the object the behaviour sits on.
        EXPECT_EQ(asked, std::vector<const CGUIObject*>{c.pObject}) << c.name;
        // The held command was dropped and not put aside: processing the queue gives no call for
        // it, while "free" arrives as usual.
        EXPECT_EQ(Run(), c.calls) << c.name;
    }
    // Without a gate every object runs its commands.
    pHandler->SetObjectGate(CGUICommandHandler::ObjectGate_t());
    // The object still has its behaviour from the first row. A single "held" comes out, so the
    // click refused earlier is not made up for once the gate is gone.
    pHeld->GetBehaviour()->DoClick(1, 2);
    EXPECT_EQ(Run(), Calls{"held"});
}

/*
 * Checks how a hotkeys behaviour set on a dialog turns a key into clicks, key releases and
 * commands, how its mappings are written, read and refused as text, and how they are copied. Probe
 * objects, probe behaviours and recording commands write to one shared input log, so a single
 * comparison covers both what ran and in which order. Handling a key only queues the commands;
 * they run when the command handler processes its queue, so their lines come after the clicks of
 * the same key. Error messages are collected apart from this, in the trace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BehaviourClassID.h"
#include "BehaviourTestSupport.h"
#include "CGUIException.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUISingleCmdBehaviour.h"
#include "commands/CommandTestSupport.h"

namespace
{
// The modifiers combine as bits: CONTROL | SHIFT is 3, which a mapping that checks for CONTROL
// alone must refuse.
constexpr int CONTROL = 2;
constexpr int SHIFT = 1;

// A dialog (ID 20) in the application with a hotkeys behaviour, holding a
// button (ID 21) and a field (ID 22) that takes the focus.
class HotkeysTest : public BehaviourTestBase
{
protected:
    // The always-handled flag starts off, so the answers in the tests come from the mappings
    // themselves. The button cannot take the focus, which leaves a mapping as the way for a key to
    // reach it.
    HotkeysTest()
    {
        m_pDialog = ProbeGroup("dialog", 20);
        m_pButton = Probe("button", 21, m_pDialog);
        m_pField = Probe("field", 22, m_pDialog);
        m_pButton->SetFocussable(false);
        m_pHotkeys = new CGUIHotkeysBehaviour(false);
        m_pDialog->SetBehaviour(m_pHotkeys);
    }

    // A command that notes its run in the input log.
    NSmartPtr::SharedPtr<CGUICommand> Cmd(const char* name)
    {
        return NSmartPtr::SharedPtr<CGUICommand>(new CRecordingCmd(std::string("cmd ") + name, m_Log));
    }

    // The answer to the key, with what happened once the queued commands ran.
    bool Key(int iKey, int iModifiers, bool bDown = true)
    {
        // Both logs are emptied first, so each call can be compared with the lines of its own key
        // and nothing left from an earlier one.
        m_Log.clear();
        m_Trace.lines.clear();
        const bool bHandled = m_pHotkeys->HandleHotKeyContent(iKey, iModifiers, bDown);
        // The answer is already fixed here. Processing the queue afterwards is what puts "cmd ..."
        // lines in the log; without it a test would see the clicks alone.
        Registry()->GetCommandHandler()->Process();
        return bHandled;
    }

    CInputProbeComposite* m_pDialog = nullptr;
    CInputProbeObject* m_pButton = nullptr;
    CInputProbeObject* m_pField = nullptr;
    // The behaviour that Key talks to. A test that sets another behaviour on the dialog must store
    // it here as well, or Key would go on using the replaced one.
    CGUIHotkeysBehaviour* m_pHotkeys = nullptr;
};

// Builds the text of one mapping in the order in which the behaviour writes its fields. The order
// matters because tests compare whole strings and one of them cuts the text off at a given field.
std::string MappingFields(int iKey, int iModifiers, bool bCheck, bool bActive, int iObject, bool bAbstract)
{
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    return Field("KeyID", std::to_string(iKey)) + Field("KeyModifiers", std::to_string(iModifiers)) +
           Field("CheckForModifiers", b(bCheck)) + Field("IsActivated", b(bActive)) +
           Field("MappedObjectID", std::to_string(iObject)) + Field("ObjectIsAbstract", b(bAbstract));
}

// The count and the version are passed as text and not derived from the mappings, so a test can
// state a count that is negative or larger than the data. The enclosing tag and the class ID are
// not part of the body.
std::string HotkeysBody(bool bAlways, const std::string& count, const std::string& mappings,
                        const char* version = "3")
{
    return Field("ClassVersion", version) + Field("MarkEventAlwaysHandled", bAlways ? "true" : "false") +
           Field("NumberOfKeyMappings", count) + mappings;
}
} // namespace

// With the check on, the pressed modifiers must equal the mapped ones: 2 matches 2, while 3 and 0
// do not. With the check off, all three match. Object ID 0 maps no object, so the command alone
// makes the answer true.
TEST_F(HotkeysTest, ModifiersMustMatchExactlyOnlyWhenTheyAreChecked)
{
    struct Case
    {
        bool bCheck;
        int iPressed;
        bool bMatches;
    };
    const Case cases[] = {
        {true, CONTROL, true},  {true, CONTROL | SHIFT, false}, {true, 0, false},
        {false, CONTROL, true}, {false, CONTROL | SHIFT, true}, {false, 0, true},
    };
    for (const Case& c : cases)
    {
        // A new behaviour for each case keeps the mappings from piling up, since every mapping
        // that matches a key acts.
        CGUIHotkeysBehaviour* pHotkeys = new CGUIHotkeysBehaviour(false);
        m_pDialog->SetBehaviour(pHotkeys);
        m_pHotkeys = pHotkeys;
        pHotkeys->AddKeyMapping(GK_S, CONTROL, c.bCheck, 0, false, Cmd("save"), true);
        const bool bHandled = Key(GK_S, c.iPressed);
        EXPECT_EQ(bHandled, c.bMatches) << "check " << c.bCheck << ", modifiers " << c.iPressed;
        EXPECT_EQ(m_Log, c.bMatches ? InputLog{"cmd save"} : InputLog{})
            << "check " << c.bCheck << ", modifiers " << c.iPressed;
        // Another key never matches.
        EXPECT_FALSE(Key(GK_A, c.iPressed));
    }
}

// Each matching mapping overwrites the answer of the one before. A mapping with a command answers
// true whatever its object says, and one without a command passes on the object's answer. The
// always-handled flag then turns a final false into true.
TEST_F(HotkeysTest, EveryMatchingMappingActsAndTheLastAnswerWins)
{
    struct Case
    {
        const char* name;
        bool bAlways;
        bool bButtonAnswer;
        bool bSecondHasCommand;
        bool bExpected;
        InputLog expected;
    };
    const Case cases[] = {
        // The second mapping's answer (false) replaces the first one's.
        {"command, then an object that refuses", false, false, false, false, {"button click", "cmd first"}},
        {"command, then an object that consumes", false, true, false, true, {"button click", "cmd first"}},
        {"always handled", true, false, false, true, {"button click", "cmd first"}},
        {"both with commands", false, false, true, true, {"button click", "cmd first", "cmd second"}},
    };
    for (const Case& c : cases)
    {
        auto* pHotkeys = new CGUIHotkeysBehaviour(c.bAlways);
        m_pDialog->SetBehaviour(pHotkeys);
        m_pHotkeys = pHotkeys;
        m_pButton->m_bAnswer = c.bButtonAnswer;
        // The command mapping is added first, but its line comes second in the log: the click of
        // the second mapping happens at once, while the command waits in the queue.
        pHotkeys->AddKeyMapping(GK_F1, 0, false, 0, false, Cmd("first"), true);
        pHotkeys->AddKeyMapping(GK_F1, 0, false, 21, false,
                                c.bSecondHasCommand ? Cmd("second") : NSmartPtr::SharedPtr<CGUICommand>(), true);
        EXPECT_EQ(Key(GK_F1, 0), c.bExpected) << c.name;
        EXPECT_EQ(m_Log, c.expected) << c.name;
    }
}

// An inactive mapping that matches ends the search with the answer false. Mappings after it do not
// act, while what was done by those before it stands, including commands already queued.
TEST_F(HotkeysTest, AnInactiveMatchDisablesTheKeyAndDropsTheAnswersBeforeIt)
{
    m_pHotkeys->AddKeyMapping(GK_F9, 0, false, 0, false, Cmd("inactive"), false);
    m_pHotkeys->AddKeyMapping(GK_F9, 0, false, 21, false, Cmd("active"), true);
    EXPECT_FALSE(Key(GK_F9, 0));
    EXPECT_EQ(m_Log, InputLog{});

    // A match before the inactive one has acted already; only its answer
    // is dropped.
    m_pHotkeys->AddKeyMapping(GK_F2, 0, false, 21, false, Cmd("before"), true);
    m_pHotkeys->AddKeyMapping(GK_F2, CONTROL, true, 0, false, Cmd("inactive"), false);
    m_pHotkeys->AddKeyMapping(GK_F2, CONTROL, true, 0, false, Cmd("after"), true);
    EXPECT_TRUE(Key(GK_F2, 0));
    EXPECT_EQ(m_Log, (InputLog{"button click", "cmd before"}));
    EXPECT_FALSE(Key(GK_F2, CONTROL));
    EXPECT_EQ(m_Log, (InputLog{"button click", "cmd before"}));
}

// The mapping has no command of its own, so "cmd clicked" can only come from the button's
// behaviour, which shows that the key press arrived there as a click.
TEST_F(HotkeysTest, KeyDownClicksAndKeyUpForwardsTheReleaseToTheBehaviourOfTheMappedObject)
{
    // A button whose single-command behaviour runs on clicks, and that
    // notes key releases.
    class CNotingCmdBehaviour : public CGUISingleCmdBehaviour
    {
    public:
        // Holds a reference to the fixture's log, so its lines fall in order among those of the
        // objects and commands.
        explicit CNotingCmdBehaviour(InputLog& log) : m_Log(log) {}
        bool DoKeyUp(const int& iKey, const int& iModifiers) override
        {
            m_Log.push_back("behaviour keyup " + std::to_string(iKey) + " " + std::to_string(iModifiers));
            return CGUISingleCmdBehaviour::DoKeyUp(iKey, iModifiers);
        }

    private:
        InputLog& m_Log;
    };
    auto* pBehaviour = new CNotingCmdBehaviour(m_Log);
    pBehaviour->SetCommand(Cmd("clicked"), BT_CLICK);
    m_pButton->SetBehaviour(pBehaviour);
    m_pHotkeys->AddKeyMapping(GK_ACTION, 0, false, 21, false, NSmartPtr::SharedPtr<CGUICommand>(), true);

    // The object itself is not asked when it has a behaviour.
    EXPECT_FALSE(Key(GK_ACTION, 0, true));
    EXPECT_EQ(m_Log, InputLog{"cmd clicked"});
    EXPECT_FALSE(Key(GK_ACTION, SHIFT, false));
    // The numbers are the key and the modifiers as the mapping received them, SHIFT included,
    // although the mapping was made with modifiers 0.
    EXPECT_EQ(m_Log, InputLog{"behaviour keyup 1 1"});
}

// A grayed-out button is passed over without an error in the trace, and a command in the same
// mapping still runs and makes the answer true.
TEST_F(HotkeysTest, AnInaccessibleObjectAnswersFalseUnlessTheObjectIsAbstract)
{
    struct Case
    {
        const char* name;
        bool bAlways;
        bool bAbstract;
        bool bCommand;
        bool bExpected;
        InputLog expected;
    };
    const Case cases[] = {
        {"grayed", false, false, false, false, {}},
        {"grayed, always handled", true, false, false, true, {}},
        {"grayed, with command", false, false, true, true, {"cmd run"}},
        // An abstract object is called directly, its behaviour skipped.
        {"grayed, abstract", false, true, false, true, {"button click"}},
    };
    for (const Case& c : cases)
    {
        auto* pHotkeys = new CGUIHotkeysBehaviour(c.bAlways);
        m_pDialog->SetBehaviour(pHotkeys);
        m_pHotkeys = pHotkeys;
        m_pButton->SetGrayedOut(true);
        // The button would answer true if asked, so a false answer in the first case proves that
        // it was not.
        m_pButton->m_bAnswer = true;
        m_pButton->SetBehaviour(new CInputProbeBehaviour(m_Log, "button's behaviour"));
        pHotkeys->AddKeyMapping(GK_F3, 0, false, 21, c.bAbstract,
                                c.bCommand ? Cmd("run") : NSmartPtr::SharedPtr<CGUICommand>(), true);
        EXPECT_EQ(Key(GK_F3, 0), c.bExpected) << c.name;
        EXPECT_EQ(m_Log, c.expected) << c.name;
        EXPECT_TRUE(m_Trace.lines.empty()) << c.name;
    }
    // The key release of an abstract mapping goes to the object as well.
    m_Log.clear();
    // This uses the behaviour left by the last case, whose mapping is the abstract one, so that
    // case has to stay at the end of the table. Key code 90 and modifiers 4 reach the button
    // unchanged.
    m_pHotkeys->HandleHotKeyContent(GK_F3, 4, false);
    EXPECT_EQ(m_Log, InputLog{"button keyup 90 4"});
}

// An object ID that is not found costs an error line and the answer false. The negative ID is not
// looked up at all: nothing is logged for it and its command runs.
TEST_F(HotkeysTest, MissingObjectsAndAssociationsAreLogged)
{
    m_pHotkeys->AddKeyMapping(GK_F4, 0, false, 77, false, NSmartPtr::SharedPtr<CGUICommand>(), true);
    m_pHotkeys->AddKeyMapping(GK_F5, 0, false, -5, false, Cmd("still runs"), true);
    // Objects outside the dialog are not found.
    m_pHotkeys->AddKeyMapping(GK_F6, 0, false, 1, false, NSmartPtr::SharedPtr<CGUICommand>(), true);
    EXPECT_FALSE(Key(GK_F4, 0));
    EXPECT_EQ(m_Trace.lines, std::vector<std::string>{"ERROR: CGUIHotkeysBehaviour::HandleHotKeyContent: The mapped "
                                                       "object with ID 77 for the key content 91 does not exist in "
                                                       "the associated object.\n"});
    EXPECT_TRUE(Key(GK_F5, 0));
    EXPECT_EQ(m_Log, InputLog{"cmd still runs"});
    EXPECT_TRUE(m_Trace.lines.empty());
    EXPECT_FALSE(Key(GK_F6, 0));
    EXPECT_EQ(m_Trace.lines.size(), 1u);

    // On a plain object every key is logged and nothing is handled.
    auto* pOnPlain = new CGUIHotkeysBehaviour(true);
    pOnPlain->AddKeyMapping(GK_F5, 0, false, 0, false, Cmd("never"), true);
    m_pField->SetBehaviour(pOnPlain);
    m_Trace.lines.clear();
    EXPECT_FALSE(pOnPlain->DoKeyDown(GK_F5, 0));
    EXPECT_FALSE(pOnPlain->DoKeyUp(GK_F5, 0));
    EXPECT_EQ(m_Trace.lines, std::vector<std::string>(2, "ERROR: CGUIHotkeysBehaviour::HandleHotKeyContent: The "
                                                         "associated object is not a composite object.\n"));
    // Never set on an object, so there is no association at all. It reports a different error from
    // the one for a plain object and also ignores its flag.
    CGUIHotkeysBehaviour detached(true);
    m_Trace.lines.clear();
    EXPECT_FALSE(detached.DoKeyDown(GK_F5, 0));
    EXPECT_EQ(m_Trace.lines, std::vector<std::string>{"ERROR: CGUIHotkeysBehaviour::HandleHotKeyContent: The "
                                                       "associated object does not exist.\n"});
    // The mapping on the plain object never ran its command.
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(m_Log, InputLog{});
}

// Here the key goes through the event handler, starting at the focussed field, where Key would
// have called the behaviour directly. This covers the way from a child up to the dialog.
TEST_F(HotkeysTest, AShortcutWorksWhereverTheFocusIsInsideTheDialog)
{
    m_pHotkeys->AddKeyMapping(GK_S, CONTROL, true, 21, false, Cmd("save"), true);
    EventHandler()->SetFocus(m_pField);
    ASSERT_EQ(EventHandler()->GetFocussedObject(), m_pField);
    // Leaves only what the key itself causes to be compared.
    m_Log.clear();
    KeyDown(GK_S, CONTROL);
    Registry()->GetCommandHandler()->Process();
    // The field sees the key first; the dialog's behaviour handles it, so
    // the dialog itself is not asked.
    EXPECT_EQ(m_Log, (InputLog{"field keydown 38 2", "button click", "cmd save"}));
    m_Log.clear();
    KeyUp(GK_S, CONTROL);
    Registry()->GetCommandHandler()->Process();
    // The release acts on the mapping just as the press did: the button gets a key up in place of
    // a click, and the command is queued a second time.
    EXPECT_EQ(m_Log, (InputLog{"field keyup 38 2", "button keyup 38 2", "cmd save"}));
}

// The first mapping has a command and the second has none, but the text shows no difference
// between them, so commands have to be added in code after reading.
TEST_F(HotkeysTest, TheBlockWritesEveryMappingWithoutItsCommandAndReadingAppends)
{
    m_pHotkeys->AddKeyMapping(GK_S, CONTROL, true, 21, false, Cmd("save"), true);
    m_pHotkeys->AddKeyMapping(GK_ESCAPE, 0, false, 0, true, NSmartPtr::SharedPtr<CGUICommand>(), false);
    const std::string mappings =
        MappingFields(GK_S, CONTROL, true, true, 21, false) + MappingFields(GK_ESCAPE, 0, false, false, 0, true);
    EXPECT_EQ(WritePart(*m_pHotkeys, true), "<GUIHotkeysBehaviour>\n" + Field("BehaviourClassID", "-3") +
                                                HotkeysBody(false, "2", mappings) + "</GUIHotkeysBehaviour>\n");

    // Reading takes the flag and appends; the commands of mappings read are
    // null.
    ReadPart(*m_pHotkeys, HotkeysBody(true, "1", MappingFields(GK_F7, 0, false, true, 21, false)));
    // The two mappings already present stay in front and the one read follows, which makes the
    // count 3. The flag is taken over from the block.
    EXPECT_EQ(WritePart(*m_pHotkeys, false),
              HotkeysBody(true, "3", mappings + MappingFields(GK_F7, 0, false, true, 21, false)));
    m_pButton->m_bAnswer = false;
    // The button refuses and there is no command, so the true answer comes from the flag that was
    // just read.
    EXPECT_TRUE(Key(GK_F7, 0));
    EXPECT_EQ(m_Log, InputLog{"button click"});

    // No count reads no mapping.
    for (const char* count : {"0", "-1"})
    {
        // A count of zero or below is accepted without an exception: the three mappings remain,
        // but the flag is still set from the block, here back to false.
        ReadPart(*m_pHotkeys, HotkeysBody(false, count, ""));
        EXPECT_EQ(m_pHotkeys->GetKeyMappings().GetCount(), 3u) << count;
        EXPECT_FALSE(m_pHotkeys->IsMarkEventAlwaysHandled()) << count;
    }
}

// A failed read throws and must leave the mappings as they were, even when whole mappings were
// read before the failure.
TEST_F(HotkeysTest, RefusedBlocksChangeNothing)
{
    struct Case
    {
        const char* name;
        std::string body;
        const char* message; // null: the reader's own
    };
    const std::string one = MappingFields(GK_F8, 0, false, true, 21, false);
    const Case cases[] = {
        {"version 2", HotkeysBody(false, "1", one, "2"),
         "ERROR: GUIHotkeysBehaviour::ReadFromStream: Incompatible class version!\nVersions before 3 are not "
         "supported anymore. Current version is 3, read version is 2.\nTo solve this problem, please run the QEV "
         "converter.\n"},
        {"version 4", HotkeysBody(false, "1", one, "4"),
         "ERROR: GUIHotkeysBehaviour::ReadFromStream: Incompatible class version! Current version is 3, read "
         "version is 4.\n"},
        {"count beyond the data", HotkeysBody(false, "2147483647", one + one), nullptr},
        {"mapping cut short", HotkeysBody(false, "1", one.substr(0, one.find("<IsActivated>"))), nullptr},
    };
    m_pHotkeys->AddKeyMapping(GK_S, CONTROL, true, 21, false, Cmd("save"), true);
    const std::string kept = WritePart(*m_pHotkeys, false);
    for (const Case& c : cases)
    {
        // Cleared for each case because only the first log line is compared.
        m_Trace.lines.clear();
        EXPECT_THROW(ReadPart(*m_pHotkeys, c.body), CGUIException) << c.name;
        if (c.message != nullptr)
        {
            EXPECT_EQ(FirstLogLine(), c.message) << c.name;
        }
        EXPECT_EQ(WritePart(*m_pHotkeys, false), kept) << c.name;
    }
}

// Assignment replaces the mappings of its target, unlike reading, which appends: "gone" must have
// disappeared. The written text does not show commands, so the commands of the clone are checked
// by running one.
TEST_F(HotkeysTest, ClonesAndAssignmentsCopyTheMappingsAndShareTheCommands)
{
    m_pHotkeys->AddKeyMapping(GK_S, CONTROL, true, 21, false, Cmd("save"), true);
    m_pHotkeys->AddKeyMapping(GK_Q, 0, false, 0, false, Cmd("quit"), true);
    CGUIStandardFactory factory;
    std::unique_ptr<CGUIBehaviourDecorator> pBuilt(factory.CreateBehaviour(BEHAVIOUR_HOTKEY));
    auto* pAssigned = dynamic_cast<CGUIHotkeysBehaviour*>(pBuilt.get());
    ASSERT_NE(pAssigned, nullptr);
    pAssigned->AddKeyMapping(GK_A, 0, false, 0, false, Cmd("gone"), true);
    *pAssigned = *m_pHotkeys;
    std::unique_ptr<CGUIBehaviourDecorator> pClone(m_pHotkeys->Clone());
    ASSERT_NE(dynamic_cast<CGUIHotkeysBehaviour*>(pClone.get()), nullptr);
    // A clone belongs to no object until it is set on one, even though its source sits on the
    // dialog.
    EXPECT_EQ(pClone->GetAssociatedObject(), nullptr);
    const std::string original = WritePart(*m_pHotkeys, false);
    EXPECT_EQ(WritePart(*pAssigned, false), original);
    EXPECT_EQ(WritePart(*pClone, false), original);

    // The copies act with the same commands once they sit on a dialog.
    CInputProbeComposite* pOther = ProbeGroup("other", 30);
    // The dialog takes over the clone, so the smart pointer must let go of it; the assigned copy
    // stays with its own pointer.
    pOther->SetBehaviour(pClone.release());
    m_Log.clear();
    EXPECT_TRUE(pOther->GetBehaviour()->DoKeyDown(GK_Q, 0));
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(m_Log, InputLog{"cmd quit"});
}

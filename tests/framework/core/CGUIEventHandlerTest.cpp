/*
 * Feeds made-up mouse, keyboard and gesture events to the event handler and compares the callbacks
 * that come out. Probes stand in for objects, composites and behaviours: each writes its name, the
 * callback and the arguments into one shared log, and its return value decides whether the walk
 * goes on to the parents. Time comes from a test clock, so double and long clicks can be checked
 * to the millisecond. The handler is held by the component registry, so each test deletes it
 * before building its tree and again after taking the tree down.
 */
#include "CGUIEventHandler.h"
#include "CGUI.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIEvent.h"
#include "CGUIGestureEvent.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "RecordingGfxWrap.h"
#include "Qo_TestClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using CallLog = std::vector<std::string>;

using NullGfxWrap = RecordingGfxWrap;

// Values are cut to whole numbers and start with a space, so that pairs can be strung together: a
// movement of 40, 0 to the point 65, 25 reads " 40,0 65,25".
std::string Pos(float x, float y) { return " " + std::to_string(int(x)) + "," + std::to_string(int(y)); }

// What a probe records and which callbacks it consumes.
struct ProbeRecorder
{
    ProbeRecorder(CallLog& log, const std::string& name) : log(log), name(name) {}
    // The call is logged before the answer is worked out, so a consumed callback shows in the log
    // as well. The answer depends on the bare callback name, not on the arguments.
    bool Note(const std::string& call, const std::string& args = "")
    {
        log.push_back(name + " " + call + args);
        return consumes.count(call) > 0;
    }
    // This is a reference to the fixture's log, which therefore has to outlive each probe.
    CallLog& log;
    std::string name;
    std::set<std::string> consumes;
};

// The callbacks every probe answers, for objects, composites and behaviours.
template <typename Base>
class Probe : public Base
{
public:
    // The arguments after the name go to the base class, so one template fits constructors of
    // different shapes. The log and name are kept for the recorder.
    template <typename... Args>
    Probe(CallLog& log, const std::string& name, Args&&... args) : Base(args...), rec(log, name)
    {
    }
    // Like the callbacks below, this hands back the recorder's answer: false lets the event travel
    // on to the parent, true ends the walk.
    bool DoClick(const float& x, const float& y) override { return rec.Note("Click", Pos(x, y)); }
    bool DoLongClick(const float& x, const float& y) override { return rec.Note("LongClick", Pos(x, y)); }
    bool DoDoubleClick(const float& x, const float& y) override { return rec.Note("DoubleClick", Pos(x, y)); }
    bool DoButtonDown(const float& x, const float& y) override { return rec.Note("ButtonDown", Pos(x, y)); }
    bool DoButtonUp(const float& x, const float& y) override { return rec.Note("ButtonUp", Pos(x, y)); }
    // The movement since the last position comes first in the log, then the position itself.
    bool DoDrag(const float& dx, const float& dy, const float& x, const float& y) override
    {
        return rec.Note("Drag", Pos(dx, dy) + Pos(x, y));
    }
    bool DoDragEnd(const float& x, const float& y) override { return rec.Note("DragEnd", Pos(x, y)); }
    bool DoMouseEnter(const float& x, const float& y) override { return rec.Note("Enter", Pos(x, y)); }
    bool DoMouseLeave(const float& x, const float& y) override { return rec.Note("Leave", Pos(x, y)); }
    // The flag is logged as 1 or 0 behind the wheel distance, so a distance of 2 with the flag set
    // ends in "2,1".
    bool DoMouseWheel(const float& x, const float& y, const float& d, const bool& h) override
    {
        return rec.Note("Wheel", Pos(x, y) + Pos(d, h ? 1.0f : 0.0f));
    }
    bool DoKeyDown(const int& key, const int& mods) override { return rec.Note("KeyDown", Pos(key, mods)); }
    bool DoKeyUp(const int& key, const int& mods) override { return rec.Note("KeyUp", Pos(key, mods)); }
    bool DoChar(const int& c, const int& key, const int&) override { return rec.Note("Char", Pos(c, key)); }
    bool DoDecrease() override { return rec.Note("Decrease"); }
    bool DoIncrease() override { return rec.Note("Increase"); }
    bool DoScale(const float& d) override { return rec.Note("Scale", Pos(d, 0)); }
    bool DoUserEvent(const CGUIEvent& event) override
    {
        // Every event passes here first; only the reserved ones are noted.
        const int t = event.GetType();
        // The conditions are tested from left to right, so for other types the recorder is not
        // reached: they are neither logged nor consumed here, even when "UserEvent" is in the
        // consumed set.
        return (t == 3 || t == 8 || t >= 11) && t != CGUIEvent::GESTURE_SCALE && rec.Note("UserEvent");
    }
    // The focus callbacks return nothing, so the consumed set has no influence on them.
    void GetFocus() override { rec.Note("GetFocus"); }
    void LoseFocus() override { rec.Note("LoseFocus"); }

    ProbeRecorder rec;
};

using ProbeObject = Probe<CGUIObject>;
using ProbeComposite = Probe<CGUICompositeObject>;
using ProbeBehaviour = Probe<CGUIBehaviourDecorator>;

// A root of 320 x 240 with a panel at (10, 10) holding A at absolute
// (20, 20)-(70, 50) and B at (110, 20)-(160, 50).
class CGUIEventHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->SetGfxWrap(new NullGfxWrap());
        // A handler left over from an earlier test would still carry its focus, last click and
        // threshold, so it is dropped before the tree is built.
        pRegistry->DeleteEventHandler();
        pRoot = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
        pPanel = new ProbeComposite(log, "panel", pRoot.get(), 10.0f, 10.0f, 200.0f, 200.0f, ObjectHandle_t(2));
        pA = new ProbeObject(log, "A", pPanel, 10.0f, 10.0f, 50.0f, 30.0f, ObjectHandle_t(3));
        pB = new ProbeObject(log, "B", pPanel, 100.0f, 10.0f, 50.0f, 30.0f, ObjectHandle_t(4));
        // Positions are given relative to the parent. This step has to follow the creation of the
        // objects, because it works out where they lie in absolute terms: A at 10 in a panel at 10
        // ends up at 20.
        pRoot->UpdateGeometryRecursive();
        // The pointer is fetched after the deletion above; one taken earlier would dangle.
        handler = pRegistry->GetEventHandler();
    }

    void TearDown() override
    {
        // The tree goes first, while the handler still exists, because objects that die are taken
        // out of the handler's records.
        pRoot.reset();
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->DeleteEventHandler();
        pRegistry->DeleteGfxWrap();
    }

    // Takes ownership of the event and frees it once HandleEvent has returned, so callers can pass
    // a fresh object directly.
    void Send(CGUIEvent* pEvent)
    {
        std::unique_ptr<CGUIEvent> owner(pEvent);
        handler->HandleEvent(pEvent);
    }
    void Mouse(int type, int x, int y, int modifiers = 0, float wheel = 0.0f)
    {
        Send(new CGUIMouseEvent(type, modifiers, x, y, false, false, wheel));
    }
    void Down(int x, int y) { Mouse(CGUIEvent::LBUTTON_DOWN, x, y); }
    void Up(int x, int y) { Mouse(CGUIEvent::LBUTTON_UP, x, y); }
    void Move(int x, int y) { Mouse(CGUIEvent::MOUSE_MOVE, x, y); }
    // The same number serves as character and key code, and the modifiers are 0.
    void Key(int type, int key) { Send(new CGUIKeyboardEvent(type, 0, key, key)); }

    // The calls of the named probes whose kind is listed, in order.
    CallLog Calls(const std::set<std::string>& kinds)
    {
        CallLog result;
        for (const std::string& entry : log)
        {
            // Cuts out the second word. In "A Click 30,30" the spaces are at 1 and 7, so five
            // letters are taken from position 2. An entry without arguments has no second space;
            // the length then becomes huge, and substr stops at the end of the text.
            const std::string kind = entry.substr(entry.find(' ') + 1, entry.find(' ', entry.find(' ') + 1) -
                                                                          entry.find(' ') - 1);
            if (kinds.count(kind) > 0)
                result.push_back(entry);
        }
        return result;
    }

    // Tests move time forward with Advance instead of waiting.
    Qo_TestClock clock{10000};
    CallLog log;
    // Declared after the log, so it is destroyed before it, even if TearDown did not run.
    std::unique_ptr<CGUI> pRoot;
    ProbeComposite* pPanel = nullptr;
    ProbeObject* pA = nullptr;
    ProbeObject* pB = nullptr;
    CGUIEventHandler* handler = nullptr;
};

// Leaves out focus, enter, leave and drag calls, which the same presses also cause, to keep the
// expected lists short.
const std::set<std::string> kButtons = {"ButtonDown", "ButtonUp", "Click", "DoubleClick", "LongClick"};
}

TEST_F(CGUIEventHandlerTest, PressAndReleaseClickAndASecondClickSoonIsADoubleClick)
{
    Down(30, 30);
    // One press sets both the pressed object and the focus.
    EXPECT_EQ(handler->GetPressedObject(), pA);
    EXPECT_EQ(handler->GetFocussedObject(), pA);
    Up(31, 31);
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    // Each callback runs through the object and its parents before the next one starts, and the
    // button-up round comes before the click round.
    EXPECT_EQ(Calls(kButtons), (CallLog{"A ButtonDown 30,30", "panel ButtonDown 30,30", "A ButtonUp 31,31",
                                        "panel ButtonUp 31,31", "A Click 31,31", "panel Click 31,31"}));

    struct Case
    {
        unsigned delay;
        bool doubleClick;
    };
    // Each case clicks once more after the delay; a double click needs less
    // than 300 ms since the last click.
    const Case cases[] = {{299, true}, {300, false}, {0, true}};
    for (const Case& c : cases)
    {
        log.clear();
        clock.Advance(c.delay);
        Down(30, 30);
        Up(30, 30);
        CallLog expected = {"A ButtonDown 30,30", "panel ButtonDown 30,30", "A ButtonUp 30,30",
                            "panel ButtonUp 30,30"};
        // A double click does not replace the click: it is reported first, and the click follows.
        if (c.doubleClick)
        {
            expected.push_back("A DoubleClick 30,30");
            expected.push_back("panel DoubleClick 30,30");
        }
        expected.push_back("A Click 30,30");
        expected.push_back("panel Click 30,30");
        EXPECT_EQ(Calls(kButtons), expected) << "delay " << c.delay;
    }
}

TEST_F(CGUIEventHandlerTest, ClickOnAnotherObjectIsNoDoubleClick)
{
    Down(30, 30);
    Up(30, 30);
    log.clear();
    Down(120, 30);
    Up(120, 30);
    // No time passes between the two clicks, so the different object is the sole reason why no
    // double click is reported.
    EXPECT_TRUE(Calls({"DoubleClick"}).empty());
    EXPECT_EQ(Calls({"Click"}), (CallLog{"B Click 120,30", "panel Click 120,30"}));
}

TEST_F(CGUIEventHandlerTest, ASecondPressOnAnObjectInsideTheOneClickedIsADoubleClick)
{
    // The first click passes through A to the panel, as an input field's
    // edit lets a click through until editing begins.
    pA->SetClickThrough(true);
    Down(30, 30);
    Up(30, 30);
    pA->SetClickThrough(false);
    log.clear();
    // The first click was taken by the panel, since A let it through. This press at the same point
    // lands on A, which lies inside the panel, and still counts as the second one.
    Down(30, 30);
    Up(30, 30);
    EXPECT_EQ(Calls({"DoubleClick"}), (CallLog{"A DoubleClick 30,30", "panel DoubleClick 30,30"}));
    // A press elsewhere inside it is a click of its own: a menu title's
    // click, then an entry of the menu it opened.
    clock.Advance(1000);
    pA->SetClickThrough(true);
    Down(15, 15);
    Up(15, 15);
    pA->SetClickThrough(false);
    log.clear();
    // The point (65, 45) also lies inside A, but it is 50 and 30 away from the first click at (15,
    // 15), so being inside the panel is not enough.
    Down(65, 45);
    Up(65, 45);
    EXPECT_TRUE(Calls({"DoubleClick"}).empty());
    // The other way round, from the object inside out to its parent, it is
    // none.
    clock.Advance(1000);
    Down(30, 30);
    Up(30, 30);
    log.clear();
    // The first click went to A, and (15, 15) lies in the panel but outside A, so the second press
    // moves outwards.
    Down(15, 15);
    Up(15, 15);
    EXPECT_TRUE(Calls({"DoubleClick"}).empty());
}

TEST_F(CGUIEventHandlerTest, BehaviourFirstThenObjectThenParentsUntilConsumed)
{
    ProbeBehaviour* pBehaviour = new ProbeBehaviour(log, "behaviour", pA);
    pA->rec.consumes = {"ButtonUp"};
    pBehaviour->rec.consumes = {"Click"};
    Down(30, 30);
    Up(30, 30);
    // A consumed callback ends its own round and nothing more. A stops the button-up before the
    // panel, yet the click round still starts, where the behaviour takes the click before even A
    // sees it.
    EXPECT_EQ(Calls(kButtons),
              (CallLog{"behaviour ButtonDown 30,30", "A ButtonDown 30,30", "panel ButtonDown 30,30",
                       "behaviour ButtonUp 30,30", "A ButtonUp 30,30", "behaviour Click 30,30"}));
}

TEST_F(CGUIEventHandlerTest, ReleaseOutsideGivesNoClickUnlessThePointerCameBack)
{
    Down(30, 30);
    Move(120, 30);
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    // The release goes to the object under the pointer, so B gets a button-up without a
    // button-down. There is no click, because the press began on A.
    Up(120, 30);
    EXPECT_EQ(Calls(kButtons), (CallLog{"A ButtonDown 30,30", "panel ButtonDown 30,30", "B ButtonUp 120,30",
                                        "panel ButtonUp 120,30"}));

    // Out and back within the drag threshold: pressed again, and clicked.
    log.clear();
    clock.Advance(1000);
    Down(65, 30);
    // A ends at x = 70, so 75 is outside it, but the movement of 10 stays below the threshold of
    // 40. The press is suspended and not given up, and moving back to 66 restores it.
    Move(75, 30);
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    Move(66, 30);
    EXPECT_EQ(handler->GetPressedObject(), pA);
    Up(66, 30);
    EXPECT_EQ(Calls({"Click"}), (CallLog{"A Click 66,30", "panel Click 66,30"}));
}

TEST_F(CGUIEventHandlerTest, MovingTheDragThresholdSuppressesTheClickAndDrags)
{
    struct Case
    {
        int dx, dy;
        bool click;
    };
    // The press is at (25, 25); the pointer moves and comes back to the
    // press point for the release.
    const Case cases[] = {{39, 0, true}, {40, 0, false}, {0, 39, true}, {0, 40, false}, {-40, 0, false}};
    for (const Case& c : cases)
    {
        log.clear();
        clock.Advance(1000); // no double clicks between the cases
        Down(25, 25);
        // The drag object is set by the press itself, before the pointer has moved.
        EXPECT_EQ(handler->GetDragObject(), pA);
        Move(25 + c.dx, 25 + c.dy);
        Move(25, 25);
        Up(25, 25);
        EXPECT_EQ(Calls({"Click"}).empty(), !c.click) << "moved " << c.dx << "," << c.dy;
        // The expected drag holds the step since the last position and then the new position. For
        // a movement of 40, 0 it is " 40,0 65,25", and the way back is " -40,0 25,25".
        const std::string away = Pos(c.dx, c.dy) + Pos(25 + c.dx, 25 + c.dy);
        const std::string back = Pos(-c.dx, -c.dy) + Pos(25, 25);
        // Drags are reported below the threshold as well, and they keep going to A when the
        // pointer has left it: at (25, 64) it is already below A, which ends at 50. The threshold
        // decides just about the click, and coming back to the press point does not undo it.
        EXPECT_EQ(Calls({"Drag", "DragEnd"}), (CallLog{"A Drag" + away, "panel Drag" + away, "A Drag" + back,
                                                       "panel Drag" + back, "A DragEnd 25,25",
                                                       "panel DragEnd 25,25"}))
            << "moved " << c.dx << "," << c.dy;
        EXPECT_EQ(handler->GetDragObject(), nullptr);
    }
}

TEST_F(CGUIEventHandlerTest, DragThresholdIsSettable)
{
    EXPECT_EQ(handler->GetDragThreshold(), 40);
    handler->SetDragThreshold(10);
    Down(25, 25);
    // The movement from 25 to 35 is exactly 10, and reaching the threshold is enough to suppress
    // the click.
    Move(35, 25);
    Move(25, 25);
    Up(25, 25);
    EXPECT_TRUE(Calls({"Click"}).empty());
}

TEST_F(CGUIEventHandlerTest, HoldingStillGivesOneLongClickAndTheReleaseStillClicks)
{
    // With nothing pressed the answer is the full 1000 ms. During a press it counts down to the
    // long click, so 400 ms later 600 remain.
    EXPECT_EQ(handler->GetNextDueTime(), 1000u);
    Down(30, 30);
    clock.Advance(400);
    EXPECT_EQ(handler->GetNextDueTime(), 600u);
    // A null event carries no input; it gives the handler a chance to notice that a long click is
    // due. At 400 ms it is too early.
    handler->HandleEvent(nullptr);
    EXPECT_TRUE(Calls({"LongClick"}).empty());
    clock.Advance(600);
    EXPECT_EQ(handler->GetNextDueTime(), 0u);
    handler->HandleEvent(nullptr);
    // The second null event shows that one press yields one long click, however long it is held.
    handler->HandleEvent(nullptr);
    EXPECT_EQ(Calls({"LongClick"}), (CallLog{"A LongClick 30,30", "panel LongClick 30,30"}));
    EXPECT_EQ(handler->GetNextDueTime(), 1000u);
    Up(30, 30);
    EXPECT_EQ(Calls({"Click"}), (CallLog{"A Click 30,30", "panel Click 30,30"}));
}

TEST_F(CGUIEventHandlerTest, PressMovedAwayGivesNoLongClick)
{
    Down(30, 30);
    // The pointer moves down by 40, which reaches the threshold and leaves A, so the time that
    // passes afterwards no longer counts as holding still.
    Move(30, 70);
    clock.Advance(1000);
    handler->HandleEvent(nullptr);
    EXPECT_TRUE(Calls({"LongClick"}).empty());
}

TEST_F(CGUIEventHandlerTest, SecondLeftButtonDownWithoutUpIsIgnored)
{
    Down(30, 30);
    // The second press is on B and reaches nobody: neither B nor the panel is called, and A stays
    // pressed.
    Down(120, 30);
    EXPECT_EQ(Calls({"ButtonDown"}), (CallLog{"A ButtonDown 30,30", "panel ButtonDown 30,30"}));
    EXPECT_EQ(handler->GetPressedObject(), pA);
}

TEST_F(CGUIEventHandlerTest, RightButtonTakesTheSamePath)
{
    Mouse(CGUIEvent::RBUTTON_DOWN, 30, 30);
    EXPECT_EQ(handler->GetNextDueTime(), 1000u);
    Mouse(CGUIEvent::RBUTTON_UP, 30, 30);
    EXPECT_EQ(Calls({"ButtonDown", "ButtonUp", "Click"}),
              (CallLog{"A ButtonDown 30,30", "panel ButtonDown 30,30", "A ButtonUp 30,30", "panel ButtonUp 30,30",
                       "A Click 30,30", "panel Click 30,30"}));
}

TEST_F(CGUIEventHandlerTest, ActionKeyClicksTheFocussedObjectAndShowsItPressedUntilKeyUp)
{
    pA->RequestFocus();
    Key(CGUIEvent::KEY_DOWN, GK_ACTION);
    // The key has no pointer position, so the click carries -1, -1. The key-down round comes
    // first, which gives the objects a chance to consume the key before it turns into a click.
    EXPECT_EQ(Calls({"KeyDown", "Click"}),
              (CallLog{"A KeyDown 1,0", "panel KeyDown 1,0", "A Click -1,-1", "panel Click -1,-1"}));
    EXPECT_EQ(handler->GetPressedObject(), pA);
    EXPECT_FALSE(handler->LastInputWasPointer());
    // Releasing a different key leaves the object pressed; the action key has to come up itself.
    Key(CGUIEvent::KEY_UP, GK_A);
    EXPECT_EQ(handler->GetPressedObject(), pA);
    Key(CGUIEvent::KEY_UP, GK_ACTION);
    EXPECT_EQ(handler->GetPressedObject(), nullptr);

    // Escape presses without a click; any other key down releases.
    log.clear();
    Key(CGUIEvent::KEY_DOWN, GK_ESCAPE);
    EXPECT_EQ(handler->GetPressedObject(), pA);
    Key(CGUIEvent::KEY_DOWN, GK_B);
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    EXPECT_TRUE(Calls({"Click"}).empty());
}

TEST_F(CGUIEventHandlerTest, KeysGoToTheFocusChainAndAConsumedKeyDownDoesNothingElse)
{
    pA->RequestFocus();
    // Page down arrives as a decrease and page up as an increase, and both go from the focussed
    // object to its parents.
    Key(CGUIEvent::KEY_DOWN, GK_PAGEDOWN);
    Key(CGUIEvent::KEY_DOWN, GK_PAGEUP);
    Send(new CGUIKeyboardEvent(CGUIEvent::CHARACTER, 0, 'x', 0));
    EXPECT_EQ(Calls({"Decrease", "Increase", "Char"}),
              (CallLog{"A Decrease", "panel Decrease", "A Increase", "panel Increase", "A Char 120,0",
                       "panel Char 120,0"}));
    log.clear();
    pA->rec.consumes = {"KeyDown"};
    Key(CGUIEvent::KEY_DOWN, GK_ACTION);
    // A consumes the key-down, so the panel does not see it, and the handler neither clicks nor
    // shows A as pressed.
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    EXPECT_EQ(Calls({"KeyDown", "Click"}), (CallLog{"A KeyDown 1,0"}));
}

TEST_F(CGUIEventHandlerTest, ReservedTypeReachesOnlyTheUserEventCallbacks)
{
    pA->RequestFocus();
    // Requesting the focus has already logged focus calls, and the check below compares the whole
    // log.
    log.clear();
    Send(new CGUIMouseEvent(8, 0, 30, 30, true, false));
    // The unfiltered log is compared here, to show that no other callback ran for this type.
    EXPECT_EQ(log, (CallLog{"A UserEvent", "panel UserEvent"}));
    // A consumed user event ends the dispatch.
    log.clear();
    pA->rec.consumes = {"UserEvent"};
    Send(new CGUIMouseEvent(11, 0, 30, 30, true, false));
    EXPECT_EQ(log, (CallLog{"A UserEvent"}));
}

TEST_F(CGUIEventHandlerTest, MovesSendLeaveAndEnterAndHighlight)
{
    Move(30, 30);
    EXPECT_EQ(handler->GetHighlightedObject(), pA);
    EXPECT_EQ(handler->GetObjectUnderPointer(), pA);
    log.clear();
    Move(120, 30);
    // Both callbacks carry the new position. The panel receives a leave and an enter although the
    // pointer never left it, because each round also goes up through the parents.
    EXPECT_EQ(Calls({"Enter", "Leave"}),
              (CallLog{"A Leave 120,30", "panel Leave 120,30", "B Enter 120,30", "panel Enter 120,30"}));
    EXPECT_EQ(handler->GetHighlightedObject(), pB);
    int x = 0, y = 0;
    handler->GetLastMousePosition(x, y);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 30);
}

TEST_F(CGUIEventHandlerTest, WheelAndGesture)
{
    struct Case
    {
        int modifiers;
        const char* expected;
    };
    // Modifier value 1 sets the wheel's flag, but 3 does not, although it contains the same bit:
    // the value is compared as a whole.
    const Case cases[] = {{0, "A Wheel 30,30 2,0"}, {1, "A Wheel 30,30 2,1"}, {3, "A Wheel 30,30 2,0"}};
    for (const Case& c : cases)
    {
        log.clear();
        Mouse(CGUIEvent::MOUSE_WHEEL, 30, 30, c.modifiers, 2.0f);
        // Stops before the first element of an empty list would be read.
        ASSERT_FALSE(Calls({"Wheel"}).empty());
        EXPECT_EQ(Calls({"Wheel"})[0], c.expected) << "modifiers " << c.modifiers;
    }
    log.clear();
    // The gesture carries its own position, (120, 30), and so reaches B without a press or a focus
    // there.
    Send(new CGUIGestureEvent(0, 120, 30, 5.0f, 1.0f, 1.0f));
    EXPECT_EQ(Calls({"Scale"}), (CallLog{"B Scale 5,0", "panel Scale 5,0"}));
}

TEST_F(CGUIEventHandlerTest, ModalDialogKeepsInputAndFocusInside)
{
    ProbeComposite* pDialog =
        new ProbeComposite(log, "dialog", pRoot.get(), 200.0f, 100.0f, 100.0f, 100.0f, ObjectHandle_t(5));
    ProbeObject* pOk = new ProbeObject(log, "ok", pDialog, 10.0f, 10.0f, 40.0f, 20.0f, ObjectHandle_t(6));
    pRoot->UpdateGeometryRecursive();
    pA->RequestFocus();
    Move(30, 30);
    EXPECT_EQ(handler->GetHighlightedObject(), pA);

    handler->AddModalDialog(pDialog);
    EXPECT_EQ(handler->GetTopModalDialog(), pDialog);
    // Adding the dialog takes the focus away from A, which is no longer accessible, and gives it
    // to an object inside the dialog.
    EXPECT_EQ(handler->GetFocussedObject(), pOk);
    EXPECT_FALSE(handler->IsObjectAccessible(pA));
    EXPECT_TRUE(handler->IsObjectAccessible(pOk));

    log.clear();
    Move(31, 30);
    // The pointer is still over A, but A lies outside the dialog, so its highlight is dropped with
    // the next move.
    EXPECT_EQ(handler->GetHighlightedObject(), nullptr);
    Down(30, 30);
    Up(30, 30);
    EXPECT_TRUE(Calls(kButtons).empty());
    // The child at 10, 10 in a dialog at 200, 100 covers (210, 110) to (250, 130), so this press
    // hits it.
    Down(215, 115);
    Up(215, 115);
    EXPECT_EQ(Calls({"Click"}), (CallLog{"ok Click 215,115", "dialog Click 215,115"}));

    // An exemption stays reachable.
    handler->AddModalExemption(pPanel);
    EXPECT_TRUE(handler->IsObjectAccessible(pA));

    handler->RemoveModalDialog(pDialog);
    EXPECT_EQ(handler->GetTopModalDialog(), nullptr);
    // A dying dialog leaves the list.
    handler->AddModalDialog(pDialog);
    // Deleting the dialog while it is still registered has to clear the handler's entry, or the
    // handler would be left with a dangling pointer.
    delete pDialog;
    EXPECT_EQ(handler->GetTopModalDialog(), nullptr);
}

TEST_F(CGUIEventHandlerTest, ModalDialogWithoutFocusableObjectClearsTheFocus)
{
    ProbeComposite* pDialog =
        new ProbeComposite(log, "dialog", pRoot.get(), 200.0f, 100.0f, 100.0f, 100.0f, ObjectHandle_t(5));
    // The dialog has no children either, so nothing inside it can take the focus. The focus
    // becomes null and does not stay on A behind the dialog.
    pDialog->SetFocussable(false);
    pRoot->UpdateGeometryRecursive();
    pA->RequestFocus();
    handler->AddModalDialog(pDialog);
    EXPECT_EQ(handler->GetFocussedObject(), nullptr);
}

TEST_F(CGUIEventHandlerTest, LockedInputIsIgnoredAndUnlockingDropsThePress)
{
    Down(30, 30);
    handler->SetInputLock(true);
    log.clear();
    Up(30, 30);
    Move(120, 30);
    EXPECT_TRUE(log.empty());
    // The release was swallowed by the lock, so A still counts as pressed. Unlocking clears it,
    // since no other release would come.
    EXPECT_EQ(handler->GetPressedObject(), pA);
    handler->SetInputLock(false);
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
}

TEST_F(CGUIEventHandlerTest, ObjectDeletedInItsCallbackEndsTheWalk)
{
    class SelfDeleting : public ProbeObject
    {
    public:
        using ProbeObject::ProbeObject;
        bool DoClick(const float& x, const float& y) override
        {
            rec.Note("Click", Pos(x, y));
            // No member may be touched after this line. The recorder is used before it, and the
            // returned constant needs no object.
            delete this;
            return false;
        }
    };
    new SelfDeleting(log, "C", pPanel, 10.0f, 100.0f, 50.0f, 30.0f, ObjectHandle_t(7));
    pRoot->UpdateGeometryRecursive();
    Down(30, 120);
    Up(30, 120);
    // The panel gets no click, because the walk ends when the object it stands on is gone. The
    // handler's pressed and focus pointers are cleared as well.
    EXPECT_EQ(Calls({"Click"}), (CallLog{"C Click 30,120"}));
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    EXPECT_EQ(handler->GetFocussedObject(), nullptr);
}

TEST_F(CGUIEventHandlerTest, SimulatedClickAtTheCentreKeepsThePressedObject)
{
    EXPECT_FALSE(handler->SimulateClick(nullptr));
    Down(120, 30);
    log.clear();
    pPanel->rec.consumes = {"Click"};
    EXPECT_TRUE(handler->SimulateClick(pA));
    // A covers (20, 20) to (70, 50), so its centre is (45, 35). The simulated click calls the
    // click round alone and leaves the real press on B untouched.
    EXPECT_EQ(Calls({"Click"}), (CallLog{"A Click 45,35", "panel Click 45,35"}));
    EXPECT_EQ(handler->GetPressedObject(), pB);
}

TEST_F(CGUIEventHandlerTest, FocusRequestedInsideGetFocusFollowsTheRunningChange)
{
    class Redirecting : public ProbeObject
    {
    public:
        using ProbeObject::ProbeObject;
        void GetFocus() override
        {
            ProbeObject::GetFocus();
            // This asks for another focus while the handler is still announcing the current
            // change.
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->SetFocus(pNext);
        }
        CGUIObject* pNext = nullptr;
    };
    Redirecting* pR = new Redirecting(log, "R", pPanel, 10.0f, 100.0f, 50.0f, 30.0f, ObjectHandle_t(7));
    pR->pNext = pB;
    handler->SetFocus(pA);
    log.clear();
    handler->SetFocus(pR);
    // The running change is completed first, up to the panel's GetFocus, and only then does R lose
    // the focus to B. Handled at once, the request would have mixed the two rounds.
    EXPECT_EQ(log, (CallLog{"A LoseFocus", "panel LoseFocus", "R GetFocus", "panel GetFocus", "R LoseFocus",
                            "panel LoseFocus", "B GetFocus", "panel GetFocus"}));
    EXPECT_EQ(handler->GetFocussedObject(), pB);
}

TEST_F(CGUIEventHandlerTest, ObjectDeletedWhenItTakesTheFocusGetsNoButtonDown)
{
    class GoneOnFocus : public ProbeObject
    {
    public:
        using ProbeObject::ProbeObject;
        // The press moves the focus before it sends the button-down, so the object is already gone
        // when its button-down would be due.
        void GetFocus() override { delete this; }
    };
    new GoneOnFocus(log, "G", pPanel, 10.0f, 100.0f, 50.0f, 30.0f, ObjectHandle_t(7));
    pRoot->UpdateGeometryRecursive();
    Down(30, 120);
    // The panel gets no button-down in its place either, and the later release finds nothing
    // pressed to click.
    EXPECT_TRUE(Calls({"ButtonDown"}).empty());
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    Up(30, 120);
    EXPECT_TRUE(Calls({"Click"}).empty());
}

TEST_F(CGUIEventHandlerTest, WalkStartedInsideACallbackLetsTheOuterWalkGoOn)
{
    class ClicksB : public ProbeObject
    {
    public:
        using ProbeObject::ProbeObject;
        bool DoKeyDown(const int& key, const int& mods) override
        {
            ProbeObject::DoKeyDown(key, mods);
            // Starts a second walk, over B and the panel, while the key-down walk is still
            // standing on this object.
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->SimulateClick(pTarget);
            return false;
        }
        CGUIObject* pTarget = nullptr;
    };
    ClicksB* pK = new ClicksB(log, "K", pPanel, 10.0f, 100.0f, 50.0f, 30.0f, ObjectHandle_t(7));
    pK->pTarget = pB;
    pK->RequestFocus();
    log.clear();
    Key(CGUIEvent::KEY_DOWN, GK_A);
    // The inner click runs to its end first, at B's centre (135, 35). The outer walk then
    // continues where it was, so the panel still receives the key-down.
    EXPECT_EQ(Calls({"KeyDown", "Click"}),
              (CallLog{"K KeyDown 20,0", "B Click 135,35", "panel Click 135,35", "panel KeyDown 20,0"}));
}

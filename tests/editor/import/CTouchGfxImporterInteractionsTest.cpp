/*
 * Imports a small screen "Main" with a list of interactions and checks the commands that the
 * importer hangs on its widgets. ImportScreen sends the screen through ParseArray; a click's
 * commands then sit on the button as one command with others appended, which Chain flattens for
 * inspection, while the commands of the slider and of the screen's entry sit in a behaviour.
 * Commands run through the command handler of the component registry, which is shared, and take
 * effect when Process is called, so a test must call it before it looks at the box.
 */
#include "TouchGfxWidgetTest.h"

#include "BehaviourType_t.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseRadioButton.h"
#include "CGUICallAPICmd.h"
#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDelayCmd.h"
#include "CGUIEasing.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUISetObjectVisualsCmd.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUITransitionCmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using nlohmann::json;

// An interaction of the screen "Main": a trigger and an action.
json Interaction(const std::string& name, const json& trigger, const json& action)
{
    // HasCompletedTrigger stays false even for interactions that others wait for, so the tests
    // show that the waiting is settled by the trigger of the one that waits and not by this flag.
    return json{{"InteractionName", name}, {"Trigger", trigger}, {"Action", action}, {"HasCompletedTrigger", false}};
}
json Clicked(const std::string& component)
{
    return json{{"Type", "TriggerClicked"}, {"TriggerComponent", component}};
}
// Names the interaction to wait for. That one may stand later in the list, which makes the
// importer defer this one to another pass.
json Completed(const std::string& interaction)
{
    return json{{"Type", "TriggerInteractionCompleted"}, {"InteractionToTriggerOn", interaction}};
}
json Hide(const std::string& component)
{
    return json{{"Type", "ActionHide"}, {"ActionComponent", component}};
}
json Show(const std::string& component)
{
    return json{{"Type", "ActionShow"}, {"ActionComponent", component}};
}
json Delay(unsigned uiDuration)
{
    return json{{"Type", "ActionDelay"}, {"Duration", uiDuration}};
}

class TouchGfxInteractionsTest : public TouchGfxWidgetTest
{
protected:
    // The screen "Main" (read as a custom container, so that no application
    // is needed) with a box, a button, a slider and an image, and the
    // interactions.
    void ImportScreen(const json& interactions)
    {
        // The names given here become the IDs the tests look up: "btn" is found as AID_BTN, "box"
        // as AID_BOX. Members left out, such as the position of the box or the size of the image,
        // take their defaults.
        const json screen = {
            {"Name", "Main"},
            {"Width", 200},
            {"Height", 100},
            {"Components",
             json::array({{{"Type", "Box"}, {"Name", "box"}, {"Width", 10}, {"Height", 10}},
                          {{"Type", "Button"}, {"Name", "btn"}, {"X", 20}, {"Width", 30}, {"Height", 20}},
                          {{"Type", "Slider"}, {"Name", "sl"}, {"Y", 50}, {"Width", 100}, {"Height", 10}},
                          {{"Type", "Image"}, {"Name", "img"}, {"X", 150}},
                          {{"Type", "RadioButton"}, {"Name", "radio"}, {"Y", 70}, {"Width", 20}, {"Height", 20}}})},
            {"Interactions", interactions}};
        Importer().ParseArray("CustomContainerDefinitions", json::array({screen}), nullptr);
    }
    CGUIBaseButton* Button() { return ObjectAs<CGUIBaseButton>("AID_BTN"); }
    // The command and the commands appended to it, in order.
    static std::vector<CGUICommand*> Chain(CGUICommand* pCommand)
    {
        // Walks depth first: a command, then each appended command followed by its own appendages.
        // If A holds B and C, and B holds D, the result is A, B, D, C. The pointers are borrowed,
        // so they are good only while the command they were read from lives.
        std::vector<CGUICommand*> chain;
        // A button without a command gives an empty list, so a test fails on the size it expects
        // instead of on a null pointer.
        if (pCommand == nullptr)
            return chain;
        chain.push_back(pCommand);
        for (auto* pNode = pCommand->GetAdditionalCmds().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            // Checked for every appended command on the way: one that was removed after it ran
            // would be gone at the second click.
            EXPECT_FALSE(pNode->m_Element.bRemoveAfterExecution);
            for (CGUICommand* pNext : Chain(pNode->m_Element.pCommand.Get()))
                chain.push_back(pNext);
        }
        return chain;
    }
    static void Run(CGUICommand* pCommand)
    {
        CGUICommandHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetCommandHandler();
        pHandler->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        // Appended commands, and a delay among them, need not all finish in one pass of the
        // handler, so it gets several.
        for (int i = 0; i < 4; ++i)
            pHandler->Process();
    }
};

TEST_F(TouchGfxInteractionsTest, ClicksRunTheirCommandsInTheOrderOfTheInteractions)
{
    // "later" waits for "first", which stands behind it; the second click
    // interaction runs after the first.
    ImportScreen(json::array({Interaction("later", Completed("first"), Show("box")),
                              Interaction("first", Clicked("btn"), Hide("box")),
                              Interaction("second", Clicked("btn"), Delay(0))}));
    // Waiting is no error: "later" is deferred without a line because "first" gets built.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
    ASSERT_NE(Button(), nullptr);
    const std::vector<CGUICommand*> chain = Chain(Button()->GetCommand());
    ASSERT_EQ(chain.size(), 3u);
    auto* pHide = dynamic_cast<CGUISetObjectStateCmd*>(chain[0]);
    ASSERT_NE(pHide, nullptr);
    EXPECT_EQ(pHide->GetTargetObjectID(), IDOf("AID_BOX"));
    EXPECT_TRUE(pHide->GetInvisible());
    // The command can set several states at once. A hide that also disabled the box or took its
    // focus would pass the checks above and fail here.
    EXPECT_FALSE(pHide->GetToggle() || pHide->GetFocussable() || pHide->GetGrayedOut() || pHide->GetDisabled());
    // Appended in the order built: the second click in the first pass, the
    // interaction that waited in the second.
    EXPECT_NE(dynamic_cast<CGUIDelayCmd*>(chain[1]), nullptr);
    auto* pShow = dynamic_cast<CGUISetObjectStateCmd*>(chain[2]);
    ASSERT_NE(pShow, nullptr);
    EXPECT_FALSE(pShow->GetInvisible());
    // Both commands hang directly on the hide, not one on the other. The flattened list looks the
    // same in either case, so the count is checked apart.
    EXPECT_EQ(pHide->GetAdditionalCmds().GetCount(), 2u);

    // The written dialog keeps the chain.
    Workspace().FlushDialogsToMemFiles();
    // The dialogs are flushed first, so the copy is made from what was written and not from the
    // objects in memory. The caller owns the copy.
    std::unique_ptr<CGUICompositeObject> pCopy(DialogList().CreateDialogCopy(Utf8Text("Main")));
    ASSERT_NE(pCopy, nullptr);
    auto* pCopiedButton = dynamic_cast<CGUIBaseButton*>(pCopy->GetObjectByID(IDOf("AID_BTN"), false));
    ASSERT_NE(pCopiedButton, nullptr);
    const std::vector<CGUICommand*> copied = Chain(pCopiedButton->GetCommand());
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_NE(dynamic_cast<CGUIDelayCmd*>(copied[1]), nullptr);
    EXPECT_NE(dynamic_cast<CGUISetObjectStateCmd*>(copied[2]), nullptr);

    // The hide runs on its own: the box goes.
    CGUIObject* pBox = Object("AID_BOX");
    ASSERT_NE(pBox, nullptr);
    // Do runs this one command without the handler. If the appended show ran too, the box would be
    // visible again and the next check would fail.
    pHide->Do();
    EXPECT_TRUE(pBox->IsInvisible());
    // The whole chain, as a click queues it: hidden and shown again.
    Run(Button()->GetCommand());
    // The box was hidden before the chain started, so seeing it now proves that the show, the last
    // of the three, has run.
    EXPECT_FALSE(pBox->IsInvisible());
}

// Each interaction waits for the one before it, so the chain keeps the order of the list and can
// be checked by index: 0 to 3 are moves and fades, 4 to 6 screen changes, 7 and 8 calls, 9 the
// delay.
TEST_F(TouchGfxInteractionsTest, ActionsBecomeTheirCommands)
{
    // One chain behind a click, so that every command can be looked at.
    ImportScreen(json::array({
        Interaction("move", Clicked("btn"),
                    {{"Type", "ActionMove"}, {"ActionComponent", "box"}, {"X", 12.7}, {"Y", -3},
                     {"Duration", 250}, {"Easing", "Cubic"}, {"EasingOption", "InOut"}}),
        Interaction("still", Completed("move"),
                    {{"Type", "ActionMove"}, {"ActionComponent", "box"}, {"X", 1}, {"Y", 2}, {"Duration", 0},
                     {"Easing", "Linear"}, {"EasingOption", "In"}}),
        Interaction("fade", Completed("still"),
                    {{"Type", "ActionFade"}, {"ActionComponent", "box"}, {"Alpha", 300}, {"Duration", 0},
                     {"Easing", "Linear"}, {"EasingOption", "Whatever"}}),
        Interaction("fade2", Completed("fade"),
                    {{"Type", "ActionFade"}, {"ActionComponent", "box"}, {"Alpha", 127.9}, {"Duration", 5},
                     {"Easing", "Wobbly"}, {"EasingOption", "In"}}),
        Interaction("go", Completed("fade2"), {{"Type", "ActionGotoScreen"}, {"ActionComponent", "Other"}}),
        Interaction("north", Completed("go"),
                    {{"Type", "ActionGotoScreen"}, {"ActionComponent", "Other"}, {"ScreenTransitionDirection", "North"}}),
        Interaction("west", Completed("north"), {{"Type", "ActionGotoScreen"}, {"ScreenTransitionDirection", "West"}}),
        Interaction("call", Completed("west"), {{"Type", "ActionCustom"}, {"FunctionName", "beep"}}),
        Interaction("code", Completed("call"), {{"Type", "ActionExecuteCode"}}),
        Interaction("wait", Completed("code"), Delay(40)),
    }));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
    const std::vector<CGUICommand*> chain = Chain(Button()->GetCommand());
    ASSERT_EQ(chain.size(), 10u);
    const ObjectHandle_t box = IDOf("AID_BOX");

    // What one move or fade should set. bPosition says which of the two it is; the values of the
    // other group are 0 and are not compared.
    struct Visuals
    {
        bool bPosition;
        float fX, fY;
        bool bAlpha;
        Qo_UByte ubAlpha;
        bool bAnimate;
        Qo_UInt32 uiDuration;
        int iEasing;
    };
    // Traced from the records: X 12.7 is cut to 12, Alpha 127.9 to 127, and Alpha 300 keeps its
    // low eight bits, 300 - 256 = 44. A Duration of 0 sets the value at once, without animation.
    // Linear takes no notice of its option, so "Whatever" does no harm, while the unknown "Wobbly"
    // gives no easing but leaves the fade animated over its 5.
    const Visuals visuals[] = {
        {true, 12.0f, -3.0f, false, 0, true, 250, CGUIEasing::EASE_IN_OUT_CUBIC},
        {true, 1.0f, 2.0f, false, 0, false, 0, CGUIEasing::EASE_LINEAR},
        {false, 0, 0, true, 44, false, 0, CGUIEasing::EASE_LINEAR},
        {false, 0, 0, true, 127, true, 5, CGUIEasing::EASE_NONE},
    };
    for (size_t i = 0; i < 4; ++i)
    {
        const Visuals& v = visuals[i];
        auto* pCommand = dynamic_cast<CGUISetObjectVisualsCmd*>(chain[i]);
        ASSERT_NE(pCommand, nullptr) << i;
        EXPECT_EQ(pCommand->GetTargetObjectID(), box) << i;
        EXPECT_FALSE(pCommand->GetSize().bActive) << i;
        // A move must leave the alpha alone and a fade the position. The idle group is checked for
        // leftover duration and easing as well, not just for being switched off.
        const CGUISetObjectVisualsCmd::VisualGroup_t& active = v.bPosition ? pCommand->GetPosition() : pCommand->GetAlpha();
        const CGUISetObjectVisualsCmd::VisualGroup_t& idle = v.bPosition ? pCommand->GetAlpha() : pCommand->GetPosition();
        EXPECT_TRUE(active.bActive) << i;
        EXPECT_FALSE(idle.bActive || idle.bAnimate || idle.uiDuration != 0 || idle.iEasingType != 0) << i;
        EXPECT_EQ(active.bAnimate, v.bAnimate) << i;
        EXPECT_EQ(active.uiDuration, v.uiDuration) << i;
        EXPECT_EQ(active.iEasingType, v.iEasing) << i;
        // A position uses the two float targets of its group; the alpha is read through its own
        // getter, as a byte.
        if (v.bPosition)
        {
            EXPECT_EQ(active.fTarget1, v.fX) << i;
            EXPECT_EQ(active.fTarget2, v.fY) << i;
        }
        else
            EXPECT_EQ(pCommand->GetTargetAlpha(), v.ubAlpha) << i;
    }

    struct Transition
    {
        int iType;
        const char* pDestination;
    };
    // Without a direction the screens only blend. A direction names the side the new screen comes
    // from: North pushes from the top, West from the left. The last record names no screen, and
    // its command is still built, with an empty destination.
    const Transition transitions[] = {{CGUITransitionCmd::BLEND_ONLY, "Other"},
                                      {CGUITransitionCmd::PUSH_FROM_TOP, "Other"},
                                      {CGUITransitionCmd::PUSH_FROM_LEFT, ""}};
    for (size_t i = 0; i < 3; ++i)
    {
        // The first four commands of the chain are the moves and fades, so the transitions begin
        // at index 4.
        auto* pCommand = dynamic_cast<CGUITransitionCmd*>(chain[4 + i]);
        ASSERT_NE(pCommand, nullptr) << i;
        EXPECT_EQ(pCommand->GetTransitionType(), transitions[i].iType) << i;
        EXPECT_EQ(ToUtf8(pCommand->GetDestDialogFileName()), transitions[i].pDestination) << i;
        // The records carry no time for a screen change, so the same value is expected for all
        // three.
        EXPECT_EQ(pCommand->GetTransitionTime(), 200) << i;
        EXPECT_EQ(pCommand->GetSourceObjectID(), DialogList().GetDialog(Utf8Text("Main"))->GetObjectID()) << i;
    }
    auto* pCall = dynamic_cast<CGUICallAPICmd*>(chain[7]);
    ASSERT_NE(pCall, nullptr);
    EXPECT_EQ(ToUtf8(pCall->GetApplicationAPI()), "beep");
    EXPECT_EQ(ToUtf8(pCall->GetParameter()), "");
    auto* pCode = dynamic_cast<CGUICallAPICmd*>(chain[8]);
    ASSERT_NE(pCode, nullptr);
    // Code to execute becomes a call as well, but there is no function to name, so the name stays
    // empty and the command keeps its place in the chain.
    EXPECT_EQ(ToUtf8(pCode->GetApplicationAPI()), "");
    auto* pWait = dynamic_cast<CGUIDelayCmd*>(chain[9]);
    ASSERT_NE(pWait, nullptr);
    EXPECT_EQ(pWait->GetDuration(), 40u);
}

TEST_F(TouchGfxInteractionsTest, ASliderRunsItsCommandWhenTheDragEnds)
{
    ImportScreen(json::array({Interaction("s", {{"Type", "TriggerSliderValueChanged"}, {"TriggerComponent", "sl"}},
                                          Hide("box")),
                              Interaction("nowhere", {{"Type", "TriggerSliderValueConfirmed"}, {"TriggerComponent", "gone"}},
                                          Hide("box"))}));
    CGUIObject* pSlider = Object("AID_SL");
    ASSERT_NE(pSlider, nullptr);
    // The slider's command sits in a behaviour that reacts to one event, where a button carries
    // its command itself.
    auto* pBehaviour = dynamic_cast<CGUISingleCmdBehaviour*>(pSlider->GetBehaviour());
    ASSERT_NE(pBehaviour, nullptr);
    CGUIObject* pBox = Object("AID_BOX");
    ASSERT_NE(pBox, nullptr);
    // Run as the player runs it: the editor's canvas holds what its objects
    // run.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->SetObjectGate(CGUICommandHandler::ObjectGate_t());
    // Another event first: it must not run the command. Process is called here too, since without
    // it the box would stay visible whether or not something had been queued.
    pBehaviour->ExecuteCmd(BT_LOSEFOCUS);
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    EXPECT_FALSE(pBox->IsInvisible());
    pBehaviour->ExecuteCmd(BT_DRAGEND);
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    EXPECT_TRUE(pBox->IsInvisible());
    // The second interaction names the slider "gone", which does not exist. That passes without a
    // line, unlike an unknown component in an action.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

// Two cases look alike but end differently. An interaction with an unknown trigger, action or
// component counts as settled, so those waiting for it are built in a later pass. "ActionNone" is
// known and simply yields no command, so "waiting" is never released. The cycle of "ping" and
// "pong" ends the same way, and the builder has to stop instead of looping on them.
TEST_F(TouchGfxInteractionsTest, UnknownTriggersActionsAndComponentsBuildNothingAndAreNotWaitedFor)
{
    ImportScreen(json::array({
        // Deferred in the first pass, so that a second pass runs.
        Interaction("late", Completed("base"), Show("box")),
        Interaction("base", Clicked("btn"), Hide("box")),
        Interaction("odd", {{"Type", "TriggerSwiped"}}, Hide("box")),
        Interaction("afterOdd", Completed("odd"), Delay(1)),
        Interaction("strange", Clicked("img"), {{"Type", "ActionDance"}}),
        Interaction("lost", Clicked("btn"), Hide("nobody")),
        Interaction("afterLost", Completed("lost"), Delay(2)),
        Interaction("nothing", Clicked("img"), {{"Type", "ActionNone"}}),
        // Waiting for one that never gets a command, or for each other.
        Interaction("waiting", Completed("nothing"), Delay(3)),
        Interaction("ping", Completed("pong"), Delay(4)),
        Interaction("pong", Completed("ping"), Delay(5)),
        // A name built before is passed over.
        Interaction("base", Clicked("btn"), Delay(6)),
    }));
    // Each unknown once per pass. The second pass builds what waited for the
    // skipped ones; the third only defers again, and the builder stops.
    const std::string trigger = "ERROR: TouchGfxImporter: unknown interaction trigger 'TriggerSwiped'\n";
    // The expected lines add up to three passes with three lines each, then one line for each of
    // "waiting", "ping" and "pong". "nothing" gets no line of its own, since its action is a known
    // one.
    const std::string action = "ERROR: TouchGfxImporter: unknown interaction action 'ActionDance'\n";
    const std::string component = "ERROR: TouchGfxImporter: unknown interaction component 'nobody'\n";
    // What never got a command is named at the end.
    EXPECT_EQ(m_Log.lines,
              (std::vector<std::string>{
                  trigger, action, component, trigger, action, component, trigger, action, component,
                  "ERROR: TouchGfxImporter: interaction 'waiting' waits for 'nothing', which never runs: it is not "
                  "imported\n",
                  "ERROR: TouchGfxImporter: interaction 'ping' waits for 'pong', which never runs: it is not imported\n",
                  "ERROR: TouchGfxImporter: interaction 'pong' waits for 'ping', which never runs: it is not imported\n"}));

    // The button runs the hide and what follows it; the commands waiting
    // for skipped interactions were built without a target.
    const std::vector<CGUICommand*> chain = Chain(Button()->GetCommand());
    // Only the hide of "base" and the show of "late" are left. A third command would be the delay
    // of the second "base", or one of those that waited for a skipped interaction.
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_NE(dynamic_cast<CGUISetObjectStateCmd*>(chain[0]), nullptr);
    EXPECT_NE(dynamic_cast<CGUISetObjectStateCmd*>(chain[1]), nullptr);
}

// A member of the wrong kind ends the build with the library's type error;
// one left out takes its default: a trigger or an action without a type is
// unknown, a component or a function without a name is none.
TEST_F(TouchGfxInteractionsTest, AMistypedValueEndsTheBuildAndAMissingOneTakesItsDefault)
{
    struct Case
    {
        json interaction;
        const char* pError;
    };
    // The fourth record is put together by hand because Interaction always writes a proper flag.
    // It has neither trigger nor action, so the error can come only from the flag.
    const Case cases[] = {
        {Interaction("a", {{"Type", 3}}, Hide("box")), "type must be string, but is number"},
        {Interaction("b", Clicked("btn"), {{"Type", "ActionCustom"}, {"FunctionName", true}}),
         "type must be string, but is boolean"},
        {Interaction("c", Clicked("btn"), {{"Type", "ActionDelay"}, {"Duration", "long"}}),
         "type must be number, but is string"},
        {json{{"InteractionName", "d"}, {"HasCompletedTrigger", "yes"}}, "type must be boolean, but is string"},
        {Interaction("e", Clicked("btn"), {{"Type", "ActionHide"}, {"ActionComponent", 4}}),
         "type must be string, but is number"},
    };
    for (const Case& c : cases)
    {
        try
        {
            // The container is named after its interaction, so each case defines another one.
            // Unlike CreateControl, which catches a type error and logs it, this path lets the
            // exception out to the caller.
            Importer().ParseArray("CustomContainerDefinitions",
                                  json::array({{{"Name", c.interaction["InteractionName"]}, {"Interactions", {c.interaction}}}}),
                                  nullptr);
            // Reached only if the import did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.pError;
        }
        catch (const json::type_error& error)
        {
            EXPECT_EQ(std::string(error.what()), std::string("[json.exception.type_error.302] ") + c.pError);
        }
    }

    // The imports that were broken off above may have logged something; the lines compared below
    // have to belong to the next import alone.
    m_Log.lines.clear();
    ImportScreen(json::array({
        Interaction("noTrigger", json::object(), Hide("box")),
        Interaction("noAction", Clicked("btn"), json::object()),
        Interaction("noTarget", Clicked("btn"), {{"Type", "ActionHide"}}),
        Interaction("call", Clicked("btn"), {{"Type", "ActionCustom"}}),
        json{{"Trigger", Clicked("img")}, {"Action", Delay(3)}},
    }));
    // Each line appears once, not three times as in the test before: nothing waits for another
    // interaction here, so no further pass is needed. The last record, which has no name, adds no
    // line.
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: TouchGfxImporter: unknown interaction trigger ''\n",
                                                     "ERROR: TouchGfxImporter: unknown interaction action ''\n",
                                                     "ERROR: TouchGfxImporter: unknown interaction component ''\n"}));
    // The call without a function name is built, with none to call.
    const std::vector<CGUICommand*> chain = Chain(Button()->GetCommand());
    // Of the four interactions that involve the button or the box, only the call gets as far as a
    // command. An action without a type or without a target leaves nothing on the button.
    ASSERT_EQ(chain.size(), 1u);
    auto* pCall = dynamic_cast<CGUICallAPICmd*>(chain[0]);
    ASSERT_NE(pCall, nullptr);
    EXPECT_EQ(ToUtf8(pCall->GetApplicationAPI()), "");
}

// The designer's triggers and actions that the framework has a counterpart
// for are built; the others are skipped with a line that says why.
TEST_F(TouchGfxInteractionsTest, RadioButtonsAndTheScreensEntryRunTheirCommandsAndTheOthersSayWhyNot)
{
    ImportScreen(json::array({
        Interaction("selected", {{"Type", "TriggerRadioButtonSelected"}, {"TriggerComponent", "radio"}}, Hide("box")),
        Interaction("entered", {{"Type", "TriggerScreenEntered"}}, Show("box")),
        Interaction("enteredToo", {{"Type", "TriggerScreenEntered"}}, Delay(7)),
        Interaction("deselected", {{"Type", "TriggerRadioButtonDeselected"}, {"TriggerComponent", "radio"}},
                    Hide("box")),
        Interaction("ended", {{"Type", "TriggerAnimationEnded"}, {"TriggerComponent", "img"}}, Hide("box")),
        Interaction("custom", {{"Type", "TriggerCustom"}}, Hide("box")),
        Interaction("text", Clicked("btn"), {{"Type", "ActionSetText"}, {"ActionComponent", "box"}}),
        Interaction("wildcard", Clicked("btn"), {{"Type", "ActionSetWildcard"}, {"ActionComponent", "box"}}),
        Interaction("timer", Clicked("btn"), {{"Type", "ActionResetTimer"}}),
    }));
    // In the order of the interactions, once each. These types are known, so the line gives the
    // reason they are left out and does not call them unknown.
    const std::vector<std::string> skipped = {
        "ERROR: TouchGfxImporter: interaction trigger 'TriggerRadioButtonDeselected' is not imported: a radio button "
        "runs no command when another one takes the selection\n",
        "ERROR: TouchGfxImporter: interaction trigger 'TriggerAnimationEnded' is not imported: an animated image runs "
        "no command at its last frame\n",
        "ERROR: TouchGfxImporter: interaction trigger 'TriggerCustom' is not imported: it is run by code of the "
        "application\n",
        "ERROR: TouchGfxImporter: interaction action 'ActionSetText' is not imported: no command changes the text a "
        "text field shows\n",
        "ERROR: TouchGfxImporter: interaction action 'ActionSetWildcard' is not imported: no command changes the text "
        "a text field shows\n",
        "ERROR: TouchGfxImporter: interaction action 'ActionResetTimer' is not imported: the designer's timers are "
        "not imported\n"};
    EXPECT_EQ(m_Log.lines, skipped);

    // The radio button's selection is its click: its command is the hide.
    auto* pRadio = ObjectAs<CGUIBaseButton>("AID_RADIO");
    ASSERT_NE(pRadio, nullptr);
    // The deselect interaction names the same radio button and also hides the box, but it was
    // skipped, so this command comes from the selection.
    EXPECT_NE(dynamic_cast<CGUISetObjectStateCmd*>(pRadio->GetCommand()), nullptr);
    // The dialog runs the entry's commands when it is made, and on no other
    // event: the box, hidden, shows again.
    CGUIObject* pDialog = DialogList().GetDialog(Utf8Text("Main"));
    ASSERT_NE(pDialog, nullptr);
    // The entry's commands hang on the dialog itself, since the trigger names no component.
    auto* pBehaviour = dynamic_cast<CGUISingleCmdBehaviour*>(pDialog->GetBehaviour());
    ASSERT_NE(pBehaviour, nullptr);
    CGUIObject* pBox = Object("AID_BOX");
    ASSERT_NE(pBox, nullptr);
    CGUICommandHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    // Run as the player runs it: the editor's canvas holds what its objects
    // run.
    pHandler->SetObjectGate(CGUICommandHandler::ObjectGate_t());
    // It stands in no radio-button group, and only a group selects a radio
    // button that is clicked: the framework tells no selection of it, and
    // each click runs the command, also on one that is selected.
    auto* pRadioButton = dynamic_cast<CGUIBaseRadioButton*>(pRadio);
    ASSERT_NE(pRadioButton, nullptr);
    EXPECT_EQ(dynamic_cast<CGUIRadioButtonGroup*>(pRadio->GetParent()), nullptr);
    for (const bool bSelected : {false, true})
    {
        // Both states are set by hand and the box is shown again each round, so a hide left over
        // from the first round cannot pass for the second.
        pRadioButton->SetSelected(bSelected);
        pBox->SetInvisible(false);
        pRadio->DoClick(0.0f, 0.0f);
        pHandler->Process();
        EXPECT_TRUE(pBox->IsInvisible()) << "selected " << bSelected;
        // The click has run the command but has not touched the selection, as no group is there to
        // change it.
        EXPECT_EQ(pRadioButton->IsSelected(), bSelected);
    }
    // Hidden first, so that an entry command set off by the click event below would show up as a
    // visible box.
    pBox->SetInvisible(true);
    pBehaviour->ExecuteCmd(BT_CLICK);
    pHandler->Process();
    EXPECT_TRUE(pBox->IsInvisible());
    // The written dialog, made again, runs them.
    Workspace().FlushDialogsToMemFiles();
    // Making the copy is what sets off the entry's commands; no event is sent by hand. The flush
    // has to come first, or the copy would not be made from the written dialog.
    std::unique_ptr<CGUICompositeObject> pCopy(DialogList().CreateDialogCopy(Utf8Text("Main")));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(dynamic_cast<CGUISingleCmdBehaviour*>(pCopy->GetBehaviour()), nullptr);
    for (int i = 0; i < 4; ++i)
        pHandler->Process();
    // pBox was fetched before the copy was made and was hidden until now, so only the entry's show
    // can have brought it back.
    EXPECT_FALSE(pBox->IsInvisible());
}

TEST_F(TouchGfxInteractionsTest, EasingsAreLookedUpByNameAndOption)
{
    struct Case
    {
        const char* pEasing;
        const char* pOption;
        int iType;
    };
    // Name and option are looked up as a pair, and a pair that is not known gives EASE_NONE, as
    // "Bounce" with "OutIn" does. Linear is found by its name alone, whatever the option. The last
    // row keeps the two apart: an empty name with the option "Linear" would read the same if they
    // were merely joined, yet it must not be found.
    const Case cases[] = {
        {"Linear", "Anything", CGUIEasing::EASE_LINEAR}, {"Cubic", "InOut", CGUIEasing::EASE_IN_OUT_CUBIC},
        {"Back", "InOut", CGUIEasing::EASE_IN_OUT_BACK},  {"Bounce", "OutIn", CGUIEasing::EASE_NONE},
        {"Linear", "", CGUIEasing::EASE_LINEAR},          {"", "Linear", CGUIEasing::EASE_NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Importer().GetEasingType(c.pEasing, c.pOption), c.iType) << c.pEasing << c.pOption;
}

} // namespace

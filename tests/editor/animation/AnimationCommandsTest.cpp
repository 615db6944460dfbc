/*
 * Checks that the animation editor's commands pass their request on to an executor, here a
 * recorder that writes the operations asked of it down as text. A test builds a command, lets the
 * GUI's command handler run it and compares the recorder's log with the expected lines. Message
 * boxes are caught by a presenter and error output by a second log, so a test can also show that
 * nothing else happened. Renaming does more than forward: it checks the new name first and catches
 * what the executor throws. The logs grow during a test, so they are cleared before a step that is
 * measured alone.
 */
#include "AnimationChainModifier.h"
#include "AnimationExecutorTestSupport.h"
#include "AnimationModifier.h"
#include "AppendAnimationCmd.h"
#include "AppendNewAnimationCmd.h"
#include "ApplyStartValuesCmd.h"
#include "ApplyTargetValuesCmd.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "ConfirmDeleteAnimationChainCmd.h"
#include "ConfirmDeleteAnimationCmd.h"
#include "ConnectToAnimationObjectCmd.h"
#include "CopyAnimationChainCmd.h"
#include "CopyAnimationCmd.h"
#include "DeleteAnimationChainCmd.h"
#include "DeleteAnimationCmd.h"
#include "DisconnectFromAnimationObjectCmd.h"
#include "JumpToStartCmd.h"
#include "MessageBoxCmd.h"
#include "NewAnimationChainCmd.h"
#include "PauseAnimationCmd.h"
#include "PlayAnimationCmd.h"
#include "RecordAnimationCmd.h"
#include "RenameAnimationChainCmd.h"
#include "StopAnimationCmd.h"
#include "TimelineEditorTestSupport.h"
#include "ToggleReapeatModeAnimationChainCmd.h"
#include "ToggleTimelineSnappingCmd.h"
#include "ZoomInTimeLineViewCmd.h"
#include "ZoomOutTimeLineViewCmd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace animation_commands_test
{

using CommandPtr = NSmartPtr::SharedPtr<CGUICommand>;

// A box the rename command queued, as it reached the user.
struct ShownBox
{
    Qo_Int32 iIcon;
    std::string title;
    std::string message;
    std::vector<Qo_Int32> buttonTexts;
    // True as soon as one button carries a command, whichever it is.
    bool bAnyCommand;
};

// The editor with its language file, the commands run by its command
// handler as the main loop runs them, and the boxes answered by nobody.
class AnimationCommandsTest : public TimelineEditorTest
{
protected:
    // The base goes first because the presenter and the emptied log build on the editor it sets
    // up.
    void SetUp() override
    {
        TimelineEditorTest::SetUp();
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            // The box is only lent for this call, so its texts are copied out as UTF-8 for the
            // checks that come after it.
            ShownBox shown{box.GetIconImageID(), ToUtf8(box.GetTitle()), ToUtf8(box.GetMessage()), {}, false};
            for (const qev::MessageBoxCmd::Button_t& button : box.GetButtons())
            {
                shown.buttonTexts.push_back(button.iTextID);
                shown.bAnyCommand = shown.bAnyCommand || button.pCommand.Get() != nullptr;
            }
            m_Boxes.push_back(shown);
            // -1 picks none of the buttons, so no button's command follows. What a click would
            // have run is known only through bAnyCommand.
            return -1;
        });
        // Lines logged during set-up must not count: the tests expect this log to be empty or to
        // hold exact lines.
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // The presenter is static and its lambda holds this fixture's address. Left in place, a
        // box shown after the test would write into a destroyed m_Boxes.
        qev::MessageBoxCmd::ResetPresenter();
        TimelineEditorTest::TearDown();
    }

    static CGUICommandHandler* Handler() { return CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    // Queued, then the handler's turns until it and what it queued ran.
    void Run(CGUICommand* pCommand)
    {
        // The shared pointer takes ownership here, so the command must come from new, and a caller
        // must not touch its pointer after Run.
        Handler()->Execute(CommandPtr(pCommand));
        RunQueued();
    }
    void RunQueued()
    {
        // A refused rename queues its box while it is itself being run, so one turn may not be
        // enough. The number of turns is fixed: a longer series of commands queueing one another
        // would need more.
        for (int i = 0; i < 3; ++i)
            Handler()->Process();
    }

    ExecutorLog m_Executor;
    std::vector<ShownBox> m_Boxes;
};

// Covers the commands that need nothing but an executor. Appending a given animation and renaming
// a chain take further arguments and have their own tests below.
TEST_F(AnimationCommandsTest, EveryCommandAsksItsOneOperationOfTheExecutor)
{
    using Factory = std::function<CGUICommand*(qev::AnimationCmdExecutor*)>;
    struct Case
    {
        const char* tagName;
        // Called twice for a row, with the recorder and with null, since Run uses up the command
        // it is given.
        Factory make;
        const char* operation;
    };
    const Case cases[] = {
        {"NewAnimationChainCmd", [](auto* p) { return new qev::NewAnimationChainCmd(p); }, "NewAnimationChain"},
        {"ConfirmDeleteAnimationChainCmd", [](auto* p) { return new qev::ConfirmDeleteAnimationChainCmd(p); },
         "ConfirmDeleteAnimationChains"},
        {"DeleteAnimationChainCmd", [](auto* p) { return new qev::DeleteAnimationChainCmd(p); },
         "DeleteAnimationChains"},
        {"CopyAnimationChainCmd", [](auto* p) { return new qev::CopyAnimationChainCmd(p); }, "CopyAnimationChains"},
        {"ToggleReapeatModeAnimationChainCmd",
         [](auto* p) { return new qev::ToggleReapeatModeAnimationChainCmd(p); }, "ToggleRepeatMode"},
        {"AppendNewAnimationCmd", [](auto* p) { return new qev::AppendNewAnimationCmd(p); }, "AppendNewAnimation"},
        {"ConfirmDeleteAnimationCmd", [](auto* p) { return new qev::ConfirmDeleteAnimationCmd(p); },
         "ConfirmDeleteAnimations"},
        {"DeleteAnimationCmd", [](auto* p) { return new qev::DeleteAnimationCmd(p); }, "DeleteAnimations"},
        {"CopyAnimationCmd", [](auto* p) { return new qev::CopyAnimationCmd(p); }, "CopyAnimations"},
        {"ApplyStartValuesCmd", [](auto* p) { return new qev::ApplyStartValuesCmd(p); }, "ApplyStartValues"},
        {"ApplyTargetValuesCmd", [](auto* p) { return new qev::ApplyTargetValuesCmd(p); }, "ApplyTargetValues"},
        {"ConnectToAnimationObjectCmd", [](auto* p) { return new qev::ConnectToAnimationObjectCmd(p); },
         "ConnectToAnimationObject"},
        {"DisconnectFromAnimationObjectCmd", [](auto* p) { return new qev::DisconnectFromAnimationObjectCmd(p); },
         "DisconnectFromAnimationObject"},
        {"PlayAnimationCmd", [](auto* p) { return new qev::PlayAnimationCmd(p); }, "PlayAnimation"},
        {"PauseAnimationCmd", [](auto* p) { return new qev::PauseAnimationCmd(p); }, "PauseAnimation"},
        {"StopAnimationCmd", [](auto* p) { return new qev::StopAnimationCmd(p); }, "StopAnimation"},
        {"RecordAnimationCmd", [](auto* p) { return new qev::RecordAnimationCmd(p); }, "RecordAnimation"},
        {"JumpToStartCmd", [](auto* p) { return new qev::JumpToStartCmd(p); }, "JumpToStart"},
        {"ToggleTimelineSnappingCmd", [](auto* p) { return new qev::ToggleTimelineSnappingCmd(p); },
         "ToggleTimelineSnapping"},
        {"ZoomInTimeLineViewCmd", [](auto* p) { return new qev::ZoomInTimeLineViewCmd(p); }, "ZoomInTimeLineView"},
        {"ZoomOutTimeLineViewCmd", [](auto* p) { return new qev::ZoomOutTimeLineViewCmd(p); },
         "ZoomOutTimeLineView"},
    };
    for (const Case& c : cases)
    {
        m_Executor.log.clear();
        CGUICommand* pCommand = c.make(&m_Executor);
        // The getters are read before Run, which gives the command away.
        EXPECT_EQ(ToUtf8(pCommand->GetTagName()), c.tagName);
        EXPECT_EQ(pCommand->GetPriority(), 0u) << c.tagName;
        EXPECT_EQ(pCommand->GetTimeToWait(), 0u) << c.tagName;
        EXPECT_TRUE(pCommand->IsFinished()) << c.tagName;
        Run(pCommand);
        // The whole log is compared, so a second operation fails the test just as a missing or
        // wrong one does.
        EXPECT_EQ(m_Executor.log, std::vector<std::string>{c.operation}) << c.tagName;

        // Without an executor: nothing.
        m_Executor.log.clear();
        Run(c.make(nullptr));
        EXPECT_TRUE(m_Executor.log.empty()) << c.tagName;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

// The button shares ownership of its command, and a click leaves the running to the handler, hence
// RunQueued after each one.
TEST_F(AnimationCommandsTest, AButtonRunsItsCommandWhenClicked)
{
    auto* pPlay = new CGUIButton(m_pArea, 10.0f, 10.0f, 60.0f, 20.0f, Qo_String("play"),
                                 CommandPtr(new qev::PlayAnimationCmd(&m_Executor)), 766);
    auto* pZoom = new CGUIButton(m_pArea, 100.0f, 10.0f, 60.0f, 20.0f, Qo_String("zoom in"),
                                 CommandPtr(new qev::ZoomInTimeLineViewCmd(&m_Executor)), 790);
    (void)pPlay;
    (void)pZoom;
    // The middle of the first button: 10 + 60 / 2 = 40 across and 10 + 20 / 2 = 20 down. The
    // second one's middle is at 100 + 60 / 2 = 130.
    Click(40, 20);
    RunQueued();
    Click(130, 20);
    RunQueued();
    // Clicked a second time, the button must still have its command after the first run.
    Click(40, 20);
    RunQueued();
    EXPECT_EQ(m_Executor.log, (std::vector<std::string>{"PlayAnimation", "ZoomInTimeLineView", "PlayAnimation"}));
}

TEST_F(AnimationCommandsTest, TheAppendCommandHandsTheChainItsAnimation)
{
    // The 7 and the name "segment" come back in the recorded line, which shows that the executor
    // got these two objects.
    qev::AnimationChainModifier chain(7);
    qev::AnimationModifier animation(nullptr);
    animation.SetName(Qo_String("segment"));
    // Chain and animation live on the stack and outlast the command, so it may only point to them
    // and must not delete them.
    auto* pCommand = new qev::AppendAnimationCmd(&m_Executor, &chain, &animation);
    EXPECT_EQ(pCommand->GetChain(), &chain);
    EXPECT_EQ(pCommand->GetAnimation(), &animation);
    Run(pCommand);
    EXPECT_EQ(m_Executor.log, std::vector<std::string>{"AppendAnimation 7 segment"});
    m_Executor.log.clear();
    Run(new qev::AppendAnimationCmd(nullptr, &chain, &animation));
    EXPECT_TRUE(m_Executor.log.empty());
}

TEST_F(AnimationCommandsTest, AChainIsRenamedOnlyToACIdentifier)
{
    qev::AnimationChainModifier chain(3);
    // Underscores may stand anywhere, digits anywhere but first.
    for (const char* name : {"Intro", "_fade_2", "ANI_3_7"})
    {
        m_Executor.log.clear();
        Run(new qev::RenameAnimationChainCmd(&m_Executor, &chain, Utf8Text(name)));
        EXPECT_EQ(m_Executor.log, std::vector<std::string>{std::string("RenameAnimationChain 3 ") + name}) << name;
    }
    EXPECT_TRUE(m_Boxes.empty());

    // Refused: a warning with the OK button, which runs nothing.
    const std::string title = ToUtf8(qev::MessageBoxCmd::Text(qev::RenameAnimationChainCmd::REFUSED_TITLE_TEXT));
    const std::string message =
        ToUtf8(qev::MessageBoxCmd::Text(qev::RenameAnimationChainCmd::REFUSED_MESSAGE_TEXT));
    // Checked against literals, so that the comparisons below can't pass merely because both sides
    // are empty.
    EXPECT_EQ(title, "Invalid ID Name");
    EXPECT_EQ(message, "The name is not a valid C identifier");
    // A leading digit, a space, no character at all and a hyphen: one reason for refusal each.
    for (const char* name : {"1abc", "fade in", "", "fade-in"})
    {
        m_Executor.log.clear();
        m_Boxes.clear();
        Run(new qev::RenameAnimationChainCmd(&m_Executor, &chain, Utf8Text(name)));
        EXPECT_TRUE(m_Executor.log.empty()) << name;
        // Stops the test when no box came, because the next lines read m_Boxes[0].
        ASSERT_EQ(m_Boxes.size(), 1u) << name;
        EXPECT_EQ(m_Boxes[0].iIcon, 521) << name;
        EXPECT_EQ(m_Boxes[0].title, title) << name;
        EXPECT_EQ(m_Boxes[0].message, message) << name;
        EXPECT_EQ(m_Boxes[0].buttonTexts, std::vector<Qo_Int32>{6}) << name;
        EXPECT_FALSE(m_Boxes[0].bAnyCommand) << name;
    }

    // Without executor or chain: nothing, not even the box.
    m_Boxes.clear();
    m_Executor.log.clear();
    // The name is a bad one on purpose: a box would appear if the name were checked before the
    // executor.
    Run(new qev::RenameAnimationChainCmd(nullptr, &chain, Utf8Text("1abc")));
    // Here the name is valid, so only the absent chain can keep the request from the recorder.
    Run(new qev::RenameAnimationChainCmd(&m_Executor, nullptr, Utf8Text("Intro")));
    EXPECT_TRUE(m_Boxes.empty());
    EXPECT_TRUE(m_Executor.log.empty());
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(AnimationCommandsTest, AFailedRenameIsLoggedAndGoesNoFurther)
{
    qev::AnimationChainModifier chain(4);
    m_Executor.bThrowOnRename = true;
    // On the stack, so that its getters can be read after Do. Such a command must not go to Run,
    // whose shared pointer would delete it.
    qev::RenameAnimationChainCmd command(&m_Executor, &chain, Utf8Text("Outro"));
    EXPECT_NO_THROW(command.Do());
    // The request was recorded, so the exception came from the executor and not from the check of
    // the name.
    EXPECT_EQ(m_Executor.log, std::vector<std::string>{"RenameAnimationChain 4 Outro"});
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                               "ERROR: RenameAnimationChainCmd::Do: Caught an exception. Wrong AnimationChain ID?\n"});
    EXPECT_EQ(ToUtf8(command.GetNewName()), "Outro");
    EXPECT_EQ(command.GetChain(), &chain);

    // Run by the handler, the same: the handler hears of nothing.
    m_Log.lines.clear();
    Run(new qev::RenameAnimationChainCmd(&m_Executor, &chain, Utf8Text("Outro")));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                               "ERROR: RenameAnimationChainCmd::Do: Caught an exception. Wrong AnimationChain ID?\n"});
    EXPECT_TRUE(m_Boxes.empty());
}

} // namespace animation_commands_test

/*
 * Exercises the message box command without a real window: a presenter function stands in for the
 * user and returns the index of the button to press, and an environment stub decides whether a
 * main window exists. The first test runs a box with Do(), lets the shared command handler process
 * its queue, then compares the chosen index with the notes left by the button commands. Presenter,
 * handler and graphics environment are reached through shared state, so the fixture clears the
 * first two after each test and the environment test puts the old pointer back itself.
 */
#include "MessageBoxCmd.h"

#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGfxEnvNull.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Notes its name when it runs.
class MessageBoxNotingCmd : public CGUICommand
{
public:
    MessageBoxNotingCmd(std::vector<std::string>& notes, const char* pName)
        : CGUICommand(0, 0, true), m_Notes(notes), m_pName(pName)
    {
    }
    void Do() override { m_Notes.push_back(m_pName); }

private:
    std::vector<std::string>& m_Notes;
    // Kept as a bare pointer, so the name must outlive the command; the tests pass string
    // literals.
    const char* m_pName;
};

// An environment with or without a main window; the boxes only ask whether
// there is one.
class MessageBoxTestEnvironment : public CGfxEnvNull
{
public:
    explicit MessageBoxTestEnvironment(bool bWindow) : m_bWindow(bWindow) {}
    // The address of an int serves as a non-null window handle. It may be compared with null but
    // must not be used as a window.
    Qo_Window* GetWindowHandle() override { return m_bWindow ? reinterpret_cast<Qo_Window*>(&m_Stand) : nullptr; }

private:
    bool m_bWindow;
    int m_Stand = 0;
};

class MessageBoxCmdTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
    }
};

TEST_F(MessageBoxCmdTest, AQuestionNotesTheButtonThatClosedItAndRunsOnlyThatOnesCommand)
{
    struct Case
    {
        const char* what;
        int chosen;
        std::vector<std::string> run;
    };
    const Case cases[] = {
        {"the first button", 0, {"first"}},
        {"the second button", 1, {"second"}},
        {"closed without a button", -1, {}},
        {"an index beyond the buttons", 2, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> notes;
        qev::MessageBoxCmd::SetPresenter([&c](const qev::MessageBoxCmd&) { return c.chosen; });
        const auto button = [&notes](Qo_Int32 iTextID, const char* pName) {
            return qev::MessageBoxCmd::Button_t{iTextID,
                                                NSmartPtr::SharedPtr<CGUICommand>(new MessageBoxNotingCmd(notes, pName))};
        };
        qev::MessageBoxCmd box(qev::MessageBoxCmd::WARNING_ICON, 1, Qo_String("Sure?"),
                               {button(3, "first"), button(6, "second")});
        EXPECT_FALSE(box.WasShown()) << c.what;
        EXPECT_EQ(box.GetChosenButton(), -1) << c.what;
        box.Do();
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
        EXPECT_TRUE(box.WasShown()) << c.what;
        // The index is reported just as the presenter gave it, even 2 for a box with two buttons,
        // whose valid indexes are 0 and 1; in that case no command runs.
        EXPECT_EQ(box.GetChosenButton(), c.chosen) << c.what;
        EXPECT_EQ(notes, c.run) << c.what;
    }
}

TEST_F(MessageBoxCmdTest, OnlyAPresenterOrAMainWindowMakesAQuestionReachSomeone)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGfxEnv* pOld = pRegistry->HasGfxEnv() ? pRegistry->GetGfxEnv() : nullptr;
    struct Case
    {
        const char* what;
        bool bWindow;
        bool bPresenter;
        bool bCanAsk;
    };
    const Case cases[] = {
        {"neither", false, false, false},
        {"a main window", true, false, true},
        {"a presenter", false, true, true},
    };
    for (const Case& c : cases)
    {
        auto pEnvironment = std::make_unique<MessageBoxTestEnvironment>(c.bWindow);
        pRegistry->SetGfxEnv(pEnvironment.get());
        if (c.bPresenter)
            qev::MessageBoxCmd::SetPresenter([](const qev::MessageBoxCmd&) { return 0; });
        else
            qev::MessageBoxCmd::ResetPresenter();
        EXPECT_EQ(qev::MessageBoxCmd::CanAsk(), c.bCanAsk) << c.what;
        // The environment is destroyed at the end of this round, so the registry must let go of
        // its pointer first.
        pRegistry->SetGfxEnv(pOld);
    }
}

} // namespace

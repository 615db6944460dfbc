// The about window as the help menu shows it and the console tool window
// with the log lines the trace writes into it, driven through the event
// handler.

#include "CGUI.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIComponentRegistry.h"
#include "CGUIMultiLineEdit.h"
#include "CGUITrace.h"
#include "ConsoleDialog.h"
#include "EditorWindowTest.h"
#include "HelpLinkMap.h"
#include "MyGUI.h"
#include "ShowModalDialogCmd.h"
#include "ToolTip.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace about_and_console_test
{

constexpr Qo_Int32 ABOUT_WINDOW = 832;
constexpr Qo_Int32 CONSOLE_WINDOW = 868;

class AboutAndConsoleTest : public EditorWindowTest
{
protected:
    // Tall enough for the whole about window.
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor(nullptr, 1280, 1024);
        LoadNumberedTexts();
        m_pDriver = std::make_unique<EditorWindowDriver>(*m_pGui);
    }
    void ShowAbout()
    {
        Driver().Execute(new qev::ShowModalDialogCmd(ABOUT_WINDOW, 0, 4));
        ASSERT_TRUE(Driver().IsOpen(ABOUT_WINDOW));
    }
    CGUICompositeObject& AboutClient()
    {
        return *dynamic_cast<qev::Window&>(Driver().Window(ABOUT_WINDOW)).GetClientArea();
    }
    // The texts of the window's text fields, top to bottom, left to right.
    std::vector<std::string> AboutTexts()
    {
        std::vector<std::string> texts;
        CGUICompositeObject& client = AboutClient();
        for (unsigned i = 0; i < client.GetChildCount(); ++i)
            if (auto* pField = dynamic_cast<CGUIBaseTextField*>(client.GetChild(i)))
                texts.push_back(Label(pField));
        return texts;
    }
    CGUIMultiLineEdit& ConsoleText()
    {
        return *Driver().Control<CGUIMultiLineEdit>(CONSOLE_WINDOW, qev::ConsoleDialog::TEXT_AREA_ID);
    }
};

TEST_F(AboutAndConsoleTest, TheAboutWindowShowsTheVersionsAndClosesByOkEscapeAndReturn)
{
    ShowAbout();
    const std::string shortVersion = ToUtf8(qev::MyGUI::GetVersionString(false));
    const std::string longVersion = ToUtf8(qev::MyGUI::GetVersionString(true));
    EXPECT_EQ(longVersion.rfind(shortVersion + ".", 0), 0u) << longVersion;
    EXPECT_EQ(AboutTexts(), (std::vector<std::string>{"Veltra Streaming Editor (QEV)", "Version " + shortVersion,
                                                      "Veltra Version:", ToUtf8(CGUI::GetVersionString()),
                                                      "QEV Version:", longVersion}));
    CGUIObject* pOk = AboutClient().GetObjectByID(842, false);
    ASSERT_NE(pOk, nullptr);
    EXPECT_EQ(Label(pOk), "T6");
    EXPECT_EQ(pOk->GetXPos(), AboutClient().GetWidth() - 110.0f);
    EXPECT_EQ(pOk->GetYPos(), AboutClient().GetHeight() - 30.0f);
    Qo_String link;
    ASSERT_TRUE(HelpLinkMap::GetLink(ABOUT_WINDOW, link));
    EXPECT_EQ(ToUtf8(link), "qev-manual/menu/help");

    Driver().Click(ABOUT_WINDOW, 842);
    EXPECT_FALSE(Driver().IsOpen(ABOUT_WINDOW));
    for (int iKey : {GK_ESCAPE, GK_ACTION})
    {
        ShowAbout();
        // Shown again, the window is built once.
        EXPECT_EQ(AboutTexts().size(), 6u);
        Driver().Key(ABOUT_WINDOW, iKey);
        EXPECT_FALSE(Driver().IsOpen(ABOUT_WINDOW)) << iKey;
    }
}

// The trace's lines arrive in the text area; the clear button empties it,
// an empty one too, without a word in the log.
TEST_F(AboutAndConsoleTest, TheConsoleShowsTheLogAndItsButtonClearsIt)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", Qo_String("console line\n"), "", "");
    EXPECT_NE(ToUtf8(ConsoleText().GetText()).find("console line"), std::string::npos);
    EXPECT_EQ(Driver().Control<CGUIButton>(CONSOLE_WINDOW, qev::ConsoleDialog::CLEAR_BUTTON_ID) != nullptr, true);
    m_Log.lines.clear();
    Driver().Click(CONSOLE_WINDOW, qev::ConsoleDialog::CLEAR_BUTTON_ID);
    EXPECT_EQ(ToUtf8(ConsoleText().GetText()), "");
    Driver().Click(CONSOLE_WINDOW, qev::ConsoleDialog::CLEAR_BUTTON_ID);
    EXPECT_EQ(ToUtf8(ConsoleText().GetText()), "");
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

// The text area follows the window's size; the clear button keeps to the
// lower right corner.
TEST_F(AboutAndConsoleTest, TheConsoleTextFollowsTheWindowAndTheButtonItsCorner)
{
    auto& window = dynamic_cast<qev::Window&>(Driver().Window(CONSOLE_WINDOW));
    CGUIObject& clear = *Driver().Control<CGUIObject>(CONSOLE_WINDOW, qev::ConsoleDialog::CLEAR_BUTTON_ID);
    const float fTextWidth = ConsoleText().GetWidth();
    const float fTextHeight = ConsoleText().GetHeight();
    const float fRight = window.GetAbsRect().x2 - clear.GetAbsRect().x2;
    const float fBottom = window.GetAbsRect().y2 - clear.GetAbsRect().y2;
    window.SetWidth(window.GetWidth() + 60.0f);
    window.SetHeight(window.GetHeight() + 40.0f);
    m_pGui->RunOnce();
    EXPECT_EQ(ConsoleText().GetWidth(), fTextWidth + 60.0f);
    EXPECT_EQ(ConsoleText().GetHeight(), fTextHeight + 40.0f);
    EXPECT_EQ(window.GetAbsRect().x2 - clear.GetAbsRect().x2, fRight);
    EXPECT_EQ(window.GetAbsRect().y2 - clear.GetAbsRect().y2, fBottom);
}

} // namespace about_and_console_test

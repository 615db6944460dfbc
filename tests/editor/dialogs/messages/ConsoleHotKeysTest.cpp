// The console window's text with the keyboard: a click into it gives it the
// keys; the keys that move, select and copy in it stay in it, every other
// key goes on to the editor's hot keys (Control+E opens the export window).

#include "CGUIClipboard.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIMultiLineEdit.h"
#include "CGUITrace.h"
#include "ConsoleDialog.h"
#include "ConsoleTextArea.h"
#include "DialogManager.h"
#include "EditingSessionTest.h"
#include "MyGUI.h"

#include <gtest/gtest.h>

#include <string>

namespace console_hot_keys_test
{

constexpr ObjectHandle_t CONSOLE_WINDOW = 868;
constexpr ObjectHandle_t EXPORT_DIALOG = 502;

class ConsoleHotKeysTest : public EditingSessionTest
{
protected:
    qev::ConsoleTextArea& Text()
    {
        auto* pText = dynamic_cast<qev::ConsoleTextArea*>(
            m_pGui->GetObjectByID(qev::ConsoleDialog::TEXT_AREA_ID, false));
        EXPECT_NE(pText, nullptr);
        return *pText;
    }
    bool Open(Qo_Int32 window) { return m_pGui->GetDialogManager()->IsModal(window); }
    // A click into the console's text: it has the keyboard.
    void FocusText()
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", Qo_String("first console line\n"), "", "");
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", Qo_String("second console line\n"), "", "");
        Turns();
        ASSERT_FALSE(Text().IsInvisible());
        ClickOn(Text());
        ASSERT_TRUE(HasKeyboard());
    }
    // The focus is on the text or on one of its lines.
    bool HasKeyboard()
    {
        for (CGUIObject* pObject = Events().GetFocussedObject(); pObject != nullptr; pObject = pObject->GetParent())
            if (pObject == &Text())
                return true;
        return false;
    }
};

TEST_F(ConsoleHotKeysTest, ControlEOpensTheExportWindowWhileTheConsoleTextHasTheKeyboard)
{
    FocusText();
    ASSERT_FALSE(Open(EXPORT_DIALOG));
    Key(GK_E, CGUIEvent::MOD_CONTROL);
    Turns();
    EXPECT_TRUE(Open(EXPORT_DIALOG));
}

// The text keeps the keys it acts on: Control+A selects its lines and the
// copy puts them on the clipboard; no hot key of the same keys runs.
TEST_F(ConsoleHotKeysTest, TheTextKeepsTheKeysItActsOn)
{
    FocusText();
    const std::string before = ToUtf8(Text().GetText());
    for (int iKey : {GK_DOWN, GK_UP, GK_LEFT, GK_RIGHT, GK_HOME, GK_END, GK_PAGEDOWN, GK_PAGEUP, GK_SELECT_ALL})
    {
        Key(iKey);
        EXPECT_TRUE(HasKeyboard()) << iKey;
    }
    EXPECT_TRUE(Text().HasSelection());
    Key(GK_COPY);
    EXPECT_NE(ToUtf8(CGUIComponentRegistry::GetInstance()->GetClipboard()->GetText()).find("second console line"),
              std::string::npos);
    for (int iKey : {GK_DELETE, GK_BACKSPACE, GK_CUT, GK_PASTE, GK_ACTION})
        Key(iKey);
    EXPECT_EQ(ToUtf8(Text().GetText()), before);
    EXPECT_TRUE(HasKeyboard());
    for (int iKey : {GK_DELETE, GK_ACTION, GK_ESCAPE})
        EXPECT_TRUE(qev::ConsoleTextArea::TakesKey(iKey)) << iKey;
    for (int iKey : {GK_E, GK_K, GK_S, GK_Z, GK_F1, GK_TAB})
        EXPECT_FALSE(qev::ConsoleTextArea::TakesKey(iKey)) << iKey;
}

} // namespace console_hot_keys_test

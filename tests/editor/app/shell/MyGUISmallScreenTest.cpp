// The editor on a 1024 x 768 screen, the smallest one it is used on: the
// tool bar, the attribute window and the dialogs stay usable.
#include "MyGUITestSupport.h"

#include "AttributeView.h"
#include "CGUIButton.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUITimer.h"
#include "CGfxEnvWin.h"
#include "DialogManager.h"
#include "MainWindowStandIn.h"
#include "Qo_Message.h"
#include "ScopedEnvironmentVariable.h"
#include "ShowModalDialogCmd.h"
#include "Window.h"
#include "WindowBar.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr float SCREEN_WIDTH = 1024.0f;
constexpr float SCREEN_HEIGHT = 768.0f;
constexpr ObjectHandle_t FIRST_TOOL_BUTTON = 99;
constexpr ObjectHandle_t LAST_TOOL_BUTTON = 130;
constexpr ObjectHandle_t SETTINGS_BUTTON = 129;
constexpr ObjectHandle_t EXPORT_DIALOG = 502;
constexpr ObjectHandle_t EXPORT_CANCEL_BUTTON = 506;

class MyGUISmallScreenTest : public MyGUITest
{
protected:
    RecordingGfxWrap* NewGfx() override
    {
        return new RecordingGfxWrap(static_cast<Qo_UInt32>(SCREEN_WIDTH), static_cast<Qo_UInt32>(SCREEN_HEIGHT));
    }
    qev::MyGUI* Make(qev::CommandLineHandler* pHandler) override
    {
        return new qev::MyGUI(0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, 1, pHandler);
    }

    static void Resize(int iWidth, int iHeight)
    {
        Qo_Message message;
        message.uiMessage = QO_WM_SIZE;
        message.lParam = Qo_MakeLParam(iWidth, iHeight);
        CGfxEnvWin::GfxEnvWndProc(message);
    }

    // Whether the object lies wholly inside the visible part of its parent.
    static bool InsideParent(const CGUIObject* pObject)
    {
        const CGUIObject* pParent = pObject->GetParent();
        return pParent != nullptr && pObject->GetXPos() >= 0.0f && pObject->GetYPos() >= 0.0f &&
               pObject->GetXPos() + pObject->GetWidth() <= pParent->GetWidth() &&
               pObject->GetYPos() + pObject->GetHeight() <= pParent->GetHeight();
    }

    void Press(int iKey)
    {
        CGUIKeyboardEvent down(CGUIEvent::KEY_DOWN, 0, 0, iKey);
        Registry()->GetEventHandler()->HandleEvent(&down);
        CGUIKeyboardEvent up(CGUIEvent::KEY_UP, 0, 0, iKey);
        Registry()->GetEventHandler()->HandleEvent(&up);
        m_pGui->RunOnce();
    }
};

TEST_F(MyGUISmallScreenTest, EveryToolBarButtonShowsWholeAndTheRowsKeepTheirDistanceWhereTheyFit)
{
    qev::MyGUI& gui = Start();
    gui.RunOnce();
    const auto checkRows = [&](const std::string& screen) {
        float fPreviousBottom = 0.0f;
        for (ObjectHandle_t id = FIRST_TOOL_BUTTON; id <= LAST_TOOL_BUTTON; ++id)
        {
            const CGUIObject* pButton = gui.GetObjectByID(id, false);
            ASSERT_NE(pButton, nullptr) << id;
            EXPECT_TRUE(InsideParent(pButton)) << screen << ": button " << id << " at y " << pButton->GetYPos()
                                               << " in a client area of " << pButton->GetParent()->GetHeight();
        }
        // Left buttons of consecutive rows, in the order of the bar.
        for (ObjectHandle_t id : {99, 101, 103, 105, 107, 109, 111, 124, 113, 115, 118, 119, 121, 123, 127, 129})
        {
            const CGUIObject* pButton = gui.GetObjectByID(id, false);
            EXPECT_GE(pButton->GetYPos(), fPreviousBottom) << screen << ": button " << id << " overlaps the row above";
            fPreviousBottom = pButton->GetYPos() + pButton->GetHeight();
        }
    };
    checkRows("1024 x 768");
    // The first row stays where it was; the last one moved up to fit.
    EXPECT_EQ(gui.GetObjectByID(FIRST_TOOL_BUTTON, false)->GetYPos(), 6.0f);
    EXPECT_LT(gui.GetObjectByID(SETTINGS_BUTTON, false)->GetYPos(), 684.0f);

    // On a taller screen the rows are 42 pixels apart again, the settings
    // button at 684.
    Resize(1600, 1000);
    gui.RunOnce();
    checkRows("1600 x 1000");
    EXPECT_EQ(gui.GetObjectByID(SETTINGS_BUTTON, false)->GetYPos(), 684.0f);
    EXPECT_EQ(gui.GetObjectByID(127, false)->GetYPos(), 634.0f);
}

TEST_F(MyGUISmallScreenTest, TheAttributeValuesStartInsideTheAttributeWindow)
{
    // A first start: the tool windows docked in their default arrangement.
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", m_Dir.string().c_str());
    MainWindowStandIn window;
    qev::MyGUI& gui = Start();
    gui.RunOnce();
    const auto* pView = dynamic_cast<qev::AttributeView*>(gui.GetObjectByID(60, false));
    ASSERT_NE(pView, nullptr);
    const auto valueStart = [&] {
        return pView->GetColumnWidth(0) + pView->GetColumnWidth(1) + 2.0f * pView->GetGridLineWidth();
    };
    const float fVisible = pView->GetClippingContainer()->GetWidth();
    // A good part of the value column shows beside the names.
    EXPECT_LE(valueStart() + 80.0f, fVisible) << "names " << pView->GetColumnWidth(1) << " in " << fVisible;
    EXPECT_GE(pView->GetColumnWidth(1), 80.0f);
    // The value column ends inside the window, its buttons in sight.
    EXPECT_LE(valueStart() + pView->GetColumnWidth(2), fVisible) << "values " << pView->GetColumnWidth(2);
    EXPECT_GE(pView->GetColumnWidth(2), 60.0f);

    // With room enough the names have their full width again.
    Resize(1600, 1000);
    gui.RunOnce();
    EXPECT_EQ(pView->GetColumnWidth(1), 150.0f);
    EXPECT_LE(valueStart() + 120.0f, pView->GetClippingContainer()->GetWidth());
    // The settings file is written into the test's folder, while the
    // variable still names it.
    m_pGui.reset();
}

TEST_F(MyGUISmallScreenTest, ADialogTallerThanTheWorkAreaShrinksToItWithItsButtonsInViewAndEscapeEndsIt)
{
    qev::MyGUI& gui = Start();
    gui.RunOnce();
    qev::DialogManager* pDialogs = gui.GetDialogManager();
    auto* pWindow = dynamic_cast<qev::Window*>(pDialogs->GetDialogWindow(EXPORT_DIALOG));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_NE(pWindow->GetWindowBar(), nullptr);
    CGUIScrollView* pWorkArea = gui.GetMainScrollView();
    // Registered centred, a dialog larger than its parent starts at its
    // corner rather than above and left of it.
    EXPECT_GE(pWindow->GetXPos(), 0.0f);
    EXPECT_GE(pWindow->GetYPos(), 0.0f);

    struct Case
    {
        const char* name;
        int iPositionMode;
    };
    const Case cases[] = {{"centred", qev::DialogManager::POSITION_CENTRE},
                          {"brought into view", qev::DialogManager::POSITION_INTO_VIEW},
                          {"top right", qev::DialogManager::POSITION_TOP_RIGHT}};
    for (const Case& c : cases)
    {
        qev::ShowModalDialogCmd show(EXPORT_DIALOG, 0, c.iPositionMode);
        show.Do();
        // As the export command does: the focus on its Cancel button, at the
        // dialog's bottom.
        if (CGUIObject* pCancel = pWindow->GetObjectByID(EXPORT_CANCEL_BUTTON, false))
            pCancel->RequestFocus();
        for (int i = 0; i < 20; ++i)
        {
            Registry()->GetTimer()->Process();
            gui.RunOnce();
        }
        ASSERT_FALSE(pWindow->IsInvisible()) << c.name;
        const CGUIRect visible = pWorkArea->GetClippingContainer()->GetAbsRect();
        const CGUIRect bar = pWindow->GetWindowBar()->GetAbsRect();
        EXPECT_GE(bar.y1, visible.y1) << c.name << ": the title bar is above the work area";
        EXPECT_LE(bar.y2, visible.y2) << c.name;
        EXPECT_GE(bar.x1, visible.x1) << c.name << ": the title bar starts left of the work area";
        EXPECT_GE(pWindow->GetXPos(), 0.0f) << c.name;
        EXPECT_GE(pWindow->GetYPos(), 0.0f) << c.name;
        // The window fits the work area: its content scrolls, its buttons
        // stay in view, and the work area needs no bar of its own.
        EXPECT_LE(pWindow->GetAbsRect().y2, visible.y2 + 0.5f) << c.name;
        const CGUIRect cancel = pWindow->GetObjectByID(EXPORT_CANCEL_BUTTON, false)->GetAbsRect();
        EXPECT_GE(cancel.y1, bar.y2) << c.name;
        EXPECT_LE(cancel.y2, visible.y2) << c.name;
        ASSERT_NE(pWindow->GetContentView(), nullptr) << c.name;
        EXPECT_FALSE(pWindow->GetContentView()->GetVerticalScrollBar()->IsInvisible()) << c.name;
        EXPECT_TRUE(pWorkArea->GetVerticalScrollBar()->IsInvisible()) << c.name;

        Press(GK_ESCAPE);
        EXPECT_TRUE(pWindow->IsInvisible()) << c.name << ": Escape does not end the dialog";
    }
}

} // namespace

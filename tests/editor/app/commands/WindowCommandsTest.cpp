// The commands of the window menu, the progress window's cancel button and
// the canvas view toggles.

#include "MyGUITestSupport.h"

#include "ArrangeWindowsCmd.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CancelProgressWindowCmd.h"
#include "DialogManager.h"
#include "DockDropTestSupport.h"
#include "DockableWindow.h"
#include "DockingManager.h"
#include "HandleMainWindowIconsCmd.h"
#include "HideModalDialogCmd.h"
#include "ProgressDialog.h"
#include "ShowWindowCmd.h"
#include "UserSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

// Mode 0 on a usable area of 1000 x 500: columns of 125, rows of 100. The
// dialog list and the hierarchy keep their minimum width of 200.
// The first column widens to the minimum width of the hierarchy window (its
// tool bar and its frame, 214 here), the windows beside it give way, so
// that none overlaps another. The last column likewise widens to the
// controls window's minimum width (its entries beside its bar, 168), the
// attributes and the console beside it give way.
const std::map<Qo_Int32, std::string> WINDOW_COMMANDS_STANDARD_PLACES = {
    {371, "0,0-214,200"},   {345, "214,0-625,400"},   {761, "625,0-832,400"}, {2, "832,0-1000,500"},
    {750, "0,200-214,500"}, {868, "214,400-832,500"}, {764, "hidden"}};

// The tool windows by DialogID.
const Qo_Int32 WINDOW_COMMANDS_TOOL_WINDOWS[] = {2, 345, 371, 750, 761, 764, 868};

class WindowCommandsTest : public MyGUITest
{
protected:
    // The work area of the tool windows, whose part beside its scroll bars
    // has the given size.
    void SetAreaSize(float fWidth, float fHeight)
    {
        auto* pArea = dynamic_cast<CGUIScrollView*>(m_pGui->GetObjectByID(866, false));
        ASSERT_NE(pArea, nullptr);
        pArea->SetWidth(fWidth + pArea->GetVerticalScrollBar()->GetWidth());
        pArea->SetHeight(fHeight + pArea->GetHorizontalScrollBar()->GetHeight());
    }
    qev::DialogManager& Dialogs() { return *m_pGui->GetDialogManager(); }
    CGUIObject* WindowOf(Qo_Int32 dialogID) { return Dialogs().GetDialogWindow(dialogID); }
    // "x1,y1-x2,y2" of a shown window, "hidden" otherwise.
    std::string Place(Qo_Int32 dialogID)
    {
        const CGUIObject* pWindow = WindowOf(dialogID);
        if (pWindow == nullptr)
            return "missing";
        if (pWindow->IsInvisible())
            return "hidden";
        return RecordingGfxWrap::Join({pWindow->GetXPos(), pWindow->GetYPos()}) + "-" +
               RecordingGfxWrap::Join(
                   {pWindow->GetXPos() + pWindow->GetWidth(), pWindow->GetYPos() + pWindow->GetHeight()});
    }
    std::map<Qo_Int32, std::string> Places()
    {
        std::map<Qo_Int32, std::string> places;
        for (Qo_Int32 dialogID : WINDOW_COMMANDS_TOOL_WINDOWS)
            places[dialogID] = Place(dialogID);
        return places;
    }
    // Docks the tool window into the empty dock area, as the end of a dock
    // drag over its centre does.
    bool DockInTheMiddle(Qo_Int32 dialogID)
    {
        qev::DockingManager* pManager = m_pGui->GetDockingManager();
        return DockToolWindowAtPoint(*m_pGui, m_pEditor->Gfx(), dynamic_cast<qev::DockableWindow*>(WindowOf(dialogID)),
                                     pManager->GetAbsXPos() + pManager->GetWidth() / 2.0f,
                                     pManager->GetAbsYPos() + pManager->GetHeight() / 2.0f);
    }
    bool AnyDocked()
    {
        for (Qo_Int32 dialogID : WINDOW_COMMANDS_TOOL_WINDOWS)
            if (auto* pWindow = dynamic_cast<qev::DockableWindow*>(WindowOf(dialogID)); pWindow != nullptr && pWindow->IsDocked())
                return true;
        return false;
    }
};

TEST_F(WindowCommandsTest, EachArrangementPlacesItsWindowsOnAnEightByFiveGrid)
{
    struct Case
    {
        Qo_Int32 mode;
        float fWidth;
        float fHeight;
        std::map<Qo_Int32, std::string> expected;
    };
    const Case cases[] = {
        {0, 1000, 500, WINDOW_COMMANDS_STANDARD_PLACES},
        // The remainder of 7 and 4 stays free at the right and the bottom.
        {0, 1007, 504, WINDOW_COMMANDS_STANDARD_PLACES},
        {1, 1000, 500,
         {{371, "hidden"},
          {2, "hidden"},
          {868, "hidden"},
          // Too narrow for the animation window (850) beside the hierarchy:
          // the animation window takes the whole width below, the
          // hierarchy moves up under the attributes. The area is lower than
          // the minimum heights of the right column need (125, 225 and 375):
          // the rows keep them, the animation window reaches below.
          {345, "0,0-750,350"},
          {761, "750,0-1000,125"},
          {764, "0,350-1000,725"},
          {750, "750,125-1000,350"}}},
        // Room enough beside each other: the rows below give the animation
        // window its minimum height of 375 (two rows are 346).
        {1, 1316, 866,
         {{371, "hidden"},
          {2, "hidden"},
          {868, "hidden"},
          {345, "0,0-984,490"},
          {761, "984,0-1312,490"},
          {764, "0,490-984,865"},
          {750, "984,490-1312,865"}}},
        {3, 1000, 500,
         {{764, "hidden"},
          {371, "hidden"},
          {750, "hidden"},
          {2, "hidden"},
          {868, "hidden"},
          {345, "0,0-750,500"},
          {761, "750,0-1000,500"}}},
    };
    for (const Case& c : cases)
    {
        Start();
        ASSERT_TRUE(DockInTheMiddle(761));
        SetAreaSize(c.fWidth, c.fHeight);
        qev::ArrangeWindowsCmd(c.mode).Do();
        EXPECT_EQ(Places(), c.expected) << "mode " << c.mode << " on " << c.fWidth << " x " << c.fHeight;
        EXPECT_FALSE(AnyDocked()) << c.mode;
        for (Qo_Int32 dialogID : WINDOW_COMMANDS_TOOL_WINDOWS)
            EXPECT_FALSE(Dialogs().IsModal(dialogID)) << c.mode << " " << dialogID;
    }
}

TEST_F(WindowCommandsTest, TheUndockOnlyArrangementLeavesTheWindowsWhereTheyAre)
{
    // The same docked start twice: once undocked by hand, once by the
    // command.
    std::map<Qo_Int32, std::string> undocked;
    for (bool bByCommand : {false, true})
    {
        Start();
        ASSERT_TRUE(DockInTheMiddle(761));
        ASSERT_TRUE(AnyDocked());
        if (bByCommand)
            qev::ArrangeWindowsCmd(qev::ArrangeWindowsCmd::MODE_UNDOCK_ONLY).Do();
        else
            m_pGui->GetDockingManager()->UndockAll();
        EXPECT_FALSE(AnyDocked()) << bByCommand;
        if (!bByCommand)
            undocked = Places();
    }
    EXPECT_EQ(Places(), undocked);
}

TEST_F(WindowCommandsTest, ShowWindowShowsAToolWindowNotModal)
{
    qev::MyGUI& gui = Start();
    Dialogs().HideDialog(868);
    ASSERT_EQ(Place(868), "hidden");
    qev::ShowWindowCmd(868).Do();
    EXPECT_NE(Place(868), "hidden");
    EXPECT_FALSE(Dialogs().IsModal(868));
    qev::HideModalDialogCmd(868).Do();
    EXPECT_EQ(Place(868), "hidden");
    // Unregistered IDs show and hide nothing.
    qev::ShowWindowCmd(4711).Do();
    qev::HideModalDialogCmd(4711).Do();
    EXPECT_EQ(gui.GetObjectByID(4711, false), nullptr);
}

TEST_F(WindowCommandsTest, CancelRaisesTheProgressWindowsCancelFlag)
{
    Start();
    auto* pProgress = dynamic_cast<qev::ProgressDialog*>(Dialogs().GetDialog(871));
    ASSERT_NE(pProgress, nullptr);
    pProgress->Show(Qo_String("T"), Qo_String("t"), 3, true);
    EXPECT_FALSE(pProgress->IsCancelled());
    qev::CancelProgressWindowCmd().Do();
    EXPECT_TRUE(pProgress->IsCancelled());
    pProgress->Hide();
    EXPECT_FALSE(pProgress->IsCancelled());
}

TEST_F(WindowCommandsTest, CancelWithoutApplicationDoesNothing)
{
    Start();
    m_pGui.reset();
    m_Log.lines.clear();
    qev::CancelProgressWindowCmd().Do();
    qev::ArrangeWindowsCmd(0).Do();
    qev::ShowWindowCmd(868).Do();
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
}

TEST_F(WindowCommandsTest, EachViewToggleFlipsItsOwnSetting)
{
    Start();
    qev::UserSettings& settings = *qev::UserSettings::GetInstance();
    struct Flags
    {
        bool guidelines;
        bool grid;
        bool coordinates;
        bool snap;
        bool operator==(const Flags&) const = default;
    };
    const auto flags = [&settings] {
        return Flags{settings.GetShowGuidelines(), settings.GetShowGrid(), settings.GetShowCoordinates(),
                     settings.GetSnapToGuidelines()};
    };
    struct Case
    {
        Qo_Int32 code;
        bool Flags::*flipped;
    };
    const Case cases[] = {{0, &Flags::guidelines},
                          {1, &Flags::grid},
                          {2, &Flags::coordinates},
                          {3, &Flags::snap},
                          {4, nullptr},
                          {-1, nullptr}};
    for (const Case& c : cases)
    {
        Flags expected = flags();
        if (c.flipped != nullptr)
            expected.*c.flipped = !(expected.*c.flipped);
        qev::HandleMainWindowIconsCmd(c.code).Do();
        EXPECT_TRUE(flags() == expected) << c.code;
    }
}

} // namespace

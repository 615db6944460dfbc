/*
 * Checks the editor's main window, built on a recording graphics back end of fixed size, against
 * exact pixel geometry, object IDs, text IDs and command codes. Most tests call Start to build the
 * application object, drive it through a window message, a mouse event or a command, run one pass
 * with RunOnce and read the object tree back. Rectangles are compared as joined strings relative
 * to the parent, so a window in the dock and a dialog in the scroll view count from different
 * origins. Tests that redirect the settings folder do so before Start and destroy the application
 * object before the variable is restored.
 */
#include "MyGUITestSupport.h"

#include "ArrangeWindowsCmd.h"
#include "CGUIButton.h"
#include "CGUIExpandingComposite.h"
#include "CGUIIconButton.h"
#include "CGUICommandHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUILayouterAnchor.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUISplitContainer.h"
#include "CGUIText.h"
#include "CGfxEnvWin.h"
#include "CGUIBaseTextField.h"
#include "CGUIResourceManager.h"
#include "CloseContextMenuCmd.h"
#include "ControlsWindow.h"
#include "ContextMenu.h"
#include "Dialog.h"
#include "DeleteSelectedObjectsCmd.h"
#include "DialogListControllerCmd.h"
#include "DialogManager.h"
#include "DockTreeText.h"
#include "DockableWindow.h"
#include "DockingManager.h"
#include "HandleMainWindowIconsCmd.h"
#include "MainWindowStandIn.h"
#include "QEVController.h"
#include "QEVMenuBar.h"
#include "QEVMouseCursorManager.h"
#include "Qo_Message.h"
#include "Qo_TestCursors.h"
#include "SelectAllCmd.h"
#include "ScopedEnvironmentVariable.h"
#include "SelectionPane.h"
#include "ShowModalDialogCmd.h"
#include "ShowRunSimulationDialogCmd.h"
#include "ToolTip.h"
#include "Window.h"
#include "WindowBar.h"
#include "WorkspaceController.h"
#include "WorkspaceControllerCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

// The size of the main window on the offscreen driver.
constexpr float WIDTH = 1200.0f;
constexpr float HEIGHT = 800.0f;

// The application object whose hierarchy shows a dialog of the test's own.
class EditingGUI : public qev::MyGUI
{
public:
    using qev::MyGUI::MyGUI;
    // The context-menu code asks this for the dialog under edit; null, the starting value, stands
    // for having none open. The tests keep the pointer up to date themselves, as nothing here
    // clears it when the dialog goes.
    CGUIObject* GetEditedDialog() const override { return pEditedDialog; }
    CGUIObject* pEditedDialog = nullptr;
};

// Gives "x,y,width,height" with the position relative to the parent: the docking manager reads
// "84,34,1116,766", while a window in its top left corner reads "0,0,...". Tests that need window
// coordinates use GetAbsRect instead.
std::string Geometry(const CGUIObject* pObject)
{
    return RecordingGfxWrap::Join({pObject->GetXPos(), pObject->GetYPos(), pObject->GetWidth(), pObject->GetHeight()});
}

Qo_UByte AnchorsOf(const CGUIObject* pObject)
{
    // The cast yields null both for an object without a layouter and for one with another kind, so
    // either comes back as 0 and fails a comparison with any real set of anchors.
    const auto* pLayouter = dynamic_cast<const CGUILayouterAnchor*>(pObject->GetLayouter());
    return pLayouter != nullptr ? pLayouter->GetAnchors() : 0;
}

// An object with all four anchors keeps its distance to every edge of its parent and so takes up
// the whole change in size: widening the window from 1200 to 1400 turns a width of 1116 into 1316.
constexpr Qo_UByte ALL_ANCHORS = CGUILayouterAnchor::ANCHOR_TOP | CGUILayouterAnchor::ANCHOR_BOTTOM |
                                 CGUILayouterAnchor::ANCHOR_LEFT | CGUILayouterAnchor::ANCHOR_RIGHT;

// The first child of the composite of that class.
template <typename T>
T* ChildOf(const CGUICompositeObject& parent, unsigned uiSkip = 0)
{
    // Looks at direct children only, in child order, so the result depends on the order in which
    // the window created them.
    for (Qo_UInt32 i = 0; i < parent.GetChildCount(); ++i)
    {
        // The cast alone would also accept derived classes; the typeid comparison demands exactly
        // T. Asking for a plain geometry object therefore can't return some more special control
        // that happens to come first.
        if (auto* pChild = dynamic_cast<T*>(parent.GetChild(i)); pChild != nullptr && typeid(*pChild) == typeid(T))
        {
            // The value is tested before it is decremented: 0 returns the first match, 1 the
            // second. Only matches use up the count, and the wrap below zero is harmless because
            // the function returns at that moment.
            if (uiSkip-- == 0)
                return pChild;
        }
    }
    return nullptr;
}

class MyGUIMainWindowTest : public MyGUITest
{
protected:
    // The same size as WIDTH and HEIGHT, written again as integers. Change them together: the
    // expected rectangles are worked out from 1200 x 800.
    RecordingGfxWrap* NewGfx() override { return new RecordingGfxWrap(1200, 800); }
    qev::MyGUI* Make(qev::CommandLineHandler* pHandler) override
    {
        // The tests can cast the object that Start returns to EditingGUI only because this is the
        // class created here.
        return new EditingGUI(0.0f, 0.0f, WIDTH, HEIGHT, 1, pHandler);
    }
    EditingGUI& Gui() { return static_cast<EditingGUI&>(*m_pGui); }

    // The command that the context-menu entry runs after closing the menu.
    template <typename T>
    static T* EntryCommand(const qev::ContextMenuEntry& entry)
    {
        // Null is the answer to every mismatch: no command, an outer command that doesn't close
        // the menu, none or several commands behind it, or a last command of another class.
        // Callers assert on the result before they read a code from it.
        if (!entry.pCommand)
            return nullptr;
        const auto& additional = entry.pCommand->GetAdditionalCmds();
        if (dynamic_cast<qev::CloseContextMenuCmd*>(entry.pCommand.Get()) == nullptr || additional.GetCount() != 1)
            return nullptr;
        // The first node can be read without a check because the count was just found to be 1.
        return dynamic_cast<T*>(additional.GetFirstNode()->m_Element.pCommand.Get());
    }

    static Qo_Message SizeMessage(int iWidth, int iHeight)
    {
        Qo_Message message;
        message.uiMessage = QO_WM_SIZE;
        // Packs both sizes into one value in the manner of the Windows size message, width in the
        // low half and height in the high half. Swapping the arguments would resize the window to
        // the wrong shape without any error.
        message.lParam = Qo_MakeLParam(iWidth, iHeight);
        return message;
    }

    Qo_TestCursors m_Cursors;
};

TEST_F(MyGUIMainWindowTest, TheFrameOfTheMainWindow)
{
    qev::MyGUI& gui = Start();
    // ASSERT is used where later lines dereference the pointer, since it ends the test; EXPECT
    // records the failure and lets the remaining checks run.
    ASSERT_NE(gui.GetMouseCursorManager(), nullptr);
    EXPECT_EQ(gui.GetMouseCursorManager()->GetCurrentCursor(), 0);

    // The two zero-sized buttons that the dialog hot keys press.
    for (ObjectHandle_t id : {75, 76})
    {
        // The cast makes a wrong class under the right ID fail in the same way as a missing
        // object.
        auto* pButton = dynamic_cast<CGUIButton*>(gui.GetObjectByID(id, false));
        ASSERT_NE(pButton, nullptr) << id;
        EXPECT_EQ(pButton->GetParent(), &gui) << id;
        EXPECT_EQ(Geometry(pButton), "0,0,0,0") << id;
    }

    CGUIScrollView* pScrollView = gui.GetMainScrollView();
    ASSERT_NE(pScrollView, nullptr);
    EXPECT_EQ(gui.GetObjectByID(866, false), pScrollView);
    // The left column is 84 wide and the top strip 34 high, which leaves 1200 - 84 = 1116 by 800 -
    // 34 = 766. The docking manager below has the same rectangle.
    EXPECT_EQ(Geometry(pScrollView), "84,34,1116,766");
    // The view lies exactly over the docking manager, so without this it would catch each click
    // meant for a docked window. The hit test further down proves the effect.
    EXPECT_TRUE(pScrollView->IsClickThrough());
    EXPECT_EQ(AnchorsOf(pScrollView), ALL_ANCHORS);
    EXPECT_EQ(pScrollView->GetHorizontalScrollbarPolicy(), CGUIScrollView::AUTOMATIC);
    EXPECT_EQ(pScrollView->GetVerticalScrollbarPolicy(), CGUIScrollView::AUTOMATIC);
    // The dialogs scroll with the view; its scroll bars, nothing else of the
    // work area, stay usable while one of them is modal.
    ASSERT_NE(gui.GetDialogContainer(), nullptr);
    EXPECT_EQ(gui.GetDialogContainer(), pScrollView->GetScrolledContainer());
    // Any of the modal dialogs would do here; 679 is one of those listed in the test of the modal
    // dialogs.
    auto* pModal = dynamic_cast<CGUICompositeObject*>(gui.GetDialogManager()->GetDialogWindow(679));
    ASSERT_NE(pModal, nullptr);
    EXPECT_EQ(pModal->GetParent(), gui.GetDialogContainer());
    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    // Registers the dialog with the event handler directly, without showing it, so that only the
    // rule on access is tested. The matching removal below ends the modal state before the pointer
    // test.
    pEvents->AddModalDialog(pModal);
    EXPECT_TRUE(pEvents->IsObjectAccessible(pScrollView->GetHorizontalScrollBar()));
    // Asks about a part inside the bar, because access has to extend to the bar's children and not
    // just to the bar itself.
    EXPECT_TRUE(pEvents->IsObjectAccessible(pScrollView->GetVerticalScrollBar()->GetChild(0)));
    // The counterexample: a tool window in the docking manager is neither in the modal dialog nor
    // part of a scroll bar, so it has to be locked.
    EXPECT_FALSE(pEvents->IsObjectAccessible(gui.GetObjectByID(761, false)));
    pEvents->RemoveModalDialog(pModal);
    // The pointer reaches the tool windows under the view.
    gui.UpdateGeometryRecursive();
    CGUIObject* pAttributes = gui.GetObjectByID(761, false);
    const CGUIRect attributes = pAttributes->GetAbsRect();
    // The centre of the window is probed: with its place in the dock at 695,0 and a size of 278 x
    // 612, that is 918,340 in window coordinates. The hit may be some control inside the window,
    // hence the test for ancestry rather than for the same object.
    EXPECT_TRUE(CGUIObject::IsDescendantOf(
        gui.GetObjectAt((attributes.x1 + attributes.x2) / 2.0f, (attributes.y1 + attributes.y2) / 2.0f), pAttributes));

    auto* pLogoFrame = ChildOf<CGUIGeometryObject>(gui);
    ASSERT_NE(pLogoFrame, nullptr);
    // The 84 x 34 corner cell less one pixel on each side: 84 - 2 = 82 and 34 - 2 = 32.
    EXPECT_EQ(Geometry(pLogoFrame), "1,1,82,32");
    EXPECT_EQ(pLogoFrame->GetFillColor(), 0xFF222222u);
    // The logo is 8 x 8 on the recording back end: centred in the 84 x 34
    // cell, with integer halves.
    auto* pLogo = ChildOf<CGUIImage>(gui);
    ASSERT_NE(pLogo, nullptr);
    // (84 - 8) / 2 = 38 and (34 - 8) / 2 = 13. Another image size on the recording back end would
    // move these numbers.
    EXPECT_EQ(Geometry(pLogo), "38,13,8,8");
    EXPECT_EQ(Registry()->GetResourceManager()->GetImageRequestCount(672), 1);

    // The tool-bar area follows the top, bottom and left edges.
    CGUICompositeObject* pToolBarArea = nullptr;
    // Stops at the first plain composite. The workspace controller's holder is of the same class,
    // so this relies on the tool-bar area coming earlier among the children; the resize test
    // excludes the holder by pointer instead.
    for (Qo_UInt32 i = 0; i < gui.GetChildCount() && pToolBarArea == nullptr; ++i)
    {
        auto* pChild = gui.GetChild(i);
        if (typeid(*pChild) == typeid(CGUICompositeObject) && pChild != pScrollView)
            pToolBarArea = static_cast<CGUICompositeObject*>(pChild);
    }
    ASSERT_NE(pToolBarArea, nullptr);
    EXPECT_EQ(Geometry(pToolBarArea), "0,34,84,766");
    // The right anchor is left out on purpose of the check: the area grows in height with the
    // window but stays 84 wide.
    EXPECT_EQ(AnchorsOf(pToolBarArea),
              CGUILayouterAnchor::ANCHOR_TOP | CGUILayouterAnchor::ANCHOR_BOTTOM | CGUILayouterAnchor::ANCHOR_LEFT);

    // The docking manager covers the scroll view from behind everything.
    qev::DockingManager* pDock = gui.GetDockingManager();
    ASSERT_NE(pDock, nullptr);
    EXPECT_EQ(pDock->GetParent(), &gui);
    // The front of the z-order list is the object furthest back, so first place means that
    // everything else is drawn over the docking manager.
    EXPECT_EQ(gui.GetZOrderList().GetFirstNode()->m_Element, pDock);
    EXPECT_EQ(Geometry(pDock), "84,34,1116,766");
    EXPECT_EQ(AnchorsOf(pDock), ALL_ANCHORS);

    auto* pMenuBar = dynamic_cast<qev::QEVMenuBar*>(gui.GetObjectByID(131, false));
    ASSERT_NE(pMenuBar, nullptr);
    // The bar is as wide as the whole window although it starts at 84, so it ends at 1284. A menu
    // inside the bar is therefore not necessarily inside the window, and the narrow-window test
    // measures against the window's width.
    EXPECT_EQ(Geometry(pMenuBar), "84,0,1200,34");
    EXPECT_EQ(AnchorsOf(pMenuBar),
              CGUILayouterAnchor::ANCHOR_TOP | CGUILayouterAnchor::ANCHOR_LEFT | CGUILayouterAnchor::ANCHOR_RIGHT);

    CGUIGeometryObject* pHighlight = gui.GetDropHighlight();
    ASSERT_NE(pHighlight, nullptr);
    EXPECT_EQ(gui.GetObjectByID(74, false), pHighlight);
    EXPECT_EQ(Geometry(pHighlight), "0,0,0,0");
    EXPECT_EQ(pHighlight->GetFillColor(), 0xFF0596F4u);
    // The highlight gets its translucency from the object's alpha, about half of 255, apart from
    // the fill colour checked above.
    EXPECT_EQ(pHighlight->GetAlpha(), 127);
    EXPECT_TRUE(pHighlight->IsInvisible());
}

TEST_F(MyGUIMainWindowTest, ToolWindowsFormAnEightByFiveGridOfTheScrollView)
{
    qev::MyGUI& gui = Start();
    // A = 1116 x 0.125 = 139.5 -> 139, B = 766 / 5 = 153.2 -> 153.
    // The canvas's title is the shown dialog's name, set when one is shown.
    struct Case
    {
        ObjectHandle_t dialogID;
        const char* geometry;
        // 0 marks a title without a fixed text ID, as the canvas has; its wording comes at run
        // time and may be empty here.
        int iTitleText;
        // "width,height" of the smallest client area, the height without the title bar. A width of
        // 0 means that it is computed in the loop instead, as for window 750.
        const char* minimum;
    };
    // Each rectangle is a cell span in units of 139 x 153. Window 761 starts at column 5 and is 2
    // columns by 4 rows: 5 x 139 = 695, 2 x 139 = 278, 4 x 153 = 612. Rounding down leaves 1116 -
    // 8 x 139 = 4 pixels free on the right and one at the bottom. Window 764 is the exception: it
    // is wider than its cells, and 1116 - 850 = 266 puts its right edge on that of the area.
    const Case cases[] = {
        {371, "0,0,139,306", 651, "200,100"},     {345, "139,0,556,612", 0, "311,100"},
        // The attributes never narrower than every column of their table
        // needs.
        {761, "695,0,278,612", 230, "155,100"},   {2, "973,0,139,765", 270, "168,100"},
        {750, "0,306,139,459", 215, "0,200"},   {868, "139,612,834,153", 823, "150,50"},
        // The animation window takes at least its minimum size, on the area.
        {764, "266,153,850,375", 239, "850,350"},
    };
    qev::DialogManager* pDialogs = gui.GetDialogManager();
    for (const Case& c : cases)
    {
        qev::Dialog* pDialog = pDialogs->GetDialog(c.dialogID);
        ASSERT_NE(pDialog, nullptr) << c.dialogID;
        CGUIObject* pWindow = pDialog->GetMainObject();
        ASSERT_NE(pWindow, nullptr) << c.dialogID;
        EXPECT_EQ(pWindow->GetObjectID(), c.dialogID);
        // The parent is checked before the rectangle because the expected positions count from the
        // docking manager's corner at 84,34, not from the window's.
        EXPECT_EQ(pWindow->GetParent(), gui.GetDockingManager()) << c.dialogID;
        EXPECT_EQ(Geometry(pWindow), c.geometry) << c.dialogID;
        // The animation window waits hidden until the settings or a command
        // show it.
        EXPECT_EQ(pWindow->IsInvisible(), c.dialogID == 764) << c.dialogID;
        // Its title bar shows the language file's wording.
        auto* pToolWindow = dynamic_cast<qev::Window*>(pWindow);
        ASSERT_NE(pToolWindow, nullptr) << c.dialogID;
        ASSERT_NE(pToolWindow->GetWindowBar(), nullptr) << c.dialogID;
        CGUIText* pTitle = pToolWindow->GetWindowBar()->GetTitleField()->GetLabel();
        ASSERT_NE(pTitle, nullptr) << c.dialogID;
        EXPECT_FALSE(IsUnwordedText(ToUtf8(pTitle->GetText()))) << c.dialogID;
        EXPECT_EQ(pTitle->GetTextID(), c.iTitleText) << c.dialogID;
        if (pTitle->GetTextID() != 0)
        {
            EXPECT_FALSE(ToUtf8(pTitle->GetText()).empty()) << c.dialogID;
        }
        // The smallest client area, under the title bar.
        const float fMinClientHeight = pToolWindow->GetMinHeight() - pToolWindow->GetWindowBar()->GetHeight();
        // The hierarchy window is never narrower than its tool bar of seven
        // buttons (200 pixels) and its frame.
        const float fMinWidth = c.dialogID == 750 ? 200.0f + pToolWindow->GetWidth() - pToolWindow->GetClientWidth()
                                                  : pToolWindow->GetMinWidth();
        // This line says something about window 750 only, whose frame is added as width less
        // client width. For the others the expected value comes from the same getter, and their
        // number is tested by the joined string that follows.
        EXPECT_EQ(pToolWindow->GetMinWidth(), fMinWidth) << c.dialogID;
        // Window 750 puts in 0 for its width, since its minimum depends on the frame and was
        // compared just before.
        EXPECT_EQ(RecordingGfxWrap::Join({c.dialogID == 750 ? 0.0f : fMinWidth, fMinClientHeight}), c.minimum)
            << c.dialogID;
    }
}

TEST_F(MyGUIMainWindowTest, TheToolWindowsRegisterTheTipsOfTheirControls)
{
    struct Case
    {
        ObjectHandle_t id;
        Qo_Int32 tip;
    };
    const Case cases[] = {
        // The controls window's filter field.
        {3, 829},
        // The dialog list's tool bar.
        {372, 113},
        {373, 584},
        {374, 122},
        {375, 834},
        {376, 833},
    };
    // The registry lives as long as the program: forget what earlier tests
    // registered.
    for (const Case& c : cases)
        qev::ToolTip::RegisterToolTip(c.id, 0);
    // Has to come after the loop that resets the tips: no row expects 0, so a tip that this start
    // fails to register shows up as a mismatch instead of passing on an old value.
    Start();
    for (const Case& c : cases)
        EXPECT_EQ(qev::ToolTip::GetRegisteredToolTip(c.id), c.tip) << c.id;
}

TEST_F(MyGUIMainWindowTest, EveryModalDialogIsRegisteredCentredInTheScrollView)
{
    qev::MyGUI& gui = Start();
    struct Case
    {
        ObjectHandle_t dialogID;
        float width;
        float height;
    };
    const Case cases[] = {
        {225, 610, 540}, {237, 400, 440},  {247, 610, 380}, {679, 400, 200}, {691, 400, 200}, {288, 400, 300},
        {297, 400, 220}, {254, 330, 250},  {271, 330, 250}, {876, 715, 500}, {611, 505, 400}, {306, 505, 200},
        {727, 645, 220}, {634, 505, 400},  {324, 505, 150}, {801, 645, 200}, {698, 715, 600}, {708, 505, 170},
        {717, 645, 200}, {622, 505, 400},  {316, 505, 170}, {792, 645, 200}, {645, 715, 450}, {332, 505, 170},
        {738, 505, 220}, {656, 505, 140},  {745, 505, 170}, {592, 715, 600}, {660, 505, 140}, {607, 610, 300},
        {502, 715, 850}, {518, 400, 350},  {871, 505, 180}, {524, 505, 330}, {567, 505, 370}, {533, 505, 120},
        {539, 715, 320}, {552, 1000, 700}, {379, 715, 800}, {810, 505, 250}, {891, 540, 600}, {832, 400, 630},
        {864, 645, 640}, {210, 400, 200},  {493, 435, 180}, {220, 400, 100}, {901, 540, 600},
    };
    // Ties the table to the count below, so that a row added or dropped by mistake is noticed here
    // and not as a puzzling total.
    ASSERT_EQ(std::size(cases), 47u);
    qev::DialogManager* pDialogs = gui.GetDialogManager();
    // The 47 modal dialogs and the 7 tool windows of the grid test share one manager, 54 in all. A
    // new dialog of either kind changes this sum and the 54 in the next test.
    EXPECT_EQ(pDialogs->GetDialogCount(), 47u + 7u);
    for (const Case& c : cases)
    {
        CGUIObject* pWindow = pDialogs->GetDialogWindow(c.dialogID);
        ASSERT_NE(pWindow, nullptr) << c.dialogID;
        EXPECT_EQ(pWindow->GetObjectID(), c.dialogID);
        // Unlike the tool windows, these hang in the scroll view's container, which is what lets
        // them scroll and gives their positions another parent.
        EXPECT_EQ(pWindow->GetParent(), gui.GetDialogContainer()) << c.dialogID;
        // Centred in the 1116 x 766 container, rounded down; one taller than
        // the container (502, 379) at its top, so that its title bar shows.
        const float x = std::max(0.0f, std::floor(558.0f - c.width * 0.5f));
        // 558 and 383 are half of 1116 and 766. A width of 435 gives 558 - 217.5 = 340.5, rounded
        // down to 340; a height of 850 gives 383 - 425 = -42, which is raised to 0.
        const float y = std::max(0.0f, std::floor(383.0f - c.height * 0.5f));
        EXPECT_EQ(Geometry(pWindow), RecordingGfxWrap::Join({x, y, c.width, c.height})) << c.dialogID;
        EXPECT_TRUE(pWindow->IsInvisible()) << c.dialogID;
    }
    // One result written out by hand, 558 - 500 = 58 and 383 - 350 = 33, so that the formula in
    // the loop is itself held to a fixed number.
    EXPECT_EQ(Geometry(pDialogs->GetDialogWindow(552)), "58,33,1000,700");
}

TEST_F(MyGUIMainWindowTest, CreatingTheDialogsTwiceIsRefusedAndANullParentDoesNothing)
{
    qev::MyGUI& gui = Start();
    // Taken before the refused call, as a window left behind by it would show only in the
    // container's child count and not in the number of dialogs.
    const Qo_UInt32 uiChildren = gui.GetDialogContainer()->GetChildCount();
    gui.CreateDialogs(nullptr);
    EXPECT_EQ(gui.GetDialogManager()->GetDialogCount(), 54u);
    try
    {
        gui.CreateDialogs(gui.GetDialogContainer());
        // Reached only if the call above returns normally. An exception of another type isn't
        // caught here and fails the test through the framework.
        ADD_FAILURE() << "the dialogs were registered twice";
    }
    catch (const std::runtime_error& error)
    {
        // 225 is the first row of the table of modal dialogs: naming it shows that creation
        // stopped at the first duplicate and didn't go on to the others.
        EXPECT_STREQ(error.what(), "DialogID 225 already exists.");
    }
    // The refused dialog took its window with it.
    EXPECT_EQ(gui.GetDialogContainer()->GetChildCount(), uiChildren);
    EXPECT_EQ(gui.GetDialogManager()->GetDialogCount(), 54u);
}

TEST_F(MyGUIMainWindowTest, ResizingKeepsTheFrameOnTheWindowEdges)
{
    qev::MyGUI& gui = Start();
    // As the window's resize reaches the editor.
    CGfxEnvWin::GfxEnvWndProc(SizeMessage(1400, 900));
    // The message only brings in the new size; the geometry is read after one pass of the main
    // loop, in which the layout has followed.
    gui.RunOnce();
    EXPECT_EQ(Geometry(&gui), "0,0,1400,900");
    // The menu bar grows with the window, so that its last menus come into
    // view.
    EXPECT_EQ(Geometry(gui.GetObjectByID(131, false)), "84,0,1400,34");
    // 1400 - 84 = 1316 and 900 - 34 = 866: both edges moved by the full change of the window, 200
    // and 100.
    EXPECT_EQ(Geometry(gui.GetMainScrollView()), "84,34,1316,866");
    EXPECT_EQ(Geometry(gui.GetDockingManager()), "84,34,1316,866");
    // The container sits at the origin of the scroll view and has to fill it, as dialogs are
    // centred in it.
    EXPECT_EQ(Geometry(gui.GetDialogContainer()), "0,0,1316,866");
    CGUICompositeObject* pToolBarArea = nullptr;
    // Runs through all children without stopping, so the last match counts. That works because the
    // view and the holder are both ruled out by pointer.
    for (Qo_UInt32 i = 0; i < gui.GetChildCount(); ++i)
    {
        auto* pChild = gui.GetChild(i);
        // The workspace controller's holder is a plain composite too.
        if (typeid(*pChild) == typeid(CGUICompositeObject) && pChild != gui.GetMainScrollView() &&
            pChild != gui.GetQEVController()->GetWorkspaceController()->GetHolder())
            pToolBarArea = static_cast<CGUICompositeObject*>(pChild);
    }
    ASSERT_NE(pToolBarArea, nullptr);
    EXPECT_EQ(Geometry(pToolBarArea), "0,34,84,866");
    // The corner cell has no part in the resize: logo and frame keep the numbers they have at 1200
    // x 800.
    EXPECT_EQ(Geometry(ChildOf<CGUIGeometryObject>(gui)), "1,1,82,32");
    EXPECT_EQ(Geometry(ChildOf<CGUIImage>(gui)), "38,13,8,8");
}

TEST_F(MyGUIMainWindowTest, EveryMenuOfTheBarStaysWithinANarrowWindow)
{
    qev::MyGUI& gui = Start();
    auto* pBar = dynamic_cast<CGUICompositeObject*>(gui.GetObjectByID(131, false));
    ASSERT_NE(pBar, nullptr);
    // The items' widths with their full margins, as a wide window shows them.
    CGfxEnvWin::GfxEnvWndProc(SizeMessage(3000, 900));
    gui.RunOnce();
    // Widths of the eight menu items, IDs 132 to 139, measured at 3000 pixels where nothing has to
    // shrink. Index id - 132 finds an item's entry later on.
    std::vector<float> full;
    for (ObjectHandle_t id = 132; id <= 139; ++id)
        full.push_back(gui.GetObjectByID(id, false)->GetWidth());
    float fNeeded = 0.0f;
    for (float fWidth : full)
        fNeeded += fWidth;
    // Eight items have seven gaps of 10 pixels between them.
    fNeeded += 7 * 10.0f;
    ASSERT_GT(fNeeded, 0.0f);
    // A wide window, the width at which the items just fit after the 84 pixels of the left column,
    // one 100 pixels short of that, and two common small sizes. The order goes from wide to
    // narrow, so the items have to shrink from an already laid-out state.
    for (const int iWidth : {3000, static_cast<int>(84 + fNeeded), static_cast<int>(84 + fNeeded) - 100, 1024, 800})
    {
        CGfxEnvWin::GfxEnvWndProc(SizeMessage(iWidth, 700));
        gui.RunOnce();
        CGUIObject* pLast = gui.GetObjectByID(139, false);
        // The item's position counts from the bar, so the bar's own 84 is added to get the edge in
        // window coordinates.
        const float fRight = pBar->GetXPos() + pLast->GetXPos() + pLast->GetWidth();
        // Half a pixel is allowed for widths that don't come out whole.
        EXPECT_LE(fRight, static_cast<float>(iWidth) + 0.5f) << iWidth;
        for (ObjectHandle_t id = 132; id <= 139; ++id)
        {
            const float fWidth = gui.GetObjectByID(id, false)->GetWidth();
            // Where everything fits the items keep their widths; else each
            // gives up the same part of its margins and keeps its label.
            if (84 + fNeeded <= static_cast<float>(iWidth))
                EXPECT_EQ(fWidth, full[static_cast<size_t>(id - 132)]) << iWidth << " " << id;
            else
                EXPECT_LT(fWidth, full[static_cast<size_t>(id - 132)]) << iWidth << " " << id;
            // No item may lose more than 70 pixels against its full width, which is the bound that
            // keeps the label whole while margins are given up.
            EXPECT_GE(fWidth, full[static_cast<size_t>(id - 132)] - 70.0f) << iWidth << " " << id;
        }
    }
}

// The first start of a user, who has no settings file yet.
TEST_F(MyGUIMainWindowTest, AtAFirstStartTheToolWindowsAreDockedInTheirGridAndFollowTheWindow)
{
    // Has to stand before Start, so that the settings are looked up in the test's own folder,
    // where none exist yet. The old value returns when this object goes out of scope.
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", m_Dir.string().c_str());
    MainWindowStandIn window;
    qev::MyGUI& gui = Start();
    qev::DockingManager& dock = *gui.GetDockingManager();
    ASSERT_NE(dock.GetRootContainer(), nullptr);
    // V places its two parts side by side, H one above the other. Read from the left: 371 over
    // 750, then 345 beside 761 with 868 below both, and 2 as the right column over the full
    // height.
    EXPECT_EQ(DockTreeText(dock, dock.GetRootContainer()), "V(H(371,750),V(H(V(345,761),868),2))");
    // Each window keeps its cell of the 8 x 5 grid of the work area, less
    // the splitters between them. The left column is one eighth wide, or as
    // wide as its windows' minimum widths need, which the canvas beside it
    // gives up.
    const float fA = std::floor(dock.GetWidth() * 0.125f);
    // With a dock of 1116 x 766 the cell is 139 x 153, the same rounding as in the grid test.
    const float fB = std::floor(dock.GetHeight() / 5.0f);
    // The second argument asks for the extent across. The first pane holds the whole left column,
    // so the needs of both of its windows count.
    const float fLeft = std::max(fA, qev::DockingManager::MinimumExtent(dock.GetRootContainer()->GetFirstPane(), true));
    // The right column likewise takes what the controls window's minimum
    // width needs from the columns left of it, back to the canvas's.
    const float fRightColumn = dock.GetWidth() - 7.0f * fA;
    // The last column holds the rounding rest as well: 1116 - 7 x 139 = 143. If the window needed
    // 168 across, the shift would be 25; if it fits into 143, the shift is 0.
    const float fShift =
        std::max(0.0f, qev::DockingManager::MinimumExtent(gui.GetObjectByID(2, false), true) - fRightColumn);
    struct Cell
    {
        ObjectHandle_t id;
        // In cells, not pixels: the start column and row, then the number of columns and rows.
        float fColumn, fRow, fColumns, fRows;
    };
    const Cell cells[] = {{371, 0, 0, 1, 2}, {750, 0, 2, 1, 3}, {345, 1, 0, 4, 4},
                          {761, 5, 0, 2, 4}, {868, 1, 4, 6, 1}, {2, 7, 0, 1, 5}};
    const auto column = [&](float fColumn) {
        return fColumn == 0.0f ? 0.0f : (fColumn == 1.0f ? fLeft : fColumn * fA - (fColumn >= 5.0f ? fShift : 0.0f));
    };
    for (const Cell& cell : cells)
    {
        const auto* pWindow = dynamic_cast<const qev::Window*>(gui.GetObjectByID(cell.id, false));
        ASSERT_NE(pWindow, nullptr) << cell.id;
        const CGUIRect rect = pWindow->GetAbsRect();
        // The last line is the dock's own edge and not 8 x 139 = 1112, because the windows have to
        // cover the pixels lost in rounding too. The bottom edge is treated likewise.
        const float fRight = cell.fColumn + cell.fColumns == 8 ? dock.GetWidth() : column(cell.fColumn + cell.fColumns);
        const float fBottom = cell.fRow + cell.fRows == 5 ? dock.GetHeight() : (cell.fRow + cell.fRows) * fB;
        // Within a splitter's width of the grid line: the root's splitter
        // moved, those below it scaled.
        EXPECT_NEAR(rect.x1 - dock.GetAbsXPos(), column(cell.fColumn), 5.0f) << cell.id;
        EXPECT_NEAR(rect.y1 - dock.GetAbsYPos(), cell.fRow * fB, 3.0f) << cell.id;
        EXPECT_NEAR(rect.x2 - dock.GetAbsXPos(), fRight, 5.0f) << cell.id;
        EXPECT_NEAR(rect.y2 - dock.GetAbsYPos(), fBottom, 3.0f) << cell.id;
        EXPECT_GE(pWindow->GetWidth(), pWindow->GetMinWidth()) << cell.id;
    }
    // The animation window floats, hidden until asked for.
    CGUIObject* pAnimations = gui.GetObjectByID(764, false);
    // Floating, it is still a child of the docking manager, but it isn't in the tree compared
    // above.
    EXPECT_EQ(pAnimations->GetParent(), &dock);
    EXPECT_TRUE(pAnimations->IsInvisible());

    // Maximised, the windows still cover the whole work area.
    CGfxEnvWin::GfxEnvWndProc(SizeMessage(1600, 1000));
    gui.RunOnce();
    // 1600 - 84 = 1516 and 1000 - 34 = 966. The three edges checked next are those of windows at
    // the right and bottom rim, where a gap would appear if the tree didn't follow the dock.
    EXPECT_EQ(Geometry(&dock), "84,34,1516,966");
    EXPECT_EQ(gui.GetObjectByID(2, false)->GetAbsRect().x2, 1600.0f);
    EXPECT_EQ(gui.GetObjectByID(868, false)->GetAbsRect().y2, 1000.0f);
    EXPECT_EQ(gui.GetObjectByID(750, false)->GetAbsRect().y2, 1000.0f);
    // The settings file is written into the test's folder, while the
    // variable still names it.
    m_pGui.reset();
}

// The designer gives a docked window more room or less by the splitter
// beside it, with the pointer, both ways.
TEST_F(MyGUIMainWindowTest, EverySplitterBetweenTheDockedWindowsMovesBothWays)
{
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", m_Dir.string().c_str());
    MainWindowStandIn window;
    qev::MyGUI& gui = Start();
    qev::DockingManager& dock = *gui.GetDockingManager();
    std::vector<CGUISplitContainer*> containers;
    // A std::function because the lambda calls itself and needs a name to do so; it captures that
    // name by reference. Docked windows, the leaves, fail the cast and end the descent, as does a
    // null root. Outer containers are listed before the ones inside them.
    const std::function<void(CGUIObject*)> collect = [&](CGUIObject* pObject) {
        auto* pContainer = dynamic_cast<CGUISplitContainer*>(pObject);
        if (pContainer == nullptr)
            return;
        containers.push_back(pContainer);
        collect(pContainer->GetFirstPane());
        collect(pContainer->GetSecondPane());
    };
    collect(dock.GetRootContainer());
    ASSERT_FALSE(containers.empty()) << "no window is docked";
    const auto send = [&](CGUIEvent::EventType_t type, float fX, float fY, bool bDown) {
        // Goes to the event handler itself, so the drag takes the same way as real pointer input:
        // finding the object hit, pressing, dragging and releasing.
        CGUIMouseEvent event(type, 0, static_cast<int>(fX), static_cast<int>(fY), bDown, false);
        Registry()->GetEventHandler()->HandleEvent(&event);
    };
    int iMoved = 0;
    for (CGUISplitContainer* pContainer : containers)
    {
        // A vertical splitter has its panes side by side, so it is dragged along x; any other
        // moves along y.
        const bool bAcross = pContainer->GetOrientation() == CGUISplitContainer::VERTICAL;
        // Both limits are filled in by SplitterRange. 40 pixels is the least that lets the
        // splitter go 20 either way from the middle, so narrower ranges are skipped.
        float fLow = 0.0f;
        float fHigh = 0.0f;
        // A container without room to give either way keeps its splitter.
        if (!qev::DockingManager::SplitterRange(*pContainer, fLow, fHigh) || fHigh - fLow < 40.0f)
            continue;
        for (const float fBy : {-20.0f, 20.0f})
        {
            // From the middle of its range, so that both ways have room.
            pContainer->SetSplitterPosition(std::floor((fLow + fHigh) * 0.5f));
            gui.RunOnce();
            gui.UpdateGeometryRecursive();
            // Read back after the layout pass rather than taken from the value set, since the drag
            // is measured from where the splitter really stands.
            const float fBefore = pContainer->GetSplitterPosition();
            const CGUIRect bar = pContainer->GetSplitterRect();
            // The bar's rectangle counts from the container, so its absolute position is added.
            // Rounding to whole pixels matches the integer coordinates of the event.
            const float fX = std::floor(pContainer->GetAbsXPos() + (bar.x1 + bar.x2) * 0.5f);
            const float fY = std::floor(pContainer->GetAbsYPos() + (bar.y1 + bar.y2) * 0.5f);
            const float fDx = bAcross ? fBy : 0.0f;
            const float fDy = bAcross ? 0.0f : fBy;
            // The pointer first comes to rest on the bar without a button, then presses: the
            // sequence a real drag has.
            send(CGUIEvent::MOUSE_MOVE, fX, fY, false);
            send(CGUIEvent::LBUTTON_DOWN, fX, fY, true);
            // Four moves of 5 pixels each; the last, i = 4, is already at the full distance, so
            // the release happens without a further jump.
            for (int i = 1; i <= 4; ++i)
                send(CGUIEvent::MOUSE_MOVE, fX + fDx * i / 4, fY + fDy * i / 4, true);
            send(CGUIEvent::LBUTTON_UP, fX + fDx, fY + fDy, false);
            gui.RunOnce();
            EXPECT_NEAR(pContainer->GetSplitterPosition(), fBefore + fBy, 1.0f)
                << DockTreeText(dock, pContainer) << (bAcross ? ": the splitter across at " : ": the splitter down at ")
                << fX << "," << fY << " dragged by " << fBy;
        }
        ++iMoved;
    }
    // Without this the test would pass when each container was skipped for lack of room.
    EXPECT_GT(iMoved, 0) << "no splitter has room to move";
    m_pGui.reset();
}

// At a first start the tool windows are docked in their plain frames; an
// arrangement floats them in wider frames, each at least at its minimum
// width. The controls window's minimum holds its catalogue's entries
// beside its bar in the frame it has: made for the docked frame, it cut
// them off once floating, and the next start widened the window.
TEST_F(MyGUIMainWindowTest, AnArrangementAfterAFirstStartLeavesTheControlsWindowRoomForItsEntries)
{
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", m_Dir.string().c_str());
    MainWindowStandIn window;
    qev::MyGUI& gui = Start();
    auto* pControls = dynamic_cast<qev::ControlsWindow*>(gui.GetDialogManager()->GetDialog(2));
    ASSERT_NE(pControls, nullptr);
    auto* pWindow = dynamic_cast<qev::DockableWindow*>(pControls->GetMainObject());
    ASSERT_NE(pWindow, nullptr);
    // The starting state matters: the fault guarded against needs a minimum made for the docked
    // frame and a later change to the floating one.
    ASSERT_TRUE(pWindow->IsDocked());
    float fEntries = 0.0f;
    for (const auto& group : pControls->GetTemplateGroups())
        if (group.pGroupView != nullptr)
            for (const CGUIObject* pEntry : group.pGroupView->GetContainer()->GetChildrenInOrder())
                fEntries = std::max(fEntries, pEntry->GetWidth());
    // With no entries found, the widths needed below would shrink to the bar alone and the
    // comparisons would mean little.
    ASSERT_GT(fEntries, 0.0f);
    const CGUIScrollView* pView = pControls->GetCatalogueView();
    // The bar takes its width from the view's, so the view must hold the widest entry and the bar
    // side by side.
    const float fNeeded = fEntries + pView->GetVerticalScrollBar()->GetWidth();
    EXPECT_GE(pView->GetWidth(), fNeeded) << "docked";
    // Run directly rather than through the command handler; the pass after it brings the layout up
    // to date before the view is measured.
    qev::ArrangeWindowsCmd(qev::ArrangeWindowsCmd::MODE_STANDARD).Do();
    gui.RunOnce();
    ASSERT_FALSE(pWindow->IsDocked());
    // Shows that the window is at its narrowest, which makes the next check the tightest case.
    EXPECT_FLOAT_EQ(pWindow->GetWidth(), pWindow->GetMinWidth()) << "the arrangement's last column";
    EXPECT_GE(pView->GetWidth(), fNeeded) << "floating at its minimum width";
    // Destroyed by hand while the variable still points to the test's folder, because the settings
    // are written on the way out.
    m_pGui.reset();
}

TEST_F(MyGUIMainWindowTest, ARightClickOnTheEmptyCanvasOffersTheViewAndTheDialogCommands)
{
    qev::MyGUI& gui = Start();
    // The pane below covers this parent with the same rectangle, 300,200 to 700,500. The child 900
    // takes up 310,210 to 360,260 in window coordinates.
    auto* pDialogParent = new CGUICompositeObject(&gui, 300, 200, 400, 300, 71);
    new CGUIObject(pDialogParent, 10, 10, 50, 50, 900);
    auto* pPane = new qev::SelectionPane(&gui, 300, 200, 400, 300, pDialogParent, 77);
    // Inside the pane but well away from object 900, so the click counts as one on the empty
    // canvas.
    PointAt(500, 450);

    ASSERT_TRUE(gui.ShowContextMenu(pPane));
    qev::ContextMenu* pMenu = gui.GetContextMenu();
    EXPECT_TRUE(pMenu->IsOpen());
    EXPECT_FALSE(pMenu->IsInvisible());
    // Eight characters are just "500,450,": the menu has to open at the pointer, while its size
    // depends on its texts and is left open.
    EXPECT_EQ(Geometry(pMenu).substr(0, 8), "500,450,");

    const auto& items = pMenu->GetItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0].bSubMenu);
    EXPECT_EQ(items[0].entry.iIconID, 373);
    EXPECT_EQ(items[0].entry.iTextID, 22);
    struct Toggle
    {
        Qo_Int32 icon;
        Qo_Int32 text;
        Qo_Int32 code;
    };
    // The rows stand in the order shown in the menu, which isn't the order of the codes: 0, 3, 1,
    // 2.
    const Toggle toggles[] = {{433, 108, 0}, {439, 110, 3}, {445, 109, 1}, {451, 111, 2}};
    ASSERT_EQ(items[0].subEntries.size(), std::size(toggles));
    for (size_t i = 0; i < std::size(toggles); ++i)
    {
        const qev::ContextMenuEntry& entry = items[0].subEntries[i];
        EXPECT_EQ(entry.iIconID, toggles[i].icon) << i;
        EXPECT_EQ(entry.iTextID, toggles[i].text) << i;
        auto* pToggle = EntryCommand<qev::HandleMainWindowIconsCmd>(entry);
        ASSERT_NE(pToggle, nullptr) << i;
        EXPECT_EQ(pToggle->GetCode(), toggles[i].code) << i;
    }

    EXPECT_EQ(items[1].entry.iIconID, 534);
    EXPECT_EQ(items[1].entry.iTextID, 122);
    auto* pResize = EntryCommand<qev::DialogListControllerCmd>(items[1].entry);
    ASSERT_NE(pResize, nullptr);
    EXPECT_EQ(pResize->GetCode(), 5);

    EXPECT_EQ(items[2].entry.iIconID, 457);
    EXPECT_EQ(items[2].entry.iTextID, 36);
    auto* pSettings = EntryCommand<qev::ShowModalDialogCmd>(items[2].entry);
    ASSERT_NE(pSettings, nullptr);
    EXPECT_EQ(pSettings->GetDialogID(), 379);
    EXPECT_EQ(pSettings->GetFocusObjectID(), 0);
    EXPECT_EQ(pSettings->GetPositionMode(), 4);

    EXPECT_EQ(items[3].entry.iIconID, 462);
    EXPECT_EQ(items[3].entry.iTextID, 37);
    auto* pSimulation = EntryCommand<qev::ShowRunSimulationDialogCmd>(items[3].entry);
    ASSERT_NE(pSimulation, nullptr);
    EXPECT_EQ(pSimulation->GetDialogID(), 502);
    EXPECT_EQ(pSimulation->GetPositionMode(), 4);
    // Starts at 1, as only the first entry opens a submenu.
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_FALSE(items[i].bSubMenu) << i;
}

TEST_F(MyGUIMainWindowTest, ARightClickOnAnEditedObjectOffersEditArrangeAndAlign)
{
    qev::MyGUI& gui = Start();
    auto* pDialogParent = new CGUICompositeObject(&gui, 300, 200, 400, 300, 71);
    new CGUIObject(pDialogParent, 10, 10, 50, 50, 900);
    auto* pPane = new qev::SelectionPane(&gui, 300, 200, 400, 300, pDialogParent, 77);
    PointAt(320, 220);
    // 320,220 lies within the object's 310,210 to 360,260. The lookup alone selects nothing, which
    // the first menu below confirms.
    CGUIObject* pEdited = pPane->GetEditedObjectAt(320, 220);
    ASSERT_NE(pEdited, nullptr);
    EXPECT_EQ(pEdited->GetObjectID(), 900);
    // Not selected yet: the canvas menu.
    ASSERT_TRUE(gui.ShowContextMenu(pPane));
    EXPECT_EQ(gui.GetContextMenu()->GetItems().size(), 4u);

    // Selection is the only thing that changes between the two calls; pane and pointer stay the
    // same, so it decides which menu appears.
    pPane->SelectSingle(pEdited);
    ASSERT_TRUE(gui.ShowContextMenu(pPane));
    const auto& items = gui.GetContextMenu()->GetItems();
    // The first five entries are only counted here; the two submenus follow at 5 and 6.
    ASSERT_EQ(items.size(), 7u);
    struct Entry
    {
        Qo_Int32 icon;
        Qo_Int32 text;
        Qo_Int32 code;
    };
    // Menu order again differs from code order, 15 and 16 before 13 and 14, and in the next table
    // 9 before 8 and 12 before 11. Sorting the rows would break the test.
    const Entry arrange[] = {{423, 57, 18}, {428, 58, 19}, {353, 64, 15}, {358, 65, 16}, {363, 66, 13}, {368, 67, 14}};
    const Entry align[] = {{373, 68, 4}, {378, 69, 5}, {383, 70, 6},  {388, 71, 7},
                           {398, 72, 9}, {393, 73, 8}, {408, 76, 12}, {403, 77, 11}};
    struct SubMenu
    {
        size_t index;
        Qo_Int32 icon;
        Qo_Int32 text;
        // Pointer and count, because the two tables differ in length, 6 and 8, and share one loop.
        const Entry* pEntries;
        size_t count;
    };
    const SubMenu subMenus[] = {{5, 125, 55, arrange, std::size(arrange)}, {6, 128, 56, align, std::size(align)}};
    for (const SubMenu& s : subMenus)
    {
        const qev::ContextMenu::Item_t& item = items[s.index];
        EXPECT_TRUE(item.bSubMenu) << s.text;
        EXPECT_EQ(item.entry.iIconID, s.icon);
        EXPECT_EQ(item.entry.iTextID, s.text);
        ASSERT_EQ(item.subEntries.size(), s.count) << s.text;
        for (size_t i = 0; i < s.count; ++i)
        {
            EXPECT_EQ(item.subEntries[i].iIconID, s.pEntries[i].icon) << s.text << " " << i;
            EXPECT_EQ(item.subEntries[i].iTextID, s.pEntries[i].text) << s.text << " " << i;
            auto* pCommand = EntryCommand<qev::WorkspaceControllerCmd>(item.subEntries[i]);
            ASSERT_NE(pCommand, nullptr) << s.text << " " << i;
            EXPECT_EQ(pCommand->GetCode(), s.pEntries[i].code) << s.text << " " << i;
        }
    }
}

TEST_F(MyGUIMainWindowTest, OffTheCanvasOnlyTheEditedDialogGetsTheEditEntries)
{
    // Valid because the fixture's Make creates an EditingGUI; the test needs its settable dialog
    // pointer.
    EditingGUI& gui = static_cast<EditingGUI&>(Start());
    auto* pDialog = new CGUICompositeObject(&gui, 300, 200, 400, 300, 500);
    CGUIObject* pInside = new CGUIObject(pDialog, 10, 10, 50, 50, 501);
    CGUIObject* pOutside = new CGUIObject(&gui, 10, 700, 50, 50, 502);
    // The pointer stays here for all calls, even for the object at 10,700, so the object passed in
    // decides about the menu and not the position.
    PointAt(320, 220);

    // No project: no edited dialog, no menu.
    EXPECT_FALSE(gui.ShowContextMenu(pInside));
    EXPECT_FALSE(gui.ShowContextMenu(nullptr));
    gui.pEditedDialog = pDialog;
    EXPECT_FALSE(gui.ShowContextMenu(pOutside));
    // A refused request must not leave a menu open, neither an empty one nor one from before.
    EXPECT_FALSE(gui.GetContextMenu()->IsOpen());

    struct Edit
    {
        Qo_Int32 icon;
        Qo_Int32 text;
    };
    const Edit edits[] = {{333, 43}, {343, 44}, {338, 45}, {348, 46}, {99, 47}};
    // The dialog itself is as good a target as an object inside it. The cast gives both list
    // elements the same type, which the braced list needs.
    for (CGUIObject* pObject : {pInside, static_cast<CGUIObject*>(pDialog)})
    {
        ASSERT_TRUE(gui.ShowContextMenu(pObject)) << pObject->GetObjectID();
        const auto& items = gui.GetContextMenu()->GetItems();
        ASSERT_EQ(items.size(), std::size(edits)) << pObject->GetObjectID();
        for (size_t i = 0; i < std::size(edits); ++i)
        {
            EXPECT_FALSE(items[i].bSubMenu) << i;
            EXPECT_EQ(items[i].entry.iIconID, edits[i].icon) << i;
            EXPECT_EQ(items[i].entry.iTextID, edits[i].text) << i;
        }
        const Qo_Int32 codes[] = {0, 1, 2};
        // Only the first three entries run workspace commands; the last two have command classes
        // of their own and are checked by type.
        for (size_t i = 0; i < std::size(codes); ++i)
            EXPECT_EQ(EntryCommand<qev::WorkspaceControllerCmd>(items[i].entry)->GetCode(), codes[i]) << i;
        EXPECT_NE(EntryCommand<qev::DeleteSelectedObjectsCmd>(items[3].entry), nullptr);
        EXPECT_NE(EntryCommand<qev::SelectAllCmd>(items[4].entry), nullptr);
    }
}

TEST_F(MyGUIMainWindowTest, ChoosingAnEntryClosesTheMenuAndThenShowsItsDialog)
{
    qev::MyGUI& gui = Start();
    // Without an edited parent the pane still gets the canvas menu, which is all that this test
    // needs.
    auto* pPane = new qev::SelectionPane(&gui, 300, 200, 400, 300, nullptr, 77);
    PointAt(500, 450);
    ASSERT_TRUE(gui.ShowContextMenu(pPane));
    qev::ContextMenu* pMenu = gui.GetContextMenu();

    struct Case
    {
        size_t item;
        ObjectHandle_t dialogID;
    };
    // Resize, settings, simulation (the export dialog).
    const Case cases[] = {{1, 220}, {2, 379}, {3, 502}};
    for (const Case& c : cases)
    {
        // Each command closes the menu, so it is opened anew for every case; otherwise the closed
        // state checked below would be left over from the case before.
        pMenu->Open(500, 450);
        // Goes through the command handler, as a choice by the user would: the outer command
        // closes the menu and the one attached to it then shows the dialog. The results are read
        // after one pass of the main loop.
        Registry()->GetCommandHandler()->Execute(pMenu->GetItems()[c.item].entry.pCommand);
        gui.RunOnce();
        EXPECT_FALSE(pMenu->IsOpen()) << c.dialogID;
        EXPECT_TRUE(pMenu->IsInvisible()) << c.dialogID;
        EXPECT_FALSE(gui.GetDialogManager()->GetDialogWindow(c.dialogID)->IsInvisible()) << c.dialogID;
        EXPECT_TRUE(gui.GetDialogManager()->IsModal(c.dialogID)) << c.dialogID;
        // Puts the modal dialog away again, so that the next case starts with none shown.
        gui.GetDialogManager()->HideDialog(c.dialogID);
    }
}

} // namespace

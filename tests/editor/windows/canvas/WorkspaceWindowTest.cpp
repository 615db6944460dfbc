/*
 * Starts a whole editor on a new project for each test and examines its live windows, found by
 * their object numbers. The canvas window, 345, is checked for its layout, its rulers, its
 * reference image, the dialogs shown in it and the background painted behind them. The animation
 * window, 764, is checked for its view, its size on a small screen and what it drops when the
 * project closes. The fixtures differ in how they start the editor: plainly, with a recorder for
 * filled boxes, or with a given screen size.
 */
#include "AnimationChainModifier.h"
#include "AnimationView.h"
#include "AnimationWindow.h"
#include "AttributeManager.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIImage.h"
#include "CGUIRange.h"
#include "CGUISlider.h"
#include "CGUIValue.h"
#include "ExportConfiguration.h"
#include "RecordingGfxWrap.h"
#include "WorkspaceSettings.h"
#include "NewProjectEditorTest.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "Ruler.h"
#include "SelectionPane.h"
#include "ShowWindowCmd.h"
#include "Window.h"
#include "WindowBar.h"
#include "WorkspaceController.h"
#include "WorkspaceView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace workspace_window_test
{

class WorkspaceWindowTest : public NewProjectEditorTest
{
protected:
    // The base has to prepare the project before the editor is started on it.
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
    }

    // The cast is unchecked, so the number must belong to a window; the first test verifies that
    // with a dynamic_cast before it calls this.
    qev::Window& DialogWindow() { return *static_cast<qev::Window*>(Find(345)); }
    CGUIImage& ReferenceImage() { return *static_cast<CGUIImage*>(Find(349)); }
    qev::WorkspaceController& Canvas() { return *m_pGui->GetQEVController()->GetWorkspaceController(); }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    // Writes position and size as "x,y WxH". Fractions are cut off, so places that differ by less
    // than a pixel can read the same.
    static std::string Place(const CGUIObject* pObject)
    {
        return std::to_string(int(pObject->GetXPos())) + "," + std::to_string(int(pObject->GetYPos())) + " " +
               std::to_string(int(pObject->GetWidth())) + "x" + std::to_string(int(pObject->GetHeight()));
    }
    // Compares addresses, so it finds this very object and not merely one of the same type.
    bool IsAttributeObserver(const qev::AttributeObserver* pObserver)
    {
        const auto& observers = Attributes().GetAttributeObservers();
        return std::find(observers.begin(), observers.end(), pObserver) != observers.end();
    }
};

TEST_F(WorkspaceWindowTest, TheCanvasStandsAroundTheScrollView)
{
    ASSERT_NE(dynamic_cast<qev::Window*>(Find(345)), nullptr);
    CGUICompositeObject* pClient = DialogWindow().GetClientArea();
    ASSERT_NE(pClient, nullptr);
    // The rulers take 24 at the left and at the top; the height gives up 56, which leaves 32 below
    // the view. A client area of 600 by 400 would give a view at "24,24 576x344".
    const int v = int(pClient->GetWidth()) - 24;
    const int h = int(pClient->GetHeight()) - 56;
    const std::string view = "24,24 " + std::to_string(v) + "x" + std::to_string(h);
    struct Case
    {
        ObjectHandle_t id;
        std::string place;
    };
    // Each ruler runs along the view only and leaves the 24 by 24 corner free, so the top one
    // starts at x = 24 and the left one at y = 24.
    const Case cases[] = {
        {72, view},
        {346, "24,0 " + std::to_string(v) + "x24"},
        {347, "0,24 24x" + std::to_string(h)},
        // The background and the reference image lie behind the canvas,
        // inside the window.
        {348, view},
        {349, view},
    };
    for (const Case& c : cases)
    {
        // Stops the test on a missing object, since Place would read through the null pointer.
        ASSERT_NE(Find(c.id), nullptr) << c.id;
        // The places are positions within a parent, so they are comparable only if the client area
        // holds all of the objects.
        EXPECT_TRUE(pClient->ContainsObject(Find(c.id))) << c.id;
        EXPECT_EQ(Place(Find(c.id)), c.place) << c.id;
    }
    EXPECT_NE(dynamic_cast<qev::WorkspaceView*>(Find(72)), nullptr);
    EXPECT_TRUE(static_cast<qev::Ruler*>(Find(346))->IsHorizontal());
    EXPECT_FALSE(static_cast<qev::Ruler*>(Find(347))->IsHorizontal());
    // Matches the value 128 at which the slider starts in the next test.
    EXPECT_EQ(ReferenceImage().GetAlpha(), 128);
    ASSERT_NE(DialogWindow().GetWindowBar(), nullptr);
    EXPECT_EQ(DialogWindow().GetWindowBar()->GetObjectID(), ObjectHandle_t(343));

    // The canvas and the pane lie in the view's scrolled container and were
    // handed to the workspace controller; the pane follows the attribute
    // edits.
    CGUICompositeObject* pScrolled = static_cast<qev::WorkspaceView*>(Find(72))->GetScrolledContainer();
    // Both pointers are read through below, so the test stops here if either was not handed over.
    ASSERT_NE(Canvas().GetDialogParent(), nullptr);
    ASSERT_NE(Canvas().GetSelectionPane(), nullptr);
    EXPECT_EQ(Canvas().GetDialogParent()->GetObjectID(), ObjectHandle_t(71));
    EXPECT_EQ(Canvas().GetDialogParent()->GetParent(), pScrolled);
    EXPECT_EQ(Canvas().GetSelectionPane()->GetObjectID(), ObjectHandle_t(77));
    EXPECT_EQ(Canvas().GetSelectionPane()->GetParent(), pScrolled);
    // The pane and the controller must agree on the dialog parent, and both the parent and the
    // pane have the scrolled container as their parent, so they move together.
    EXPECT_EQ(Canvas().GetSelectionPane()->GetDialogParent(), Canvas().GetDialogParent());
    EXPECT_TRUE(IsAttributeObserver(Canvas().GetSelectionPane()));
}

TEST_F(WorkspaceWindowTest, CheckBoxAndSliderShowHideAndFadeTheReferenceImage)
{
    auto* pBox = dynamic_cast<CGUIBaseCheckBox*>(Find(350));
    auto* pSlider = dynamic_cast<CGUISlider*>(Find(351));
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pSlider, nullptr);
    // The starting state, ticked and at 128, is what the image shows before anything is touched.
    EXPECT_TRUE(pBox->IsSelected());
    EXPECT_EQ(pSlider->GetRange().GetValue(), 128);
    struct Case
    {
        bool bTicked;
        int iSlider;
        bool bVisible;
        int iAlpha;
    };
    // The cases run on from each other. An alpha of 0 still counts as visible, since only the box
    // hides the image. Moving the slider from 200 to 255 while the box is off still reaches the
    // image, which then comes back with 255.
    const Case cases[] = {
        {true, 0, true, 0},
        {true, 200, true, 200},
        {false, 200, false, 200},
        {false, 255, false, 255},
        {true, 255, true, 255},
    };
    for (const Case& c : cases)
    {
        // The image is read straight after the two setters, without a turn of the GUI loop in
        // between, so both have to act at once.
        pBox->SetSelected(c.bTicked);
        pSlider->SetValue(CGUIValue(c.iSlider));
        EXPECT_EQ(!ReferenceImage().IsInvisible(), c.bVisible) << c.bTicked << " " << c.iSlider;
        EXPECT_EQ(ReferenceImage().GetAlpha(), c.iAlpha) << c.bTicked << " " << c.iSlider;
    }
}

TEST_F(WorkspaceWindowTest, TheRulersFollowTheScrollBarsOfTheCanvas)
{
    auto* pView = dynamic_cast<CGUIScrollView*>(Find(72));
    ASSERT_NE(pView, nullptr);
    auto* pHorizontal = static_cast<qev::Ruler*>(Find(346));
    auto* pVertical = static_cast<qev::Ruler*>(Find(347));
    ASSERT_NE(pView->GetHorizontalScrollBar(), nullptr);
    ASSERT_NE(pView->GetVerticalScrollBar(), nullptr);
    // Content larger than the view, so that both bars have room to move.
    pView->GetScrolledContainer()->SetWidth(3000.0f);
    pView->GetScrolledContainer()->SetHeight(3000.0f);
    // Needed after the container's size was changed directly, so that the bars allow for the 3000
    // by 3000 content before their sliders are moved.
    pView->AdjustScrollBars();
    // Moved through the slider inside the bar. The vertical ruler must stay at 0, which shows that
    // each ruler listens to its own bar only.
    pView->GetHorizontalScrollBar()->GetSlider()->SetValue(CGUIValue(25));
    EXPECT_FLOAT_EQ(pHorizontal->GetOffset(), 25.0f);
    EXPECT_FLOAT_EQ(pVertical->GetOffset(), 0.0f);
    pView->GetVerticalScrollBar()->GetSlider()->SetValue(CGUIValue(40));
    EXPECT_FLOAT_EQ(pVertical->GetOffset(), 40.0f);
    // Scrolling down must not disturb the 25 already reached sideways.
    EXPECT_FLOAT_EQ(pHorizontal->GetOffset(), 25.0f);
}

TEST_F(WorkspaceWindowTest, RulersViewBackgroundAndReferenceImageFollowAResize)
{
    // The sizes are noted before the change and only the growth is compared, so the test does not
    // depend on how large the window opens.
    const float fViewWidth = Find(72)->GetWidth();
    const float fViewHeight = Find(72)->GetHeight();
    const float fRulerWidth = Find(346)->GetWidth();
    DialogWindow().SetWidth(DialogWindow().GetWidth() + 40.0f);
    DialogWindow().SetHeight(DialogWindow().GetHeight() + 30.0f);
    // The view takes up the whole growth, 40 across and 30 down; each ruler grows along its length
    // by the same amount.
    EXPECT_EQ(Find(72)->GetWidth(), fViewWidth + 40.0f);
    EXPECT_EQ(Find(72)->GetHeight(), fViewHeight + 30.0f);
    EXPECT_EQ(Find(346)->GetWidth(), fRulerWidth + 40.0f);
    EXPECT_EQ(Find(347)->GetHeight(), fViewHeight + 30.0f);
    // The first five characters are the position, which must not move when the window grows.
    EXPECT_EQ(Place(Find(72)).substr(0, 5), "24,24");
    // Background and reference image have to cover exactly the view, so their whole places are
    // compared with its new one.
    EXPECT_EQ(Place(Find(348)), Place(Find(72)));
    EXPECT_EQ(Place(Find(349)), Place(Find(72)));
}

TEST_F(WorkspaceWindowTest, ADialogIsShownInTheCanvas)
{
    AddDialogs({"Main"});
    Dialogs().ShowDialog(Utf8Text("Main"));
    ASSERT_NE(Dialogs().GetCurrentDialog(), nullptr);
    // A shown dialog becomes a child of the canvas's dialog parent, and closing it has to leave
    // that parent empty.
    EXPECT_EQ(Dialogs().GetCurrentDialog()->GetParent(), Canvas().GetDialogParent());
    Dialogs().CloseCurrentDialog();
    EXPECT_EQ(Canvas().GetDialogParent()->GetChildCount(), 0u);
}

// Notes each filled box with the colour it is filled in.
class FillRecordingGfx : public RecordingGfxWrap
{
public:
    using RecordingGfxWrap::RecordingGfxWrap;
    void FilledRectImpl(const float& x1, const float& y1, const float& x2, const float& y2) override
    {
        // The colour is noted at the moment of the call, because later drawing may set another.
        // The call is then passed on, so the ordinary record stays complete.
        fills.push_back(Fill(m_uiForegroundColor, CGUIRect(x1, y1, x2, y2)));
        RecordingGfxWrap::FilledRectImpl(x1, y1, x2, y2);
    }
    // Static, so that a test can build the text it looks for in the same form. The colour is
    // written in decimal: 0xFF406890 becomes "4282411152", followed by a space and the corners.
    static std::string Fill(Qo_UInt32 uiColor, const CGUIRect& rect)
    {
        return std::to_string(uiColor) + " " + Join({rect.x1, rect.y1, rect.x2, rect.y2});
    }
    std::vector<std::string> fills;
};

class CanvasBackgroundTest : public WorkspaceWindowTest
{
protected:
    void SetUp() override
    {
        // Goes past the SetUp of WorkspaceWindowTest, which would already start an editor without
        // this recorder.
        NewProjectEditorTest::SetUp();
        // Handed to the editor at the start; the pointer is kept only to read and clear the fills.
        m_pFills = new FillRecordingGfx(800, 600);
        StartEditor(m_pFills);
    }
    FillRecordingGfx* m_pFills = nullptr;
};

TEST_F(CanvasBackgroundTest, BehindADialogTheCanvasShowsTheBackgroundThePlayerClearsWith)
{
    struct Case
    {
        const char* name;
        bool bEnabled;
        const char* pColor;
        bool bFilled;
        Qo_UInt32 uiColor;
    };
    // The colour goes in as text and is looked for as a number, alpha included, so 0x80FF0000 must
    // not arrive as an opaque red.
    const Case cases[] = {
        {"the export's colour", true, "0xFF406890", true, 0xFF406890u},
        {"with its alpha", true, "0x80FF0000", true, 0x80FF0000u},
        {"nothing while the player clears with nothing", false, "0xFF406890", false, 0},
    };
    AddDialogs({"Main"});
    for (const Case& c : cases)
    {
        qev::ExportConfiguration& config = Workspace().GetSettings()->GetActiveExportConfiguration();
        config.SetBackgroundEnabled(c.bEnabled);
        config.SetBackgroundColor(Utf8Text(c.pColor));
        Dialogs().ShowDialog(Utf8Text("Main"));
        // One turn settles the newly shown dialog. The fills are then cleared and everything is
        // invalidated, so that the second turn records a full repaint and nothing left over from
        // before.
        m_pGui->RunOnce();
        m_pFills->fills.clear();
        m_pGui->InvalidateArea();
        m_pGui->RunOnce();
        const CGUIObject* pDialog = Dialogs().GetCurrentDialog();
        ASSERT_NE(pDialog, nullptr) << c.name;
        const std::vector<std::string>& fills = m_pFills->fills;
        // Both the colour and the box must match: the fill has to cover exactly the dialog's
        // absolute rectangle.
        const bool bFilled =
            std::find(fills.begin(), fills.end(),
                      FillRecordingGfx::Fill(c.uiColor, pDialog->GetCurrentAbsRect())) != fills.end();
        EXPECT_EQ(bFilled, c.bFilled) << c.name << ":\n" << ::testing::PrintToString(fills);
        // Lets the next case show the dialog afresh under its own settings, and leaves the canvas
        // without a dialog after the last one.
        Dialogs().CloseCurrentDialog();
    }
    // Without a dialog there is nothing to put a background behind.
    m_pFills->fills.clear();
    m_pGui->InvalidateArea();
    m_pGui->RunOnce();
    // With a start position of 0, rfind tells whether the text begins with the colour. The space
    // after the number keeps a longer number from matching, and the box's corners play no part
    // here.
    for (const std::string& fill : m_pFills->fills)
        EXPECT_NE(fill.rfind(std::to_string(0xFF406890u) + " ", 0), 0u) << fill;
}

using AnimationWindowTest = WorkspaceWindowTest;

TEST_F(AnimationWindowTest, TheWindowIsMadeHiddenAroundItsView)
{
    auto* pWindow = dynamic_cast<qev::Window*>(Find(764));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->IsInvisible());
    // Searched for in the client area and not in the whole editor, so that finding it also proves
    // where it lies.
    auto* pView = dynamic_cast<qev::AnimationView*>(pWindow->GetClientArea()->GetObjectByID(765, false));
    ASSERT_NE(pView, nullptr);
    // The view fills the client area except for 2 in height: an area of 500 by 300 would give "0,0
    // 500x298".
    EXPECT_EQ(Place(pView), "0,0 " + std::to_string(int(pWindow->GetClientArea()->GetWidth())) + "x" +
                                std::to_string(int(pWindow->GetClientArea()->GetHeight()) - 2));
    EXPECT_TRUE(IsAttributeObserver(pView));
}

TEST_F(AnimationWindowTest, AProjectThatClosesTakesTheShownChainAlong)
{
    auto* pView = static_cast<qev::AnimationView*>(m_pGui->GetObjectByID(765, false));
    ASSERT_NE(pView, nullptr);
    // A local chain that outlives the call to Close, so the view can still reach it while it lets
    // go.
    qev::AnimationChainModifier chain(7);
    pView->SelectAnimationChain(&chain);
    Workspace().Close(false);
    // The current chain and the list of selected ones are held apart, and both must be empty once
    // the project is closed.
    EXPECT_EQ(pView->GetCurrentChain(), nullptr);
    EXPECT_TRUE(pView->GetSelectedChains().empty());
}

// A screen whose work area gives the animation window less than its
// minimum width (its share is half the area's width).
class SmallScreenAnimationWindowTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        // Half of a 1280 wide screen is 640 at most, which is how the window's share falls below
        // its minimum.
        StartEditor(nullptr, 1280, 800);
    }
};

TEST_F(SmallScreenAnimationWindowTest, TheWindowOpensAtItsMinimumSizeOnTheScreenWithTheViewAcrossIt)
{
    auto* pWindow = dynamic_cast<qev::Window*>(Find(764));
    ASSERT_NE(pWindow, nullptr);
    // The limit must be set on the window itself, not just used for its first size.
    EXPECT_FLOAT_EQ(pWindow->GetMinWidth(), qev::AnimationWindow::MIN_WIDTH);
    EXPECT_GE(pWindow->GetWidth(), qev::AnimationWindow::MIN_WIDTH);
    EXPECT_GE(pWindow->GetHeight(), pWindow->GetMinHeight());
    ASSERT_NE(pWindow->GetParent(), nullptr);
    // Together with the check of the left side below, this keeps the widened window wholly within
    // its parent: raising the width to the minimum must not push it over the right side.
    EXPECT_LE(pWindow->GetXPos() + pWindow->GetWidth(), pWindow->GetParent()->GetWidth());
    EXPECT_GE(pWindow->GetXPos(), 0.0f);
    auto* pView = dynamic_cast<qev::AnimationView*>(pWindow->GetClientArea()->GetObjectByID(765, false));
    ASSERT_NE(pView, nullptr);
    // The view has to take the width the window really got, not the smaller share first worked
    // out.
    EXPECT_FLOAT_EQ(pView->GetWidth(), pWindow->GetClientArea()->GetWidth());
    // Shown by the Windows menu's command, it keeps that size.
    qev::ShowWindowCmd(764).Do();
    // The window starts out hidden, so being visible here is the work of the command, which must
    // not shrink it below the minimum either.
    EXPECT_FALSE(pWindow->IsInvisible());
    EXPECT_GE(pWindow->GetWidth(), qev::AnimationWindow::MIN_WIDTH);
}

} // namespace workspace_window_test

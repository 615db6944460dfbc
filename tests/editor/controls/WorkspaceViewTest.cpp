/*
 * Tests how the workspace view fits its canvas to the dialog being shown and sets its scroll bars
 * back. The fixture builds a headless editor, the GUI and the view, and puts a container with the
 * dialog container ID into the scrolled container. ShowDialog makes a dialog the shown one, and
 * GrowScrolledContainer then works out the size of both containers from it. A second fixture
 * leaves the editor out to test the error path.
 */
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIRect.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIValue.h"
#include "ControlTestSupport.h"
#include "EditorFolderTest.h"
#include "HeadlessEditorTestSupport.h"
#include "ListedDialogTestSupport.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "WorkspaceController.h"
#include "WorkspaceView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{
std::string WorkspaceGeometryOf(const CGUIObject* pObject)
{
    return RecordingGfxWrap::Join({pObject->GetXPos(), pObject->GetYPos(), pObject->GetWidth(), pObject->GetHeight()});
}

// The workspace view under the application object, with the dialog
// container inside its scrolled container as the workspace window makes it,
// and a dialog (without parent, as a loaded dialog is) shown through the
// workspace controller.
class WorkspaceViewTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        m_pView = new qev::WorkspaceView(m_pGui.get(), 0.0f, 0.0f, 200.0f, 150.0f, ObjectHandle_t(70));
        CGUICompositeObject* pScrolled = m_pView->GetScrolledContainer();
        m_pContainer = new CGUICompositeObject(pScrolled, 0.0f, 0.0f, pScrolled->GetWidth(), pScrolled->GetHeight(),
                                               qev::WorkspaceView::DIALOG_CONTAINER_ID);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the GUI with the view in it goes before the editor, and both go
        // before the base class cleans up. Left to the member destructors, they would go only
        // after the base TearDown had run.
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    CGUICompositeObject& ShowDialog(const CGUIRect& rect)
    {
        m_pDialog = new CGUICompositeObject(nullptr, rect, ObjectHandle_t(0));
        // The counter gives each dialog a name of its own, "Dialog1", "Dialog2" and so on, so one
        // test can show several.
        ShowAsListedDialog(*m_pGui, ("Dialog" + std::to_string(++m_iShown)).c_str(), m_pDialog);
        return *m_pDialog;
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    // Owned by the dialog list.
    CGUICompositeObject* m_pDialog = nullptr;
    int m_iShown = 0;
    qev::WorkspaceView* m_pView = nullptr;
    CGUICompositeObject* m_pContainer = nullptr;
};
} // namespace

TEST_F(WorkspaceViewTest, TheCanvasTakesTheAreaOfTheShownDialogAndItsChildren)
{
    struct Case
    {
        const char* name;
        CGUIRect dialog;
        // A child in the dialog's coordinates; none when invalid.
        CGUIRect child;
        const char* geometry;
    };
    // The canvas covers the origin as well as the dialog with its children. From -20 to 80 it is
    // 100 wide; a dialog from 10 to 110 needs 110, as the gap on the left counts; a child that
    // starts 30 above a dialog 50 high makes it 80 high.
    const Case cases[] = {
        {"left of the origin", CGUIRect(-20.0f, 0.0f, 80.0f, 50.0f), CGUIRect(), "0,0,100,50"},
        {"right of and below the origin", CGUIRect(10.0f, 10.0f, 110.0f, 60.0f), CGUIRect(), "0,0,110,60"},
        {"a child sticking out", CGUIRect(0.0f, 0.0f, 100.0f, 50.0f), CGUIRect(90.0f, 40.0f, 250.0f, 300.0f),
         "0,0,250,300"},
        {"a child above the dialog", CGUIRect(0.0f, 0.0f, 100.0f, 50.0f), CGUIRect(0.0f, -30.0f, 10.0f, 10.0f),
         "0,0,100,80"},
    };
    for (const Case& c : cases)
    {
        CGUICompositeObject& dialog = ShowDialog(c.dialog);
        if (c.child.valid)
            new CGUICompositeObject(&dialog, c.child, ObjectHandle_t(0));
        // Despite its name the call also shrinks the canvas: the third row leaves 250 x 300 and
        // the fourth expects 100 x 80.
        m_pView->GrowScrolledContainer();
        EXPECT_EQ(WorkspaceGeometryOf(m_pContainer), c.geometry) << c.name;
        EXPECT_EQ(WorkspaceGeometryOf(m_pView->GetScrolledContainer()), c.geometry) << c.name;
    }
}

TEST_F(WorkspaceViewTest, WithoutShownDialogOrContainerTheCanvasStays)
{
    const std::string before = WorkspaceGeometryOf(m_pContainer);
    m_pView->GrowScrolledContainer();
    EXPECT_EQ(WorkspaceGeometryOf(m_pContainer), before);

    ShowDialog(CGUIRect(0.0f, 0.0f, 30.0f, 20.0f));
    // The container is looked up by its ID. With another ID it is not found and keeps its size,
    // although a dialog of 30 x 20 is shown.
    m_pContainer->SetObjectID(ObjectHandle_t(72));
    m_pView->GrowScrolledContainer();
    EXPECT_EQ(WorkspaceGeometryOf(m_pContainer), before);
    // An invisible container is found all the same.
    m_pContainer->SetObjectID(qev::WorkspaceView::DIALOG_CONTAINER_ID);
    m_pContainer->SetInvisible(true);
    m_pView->GrowScrolledContainer();
    EXPECT_EQ(WorkspaceGeometryOf(m_pContainer), "0,0,30,20");
}

TEST_F(WorkspaceViewTest, BothBarsGoBackToTheStart)
{
    // The dialog is larger than the view of 200 x 150 in both directions, so that both bars have
    // something to scroll.
    ShowDialog(CGUIRect(0.0f, 0.0f, 400.0f, 400.0f));
    m_pView->AdjustScrollBars();
    CGUIScrollBar* pBars[] = {m_pView->GetVerticalScrollBar(), m_pView->GetHorizontalScrollBar()};
    for (CGUIScrollBar* pBar : pBars)
    {
        pBar->SetValue(CGUIValue(40));
        // Makes sure the bar really moved; a bar still at 0 would let the last check pass without
        // a reset.
        ASSERT_EQ(pBar->GetRange().GetValue(), 40);
    }
    m_pView->GrowScrolledContainer();
    for (CGUIScrollBar* pBar : pBars)
        EXPECT_EQ(pBar->GetRange().GetValue(), 0);
}

class WorkspaceViewOutsideEditorTest : public ControlTest
{
};

TEST_F(WorkspaceViewOutsideEditorTest, AMissingEditorIsLoggedAndThrown)
{
    auto* pView = new qev::WorkspaceView(Root(), 0.0f, 0.0f, 100.0f, 100.0f, ObjectHandle_t(0));
    // Drops what building the view may have logged, so the line looked for comes from the call
    // below.
    m_Log.lines.clear();
    EXPECT_THROW(pView->GrowScrolledContainer(), CGUIException);
    EXPECT_TRUE(Logged("ERROR: MyGUI::GetQEVController: NULL.\n"));
}

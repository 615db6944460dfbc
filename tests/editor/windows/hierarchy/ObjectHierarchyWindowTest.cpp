/*
 * Checks the hierarchy window of a headless editor: the state of its filter field and tool bar
 * buttons, and what their commands do to the tree and the canvas. The fixture lists a dialog
 * without leaving it shown, so a test that needs rows calls Show first. Controls are found by
 * object ID through the application object, while the window's view and the manager are asked
 * directly and must agree on one model. Setting a selection or adding an object does not stand for
 * a refresh here; the tests call UpdateButtons or SetDialog themselves.
 */
#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUITreeModel.h"
#include "CGUIValue.h"
#include "EditorFolderTest.h"
#include "HeadlessEditorTestSupport.h"
#include "HierarchyManager.h"
#include "HierarchyView.h"
#include "ListedDialogTestSupport.h"
#include "MyGUI.h"
#include "ObjectHierarchyWindow.h"
#include "QEVController.h"
#include "ToolTip.h"
#include "Workspace.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace object_hierarchy_window_test
{

// The editor's application object, which builds the hierarchy window with
// its main window, and a dialog of three leaves to show on the canvas.
class ObjectHierarchyWindowTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        // The headless environment has to stand before the application object is built in it, and
        // TearDown takes the two down in reverse.
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        m_pWindow = Manager().GetHierarchyWindow();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null window. TearDown still runs.
        ASSERT_NE(m_pWindow, nullptr);
        // Created without a parent; ShowAsListedDialog below hands it to the dialog list.
        m_pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 200.0f, 200.0f, 0);
        for (int i = 0; i < 3; ++i)
            new CGUIGeometryObject(m_pDialog, 0.0f, 0.0f, 10.0f, 10.0f, 0xFF000000u,
                                   CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
        // Listed, so that the canvas may show it; shown only by Show.
        ShowAsListedDialog(*m_pGui, "Dialog", m_pDialog);
        // Takes the dialog off the canvas again but leaves it listed, which gives tests such as
        // TheFilterStartsGrayed an editor with nothing shown.
        m_pGui->GetQEVController()->GetDialogListController()->CloseCurrentDialog();
    }
    void TearDown() override
    {
        // The selection holds plain object pointers, so it is emptied while those objects still
        // exist.
        Manager().ClearSelection(false);
        // Some tests end with a composite of the dialog on the canvas instead of the dialog
        // itself. The canvas is closed while the controllers are still there to do it.
        m_pGui->GetQEVController()->GetDialogListController()->CloseCurrentDialog();
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    qev::HierarchyManager& Manager() { return *m_pGui->GetWorkspace()->GetHierarchyManager(); }
    qev::WorkspaceController& Canvas() { return *m_pGui->GetQEVController()->GetWorkspaceController(); }
    CGUIObject* Control(ObjectHandle_t id) { return m_pGui->FindObjectByID(id, false); }
    // Dereferences the result of the lookup, so the ID must belong to an existing control.
    bool Grayed(ObjectHandle_t id) { return Control(id)->IsGrayedOut(); }
    // The cast is unchecked and relies on 751 being the filter's input field.
    CGUIBaseInputField& Field() { return *static_cast<CGUIBaseInputField*>(Control(751)); }
    void Show()
    {
        ShowAsListedDialog(*m_pGui, "Dialog", m_pDialog);
        // Showing selects the dialog; the tests start from no selection.
        Manager().ClearSelection(false);
        // Builds the rows from the dialog's present children. A test that adds children after Show
        // must call SetDialog again before it looks for their rows.
        Manager().SetDialog(m_pDialog);
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    // Borrowed from the application object, so it is valid only until m_pGui is reset.
    qev::ObjectHierarchyWindow* m_pWindow = nullptr;
    // Owned by the dialog list.
    CGUICompositeObject* m_pDialog = nullptr;
};

TEST_F(ObjectHierarchyWindowTest, HandsItsViewToTheManagerAndHasItsControls)
{
    EXPECT_EQ(Control(750)->GetObjectID(), 750);
    EXPECT_EQ(Manager().GetHierarchyView(), m_pWindow->GetHierarchyView());
    Show();
    // The cast brings the manager's tree model to its table model base for the comparison, which
    // checks that both sides share one object and not just equal contents.
    EXPECT_EQ(m_pWindow->GetHierarchyView()->GetModel(), static_cast<CGUITableModel*>(Manager().GetModel()));
    // The dialog and its three leaves.
    EXPECT_EQ(m_pWindow->GetHierarchyView()->GetModel()->GetRowCount(), 4u);
    for (ObjectHandle_t id : {65, 751, 752, 753, 754, 756, 757, 758, 759, 760})
        EXPECT_NE(Control(id), nullptr) << id;
}

TEST_F(ObjectHierarchyWindowTest, TheFilterStartsGrayed)
{
    // Show has not been called, so there is no tree to filter yet.
    EXPECT_TRUE(Grayed(751));
}

TEST_F(ObjectHierarchyWindowTest, AFilterGraysTheRaiseAndLowerButtonsAndIsLowerCase)
{
    m_pWindow->FilterChanged(Qo_String("AbC"));
    EXPECT_TRUE(m_pWindow->GetHierarchyView()->GetFilter() == Qo_String("abc"));
    EXPECT_TRUE(Grayed(753));
    EXPECT_TRUE(Grayed(754));
    m_pWindow->FilterChanged(Qo_String());
    EXPECT_FALSE(m_pWindow->GetHierarchyView()->IsFiltered());
    // No dialog is on the canvas at this point, yet both buttons are expected to be enabled:
    // removing the filter alone brings them back.
    EXPECT_FALSE(Grayed(753));
    EXPECT_FALSE(Grayed(754));
}

TEST_F(ObjectHierarchyWindowTest, ShowingADialogEnablesTheFilterAndClearingGraysIt)
{
    Show();
    EXPECT_FALSE(Grayed(751));
    Manager().Clear();
    EXPECT_TRUE(Grayed(751));
}

TEST_F(ObjectHierarchyWindowTest, MoveButtonsFollowTheSelectedRow)
{
    Show();
    // The rows list the children last first: row 1 is child 2, row 3 child 0.
    struct Case
    {
        const char* name;
        // Child indices, not rows. With three children the row is 3 minus the index: child 2 is in
        // row 1 with no sibling above it, so 753 (up) is grayed, and child 0 is in row 3, so 754
        // (down) is.
        std::vector<int> children;
        bool upGrayed;
        bool downGrayed;
    } cases[] = {
        {"the first row among its siblings", {2}, true, false},
        {"a middle row", {1}, false, false},
        {"the last row among its siblings", {0}, false, true},
        {"two objects", {0, 1}, true, true},
    };
    for (const Case& c : cases)
    {
        Qo_TListDoubleLinked<CGUIObject*> objects;
        for (int child : c.children)
            objects.AddAtEnd(m_pDialog->GetChild(static_cast<Qo_UInt32>(child)));
        Manager().SetSelection(objects);
        Manager().UpdateButtons();
        EXPECT_EQ(Grayed(753), c.upGrayed) << c.name;
        EXPECT_EQ(Grayed(754), c.downGrayed) << c.name;
        // The view shows the whole current dialog, so there is nothing to
        // focus out to, and a leaf gives nothing to focus in on.
        EXPECT_TRUE(Grayed(757)) << c.name;
        // 756 leaves a composite for the whole dialog and 757 enters the selected composite.
        EXPECT_TRUE(Grayed(756)) << c.name;
    }

    // While a filter is set the buttons keep their states.
    m_pWindow->GetHierarchyView()->SetFilter(Qo_String("x"));
    // Without a filter this middle child would enable both buttons. They stay grayed only because
    // the last case, two objects, left them so; that case must remain last for this check to mean
    // anything.
    Manager().SelectObject(m_pDialog->GetChild(1));
    Manager().UpdateButtons();
    EXPECT_TRUE(Grayed(753));
    EXPECT_TRUE(Grayed(754));

    // Shown alone, a composite of the dialog can be left for the whole dialog.
    m_pWindow->GetHierarchyView()->SetFilter(Qo_String());
    auto* pBox = new CGUICompositeObject(m_pDialog, 0.0f, 0.0f, 50.0f, 50.0f, 0);
    ASSERT_TRUE(Canvas().SetCurrentDialog(pBox, false));
    Manager().UpdateButtons();
    EXPECT_FALSE(Grayed(756));
}

TEST_F(ObjectHierarchyWindowTest, TheDetailsButtonShowsWhichSideItToggles)
{
    auto images = [this]() {
        ImageResource_t normal = 0, pressed = 0, highlighted = 0, grayed = 0, focused = 0;
        static_cast<CGUIButton*>(Control(760))->GetImages(normal, pressed, highlighted, grayed, focused);
        return std::vector<ImageResource_t>{normal, pressed, highlighted, grayed, focused};
    };
    Manager().ToggleDetailColumns();
    // The order is normal, pressed, highlighted, grayed, focused, which is why 588 precedes 587.
    // The focused image repeats the normal one. A second toggle returns to the set starting at 582
    // that the button is built with.
    EXPECT_EQ(images(), (std::vector<ImageResource_t>{586, 588, 587, 589, 586}));
    Manager().ToggleDetailColumns();
    EXPECT_EQ(images(), (std::vector<ImageResource_t>{582, 584, 583, 585, 582}));
}

TEST_F(ObjectHierarchyWindowTest, TypingAFilterGraysTheMoveButtonsAndTheClearButtonEnablesThem)
{
    Show();
    auto* pField = Control(751);
    // Text set in the field reaches the filter as typed text does.
    pField->SetValue(CGUIValue(Qo_String("AbC"), CGUIValue::STRING));
    EXPECT_TRUE(m_pWindow->GetHierarchyView()->GetFilter() == Qo_String("abc"));
    EXPECT_TRUE(Grayed(753));
    EXPECT_TRUE(Grayed(754));
    // Runs the button's command directly, without pointer input.
    static_cast<CGUIButton*>(Control(752))->GetCommand()->Do();
    EXPECT_TRUE(Field().GetText().IsEmpty());
    EXPECT_FALSE(m_pWindow->GetHierarchyView()->IsFiltered());
    EXPECT_FALSE(Grayed(753));
    EXPECT_FALSE(Grayed(754));
}

TEST_F(ObjectHierarchyWindowTest, ANewTreeEmptiesTheFilter)
{
    Show();
    Control(751)->SetValue(CGUIValue(Qo_String("x"), CGUIValue::STRING));
    // Passing the same dialog again still counts as a new tree, so the field's text and the view's
    // filter are both dropped.
    Manager().SetDialog(m_pDialog);
    EXPECT_TRUE(Field().GetText().IsEmpty());
    EXPECT_FALSE(m_pWindow->GetHierarchyView()->IsFiltered());
}

TEST_F(ObjectHierarchyWindowTest, TheButtonsShowTheirImagesAndTips)
{
    // A window built once the editor's icons are registered.
    m_pGui.reset();
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    for (ImageResource_t image = 558; image <= 589; ++image)
        pResources->RegisterImage(Qo_String("icon.png"), image, false);
    // Image IDs and object IDs are separate numberings that overlap here: button 752 has image 751
    // as its normal image and image 752 as its grayed one.
    for (ImageResource_t image = 751; image <= 755; ++image)
        pResources->RegisterImage(Qo_String("icon.png"), image, false);
    m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
    struct Case
    {
        ObjectHandle_t id;
        // Normal, pressed, highlighted, grayed out, focused.
        std::vector<ImageResource_t> images;
        Qo_Int32 tip;
    } cases[] = {
        {752, {751, 755, 753, 752, 754}, 216}, {753, {558, 560, 559, 561, 558}, 64},
        {754, {562, 564, 563, 565, 562}, 65},  {757, {570, 572, 571, 573, 570}, 221},
        {756, {566, 568, 567, 569, 566}, 220}, {758, {578, 580, 579, 581, 578}, 222},
        {759, {574, 576, 575, 577, 574}, 223}, {760, {582, 584, 583, 585, 582}, 224},
    };
    for (const Case& c : cases)
    {
        ImageResource_t normal = 0, pressed = 0, highlighted = 0, grayed = 0, focused = 0;
        static_cast<CGUIButton*>(Control(c.id))->GetImages(normal, pressed, highlighted, grayed, focused);
        EXPECT_EQ((std::vector<ImageResource_t>{normal, pressed, highlighted, grayed, focused}), c.images) << c.id;
        EXPECT_EQ(qev::ToolTip::GetRegisteredToolTip(c.id), c.tip) << c.id;
    }
    // The tool bar runs left to right in this order, with gaps before the
    // focus and the expand buttons, and the details button at the right end.
    std::vector<float> x;
    for (ObjectHandle_t id : {753, 754, 757, 756, 758, 759})
        x.push_back(Control(id)->GetXPos());
    // Buttons are 28 apart, plus 2 at each gap: 28 + 28 + 2 = 58 for button 757, and 86 + 28 + 2 =
    // 116 for 758.
    EXPECT_EQ(x, (std::vector<float>{0.0f, 28.0f, 58.0f, 86.0f, 116.0f, 144.0f}));
    EXPECT_FLOAT_EQ(Control(760)->GetXPos(), Control(760)->GetParent()->GetWidth() - 28.0f);
}

TEST_F(ObjectHierarchyWindowTest, TheHierarchyCommandsNavigateExpandAndShowDetails)
{
    Show();
    auto run = [this](ObjectHandle_t id) { static_cast<CGUIButton*>(Control(id))->GetCommand()->Do(); };
    auto* pPanel = new CGUICompositeObject(m_pDialog, 0.0f, 0.0f, 50.0f, 50.0f, 0);
    new CGUIGeometryObject(pPanel, 0.0f, 0.0f, 10.0f, 10.0f, 0xFF000000u, CGUIGeometryObject::RECTANGLE, 0.0f,
                           true, 0);
    // The panel was added after Show built the rows, so they are rebuilt before FindRow looks for
    // it.
    Manager().SetDialog(m_pDialog);
    qev::HierarchyView& view = *m_pWindow->GetHierarchyView();
    const Qo_UInt32 uiPanelRow = Manager().FindRow(pPanel);

    run(759);
    EXPECT_FALSE(view.IsRowExpanded(0));
    run(758);
    EXPECT_TRUE(view.IsRowExpanded(0));
    // The panel's own row is checked as well, since expanding must reach nested composites and not
    // just the root.
    EXPECT_TRUE(view.IsRowExpanded(uiPanelRow));

    // Into the chosen composite and back to the whole dialog.
    Manager().SelectObject(pPanel);
    run(757);
    EXPECT_EQ(Canvas().GetCurrentDialog(), pPanel);

    run(760);
    EXPECT_TRUE(Manager().AreDetailsShown());
    // Column 3 stands for the detail columns: it is 25 wide while they are shown and has zero
    // width when hidden.
    EXPECT_FLOAT_EQ(view.GetColumnWidth(3), 25.0f);
    run(760);
    EXPECT_FALSE(Manager().AreDetailsShown());
    EXPECT_FLOAT_EQ(view.GetColumnWidth(3), 0.0f);
}

} // namespace object_hierarchy_window_test

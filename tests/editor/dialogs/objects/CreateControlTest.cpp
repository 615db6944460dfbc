/*
 * Drives the editor with synthetic mouse events and checks which controls a click or drag from the
 * catalogue creates, then checks which selected files open a project or start an import. In the
 * first fixture an event goes straight to the event handler, and the commands it leaves in the
 * queue run only when a helper processes them. Results are read back from the dialog's object
 * tree, the selection, the undo stack, the cursor, the noted message boxes and the log. Both
 * fixtures empty the command queue and the log at the end of their setup, so a test sees only what
 * it caused itself.
 */
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIEventHandler.h"
#include "CGUIExpandingComposite.h"
#include "CGUIGeometryObject.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUILocalisationHandler.h"
#include "CGUIMouseEvent.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CTouchGfxImporter.h"
#include "CatalogueEntry.h"
#include "CommonHelpers.h"
#include "CGUIScrollView.h"
#include "ControlsWindow.h"
#include "CreateControlBehaviour.h"
#include "CreateControlCmd.h"
#include "DialogManager.h"
#include "HierarchyManager.h"
#include "MemFile.h"
#include "MessageBoxCmd.h"
#include "NewProjectEditorTest.h"
#include "HierarchyView.h"
#include "ObjectHierarchyWindow.h"
#include "ObjectIDManager.h"
#include "OpenProjectFileDialogActionCmd.h"
#include "QEVMouseCursorManager.h"
#include "Qo_TIterator.h"
#include "Qo_TestCursors.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace create_control_test
{

// The editor in a 1200 x 800 window with the new project "List" and its
// dialog "Main" (400 x 300) shown on the canvas. The dialog holds a
// composite "PANEL" (20, 20, 200 x 150) with a plain "LABEL" (10, 10,
// 50 x 20) and a radio-button group "GROUP" (250, 20, 100 x 100), which
// takes radio buttons only. Message boxes are noted as
// "<icon> <title>/<message>" from a language file whose text n is "T<n>".
class CreateControlTest : public NewProjectEditorTest
{
protected:
    // The order matters: the editor must run before m_pGui is used, and "Main" must be shown
    // before objects are built, because Dialog() returns whichever dialog is current.
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor(new RecordingGfxWrap(1200, 800));
        // The GUI gets the same size as the graphics wrapper, so a point such as (5, 795) still
        // lies inside the window, in its lower left corner.
        m_pGui->SetWidth(1200.0f);
        m_pGui->SetHeight(800.0f);
        LoadNumberedTexts();
        // The presenter takes the place of a real box: it notes the text and answers 0 at once, so
        // no test waits for a user.
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Boxes.push_back(std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                              ToUtf8(box.GetMessage()));
            return 0;
        });
        AddDialogs({"Main"});
        Dialogs().ShowDialog(Utf8Text("Main"));
        m_pPanel = new CGUICompositeObject(Dialog(), 20.0f, 20.0f, 200.0f, 150.0f, NewID("PANEL"));
        m_pLabel = new CGUIObject(m_pPanel, 10.0f, 10.0f, 50.0f, 20.0f, NewID("LABEL"));
        m_pGroup = new CGUIRadioButtonGroup(Dialog(), 250.0f, 20.0f, 100.0f, 100.0f, NewID("GROUP"));
        Hierarchy().SetDialog(Dialog());
        // Building the fixture's objects must not count as undoable work. The list is cleared
        // first, then recording starts from the stored state, and tests that create nothing expect
        // a stack size of 0.
        Undo().ClearUndoList(true);
        Undo().SetRecording(true);
        Undo().StoreDialogState();
        // The queue is emptied on both sides of RunOnce: first of what the setup queued, so the
        // frame does not run it, then of what the frame itself queued.
        Handler().RemoveAllCommands();
        m_pGui->RunOnce();
        Handler().RemoveAllCommands();
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // The presenter is set statically and its lambda holds this fixture's pointer, so it is
        // taken out before the fixture goes away.
        qev::MessageBoxCmd::ResetPresenter();
        NewProjectEditorTest::TearDown();
    }

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    static CGUIEventHandler& Events() { return *CGUIComponentRegistry::GetInstance()->GetEventHandler(); }
    qev::HierarchyManager& Hierarchy() { return *Workspace().GetHierarchyManager(); }
    qev::ObjectIDManager& IDs() { return *Workspace().GetObjectIDM(); }
    CGUICompositeObject* Dialog() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    ObjectHandle_t NewID(const std::string& name)
    {
        return IDs().GenerateObjectID(Utf8Text(name), false, false, false);
    }
    std::string NameOf(const CGUIObject* pObject)
    {
        if (pObject == nullptr)
            return "-";
        return ToUtf8(IDs().GetIDName(static_cast<int>(pObject->GetObjectID())));
    }
    qev::ControlsWindow& Catalogue() { return ::Catalogue(*m_pGui); }
    CGUIIconButton* Entry(const std::string& label) { return CatalogueEntry(*m_pGui, label); }
    // The entry must carry a CreateControlBehaviour, since the result of the cast is dereferenced
    // directly.
    qev::CreateControlBehaviour& BehaviourOf(CGUIObject* pEntry)
    {
        return *dynamic_cast<qev::CreateControlBehaviour*>(pEntry->GetBehaviour());
    }
    // The memory file behind the entry of that name.
    qev::MemFile& TemplateFile(const std::string& name)
    {
        // The first entry with the name wins, whichever group it is in. The reference points at
        // the catalogue's own file and not at a copy, so what a test writes there affects later
        // creations from that entry.
        for (const auto& group : Catalogue().GetTemplateGroups())
            for (const auto& entry : group.entries)
                if (ToUtf8(entry.name) == name)
                    return *entry.pTemplateFile;
        // There is no file to refer to for an unknown name, so the exception ends the test with
        // the missing name in its message.
        throw std::runtime_error("no template " + name);
    }

    // Coordinates are cut to whole pixels, so 12.5 arrives as 12. The event lives on the stack and
    // is handled within the call, while commands it queues stay waiting until RunQueued.
    static void Mouse(int type, float fX, float fY, bool bHeld)
    {
        CGUIMouseEvent event(type, 0, static_cast<int>(fX), static_cast<int>(fY), bHeld, false);
        Events().HandleEvent(&event);
    }
    // The middle of what shows of the object: an entry wider than the
    // catalogue's view is pressed where the user sees it.
    static void Centre(const CGUIObject* pObject, float& fX, float& fY)
    {
        // The rectangle is cut by the clipping container of each scroll view among the ancestors,
        // so nested views are covered too. An entry from x 0 to 300 in a view that shows 0 to 200
        // gives 100, where its plain middle would be 150.
        CGUIRect rect = pObject->GetAbsRect();
        for (const CGUIObject* pParent = pObject->GetParent(); pParent != nullptr; pParent = pParent->GetParent())
            if (const auto* pView = dynamic_cast<const CGUIScrollView*>(pParent))
                rect.Intersect(pView->GetClippingContainer()->GetAbsRect());
        fX = (rect.x1 + rect.x2) * 0.5f;
        fY = (rect.y1 + rect.y2) * 0.5f;
    }
    // The queued commands, and the boxes they queue.
    static void RunQueued()
    {
        Handler().Process();
        Handler().Process();
    }
    // A press and release on the entry, then the queued commands.
    void Click(CGUIObject* pEntry)
    {
        // All three events share one point, so the held button never travels and the press stays a
        // click. The first move puts the pointer on the entry before the button goes down.
        float fX = 0.0f;
        float fY = 0.0f;
        Centre(pEntry, fX, fY);
        Mouse(CGUIEvent::MOUSE_MOVE, fX, fY, false);
        Mouse(CGUIEvent::LBUTTON_DOWN, fX, fY, true);
        Mouse(CGUIEvent::LBUTTON_UP, fX, fY, false);
        RunQueued();
    }
    // Presses the entry and moves the held button to the point, past the
    // drag threshold on the way.
    void DragTo(CGUIObject* pEntry, float fX, float fY)
    {
        float fStartX = 0.0f;
        float fStartY = 0.0f;
        Centre(pEntry, fStartX, fStartY);
        Mouse(CGUIEvent::MOUSE_MOVE, fStartX, fStartY, false);
        Mouse(CGUIEvent::LBUTTON_DOWN, fStartX, fStartY, true);
        // No icon shows yet after this step of 5 pixels, as the drag test checks. It appears with
        // the long move that follows.
        Mouse(CGUIEvent::MOUSE_MOVE, fStartX, fStartY + 5.0f, true);
        Mouse(CGUIEvent::MOUSE_MOVE, fX, fY, true);
    }
    void Drop(float fX, float fY)
    {
        // Nothing is moved here, so the point should be the one the last held move reached. The
        // creation itself happens in the queued command, not in the release.
        Mouse(CGUIEvent::LBUTTON_UP, fX, fY, false);
        RunQueued();
    }
    void DragAndDrop(CGUIObject* pEntry, float fX, float fY)
    {
        DragTo(pEntry, fX, fY);
        Drop(fX, fY);
    }
    int Cursor() { return m_pGui->GetMouseCursorManager()->GetCurrentCursor(); }

    // Every object below the dialog as "<name> in <parent> at x,y", depth
    // first.
    std::vector<std::string> Tree()
    {
        std::vector<std::string> places;
        Collect(Dialog(), places);
        return places;
    }
    void Collect(CGUICompositeObject* pParent, std::vector<std::string>& places)
    {
        // A parent is noted before its children, and positions are relative to the parent. Whole
        // floats print without decimals, so 20.0f becomes "20", which the expected strings rely
        // on.
        for (Qo_UInt32 i = 0; i < pParent->GetChildCount(); ++i)
        {
            CGUIObject* pChild = pParent->GetChild(i);
            std::ostringstream place;
            place << NameOf(pChild) << " in " << NameOf(pParent) << " at " << pChild->GetXPos() << ","
                  << pChild->GetYPos();
            places.push_back(place.str());
            // A radio-button group is a composite, but it is listed as a single line without its
            // children.
            if (pChild->IsComposite() && dynamic_cast<CGUIRadioButtonGroup*>(pChild) == nullptr)
                Collect(static_cast<CGUICompositeObject*>(pChild), places);
        }
    }
    // Appending fits only controls added to the dialog itself, as these come after GROUP. A
    // control added to PANEL belongs between LABEL and GROUP, so tests for that build their list
    // themselves.
    std::vector<std::string> TreeWith(const std::vector<std::string>& added)
    {
        std::vector<std::string> tree = m_Original;
        tree.insert(tree.end(), added.begin(), added.end());
        return tree;
    }
    CGUIObject* Created(const std::string& name)
    {
        const int id = IDs().GetID(Utf8Text(name), false);
        return Dialog()->GetObjectByID(ObjectHandle_t(id), false);
    }
    std::string Selected()
    {
        const auto& selection = Hierarchy().GetSelection();
        // Gives a name only when exactly one object is selected. Otherwise the text is the count,
        // such as "0" or "2", which makes a failed comparison readable.
        return selection.GetCount() == 1 ? NameOf(selection.GetFirst()) : std::to_string(selection.GetCount());
    }

    // Stand-ins for the system's cursors, which record what is shown.
    Qo_TestCursors m_Cursors;
    CGUICompositeObject* m_pPanel = nullptr;
    CGUIObject* m_pLabel = nullptr;
    CGUICompositeObject* m_pGroup = nullptr;
    std::vector<std::string> m_Boxes;
    // The expected Tree() right after setup, in depth-first order. The dialog was added as "Main",
    // but its ID name reads MAIN.
    const std::vector<std::string> m_Original = {"PANEL in MAIN at 20,20", "LABEL in PANEL at 10,10",
                                                 "GROUP in MAIN at 250,20"};
};

TEST_F(CreateControlTest, AClickAddsTheControlAtItsOwnPlaceAsOneUndoStep)
{
    ASSERT_EQ(Tree(), m_Original);
    Click(Entry("GeometryObject"));
    EXPECT_EQ(Tree(), TreeWith({"AID_GEOMETRYOBJECT_1 in MAIN at 0,0"}));
    EXPECT_EQ(Selected(), "AID_GEOMETRYOBJECT_1");
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);

    // With a composite selected the hierarchy puts the control into it.
    Hierarchy().SelectObject(m_pPanel);
    // The first click left the new geometry object selected, so the panel had to be selected
    // explicitly. The image then comes third in the listing, as a child of PANEL ahead of GROUP.
    Click(Entry("Image"));
    EXPECT_EQ(Tree(), (std::vector<std::string>{"PANEL in MAIN at 20,20", "LABEL in PANEL at 10,10",
                                                "AID_IMAGE_1 in PANEL at 0,0", "GROUP in MAIN at 250,20",
                                                "AID_GEOMETRYOBJECT_1 in MAIN at 0,0"}));
    // Each click is one step: the first undo removes the image, the second the geometry object,
    // and a single redo brings back only the geometry object.
    Undo().Undo(true);
    EXPECT_EQ(Tree(), TreeWith({"AID_GEOMETRYOBJECT_1 in MAIN at 0,0"}));
    Undo().Undo(true);
    EXPECT_EQ(Tree(), m_Original);
    Undo().Redo(true);
    EXPECT_EQ(Tree(), TreeWith({"AID_GEOMETRYOBJECT_1 in MAIN at 0,0"}));
}

// The entry's template is one memory file shared by all three clicks. A creation that went on
// reading where the last one stopped would already fail at the second click.
TEST_F(CreateControlTest, EveryCreationFromOneEntryReadsTheWholeTemplateAndGetsItsOwnIDs)
{
    CGUIIconButton* pEntry = Entry("GeometryObject");
    Click(pEntry);
    Click(pEntry);
    Click(pEntry);
    EXPECT_EQ(Tree(), TreeWith({"AID_GEOMETRYOBJECT_1 in MAIN at 0,0", "AID_GEOMETRYOBJECT_2 in MAIN at 0,0",
                                "AID_GEOMETRYOBJECT_3 in MAIN at 0,0"}));
    // A set drops duplicates, so a size of 3 at the end proves that the three UUIDs differ.
    std::set<std::string> uuids;
    for (const char* name : {"AID_GEOMETRYOBJECT_1", "AID_GEOMETRYOBJECT_2", "AID_GEOMETRYOBJECT_3"})
    {
        CGUIObject* pCreated = Created(name);
        ASSERT_NE(pCreated, nullptr) << name;
        // The same control as the template each time.
        EXPECT_NE(dynamic_cast<CGUIGeometryObject*>(pCreated), nullptr) << name;
        EXPECT_EQ(pCreated->GetWidth(), 100.0f) << name;
        uuids.insert(ToUtf8(CommonHelpers::UUIDToString(pCreated->GetUUID())));
    }
    EXPECT_EQ(uuids.size(), 3u);
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);
    // Only the third control goes, so equal controls from one entry are still separate undo steps.
    Undo().Undo(true);
    EXPECT_EQ(Tree(), TreeWith({"AID_GEOMETRYOBJECT_1 in MAIN at 0,0", "AID_GEOMETRYOBJECT_2 in MAIN at 0,0"}));
}

TEST_F(CreateControlTest, ADropPutsTheControlAtThePointerIntoTheCompositeUnderIt)
{
    const float fPanelX = m_pPanel->GetAbsXPos();
    const float fPanelY = m_pPanel->GetAbsYPos();
    // Offsets count from the panel's corner, results from the new parent's. The panel lies at (20,
    // 20) in the dialog, so the last row's (180, 200) becomes (200, 220) in MAIN: below the panel,
    // which is 150 high, and left of the group at x 250. The label covers x 10 to 60 and y 10 to
    // 30, so (15, 12) hits it, yet the result is still measured from the panel.
    struct Case
    {
        const char* what;
        float fX; // relative to the panel
        float fY;
        // The line that Tree() must gain. The number in the name rises with each row, since
        // nothing is undone between the drops.
        const char* added;
    };
    // The label is no composite: its panel takes the control.
    const Case cases[] = {
        {"on the panel", 100.0f, 80.0f, "AID_IMAGE_1 in PANEL at 100,80"},
        {"on the label", 15.0f, 12.0f, "AID_IMAGE_2 in PANEL at 15,12"},
        {"on the dialog", 180.0f, 200.0f, "AID_IMAGE_3 in MAIN at 200,220"},
    };
    // Collects the lines of all drops so far, because each case is checked against the whole tree.
    std::vector<std::string> added;
    for (const Case& c : cases)
    {
        DragAndDrop(Entry("Image"), fPanelX + c.fX, fPanelY + c.fY);
        added.push_back(c.added);
        std::vector<std::string> expected = m_Original;
        // Children of the panel come before the group in the depth-first
        // listing.
        std::vector<std::string> inPanel;
        std::vector<std::string> inMain;
        for (const std::string& place : added)
            (place.find(" in PANEL ") != std::string::npos ? inPanel : inMain).push_back(place);
        // Position 2 is just behind PANEL and LABEL. After the third case the order is PANEL,
        // LABEL, image 1, image 2, GROUP, image 3.
        expected.insert(expected.begin() + 2, inPanel.begin(), inPanel.end());
        expected.insert(expected.end(), inMain.begin(), inMain.end());
        EXPECT_EQ(Tree(), expected) << c.what;
    }
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);
    for (size_t i = 0; i < 3; ++i)
        Undo().Undo(true);
    EXPECT_EQ(Tree(), m_Original);
}

TEST_F(CreateControlTest, TheDragShowsTheIconAndHighlightsTheTarget)
{
    CGUIIconButton* pEntry = Entry("Image");
    qev::CreateControlBehaviour& behaviour = BehaviourOf(pEntry);
    // The highlight is one object that is hidden and shown again, so it can be fetched once. The
    // drag image comes and goes with the drag and must be asked for anew each time.
    CGUIGeometryObject* pHighlight = m_pGui->GetDropHighlight();
    ASSERT_NE(pHighlight, nullptr);
    // The point (100, 80) in the panel is clear of the label, so the panel itself lies under the
    // pointer.
    const float fX = m_pPanel->GetAbsXPos() + 100.0f;
    const float fY = m_pPanel->GetAbsYPos() + 80.0f;

    // Within the drag threshold nothing shows yet.
    float fStartX = 0.0f;
    float fStartY = 0.0f;
    Centre(pEntry, fStartX, fStartY);
    Mouse(CGUIEvent::MOUSE_MOVE, fStartX, fStartY, false);
    Mouse(CGUIEvent::LBUTTON_DOWN, fStartX, fStartY, true);
    Mouse(CGUIEvent::MOUSE_MOVE, fStartX, fStartY + 5.0f, true);
    EXPECT_EQ(behaviour.GetDragImage(), nullptr);

    Mouse(CGUIEvent::MOUSE_MOVE, fX, fY, true);
    EXPECT_EQ(behaviour.GetDropTarget(), m_pPanel);
    ASSERT_NE(behaviour.GetDragImage(), nullptr);
    // The icon hangs on the GUI itself and not on the dialog, so it adds nothing to the edited
    // objects. Its upper left corner, not its middle, follows the pointer.
    EXPECT_EQ(behaviour.GetDragImage()->GetParent(), m_pGui.get());
    EXPECT_EQ(behaviour.GetDragImage()->GetImage(), ImageResource_t(641));
    EXPECT_EQ(behaviour.GetDragImage()->GetAbsXPos(), fX);
    EXPECT_EQ(behaviour.GetDragImage()->GetAbsYPos(), fY);
    EXPECT_FALSE(pHighlight->IsInvisible());
    EXPECT_EQ(pHighlight->GetAbsRect().x1, m_pPanel->GetAbsRect().x1);
    EXPECT_EQ(pHighlight->GetAbsRect().y1, m_pPanel->GetAbsRect().y1);
    EXPECT_EQ(pHighlight->GetWidth(), 200.0f);
    EXPECT_EQ(pHighlight->GetHeight(), 150.0f);

    // The dialog reaches past the canvas's visible part: the highlight ends
    // with it.
    const float fDialogX = Dialog()->GetAbsXPos() + 180.0f;
    // Measured from the dialog's corner, the panel ends at y 170 and the group starts at x 250, so
    // (180, 200) meets nothing but the dialog.
    const float fDialogY = Dialog()->GetAbsYPos() + 200.0f;
    Mouse(CGUIEvent::MOUSE_MOVE, fDialogX, fDialogY, true);
    EXPECT_EQ(behaviour.GetDropTarget(), Dialog());
    auto* pView = dynamic_cast<CGUIScrollView*>(m_pGui->GetObjectByID(72, false));
    ASSERT_NE(pView, nullptr);
    // The expected area is worked out as in Centre: the full rectangle cut by the view's clipping
    // container.
    CGUIRect expected = Dialog()->GetAbsRect();
    expected.Intersect(pView->GetClippingContainer()->GetAbsRect());
    EXPECT_EQ(pHighlight->GetAbsRect().x1, expected.x1);
    EXPECT_EQ(pHighlight->GetAbsRect().y1, expected.y1);
    EXPECT_EQ(pHighlight->GetWidth(), expected.GetWidth());
    EXPECT_EQ(pHighlight->GetHeight(), expected.GetHeight());
    EXPECT_EQ(behaviour.GetDragImage()->GetAbsXPos(), fDialogX);

    // Off the canvas: no target, no icon, no highlight.
    Mouse(CGUIEvent::MOUSE_MOVE, 5.0f, 795.0f, true);
    EXPECT_EQ(behaviour.GetDropTarget(), nullptr);
    EXPECT_EQ(behaviour.GetDragImage(), nullptr);
    EXPECT_TRUE(pHighlight->IsInvisible());
    // The button is still held, so coming back to the panel brings up a new icon without a new
    // press.
    Mouse(CGUIEvent::MOUSE_MOVE, fX, fY, true);
    EXPECT_NE(behaviour.GetDragImage(), nullptr);

    // The release ends the drag completely: icon and highlight go, the arrow returns, and the new
    // control becomes the only selected object.
    Drop(fX, fY);
    EXPECT_EQ(behaviour.GetDragImage(), nullptr);
    EXPECT_TRUE(pHighlight->IsInvisible());
    EXPECT_EQ(Cursor(), qev::CreateControlBehaviour::CURSOR_ARROW);
    EXPECT_EQ(Selected(), "AID_IMAGE_1");
}

TEST_F(CreateControlTest, TheCursorSaysWhetherADropWouldCreateAControl)
{
    CGUIIconButton* pEntry = Entry("Image");
    qev::CreateControlBehaviour& behaviour = BehaviourOf(pEntry);
    m_Cursors.ClearShown();
    // The point (5, 5) lies in the panel's corner, before the label starts at (10, 10).
    DragTo(pEntry, m_pPanel->GetAbsXPos() + 5.0f, m_pPanel->GetAbsYPos() + 5.0f);
    EXPECT_NE(behaviour.GetDropTarget(), nullptr);
    EXPECT_EQ(Cursor(), qev::CreateControlBehaviour::CURSOR_DROP);
    Mouse(CGUIEvent::MOUSE_MOVE, 5.0f, 795.0f, true);
    EXPECT_EQ(behaviour.GetDropTarget(), nullptr);
    EXPECT_EQ(Cursor(), qev::CreateControlBehaviour::CURSOR_NO_DROP);
    // Dropped where nothing takes it: nothing is made.
    Drop(5.0f, 795.0f);
    EXPECT_EQ(Cursor(), qev::CreateControlBehaviour::CURSOR_ARROW);
    EXPECT_EQ(Tree(), m_Original);
    // A drop that makes nothing must not leave an empty undo step behind.
    EXPECT_EQ(Undo().GetStackSize(), 0u);
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);

    // A click changes no cursor.
    m_Cursors.ClearShown();
    Click(pEntry);
    // The record was cleared after the drag, so an entry here could only come from the click.
    EXPECT_TRUE(m_Cursors.GetShown().empty());
}

TEST_F(CreateControlTest, TheHierarchyTakesDropsOnItsCompositeRowsOnly)
{
    auto* pWindow = dynamic_cast<qev::ObjectHierarchyWindow*>(Hierarchy().GetHierarchyWindow());
    ASSERT_NE(pWindow, nullptr);
    CGUITableView* pView = pWindow->CreateHierarchyView();
    ASSERT_NE(pView, nullptr);
    // The fixture set the dialog before this view was created, so it is set again now. Expanding
    // then opens the rows below it, and the frame lets the view settle before its cells are
    // measured.
    Hierarchy().SetDialog(Dialog());
    Hierarchy().ExpandSelected();
    m_pGui->RunOnce();
    // The row of an object: its cell in the view.
    const auto rowCentre = [&](CGUIObject* pObject, float& fX, float& fY) {
        // Finds a point on the object's row and returns false if no height within the view's body
        // hits that row. The callers assert the result, as the coordinates would otherwise be
        // meaningless.
        const Qo_UInt32 uiRow = Hierarchy().FindRow(pObject);
        const CGUIRect cell = pView->GetCellRect(CGUIViewIndex(0, uiRow));
        const CGUIRect body = pView->GetAbsRect();
        fX = body.x1 + 2.0f + cell.x1 + 5.0f;
        fY = 0.0f;
        // Tries each pixel row from the top until the view reports the wanted row. The first hit
        // is the row's upper edge, and 2 more pixels lead inside it: a hit at 120 gives 122.
        for (float fTry = body.y1; fTry < body.y2; fTry += 1.0f)
        {
            if (pView->GetViewIndexAtPosition(fX, fTry).row == uiRow)
            {
                fY = fTry + 2.0f;
                return true;
            }
        }
        return false;
    };
    CGUIIconButton* pEntry = Entry("GeometryObject");
    qev::CreateControlBehaviour& behaviour = BehaviourOf(pEntry);
    float fX = 0.0f;
    float fY = 0.0f;
    ASSERT_TRUE(rowCentre(m_pLabel, fX, fY));
    DragTo(pEntry, fX, fY);
    // On the canvas the panel behind the label takes the control. Here the label's row stands for
    // the label alone, which is no composite, so there is no target.
    EXPECT_EQ(behaviour.GetDropTarget(), nullptr);
    EXPECT_EQ(behaviour.GetDragImage(), nullptr);
    Drop(fX, fY);
    EXPECT_EQ(Tree(), m_Original);

    ASSERT_TRUE(rowCentre(m_pPanel, fX, fY));
    DragTo(pEntry, fX, fY);
    EXPECT_EQ(behaviour.GetDropTarget(), m_pPanel);
    // The highlight shows for a row as well, although the pointer is not over the canvas.
    EXPECT_FALSE(m_pGui->GetDropHighlight()->IsInvisible());
    Drop(fX, fY);
    // Dropped beside the canvas: the template's own place.
    EXPECT_EQ(Tree(), (std::vector<std::string>{"PANEL in MAIN at 20,20", "LABEL in PANEL at 10,10",
                                                "AID_GEOMETRYOBJECT_1 in PANEL at 0,0", "GROUP in MAIN at 250,20"}));
}

TEST_F(CreateControlTest, FailuresShowTheirBoxAndLeaveTheDialogAlone)
{
    // A parent that refuses the control.
    DragAndDrop(Entry("Image"), m_pGroup->GetAbsXPos() + 10.0f, m_pGroup->GetAbsYPos() + 10.0f);
    EXPECT_EQ(Tree(), m_Original);
    // The failures in this test share icon 522 and title text 750 and differ in the message: 766
    // for a refusing parent, 767 for an unreadable template and 768 for no open dialog.
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"522 T750/T766"});
    EXPECT_EQ(Undo().GetStackSize(), 0u);
    // The refused control's generated ID goes again.
    EXPECT_FALSE(IDs().HasName(Utf8Text("AID_IMAGE_1")));

    // A template that cannot be read.
    m_Boxes.clear();
    qev::MemFile& file = TemplateFile("Image");
    // The bytes are copied with their explicit size before they are overwritten, so the template
    // can be put back exactly.
    const std::string kept(static_cast<const char*>(file.GetDataPtr()), file.GetFileSize());
    file.Seek(0, 0);
    // The length 14 is 8 characters for the tag and 6 for the word, without the closing null.
    file.Write("<Dialog>broken", 14);
    // Emptied so that the error found below must come from this click.
    m_Log.lines.clear();
    Click(Entry("Image"));
    EXPECT_EQ(Tree(), m_Original);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"522 T750/T767"});
    EXPECT_NE(std::find(m_Log.lines.begin(), m_Log.lines.end(), "ERROR: Unable to load Control Template Image\n"),
              m_Log.lines.end())
        << ::testing::PrintToString(m_Log.lines);
    // The template must be whole again for the next cases, or a bad template could be the cause of
    // their failure.
    file.Seek(0, 0);
    file.Write(kept.data(), static_cast<unsigned>(kept.size()));

    // No dialog being edited.
    m_Boxes.clear();
    Dialogs().CloseCurrentDialog();
    Click(Entry("Image"));
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"522 T750/T768"});
    EXPECT_EQ(Undo().GetStackSize(), 0u);

    // Without a project nothing happens at all.
    m_Boxes.clear();
    // This case comes last because the others need the open project.
    Workspace().Close(false);
    Click(Entry("Image"));
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);
}

TEST_F(CreateControlTest, ACreatedControlIsSavedWithItsDialog)
{
    DragAndDrop(Entry("Image"), m_pPanel->GetAbsXPos() + 30.0f, m_pPanel->GetAbsYPos() + 40.0f);
    ASSERT_NE(Created("AID_IMAGE_1"), nullptr);
    Workspace().Save(Qo_String(), Qo_String());
    std::string saved;
    // Looks for the dialog's file at any depth, so the test does not depend on the project's
    // folder layout. If none is found, the text stays empty and the search below fails.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Dir / "list"))
    {
        if (entry.path().filename() != "Main.xml")
            continue;
        // Binary mode keeps the bytes as they were saved, without any conversion of line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(saved.find("AID_IMAGE_1"), std::string::npos) << saved.substr(0, 400);
}

// The editor with two projects in its folder: "Other" and the open "List".
class OpenProjectActionTest : public NewProjectEditorTest
{
protected:
    // "List" is created last so that it is the open project when a test starts. "Other" has to be
    // closed first but stays on disk as the project to open.
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        Workspace().Close(false);
        MakeFolder("other");
        Workspace().Create(TextOf("other"), Utf8Text("Other"));
        Workspace().Close(false);
        Workspace().Create(TextOf("list"), Utf8Text("List"));
        // The copy is a real project file in which only the extension differs, so a refusal can be
        // due to nothing but the spelling.
        std::filesystem::copy_file(m_Dir / "other/Other/Other.qvp", m_Dir / "other/Other/Upper.QVP");
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        m_Log.lines.clear();
    }
    // Needs an open project, as the settings are read from it.
    std::string OpenName() { return ToUtf8(Workspace().GetSettings()->GetWorkspaceName()); }
};

// The file's extension decides, exactly as written.
TEST_F(OpenProjectActionTest, ProjectFilesOpenAndTouchGfxFilesGoToTheImport)
{
    // The row that really opens a project stands last: it changes the open project to "Other",
    // while the rows before it expect "List" to be still open.
    struct Case
    {
        const char* file;
        const char* open; // the project open afterwards
        bool bImports;
    };
    const Case cases[] = {
        {"other/Other/Upper.QVP", "List", false},
        {"other/app.touchgfx", "List", true},
        {"other/app.TouchGFX", "List", false},
        {"other/notes.txt", "List", false},
        {"other/Other/Other.qvp", "Other", false},
    };
    // Files that are no JSON: an import says so in the log.
    MakeFile("other/app.touchgfx", "not json");
    // Both spellings get the same content, so the outcome does not change on a file system that
    // takes them for one file.
    MakeFile("other/app.TouchGFX", "not json");
    CGUICommandHandler& handler = *CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        qev::OpenProjectFileDialogActionCmd action(false);
        // Sets the paths a user would have picked, so the action runs without showing the dialog.
        action.SetSelectedPaths({TextOf(c.file)});
        action.Do();
        // Commands can queue further commands, so one turn may not finish the work. The 40 turns
        // leave room for a longer chain.
        for (int turn = 0; turn < 40; ++turn)
            handler.Process();
        EXPECT_EQ(OpenName(), c.open) << c.file;
        // An import that was started fails on the text and logs a line with this beginning; rfind
        // with position 0 tests only the start of the line. The error thus proves that the file
        // reached the import, and its absence that it did not.
        const bool bImportLogged =
            std::any_of(m_Log.lines.begin(), m_Log.lines.end(),
                        [](const std::string& line) { return line.rfind("ERROR: parsing exception: ", 0) == 0; });
        EXPECT_EQ(bImportLogged, c.bImports) << c.file << ::testing::PrintToString(m_Log.lines);
    }
}

} // namespace create_control_test

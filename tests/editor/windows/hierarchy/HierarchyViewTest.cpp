#include "AttributeManager.h"
#include "AttributeView.h"
#include "CGUIComponentRegistry.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIEventHandler.h"
#include "CGUIHeaderItem.h"
#include "CGUIMouseEvent.h"
#include "CGUITreeModel.h"
#include "CGUIValue.h"
#include "DialogListController.h"
#include "EditorFolderTest.h"
#include "FontIDManager.h"
#include "HeadlessEditorTestSupport.h"
#include "HierarchyManager.h"
#include "HierarchyView.h"
#include "LogCapture.h"
#include "MyGUI.h"
#include "ObjectHierarchyWindow.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "ToolTip.h"
#include "UndoAction.h"
#include "UndoManager.h"
#include "Workspace.h"
#include "WorkspaceController.h"

#include "CGUIViewItemTreeElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hierarchy_view_test
{

// A panel that takes every object out of its old parent but refuses the one
// with the given object ID.
class RefusingPanel : public CGUICompositeObject
{
public:
    RefusingPanel(CGUICompositeObject* pParent, ObjectHandle_t refused, ObjectHandle_t objectID)
        : CGUICompositeObject(pParent, 300.0f, 150.0f, 50.0f, 50.0f, objectID), m_Refused(refused)
    {
    }
    bool AddObject(CGUIObject* pObject) override
    {
        if (pObject == nullptr || pObject->GetObjectID() != m_Refused)
            return CGUICompositeObject::AddObject(pObject);
        if (pObject->GetParent() != nullptr)
            pObject->GetParent()->RemoveObject(pObject);
        return false;
    }

private:
    ObjectHandle_t m_Refused;
};

// A project "Demo" whose shown dialog "A" holds, in this order, the panel P
// with the panel Q inside, the leaf L and the empty panel R, with the object
// IDs "P_BOX" and so on. The editor runs on a screen large enough for the hierarchy
// window to show its name cells.
class HierarchyViewTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>(new RecordingGfxWrap(1600, 1200));
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 1600.0f, 1200.0f, 1, nullptr);
        Workspace().Close(false);
        Attributes().SelectObject(nullptr);
        MakeFolder("p");
        Workspace().Create(TextOf("p"), Utf8Text("Demo"));
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("A"), 400.0f, 300.0f, 0));
        auto* pDialog = Dialog();
        auto* pP = new CGUICompositeObject(pDialog, 10.0f, 10.0f, 100.0f, 100.0f, NewID("P"));
        new CGUICompositeObject(pP, 5.0f, 5.0f, 40.0f, 40.0f, NewID("Q"));
        new CGUIObject(pDialog, 120.0f, 10.0f, 30.0f, 30.0f, NewID("L"));
        new CGUICompositeObject(pDialog, 200.0f, 10.0f, 100.0f, 100.0f, NewID("R"));
        Manager().GetHierarchyWindow()->CreateHierarchyView();
        Canvas().SetCurrentDialog(pDialog, false);
        Manager().SetDialog(pDialog);
        Manager().ClearSelection(false);
        View().ExpandBranch(0);
        Undo().SetRecording(true);
        Undo().ClearUndoList(true);
        Undo().StoreDialogState();
        m_pGui->UpdateGeometryRecursive();
    }
    void TearDown() override
    {
        Attributes().SelectObject(nullptr);
        Manager().ClearSelection(false);
        Undo().SetRecording(false);
        Undo().ClearUndoList(true);
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    qev::Workspace& Workspace() { return *m_pGui->GetWorkspace(); }
    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }
    qev::HierarchyManager& Manager() { return *Workspace().GetHierarchyManager(); }
    qev::DialogListController& Dialogs() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    qev::WorkspaceController& Canvas() { return *m_pGui->GetQEVController()->GetWorkspaceController(); }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    qev::HierarchyView& View() { return *Manager().GetHierarchyWindow()->GetHierarchyView(); }
    CGUICompositeObject* Dialog() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }

    ObjectHandle_t NewID(const std::string& name)
    {
        return Workspace().GetObjectIDM()->GenerateObjectID(Utf8Text(name + "_box"), false, false, false);
    }
    CGUIObject* Object(const std::string& name)
    {
        const ObjectHandle_t id = Workspace().GetObjectIDM()->GetID(Utf8Text(name + "_BOX"), true);
        if (CGUIObject* pFound = Dialog()->GetObjectByID(id, false))
            return pFound;
        // A composite shown on its own is lent out of its dialog to the
        // canvas.
        CGUICompositeObject* pCanvas = Canvas().GetDialogParent();
        return pCanvas != nullptr ? pCanvas->GetObjectByID(id, false) : nullptr;
    }
    CGUICompositeObject* Composite(const std::string& name)
    {
        return static_cast<CGUICompositeObject*>(Object(name));
    }
    // The name of the object's parent as the object ID manager knows it,
    // "A" for the dialog.
    std::string ParentOf(const std::string& name)
    {
        CGUICompositeObject* pParent = Object(name)->GetParent();
        if (pParent == Dialog())
            return "A";
        for (const char* other : {"P", "Q", "R"})
            if (pParent == Object(other))
                return other;
        return "?";
    }
    CGUIViewIndex Cell(const std::string& name, Qo_UInt32 uiColumn)
    {
        CGUIObject* pObject = name == "A" ? Dialog() : Object(name);
        return CGUIViewIndex(uiColumn, Manager().FindRow(pObject));
    }
    // The absolute centre of the cell's control as it is on screen now.
    void CentreOf(const CGUIViewIndex& cell, int& iX, int& iY)
    {
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect rect = View().GetCellRect(cell);
        iX = static_cast<int>(View().GetBody()->GetAbsXPos() + (rect.x1 + rect.x2) / 2.0f) + 10;
        iY = static_cast<int>(View().GetBody()->GetAbsYPos() + (rect.y1 + rect.y2) / 2.0f);
    }
    void Select(const std::vector<std::string>& names)
    {
        Qo_TListDoubleLinked<CGUIObject*> objects;
        for (const std::string& name : names)
            objects.AddAtEnd(name == "A" ? Dialog() : Object(name));
        Manager().SetSelection(objects);
        Manager().SyncViewSelection();
    }
    // The box of the cell stores its new value, then the view takes the
    // click.
    void Tick(const CGUIViewIndex& cell, bool bValue)
    {
        View().ItemEdited(cell, CGUIValue(bValue));
        int iX = 0, iY = 0;
        CentreOf(cell, iX, iY);
        View().DoClick(static_cast<float>(iX), static_cast<float>(iY));
    }
    std::string LastAction()
    {
        const Qo_UInt32 uiSize = Undo().GetStackSize();
        if (uiSize == 0)
            return "";
        return ToUtf8(Undo().GetAction(uiSize - 1)->GetDescription());
    }

    // Pointer input through the event handler: a press on one cell, a move
    // to another one and a release there.
    void Send(CGUIEvent* pEvent)
    {
        std::unique_ptr<CGUIEvent> owner(pEvent);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(pEvent);
    }
    void DragRow(const CGUIViewIndex& from, const CGUIViewIndex& to)
    {
        int iFromX = 0, iFromY = 0, iToX = 0, iToY = 0;
        CentreOf(from, iFromX, iFromY);
        CentreOf(to, iToX, iToY);
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, iFromX, iFromY, true, false));
        // Away first, so that a drop on the start row is a drag as well.
        Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, iFromX, iFromY + 40, false, false));
        Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, iToX, iToY, false, false));
        m_bLabelShownWhileDragging = !View().GetDragLabel()->IsInvisible();
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, iToX, iToY, false, false));
    }

    void RunTurn() { CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process(); }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    bool m_bLabelShownWhileDragging = false;
};

TEST_F(HierarchyViewTest, TheHeadsOfColumnsOneToFiveCarryTheirIDsAndTips)
{
    for (Qo_UInt32 column = 1; column <= 5; ++column)
    {
        const CGUIHeaderItem* pHead = View().GetHeaderItem(column);
        ASSERT_NE(pHead, nullptr) << column;
        EXPECT_EQ(pHead->GetObjectID(), static_cast<ObjectHandle_t>(65 + column)) << column;
        EXPECT_EQ(qev::ToolTip::GetRegisteredToolTip(pHead->GetObjectID()), static_cast<Qo_Int32>(224 + column))
            << column;
    }
}

TEST_F(HierarchyViewTest, TheVisibleBoxShowsAndHidesItsObjectAsOneUndoStep)
{
    struct Case
    {
        const char* name;
        const char* filter;
        bool selected;
    } cases[] = {
        {"a selected object", "", true},
        {"an object that is not selected", "", false},
        {"while a filter is set", "l_box", true},
    };
    for (const Case& c : cases)
    {
        Select(c.selected ? std::vector<std::string>{"L"} : std::vector<std::string>{"R"});
        View().SetFilter(Utf8Text(c.filter));
        const Qo_UInt32 uiBefore = Undo().GetStackSize();
        Tick(Cell("L", 1), false);
        EXPECT_TRUE(Object("L")->IsInvisible()) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), uiBefore + 1) << c.name;
        EXPECT_EQ(LastAction(), "L_BOX: Invisible") << c.name;
        Tick(Cell("L", 1), true);
        EXPECT_FALSE(Object("L")->IsInvisible()) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), uiBefore + 2) << c.name;
        View().SetFilter(Qo_String());
    }
}

TEST_F(HierarchyViewTest, TheLockBoxLocksTheObjectInTheProjectAsOneUndoStep)
{
    Tick(Cell("R", 2), true);
    EXPECT_TRUE(Workspace().IsObjectLocked(Object("R"), false));
    EXPECT_EQ(LastAction(), "Lock: R_BOX");
    Tick(Cell("R", 2), false);
    EXPECT_FALSE(Workspace().IsObjectLocked(Object("R"), false));
    EXPECT_EQ(Undo().GetStackSize(), 2u);
    // The box of a column that only shows a value changes nothing.
    Tick(Cell("R", 3), true);
    EXPECT_EQ(Undo().GetStackSize(), 2u);
}

TEST_F(HierarchyViewTest, ADoubleClickZoomsIntoACompositeAndOutOfTheShownOne)
{
    struct Case
    {
        const char* name;
        const char* shown;
        const char* clicked;
        const char* expected;
        bool recorded;
    } cases[] = {
        {"a composite of the dialog", "A", "P", "P", true},
        {"the shown composite", "P", "P", "A", true},
        {"the shown dialog", "A", "A", "A", true},
        {"a leaf", "A", "L", "A", false},
    };
    for (const Case& c : cases)
    {
        CGUIObject* pShown = std::string(c.shown) == "A" ? Dialog() : Object(c.shown);
        Canvas().SetCurrentDialog(pShown, false);
        Select({c.clicked});
        const Qo_UInt32 uiBefore = Undo().GetStackSize();
        int iX = 0, iY = 0;
        CentreOf(Cell(c.clicked, 0), iX, iY);
        // Only the name cell is selected.
        View().ClearSelection(false);
        View().SelectItem(Cell(c.clicked, 0));
        View().DoDoubleClick(static_cast<float>(iX), static_cast<float>(iY));
        CGUIObject* pExpected = std::string(c.expected) == "A" ? Dialog() : Object(c.expected);
        EXPECT_EQ(Canvas().GetCurrentDialog(), pExpected) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), uiBefore + (c.recorded ? 1u : 0u)) << c.name;
        if (c.recorded)
        {
            // The test's objects have no UUID to find the shown one by.
            EXPECT_EQ(LastAction(), "Dialog: A") << c.name;
        }
    }
}

TEST_F(HierarchyViewTest, ADoubleClickWithSeveralSelectedCellsDoesNothing)
{
    Select({"P", "R"});
    int iX = 0, iY = 0;
    CentreOf(Cell("P", 0), iX, iY);
    View().DoDoubleClick(static_cast<float>(iX), static_cast<float>(iY));
    EXPECT_EQ(Canvas().GetCurrentDialog(), Dialog());
    EXPECT_EQ(Undo().GetStackSize(), 0u);
}

TEST_F(HierarchyViewTest, DraggedRowsMoveIntoTheCompositeTheyAreDroppedOn)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> selected;
        const char* from;
        const char* onto;
        const char* filter;
        // The parents of P, Q, L and R afterwards.
        std::vector<std::string> parents;
        bool recorded;
    } cases[] = {
        {"a leaf onto a composite", {"L"}, "L", "R", "", {"A", "P", "R", "A"}, true},
        {"a composite onto a composite", {"R"}, "R", "Q", "", {"A", "P", "A", "Q"}, true},
        {"onto a leaf", {"R"}, "R", "L", "", {"A", "P", "A", "A"}, false},
        {"onto the same row", {"R"}, "R", "R", "", {"A", "P", "A", "A"}, false},
        // P contains Q and stays; L still moves.
        {"a composite onto its own descendant", {"P", "L"}, "L", "Q", "", {"A", "P", "Q", "A"}, true},
        // Q is in P already, which the framework refuses; L still moves.
        {"a refused object among others", {"Q", "L"}, "L", "P", "", {"A", "P", "P", "A"}, true},
        {"while a filter is set", {"L"}, "L", "R", "box", {"A", "P", "A", "A"}, false},
    };
    const std::vector<std::string> names = {"P", "Q", "L", "R"};
    for (const Case& c : cases)
    {
        // Each case starts from the fresh project.
        if (&c != cases)
        {
            TearDown();
            SetUp();
        }
        Select(c.selected);
        View().SetFilter(Utf8Text(c.filter));
        DragRow(Cell(c.from, 0), Cell(c.onto, 0));
        std::vector<std::string> parents;
        for (const std::string& name : names)
            parents.push_back(ParentOf(name));
        EXPECT_EQ(parents, c.parents) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), c.recorded ? 1u : 0u) << c.name;
        EXPECT_EQ(m_bLabelShownWhileDragging, std::string(c.filter).empty()) << c.name;
        EXPECT_TRUE(View().GetDragLabel()->IsInvisible()) << c.name;
        EXPECT_FALSE(View().IsDragMoved()) << c.name;
        // The test's objects have no UUID to tell them apart by.
        if (c.recorded)
        {
            EXPECT_EQ(LastAction(), "Dialog: A") << c.name;
        }
    }
}

TEST_F(HierarchyViewTest, ARefusedObjectGoesBackToItsPlaceAndTheOthersStillMove)
{
    new RefusingPanel(Dialog(), Object("L")->GetObjectID(), NewID("X"));
    Manager().SetDialog(Dialog());
    View().ExpandBranch(0);
    Undo().StoreDialogState();
    CGUIObject* pLeaf = Object("L");
    const Qo_UInt32 uiIndex = Dialog()->GetChildIndex(pLeaf);
    Select({"L", "R"});
    DragRow(Cell("L", 0), Cell("X", 0));
    ASSERT_EQ(pLeaf->GetParent(), Dialog());
    EXPECT_EQ(Dialog()->GetChildIndex(pLeaf), uiIndex);
    EXPECT_EQ(Object("R")->GetParent(), Object("X"));
    EXPECT_EQ(LastAction(), "Dialog: A");
}

// An undo that reads the dialog back deletes every object the rows name; the
// rows are rebuilt only in the next turn. Whatever reaches the stale rows
// before that (a click, a double click, a drop, a keyboard or pointer choice
// of rows, a second undo in the same turn) must touch no deleted object, and
// the tree shows the dialog as it is once the turn has run.
TEST_F(HierarchyViewTest, RowsLeftFromBeforeAnUndoReachNoDeletedObject)
{
    enum Act_t
    {
        TICK_VISIBLE,
        TICK_LOCK,
        DOUBLE_CLICK,
        DRAG,
        CHOOSE_ROWS,
        ASK_EDITED_DIALOG,
        DELETE_SELECTED,
        ADD_OBJECT,
        CHANGE_ATTRIBUTE,
        UPDATE_BUTTONS,
        UNDO_AGAIN
    };
    const struct
    {
        const char* name;
        Act_t act;
    } cases[] = {
        {"a tick of the visible box", TICK_VISIBLE},
        {"a tick of the lock box", TICK_LOCK},
        {"a double click", DOUBLE_CLICK},
        {"a drag onto a panel", DRAG},
        {"a choice of rows", CHOOSE_ROWS},
        {"the question for the tree's root, as the context menu asks it", ASK_EDITED_DIALOG},
        {"a delete of the selected objects", DELETE_SELECTED},
        {"a new object under the selection", ADD_OBJECT},
        {"an edit in the attribute window", CHANGE_ATTRIBUTE},
        {"the move buttons following the selection", UPDATE_BUTTONS},
        {"an undo of a lock in the same turn", UNDO_AGAIN},
    };
    for (const auto& c : cases)
    {
        if (&c != cases)
        {
            TearDown();
            SetUp();
        }
        Tick(Cell("R", 2), true);
        Select({"L"});
        Tick(Cell("L", 1), false);
        const CGUIViewIndex leaf = Cell("L", 0);
        const CGUIViewIndex panel = Cell("P", 0);
        ASSERT_EQ(Undo().GetStackSize(), 2u) << c.name;
        // The undo deletes the old objects (the sanitizer build sees a row's
        // object used after that; elsewhere the new objects may take the old
        // addresses).
        Undo().Undo(true);
        ASSERT_TRUE(Manager().IsRebuildPending()) << c.name;
        EXPECT_EQ(Manager().GetRowObject(leaf.row), nullptr) << c.name;

        int iX = 0, iY = 0;
        switch (c.act)
        {
        case TICK_VISIBLE:
            Tick(CGUIViewIndex(1, leaf.row), true);
            break;
        case TICK_LOCK:
            Tick(CGUIViewIndex(2, leaf.row), true);
            break;
        case DOUBLE_CLICK:
            CentreOf(panel, iX, iY);
            View().ClearSelection(false);
            View().SelectItem(panel);
            View().DoDoubleClick(static_cast<float>(iX), static_cast<float>(iY));
            break;
        case DRAG:
            DragRow(leaf, panel);
            break;
        case CHOOSE_ROWS:
            View().ClearSelection(false);
            View().SelectItems({leaf, panel});
            break;
        case ASK_EDITED_DIALOG:
            EXPECT_EQ(Manager().GetRootObject(), Canvas().GetCurrentDialog());
            break;
        case DELETE_SELECTED:
            Manager().DeleteSelectedObjects();
            break;
        case ADD_OBJECT:
            Manager().AddObject(new CGUIObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0), nullptr);
            break;
        case CHANGE_ATTRIBUTE:
            Manager().OnAttributeChanged(nullptr);
            break;
        case UPDATE_BUTTONS:
            Manager().UpdateButtons();
            break;
        case UNDO_AGAIN:
            Undo().Undo(true);
            break;
        }
        RunTurn();

        EXPECT_FALSE(Manager().IsRebuildPending()) << c.name;
        // The delete takes the leaf that the undo brought back in the place
        // of the selected one.
        if (c.act == DELETE_SELECTED)
            EXPECT_EQ(Object("L"), nullptr) << c.name;
        else
        {
            ASSERT_NE(Object("L"), nullptr) << c.name;
            EXPECT_FALSE(Object("L")->IsInvisible()) << c.name;
            EXPECT_EQ(ParentOf("L"), "A") << c.name;
        }
        for (Qo_UInt32 r = 0; r < Manager().GetModel()->GetRowCount(); ++r)
        {
            CGUIObject* pRow = Manager().GetRowObject(r);
            EXPECT_TRUE(pRow == Dialog() || CGUIObject::IsDescendantOf(pRow, Dialog())) << c.name << " row " << r;
        }
        // Only the second undo takes the lock back, and the lock cell shows
        // the project's lock either way.
        const bool bLocked = c.act != UNDO_AGAIN;
        EXPECT_EQ(Workspace().IsObjectLocked(Object("R"), false), bLocked) << c.name;
        const Qo_UInt32 uiLockRow = Cell("R", 2).row;
        ASSERT_LT(uiLockRow, Manager().GetModel()->GetRowCount()) << c.name;
        EXPECT_EQ(Manager().GetModel()->GetRow(uiLockRow)->GetItem(2)->GetValue().ToBool(), bLocked) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), 2u) << c.name;
    }
}

// The dialog's own attributes read back replace its children: the tree must
// note its rows while they are still the live objects, and show the new ones
// as it showed the old, after the edit and after its undo.
TEST_F(HierarchyViewTest, AnEditOfTheDialogsOwnAttributeKeepsTheTreeAsItWas)
{
    View().SetRowExpanded(Cell("P", 0).row, false);
    Manager().SelectObject(Dialog());
    RunTurn();
    ASSERT_EQ(Attributes().GetObject(), Dialog());
    int iAlphaRow = -1;
    for (const qev::AttributeRecord& record : Attributes().GetAttributes())
        if (record.tag == Qo_String("Alpha") && record.index >= 0)
            iAlphaRow = record.index;
    ASSERT_GE(iAlphaRow, 0);
    const Qo_UByte ubAlpha = Dialog()->GetAlpha();
    const UUID_t leaf = Object("L")->GetUUID();
    auto expectTreeAsBefore = [&](const char* pWhen)
    {
        // The read made new objects, with the old ones' UUIDs.
        ASSERT_NE(Object("L"), nullptr) << pWhen;
        EXPECT_EQ(Object("L")->GetUUID(), leaf) << pWhen;
        EXPECT_FALSE(Manager().IsRebuildPending()) << pWhen;
        ASSERT_EQ(Manager().GetModel()->GetRowCount(), 5u) << pWhen;
        for (Qo_UInt32 r = 0; r < Manager().GetModel()->GetRowCount(); ++r)
        {
            CGUIObject* pRow = Manager().GetRowObject(r);
            EXPECT_TRUE(pRow == Dialog() || CGUIObject::IsDescendantOf(pRow, Dialog())) << pWhen << " row " << r;
        }
        EXPECT_TRUE(View().IsRowExpanded(Cell("A", 0).row)) << pWhen;
        EXPECT_FALSE(View().IsRowExpanded(Cell("P", 0).row)) << pWhen;
        ASSERT_EQ(Manager().GetSelection().GetCount(), 1u) << pWhen;
        EXPECT_EQ(Manager().GetSelection().GetFirst(), Dialog()) << pWhen;
    };

    Attributes().GetAttributeView()->ItemEdited(CGUIViewIndex(2, static_cast<Qo_UInt32>(iAlphaRow)),
                                                CGUIValue(Qo_String("100"), CGUIValue::STRING));
    RunTurn();
    EXPECT_EQ(Dialog()->GetAlpha(), 100);
    EXPECT_EQ(Undo().GetStackSize(), 1u);
    expectTreeAsBefore("after the edit");

    Undo().Undo(true);
    RunTurn();
    EXPECT_EQ(Dialog()->GetAlpha(), ubAlpha);
    expectTreeAsBefore("after its undo");
}

TEST_F(HierarchyViewTest, EachNameFillsItsCellWhenTheWindowNarrowsOrWidens)
{
    // A composite row with its expander (P) and a plain one without (L).
    for (const float fWidth : {108.0f, 400.0f, 150.0f})
    {
        View().SetWidth(fWidth);
        m_pGui->UpdateGeometryRecursive();
        for (const char* name : {"P", "L"})
        {
            auto* pItem = dynamic_cast<CGUIViewItemTreeElement*>(View().GetViewItem(Cell(name, 0)));
            ASSERT_NE(pItem, nullptr) << name;
            const CGUIObject* pText = pItem->GetTextField();
            ASSERT_NE(pText, nullptr) << name;
            const CGUIObject* pCellControl = pText->GetParent();
            EXPECT_GT(pText->GetWidth(), 0.0f) << name << " in a view of " << fWidth;
            EXPECT_EQ(pText->GetXPos() + pText->GetWidth(), pCellControl->GetWidth())
                << name << " in a view of " << fWidth << ": the name ends before its cell does";
        }
    }
}

} // namespace hierarchy_view_test

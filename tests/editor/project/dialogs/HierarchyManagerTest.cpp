/*
 * Tests that run the hierarchy manager against an opened editor and a real tree view, then compare
 * model rows, selection and view state with the dialog's children. The fixture lists one empty
 * dialog but leaves it closed; a test fills the dialog, calls Show, changes something and reads
 * the result back. Children are listed last first, so the expected rows run backwards to the order
 * in which the objects were made. A triggered rebuild only takes effect when the command handler
 * runs, so RunTurn has to come between TriggerRebuild and a check of the new rows. Objects
 * attached straight to a parent stay out of the rows until such a rebuild.
 */
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUIModelItem.h"
#include "CGUITreeModel.h"
#include "CGUIViewItem.h"
#include "HierarchyManager.h"
#include "HierarchyView.h"
#include "ListedDialogTestSupport.h"
#include "NoActiveDialogException.h"
#include "ObjectIDManager.h"
#include "OpenEditorTestSupport.h"
#include "QEVController.h"
#include "SelectionObserver.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hierarchy_manager_test
{

// A composite without a class-name string, so that the tree names it by its
// run-time class.
class NamelessComposite : public CGUICompositeObject
{
public:
    explicit NamelessComposite(CGUICompositeObject* pParent)
        : CGUICompositeObject(pParent, 0.0f, 0.0f, 50.0f, 50.0f, 0)
    {
        SetTagName(Qo_String());
    }
};

// Counts notifications whichever subject sends them. A test that shares the counter between rounds
// sets it back to 0 just before the action it measures.
class CountingObserver : public qev::SelectionObserver
{
public:
    void SelectionChanged(qev::SelectionSubject* /*pSubject*/) override { ++calls; }
    int calls = 0;
};

class HierarchyManagerTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        // The base class must come first: the manager and the GUI used below belong to the editor
        // it opens.
        OpenEditorTest::SetUp();
        m_pView = std::make_unique<qev::HierarchyView>(&Manager(), nullptr, 0.0f, 0.0f, 300.0f, 400.0f, 65);
        Manager().SetHierarchyView(m_pView.get());
        m_pView->SetModel(Manager().GetModel());
        m_pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 200.0f, 200.0f, 0);
        m_pDialog->SetTagName(Qo_String("Dialog"));
        // Listed, so that the canvas may show it; shown only by Show.
        ShowAsListedDialog(*m_pGui, "Dialog", m_pDialog);
        // Closing leaves the dialog listed but not shown, so a test that never calls Show meets
        // the manager with no dialog and no rows.
        m_pGui->GetQEVController()->GetDialogListController()->CloseCurrentDialog();
    }
    void TearDown() override
    {
        // The order matters. The selection holds plain object pointers, so it is emptied while the
        // objects still live, and the manager is taken off the view before the view is destroyed.
        // Only then are the dialog and the editor closed.
        Manager().ClearSelection(false);
        Manager().SetHierarchyView(nullptr);
        m_pView.reset();
        m_pGui->GetQEVController()->GetDialogListController()->CloseCurrentDialog();
        OpenEditorTest::TearDown();
    }

    qev::HierarchyManager& Manager() { return *Workspace().GetHierarchyManager(); }
    qev::WorkspaceController& Canvas() { return *m_pGui->GetQEVController()->GetWorkspaceController(); }
    CGUITreeModel& Model() { return *Manager().GetModel(); }

    // A leaf named by its class-name string.
    static CGUIObject* Leaf(CGUICompositeObject* pParent, const char* tag)
    {
        // With a parent the new object becomes its last child. With a null parent it stays loose,
        // and the caller must delete it or hand it to a parent.
        auto* pLeaf = new CGUIGeometryObject(pParent, 0.0f, 0.0f, 10.0f, 10.0f, 0xFF000000u,
                                             CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
        pLeaf->SetTagName(Qo_String(tag));
        return pLeaf;
    }
    // Made like a leaf, but able to hold children. The order of the calls fixes the child indices
    // that the tests later pass to GetChild.
    static CGUICompositeObject* Composite(CGUICompositeObject* pParent, const char* tag)
    {
        auto* pComposite = new CGUICompositeObject(pParent, 0.0f, 0.0f, 50.0f, 50.0f, 0);
        pComposite->SetTagName(Qo_String(tag));
        return pComposite;
    }
    void Show()
    {
        // Call this after filling the dialog: the rows reflect the children present now, and a
        // later Leaf on the same parent does not appear by itself.
        ShowAsListedDialog(*m_pGui, "Dialog", m_pDialog);
        // Showing selects the dialog; the tests start from no selection.
        Manager().ClearSelection(false);
        Manager().SetDialog(m_pDialog);
    }
    // Runs the commands queued so far, which is where a pending rebuild is carried out.
    void RunTurn() { CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process(); }

    // Every row as "<level>:<name>".
    std::vector<std::string> Rows()
    {
        // Reads the model and not the view, so rows inside collapsed branches are included. A leaf
        // "Bee" directly under the dialog gives "1:Bee"; a composite's name also carries its child
        // count, as in "0:Dialog (4)".
        std::vector<std::string> rows;
        for (Qo_UInt32 r = 0; r < Model().GetRowCount(); ++r)
            rows.push_back(std::to_string(Model().GetLevel(r)) + ":" +
                           Utf8Of(Model().GetRow(r)->GetItem(0)->GetValue().ToString()));
        return rows;
    }
    // Every row as its level and object.
    std::vector<std::pair<Qo_UInt32, CGUIObject*>> Structure()
    {
        // Compares object identity instead of text, for checks where the names in the rows may be
        // older than the tree.
        std::vector<std::pair<Qo_UInt32, CGUIObject*>> rows;
        for (Qo_UInt32 r = 0; r < Model().GetRowCount(); ++r)
            rows.emplace_back(Model().GetLevel(r), Manager().GetRowObject(r));
        return rows;
    }
    std::vector<CGUIObject*> Selection()
    {
        // Keeps the order of the selection list, because several tests compare that order and not
        // just the members.
        std::vector<CGUIObject*> objects;
        Qo_TIterator<CGUIObject*> it;
        for (it.IterateFromBegin(Manager().GetSelection()); it.IsValid(); it.Next())
            objects.push_back(it.GetElement());
        return objects;
    }
    // The object must have a row. The range check records a failure but does not leave the
    // function, since the fatal gtest assertions cannot be used in a function that returns a
    // value.
    bool Cell(CGUIObject* pObject, Qo_UInt32 uiColumn)
    {
        const Qo_UInt32 uiRow = Manager().FindRow(pObject);
        EXPECT_LT(uiRow, Model().GetRowCount());
        return Model().GetRow(uiRow)->GetItem(uiColumn)->GetValue().ToBool();
    }
    // The same number must give an equal identity each time: the rebuild test makes its objects
    // twice and expects the second set to be matched with the first.
    static UUID_t Uuid(uint32_t n)
    {
        UUID_t uuid;
        uuid.data1 = n;
        return uuid;
    }
    static std::string Utf8Of(const Qo_String& text)
    {
        // Copies one char per character, so the names compared through it have to stay within
        // ASCII.
        std::string out;
        for (unsigned i = 0; i < text.GetLength(); ++i)
            out += static_cast<char>(text.GetBuffer()[i]);
        return out;
    }

    // Observers of the manager stay registered for the manager's whole life:
    // the fixture keeps them until the editor is gone.
    CountingObserver m_Observer;
    std::unique_ptr<qev::HierarchyView> m_pView;
    // Owned by the dialog list.
    CGUICompositeObject* m_pDialog = nullptr;
};

TEST_F(HierarchyManagerTest, ListsChildrenLastFirstWithTheirDisplayNames)
{
    qev::ObjectIDManager* pIDs = Workspace().GetObjectIDM();
    const int id = pIDs->GetFirstUserID();
    pIDs->AddID(id, Qo_String("ID_ALPHA"), false);
    CGUIObject* pA = Leaf(m_pDialog, "Ignored");
    // A registered object ID takes precedence over the class-name string, so this leaf is listed
    // as "ID_ALPHA" and "Ignored" appears nowhere.
    pA->SetObjectID(id);
    Leaf(m_pDialog, "Bee");
    auto* pC = new NamelessComposite(m_pDialog);
    Leaf(pC, "C1");
    Leaf(pC, "C2");
    CGUIObject* pUnknown = Leaf(m_pDialog, "Unknown");
    // This ID was never registered. The row then has no name at all, "1:", and does not fall back
    // to "Unknown".
    pUnknown->SetObjectID(id + 1);

    Show();

    // The four children were made as A, Bee, the composite and the unknown one, so they are listed
    // in reverse. The composite's own children follow it directly at level 2, again last first:
    // C2, then C1.
    const std::vector<std::string> expected = {
        "0:Dialog (4)", "1:",    "1:hierarchy_manager_test::NamelessComposite (2)", "2:C2", "2:C1",
        "1:Bee",        "1:ID_ALPHA"};
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Manager().GetRootObject(), m_pDialog);
}

TEST_F(HierarchyManagerTest, NestedCompositesListTheirBranchesLastFirstAtEveryLevelAlsoAfterARebuild)
{
    CGUICompositeObject* pOuter = Composite(m_pDialog, "Outer");
    Leaf(pOuter, "O1");
    CGUICompositeObject* pInner = Composite(pOuter, "Inner");
    Leaf(pInner, "I1");
    Leaf(pInner, "I2");
    Leaf(pOuter, "O2");
    CGUICompositeObject* pEmpty = Composite(m_pDialog, "Empty");
    (void)pEmpty;
    Leaf(m_pDialog, "Last");

    Show();

    // The counts cover direct children only: Outer has O1, Inner and O2, so it shows 3 although
    // Inner holds two more. A composite without children still shows "(0)", while a leaf shows no
    // count.
    const std::vector<std::string> expected = {"0:Dialog (3)", "1:Last",   "1:Empty (0)", "1:Outer (3)", "2:O2",
                                               "2:Inner (2)",  "3:I2",     "3:I1",        "2:O1"};
    EXPECT_EQ(Rows(), expected);
    Manager().RebuildHierarchy();
    Manager().TriggerRebuild();
    RunTurn();
    EXPECT_EQ(Rows(), expected);
    // A child added later goes first under its parent's row.
    Manager().AddObject(Leaf(nullptr, "Added"), pInner);
    // No turn is run here: AddObject inserts the row and rewrites the parent's count at once, so
    // Inner goes from (2) to (3). Outer and the dialog keep their counts because their direct
    // children did not change.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0:Dialog (3)", "1:Last", "1:Empty (0)", "1:Outer (3)", "2:O2",
                                                "2:Inner (3)", "3:Added", "3:I2", "3:I1", "2:O1"}));
}

TEST_F(HierarchyManagerTest, FillsTheFlagColumnsAndTheObjectColumn)
{
    CGUIObject* pHidden = Leaf(m_pDialog, "Hidden");
    pHidden->SetInvisible(true);
    CGUIObject* pLocked = Leaf(m_pDialog, "Locked");
    pLocked->SetUUID(Uuid(7));
    // Locks are kept by UUID and not by object, so the leaf needs its identity first. Both are set
    // before Show so that the row is built with the lock already in force.
    Workspace().SetObjectLocked(Uuid(7), true);
    Show();

    // The two flags are independent: hiding an object does not lock it, and locking it leaves it
    // visible.
    struct Case
    {
        const char* name;
        CGUIObject* pObject;
        bool visible;
        bool locked;
    } cases[] = {{"hidden", pHidden, false, false}, {"locked", pLocked, true, true}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Cell(c.pObject, qev::HierarchyManager::COLUMN_VISIBLE), c.visible) << c.name;
        EXPECT_EQ(Cell(c.pObject, qev::HierarchyManager::COLUMN_LOCKED), c.locked) << c.name;
        EXPECT_FALSE(Cell(c.pObject, qev::HierarchyManager::COLUMN_COMMAND)) << c.name;
        // Only the name cell can be selected. The flag cell next to it accepts edits but cannot
        // become part of the selection.
        const CGUIModelItem* pName = Model().GetRow(Manager().FindRow(c.pObject))->GetItem(0);
        const CGUIModelItem* pFlag = Model().GetRow(Manager().FindRow(c.pObject))->GetItem(1);
        EXPECT_TRUE(pName->IsSelectable()) << c.name;
        EXPECT_FALSE(pFlag->IsSelectable()) << c.name;
        EXPECT_TRUE(pFlag->IsEditable()) << c.name;
    }
    EXPECT_EQ(Model().GetColumnCount(), 7u);
    EXPECT_EQ(Model().GetColumnTextID(0), 217);
    EXPECT_EQ(Model().GetColumnImage(2), 758u);
}

TEST_F(HierarchyManagerTest, AddObjectPutsTheRowFirstUnderTheDefaultParent)
{
    CGUICompositeObject* pGroup = Composite(m_pDialog, "Group");
    CGUIObject* pInGroup = Leaf(pGroup, "InGroup");
    CGUIObject* pTop = Leaf(m_pDialog, "Top");
    Show();

    // With a null parent, the first selected object decides where the new one goes: a composite
    // takes it in, a leaf passes it to its own parent, and an empty selection means the dialog. In
    // the last case pInGroup comes first, so the group is chosen although pTop lies directly in
    // the dialog.
    struct Case
    {
        const char* name;
        std::vector<CGUIObject*> selected;
        CGUIObject* expectedParent;
    } cases[] = {
        {"nothing selected", {}, m_pDialog},
        {"a leaf in a group", {pInGroup}, pGroup},
        {"a group", {pGroup}, pGroup},
        {"a top-level leaf", {pTop}, m_pDialog},
        {"two objects, the first in a group", {pInGroup, pTop}, pGroup},
    };
    for (const Case& c : cases)
    {
        Qo_TListDoubleLinked<CGUIObject*> selection;
        for (CGUIObject* pObject : c.selected)
            selection.AddAtEnd(pObject);
        // The qualified name picks the base class's SetSelection, whatever the manager declares
        // itself. The list order must survive, since the first entry decides the parent.
        Manager().qev::SelectionSubject::SetSelection(selection);
        CGUIObject* pNew = Leaf(nullptr, "New");
        EXPECT_TRUE(Manager().AddObject(pNew, nullptr)) << c.name;
        EXPECT_EQ(pNew->GetParent(), c.expectedParent) << c.name;
        const Qo_UInt32 uiParentRow = Manager().FindRow(c.expectedParent);
        // The new object is the last child, hence the first row below its parent and one level
        // deeper.
        EXPECT_EQ(Manager().FindRow(pNew), uiParentRow + 1) << c.name;
        EXPECT_EQ(Model().GetLevel(uiParentRow + 1), Model().GetLevel(uiParentRow) + 1) << c.name;
        Manager().ClearSelection(false);
        // Puts the tree back for the next case. The manager only takes the row away and the parent
        // link remains, so the object is detached from its parent before it is deleted.
        Manager().RemoveObject(pNew);
        pNew->GetParent()->RemoveObject(pNew);
        delete pNew;
    }
}

TEST_F(HierarchyManagerTest, AddObjectWithNothingShownThrowsAndKeepsTheView)
{
    std::unique_ptr<CGUIObject> pNew(Leaf(nullptr, "New"));
    // The exception has to come before the object is attached anywhere. Its parent is still null
    // afterwards, so the unique_ptr remains the sole owner and can delete it.
    EXPECT_THROW(Manager().AddObject(pNew.get(), nullptr), qev::NoActiveDialogException);
    EXPECT_EQ(pNew->GetParent(), nullptr);
    EXPECT_EQ(Model().GetRowCount(), 0u);
    EXPECT_EQ(m_pView->GetModel(), Manager().GetModel());
}

TEST_F(HierarchyManagerTest, InsertObjectRefusesAParentOutsideTheDialog)
{
    Show();
    CGUICompositeObject stranger(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0);
    std::unique_ptr<CGUIObject> pNew(Leaf(nullptr, "New"));
    // Drops what showing the dialog may have logged, so that the comparison below sees the
    // refusal's message alone.
    m_Log.lines.clear();
    // A refused insert changes neither the rows nor the object. The caller keeps ownership, which
    // is why both objects here can be released by their own scope.
    EXPECT_FALSE(Manager().InsertObject(pNew.get(), &stranger));
    EXPECT_EQ(pNew->GetParent(), nullptr);
    EXPECT_EQ(Rows(), std::vector<std::string>{"0:Dialog (0)"});
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: HierarchyManager::InsertObject: Parent is not in dialog.\n"});
}

TEST_F(HierarchyManagerTest, TriggersInOneTurnRebuildOnce)
{
    Show();
    // Attached behind the manager's back, so the row can only come from the rebuild.
    Leaf(m_pDialog, "Behind");
    Manager().TriggerRebuild();
    Manager().TriggerRebuild();
    EXPECT_TRUE(Manager().IsRebuildPending());
    RunTurn();
    EXPECT_FALSE(Manager().IsRebuildPending());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0:Dialog (1)", "1:Behind"}));

    // A command that finds nothing pending leaves the rows as they are, even
    // when the tree changed since.
    const CGUITableModel::CGUIModelRow* pRow = Model().GetRow(0);
    Leaf(m_pDialog, "Later");
    // The pending flag decides, not the command: the first run cleared it, so running the command
    // again does nothing and "Later" stays unlisted. Keeping the address of row 0 shows that the
    // rows were not even remade.
    qev::HierarchyManager::RebuildHierarchyCmd(&Manager()).Do();
    EXPECT_EQ(Model().GetRow(0), pRow);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0:Dialog (1)", "1:Behind"}));
}

TEST_F(HierarchyManagerTest, RebuildRestoresExpandedRowsAndSelectionByUuid)
{
    // Called twice to make two sets of objects with the same UUIDs, 1 to 4. The rebuild can
    // therefore match old and new only by identity, as no pointer of the first set is valid for
    // the second.
    auto build = [this]() {
        CGUICompositeObject* pOpen = Composite(m_pDialog, "Open");
        pOpen->SetUUID(Uuid(1));
        Leaf(pOpen, "x")->SetUUID(Uuid(2));
        CGUICompositeObject* pShut = Composite(m_pDialog, "Shut");
        pShut->SetUUID(Uuid(3));
        Leaf(pShut, "y")->SetUUID(Uuid(4));
    };
    build();
    Show();
    // Child 1 is "Shut". It is collapsed before the state is noted, so that it differs from
    // "Open", which stays expanded.
    m_pView->CollapseBranch(Manager().FindRow(m_pDialog->GetChild(1)));
    Qo_TListDoubleLinked<CGUIObject*> chosen;
    chosen.AddAtEnd(m_pDialog->GetChild(1));
    chosen.AddAtEnd(static_cast<CGUICompositeObject*>(m_pDialog->GetChild(0))->GetChild(0));
    Manager().SetSelection(chosen);

    // What an undo does: note the state, replace the objects by new ones of
    // the same identities, ask for the rebuild. The old objects are kept
    // until the end, so that no new one takes an old one's address.
    Manager().RebuildHierarchy();
    std::vector<std::unique_ptr<CGUIObject>> replaced;
    // Removing a child shifts the others down, so index 0 is taken until none is left.
    // RemoveObject only detaches, and the unique_ptr becomes the owner.
    while (m_pDialog->GetChildCount() > 0)
    {
        replaced.emplace_back(m_pDialog->GetChild(0));
        m_pDialog->RemoveObject(replaced.back().get());
    }
    build();
    Manager().TriggerRebuild();
    RunTurn();

    // The pointers are fetched anew because the dialog now holds the second set.
    CGUIObject* pOpen = m_pDialog->GetChild(0);
    CGUIObject* pShut = m_pDialog->GetChild(1);
    CGUIObject* pX = static_cast<CGUICompositeObject*>(pOpen)->GetChild(0);
    // The rows are 0 Dialog, 1 Shut, 2 y, 3 Open and 4 x. The selection is gathered from the
    // bottom up, which gives x (row 4) before Shut (row 1), although Shut was chosen first.
    EXPECT_TRUE(m_pView->IsRowExpanded(0));
    EXPECT_TRUE(m_pView->IsRowExpanded(Manager().FindRow(pOpen)));
    EXPECT_FALSE(m_pView->IsRowExpanded(Manager().FindRow(pShut)));
    // Collected in reverse row order: the row of "Shut" comes before "x".
    EXPECT_EQ(Selection(), (std::vector<CGUIObject*>{pX, pShut}));
    EXPECT_EQ(m_pView->GetSelection().size(), 2u);
    Manager().ClearSelection(false);
}

TEST_F(HierarchyManagerTest, RebuildPutsTheFilterBack)
{
    Composite(m_pDialog, "Open");
    Show();
    m_pView->SetFilter(Qo_String("op"));
    // Noting the state also takes the filter out of the view, so between this call and the end of
    // the rebuild the view is unfiltered.
    Manager().RebuildHierarchy();
    EXPECT_TRUE(m_pView->GetFilter().IsEmpty());
    Manager().TriggerRebuild();
    RunTurn();
    EXPECT_EQ(Utf8Of(m_pView->GetFilter()), "op");
}

TEST_F(HierarchyManagerTest, ZOrderMovesReorderChildrenAndRows)
{
    // "moved" is an index into the starting order A, B, C, D. "children" is the order after the
    // move, and "rows" the same order reversed, without the dialog's row. Moving B up takes it
    // from index 1 to 2, giving A, C, B, D; moving C down from 2 to 1 gives the same order. The
    // row of b has to travel with B.
    struct Case
    {
        const char* name;
        bool (qev::HierarchyManager::*move)(CGUIObject*);
        int moved;
        bool result;
        std::vector<std::string> children;
        std::vector<std::string> rows;
    } cases[] = {
        {"front A", &qev::HierarchyManager::BringToFront, 0, true, {"B", "C", "D", "A"},
         {"1:A", "1:D", "1:C", "1:B (1)", "2:b"}},
        {"back D", &qev::HierarchyManager::SendToBack, 3, true, {"D", "A", "B", "C"},
         {"1:C", "1:B (1)", "2:b", "1:A", "1:D"}},
        {"up B", &qev::HierarchyManager::MoveUp, 1, true, {"A", "C", "B", "D"},
         {"1:D", "1:B (1)", "2:b", "1:C", "1:A"}},
        {"down C", &qev::HierarchyManager::MoveDown, 2, true, {"A", "C", "B", "D"},
         {"1:D", "1:B (1)", "2:b", "1:C", "1:A"}},
        {"front of the last", &qev::HierarchyManager::BringToFront, 3, false, {"A", "B", "C", "D"},
         {"1:D", "1:C", "1:B (1)", "2:b", "1:A"}},
        {"back of the first", &qev::HierarchyManager::SendToBack, 0, false, {"A", "B", "C", "D"},
         {"1:D", "1:C", "1:B (1)", "2:b", "1:A"}},
        {"up of the last", &qev::HierarchyManager::MoveUp, 3, false, {"A", "B", "C", "D"},
         {"1:D", "1:C", "1:B (1)", "2:b", "1:A"}},
        {"down of the first", &qev::HierarchyManager::MoveDown, 0, false, {"A", "B", "C", "D"},
         {"1:D", "1:C", "1:B (1)", "2:b", "1:A"}},
    };
    for (const Case& c : cases)
    {
        // The selection goes first because it may still point to the object moved in the previous
        // round, which DeleteChildren is about to destroy.
        Manager().ClearSelection(false);
        m_pDialog->DeleteChildren();
        Leaf(m_pDialog, "A");
        Leaf(Composite(m_pDialog, "B"), "b");
        Leaf(m_pDialog, "C");
        Leaf(m_pDialog, "D");
        Show();
        CGUIObject* pMoved = m_pDialog->GetChild(c.moved);
        Manager().AddSelectionObserver(&m_Observer);
        // The same observer is registered again in each round, so the count is only compared with
        // 0 and never with an exact number of notifications.
        m_Observer.calls = 0;

        EXPECT_EQ((Manager().*c.move)(pMoved), c.result) << c.name;

        std::vector<std::string> children;
        for (Qo_UInt32 i = 0; i < m_pDialog->GetChildCount(); ++i)
            children.push_back(Utf8Of(m_pDialog->GetChild(i)->GetTagName()));
        EXPECT_EQ(children, c.children) << c.name;
        std::vector<std::string> rows = Rows();
        rows.erase(rows.begin());
        EXPECT_EQ(rows, c.rows) << c.name;
        // A successful move selects the moved object. A refused one must leave the selection
        // alone, which shows in the observers hearing nothing.
        if (c.result)
            EXPECT_EQ(Selection(), std::vector<CGUIObject*>{pMoved}) << c.name;
        else
            EXPECT_EQ(m_Observer.calls, 0) << c.name;
    }
    // The dialog is the root row and has no siblings to be moved among.
    EXPECT_FALSE(Manager().BringToFront(m_pDialog));
}

TEST_F(HierarchyManagerTest, DeletingAContainerWithItsChildDeletesItOnceAndNeverTheDialog)
{
    CGUICompositeObject* pBox = Composite(m_pDialog, "Box");
    CGUIObject* pInBox = Leaf(pBox, "InBox");
    Leaf(m_pDialog, "Stays");
    Show();
    Qo_TListDoubleLinked<CGUIObject*> chosen;
    chosen.AddAtEnd(pInBox);
    chosen.AddAtEnd(pBox);
    // The child stands before its container on purpose. Deleting the container also destroys the
    // child, so handling each entry on its own would reach the child twice.
    Manager().qev::SelectionSubject::SetSelection(chosen);

    EXPECT_TRUE(Manager().DeleteSelectedObjects());

    // The child went with its container and left the selection with it.
    EXPECT_TRUE(Selection().empty());
    // The rows are compared only after a turn, so the tree may catch up with the deletion through
    // a queued rebuild.
    RunTurn();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0:Dialog (1)", "1:Stays"}));
    // Only the dialog is selected: there is nothing to delete.
    Manager().SelectObject(m_pDialog);
    EXPECT_FALSE(Manager().DeleteSelectedObjects());
    EXPECT_EQ(m_pDialog->GetChildCount(), 1u);
}

TEST_F(HierarchyManagerTest, FollowsAnotherSubjectWithoutNotifyingItsObservers)
{
    CGUICompositeObject* pBox = Composite(m_pDialog, "Box");
    CGUIObject* pInBox = Leaf(pBox, "InBox");
    Show();
    // Collapsing the root hides both the box and its leaf, so the manager has to expand each
    // ancestor to bring the selected row into sight.
    m_pView->CollapseBranch(0);
    Manager().AddSelectionObserver(&m_Observer);
    qev::SelectionSubject pane;
    pane.AddSelectionObserver(&Manager());

    // The manager is itself an observer and takes over the pane's selection. It does not pass the
    // change on, so two subjects that follow each other do not send it back and forth.
    pane.SetSingleSelection(pInBox);

    EXPECT_EQ(Selection(), std::vector<CGUIObject*>{pInBox});
    EXPECT_EQ(m_Observer.calls, 0);
    EXPECT_EQ(m_pView->GetSelection(), std::vector<CGUIViewIndex>{CGUIViewIndex(0, Manager().FindRow(pInBox))});
    EXPECT_TRUE(m_pView->IsRowExpanded(0));
    EXPECT_TRUE(m_pView->IsRowExpanded(Manager().FindRow(pBox)));

    // Choosing rows in the view selects their objects and tells the observers.
    m_pView->SelectItems({CGUIViewIndex(0, Manager().FindRow(pBox)), CGUIViewIndex(0, 0)});
    // InBox was selected already and stays so; the two chosen rows are added to it. Gathered from
    // the bottom up, rows 2, 1 and 0 give InBox, Box and the dialog. Observers are told once for
    // the whole choice, not once per row.
    EXPECT_EQ(Selection(), (std::vector<CGUIObject*>{pInBox, pBox, m_pDialog}));
    EXPECT_EQ(m_Observer.calls, 1);
}

TEST_F(HierarchyManagerTest, AttributeChangesRewriteTheRowOrRebuildAComposite)
{
    CGUICompositeObject* pBox = Composite(m_pDialog, "Box");
    CGUIObject* pLeaf = Leaf(m_pDialog, "Leaf");
    Show();

    Manager().SelectObject(pLeaf);
    pLeaf->SetInvisible(true);
    pLeaf->SetTagName(Qo_String("Renamed"));
    // A leaf's row is rewritten in place at once, so no rebuild is pending. The renamed leaf is
    // row 1 because it is the dialog's last child.
    Manager().OnAttributeChanged(pLeaf);
    EXPECT_FALSE(Cell(pLeaf, qev::HierarchyManager::COLUMN_VISIBLE));
    EXPECT_EQ(Rows()[1], "1:Renamed");
    EXPECT_FALSE(Manager().IsRebuildPending());

    Manager().SelectObject(pBox);
    Leaf(pBox, "New");
    // A composite may have gained or lost children, which rewriting one row cannot show. The
    // manager asks for a rebuild instead, and "New" appears only after the turn.
    Manager().OnAttributeChanged(pBox);
    EXPECT_TRUE(Manager().IsRebuildPending());
    RunTurn();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0:Dialog (2)", "1:Renamed", "1:Box (1)", "2:New"}));
}

TEST_F(HierarchyManagerTest, SetObjectLockedRecordsTheLockAndUpdatesTheRowOnRequest)
{
    CGUIObject* pLeaf = Leaf(m_pDialog, "Leaf");
    pLeaf->SetUUID(Uuid(9));
    Show();

    // The last argument decides whether the row follows. With false the workspace records the
    // lock, but the cell keeps its old value until something else updates it.
    Manager().SetObjectLocked(Uuid(9), true, false);
    EXPECT_TRUE(Workspace().IsObjectLocked(pLeaf, false));
    EXPECT_FALSE(Cell(pLeaf, qev::HierarchyManager::COLUMN_LOCKED));

    Manager().SetObjectLocked(Uuid(9), true, true);
    EXPECT_TRUE(Cell(pLeaf, qev::HierarchyManager::COLUMN_LOCKED));
    Manager().SetObjectLocked(Uuid(9), false, true);
    EXPECT_FALSE(Workspace().IsObjectLocked(pLeaf, false));
    EXPECT_FALSE(Cell(pLeaf, qev::HierarchyManager::COLUMN_LOCKED));
    EXPECT_TRUE(Model().GetRow(Manager().FindRow(pLeaf))->GetItem(2)->IsEditable());
}

TEST_F(HierarchyManagerTest, GroupAndUngroupMoveTheRows)
{
    CGUIObject* pA = Leaf(m_pDialog, "A");
    CGUIObject* pB = Leaf(m_pDialog, "B");
    Show();
    auto* pGroup = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0);
    pGroup->SetTagName(Qo_String("Group"));
    Qo_TListDoubleLinked<CGUIObject*> objects;
    objects.AddAtEnd(pA);
    objects.AddAtEnd(pB);
    // The caller detaches the objects before grouping. GroupObjects then attaches them to the
    // group, attaches the group to the dialog and moves the rows.
    m_pDialog->RemoveObject(pA);
    m_pDialog->RemoveObject(pB);

    // The names of the rows are those of the moment each row was made; the
    // structure is what grouping changes.
    Manager().GroupObjects(objects, m_pDialog, pGroup);
    EXPECT_EQ(pA->GetParent(), pGroup);
    EXPECT_EQ(pGroup->GetParent(), m_pDialog);
    EXPECT_EQ(m_pView->GetModel(), Manager().GetModel());
    EXPECT_EQ(Structure(), (std::vector<std::pair<Qo_UInt32, CGUIObject*>>{
                               {0, m_pDialog}, {1, pGroup}, {2, pB}, {2, pA}}));

    // Ungrouping expects the same preparation: the objects are already out of the group when the
    // manager gives them to the group's parent.
    pGroup->RemoveObject(pA);
    pGroup->RemoveObject(pB);
    Manager().UngroupObjects(objects, pGroup);
    EXPECT_EQ(pA->GetParent(), m_pDialog);
    // The emptied container without object ID lost its row.
    EXPECT_EQ(Structure(),
              (std::vector<std::pair<Qo_UInt32, CGUIObject*>>{{0, m_pDialog}, {1, pB}, {1, pA}}));
    // UngroupObjects removes the group's row but does not delete the group, so the test detaches
    // and frees it.
    m_pDialog->RemoveObject(pGroup);
    delete pGroup;
}

TEST_F(HierarchyManagerTest, DetailColumnsToggleTheirWidths)
{
    const float fName = m_pView->GetColumnWidth(0);
    Manager().ToggleDetailColumns();
    EXPECT_TRUE(Manager().AreDetailsShown());
    // The three detail columns, 3 to 5, take 25 each, and the name column gives up exactly that: 3
    // * 25 = 75. The total width stays the same, and the second toggle returns every width to its
    // start.
    EXPECT_FLOAT_EQ(m_pView->GetColumnWidth(0), fName - 75.0f);
    for (Qo_UInt32 c = 3; c <= 5; ++c)
        EXPECT_FLOAT_EQ(m_pView->GetColumnWidth(c), 25.0f) << c;
    Manager().ToggleDetailColumns();
    EXPECT_FALSE(Manager().AreDetailsShown());
    EXPECT_FLOAT_EQ(m_pView->GetColumnWidth(0), fName);
    for (Qo_UInt32 c = 3; c <= 5; ++c)
        EXPECT_FLOAT_EQ(m_pView->GetColumnWidth(c), 0.0f) << c;
}

TEST_F(HierarchyManagerTest, DetailCellsExistWhileTheirColumnsAreSeenAndKeepTheirRowsVisibility)
{
    CGUICompositeObject* pPanel = Composite(m_pDialog, "Panel");
    Leaf(pPanel, "Inner");
    Leaf(m_pDialog, "Other");
    Show();
    const Qo_UInt32 uiPanel = Manager().FindRow(pPanel);
    // Inner is the panel's only child, so its row directly follows the panel's.
    const Qo_UInt32 uiInner = uiPanel + 1;
    m_pView->CollapseBranch(uiPanel);
    // Gives null both when the view has no item at that index and when the item carries no object,
    // so either counts as "no cell".
    const auto cell = [this](Qo_UInt32 column, Qo_UInt32 row) {
        CGUIViewItem* pItem = m_pView->GetViewItem(CGUIViewIndex(column, row));
        return pItem != nullptr ? pItem->GetObject() : nullptr;
    };
    // The second round shows that hiding the columns removes their cells again and that a further
    // toggle can bring them back.
    for (int round = 0; round < 2; ++round)
    {
        for (Qo_UInt32 c = qev::HierarchyManager::COLUMN_COMMAND; c <= qev::HierarchyManager::COLUMN_LAYOUTER; ++c)
            for (Qo_UInt32 r = 0; r < Model().GetRowCount(); ++r)
                EXPECT_EQ(cell(c, r), nullptr) << round << ": column " << c << ", row " << r;
        Manager().ToggleDetailColumns();
        for (Qo_UInt32 c = qev::HierarchyManager::COLUMN_COMMAND; c <= qev::HierarchyManager::COLUMN_LAYOUTER; ++c)
        {
            for (Qo_UInt32 r = 0; r < Model().GetRowCount(); ++r)
            {
                // The row of the collapsed branch shows no cell: it has none,
                // as the rows out of sight have none.
                if (r == uiInner)
                {
                    EXPECT_TRUE(cell(c, r) == nullptr || cell(c, r)->IsInvisible())
                        << round << ": column " << c << ", row " << r;
                    continue;
                }
                // This check has to be fatal, because the next line dereferences the cell.
                ASSERT_NE(cell(c, r), nullptr) << round << ": column " << c << ", row " << r;
                EXPECT_FALSE(cell(c, r)->IsInvisible()) << round << ": column " << c << ", row " << r;
            }
        }
        // A rebuild while they are seen makes them with the other cells.
        Manager().RebuildHierarchy();
        Manager().TriggerRebuild();
        RunTurn();
        EXPECT_NE(cell(qev::HierarchyManager::COLUMN_LAYOUTER, 0), nullptr) << round;
        // Hides the columns again, which the empty-cell check at the start of the next round
        // relies on.
        Manager().ToggleDetailColumns();
    }
}

TEST_F(HierarchyManagerTest, ClearEmptiesTreeAndSelection)
{
    CGUIObject* pLeaf = Leaf(m_pDialog, "Leaf");
    Show();
    Manager().SelectObject(pLeaf);
    Manager().Clear();
    EXPECT_EQ(Model().GetRowCount(), 0u);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(Manager().GetRootObject(), nullptr);
    // A rebuild without a shown dialog leaves the view without the model.
    Canvas().SetCurrentDialog(nullptr, false);
    Manager().TriggerRebuild();
    RunTurn();
    EXPECT_EQ(m_pView->GetModel(), nullptr);
    EXPECT_EQ(Model().GetRowCount(), 0u);
}

} // namespace hierarchy_manager_test

namespace hierarchy_manager_test
{

TEST_F(HierarchyManagerTest, CollapsesAndExpandsTheSelectedBranchesOrTheWholeTree)
{
    CGUICompositeObject* pBox = Composite(m_pDialog, "Box");
    CGUIObject* pInBox = Leaf(Composite(pBox, "Inner"), "Deep");
    CGUICompositeObject* pOther = Composite(m_pDialog, "Other");
    Leaf(pOther, "Leaf");
    Show();
    // The row numbers can be kept for the whole test: collapsing changes what the view shows, not
    // the rows of the model.
    const Qo_UInt32 uiBox = Manager().FindRow(pBox);
    const Qo_UInt32 uiOther = Manager().FindRow(pOther);

    Manager().SelectObject(pBox);
    // The whole branch below the box is collapsed, including the nested composite, while the
    // sibling branch keeps its state.
    Manager().CollapseSelected();
    EXPECT_FALSE(m_pView->IsRowExpanded(uiBox));
    EXPECT_FALSE(m_pView->IsRowExpanded(Manager().FindRow(pInBox->GetParent())));
    EXPECT_TRUE(m_pView->IsRowExpanded(uiOther));

    // Nothing selected: the whole tree from row 0.
    Manager().SelectObject(nullptr);
    Manager().CollapseSelected();
    EXPECT_FALSE(m_pView->IsRowExpanded(0));
    EXPECT_FALSE(m_pView->IsRowExpanded(uiOther));
    // Still nothing selected, so every row is expanded from the root down. Leaf rows have to
    // report themselves as expanded too, since the loop checks them all.
    Manager().ExpandSelected();
    for (Qo_UInt32 r = 0; r < Model().GetRowCount(); ++r)
        EXPECT_TRUE(m_pView->IsRowExpanded(r)) << r;
}

} // namespace hierarchy_manager_test

#ifndef HIERARCHYMANAGER_H
#define HIERARCHYMANAGER_H

#include "AttributeObserver.h"
#include "CGUICommand.h"
#include "IDManagerObserver.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"
#include "SelectionObserver.h"
#include "SelectionSubject.h"
#include "UUID_t.h"

#include <memory>
#include <vector>

class CGUICompositeObject;
class CGUIObject;
class CGUITableView;
class CGUITreeModel;
class CGUITreeView;

namespace qev
{

class HierarchyWindowView;
class ObjectHierarchyWindow;
class ObjectIDManager;

// The object tree of the dialog that the workspace view shows, as a tree
// model of seven columns (name, visible, locked, has a command, has a
// behaviour, has a layouter, the object pointer) that the hierarchy window's
// view displays. It is also a selection subject: the tree's selection is its
// selection, it follows the selections of the subjects it observes without
// telling its own observers (so that two subjects observing each other do
// not loop) and rewrites the selected object's row after attribute edits,
// and every row's name when an object ID is made, renamed or removed.
// Code that changes the tree behind its back calls TriggerRebuild; one
// queued command rebuilds the model once per main-loop turn. The objects,
// the view and the window are borrowed, the model is owned. GUI thread only.
class HierarchyManager : public SelectionObserver,
                         public SelectionSubject,
                         public AttributeObserver,
                         public IDManagerObserver
{
public:
    enum Column_t : Qo_UInt32
    {
        COLUMN_NAME = 0,
        COLUMN_VISIBLE = 1,
        COLUMN_LOCKED = 2,
        COLUMN_COMMAND = 3,
        COLUMN_BEHAVIOUR = 4,
        COLUMN_LAYOUTER = 5,
        COLUMN_OBJECT = 6
    };

    // Rebuilds the manager's tree when it runs, once for any number of
    // triggers before it, or with bNamesOnly names its rows again by their
    // IDs; nothing once the manager is gone.
    class RebuildHierarchyCmd : public CGUICommand
    {
    public:
        explicit RebuildHierarchyCmd(HierarchyManager* pManager, bool bNamesOnly = false);
        ~RebuildHierarchyCmd() override;
        void Do() override;

        HierarchyManager* GetHierarchyManager() const { return m_pManager; }

    private:
        HierarchyManager* m_pManager;
        std::weak_ptr<int> m_ManagerAlive;
        bool m_bNamesOnly;
    };

    // Creates the model with its seven columns.
    explicit HierarchyManager(ObjectIDManager* pObjectIDManager);
    HierarchyManager(const HierarchyManager&) = delete;
    HierarchyManager& operator=(const HierarchyManager&) = delete;
    ~HierarchyManager() override;

    void SelectionChanged(SelectionSubject* pSubject) override;
    // Rewrites the row of the one selected object; a selected composite has
    // its tree rebuilt, since its children may have changed.
    void OnAttributeChanged(CGUIObject* pObject) override;
    // An object ID made, renamed or removed: every row shows the name its
    // object's ID has now (the objects that share a renamed ID among them).
    void OnIDManagerChanged(IDManagerKind_t kind, IDManagerChange_t change) override;

    ObjectIDManager* GetObjectIDManager() const { return m_pObjectIDManager; }
    CGUITreeModel* GetModel() const { return m_pModel.get(); }
    void SetHierarchyView(CGUITableView* pView) { m_pView = pView; }
    CGUITableView* GetHierarchyView() const { return m_pView; }
    void SetHierarchyWindow(HierarchyWindowView* pWindow) { m_pWindow = pWindow; }
    // Defined with the window, which is the only kind of window set here.
    ObjectHierarchyWindow* GetHierarchyWindow() const;
    // The object of the root row: the dialog that the tree shows; null
    // while it shows none. While a rebuild is pending, the dialog that the
    // rebuild will show.
    CGUIObject* GetRootObject() const;
    // True while the manager itself changes the view's selection or model,
    // so that the view does not hand that change back as a user's choice.
    bool IsUpdatingView() const { return m_iUpdatingView > 0; }

    // A fresh tree for the dialog (the object the workspace view shows).
    void SetDialog(CGUIObject* pDialog);
    // No tree and no selection; the filter field is emptied and grayed.
    void Clear();
    // Rows for a new object and its subtree. Without a parent the object
    // goes under the first selected object when that is a composite, else
    // under that object's parent. The result of InsertObject; throws what
    // InsertObject throws.
    bool AddObject(CGUIObject* pObject, CGUICompositeObject* pParent);
    // Attaches a parentless object to the parent and gives it and its
    // subtree rows, its own as the first child row of the parent's row.
    // Throws NoActiveDialogException when no dialog is shown and
    // CGUIIllegalChildException when the object ends without a parent; false
    // for a parent outside the shown dialog (logged) or one that refuses it.
    bool InsertObject(CGUIObject* pObject, CGUICompositeObject* pParent);
    // The object's rows with its branch, and the object out of the
    // selection; false when it has no row.
    bool RemoveObject(CGUIObject* pObject);
    // The objects' rows move under the new container's row; the caller has
    // moved the objects into the container already.
    void GroupObjects(const Qo_TListDoubleLinked<CGUIObject*>& objects, CGUICompositeObject* pParent,
                      CGUICompositeObject* pContainer);
    // The objects' rows move under the container's parent; a container left
    // empty and without an object ID loses its row.
    void UngroupObjects(const Qo_TListDoubleLinked<CGUIObject*>& objects, CGUICompositeObject* pContainer);
    // Deletes every selected object that lies in no other selected composite,
    // never the shown dialog itself; true when one was deleted.
    bool DeleteSelectedObjects();

    // Z-order moves within the parent's child list (to the end, to the
    // start, one place either way) with the rows moved to match; false with
    // nothing changed when the object cannot move that way.
    bool BringToFront(CGUIObject* pObject);
    bool SendToBack(CGUIObject* pObject);
    bool MoveUp(CGUIObject* pObject);
    bool MoveDown(CGUIObject* pObject);

    // Null clears the selection. Observers are told.
    void SelectObject(CGUIObject* pObject);
    // The view's choice of objects; observers are told when it differs.
    void SetSelection(const Qo_TListDoubleLinked<CGUIObject*>& objects);
    void ClearSelection(bool bNotify);
    // Records the lock in the project; with bUpdateRow the object's lock
    // cell shows it too (at once, or through the pending rebuild).
    void SetObjectLocked(const UUID_t& uuid, bool bLocked, bool bUpdateRow);

    // Notes the expanded rows, the filter text and the selection (by UUID),
    // which the next rebuild restores.
    void RebuildHierarchy();
    // Asks for one rebuild in the current or next main-loop turn.
    void TriggerRebuild();
    bool IsRebuildPending() const { return m_bRebuildPending; }

    // The branches of the selected rows, or of row 0 when none is selected.
    void CollapseSelected();
    void ExpandSelected();
    // Shows or hides the command, behaviour and layouter columns.
    void ToggleDetailColumns();
    bool AreDetailsShown() const { return m_bDetailsShown; }

    // The view's selection follows this selection, the selected rows'
    // ancestors expanded.
    void SyncViewSelection();
    // Enables or grays the hierarchy window's move, focus-out and focus-in
    // buttons; nothing while the tree is filtered.
    void UpdateButtons();

    // The row whose object column holds the object; the row count when none.
    Qo_UInt32 FindRow(const CGUIObject* pObject) const;
    // The object of a row; null for a row without one. Null also while a
    // rebuild is pending: the rows are those from before a change (an undo
    // that read the dialog back, say) and may name objects it deleted.
    CGUIObject* GetRowObject(Qo_UInt32 uiRow) const;
    // The text of the name column.
    Qo_String GetDisplayName(CGUIObject* pObject) const;

private:
    friend class RebuildHierarchyCmd;
    class DetachedModel;
    class UpdatingView;

    void Rebuild();
    // Every selected object that the shown dialog does not hold leaves the
    // selection; a selected object may be gone, so it is only compared.
    void ForgetSelectedOutsideDialog();
    // The object a row holds, current or not; only for comparing pointers
    // or for rows known to be current.
    CGUIObject* StoredRowObject(Qo_UInt32 uiRow) const;
    // The row of the composite that holds the row's object; the row count
    // for a row at the top.
    Qo_UInt32 ParentRow(Qo_UInt32 uiRow) const;
    // The name of the row's object again, when its count of children
    // changed; nothing for a row without object.
    void RefreshRowName(Qo_UInt32 uiRow);
    void RefreshPendingRowNames();
    void FillRow(Qo_UInt32 uiRow, CGUIObject* pObject);
    // The rows of the object and its subtree from the row on, the object's
    // at the level; the row after them. The children of an object outside
    // the dialog get none (logged).
    Qo_UInt32 InsertRows(CGUIObject* pObject, Qo_UInt32 uiAt, Qo_UInt32 uiLevel, bool bInDialog);
    // The tree view, when the view is one.
    CGUITreeView* TreeView() const;
    void SaveAndClearFilter();
    void ReapplyFilter();
    void SaveExpandedRows();
    void RestoreExpandedRows();
    void RestoreSelection();
    // The first selected composite, else its parent; null without selection.
    CGUICompositeObject* DefaultParent() const;
    void EnableWindowFilter(bool bEnable);
    // Collapses or expands the branch of every selected view row, or of
    // row 0 when none is selected.
    void ForSelectedBranches(void (CGUITreeView::*pChange)(Qo_UInt32));
    // Runs a z-order move of the object's parent list and then moves the
    // object's rows with MoveRowsOf; false when the list refused.
    bool MoveInZOrder(CGUIObject* pObject, bool (*pMove)(CGUIObject*), int iRowMove);
    void MoveRowsOf(CGUIObject* pObject, int iRowMove);
    // Every selected object that is the object or lies inside it leaves the
    // selection, before the object is deleted.
    void ForgetSelectedInside(CGUIObject* pObject);

    CGUITableView* m_pView;
    ObjectIDManager* m_pObjectIDManager;
    std::unique_ptr<CGUITreeModel> m_pModel;
    bool m_bRebuildPending;
    // The rows' names are found again by their IDs when the turn's commands run.
    bool m_bNamesPending = false;
    bool m_bRebuilding;
    bool m_bDetailsShown;
    std::vector<UUID_t> m_SavedSelection;
    std::vector<UUID_t> m_SavedExpandedRows;
    Qo_String m_SavedFilter;
    HierarchyWindowView* m_pWindow;
    int m_iUpdatingView;
    // Queued rebuild commands hold a weak reference, so that a command that
    // outlives the manager does nothing.
    std::shared_ptr<int> m_pAlive;
};

} // namespace qev

#endif

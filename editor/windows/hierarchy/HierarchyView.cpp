/*
 * Shows the objects of a dialog as rows of a tree and turns clicks, double clicks and drags on
 * them into changes of those objects. RowObject is the link between both sides: it maps a view
 * cell to a model row and asks the manager for the object there. A click sets visibility or lock,
 * a double click changes the dialog being edited, and a drag moves the selected objects into
 * another composite; each of these is recorded for undo. A drag runs through DoButtonDown, which
 * places the label, DoDrag, which shows and moves it, and DoDragEnd, which does the move and has
 * the manager rebuild the rows.
 */
#include "HierarchyView.h"

#include "AttributeManager.h"
#include "CGUI.h"
#include "CGUICheckBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIHeaderItem.h"
#include "CGUIModelItem.h"
#include "CGUIProperties.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUITableModel.h"
#include "CGUIViewItem.h"
#include "CGUIViewItemCheckBox.h"
#include "CGUIViewItemGeneratorTreeElement.h"
#include "ZOrderHelpers.h"
#include "CGUIServices.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "LockObjectAction.h"
#include "ModifyDialogAction.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "Qo_TIterator.h"
#include "Qo_TListDoubleLinked.h"
#include "ToolTip.h"
#include "UndoManager.h"
#include "ViewItemGeneratorCheckBox.h"
#include "Workspace.h"
#include "WorkspaceController.h"
#include "ZoomDialogAction.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr Qo_UInt32 HIERARCHY_VIEW_HEADER_COLOR = 0xFF535353u;
constexpr Qo_UInt32 HIERARCHY_VIEW_GRID_COLOR = 0xFF3B3B3Bu;
constexpr float HIERARCHY_VIEW_FLAG_WIDTH = 25.0f;
constexpr float HIERARCHY_VIEW_NAME_MIN_WIDTH = 60.0f;
constexpr ObjectHandle_t HIERARCHY_VIEW_FIRST_HEADER_ID = 66;
constexpr Qo_Int32 HIERARCHY_VIEW_FIRST_HEADER_TIP = 225;
constexpr Qo_UInt32 HIERARCHY_VIEW_COLUMNS = 6;
constexpr FontResource_t HIERARCHY_VIEW_FONT = 5;
// Global colour properties of the name column: standard, highlighted and
// selected text.
constexpr int HIERARCHY_VIEW_TEXT_COLOR_PROPERTY = 27;
constexpr int HIERARCHY_VIEW_HIGHLIGHT_COLOR_PROPERTY = 28;
constexpr int HIERARCHY_VIEW_SELECTED_COLOR_PROPERTY = 26;

// Null when the running application is not a MyGUI or there is none; the callers check for it.
qev::MyGUI* HierarchyViewApplication()
{
    return dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
}

// Needs an open workspace, since the pointer is used unchecked.
void HierarchyViewRecord(qev::UndoAction* pAction)
{
    qev::Workspace::GetOpenWorkspace()->GetUndoManager()->AddUndoAction(pAction);
}

bool HierarchyViewIsSelected(const qev::HierarchyManager& manager, const CGUIObject* pObject)
{
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(manager.GetSelection()); it.IsValid(); it.Next())
        if (it.GetElement() == pObject)
            return true;
    return false;
}

// Orders by row first and by column within a row: row 1, column 5 comes before row 2, column 0.
bool HierarchyViewCellBefore(const CGUIViewIndex& a, const CGUIViewIndex& b)
{
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}
} // namespace

qev::HierarchyView::HierarchyView(HierarchyManager* pManager, CGUICompositeObject* pParent, const float& fX,
                                  const float& fY, const float& fWidth, const float& fHeight,
                                  const ObjectHandle_t& objectID)
    : QEVTreeView(pParent, fX, fY, fWidth, fHeight, objectID), m_pDragLabel(nullptr), m_pManager(pManager),
      m_bDragMoved(false)
{
    SetGridLines(false, false);
    SetHeaderColor(HIERARCHY_VIEW_HEADER_COLOR);
    SetGridLineColor(HIERARCHY_VIEW_GRID_COLOR);
    SetSelectionMode(SELECTION_MULTIPLE);

    CGUIProperties* pProperties = Properties();
    // Without a properties object each colour is 0. The cast keeps the bits of a colour whose top
    // bit makes the int negative.
    const auto colour = [pProperties](int id) {
        return static_cast<Qo_UInt32>(pProperties != nullptr ? pProperties->GetGlobalPropertyInt(id) : 0);
    };
    const Qo_UInt32 uiText = colour(HIERARCHY_VIEW_TEXT_COLOR_PROPERTY);
    const Qo_UInt32 uiHighlighted = colour(HIERARCHY_VIEW_HIGHLIGHT_COLOR_PROPERTY);
    const Qo_UInt32 uiSelected = colour(HIERARCHY_VIEW_SELECTED_COLOR_PROPERTY);
    auto* pNames = new CGUIViewItemGeneratorTreeElement();
    pNames->SetBackgroundColor(0);
    pNames->SetFont(HIERARCHY_VIEW_FONT);
    pNames->SetTextColors(uiText, uiHighlighted, uiText, uiText);
    pNames->SetSelectedStyle(0, uiSelected, HIERARCHY_VIEW_FONT);

    AddColumn(0, fWidth - HIERARCHY_VIEW_FLAG_WIDTH, HIERARCHY_VIEW_NAME_MIN_WIDTH, TRIGGER_CLICK, 0);
    SetColumnViewItemGenerator(0, pNames);
    for (Qo_UInt32 c = 1; c < HIERARCHY_VIEW_COLUMNS; ++c)
    {
        // The command, behaviour and layouter columns are there but unseen
        // until the details are shown.
        const bool bFlag = c <= HierarchyManager::COLUMN_LOCKED;
        const float fColumnWidth = bFlag ? HIERARCHY_VIEW_FLAG_WIDTH : 0.0f;
        SetColumnViewItemGenerator(c, new ViewItemGeneratorCheckBox(!bFlag));
        // The minimum equals the width, so a flag column starts at 25 with minimum 25 and a detail
        // column at 0 with minimum 0, which lets it stay closed.
        AddColumn(c, fColumnWidth, fColumnWidth, 0, TRIGGER_CLICK);
        // Column 1 gets header ID 66 and tip 225, column 5 gets 70 and 229. Both series must stay
        // free of gaps, as the column number alone selects the entry.
        const ObjectHandle_t headerID = HIERARCHY_VIEW_FIRST_HEADER_ID + static_cast<ObjectHandle_t>(c) - 1;
        if (CGUIHeaderItem* pHeader = GetHeaderItem(c))
            pHeader->SetObjectID(headerID);
        ToolTip::RegisterToolTip(headerID, HIERARCHY_VIEW_FIRST_HEADER_TIP + static_cast<Qo_Int32>(c) - 1);
    }
    AddAutoResizeColumn(0);
    SetHeaderFont(HIERARCHY_VIEW_FONT);
    // A dialog of many thousand controls has as many rows: their cells'
    // controls (eight objects a row) are made for the rows in sight alone.
    SetControlsInSightOnly(true);
}

// A detail column of width 0 gets no items, which saves their controls while the details are
// closed. Code that walks the items must therefore expect null.
CGUIViewItem* qev::HierarchyView::CreateViewItem(const CGUIViewIndex& index)
{
    if (index.column >= HierarchyManager::COLUMN_COMMAND && index.column <= HierarchyManager::COLUMN_LAYOUTER &&
        GetColumnWidth(index.column) <= 0.0f)
        return nullptr;
    return QEVTreeView::CreateViewItem(index);
}

// Has to run after the column widths have changed, because CreateViewItem decides by the width
// whether a cell gets an item at all.
void qev::HierarchyView::DetailColumnsChanged()
{
    if (GetModel() == nullptr)
        return;
    for (Qo_UInt32 c = HierarchyManager::COLUMN_COMMAND; c <= HierarchyManager::COLUMN_LAYOUTER; ++c)
    {
        RegenerateViewItems(c);
        // The controls are new, so those in hidden rows must be made invisible again. An item can
        // be missing, for a closed column or a row out of sight.
        for (Qo_UInt32 r = 0; r < GetRowCount(); ++r)
            if (CGUIViewItem* pItem = GetViewItem(CGUIViewIndex(c, r)))
                if (CGUIObject* pControl = pItem->GetObject())
                    pControl->SetInvisible(IsRowHidden(r));
    }
}

qev::HierarchyView::~HierarchyView()
{
    // The manager's model outlives the view and must not keep it; emptying
    // the view is no choice of the user's.
    HierarchyManager* pManager = m_pManager;
    // Cleared before the model is taken away: SelectionChanged returns at once without a manager,
    // so the emptied view cannot wipe the manager's selection.
    m_pManager = nullptr;
    SetModel(nullptr);
    // The manager may have been given another view in the meantime, and that link must stay.
    if (pManager != nullptr && pManager->GetHierarchyView() == this)
        pManager->SetHierarchyView(nullptr);
}

// Goes through the model index because a view row need not have the same number as its model row.
// Null comes back without manager or model and for an invalid cell, so callers can pass a position
// that hit nothing.
CGUIObject* qev::HierarchyView::RowObject(const CGUIViewIndex& cell) const
{
    if (m_pManager == nullptr || GetModel() == nullptr || !cell.IsValid())
        return nullptr;
    const CGUITableModelIndex index = GetModelIndex(cell);
    return index.IsValid() ? m_pManager->GetRowObject(index.row) : nullptr;
}

// Accepts only simple controls inside the scrolled rows. The header is ruled out on its own, and
// composites are refused, so a drag that starts on a container does not count as dragging a row.
bool qev::HierarchyView::IsRowDragSource(const CGUIObject* pObject) const
{
    CGUICompositeObject* pContainer = GetScrolledContainer();
    if (pObject == nullptr || pContainer == nullptr || !pContainer->ContainsObject(pObject))
        return false;
    if (GetHeader() != nullptr && GetHeader()->ContainsObject(pObject))
        return false;
    return dynamic_cast<const CGUICompositeObject*>(pObject) == nullptr;
}

void qev::HierarchyView::HideDragLabel()
{
    if (m_pDragLabel == nullptr)
        return;
    m_pDragLabel->SetInvisible(true);
    m_pDragLabel->InvalidateArea();
}

// Only prepares a drag: the label is moved to the pointer but not shown, as DoDrag merely adds the
// pointer's motion to this starting place. The answer is false on each path, so the press goes on
// to its usual handling.
bool qev::HierarchyView::DoButtonDown(const float& fX, const float& fY)
{
    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    CGUICompositeObject* pContainer = GetScrolledContainer();
    CGUIObject* pUnder = pEvents != nullptr ? pEvents->GetObjectUnderPointer() : nullptr;
    if (IsFiltered() || GetSelection().empty() || m_pDragLabel == nullptr || pContainer == nullptr ||
        pUnder == nullptr || !pContainer->ContainsObject(pUnder))
        return false;
    // The label's bottom centre sits at the pointer.
    const CGUIObject* pLabelParent = m_pDragLabel->GetParent();
    const float fParentX = pLabelParent != nullptr ? pLabelParent->GetAbsXPos() : 0.0f;
    const float fParentY = pLabelParent != nullptr ? pLabelParent->GetAbsYPos() : 0.0f;
    // With the pointer at (200, 100), the label's parent at (50, 20) and a label of 40 by 16, the
    // label goes to x = 200 - 50 - 20 = 130 and y = 100 - 20 - 16 = 64. Its bottom centre is then
    // (150, 80) in the parent, which is the pointer's place.
    m_pDragLabel->SetXPos(fX - fParentX - m_pDragLabel->GetWidth() * 0.5f);
    m_pDragLabel->SetYPos(fY - fParentY - m_pDragLabel->GetHeight());
    return false;
}

bool qev::HierarchyView::DoClick(const float& fX, const float& fY)
{
    const CGUIViewIndex cell = GetViewIndexAtPosition(fX, fY);
    HideDragLabel();
    CGUIObject* pObject = RowObject(cell);
    // An object here also means that the manager and the model exist, since RowObject checks both;
    // the code below uses them unchecked.
    if (pObject != nullptr)
    {
        // The box has stored its new value in the model already.
        const CGUIModelItem* pItem = GetModel()->GetItemAt(GetModelIndex(cell));
        const bool bValue = pItem != nullptr && pItem->GetValue().ToBool();
        if (cell.column == HierarchyManager::COLUMN_VISIBLE)
            ApplyVisibility(pObject, bValue);
        else if (cell.column == HierarchyManager::COLUMN_LOCKED)
        {
            // The undo action refers to the object by UUID and not by pointer, so it does not
            // depend on the object staying at its address.
            const UUID_t uuid = pObject->GetUUID();
            m_pManager->SetObjectLocked(uuid, bValue, false);
            HierarchyViewRecord(new LockObjectAction(uuid, bValue));
        }
    }
    // Runs for clicks on any column, also after a flag was changed, so the base class still does
    // its own click handling.
    return QEVTreeView::DoClick(fX, fY);
}

void qev::HierarchyView::ApplyVisibility(CGUIObject* pObject, bool bVisible)
{
    HierarchyManager* pManager = m_pManager;
    // The check box has changed the model before the object is touched. If a step fails, the two
    // disagree, so the exception ends here and the rows are built again from the objects.
    try
    {
        pObject->SetInvisible(!bVisible);
        pObject->InvalidateArea();
        // The attributes are refreshed only when the changed object is part of the selection.
        if (HierarchyViewIsSelected(*pManager, pObject))
            if (MyGUI* pApplication = HierarchyViewApplication())
                pApplication->GetQEVController()->GetAttributeManager()->RefreshAttributes();
        // Recorded last, so that a failure in the steps above leaves no undo entry for a change
        // that was not completed.
        HierarchyViewRecord(new ModifyDialogAction());
    }
    catch (...)
    {
        // The tree shows the objects' real state again.
        pManager->RebuildHierarchy();
        pManager->TriggerRebuild();
    }
}

bool qev::HierarchyView::DoDoubleClick(const float& fX, const float& fY)
{
    const CGUIViewIndex cell = GetViewIndexAtPosition(fX, fY);
    CGUIObject* pObject = RowObject(cell);
    MyGUI* pApplication = HierarchyViewApplication();
    // Acts only when the clicked cell is the whole selection; with several cells selected the
    // double click just goes to the base class.
    if (pObject != nullptr && pApplication != nullptr && GetSelection().size() == 1 && GetSelection().front() == cell)
    {
        WorkspaceController* pCanvas = pApplication->GetQEVController()->GetWorkspaceController();
        CGUIObject* pCurrent = pCanvas->GetCurrentDialog();
        CGUIObject* pTarget = nullptr;
        // A double click on the object being edited goes back out to the complete dialog, looked
        // up by its name, while one on another composite goes into it. A simple control leaves the
        // target null and nothing changes.
        if (pObject == pCurrent)
        {
            Workspace* pWorkspace = Workspace::GetOpenWorkspace();
            const Qo_String& name = pApplication->GetQEVController()->GetDialogListController()->GetCurrentDialogName();
            pTarget = pWorkspace->GetDialogManager()->GetDialog(name);
        }
        else if (dynamic_cast<CGUICompositeObject*>(pObject) != nullptr)
            pTarget = pObject;
        if (pTarget != nullptr && pCurrent != nullptr)
        {
            // Read before the switch, so that the old object is not touched after
            // SetCurrentDialog.
            const UUID_t from = pCurrent->GetUUID();
            pCanvas->SetCurrentDialog(pTarget, true);
            HierarchyViewRecord(new ZoomDialogAction(from, pTarget->GetUUID()));
        }
    }
    return QEVTreeView::DoDoubleClick(fX, fY);
}

bool qev::HierarchyView::DoDrag(const float& fDx, const float& fDy, const float& /*fX*/, const float& /*fY*/)
{
    // A filtered tree allows no dragging: DoButtonDown, this method and DoDragEnd all check for
    // it.
    if (IsFiltered())
        return false;
    if (GetSelection().empty())
        return true;
    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    CGUIObject* pDragged = pEvents != nullptr ? pEvents->GetDragObject() : nullptr;
    if (!IsRowDragSource(pDragged))
        return true;
    // The start cell comes from the dragged control's position, because the pointer may have left
    // that row long ago.
    const CGUIViewIndex start = GetViewIndexAtPosition(pDragged->GetAbsXPos(), pDragged->GetAbsYPos());
    if (start.IsValid() && start.column == 0 && m_pDragLabel != nullptr)
    {
        m_pDragLabel->SetInvisible(false);
        if (CGUICompositeObject* pLabelParent = m_pDragLabel->GetParent())
            pLabelParent->BringToFront(m_pDragLabel);
        // Tells DoDragEnd that a real drag from the name column took place; without it a drag end
        // is ignored.
        m_bDragMoved = true;
    }
    if (m_pDragLabel != nullptr)
    {
        // The old and the new area are both invalidated, otherwise the label would leave a trail.
        m_pDragLabel->InvalidateArea();
        m_pDragLabel->SetXPos(m_pDragLabel->GetXPos() + fDx);
        m_pDragLabel->SetYPos(m_pDragLabel->GetYPos() + fDy);
        m_pDragLabel->InvalidateArea();
    }
    return true;
}

bool qev::HierarchyView::DoDragEnd(const float& fX, const float& fY)
{
    if (IsFiltered() || !m_bDragMoved)
        return false;
    // Reset before the checks below, so that a refused drop does not leave the flag set for the
    // next drag.
    m_bDragMoved = false;
    HideDragLabel();

    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    CGUIObject* pDragged = pEvents != nullptr ? pEvents->GetDragObject() : nullptr;
    if (!IsRowDragSource(pDragged))
        return false;
    const CGUIViewIndex start = GetViewIndexAtPosition(pDragged->GetAbsXPos(), pDragged->GetAbsYPos());
    const CGUIViewIndex target = GetViewIndexAtPosition(fX, fY);
    // Both ends must lie in the name column and differ, so letting go over the starting cell moves
    // nothing.
    if (!start.IsValid() || !target.IsValid() || start == target || start.column != 0 || target.column != 0)
        return false;
    auto* pTarget = dynamic_cast<CGUICompositeObject*>(RowObject(target));
    // Only a composite can take children; a drop on a simple control fails the cast and ends here.
    if (pTarget == nullptr || !MoveSelectionInto(pTarget))
        return false;

    // The rows are rebuilt only after the whole move, because MoveSelectionInto finds its objects
    // through the old row numbers.
    m_pManager->RebuildHierarchy();
    m_pManager->TriggerRebuild();
    // The moved objects are drawn outside this view too, so the whole application is redrawn.
    if (CGUI* pApplication = CGUI::GetInstance())
        pApplication->InvalidateArea();
    HierarchyViewRecord(new ModifyDialogAction());
    return false;
}

bool qev::HierarchyView::MoveSelectionInto(CGUICompositeObject* pTarget)
{
    std::vector<CGUIViewIndex> cells = GetSelection();
    // The selection need not be in tree order. After sorting, rows picked as 7 and then 3 are
    // added as 3 and then 7, from top to bottom.
    std::stable_sort(cells.begin(), cells.end(), &HierarchyViewCellBefore);
    std::vector<CGUIObject*> done;
    bool bMoved = false;
    for (const CGUIViewIndex& cell : cells)
    {
        CGUIObject* pObject = RowObject(cell);
        // Several selected cells of one row name one object.
        if (pObject == nullptr || std::find(done.begin(), done.end(), pObject) != done.end())
            continue;
        done.push_back(pObject);
        // An object that holds the target is skipped, since moving it there would put it inside
        // its own descendant.
        const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(pObject);
        if (pComposite != nullptr && pComposite->ContainsObject(pTarget))
            continue;
        CGUICompositeObject* pOldParent = pObject->GetParent();
        // Read before AddObject, because the index cannot be found once the object has left its
        // parent.
        const Qo_UInt32 uiOldIndex = pOldParent != nullptr ? pOldParent->GetChildIndex(pObject) : 0;
        if (pTarget->AddObject(pObject))
        {
            bMoved = true;
            continue;
        }
        // A refusing target may have taken the object out of its parent
        // first: it goes back to its old place.
        if (pOldParent != nullptr && pObject->GetParent() != pOldParent)
            InsertChildAt(pOldParent, pObject, uiOldIndex);
    }
    // False when each object was skipped or refused; DoDragEnd then neither rebuilds nor records
    // an undo step.
    return bMoved;
}

// Passes the user's selection from the view to the manager. While the manager itself updates the
// view, the call is ignored, or its own changes would come back to it as a choice of the user's.
void qev::HierarchyView::SelectionChanged()
{
    // Rows whose rebuild is still to run name no objects: the user's choice
    // among them is no choice of objects, and the rebuild puts the
    // selection back into the view.
    if (m_pManager == nullptr || m_pManager->IsUpdatingView() || m_pManager->IsRebuildPending() ||
        GetModel() == nullptr)
        return;
    Qo_TListDoubleLinked<CGUIObject*> objects;
    for (const CGUIViewIndex& cell : GetSelection())
        if (CGUIObject* pObject = RowObject(cell))
            objects.AddAtEnd(pObject);
    // An empty list is passed on as well, so clearing the selection in the view clears the
    // manager's too.
    m_pManager->SetSelection(objects);
    // The selection is asked for again after the manager was told, and must hold a cell, as back()
    // is undefined on an empty one.
    if (!GetSelection().empty())
        ScrollToRow(GetSelection().back().row);
}

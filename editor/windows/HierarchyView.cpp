/*
 * Shows the hierarchy manager's rows in a six-column tree and passes the selection on to the
 * manager. The constructor sets up the look and the columns but attaches no model.
 * SelectionChanged turns selected cells into model rows and those into objects. The manager
 * pointer also acts as a switch: while it is null, selection changes are ignored, which the
 * destructor relies on.
 */
#include "HierarchyView.h"

#include "CGUIHeaderItem.h"
#include "CGUITableModel.h"
#include "CGUIViewItem.h"
#include "HierarchyManager.h"
#include "Qo_TListDoubleLinked.h"

namespace
{
constexpr Qo_UInt32 HIERARCHY_VIEW_HEADER_COLOR = 0xFF535353u;
constexpr Qo_UInt32 HIERARCHY_VIEW_GRID_COLOR = 0xFF3B3B3Bu;
constexpr float HIERARCHY_VIEW_FLAG_WIDTH = 25.0f;
constexpr float HIERARCHY_VIEW_NAME_MIN_WIDTH = 60.0f;
constexpr ObjectHandle_t HIERARCHY_VIEW_FIRST_HEADER_ID = 66;
constexpr Qo_UInt32 HIERARCHY_VIEW_COLUMNS = 6;
} // namespace

qev::HierarchyView::HierarchyView(HierarchyManager* pManager, CGUICompositeObject* pParent, const float& fX,
                                  const float& fY, const float& fWidth, const float& fHeight,
                                  const ObjectHandle_t& objectID)
    : QEVTreeView(pParent, fX, fY, fWidth, fHeight, objectID), m_pDragLabel(nullptr), m_pManager(pManager)
{
    SetGridLines(false, false);
    SetHeaderColor(HIERARCHY_VIEW_HEADER_COLOR);
    SetGridLineColor(HIERARCHY_VIEW_GRID_COLOR);
    SetSelectionMode(SELECTION_MULTIPLE);
    AddColumn(0, fWidth - HIERARCHY_VIEW_FLAG_WIDTH, HIERARCHY_VIEW_NAME_MIN_WIDTH, TRIGGER_CLICK, 0);
    for (Qo_UInt32 c = 1; c < HIERARCHY_VIEW_COLUMNS; ++c)
    {
        // The command, behaviour and layouter columns are there but unseen
        // until the details are shown.
        const float fColumnWidth = c <= 2 ? HIERARCHY_VIEW_FLAG_WIDTH : 0.0f;
        AddColumn(c, fColumnWidth, fColumnWidth, 0, TRIGGER_CLICK);
        // Columns 1 to 5 get the header IDs 66 to 70; the name column is given none here.
        if (CGUIHeaderItem* pHeader = GetHeaderItem(c))
            pHeader->SetObjectID(HIERARCHY_VIEW_FIRST_HEADER_ID + c - 1);
    }
    AddAutoResizeColumn(0);
}

qev::HierarchyView::~HierarchyView()
{
    // The manager's model outlives the view and must not keep it; emptying
    // the view is no choice of the user's.
    HierarchyManager* pManager = m_pManager;
    // Must come before SetModel: a selection change raised by dropping the model then returns
    // early instead of emptying the manager's selection.
    m_pManager = nullptr;
    SetModel(nullptr);
    // A manager that already points to another view keeps it.
    if (pManager != nullptr && pManager->GetHierarchyView() == this)
        pManager->SetHierarchyView(nullptr);
}

void qev::HierarchyView::SelectionChanged()
{
    // The updating check stops a selection set by the manager from coming back to it.
    if (m_pManager == nullptr || m_pManager->IsUpdatingView() || GetModel() == nullptr)
        return;
    Qo_TListDoubleLinked<CGUIObject*> objects;
    for (const CGUIViewIndex& cell : GetSelection())
    {
        const CGUITableModelIndex index = GetModelIndex(cell);
        if (index.IsValid())
            if (CGUIObject* pObject = m_pManager->GetRowObject(index.row))
                objects.AddAtEnd(pObject);
    }
    // An empty list is passed on too, so deselecting everything clears the manager's selection.
    m_pManager->SetSelection(objects);
    if (!GetSelection().empty())
        if (CGUIViewItem* pItem = GetViewItem(GetSelection().back()))
            if (pItem->GetObject() != nullptr)
                ScrollToObject(pItem->GetObject());
}

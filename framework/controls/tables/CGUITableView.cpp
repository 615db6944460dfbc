/*
 * Shows the rows of a table model as a scrolled grid: a header of column titles on top, and below
 * it a body that holds the cells' controls. The model reports inserted, removed and changed rows
 * through the Model... methods, which keep m_Rows, the cell lists in m_Columns and m_Selection in
 * step; edits go back through ItemEdited. Generators choose the kind of cell, and input becomes a
 * cell index plus a trigger that selects, edits or sorts. A cell may lack a control while its row
 * is out of sight. After a layout change, place the cells first, then call UpdateTableSize, then
 * resize the automatic columns.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUITableView.h"

#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIHeaderItem.h"
#include "CGUIModelItem.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIScrollBar.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CGUIViewItem.h"
#include "CGUIViewItemGeneratorText.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "TableLog.h"

#include <algorithm>
#include <cmath>

namespace
{
// Written into new streams; ReadFromStream accepts 2 to 4. Version 3 added the header text colour
// and the tags around a column, version 4 the vertical gap. A new streamed value needs a higher
// number here and a version test in readBlock, or older designs would be read out of step.
constexpr unsigned TABLE_VIEW_CLASS_VERSION = 4;
constexpr unsigned TABLE_VIEW_OLDEST_VERSION = 2;
// ReadFromStream refuses a mode outside 0 to 3, so a stored 4 or -1 ends the reading with an
// exception.
constexpr Qo_UInt32 HIGHEST_SELECTION_MODE = 3;
// The header cells sit side by side from the left edge, without gaps.
constexpr Qo_Int32 HEADER_BASE_POINT = 2;

Qo_String TableNumber(Qo_UInt32 uiValue)
{
    return Qo_String(uiValue);
}

// Shortcut to the one event handler, which knows the focussed, pressed and highlighted objects and
// the event being handled.
CGUIEventHandler* TableEvents()
{
    return CGUIComponentRegistry::GetInstance()->GetEventHandler();
}

// Modifiers compare as a whole: shift or control alone.
constexpr int MODIFIERS_SHIFT = 1;
// A modifier value of 3 equals neither constant, so SelectViewIndex treats it like a plain click.
constexpr int MODIFIERS_CONTROL = 2;
// The rows above and below the sight that keep their controls, so that a
// short scroll or a step of the focus finds them made.
constexpr Qo_UInt32 SIGHT_MARGIN_ROWS = 32;

// The body of the cells, which the vertical bar moves: every move is a
// scroll, after which the rows come into and out of sight.
class CGUITableBody : public CGUICompositeObject
{
public:
    // Starts without a parent and with height 0: CreateHeaderAndBody adds it to the scroll view,
    // and UpdateTableSize gives it the height of the rows.
    CGUITableBody(CGUITableView* pView, float fY, float fWidth)
        : CGUICompositeObject(nullptr, 0.0f, fY, fWidth, 0.0f, ObjectHandle_t(0)), m_pView(pView)
    {
    }

    // The position is read again after the base call and compared with the old one, so a call that
    // leaves the body where it was does no work. While UpdateTableSize measures, m_bHoldSight is
    // set and UpdateControlsInSight returns at once.
    void SetYPos(const float& fY) override
    {
        const float fOld = GetYPos();
        CGUICompositeObject::SetYPos(fY);
        if (GetYPos() != fOld && m_pView != nullptr && m_pView->HasControlsInSightOnly())
            m_pView->UpdateControlsInSight();
    }

private:
    // The view that created the body; not owned.
    CGUITableView* m_pView;
};
} // namespace

// --- generator container ------------------------------------------------------

CGUITableView::CViewItemGeneratorContainer::CViewItemGeneratorContainer()
    : m_pDefault(std::make_unique<CGUIViewItemGeneratorText>())
{
}

CGUITableView::CViewItemGeneratorContainer::~CViewItemGeneratorContainer() = default;

// The most specific generator wins: one for the exact cell, then one for the view column, then the
// default. With a generator for column 2 and another for cell (2, 5), row 5 of that column uses
// the second and its other rows the first. The container keeps ownership of the result.
CGUIViewItemGenerator* CGUITableView::CViewItemGeneratorContainer::GetGenerator(const CGUIViewIndex& index) const
{
    for (const cellGenerator_t& cell : m_CellGenerators)
        if (cell.column == index.column && cell.row == index.row)
            return cell.generator.get();
    for (const columnGenerator_t& column : m_ColumnGenerators)
        if (column.column == index.column)
            return column.generator.get();
    return m_pDefault.get();
}

// Takes ownership of the new generator and hands the old one to the caller instead of destroying
// it, so the caller can keep it alive while the cells it made are replaced.
std::unique_ptr<CGUIViewItemGenerator>
CGUITableView::CViewItemGeneratorContainer::SetDefaultGenerator(CGUIViewItemGenerator* pGenerator)
{
    std::unique_ptr<CGUIViewItemGenerator> pOld = std::move(m_pDefault);
    m_pDefault.reset(pGenerator);
    return pOld;
}

// Keeps at most one entry per column: the old one is taken out before the new one is added, and
// returned, or null if there was none. The new generator must not be null, because CreateViewItem
// calls straight through whatever GetGenerator finds.
std::unique_ptr<CGUIViewItemGenerator>
CGUITableView::CViewItemGeneratorContainer::SetColumnGenerator(Qo_UInt32 uiColumn, CGUIViewItemGenerator* pGenerator)
{
    std::unique_ptr<CGUIViewItemGenerator> pOld;
    for (auto entry = m_ColumnGenerators.begin(); entry != m_ColumnGenerators.end(); ++entry)
        if (entry->column == uiColumn)
        {
            pOld = std::move(entry->generator);
            m_ColumnGenerators.erase(entry);
            break;
        }
    m_ColumnGenerators.push_back(columnGenerator_t{uiColumn, std::unique_ptr<CGUIViewItemGenerator>(pGenerator)});
    return pOld;
}

// Drops an earlier entry for the same cell first, so GetGenerator can stop at its first match. The
// replaced generator is destroyed here rather than returned, and cells that exist already are not
// made anew.
void CGUITableView::CViewItemGeneratorContainer::SetCellGenerator(const CGUIViewIndex& index,
                                                                  CGUIViewItemGenerator* pGenerator)
{
    std::erase_if(m_CellGenerators, [&index](const cellGenerator_t& entry) {
        return entry.column == index.column && entry.row == index.row;
    });
    m_CellGenerators.push_back(
        cellGenerator_t{index.column, index.row, std::unique_ptr<CGUIViewItemGenerator>(pGenerator)});
}

// --- construction -------------------------------------------------------------

const Qo_String& CGUITableView::SharedClassTagName()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUITableView");
    return ClassTagName;
}

// InitFields has to run first: CreateHeaderAndBody places the body by m_fHeaderHeight and sizes
// the header with it.
CGUITableView::CGUITableView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIScrollView(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitFields();
    CreateHeaderAndBody();
}

// Leaves header and body null until ReadFromStream builds them. Methods that can run before that,
// such as SetWidth and UpdateTableSize, therefore test the pointers.
CGUITableView::CGUITableView() : CGUIScrollView()
{
    InitFields();
}

// The starting values shared by both constructors. ReadFromStream also falls back on several of
// them, since it copies the current fields before it reads.
void CGUITableView::InitFields()
{
    SetClassTagName(SharedClassTagName());
    m_pHeader = nullptr;
    m_pModel = nullptr;
    m_pEditedItem = nullptr;
    m_pBody = nullptr;
    m_uiSelectionMode = 0;
    m_fRowHeight = 20.0f;
    m_bHorizontalGridLines = true;
    m_bVerticalGridLines = true;
    m_HeaderFont = -1;
    m_uiHeaderTextColor = 0xFF000000u;
    m_uiHeaderColor = 0xFFFFFFFFu;
    m_uiGridLineColor = 0xFF000000u;
    m_fGridLineWidth = 1.0f;
    m_fHeaderHeight = 20.0f;
    // The clip width minus the body width as it was before the latest change of width.
    // ResizeAutoResizeColumns uses it to tell new free space from space that was free before.
    m_fRememberedFreeWidth = 0.0f;
    m_fViewItemsGap = 2.0f;
    m_fViewItemsGapVertical = 0.0f;
    m_bSortByHeaderClick = false;
    m_AscendingSortImage = 0;
    m_DescendingSortImage = 0;
}

// Builds the two fixed children of the scroll view. Both are as wide as the scrolled container, or
// as the view when there is none; UpdateTableSize later sets the body's width from the columns.
void CGUITableView::CreateHeaderAndBody()
{
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    const float fWidth = pScrolled != nullptr ? pScrolled->GetWidth() : GetWidth();
    m_pBody = new CGUITableBody(this, m_fHeaderHeight, fWidth);
    CGUIScrollView::AddObject(m_pBody);
    m_pHeader = new CGUIRepositionCompositeObject(nullptr, 0.0f, 0.0f, fWidth, m_fHeaderHeight, HEADER_BASE_POINT,
                                                  0.0f, ObjectHandle_t(0));
    SetClassTagName(SharedClassTagName());
    // m_pHeader is already set at this point, so AddObject recognises the header and puts it
    // beside the body. An object it does not recognise would end up inside the body and scroll
    // away with the rows.
    AddObject(m_pHeader);
    m_pHeader->SetTagName(Qo_String("GUITableHeader"));
    AttachScrollBars();
}

// Splits the scrolling: the vertical bar moves the body alone, so the header stays on top, while
// the horizontal bar moves the container of both, so the titles stay above their columns. The
// vertical bar starts below the header, and the viewport border keeps the header's height out of
// its range. Either bar may be missing.
void CGUITableView::AttachScrollBars()
{
    if (CGUIScrollBar* pVertical = GetVerticalScrollBar())
    {
        pVertical->SetYPos(m_fHeaderHeight);
        SetViewportBorders(0.0f, m_fHeaderHeight);
        pVertical->SetScrolledObject(m_pBody);
    }
    if (CGUIScrollBar* pHorizontal = GetHorizontalScrollBar())
        pHorizontal->SetScrolledObject(GetScrolledContainer());
}

// The model is let go in the same order as in SetModel. A derived class is already gone by now, so
// the SelectionChanged that ClearViewItems may call is the empty one of this class.
CGUITableView::~CGUITableView()
{
    if (m_pModel != nullptr)
    {
        // The pointer is cleared before detaching, so that whatever runs from here on sees a view
        // without a model.
        CGUITableModel* pModel = m_pModel;
        m_pModel = nullptr;
        pModel->DetachView(this);
        ClearViewItems();
        UpdateHeader();
    }
}

// Objects added from outside become children of the body and scroll with the rows; header and body
// themselves go to the scroll view. As long as there is no body, everything goes to the scroll
// view, which is what happens to the children read from a stream.
bool CGUITableView::AddObject(CGUIObject* pObject)
{
    if (pObject != m_pHeader && pObject != m_pBody && m_pBody != nullptr)
        return m_pBody->AddObject(pObject);
    return CGUIScrollView::AddObject(pObject);
}

// --- streaming ----------------------------------------------------------------

void CGUITableView::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_TABLEVIEW, TABLE_VIEW_CLASS_VERSION);
    // Header and body are rebuilt from the columns when read: they stay out
    // of the children of a design. A dump of what runs keeps them, since
    // the rows' cells that the user sees and edits are their children.
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // Taking the parent away for a moment is what keeps header and body out of the children that
    // the base class writes next.
    const bool bDetach = !pWriter->IsRunTimeExport();
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    if (bDetach && m_pHeader != nullptr)
        m_pHeader->SetParent(nullptr);
    if (bDetach && m_pBody != nullptr)
        m_pBody->SetParent(nullptr);
    CGUIScrollView::WriteToStream(false);
    // Body first, then header, as in CreateHeaderAndBody, so the order of the children is the same
    // after writing as before.
    if (bDetach && pScrolled != nullptr)
    {
        if (m_pBody != nullptr)
            pScrolled->AddObject(m_pBody);
        if (m_pHeader != nullptr)
            pScrolled->AddObject(m_pHeader);
    }
    const auto writeColor = [pWriter](Qo_UInt32 uiColor, const char* pTag) {
        pWriter->WriteColor(ColorOrProperty_t{0, uiColor}, pTag);
    };
    // Tags and order have to match readBlock line for line. The number of columns goes before the
    // columns because the reader loops by it.
    pWriter->WriteCommentTag("GUITableView");
    pWriter->WriteFloat(m_fHeaderHeight, "HeaderHeight");
    writeColor(m_uiHeaderTextColor, "HeaderTextColor");
    writeColor(m_uiHeaderColor, "HeaderColor");
    pWriter->WriteFloat(m_fRowHeight, "RowHeight");
    pWriter->WriteBool(m_bVerticalGridLines, "VerticalGridLines");
    pWriter->WriteBool(m_bHorizontalGridLines, "HorizontalGridLines");
    pWriter->WriteFloat(m_fGridLineWidth, "GridLineWidth");
    pWriter->WriteFloat(m_fViewItemsGap, "ViewItemsGap");
    pWriter->WriteFloat(m_fViewItemsGapVertical, "ViewItemsGapVertical");
    writeColor(m_uiGridLineColor, "GridLineColor");
    pWriter->WriteInt(static_cast<int32_t>(m_uiSelectionMode), "SelectionMode");
    pWriter->WriteInt(static_cast<int32_t>(m_Columns.size()), "ColumnCount");
    for (const ColumnInfo& column : m_Columns)
    {
        pWriter->WriteCommentTag("TableColumn");
        pWriter->WriteFloat(column.width, "ColumnWidth");
        pWriter->WriteFloat(column.minWidth, "MinColumnWidth");
        // The unsigned index is stored as a signed number and cast back on reading, which loses
        // nothing: 0xFFFFFFFF is written as -1 and comes back as 0xFFFFFFFF.
        pWriter->WriteInt(static_cast<int32_t>(column.modelColumn), "ModelColumnIndex");
        pWriter->WriteInt(static_cast<int32_t>(column.selectionTrigger), "SelectionTrigger");
        pWriter->WriteInt(static_cast<int32_t>(column.editTrigger), "EditTrigger");
        pWriter->WriteBool(column.visible, "Visible");
        pWriter->WriteCommentTag("/TableColumn");
    }
    pWriter->WriteCommentTag("/GUITableView");
    WriteClassFooter(bWriteClassID);
}

// Reads into local values and stores them in the fields once everything has been read. If reading
// throws, the appearance fields and m_Columns still hold their old values, while the cells, the
// header pointer and the body pointer have already been let go.
void CGUITableView::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(TABLE_VIEW_CLASS_VERSION, TABLE_VIEW_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The children read anew replace header, body and the cells' controls;
    // a view that shows a model lets it go first, so no cell points at a
    // deleted control.
    if (m_pModel != nullptr)
        SetModel(nullptr);
    ClearViewItems();
    m_pHeader = nullptr;
    m_pBody = nullptr;
    m_uiSelectionMode = 0;

    // These starting values stand wherever an older stream lacks an entry: black header text
    // before version 3, no vertical gap before version 4.
    float fHeaderHeight = m_fHeaderHeight;
    Qo_UInt32 uiHeaderTextColor = 0xFF000000u;
    Qo_UInt32 uiHeaderColor = m_uiHeaderColor;
    float fRowHeight = m_fRowHeight;
    bool bVertical = m_bVerticalGridLines;
    bool bHorizontal = m_bHorizontalGridLines;
    float fLineWidth = m_fGridLineWidth;
    float fGap = m_fViewItemsGap;
    float fGapVertical = 0.0f;
    Qo_UInt32 uiGridColor = m_uiGridLineColor;
    std::vector<ColumnInfo> columns;

    // Reads this class's own part and returns the selection mode. It is a lambda because version 2
    // stores this part before the base class's data and later versions after it, so it is called
    // from two places.
    const auto readBlock = [&]() {
        fHeaderHeight = pReader->ReadFloat("HeaderHeight");
        if (uiVersion >= 3)
            uiHeaderTextColor = pReader->ReadHex("HeaderTextColor");
        uiHeaderColor = pReader->ReadHex("HeaderColor");
        fRowHeight = pReader->ReadFloat("RowHeight");
        bVertical = pReader->ReadBool("VerticalGridLines");
        bHorizontal = pReader->ReadBool("HorizontalGridLines");
        fLineWidth = pReader->ReadFloat("GridLineWidth");
        fGap = pReader->ReadFloat("ViewItemsGap");
        if (uiVersion >= 4)
            fGapVertical = pReader->ReadFloat("ViewItemsGapVertical");
        uiGridColor = pReader->ReadHex("GridLineColor");
        const int32_t iMode = pReader->ReadInt("SelectionMode");
        if (iMode < 0 || static_cast<Qo_UInt32>(iMode) > HIGHEST_SELECTION_MODE)
        {
            LogTableError(Qo_String("CGUITableView::ReadFromStream: Read invalid selection mode with value ") +
                          Qo_String(static_cast<int>(iMode)) + ".\n");
            throw CGUIStreamingException(Qo_String(), static_cast<int>(pReader->GetLineNumber()), Qo_String(),
                                         Qo_String());
        }
        // The counter is signed, so a count of zero or below simply gives a table without columns.
        const int32_t iCount = pReader->ReadInt("ColumnCount");
        for (int32_t i = 0; i < iCount; ++i)
        {
            ColumnInfo column;
            if (uiVersion >= 3)
                pReader->DeleteCommentTag("TableColumn");
            column.width = pReader->ReadFloat("ColumnWidth");
            column.minWidth = pReader->ReadFloat("MinColumnWidth");
            column.modelColumn = static_cast<Qo_UInt32>(pReader->ReadInt("ModelColumnIndex"));
            column.selectionTrigger = static_cast<Qo_UInt32>(pReader->ReadInt("SelectionTrigger"));
            column.editTrigger = static_cast<Qo_UInt32>(pReader->ReadInt("EditTrigger"));
            column.visible = pReader->ReadBool("Visible");
            if (uiVersion >= 3)
                pReader->DeleteCommentTag("/TableColumn");
            columns.push_back(std::move(column));
        }
        return static_cast<Qo_UInt32>(iMode);
    };

    Qo_UInt32 uiMode = 0;
    // The order of the two reads is part of the format. Version 2 has the table's values first and
    // no enclosing tags; from version 3 on the scroll view comes first and the table's values
    // follow between a pair of tags.
    if (uiVersion == 2)
    {
        uiMode = readBlock();
        CGUIScrollView::ReadFromStream();
    }
    else
    {
        CGUIScrollView::ReadFromStream();
        pReader->DeleteCommentTag("GUITableView");
        uiMode = readBlock();
        pReader->DeleteCommentTag("/GUITableView");
    }
    // From here on nothing is read any more. The fields have to be set before CreateHeaderAndBody
    // and AddHeaderItem, which use the header height, the text colour and the columns.
    m_fHeaderHeight = fHeaderHeight;
    m_uiHeaderTextColor = uiHeaderTextColor;
    m_uiHeaderColor = uiHeaderColor;
    m_fRowHeight = fRowHeight;
    m_bVerticalGridLines = bVertical;
    m_bHorizontalGridLines = bHorizontal;
    m_fGridLineWidth = fLineWidth;
    m_fViewItemsGap = fGap;
    m_fViewItemsGapVertical = fGapVertical;
    m_uiGridLineColor = uiGridColor;
    m_uiSelectionMode = uiMode;
    m_Columns = std::move(columns);
    SetClassTagName(SharedClassTagName());

    CreateHeaderAndBody();
    // Goes upwards because header item i is inserted at child position i, behind the ones already
    // there.
    for (Qo_UInt32 i = 0; i < GetColumnCount(); ++i)
        AddHeaderItem(m_Columns[i].modelColumn, i);
    UpdateHeader();
    AttachScrollBars();
}

// --- model binding ------------------------------------------------------------

void CGUITableView::SetModel(CGUITableModel* pModel)
{
    // Setting the same model again keeps cells, selection and editor as they are.
    if (pModel == m_pModel)
        return;
    // The old model is detached before the cells are deleted, and with m_pModel already null.
    // ClearViewItems also empties m_Rows, so the new model starts from an empty list.
    if (m_pModel != nullptr)
    {
        CGUITableModel* pOld = m_pModel;
        m_pModel = nullptr;
        pOld->DetachView(this);
        ClearViewItems();
    }
    // Set before the cells are made, since cells and layout look the model up through the view.
    // The existing rows are then treated as one inserted block, so a fresh model and later
    // insertions share the same path; a model without rows makes no cells.
    m_pModel = pModel;
    UpdateHeader();
    if (pModel != nullptr)
    {
        pModel->AttachView(this);
        ModelRowsInserted(0, pModel->GetRowCount());
    }
}

// Empties the view but keeps the columns and the header. Editing ends first, because EndEditing
// may still ask the edited cell's control to take the focus.
void CGUITableView::ClearViewItems()
{
    EndEditing(true);
    if (!m_Selection.empty())
    {
        m_Selection.clear();
        SelectionChanged();
    }
    // Just the items are deleted here. Their controls are children of the body and go with
    // DeleteChildren below, together with objects that AddObject put there.
    for (ColumnInfo& column : m_Columns)
    {
        for (CGUIViewItem* pItem : column.items)
            delete pItem;
        column.items.clear();
    }
    m_Rows.clear();
    m_bVisibleRowsCounted = false;
    m_pEditedItem = nullptr;
    if (m_pBody != nullptr)
        m_pBody->DeleteChildren();
}

// Makes room for the model rows uiFirst to uiEnd-1. Inserting two rows at 3 into five rows creates
// cells for rows 3 and 4, and the former rows 3 and 4 become 5 and 6 in the cell lists and in the
// selection. An empty range changes nothing.
void CGUITableView::ModelRowsInserted(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd)
{
    if (uiEnd <= uiFirst)
        return;
    const Qo_UInt32 n = uiEnd - uiFirst;
    // The hook is asked once, for the first row, and its answer is used for the whole block.
    const RowInfo info = GetNewRowInfo(uiFirst);
    const Qo_UInt32 uiAt = std::min<Qo_UInt32>(uiFirst, GetRowCount());
    // The row entries go in before any cell is made, because WantsControls and GetCellRect count
    // rows in m_Rows. The count of visible rows is outdated from this moment and has to be marked
    // so.
    m_Rows.insert(m_Rows.begin() + uiAt, n, info);
    m_bVisibleRowsCounted = false;
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
    {
        // A column that is not visible gets no cells here; GetViewItem answers null for positions
        // beyond the end of a column's list.
        if (!m_Columns[c].visible)
            continue;
        for (Qo_UInt32 r = uiFirst; r < uiEnd; ++r)
        {
            CGUIViewItem* pItem = CreateViewItem(CGUIViewIndex(c, r));
            std::vector<CGUIViewItem*>& items = m_Columns[c].items;
            // A null item is inserted as well, so that the position in the list stays equal to the
            // row.
            items.insert(items.begin() + std::min<size_t>(r, items.size()), pItem);
            if (pItem == nullptr || !WantsControls(r))
                continue;
            CGUIObject* pControl = pItem->CreateObject();
            if (pControl == nullptr)
                continue;
            pControl->SetInvisible(!info.visible);
            pControl->SetParent(m_pBody);
            CGUIRect cell = GetCellRect(pItem->GetViewIndex());
            AdjustItemRect(cell, pItem);
            pItem->SetGeometry(cell);
        }
        std::vector<CGUIViewItem*>& items = m_Columns[c].items;
        // The cells behind the block have moved in the list but still carry their old row; they
        // are renumbered before being placed, since their rectangle is computed from that index.
        for (size_t r = uiEnd; r < items.size(); ++r)
        {
            if (items[r] == nullptr)
                continue;
            items[r]->SetViewIndex(CGUIViewIndex(c, items[r]->GetViewIndex().row + n));
            RepositionViewItem(items[r]);
        }
    }
    // In a tree the row above can become a parent through the new rows, so its first cell reads
    // the model again.
    if (uiFirst > 0)
        if (CGUIViewItem* pAbove = GetViewItem(CGUIViewIndex(0, uiFirst - 1)))
            pAbove->UpdateFromModel();
    bool bMoved = false;
    // The selection holds indexes, not cells, so entries at or below the insertion point have to
    // move along to keep naming the same data.
    for (CGUIViewIndex& selected : m_Selection)
        if (selected.row >= uiFirst)
        {
            selected.row += n;
            bMoved = true;
        }
    if (bMoved)
        SelectionChanged();
    // The order matters: ResizeAutoResizeColumns compares the clip width with the body width that
    // UpdateTableSize has just set.
    UpdateTableSize();
    ResizeAutoResizeColumns();
    InvalidateArea();
}

// Expects the model to have dropped the rows already while m_Rows and the cells still include
// them. Removing rows 2 to 4 (uiFirst 2, uiEnd 5) turns the old row 5 into row 2. The range is
// clamped to what the view holds.
void CGUITableView::ModelRowsRemoved(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd)
{
    if (m_pModel == nullptr || uiFirst >= uiEnd)
        return;
    const Qo_UInt32 n = uiEnd - uiFirst;
    // Lines drawn below the rows that remain are erased with the next
    // refresh.
    if (m_bHorizontalGridLines && m_pBody != nullptr)
    {
        const float fOffset = (m_fGridLineWidth - 1.0f) / 2.0f;
        // Runs over the places at the end that become empty. With ten rows of which three were
        // removed, the model has 7, so r is 7, 8 and 9. At row height 20 and line width 1 the
        // strip for r = 7 starts at 8 * 21 = 168, just where DoDraw put the line below the eighth
        // visible row. It has to happen before m_Rows shrinks.
        for (Qo_UInt32 r = m_pModel->GetRowCount(); r < GetRowCount() && r < m_pModel->GetRowCount() + n; ++r)
        {
            const float fY = m_pBody->GetCurrentAbsYPos() + fOffset +
                             static_cast<float>(VisibleRowsBefore(r) + 1) * (m_fRowHeight + m_fGridLineWidth);
            CGUIRect strip(m_pBody->GetCurrentAbsXPos(), fY - fOffset,
                           m_pBody->GetCurrentAbsXPos() + m_pBody->GetWidth(), fY - fOffset + m_fGridLineWidth);
            if (!ClipRectToParents(strip))
                Gfx()->InvalidateRect(strip);
        }
    }
    const Qo_UInt32 uiRowEnd = std::min(uiEnd, GetRowCount());
    if (uiFirst < uiRowEnd)
        m_Rows.erase(m_Rows.begin() + uiFirst, m_Rows.begin() + uiRowEnd);
    m_bVisibleRowsCounted = false;
    bool bSelectionChanged = false;
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
    {
        if (!m_Columns[c].visible)
            continue;
        std::vector<CGUIViewItem*>& items = m_Columns[c].items;
        const size_t end = std::min<size_t>(uiEnd, items.size());
        for (size_t r = uiFirst; r < end; ++r)
        {
            CGUIViewItem* pItem = items[r];
            if (pItem == nullptr)
                continue;
            // The editor is hidden without passing the focus to the cell's control, which is
            // deleted a few lines below.
            if (pItem == m_pEditedItem)
            {
                if (m_Editor.Get() != nullptr)
                    m_Editor->SetInvisible(true);
                m_pEditedItem = nullptr;
            }
            pItem->SetSelected(false);
            // RemoveSelected reports nothing, so a change is recognised by the size of the list.
            const size_t before = m_Selection.size();
            RemoveSelected(pItem->GetViewIndex());
            bSelectionChanged = bSelectionChanged || m_Selection.size() != before;
            DeleteViewItem(pItem);
        }
        // The deleted pointers leave the list as one block after the loop, so that the indexes
        // used in the loop stay right.
        if (uiFirst < end)
            items.erase(items.begin() + uiFirst, items.begin() + end);
        // What follows has closed up in the list; index and place are corrected in that order,
        // because the place is derived from the index.
        for (size_t r = uiFirst; r < items.size(); ++r)
        {
            if (items[r] == nullptr)
                continue;
            items[r]->SetViewIndex(CGUIViewIndex(c, items[r]->GetViewIndex().row - n));
            RepositionViewItem(items[r]);
        }
    }
    if (uiFirst > 0)
        if (CGUIViewItem* pAbove = GetViewItem(CGUIViewIndex(0, uiFirst - 1)))
            pAbove->UpdateFromModel();
    // Rebuilds the selection: entries inside the block are dropped, including those that had no
    // cell in the loop above, and later ones move up, so with rows 2 to 4 removed a selected row 7
    // becomes row 4. SelectionChanged then runs once for the whole removal.
    std::vector<CGUIViewIndex> kept;
    for (const CGUIViewIndex& selected : m_Selection)
    {
        if (selected.row >= uiFirst && selected.row < uiEnd)
        {
            bSelectionChanged = true;
            continue;
        }
        CGUIViewIndex moved = selected;
        if (moved.row >= uiEnd)
        {
            moved.row -= n;
            bSelectionChanged = true;
        }
        kept.push_back(moved);
    }
    m_Selection = std::move(kept);
    if (bSelectionChanged)
        SelectionChanged();
    UpdateTableSize();
    ResizeAutoResizeColumns();
    InvalidateArea();
}

void CGUITableView::ModelItemChanged(const CGUITableModelIndex& index, const CGUIValue& value)
{
    // The search goes through all view columns instead of stopping at the first match, because the
    // same model column may be shown more than once.
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
    {
        if (m_Columns[c].modelColumn != index.column)
            continue;
        const CGUIViewIndex viewIndex(c, index.row);
        CGUIViewItem* pItem = GetViewItem(viewIndex);
        // A row out of sight shows the value once its control is made.
        if (pItem != nullptr && (pItem->GetObject() != nullptr || WantsControls(index.row)))
        {
            // A cell in sight that still lacks a control gets one and is placed before it receives
            // the value.
            if (pItem->GetObject() == nullptr && pItem->CreateObject() != nullptr)
            {
                CGUIRect cell = GetCellRect(viewIndex);
                AdjustItemRect(cell, pItem);
                pItem->SetGeometry(cell);
            }
            pItem->SetValue(value);
        }
        // Runs for each view column that shows the model column, whether or not its cell has a
        // control.
        OnModelItemChanged(viewIndex, value);
    }
}

// --- columns ------------------------------------------------------------------

bool CGUITableView::InsertColumn(Qo_UInt32 uiViewColumn, Qo_UInt32 uiModelColumn, float fWidth, float fMinWidth,
                                 Qo_UInt32 uiSelectionTrigger, Qo_UInt32 uiEditTrigger)
{
    // A position equal to the column count appends; anything beyond is refused.
    if (uiViewColumn > GetColumnCount())
        return false;
    // The header item is added while m_Columns still has its old size. AddHeaderItem limits the
    // position to the column count, and the new position is at most that count, so it passes
    // unchanged.
    AddHeaderItem(uiModelColumn, uiViewColumn);
    ColumnInfo column;
    column.modelColumn = uiModelColumn;
    column.width = fWidth;
    column.minWidth = fMinWidth;
    column.selectionTrigger = uiSelectionTrigger;
    column.editTrigger = uiEditTrigger;
    // Has to be worked out before the insertion, which raises the count it compares with.
    const bool bInserted = uiViewColumn < GetColumnCount();
    m_Columns.insert(m_Columns.begin() + uiViewColumn, std::move(column));
    if (bInserted)
        RenumberColumnsFrom(uiViewColumn + 1);
    if (m_pModel != nullptr)
    {
        // Fills the cell list with items; RelayoutColumn then makes and places the controls of
        // those rows that want one.
        for (Qo_UInt32 r = 0; r < m_pModel->GetRowCount(); ++r)
            m_Columns[uiViewColumn].items.push_back(CreateViewItem(CGUIViewIndex(uiViewColumn, r)));
        RelayoutColumn(uiViewColumn);
        // The columns to the right have a new view index, and generators are chosen by view index,
        // so their cells are made again.
        for (Qo_UInt32 c = uiViewColumn + 1; c < GetColumnCount(); ++c)
            RegenerateViewItems(c);
        InvalidateArea();
    }
    UpdateTableSize();
    ResizeAutoResizeColumns();
    UpdateHeader();
    return true;
}

bool CGUITableView::RemoveColumn(Qo_UInt32 uiViewColumn)
{
    if (uiViewColumn >= GetColumnCount())
        return false;
    // The cells go while the column is still in place, so that their indexes match the entries in
    // the selection. Editing ends before the edited cell is deleted, and without giving it the
    // focus.
    for (CGUIViewItem* pItem : m_Columns[uiViewColumn].items)
    {
        if (pItem == m_pEditedItem)
            EndEditing(false);
        RemoveSelected(pItem != nullptr ? pItem->GetViewIndex() : CGUIViewIndex());
        DeleteViewItem(pItem);
    }
    m_Columns[uiViewColumn].items.clear();
    if (m_pHeader != nullptr)
    {
        // Header children follow the view columns one to one, so the title has to go together with
        // the column.
        CGUIObject* pHeaderItem = m_pHeader->GetChild(uiViewColumn);
        if (pHeaderItem != nullptr)
        {
            m_pHeader->RemoveObject(pHeaderItem);
            delete pHeaderItem;
        }
    }
    m_Columns.erase(m_Columns.begin() + uiViewColumn);
    // After column 1 of three is erased, the former column 2 stands at position 1: its cells and
    // its title get the new index first, and then the cells are made again with the generator for
    // that position.
    RenumberColumnsFrom(uiViewColumn);
    RegenerateColumnsFrom(uiViewColumn);
    UpdateTableSize();
    ResizeAutoResizeColumns();
    UpdateHeader();
    return true;
}

bool CGUITableView::AddColumn(Qo_UInt32 uiModelColumn, float fWidth, float fMinWidth, Qo_UInt32 uiSelectionTrigger,
                              Qo_UInt32 uiEditTrigger)
{
    return InsertColumn(GetColumnCount(), uiModelColumn, fWidth, fMinWidth, uiSelectionTrigger, uiEditTrigger);
}

// Null for an unknown column. The pointer leads into m_Columns and stays valid until columns are
// inserted, removed or read.
const CGUITableView::ColumnInfo* CGUITableView::GetColumnInfo(Qo_UInt32 uiViewColumn) const
{
    return uiViewColumn < m_Columns.size() ? &m_Columns[uiViewColumn] : nullptr;
}

// The answer 0 for an unknown column matters to GetCellRect, which accepts the position just
// behind the last column.
float CGUITableView::GetColumnWidth(Qo_UInt32 uiViewColumn) const
{
    return uiViewColumn < m_Columns.size() ? m_Columns[uiViewColumn].width : 0.0f;
}

// Relies on the header having one child per view column in the same order; the cast yields null if
// the child is of another type.
CGUIHeaderItem* CGUITableView::GetHeaderItem(Qo_UInt32 uiViewColumn) const
{
    if (m_pHeader == nullptr)
        return nullptr;
    return dynamic_cast<CGUIHeaderItem*>(m_pHeader->GetChild(uiViewColumn));
}

// Makes the title for a view column with the current font and text colour. If there is no header,
// or it refuses the item, the item still belongs to this method, which logs and deletes it.
void CGUITableView::AddHeaderItem(Qo_UInt32 uiModelColumn, Qo_UInt32 uiViewColumn)
{
    const Qo_UInt32 n = std::min(uiViewColumn, GetColumnCount());
    CGUIHeaderItem* pItem = new CGUIHeaderItem(nullptr, n, this, uiModelColumn);
    if (CGUIText* pLabel = pItem->GetLabel())
    {
        pLabel->SetFont(m_HeaderFont);
        pLabel->SetTextColors(m_uiHeaderTextColor, m_uiHeaderTextColor, m_uiHeaderTextColor, m_uiHeaderTextColor);
    }
    if (m_pHeader == nullptr || !m_pHeader->InsertObjectAt(n, pItem))
    {
        LogTableError("CGUITableView::AddHeaderItem: Could not add header item to parent object (header)!\n");
        delete pItem;
    }
}

// Brings the titles in line with the columns. Methods that change widths, grid lines or sort
// images call it afterwards, and it does nothing before the header exists.
void CGUITableView::UpdateHeader()
{
    if (m_pHeader == nullptr)
        return;
    for (Qo_UInt32 i = 0; i < GetColumnCount(); ++i)
        if (CGUIHeaderItem* pItem = GetHeaderItem(i))
        {
            pItem->SetSortImages(m_AscendingSortImage, m_DescendingSortImage);
            pItem->Update();
        }
    m_pHeader->RepositionChildren();
    m_pHeader->InvalidateArea();
}

// Gives the columns from this position on their current index. A title takes its view and model
// column in its constructor, so it is replaced by a new one; removing at p and inserting at p
// again leaves the other titles where they are.
void CGUITableView::RenumberColumnsFrom(Qo_UInt32 uiViewColumn)
{
    for (Qo_UInt32 p = uiViewColumn; p < GetColumnCount(); ++p)
    {
        for (CGUIViewItem* pItem : m_Columns[p].items)
            if (pItem != nullptr)
                pItem->SetViewIndex(CGUIViewIndex(p, pItem->GetViewIndex().row));
        if (m_pHeader != nullptr)
        {
            if (CGUIObject* pOld = m_pHeader->GetChild(p))
            {
                m_pHeader->RemoveObject(pOld);
                delete pOld;
            }
        }
        AddHeaderItem(m_Columns[p].modelColumn, p);
    }
}

// --- generators and cells -----------------------------------------------------

void CGUITableView::SetColumnViewItemGenerator(Qo_UInt32 uiViewColumn, CGUIViewItemGenerator* pGenerator)
{
    // The replaced generator lives until the cells it made are gone.
    const std::unique_ptr<CGUIViewItemGenerator> pOld = m_Generators.SetColumnGenerator(uiViewColumn, pGenerator);
    // For a column that does not exist yet the generator is stored and comes into use when cells
    // are made at that position.
    if (uiViewColumn < GetColumnCount())
        RegenerateViewItems(uiViewColumn);
}

// Makes the cells of all columns again, also of those with a generator of their own. The old
// default is held until the method returns, after its cells have been replaced.
void CGUITableView::SetDefaultViewItemGenerator(CGUIViewItemGenerator* pGenerator)
{
    const std::unique_ptr<CGUIViewItemGenerator> pOld = m_Generators.SetDefaultGenerator(pGenerator);
    if (m_pModel == nullptr)
        return;
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
        RegenerateViewItems(c);
    InvalidateArea();
}

// Null for a position outside the column's list, and possibly null inside it when the generator
// made no item, so callers test the result.
CGUIViewItem* CGUITableView::GetViewItem(const CGUIViewIndex& index) const
{
    if (index.column >= m_Columns.size() || index.row >= m_Columns[index.column].items.size())
        return nullptr;
    return m_Columns[index.column].items[index.row];
}

// Replaces one cell and carries its selection mark and the hidden state of its control over to the
// new one. The model index is checked first, since without a model row there is nothing to show.
void CGUITableView::RegenerateViewItem(const CGUIViewIndex& index)
{
    if (index.column >= GetColumnCount() || m_pModel == nullptr || index.row >= m_pModel->GetRowCount())
    {
        LogTableError(Qo_String("CGUITableView::RegenerateViewItem: Column ") + TableNumber(index.column) +
                      " is not part of View\n");
        return;
    }
    std::vector<CGUIViewItem*>& items = m_Columns[index.column].items;
    CGUIViewItem* pOld = index.row < items.size() ? items[index.row] : nullptr;
    CGUIViewItem* pNew = CreateViewItem(index);
    // The new item takes its place before the old one is deleted, so that GetViewItem, which
    // IsSelected uses below, does not return the old cell.
    if (index.row < items.size())
        items[index.row] = pNew;
    else
        items.push_back(pNew);
    // Both facts are noted now because DeleteViewItem destroys the control they are read from.
    const bool bHadControl = pOld != nullptr && pOld->GetObject() != nullptr;
    const bool bWasInvisible = bHadControl && pOld->GetObject()->IsInvisible();
    if (pOld == m_pEditedItem && pOld != nullptr)
        EndEditing(false);
    if (pOld != nullptr)
    {
        const bool bSelected = IsSelected(pOld->GetViewIndex());
        DeleteViewItem(pOld);
        if (bSelected && pNew != nullptr)
            pNew->SetSelected(true);
    }
    if (pNew == nullptr)
        return;
    RepositionViewItem(pNew);
    // The new control is made only when placed; a hidden row's cell stays
    // hidden.
    if (bHadControl && pNew->GetObject() != nullptr)
        pNew->GetObject()->SetInvisible(bWasInvisible);
}

// Does nothing without a model, since there are no model rows to make cells for. An unknown column
// is logged.
void CGUITableView::RegenerateViewItems(Qo_UInt32 uiViewColumn)
{
    if (m_pModel == nullptr)
        return;
    if (uiViewColumn >= GetColumnCount())
        LogTableError(Qo_String("CGUITableView::RegenerateViewItems: Column ") + TableNumber(uiViewColumn) +
                      " is not part of View\n");
    else
        for (Qo_UInt32 r = 0; r < m_pModel->GetRowCount(); ++r)
            RegenerateViewItem(CGUIViewIndex(uiViewColumn, r));
    InvalidateArea();
}

void CGUITableView::RegenerateColumnsFrom(Qo_UInt32 uiViewColumn)
{
    if (m_pModel == nullptr)
        return;
    for (Qo_UInt32 c = uiViewColumn; c < GetColumnCount(); ++c)
        RegenerateViewItems(c);
    InvalidateArea();
}

// Places the control of a cell according to its current view index, creating it first if the row
// wants one. A cell whose row is out of sight and has no control is left as it is.
void CGUITableView::RepositionViewItem(CGUIViewItem* pItem)
{
    if (pItem == nullptr)
    {
        LogTableError("CGUITableView::RepositionViewItem: Pointer to ViewItem is NULL.\n");
        return;
    }
    CGUIObject* pControl = ControlOf(pItem);
    if (pControl == nullptr)
        return;
    if (pControl->GetParent() == nullptr)
        pControl->SetParent(m_pBody);
    CGUIRect cell = GetCellRect(pItem->GetViewIndex());
    AdjustItemRect(cell, pItem);
    pItem->SetGeometry(cell);
}

// Returns an existing control even if its row is out of sight, and creates one just when
// WantsControls agrees. The result can be null, and a new control may still lack a parent; the
// callers give it one.
CGUIObject* CGUITableView::ControlOf(CGUIViewItem* pItem)
{
    CGUIObject* pControl = pItem->GetObject();
    if (pControl != nullptr || !WantsControls(pItem->GetViewIndex().row))
        return pControl;
    return pItem->CreateObject();
}

// Deletes a cell with its control. The item is told to forget the control first, so that it holds
// no pointer to a deleted object. The selection and the editor are not touched here; callers
// settle both before.
void CGUITableView::DeleteViewItem(CGUIViewItem* pItem)
{
    if (pItem == nullptr)
        return;
    if (pItem == m_pEditedItem)
        m_pEditedItem = nullptr;
    CGUIObject* pControl = pItem->GetObject();
    if (pControl != nullptr)
    {
        pItem->ForgetObject();
        delete pControl;
    }
    delete pItem;
}

// --- hooks --------------------------------------------------------------------

void CGUITableView::OnModelItemChanged(const CGUIViewIndex& /*index*/, const CGUIValue& /*value*/)
{
}

// Leaves the rectangle unchanged here. It is called with the computed cell rectangle just before
// SetGeometry, so an override can, for example, indent a cell.
void CGUITableView::AdjustItemRect(CGUIRect& /*rect*/, CGUIViewItem* /*pItem*/)
{
}

// Called before the new rows enter m_Rows, so an override still sees the old rows.
CGUITableView::RowInfo CGUITableView::GetNewRowInfo(Qo_UInt32 /*uiRow*/)
{
    return RowInfo();
}

// The view stores the returned item in the column's list and deletes it later. The call goes
// through the generator without a test, so the lookup has to find one.
CGUIViewItem* CGUITableView::CreateViewItem(const CGUIViewIndex& index)
{
    return m_Generators.GetGenerator(index)->CreateViewItem(this, index);
}

// Empty here. AddToSelection, DeselectViewIndex and RemoveSelected do not call it, which lets
// their callers report a change of many cells as one.
void CGUITableView::SelectionChanged()
{
}

// --- index mapping --------------------------------------------------------------

CGUITableModelIndex CGUITableView::GetModelIndex(const CGUIViewIndex& index) const
{
    // The row passes through unchanged, because hidden rows keep their number in the view. For an
    // unknown column the answer names model column 0, which can be a real cell, so IsSelectable
    // and IsEditable test the column before they ask.
    CGUITableModelIndex result;
    result.model = m_pModel;
    result.row = index.row;
    if (index.column < GetColumnCount())
        result.column = m_Columns[index.column].modelColumn;
    else
    {
        LogTableError(Qo_String("CGUITableView::GetModelIndex: ViewColumn ") + TableNumber(index.column) +
                      " is not part of View\n");
        result.column = 0;
    }
    return result;
}

CGUIViewIndex CGUITableView::GetViewIndex(const CGUITableModelIndex& index) const
{
    // If a model column is shown more than once, the leftmost one is returned.
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
        if (m_Columns[c].modelColumn == index.column)
            return CGUIViewIndex(c, index.row);
    LogTableError(Qo_String("CGUITableView::GetViewIndex: ModelColumn ") + TableNumber(index.column) +
                  " is not part of View\n");
    return CGUIViewIndex();
}

// --- rows ---------------------------------------------------------------------

bool CGUITableView::HideRows(Qo_UInt32 uiFirst, Qo_UInt32 uiLast, bool bHide)
{
    // Both ends belong to the range, unlike the row ranges that the model reports. An invalid
    // range changes nothing.
    if (uiFirst >= GetRowCount() || uiLast >= GetRowCount() || uiLast < uiFirst)
    {
        LogTableError("CGUITableView::HideRows: Invalid row index.\n");
        return false;
    }
    for (Qo_UInt32 r = uiFirst; r <= uiLast; ++r)
    {
        // Equal to "already as wanted": when hiding, an already hidden row has visible false while
        // bHide is true, so it is skipped.
        if (m_Rows[r].visible != bHide)
            continue;
        m_Rows[r].visible = !bHide;
        m_bVisibleRowsCounted = false;
        for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
            if (CGUIViewItem* pItem = GetViewItem(CGUIViewIndex(c, r)))
                if (CGUIObject* pControl = pItem->GetObject())
                    pControl->SetInvisible(bHide);
    }
    // Rows above uiFirst keep their place, so the layout starts there. The size follows, since it
    // may be measured from the placed controls.
    RelayoutRowsFrom(uiFirst);
    UpdateTableSize();
    ResizeAutoResizeColumns();
    InvalidateArea();
    return true;
}

bool CGUITableView::HideRow(Qo_UInt32 uiRow, bool bHide)
{
    return HideRows(uiRow, uiRow, bHide);
}

bool CGUITableView::IsRowHidden(Qo_UInt32 uiRow) const
{
    if (uiRow >= GetRowCount())
    {
        LogTableError("CGUITableView::IsRowHidden: Invalid row index.\n");
        return false;
    }
    return !m_Rows[uiRow].visible;
}

// Counts the visible rows above a row from a table that is built on first use. For visible,
// hidden, visible it holds 0, 1, 1, 2; the extra last entry is the total, which a row beyond the
// end also gets. Code that changes m_Rows or a visible flag has to reset m_bVisibleRowsCounted, or
// cells are placed by old counts.
Qo_UInt32 CGUITableView::VisibleRowsBefore(Qo_UInt32 uiRow) const
{
    if (!m_bVisibleRowsCounted)
    {
        m_VisibleRowsBefore.resize(m_Rows.size() + 1);
        Qo_UInt32 uiCount = 0;
        for (size_t r = 0; r < m_Rows.size(); ++r)
        {
            m_VisibleRowsBefore[r] = uiCount;
            if (m_Rows[r].visible)
                ++uiCount;
        }
        m_VisibleRowsBefore[m_Rows.size()] = uiCount;
        m_bVisibleRowsCounted = true;
    }
    return m_VisibleRowsBefore[std::min<size_t>(uiRow, m_Rows.size())];
}

// --- layout -------------------------------------------------------------------

CGUIRect CGUITableView::GetCellRect(const CGUIViewIndex& index) const
{
    // Coordinates are relative to the body. With widths 100 and 50, lines of 1, row height 20, a
    // gap of 2 and no vertical gap, cell (1, 2) starts at x = 1 + 101 = 102 and y = 2 * 20 + 3 * 1
    // = 43 if no row is hidden. The gaps turn that into 104 to 150 and 43 to 63. PlaceColumnFrom
    // uses the same formula and has to change together with it.
    const float fLine = VerticalLine();
    float fX = -1.0f;
    // The position just behind the last column is accepted too and gives the right edge of the
    // table.
    if (index.column <= GetColumnCount())
    {
        fX = fLine;
        for (Qo_UInt32 c = 0; c < index.column; ++c)
            fX += m_Columns[c].width + fLine;
    }
    const float fWidth = GetColumnWidth(index.column);
    float fY = -1.0f;
    if (index.row <= GetRowCount())
    {
        // Hidden rows above take no room, so the count of visible rows is used and not the row
        // number.
        const float g = static_cast<float>(VisibleRowsBefore(index.row));
        fY = g * m_fRowHeight + (m_bHorizontalGridLines ? (g + 1.0f) * m_fGridLineWidth : 0.0f);
    }
    CGUIRect rect;
    rect.x1 = fX + m_fViewItemsGap;
    rect.y1 = fY + m_fViewItemsGapVertical;
    rect.x2 = rect.x1 + fWidth - 2.0f * m_fViewItemsGap;
    rect.y2 = rect.y1 + m_fRowHeight - 2.0f * m_fViewItemsGapVertical;
    // Gaps that use up the whole cell leave a rectangle marked as not valid.
    rect.valid = rect.x1 < rect.x2 && rect.y1 < rect.y2;
    return rect;
}

// Sets the body to the size of its contents and lets the scroll bars follow. Widths 100 and 50
// with lines of 1 give 1 + 101 + 51 = 153: one line before the first column and one after each.
void CGUITableView::UpdateTableSize()
{
    if (m_pBody == nullptr)
        return;
    float fWidth = 0.0f;
    if (!m_Columns.empty())
    {
        fWidth = VerticalLine();
        for (const ColumnInfo& column : m_Columns)
            fWidth += column.width + VerticalLine();
    }
    float fHeight = 0.0f;
    // With controls in sight only, most rows may have no child to measure, so the height is
    // computed from the row count; otherwise the lowest visible child decides, which includes
    // objects added from outside.
    if (m_bControlsInSightOnly)
        fHeight = RowsHeight();
    else
    {
        // Along the list: GetChild walks it from its start, which made each new row cost the square of the rows.
        for (auto* pNode = m_pBody->GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            const CGUIObject* pChild = pNode->m_Element;
            if (pChild != nullptr && !pChild->IsInvisible())
                fHeight = std::max(fHeight, pChild->GetYPos() + pChild->GetHeight());
        }
    }
    fHeight += HorizontalLine();
    // The bars measure the body at its unscrolled place first: those moves
    // are no scrolls.
    const bool bHeld = m_bHoldSight;
    // The former state is put back afterwards instead of false, so a call made while
    // UpdateControlsInSight is at work does not lift its hold.
    m_bHoldSight = true;
    m_pBody->SetWidth(fWidth);
    m_pBody->SetHeight(fHeight);
    AdjustScrollBars();
    m_bHoldSight = bHeld;
    // Comes last, when the bar values that determine the rows in sight have settled.
    UpdateControlsInSight();
}

float CGUITableView::RowsHeight() const
{
    // The bottom of the last visible row's cells, as they are placed.
    const Qo_UInt32 uiVisible = VisibleRowsBefore(GetRowCount());
    if (uiVisible == 0)
        return 0.0f;
    // Three visible rows of height 20 with lines of 1 give 63, the bottom edge GetCellRect
    // computes for the third; a vertical gap of 2 ends the cell earlier, at 61.
    return static_cast<float>(uiVisible) * (m_fRowHeight + HorizontalLine()) - m_fViewItemsGapVertical;
}

void CGUITableView::SetControlsInSightOnly(bool bInSightOnly)
{
    if (bInSightOnly == m_bControlsInSightOnly)
        return;
    // The flag is changed first because WantsControls reads it. Switching on deletes the controls
    // of rows out of sight; switching off lets the new layout create the missing ones, since every
    // row then wants its controls.
    m_bControlsInSightOnly = bInSightOnly;
    if (bInSightOnly)
        UpdateControlsInSight();
    else
        RelayoutColumnsFrom(0);
    UpdateTableSize();
}

void CGUITableView::VisibleRowsInSight(Qo_UInt32& uiFirst, Qo_UInt32& uiEnd) const
{
    // The result counts visible rows, not row numbers, and excludes uiEnd. At a pitch of 21, an
    // offset of 1050 and a sight of 200, the top is 50 and the count is 10 + 1, so the range with
    // its margin is 18 to 92 and uiEnd is 93. uiEnd may lie beyond the last row.
    const float fPitch = m_fRowHeight + HorizontalLine();
    // Without a pitch the divisions below have no meaning, so all rows count as in sight.
    if (fPitch <= 0.0f)
    {
        uiFirst = 0;
        uiEnd = GetRowCount();
        return;
    }
    CGUIScrollBar* pVertical = GetVerticalScrollBar();
    const float fOffset = pVertical != nullptr ? static_cast<float>(std::max(0, pVertical->GetRange().GetValue())) : 0.0f;
    const CGUICompositeObject* pClip = GetClippingContainer();
    const float fSight = std::max(0.0f, (pClip != nullptr ? pClip->GetHeight() : GetHeight()) - m_fHeaderHeight);
    const auto uiTop = static_cast<Qo_UInt32>(std::floor(fOffset / fPitch));
    // One row more than fits, because the top row may be cut off and leave room for another at the
    // bottom.
    const auto uiCount = static_cast<Qo_UInt32>(std::ceil(fSight / fPitch)) + 1;
    // The comparison comes before the subtraction because the numbers are unsigned: 10 - 32 would
    // wrap to a huge value.
    uiFirst = uiTop > SIGHT_MARGIN_ROWS ? uiTop - SIGHT_MARGIN_ROWS : 0;
    uiEnd = uiTop + uiCount + SIGHT_MARGIN_ROWS;
}

// Decides for one row whether its cells should have controls. A hidden row wants none in this
// mode. The row is compared by its place among the visible rows: row 60 with twenty hidden rows
// above it counts as 40.
bool CGUITableView::WantsControls(Qo_UInt32 uiRow) const
{
    if (!m_bControlsInSightOnly)
        return true;
    if (uiRow >= m_Rows.size() || !m_Rows[uiRow].visible)
        return false;
    Qo_UInt32 uiFirst = 0;
    Qo_UInt32 uiEnd = 0;
    VisibleRowsInSight(uiFirst, uiEnd);
    const Qo_UInt32 uiVisible = VisibleRowsBefore(uiRow);
    return uiVisible >= uiFirst && uiVisible < uiEnd;
}

// Goes through the cells and creates or deletes controls according to the rows now in sight. The
// items stay in both cases, so the cell lists keep their length.
void CGUITableView::UpdateControlsInSight()
{
    if (!m_bControlsInSightOnly || m_bHoldSight || m_pModel == nullptr || m_pBody == nullptr)
        return;
    // Creating and placing controls could move the body, which would call this method again
    // through SetYPos; the hold stops that.
    m_bHoldSight = true;
    Qo_UInt32 uiFirst = 0;
    Qo_UInt32 uiEnd = 0;
    VisibleRowsInSight(uiFirst, uiEnd);
    // The control that holds the focus or the press of the pointer stays
    // with its row out of sight, as does the edited one.
    const CGUIObject* pFocussed = TableEvents()->GetFocussedObject();
    const CGUIObject* pPressed = TableEvents()->GetPressedObject();
    // A cell's control may be a composite, so it is also held when the focus or the press is on
    // something inside it.
    const auto held = [pFocussed, pPressed](const CGUIObject* pControl) {
        for (const CGUIObject* pHeld : {pFocussed, pPressed})
            if (pHeld != nullptr && (pHeld == pControl || CGUIObject::IsDescendantOf(pHeld, pControl)))
                return true;
        return false;
    };
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
    {
        std::vector<CGUIViewItem*>& items = m_Columns[c].items;
        const Qo_UInt32 uiRows = std::min(static_cast<Qo_UInt32>(items.size()), GetRowCount());
        for (Qo_UInt32 r = 0; r < uiRows; ++r)
        {
            CGUIViewItem* pItem = items[r];
            if (pItem == nullptr)
                continue;
            CGUIObject* pControl = pItem->GetObject();
            const Qo_UInt32 uiVisible = VisibleRowsBefore(r);
            const bool bWanted = m_Rows[r].visible && uiVisible >= uiFirst && uiVisible < uiEnd;
            if (bWanted && pControl == nullptr)
            {
                pControl = pItem->CreateObject();
                if (pControl == nullptr)
                    continue;
                // The parent is set just if the control has none, so one that the item has already
                // placed somewhere stays there.
                if (pControl->GetParent() == nullptr)
                    pControl->SetParent(m_pBody);
                CGUIRect cell = GetCellRect(pItem->GetViewIndex());
                AdjustItemRect(cell, pItem);
                pItem->SetGeometry(cell);
                // The selection may have been made while the cell had no control, so the mark is
                // passed on again now.
                if (IsSelected(pItem->GetViewIndex()))
                    pItem->SetSelected(true);
            }
            else if (!bWanted && pControl != nullptr && pItem != m_pEditedItem && !held(pControl))
            {
                // The item forgets its control before the deletion and can create a new one when
                // the row returns.
                pItem->ForgetObject();
                delete pControl;
            }
        }
    }
    m_bHoldSight = false;
}

void CGUITableView::ScrollToRow(Qo_UInt32 uiRow)
{
    if (uiRow >= GetRowCount())
        return;
    // A row out of sight may have no control to scroll to. The bar is therefore first moved to the
    // computed top of the row, which moves the body and brings the row's controls into being;
    // ScrollToObject below then does the rest.
    if (!WantsControls(uiRow) && m_Rows[uiRow].visible)
        if (CGUIScrollBar* pVertical = GetVerticalScrollBar())
            pVertical->SetValue(CGUIValue(static_cast<int>(GetCellRect(CGUIViewIndex(0, uiRow)).y1)));
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
        if (CGUIViewItem* pItem = GetViewItem(CGUIViewIndex(c, uiRow)))
            if (pItem->GetObject() != nullptr)
            {
                // One control of the row is enough, so the search ends at the first column that
                // has one.
                ScrollToObject(pItem->GetObject());
                return;
            }
}

// Places the cells of one column from a row downwards, carrying the visible count along instead of
// computing the full rectangle for each cell.
void CGUITableView::PlaceColumnFrom(Qo_UInt32 uiViewColumn, Qo_UInt32 uiRow)
{
    std::vector<CGUIViewItem*>& items = m_Columns[uiViewColumn].items;
    // The number of visible rows up to and including the current one, raised at the top of the
    // loop. For the third visible row f is 3.
    Qo_UInt32 f = VisibleRowsBefore(uiRow);
    // The left and right edges are the same for the whole column, so they are taken once from row
    // 0.
    const CGUIRect column = GetCellRect(CGUIViewIndex(uiViewColumn, 0));
    for (Qo_UInt32 r = uiRow; r < items.size(); ++r)
    {
        if (r < GetRowCount() && m_Rows[r].visible)
            ++f;
        CGUIViewItem* pItem = items[r];
        if (pItem == nullptr)
            continue;
        CGUIObject* pControl = ControlOf(pItem);
        if (pControl == nullptr)
            continue;
        if (pControl->GetParent() == nullptr)
            pControl->SetParent(m_pBody);
        if (r >= GetRowCount())
            continue;
        CGUIRect cell;
        cell.x1 = column.x1;
        cell.x2 = column.x2;
        // Hidden rows above the first visible one get a rectangle without height. A hidden row
        // further down does not raise f and so shares the place of the visible row above it; its
        // control is invisible.
        if (f == 0)
        {
            cell.y1 = 0.0f;
            cell.y2 = 0.0f;
        }
        else
        {
            // The formula of GetCellRect with f - 1 rows above: for f = 3, height 20 and lines of
            // 1, 2 * 20 + 3 * 1 = 43.
            cell.y1 = m_fViewItemsGapVertical + static_cast<float>(f - 1) * m_fRowHeight +
                      (m_bHorizontalGridLines ? static_cast<float>(f) * m_fGridLineWidth : 0.0f);
            cell.y2 = cell.y1 + m_fRowHeight - 2.0f * m_fViewItemsGapVertical;
        }
        cell.valid = cell.x1 < cell.x2 && cell.y1 < cell.y2;
        AdjustItemRect(cell, pItem);
        pItem->SetGeometry(cell);
    }
}

void CGUITableView::RelayoutColumn(Qo_UInt32 uiViewColumn)
{
    if (m_pModel == nullptr || uiViewColumn >= GetColumnCount())
        return;
    PlaceColumnFrom(uiViewColumn, 0);
    // The open editor lies over its cell and is no cell item itself, so it has to be moved
    // separately when its column changes.
    if (m_Editor.Get() != nullptr && m_pEditedItem != nullptr &&
        m_pEditedItem->GetViewIndex().column == uiViewColumn)
    {
        const CGUIViewIndex edited = m_pEditedItem->GetViewIndex();
        m_Generators.GetGenerator(edited)->SetItemGeometry(m_Editor.Get(), GetCellRect(edited));
    }
    InvalidateArea();
}

void CGUITableView::RelayoutColumnsFrom(Qo_UInt32 uiViewColumn)
{
    if (m_pModel == nullptr)
        return;
    for (Qo_UInt32 c = uiViewColumn; c < GetColumnCount(); ++c)
        RelayoutColumn(c);
    InvalidateArea();
}

// For changes of height, such as hiding rows: the cells above the given row keep their place in
// all columns.
void CGUITableView::RelayoutRowsFrom(Qo_UInt32 uiRow)
{
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
        PlaceColumnFrom(c, uiRow);
    InvalidateArea();
}

// Answers true if the column has the width afterwards, also when it had it before, and false for
// an unknown column or a width below the minimum, which is refused and not raised to the minimum.
bool CGUITableView::SetColumnWidth(Qo_UInt32 uiViewColumn, float fWidth, bool bRelayout)
{
    if (uiViewColumn >= GetColumnCount())
        return false;
    ColumnInfo& column = m_Columns[uiViewColumn];
    if (fWidth == column.width)
        return true;
    if (fWidth < column.minWidth)
        return false;
    column.width = fWidth;
    // Without bRelayout just the number is stored, and the caller has to lay out the table when
    // done.
    if (bRelayout)
    {
        // Taken before UpdateTableSize changes the body, so it is the free width under the old
        // column width.
        if (GetClippingContainer() != nullptr && m_pBody != nullptr)
            m_fRememberedFreeWidth = GetClippingContainer()->GetWidth() - m_pBody->GetWidth();
        RelayoutColumnsFrom(uiViewColumn);
        UpdateHeader();
        UpdateTableSize();
        InvalidateArea();
    }
    return true;
}

void CGUITableView::AddAutoResizeColumn(Qo_UInt32 uiViewColumn)
{
    // A column is listed once; a second entry would give it the change in width twice.
    if (std::find(m_AutoResizeColumns.begin(), m_AutoResizeColumns.end(), uiViewColumn) == m_AutoResizeColumns.end())
        m_AutoResizeColumns.insert(m_AutoResizeColumns.begin(), uiViewColumn);
}

// Shares a surplus or lack of width evenly among the listed columns. With a clip of 500, a body of
// 440 and two columns the free width is 60 and each grows by 30; if 20 were already free before
// the resize, 40 remain and each grows by 20.
void CGUITableView::ResizeAutoResizeColumns()
{
    const size_t n = m_AutoResizeColumns.size();
    if (n == 0 || n > m_Columns.size() || GetClippingContainer() == nullptr || m_pBody == nullptr)
        return;
    float fFree = GetClippingContainer()->GetWidth() - m_pBody->GetWidth();
    const float fRemembered = m_fRememberedFreeWidth;
    float fDelta = 0.0f;
    const float fCount = static_cast<float>(n);
    if (fFree > 0.0f)
    {
        // Space that was free before the resize stays free; just the newly gained part is given
        // out.
        if (fRemembered > 0.0f)
            fFree -= fRemembered;
        if (fFree < 0.0f)
            return;
        fDelta = fFree / fCount;
    }
    else if (fFree == 0.0f)
        return;
    else if (fFree - fRemembered <= 0.0f)
        fDelta = std::floor(fFree / fCount);
    else
    {
        // Here the view has grown, but the body is still wider than the clip. As long as the
        // horizontal bar shows, the columns keep their width; otherwise they shrink to fit. In the
        // branch above the share is rounded down, so -25 for two columns becomes -13 each and the
        // result does not stick out by a fraction.
        const CGUIScrollBar* pHorizontal = GetHorizontalScrollBar();
        if (pHorizontal != nullptr && !pHorizontal->IsInvisible())
            return;
        fDelta = fFree / fCount;
    }
    if (fDelta == 0.0f)
        return;
    for (Qo_UInt32 c : m_AutoResizeColumns)
    {
        if (c >= m_Columns.size())
            continue;
        // A column shrinks as far as its minimum and no further: one that
        // kept its width whenever the shrink went past the minimum stayed as
        // wide as the widest view it ever filled. The rest is not passed on.
        const float fWidth = m_Columns[c].width + fDelta;
        if (fDelta > 0.0f && fWidth >= m_Columns[c].minWidth)
            m_Columns[c].width = fWidth;
        else if (fDelta < 0.0f && m_Columns[c].width > m_Columns[c].minWidth)
            m_Columns[c].width = std::max(fWidth, m_Columns[c].minWidth);
    }
    // The widths were written directly into the columns, so cells, titles and body size are
    // brought up to date here. UpdateTableSize does not call back into this method, so it ends
    // after one pass.
    RelayoutColumnsFrom(0);
    UpdateHeader();
    UpdateTableSize();
}

void CGUITableView::SetWidth(const float& fWidth)
{
    if (GetClippingContainer() == nullptr || m_pBody == nullptr)
    {
        // A view being read has no parts yet; it takes the width as any
        // scroll view does.
        CGUIScrollView::SetWidth(fWidth);
        return;
    }
    // Has to be read before the base class changes the clip width; afterwards the old free width
    // could no longer be told.
    m_fRememberedFreeWidth = GetClippingContainer()->GetWidth() - m_pBody->GetWidth();
    CGUIScrollView::SetWidth(fWidth);
    ResizeAutoResizeColumns();
    InvalidateArea();
}

void CGUITableView::SetHeight(const float& fHeight)
{
    CGUIScrollView::SetHeight(fHeight);
    ResizeAutoResizeColumns();
    // A taller view shows more rows, and these may not have their controls yet.
    UpdateControlsInSight();
    InvalidateArea();
}

CGUIViewIndex CGUITableView::GetViewIndexAtPosition(float fX, float fY) const
{
    // Turns a distance from the left edge into a view column by taking off one width after the
    // other. With widths 100 and 50 and lines of 1, 120 leaves 19 after the first and drops below
    // zero at the second, so the answer is 1. A point behind the last column gives the column
    // count.
    const auto columnAt = [this](float fRest) {
        Qo_UInt32 c = 0;
        while (c < GetColumnCount())
        {
            fRest -= m_Columns[c].width + VerticalLine();
            if (fRest < 0.0f)
                break;
            ++c;
        }
        return c;
    };
    // The header is tested first because scrolled rows can lie underneath it. A hit there is
    // reported with a column and the row INVALID, by which HandleTrigger knows a click on a title.
    if (m_pHeader != nullptr)
    {
        const CGUIRect header = m_pHeader->GetCurrentAbsRect();
        if (fX >= header.x1 && fX < header.x2 && fY >= header.y1 && fY < header.y2)
            return CGUIViewIndex(columnAt(fX - header.x1), CGUIViewIndex::INVALID);
    }
    if (m_pBody == nullptr)
        return CGUIViewIndex();
    float fRelX = 0.0f;
    float fRelY = 0.0f;
    // The pair -1, -1 stands for the focussed control. It has to be a direct child of the body,
    // since its own position is then already relative to the body.
    if (fX == -1.0f && fY == -1.0f)
    {
        const CGUIObject* pFocussed = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
        if (pFocussed == nullptr || pFocussed->GetParent() != m_pBody)
            return CGUIViewIndex();
        fRelX = pFocussed->GetXPos();
        fRelY = pFocussed->GetYPos();
    }
    else
    {
        fRelX = fX - m_pBody->GetCurrentAbsXPos();
        fRelY = fY - m_pBody->GetCurrentAbsYPos();
    }
    const Qo_UInt32 uiColumn = columnAt(fRelX);
    Qo_UInt32 uiRow = 0;
    // Hidden rows are passed over without using up height. With a pitch of 21 and no hidden rows,
    // y = 50 leaves 29, then 8, then less than zero, which is row 2.
    while (uiRow < GetRowCount())
    {
        if (m_Rows[uiRow].visible)
        {
            fRelY -= m_fRowHeight + HorizontalLine();
            if (fRelY < 0.0f)
                break;
        }
        ++uiRow;
    }
    if (uiColumn >= GetColumnCount() || uiRow >= GetRowCount())
        return CGUIViewIndex();
    return CGUIViewIndex(uiColumn, uiRow);
}

// Draws the grid lines and tells whether any were drawn. The steps between the lines have to equal
// those of GetCellRect, or lines and cells drift apart.
bool CGUITableView::DoDraw()
{
    if ((!m_bVerticalGridLines && !m_bHorizontalGridLines) || m_pBody == nullptr ||
        GetClippingContainer() == nullptr || GetScrolledContainer() == nullptr)
        return false;
    CGfxWrap* pGfx = Gfx();
    pGfx->SetLineWidth(m_fGridLineWidth);
    pGfx->SetForegroundColor(m_uiGridLineColor);
    // Half of what the line is wider than 1: no shift for width 1, a shift of 1 for width 3.
    const float o = (m_fGridLineWidth - 1.0f) / 2.0f;
    const CGUIRect body = m_pBody->GetCurrentAbsRect();
    const CGUIRect clip = GetClippingContainer()->GetCurrentAbsRect();
    const CGUIRect scrolled = GetScrolledContainer()->GetCurrentAbsRect();
    const float fBodyX = m_pBody->GetCurrentAbsXPos();
    const float fBodyY = m_pBody->GetCurrentAbsYPos();
    bool bDrawn = false;
    if (m_bVerticalGridLines && !m_Columns.empty())
    {
        float fX = fBodyX + o;
        const float fLeft = std::max(scrolled.x1, clip.x1);
        const float fRight = std::min(scrolled.x2, clip.x2);
        pGfx->Line(CGUIRect(fX, fBodyY, fX, clip.y2));
        bDrawn = true;
        for (const ColumnInfo& column : m_Columns)
        {
            // One column and one line further. Lines outside the part that is both scrolled into
            // view and inside the clip are left out, but the position still advances.
            fX += column.width + m_fGridLineWidth;
            if (fX >= fLeft && fX < fRight)
                pGfx->Line(CGUIRect(fX, fBodyY, fX, clip.y2));
        }
    }
    if (m_bHorizontalGridLines && m_pModel != nullptr && m_pModel->GetRowCount() > 0)
    {
        const float fEnd = std::min(body.x2, clip.x2) - o;
        float fY = fBodyY + o;
        const float fTop = std::max(clip.y1, scrolled.y1);
        const float fBottom = std::min(clip.y2, scrolled.y2);
        pGfx->Line(CGUIRect(fBodyX, fY, fEnd, fY));
        bDrawn = true;
        // A hidden row neither advances the position nor gets a line, just as it takes no room in
        // the layout.
        for (const RowInfo& row : m_Rows)
        {
            if (!row.visible)
                continue;
            fY += m_fGridLineWidth + m_fRowHeight;
            if (fY >= fTop && fY < fBottom)
                pGfx->Line(CGUIRect(fBodyX, fY, fEnd, fY));
        }
    }
    return bDrawn;
}

// --- appearance -----------------------------------------------------------------

bool CGUITableView::SetRowHeight(float fHeight)
{
    // Returns true in any case. The cells are placed before the size is updated, because the size
    // may be measured from them.
    if (fHeight == m_fRowHeight)
        return true;
    m_fRowHeight = fHeight;
    RelayoutColumnsFrom(0);
    UpdateTableSize();
    InvalidateArea();
    return true;
}

// Lines take up room between cells, so switching them moves nearly everything: at height 20 and
// line width 1, row 2 starts at 43 with horizontal lines and at 40 without.
void CGUITableView::SetGridLines(bool bHorizontal, bool bVertical)
{
    if (bHorizontal == m_bHorizontalGridLines && bVertical == m_bVerticalGridLines)
        return;
    m_bHorizontalGridLines = bHorizontal;
    m_bVerticalGridLines = bVertical;
    RelayoutColumnsFrom(0);
    UpdateHeader();
    UpdateTableSize();
    InvalidateArea();
}

void CGUITableView::SetGridLineWidth(float fWidth)
{
    if (fWidth == m_fGridLineWidth)
        return;
    m_fGridLineWidth = fWidth;
    RelayoutColumnsFrom(0);
    UpdateHeader();
    UpdateTableSize();
    InvalidateArea();
}

// Insets the controls inside their cells: a gap of 2 leaves 96 of a column of 100. Column widths
// stay the same, so header and body size need no update.
void CGUITableView::SetViewItemsGap(float fGap)
{
    if (fGap == m_fViewItemsGap)
        return;
    m_fViewItemsGap = fGap;
    RelayoutColumnsFrom(0);
}

void CGUITableView::SetViewItemsGapVertical(float fGap)
{
    if (fGap == m_fViewItemsGapVertical)
        return;
    m_fViewItemsGapVertical = fGap;
    RelayoutColumnsFrom(0);
}

// Colour has no effect on the layout, so a redraw is enough.
void CGUITableView::SetGridLineColor(Qo_UInt32 uiColor)
{
    if (uiColor == m_uiGridLineColor)
        return;
    m_uiGridLineColor = uiColor;
    InvalidateArea();
}

void CGUITableView::SetHeaderColor(Qo_UInt32 uiColor)
{
    if (uiColor == m_uiHeaderColor)
        return;
    m_uiHeaderColor = uiColor;
    for (Qo_UInt32 i = 0; i < GetColumnCount(); ++i)
        if (CGUIHeaderItem* pItem = GetHeaderItem(i))
        {
            pItem->SetBackgroundColor(uiColor);
            pItem->InvalidateArea();
        }
}

// The same colour goes to all four text colours, as in AddHeaderItem. The stored value is needed
// later as well, because titles are made again when columns are inserted or removed.
void CGUITableView::SetHeaderTextColor(Qo_UInt32 uiColor)
{
    if (uiColor == m_uiHeaderTextColor)
        return;
    m_uiHeaderTextColor = uiColor;
    for (Qo_UInt32 i = 0; i < GetColumnCount(); ++i)
        if (CGUIHeaderItem* pItem = GetHeaderItem(i))
            if (CGUIText* pLabel = pItem->GetLabel())
            {
                pLabel->SetTextColors(uiColor, uiColor, uiColor, uiColor);
                pLabel->InvalidateArea();
            }
}

// Stored and not just passed on, so that titles made later by AddHeaderItem get the same font.
void CGUITableView::SetHeaderFont(FontResource_t font)
{
    if (font == m_HeaderFont)
        return;
    m_HeaderFont = font;
    for (Qo_UInt32 i = 0; i < GetColumnCount(); ++i)
        if (CGUIHeaderItem* pItem = GetHeaderItem(i))
            if (CGUIText* pLabel = pItem->GetLabel())
                pLabel->SetFont(font);
}

// Several parts depend on this height: the header, the top of the body and of the vertical bar,
// the viewport border and the titles. Without a header the call changes nothing, not even the
// stored value.
void CGUITableView::SetHeaderHeight(float fHeight)
{
    if (m_pHeader == nullptr || fHeight == m_fHeaderHeight)
        return;
    m_fHeaderHeight = fHeight;
    m_pHeader->SetHeight(fHeight);
    if (m_pBody != nullptr)
        m_pBody->SetYPos(fHeight + HorizontalLine());
    if (CGUIScrollBar* pVertical = GetVerticalScrollBar())
        pVertical->SetYPos(fHeight);
    // The bars are adjusted after the border has changed, since the border reduces the height that
    // the rows can use.
    SetViewportBorders(0.0f, fHeight);
    AdjustScrollBars();
    for (Qo_UInt32 i = 0; i < GetColumnCount(); ++i)
        if (CGUIHeaderItem* pItem = GetHeaderItem(i))
        {
            // Marked for redraw before and after the change, so that both the old and the new area
            // are painted.
            pItem->InvalidateArea();
            pItem->SetHeight(fHeight);
            if (CGUIText* pLabel = pItem->GetLabel())
                pLabel->SetTextHeight(fHeight);
            pItem->InvalidateArea();
        }
}

void CGUITableView::SetSortImages(ImageResource_t ascending, ImageResource_t descending)
{
    if (ascending == m_AscendingSortImage && descending == m_DescendingSortImage)
        return;
    m_AscendingSortImage = ascending;
    m_DescendingSortImage = descending;
    UpdateHeader();
}

// --- selection and editing ------------------------------------------------------

bool CGUITableView::IsSelectable(const CGUIViewIndex& index) const
{
    // Column and model item both have to agree: a column without a selection trigger makes its
    // cells unselectable whatever the item says. IsValid is asked first because GetItemAt throws
    // for an index outside the model.
    if (m_pModel == nullptr || index.column >= GetColumnCount() || m_Columns[index.column].selectionTrigger == 0)
        return false;
    const CGUITableModelIndex modelIndex = GetModelIndex(index);
    return modelIndex.IsValid() && m_pModel->GetItemAt(modelIndex)->IsSelectable();
}

bool CGUITableView::IsEditable(const CGUIViewIndex& index) const
{
    // The same double test with the edit trigger. HandleTrigger uses it before opening an editor,
    // and ItemEdited again before a value reaches the model.
    if (m_pModel == nullptr || index.column >= GetColumnCount() || m_Columns[index.column].editTrigger == 0)
        return false;
    const CGUITableModelIndex modelIndex = GetModelIndex(index);
    return modelIndex.IsValid() && m_pModel->GetItemAt(modelIndex)->IsEditable();
}

bool CGUITableView::IsSelected(const CGUIViewIndex& index) const
{
    // Needs an existing cell: an index without one counts as not selected, even if the list holds
    // it.
    const CGUIViewItem* pItem = GetViewItem(index);
    return pItem != nullptr &&
           std::find(m_Selection.begin(), m_Selection.end(), pItem->GetViewIndex()) != m_Selection.end();
}

// Refuses an index that is already in the list. The list thus stays free of duplicates, and the
// removing methods can stop at the first match.
bool CGUITableView::AddToSelection(const CGUIViewIndex& index)
{
    if (!IsSelectable(index) || std::find(m_Selection.begin(), m_Selection.end(), index) != m_Selection.end())
        return false;
    m_Selection.push_back(index);
    CGUIViewItem* pItem = GetViewItem(index);
    if (pItem == nullptr)
        return false;
    pItem->SetSelected(true);
    return true;
}

// Takes the mark off the cell and the index off the list, and tells whether the index was in the
// list.
bool CGUITableView::DeselectViewIndex(const CGUIViewIndex& index)
{
    if (CGUIViewItem* pItem = GetViewItem(index))
        pItem->SetSelected(false);
    const auto found = std::find(m_Selection.begin(), m_Selection.end(), index);
    if (found == m_Selection.end())
        return false;
    m_Selection.erase(found);
    return true;
}

// Touches just the list, not the mark on the cell, which suits callers that delete the cell
// anyway.
void CGUITableView::RemoveSelected(const CGUIViewIndex& index)
{
    const auto found = std::find(m_Selection.begin(), m_Selection.end(), index);
    if (found != m_Selection.end())
        m_Selection.erase(found);
}

// bNotify is false where the caller goes on to select something else and reports the whole change
// itself. The cells lose their marks before the list that names them is emptied.
void CGUITableView::ClearSelection(bool bNotify)
{
    if (m_Selection.empty())
        return;
    for (const CGUIViewIndex& index : m_Selection)
        if (CGUIViewItem* pItem = GetViewItem(index))
            pItem->SetSelected(false);
    m_Selection.clear();
    if (bNotify)
        SelectionChanged();
}

// The way from a changed cell into the model. The model then reports the change to its views, this
// one included. A value that may not be edited is replaced in the cell by the one from the model.
void CGUITableView::ItemEdited(const CGUIViewIndex& index, const CGUIValue& value)
{
    if (m_pModel == nullptr)
        return;
    if (IsEditable(index))
    {
        const CGUITableModelIndex modelIndex = GetModelIndex(index);
        const CGUIValue& current = m_pModel->GetItemAt(modelIndex)->GetValue();
        // The types are compared first, so a value of another type counts as a change; an equal
        // value is not sent, which spares the views a refresh.
        if (current.GetType() != value.GetType() || current != value)
            m_pModel->SetValue(modelIndex, value);
    }
    else
    {
        if (CGUIViewItem* pItem = GetViewItem(index))
            pItem->UpdateFromModel();
        LogTableError("CGUITableView::ItemEdited: Editing of this value is prohibited. Please check ModelItem and "
                      "ViewColumn properties.\n");
    }
    if (m_Editor.Get() != nullptr)
        m_Editor->SetInvisible(true);
}

// Hides the editor and forgets the edited cell; the editor's value is not stored here. Pass false
// when the cell is about to be deleted, as the focus would go to a control that disappears.
void CGUITableView::EndEditing(bool bGiveFocus)
{
    if (m_Editor.Get() == nullptr)
        return;
    m_Editor->SetInvisible(true);
    if (m_pEditedItem != nullptr && bGiveFocus && m_pEditedItem->GetObject() != nullptr)
        m_pEditedItem->GetObject()->RequestFocus();
    m_pEditedItem = nullptr;
}

// --- input ----------------------------------------------------------------------

bool CGUITableView::DoClick(const float& fX, const float& fY)
{
    const CGUIEvent* pEvent = TableEvents()->GetCurrentEvent();
    const CGUIObject* pHighlighted = TableEvents()->GetHighlightedObject();
    if (pEvent == nullptr || pHighlighted == nullptr)
        return false;
    // A click on a scroll bar or one of its parts lies inside the view as well, but must not
    // select the cell at that position.
    for (const CGUIScrollBar* pBar : {GetHorizontalScrollBar(), GetVerticalScrollBar()})
        if (pBar != nullptr && (pHighlighted == pBar || CGUIObject::IsDescendantOf(pHighlighted, pBar)))
            return false;
    return HandleTrigger(fX, fY, TRIGGER_CLICK, pEvent->GetModifiers());
}

bool CGUITableView::DoLongClick(const float& fX, const float& fY)
{
    const CGUIEvent* pEvent = TableEvents()->GetCurrentEvent();
    return pEvent != nullptr && HandleTrigger(fX, fY, TRIGGER_LONG_CLICK, pEvent->GetModifiers());
}

bool CGUITableView::DoDoubleClick(const float& fX, const float& fY)
{
    const CGUIEvent* pEvent = TableEvents()->GetCurrentEvent();
    return pEvent != nullptr && HandleTrigger(fX, fY, TRIGGER_DOUBLE_CLICK, pEvent->GetModifiers());
}

bool CGUITableView::DoKeyDown(const int& iKey, const int& iModifiers)
{
    if (iKey != GK_ACTION || TableEvents()->GetHighlightedObject() == nullptr)
        return false;
    // A key has no position; the two -1 make HandleTrigger take that of the highlighted object.
    return HandleTrigger(-1.0f, -1.0f, TRIGGER_ACTION_KEY, iModifiers);
}

// The common path of clicks and the action key. It returns true when a cell's column reacts to the
// trigger, even if nothing changes, for example because the cell is not editable.
bool CGUITableView::HandleTrigger(float fX, float fY, Qo_UInt32 uiTrigger, int iModifiers)
{
    CGUIObject* pHighlighted = TableEvents()->GetHighlightedObject();
    // Uses the top left corner of the highlighted object, which for a cell's control lies inside
    // its cell and leads to that cell's index.
    if ((fX == -1.0f || fY == -1.0f) && pHighlighted != nullptr)
    {
        fX = pHighlighted->GetCurrentAbsXPos();
        fY = pHighlighted->GetCurrentAbsYPos();
    }
    const CGUIViewIndex index = GetViewIndexAtPosition(fX, fY);
    const bool bColumnValid = index.column < GetColumnCount();
    const bool bRowValid = index.row != CGUIViewIndex::INVALID;
    if (!bColumnValid && bRowValid)
        return false;
    if (!bRowValid)
    {
        if (m_bSortByHeaderClick && bColumnValid && m_pModel != nullptr)
        {
            // The clicked title is marked as sorted, and the others as not, before its direction
            // is asked for.
            for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
                if (CGUIHeaderItem* pHeader = GetHeaderItem(c))
                    pHeader->SetSorted(c == index.column);
            if (CGUIHeaderItem* pClicked = GetHeaderItem(index.column))
                m_pModel->SortByColumn(m_Columns[index.column].modelColumn, pClicked->IsAscending());
            // Sorting moves the data under the selected indexes, so the selection would name other
            // rows than the user chose. It is cleared without running the hook.
            ClearSelection(false);
        }
        return false;
    }
    const ColumnInfo& column = m_Columns[index.column];
    // Triggers are bits, and selecting goes first: a column with the same bit in both masks
    // selects on that trigger and does not open an editor.
    if ((uiTrigger & column.selectionTrigger) != 0)
    {
        SelectViewIndex(index, iModifiers);
        return true;
    }
    if ((uiTrigger & column.editTrigger) == 0)
        return false;
    if (m_pModel == nullptr)
        return true;
    if (!IsEditable(index))
        return true;
    // An editor that is still open elsewhere is closed before the next one is made.
    EndEditing(true);
    CGUIViewItem* pItem = GetViewItem(index);
    if (pItem == nullptr)
        return true;
    CGUIObject* pControl = pItem->GetObject();
    // The trigger has to hit the control itself and not just the cell around it. For a composite
    // the highlighted object is one of its parts, for a simple control it is the control.
    const bool bOverControl =
        pControl != nullptr && (pControl->IsComposite() ? CGUIObject::IsDescendantOf(pHighlighted, pControl)
                                                        : pHighlighted == pControl);
    if (!bOverControl || pItem->HandlesEditing())
        return true;
    m_Editor = m_Generators.GetGenerator(index)->CreateEditor(pItem);
    // The edited item is set together with an editor or not at all; the other methods rely on it
    // to find the cell below the editor.
    m_pEditedItem = m_Editor.Get() != nullptr ? pItem : nullptr;
    return true;
}

bool CGUITableView::SelectViewIndex(const CGUIViewIndex& index, int iModifiers)
{
    // A single selected cell becomes the anchor of the next shift range, also if it was selected
    // by a call and not by a click.
    if (m_Selection.size() == 1)
        m_Anchor = m_Selection.front();
    const bool bControl = iModifiers == MODIFIERS_CONTROL;
    const bool bShift = iModifiers == MODIFIERS_SHIFT;
    bool bChanged = false;
    switch (m_uiSelectionMode)
    {
    case SELECTION_SINGLE:
        // Control on the selected cell is the way to end up with no selection; a plain click on it
        // changes nothing.
        if (bControl && IsSelected(index))
            bChanged = ToggleSelection(index);
        else
        {
            if (IsSelected(index))
                return false;
            ClearSelection(false);
            bChanged = AddToSelection(index);
            m_Anchor = index;
        }
        break;
    case SELECTION_MULTIPLE:
        if (bControl)
        {
            bChanged = ToggleSelection(index);
            m_Anchor = index;
        }
        else if (bShift && !m_Anchor.IsValid())
        {
            bChanged = AddToSelection(index);
            m_Anchor = index;
        }
        else if (bShift)
            bChanged = SelectRange(m_Anchor, index);
        else
        {
            ClearSelection(false);
            bChanged = AddToSelection(index);
            m_Anchor = index;
        }
        break;
    case SELECTION_ROWS:
        // Selecting rows and ranges runs the hook itself.
        if (bControl)
        {
            bChanged = ToggleRowSelection(index.row);
            m_Anchor = index;
        }
        else if (bShift && !m_Anchor.IsValid())
        {
            SelectRow(index.row);
            m_Anchor = index;
        }
        else if (bShift)
            SelectRange(m_Anchor, index);
        else
        {
            ClearSelection(false);
            SelectRow(index.row);
            m_Anchor = index;
        }
        break;
    default:
        return false;
    }
    if (bChanged)
    {
        EndEditing(true);
        SelectionChanged();
    }
    return bChanged;
}

// Returns whether the selection changed; false if there is no cell at the index.
bool CGUITableView::ToggleSelection(const CGUIViewIndex& index)
{
    CGUIViewItem* pItem = GetViewItem(index);
    if (pItem == nullptr)
        return false;
    return IsSelected(index) ? DeselectViewIndex(index) : AddToSelection(index);
}

// Selects the selectable cells of a row that are not yet selected and runs the hook once if there
// were any. The result is true for any existing row, even if nothing was added.
bool CGUITableView::SelectRow(Qo_UInt32 uiRow)
{
    if (uiRow >= GetRowCount())
        return false;
    bool bSelected = false;
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
    {
        const CGUIViewIndex index(c, uiRow);
        // The call stands before the "or": the other way round, the first success would keep the
        // remaining columns from being selected.
        if (IsSelectable(index) && !IsSelected(index))
            bSelected = AddToSelection(index) || bSelected;
    }
    if (bSelected)
        SelectionChanged();
    return true;
}

// The cell in the first column speaks for the row: if it is selected, the whole row is deselected,
// otherwise the missing cells are added.
bool CGUITableView::ToggleRowSelection(Qo_UInt32 uiRow)
{
    CGUIViewItem* pFirst = GetViewItem(CGUIViewIndex(0, uiRow));
    if (pFirst == nullptr)
        return false;
    if (!IsSelected(pFirst->GetViewIndex()))
        return SelectRow(uiRow);
    bool bRemoved = false;
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
        bRemoved = DeselectViewIndex(CGUIViewIndex(c, uiRow)) || bRemoved;
    if (bRemoved)
        SelectionChanged();
    return true;
}

// Selects the rectangle between two corners, which may be given in any order: anchor (2, 5) and
// target (0, 3) cover columns 0 to 2 and rows 3 to 5. The former selection is replaced, hidden
// rows are left out, and the hook runs once at the end.
bool CGUITableView::SelectRange(const CGUIViewIndex& anchor, const CGUIViewIndex& target)
{
    if (anchor.column >= GetColumnCount() || target.column >= GetColumnCount())
        return false;
    ClearSelection(false);
    const Qo_UInt32 uiLeft = std::min(anchor.column, target.column);
    const Qo_UInt32 uiRight = std::max(anchor.column, target.column);
    const Qo_UInt32 uiTop = std::min(anchor.row, target.row);
    const Qo_UInt32 uiBottom = std::max(anchor.row, target.row);
    for (Qo_UInt32 r = uiTop; r <= uiBottom && r < GetRowCount(); ++r)
    {
        if (!m_Rows[r].visible)
            continue;
        for (Qo_UInt32 c = uiLeft; c <= uiRight; ++c)
            AddToSelection(CGUIViewIndex(c, r));
    }
    SelectionChanged();
    return true;
}

// Adds a cell to the selection without clearing it. True if the cell was added or is already the
// sole selected one; false if it cannot be selected or is one of several selected.
bool CGUITableView::SelectItem(const CGUIViewIndex& index)
{
    if (m_Selection.size() == 1 && m_Selection.front() == index)
        return true;
    if (!IsSelectable(index))
        return false;
    const bool bAdded = AddToSelection(index);
    if (bAdded)
        SelectionChanged();
    return bAdded;
}

bool CGUITableView::SelectItems(const std::vector<CGUIViewIndex>& indexes)
{
    if (indexes == m_Selection)
        return true;
    bool bAll = true;
    // AddToSelection stands first so that each index is tried even after one has failed. The
    // result is false as soon as one was refused, which includes an index that was selected
    // before.
    for (const CGUIViewIndex& index : indexes)
        bAll = AddToSelection(index) && bAll;
    SelectionChanged();
    return bAll;
}

void CGUITableView::ScrollToLastSelected()
{
    // New entries are added at the end of the list, so the last one is the most recently selected;
    // with no selection nothing scrolls.
    if (!m_Selection.empty())
        ScrollToRow(m_Selection.back().row);
}
#endif // VELTRA_PLAYER_BUILD

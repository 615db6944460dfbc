#ifndef CGUITABLEVIEW_H
#define CGUITABLEVIEW_H

#ifndef VELTRA_PLAYER_BUILD

#include "CFntWrap.h"
#include "CGUIRect.h"
#include "CGUIScrollView.h"
#include "CGUITableModelIndex.h"
#include "CGUIViewIndex.h"
#include "CSafeGUIObjectPtr.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class CGUIHeaderItem;
class CGUIRepositionCompositeObject;
class CGUITableModel;
class CGUIValue;
class CGUIViewItem;
class CGUIViewItemGenerator;

// A grid onto a table model. The view has its own columns, each showing one
// model column, so model columns appear in any order, twice or not at all.
// Every cell has a view item, made by the generator that applies to the
// cell, whose control draws the cell. The scrolled container holds a row
// of header cells above the body that holds the cells' controls; the
// vertical bar scrolls only the body, so the header stays in sight, the
// horizontal bar scrolls both. The model tells the view of inserted,
// removed and changed rows, and the view keeps its cells in step. A view
// that may show many thousand rows makes its cells' controls only for the
// rows in sight and a margin around them, and makes and drops them as it
// scrolls and as rows show or hide: every row keeps its cells' items.
class CGUITableView : public CGUIScrollView
{
public:
    struct ColumnInfo
    {
        std::vector<CGUIViewItem*> items;
        Qo_UInt32 modelColumn = 0;
        float width = 0.0f;
        float minWidth = 0.0f;
        Qo_UInt32 selectionTrigger = 0;
        // 0: the column cannot be edited.
        Qo_UInt32 editTrigger = 0;
        // Columns that are not visible get no cells for inserted rows.
        bool visible = true;
    };

    struct RowInfo
    {
        // A hidden row's controls are invisible and it takes no height.
        bool visible = true;
        bool expanded = true;
    };

    // The generators of the view, which owns them: cell generators first,
    // then column generators, then the default text generator.
    class CViewItemGeneratorContainer
    {
    public:
        struct columnGenerator_t
        {
            Qo_UInt32 column;
            std::unique_ptr<CGUIViewItemGenerator> generator;
        };
        struct cellGenerator_t
        {
            Qo_UInt32 column;
            Qo_UInt32 row;
            std::unique_ptr<CGUIViewItemGenerator> generator;
        };

        CViewItemGeneratorContainer();
        ~CViewItemGeneratorContainer();
        CViewItemGeneratorContainer(const CViewItemGeneratorContainer&) = delete;
        CViewItemGeneratorContainer& operator=(const CViewItemGeneratorContainer&) = delete;

        CGUIViewItemGenerator* GetGenerator(const CGUIViewIndex& index) const;
        CGUIViewItemGenerator* GetDefaultGenerator() const { return m_pDefault.get(); }
        // Both setters hand back the generator they replaced, so that the
        // cells it made can go before it does.
        std::unique_ptr<CGUIViewItemGenerator> SetDefaultGenerator(CGUIViewItemGenerator* pGenerator);
        std::unique_ptr<CGUIViewItemGenerator> SetColumnGenerator(Qo_UInt32 uiColumn,
                                                                  CGUIViewItemGenerator* pGenerator);
        // Deletes the cell's previous generator.
        void SetCellGenerator(const CGUIViewIndex& index, CGUIViewItemGenerator* pGenerator);

    private:
        std::unique_ptr<CGUIViewItemGenerator> m_pDefault;
        std::vector<columnGenerator_t> m_ColumnGenerators;
        std::vector<cellGenerator_t> m_CellGenerators;
    };

    // Selection triggers and edit triggers are sets of these bits.
    enum Trigger_t
    {
        TRIGGER_CLICK = 1,
        TRIGGER_DOUBLE_CLICK = 2,
        TRIGGER_LONG_CLICK = 4,
        TRIGGER_ACTION_KEY = 16
    };

    CGUITableView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming: header and body come once the block was read.
    CGUITableView();
    CGUITableView(const CGUITableView&) = delete;
    CGUITableView& operator=(const CGUITableView&) = delete;

    // --- overrides, in their fixed order ------------------------------------

    ~CGUITableView() override;
    // Reads versions 2 to 4; a selection mode above 3 is logged and thrown.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Each input becomes a trigger at the point: the cell's column selects
    // the cell or opens an editor on it. Clicks on the scroll bars, on the
    // header or beside the cells are not handled.
    bool DoClick(const float& fX, const float& fY) override;
    bool DoLongClick(const float& fX, const float& fY) override;
    bool DoDoubleClick(const float& fX, const float& fY) override;
    // The action key triggers on the highlighted cell.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // The grid lines; the cells draw themselves. True when a line was drawn.
    bool DoDraw() override;
    // Header and body go into the scrolled container, anything else into
    // the body once it exists.
    bool AddObject(CGUIObject* pObject) override;

    // --- new virtual operations, in their fixed order ------------------------

    virtual bool InsertColumn(Qo_UInt32 uiViewColumn, Qo_UInt32 uiModelColumn, float fWidth, float fMinWidth,
                              Qo_UInt32 uiSelectionTrigger, Qo_UInt32 uiEditTrigger);
    virtual bool RemoveColumn(Qo_UInt32 uiViewColumn);
    // A hook after a cell took a changed model value.
    virtual void OnModelItemChanged(const CGUIViewIndex& index, const CGUIValue& value);
    // A cell's control reports an edit: the model takes it where the cell
    // may be edited; elsewhere the cell shows the model's value again.
    virtual void ItemEdited(const CGUIViewIndex& index, const CGUIValue& value);
    virtual void RepositionViewItem(CGUIViewItem* pItem);
    virtual void UpdateTableSize();
    virtual void RelayoutColumnsFrom(Qo_UInt32 uiViewColumn);
    virtual void RelayoutColumn(Qo_UInt32 uiViewColumn);
    virtual void RelayoutRowsFrom(Qo_UInt32 uiRow);
    // A hook to change a cell's rectangle before its control is placed.
    virtual void AdjustItemRect(CGUIRect& rect, CGUIViewItem* pItem);
    virtual RowInfo GetNewRowInfo(Qo_UInt32 uiRow);
    virtual CGUIViewItem* CreateViewItem(const CGUIViewIndex& index);
    // A hook after the selection changed.
    virtual void SelectionChanged();

    // --- model --------------------------------------------------------------

    void SetModel(CGUITableModel* pModel);
    CGUITableModel* GetModel() const { return m_pModel; }
    void ClearViewItems();
    void ModelRowsInserted(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd);
    void ModelRowsRemoved(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd);
    void ModelItemChanged(const CGUITableModelIndex& index, const CGUIValue& value);

    // --- columns ------------------------------------------------------------

    bool AddColumn(Qo_UInt32 uiModelColumn, float fWidth, float fMinWidth, Qo_UInt32 uiSelectionTrigger,
                   Qo_UInt32 uiEditTrigger);
    Qo_UInt32 GetColumnCount() const { return static_cast<Qo_UInt32>(m_Columns.size()); }
    const ColumnInfo* GetColumnInfo(Qo_UInt32 uiViewColumn) const;
    // 0 for a column beyond the columns.
    float GetColumnWidth(Qo_UInt32 uiViewColumn) const;
    // False beyond the columns or below the minimum width.
    bool SetColumnWidth(Qo_UInt32 uiViewColumn, float fWidth, bool bRelayout);
    void AddAutoResizeColumn(Qo_UInt32 uiViewColumn);
    void ResizeAutoResizeColumns();
    CGUIHeaderItem* GetHeaderItem(Qo_UInt32 uiViewColumn) const;
    void AddHeaderItem(Qo_UInt32 uiModelColumn, Qo_UInt32 uiViewColumn);
    void UpdateHeader();
    void RenumberColumnsFrom(Qo_UInt32 uiViewColumn);

    // --- generators and cells ---------------------------------------------------

    // The view owns the generator.
    void SetColumnViewItemGenerator(Qo_UInt32 uiViewColumn, CGUIViewItemGenerator* pGenerator);
    void SetDefaultViewItemGenerator(CGUIViewItemGenerator* pGenerator);
    CViewItemGeneratorContainer& GetGenerators() { return m_Generators; }
    CGUIViewItem* GetViewItem(const CGUIViewIndex& index) const;
    void RegenerateViewItem(const CGUIViewIndex& index);
    void RegenerateViewItems(Qo_UInt32 uiViewColumn);
    void RegenerateColumnsFrom(Qo_UInt32 uiViewColumn);

    // --- index mapping ----------------------------------------------------------

    CGUITableModelIndex GetModelIndex(const CGUIViewIndex& index) const;
    CGUIViewIndex GetViewIndex(const CGUITableModelIndex& index) const;

    // --- controls in sight --------------------------------------------------------

    // With true, only the visible rows in sight and a margin of rows above
    // and below have controls; the others keep their items alone.
    void SetControlsInSightOnly(bool bInSightOnly);
    bool HasControlsInSightOnly() const { return m_bControlsInSightOnly; }
    // True when the row's cells have controls: always without the setting
    // above, else for a visible row in sight or in the margin.
    bool WantsControls(Qo_UInt32 uiRow) const;
    // Makes the controls of the rows in sight and drops those of the rows
    // out of it (the edited cell's and the focussed one's stay).
    void UpdateControlsInSight();
    // The row comes into sight, its controls made.
    void ScrollToRow(Qo_UInt32 uiRow);

    // --- rows -------------------------------------------------------------------

    Qo_UInt32 GetRowCount() const { return static_cast<Qo_UInt32>(m_Rows.size()); }
    bool HideRows(Qo_UInt32 uiFirst, Qo_UInt32 uiLast, bool bHide);
    bool HideRow(Qo_UInt32 uiRow, bool bHide);
    bool IsRowHidden(Qo_UInt32 uiRow) const;

    // --- layout -----------------------------------------------------------------

    // Relative to the body.
    CGUIRect GetCellRect(const CGUIViewIndex& index) const;
    // The cell under an absolute point; (column count or column, invalid
    // row) in the header; (-1, -1) asks for the focussed cell's control.
    CGUIViewIndex GetViewIndexAtPosition(float fX, float fY) const;

    // --- appearance -------------------------------------------------------------

    bool SetRowHeight(float fHeight);
    float GetRowHeight() const { return m_fRowHeight; }
    void SetGridLines(bool bHorizontal, bool bVertical);
    bool HasHorizontalGridLines() const { return m_bHorizontalGridLines; }
    bool HasVerticalGridLines() const { return m_bVerticalGridLines; }
    void SetGridLineWidth(float fWidth);
    float GetGridLineWidth() const { return m_fGridLineWidth; }
    void SetViewItemsGap(float fGap);
    float GetViewItemsGap() const { return m_fViewItemsGap; }
    void SetViewItemsGapVertical(float fGap);
    float GetViewItemsGapVertical() const { return m_fViewItemsGapVertical; }
    void SetGridLineColor(Qo_UInt32 uiColor);
    Qo_UInt32 GetGridLineColor() const { return m_uiGridLineColor; }
    void SetHeaderColor(Qo_UInt32 uiColor);
    Qo_UInt32 GetHeaderColor() const { return m_uiHeaderColor; }
    void SetHeaderTextColor(Qo_UInt32 uiColor);
    Qo_UInt32 GetHeaderTextColor() const { return m_uiHeaderTextColor; }
    void SetHeaderFont(FontResource_t font);
    FontResource_t GetHeaderFont() const { return m_HeaderFont; }
    void SetHeaderHeight(float fHeight);
    float GetHeaderHeight() const { return m_fHeaderHeight; }
    void SetSortImages(ImageResource_t ascending, ImageResource_t descending);
    void SetSortByHeaderClick(bool bSort) { m_bSortByHeaderClick = bSort; }
    bool GetSortByHeaderClick() const { return m_bSortByHeaderClick; }

    // --- selection and editing --------------------------------------------------

    enum SelectionMode_t
    {
        SELECTION_NONE = 0,
        SELECTION_SINGLE = 1,
        SELECTION_MULTIPLE = 2,
        SELECTION_ROWS = 3
    };

    // The trigger t at the point (-1, -1: the highlighted object's corner);
    // true when the view used it.
    bool HandleTrigger(float fX, float fY, Qo_UInt32 uiTrigger, int iModifiers);
    // The selection of the mode for a trigger with the modifiers; true when
    // the selection changed.
    bool SelectViewIndex(const CGUIViewIndex& index, int iModifiers);
    bool ToggleSelection(const CGUIViewIndex& index);
    bool SelectRow(Qo_UInt32 uiRow);
    bool ToggleRowSelection(Qo_UInt32 uiRow);
    // The rectangle between the two cells, rows not hidden, replaces the
    // selection.
    bool SelectRange(const CGUIViewIndex& anchor, const CGUIViewIndex& target);
    bool SelectItem(const CGUIViewIndex& index);
    bool SelectItems(const std::vector<CGUIViewIndex>& indexes);
    void ScrollToLastSelected();
    const CGUIViewIndex& GetAnchor() const { return m_Anchor; }

    void SetSelectionMode(Qo_UInt32 uiMode) { m_uiSelectionMode = uiMode; }
    Qo_UInt32 GetSelectionMode() const { return m_uiSelectionMode; }
    const std::vector<CGUIViewIndex>& GetSelection() const { return m_Selection; }
    bool IsSelectable(const CGUIViewIndex& index) const;
    bool IsEditable(const CGUIViewIndex& index) const;
    bool IsSelected(const CGUIViewIndex& index) const;
    bool AddToSelection(const CGUIViewIndex& index);
    bool DeselectViewIndex(const CGUIViewIndex& index);
    void ClearSelection(bool bNotify);
    // Hides an open editor; the edited cell's control takes the focus back
    // when asked to.
    void EndEditing(bool bGiveFocus);
    CGUIObject* GetEditor() const { return m_Editor.Get(); }
    CGUIViewItem* GetEditedItem() const { return m_pEditedItem; }

    CGUIRepositionCompositeObject* GetHeader() const { return m_pHeader; }
    CGUICompositeObject* GetBody() const { return m_pBody; }

protected:
    // The state of a row; null beyond the rows. The row's visibility may
    // change through it, so the count of visible rows is taken again.
    RowInfo* GetRowInfo(Qo_UInt32 uiRow)
    {
        m_bVisibleRowsCounted = false;
        return uiRow < m_Rows.size() ? &m_Rows[uiRow] : nullptr;
    }
    const RowInfo* GetRowInfo(Qo_UInt32 uiRow) const { return uiRow < m_Rows.size() ? &m_Rows[uiRow] : nullptr; }

private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();

    void InitFields();
    void CreateHeaderAndBody();
    void AttachScrollBars();
    float VerticalLine() const { return m_bVerticalGridLines ? m_fGridLineWidth : 0.0f; }
    float HorizontalLine() const { return m_bHorizontalGridLines ? m_fGridLineWidth : 0.0f; }
    // The control of the item, made when it has none yet.
    CGUIObject* ControlOf(CGUIViewItem* pItem);
    // The item's control and the item go.
    void DeleteViewItem(CGUIViewItem* pItem);
    // Places items of the column from the row on; f counts the visible rows
    // before that row.
    void PlaceColumnFrom(Qo_UInt32 uiViewColumn, Qo_UInt32 uiRow);
    // From the counts kept for every row, made again after a change of the
    // rows or of their visibility: every cell's place asks for it.
    Qo_UInt32 VisibleRowsBefore(Qo_UInt32 uiRow) const;
    void RemoveSelected(const CGUIViewIndex& index);
    // The range of visible rows (as counted by VisibleRowsBefore) whose
    // controls are made: those in sight and the margin.
    void VisibleRowsInSight(Qo_UInt32& uiFirst, Qo_UInt32& uiEnd) const;
    // The height of the body in the rows' count alone.
    float RowsHeight() const;

    CGUIRepositionCompositeObject* m_pHeader;
    CGUITableModel* m_pModel;
    CGUIViewItem* m_pEditedItem;
    CSafeGUIObjectPtr m_Editor;
    std::vector<ColumnInfo> m_Columns;
    std::vector<RowInfo> m_Rows;
    // The number of visible rows before each row (and after the last).
    mutable std::vector<Qo_UInt32> m_VisibleRowsBefore;
    mutable bool m_bVisibleRowsCounted = false;
    bool m_bControlsInSightOnly = false;
    // Set while the controls in sight are made or the size changes, when
    // the body's moves are no scrolls of the user's.
    bool m_bHoldSight = false;
    CViewItemGeneratorContainer m_Generators;
    CGUICompositeObject* m_pBody;
    Qo_UInt32 m_uiSelectionMode;
    std::vector<CGUIViewIndex> m_Selection;
    CGUIViewIndex m_Anchor;
    float m_fRowHeight;
    bool m_bHorizontalGridLines;
    bool m_bVerticalGridLines;
    FontResource_t m_HeaderFont;
    Qo_UInt32 m_uiHeaderTextColor;
    Qo_UInt32 m_uiHeaderColor;
    Qo_UInt32 m_uiGridLineColor;
    float m_fGridLineWidth;
    float m_fHeaderHeight;
    std::vector<Qo_UInt32> m_AutoResizeColumns;
    float m_fRememberedFreeWidth;
    float m_fViewItemsGap;
    float m_fViewItemsGapVertical;
    bool m_bSortByHeaderClick;
    ImageResource_t m_AscendingSortImage;
    ImageResource_t m_DescendingSortImage;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUITABLEVIEW_H

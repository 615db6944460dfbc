/*
 * Keeps layer records as text cells in a table model and converts them in both directions. Writing
 * goes through WriteRow, reading through CellText and LayerNumber, and the column enumeration ties
 * the two sides together. The selected row is cached in SelectionChanged, and updating and
 * removing work on that cached row. The model is shown by the base class and owned by this one, so
 * the order of attaching and deleting matters.
 */
#include "LayerConfigView.h"

#include "CGUIButton.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"

namespace
{
enum LayerColumn_t
{
    // The values are the model's column indices, so the model needs its columns in this order; a
    // new column goes before LAYER_COLUMN_COUNT.
    LAYER_COLUMN_ID = 0,
    LAYER_COLUMN_WIDTH = 1,
    LAYER_COLUMN_PADDED_WIDTH = 2,
    LAYER_COLUMN_HEIGHT = 3,
    LAYER_COLUMN_FORMAT = 4,
    LAYER_COLUMN_BUFFERS = 5,
    LAYER_COLUMN_COUNT = 6
};
const char* const LAYER_FORMAT_RGB565 = "RGB565";
const char* const LAYER_FORMAT_ARGB8888 = "ARGB8888";

CGUIModelItem* LayerCell(const Qo_String& text)
{
    return new CGUIModelItem(CGUIValue(text, CGUIValue::STRING), true, true);
}

Qo_UInt32 LayerNumber(const Qo_String& text)
{
    // The text is read as a signed number and then cast, so a result of -1 becomes 4294967295.
    return static_cast<Qo_UInt32>(CGUIValue(text, CGUIValue::STRING).ToInt());
}
} // namespace

namespace qev
{

LayerConfigView::LayerConfigView(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : QEVTableView(pParent, fX, fY, fWidth, fHeight, objectID), m_iSelectedRow(-1), m_pEditButton(nullptr),
      m_pRemoveButton(nullptr)
{
    SetSelectionMode(SELECTION_ROWS);
    SetGridLines(true, false);
}

LayerConfigView::~LayerConfigView()
{
    // The cells go before the model that they show.
    SetModel(nullptr);
}

void LayerConfigView::SetLayerModel(CGUITableModel* pModel)
{
    // The view switches to the new model before reset deletes the old one; the other way round it
    // would still point to a deleted model.
    SetModel(pModel);
    m_pLayerModel.reset(pModel);
}

void LayerConfigView::SetButtons(CGUIButton* pEditButton, CGUIButton* pRemoveButton)
{
    m_pEditButton = pEditButton;
    m_pRemoveButton = pRemoveButton;
}

void LayerConfigView::ItemEdited(const CGUIViewIndex& index, const CGUIValue& value)
{
    // Edits in other columns are dropped here, so their cells keep their text.
    if (index.column == LAYER_COLUMN_ID)
        CGUITableView::ItemEdited(index, value);
}

void LayerConfigView::SelectionChanged()
{
    // In row mode all selected cells of a row share its number, so the first one is enough.
    m_iSelectedRow = GetSelection().empty() ? -1 : static_cast<int>(GetSelection().front().row);
    const bool bGrayedOut = m_iSelectedRow == -1;
    for (CGUIButton* pButton : {m_pEditButton, m_pRemoveButton})
        if (pButton != nullptr)
            pButton->SetGrayedOut(bGrayedOut);
}

Qo_String LayerConfigView::CellText(Qo_UInt32 uiRow, Qo_UInt32 uiColumn) const
{
    // No model, or a cell outside it, gives an empty text instead of an access. Within the model
    // every cell must hold an item, as the item is used unchecked.
    CGUITableModel* pModel = GetModel();
    if (pModel == nullptr || uiRow >= pModel->GetRowCount() || uiColumn >= pModel->GetColumnCount())
        return Qo_String();
    return pModel->GetItemAt(pModel->GetIndex(uiRow, uiColumn))->GetValue().ToString();
}

bool LayerConfigView::IsLayerIDUsed(Qo_UInt32 uiLayerID, int iExcludedRow) const
{
    CGUITableModel* pModel = GetModel();
    const Qo_UInt32 uiRows = pModel != nullptr ? pModel->GetRowCount() : 0;
    // IDs are compared as numbers. When row 2 with ID 5 is updated and keeps its ID, row 2 is
    // excluded and only a 5 in another row counts; -1 excludes nothing, as rows start at 0.
    for (Qo_UInt32 row = 0; row < uiRows; ++row)
        if (static_cast<int>(row) != iExcludedRow && LayerNumber(CellText(row, LAYER_COLUMN_ID)) == uiLayerID)
            return true;
    return false;
}

void LayerConfigView::WriteRow(Qo_UInt32 uiRow, const LayerInfo_t& layer)
{
    // Callers must have checked that there is a model and that the row exists.
    CGUITableModel& model = *GetModel();
    model.SetItem(uiRow, LAYER_COLUMN_ID, LayerCell(Qo_String(layer.uiLayerID)));
    model.SetItem(uiRow, LAYER_COLUMN_WIDTH, LayerCell(Qo_String(layer.uiWidth)));
    model.SetItem(uiRow, LAYER_COLUMN_PADDED_WIDTH, LayerCell(Qo_String(layer.uiLineWidth)));
    model.SetItem(uiRow, LAYER_COLUMN_HEIGHT, LayerCell(Qo_String(layer.uiHeight)));
    if (layer.uiColorFormat == COLOR_FORMAT_RGB565)
        model.SetItem(uiRow, LAYER_COLUMN_FORMAT, LayerCell(Qo_String(LAYER_FORMAT_RGB565)));
    else if (layer.uiColorFormat == COLOR_FORMAT_ARGB8888)
        model.SetItem(uiRow, LAYER_COLUMN_FORMAT, LayerCell(Qo_String(LAYER_FORMAT_ARGB8888)));
    model.SetItem(uiRow, LAYER_COLUMN_BUFFERS, LayerCell(Qo_String(layer.uiBufferCount)));
}

bool LayerConfigView::AddLayerConfig(const LayerInfo_t& layer)
{
    CGUITableModel* pModel = GetModel();
    // The check comes before AddRow, so a refused layer leaves no empty row behind.
    if (pModel == nullptr || IsLayerIDUsed(layer.uiLayerID, -1))
        return false;
    const Qo_UInt32 uiRow = pModel->AddRow();
    // Every cell holds a text, also a format cell left empty.
    for (Qo_UInt32 column = 0; column < LAYER_COLUMN_COUNT && column < pModel->GetColumnCount(); ++column)
        pModel->SetItem(uiRow, column, LayerCell(Qo_String()));
    WriteRow(uiRow, layer);
    return true;
}

bool LayerConfigView::UpdateSelectedLayerConfig(const LayerInfo_t& layer)
{
    CGUITableModel* pModel = GetModel();
    // The cached row is checked against the row count too, since the model may have shrunk since
    // the last selection change.
    if (pModel == nullptr || m_iSelectedRow < 0 || static_cast<Qo_UInt32>(m_iSelectedRow) >= pModel->GetRowCount() ||
        IsLayerIDUsed(layer.uiLayerID, m_iSelectedRow))
        return false;
    WriteRow(static_cast<Qo_UInt32>(m_iSelectedRow), layer);
    return true;
}

LayerInfo_t LayerConfigView::GetLayerConfig(Qo_UInt32 uiRow) const
{
    LayerInfo_t layer;
    layer.uiLayerID = LayerNumber(CellText(uiRow, LAYER_COLUMN_ID));
    layer.uiWidth = LayerNumber(CellText(uiRow, LAYER_COLUMN_WIDTH));
    layer.uiLineWidth = LayerNumber(CellText(uiRow, LAYER_COLUMN_PADDED_WIDTH));
    layer.uiHeight = LayerNumber(CellText(uiRow, LAYER_COLUMN_HEIGHT));
    // A text that is neither of the two names leaves the format that a new record starts with.
    const Qo_String format = CellText(uiRow, LAYER_COLUMN_FORMAT);
    if (format == Qo_String(LAYER_FORMAT_RGB565))
        layer.uiColorFormat = COLOR_FORMAT_RGB565;
    else if (format == Qo_String(LAYER_FORMAT_ARGB8888))
        layer.uiColorFormat = COLOR_FORMAT_ARGB8888;
    layer.uiBufferCount = LayerNumber(CellText(uiRow, LAYER_COLUMN_BUFFERS));
    return layer;
}

void LayerConfigView::RemoveSelectedLayerConfig()
{
    CGUITableModel* pModel = GetModel();
    if (pModel == nullptr || m_iSelectedRow < 0)
        return;
    pModel->RemoveRow(static_cast<Qo_UInt32>(m_iSelectedRow));
    // Called directly so that the cached row and the two buttons match the selection that is left
    // after the removal.
    SelectionChanged();
}

} // namespace qev

#ifndef LAYERCONFIGVIEW_H
#define LAYERCONFIGVIEW_H

#include "CGfxEnv.h"
#include "QEVTableView.h"

#include <memory>

class CGUIButton;
class CGUITableModel;

namespace qev
{

// The table of an export configuration's display layers, one row per layer:
// ID, width, padded width, height, colour format ("RGB565" or "ARGB8888")
// and buffer count, each as text. It turns rows into the graphics
// environment's layer records and back, keeps layer IDs unique and grays out
// the owner's edit and remove buttons while no row is selected. The owner
// hands it the model, which the view deletes.
class LayerConfigView : public QEVTableView
{
public:
    static constexpr Qo_UInt32 COLOR_FORMAT_RGB565 = 0x2000000u;
    static constexpr Qo_UInt32 COLOR_FORMAT_ARGB8888 = 0x4000000u;

    LayerConfigView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& objectID);
    ~LayerConfigView() override;

    // Only the layer ID may be edited in place.
    void ItemEdited(const CGUIViewIndex& index, const CGUIValue& value) override;
    // The selected row follows the first selected cell.
    void SelectionChanged() override;

    // The view owns the model from now on (the one before is deleted).
    void SetLayerModel(CGUITableModel* pModel);
    // Not owned; grayed out while no row is selected.
    void SetButtons(CGUIButton* pEditButton, CGUIButton* pRemoveButton);
    // -1 while no row is selected.
    int GetSelectedRow() const { return m_iSelectedRow; }

    // A new last row; false, changing nothing, when a row has the layer's ID.
    bool AddLayerConfig(const LayerInfo_t& layer);
    // The selected row takes the layer; false when another row has its ID.
    bool UpdateSelectedLayerConfig(const LayerInfo_t& layer);
    // A new layer record with the row's fields.
    LayerInfo_t GetLayerConfig(Qo_UInt32 uiRow) const;
    // A row other than the excluded one (-1: none) has the ID.
    bool IsLayerIDUsed(Qo_UInt32 uiLayerID, int iExcludedRow) const;
    void RemoveSelectedLayerConfig();

private:
    // The row's cells from the layer; an unknown colour format keeps the
    // row's format cell.
    void WriteRow(Qo_UInt32 uiRow, const LayerInfo_t& layer);
    Qo_String CellText(Qo_UInt32 uiRow, Qo_UInt32 uiColumn) const;

    int m_iSelectedRow;
    CGUIButton* m_pEditButton;
    CGUIButton* m_pRemoveButton;
    std::unique_ptr<CGUITableModel> m_pLayerModel;
};

} // namespace qev

#endif

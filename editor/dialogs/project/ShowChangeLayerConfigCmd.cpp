/*
 * Prepares the layer window before the base command shows it: Do reads the selected row of the
 * settings table, writes its values into the fields, selects the colour format and gives OK its
 * command. One window serves both adding and changing, so each show sets these again.
 */
#include "ShowChangeLayerConfigCmd.h"

#include "AddLayerConfigCmd.h"
#include "ApplyLayerConfigCmd.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "ChangeLayerConfigDialog.h"
#include "DialogManager.h"
#include "EditLayerConfigCmd.h"
#include "LayerConfigView.h"
#include "SettingsLayerTable.h"

namespace
{
using Dialog_t = qev::ChangeLayerConfigDialog;

// The fields in the order of the record's numbers below.
constexpr ObjectHandle_t LAYER_FIELDS[] = {Dialog_t::ID_FIELD_ID, Dialog_t::WIDTH_FIELD_ID,
                                           Dialog_t::PADDED_WIDTH_FIELD_ID, Dialog_t::HEIGHT_FIELD_ID,
                                           Dialog_t::BUFFER_COUNT_FIELD_ID};
} // namespace

qev::ShowChangeLayerConfigCmd::ShowChangeLayerConfigCmd(bool bAdd)
    : ShowModalDialogCmd(ChangeLayerConfigDialog::DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW), m_bAdd(bAdd)
{
}

qev::ShowChangeLayerConfigCmd::~ShowChangeLayerConfigCmd() = default;

void qev::ShowChangeLayerConfigCmd::Do()
{
    LayerConfigView* pTable = SettingsLayerTable::Find();
    if (pTable == nullptr)
        return;
    if (CGUICompositeObject* pWindow = SettingsLayerTable::FindLayerWindow())
    {
        CGUIComboBox& formats = ApplyLayerConfigCmd::FormatComboBox(*pWindow);
        auto* pOk = dynamic_cast<CGUIBaseButton*>(pWindow->GetObjectByID(Dialog_t::OK_BUTTON_ID, false));
        const int iRow = pTable->GetSelectedRow();
        // Adding, or changing with no row selected (a negative index), works on a default
        // LayerInfo_t, so the table is never asked for a negative row.
        const LayerInfo_t layer = !m_bAdd && iRow >= 0 ? pTable->GetLayerConfig(static_cast<Qo_UInt32>(iRow))
                                                       : LayerInfo_t();
        // The order must match LAYER_FIELDS, since the loop pairs the two by index: numbers[2],
        // the line width, goes into the padded-width field.
        const Qo_UInt32 numbers[] = {layer.uiLayerID, layer.uiWidth, layer.uiLineWidth, layer.uiHeight,
                                     layer.uiBufferCount};
        for (size_t i = 0; i < sizeof(LAYER_FIELDS) / sizeof(LAYER_FIELDS[0]); ++i)
            if (auto* pField = dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(LAYER_FIELDS[i], false)))
                pField->SetText(m_bAdd ? Qo_String() : Qo_String(static_cast<unsigned>(numbers[i])));
        // A record in neither of the two formats leaves the combo box at its earlier selection.
        if (m_bAdd)
            formats.SetSelection(Dialog_t::RGB565_INDEX);
        else if (layer.uiColorFormat == LayerConfigView::COLOR_FORMAT_RGB565)
            formats.SetSelection(Dialog_t::RGB565_INDEX);
        else if (layer.uiColorFormat == LayerConfigView::COLOR_FORMAT_ARGB8888)
            formats.SetSelection(Dialog_t::ARGB8888_INDEX);
        // The edit command takes the row number read above, so it stays with that row even if the
        // table's selection changes later.
        if (pOk != nullptr)
            pOk->SetCommand(m_bAdd ? NSmartPtr::SharedPtr<CGUICommand>(new AddLayerConfigCmd())
                                   : NSmartPtr::SharedPtr<CGUICommand>(new EditLayerConfigCmd(iRow)));
    }
    ShowModalDialogCmd::Do();
}

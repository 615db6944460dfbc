/*
 * Carries a layer record from the open layer dialog to the settings window's layer table. Do finds
 * both, ReadLayer builds the record from the number fields and the combo box, and the subclass's
 * Apply hands it over. The result of Apply decides the end: true redraws the table and hides the
 * dialog, false shows a warning.
 */
#include "ApplyLayerConfigCmd.h"

#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "ChangeLayerConfigDialog.h"
#include "LayerConfigView.h"
#include "MessageBoxCmd.h"
#include "SettingsLayerTable.h"

namespace
{
using Dialog_t = qev::ChangeLayerConfigDialog;

// The system's own words for a refused layer.
const char* const LAYER_ID_TAKEN = "ID already exists";
const char* const LAYER_OK = "OK";

// A missing field, or an object of another type under the ID, reads as 0 and raises no error.
Qo_UInt32 FieldNumber(CGUICompositeObject& window, ObjectHandle_t fieldID)
{
    auto* pField = dynamic_cast<CGUIBaseInputField*>(window.GetObjectByID(fieldID, false));
    unsigned uiValue = 0;
    // Digits followed by anything else give the digits' value.
    if (pField != nullptr)
        pField->GetText().ToUInt(uiValue);
    return uiValue;
}
} // namespace

qev::ApplyLayerConfigCmd::ApplyLayerConfigCmd() : HideModalDialogCmd(ChangeLayerConfigDialog::DIALOG_ID) {}

qev::ApplyLayerConfigCmd::~ApplyLayerConfigCmd() = default;

CGUIComboBox& qev::ApplyLayerConfigCmd::FormatComboBox(CGUICompositeObject& window)
{
    auto* pFormats = dynamic_cast<CGUIComboBox*>(
        window.GetAndCheckObjectByID(Dialog_t::COLOR_FORMAT_COMBO_ID, Qo_String("type combobox")));
    // Catches an object that has the right ID but is no combo box.
    if (pFormats == nullptr)
    {
        LogError("ApplyLayerConfigCmd: The type combobox is no combo box.\n");
        throw CGUIException();
    }
    return *pFormats;
}

LayerInfo_t qev::ApplyLayerConfigCmd::ReadLayer(CGUICompositeObject& window)
{
    // Fetched first, so a missing combo box throws before any field is read.
    const CGUIComboBox& formats = FormatComboBox(window);
    LayerInfo_t layer;
    layer.uiLayerID = FieldNumber(window, Dialog_t::ID_FIELD_ID);
    layer.uiWidth = FieldNumber(window, Dialog_t::WIDTH_FIELD_ID);
    layer.uiLineWidth = FieldNumber(window, Dialog_t::PADDED_WIDTH_FIELD_ID);
    layer.uiHeight = FieldNumber(window, Dialog_t::HEIGHT_FIELD_ID);
    layer.uiBufferCount = FieldNumber(window, Dialog_t::BUFFER_COUNT_FIELD_ID);
    switch (formats.GetSelection())
    {
    case Dialog_t::RGB565_INDEX:
        layer.uiColorFormat = LayerConfigView::COLOR_FORMAT_RGB565;
        break;
    case Dialog_t::ARGB8888_INDEX:
        layer.uiColorFormat = LayerConfigView::COLOR_FORMAT_ARGB8888;
        break;
    // Any other index, such as that of an empty selection, gives format 0, and the record still
    // goes to the table.
    default:
        layer.uiColorFormat = 0;
        break;
    }
    return layer;
}

bool qev::ApplyLayerConfigCmd::CanApply() const
{
    return true;
}

void qev::ApplyLayerConfigCmd::Do()
{
    LayerConfigView* pTable = SettingsLayerTable::Find();
    CGUICompositeObject* pWindow = SettingsLayerTable::FindLayerWindow();
    if (pTable == nullptr || !CanApply() || pWindow == nullptr)
        return;
    if (Apply(*pTable, ReadLayer(*pWindow)))
    {
        pTable->InvalidateArea();
        // The qualified name calls the base version, which hides the dialog; a plain Do() would
        // call this method again.
        HideModalDialogCmd::Do();
        return;
    }
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, Qo_String(), Qo_String(LAYER_ID_TAKEN), Qo_String(LAYER_OK),
                          NSmartPtr::SharedPtr<CGUICommand>())));
}

/*
 * Lays out the layer dialog in its constructor: the window first, then three rows of labels and
 * fields in its client area, the two buttons and the keyboard order. Within a row each x position
 * comes from the control to the left, so the controls have to be created from left to right.
 * ApplyLayerConfigCmd later finds the fields by the IDs given here.
 */
#include "ChangeLayerConfigDialog.h"

#include "AddLayerConfigCmd.h"
#include "CGUIBaseTextField.h"
#include "CGUIComboBox.h"
#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "DialogControlBuilder.h"
#include "HideModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

namespace
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

// A title bar with a close button that moves the window.
constexpr Qo_UInt32 LAYER_WINDOW_FLAGS = 0x211;
constexpr Qo_Int32 TITLE_TEXT_ID = 543;
constexpr float LAYER_LABEL_WIDTH = 95.0f;
constexpr float LAYER_FIELD_WIDTH = 95.0f;
constexpr float LAYER_ROW_GAP = 8.0f;
constexpr float LAYER_MARGIN = qev::DialogControlBuilder::GAP;
} // namespace

qev::ChangeLayerConfigDialog::ChangeLayerConfigDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                      const float& fY, const float& fWidth, const float& fHeight,
                                                      const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    Window* pWindow =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT_ID, dialogID, LAYER_WINDOW_FLAGS);
    m_pMainObject = pWindow;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    const DialogControlBuilder build;

    // A label and the field right of it; the next pair starts right of the
    // field.
    const auto pair = [&](float fX, float fY, Qo_Int32 iTextID, ObjectHandle_t fieldID) {
        // Here fX and fY are positions in the client area; they hide the constructor's parameters
        // of the same names, which place the window.
        CGUIBaseTextField* pLabel = build.Label(pClient, fX, fY, LAYER_LABEL_WIDTH, iTextID);
        return build.Input(pClient, DialogControlBuilder::RightOf(pLabel), fY, LAYER_FIELD_WIDTH, fieldID);
    };
    const float fFirstRow = LAYER_MARGIN;
    // Each row starts ROW_HEIGHT + 8 below the one before, so the third lies two such steps under
    // the margin.
    const float fSecondRow = fFirstRow + DialogControlBuilder::ROW_HEIGHT + LAYER_ROW_GAP;
    const float fThirdRow = fSecondRow + DialogControlBuilder::ROW_HEIGHT + LAYER_ROW_GAP;
    CGUIInputField* pID = pair(LAYER_MARGIN, fFirstRow, 544, ID_FIELD_ID);
    CGUIInputField* pWidth = pair(LAYER_MARGIN, fSecondRow, 545, WIDTH_FIELD_ID);
    pair(DialogControlBuilder::RightOf(pWidth), fSecondRow, 546, PADDED_WIDTH_FIELD_ID);
    CGUIInputField* pHeight = pair(LAYER_MARGIN, fThirdRow, 547, HEIGHT_FIELD_ID);

    // Built by hand because the helper above makes input fields only; it shares the first row with
    // the ID.
    CGUIBaseTextField* pFormatLabel =
        build.Label(pClient, DialogControlBuilder::RightOf(pID), fFirstRow, LAYER_LABEL_WIDTH, 548);
    CGUIComboBox* pFormats = build.Combo(pClient, DialogControlBuilder::RightOf(pFormatLabel), fFirstRow,
                                         LAYER_FIELD_WIDTH, COLOR_FORMAT_COMBO_ID);
    // The order has to match RGB565_INDEX (0) and ARGB8888_INDEX (1), since ReadLayer turns the
    // selected index, not the text, into the colour format.
    ControlHelpers::FillComboBox(pFormats, {Qo_String("RGB565"), Qo_String("ARGB8888")}, Qo_String("RGB565"));
    pair(DialogControlBuilder::RightOf(pHeight), fThirdRow, 549, BUFFER_COUNT_FIELD_ID);

    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, Command_t(new AddLayerConfigCmd()),
                                        Command_t(new HideModalDialogCmd(dialogID)), 6, 3);
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, OK_BUTTON_ID);
    // Listed row by row from left to right, not by number: the combo box (498) follows the ID
    // field (494) because it stands beside it.
    for (const ObjectHandle_t objectID : {ID_FIELD_ID, COLOR_FORMAT_COMBO_ID, WIDTH_FIELD_ID, PADDED_WIDTH_FIELD_ID,
                                          HEIGHT_FIELD_ID, BUFFER_COUNT_FIELD_ID})
        pKeys->AddObjectID(objectID);
    pClient->SetBehaviour(pKeys);
}

qev::ChangeLayerConfigDialog::~ChangeLayerConfigDialog() = default;

/*
 * Builds the complete window for importing texts in its constructor: language combo box, radio
 * buttons, explanation, file row, then OK and Cancel. After that the class does nothing more
 * itself; the work passes to the commands and behaviours attached here. OK and Cancel receive
 * object IDs instead of pointers, so the IDs in the header are what ties window and commands
 * together. The radio group has to exist before its buttons can be looked up and given their
 * behaviours.
 */
#include "ImportLanguageDialog.h"

#include "CGUIComboBox.h"
#include "ControlHelpers.h"
#include "HideModalDialogCmd.h"
#include "ImportLangRadioBHVR.h"
#include "ImportLanguageSetCmd.h"
#include "LanguageDialogControls.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

namespace
{
// Numbers of texts, not the texts themselves. OK (6), Cancel (3) and the ellipsis (373) have the
// same numbers in the other import dialogs that use them, so rewording one of those texts shows
// there too.
constexpr Qo_Int32 IMPORT_LANGUAGE_TITLE_TEXT = 156;
constexpr Qo_Int32 IMPORT_LANGUAGE_ONE_TEXT = 157;
constexpr Qo_Int32 IMPORT_LANGUAGE_ALL_TEXT = 158;
constexpr Qo_Int32 IMPORT_LANGUAGE_COMBO_LABEL_TEXT = 159;
constexpr Qo_Int32 IMPORT_LANGUAGE_EXPLANATION_TEXT = 160;
constexpr Qo_Int32 IMPORT_LANGUAGE_FILE_LABEL_TEXT = 161;
constexpr Qo_Int32 IMPORT_LANGUAGE_ELLIPSIS_TEXT = 373;
constexpr Qo_Int32 IMPORT_LANGUAGE_OK_TEXT = 6;
constexpr Qo_Int32 IMPORT_LANGUAGE_CANCEL_TEXT = 3;
// A movable title bar with its close button.
constexpr Qo_UInt32 IMPORT_LANGUAGE_WINDOW_FLAGS = 0x211u;
constexpr float IMPORT_LANGUAGE_LEFT = 10.0f;
constexpr float IMPORT_LANGUAGE_ROW_HEIGHT = 22.0f;
constexpr float IMPORT_LANGUAGE_COMBO_LABEL_Y = 10.0f;
constexpr float IMPORT_LANGUAGE_COMBO_LABEL_WIDTH = 165.0f;
constexpr float IMPORT_LANGUAGE_MODES_Y = 40.0f;
// Two rows of 22, one for each radio button.
constexpr float IMPORT_LANGUAGE_MODES_HEIGHT = 44.0f;
constexpr float IMPORT_LANGUAGE_EXPLANATION_Y = 100.0f;
constexpr float IMPORT_LANGUAGE_EXPLANATION_WIDTH = 340.0f;
// The explanation breaks into lines down to the file name's label.
constexpr float IMPORT_LANGUAGE_EXPLANATION_HEIGHT = 50.0f;
constexpr float IMPORT_LANGUAGE_FILE_LABEL_Y = 160.0f;
constexpr float IMPORT_LANGUAGE_FILE_LABEL_WIDTH = 95.0f;
constexpr float IMPORT_LANGUAGE_FILE_Y = 190.0f;
constexpr float IMPORT_LANGUAGE_FILE_WIDTH = 340.0f;
// The file field ends at 10 + 340 = 350; a gap of 10 puts the button at 360, and it ends at 385. A
// wider field has to move this value along.
constexpr float IMPORT_LANGUAGE_ELLIPSIS_X = 360.0f;
constexpr float IMPORT_LANGUAGE_ELLIPSIS_WIDTH = 25.0f;
} // namespace

qev::ImportLanguageDialog::ImportLanguageDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    Window* pWindow = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, IMPORT_LANGUAGE_TITLE_TEXT,
                                                   dialogID, IMPORT_LANGUAGE_WINDOW_FLAGS);
    // Stored before the client area is checked, so that the early return still leaves the dialog
    // with its window, only without controls.
    m_pMainObject = pWindow;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    if (pClient == nullptr)
        return;
    // Only the radio group uses the measured width. It starts at 10 and is 10 narrower than the
    // client area, so it ends at the right edge: 390 wide in a client area of 400. The other
    // controls placed here have fixed sizes.
    const float fClientWidth = pClient->GetWidth();

    ControlHelpers::CreateTextField(pClient, IMPORT_LANGUAGE_LEFT, IMPORT_LANGUAGE_COMBO_LABEL_Y,
                                    IMPORT_LANGUAGE_COMBO_LABEL_WIDTH, IMPORT_LANGUAGE_ROW_HEIGHT,
                                    IMPORT_LANGUAGE_COMBO_LABEL_TEXT, false);
    // The helper gets no position, so the place of the box is decided there and has to fit beside
    // the label, which ends at 10 + 165 = 175.
    CGUIComboBox* pLanguages = LanguageDialogControls::CreateLanguageComboBox(pClient, LANGUAGE_COMBO_BOX_ID);
    pLanguages->SetInputActionType(0);
    // The focus order below enters the combo box through its header, so the header has to accept
    // the focus.
    pLanguages->SetHeaderFocussable(true);

    CGUICompositeObject* pModes = ControlHelpers::CreateRadioGroup(
        pClient,
        {{IMPORT_LANGUAGE_ONE_TEXT, true, ONE_LANGUAGE_BUTTON_ID},
         {IMPORT_LANGUAGE_ALL_TEXT, false, ALL_LANGUAGES_BUTTON_ID}},
        IMPORT_LANGUAGE_LEFT, IMPORT_LANGUAGE_MODES_Y, fClientWidth - IMPORT_LANGUAGE_LEFT,
        IMPORT_LANGUAGE_MODES_HEIGHT, true, 0);
    // The flag tells the two kinds apart: true belongs to the one-language button, false to the
    // all-languages button. It has to agree with the button whose ID is looked up on the same
    // line.
    new ImportLangRadioBHVR(pModes->GetObjectByID(ONE_LANGUAGE_BUTTON_ID, false), true);
    new ImportLangRadioBHVR(pModes->GetObjectByID(ALL_LANGUAGES_BUTTON_ID, false), false);

    ControlHelpers::CreateTextField(pClient, IMPORT_LANGUAGE_LEFT, IMPORT_LANGUAGE_EXPLANATION_Y,
                                    IMPORT_LANGUAGE_EXPLANATION_WIDTH, IMPORT_LANGUAGE_EXPLANATION_HEIGHT,
                                    IMPORT_LANGUAGE_EXPLANATION_TEXT, true);
    ControlHelpers::CreateTextField(pClient, IMPORT_LANGUAGE_LEFT, IMPORT_LANGUAGE_FILE_LABEL_Y,
                                    IMPORT_LANGUAGE_FILE_LABEL_WIDTH, IMPORT_LANGUAGE_ROW_HEIGHT,
                                    IMPORT_LANGUAGE_FILE_LABEL_TEXT, false);
    ControlHelpers::CreateInputField(pClient, IMPORT_LANGUAGE_LEFT, IMPORT_LANGUAGE_FILE_Y,
                                     IMPORT_LANGUAGE_FILE_WIDTH, FILE_FIELD_ID, Qo_String());
    // The show command gives it the chooser of the selected kind.
    ControlHelpers::CreateButton(pClient, IMPORT_LANGUAGE_ELLIPSIS_X, IMPORT_LANGUAGE_FILE_Y,
                                 IMPORT_LANGUAGE_ELLIPSIS_WIDTH, IMPORT_LANGUAGE_ROW_HEIGHT,
                                 IMPORT_LANGUAGE_ELLIPSIS_TEXT, ELLIPSIS_BUTTON_ID, Qo_String(),
                                 ControlHelpers::Command_t());

    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID,
                                        ControlHelpers::Command_t(new ImportLanguageSetCmd(LANGUAGE_COMBO_BOX_ID)),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(dialogID)),
                                        IMPORT_LANGUAGE_OK_TEXT, IMPORT_LANGUAGE_CANCEL_TEXT);
    ControlHelpers::LinkFocus(ELLIPSIS_BUTTON_ID, CANCEL_BUTTON_ID);
    // The IDs follow the controls from top to bottom, with HEADER_ID standing for the combo box. A
    // new control that takes input needs its ID at the matching place in this list.
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, 0);
    for (ObjectHandle_t id : {LanguageDialogControls::HEADER_ID, ONE_LANGUAGE_BUTTON_ID, ALL_LANGUAGES_BUTTON_ID,
                              FILE_FIELD_ID, ELLIPSIS_BUTTON_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

qev::ImportLanguageDialog::~ImportLanguageDialog() = default;

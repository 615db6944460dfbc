/*
 * Builds the language export window in one constructor and wires its controls together by object
 * ID. The mode buttons switch the language combo box through their behaviours, and the file
 * dialog's command writes the chosen name into the file field. The window and its client area come
 * first because every control is placed in them, and behaviours are added only after the buttons
 * they decorate.
 */
#include "ExportLanguageDialog.h"

#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "ExportLangFileDlgButtonBHVR.h"
#include "ExportLangRadioBHVR.h"
#include "ExportLanguageSetCmd.h"
#include "FileDialogActionCmd.h"
#include "HideModalDialogCmd.h"
#include "LanguageDialogControls.h"
#include "MessageBoxCmd.h"
#include "ShowSaveFileDlgCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

namespace
{
// Text numbers; the strings are looked up when a control or a file type is made.
constexpr Qo_Int32 EXPORT_LANGUAGE_TITLE_TEXT = 167;
constexpr Qo_Int32 EXPORT_LANGUAGE_ONE_TEXT = 168;
constexpr Qo_Int32 EXPORT_LANGUAGE_ALL_TEXT = 169;
constexpr Qo_Int32 EXPORT_LANGUAGE_FILE_LABEL_TEXT = 170;
constexpr Qo_Int32 EXPORT_LANGUAGE_ALL_FILES_TEXT = 794;
constexpr Qo_Int32 EXPORT_LANGUAGE_ELLIPSIS_TEXT = 373;
constexpr Qo_Int32 EXPORT_LANGUAGE_OK_TEXT = 6;
constexpr Qo_Int32 EXPORT_LANGUAGE_CANCEL_TEXT = 3;
// A movable title bar without close button: Cancel and Escape end it.
constexpr Qo_UInt32 EXPORT_LANGUAGE_WINDOW_FLAGS = 0x201u;
constexpr float EXPORT_LANGUAGE_LEFT = 10.0f;
constexpr float EXPORT_LANGUAGE_MODES_Y = 10.0f;
constexpr float EXPORT_LANGUAGE_MODES_HEIGHT = 44.0f;
constexpr float EXPORT_LANGUAGE_LABEL_Y = 96.0f;
constexpr float EXPORT_LANGUAGE_LABEL_WIDTH = 130.0f;
constexpr float EXPORT_LANGUAGE_ROW_HEIGHT = 22.0f;
constexpr float EXPORT_LANGUAGE_FILE_Y = 126.0f;
// The field spans 10 to 350, which leaves a gap of 10 before the ellipsis button at 360 that ends
// at 385.
constexpr float EXPORT_LANGUAGE_FILE_WIDTH = 340.0f;
constexpr float EXPORT_LANGUAGE_ELLIPSIS_X = 360.0f;
constexpr float EXPORT_LANGUAGE_ELLIPSIS_WIDTH = 25.0f;
} // namespace

qev::ExportLanguageDialog::ExportLanguageDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    Window* pWindow = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, EXPORT_LANGUAGE_TITLE_TEXT,
                                                   dialogID, EXPORT_LANGUAGE_WINDOW_FLAGS);
    // Stored before the client area is checked, so even a window without controls is known to the
    // base class.
    m_pMainObject = pWindow;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    if (pClient == nullptr)
        return;
    const float fClientWidth = pClient->GetWidth();

    // The modes take the room left of the language's combo box, which
    // stands at their top right.
    const CGUIComboBox* pLanguages = LanguageDialogControls::CreateLanguageComboBox(pClient, LANGUAGE_COMBO_BOX_ID);
    // In a client area 400 wide the combo box starts at 260, so the modes get 260 - 20 = 240 and
    // span 10 to 250, which keeps a margin of 10 on both sides.
    const float fModesWidth = pLanguages != nullptr ? pLanguages->GetXPos() - 2.0f * EXPORT_LANGUAGE_LEFT
                                                    : fClientWidth - EXPORT_LANGUAGE_LEFT;
    // One language starts selected, which fits the combo box as created: it is enabled, so no
    // first call to EnableLanguageComboBox is needed.
    CGUICompositeObject* pModes = ControlHelpers::CreateRadioGroup(
        pClient,
        {{EXPORT_LANGUAGE_ONE_TEXT, true, ONE_LANGUAGE_BUTTON_ID},
         {EXPORT_LANGUAGE_ALL_TEXT, false, ALL_LANGUAGES_BUTTON_ID}},
        EXPORT_LANGUAGE_LEFT, EXPORT_LANGUAGE_MODES_Y, fModesWidth, EXPORT_LANGUAGE_MODES_HEIGHT, true, 0);
    // The group has to exist by now, as both buttons are fetched from it by ID. The flag must
    // match the button: true enables the combo box, false disables it.
    new ExportLangRadioBHVR(pModes->GetObjectByID(ONE_LANGUAGE_BUTTON_ID, false), true);
    new ExportLangRadioBHVR(pModes->GetObjectByID(ALL_LANGUAGES_BUTTON_ID, false), false);

    ControlHelpers::CreateTextField(pClient, EXPORT_LANGUAGE_LEFT, EXPORT_LANGUAGE_LABEL_Y,
                                    EXPORT_LANGUAGE_LABEL_WIDTH, EXPORT_LANGUAGE_ROW_HEIGHT,
                                    EXPORT_LANGUAGE_FILE_LABEL_TEXT, false);
    ControlHelpers::CreateInputField(pClient, EXPORT_LANGUAGE_LEFT, EXPORT_LANGUAGE_FILE_Y,
                                     EXPORT_LANGUAGE_FILE_WIDTH, FILE_FIELD_ID, Qo_String());
    // Until a mode is clicked the save dialog offers language files and
    // every file, without a proposed name.
    std::vector<QEVFileDialog::FileType_t> fileTypes;
    fileTypes.push_back({MessageBoxCmd::Text(LANGUAGE_FILES_TEXT), LanguageDialogControls::FilePatterns(true)});
    fileTypes.push_back({MessageBoxCmd::Text(EXPORT_LANGUAGE_ALL_FILES_TEXT), {Qo_String("*.*")}});
    CGUIButton* pEllipsis = ControlHelpers::CreateButton(
        pClient, EXPORT_LANGUAGE_ELLIPSIS_X, EXPORT_LANGUAGE_FILE_Y, EXPORT_LANGUAGE_ELLIPSIS_WIDTH,
        EXPORT_LANGUAGE_ROW_HEIGHT, EXPORT_LANGUAGE_ELLIPSIS_TEXT, ELLIPSIS_BUTTON_ID, Qo_String(),
        ControlHelpers::Command_t(new ShowSaveFileDlgCmd(
            NSmartPtr::SharedPtr<FileDialogActionCmd>(
                new FileDialogActionCmd(FILE_FIELD_ID, NSmartPtr::SharedPtr<CGUICommand>())),
            fileTypes, Qo_String())));
    new ExportLangFileDlgButtonBHVR(pEllipsis);

    // The export command gets neither mode nor file name here; Cancel's command gets the ID of the
    // window to hide.
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID,
                                        ControlHelpers::Command_t(new ExportLanguageSetCmd()),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(dialogID)),
                                        EXPORT_LANGUAGE_OK_TEXT, EXPORT_LANGUAGE_CANCEL_TEXT);
    ControlHelpers::LinkFocus(OK_BUTTON_ID, CANCEL_BUTTON_ID);
    // The first ID names the button that Escape triggers, here Cancel.
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, OK_BUTTON_ID);
    // The order of this list is the tab order and follows the layout from the modes down to the
    // buttons. The combo box is represented by the ID of its header, so LANGUAGE_COMBO_BOX_ID does
    // not belong here.
    for (ObjectHandle_t id : {ONE_LANGUAGE_BUTTON_ID, ALL_LANGUAGES_BUTTON_ID, LanguageDialogControls::HEADER_ID,
                              FILE_FIELD_ID, ELLIPSIS_BUTTON_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

qev::ExportLanguageDialog::~ExportLanguageDialog() = default;

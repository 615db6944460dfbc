/*
 * Prepares a button's save-dialog command anew at each click from the state of the dialog's other
 * controls. Mode button and combo box are looked up by object ID every time, so the behaviour
 * keeps no pointers to them.
 */
#include "ExportLangFileDlgButtonBHVR.h"

#include "ApplicationObjects.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIComboBox.h"
#include "ExportLanguageDialog.h"
#include "FileDialogActionCmd.h"
#include "LanguageDialogControls.h"
#include "MessageBoxCmd.h"
#include "ShowSaveFileDlgCmd.h"

qev::ExportLangFileDlgButtonBHVR::ExportLangFileDlgButtonBHVR(CGUIObject* pButton) : CGUIBehaviourDecorator(pButton)
{
}

qev::ExportLangFileDlgButtonBHVR::~ExportLangFileDlgButtonBHVR() = default;

bool qev::ExportLangFileDlgButtonBHVR::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    auto* pButton = dynamic_cast<CGUIBaseButton*>(GetAssociatedObject());
    if (pButton == nullptr)
        return false;
    const auto* pOneLanguage =
        ApplicationObjects::FindAs<CGUIBaseCheckBox>(ExportLanguageDialog::ONE_LANGUAGE_BUTTON_ID);
    auto* pLanguages = ApplicationObjects::FindAs<CGUIComboBox>(ExportLanguageDialog::LANGUAGE_COMBO_BOX_ID);
    const Qo_String description = MessageBoxCmd::Text(ExportLanguageDialog::LANGUAGE_FILES_TEXT);
    // A missing mode button counts as all languages, so the proposal then is a table.
    const bool bOneLanguage = pOneLanguage != nullptr && pOneLanguage->IsSelected();
    Qo_String fileName;
    // With "German" selected the proposal is "German.lng"; without a combo box only ".lng"
    // remains.
    if (bOneLanguage)
        fileName = (pLanguages != nullptr ? pLanguages->GetSelectedItemString() : Qo_String()) + ".lng";
    else
        fileName = description + ".csv";
    std::vector<QEVFileDialog::FileType_t> fileTypes;
    fileTypes.push_back({description, LanguageDialogControls::FilePatterns(bOneLanguage)});
    pButton->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ShowSaveFileDlgCmd(
        NSmartPtr::SharedPtr<FileDialogActionCmd>(new FileDialogActionCmd(
            ExportLanguageDialog::FILE_FIELD_ID, NSmartPtr::SharedPtr<CGUICommand>())),
        fileTypes, fileName)));
    // False leaves the click to the button, which then runs the command just set.
    return false;
}

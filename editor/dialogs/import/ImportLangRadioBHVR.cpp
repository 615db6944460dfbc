/*
 * Adapts the language import dialog to the radio button that was clicked, by switching the
 * language combo box and giving the ellipsis button a new file chooser. The flag set at
 * construction steers both, so each radio button needs its own instance.
 */
#include "ImportLangRadioBHVR.h"

#include "ApplicationObjects.h"
#include "CGUIBaseButton.h"
#include "FileDialogActionCmd.h"
#include "ImportLanguageDialog.h"
#include "LanguageDialogControls.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ShowChooseFileDlgCmd.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace
{
constexpr Qo_Int32 IMPORT_LANGUAGE_FILES_TEXT = 162;
} // namespace

qev::ImportLangRadioBHVR::ImportLangRadioBHVR(CGUIObject* pRadioButton, bool bOneLanguage)
    : CGUIBehaviourDecorator(pRadioButton), m_bOneLanguage(bOneLanguage)
{
}

qev::ImportLangRadioBHVR::~ImportLangRadioBHVR() = default;

bool qev::ImportLangRadioBHVR::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    // This comes before the search for the ellipsis button, so the combo box is switched even if
    // that button is not found.
    LanguageDialogControls::EnableLanguageComboBox(ImportLanguageDialog::LANGUAGE_COMBO_BOX_ID, m_bOneLanguage);
    auto* pEllipsis = ApplicationObjects::FindAs<CGUIBaseButton>(ImportLanguageDialog::ELLIPSIS_BUTTON_ID);
    if (pEllipsis == nullptr)
        return false;
    std::vector<QEVFileDialog::FileType_t> fileTypes;
    fileTypes.push_back(
        {MessageBoxCmd::Text(IMPORT_LANGUAGE_FILES_TEXT), LanguageDialogControls::FilePatterns(m_bOneLanguage)});
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    // Without an editor or a workspace the chooser gets an empty start path and still opens.
    const Qo_String start = pWorkspace != nullptr ? pWorkspace->GetSettings()->GetImportPath() : Qo_String();
    // SetCommand() replaces the chooser of the previously clicked kind, so the file types match
    // the latest click.
    pEllipsis->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ShowChooseFileDlgCmd(
        NSmartPtr::SharedPtr<FileDialogActionCmd>(new FileDialogActionCmd(ImportLanguageDialog::FILE_FIELD_ID,
                                                                          NSmartPtr::SharedPtr<CGUICommand>())),
        fileTypes, start, 1, 0)));
    // False is returned on both paths so that the click still reaches the radio button.
    return false;
}

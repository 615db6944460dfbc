/*
 * Checks that the dialog's parts are there, fills its language list through the export dialog's
 * command and then builds a new file chooser command for the ellipsis button. File types and start
 * folder are worked out at every opening, so they follow the current selection and project
 * settings.
 */
#include "ShowImportLanguageDialogCmd.h"

#include "ApplicationObjects.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "FileDialogActionCmd.h"
#include "MessageBoxCmd.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowExportLanguageDialogCmd.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace qev
{

namespace
{
constexpr Qo_Int32 IMPORT_DIALOG_POSITION_MODE = 2;
// The descriptions of the chooser's file types.
constexpr int IMPORT_DIALOG_LANGUAGE_FILES_TEXT = 162;
constexpr int IMPORT_DIALOG_ALL_FILES_TEXT = 794;
} // namespace

ShowImportLanguageDialogCmd::ShowImportLanguageDialogCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, IMPORT_DIALOG_POSITION_MODE)
{
}

ShowImportLanguageDialogCmd::~ShowImportLanguageDialogCmd() = default;

void ShowImportLanguageDialogCmd::Do()
{
    CGUIBaseButton* pEllipsis = ApplicationObjects::FindAs<CGUIBaseButton>(ELLIPSIS_BUTTON_ID);
    // The order matters: the combo box is filled last, so a missing window or button leaves it
    // untouched.
    if (ApplicationObjects::Find(DIALOG_ID) == nullptr || pEllipsis == nullptr ||
        !ShowExportLanguageDialogCmd::FillLanguages(LANGUAGE_COMBO_BOX_ID))
        return;
    const CGUIBaseCheckBox* pOneLanguage = ApplicationObjects::FindAs<CGUIBaseCheckBox>(ONE_LANGUAGE_BUTTON_ID);
    // A missing one-language button counts as selected, so the language file types are offered.
    const bool bLanguageFiles = pOneLanguage == nullptr || pOneLanguage->IsSelected();
    std::vector<QEVFileDialog::FileType_t> fileTypes;
    fileTypes.push_back({MessageBoxCmd::Text(IMPORT_DIALOG_LANGUAGE_FILES_TEXT),
                         bLanguageFiles ? std::vector<Qo_String>{Qo_String("*.lng"), Qo_String("*.txt")}
                                        : std::vector<Qo_String>{Qo_String("*.csv")}});
    fileTypes.push_back({MessageBoxCmd::Text(IMPORT_DIALOG_ALL_FILES_TEXT), {Qo_String("*.*")}});
    // The workspace needs no null check here, because FillLanguages returned true, which it does
    // only with an open project.
    const Qo_String start = Workspace::GetOpenWorkspace()->GetSettings()->GetImportPath();
    pEllipsis->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ShowChooseFileDlgCmd(
        NSmartPtr::SharedPtr<FileDialogActionCmd>(
            new FileDialogActionCmd(PATH_FIELD_ID, NSmartPtr::SharedPtr<CGUICommand>())),
        fileTypes, start, 1, 0)));
    ShowModalDialogCmd::Do();
}

} // namespace qev

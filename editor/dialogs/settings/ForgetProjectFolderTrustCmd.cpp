/*
 * Finds the settings window and its trust table, has the user settings forget the answer for the
 * selected folder and refills the table, or does nothing if one of these is absent.
 */
#include "ForgetProjectFolderTrustCmd.h"

#include "CGUICompositeObject.h"
#include "DialogManager.h"
#include "FolderTrustView.h"
#include "SettingsDialog.h"
#include "UserSettings.h"

qev::ForgetProjectFolderTrustCmd::ForgetProjectFolderTrustCmd() : CGUICommand(0, 0, true) {}

qev::ForgetProjectFolderTrustCmd::~ForgetProjectFolderTrustCmd() = default;

void qev::ForgetProjectFolderTrustCmd::Do()
{
    CGUICompositeObject* pWindow = DialogManager::FindWindow(SettingsDialog::DIALOG_ID);
    auto* pTable = pWindow != nullptr
                       ? dynamic_cast<FolderTrustView*>(pWindow->GetObjectByID(SettingsDialog::TRUST_TABLE_ID, false))
                       : nullptr;
    if (pTable == nullptr || pTable->GetSelectedRow() < 0 || !UserSettings::HasInstance())
        return;
    const std::vector<Qo_String> folders = pTable->GetFolders();
    const auto uiRow = static_cast<size_t>(pTable->GetSelectedRow());
    // The selected row number is used directly as an index into the folder list, so both must keep
    // the same order.
    if (uiRow >= folders.size())
        return;
    UserSettings::GetInstance()->ForgetProjectFolderTrust(folders[uiRow]);
    SettingsDialog::FillTrustTable(*pWindow);
}

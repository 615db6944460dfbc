/*
 * Searches the surroundings of a dialog file for the export's root folder and resource lists, and
 * shows the finds in a window for the user to confirm. Do calls Fill, which sets up the buttons,
 * has FindRootFolder climb from the dialog's folder, and then runs FindFile downwards from the
 * root for each list. The finds are kept in the members as well as in the fields. A CGUIException
 * from Fill is logged and the window is shown regardless.
 */
#include "ShowImportPrepareResourcesCmd.h"

#include "AbortDialogImportCmd.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIDirectory.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIText.h"
#include "CommonHelpers.h"
#include "DialogManager.h"
#include "ImportPrepareResourcesCmd.h"
#include "ImportWindow.h"
#include "MessageBoxCmd.h"
#include "Qo_FileSystem.h"
#include "Window.h"

#include <memory>

qev::ShowImportPrepareResourcesCmd::ShowImportPrepareResourcesCmd(const Qo_String& dialogPath)
    : ShowModalDialogCmd(DIALOG_ID, 0, DialogManager::POSITION_INTO_VIEW), m_DialogPath(dialogPath)
{
}

qev::ShowImportPrepareResourcesCmd::~ShowImportPrepareResourcesCmd() = default;

bool qev::ShowImportPrepareResourcesCmd::FindRootFolder(const Qo_String& dialogPath, Qo_String& rootFolder)
{
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    const Qo_String folder = pFiles->GetDirectoryPart(dialogPath);
    if (folder.IsEmpty())
        return false;
    // Owned here, so the listing is freed on every return below.
    const std::unique_ptr<CGUIDirectory> pListing(pFiles->NewDirectory(folder, Qo_String()));
    if (pListing == nullptr || !pListing->Exists())
        return false;
    // Done before the climb, which may have to go above the folders that a relative path names.
    pListing->MakePathAbsolute();
    // Both flags stay set while climbing, so the two signs may come from different folders. With
    // three "*.xml" entries in exp/dialogs and one "*.lng" in exp, the first flag is set in
    // exp/dialogs, the second in exp, and exp becomes the root.
    bool bDialogs = false;
    bool bLanguage = false;
    for (;;)
    {
        if (!bDialogs)
        {
            pListing->SetFileFilter(Qo_String("*.xml"));
            // Two entries are not enough; the third makes the folder count.
            bDialogs = pListing->GetEntryNames().GetCount() > 2;
        }
        if (!bLanguage)
        {
            pListing->SetFileFilter(Qo_String("*.lng"));
            bLanguage = pListing->GetEntryNames().GetCount() >= 1;
        }
        if (bDialogs && bLanguage)
        {
            rootFolder = pListing->GetAbsolutePath();
            return true;
        }
        // No parent is left, so the search fails and rootFolder keeps its old value.
        if (!pListing->ChangeToParentDir())
            return false;
    }
}

bool qev::ShowImportPrepareResourcesCmd::FindFile(const Qo_String& pattern, const Qo_String& folder,
                                                  Qo_String& found)
{
    return CommonHelpers::FindFileBelow(pattern, folder, found);
}

void qev::ShowImportPrepareResourcesCmd::Fill()
{
    CGUICompositeObject& window = ImportWindow::Find(GetDialogID(), "prepare resources dialog", true);
    if (auto* pWindow = dynamic_cast<Window*>(&window))
        pWindow->SetTitle(MessageBoxCmd::Text(TITLE_TEXT) + "(" + FileSysWrap()->GetFileName(m_DialogPath) + ")");

    auto& ok = ImportWindow::Control<CGUIBaseButton>(window, OK_BUTTON_ID, "ok button");
    ok.SetLabel(static_cast<int>(MessageBoxCmd::OK_TEXT_ID));
    ok.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ImportPrepareResourcesCmd(GetDialogID())));
    auto& cancel = ImportWindow::Control<CGUIBaseButton>(window, CANCEL_BUTTON_ID, "cancel button");
    cancel.SetLabel(static_cast<int>(CANCEL_TEXT));
    cancel.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new AbortDialogImportCmd(GetDialogID())));

    // Ties a field of the window to the member behind it and to the file pattern that fills it.
    struct Field_t
    {
        ObjectHandle_t id;
        const char* pName;
        Qo_String* pValue;
        const char* pPattern;
    };
    // Kept apart from the files because it has no pattern: FindRootFolder supplies its value, and
    // a null pattern must not reach the search loop.
    const Field_t root = {569, "root dir field", &m_RootFolder, nullptr};
    const Field_t files[] = {
        {572, "img conf field", &m_ImageList, "images*.xml"},
        {575, "font conf field", &m_FontList, "fonts*.xml"},
        {578, "sound conf field", &m_SoundList, "sounds*.xml"},
        {581, "general resource conf field", &m_GeneralResourceList, "other_resources*.xml"},
        {584, "lang conf field", &m_LanguageFile, "*.lng"},
    };
    auto field = [&window](const Field_t& f) -> CGUIBaseInputField& {
        return ImportWindow::Control<CGUIBaseInputField>(window, f.id, f.pName);
    };
    // Shows the current values first, so a failed search leaves them visible. This also touches
    // all six fields before the search, so a missing one ends Fill before any member changes.
    field(root).SetText(*root.pValue);
    for (const Field_t& f : files)
        field(f).SetText(*f.pValue);

    bool bComplete = FindRootFolder(m_DialogPath, m_RootFolder);
    if (bComplete)
    {
        field(root).SetText(m_RootFolder);
        for (const Field_t& f : files)
        {
            // A local result keeps the member's earlier value when nothing is found. One miss
            // marks the whole as incomplete, but the remaining patterns are still searched.
            Qo_String found;
            if (FindFile(Qo_String(f.pPattern), m_RootFolder, found))
            {
                *f.pValue = found;
                field(f).SetText(found);
            }
            else
                bComplete = false;
        }
    }
    auto& status = ImportWindow::Control<CGUIBaseTextField>(window, STATUS_ID, "status label");
    if (status.GetLabel() != nullptr)
        status.GetLabel()->SetTextID(bComplete ? ALL_FOUND_TEXT : INCOMPLETE_TEXT);
}

void qev::ShowImportPrepareResourcesCmd::Do()
{
    try
    {
        Fill();
    }
    catch (const CGUIException& exception)
    {
        ImportWindow::LogError(
            "ShowImportPrepareResourcesCmd::Do: Failed filling the prepare resources dialog: " +
            exception.GetDescription() + ".\n");
    }
    ShowModalDialogCmd::Do();
}

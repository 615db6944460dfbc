/*
 * Runs the change in fixed steps: read the dialog, import the file, change the record, rename it,
 * refresh the management list and close the dialog. The derived kinds supply the manager, their
 * extra fields, the record change and the conflict question through the virtual methods. The
 * import comes before ApplyChange because it yields the path to store, and the rename comes last
 * because the record is still found by its old name. Leaving early at any step keeps the dialog
 * open.
 */
#include "ChangeFileResourceCmd.h"

#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "HideModalDialogCmd.h"
#include "IDManager.h"
#include "ManageFileResourcesDialog.h"
#include "MessageBoxCmd.h"
#include "ResourceDialogAccess.h"
#include "ResourceFileImport.h"

namespace change_file_resource_cmd
{
enum TextID_t : Qo_Int32
{
    TEXT_CANNOT_ADD_TITLE = 596,
    TEXT_CANNOT_ADD = 597,
    TEXT_INVALID_ID_TITLE = 832,
    TEXT_NO_C_IDENTIFIER = 729,
};

Qo_String TextOf(CGUICompositeObject& window, ObjectHandle_t id, const char* pName)
{
    // A control that is not an input field reads as empty text, which Do refuses like a field left
    // blank.
    auto* pField = dynamic_cast<CGUIBaseInputField*>(window.GetAndCheckObjectByID(id, Qo_String(pName)));
    return pField != nullptr ? pField->GetText() : Qo_String();
}

bool IsTicked(CGUICompositeObject& window, ObjectHandle_t id, const char* pName)
{
    auto* pBox = dynamic_cast<CGUIBaseCheckBox*>(window.GetAndCheckObjectByID(id, Qo_String(pName)));
    return pBox != nullptr && pBox->IsSelected();
}

void Refuse(Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID)
{
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::WARNING_ICON, qev::MessageBoxCmd::Text(iTitleTextID),
                              qev::MessageBoxCmd::Text(iMessageTextID));
}
} // namespace change_file_resource_cmd

// The layout is copied, but its strings only as pointers, so they must outlive the command, as
// string literals do.
qev::ChangeFileResourceCmd::ChangeFileResourceCmd(const Layout_t& layout, bool bOverwrite, bool bKeepExisting)
    : CGUICommand(0, 0, true), m_Layout(layout), m_bOverwrite(bOverwrite), m_bKeepExisting(bKeepExisting)
{
    SetTagName(Qo_String(layout.pCommandName));
}

qev::ChangeFileResourceCmd::~ChangeFileResourceCmd() = default;

void qev::ChangeFileResourceCmd::Do()
{
    using namespace change_file_resource_cmd;
    IDManager* pManager = FindManager();
    CGUI* pRoot = CGUI::GetInstance();
    if (pManager == nullptr || pRoot == nullptr)
        return;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pRoot->GetAndCheckObjectByID(m_Layout.dialogID, Qo_String(m_Layout.pDialogName)));
    if (pWindow == nullptr)
        return;
    const Qo_String oldName = TextOf(*pWindow, m_Layout.oldIDField, "Old ID input field");
    const Qo_String newName = TextOf(*pWindow, m_Layout.newIDField, "New ID input field");
    const Qo_String file = TextOf(*pWindow, m_Layout.fileField, "file input field");
    const bool bPermanent = IsTicked(*pWindow, m_Layout.permanentBox, "permanent checkbox");
    const bool bMarked = IsTicked(*pWindow, m_Layout.markedBox, "marked checkbox");
    // ReadKindFields stands first, so the kind's values are read before the common fields are
    // tested.
    if (!ReadKindFields(*pWindow) || oldName.IsEmpty() || newName.IsEmpty() || file.IsEmpty())
    {
        Refuse(TEXT_CANNOT_ADD_TITLE, TEXT_CANNOT_ADD);
        return;
    }

    Qo_String path;
    switch (ResourceFileImport::Import(file, m_Layout.folderKind, m_bOverwrite, m_bKeepExisting, path))
    {
    // Nothing in the record has changed yet. The command made for the answer reads the dialog
    // again from the start, so the dialog has to stay open.
    case ResourceFileImport::CONFLICT: ResourceDialogAccess::Queue(CreateConflictQuestion()); return;
    // No box is queued here for a failed import.
    case ResourceFileImport::FAILED: return;
    case ResourceFileImport::IMPORTED: break;
    }
    // An old name the manager does not have is refused here too.
    if (!pManager->HasName(oldName) || !ApplyChange(oldName, path, bPermanent, bMarked))
    {
        Refuse(TEXT_CANNOT_ADD_TITLE, TEXT_CANNOT_ADD);
        return;
    }

    // The record already holds the new file and flags here; a new name refused below does not take
    // them back.
    int id = pManager->GetID(oldName, false);
    bool bRenamed = false;
    if (newName != oldName)
    {
        if (!CommonHelpers::IsValidCIdentifier(newName))
        {
            Refuse(TEXT_INVALID_ID_TITLE, TEXT_NO_C_IDENTIFIER);
            return;
        }
        try
        {
            // A name in use is refused (and logged) by the manager: the
            // resource keeps its old name.
            if (pManager->RenameID(id, newName))
            {
                // When the manager refuses the name, the flag stays false and the ID stays that of
                // the old name; the list is still updated and the dialog still closes.
                bRenamed = true;
                id = pManager->GetID(newName, true);
            }
        }
        catch (...)
        {
            // An exception from the rename ends in this log line, without a list update and with
            // the dialog left open.
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
                Qo_String("ERROR: "),
                Qo_String(m_Layout.pCommandName) + "::Do: Caught an exception. Wrong " + m_Layout.pKindWord + " ID?\n",
                Qo_String(), Qo_String());
            return;
        }
    }
    if (auto* pManage = ResourceDialogAccess::FindBuiltDialog<ManageFileResourcesDialog>(m_Layout.manageDialogID))
        pManage->UpdateList(bRenamed, id);
    ResourceDialogAccess::Queue(new HideModalDialogCmd(m_Layout.dialogID));
    pRoot->InvalidateArea();
}

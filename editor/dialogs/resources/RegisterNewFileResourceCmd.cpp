/*
 * Takes the entries of a new-ID dialog through validation, file import and registration; the
 * layout gives the control IDs and the virtual methods give what differs by kind. When files
 * conflict, Do queues a question and returns, and the chosen answer is a fresh command from
 * CreateAnswer with one of the two flags set. That command runs Do from the start and reads the
 * controls again, so the dialog has to stay open until then.
 */
#include "RegisterNewFileResourceCmd.h"

#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIStreamTextHelpers.h"
#include "HideModalDialogCmd.h"
#include "IDManager.h"
#include "ManageFileResourcesDialog.h"
#include "MessageBoxCmd.h"
#include "ResourceDialogAccess.h"
#include "ResourceFileImport.h"
#include "Workspace.h"

namespace register_new_file_resource_cmd
{
enum TextID_t : Qo_Int32
{
    TEXT_CANCEL = 3,
    TEXT_CANNOT_ADD_TITLE = 596,
    TEXT_CANNOT_ADD = 597,
    TEXT_FILES_EXIST_TITLE = 712,
    TEXT_FILES_EXIST = 786,
    TEXT_KEEP = 787,
    TEXT_OVERWRITE = 788,
};

CGUIBaseInputField* Field(CGUICompositeObject& window, ObjectHandle_t id, const char* pName)
{
    // A control of another type gives null here, and Do then returns without registering anything.
    return dynamic_cast<CGUIBaseInputField*>(window.GetAndCheckObjectByID(id, Qo_String(pName)));
}

bool IsTicked(CGUICompositeObject& window, ObjectHandle_t id, const char* pName)
{
    auto* pBox = dynamic_cast<CGUIBaseCheckBox*>(window.GetAndCheckObjectByID(id, Qo_String(pName)));
    return pBox != nullptr && pBox->IsSelected();
}
} // namespace register_new_file_resource_cmd

qev::RegisterNewFileResourceCmd::RegisterNewFileResourceCmd(const Layout_t& layout, bool bOverwrite, bool bKeepExisting)
    : RegisterNewResourceCmd(bOverwrite, bKeepExisting), m_Layout(layout)
{
    SetTagName(Qo_String(layout.pCommandName));
}

qev::RegisterNewFileResourceCmd::~RegisterNewFileResourceCmd() = default;

void qev::RegisterNewFileResourceCmd::Do()
{
    using namespace register_new_file_resource_cmd;
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    IDManager* pManager = FindManager();
    CGUI* pRoot = CGUI::GetInstance();
    if (pWorkspace == nullptr || pManager == nullptr || pRoot == nullptr)
        return;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pRoot->GetAndCheckObjectByID(m_Layout.dialogID, Qo_String(m_Layout.pDialogName)));
    if (pWindow == nullptr)
        return;
    CGUIBaseInputField* pIDs = Field(*pWindow, m_Layout.idField, "ID input field");
    CGUIBaseInputField* pFiles = Field(*pWindow, m_Layout.fileField, "file input field");
    const bool bPermanent = IsTicked(*pWindow, m_Layout.permanentBox, "permanent checkbox");
    const bool bMarked = IsTicked(*pWindow, m_Layout.markedBox, "marked checkbox");
    if (pIDs == nullptr || pFiles == nullptr)
        return;
    // Has to run before the first AddResource call, which has no parameters for the kind's own
    // values and takes them from what is read here.
    ReadKindFields(*pWindow);

    const Qo_TListDoubleLinked<Qo_String> ids = SplitStringToList(pIDs->GetText(), ';');
    const Qo_TListDoubleLinked<Qo_String> files = SplitStringToList(pFiles->GetText(), ';');
    Qo_String folder;
    pWorkspace->GetPath(folder, m_Layout.folderKind, true);
    if (!ValidateNewResources(*pManager, folder, files, ids))
        return;
    if (GetConflictingFiles().GetCount() != 0)
    {
        // Keep makes a command with the flags (false, true), overwrite one with (true, false).
        // Cancel has an empty command, so nothing is registered and the dialog keeps its entries.
        ResourceDialogAccess::Queue(
            new MessageBoxCmd(MessageBoxCmd::QUESTION_ICON, TEXT_FILES_EXIST_TITLE,
                              MessageBoxCmd::Text(TEXT_FILES_EXIST) + ": \n\n" + GetConflictingFilesText(),
                              {{TEXT_KEEP, Command_t(CreateAnswer(false, true))},
                               {TEXT_OVERWRITE, Command_t(CreateAnswer(true, false))},
                               {TEXT_CANCEL, Command_t()}}));
        return;
    }

    // Names and files pair up by position: "a;b" with "x.wav;y.wav" registers a with x.wav, then b
    // with y.wav. The loop ends with the shorter list.
    const auto* pFile = files.GetFirstNode();
    for (const auto* pID = ids.GetFirstNode(); pID != nullptr && pFile != nullptr;
         pID = pID->m_pNext, pFile = pFile->m_pNext)
    {
        Qo_String path;
        if (ResourceFileImport::Import(pFile->m_Element, m_Layout.folderKind, IsOverwrite(), IsKeepExisting(), path) !=
            ResourceFileImport::IMPORTED)
            return;
        // The path registered is the one Import hands back, not the one typed into the field. An
        // ID of 0 means refused, so it can't serve as a valid ID.
        if (AddResource(pID->m_Element, path, bPermanent, bMarked) == 0)
        {
            if (m_Layout.bTellsRefusal)
                MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_CANNOT_ADD_TITLE),
                                     MessageBoxCmd::Text(TEXT_CANNOT_ADD));
            return;
        }
    }
    // Reached only when no import or registration in the loop failed.
    if (auto* pManage = ResourceDialogAccess::FindBuiltDialog<ManageFileResourcesDialog>(m_Layout.manageDialogID))
        pManage->UpdateList(true, m_Layout.noEntryID);
    ResourceDialogAccess::Queue(new HideModalDialogCmd(m_Layout.dialogID));
}

#include "ApplyRenameObjectIDCmd.h"

#include "IDManager.h"

qev::ApplyRenameObjectIDCmd::~ApplyRenameObjectIDCmd() = default;

void qev::ApplyRenameObjectIDCmd::Do()
{
    const Qo_String oldName = ReadField(OLD_NAME_FIELD_ID, "old object ID input field");
    const Qo_String newName = ReadField(NEW_NAME_FIELD_ID, "new object ID input field");
    CheckManagers("ApplyRenameObjectIDCmd::Do");
    if (!AcceptsNewName(newName))
        return;
    // An old name the project does not know is no ID to rename: without the
    // check, its 0 would rename the standard ID 0.
    const int iID = m_pObjectIDs->GetID(oldName, true);
    // The manager logs a refusal; the window stays for another name.
    if (!m_pObjectIDs->RenameID(iID, newName))
        return;
    WriteIDIntoAttribute(iID);
    HideModalDialogCmd::Do();
}

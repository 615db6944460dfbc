/*
 * Renames a dialog back and forth in the dialog list. Each step looks the dialog up by the name it
 * has at that moment, so the steps have to alternate as the history runs them.
 */
#include "RenameDialogAction.h"

#include "EditedDialogList.h"

namespace rename_dialog_action
{
// The row of the project history.
constexpr Qo_Int32 TEXT_RENAME = 204;
} // namespace rename_dialog_action

namespace qev
{

RenameDialogAction::RenameDialogAction(const Qo_String& oldName, const Qo_String& newName) : m_NewName(newName)
{
    m_DialogName = oldName;
    if (oldName == newName)
    {
        // Returning here leaves the description empty and the project unmodified;
        // UndoManager::AddUndoAction deletes such an action.
        m_bHasEffect = false;
        return;
    }
    m_bModifiesProject = true;
    using namespace rename_dialog_action;
    m_Description = Describe(TEXT_RENAME, oldName + " -> " + newName);
}

RenameDialogAction::~RenameDialogAction() = default;

bool RenameDialogAction::Undo()
{
    if (EditedDialogList* pDialogs = FindDialogList())
        pDialogs->RenameDialog(m_NewName, m_DialogName);
    // Reports success even without a dialog list, when nothing was renamed.
    return true;
}

bool RenameDialogAction::Redo()
{
    if (EditedDialogList* pDialogs = FindDialogList())
        pDialogs->RenameDialog(m_DialogName, m_NewName);
    return true;
}

} // namespace qev

#include "RenameDialogAction.h"

#include "DialogListController.h"

namespace qev
{

RenameDialogAction::RenameDialogAction(const Qo_String& oldName, const Qo_String& newName) : m_NewName(newName)
{
    m_DialogName = oldName;
    if (oldName == newName)
    {
        m_bHasEffect = false;
        return;
    }
    m_bModifiesProject = true;
    m_Description = Qo_String("Rename Dialog '") + oldName + "' to '" + newName + "'";
}

RenameDialogAction::~RenameDialogAction() = default;

bool RenameDialogAction::Undo()
{
    if (DialogListController* pDialogs = FindDialogList())
        pDialogs->RenameDialog(m_NewName, m_DialogName);
    return true;
}

bool RenameDialogAction::Redo()
{
    if (DialogListController* pDialogs = FindDialogList())
        pDialogs->RenameDialog(m_DialogName, m_NewName);
    return true;
}

} // namespace qev

/*
 * Holds a DialogID until Do passes it to the registry, which is looked up only then.
 */
#include "HideModalDialogCmd.h"

#include "ModalDialogs.h"

qev::HideModalDialogCmd::HideModalDialogCmd(const Qo_Int32& dialogID) : CGUICommand(0, 0, true), m_DialogID(dialogID)
{
}

qev::HideModalDialogCmd::~HideModalDialogCmd() = default;

void qev::HideModalDialogCmd::Do()
{
    if (ModalDialogs* pDialogs = ModalDialogs::Find())
        pDialogs->HideDialog(m_DialogID);
}

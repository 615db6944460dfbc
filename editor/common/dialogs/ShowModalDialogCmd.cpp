/*
 * Keeps the window, focus object and position mode until Do hands them to the registry, looked up
 * only then.
 */
#include "ShowModalDialogCmd.h"

#include "ModalDialogs.h"

qev::ShowModalDialogCmd::ShowModalDialogCmd(const Qo_Int32& dialogID, const Qo_Int32& focusObjectID,
                                            const Qo_Int32& iPositionMode)
    : CGUICommand(0, 0, true),
      m_DialogID(dialogID),
      m_FocusObjectID(focusObjectID),
      m_iPositionMode(iPositionMode)
{
}

qev::ShowModalDialogCmd::~ShowModalDialogCmd() = default;

void qev::ShowModalDialogCmd::Do()
{
    // The 1 asks for a modal window.
    if (ModalDialogs* pDialogs = ModalDialogs::Find())
        pDialogs->ShowDialog(m_DialogID, m_iPositionMode, 1, m_FocusObjectID);
}

/*
 * Carries a keyboard editor dialog and an action code; running the command changes neither of
 * them.
 */
#include "KeyboardEditorCmd.h"

#include "KeyboardEditorDialog.h"

qev::KeyboardEditorCmd::KeyboardEditorCmd(KeyboardEditorDialog* pDialog, const Qo_Int32& iAction)
    : CGUICommand(0, 0, true),
      m_pDialog(pDialog),
      m_iAction(iAction)
{
}

qev::KeyboardEditorCmd::~KeyboardEditorCmd() = default;

void qev::KeyboardEditorCmd::Do()
{
}

/*
 * Translates an action code into one call on the keyboard editor dialog. The asking codes all go
 * through HandleFileAction() with a file action, while the codes that carry out the work call the
 * dialog's methods directly. The dialog has to outlive the command, since only a null pointer is
 * caught.
 */
#include "KeyboardEditorCmd.h"

#include "CGUIServices.h"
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
    if (m_pDialog == nullptr)
        return;
    switch (m_iAction)
    {
    case ASK_FOR_NEW:
        m_pDialog->HandleFileAction(KeyboardEditorDialog::FILE_ACTION_NEW);
        break;
    case NEW_LAYOUT:
        m_pDialog->NewLayout();
        break;
    case ASK_FOR_LOAD:
        m_pDialog->HandleFileAction(KeyboardEditorDialog::FILE_ACTION_LOAD);
        break;
    case LOAD_LAYOUT:
        m_pDialog->LoadLayout();
        break;
    case ASK_FOR_SAVE:
        m_pDialog->HandleFileAction(KeyboardEditorDialog::FILE_ACTION_SAVE);
        break;
    // SaveLayout() takes no argument, so this call does not tell the dialog which of the two codes
    // led to it.
    case SAVE_LAYOUT:
    case SAVE_LAYOUT_AS:
        m_pDialog->SaveLayout();
        break;
    case ASK_FOR_SAVE_AS:
        m_pDialog->HandleFileAction(KeyboardEditorDialog::FILE_ACTION_SAVE_AS);
        break;
    case ADD_ELEMENT:
        m_pDialog->AddElement();
        break;
    case REMOVE_ELEMENT:
        m_pDialog->DeleteElement();
        break;
    case APPLY_ELEMENT_CHANGES:
        m_pDialog->ApplyAttributes();
        break;
    default:
        // An unknown code is logged and leaves the dialog untouched, whereas a null dialog returns
        // silently above.
        LogError(Qo_String("KeyboardEditorCmd: Illegal CommandAction. \n"));
        break;
    }
}

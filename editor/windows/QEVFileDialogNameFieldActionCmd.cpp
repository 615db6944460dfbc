/*
 * Reacts to the file-name field by first offering the typed text to the dialog as a filter and, if
 * it is not taken as one, running the dialog's click action.
 */
#include "QEVFileDialogNameFieldActionCmd.h"

#include "CGUIServices.h"
#include "QEVFileDialog.h"

qev::QEVFileDialogNameFieldActionCmd::QEVFileDialogNameFieldActionCmd(QEVFileDialog* pDialog)
    : CGUICommand(0, 0, true), m_pDialog(pDialog)
{
    SetTagName(Qo_String("QEVFileDialogNameFieldActionCmd"));
}

qev::QEVFileDialogNameFieldActionCmd::~QEVFileDialogNameFieldActionCmd() = default;

qev::QEVFileDialog* qev::QEVFileDialogNameFieldActionCmd::Dialog() const
{
    return dynamic_cast<QEVFileDialog*>(m_pDialog.Get());
}

void qev::QEVFileDialogNameFieldActionCmd::Do()
{
    if (Dialog() == nullptr)
    {
        LogError(Qo_String("QEVFileDialogNameFieldActionCmd::Do: The given file dialog pointer is NULL.\n"));
        return;
    }
    // True means the text was used as a filter, so the dialog must not be confirmed as well.
    if (Dialog()->ApplyTypedFilter())
        return;
    if (!Dialog()->DoClick())
        LogError(Qo_String("QEVFileDialogNameFieldActionCmd::Do: Unsuccessfully took action.\n"));
}

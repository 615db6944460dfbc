/*
 * Runs the action key of the name field: the typed text is first offered to the dialog as a
 * filter, and only if that returns false does the dialog's click action follow, with its failure
 * logged.
 */
#include "QEVFileDialogNameFieldActionCmd.h"

#include "CGUIServices.h"
#include "QEVFileDialog.h"

qev::QEVFileDialogNameFieldActionCmd::QEVFileDialogNameFieldActionCmd(QEVFileDialog* pDialog)
    : QEVFileDialogCmd(pDialog, "QEVFileDialogNameFieldActionCmd")
{
}

qev::QEVFileDialogNameFieldActionCmd::~QEVFileDialogNameFieldActionCmd() = default;

void qev::QEVFileDialogNameFieldActionCmd::Do()
{
    if (!HasTargets("QEVFileDialogNameFieldActionCmd::Do: The given file dialog pointer is NULL.\n"))
        return;
    if (Dialog()->ApplyTypedFilter())
        return;
    if (!Dialog()->DoClick())
        LogError(Qo_String("QEVFileDialogNameFieldActionCmd::Do: Unsuccessfully took action.\n"));
}

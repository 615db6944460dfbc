/*
 * Hands the names copied when the question was asked to the dialog's DeleteDirEntries, and does
 * nothing when HasTargets reports that there is no dialog.
 */
#include "QEVDeleteDirEntriesCmd.h"

#include "CGUIServices.h"
#include "QEVFileDialog.h"

qev::QEVDeleteDirEntriesCmd::QEVDeleteDirEntriesCmd(QEVFileDialog* pDialog, const std::vector<Qo_String>& names)
    : QEVFileDialogCmd(pDialog, "QEVDeleteDirEntriesCmd"), m_Names(names)
{
}

qev::QEVDeleteDirEntriesCmd::~QEVDeleteDirEntriesCmd() = default;

void qev::QEVDeleteDirEntriesCmd::Do()
{
    if (!HasTargets("QEVDeleteDirEntriesCmd::Do: The given file dialog pointer is NULL.\n"))
        return;
    Dialog()->DeleteDirEntries(m_Names);
}

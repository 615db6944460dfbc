/*
 * Passes the entry names stored at construction to the file dialog for deletion, or logs an error
 * if the dialog no longer exists.
 */
#include "QEVDeleteDirEntriesCmd.h"

#include "CGUIServices.h"
#include "QEVFileDialog.h"

qev::QEVDeleteDirEntriesCmd::QEVDeleteDirEntriesCmd(QEVFileDialog* pDialog, const std::vector<Qo_String>& names)
    : CGUICommand(0, 0, true), m_pDialog(pDialog), m_Names(names)
{
    SetTagName(Qo_String("QEVDeleteDirEntriesCmd"));
}

qev::QEVDeleteDirEntriesCmd::~QEVDeleteDirEntriesCmd() = default;

qev::QEVFileDialog* qev::QEVDeleteDirEntriesCmd::Dialog() const
{
    // The cast turns an emptied pointer into null too, so one check in Do is enough.
    return dynamic_cast<QEVFileDialog*>(m_pDialog.Get());
}

void qev::QEVDeleteDirEntriesCmd::Do()
{
    if (Dialog() == nullptr)
    {
        LogError(Qo_String("QEVDeleteDirEntriesCmd::Do: The given file dialog pointer is NULL.\n"));
        return;
    }
    Dialog()->DeleteDirEntries(m_Names);
}

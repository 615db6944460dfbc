/*
 * Returns the stored path as the file dialog's result once the command runs, or logs an error if
 * the dialog is gone.
 */
#include "QEVSaveFileCmd.h"

#include "CGUIServices.h"
#include "QEVFileDialog.h"

qev::QEVSaveFileCmd::QEVSaveFileCmd(QEVFileDialog* pDialog, const Qo_String& path)
    : CGUICommand(0, 0, true), m_pDialog(pDialog), m_Path(path)
{
    SetTagName(Qo_String("QEVSaveFileCmd"));
}

qev::QEVSaveFileCmd::~QEVSaveFileCmd() = default;

qev::QEVFileDialog* qev::QEVSaveFileCmd::Dialog() const
{
    // Null for an emptied pointer as well as for an object of another type.
    return dynamic_cast<QEVFileDialog*>(m_pDialog.Get());
}

void qev::QEVSaveFileCmd::Do()
{
    if (Dialog() == nullptr)
    {
        LogError(Qo_String("QEVSaveFileCmd::Do: The given file dialog pointer is NULL.\n"));
        return;
    }
    Dialog()->ReturnFile(m_Path);
}

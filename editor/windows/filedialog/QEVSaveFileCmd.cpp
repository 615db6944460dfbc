/*
 * Hands the path stored at construction to the dialog as its result, and does nothing if the
 * dialog is missing.
 */
#include "QEVSaveFileCmd.h"

#include "CGUIServices.h"
#include "QEVFileDialog.h"

qev::QEVSaveFileCmd::QEVSaveFileCmd(QEVFileDialog* pDialog, const Qo_String& path)
    : QEVFileDialogCmd(pDialog, "QEVSaveFileCmd"), m_Path(path)
{
}

qev::QEVSaveFileCmd::~QEVSaveFileCmd() = default;

void qev::QEVSaveFileCmd::Do()
{
    if (!HasTargets("QEVSaveFileCmd::Do: The given file dialog pointer is NULL.\n"))
        return;
    Dialog()->ReturnFile(m_Path);
}

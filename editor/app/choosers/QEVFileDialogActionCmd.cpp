/*
 * Starts the command in ACTION_NONE without paths, the state it keeps until a dialog fills it.
 */
#include "QEVFileDialogActionCmd.h"

qev::QEVFileDialogActionCmd::QEVFileDialogActionCmd() : CGUICommand(0, 0, true), m_iActionMode(ACTION_NONE)
{
    SetTagName(Qo_String("QEVFileDialogActionCmd"));
}

qev::QEVFileDialogActionCmd::~QEVFileDialogActionCmd() = default;

void qev::QEVFileDialogActionCmd::Do() {}

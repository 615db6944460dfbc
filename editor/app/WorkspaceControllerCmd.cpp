#include "WorkspaceControllerCmd.h"

qev::WorkspaceControllerCmd::WorkspaceControllerCmd(const Qo_Int32& iCode) : CGUICommand(0, 0, true), m_iCode(iCode) {}

qev::WorkspaceControllerCmd::~WorkspaceControllerCmd() = default;

void qev::WorkspaceControllerCmd::Do()
{
    // Without an open project there is no selection to act on.
}

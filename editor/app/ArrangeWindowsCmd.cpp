/*
 * Command that stores the mode it is given at construction.
 */
#include "ArrangeWindowsCmd.h"

qev::ArrangeWindowsCmd::ArrangeWindowsCmd(const Qo_Int32& iMode) : CGUICommand(0, 0, true), m_iMode(iMode) {}

qev::ArrangeWindowsCmd::~ArrangeWindowsCmd() = default;

void qev::ArrangeWindowsCmd::Do()
{
}

#include "ManageDataPoolCmd.h"

qev::ManageDataPoolCmd::ManageDataPoolCmd(const Qo_Int32& iAction, const Qo_Int32& iEntryID)
    : CGUICommand(0, 0, true), m_iAction(iAction), m_iEntryID(iEntryID)
{
}

qev::ManageDataPoolCmd::~ManageDataPoolCmd() = default;

void qev::ManageDataPoolCmd::Do()
{
}

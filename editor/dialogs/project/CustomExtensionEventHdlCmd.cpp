#include "CustomExtensionEventHdlCmd.h"

qev::CustomExtensionEventHdlCmd::CustomExtensionEventHdlCmd(const Qo_Int32& dialogID, const Qo_Int32& iEventKind)
    : CGUICommand(0, 0, true), m_DialogID(dialogID), m_iEventKind(iEventKind)
{
}

qev::CustomExtensionEventHdlCmd::~CustomExtensionEventHdlCmd() = default;

void qev::CustomExtensionEventHdlCmd::Do()
{
}

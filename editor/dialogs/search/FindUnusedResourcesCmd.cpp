#include "FindUnusedResourcesCmd.h"

qev::FindUnusedResourcesCmd::FindUnusedResourcesCmd(IDManager* pIDManager)
    : CGUICommand(0, 0, true), m_pIDManager(pIDManager)
{
}

qev::FindUnusedResourcesCmd::~FindUnusedResourcesCmd() = default;

void qev::FindUnusedResourcesCmd::Do()
{
}

#include "WorkspaceSettings.h"

namespace qev
{

WorkspaceSettings::WorkspaceSettings(Workspace* pWorkspace)
    : m_pWorkspace(pWorkspace), m_bCopyIdenticalFiles(true), m_bOlderVersion(false), m_bDialogsRepaired(false)
{
}

WorkspaceSettings::~WorkspaceSettings() = default;

} // namespace qev

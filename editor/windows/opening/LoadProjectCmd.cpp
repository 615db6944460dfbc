/*
 * Opens a project, given by folder and name, through the workspace of the running application, as
 * a command that decides after each run whether it is finished.
 */
#include "LoadProjectCmd.h"

#include "CGUIServices.h"
#include "MyGUI.h"
#include "Workspace.h"

qev::LoadProjectCmd::LoadProjectCmd(const Qo_String& folder, const Qo_String& name)
    : CGUICommand(0, 0, true), m_Folder(folder), m_Name(name)
{
    SetTagName(Qo_String("LoadProjectCmd"));
}

qev::LoadProjectCmd::~LoadProjectCmd() = default;

void qev::LoadProjectCmd::Do()
{
    // The result is inverted: true from the step leaves the command unfinished, while false, also
    // given without an application, ends it.
    SetFinished(!OpenProjectStep(m_Folder, m_Name));
}

bool qev::LoadProjectCmd::OpenProjectStep(const Qo_String& folder, const Qo_String& name)
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
    {
        LogError(Qo_String("LoadProjectCmd::OpenProjectStep: NULL.\n"));
        return false;
    }
    return pApplication->GetWorkspace()->Open(folder, name, false);
}

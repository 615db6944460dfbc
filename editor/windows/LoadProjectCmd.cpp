/*
 * Runs as a command with a single step: Do calls OpenProjectStep, which builds the project's path,
 * logs that it is not read and returns false.
 */
#include "LoadProjectCmd.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"

qev::LoadProjectCmd::LoadProjectCmd(const Qo_String& folder, const Qo_String& name)
    : CGUICommand(0, 0, true), m_Folder(folder), m_Name(name)
{
    SetTagName(Qo_String("LoadProjectCmd"));
}

qev::LoadProjectCmd::~LoadProjectCmd() = default;

void qev::LoadProjectCmd::Do()
{
    // The step's result is inverted: false means nothing is left to do, so the command finishes.
    SetFinished(!OpenProjectStep(m_Folder, m_Name));
}

bool qev::LoadProjectCmd::OpenProjectStep(const Qo_String& folder, const Qo_String& name)
{
    const Qo_String path = CGUIFileSysWrapWin::GetInstance()->AddTrailingSeparator(folder) + name + ".qvp";
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
        "ERROR: ", Qo_String("LoadProjectCmd: no project opened: ") + path + " is not read.\n", "", "");
    return false;
}

/*
 * Takes the first recent project's file path from the user settings once, at construction, then
 * opens that project one step per Do() call until no steps remain.
 */
#include "OpenLastEditedProjectCmd.h"

#include "CGUIFileSysWrapWin.h"
#include "LoadProjectCmd.h"
#include "UserSettings.h"

qev::OpenLastEditedProjectCmd::OpenLastEditedProjectCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("OpenLastEditedProjectCmd"));
    Qo_String folder;
    Qo_String name;
    if (UserSettings::GetInstance()->GetRecentProject(0, folder, name))
        m_Path = folder + name + ".qvp";
}

qev::OpenLastEditedProjectCmd::~OpenLastEditedProjectCmd() = default;

void qev::OpenLastEditedProjectCmd::Do()
{
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    // The file is looked for again on every pass, so a project that vanishes between two steps
    // also ends the command.
    if (m_Path.IsEmpty() || !pFileSystem->IsFile(m_Path))
    {
        SetFinished(true);
        return;
    }
    SetFinished(!LoadProjectCmd::OpenProjectStep(pFileSystem->GetDirectoryPart(m_Path),
                                                 pFileSystem->GetFileNameWithoutExtension(m_Path)));
}

/*
 * Turns a missing workspace into a log line and an exception, so callers get a reference without
 * testing for null.
 */
#include "ResourceProject.h"

#include "CGUIException.h"
#include "CommonHelpers.h"

qev::ResourceProject& qev::ResourceProject::Get()
{
    ResourceProject* pProject = Find();
    if (pProject == nullptr)
    {
        CommonHelpers::LogError(Qo_String("MyGUI::GetWorkspace: NULL.\n"));
        throw CGUIException();
    }
    return *pProject;
}

/*
 * Finds the editor's base directory and, below it, the resources directory. Both paths are kept in
 * file-wide strings, and callers get references to them.
 */
#include "EditorPaths.h"

#include "CGUIFileSysWrapWin.h"

namespace
{
Qo_String s_BaseDirectory;
Qo_String s_ResourcesDirectory;
} // namespace

const Qo_String& EditorPaths::GetBaseDirectory()
{
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    if (s_BaseDirectory.IsEmpty())
        s_BaseDirectory = pFileSystem->GetExecutablePath();
    // Tested on each call: a cached path that is no longer a directory gives way to QEV_PATH, or
    // else to the current directory.
    if (!s_BaseDirectory.IsEmpty() && pFileSystem->IsDirectory(s_BaseDirectory))
        return s_BaseDirectory;
    Qo_String directory = pFileSystem->GetEnvStr(Qo_String("QEV_PATH"));
    if (directory.IsEmpty() || !pFileSystem->IsDirectory(directory))
        directory = Qo_String(".");
    // The trailing separator lets GetResourcesDirectory append its folder name directly.
    s_BaseDirectory = pFileSystem->AddTrailingSeparator(pFileSystem->MakePlatformPath(directory));
    return s_BaseDirectory;
}

const Qo_String& EditorPaths::GetResourcesDirectory()
{
    if (s_ResourcesDirectory.IsEmpty())
    {
        CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
        s_ResourcesDirectory =
            pFileSystem->AddTrailingSeparator(pFileSystem->MakePlatformPath(GetBaseDirectory() + "Resources"));
    }
    return s_ResourcesDirectory;
}

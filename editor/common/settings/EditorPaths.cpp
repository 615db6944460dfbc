/*
 * Works out the editor's base directory and two directories below it on first request, and keeps
 * them in file-level strings where empty means not yet known. The getters return references to
 * these strings, not copies.
 */
#include "EditorPaths.h"

#include "CGUIFileSysWrapWin.h"

namespace
{
Qo_String s_BaseDirectory;
Qo_String s_ResourcesDirectory;
Qo_String s_SimulatorDirectory;

// The folder of that name below the base directory, worked out once.
const Qo_String& BelowBaseDirectory(Qo_String& cached, const char* name)
{
    if (cached.IsEmpty())
    {
        CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
        // The name is appended without a separator, so the base directory has to end in one.
        cached = pFileSystem->AddTrailingSeparator(
            pFileSystem->MakePlatformPath(EditorPaths::GetBaseDirectory() + name));
    }
    return cached;
}
} // namespace

const Qo_String& EditorPaths::GetBaseDirectory()
{
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    if (s_BaseDirectory.IsEmpty())
        s_BaseDirectory = pFileSystem->GetExecutablePath();
    // The cached value is tested again on each call; if it names no directory, QEV_PATH is tried,
    // then the current directory.
    if (!s_BaseDirectory.IsEmpty() && pFileSystem->IsDirectory(s_BaseDirectory))
        return s_BaseDirectory;
    Qo_String directory = pFileSystem->GetEnvStr(Qo_String("QEV_PATH"));
    if (directory.IsEmpty() || !pFileSystem->IsDirectory(directory))
        directory = Qo_String(".");
    s_BaseDirectory = pFileSystem->AddTrailingSeparator(pFileSystem->MakePlatformPath(directory));
    return s_BaseDirectory;
}

const Qo_String& EditorPaths::GetResourcesDirectory()
{
    return BelowBaseDirectory(s_ResourcesDirectory, "Resources");
}

const Qo_String& EditorPaths::GetSimulatorDirectory()
{
    return BelowBaseDirectory(s_SimulatorDirectory, "Simulator");
}

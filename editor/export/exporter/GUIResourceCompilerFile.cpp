/*
 * Opens a platform file and keeps its path beside it.
 */
#include "GUIResourceCompilerFile.h"

GUIResourceCompilerFile::GUIResourceCompilerFile(const Qo_String& path, unsigned mode)
    : Qo_PlatformFile(path.GetBuffer(), mode), m_Path(path)
{
}

GUIResourceCompilerFile::~GUIResourceCompilerFile() = default;

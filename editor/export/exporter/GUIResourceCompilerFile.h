#ifndef GUIRESOURCECOMPILERFILE_H
#define GUIRESOURCECOMPILERFILE_H

#include "Qo_PlatformFile.h"
#include "Qo_String.h"

// A disk file of the resource compiler, an input it packs or an output it
// writes; it keeps the path it was opened with, for as long as it lives.
class GUIResourceCompilerFile : public Qo_PlatformFile
{
public:
    // The mode bits of Qo_File.
    GUIResourceCompilerFile(const Qo_String& path, unsigned mode);
    ~GUIResourceCompilerFile() override;

    const Qo_String& GetPath() const { return m_Path; }

private:
    Qo_String m_Path;
};

#endif

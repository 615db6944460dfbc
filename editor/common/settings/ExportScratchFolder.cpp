/*
 * Keeps one process-wide folder text, built on first use and replaced whole by Set.
 */
#include "ExportScratchFolder.h"

namespace
{
Qo_String& Folder()
{
    static Qo_String folder;
    return folder;
}
} // namespace

void qev::ExportScratchFolder::Set(const Qo_String& folder)
{
    Folder() = folder;
}

const Qo_String& qev::ExportScratchFolder::Get()
{
    return Folder();
}

#ifndef EXPORTSCRATCHFOLDER_H
#define EXPORTSCRATCHFOLDER_H

#include "Qo_String.h"

namespace qev
{

// The folder the export's converters write into: the workspace records its
// "temp_export" folder here when it makes it and clears it again when it
// removes the folder; the converters read it (ResourceConverter). Empty
// while there is none.
class ExportScratchFolder
{
public:
    ExportScratchFolder() = delete;

    static void Set(const Qo_String& folder);
    static const Qo_String& Get();
};

} // namespace qev

#endif

#ifndef IMPORTFILEENTRY_H
#define IMPORTFILEENTRY_H

#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// What another project's resource list says of one file, and the project ID
// it got once a dialog referenced it.
struct ImportFileEntry
{
    // Absolute folder of the source file.
    Qo_String folder;
    Qo_String fileName;
    // Fonts only.
    Qo_Int32 iFontSize = 0;
    Qo_Int32 iFontStyle = 0;
    bool bPermanent = false;
    // The lists carry neither of these.
    bool bMarked = false;
    // 0 until the resource has been brought in.
    Qo_Int32 iNewID = 0;
    Qo_Int32 iExportFormat = 0;
};

} // namespace qev

#endif

#ifndef QEV_RESOURCEFILEIMPORT_H
#define QEV_RESOURCEFILEIMPORT_H

#include "Qo_String.h"

namespace qev
{

// How the commands that register or change a file resource bring the chosen
// file into the project's folder of the kind: a file inside it is used
// where it is, an equal one of the same name there is used instead, any
// other is copied there. A different file of the same name there is a
// conflict the user answers: overwrite it, or keep it and use it. GUI
// thread only.
class ResourceFileImport
{
public:
    enum Result_t
    {
        // The path to register is set.
        IMPORTED,
        // The folder holds a different file of that name; nothing changed.
        CONFLICT,
        // The copy failed; the error box is queued.
        FAILED
    };

    ResourceFileImport() = delete;

    // For the workspace's folder kind. With bKeepExisting a conflict gives
    // the project's file of that name.
    static Result_t Import(const Qo_String& file, int folderKind, bool bOverwrite, bool bKeepExisting, Qo_String& path);
};

} // namespace qev

#endif

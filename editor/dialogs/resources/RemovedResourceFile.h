#ifndef QEV_REMOVEDRESOURCEFILE_H
#define QEV_REMOVEDRESOURCEFILE_H

#include "CommonHelpers.h"
#include "Qo_String.h"

#include <functional>

namespace qev
{

// What becomes of the file of a file resource (an image, font, sound or
// general resource) that the user removed: it is deleted only when it is
// the project's own, that is when it lies inside the kind's folder of the
// project and no ID of the kind, in any set, still refers to it. Otherwise
// it stays (other IDs, or files outside the project, must not be lost) and
// one "INFO: " line says why. GUI thread only.
class RemovedResourceFile
{
public:
    // Whether an ID of the kind refers to the normalised path.
    using IsStillUsed_t = std::function<bool(const Qo_String& normalisedPath)>;

    RemovedResourceFile() = delete;

    // The file of the path, for the workspace's folder kind (its folder
    // name is part of the log line, as is the kind's word, "font" for
    // example); the command's name leads the line. An empty path or a path
    // that names no file does nothing.
    static void Delete(const Qo_String& path, int folderKind, const char* pKindWord, const IsStillUsed_t& isStillUsed,
                       const char* pCommandName);

    // Whether a record of any set of the ID manager of resource sets holds
    // a file whose normalised path is the given one.
    template <typename Manager_t>
    static bool AnySetRefersTo(Manager_t& manager, const Qo_String& normalisedPath)
    {
        for (const Qo_String& set : manager.GetSetNames())
            for (const auto& entry : manager.GetPropertyMap(set))
                if (!entry.second.GetFileName().IsEmpty() &&
                    CommonHelpers::NormalisedPath(entry.second.GetFileName()) == normalisedPath)
                    return true;
        return false;
    }
};

} // namespace qev

#endif

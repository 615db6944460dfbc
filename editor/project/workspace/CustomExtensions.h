#ifndef CUSTOMEXTENSIONS_H
#define CUSTOMEXTENSIONS_H

#include "Qo_String.h"
#include "ShellFinder.h"

#include <utility>

namespace qev
{

// The plug-ins of the open project as the workspace sees them: loaded when
// a project from a trusted folder opens, unloaded when it closes. The
// editor's extension manager is it; the shell says, when it starts, where
// it is found. Outside the editor there is none and nothing is loaded.
class CustomExtensions
{
public:
    using Finder_t = ShellFinder<CustomExtensions>::Finder_t;
    static CustomExtensions* Find() { return ShellFinder<CustomExtensions>::Find(); }
    // Set by the shell when it starts; empty takes it away.
    static void SetFinder(Finder_t finder) { ShellFinder<CustomExtensions>::Set(std::move(finder)); }

    virtual ~CustomExtensions() = default;

    // The project's folder with a trailing separator.
    virtual void LoadCustomExtensions(const Qo_String& directory) = 0;
    virtual void UnloadCustomExtensions() = 0;
};

} // namespace qev

#endif

#ifndef PROJECTVIEWS_H
#define PROJECTVIEWS_H

#include "Qo_String.h"
#include "ShellFinder.h"

#include <utility>

namespace qev
{

// The editor's windows as the open project (the workspace) tells them of
// what it did: a line for the status bar, the resource management windows
// that rebuild their lists, and the canvas that lets go of a closed
// project's dialog. The shell says, when it starts, where they are found;
// outside the editor nothing is and the workspace works alone.
class ProjectViews
{
public:
    using Finder_t = ShellFinder<ProjectViews>::Finder_t;
    // Null while there is no editor.
    static ProjectViews* Find() { return ShellFinder<ProjectViews>::Find(); }
    // Set by the shell when it starts; empty takes it away.
    static void SetFinder(Finder_t finder) { ShellFinder<ProjectViews>::Set(std::move(finder)); }

    virtual ~ProjectViews() = default;

    virtual void ShowStatusLine(const Qo_String& text) = 0;
    virtual void RefreshResourceDialogs() = 0;
    // After a close: the canvas shows no dialog of the closed project.
    virtual void CloseCanvas() = 0;
};

} // namespace qev

#endif

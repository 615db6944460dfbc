#ifndef RESOURCEPROJECT_H
#define RESOURCEPROJECT_H

#include "Qo_String.h"
#include "ShellFinder.h"
#include "Qo_Types.h"


namespace qev
{
class IDManager;

// What the resources ask of the project that holds them: its settings, its
// folders, its other managers and its modified state. The project's
// workspace answers; the editor's shell says, when it starts, where the
// editor's one workspace is found. Without it the managers stand alone, as
// in their own tests.
class ResourceProject
{
public:
    using Finder_t = ShellFinder<ResourceProject>::Finder_t;
    // The editor's workspace; null while there is none.
    static ResourceProject* Find() { return ShellFinder<ResourceProject>::Find(); }
    // The same, or an "ERROR: " line and CGUIException while there is none.
    static ResourceProject& Get();
    // Set by the shell when it starts; empty takes it away.
    static void SetFinder(Finder_t finder) { ShellFinder<ResourceProject>::Set(std::move(finder)); }

    virtual ~ResourceProject() = default;

    // The setting that lets resources whose files have the same contents
    // share one file.
    virtual bool ReplacesDuplicateFiles() const = 0;
    // The dialogs the editor holds are written back into their memory files.
    virtual void WriteDialogsBack() = 0;
    virtual IDManager* ProjectObjectIDs() const = 0;
    virtual IDManager* ProjectFontIDs() const = 0;
    // The modified state hears that an ID manager changed, or that the
    // project did.
    virtual void TellIDManagerChange() = 0;
    virtual void TellProjectModified() = 0;
    // The project's folder of that kind, with a separator at its end.
    virtual Qo_String ResourceFolder(int kind) const = 0;
    // The export formats that the active export configuration gives fonts
    // and images that name none of their own.
    virtual Qo_Int32 DefaultFontExportFormat() const = 0;
    virtual Qo_Int32 DefaultImageExportFormat() const = 0;
};

} // namespace qev

#endif

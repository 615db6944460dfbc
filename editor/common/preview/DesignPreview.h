#ifndef DESIGNPREVIEW_H
#define DESIGNPREVIEW_H

#include "ShellFinder.h"

#include <utility>

namespace qev
{

// What the editor shows of the edited objects beyond what the designer set
// (the animation editor's timeline: a time shown, a play, a recording), as
// the model sees it. The objects' stored values stay the design values:
// whatever reads or keeps them (an undo step, a dialog's file, the attribute
// window) reads them with the design values in place, and an edit, a save,
// an undo or a window arrangement ends the preview first. The shell says,
// when it starts, where the preview is; outside the editor there is none.
class DesignPreview
{
public:
    using Finder_t = ShellFinder<DesignPreview>::Finder_t;
    // Null while there is none.
    static DesignPreview* Find() { return ShellFinder<DesignPreview>::Find(); }
    // Set by the shell when it starts; empty takes it away.
    static void SetFinder(Finder_t finder) { ShellFinder<DesignPreview>::Set(std::move(finder)); }

    // What becomes of a recording that runs when the preview ends: kept as
    // the animations it made so far, or dropped (an undo goes back to before
    // it began).
    enum class Recording
    {
        KEEP,
        DROP
    };
    // The preview ends where one shows: a play or a recording ends, and the
    // objects show their design values again.
    static void End(Recording recording = Recording::KEEP);

    // While it lives, the objects that a preview shows hold their design
    // values; afterwards they show the preview again. Scopes nest; nothing
    // changes while no preview shows.
    class DesignValues
    {
    public:
        DesignValues();
        ~DesignValues();
        DesignValues(const DesignValues&) = delete;
        DesignValues& operator=(const DesignValues&) = delete;

    private:
        DesignPreview* m_pPreview;
    };

    virtual ~DesignPreview() = default;

protected:
    DesignPreview() = default;
    DesignPreview(const DesignPreview&) = default;
    DesignPreview& operator=(const DesignPreview&) = default;

    virtual void EndPreview(Recording recording) = 0;
    // The design values in place, the values shown noted; the second puts
    // the noted ones back.
    virtual void ShowDesignValues() = 0;
    virtual void ShowPreviewAgain() = 0;
};

} // namespace qev

#endif

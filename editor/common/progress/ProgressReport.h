#ifndef PROGRESSREPORT_H
#define PROGRESSREPORT_H

#include "Qo_String.h"
#include "ShellFinder.h"

namespace qev
{

// How long work of the model (opening a project, counting its dialogs,
// exporting) tells the user how far it got and learns whether the user
// cancelled. The editor's interface gives the report: its one progress
// window, found when the work asks for it. Without one the work runs
// unreported.
class ProgressReport
{
public:
    using Finder_t = ShellFinder<ProgressReport>::Finder_t;
    // The report the work uses now; null when there is none to show.
    static ProgressReport* Find() { return ShellFinder<ProgressReport>::Find(); }
    // Set by the interface when it starts; empty takes it away.
    static void SetFinder(Finder_t finder) { ShellFinder<ProgressReport>::Set(std::move(finder)); }

    virtual ~ProgressReport() = default;

    // Starts anew with that many steps: the title, the lower line, an empty
    // bar, and a cancel button when the work can be cancelled; the upper
    // line keeps what it shows.
    virtual void Show(const Qo_String& title, const Qo_String& text, unsigned uiSteps, bool bCancellable) = 0;
    // The same with the upper line naming the work.
    virtual void Show(const Qo_String& title, const Qo_String& upperText, const Qo_String& text, unsigned uiSteps,
                      bool bCancellable) = 0;
    // One more step done.
    virtual void Step() = 0;
    // The lower line: the current step.
    virtual void SetStepText(const Qo_String& text) = 0;
    // The upper line: the part of the work under way.
    virtual void SetUpperText(const Qo_String& text) = 0;
    // Ends the report and clears the cancel flag.
    virtual void Hide() = 0;
    virtual bool IsCancelled() const = 0;
    virtual bool IsHidden() const = 0;
};

} // namespace qev

#endif

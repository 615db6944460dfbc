#ifndef EDITEDDIALOGVIEW_H
#define EDITEDDIALOGVIEW_H

#include "ShellFinder.h"

class CGUIObject;

namespace qev
{

// The canvas as the project's undo steps see it: the dialog (or the
// composite of it) that it shows, and the calls that show another one or
// keep the shown one across a rebuild. The editor's workspace controller is
// the canvas; the shell says, when it starts, where it is found. Without a
// canvas (outside the editor) the steps change the model alone.
class EditedDialogView
{
public:
    using Finder_t = ShellFinder<EditedDialogView>::Finder_t;
    // The editor's canvas; null while there is none.
    static EditedDialogView* Find() { return ShellFinder<EditedDialogView>::Find(); }
    // Set by the shell when it starts; empty takes it away.
    static void SetFinder(Finder_t finder) { ShellFinder<EditedDialogView>::Set(std::move(finder)); }

    virtual ~EditedDialogView() = default;

    // The object shown; null when nothing is.
    virtual CGUIObject* GetCurrentDialog() const = 0;
    // Shows the current dialog or a composite inside it, with bSelect also
    // selecting it; false when nothing changed.
    virtual bool SetCurrentDialog(CGUIObject* pObject, bool bSelect) = 0;
    // Keeps the shown composite across a rebuild of the dialog and shows it
    // again afterwards.
    virtual void RememberShownObject() = 0;
    virtual void RestoreShownObject() = 0;
    // Sizes the view to the shown object.
    virtual void LayoutView() = 0;
};

} // namespace qev

#endif

#ifndef EDITEDDIALOGLIST_H
#define EDITEDDIALOGLIST_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "ShellFinder.h"

#include <utility>

class CGUICompositeObject;
class CGUIObject;

namespace qev
{

// The dialog list as the project's opening and closing, its undo steps and
// the importers see it: which dialog is shown and which one the exported
// project starts with, and the calls that load, add, show, rename and
// remove dialogs. The editor's dialog list controller is it; the shell
// says, when it starts, where it is found. Outside the editor there is
// none.
class EditedDialogList
{
public:
    using Finder_t = ShellFinder<EditedDialogList>::Finder_t;
    // The editor's dialog list; null while there is none.
    static EditedDialogList* Find() { return ShellFinder<EditedDialogList>::Find(); }
    // Set by the shell when it starts; empty takes it away.
    static void SetFinder(Finder_t finder) { ShellFinder<EditedDialogList>::Set(std::move(finder)); }

    virtual ~EditedDialogList() = default;

    // The loaded dialog that is shown; null when none is.
    virtual CGUIObject* GetCurrentDialog() const = 0;
    virtual const Qo_String& GetCurrentDialogName() const = 0;
    virtual const Qo_String& GetStartDialogName() const = 0;
    virtual Qo_String GetStartDialog() const = 0;
    virtual void SetStartDialog(const Qo_String& name) = 0;

    // Reads the list file of the folder; the number of listed dialogs.
    virtual unsigned LoadDialogs(const Qo_String& folder, const Qo_String& fileName) = 0;
    // Loads the next listed dialog and gives its name; true once none is
    // left.
    virtual bool LoadNextDialog(Qo_String& loadingName) = 0;
    // Lists and shows the dialog: the given object (owned from then on), or
    // without one an empty dialog of that size and object ID. False when
    // nothing changed. Listed without being shown, it waits as a closed
    // dialog does (an import that makes many shows only the last).
    virtual bool AddDialog(const Qo_String& name, float fWidth, float fHeight, ObjectHandle_t objectID,
                           CGUICompositeObject* pDialog = nullptr, bool bShow = true) = 0;
    virtual void ShowDialog(const Qo_String& name) = 0;
    virtual void CloseCurrentDialog() = 0;
    // Writes the shown dialog into its memory file.
    virtual void UpdateCurrentDialog() = 0;
    virtual bool RemoveDialog(const Qo_String& name) = 0;
    // The dialog's list index afterwards.
    virtual int RenameDialog(const Qo_String& oldName, const Qo_String& newName) = 0;
    // Forgets the project's dialogs (a close).
    virtual void Reset() = 0;
};

} // namespace qev

#endif

#ifndef DIALOGUNDOACTION_H
#define DIALOGUNDOACTION_H

#include "UndoAction.h"

class CGUIObject;

namespace qev
{

class EditedDialogList;
class UndoManager;
class EditedDialogView;

// An action about one dialog of the project, named by the dialog's name.
class DialogUndoAction : public UndoAction
{
public:
    ~DialogUndoAction() override;

    const Qo_String& GetDialogName() const { return m_DialogName; }

protected:
    DialogUndoAction() = default;

    // The controllers and the undo manager of the application; null
    // without.
    static EditedDialogList* FindDialogList();
    static EditedDialogView* FindWorkspaceView();
    static UndoManager* FindUndoManager();
    // The dialog list controller's shown dialog; null without.
    static CGUIObject* FindCurrentDialog();
    // Lets the workspace view show the current dialog itself and then the
    // object it showed before; the undo manager's dialog state is stored
    // between the two (bStoreBetween) or after them (bStoreAfter).
    static void RefreshView(bool bSelect, bool bStoreBetween, bool bStoreAfter);
    // Closes the shown dialog, shows the named one in the workspace view and
    // stores its state; false when it cannot be shown.
    static bool ShowAndStore(const Qo_String& name);
    // The end of a step that changed the dialog list: the settings snapshot
    // taken before the list's steps is brought to the other side of the
    // differences and read back, and the dialog list marks the active export
    // configuration's start dialog.
    static void RestoreSettingsAndStart(const AttributeVector& settings, const AttributeDiffList& diffs, bool bUndo);

    Qo_String m_DialogName;
};

} // namespace qev

#endif

#ifndef MODIFYDIALOGACTION_H
#define MODIFYDIALOGACTION_H

#include "AttributeDiff.h"
#include "DialogUndoAction.h"

class CGUIObject;

namespace qev
{

class UndoManager;

// An edit of the shown dialog's objects, kept as the differences between the
// undo manager's dialog state before the edit and the dialog's state after
// it. Built right after the edit, before anything else refreshes that state;
// an edit that changed nothing has no effect.
class ModifyDialogAction : public DialogUndoAction
{
public:
    ModifyDialogAction();
    ~ModifyDialogAction() override;

    // Both bring the records of the current dialog to the other side of the
    // differences and let the dialog read them back. False without a current
    // dialog.
    bool Undo() override;
    bool Redo() override;

    const AttributeDiffList& GetDiffs() const { return m_Diffs; }

private:
    bool Restore(bool bUndo);
    static UndoManager* FindUndoManager();
    static CGUIObject* FindCurrentDialog();

    AttributeDiffList m_Diffs;
};

} // namespace qev

#endif

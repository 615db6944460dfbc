#ifndef MODIFYDIALOGACTION_H
#define MODIFYDIALOGACTION_H

#include "DialogUndoAction.h"

namespace qev
{

// An edit of the shown dialog's objects, kept as the differences between the
// undo manager's dialog state before the edit and the dialog's state after
// it. Built right after the edit, before anything else refreshes that state;
// an edit that changed nothing has no effect.
class ModifyDialogAction : public DialogUndoAction
{
public:
    ModifyDialogAction();
    ~ModifyDialogAction() override;

    // Both show the dialog the edit was made on when another one is shown,
    // bring its records to the other side of the differences and let it
    // read them back; the workspace view keeps the container it showed.
    // False without a shown dialog and when that dialog is not in the
    // project.
    bool Undo() override;
    bool Redo() override;

    const AttributeDiffList& GetDiffs() const { return m_Diffs; }

private:
    bool Restore(bool bUndo);

    AttributeDiffList m_Diffs;
};

} // namespace qev

#endif

#ifndef MODIFYDIALOGACTION_H
#define MODIFYDIALOGACTION_H

#include "DialogUndoAction.h"

namespace qev
{

// An edit of the shown dialog's objects, kept as the differences between the
// undo manager's dialog state before the edit and the dialog's state after
// it. Built right after the edit, before anything else refreshes that state;
// an edit that changed nothing has no effect. Its row in the project history
// names the command that made the edit (an editor text ID; 0 for an edit
// without one, such as a typed attribute or a move on the canvas) and the
// objects and attributes it changed.
class ModifyDialogAction : public DialogUndoAction
{
public:
    explicit ModifyDialogAction(Qo_Int32 iCommandTextID = 0);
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

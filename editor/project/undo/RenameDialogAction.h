#ifndef RENAMEDIALOGACTION_H
#define RENAMEDIALOGACTION_H

#include "DialogUndoAction.h"

namespace qev
{

// A dialog that got another name; the dialog name is the old one. The same
// name again has no effect.
class RenameDialogAction : public DialogUndoAction
{
public:
    RenameDialogAction(const Qo_String& oldName, const Qo_String& newName);
    ~RenameDialogAction() override;

    bool Undo() override;
    bool Redo() override;

private:
    Qo_String m_NewName;
};

} // namespace qev

#endif

#ifndef SWITCHDIALOGACTION_H
#define SWITCHDIALOGACTION_H

#include "DialogUndoAction.h"

namespace qev
{

// The workspace view switched from one dialog (the dialog name) to another.
// It does not modify the project; a switch to the same dialog has no
// effect. Built after the switch.
class SwitchDialogAction : public DialogUndoAction
{
public:
    SwitchDialogAction(const Qo_String& fromName, const Qo_String& toName);
    ~SwitchDialogAction() override;

    // Each shows its dialog; false when it cannot be shown.
    bool Undo() override;
    bool Redo() override;

private:
    Qo_String m_ToName;
};

} // namespace qev

#endif

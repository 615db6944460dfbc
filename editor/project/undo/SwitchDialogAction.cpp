/*
 * Records a switch between two dialogs and replays it by showing either one by name, which also
 * stores its state.
 */
#include "SwitchDialogAction.h"

namespace switch_dialog_action
{
// The row of the project history.
constexpr Qo_Int32 TEXT_DIALOG = 115;
} // namespace switch_dialog_action

namespace qev
{

SwitchDialogAction::SwitchDialogAction(const Qo_String& fromName, const Qo_String& toName) : m_ToName(toName)
{
    m_DialogName = fromName;
    if (fromName == toName)
    {
        m_bHasEffect = false;
        return;
    }
    using namespace switch_dialog_action;
    m_Description = Describe(TEXT_DIALOG, fromName + " -> " + toName);
    // Stores the state of the dialog switched to, against which the next edit is compared.
    RefreshView(true, false, true);
}

SwitchDialogAction::~SwitchDialogAction() = default;

bool SwitchDialogAction::Undo()
{
    // An empty name stands for no dialog: nothing is closed or shown, and the step succeeds.
    return m_DialogName.IsEmpty() || ShowAndStore(m_DialogName);
}

bool SwitchDialogAction::Redo()
{
    return m_ToName.IsEmpty() || ShowAndStore(m_ToName);
}

} // namespace qev

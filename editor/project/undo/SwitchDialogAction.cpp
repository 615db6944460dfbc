#include "SwitchDialogAction.h"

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
    m_Description = Qo_String("Switch Dialog '") + fromName + "' to '" + toName + "'";
    RefreshView(true, false, true);
}

SwitchDialogAction::~SwitchDialogAction() = default;

bool SwitchDialogAction::Undo()
{
    return m_DialogName.IsEmpty() || ShowAndStore(m_DialogName);
}

bool SwitchDialogAction::Redo()
{
    return m_ToName.IsEmpty() || ShowAndStore(m_ToName);
}

} // namespace qev

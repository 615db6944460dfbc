#include "ModifySettingsAction.h"

namespace qev
{

ModifySettingsAction::ModifySettingsAction(const AttributeVector& before, const AttributeVector& after)
    : m_Diffs(CreateAttributeDiffs(before, after))
{
    m_bModifiesProject = true;
    m_Description = Qo_String("Modify Settings");
}

ModifySettingsAction::~ModifySettingsAction() = default;

bool ModifySettingsAction::Undo()
{
    RestoreSettings(TakeSettingsSnapshot(), m_Diffs, true);
    return true;
}

bool ModifySettingsAction::Redo()
{
    RestoreSettings(TakeSettingsSnapshot(), m_Diffs, false);
    return true;
}

} // namespace qev

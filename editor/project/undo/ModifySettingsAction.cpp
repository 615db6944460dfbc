/*
 * Keeps a change of the project settings as attribute differences and replays it on a fresh
 * snapshot of the settings. The base class takes the snapshot, applies the differences and lets
 * the settings read the result.
 */
#include "ModifySettingsAction.h"

#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"

namespace modify_settings_action
{
// The row of the project history.
constexpr Qo_Int32 TEXT_SETTINGS = 271;
} // namespace modify_settings_action

namespace qev
{

ModifySettingsAction::ModifySettingsAction(const AttributeVector& before, const AttributeVector& after)
    : m_Diffs(CreateAttributeDiffs(before, after))
{
    m_bModifiesProject = true;
    using namespace modify_settings_action;
    m_Description = Registry()->GetLocalisationHandler()->GetText(TEXT_SETTINGS);
}

ModifySettingsAction::~ModifySettingsAction() = default;

bool ModifySettingsAction::Undo()
{
    // The differences are taken back from the settings as they are now, so the action needs no
    // full copy of either side.
    RestoreSettings(TakeSettingsSnapshot(), m_Diffs, true);
    return true;
}

bool ModifySettingsAction::Redo()
{
    RestoreSettings(TakeSettingsSnapshot(), m_Diffs, false);
    return true;
}

} // namespace qev

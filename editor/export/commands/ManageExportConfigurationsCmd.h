#ifndef QEV_MANAGEEXPORTCONFIGURATIONSCMD_H
#define QEV_MANAGEEXPORTCONFIGURATIONSCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

#include <initializer_list>

namespace qev
{

class WorkspaceSettings;

// The actions of the configuration manager (dialog 271): showing the
// controls of one mode (create, rename, remove), creating a configuration
// (empty or as a copy), renaming and removing one, and closing. A refused
// action is a message box and changes nothing; a done one shows the dialog
// again for the dialog that asked for it. After every action the settings
// dialog's combo box (429) lists the configurations with the active one
// selected.
class ManageExportConfigurationsCmd : public CGUICommand
{
public:
    enum Action_t
    {
        ACTION_CREATE_MODE = 276,
        ACTION_RENAME_MODE = 277,
        ACTION_REMOVE_MODE = 278,
        ACTION_CREATE = 279,
        ACTION_RENAME = 280,
        ACTION_REMOVE = 281,
        ACTION_CLOSE = 287
    };
    // The controls of dialog 271 by object ID.
    static constexpr Qo_Int32 NAME_FIELD_ID = 274;
    static constexpr Qo_Int32 CONFIGURATION_COMBO_BOX_ID = 285;
    static constexpr Qo_Int32 COPY_CHECK_BOX_ID = 286;
    static constexpr Qo_Int32 SETTINGS_COMBO_BOX_ID = 429;
    // The settings window that holds that combo box; the export dialog has
    // a combo box 429 of its own.
    static constexpr Qo_Int32 SETTINGS_WINDOW_ID = 379;

    ManageExportConfigurationsCmd(Qo_Int32 dialogID, Qo_Int32 action);
    ~ManageExportConfigurationsCmd() override;

    void Do() override;

private:
    // Every mode's controls invisible.
    static void HideModeControls();
    static void ShowControls(std::initializer_list<Qo_Int32> objectIDs);
    // Each is true when the configurations changed.
    static bool Create(WorkspaceSettings& settings);
    static bool Rename(WorkspaceSettings& settings);
    static bool Remove(WorkspaceSettings& settings);
    static void RefillSettingsComboBox(const WorkspaceSettings* pSettings);

    Qo_Int32 m_DialogID;
    Qo_Int32 m_Action;
};

} // namespace qev

#endif

#include "ShowManageExportConfigurationsCmd.h"

namespace qev
{

namespace
{
// "Pulled inside the visible area".
constexpr Qo_Int32 MANAGE_CONFIGURATIONS_POSITION_MODE = 4;
} // namespace

ShowManageExportConfigurationsCmd::ShowManageExportConfigurationsCmd(Qo_Int32 askingDialogID)
    : ShowModalDialogCmd(DIALOG_ID, 0, MANAGE_CONFIGURATIONS_POSITION_MODE), m_AskingDialogID(askingDialogID)
{
}

ShowManageExportConfigurationsCmd::~ShowManageExportConfigurationsCmd() = default;

} // namespace qev

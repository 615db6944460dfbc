/*
 * Puts the open project's text set names into a language combo box each time before the dialog is
 * shown. The fill is static and takes the box's ID, so the import dialog's command can run it on
 * its own combo box.
 */
#include "ShowExportLanguageDialogCmd.h"

#include "CGUI.h"
#include "ControlHelpers.h"
#include "TextIDManager.h"
#include "Workspace.h"

namespace qev
{

namespace
{
// The language dialogs open centred.
constexpr Qo_Int32 LANGUAGE_DIALOG_POSITION_MODE = 2;
} // namespace

ShowExportLanguageDialogCmd::ShowExportLanguageDialogCmd()
    : ShowModalDialogCmd(DIALOG_ID, 0, LANGUAGE_DIALOG_POSITION_MODE)
{
}

ShowExportLanguageDialogCmd::~ShowExportLanguageDialogCmd() = default;

bool ShowExportLanguageDialogCmd::FillLanguages(ObjectHandle_t comboBoxID)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    CGUI* pApplication = CGUI::GetInstance();
    if (pWorkspace == nullptr || pApplication == nullptr)
        return false;
    const TextIDManager& texts = *pWorkspace->GetTextIDM();
    const Qo_String active = texts.GetActiveSetName();
    if (active.IsEmpty())
        return false;
    ControlHelpers::FillComboBoxByID(pApplication, comboBoxID, texts.GetSetNames(), active);
    return true;
}

void ShowExportLanguageDialogCmd::Do()
{
    // The base class shows the window only after a successful fill, so it never opens with a list
    // left over from before.
    if (FillLanguages(LANGUAGE_COMBO_BOX_ID))
        ShowModalDialogCmd::Do();
}

} // namespace qev

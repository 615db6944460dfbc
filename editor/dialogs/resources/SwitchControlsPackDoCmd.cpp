/*
 * Applies the controls pack chosen in the image manager's combo box to the workspace and marks the
 * project as changed, unless that pack is already the current one.
 */
#include "SwitchControlsPackDoCmd.h"

#include "CGUI.h"
#include "CGUIComboBox.h"
#include "ChangeStateManager.h"
#include "ControlsPackManager.h"
#include "ManageImagesDialog.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

qev::SwitchControlsPackDoCmd::SwitchControlsPackDoCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("SwitchControlsPackDoCmd"));
}

qev::SwitchControlsPackDoCmd::~SwitchControlsPackDoCmd() = default;

void qev::SwitchControlsPackDoCmd::Do()
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    CGUI* pRoot = CGUI::GetInstance();
    if (pWorkspace == nullptr || pRoot == nullptr)
        return;
    auto* pCombo = dynamic_cast<CGUIComboBox*>(
        pRoot->GetAndCheckObjectByID(ManageImagesDialog::CONTROLS_PACK_COMBO, Qo_String("combo box controls packs")));
    // A negative selection means no entry is chosen; it must not reach the unsigned cast below,
    // where -1 would become a huge index.
    if (pCombo == nullptr || pCombo->GetSelection() < 0)
        return;
    ControlsPackManager& packs = *pWorkspace->GetControlsPackManager();
    // The standard pack is stored as an empty name but listed under its own, so the name is
    // substituted before the comparison.
    const Qo_String current = packs.GetCurrentPack().IsEmpty() ? Qo_String(ManageImagesDialog::STANDARD_PACK_NAME) : packs.GetCurrentPack();
    if (pCombo->GetSelectionString() == current)
        return;
    // The combo's index is passed on as it is, so its entries must be in the pack manager's order.
    packs.SelectControlsPack(static_cast<Qo_UInt32>(pCombo->GetSelection()));
    // Not an undoable edit: the project stays changed until it is saved.
    pWorkspace->GetStateManager()->MarkChanged();
}

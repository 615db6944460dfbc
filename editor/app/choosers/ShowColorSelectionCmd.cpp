/*
 * Hands the picker its target and shows its window, both through the dialog manager and under the
 * same DialogID.
 */
#include "ShowColorSelectionCmd.h"

#include "DialogManager.h"
#include "MyGUI.h"

qev::ShowColorSelectionCmd::ShowColorSelectionCmd(const Qo_Int32& dialogID, const Qo_Int32& focusObjectID,
                                                  const Qo_Int32& iPositionMode)
    : ShowModalDialogCmd(dialogID, focusObjectID, iPositionMode)
{
}

qev::ShowColorSelectionCmd::~ShowColorSelectionCmd() = default;

void qev::ShowColorSelectionCmd::ShowPicker(const char* pParameterName, const DialogValue_t& target) const
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    DialogManager* pDialogs = pGui->GetDialogManager();
    // The parameter must go in before the window is shown, so that the picker can already find its
    // target when it appears.
    pDialogs->SetDialogParameter(GetDialogID(), Qo_String(pParameterName), target);
    pDialogs->ShowDialog(GetDialogID(), DialogManager::POSITION_CENTRE, 1, 0);
}

#include "ShowColorSelectionCmd.h"

#include "ColorSelectionDialog.h"
#include "DialogManager.h"
#include "MyGUI.h"

qev::ShowColorSelectionCmd::ShowColorSelectionCmd(const Qo_Int32& dialogID, const Qo_Int32& focusObjectID,
                                                  const Qo_Int32& iPositionMode)
    : ShowModalDialogCmd(dialogID, focusObjectID, iPositionMode)
{
}

qev::ShowColorSelectionCmd::~ShowColorSelectionCmd() = default;

qev::ColorSelectionDialog* qev::ShowColorSelectionCmd::FindPicker() const
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return nullptr;
    return dynamic_cast<ColorSelectionDialog*>(pGui->GetDialogManager()->GetDialog(GetDialogID()));
}

void qev::ShowColorSelectionCmd::ShowPicker() const
{
    if (auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
        pGui->GetDialogManager()->ShowDialog(GetDialogID(), DialogManager::POSITION_CENTRE, 1, 0);
}

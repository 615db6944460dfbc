/*
 * Do looks the registry up afresh at every run and passes it the stored DialogID; when no registry
 * is found the command ends without effect.
 */
#include "HideModalDialogCmd.h"

#include "DialogManager.h"
#include "MyGUI.h"

qev::HideModalDialogCmd::HideModalDialogCmd(const Qo_Int32& dialogID) : CGUICommand(0, 0, true), m_DialogID(dialogID)
{
}

qev::HideModalDialogCmd::~HideModalDialogCmd() = default;

void qev::HideModalDialogCmd::Do()
{
    if (DialogManager* pDialogs = FindDialogManager())
        pDialogs->HideDialog(m_DialogID);
}

qev::DialogManager* qev::HideModalDialogCmd::FindDialogManager()
{
    // The cast gives null both without a GUI instance and for one of another class.
    MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    return pGui != nullptr ? pGui->GetDialogManager() : nullptr;
}

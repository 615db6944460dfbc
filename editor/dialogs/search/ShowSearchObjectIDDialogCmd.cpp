/*
 * Shows the dialog DIALOG_ID through the dialog manager and then passes it m_Attribute as its
 * "Attribute" parameter, so that the opened window knows where a chosen ID goes.
 */
#include "ShowSearchObjectIDDialogCmd.h"

#include "DialogManager.h"
#include "Dialog.h"
#include "MyGUI.h"

qev::ShowSearchObjectIDDialogCmd::ShowSearchObjectIDDialogCmd(const AttributeIndex& attribute)
    : CGUICommand(0, 0, true), m_Attribute(attribute)
{
}

qev::ShowSearchObjectIDDialogCmd::~ShowSearchObjectIDDialogCmd() = default;

void qev::ShowSearchObjectIDDialogCmd::Do()
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    // The pointer cast gives null for any other GUI; then nothing is shown.
    if (pGui == nullptr)
        return;
    DialogManager* pDialogs = pGui->GetDialogManager();
    pDialogs->ShowDialog(DIALOG_ID, DialogManager::POSITION_CENTRE, 1, 0);
    DialogValue_t attribute;
    attribute.kind = DialogValue_t::KIND_ATTRIBUTE;
    attribute.value = 0;
    attribute.attribute = m_Attribute;
    pDialogs->SetDialogParameter(DIALOG_ID, Qo_String("Attribute"), attribute);
}

/*
 * Opens the colour picker for one attribute, fixed when the command is made. Do finds the picker
 * by its DialogID, gives it the attribute and then shows it; without the editor's GUI object or a
 * picker under that ID it does nothing.
 */
#include "ShowColorSelectionForAttributeCmd.h"

#include "ColorSelectionDialog.h"
#include "DialogManager.h"
#include "MyGUI.h"

qev::ShowColorSelectionForAttributeCmd::ShowColorSelectionForAttributeCmd(const AttributeIndex& attribute,
                                                                          const Qo_Int32& dialogID)
    : ShowColorSelectionCmd(dialogID, 0, 4),
      m_Attribute(attribute)
{
}

qev::ShowColorSelectionForAttributeCmd::~ShowColorSelectionForAttributeCmd() = default;

void qev::ShowColorSelectionForAttributeCmd::Do()
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    DialogManager* pDialogs = pGui->GetDialogManager();
    auto* pPicker = dynamic_cast<ColorSelectionDialog*>(pDialogs->GetDialog(GetDialogID()));
    if (pPicker == nullptr)
        return;
    // The target is set before the show, so the picker never appears with an earlier one.
    pPicker->SetAttributeTarget(m_Attribute);
    // Centred, whatever position the command was made with.
    pDialogs->ShowDialog(GetDialogID(), DialogManager::POSITION_CENTRE, 1, 0);
}

/*
 * Opens the colour picker for an object known by its ID. Do resolves the picker through the dialog
 * manager, sets the object as target and shows the window; it ends silently when the GUI or the
 * picker is not of the expected class.
 */
#include "ShowColorSelectionForObjectCmd.h"

#include "ColorSelectionDialog.h"
#include "DialogManager.h"
#include "MyGUI.h"

qev::ShowColorSelectionForObjectCmd::ShowColorSelectionForObjectCmd(const Qo_Int32& objectID,
                                                                    const Qo_Int32& dialogID)
    : ShowColorSelectionCmd(dialogID, 0, 4),
      m_ObjectID(objectID)
{
}

qev::ShowColorSelectionForObjectCmd::~ShowColorSelectionForObjectCmd() = default;

void qev::ShowColorSelectionForObjectCmd::Do()
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    DialogManager* pDialogs = pGui->GetDialogManager();
    auto* pPicker = dynamic_cast<ColorSelectionDialog*>(pDialogs->GetDialog(GetDialogID()));
    if (pPicker == nullptr)
        return;
    // Must precede the show, or the picker would open still aimed at its previous target.
    pPicker->SetObjectTarget(m_ObjectID);
    // Centred, whatever position the command was made with.
    pDialogs->ShowDialog(GetDialogID(), DialogManager::POSITION_CENTRE, 1, 0);
}

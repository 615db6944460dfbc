/*
 * Builds the parts that the resource dialogs share: the rows for set and filter at the top, the
 * button bar at the bottom, and the keys for removing and adding. The callers supply texts, IDs
 * and commands, while the measures are fixed here so that the dialogs look alike.
 */
#include "ResourceDialogRows.h"

#include "CGUIComboBox.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIListBox.h"
#include "ControlHelpers.h"
#include "FilterResourcesObserver.h"
#include "ShowManageSetsCmd.h"
#include "SwitchSetCmd.h"

namespace resource_dialog_rows
{
constexpr float GAP = 10.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float SET_WIDTH = 95.0f;
constexpr float FILTER_WIDTH = 200.0f;
constexpr float BUTTON_WIDTH = 60.0f;
constexpr float BAR_HEIGHT = 40.0f;
constexpr Qo_UInt32 COMBO_SELECTED_COLOR = 0xFF363636u;
constexpr Qo_Int32 TEXT_MANAGE_SETS = 179;
} // namespace resource_dialog_rows

void qev::ResourceDialogRows::CreateTopRows(CGUICompositeObject* pClient, ObjectHandle_t dialogID,
                                            const TopRows_t& rows, CGUIObserver* pFilter)
{
    using namespace resource_dialog_rows;
    // Runs along the first row from left to right. With a label width of 80 the label stands at
    // 10, the combo box at 100 and the button at 205.
    float fX = GAP;
    ControlHelpers::CreateTextField(pClient, fX, 10.0f, rows.fLabelWidth, ROW_HEIGHT, rows.setLabelText, false);
    fX += rows.fLabelWidth + GAP;
    CGUIComboBox* pSets = ControlHelpers::CreateComboBox(pClient, fX, 10.0f, SET_WIDTH, rows.setCombo, true);
    if (CGUIListBox* pDropDown = pSets->GetListBox())
        pDropDown->SetSelectedColor(COMBO_SELECTED_COLOR);
    // The command is given the combo box's ID, as that differs from dialog to dialog.
    pSets->SetCommand(Command_t(new SwitchSetCmd(rows.setCombo)));
    fX += SET_WIDTH + GAP;
    ControlHelpers::CreateButton(pClient, fX, 10.0f, SET_WIDTH, ROW_HEIGHT, TEXT_MANAGE_SETS, rows.setsButton,
                                 Qo_String(), Command_t(new ShowManageSetsCmd(dialogID)));

    ControlHelpers::CreateTextField(pClient, GAP, 40.0f, rows.fLabelWidth, ROW_HEIGHT, rows.filterLabelText, false);
    // Starts at the same x as the combo box above, 100 for a label width of 80. Its ID comes from
    // the observer class and not from the rows, so it is the same in each dialog built here.
    CGUIInputField* pField =
        ControlHelpers::CreateInputField(pClient, GAP + rows.fLabelWidth + GAP, 40.0f, FILTER_WIDTH,
                                         FilterResourcesObserver::FILTER_FIELD_ID, Qo_String());
    pField->AddEditObserver(pFilter);
}

void qev::ResourceDialogRows::CreateButtonBar(CGUICompositeObject* pClient, const std::vector<Button_t>& buttons)
{
    using namespace resource_dialog_rows;
    // Placed by the client's present height, so the client must have its size by now: at a height
    // of 300 the bar starts at 260.
    auto* pBar =
        new CGUICompositeObject(pClient, 0.0f, pClient->GetHeight() - BAR_HEIGHT, pClient->GetWidth(), BAR_HEIGHT, 0);
    ControlHelpers::AnchorObject(pBar, false, true, true, true);
    // Counted within the bar, not the client: the buttons stand at 10, 80, 150 and so on, in the
    // order of the list.
    float fX = GAP;
    for (const Button_t& button : buttons)
    {
        ControlHelpers::CreateButton(pBar, fX, 8.0f, BUTTON_WIDTH, ROW_HEIGHT, button.iTextID, button.id, Qo_String(),
                                     button.pCommand);
        fX += BUTTON_WIDTH + GAP;
    }
}

void qev::ResourceDialogRows::AddKeys(CGUIObject* pWindow, ObjectHandle_t dialogID, Command_t pRemoveQuestion,
                                      Command_t pShowNew)
{
    // Delete runs the command that asks first, not the removal itself; Insert runs the one for a
    // new entry. Both mappings are tied to the dialog's ID.
    auto* pKeys = new CGUIHotkeysBehaviour();
    pKeys->AddKeyMapping(GK_DELETE, 0, false, dialogID, true, pRemoveQuestion, true);
    pKeys->AddKeyMapping(GK_INSERT, 0, false, dialogID, true, pShowNew, true);
    pWindow->SetBehaviour(pKeys);
}

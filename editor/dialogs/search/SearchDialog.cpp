/*
 * Builds the search window once, in the constructor, and wires its controls to the commands that
 * do the work. BuildControls places the rows from top to bottom at fixed heights and gives the
 * results the height that is left. The commands, the focus links and the Cancel behaviour refer to
 * controls by pointer or by object ID, so each control has to exist, with its ID set, before it is
 * wired. The search itself and the change of the value row are left to SearchInDialogsCmd and
 * FormatSearchWindowCmd.
 */
#include "SearchDialog.h"

#include "AutoInvisibleComboBox.h"
#include "CGUIBaseTextField.h"
#include "CGUICheckBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIGeometryObject.h"
#include "CGUIInputField.h"
#include "CGUIListBox.h"
#include "CGUIObjectStateBehaviour.h"
#include "ControlHelpers.h"
#include "FormatSearchWindowCmd.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "SearchInDialogsCmd.h"
#include "SearchResultTableView.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

#include <vector>

namespace
{
// These are text numbers, not strings; the control helpers take them as they are.
constexpr Qo_Int32 SEARCH_TITLE_TEXT = 123;
constexpr Qo_Int32 SEARCH_FOR_TEXT = 127;
constexpr Qo_Int32 VALUE_TEXT = 128;
constexpr Qo_Int32 SEARCH_IN_TEXT = 129;
constexpr Qo_Int32 CURRENT_DIALOG_TEXT = 130;
constexpr Qo_Int32 ALL_DIALOGS_TEXT = 131;
constexpr Qo_Int32 SEARCH_BUTTON_TEXT = 132;
constexpr Qo_Int32 MATCH_NAME_TEXT = 133;
constexpr Qo_Int32 NOTHING_FOUND_TEXT = 147;
constexpr Qo_Int32 CANCEL_TEXT = 7;
// What combo box 226 offers, in index order: attribute name, the eight ID
// kinds, the four class kinds, string, integer, float and bool values.
const std::vector<Qo_Int32> SEARCH_FOR_TEXTS = {882, 870, 871, 872, 873, 874, 875, 876, 877,
                                                878, 879, 880, 881, 883, 884, 885, 886};
// Item 1, object IDs, is chosen at first.
constexpr Qo_Int32 INITIAL_SEARCH_FOR_TEXT = 870;
// Movable, resizable, with close button.
constexpr Qo_UInt32 SEARCH_WINDOW_FLAGS = 881;

// Used as the margin on both sides: full-width controls are the client width less twice this
// value, so a client 320 wide gives controls 300 wide.
constexpr float LEFT = 10.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float LABEL_WIDTH = 100.0f;
constexpr float SEARCH_IN_LABEL_HEIGHT = 20.0f;
constexpr float CHECK_BOX_WIDTH = 165.0f;
constexpr float SEARCH_FOR_LABEL_Y = 10.0f;
constexpr float SEARCH_FOR_Y = 34.0f;
// Rows are spaced by hand. This label ends at 64 + 22 = 86, two units above the value field at 88,
// so a change of ROW_HEIGHT needs a look at all the positions here.
constexpr float VALUE_LABEL_Y = 64.0f;
constexpr float VALUE_Y = 88.0f;
constexpr float MATCH_NAME_Y = 118.0f;
constexpr float ATTRIBUTE_NAME_Y = 142.0f;
constexpr float SEARCH_IN_LABEL_Y = 172.0f;
constexpr float SEARCH_IN_Y = 196.0f;
// The height reserve below contains this offset: 269 - 234 leaves 35 under the results for the
// buttons. Moving the results down means raising the reserve by the same amount.
constexpr float RESULTS_Y = 234.0f;
// The rows above the results and the buttons below them.
constexpr float RESULTS_HEIGHT_RESERVE = 269.0f;
constexpr Qo_UInt32 RESULTS_BACKGROUND_COLOR = 0xFF363636u;
constexpr Qo_UInt32 LIST_SELECTED_COLOR = 0xFF363636u;
constexpr float NOTHING_FOUND_X = 40.0f;
// Lies 80 below the top of the results, so the text appears within the result area and not in a
// row of its own.
constexpr float NOTHING_FOUND_Y = 314.0f;
constexpr float NOTHING_FOUND_WIDTH = 200.0f;

CGUIComboBox* NewComboBox(CGUICompositeObject& client, float fY, ObjectHandle_t id, bool bPlain)
{
    // The plain flag decides which kind of box the helper makes; BuildControls depends on this for
    // the value box.
    CGUIComboBox* pBox = ControlHelpers::CreateComboBox(&client, LEFT, fY, client.GetWidth() - 2.0f * LEFT, id, bPlain);
    if (CGUIListBox* pList = pBox->GetListBox())
        pList->SetSelectedColor(LIST_SELECTED_COLOR);
    return pBox;
}

// The results' backdrop and the table both go through here, so that they follow a resized window
// alike and keep covering the same area.
void AnchorToAllEdges(CGUIObject* pObject)
{
    ControlHelpers::AnchorObject(pObject, true, true, true, true);
}
} // namespace

qev::SearchDialog::SearchDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    Window* pWindow = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, SEARCH_TITLE_TEXT, dialogID,
                                                   SEARCH_WINDOW_FLAGS);
    m_pMainObject = pWindow;
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/menu/edit#find"));
    // Without a client area the window stays empty, and none of the commands below is attached.
    if (CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(pWindow, fWidth, fHeight))
        BuildControls(*pClient);
}

qev::SearchDialog::~SearchDialog() = default;

void qev::SearchDialog::BuildControls(CGUICompositeObject& client)
{
    const float fWidth = client.GetWidth() - 2.0f * LEFT;
    ControlHelpers::CreateTextField(&client, LEFT, SEARCH_FOR_LABEL_Y, fWidth, ROW_HEIGHT, SEARCH_FOR_TEXT, false);
    CGUIComboBox* pSearchFor = NewComboBox(client, SEARCH_FOR_Y, SEARCH_FOR_COMBO_ID, true);
    // The initial choice is given as a text number and not as an index: 870 stands second in the
    // list, which makes it index 1.
    ControlHelpers::FillComboBox(pSearchFor, SEARCH_FOR_TEXTS, INITIAL_SEARCH_FOR_TEXT);

    ControlHelpers::CreateTextField(&client, LEFT, VALUE_LABEL_Y, LABEL_WIDTH, ROW_HEIGHT, VALUE_TEXT, false);
    // The input field and the combo box below share the same position and width. The box starts
    // invisible, and both are handed to FormatSearchWindowCmd together with the other controls
    // that depend on the kind searched for.
    CGUIInputField* pValueField =
        ControlHelpers::CreateInputField(&client, LEFT, VALUE_Y, fWidth, VALUE_FIELD_ID, Qo_String());
    // Passing false for the plain flag has to yield an AutoInvisibleComboBox here, since the
    // result of the cast is used directly.
    auto* pValues = dynamic_cast<AutoInvisibleComboBox*>(NewComboBox(client, VALUE_Y, VALUE_COMBO_ID, false));
    pValues->SetInvisible(true);
    if (CGUIComboBoxHeader* pHeader = pValues->GetComboBoxHeader())
        pHeader->SetFocussable(false);
    CGUICheckBox* pMatchName =
        ControlHelpers::CreateCheckBox(&client, LEFT, MATCH_NAME_Y, CHECK_BOX_WIDTH, MATCH_NAME_TEXT,
                                       MATCH_NAME_CHECK_BOX_ID, false);
    CGUIInputField* pAttributeName =
        ControlHelpers::CreateInputField(&client, LEFT, ATTRIBUTE_NAME_Y, fWidth, ATTRIBUTE_NAME_FIELD_ID, Qo_String());
    // Set after the first selection, which must not format the window yet.
    pSearchFor->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(
        new FormatSearchWindowCmd(pSearchFor, pValueField, pValues, pMatchName, pAttributeName)));

    ControlHelpers::CreateTextField(&client, LEFT, SEARCH_IN_LABEL_Y, LABEL_WIDTH, SEARCH_IN_LABEL_HEIGHT,
                                    SEARCH_IN_TEXT, false);
    // Index 0 stands for the current dialog, which is also the first choice, and index 1 for all
    // dialogs.
    CGUIComboBox* pSearchIn = NewComboBox(client, SEARCH_IN_Y, SEARCH_IN_COMBO_ID, true);
    ControlHelpers::FillComboBox(pSearchIn, std::vector<Qo_Int32>{CURRENT_DIALOG_TEXT, ALL_DIALOGS_TEXT},
                                 CURRENT_DIALOG_TEXT);

    // A client 600 high gives 600 - 269 = 331, so the results reach from 234 to 565. A client no
    // higher than 269 would leave no height for them.
    const float fResultsHeight = client.GetHeight() - RESULTS_HEIGHT_RESERVE;
    // Backdrop and table get the same rectangle; a change to one has to be made to the other.
    AnchorToAllEdges(new CGUIGeometryObject(&client, LEFT, RESULTS_Y, fWidth, fResultsHeight, RESULTS_BACKGROUND_COLOR,
                                            CGUIGeometryObject::RECTANGLE, 0.0f, true, 0));
    auto* pResults = new SearchResultTableView(&client, LEFT, RESULTS_Y, fWidth, fResultsHeight, RESULT_TABLE_ID);
    ControlHelpers::SkinScrollView(pResults);
    AnchorToAllEdges(pResults);
    CGUIBaseTextField* pNothingFound = ControlHelpers::CreateTextField(
        &client, NOTHING_FOUND_X, NOTHING_FOUND_Y, NOTHING_FOUND_WIDTH, ROW_HEIGHT, NOTHING_FOUND_TEXT, false);
    // The helper takes no object ID for a text field, so it is set afterwards. The behaviour of
    // the Cancel button names the text by this ID.
    pNothingFound->SetObjectID(NOTHING_FOUND_ID);
    pNothingFound->SetInvisible(true);

    // Has to come before the lookup of the Cancel button below, which finds the button by the ID
    // given here. The hide command gets this dialog's own ID.
    ControlHelpers::CreateDialogButtons(&client, SEARCH_BUTTON_ID, CANCEL_BUTTON_ID,
                                        ControlHelpers::Command_t(new SearchInDialogsCmd()),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())),
                                        SEARCH_BUTTON_TEXT, CANCEL_TEXT);
    // Cancelling hides the nothing-found text first, then the window.
    if (CGUIObject* pCancel = client.GetObjectByID(CANCEL_BUTTON_ID, false))
        pCancel->SetBehaviour(new CGUIObjectStateBehaviour(NOTHING_FOUND_ID, false, false, true, false, false));

    // These two links tie the value field in between the kind box and the check box. The tab order
    // below lists the value combo box but not the value field.
    ControlHelpers::LinkFocus(SEARCH_FOR_COMBO_ID, VALUE_FIELD_ID);
    ControlHelpers::LinkFocus(VALUE_FIELD_ID, MATCH_NAME_CHECK_BOX_ID);
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, 0);
    for (ObjectHandle_t id : {SEARCH_FOR_COMBO_ID, VALUE_COMBO_ID, MATCH_NAME_CHECK_BOX_ID, ATTRIBUTE_NAME_FIELD_ID,
                              SEARCH_IN_COMBO_ID, SEARCH_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    client.SetBehaviour(pKeys);
}

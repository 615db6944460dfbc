/*
 * Sets up the window for creating a dialog, with a name, a size and a list of size templates. The
 * constructor makes just the main object; the controls follow at the first OnShow, and each
 * showing proposes an unused name and the current dialog's size. Choosing a template comes back
 * through OnNotification, which splits its text into the two size fields. The buttons act through
 * commands, and the one that adds or removes a template calls FillTemplates to bring the list up
 * to date.
 */
#include "NewDialogDialog.h"

#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIValue.h"
#include "ControlHelpers.h"
#include "DialogListControllerCmd.h"
#include "DialogSizeFields.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "ManageDialogSizeTemplateCmd.h"
#include "MyGUI.h"
#include "QEVDialogManager.h"
#include "Qo_TIterator.h"
#include "TabFocusingBHVR.h"
#include "UserSettings.h"
#include "Window.h"
#include "Workspace.h"

#include <vector>

namespace
{
constexpr Qo_Int32 NEW_DIALOG_TITLE_TEXT = 113;
constexpr Qo_Int32 NEW_DIALOG_NAME_TEXT = 114;
constexpr Qo_Int32 NEW_DIALOG_TEMPLATE_TEXT = 116;
constexpr Qo_Int32 NEW_DIALOG_REMOVE_TEXT = 828;
constexpr Qo_Int32 NEW_DIALOG_ADD_TEXT = 827;
constexpr Qo_Int32 NEW_DIALOG_OK_TEXT = 6;
constexpr Qo_Int32 NEW_DIALOG_CANCEL_TEXT = 3;
// Labels span 10 to 105 and fields start at 115. The template box ends at 245, as does the size
// row placed below it, which leaves a gap of 10 before the buttons at 255. Rows are 30 apart and
// 22 high, so 8 stay free between them.
constexpr float NEW_DIALOG_LEFT = 10.0f;
constexpr float NEW_DIALOG_FIELD_X = 115.0f;
constexpr float NEW_DIALOG_BUTTON_X = 255.0f;
constexpr float NEW_DIALOG_LABEL_WIDTH = 95.0f;
constexpr float NEW_DIALOG_ROW_HEIGHT = 22.0f;
constexpr float NEW_DIALOG_NAME_WIDTH = 270.0f;
constexpr float NEW_DIALOG_TEMPLATES_WIDTH = 130.0f;
constexpr float NEW_DIALOG_FIRST_ROW = 10.0f;
constexpr float NEW_DIALOG_SECOND_ROW = 40.0f;
constexpr float NEW_DIALOG_THIRD_ROW = 70.0f;

// Makes a new command at each call, so the two buttons don't share one.
ControlHelpers::Command_t NewDialogTemplateCommand(Qo_Int32 iAction)
{
    return ControlHelpers::Command_t(new qev::ManageDialogSizeTemplateCmd(iAction));
}
} // namespace

qev::NewDialogDialog::NewDialogDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                      const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true, NEW_DIALOG_TITLE_TEXT);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/menu/file#new-dialog"));
}

qev::NewDialogDialog::~NewDialogDialog() = default;

void qev::NewDialogDialog::BuildControls()
{
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // The name field doubles as the sign that the controls exist. OnShow calls this method every
    // time, and without the test each showing would add a second set with the same IDs.
    if (pClient == nullptr || pClient->GetObjectByID(NAME_FIELD_ID, false) != nullptr)
        return;
    ControlHelpers::CreateTextField(pClient, NEW_DIALOG_LEFT, NEW_DIALOG_FIRST_ROW, NEW_DIALOG_LABEL_WIDTH,
                                    NEW_DIALOG_ROW_HEIGHT, NEW_DIALOG_NAME_TEXT, false);
    ControlHelpers::CreateInputField(pClient, NEW_DIALOG_FIELD_X, NEW_DIALOG_FIRST_ROW, NEW_DIALOG_NAME_WIDTH,
                                     NAME_FIELD_ID, Qo_String());

    ControlHelpers::CreateTextField(pClient, NEW_DIALOG_LEFT, NEW_DIALOG_SECOND_ROW, NEW_DIALOG_LABEL_WIDTH,
                                    NEW_DIALOG_ROW_HEIGHT, NEW_DIALOG_TEMPLATE_TEXT, false);
    CGUIComboBox* pTemplates = ControlHelpers::CreateComboBox(pClient, NEW_DIALOG_FIELD_X, NEW_DIALOG_SECOND_ROW,
                                                              NEW_DIALOG_TEMPLATES_WIDTH, TEMPLATES_ID, true);
    ControlHelpers::CreateButton(pClient, NEW_DIALOG_BUTTON_X, NEW_DIALOG_SECOND_ROW, NEW_DIALOG_LABEL_WIDTH,
                                 NEW_DIALOG_ROW_HEIGHT, NEW_DIALOG_REMOVE_TEXT, 0, Qo_String(),
                                 NewDialogTemplateCommand(ManageDialogSizeTemplateCmd::REMOVE));

    // 240 and 320 are only starting values: OnShow replaces them with the current dialog's size
    // and leaves them when there is no current dialog.
    DialogSizeFields::Create(pClient, NEW_DIALOG_THIRD_ROW, WIDTH_FIELD_ID, HEIGHT_FIELD_ID, Qo_String("240"),
                             Qo_String("320"));
    ControlHelpers::CreateButton(pClient, NEW_DIALOG_BUTTON_X, NEW_DIALOG_THIRD_ROW, NEW_DIALOG_LABEL_WIDTH,
                                 NEW_DIALOG_ROW_HEIGHT, NEW_DIALOG_ADD_TEXT, 0, Qo_String(),
                                 NewDialogTemplateCommand(ManageDialogSizeTemplateCmd::ADD));

    ControlHelpers::CreateDialogButtons(
        pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID,
        ControlHelpers::Command_t(new DialogListControllerCmd(DialogListControllerCmd::CREATE_DIALOG)),
        ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())), NEW_DIALOG_OK_TEXT, NEW_DIALOG_CANCEL_TEXT);
    // Links name to width, width to height and height to OK. The template box and its two buttons
    // are not part of this chain.
    ControlHelpers::LinkFocus(NAME_FIELD_ID, WIDTH_FIELD_ID);
    ControlHelpers::LinkFocus(WIDTH_FIELD_ID, HEIGHT_FIELD_ID);
    ControlHelpers::LinkFocus(HEIGHT_FIELD_ID, OK_BUTTON_ID);
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, OK_BUTTON_ID);
    // The IDs are added in the order of the links above, with Cancel at the end. A new field has
    // to be put into both places.
    for (ObjectHandle_t id : {NAME_FIELD_ID, WIDTH_FIELD_ID, HEIGHT_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);

    // Filled before the observer is attached, so this first fill can't reach OnNotification and
    // change the size fields.
    FillTemplates(*pClient, Qo_String());
    if (pTemplates != nullptr)
        pTemplates->AddSelectionObserver(this);
}

// Works with any container that holds the template box: BuildControls passes the client area, the
// template command the whole window. Without the box or the user settings the list stays as it is.
void qev::NewDialogDialog::FillTemplates(CGUICompositeObject& window, const Qo_String& selected)
{
    auto* pTemplates = dynamic_cast<CGUIComboBox*>(window.GetObjectByID(TEMPLATES_ID, false));
    if (pTemplates == nullptr || !UserSettings::HasInstance())
        return;
    std::vector<Qo_String> sizes;
    Qo_TIterator<Qo_String> it;
    for (it.IterateFromBegin(UserSettings::GetInstance()->GetDialogSizes()); it.IsValid(); it.Next())
        sizes.push_back(it.GetElement());
    ControlHelpers::FillComboBox(pTemplates, sizes, selected);
}

// The controls must be built before the texts are set, because SetFieldText silently skips a field
// it can't find.
void qev::NewDialogDialog::OnShow()
{
    BuildControls();
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    if (pWindow == nullptr || pWorkspace == nullptr)
        return;
    const QEVDialogManager* pDialogs = pWorkspace->GetDialogManager();
    Qo_String name;
    // Takes the lowest free number: with Dialog_1 and Dialog_3 present the proposal is Dialog_2.
    // The loop has no upper limit and ends at the first name not in use.
    for (int n = 1;; ++n)
    {
        name = Qo_String("Dialog_") + Qo_String(n);
        if (!pDialogs->HasDialog(name))
            break;
    }
    DialogSizeFields::SetFieldText(pWindow, NAME_FIELD_ID, name);
    // Runs at every showing, so a size typed earlier gives way to that of the current dialog.
    DialogSizeFields::ShowCurrentDialogSize(pWindow, WIDTH_FIELD_ID, HEIGHT_FIELD_ID);
}

void qev::NewDialogDialog::OnNotification(const CGUIValue& /*value*/, const CGUIObject* pSender, unsigned /*x*/,
                                          unsigned /*y*/)
{
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    // Notifications from any other sender are ignored, so observing a further control needs its
    // own branch here.
    if (pWindow == nullptr || pSender == nullptr || pSender->GetObjectID() != TEMPLATES_ID)
        return;
    // The chosen size is read from the box itself; the value sent along is not used.
    auto* pTemplates = dynamic_cast<CGUIComboBox*>(pWindow->GetObjectByID(TEMPLATES_ID, false));
    const Qo_String size = pTemplates != nullptr ? pTemplates->GetSelectedItemString() : Qo_String();
    // No selection, as after a refill without one, leaves the typed sizes alone.
    if (size.IsEmpty())
        return;
    // Without an "x" all of it is the part before one.
    const unsigned uiCross = size.Find(Qo_String("x"));
    // For "240x320" the cross is at 3 and the length is 7, so the width is the first 3 characters
    // and the height starts at index 4. For "800" the part before is all 3 characters, and the
    // height field becomes empty.
    const unsigned uiLength = size.GetLength();
    const unsigned uiBefore = uiCross < uiLength ? uiCross : uiLength;
    // With nothing before the cross, as in "x320", the width field is emptied and doesn't keep its
    // old number.
    DialogSizeFields::SetFieldText(pWindow, WIDTH_FIELD_ID,
                                   uiBefore > 0 ? size.GetSubString(0, uiBefore) : Qo_String());
    // The comparison keeps the start inside the text: for "240x" it would be 4, equal to the
    // length, so the height is emptied.
    DialogSizeFields::SetFieldText(pWindow, HEIGHT_FIELD_ID,
                                   uiBefore + 1 < uiLength ? size.GetSubString(uiBefore + 1, 0) : Qo_String());
}

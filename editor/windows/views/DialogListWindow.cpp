/*
 * Lays out the dialog list window: a content area with two views on the same rectangle, and a tool
 * bar strip below it. The buttons come from one table, whose rows give each its command, images,
 * tool tip and menu-state group. The views hand themselves to the dialog list controller in their
 * constructors, so the window keeps no pointers to them. A click therefore reaches the list
 * through a command and not through the window.
 */
#include "DialogListWindow.h"

#include "CGUI.h"
#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "ControlHelpers.h"
#include "DialogListControllerCmd.h"
#include "DialogListTextView.h"
#include "DialogListThumbView.h"
#include "HelpLinkMap.h"
#include "MenuStateManager.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ToolTip.h"
#include "Workspace.h"

namespace
{
constexpr int DIALOG_LIST_TOOL_BAR_COLOR_PROPERTY = 1;
// The remove button asks first.
constexpr Qo_Int32 DIALOG_LIST_REMOVE_ICON = 523;
constexpr Qo_Int32 DIALOG_LIST_REMOVE_TITLE_TEXT = 584;
constexpr Qo_Int32 DIALOG_LIST_REMOVE_TEXT = 585;
constexpr Qo_Int32 DIALOG_LIST_CANCEL_TEXT = 3;
constexpr Qo_Int32 DIALOG_LIST_CONFIRM_TEXT = 6;

// Which menu-state group grays a button as projects and dialogs come and go.
enum DialogListButtonGroup_t
{
    // Buttons of this group are registered with no menu-state list and keep the start state from
    // the table.
    DIALOG_LIST_ALWAYS,
    DIALOG_LIST_WITH_PROJECT,
    DIALOG_LIST_WITH_DIALOG
};

// A tool-bar button: its ID, its command type (-1: the remove question),
// the first of its five images, its tool tip, its start state and its group.
struct DialogListButton_t
{
    ObjectHandle_t id;
    Qo_Int32 command;
    ImageResource_t firstImage;
    Qo_Int32 toolTip;
    bool grayed;
    DialogListButtonGroup_t group;
};
// Must differ from every command type used in the table, because DialogListButtonCommand tells the
// two cases apart by this value alone.
constexpr Qo_Int32 DIALOG_LIST_REMOVE_QUESTION = -1;
// Left to right; the last one sits at the bar's right end.
constexpr DialogListButton_t DIALOG_LIST_BUTTONS[] = {
    {372, qev::DialogListControllerCmd::NEW_DIALOG, 524, 113, false, DIALOG_LIST_WITH_PROJECT},
    {373, DIALOG_LIST_REMOVE_QUESTION, 529, 584, true, DIALOG_LIST_WITH_DIALOG},
    {374, qev::DialogListControllerCmd::RESIZE_DIALOG, 534, 122, true, DIALOG_LIST_WITH_DIALOG},
    {375, qev::DialogListControllerCmd::SET_START_DIALOG, 539, 834, true, DIALOG_LIST_WITH_DIALOG},
    {376, qev::DialogListControllerCmd::TOGGLE_VIEWS, 544, 833, false, DIALOG_LIST_ALWAYS},
};

// Gives a button the command that a click runs. An ordinary type is wrapped in a controller
// command directly; the remove question becomes a message box that carries the real REMOVE_DIALOG
// command on its confirm button, so the tool-bar click itself removes nothing.
NSmartPtr::SharedPtr<CGUICommand> DialogListButtonCommand(Qo_Int32 iCommand)
{
    if (iCommand != DIALOG_LIST_REMOVE_QUESTION)
        return NSmartPtr::SharedPtr<CGUICommand>(new qev::DialogListControllerCmd(iCommand));
    // The cancel button gets an empty command pointer, so it has no command of its own to run.
    const std::vector<qev::MessageBoxCmd::Button_t> buttons = {
        {DIALOG_LIST_CANCEL_TEXT, NSmartPtr::SharedPtr<CGUICommand>()},
        {DIALOG_LIST_CONFIRM_TEXT, NSmartPtr::SharedPtr<CGUICommand>(
                                       new qev::DialogListControllerCmd(qev::DialogListControllerCmd::REMOVE_DIALOG))}};
    return NSmartPtr::SharedPtr<CGUICommand>(new qev::MessageBoxCmd(
        DIALOG_LIST_REMOVE_ICON, DIALOG_LIST_REMOVE_TITLE_TEXT, DIALOG_LIST_REMOVE_TEXT, buttons));
}

// Null when the application object is not a MyGUI, or when it has no workspace.
// DialogListToolButton then skips the registration and the button keeps its start state.
qev::MenuStateManager* DialogListMenuStates()
{
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    qev::Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    return pWorkspace != nullptr ? pWorkspace->GetMenuStateManager() : nullptr;
}

// The button with its command and its images: normal, highlighted, pressed,
// focused and grayed out follow each other from the first one.
CGUIButton* DialogListToolButton(CGUICompositeObject* pBar, float fX, const DialogListButton_t& button)
{
    auto* pButton = new CGUIButton(pBar, fX, 0.0f, qev::DialogListWindow::TOOL_BAR_HEIGHT,
                                   qev::DialogListWindow::TOOL_BAR_HEIGHT, Qo_String(),
                                   DialogListButtonCommand(button.command), button.id);
    // The five images are consecutive, but SetImages takes them in another order than they are
    // stored. With b = 524 the call passes 524, 526, 525, 528, 527: normal, pressed, highlighted,
    // grayed out, focused. A result of 0 leaves the button without images.
    const ImageResource_t b = ControlHelpers::RegisteredImage(button.firstImage);
    if (b != 0)
        pButton->SetImages(b, b + 2, b + 1, b + 4, b + 3);
    pButton->SetGrayedOut(button.grayed);
    qev::ToolTip::RegisterToolTip(button.id, button.toolTip);
    if (qev::MenuStateManager* pStates = DialogListMenuStates())
    {
        if (button.group == DIALOG_LIST_WITH_PROJECT)
            pStates->RegisterProjectEntry(button.id, pBar);
        else if (button.group == DIALOG_LIST_WITH_DIALOG)
            pStates->RegisterDialogEntry(button.id, pBar);
    }
    return pButton;
}
} // namespace

qev::DialogListWindow::DialogListWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                        const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateDockableMainObject(false, TITLE_TEXT);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/dialoglist"));
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), MIN_WIDTH, MIN_HEIGHT);
    // Without a client area the window stays empty: no view is built, so none reaches the
    // controller.
    if (pClient == nullptr)
        return;
    const float fClientWidth = pClient->GetWidth();
    const float fClientHeight = pClient->GetHeight();

    // The content leaves TOOL_BAR_SPACE free at the bottom. With a client height of 400 it is 370
    // high; the bar then starts at 370, is 28 high and leaves 2 below it.
    auto* pContent =
        new CGUICompositeObject(pClient, 0.0f, 0.0f, fClientWidth, fClientHeight - TOOL_BAR_SPACE, 0);
    ControlHelpers::AnchorObject(pContent, true, true, true, true);
    // The margin counts on both sides: a content width of 200 gives views 196 wide.
    const float fViewWidth = pContent->GetWidth() - 2.0f * VIEW_MARGIN;
    const float fViewHeight = pContent->GetHeight() - 2.0f * VIEW_MARGIN;
    auto* pNames = new DialogListTextView(pContent, VIEW_MARGIN, VIEW_MARGIN, fViewWidth, fViewHeight,
                                          DialogListTextView::OBJECT_ID);
    ControlHelpers::AnchorObject(pNames, true, true, true, true);
    auto* pThumbnails = new DialogListThumbView(pContent, VIEW_MARGIN, VIEW_MARGIN, fViewWidth, fViewHeight,
                                                DialogListThumbView::OBJECT_ID);
    ControlHelpers::AnchorObject(pThumbnails, true, true, true, true);
    // Both views cover the same rectangle, so one of them has to be hidden; the window starts with
    // the names.
    pThumbnails->SetInvisible(true);

    auto* pBar = new CGUICompositeObject(pClient, 0.0f, fClientHeight - TOOL_BAR_SPACE, fClientWidth,
                                         TOOL_BAR_HEIGHT, 0);
    ControlHelpers::AnchorObject(pBar, false, true, true, true);
    auto* pBackground = new CGUIGeometryObject(pBar, 0.0f, 0.0f, fClientWidth, TOOL_BAR_HEIGHT, 0xFF000000u,
                                               CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    // The property is read as a signed number. A color whose top byte is 0x80 or more is negative
    // in that form, and the cast keeps its bits.
    pBackground->SetFillColor(
        static_cast<Qo_UInt32>(Properties()->GetGlobalPropertyInt(DIALOG_LIST_TOOL_BAR_COLOR_PROPERTY)));
    ControlHelpers::AnchorObject(pBackground, false, true, true, true);
    float fButtonX = 0.0f;
    // The table has five entries, so this is 4: the loop places entries 0 to 3, and the toggle
    // button is placed on its own after it.
    const size_t lastButton = std::size(DIALOG_LIST_BUTTONS) - 1;
    for (size_t i = 0; i < lastButton; ++i)
    {
        const CGUIButton* pButton = DialogListToolButton(pBar, fButtonX, DIALOG_LIST_BUTTONS[i]);
        // Each button starts at the right edge of the one before it: at a width of 28 the
        // positions are 0, 28, 56 and 84.
        fButtonX = pButton->GetXPos() + pButton->GetWidth();
    }
    // Placed from the right edge. At a client width of 200 it starts at 172, clear of the row of
    // buttons, which ends at 112.
    CGUIButton* pToggle =
        DialogListToolButton(pBar, fClientWidth - TOOL_BAR_HEIGHT, DIALOG_LIST_BUTTONS[lastButton]);
    ControlHelpers::AnchorObject(pToggle, false, false, false, true);
}

qev::DialogListWindow::~DialogListWindow() = default;

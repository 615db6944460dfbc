/*
 * Builds the history window and turns a selection in its list into a move of the project's undo
 * index. The constructor creates the frame first, then places the list and the clear button in its
 * client area and registers the window as the list's observer. From then on a selection arrives in
 * OnNotification, which looks up the workspace anew each time and hands the index to its undo
 * manager.
 */
#include "UndoActionsWindow.h"

#include "CGUI.h"
#include "CGUIButton.h"
#include "CGUILayouterAnchor.h"
#include "CGUIListBox.h"
#include "ClearUndoListCmd.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "UndoManager.h"
#include "Window.h"
#include "Workspace.h"

namespace undo_actions_window
{
constexpr Qo_Int32 TITLE_TEXT_ID = 922;
constexpr Qo_Int32 CLEAR_TEXT_ID = 923;
constexpr Qo_Int32 ASK_ICON = 523;
constexpr Qo_Int32 ASK_TITLE_TEXT_ID = 924;
constexpr Qo_Int32 ASK_MESSAGE_TEXT_ID = 925;
constexpr Qo_Int32 YES_TEXT_ID = 8;
constexpr Qo_Int32 NO_TEXT_ID = 9;
constexpr Qo_Int32 LIST_COLOUR_PROPERTY = 23;
// Close, minimise and maximise buttons, draggable, resizable frame.
constexpr Qo_UInt32 WINDOW_FLAGS = 0x371;
} // namespace undo_actions_window

qev::UndoActionsWindow::UndoActionsWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pListBox(nullptr), m_pClearButton(nullptr)
{
    using namespace undo_actions_window;
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT_ID, dialogID,
                                                 WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/project_history"));
    auto* pWindow = dynamic_cast<Window*>(m_pMainObject);
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // Without a client area the window stays without content: both control pointers keep their
    // null from the initialiser list, so users of the getters must expect null.
    if (pClient == nullptr)
        return;
    // The sizes leave a margin of 10 on the outer sides. In a client area of 400 by 300 the list
    // covers x 10 to 390 and y 10 to 260, and the button x 295 to 390 and y 268 to 290.
    const float fClientWidth = pClient->GetWidth();
    const float fClientHeight = pClient->GetHeight();

    // The skinned list and button come with the editor's images.
    m_pListBox = new CGUIListBox(pClient, 10.0f, 10.0f, fClientWidth - 20.0f, fClientHeight - 50.0f, 0, false,
                                 HISTORY_LIST_ID);
    m_pListBox->SetBackgroundColorProperty(LIST_COLOUR_PROPERTY);
    (new CGUILayouterAnchor(m_pListBox))->SetAnchors(true, true, true, true);
    m_pListBox->AddSelectionObserver(this);

    // Only the yes button carries a command; the empty pointer behind no leaves the history as it
    // is.
    const std::vector<MessageBoxCmd::Button_t> buttons = {
        {YES_TEXT_ID, NSmartPtr::SharedPtr<CGUICommand>(new ClearUndoListCmd())},
        {NO_TEXT_ID, NSmartPtr::SharedPtr<CGUICommand>()}};
    // In the editor's skin, so that it looks as usable as it is.
    m_pClearButton = ControlHelpers::CreateButton(
        pClient, fClientWidth - 105.0f, fClientHeight - 32.0f, 95.0f, 22.0f, CLEAR_TEXT_ID, CLEAR_BUTTON_ID,
        Qo_String(),
        NSmartPtr::SharedPtr<CGUICommand>(new MessageBoxCmd(ASK_ICON, ASK_TITLE_TEXT_ID, ASK_MESSAGE_TEXT_ID, buttons)));
    (new CGUILayouterAnchor(m_pClearButton))->SetAnchors(false, true, false, true);
}

qev::UndoActionsWindow::~UndoActionsWindow() = default;

void qev::UndoActionsWindow::OnNotification(const CGUIObject* pObject)
{
    // Null is tested first because the list pointer can be null too, and a null sender would then
    // match it.
    if (pObject == nullptr || pObject != m_pListBox || pObject->GetObjectID() != HISTORY_LIST_ID)
        return;
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    if (pWorkspace == nullptr)
        return;
    pWorkspace->GetUndoManager()->SetUndoIndex(m_pListBox->GetSelectedIndex());
}

#include "QEVQuitCmd.h"

#include "ChangeStateManager.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "Qo_Termination.h"
#include "SaveProjectCmd.h"
#include "Workspace.h"

#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"

#include <vector>

namespace
{
using QuitCommandPtr = NSmartPtr::SharedPtr<CGUICommand>;

constexpr Qo_Int32 QUIT_QUESTION_ICON = 523;
constexpr Qo_Int32 QUIT_TITLE = 581;
constexpr Qo_Int32 QUIT_MESSAGE = 582;
constexpr Qo_Int32 QUIT_MODIFIED_TITLE = 659;
constexpr Qo_Int32 QUIT_MODIFIED_MESSAGE = 660;
// The buttons: stay, quit (without saving), save and quit.
constexpr Qo_Int32 STAY_BUTTON_TEXT = 3;
constexpr Qo_Int32 QUIT_BUTTON_TEXT = 6;
constexpr Qo_Int32 DISCARD_AND_QUIT_BUTTON_TEXT = 9;
constexpr Qo_Int32 SAVE_AND_QUIT_BUTTON_TEXT = 8;
} // namespace

qev::QEVQuitCmd::QEVQuitCmd() = default;

qev::QEVQuitCmd::~QEVQuitCmd() = default;

void qev::QEVQuitCmd::Do()
{
    // The question answers a request of the system to end as well: what the
    // user starts from it (the save) runs, and so does all else if the user
    // stays.
    Qo_EndTerminationRequest();
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    const bool bModified = pWorkspace != nullptr && pWorkspace->GetStateManager()->IsModified();

    std::vector<MessageBoxCmd::Button_t> buttons = {{STAY_BUTTON_TEXT, QuitCommandPtr()}};
    Qo_Int32 iTitle = QUIT_TITLE;
    Qo_Int32 iMessage = QUIT_MESSAGE;
    if (bModified)
    {
        // The save ends the command with an exception when it fails, so the
        // quit behind it runs only after a successful save.
        QuitCommandPtr pSave(new SaveProjectCmd());
        pSave->AddAdditionalCmd(QuitCommandPtr(new CGUIQuitCmd()), false);
        buttons.push_back({DISCARD_AND_QUIT_BUTTON_TEXT, QuitCommandPtr(new CGUIQuitCmd())});
        buttons.push_back({SAVE_AND_QUIT_BUTTON_TEXT, pSave});
        iTitle = QUIT_MODIFIED_TITLE;
        iMessage = QUIT_MODIFIED_MESSAGE;
    }
    else
    {
        buttons.push_back({QUIT_BUTTON_TEXT, QuitCommandPtr(new CGUIQuitCmd())});
    }
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
        QuitCommandPtr(new MessageBoxCmd(QUIT_QUESTION_ICON, iTitle, iMessage, buttons)));
}

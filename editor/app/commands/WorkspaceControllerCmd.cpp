/*
 * Maps one integer code, fixed at construction, to one call on the workspace controller. Do looks
 * the controller up afresh through the running application on each run, so the command itself
 * holds just the code. Related codes share a case and hand the code on, which leaves it to the
 * controller to tell them apart.
 */
#include "WorkspaceControllerCmd.h"

#include "CGUI.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "WorkspaceController.h"

qev::WorkspaceControllerCmd::WorkspaceControllerCmd(const Qo_Int32& iCode) : CGUICommand(0, 0, true), m_iCode(iCode) {}

qev::WorkspaceControllerCmd::~WorkspaceControllerCmd() = default;

void qev::WorkspaceControllerCmd::Do()
{
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    WorkspaceController& controller = *pGui->GetQEVController()->GetWorkspaceController();
    switch (m_iCode)
    {
    case COPY:
        controller.Copy();
        break;
    case CUT:
        controller.Cut();
        break;
    case PASTE:
        controller.Paste();
        break;
    case DUPLICATE:
        controller.DuplicateControl();
        break;
    case TO_FOREGROUND:
    case TO_BACKGROUND:
    case RAISE:
    case LOWER:
        controller.ChangeZOrder(m_iCode);
        break;
    case ORIGINAL_SIZE:
        controller.ResizeToOriginalSize();
        break;
    case GROUP:
        controller.GroupObjects();
        break;
    case UNGROUP:
        controller.UngroupObjects();
        break;
    case FLIP_TOP_BOTTOM:
    case FLIP_LEFT_RIGHT:
        controller.FlipObject(m_iCode);
        break;
    case ROTATE_RIGHT:
    case ROTATE_LEFT:
        controller.RotateObject(m_iCode);
        break;
    case TOGGLE_PASS_THROUGH:
        controller.TogglePassThrough();
        break;
    default:
        // The alignment codes are consecutive, 4 to 12, so one range test covers them: 10
        // (UNIFY_SIZE) also goes to AlignObjects, while 25 is ignored.
        if (m_iCode >= ALIGN_LEFT && m_iCode <= DISTRIBUTE_VERTICALLY)
            controller.AlignObjects(m_iCode);
        break;
    }
}

/*
 * Saves through the workspace and turns a failure into an exception for the caller, with a message
 * box queued first for general file errors.
 */
#include "SaveProjectCmd.h"

#include "FileException.h"
#include "FileNotWritableException.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "Workspace.h"

#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"

namespace
{
constexpr Qo_Int32 SAVE_ERROR_ICON = 522;
constexpr int SAVE_ERROR_BUTTON_TEXT = 6;
} // namespace

qev::SaveProjectCmd::SaveProjectCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("SaveProjectCmd"));
}

qev::SaveProjectCmd::~SaveProjectCmd() = default;

void qev::SaveProjectCmd::Do()
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
        return;
    // Handlers are tried in order, so a write-protected file leaves through the first one and gets
    // no second box.
    try
    {
        pApplication->GetWorkspace()->Save(Qo_String(), Qo_String());
    }
    catch (const FileNotWritableException& e)
    {
        // The save showed its own box for this one.
        throw FileNotWritableException(e.GetFileName());
    }
    catch (const FileException& e)
    {
        // The box must be handed over before the rethrow, as nothing after that runs. Its button
        // carries an empty command.
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new MessageBoxCmd(SAVE_ERROR_ICON, e.GetDescription(), e.GetFileName(),
                              MessageBoxCmd::Text(SAVE_ERROR_BUTTON_TEXT), NSmartPtr::SharedPtr<CGUICommand>())));
        // A bare throw passes on the same exception object with its real type.
        throw;
    }
}

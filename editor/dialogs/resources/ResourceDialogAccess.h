#ifndef RESOURCEDIALOGACCESS_H
#define RESOURCEDIALOGACCESS_H

#include "CGUI.h"
#include "CGUICommand.h"
#include "DialogManager.h"
#include "MyGUI.h"
#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"

namespace qev
{
class Workspace;

// How the resource dialogs' commands reach the editor: its workspace, its
// command queue and its registered dialogs. The dialogs make their skinned
// controls when they are first needed, so a command that works on a dialog's
// controls before it is shown has them made first. GUI thread only.
class ResourceDialogAccess
{
public:
    ResourceDialogAccess() = delete;

    // Null without the editor's application object.
    static MyGUI* FindEditor() { return dynamic_cast<MyGUI*>(CGUI::GetInstance()); }
    static Workspace* FindWorkspace();
    // Hands the command to the command handler.
    static void Queue(CGUICommand* pCommand);

    // The registered dialog of the ID as its class, with its controls made;
    // null when no dialog of that class is registered under the ID.
    template <typename Dialog_t>
    static Dialog_t* FindBuiltDialog(ObjectHandle_t dialogID)
    {
        MyGUI* pEditor = FindEditor();
        auto* pDialog = pEditor != nullptr ? dynamic_cast<Dialog_t*>(pEditor->GetDialogManager()->GetDialog(dialogID))
                                           : nullptr;
        if (pDialog != nullptr)
            pDialog->BuildControls();
        return pDialog;
    }
};

} // namespace qev

#endif

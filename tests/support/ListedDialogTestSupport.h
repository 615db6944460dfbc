#ifndef LISTEDDIALOGTESTSUPPORT_H
#define LISTEDDIALOGTESTSUPPORT_H

// The workspace view shows only the dialog list's current dialog or what lies
// inside it, so a test that shows a dialog of its own lists it first.

#include "CGUICompositeObject.h"
#include "DialogListController.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "Qo_String.h"
#include "Workspace.h"

// Closes the shown dialog and shows this one under the name, listing it
// first when the list does not hold it yet (the list owns it from then on).
inline void ShowAsListedDialog(qev::MyGUI& gui, const char* pName, CGUICompositeObject* pDialog)
{
    qev::DialogListController& dialogs = *gui.GetQEVController()->GetDialogListController();
    const Qo_String name(pName);
    dialogs.CloseCurrentDialog();
    if (gui.GetWorkspace()->GetDialogManager()->GetDialog(name) == pDialog)
        dialogs.ShowDialog(name);
    else
        dialogs.AddDialog(name, pDialog->GetWidth(), pDialog->GetHeight(), pDialog->GetObjectID(), pDialog);
}

#endif

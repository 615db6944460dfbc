#include "DialogListController.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "QEVDialogManager.h"
#include "Workspace.h"

qev::DialogListController::~DialogListController() = default;

CGUIObject* qev::DialogListController::GetCurrentDialog() const
{
    if (m_CurrentDialogName.IsEmpty())
        return nullptr;
    return Workspace::GetOpenWorkspace()->GetDialogManager()->GetDialog(m_CurrentDialogName);
}

unsigned qev::DialogListController::LoadDialogs(const Qo_String& folder, const Qo_String& fileName)
{
    try
    {
        return Workspace::GetOpenWorkspace()->GetDialogManager()->ReadDialogList(folder, fileName);
    }
    catch (CGUIException&)
    {
        const Qo_String none;
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            Qo_String("ERROR: "), Qo_String("DialogListController::LoadDialogs: Could not read the dialog list.\n"),
            none, none);
        return 0;
    }
}

bool qev::DialogListController::LoadNextDialog(Qo_String& loadingName)
{
    return Workspace::GetOpenWorkspace()->GetDialogManager()->LoadNextDialog(loadingName);
}

void qev::DialogListController::Reset()
{
    m_CurrentDialogName = Qo_String();
    m_StartDialogName = Qo_String();
    Workspace::GetOpenWorkspace()->GetDialogManager()->Clear();
}

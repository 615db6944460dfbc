#include "UndoAction.h"

#include "CGUI.h"
#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"
#include "CommonHelpers.h"
#include "DialogListController.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "MyGUI.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace qev
{

UndoAction::~UndoAction() = default;

MyGUI* UndoAction::FindApplication()
{
    return dynamic_cast<MyGUI*>(CGUI::GetInstance());
}

Qo_String UndoAction::Describe(Qo_Int32 iTextID, const Qo_String& what)
{
    return Describe(Registry()->GetLocalisationHandler()->GetText(iTextID), what);
}

Qo_String UndoAction::Describe(const Qo_String& done, const Qo_String& what)
{
    return what.IsEmpty() ? done : done + ": " + what;
}

Qo_String UndoAction::NameOfObject(const UUID_t& uuid)
{
    MyGUI* pApplication = FindApplication();
    Workspace* pWorkspace = FindWorkspace();
    CGUIObject* pDialog =
        pApplication != nullptr ? pApplication->GetQEVController()->GetDialogListController()->GetCurrentDialog() : nullptr;
    CGUIObject* pObject = pDialog != nullptr ? CommonHelpers::FindObjectByUUID(uuid, pDialog) : nullptr;
    if (pObject == nullptr)
        return Qo_String();
    Qo_String name;
    if (pWorkspace != nullptr && pObject->GetObjectID() != 0)
        name = pWorkspace->GetObjectIDM()->GetIDName(static_cast<int>(pObject->GetObjectID()));
    return name.IsEmpty() ? pObject->GetTagName() : name;
}

Workspace* UndoAction::FindWorkspace()
{
    MyGUI* pApplication = FindApplication();
    return pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
}

AttributeVector UndoAction::TakeSettingsSnapshot()
{
    Workspace* pWorkspace = FindWorkspace();
    if (pWorkspace == nullptr)
        return AttributeVector();
    WorkspaceSettings* pSettings = pWorkspace->GetSettings();
    pSettings->WriteAttributes();
    return pSettings->GetAttributes();
}

void UndoAction::RestoreSettings(AttributeVector records, const AttributeDiffList& diffs, bool bUndo)
{
    Workspace* pWorkspace = FindWorkspace();
    if (pWorkspace == nullptr)
        return;
    if (bUndo)
        UnApplyAttributeDiffs(records, diffs);
    else
        ApplyAttributeDiffs(records, diffs);
    pWorkspace->GetSettings()->ReadAttributes(records);
}

} // namespace qev

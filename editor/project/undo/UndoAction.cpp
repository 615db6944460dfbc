/*
 * Holds what the undo actions share: building the history row's text, finding the open workspace,
 * and taking and restoring the project settings as attribute records. Actions compare two
 * snapshots to get their differences and later hand a snapshot with those differences to
 * RestoreSettings.
 */
#include "UndoAction.h"

#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"
#include "CommonHelpers.h"
#include "EditedDialogList.h"
#include "ObjectIDManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace qev
{

UndoAction::~UndoAction() = default;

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
    Workspace* pWorkspace = FindWorkspace();
    EditedDialogList* pDialogs = EditedDialogList::Find();
    CGUIObject* pDialog = pDialogs != nullptr ? pDialogs->GetCurrentDialog() : nullptr;
    // The search covers only the current dialog, so an object of another dialog gets an empty
    // name.
    CGUIObject* pObject = pDialog != nullptr ? CommonHelpers::FindObjectByUUID(uuid, pDialog) : nullptr;
    if (pObject == nullptr)
        return Qo_String();
    Qo_String name;
    // An object ID of 0 means the object has none, so the lookup is skipped and the tag name is
    // used, as it is when the ID has no name.
    if (pWorkspace != nullptr && pObject->GetObjectID() != 0)
        name = pWorkspace->GetObjectIDM()->GetIDName(static_cast<int>(pObject->GetObjectID()));
    return name.IsEmpty() ? pObject->GetTagName() : name;
}

Workspace* UndoAction::FindWorkspace()
{
    return Workspace::FindOpenWorkspace();
}

AttributeVector UndoAction::TakeSettingsSnapshot()
{
    Workspace* pWorkspace = FindWorkspace();
    if (pWorkspace == nullptr)
        return AttributeVector();
    WorkspaceSettings* pSettings = pWorkspace->GetSettings();
    // Writes the settings into their records first; otherwise the snapshot could hold values from
    // an earlier write.
    pSettings->WriteAttributes();
    return pSettings->GetAttributes();
}

// The records come by value, so the differences change a copy and the caller's snapshot stays as
// it was.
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

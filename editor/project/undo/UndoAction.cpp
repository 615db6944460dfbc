#include "UndoAction.h"

#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace qev
{

UndoAction::~UndoAction() = default;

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

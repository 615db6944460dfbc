#include "LockObjectAction.h"

#include "HierarchyManager.h"
#include "Workspace.h"

namespace lock_object_action
{
// The row of the project history.
// Wordings the editor's texts do not hold yet.
constexpr const char* LOCK_WORDING = "Lock";
constexpr const char* UNLOCK_WORDING = "Unlock";
} // namespace lock_object_action

namespace qev
{

LockObjectAction::LockObjectAction(const UUID_t& uuid, bool bLocked) : m_UUID(uuid), m_bLocked(bLocked)
{
    m_bModifiesProject = true;
    using namespace lock_object_action;
    m_Description = Describe(bLocked ? LOCK_WORDING : UNLOCK_WORDING, NameOfObject(uuid));
}

LockObjectAction::~LockObjectAction() = default;

bool LockObjectAction::Undo()
{
    Lock(!m_bLocked);
    return true;
}

bool LockObjectAction::Redo()
{
    Lock(m_bLocked);
    return true;
}

void LockObjectAction::Lock(bool bLocked) const
{
    if (Workspace* pWorkspace = FindWorkspace())
        pWorkspace->GetHierarchyManager()->SetObjectLocked(m_UUID, bLocked, true);
}

} // namespace qev

/*
 * Records that an object was locked or unlocked and replays it through the workspace's hierarchy
 * manager, finding the object by its UUID at each step.
 */
#include "LockObjectAction.h"

#include "EditorTexts.h"
#include "HierarchyManager.h"
#include "Workspace.h"

namespace qev
{

LockObjectAction::LockObjectAction(const UUID_t& uuid, bool bLocked) : m_UUID(uuid), m_bLocked(bLocked)
{
    m_bModifiesProject = true;
    // NameOfObject searches only the current dialog; for an object elsewhere it returns an empty
    // name and the row holds the lock text alone.
    m_Description = Describe(EditorText(bLocked ? EditorTextID::HISTORY_LOCK : EditorTextID::HISTORY_UNLOCK),
                             NameOfObject(uuid));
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

/*
 * Owns the clipboard, remembers the shown object and pastes into the dialog list's current dialog.
 * Paste reaches that dialog through the top controller, settles each object's ID against the
 * target, adds the object, then triggers a hierarchy rebuild and records one undo action for the
 * whole paste.
 */
#include "WorkspaceController.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "Qo_String.h"
#include "CGUICompositeObject.h"
#include "CGUIIllegalChildException.h"
#include "Clipboard.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "MessageBoxCmd.h"
#include "ModifyDialogAction.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "UndoManager.h"
#include "Workspace.h"

#include <vector>

namespace
{
// The object ID manager's generation modes that replace a clashing ID.
constexpr int PASTE_GENERATES_NEW_ID = 1;
constexpr int PASTE_CLEARS_ID = 2;
constexpr int PASTE_REFUSED_TITLE_TEXT = 750;
constexpr int PASTE_REFUSED_TEXT = 920;

// The ID a pasted object takes in the target: its own unless the target's
// subtree, invisible objects included, holds it already.
ObjectHandle_t PastedObjectID(CGUIObject& target, const CGUIObject& pasted, qev::ObjectIDManager& ids)
{
    const ObjectHandle_t id = pasted.GetObjectID();
    // ID 0 is exempt from the clash test, so any number of objects may carry it.
    if (id == ObjectHandle_t(0) || target.FindObjectByID(id, false) == nullptr)
        return id;
    // Suppose the target already holds ID 40: mode 1 generates a new ID from the name of 40, mode
    // 2 gives 0, and any other mode leaves 40 in place twice.
    switch (ids.GetIDGenerationMode())
    {
    case PASTE_GENERATES_NEW_ID:
        return ObjectHandle_t(ids.GenerateObjectID(ids.GetIDName(static_cast<int>(id)), false, false, false));
    case PASTE_CLEARS_ID:
        return ObjectHandle_t(0);
    default:
        return id;
    }
}
} // namespace

qev::WorkspaceController::WorkspaceController() : m_pClipboard(new Clipboard())
{
}

qev::WorkspaceController::~WorkspaceController() = default;

void qev::WorkspaceController::OnAttributeChanged(CGUIObject* /*pObject*/)
{
}

qev::Clipboard* qev::WorkspaceController::GetClipboard() const
{
    if (m_pClipboard == nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", "WorkspaceController::GetClipboard: NULL.\n",
                                                              "", "");
        throw CGUIException();
    }
    return m_pClipboard.get();
}

bool qev::WorkspaceController::SetCurrentDialog(CGUIObject* pObject, bool /*bSelect*/)
{
    // Null while nothing is shown counts as no change too, so the result is false.
    if (pObject == m_CurrentDialog.Get())
        return false;
    m_CurrentDialog = pObject;
    return true;
}

void qev::WorkspaceController::Paste()
{
    auto* pTop = dynamic_cast<QEVController*>(GetTopController());
    if (pTop == nullptr)
        return;
    // The target is the dialog list's current dialog, not m_CurrentDialog, and it must be able to
    // hold children.
    auto* pTarget = dynamic_cast<CGUICompositeObject*>(pTop->GetDialogListController()->GetCurrentDialog());
    if (pTarget == nullptr)
        return;
    std::vector<CGUIObject*> objects;
    GetClipboard()->GetObjects(objects);
    if (objects.empty())
        return;
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    ObjectIDManager& ids = *pWorkspace->GetObjectIDM();
    bool bRefused = false;
    // Each object is added before the next one's ID is checked, so two pasted objects sharing an
    // ID clash with each other as well.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    {
        (*it)->SetObjectID(PastedObjectID(*pTarget, **it, ids));
        try
        {
            pTarget->AddObject(*it);
        }
        catch (CGUIIllegalChildException&)
        {
            // A refused object has no parent to own it, so it is deleted here; the loop goes on
            // with the others.
            delete *it;
            *it = nullptr;
            bRefused = true;
        }
    }
    // Runs once after the loop, when all accepted objects are in place.
    pWorkspace->GetHierarchyManager()->TriggerRebuild();
    if (bRefused)
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(PASTE_REFUSED_TITLE_TEXT),
                             MessageBoxCmd::Text(PASTE_REFUSED_TEXT));
    pWorkspace->GetUndoManager()->AddUndoAction(new ModifyDialogAction());
}

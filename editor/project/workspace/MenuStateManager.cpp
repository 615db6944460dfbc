/*
 * Turns notifications about the project, selection, undo stack and clipboard into the grayed state
 * of GUI objects. Registration files an object ID under a group and notes its container in one map
 * shared by all groups. The notifications end in SetGroupGrayedOut, which looks each object up
 * again by its ID, so no object pointers are kept. The containers are unowned raw pointers used at
 * every such lookup: one must stay alive until ClearEntries has emptied the groups.
 */
#include "MenuStateManager.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "ChangeStateManager.h"
#include "SelectionSubject.h"

namespace qev
{

MenuStateManager::MenuStateManager() = default;

MenuStateManager::~MenuStateManager()
{
    ClearEntries();
    m_Containers.clear();
}

void MenuStateManager::Register(Group_t group, ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    // An ID in two groups is not combined: it shows the state set by whichever group was notified
    // last.
    m_Groups[group].push_back(objectID);
    m_Containers[objectID] = pContainer;
}

void MenuStateManager::RegisterProjectEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    Register(PROJECT_OPEN, objectID, pContainer);
}

void MenuStateManager::RegisterSaveEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    Register(UNSAVED_CHANGES, objectID, pContainer);
}

void MenuStateManager::RegisterDialogEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    Register(DIALOG_SELECTED, objectID, pContainer);
}

void MenuStateManager::RegisterSingleSelectionEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    Register(SINGLE_SELECTION, objectID, pContainer);
}

void MenuStateManager::RegisterMultiSelectionEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    Register(MULTI_SELECTION, objectID, pContainer);
}

void MenuStateManager::RegisterSelectionEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    Register(SELECTION, objectID, pContainer);
}

void MenuStateManager::RegisterPasteEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    Register(CLIPBOARD, objectID, pContainer);
}

void MenuStateManager::RegisterUndoEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    Register(UNDO, objectID, pContainer);
}

void MenuStateManager::RegisterRedoEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer)
{
    Register(REDO, objectID, pContainer);
}

void MenuStateManager::ClearEntries()
{
    for (std::vector<ObjectHandle_t>& group : m_Groups)
        group.clear();
}

CGUICompositeObject* MenuStateManager::GetContainer(ObjectHandle_t objectID) const
{
    const auto it = m_Containers.find(objectID);
    return it != m_Containers.end() ? it->second : nullptr;
}

void MenuStateManager::SetGroupGrayedOut(int iGroup, bool bGrayedOut)
{
    // The enumerators double as array indices, so GROUP_COUNT itself (9) is already out of range.
    if (iGroup < 0 || iGroup >= GROUP_COUNT)
        return;
    for (const ObjectHandle_t objectID : m_Groups[iGroup])
    {
        CGUICompositeObject* pRoot = GetContainer(objectID);
        // Null covers both an unknown ID and one registered without a container.
        if (pRoot == nullptr)
            pRoot = CGUI::GetInstance();
        if (pRoot == nullptr)
            continue;
        CGUIObject* pObject = pRoot->GetObjectByID(objectID, false);
        if (pObject != nullptr)
            pObject->SetGrayedOut(bGrayedOut);
    }
}

void MenuStateManager::OnProjectOpened()
{
    SetGroupGrayedOut(PROJECT_OPEN, false);
}

void MenuStateManager::OnProjectModified()
{
    SetGroupGrayedOut(UNSAVED_CHANGES, false);
}

void MenuStateManager::OnProjectUnmodified()
{
    // Without a change state the sender's word stands and the entries gray out; with one,
    // IsModified() returning true keeps them enabled.
    SetGroupGrayedOut(UNSAVED_CHANGES, m_pChangeState == nullptr || !m_pChangeState->IsModified());
}

void MenuStateManager::OnProjectClosed()
{
    // OnProjectOpened enables only PROJECT_OPEN again; the other six groups stay gray until their
    // own notifications arrive.
    for (const Group_t group :
         {PROJECT_OPEN, SINGLE_SELECTION, MULTI_SELECTION, DIALOG_SELECTED, UNDO, REDO, UNSAVED_CHANGES})
        SetGroupGrayedOut(group, true);
}

void MenuStateManager::OnDialogSelected()
{
    SetGroupGrayedOut(DIALOG_SELECTED, false);
}

void MenuStateManager::OnNoDialogSelected()
{
    SetGroupGrayedOut(DIALOG_SELECTED, true);
}

void MenuStateManager::SelectionChanged(SelectionSubject* pSubject)
{
    // A null subject counts as an empty selection.
    const unsigned uiCount = pSubject != nullptr ? pSubject->GetSelection().GetCount() : 0;
    // A count of 0 grays all three groups, 1 enables SINGLE_SELECTION and SELECTION, and 3 enables
    // MULTI_SELECTION and SELECTION.
    SetGroupGrayedOut(SINGLE_SELECTION, uiCount != 1);
    SetGroupGrayedOut(MULTI_SELECTION, uiCount <= 1);
    SetGroupGrayedOut(SELECTION, uiCount == 0);
}

void MenuStateManager::OnUndoPossible(bool bPossible)
{
    SetGroupGrayedOut(UNDO, !bPossible);
}

void MenuStateManager::OnRedoPossible(bool bPossible)
{
    SetGroupGrayedOut(REDO, !bPossible);
}

void MenuStateManager::OnClipboardChanged(bool bHasContent)
{
    SetGroupGrayedOut(CLIPBOARD, !bHasContent);
}

} // namespace qev

#ifndef MENUSTATEMANAGER_H
#define MENUSTATEMANAGER_H

#include "ClipboardObserver.h"
#include "ObjectHandle_t.h"
#include "ProjectStateObserver.h"
#include "Qo_Types.h"
#include "SelectionObserver.h"
#include "UndoStackObserver.h"

#include <array>
#include <map>
#include <vector>

class CGUICompositeObject;

namespace qev
{
class ChangeStateManager;

// Grays out and enables the menu entries, tool-bar buttons and window
// buttons whose command makes sense only in some states of the editor. Other
// parts register the object IDs of such entries in groups; every
// notification sets the grayed state of the objects of the groups it
// concerns at once. No state is kept: the latest notification for a group
// wins.
class MenuStateManager : public ProjectStateObserver,
                         public SelectionObserver,
                         public UndoStackObserver,
                         public ClipboardObserver
{
public:
    enum Group_t
    {
        PROJECT_OPEN = 0,
        UNSAVED_CHANGES,
        DIALOG_SELECTED,
        SINGLE_SELECTION,
        MULTI_SELECTION,
        SELECTION,
        CLIPBOARD,
        UNDO,
        REDO,
        GROUP_COUNT
    };

    MenuStateManager();
    MenuStateManager(const MenuStateManager&) = delete;
    MenuStateManager& operator=(const MenuStateManager&) = delete;
    ~MenuStateManager() override;

    // Each appends the ID to its group (an ID may be registered more than
    // once) and makes the container the place where the ID is searched; null
    // searches from the application object. A second registration of an ID
    // replaces its container for every group.
    void RegisterProjectEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer);
    void RegisterSaveEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer);
    void RegisterDialogEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer);
    void RegisterSingleSelectionEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer);
    void RegisterMultiSelectionEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer);
    void RegisterSelectionEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer);
    void RegisterPasteEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer);
    void RegisterUndoEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer);
    void RegisterRedoEntry(ObjectHandle_t objectID, CGUICompositeObject* pContainer);

    // Empties every group; the containers stay known.
    void ClearEntries();

    // The project's change state, asked when a sender says "unmodified": a
    // change beside the undo history (an import, an ID) keeps the save
    // entries offered although the history is back at its save point. The
    // change state is told everything before this manager.
    void SetChangeState(const ChangeStateManager* pChangeState) { m_pChangeState = pChangeState; }

    // Sets the grayed state of every object of the group that exists now
    // (invisible ones included); IDs without an object are skipped silently,
    // so entries built later follow the next notification. An unknown group
    // changes nothing.
    void SetGroupGrayedOut(int iGroup, bool bGrayedOut);

    void OnProjectOpened() override;
    void OnProjectModified() override;
    void OnProjectUnmodified() override;
    // Grays everything that needs a project; selection and clipboard follow
    // their own notifications only.
    void OnProjectClosed() override;
    void OnDialogSelected() override;
    void OnNoDialogSelected() override;

    void SelectionChanged(SelectionSubject* pSubject) override;

    void OnUndoPossible(bool bPossible) override;
    void OnRedoPossible(bool bPossible) override;

    void OnClipboardChanged(bool bHasContent) override;

    // In registration order.
    const std::vector<ObjectHandle_t>& GetGroup(Group_t group) const { return m_Groups[group]; }
    // Null when the ID has no container (or was registered with none).
    CGUICompositeObject* GetContainer(ObjectHandle_t objectID) const;

private:
    void Register(Group_t group, ObjectHandle_t objectID, CGUICompositeObject* pContainer);

    std::array<std::vector<ObjectHandle_t>, GROUP_COUNT> m_Groups;
    std::map<Qo_Int32, CGUICompositeObject*> m_Containers;
    const ChangeStateManager* m_pChangeState = nullptr;
};

} // namespace qev

#endif

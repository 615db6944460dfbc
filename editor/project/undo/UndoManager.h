#ifndef UNDOMANAGER_H
#define UNDOMANAGER_H

#include "AttributeReceiver.h"
#include "AttributeRecord.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

#include <cstddef>
#include <vector>

class CGUIListBox;

namespace qev
{

class ProjectStateObserver;
class UndoAction;
class UndoStackObserver;
class Workspace;

// The project's history of undoable actions. It executes nothing itself: an
// edit makes its change and hands an action that can take it back and make
// it again. The history is bounded, shown row by row in the undo list box
// (when the application has one) and knows the range of its positions that
// equal the saved project. It also keeps the attribute records of the shown
// dialog as they were when the last action was recorded, which the dialog
// actions measure an edit against.
class UndoManager : public AttributeReceiver
{
public:
    // The object ID of the list box that shows the history.
    static constexpr ObjectHandle_t UNDO_LIST_BOX_ID = 902;
    // The row of SetUndoIndex that names none.
    static constexpr Qo_UInt32 NO_ROW = 0xFFFFFFFFu;
    static constexpr Qo_UInt32 DEFAULT_MAX_UNDO_ACTIONS = 100;
    // Row look: undone and done actions, and the rebuilt rows of the redo
    // tail.
    static constexpr Qo_UInt32 UNDONE_TEXT_COLOR = 0xFF888888u;
    static constexpr Qo_UInt32 DONE_TEXT_COLOR = 0xFFFFFFFFu;
    static constexpr Qo_UInt32 REDO_TAIL_BACKGROUND_COLOR = 0xFF434343u;

    // The workspace (not owned, may be null) gives the hierarchy manager and
    // the settings' pending-save flags.
    explicit UndoManager(Workspace* pWorkspace = nullptr);
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;
    ~UndoManager() override;

    // Appends the record to the dialog state.
    void SetAttribute(const Qo_String& tag, const Qo_String& value, int type) override;
    void TakeAttribute(Qo_String&& tag, Qo_String&& value, int type) override;

    // Takes the action, whose change was already made, and owns it; one that
    // is not kept (null, without effect, or while recording is off) is
    // deleted at once.
    void AddUndoAction(UndoAction* pAction);
    void Undo(bool bUpdate);
    void Redo(bool bUpdate);
    // Moves the history so that the action of the row is the last one done.
    void SetUndoIndex(Qo_UInt32 uiRow);
    // Forgets the history; the project counts as saved afterwards when asked
    // or when it was at the save point.
    void ClearUndoList(bool bCountsAsSaved);
    // Switching on with actions on the history empties it.
    void SetRecording(bool bOn);
    bool IsRecording() const { return m_bRecording; }
    // The current position and the non-modifying actions directly below it
    // now equal the saved project.
    void SetSavePoint();
    void SetMaxUndoActions(Qo_UInt32 uiMax);
    Qo_UInt32 GetMaxUndoActions() const { return m_uiMaxUndoActions; }
    // Takes the attribute records of the shown dialog; without one the old
    // records stay.
    void StoreDialogState();
    const AttributeVector& GetDialogState() const { return m_DialogState; }
    // The records change places with the stored ones: an action that keeps
    // the records from before its change takes them without a copy.
    void ExchangeDialogState(AttributeVector& records) { m_DialogState.swap(records); }
    bool IsAtSavePoint() const;

    void AddUndoStackObserver(UndoStackObserver* pObserver);
    void AddProjectStateObserver(ProjectStateObserver* pObserver);

    Qo_UInt32 GetUndoIndex() const { return m_uiIndex; }
    Qo_UInt32 GetStackSize() const { return static_cast<Qo_UInt32>(m_Stack.size()); }
    const UndoAction* GetAction(Qo_UInt32 uiPosition) const;

private:
    bool LimitStack();
    void NotifyObservers();
    void RebuildList();
    void UpdateListSelection();
    // Deletes every action; the save point becomes the empty history.
    void EmptyStack();
    void DeleteActionsFrom(size_t first);
    void RecordHierarchyState();
    void TriggerHierarchyRebuild();
    void AddRow(CGUIListBox& listBox, Qo_UInt32 uiPosition);
    void SetRowTextColor(Qo_UInt32 uiRow, Qo_UInt32 uiColor);
    static CGUIListBox* FindListBox();

    Workspace* m_pWorkspace;
    std::vector<UndoStackObserver*> m_UndoStackObservers;
    std::vector<ProjectStateObserver*> m_ProjectStateObservers;
    AttributeVector m_DialogState;
    // Oldest first; the actions below the index are done.
    std::vector<UndoAction*> m_Stack;
    Qo_UInt32 m_uiIndex;
    Qo_UInt32 m_uiMaxUndoActions;
    bool m_bRecording;
    bool m_bSavePointValid;
    Qo_UInt32 m_uiSavePointLow;
    Qo_UInt32 m_uiSavePointHigh;
    // Set while the manager selects a row itself, so that the list box's
    // report of that selection is not taken for the user's.
    bool m_bBusy;
    // Set while SetUndoIndex steps: the steps leave the recorded hierarchy alone.
    bool m_bSteppingToIndex;
};

} // namespace qev

#endif

/*
 * Keeps the project's undo history, steps through it and mirrors it in a list box. m_uiIndex
 * counts the done actions: those below it can be undone, those from it on form the redo tail. A
 * range of index values marks where the project equals its saved state, and it moves with the
 * actions that do not modify the project. Changes to the stack are followed by an update of the
 * rows and a notice to the observers. The manager also holds the current dialog's records, which
 * the actions compare and exchange.
 */
#include "UndoManager.h"

#include "CGUI.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "CommonHelpers.h"
#include "DesignPreview.h"
#include "EditedDialogList.h"
#include "EditorStreamWriter.h"
#include "HierarchyManager.h"
#include "ListRowHelpers.h"
#include "ProjectStateObserver.h"
#include "UndoAction.h"
#include "UndoStackObserver.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <algorithm>

namespace
{
// Row geometry of the undo list box.
constexpr float UNDO_ROW_PITCH = 22.0f;
constexpr float UNDO_ROW_WIDTH = 340.0f;
constexpr Qo_UInt32 INVALID_SAVE_POINT = 0xFFFFFFFFu;

template <typename T>
void AddOnce(std::vector<T*>& observers, T* pObserver)
{
    // A null observer is ignored, and one added twice is kept once, or it would hear of each
    // change twice.
    if (pObserver != nullptr && std::find(observers.begin(), observers.end(), pObserver) == observers.end())
        observers.push_back(pObserver);
}
} // namespace

namespace qev
{

// Recording starts switched off, so AddUndoAction deletes what it gets until SetRecording(true).
// The empty history counts as saved, with the range 0 to 0.
UndoManager::UndoManager(Workspace* pWorkspace)
    : m_pWorkspace(pWorkspace),
      m_uiIndex(0),
      m_uiMaxUndoActions(DEFAULT_MAX_UNDO_ACTIONS),
      m_bRecording(false),
      m_bSavePointValid(true),
      m_uiSavePointLow(0),
      m_uiSavePointHigh(0),
      m_bBusy(false),
      m_bSteppingToIndex(false)
{
}

UndoManager::~UndoManager()
{
    if (!m_Stack.empty())
    {
        EmptyStack();
        RebuildList();
        NotifyObservers();
        m_bBusy = false;
    }
}

void UndoManager::SetAttribute(const Qo_String& tag, const Qo_String& value, int type)
{
    // Only appends; StoreDialogState clears the records before a new dialog is written.
    m_DialogState.push_back(AttributeRecord{tag, value, type, -1});
}

const UndoAction* UndoManager::GetAction(Qo_UInt32 uiPosition) const
{
    // Positions in the redo tail are valid too; one past the end gives null.
    return uiPosition < m_Stack.size() ? m_Stack[uiPosition] : nullptr;
}

bool UndoManager::IsAtSavePoint() const
{
    return m_bSavePointValid && m_uiSavePointLow <= m_uiIndex && m_uiIndex <= m_uiSavePointHigh;
}

void UndoManager::AddUndoStackObserver(UndoStackObserver* pObserver)
{
    AddOnce(m_UndoStackObservers, pObserver);
}

void UndoManager::AddProjectStateObserver(ProjectStateObserver* pObserver)
{
    AddOnce(m_ProjectStateObservers, pObserver);
}

// --- recording ---------------------------------------------------------------

void UndoManager::AddUndoAction(UndoAction* pAction)
{
    // The manager owns the action from the call on, even a rejected one, so the caller must not
    // use the pointer afterwards.
    if (pAction == nullptr || !pAction->HasEffect() || !m_bRecording)
    {
        delete pAction;
        return;
    }
    // A new action after some undos replaces the redo tail. With five actions and index 3, the
    // actions 3 and 4 are deleted and the new one takes position 3.
    if (m_uiIndex < m_Stack.size())
    {
        DeleteActionsFrom(m_uiIndex);
        RebuildList();
    }
    // Tested before the index moves. Saved at 4, a dialog switch widens the range to 4 to 5, so
    // the project still counts as saved at index 5.
    if (pAction->ModifiesProject())
        RecordHierarchyState();
    else if (IsAtSavePoint())
        ++m_uiSavePointHigh;
    m_Stack.push_back(pAction);
    ++m_uiIndex;
    // LimitStack returns true when it has already rebuilt all rows; only otherwise is the single
    // new row added here.
    if (!LimitStack())
    {
        if (CGUIListBox* pListBox = FindListBox())
            AddRow(*pListBox, m_uiIndex - 1);
        UpdateListSelection();
    }
    NotifyObservers();
}

bool UndoManager::LimitStack()
{
    if (m_Stack.size() <= m_uiMaxUndoActions)
        return false;
    // The oldest done actions go first, then what is left of the redo tail above the limit. With a
    // limit of 3, six actions and index 4, one action is deleted at the front, the index becomes 3
    // and the last two are deleted; a saved position 2 becomes 1.
    if (m_uiIndex > m_uiMaxUndoActions)
    {
        const Qo_UInt32 uiExcess = m_uiIndex - m_uiMaxUndoActions;
        for (Qo_UInt32 i = 0; i < uiExcess; ++i)
            delete m_Stack[i];
        m_Stack.erase(m_Stack.begin(), m_Stack.begin() + uiExcess);
        // The saved state fell off the history: nothing left equals it.
        if (m_uiSavePointLow < uiExcess || m_uiSavePointHigh < uiExcess)
            m_bSavePointValid = false;
        m_uiSavePointLow = m_uiSavePointLow >= uiExcess ? m_uiSavePointLow - uiExcess : 0;
        m_uiSavePointHigh = m_uiSavePointHigh >= uiExcess ? m_uiSavePointHigh - uiExcess : 0;
        m_uiIndex = m_uiMaxUndoActions;
    }
    DeleteActionsFrom(m_uiMaxUndoActions);
    RebuildList();
    UpdateListSelection();
    return true;
}

void UndoManager::SetMaxUndoActions(Qo_UInt32 uiMax)
{
    if (uiMax == m_uiMaxUndoActions)
        return;
    // A lower limit trims the history at once; a higher one only leaves room for later actions.
    m_uiMaxUndoActions = uiMax;
    LimitStack();
}

// --- moving through the history ---------------------------------------------

void UndoManager::Undo(bool bUpdate)
{
    // SetUndoIndex records the hierarchy once before its first step, so its single steps must not
    // do it again.
    if (!m_bSteppingToIndex)
        RecordHierarchyState();
    if (m_Stack.empty() || m_uiIndex == 0)
    {
        CommonHelpers::LogError(Qo_String("UndoManager::Undo: No operations to be undone.\n"));
        return;
    }
    if (m_uiIndex > m_Stack.size())
    {
        CommonHelpers::LogError(Qo_String("UndoManager::Undo: Invalid undo stack index.\n"));
        return;
    }
    // A step back goes to what was designed before, not to what a preview
    // shows; a recording under way is dropped.
    DesignPreview::End(DesignPreview::Recording::DROP);
    // The index counts done actions, so the last one done lies just below it.
    UndoAction* pAction = m_Stack[m_uiIndex - 1];
    // A failed step is only logged and the index still moves; SetUndoIndex relies on that to reach
    // its target.
    if (!pAction->Undo())
        CommonHelpers::LogError(Qo_String("error during undo\n"));
    // Runs before the index drops. With the range 4 to 5 and index 5 it becomes 4 to 4; left at 5,
    // a modifying action added next would bring the index to 5 and wrongly count as saved.
    if (!pAction->ModifiesProject() && IsAtSavePoint())
        --m_uiSavePointHigh;
    --m_uiIndex;
    // The lowered index is now the row of the action just undone.
    SetRowTextColor(m_uiIndex, UNDONE_TEXT_COLOR);
    if (bUpdate)
    {
        UpdateListSelection();
        NotifyObservers();
        TriggerHierarchyRebuild();
    }
}

void UndoManager::Redo(bool bUpdate)
{
    if (!m_bSteppingToIndex)
        RecordHierarchyState();
    if (m_Stack.empty() || m_uiIndex == m_Stack.size())
    {
        CommonHelpers::LogError(Qo_String("UndoManager::Redo: No operations to be redone.\n"));
        return;
    }
    if (m_uiIndex > m_Stack.size())
    {
        CommonHelpers::LogError(Qo_String("UndoManager::Redo: Invalid undo stack index.\n"));
        return;
    }
    DesignPreview::End(DesignPreview::Recording::DROP);
    // The first action of the redo tail lies at the index itself.
    UndoAction* pAction = m_Stack[m_uiIndex];
    if (!pAction->Redo())
        CommonHelpers::LogError(Qo_String("error during redo\n"));
    // The counterpart of the narrowing in Undo: the range 4 to 4 at index 4 becomes 4 to 5 again.
    if (!pAction->ModifiesProject() && IsAtSavePoint())
        ++m_uiSavePointHigh;
    SetRowTextColor(m_uiIndex, DONE_TEXT_COLOR);
    ++m_uiIndex;
    if (bUpdate)
    {
        UpdateListSelection();
        NotifyObservers();
        TriggerHierarchyRebuild();
    }
}

void UndoManager::SetUndoIndex(Qo_UInt32 uiRow)
{
    // UpdateListSelection sets m_bBusy while it selects a row, so a call caused by that selection
    // ends here instead of stepping through the history.
    if (m_bBusy || uiRow == NO_ROW)
        return;
    CGUIListBox* pListBox = FindListBox();
    if (pListBox != nullptr)
        pListBox->SetGrayedOut(true, true);
    // The chosen row becomes the last done action. With index 5, row 2 gives the target 3, so the
    // actions 4 and 3 are undone, in that order.
    const Qo_UInt32 uiTarget = uiRow + 1;
    bool bStepped = false;
    // The state before the first step is the one to restore: after a step
    // the tree may hold objects that the step deleted.
    RecordHierarchyState();
    // The assignment in the initializer sets the member and binds bFlag to it; the destructor
    // clears it on every way out of the function.
    struct Stepping
    {
        bool& bFlag;
        ~Stepping() { bFlag = false; }
    } stepping{m_bSteppingToIndex = true};
    while (m_uiIndex != uiTarget)
    {
        const Qo_UInt32 uiBefore = m_uiIndex;
        if (m_uiIndex > uiTarget)
            Undo(false);
        else
            Redo(false);
        bStepped = true;
        // A target beyond the history would loop forever, since Redo returns at the top without
        // moving. With three actions and row 5 the loop stops at index 3.
        if (m_uiIndex == uiBefore)
        {
            CommonHelpers::LogError(Qo_String("UndoManager::SetUndoIndex: internal error. no index change\n"));
            break;
        }
    }
    if (bStepped)
    {
        UpdateListSelection();
        NotifyObservers();
        TriggerHierarchyRebuild();
    }
    // The steps may have rebuilt the application's tree, so the box is
    // looked up again.
    pListBox = FindListBox();
    if (pListBox != nullptr)
        pListBox->SetGrayedOut(false, false);
}

// --- clearing and the save point ---------------------------------------------

void UndoManager::ClearUndoList(bool bCountsAsSaved)
{
    if (m_Stack.empty())
        return;
    // Read before EmptyStack, which makes the empty history count as saved.
    const bool bWasSaved = IsAtSavePoint();
    EmptyStack();
    if (!bCountsAsSaved && !bWasSaved)
    {
        // Modified until the next save.
        m_bSavePointValid = false;
        m_uiSavePointLow = INVALID_SAVE_POINT;
        m_uiSavePointHigh = INVALID_SAVE_POINT;
    }
    RebuildList();
    NotifyObservers();
    m_bBusy = false;
}

void UndoManager::SetRecording(bool bOn)
{
    m_bRecording = bOn;
    // Switching recording off keeps the history; switching it on starts with an empty one, whose
    // index 0 counts as saved.
    if (!bOn || m_Stack.empty())
        return;
    EmptyStack();
    RebuildList();
    NotifyObservers();
    m_bBusy = false;
}

void UndoManager::SetSavePoint()
{
    // Example: at index 5, with non-modifying actions at 4 and 3 and a modifying one at 2, the
    // range becomes 3 to 5.
    m_uiSavePointLow = m_uiIndex;
    m_uiSavePointHigh = m_uiIndex;
    // The walk starts at the index, not at the top of the history: the
    // non-modifying actions done directly below the saved position lead to
    // the same project, those of the redo tail are not done at all.
    while (m_uiSavePointLow > 0 && !m_Stack[m_uiSavePointLow - 1]->ModifiesProject())
        --m_uiSavePointLow;
}

void UndoManager::EmptyStack()
{
    // Leaves the rows and observers to the caller, which follows with RebuildList and
    // NotifyObservers.
    DeleteActionsFrom(0);
    m_bSavePointValid = true;
    m_uiSavePointLow = 0;
    m_uiSavePointHigh = 0;
    m_uiIndex = 0;
}

void UndoManager::DeleteActionsFrom(size_t first)
{
    // Changes neither the index nor the save point; callers keep the index at or below the new
    // size.
    if (first >= m_Stack.size())
        return;
    for (size_t i = first; i < m_Stack.size(); ++i)
        delete m_Stack[i];
    m_Stack.resize(first);
}

// --- the dialog state --------------------------------------------------------

void UndoManager::StoreDialogState()
{
    EditedDialogList* pDialogs = EditedDialogList::Find();
    if (pDialogs == nullptr)
        return;
    CGUIObject* pDialog = pDialogs->GetCurrentDialog();
    if (pDialog == nullptr)
        return;
    // Cleared only once there is a dialog to write; without one the earlier records stay.
    m_DialogState.clear();
    // Every step keeps what the designer set, never what a preview shows.
    const DesignPreview::DesignValues design;
    // The writer and the design values above are locals, so both last until WriteToStream has
    // returned.
    EditorStreamWriter writer(this);
    pDialog->WriteToStream(false);
}

// --- observers and the list box ----------------------------------------------

void UndoManager::NotifyObservers()
{
    const bool bRedoPossible = m_uiIndex < m_Stack.size();
    const bool bUndoPossible = m_uiIndex != 0;
    for (UndoStackObserver* pObserver : m_UndoStackObservers)
    {
        pObserver->OnRedoPossible(bRedoPossible);
        pObserver->OnUndoPossible(bUndoPossible);
    }
    bool bNeedsSave = false;
    if (m_pWorkspace != nullptr)
    {
        const WorkspaceSettings* pSettings = m_pWorkspace->GetSettings();
        // A project from an older version or with repaired dialogs is reported as modified even at
        // its save point.
        bNeedsSave = pSettings->GetOlderVersion() || pSettings->GetDialogsRepaired();
    }
    const bool bUnmodified = IsAtSavePoint() && !bNeedsSave;
    for (ProjectStateObserver* pObserver : m_ProjectStateObservers)
    {
        if (bUnmodified)
            pObserver->OnProjectUnmodified();
        else
            pObserver->OnProjectModified();
    }
}

CGUIListBox* UndoManager::FindListBox()
{
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        return nullptr;
    // Gives null when the object is absent or no list box; the callers then skip the rows, and the
    // history works without them.
    return dynamic_cast<CGUIListBox*>(pRoot->GetObjectByID(UNDO_LIST_BOX_ID, false));
}

void UndoManager::AddRow(CGUIListBox& listBox, Qo_UInt32 uiPosition)
{
    // Rows lie at fixed distances: position 3 is placed at 3 * 22 = 66.
    CGUIListItem* pItem = ListRowHelpers::CreateListItem(static_cast<float>(uiPosition) * UNDO_ROW_PITCH,
                                                         m_Stack[uiPosition]->GetDescription(), 0, UNDO_ROW_WIDTH);
    if (uiPosition > m_uiIndex)
        pItem->SetBackgroundColor(REDO_TAIL_BACKGROUND_COLOR);
    // A refused item stays with this method, which has to delete it.
    if (!listBox.AddItem(pItem, true))
        delete pItem;
}

void UndoManager::SetRowTextColor(Qo_UInt32 uiRow, Qo_UInt32 uiColor)
{
    CGUIListBox* pListBox = FindListBox();
    CGUIListItem* pItem = pListBox != nullptr ? pListBox->GetItem(uiRow) : nullptr;
    CGUIText* pText = pItem != nullptr ? pItem->GetLabel() : nullptr;
    if (pText == nullptr)
        return;
    pText->SetColor(CGUIText::TEXT_COLOR_STANDARD, uiColor);
    pItem->InvalidateArea();
}

void UndoManager::RebuildList()
{
    CGUIListBox* pListBox = FindListBox();
    if (pListBox == nullptr)
        return;
    // Rows are added in stack order, so a row number equals the action's position, as the
    // selection and the text colours expect.
    pListBox->RemoveAllItems();
    for (Qo_UInt32 i = 0; i < m_Stack.size(); ++i)
        AddRow(*pListBox, i);
    UpdateListSelection();
}

void UndoManager::UpdateListSelection()
{
    m_bBusy = true;
    CGUIListBox* pListBox = FindListBox();
    // Guards against a box with fewer rows than done actions, where the row m_uiIndex - 1 might
    // not exist.
    if (pListBox != nullptr && m_uiIndex <= pListBox->GetNumberOfItems())
    {
        if (m_uiIndex == 0)
            pListBox->DeselectAllItems();
        else
        {
            pListBox->SelectItem(m_uiIndex - 1);
            // The current entry stays in sight, however long the history.
            pListBox->ScrollToObject(pListBox->GetItem(m_uiIndex - 1));
        }
    }
    m_bBusy = false;
}

// --- the hierarchy -----------------------------------------------------------

void UndoManager::RecordHierarchyState()
{
    if (m_pWorkspace != nullptr)
        m_pWorkspace->GetHierarchyManager()->RebuildHierarchy();
}

void UndoManager::TriggerHierarchyRebuild()
{
    if (m_pWorkspace != nullptr)
        m_pWorkspace->GetHierarchyManager()->TriggerRebuild();
}

} // namespace qev

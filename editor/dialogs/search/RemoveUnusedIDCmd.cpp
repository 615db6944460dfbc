/*
 * Removes listed IDs from their manager and from the table, and records the removal for undo. A
 * row's own button acts at once. For the selected rows or all rows, the first run only collects
 * the names and asks; the Remove answer runs a second command that carries those names and does
 * the work. Both ways meet in one list of rows to go, from which each ID is captured, removed and
 * added to a single undo action.
 */
#include "RemoveUnusedIDCmd.h"

#include "ApplicationObjects.h"
#include "CGUICommandHandler.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIModelItem.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIViewItem.h"
#include "EditorTexts.h"
#include "FindUnusedResourcesCmd.h"
#include "FindUnusedResourcesTableView.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "RemoveUnusedIDsAction.h"
#include "UndoManager.h"
#include "Workspace.h"

#include <algorithm>
#include <utility>

namespace remove_unused_id_cmd
{
constexpr ObjectHandle_t FIND_WINDOW_ID = 247;
constexpr ObjectHandle_t KIND_COMBO_ID = 226;
constexpr Qo_Int32 MODE_ROW_OF_BUTTON = 0;
constexpr Qo_Int32 MODE_SELECTED = 1;
constexpr Qo_UInt32 NAME_COLUMN = qev::FindUnusedResourcesTableView::NAME_COLUMN;
// The question's title (the window's), its buttons: Cancel only closes the
// box, Remove removes.
constexpr Qo_Int32 QUESTION_TITLE_TEXT = 152;
constexpr Qo_Int32 CANCEL_TEXT = 3;
constexpr Qo_Int32 REMOVE_TEXT = 203;

Qo_String TextOf(const CGUITableModel& model, const CGUITableModelIndex& index)
{
    const CGUIModelItem* pItem = model.GetItemAt(index);
    return pItem != nullptr ? pItem->GetValue().ToString() : Qo_String();
}
} // namespace remove_unused_id_cmd

qev::RemoveUnusedIDCmd::RemoveUnusedIDCmd(CGUITableView* pTableView, CGUIViewItem* pItem, Qo_Int32 iMode)
    : CGUICommand(0, 0, true), m_pTableView(pTableView), m_pItem(pItem), m_iMode(iMode)
{
}

// The answer's command has no cell item, and its names, not its mode, decide which rows go.
qev::RemoveUnusedIDCmd::RemoveUnusedIDCmd(CGUITableView* pTableView, Qo_Int32 iMode,
                                          std::vector<Qo_String> confirmedNames)
    : CGUICommand(0, 0, true), m_pTableView(pTableView), m_pItem(nullptr), m_iMode(iMode),
      m_ConfirmedNames(std::move(confirmedNames))
{
}

qev::RemoveUnusedIDCmd::~RemoveUnusedIDCmd() = default;

void qev::RemoveUnusedIDCmd::Ask(const std::vector<Qo_String>& names) const
{
    namespace local = remove_unused_id_cmd;
    // The question names the number of IDs that go.
    const Qo_String question = names.size() == 1
                                   ? EditorText(EditorTextID::UNUSED_IDS_REMOVE_ONE_QUESTION)
                                   : EditorText(EditorTextID::UNUSED_IDS_REMOVE_QUESTION,
                                                static_cast<unsigned>(names.size()));
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    // The Cancel button gets an empty command, so nothing is removed. The names are copied into
    // the command behind Remove, which makes the answer apply to exactly what was asked.
    Registry()->GetCommandHandler()->Execute(Command_t(new MessageBoxCmd(
        MessageBoxCmd::QUESTION_ICON, local::QUESTION_TITLE_TEXT, question,
        std::vector<MessageBoxCmd::Button_t>{{local::CANCEL_TEXT, Command_t()},
                                             {local::REMOVE_TEXT, Command_t(new RemoveUnusedIDCmd(
                                                                      m_pTableView, m_iMode, names))}})));
}

void qev::RemoveUnusedIDCmd::Do()
{
    namespace local = remove_unused_id_cmd;
    if (m_pTableView == nullptr)
    {
        LogError(Qo_String("RemoveUnusedIDCmd::Do: NULL pointer. m_pkView was set to NULL.\n"));
        return;
    }
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    CGUITableModel* pModel = m_pTableView->GetModel();
    if (pWorkspace == nullptr || pModel == nullptr)
        return;
    auto* pWindow = ApplicationObjects::FindAs<CGUICompositeObject>(local::FIND_WINDOW_ID);

    Qo_String name;
    Qo_UInt32 uiRows = 0;
    const bool bRowOfButton = m_pItem != nullptr && m_iMode == local::MODE_ROW_OF_BUTTON;
    if (bRowOfButton)
    {
        // The view's index is turned into the model's, since the row is read from and removed in
        // the model.
        const CGUITableModelIndex cell = m_pTableView->GetModelIndex(m_pItem->GetViewIndex());
        if (!cell.IsValid())
            return;
        // The name has to be read before the row goes, as it is the only link to the ID
        // afterwards.
        name = local::TextOf(*pModel, cell);
        // The button and its cell go with the row: nothing of the item is
        // read from here on.
        pModel->RemoveRow(cell.row);
        // The row is already gone, so this count only makes the loop below run once.
        uiRows = 1;
    }
    else
    {
        uiRows = pModel->GetRowCount();
        if (uiRows == 0)
            return;
    }

    if (pWindow == nullptr)
    {
        LogError(Qo_String("RemoveUnusedIDCmd::Do: NULL pointer. OBJ_WINDOW_FIND_UNUSED_RESOURCES was not found.\n"));
        return;
    }
    if (dynamic_cast<CGUIComboBox*>(pWindow->GetObjectByID(local::KIND_COMBO_ID, false)) == nullptr)
    {
        LogError(Qo_String("RemoveUnusedIDCmd::Do: NULL pointer. OBJ_SEARCH_FOR_COMBO was not found.\n"));
        return;
    }
    // The kind the rows were listed for: the combo box may show another one
    // by now, and its manager may hold an ID of the same name.
    auto* pListing = dynamic_cast<FindUnusedResourcesTableView*>(m_pTableView);
    // The value -1 stands for a table of another type or one with nothing listed.
    const Qo_Int32 iKind = pListing != nullptr ? pListing->GetListedKind() : -1;

    // The rows that go, last first, so that removing one does not shift
    // those still to come.
    std::vector<std::pair<Qo_UInt32, Qo_String>> going;
    // The test comes before the decrement takes effect in the body, so three rows give 2, 1, 0 and
    // the unsigned counter ends the loop without an extra pass.
    for (Qo_UInt32 row = uiRows; row-- > 0;)
    {
        if (bRowOfButton)
        {
            // The row number is only a filler here, because the table row was removed above; the
            // name is what counts.
            going.emplace_back(row, name);
            continue;
        }
        const CGUITableModelIndex cell = pModel->GetIndex(row, local::NAME_COLUMN);
        const Qo_String text = local::TextOf(*pModel, cell);
        bool bTaken = false;
        // Confirmed names take precedence over mode and selection, so a selection changed since
        // the question has no effect. A confirmed name that is no longer listed is passed over.
        if (!m_ConfirmedNames.empty())
            bTaken = std::find(m_ConfirmedNames.begin(), m_ConfirmedNames.end(), text) != m_ConfirmedNames.end();
        else
            bTaken = m_iMode != local::MODE_SELECTED || m_pTableView->IsSelected(m_pTableView->GetViewIndex(cell));
        if (bTaken)
            going.emplace_back(row, text);
    }
    // This is the first run of the two modes that ask. It ends here with the table and the project
    // unchanged, and when no row qualifies there is no question either.
    if (!bRowOfButton && m_ConfirmedNames.empty())
    {
        std::vector<Qo_String> names;
        for (const auto& row : going)
        {
            if (!row.second.IsEmpty())
                names.push_back(row.second);
        }
        if (!names.empty())
            Ask(names);
        return;
    }

    std::vector<RemoveUnusedIDsAction::Removed_t> removed;
    for (const auto& row : going)
    {
        if (!row.second.IsEmpty())
        {
            // The state needed for undo is captured while the ID still exists; after Remove it
            // would be too late.
            RemoveUnusedIDsAction::Restore_t restore = RemoveUnusedIDsAction::Capture(iKind, row.second);
            // Only IDs that were really removed are recorded, so undo does not bring back one that
            // was refused.
            if (RemoveUnusedIDsAction::Remove(iKind, row.second))
                removed.push_back({row.second, std::move(restore)});
        }
        // A name the manager refused leaves the table all the same.
        if (!bRowOfButton)
            pModel->RemoveRow(row.first);
    }
    m_pTableView->InvalidateArea();
    RemoveUnusedIDsAction::RefreshManager(iKind);
    // However many IDs went, they form one action and return with a single undo. If none was
    // removed, the history gets no empty step.
    if (!removed.empty())
        pWorkspace->GetUndoManager()->AddUndoAction(new RemoveUnusedIDsAction(iKind, std::move(removed)));
}

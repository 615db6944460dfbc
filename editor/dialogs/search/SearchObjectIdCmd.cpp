/*
 * Runs the object-ID search as a small state machine: each call of Do takes one step chosen by
 * m_iPhase and returns. Start searches a single subtree at once, or collects the dialog names that
 * ReadNextDialog then works through one per call. Present closes the progress window, hands
 * m_Results to the table and marks the command finished. The hits gather in m_Results through
 * SearchSubtree and AppendIfMatching. The scope is read once in Start but the search text anew in
 * each step, so the text must not change during a run.
 */
#include "SearchObjectIdCmd.h"

#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "ChangeStateManager.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "ProgressDialog.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "Workspace.h"
#include "WorkspaceStreamReaderXML.h"

#include <memory>

namespace
{
constexpr Qo_Int32 ID_PROGRESS_TITLE_TEXT = 869;
constexpr Qo_Int32 ID_PROGRESS_TEXT = 863;
constexpr Qo_Int32 ID_PROGRESS_STEP_TEXT = 868;
constexpr Qo_Int32 ID_SEARCH_CANCELLED_TEXT = 835;
constexpr unsigned ID_TEXT_NOT_FOUND = 0xFFFFFFFFu;

qev::DialogListController& DialogList()
{
    // The reference cast throws std::bad_cast if the running GUI is not a qev::MyGUI.
    return *dynamic_cast<qev::MyGUI&>(*CGUI::GetInstance()).GetQEVController()->GetDialogListController();
}

// The one object selected in the hierarchy; null for none or several.
CGUIObject* SingleSelectedObject()
{
    const auto& selection = qev::Workspace::GetOpenWorkspace()->GetHierarchyManager()->GetSelection();
    return selection.GetCount() == 1 ? selection.GetFirstNode()->m_Element : nullptr;
}
} // namespace

namespace qev
{

SearchObjectIdCmd::SearchObjectIdCmd(SearchObjectResultTableView* pResultTable)
    : CGUICommand(0, 0, true), m_pResultTable(pResultTable)
{
}

SearchObjectIdCmd::~SearchObjectIdCmd() = default;

void SearchObjectIdCmd::Do()
{
    ProgressDialog* pProgress = ProgressDialog::Find();
    if (pProgress == nullptr)
        return;
    // Tested ahead of the phase, so a cancel takes effect at the next step whatever that step is.
    // m_Results is not handed over: the table keeps what it was last given, and the idle phase
    // lets a later Do start afresh.
    if (pProgress->IsCancelled())
    {
        Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, 0, ID_SEARCH_CANCELLED_TEXT, MessageBoxCmd::OK_TEXT_ID,
                              MessageBoxCmd::Command_t())));
        pProgress->Hide();
        SetFinished(true);
        m_iPhase = PHASE_IDLE;
        return;
    }
    switch (m_iPhase)
    {
    case PHASE_IDLE:
        Start(*pProgress);
        break;
    case PHASE_READING:
        ReadNextDialog(*pProgress);
        break;
    default:
        Present(*pProgress);
        break;
    }
}

void SearchObjectIdCmd::Start(ProgressDialog& progress)
{
    m_Results.clear();
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    // The memory files hold what the dialogs are like now.
    if (pWorkspace->GetStateManager()->IsModified())
        pWorkspace->WriteToMemFiles();
    SetFinished(false);
    // Set before the scope is looked at, so that the early returns below still lead to Present on
    // the next call, which shows the emptied list and finishes the command.
    m_iPhase = PHASE_PRESENTING;
    CGUICompositeObject* pRoot = nullptr;
    if (m_iScope == SCOPE_CURRENT_DIALOG)
    {
        pRoot = dynamic_cast<CGUICompositeObject*>(DialogList().GetCurrentDialog());
    }
    else if (m_iScope == SCOPE_SELECTED_OBJECT)
    {
        CGUIObject* pSelected = SingleSelectedObject();
        if (pSelected == nullptr)
        {
            LogError(Qo_String("Can't determine selected Object.\n"));
            return;
        }
        // A selected object that is no composite has nothing below it: the cast gives null and the
        // list stays empty.
        pRoot = dynamic_cast<CGUICompositeObject*>(pSelected);
    }
    else
    {
        m_iPhase = PHASE_READING;
        m_DialogNames = pWorkspace->GetDialogManager()->GetDialogNames();
        m_uiNextDialog = 0;
        progress.Show(MessageBoxCmd::Text(ID_PROGRESS_TITLE_TEXT), MessageBoxCmd::Text(ID_PROGRESS_TITLE_TEXT),
                      MessageBoxCmd::Text(ID_PROGRESS_TEXT),
                      static_cast<unsigned>(m_DialogNames.size()), true);
        return;
    }
    if (pRoot == nullptr)
        return;
    SearchSubtree(pRoot, DialogList().GetCurrentDialogName(), m_SearchText, false);
    if (m_pResultTable != nullptr)
        m_pResultTable->SetResults(m_Results);
}

void SearchObjectIdCmd::ReadNextDialog(ProgressDialog& progress)
{
    SetFinished(false);
    // The end takes a call of its own. With three dialogs Do runs six times: Start, three reads,
    // this change of phase, then Present.
    if (m_uiNextDialog >= m_DialogNames.size())
    {
        m_iPhase = PHASE_PRESENTING;
        return;
    }
    const Qo_String name = m_DialogNames[m_uiNextDialog++];
    progress.Step();
    progress.SetStepText(MessageBoxCmd::Text(ID_PROGRESS_STEP_TEXT) + name + "...");
    try
    {
        if (name == DialogList().GetCurrentDialogName())
        {
            // The shown dialog in its live state.
            if (auto* pRoot = dynamic_cast<CGUICompositeObject*>(DialogList().GetCurrentDialog()))
                SearchSubtree(pRoot, name, m_SearchText, false);
            // SetResults replaces all rows, so showing the hits so far here and the full list in
            // Present leaves no duplicates.
            if (m_pResultTable != nullptr)
                m_pResultTable->SetResults(m_Results);
        }
        else
        {
            SearchDialogFromMemFile(name);
        }
    }
    catch (const CGUIException& e)
    {
        LogError(e.GetDescription());
        // The exception ends the reading, but the hits gathered before it are still presented.
        m_iPhase = PHASE_PRESENTING;
    }
}

void SearchObjectIdCmd::SearchDialogFromMemFile(const Qo_String& name)
{
    // The current reader while the step lasts: references are read as names.
    const WorkspaceStreamReaderXML reader;
    // A temporary copy, deleted at the end of the step. The results hold strings rather than
    // pointers into it, so they outlive it.
    std::unique_ptr<CGUIObject> pRoot(Workspace::GetOpenWorkspace()->GetDialogManager()->LoadDialogFromMemFile(name));
    if (pRoot == nullptr)
        return;
    if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(pRoot.get()))
        SearchSubtree(pComposite, name, m_SearchText, false);
    else
        AppendIfMatching(*pRoot, name, m_SearchText, false);
}

void SearchObjectIdCmd::Present(ProgressDialog& progress)
{
    progress.Hide();
    SetFinished(true);
    if (m_pResultTable != nullptr)
        m_pResultTable->SetResults(m_Results);
    m_iPhase = PHASE_IDLE;
}

void SearchObjectIdCmd::AppendIfMatching(const CGUIObject& object, const Qo_String& dialogName,
                                         const Qo_String& searchText, bool bInSelection)
{
    const Qo_String name =
        Workspace::GetOpenWorkspace()->GetObjectIDM()->GetIDName(static_cast<int>(object.GetObjectID()));
    if (searchText.IsEmpty() || name.Find(searchText, 0, false) != ID_TEXT_NOT_FOUND)
        m_Results.push_back({name, dialogName, bInSelection});
}

void SearchObjectIdCmd::SearchSubtree(CGUICompositeObject* pComposite, const Qo_String& dialogName,
                                      const Qo_String& searchText, bool bInSelection)
{
    if (pComposite == nullptr)
        return;
    // The flag goes down by value, so it reaches descendants but not siblings. If P is selected
    // and holds A and B, and B holds C, then A, B and C are flagged; P, listed by its own parent's
    // pass, is not.
    if (SingleSelectedObject() == pComposite)
        bInSelection = true;
    for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
    {
        CGUIObject* pChild = pComposite->GetChild(i);
        AppendIfMatching(*pChild, dialogName, searchText, bInSelection);
        if (auto* pChildComposite = dynamic_cast<CGUICompositeObject*>(pChild))
            SearchSubtree(pChildComposite, dialogName, searchText, bInSelection);
    }
}

} // namespace qev

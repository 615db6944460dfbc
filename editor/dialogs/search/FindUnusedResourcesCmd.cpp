/*
 * Runs the search for unused IDs as a small state machine that is called once per turn. Start
 * reads the chosen kind and opens the usage count, the counting step repeats until the workspace
 * has no more dialogs to collect, and List closes the count and fills the table. The step and the
 * kind live in the command between the calls, so the kind is fixed when the search starts. Ends of
 * the search go through Finish, which puts the step back so that the same command object can run
 * again.
 */
#include "FindUnusedResourcesCmd.h"

#include "ApplicationObjects.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIModelItem.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "FindUnusedResourcesTableView.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "MyGUI.h"
#include "SoundIDManager.h"
#include "Workspace.h"

namespace find_unused_resources_cmd
{
constexpr ObjectHandle_t FIND_WINDOW_ID = 247;
constexpr ObjectHandle_t KIND_COMBO_ID = 226;
constexpr ObjectHandle_t RESULT_TABLE_ID = 248;
constexpr ObjectHandle_t NOTHING_FOUND_ID = 251;

CGUICompositeObject* FindWindow()
{
    return qev::ApplicationObjects::FindAs<CGUICompositeObject>(FIND_WINDOW_ID);
}

// The combo box of the window: window 225 has a 226 too.
CGUIComboBox* FindKindCombo(CGUICompositeObject& window)
{
    return dynamic_cast<CGUIComboBox*>(window.GetObjectByID(KIND_COMBO_ID, false));
}

qev::Workspace* FindWorkspace()
{
    auto* pEditor = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    return pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
}

// The mark of the ID's record in the manager's active set; an ID without a
// record there is not marked.
template <typename Manager, typename Record>
bool MarkOf(const Manager& manager, int id)
{
    // An exception from the lookup counts as not marked, so such an ID can still be listed if
    // nothing refers to it.
    try
    {
        Record record;
        return manager.GetProperties(id, record) && record.IsMarkedAsUsed();
    }
    catch (...)
    {
        return false;
    }
}
} // namespace find_unused_resources_cmd

namespace qev
{

FindUnusedResourcesCmd::FindUnusedResourcesCmd() : CGUICommand(0, 0, true) {}

FindUnusedResourcesCmd::~FindUnusedResourcesCmd() = default;

// Translates the combo box index into the workspace's own kind constant, for example 3 into the
// font manager. List relies on the null result to reject an index outside 0 to 6.
IDManager* FindUnusedResourcesCmd::ManagerOfKind(const Workspace& workspace, Qo_Int32 iKind)
{
    switch (iKind)
    {
    case KIND_OBJECT_IDS:
        return workspace.GetIDManager(qev::KIND_OBJECT);
    case KIND_IMAGES:
        return workspace.GetIDManager(qev::KIND_IMAGE);
    case KIND_TEXTS:
        return workspace.GetIDManager(qev::KIND_TEXT);
    case KIND_FONTS:
        return workspace.GetIDManager(qev::KIND_FONT);
    case KIND_SOUNDS:
        return workspace.GetIDManager(qev::KIND_SOUND);
    case KIND_GENERAL_RESOURCES:
        return workspace.GetIDManager(qev::KIND_GENERAL_RESOURCE);
    case KIND_PROPERTIES:
        return workspace.GetIDManager(qev::KIND_PROPERTY);
    default:
        return nullptr;
    }
}

void FindUnusedResourcesCmd::Finish()
{
    // The search button keeps one command object for all its searches, so without this reset the
    // next click would go on in the middle of the old search.
    m_iStep = STEP_START;
    SetFinished(true);
}

void FindUnusedResourcesCmd::Do()
{
    Workspace* pWorkspace = find_unused_resources_cmd::FindWorkspace();
    if (pWorkspace == nullptr)
    {
        Finish();
        return;
    }
    // The guard spans all three steps, since each of them may run while a count is open or being
    // opened.
    try
    {
        switch (m_iStep)
        {
        case STEP_START:
            Start(*pWorkspace);
            break;
        case STEP_COUNTING:
            // A true result means that more dialogs wait, and the step stays as it is. After the
            // last one the listing does not run at once but on the next call.
            if (!pWorkspace->CollectResourcesFromDialogs())
                m_iStep = STEP_LISTING;
            break;
        // This is STEP_LISTING, the only other value the step takes.
        default:
            List(*pWorkspace);
            break;
        }
    }
    catch (...)
    {
        // A dialog that does not read must not leave the counting reader
        // current nor the progress window up.
        pWorkspace->EndResourceUsageCount();
        // The step is reset before the exception goes on, so a later search does not resume the
        // failed count.
        Finish();
        throw;
    }
}

void FindUnusedResourcesCmd::Start(Workspace& workspace)
{
    CGUICompositeObject* pWindow = find_unused_resources_cmd::FindWindow();
    if (pWindow == nullptr)
    {
        Finish();
        return;
    }
    // The line may still be showing from an earlier search that found nothing, and FillTable only
    // ever shows it.
    if (CGUIObject* pNothingFound = pWindow->GetObjectByID(find_unused_resources_cmd::NOTHING_FOUND_ID, false))
        pNothingFound->SetInvisible(true);
    m_iKind = KIND_OBJECT_IDS;
    CGUIComboBox* pKinds = find_unused_resources_cmd::FindKindCombo(*pWindow);
    if (pKinds == nullptr)
    {
        LogError(Qo_String("FindUnusedResourcesCmd::Do: NULL pointer. OBJ_SEARCH_FOR_COMBO was not found.\n"));
        Finish();
        return;
    }
    // The index is not checked here. One that fits no kind is noticed in List, after the count has
    // run.
    m_iKind = pKinds->GetSelection();
    // Every dialog counts, not only those the active export configuration
    // exports.
    workspace.BeginResourceUsageCount(false);
    m_iStep = STEP_COUNTING;
    // Finish set the flag to true at the end of an earlier search, so it has to be cleared again
    // for the command to stay queued through the counting.
    SetFinished(false);
}

void FindUnusedResourcesCmd::List(Workspace& workspace)
{
    // The count is closed before any of the checks below, so each early return leaves it ended.
    workspace.EndResourceUsageCount();
    CGUICompositeObject* pWindow = find_unused_resources_cmd::FindWindow();
    if (pWindow == nullptr)
    {
        Finish();
        return;
    }
    auto* pTable = dynamic_cast<FindUnusedResourcesTableView*>(pWindow->GetObjectByID(find_unused_resources_cmd::RESULT_TABLE_ID, false));
    if (pTable == nullptr)
    {
        LogError(Qo_String("FindUnusedResourcesCmd::Do: NULL pointer. UNUSED_RESOURCES_TABLE was not found.\n"));
        Finish();
        return;
    }
    // The manager comes from the kind stored by Start, not from what the combo box shows now.
    const IDManager* pManager = ManagerOfKind(workspace, m_iKind);
    if (pManager == nullptr)
    {
        LogError(Qo_String("FindUnusedResourcesCmd::Do: Unexpected index in OBJ_SEARCH_FOR_COMBO.\n"));
        Finish();
        return;
    }
    FillTable(workspace, *pTable, *pManager);
    Finish();
}

// Looks up the mark through the manager type that belongs to the kind. For object IDs, texts and
// properties the answer is false, so there the reference count alone decides.
bool FindUnusedResourcesCmd::IsMarkedAsUsed(const Workspace& workspace, int id) const
{
    switch (m_iKind)
    {
    case KIND_IMAGES:
        return find_unused_resources_cmd::MarkOf<ImageIDManager, ImageResourceProperties>(*workspace.GetImageIDM(), id);
    case KIND_FONTS:
        return find_unused_resources_cmd::MarkOf<FontIDManager, FontResourceProperties>(*workspace.GetFontIDM(), id);
    case KIND_SOUNDS:
        return find_unused_resources_cmd::MarkOf<SoundIDManager, SoundResourceProperties>(*workspace.GetSoundIDM(), id);
    case KIND_GENERAL_RESOURCES:
        return find_unused_resources_cmd::MarkOf<GeneralResourceIDManager, GeneralResourceProperties>(*workspace.GetGenResIDM(), id);
    default:
        return false;
    }
}

void FindUnusedResourcesCmd::FillTable(const Workspace& workspace, FindUnusedResourcesTableView& table,
                                       const IDManager& manager) const
{
    // The window is needed again for the nothing-found line. Returning here or for a missing model
    // leaves the old rows and their listed kind as they were, still matching each other.
    CGUICompositeObject* pWindow = find_unused_resources_cmd::FindWindow();
    if (pWindow == nullptr || find_unused_resources_cmd::FindKindCombo(*pWindow) == nullptr)
        return;
    CGUITableModel* pModel = table.GetModel();
    if (pModel == nullptr)
    {
        LogError(Qo_String("FindUnusedResourcesCmd::fillTableWithUnusedIDs: NULL pointer. No model is set for the "
                           "result view.\n"));
        return;
    }
    pModel->RemoveAllRows();
    // The rows are of this kind, whatever the combo box shows later.
    table.SetListedKind(m_iKind);
    // Both ends are included, and the loop does nothing when the highest ID lies below the first
    // user ID. With IDs 1000 to 1002 and counts 0, 3 and -1, only 1000 gets a row, and only if it
    // is not marked as used.
    for (int id = manager.GetFirstUserID(); id <= manager.GetHighestID(); ++id)
    {
        // Unknown IDs count -1, used ones more than 0.
        if (manager.GetReferenceCount(id) != 0 || IsMarkedAsUsed(workspace, id))
            continue;
        const Qo_String name = manager.GetIDName(id);
        // Both cells of the row hold the ID's name, the button's cell too, because
        // RemoveUnusedIDCmd reads the name from the cell whose button was pressed.
        const Qo_UInt32 row = pModel->AddRow();
        for (Qo_UInt32 column : {FindUnusedResourcesTableView::NAME_COLUMN, FindUnusedResourcesTableView::REMOVE_COLUMN})
            pModel->SetItem(row, column, new CGUIModelItem(CGUIValue(name, CGUIValue::STRING), false, true));
    }
    table.InvalidateArea();
    // Rows were cleared above, so a count of zero means that this search found nothing.
    if (pModel->GetRowCount() == 0)
        if (CGUIObject* pNothingFound = pWindow->GetObjectByID(find_unused_resources_cmd::NOTHING_FOUND_ID, false))
            pNothingFound->SetInvisible(false);
}

} // namespace qev

/*
 * Compares the committed number with the current size of the selected entry and queues one command
 * at most: a resize, a question before shrinking, or a refresh of the details. The size is not
 * changed here, and the RESIZE command gets no numbers from this observer. Without a sender, GUI
 * root, workspace, entries list or selected entry nothing is queued.
 */
#include "CUpdateDataPoolSizeObserver.h"

#include "CGUI.h"
#include "CGUIDataPool.h"
#include "CGUIListBox.h"
#include "CGUIValue.h"
#include "DataPoolIDManager.h"
#include "EditorTexts.h"
#include "ManageDataPoolCmd.h"
#include "ManageDatapoolDialog.h"
#include "MessageBoxCmd.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace update_data_pool_size_observer
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

enum TextID_t : Qo_Int32
{
    TEXT_CANCEL = 3,
    TEXT_OK = 6,
};
} // namespace update_data_pool_size_observer

qev::CUpdateDataPoolSizeObserver::CUpdateDataPoolSizeObserver() = default;

qev::CUpdateDataPoolSizeObserver::~CUpdateDataPoolSizeObserver() = default;

void qev::CUpdateDataPoolSizeObserver::OnNotification(const CGUIValue& value, const CGUIObject* pSender,
                                                       unsigned /*x*/, unsigned /*y*/)
{
    using namespace update_data_pool_size_observer;
    CGUICompositeObject* pRoot = CGUI::GetInstance();
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pSender == nullptr || pRoot == nullptr || pWorkspace == nullptr)
        return;
    auto* pEntries = dynamic_cast<CGUIListBox*>(pRoot->GetObjectByID(ManageDatapoolDialog::ENTRIES_LIST, false));
    if (pEntries == nullptr)
        return;
    const Qo_String name = ManageDataPoolCmd::FirstSelectedName(*pEntries);
    // ID 0 stands for no entry, whether nothing is selected or the name gives no ID.
    const Qo_Int32 iEntryID = name.IsEmpty() ? 0 : pWorkspace->GetDataPoolIDM()->GetID(name, false);
    if (iEntryID == 0)
        return;

    unsigned uiColumns = 0;
    unsigned uiRows = 0;
    CGUIDataPool::GetMaxSize(iEntryID, uiColumns, uiRows);
    // Both new values start at the current size, so the dimension that was not edited compares as
    // unchanged below.
    Qo_UInt32 uiNewColumns = uiColumns;
    Qo_UInt32 uiNewRows = uiRows;
    // A reference to the one dimension being edited, which ReadSize then fills; a sender other
    // than the rows field counts as the columns field.
    Qo_UInt32& changed = pSender->GetObjectID() == ManageDatapoolDialog::ROWS_FIELD ? uiNewRows : uiNewColumns;
    // The details of the entry show its size again.
    const auto restore = [iEntryID]() { return new ManageDataPoolCmd(ManageDataPoolCmd::SHOW_DETAILS, iEntryID); };
    if (!ManageDataPoolCmd::ReadSize(value.ToString(), changed))
    {
        ResourceDialogAccess::Queue(restore());
        return;
    }
    // With 10 rows now, a commit of 6 asks first, 12 goes to the resize below, and 10 queues
    // nothing. Both answer commands are created together with the box; Cancel carries the details
    // refresh, which replaces the refused number in the field.
    if (uiNewColumns < uiColumns || uiNewRows < uiRows)
        ResourceDialogAccess::Queue(new MessageBoxCmd(MessageBoxCmd::QUESTION_ICON,
                                                      EditorText(EditorTextID::DATA_POOL_SHRINK_TITLE),
                                                      EditorText(EditorTextID::DATA_POOL_SHRINK_QUESTION),
                                                      {{TEXT_CANCEL, Command_t(restore())},
                                                       {TEXT_OK, Command_t(new ManageDataPoolCmd(
                                                                     ManageDataPoolCmd::RESIZE, 0))}}));
    else if (uiNewColumns != uiColumns || uiNewRows != uiRows)
        ResourceDialogAccess::Queue(new ManageDataPoolCmd(ManageDataPoolCmd::RESIZE, 0));
}

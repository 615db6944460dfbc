/*
 * Searches the project's dialogs for texts that are cut and lists them in the result window. The
 * work is spread over repeated calls of Do(), each handling one dialog name; the position, the
 * name list and the findings are kept in members between the calls. CheckDialog() collects the
 * findings of one dialog, and FillResultTable() writes them all out once the names are used up or
 * the user cancels.
 */
#include "CheckTextTruncationsCmd.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "CGUILocalisationHandler.h"
#include "CGUIModelItem.h"
#include "CGUIValue.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "ProgressDialog.h"
#include "QEVDialogManager.h"
#include "Qo_ClassName.h"
#include "ResourceDialogAccess.h"
#include "TextIDManager.h"
#include "TextTruncationDialog.h"
#include "TextTruncationView.h"
#include "Workspace.h"

#include <string>
#include <typeinfo>

namespace check_text_truncations_cmd
{
constexpr Qo_Int32 TEXT_PROGRESS_TITLE = 864;
constexpr Qo_Int32 TEXT_PROGRESS = 863;
constexpr Qo_Int32 TEXT_PROGRESS_STEP = 865;
constexpr Qo_Int32 TEXT_CANCELLED = 835;

// The ID managers are asked for names by the decimal text of an ID, so 71 is passed as "71".
Qo_String Decimal(int iValue)
{
    return Qo_String(std::to_string(iValue).c_str());
}
} // namespace check_text_truncations_cmd

qev::CheckTextTruncationsCmd::CheckTextTruncationsCmd() : CGUICommand(0, 0, true), m_uiPosition(0)
{
    SetTagName(Qo_String("CheckTextTruncationsCmd"));
    // Without a workspace the list stays empty.
    if (Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace())
        m_DialogNames = pWorkspace->GetDialogManager()->GetDialogNames();
}

qev::CheckTextTruncationsCmd::~CheckTextTruncationsCmd() = default;

// With three names, the first three calls check positions 0, 1 and 2 and return early; the fourth
// finds 3 < 3 false, hides the progress window and fills the table. With no names the first call
// goes straight to that ending.
void qev::CheckTextTruncationsCmd::Do()
{
    using namespace check_text_truncations_cmd;
    ProgressDialog* pProgress = ProgressDialog::Find();
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pProgress == nullptr || pWorkspace == nullptr)
        return;
    // Cancelling is noticed only between two dialogs. It skips the remaining names but still goes
    // through the common ending below.
    if (pProgress->IsCancelled())
    {
        ResourceDialogAccess::Queue(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, 0, TEXT_CANCELLED,
                                                      MessageBoxCmd::OK_TEXT_ID, MessageBoxCmd::Command_t()));
    }
    else
    {
        // True only before the first name is done, as the position is never set back; a command
        // object therefore serves for one check.
        if (m_uiPosition == 0)
        {
            pProgress->Show(MessageBoxCmd::Text(TEXT_PROGRESS_TITLE), MessageBoxCmd::Text(TEXT_PROGRESS_TITLE),
                            MessageBoxCmd::Text(TEXT_PROGRESS),
                            static_cast<unsigned>(m_DialogNames.size()), true);
            m_Results.RemoveAll();
        }
        if (m_uiPosition < m_DialogNames.size())
        {
            // Marks the command as unfinished, so that the handler runs it again for the next
            // name.
            SetFinished(false);
            const Qo_String name = m_DialogNames[m_uiPosition];
            // A dialog that is not loaded has nothing laid out to check.
            if (auto* pRoot = dynamic_cast<CGUICompositeObject*>(pWorkspace->GetDialogManager()->GetDialog(name)))
            {
                pProgress->Step();
                pProgress->SetStepText(MessageBoxCmd::Text(TEXT_PROGRESS_STEP) + name + "...");
                CheckDialog(pRoot, name);
            }
            // Advances for a dialog that is not loaded too; otherwise the same name would come up
            // again on each run.
            ++m_uiPosition;
            return;
        }
    }
    pProgress->Hide();
    FillResultTable();
    SetFinished(true);
}

// Goes through the observers of the localisation handler instead of the dialog's object tree, and
// picks out the texts whose owner lies under the root. The whole observer list is walked once for
// each dialog.
void qev::CheckTextTruncationsCmd::CheckDialog(CGUICompositeObject* pRoot, const Qo_String& dialogName)
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pRoot == nullptr || pWorkspace == nullptr)
        return;
    // A copy: laying a text out may register or drop observers.
    const std::vector<CGUIObserver*> observers = Registry()->GetLocalisationHandler()->GetObservers();
    for (CGUIObserver* pObserver : observers)
    {
        auto* pText = dynamic_cast<CGUIText*>(pObserver);
        if (pText == nullptr)
            continue;
        // Comes before IsCut(), so that the answer rests on a fresh layout. It runs for texts of
        // other dialogs as well, because the owner is tested only afterwards.
        pText->PrepareText();
        CGUIObject* pOwner = pText->GetOwner();
        if (!pText->IsCut() || pOwner == nullptr || !CGUIObject::IsDescendantOf(pOwner, pRoot))
            continue;
        TruncatedTextResult_t result;
        result.dialogName = dialogName;
        // typeid on the dereferenced pointer gives the object's actual class, not CGUIObject.
        result.className = Qo_String("class ") + Qo_GetClassName(typeid(*pOwner));
        result.objectIDName = pWorkspace->GetObjectIDM()->GetIDName(
            check_text_truncations_cmd::Decimal(static_cast<int>(pOwner->GetObjectID())));
        result.textIDName = pWorkspace->GetTextIDM()->GetIDName(check_text_truncations_cmd::Decimal(pText->GetTextID()));
        result.text = pText->GetText();
        // Climbs from the owner to the root and puts each index in front. An owner that is child 2
        // of a group that is child 0 of the root adds 2, then 0, which gives the path 0, 2. If the
        // owner is the root itself, the path stays empty.
        for (const CGUIObject* pObject = pOwner; pObject != nullptr && pObject != pRoot; pObject = pObject->GetParent())
        {
            const CGUICompositeObject* pParent = pObject->GetParent();
            if (pParent == nullptr)
                break;
            result.path.AddAtBegin(pParent->GetChildIndex(pObject));
        }
        m_Results.AddAtEnd(result);
    }
}

// Adds a table row for each finding and builds the list of object paths in the same order, so the
// n-th path belongs to the n-th finding. Without an application or a table it does nothing.
void qev::CheckTextTruncationsCmd::FillResultTable()
{
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        return;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pRoot->GetAndCheckObjectByID(TextTruncationDialog::DIALOG_ID, Qo_String("window")));
    auto* pTable = pWindow != nullptr
                       ? dynamic_cast<TextTruncationView*>(pWindow->GetObjectByID(TextTruncationDialog::TABLE_ID, false))
                       : nullptr;
    // A table that was found implies that pWindow is set, which is why the focus code at the end
    // uses it without another test.
    if (pTable == nullptr)
        return;
    std::vector<TextTruncationView::ObjectPath_t> paths;
    if (CGUITableModel* pModel = pTable->GetModel())
    {
        for (const auto* pNode = m_Results.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            const TruncatedTextResult_t& result = pNode->m_Element;
            const Qo_UInt32 uiRow = pModel->AddRow();
            // Pointers to the fields of the finding, in column order; the loop bound of 5 has to
            // match their number.
            const Qo_String* columns[] = {&result.dialogName, &result.className, &result.objectIDName,
                                          &result.textIDName, &result.text};
            for (Qo_UInt32 column = 0; column < 5; ++column)
                pModel->SetItem(uiRow, column, new CGUIModelItem(CGUIValue(*columns[column], CGUIValue::STRING), false, true));
            TextTruncationView::ObjectPath_t path;
            for (const auto* pStep = result.path.GetFirstNode(); pStep != nullptr; pStep = pStep->m_pNext)
                path.push_back(pStep->m_Element);
            paths.push_back(path);
        }
    }
    // Called without a model too, in which case the list is empty.
    pTable->SetObjectPaths(paths);
    // The progress window gave the focus back to where it was before the
    // text manager: the keys reach the result window, which ends by Escape.
    if (!pWindow->IsInvisible())
        pWindow->RequestFocusRecursive();
}

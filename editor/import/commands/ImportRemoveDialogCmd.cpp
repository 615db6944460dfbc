/*
 * Takes the selected rows out of the window's list and their dialogs out of the shared importer,
 * matched by the row's label. It works in two passes, first collecting the items and then removing
 * them, and does nothing when no row is selected.
 */
#include "ImportRemoveDialogCmd.h"

#include "CGUIException.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "DialogImporter.h"
#include "ImportWindow.h"
#include "Qo_TListDoubleLinked.h"

#include <vector>

qev::ImportRemoveDialogCmd::ImportRemoveDialogCmd(Qo_Int32 dialogID) : CGUICommand(0, 0, true), m_DialogID(dialogID)
{
}

qev::ImportRemoveDialogCmd::~ImportRemoveDialogCmd() = default;

void qev::ImportRemoveDialogCmd::Do()
{
    try
    {
        CGUICompositeObject& window = ImportWindow::Find(m_DialogID, "import dialog", false);
        auto& list = ImportWindow::Control<CGUIListBox>(window, DIALOG_LIST_ID, "dialog list");
        Qo_TListDoubleLinked<Qo_UInt32> indices;
        list.GetSelectedIndices(indices);
        std::vector<CGUIListItem*> selected;
        for (auto* pNode = indices.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            // An index that yields no item is skipped, so the second pass can use each pointer
            // unchecked.
            if (CGUIListItem* pItem = list.GetItem(pNode->m_Element))
                selected.push_back(pItem);
        }
        // By item, not by index: each removal moves the later items up.
        for (CGUIListItem* pItem : selected)
        {
            // The label is read while the item is still in the list; after the removal the pointer
            // must not be used.
            DialogImporter::GetInstance()->RemoveDialog(pItem->GetLabel()->GetText());
            list.RemoveItem(pItem, true);
        }
    }
    catch (const CGUIException&)
    {
        // The look-up has logged the missing control.
    }
}

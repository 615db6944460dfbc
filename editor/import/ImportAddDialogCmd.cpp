/*
 * Copies the name typed in the import window into that window's list of dialogs. Both controls are
 * looked up before the name is checked, so a missing one ends the command with the list unchanged.
 */
#include "ImportAddDialogCmd.h"

#include "CGUIBaseInputField.h"
#include "CGUIException.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "ControlHelpers.h"
#include "ImportWindow.h"

qev::ImportAddDialogCmd::ImportAddDialogCmd(Qo_Int32 dialogID, bool bFlag)
    : CGUICommand(0, 0, true), m_DialogID(dialogID), m_bFlag(bFlag)
{
}

qev::ImportAddDialogCmd::~ImportAddDialogCmd() = default;

void qev::ImportAddDialogCmd::Do()
{
    try
    {
        CGUICompositeObject& window = ImportWindow::Find(m_DialogID, "import dialog", false);
        const Qo_String name =
            ImportWindow::Control<CGUIBaseInputField>(window, DIALOG_NAME_FIELD_ID, "dialog name field").GetText();
        auto& list = ImportWindow::Control<CGUIListBox>(window, DIALOG_LIST_ID, "dialog list");
        if (name.IsEmpty())
            return;
        CGUIListItem* pItem = ControlHelpers::CreateListItem(0.0f, name, 0, list.GetWidth());
        // The item belongs to the list only once AddItem accepts it; a refused one is still owned
        // here and must be deleted.
        if (!list.AddItem(pItem, true))
            delete pItem;
    }
    catch (const CGUIException&)
    {
        // The look-up has logged the missing control.
    }
}

/*
 * Selects a list entry when run, not when made: Do checks the index against the list's size at
 * that moment, so the list may have shrunk but must still exist.
 */
#include "SelectListItemCmd.h"

#include "CGUIListBox.h"
#include "CGUIListItem.h"

qev::SelectListItemCmd::SelectListItemCmd(CGUIListBox* pListBox, Qo_UInt32 uiIndex, Qo_Int32 iScroll)
    : CGUICommand(0, 0, true), m_pListBox(pListBox), m_uiIndex(uiIndex), m_iScroll(iScroll)
{
    SetTagName(Qo_String("SelectListItemCmd"));
}

qev::SelectListItemCmd::~SelectListItemCmd() = default;

void qev::SelectListItemCmd::Do()
{
    if (m_pListBox == nullptr || m_uiIndex >= m_pListBox->GetNumberOfItems())
        return;
    m_pListBox->SelectItem(m_uiIndex);
    if (m_iScroll == SCROLL_INTO_VIEW)
        m_pListBox->ScrollToObject(m_pListBox->GetItem(m_uiIndex));
}

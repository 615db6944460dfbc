/*
 * Hands the table a new check box cell on each call, passing on the disabled setting fixed at
 * construction, and offers no separate editor.
 */
#include "ViewItemGeneratorCheckBox.h"

#include "ViewItemCheckBox.h"

qev::ViewItemGeneratorCheckBox::ViewItemGeneratorCheckBox(bool bDisabled) : m_bDisabled(bDisabled) {}

qev::ViewItemGeneratorCheckBox::~ViewItemGeneratorCheckBox() = default;

CGUIViewItem* qev::ViewItemGeneratorCheckBox::CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index)
{
    return new ViewItemCheckBox(index, pTableView, m_bDisabled);
}

CGUIObject* qev::ViewItemGeneratorCheckBox::CreateEditor(CGUIViewItem* /*pItem*/)
{
    return nullptr;
}

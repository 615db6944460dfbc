/*
 * Builds the check box of a table cell on demand, at the cell's position and column width, and
 * keeps it in m_pControl so that later calls return the same box.
 */
#include "ViewItemCheckBox.h"

#include "CGUICheckBox.h"
#include "CGUIRect.h"
#include "CGUITableView.h"
#include "ControlHelpers.h"

qev::ViewItemCheckBox::ViewItemCheckBox(const CGUIViewIndex& index, CGUITableView* pTableView, bool bDisabled)
    : CGUIViewItemCheckBox(index, pTableView), m_bDisabled(bDisabled)
{
}

qev::ViewItemCheckBox::~ViewItemCheckBox() = default;

CGUIObject* qev::ViewItemCheckBox::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    const CGUIRect cell = m_pTableView->GetCellRect(m_ViewIndex);
    CGUICheckBox* pBox = ControlHelpers::CreateCheckBox(m_pTableView, cell.x1, cell.y1,
                                                        m_pTableView->GetColumnWidth(m_ViewIndex.column), 0, 0, false);
    pBox->SetDisabled(m_bDisabled);
    m_pControl = pBox;
    // InitObject takes no argument, so the box has to be in m_pControl before it runs.
    InitObject();
    return m_pControl;
}

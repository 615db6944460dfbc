#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItem.h"

#include "CGUIModelItem.h"
#include "CGUIObject.h"
#include "CGUIRect.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIValue.h"

CGUIViewItem::CGUIViewItem(const CGUIViewIndex& index, CGUITableView* pTableView, bool bFillCell)
    : m_ViewIndex(index), m_pTableView(pTableView), m_bFillCell(bFillCell), m_pControl(nullptr)
{
}

CGUIViewItem::~CGUIViewItem()
{
    m_pTableView = nullptr;
}

void CGUIViewItem::OnNotification(const CGUIValue& value, const CGUIObject* /*pSender*/, unsigned /*x*/,
                                  unsigned /*y*/)
{
    if (m_pTableView == nullptr)
        return;
    CGUITableView* pView = m_pTableView;
    CGUIValue modelValue;
    if (GetModelValue(modelValue) && (value.GetType() != modelValue.GetType() || value != modelValue))
        pView->ItemEdited(m_ViewIndex, value);
    pView->EndEditing(true);
}

void CGUIViewItem::ForgetObject()
{
    m_pControl = nullptr;
}

void CGUIViewItem::UpdateState()
{
}

void CGUIViewItem::SetSelected(bool /*bSelected*/)
{
}

CGUIObject* CGUIViewItem::GetObject()
{
    return m_pControl;
}

void CGUIViewItem::SetGeometry(const CGUIRect& cell)
{
    if (m_pControl == nullptr)
        return;
    m_pControl->InvalidateArea();
    const float fCellWidth = cell.x2 - cell.x1;
    const float fCellHeight = cell.y2 - cell.y1;
    const float fWidth = m_pControl->GetWidth();
    const float fHeight = m_pControl->GetHeight();
    if (fWidth < fCellWidth && !m_bFillCell)
        m_pControl->SetXPos(cell.x1 + (fCellWidth - fWidth) / 2.0f);
    else
    {
        m_pControl->SetWidth(fCellWidth);
        m_pControl->SetXPos(cell.x1);
    }
    if (fHeight < fCellHeight && !m_bFillCell)
        m_pControl->SetYPos(cell.y1 + (fCellHeight - fHeight) / 2.0f);
    else
    {
        m_pControl->SetHeight(fCellHeight);
        m_pControl->SetYPos(cell.y1);
    }
}

void CGUIViewItem::UpdateFromModel()
{
    // A cell out of sight reads its value when its control is made.
    if (m_pControl == nullptr && m_pTableView != nullptr && !m_pTableView->WantsControls(m_ViewIndex.row))
        return;
    CGUIValue value;
    if (GetModelValue(value))
        SetValue(value);
}

bool CGUIViewItem::GetModelValue(CGUIValue& value) const
{
    if (m_pTableView == nullptr || m_pTableView->GetModel() == nullptr)
        return false;
    const CGUITableModelIndex index = m_pTableView->GetModelIndex(m_ViewIndex);
    // A view column may name a model column the model does not have (yet);
    // its cells show nothing rather than break the view's update midway.
    if (!index.IsValid())
        return false;
    value = index.model->GetItemAt(index)->GetValue();
    return true;
}

#endif // VELTRA_PLAYER_BUILD

/*
 * Shows a model value as the state of a fixed-size check box that is made on first need. The item
 * observes the box's selection, so a toggle by the user arrives in the base's OnNotification and
 * becomes an edit of the cell.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemCheckBox.h"

#include "CGUICheckBox.h"
#include "CGUIRect.h"
#include "CGUITableView.h"
#include "CGUIValue.h"

namespace
{
constexpr float CHECK_BOX_SIZE = 15.0f;
} // namespace

CGUIViewItemCheckBox::CGUIViewItemCheckBox(const CGUIViewIndex& index, CGUITableView* pTableView)
    : CGUIViewItem(index, pTableView, false)
{
}

CGUIViewItemCheckBox::~CGUIViewItemCheckBox() = default;

void CGUIViewItemCheckBox::SetValue(const CGUIValue& value)
{
    if (m_pControl == nullptr && CreateObject() == nullptr)
        return;
    auto* pBox = static_cast<CGUICheckBox*>(m_pControl);
    if (pBox->IsSelected() == value.ToBool())
        return;
    pBox->SetSelected(value.ToBool());
    pBox->InvalidateArea();
}

CGUIObject* CGUIViewItemCheckBox::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    const CGUIRect cell = m_pTableView->GetCellRect(m_ViewIndex);
    auto* pBox = new CGUICheckBox(m_pTableView, cell.x1, cell.y1, CHECK_BOX_SIZE, CHECK_BOX_SIZE, false,
                                  ObjectHandle_t(0));
    m_pControl = pBox;
    // m_pControl has to be set by now, as InitObject does nothing without it and the box would go
    // unobserved.
    InitObject();
    pBox->SetStandardImages();
    return m_pControl;
}

void CGUIViewItemCheckBox::SetGeometry(const CGUIRect& cell)
{
    if (m_pControl == nullptr)
        return;
    m_pControl->InvalidateArea();
    m_pControl->SetXPos(cell.x1);
    // A box 15 high in a cell from y1 = 100 to y2 = 120 lands at 102.5.
    m_pControl->SetYPos(cell.y1 + ((cell.y2 - cell.y1) - m_pControl->GetHeight()) / 2.0f);
    m_pControl->InvalidateArea();
}

bool CGUIViewItemCheckBox::HandlesEditing()
{
    return true;
}

void CGUIViewItemCheckBox::InitObject()
{
    if (m_pControl == nullptr)
        return;
    // The value goes in before the observer is added, so this first selection is not reported back
    // as a notification, which would end a running edit of the view.
    UpdateFromModel();
    static_cast<CGUICheckBox*>(m_pControl)->AddSelectionObserver(this);
}

#endif // VELTRA_PLAYER_BUILD

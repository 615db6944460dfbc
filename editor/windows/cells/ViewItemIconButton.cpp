/*
 * Creates its button lazily, on the first value or on request, and keeps it in m_pControl for
 * later calls. The value itself is ignored and only causes a redraw.
 */
#include "ViewItemIconButton.h"

#include "CGUIIconButton.h"
#include "CGUITableView.h"
#include "ControlHelpers.h"

qev::ViewItemIconButton::ViewItemIconButton(const CGUIViewIndex& index, CGUITableView* pTableView,
                                            NSmartPtr::SharedPtr<CGUICommand> pCommand, ImageResource_t icon)
    : CGUIViewItemButton(index, pTableView), m_Icon(icon)
{
    SetCommand(pCommand);
}

qev::ViewItemIconButton::~ViewItemIconButton() = default;

void qev::ViewItemIconButton::SetValue(const CGUIValue& /*value*/)
{
    if (m_pControl == nullptr && CreateObject() == nullptr)
        return;
    m_pControl->InvalidateArea();
}

CGUIObject* qev::ViewItemIconButton::CreateObject()
{
    // A second call returns the existing button; without a table view the result is null, which
    // SetValue checks for.
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    CGUIIconButton* pButton = ControlHelpers::CreateDeleteButton(
        m_pTableView, 0.0f, 0.0f, m_pTableView->GetColumnWidth(m_ViewIndex.column), m_pTableView->GetRowHeight(), 0,
        0, Qo_String(), 0, GetCommand());
    // All five slots get the same image, so the icon does not change with the button's state.
    pButton->SetIcons(m_Icon, m_Icon, m_Icon, m_Icon, m_Icon);
    m_pControl = pButton;
    return m_pControl;
}

void qev::ViewItemIconButton::InitObject()
{
    UpdateFromModel();
}

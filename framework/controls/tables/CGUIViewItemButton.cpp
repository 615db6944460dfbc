#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemButton.h"

#include "CGUIButton.h"
#include "CGUICommand.h"
#include "CGUIText.h"
#include "CGUITableView.h"
#include "CGUIValue.h"

CGUIViewItemButton::CGUIViewItemButton(const CGUIViewIndex& index, CGUITableView* pTableView)
    : CGUIViewItem(index, pTableView, true)
{
}

CGUIViewItemButton::~CGUIViewItemButton() = default;

void CGUIViewItemButton::SetValue(const CGUIValue& value)
{
    if (m_pControl == nullptr && CreateObject() == nullptr)
        return;
    // The button is made without a label (its text is empty); the first
    // value gives it one.
    auto* pButton = static_cast<CGUIButton*>(m_pControl);
    pButton->SetLabel(value.ToString());
    pButton->InvalidateArea();
}

CGUIObject* CGUIViewItemButton::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    m_pControl = new CGUIButton(m_pTableView, 0.0f, 0.0f, m_pTableView->GetColumnWidth(m_ViewIndex.column),
                                m_pTableView->GetRowHeight(), Qo_String(""), m_pCommand, ObjectHandle_t(0));
    UpdateFromModel();
    return m_pControl;
}

bool CGUIViewItemButton::HandlesEditing()
{
    return true;
}

void CGUIViewItemButton::InitObject()
{
}

void CGUIViewItemButton::SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand)
{
    m_pCommand = pCommand;
    if (m_pControl != nullptr)
        static_cast<CGUIButton*>(m_pControl)->SetCommand(m_pCommand);
}

#endif // VELTRA_PLAYER_BUILD

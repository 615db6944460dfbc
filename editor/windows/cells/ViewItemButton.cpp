#include "ViewItemButton.h"

#include "CGUIButton.h"
#include "CGUITableView.h"
#include "ControlHelpers.h"

qev::ViewItemButton::ViewItemButton(const CGUIViewIndex& index, CGUITableView* pTableView,
                                    NSmartPtr::SharedPtr<CGUICommand> pCommand)
    : CGUIViewItemButton(index, pTableView)
{
    SetCommand(pCommand);
}

qev::ViewItemButton::~ViewItemButton() = default;

CGUIObject* qev::ViewItemButton::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    // A blank label until the model value replaces it: a button made with
    // an empty label has no label text that the skin could style.
    m_pControl = ControlHelpers::CreateButton(m_pTableView, 0.0f, 0.0f,
                                              m_pTableView->GetColumnWidth(m_ViewIndex.column),
                                              m_pTableView->GetRowHeight(), 0, 0, Qo_String(" "), GetCommand());
    UpdateFromModel();
    return m_pControl;
}

void qev::ViewItemButton::InitObject()
{
    UpdateFromModel();
}

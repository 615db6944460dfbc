/*
 * Shows a model value as the selected entry of a combo box that fills its cell. SetValue and both
 * AddItem overloads make the box on first need, and its choices come back through the data-pool
 * connector to the base's OnNotification. List entries are created here and change owner once the
 * box accepts them.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemComboBox.h"

#include "CDataPoolConnector.h"
#include "CGUIComboBox.h"
#include "CGUIListItem.h"
#include "CGUITableView.h"
#include "CGUIValue.h"
#include "StandardImageID.h"

namespace
{
constexpr float BUTTON_WIDTH = 15.0f;
constexpr Qo_UInt32 LIST_SELECTED_COLOR = 0xFF0000CCu;
} // namespace

CGUIViewItemComboBox::CGUIViewItemComboBox(const CGUIViewIndex& index, CGUITableView* pTableView)
    : CGUIViewItem(index, pTableView, true)
{
}

CGUIViewItemComboBox::~CGUIViewItemComboBox() = default;

void CGUIViewItemComboBox::SetValue(const CGUIValue& value)
{
    if (m_pControl == nullptr && CreateObject() == nullptr)
        return;
    auto* pBox = static_cast<CGUIComboBox*>(m_pControl);
    const Qo_String text = value.ToString();
    int iIndex = pBox->GetItemIndex(text);
    if (iIndex < 0)
    {
        // A searching combo box only offers its own items.
        if (pBox->GetInputActionType() != CGUIComboBox::INPUT_INSERTED)
            return;
        // The new entry's index is looked up afterwards, because AddItem reports just success.
        // With an unknown text "Red", the first lookup is negative, the entry is added and the
        // second lookup finds it; if the box refused it, the old selection stays.
        AddItem(text, true);
        iIndex = pBox->GetItemIndex(text);
        if (iIndex < 0)
            return;
    }
    // An entry that is already selected is not set again, which spares a repaint and a needless
    // change report.
    if (iIndex == pBox->GetSelection())
        return;
    pBox->SetSelection(iIndex);
    pBox->InvalidateArea();
}

CGUIObject* CGUIViewItemComboBox::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    // The position of 0, 0 is provisional: SetGeometry later moves the box to the cell and
    // stretches it both ways, since the constructor asks for a filled cell.
    auto* pBox = new CGUIComboBox(m_pTableView, 0.0f, 0.0f, m_pTableView->GetColumnWidth(m_ViewIndex.column),
                                  m_pTableView->GetRowHeight(), BUTTON_WIDTH, ObjectHandle_t(0));
    m_pControl = pBox;
    pBox->SetSelectedColor(LIST_SELECTED_COLOR);
    pBox->SetButtonImages(IMG_STDCTRL_IMGBTN_STANDARD, IMG_STDCTRL_IMGBTN_PRESSED, IMG_STDCTRL_IMGBTN_HIGHLIGHTED,
                          IMG_STDCTRL_IMGBTN_GRAYED_OUT, IMG_STDCTRL_IMGBTN_FOCUSED);
    InitObject();
    pBox->UpdateHeaderString();
    return m_pControl;
}

bool CGUIViewItemComboBox::HandlesEditing()
{
    return true;
}

void CGUIViewItemComboBox::InitObject()
{
    if (m_pControl == nullptr)
        return;
    // Unlike the check box, this does not read the model value; no entries have been added yet,
    // and a value arrives through SetValue.
    m_pControl->GetDataPoolConnector()->AddObserver(this);
}

bool CGUIViewItemComboBox::AddItem(int iTextID, bool bAdjust)
{
    // The view is checked on its own as well, because an existing control skips CreateObject and
    // the entry's size is read from the view.
    if ((m_pControl == nullptr && CreateObject() == nullptr) || m_pTableView == nullptr)
        return false;
    return AddListItem(new CGUIListItem(nullptr, 0.0f, 0.0f, m_pTableView->GetColumnWidth(m_ViewIndex.column),
                                        m_pTableView->GetRowHeight(), iTextID, false, 0.0f, 0.0f, 0,
                                        ObjectHandle_t(0)),
                       bAdjust);
}

bool CGUIViewItemComboBox::AddItem(const Qo_String& text, bool bAdjust)
{
    if ((m_pControl == nullptr && CreateObject() == nullptr) || m_pTableView == nullptr)
        return false;
    return AddListItem(new CGUIListItem(nullptr, 0.0f, 0.0f, m_pTableView->GetColumnWidth(m_ViewIndex.column),
                                        m_pTableView->GetRowHeight(), text, false, 0.0f, 0.0f, 0,
                                        ObjectHandle_t(0)),
                       bAdjust);
}

// The callers make sure that the control exists. A refused entry is deleted here, so they must not
// use pItem after the call.
bool CGUIViewItemComboBox::AddListItem(CGUIListItem* pItem, bool bAdjust)
{
    // The combo box takes the item over only when it accepts it.
    if (static_cast<CGUIComboBox*>(m_pControl)->AddItem(pItem, bAdjust))
        return true;
    delete pItem;
    return false;
}

// Does nothing without a control; unlike AddItem, it does not make one.
void CGUIViewItemComboBox::UpdateControlHeight()
{
    if (m_pControl != nullptr)
        static_cast<CGUIComboBox*>(m_pControl)->AdjustHeight();
}

#endif // VELTRA_PLAYER_BUILD

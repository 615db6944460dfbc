/*
 * Builds the combo box of a table cell, fills its list and, where the cell allows it, turns a
 * typed text into the cell's edit. A list maker can be set to rebuild a list that was marked
 * stale: RemakeStaleList runs from the box's opening hook and from SetValue, and does nothing
 * unless the mark is set. The hook holds a plain pointer to the item, so ForgetObject clears it
 * before the base class forgets the box.
 */
#include "ViewItemComboBox.h"

#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIInputField.h"
#include "CGUIValue.h"
#include "CGUIListItem.h"
#include "CGUITableView.h"
#include "ControlHelpers.h"

#include <algorithm>
#include <memory>

namespace view_item_combo_box
{
constexpr Qo_UInt32 SELECTED_ITEM_COLOR = 0xFF363636u;
constexpr Qo_Int32 INPUT_ACTION_SEARCH = 1;
} // namespace view_item_combo_box

qev::ViewItemComboBox::ViewItemComboBox(const CGUIViewIndex& index, CGUITableView* pTableView,
                                        Qo_Int32 iInputAction)
    : CGUIViewItemComboBox(index, pTableView), m_iInputAction(iInputAction)
{
}

qev::ViewItemComboBox::~ViewItemComboBox() = default;

CGUIObject* qev::ViewItemComboBox::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    CGUIComboBox* pBox = ControlHelpers::CreateComboBox(m_pTableView, 0.0f, 0.0f,
                                                        m_pTableView->GetColumnWidth(m_ViewIndex.column), 0, true);
    pBox->SetHeaderFocussable(true);
    pBox->SetInputActionType(m_iInputAction == view_item_combo_box::INPUT_ACTION_SEARCH ? CGUIComboBox::INPUT_SEARCHED
                                                                                        : CGUIComboBox::INPUT_INSERTED);
    m_pControl = pBox;
    InitObject();
    // The list maker may have been set before the box existed, when no hook could be installed;
    // whichever of the two comes last installs it.
    InstallOpeningHook();
    return m_pControl;
}

void qev::ViewItemComboBox::ForgetObject()
{
    if (m_pControl != nullptr)
        static_cast<CGUIComboBox*>(m_pControl)->SetOpeningHook(nullptr);
    CGUIViewItemComboBox::ForgetObject();
}

void qev::ViewItemComboBox::SetValue(const CGUIValue& value)
{
    // Rebuilding empties the box, so it has to happen before the value is shown, or the choice
    // just made would be lost.
    RemakeStaleList();
    CGUIViewItemComboBox::SetValue(value);
}

void qev::ViewItemComboBox::SetListMaker(std::function<void(ViewItemComboBox&)> maker)
{
    m_ListMaker = std::move(maker);
    InstallOpeningHook();
}

void qev::ViewItemComboBox::InstallOpeningHook()
{
    if (m_pControl != nullptr && m_ListMaker)
        static_cast<CGUIComboBox*>(m_pControl)->SetOpeningHook([this] { RemakeStaleList(); });
}

void qev::ViewItemComboBox::RemakeStaleList()
{
    if (!m_bListStale || !m_ListMaker || m_pControl == nullptr)
        return;
    // Cleared before the maker runs, so that a SetValue set off by the refill returns at the check
    // above instead of starting another one.
    m_bListStale = false;
    m_bMadeForIDChange = false;
    // As the cell made again: the box exists, so the model's value reaches it
    // only through the view.
    static_cast<CGUIComboBox*>(m_pControl)->RemoveAllItems();
    m_ListMaker(*this);
}

bool qev::ViewItemComboBox::ShowsNoChoice() const
{
    const auto* pBox = static_cast<const CGUIComboBox*>(m_pControl);
    return pBox != nullptr && pBox->GetSelection() < 0 && pBox->GetSelectionString().IsEmpty() &&
           pBox->GetHeaderString().IsEmpty();
}

void qev::ViewItemComboBox::InitObject()
{
    CGUIViewItemComboBox::InitObject();
    // Observing the header's field as well lets OnNotification receive its commit with the field
    // as the sender.
    if (CGUIInputField* pField = HeaderField())
        pField->AddCommitObserver(this);
    UpdateFromModel();
}

CGUIInputField* qev::ViewItemComboBox::HeaderField() const
{
    auto* pBox = static_cast<CGUIComboBox*>(m_pControl);
    CGUIComboBoxHeader* pHeader = pBox != nullptr ? pBox->GetComboBoxHeader() : nullptr;
    return pHeader != nullptr ? pHeader->GetInputField() : nullptr;
}

void qev::ViewItemComboBox::OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y)
{
    CGUIInputField* pField = HeaderField();
    if (pField == nullptr || pSender != pField)
    {
        CGUIViewItemComboBox::OnNotification(value, pSender, x, y);
        return;
    }
    const Qo_String text = value.ToString();
    auto* pBox = static_cast<CGUIComboBox*>(m_pControl);
    // An empty text is no edit, and a text that some item already has is left to the box's own
    // choice.
    if (!m_bTakesTypedText || m_pTableView == nullptr || text.IsEmpty() || pBox->GetItemIndex(text) >= 0)
        return;
    // m_pControl is tested again after this call, so pBox is used only while the item still has
    // its box.
    m_pTableView->ItemEdited(m_ViewIndex, CGUIValue(text, CGUIValue::STRING));
    // The header shows the current choice again, so that the box, choosing
    // after the commit, finds it and reports no change of its own.
    if (m_pControl != nullptr)
        pBox->GetComboBoxHeader()->SetText(pBox->GetSelectionString());
}

bool qev::ViewItemComboBox::AddItem(const Qo_String& text, bool bRearrange)
{
    if ((m_pControl == nullptr && CreateObject() == nullptr) || m_pTableView == nullptr)
        return false;
    // Held by a unique_ptr until the box accepts it, so a refused item is deleted on return.
    std::unique_ptr<CGUIListItem> pItem(
        ControlHelpers::CreateListItem(0.0f, text, 0, m_pTableView->GetColumnWidth(m_ViewIndex.column)));
    pItem->SetSelectedColor(view_item_combo_box::SELECTED_ITEM_COLOR);
    // The combo box takes the item over only when it accepts it.
    if (!static_cast<CGUIComboBox*>(m_pControl)->AddItem(pItem.get(), bRearrange))
        return false;
    pItem.release();
    return true;
}

// Adds to what the list already holds; nothing is cleared here, so entries put in beforehand stay.
void qev::ViewItemComboBox::SetItems(const std::vector<Qo_String>& names, const Qo_String& firstName)
{
    std::vector<Qo_String> ordered = names;
    if (ordered.size() >= 2)
    {
        const auto first = firstName.IsEmpty() ? ordered.end() : std::find(ordered.begin(), ordered.end(), firstName);
        if (first != ordered.end())
        {
            // Rotating the range that ends with the first name moves it to the front, and only the
            // rest is sorted: C, B, A with first name B becomes B, C, A and then B, A, C. A second
            // copy of the name is sorted among the others.
            std::rotate(ordered.begin(), first, first + 1);
            std::sort(ordered.begin() + 1, ordered.end());
        }
        else
        {
            std::sort(ordered.begin(), ordered.end());
        }
    }
    // The bars are adjusted once: after every item, the thousands of IDs of a large project take seconds.
    if ((m_pControl != nullptr || CreateObject() != nullptr) && m_pTableView != nullptr)
    {
        const float fWidth = m_pTableView->GetColumnWidth(m_ViewIndex.column);
        std::vector<CGUIListItem*> items;
        items.reserve(ordered.size());
        for (const Qo_String& name : ordered)
        {
            CGUIListItem* pItem = ControlHelpers::CreateListItem(0.0f, name, 0, fWidth);
            pItem->SetSelectedColor(view_item_combo_box::SELECTED_ITEM_COLOR);
            items.push_back(pItem);
        }
        static_cast<CGUIComboBox*>(m_pControl)->AddItems(items, false);
    }
    UpdateControlHeight();
}

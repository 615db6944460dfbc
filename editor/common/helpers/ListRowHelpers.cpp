/*
 * Builds list and combo box rows with one common look and refills combo boxes with them. The fill
 * functions check the box, then RefillComboBox empties it, adds a row per element, selects the
 * match and arranges the list. The variants that take an object ID first look the box up below a
 * parent. Rows for plain lists are built singly and handed to the caller. No state is kept between
 * calls.
 */
#include "ListRowHelpers.h"

#include "CFntWrap.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIScrollBar.h"
#include "CGUIText.h"
#include "Qo_TListDoubleLinked.h"

#include <cstddef>

namespace
{
constexpr float LIST_ITEM_HEIGHT = ListRowHelpers::LIST_ITEM_HEIGHT;
constexpr float LIST_ITEM_TEXT_X = ListRowHelpers::LIST_ITEM_TEXT_X;
constexpr float COMBO_ITEM_INSET = ListRowHelpers::COMBO_ITEM_INSET;
constexpr Qo_UInt32 LIST_SELECTION_COLOR = ListRowHelpers::LIST_SELECTION_COLOR;
// The skin's standard font and the first of the four colour properties
// (standard, highlighted, grayed out, pressed) of list texts.
constexpr FontResource_t FONT_STANDARD = 4;
constexpr Qo_Int32 COLORS_LIST_ITEM = 27;

// The text of list rows and combo-box items.
void SkinListItemText(CGUIListItem* pItem)
{
    CGUIText* pText = pItem->GetLabel();
    // A row without a label stays as it was constructed.
    if (pText == nullptr)
        return;
    pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
    pText->SetTextXPos(LIST_ITEM_TEXT_X);
    pText->SetFont(FONT_STANDARD);
    // The four properties must be consecutive: 27, 28, 29 and 30.
    pText->SetTextColorsProperty(COLORS_LIST_ITEM, COLORS_LIST_ITEM + 1, COLORS_LIST_ITEM + 2, COLORS_LIST_ITEM + 3);
}

// A combo-box item as wide as the list leaves beside its vertical scroll
// bar; nothing without the list or that bar.
template <typename Label_t>
void AddSkinnedComboBoxItem(CGUIComboBox* pComboBox, const Label_t& label)
{
    if (pComboBox == nullptr || pComboBox->GetListBox() == nullptr ||
        pComboBox->GetListBox()->GetVerticalScrollBar() == nullptr)
        return;
    // The inset counts once for each side: a box 200 wide with a bar 16 wide leaves 184 less twice
    // the inset.
    const float fWidth = pComboBox->GetWidth() - 2.0f * COMBO_ITEM_INSET -
                         pComboBox->GetListBox()->GetVerticalScrollBar()->GetWidth();
    // The label is passed on unchanged, so its type, text or text ID, chooses the row's
    // constructor.
    auto* pItem =
        new CGUIListItem(nullptr, COMBO_ITEM_INSET, 0.0f, fWidth, LIST_ITEM_HEIGHT, label, false, 0.0f, 0.0f, 0, 0);
    SkinListItemText(pItem);
    pComboBox->AddItem(pItem, true);
}

// Refills the box; the last element equal to the selected one is selected.
template <typename Element_t>
void RefillComboBox(CGUIComboBox* pComboBox, const std::vector<Element_t>& elements, const Element_t& selected)
{
    pComboBox->RemoveAllItems();
    // -1 stands for no match, and SetSelection is then not called. With "a", "b", "a" and "a"
    // selected, the index becomes 0, then 2. It is a position in the elements, which fits the rows
    // because the box was emptied first.
    int iSelection = -1;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        AddSkinnedComboBoxItem(pComboBox, elements[i]);
        if (elements[i] == selected)
            iSelection = static_cast<int>(i);
    }
    if (iSelection >= 0)
        pComboBox->SetSelection(iSelection);
    // The text ID overload of FillComboBox does not check for a list, so it can be null here.
    if (CGUIListBox* pList = pComboBox->GetListBox())
    {
        // Each row was created at y 0, so the list is arranged once all of them are in.
        pList->ArrangeItems();
        pList->SetSelectedColor(LIST_SELECTION_COLOR);
    }
}
} // namespace

void ListRowHelpers::AddComboBoxItem(CGUIComboBox* pComboBox, const Qo_String& text)
{
    AddSkinnedComboBoxItem(pComboBox, text);
}

void ListRowHelpers::FillComboBox(CGUIComboBox* pComboBox, const std::vector<Qo_String>& texts,
                                  const Qo_String& selected)
{
    if (pComboBox == nullptr || pComboBox->GetListBox() == nullptr)
        return;
    RefillComboBox(pComboBox, texts, selected);
}

void ListRowHelpers::FillComboBox(CGUIComboBox* pComboBox, const std::vector<Qo_Int32>& textIDs,
                                  Qo_Int32 iSelectedID)
{
    if (pComboBox == nullptr)
        return;
    RefillComboBox(pComboBox, textIDs, iSelectedID);
}

void ListRowHelpers::FillComboBoxByID(CGUICompositeObject* pParent, ObjectHandle_t objectID,
                                      const std::vector<Qo_String>& texts, const Qo_String& selected)
{
    if (pParent == nullptr)
        return;
    CGUIObject* pObject = pParent->GetAndCheckObjectByID(objectID, Qo_String("combo box"));
    // A missing object or one of another class becomes null in the cast, and FillComboBox leaves
    // null alone.
    FillComboBox(dynamic_cast<CGUIComboBox*>(pObject), texts, selected);
}

void ListRowHelpers::ShowStateInComboBoxByID(CGUICompositeObject* pParent, ObjectHandle_t objectID,
                                             const std::vector<Qo_String>& texts, const Qo_String& selected)
{
    auto* pBox = pParent != nullptr ? dynamic_cast<CGUIComboBox*>(pParent->GetObjectByID(objectID, false)) : nullptr;
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    // The refill may select a row, and showing a state must not act like a choice of the user. The
    // box therefore holds an empty command meanwhile, while this shared pointer keeps the real one
    // alive until it is put back.
    const Command_t command = pBox != nullptr ? pBox->GetCommand() : Command_t();
    if (pBox != nullptr)
        pBox->SetCommand(Command_t());
    // Called without a box too, so that the checking lookup in there still takes place.
    FillComboBoxByID(pParent, objectID, texts, selected);
    if (pBox != nullptr)
        pBox->SetCommand(command);
}

std::vector<Qo_String> ListRowHelpers::GetSelectedTexts(CGUIListBox& list)
{
    Qo_TListDoubleLinked<Qo_String> selected;
    list.GetSelectedStrings(selected);
    std::vector<Qo_String> texts;
    // Keeps the order of the linked list; without a selection the result is empty.
    for (const auto* pNode = selected.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        texts.push_back(pNode->m_Element);
    return texts;
}

CGUIListItem* ListRowHelpers::CreateListItem(float fY, const Qo_String& text, ObjectHandle_t objectID, float fWidth)
{
    // Nothing here keeps the new row, so the caller has to pass it on or delete it. Unlike combo
    // box rows, it carries an object ID and takes its width and y from the caller.
    auto* pItem = new CGUIListItem(nullptr, 0.0f, fY, fWidth, LIST_ITEM_HEIGHT, text, false, 0.0f, 0.0f, 0, objectID);
    SkinListItemText(pItem);
    return pItem;
}

CGUIListItem* ListRowHelpers::CreateListItem(float fY, Qo_Int32 iTextID, ObjectHandle_t objectID, float fWidth)
{
    // Differs from the text overload only in the label, an int text ID; both share the skin, so a
    // change of look belongs in SkinListItemText.
    auto* pItem = new CGUIListItem(nullptr, 0.0f, fY, fWidth, LIST_ITEM_HEIGHT, static_cast<int>(iTextID), false,
                                   0.0f, 0.0f, 0, objectID);
    SkinListItemText(pItem);
    return pItem;
}

/*
 * Builds text cells that point back to this generator for their style, and builds the input field
 * that edits such a cell. The editor's text comes from the table model, not from the cell's label,
 * and its commits go to the view item, not to the generator.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemGeneratorText.h"

#include "CGUIBaseInputField.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIValue.h"
#include "CGUIViewItemText.h"

// Text colours and fonts start out equal for both states, so until a setter is called only the
// background tells a selected cell from a normal one.
CGUIViewItemGeneratorText::CGUIViewItemGeneratorText()
    : m_uiSelectedBackgroundColor(0xFF0000FFu), m_uiBackgroundColor(0), m_uiSelectedTextColor(0xFF000000u),
      m_uiTextColors{0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u}, m_SelectedFont(-1), m_Font(-1)
{
}

CGUIViewItemGeneratorText::~CGUIViewItemGeneratorText() = default;

CGUIViewItem* CGUIViewItemGeneratorText::CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index)
{
    return new CGUIViewItemText(this, index, pTableView);
}

CGUIObject* CGUIViewItemGeneratorText::CreateEditor(CGUIViewItem* pItem)
{
    if (pItem == nullptr || pItem->GetObject() == nullptr)
        return nullptr;
    CGUIObject* pControl = pItem->GetObject();
    Qo_String text;
    CGUITableView* pView = pItem->GetTableView();
    if (pView != nullptr && pView->GetModel() != nullptr)
    {
        // The model is asked by its own index, so the view index is converted first. Without a
        // view or model the editor still opens, with no text.
        const CGUITableModelIndex index = pView->GetModelIndex(pItem->GetViewIndex());
        text = pView->GetModel()->GetItemAt(index)->GetValue().ToString();
    }
    // The editor gets the same parent as the cell's control, so the control's position and size
    // fit it unchanged.
    CGUIBaseInputField* pEditor =
        new CGUIBaseInputField(pControl->GetParent(), pControl->GetXPos(), pControl->GetYPos(), pControl->GetWidth(),
                               pControl->GetHeight(), text, 0, ObjectHandle_t(0));
    // Registered before editing begins, so the item is already listening when the first commit
    // comes.
    pEditor->AddCommitObserver(pItem);
    pEditor->BeginEditing();
    return pEditor;
}

void CGUIViewItemGeneratorText::SetSelectedStyle(Qo_UInt32 uiBackgroundColor, Qo_UInt32 uiTextColor,
                                                 FontResource_t font)
{
    m_uiSelectedBackgroundColor = uiBackgroundColor;
    m_uiSelectedTextColor = uiTextColor;
    m_SelectedFont = font;
}

void CGUIViewItemGeneratorText::SetTextColors(Qo_UInt32 uiStandard, Qo_UInt32 uiHighlighted, Qo_UInt32 uiGrayedOut,
                                              Qo_UInt32 uiPressed)
{
    // The slot order is the index order of GetTextColor; the cells pass slots 0 to 3 on to their
    // label in this order.
    m_uiTextColors[0] = uiStandard;
    m_uiTextColors[1] = uiHighlighted;
    m_uiTextColors[2] = uiGrayedOut;
    m_uiTextColors[3] = uiPressed;
}

#endif // VELTRA_PLAYER_BUILD

/*
 * Shows a table cell as a text field whose look comes from the generator that made it.
 * CreateObject builds the field once and InitObject fills it from the model and gives it the
 * normal style; after that SetValue changes the text and SetSelected switches the style. The two
 * static helpers do the work on a field passed in, so they need no view item of this class.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemText.h"

#include "CGUIBaseTextField.h"
#include "CGUIRect.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CGUIViewItemGeneratorText.h"
#include "ObjectHandle_t.h"

CGUIViewItemText::CGUIViewItemText(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index,
                                   CGUITableView* pTableView)
    : CGUIViewItem(index, pTableView, true), m_pGenerator(pGenerator)
{
}

CGUIViewItemText::~CGUIViewItemText() = default;

// The cast is unchecked and relies on CreateObject having made the control; a null control stays
// null, which the callers test for.
CGUIBaseTextField* CGUIViewItemText::TextField() const
{
    return static_cast<CGUIBaseTextField*>(m_pControl);
}

// Unlike the image cell, this does not create a missing control: ShowValue returns on a null
// field. InitObject updates from the model once the field exists.
void CGUIViewItemText::SetValue(const CGUIValue& value)
{
    ShowValue(TextField(), value);
}

void CGUIViewItemText::SetSelected(bool bSelected)
{
    ApplyStyle(TextField(), m_pGenerator, bSelected);
}

void CGUIViewItemText::ShowValue(CGUIBaseTextField* pField, const CGUIValue& value)
{
    if (pField == nullptr || pField->GetLabel() == nullptr)
        return;
    const Qo_String text = value.ToString();
    // An unchanged text returns early, which saves setting the label and redrawing the field on
    // repeated updates.
    if (pField->GetLabel()->GetText() == text)
        return;
    pField->SetLabel(text);
    pField->InvalidateArea();
}

void CGUIViewItemText::ApplyStyle(CGUIBaseTextField* pField, const CGUIViewItemGeneratorText* pGenerator,
                                  bool bSelected)
{
    if (pField == nullptr || pGenerator == nullptr)
        return;
    CGUIText* pLabel = pField->GetLabel();
    if (bSelected)
    {
        pField->SetBackgroundColor(pGenerator->GetSelectedBackgroundColor());
        if (pLabel != nullptr)
        {
            const Qo_UInt32 uiColor = pGenerator->GetSelectedTextColor();
            // A selected label has one colour for all four states, so highlighting, graying out or
            // pressing does not change its text colour while it is selected.
            pLabel->SetTextColors(uiColor, uiColor, uiColor, uiColor);
            pLabel->SetFont(pGenerator->GetSelectedFont());
        }
    }
    else
    {
        pField->SetBackgroundColor(pGenerator->GetBackgroundColor());
        if (pLabel != nullptr)
        {
            pLabel->SetTextColors(pGenerator->GetTextColor(0), pGenerator->GetTextColor(1),
                                  pGenerator->GetTextColor(2), pGenerator->GetTextColor(3));
            pLabel->SetFont(pGenerator->GetFont());
        }
    }
    if (pLabel != nullptr)
        pLabel->InvalidateArea();
}

CGUIObject* CGUIViewItemText::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    // Only the size is taken from the cell, as column width and row height; the field starts at 0,
    // 0, whereas the image cell starts with its whole cell rectangle.
    m_pControl = new CGUIBaseTextField(m_pTableView, 0.0f, 0.0f, m_pTableView->GetColumnWidth(m_ViewIndex.column),
                                       m_pTableView->GetRowHeight(), Qo_String(""), false, 0, ObjectHandle_t(0));
    InitObject();
    return m_pControl;
}

bool CGUIViewItemText::HandlesEditing()
{
    return false;
}

// Sets the normal style without looking at the selection, so a selected cell needs
// SetSelected(true) again afterwards. Without a generator the text and alignment are still set,
// but colours and font stay as the field made them.
void CGUIViewItemText::InitObject()
{
    CGUIBaseTextField* pField = TextField();
    if (pField == nullptr)
        return;
    UpdateFromModel();
    CGUIText* pLabel = pField->GetLabel();
    if (pLabel != nullptr)
    {
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
        if (m_pGenerator != nullptr)
        {
            pLabel->SetTextColors(m_pGenerator->GetTextColor(0), m_pGenerator->GetTextColor(1),
                                  m_pGenerator->GetTextColor(2), m_pGenerator->GetTextColor(3));
            pLabel->SetFont(m_pGenerator->GetFont());
            pLabel->InvalidateArea();
        }
    }
    pField->SetFocussable(true);
    if (m_pGenerator != nullptr)
        pField->SetBackgroundColor(m_pGenerator->GetBackgroundColor());
}

#endif // VELTRA_PLAYER_BUILD

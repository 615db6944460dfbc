/*
 * Shows a model value as a label in a text field that is created on first need and then reused.
 * CreateObject makes the field and runs InitObject, which loads the value and then sets font and
 * alignment. Selection changes only the background colour.
 */
#include "ViewItemText.h"

#include "CGUIBaseTextField.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CGUIViewItemGeneratorText.h"
#include "ControlHelpers.h"

namespace view_item_text
{
constexpr Qo_UInt32 SELECTED_BACKGROUND = 0xFF363636u;
} // namespace view_item_text

qev::ViewItemText::ViewItemText(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index,
                                CGUITableView* pTableView)
    : CGUIViewItem(index, pTableView, true), m_pGenerator(pGenerator)
{
}

qev::ViewItemText::~ViewItemText() = default;

CGUIBaseTextField* qev::ViewItemText::TextField() const
{
    return static_cast<CGUIBaseTextField*>(m_pControl);
}

void qev::ViewItemText::SetValue(const CGUIValue& value)
{
    // On the first call CreateObject has already run InitObject, so the value passed in is written
    // last and is the one that stays.
    if (m_pControl == nullptr && CreateObject() == nullptr)
        return;
    TextField()->SetLabel(value.ToString());
    m_pControl->InvalidateArea();
}

void qev::ViewItemText::SetSelected(bool bSelected)
{
    // Unlike SetValue this does not create the field; a selection without a control has no effect.
    if (m_pControl == nullptr)
        return;
    TextField()->SetBackgroundColor(bSelected ? view_item_text::SELECTED_BACKGROUND : 0u);
    m_pControl->InvalidateArea();
}

CGUIObject* qev::ViewItemText::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    m_pControl = ControlHelpers::CreateTextField(m_pTableView, 0.0f, 0.0f,
                                                 m_pTableView->GetColumnWidth(m_ViewIndex.column),
                                                 m_pTableView->GetRowHeight(), Qo_String(" "), false);
    // Runs after m_pControl is set, because InitObject returns at once while it is null.
    InitObject();
    return m_pControl;
}

bool qev::ViewItemText::HandlesEditing()
{
    return true;
}

void qev::ViewItemText::InitObject()
{
    if (m_pControl == nullptr)
        return;
    UpdateFromModel();
    CGUIText* pLabel = TextField()->GetLabel();
    if (pLabel == nullptr)
        return;
    // Without a generator the label keeps the font it has, but the alignment below is still
    // applied.
    if (m_pGenerator != nullptr)
        pLabel->SetFont(m_pGenerator->GetFont());
    pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
}

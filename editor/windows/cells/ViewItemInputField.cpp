/*
 * Shows a model value in an input field that is created on first need and then reused.
 * CreateObject builds the field, registers the item as its commit observer and runs InitObject,
 * which loads the value and sets the font. SetValue writes later values into the same field and
 * takes care not to disturb typing.
 */
#include "ViewItemInputField.h"

#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIEventHandler.h"
#include "CGUIInputField.h"
#include "CGUIServices.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CGUIViewItemGeneratorText.h"
#include "ControlHelpers.h"

qev::ViewItemInputField::ViewItemInputField(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index,
                                            CGUITableView* pTableView)
    : CGUIViewItem(index, pTableView, true), m_pGenerator(pGenerator)
{
}

qev::ViewItemInputField::~ViewItemInputField() = default;

CGUIBaseInputField* qev::ViewItemInputField::InputField() const
{
    // The cast relies on m_pControl holding nothing but the input field that CreateObject makes.
    return static_cast<CGUIBaseInputField*>(m_pControl);
}

void qev::ViewItemInputField::SetValue(const CGUIValue& value)
{
    // Without a table view no field can be made, and the value is dropped.
    if (m_pControl == nullptr && CreateObject() == nullptr)
        return;
    InputField()->SetText(value.ToString());
    // A value longer than the cell shows from its start, as one typed does
    // once its field is left; a field being typed into keeps its cursor.
    CGUIEdit* pEdit = InputField()->GetEdit();
    const CGUIObject* pFocussed = Registry()->GetEventHandler()->GetFocussedObject();
    // The focus may lie on the edit itself or on something inside the field; in both cases the
    // cursor and the scroll position are left alone.
    if (pEdit != nullptr && pFocussed != pEdit && !CGUIObject::IsDescendantOf(pFocussed, m_pControl))
    {
        pEdit->GetEditableText()->SetCursor(0u);
        pEdit->ScrollToCursor();
    }
    m_pControl->InvalidateArea();
}

CGUIObject* qev::ViewItemInputField::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    CGUIInputField* pField = ControlHelpers::CreateInputField(
        m_pTableView, 0.0f, 0.0f, m_pTableView->GetColumnWidth(m_ViewIndex.column), 0, Qo_String());
    // Registers this item to be told when the field's text is committed.
    pField->AddCommitObserver(this);
    // A value longer than the cell shows from its start once typed.
    if (CGUIEdit* pEdit = pField->GetEdit())
        pEdit->SetResetCursorWhenFocusLost(true);
    // Must be set before InitObject, which gives no font while m_pControl is null; a SetValue in
    // between would also call CreateObject again and make a second field.
    m_pControl = pField;
    InitObject();
    return m_pControl;
}

bool qev::ViewItemInputField::HandlesEditing()
{
    return true;
}

void qev::ViewItemInputField::InitObject()
{
    UpdateFromModel();
    if (m_pControl == nullptr)
        return;
    CGUIText* pText = InputField()->GetTextObject();
    if (m_pGenerator != nullptr && pText != nullptr)
        pText->SetFont(m_pGenerator->GetFont());
}

/*
 * Puts an input field and a button side by side and passes each call on to the part it concerns.
 * Both parts are children of the composite; the two members only point at them and are null before
 * a stream is read, after a part was removed, or when a streamed child has another type. Hence the
 * forwarding methods test their part first and otherwise do nothing or return an empty result. A
 * change of width goes to the field, while the button keeps its own and moves.
 */
#include "CGUIComboBoxHeader.h"

#include "CGUIButton.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIInputField.h"
#include "ControlClassID.h"
#include "NSmartPtrSharedPtr.h"

namespace
{
constexpr unsigned COMBO_BOX_HEADER_CLASS_VERSION = 2;
} // namespace

const Qo_String& CGUIComboBoxHeader::SharedClassTagName()
{
    // Made at the first call and kept, so both constructors use the same text.
    static const Qo_String& ClassTagName = MakeClassTagName("GUIComboBoxHeader");
    return ClassTagName;
}

CGUIComboBoxHeader::CGUIComboBoxHeader(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, const Qo_String& text,
                                       const float& fButtonWidth, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pInputField(nullptr), m_pButton(nullptr)
{
    m_pInputField = new CGUIInputField(this, 0.0f, 0.0f, fWidth - fButtonWidth, fHeight, text, CGUIEdit::AC_ALL, 0);
    // The field must exist first, as the button starts where it ends: with a width of 200 and a
    // button width of 20, the field gets 180 and the button sits at x 180.
    m_pButton = new CGUIButton(this, m_pInputField->GetXPos() + m_pInputField->GetWidth(), 0.0f, fButtonWidth,
                               fHeight, Qo_String(), NSmartPtr::SharedPtr<CGUICommand>(), 0);
    SetClassTagName(SharedClassTagName());
}

CGUIComboBoxHeader::CGUIComboBoxHeader() : CGUICompositeObject(), m_pInputField(nullptr), m_pButton(nullptr)
{
    SetClassTagName(SharedClassTagName());
}

// The parts are children, which the composite deletes.
CGUIComboBoxHeader::~CGUIComboBoxHeader() = default;

// --- text and looks --------------------------------------------------------------------

void CGUIComboBoxHeader::SetText(const Qo_String& text)
{
    if (m_pInputField != nullptr)
        m_pInputField->SetText(text);
}

Qo_String CGUIComboBoxHeader::GetText() const
{
    return m_pInputField != nullptr ? m_pInputField->GetText() : Qo_String();
}

CGUIText* CGUIComboBoxHeader::GetTextObject() const
{
    return m_pInputField != nullptr ? m_pInputField->GetTextObject() : nullptr;
}

void CGUIComboBoxHeader::SetButtonImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                                         ImageResource_t grayedOut, ImageResource_t focussed)
{
    if (m_pButton != nullptr)
        m_pButton->SetImages(normal, pressed, highlighted, grayedOut, focussed);
}

void CGUIComboBoxHeader::SetInputFieldImages(ImageResource_t normal, ImageResource_t highlighted,
                                             ImageResource_t focussed, ImageResource_t grayedOut)
{
    if (m_pInputField != nullptr)
        m_pInputField->SetImages(normal, highlighted, focussed, grayedOut);
}

void CGUIComboBoxHeader::SetEditMargins(float fLeft, float fRight, float fTop, float fBottom)
{
    if (m_pInputField != nullptr)
        m_pInputField->SetEditMargins(fLeft, fRight, fTop, fBottom);
}

void CGUIComboBoxHeader::SetEditColor(Qo_UInt32 uiColor)
{
    if (m_pInputField == nullptr || m_pInputField->GetEdit() == nullptr)
        return;
    m_pInputField->GetEdit()->GetEditableText()->SetSelectionColor(uiColor);
}

void CGUIComboBoxHeader::SetFocussable(const bool& bFocussable)
{
    if (m_pInputField == nullptr)
        return;
    // The base class version is not called, so the header's own flag stays as it was.
    m_pInputField->SetFocussable(bFocussable);
    CGUIEdit* pEdit = m_pInputField->GetEdit();
    if (!bFocussable && pEdit != nullptr && pEdit->CanGetFocus())
        pEdit->SetFocussable(false);
    InvalidateArea();
}

// --- geometry --------------------------------------------------------------------------

void CGUIComboBoxHeader::SetWidth(const float& fWidth)
{
    if (m_pInputField != nullptr && m_pButton != nullptr)
    {
        // Going from 200 to 260 with a button of 20, the field grows to 240 and the button moves
        // to x 240. If either part is missing, neither is touched.
        const float fFieldWidth = fWidth - m_pButton->GetWidth();
        m_pInputField->SetWidth(fFieldWidth);
        m_pButton->SetXPos(fFieldWidth);
    }
    CGUICompositeObject::SetWidth(fWidth);
}

void CGUIComboBoxHeader::SetHeight(const float& fHeight)
{
    if (m_pInputField != nullptr && m_pButton != nullptr)
    {
        m_pInputField->SetHeight(fHeight);
        m_pButton->SetHeight(fHeight);
    }
    CGUICompositeObject::SetHeight(fHeight);
}

bool CGUIComboBoxHeader::RemoveObject(CGUIObject* pObject)
{
    // The pointer is cleared before the base class takes the child out, so that no later call
    // reaches a removed part. A null argument matches neither.
    if (pObject != nullptr && pObject == m_pInputField)
        m_pInputField = nullptr;
    if (pObject != nullptr && pObject == m_pButton)
        m_pButton = nullptr;
    return CGUICompositeObject::RemoveObject(pObject);
}

// --- streaming -------------------------------------------------------------------------

void CGUIComboBoxHeader::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_COMBOBOXHEADER, COMBO_BOX_HEADER_CLASS_VERSION);
    // The header has no fields of its own to write; the parts go out with the composite's
    // children.
    CGUICompositeObject::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void CGUIComboBoxHeader::ReadFromStream()
{
    ReadAndCheckClassVersion(COMBO_BOX_HEADER_CLASS_VERSION, COMBO_BOX_HEADER_CLASS_VERSION);
    CGUICompositeObject::ReadFromStream();
    // Bound only after the base class has read the children. A child of another type becomes null
    // here, and the header then works without that part.
    m_pInputField = dynamic_cast<CGUIInputField*>(GetChild(0));
    m_pButton = dynamic_cast<CGUIButton*>(GetChild(1));
}

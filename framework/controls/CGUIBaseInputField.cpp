/*
 * Puts a frame around a CGUIEdit child and switches that child between showing and editing.
 * BeginEditing, reached by a press, a key or the focus, makes the edit active and asks for the
 * focus on its behalf. LoseFocus makes it passive again, lets the validator correct the text and
 * sends the result to the commit observers and then to CGUIObject. Both check whether the edit has
 * the focus, since the focus passing from the field into its edit must neither restart nor end
 * editing. The edit pointer can be null, before streaming or after RemoveObject, and the methods
 * allow for that.
 */
#include "CGUIBaseInputField.h"

#include "ArabicShaping.h"
#include "CDataPoolConnector.h"
#include "CGUIClipboard.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDataPool.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIFactoryManager.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#ifndef VELTRA_PLAYER_BUILD
#include "CGUIValidator.h"
#endif

namespace
{
constexpr unsigned BASE_INPUTFIELD_CLASS_VERSION = 2;
// The edit's inset from the field's edges.
constexpr float EDIT_INSET = 2.0f;

Qo_UInt32 InputFieldPropertyColor(int iPropertyID)
{
    return static_cast<Qo_UInt32>(Registry()->GetProperties()->GetGlobalPropertyInt(iPropertyID));
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIBaseInputField::CGUIBaseInputField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, const Qo_String& text,
                                       int iAcceptedCharSet, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pEdit(nullptr)
{
    Init();
    CreateEdit(text, iAcceptedCharSet);
}

CGUIBaseInputField::CGUIBaseInputField(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& text,
                                       int iAcceptedCharSet, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, rect, objectID), m_pEdit(nullptr)
{
    Init();
    CreateEdit(text, iAcceptedCharSet);
}

CGUIBaseInputField::CGUIBaseInputField() : CGUICompositeObject(), m_pEdit(nullptr)
{
    Init();
}

void CGUIBaseInputField::Init()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIBaseInputField");
    SetClassTagName(ClassTagName);
    m_bFocussable = true;
    m_bDisabled = false;
}

// Defaulted here and not in the header, where CGUIValidator is only declared: destroying the
// unique_ptr needs the complete type, which the include above supplies.
CGUIBaseInputField::~CGUIBaseInputField() = default;

void CGUIBaseInputField::CreateEdit(const Qo_String& text, int iAcceptedCharSet)
{
    // The inset counts on both sides, so a 100 x 24 field gets a 96 x 20 edit at (2, 2). The field
    // is the edit's parent; this class does not delete the edit itself.
    m_pEdit = new CGUIEdit(this, EDIT_INSET, EDIT_INSET, GetWidth() - 2 * EDIT_INSET, GetHeight() - 2 * EDIT_INSET,
                           text, iAcceptedCharSet, 0);
    MakeEditPassive();
}

// Takes back what BeginEditing switches on. It uses the edit pointer unchecked, so callers must
// make sure that there is an edit.
void CGUIBaseInputField::MakeEditPassive()
{
    m_pEdit->SetFocussable(false);
    m_pEdit->SetClickThrough(true);
}

// --- text, command and observers -------------------------------------------------------

Qo_String CGUIBaseInputField::GetText() const
{
    if (m_pEdit == nullptr)
        return Qo_String();
    CGUIEditableText* pText = m_pEdit->GetEditableText();
    const Qo_String text = pText->GetEditText();
    // The display string of a right-to-left text is shaped and in display
    // order; the application wants what was typed.
    return pText->IsRightToLeft() ? ArabicUnshapeText(text, ARABIC_UNSHAPE_BASE_LETTERS) : text;
}

CGUIText* CGUIBaseInputField::GetTextObject() const
{
    return m_pEdit != nullptr ? m_pEdit->GetEditableText() : nullptr;
}

void CGUIBaseInputField::SetText(const Qo_String& text)
{
    // Compared with GetText and not with the edit's own string, so a shaped right-to-left text is
    // matched in its typed form. An equal text leaves the edit alone.
    if (m_pEdit != nullptr && text != GetText())
        m_pEdit->SetText(text);
}

void CGUIBaseInputField::SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand)
{
    m_pCommand = pCommand;
}

#ifndef VELTRA_PLAYER_BUILD
void CGUIBaseInputField::SetValidator(CGUIValidator* pValidator)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the validator and keep a
    // dangling pointer, hence the test. Passing null removes the validator.
    if (pValidator != m_pValidator.get())
        m_pValidator.reset(pValidator);
}
#endif

void CGUIBaseInputField::AddCommitObserver(CGUIObserver* pObserver)
{
    m_CommitSubject.AddObserver(pObserver);
}

void CGUIBaseInputField::AddEditingStartedObserver(CGUIObserver* pObserver)
{
    m_EditingStartedSubject.AddObserver(pObserver);
}

void CGUIBaseInputField::AddEditObserver(CGUIObserver* pObserver)
{
    // The observer is attached to the edit, not to the field. Without an edit the call has no
    // effect, and an edit that ReadFromStream picks up later does not inherit the observer.
    if (m_pEdit != nullptr)
        m_pEdit->AddObserver(pObserver);
}

bool CGUIBaseInputField::SetValue(const CGUIValue& value)
{
    // Unlike SetText, this hands the text over without comparing it first. Neither the validator
    // nor the commit observers are involved.
    if (m_pEdit != nullptr)
        m_pEdit->SetText(value.ToString());
    InvalidateArea();
    CGUIObject::SetValue(value);
    return true;
}

bool CGUIBaseInputField::RemoveObject(CGUIObject* pObject)
{
    // Forgotten before the base class removes the child, so later calls find null and not a
    // pointer to a removed edit.
    if (pObject != nullptr && pObject == m_pEdit)
        m_pEdit = nullptr;
    return CGUICompositeObject::RemoveObject(pObject);
}

// --- editing ---------------------------------------------------------------------------

void CGUIBaseInputField::BeginEditing()
{
    if (m_pEdit == nullptr || m_pEdit->IsFocussed())
        return;
    // MakeEditPassive took both abilities away, so they are given back before the focus is
    // requested.
    m_pEdit->SetClickThrough(false);
    m_pEdit->SetFocussable(true);
    m_pEdit->RequestFocus();
    m_pEdit->GetEditableText()->SelectAll();
    m_pEdit->ScrollToCursor();
    // Told last, after the text has been selected and scrolled to the cursor.
    m_EditingStartedSubject.NotifyObservers(CGUIValue(GetText(), CGUIValue::STRING), this, 0, 0);
}

bool CGUIBaseInputField::DoButtonDown(const float& fX, const float& fY)
{
    if (IsGrayedOut() || IsInvisible() || IsDisabled() || m_pEdit == nullptr)
        return false;
    const CGUIRect area = m_pEdit->GetCurrentAbsRect();
    // The right and bottom edges are outside: with x from 10 to 110, a press at 10 counts and one
    // at 110 does not. A press on the margin around the edit is not taken either.
    if (!area.valid || fX < area.x1 || fX >= area.x2 || fY < area.y1 || fY >= area.y2)
        return false;
    BeginEditing();
    return true;
}

void CGUIBaseInputField::GetFocus()
{
    if (m_pEdit == nullptr || m_pEdit->IsFocussed())
        return;
    m_pEdit->GetEditableText()->SelectAll();
    BeginEditing();
    InvalidateArea();
}

void CGUIBaseInputField::LoseFocus()
{
    // The focus moving into the edit is the start of editing, not its end.
    if (m_pEdit == nullptr || m_pEdit->IsFocussed())
        return;
    MakeEditPassive();
    m_pEdit->GetEditableText()->ClearSelection();
#ifndef VELTRA_PLAYER_BUILD
    // Correction comes before the commit value is built, so the observers and CGUIObject get the
    // corrected text. The text is not compared with an earlier one, so an unchanged text is
    // committed too.
    if (m_pValidator != nullptr && !m_pValidator->IsValid(GetText()))
    {
        Qo_String corrected = GetText();
        m_pValidator->Correct(corrected);
        SetText(corrected);
    }
#endif
    const CGUIValue value(GetText(), CGUIValue::STRING);
    m_CommitSubject.NotifyObservers(value, this, 0, 0);
    CGUIObject::SetValue(value);
    InvalidateArea();
}

bool CGUIBaseInputField::DoKeyDown(const int& iKey, const int&)
{
    if (iKey == GK_ACTION)
    {
        // Handled before the edit is looked at, so the command also runs in a field without one.
        if (!m_pCommand)
            return false;
        Registry()->GetCommandHandler()->ExecuteFor(this, m_pCommand);
        return true;
    }
    // Relies on the order of the key codes. The keys in the switch below must lie outside this
    // range, or they would never get there.
    if (iKey >= GK_A && iKey <= GK_DIVIDE)
    {
        // Not taken: the character that follows goes to the edit.
        BeginEditing();
        return false;
    }
    if (m_pEdit == nullptr)
        return false;
    CGUIEditableText* pText = m_pEdit->GetEditableText();
    switch (iKey)
    {
    case GK_DELETE:
        // The edit has deleted already, if it is editing; nothing else may.
        return true;
    case GK_SELECT_ALL:
        pText->SelectAll();
        return true;
    case GK_COPY:
        Registry()->GetClipboard()->SetText(m_pEdit->GetSelectedText());
        return true;
    case GK_PASTE:
        m_pEdit->Paste(Registry()->GetClipboard()->GetText());
        return true;
    case GK_CUT:
        // Cut returns the text for the clipboard, so removing and copying are a single step here.
        Registry()->GetClipboard()->SetText(m_pEdit->Cut());
        return true;
    default:
        return false;
    }
}

bool CGUIBaseInputField::DoKeyUp(const int&, const int&)
{
    return true;
}

// --- geometry --------------------------------------------------------------------------

void CGUIBaseInputField::SetEditMargins(float fLeft, float fRight, float fTop, float fBottom)
{
    if (m_pEdit == nullptr)
        return;
    // The arguments come as left, right, top, bottom. In a 100 x 24 field the margins 5, 20, 2, 2
    // put the edit at (5, 2) with a size of 75 x 20.
    m_pEdit->SetXPos(fLeft);
    m_pEdit->SetYPos(fTop);
    m_pEdit->SetWidth(GetWidth() - (fLeft + fRight));
    m_pEdit->SetHeight(GetHeight() - (fTop + fBottom));
}

void CGUIBaseInputField::SetEditMargins(float fMargin)
{
    SetEditMargins(fMargin, fMargin, fMargin, fMargin);
}

void CGUIBaseInputField::SetWidth(const float& fWidth)
{
    // The edit changes by the same difference as the field: from 100 to 150, a 96 wide edit
    // becomes 146. This must come before the base call, while GetWidth still returns the old
    // width.
    if (m_pEdit != nullptr)
        m_pEdit->SetWidth(m_pEdit->GetWidth() + (fWidth - GetWidth()));
    CGUICompositeObject::SetWidth(fWidth);
}

void CGUIBaseInputField::SetHeight(const float& fHeight)
{
    // As in SetWidth, the old height is needed for the difference, so the base call comes last.
    if (m_pEdit != nullptr)
        m_pEdit->SetHeight(m_pEdit->GetHeight() + (fHeight - GetHeight()));
    CGUICompositeObject::SetHeight(fHeight);
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIBaseInputField::DoDraw()
{
    CGfxWrap* pGfx = Registry()->GetGfxWrap();
    const CGUIRect area = GetCurrentAbsRect();
    pGfx->SetForegroundColor(InputFieldPropertyColor(IsHighlighted() || IsFocussed() ? GUI_PROP_DEFAULT_HIGHLIGHT_COLOR
                                                                                     : GUI_PROP_DEFAULT_COLOR));
    pGfx->FilledRect(area);
    pGfx->SetForegroundColor(
        InputFieldPropertyColor(IsGrayedOut() ? GUI_PROP_DEFAULT_BG_LIGHT_COLOR : GUI_PROP_DEFAULT_FOREGROUND_COLOR));
    // One pixel in on each side, so the first fill remains visible as a 1 px frame.
    pGfx->FilledRect(CGUIRect(area.x1 + 1, area.y1 + 1, area.x2 - 1, area.y2 - 1));
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIBaseInputField::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BASEINPUTFIELD, BASE_INPUTFIELD_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    // Written after the composite block, where ReadFromStream expects the command from version 2
    // on.
    CGUIStreamWriter::GetInstance()->WriteGUICommand(m_pCommand);
    WriteClassFooter(bWriteClassID);
}

void CGUIBaseInputField::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(BASE_INPUTFIELD_CLASS_VERSION, 0);
    CGUIFactoryManager* pFactories = Registry()->GetFactoryManager();
    NSmartPtr::SharedPtr<CGUICommand> pCommand;
    // Versions 0 and 1 carry the command before the composite block.
    if (uiVersion < 2)
        pCommand = pFactories->LoadCommandFromStream();
    CGUICompositeObject::ReadFromStream();
    if (uiVersion >= 2)
        pCommand = pFactories->LoadCommandFromStream();
    m_pCommand = pCommand;

    // The edit has to be the first child. For a child of another type the cast gives null, and the
    // else branch builds an empty edit.
    m_pEdit = dynamic_cast<CGUIEdit*>(GetChild(0));
    if (m_pEdit != nullptr)
    {
        // Called whatever state the edit was streamed in, so a loaded field starts out showing.
        MakeEditPassive();
        // The field's bindings deliver their values again, now that the
        // edit is there to show them.
        if (m_pDataPoolConnector != nullptr)
            CGUIDataPool::UpdateConnector(m_pDataPoolConnector);
    }
    else
    {
        // Only possible after the composite block has been read, because the edit's size is
        // computed from the field's.
        CreateEdit(Qo_String(), CGUIEdit::AC_ALL);
    }
}

/*
 * Runs a one-line text entry control on top of an editable text that it owns, which holds the
 * characters, cursor, selection and horizontal offset. Input handlers decide which characters and
 * positions reach that text. An edit is followed by a change notice that passes the new text to
 * the observers and to the base object's value, and typing, keys and dragging end by scrolling the
 * cursor into view. A timer callback blinks the cursor from the moment the focus arrives until it
 * goes. The streaming methods save the control and load current and older layouts.
 */
#include "CGUIEdit.h"

#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIEditableText.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIFactoryManager.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "ControlClassID.h"

#include <algorithm>
#include <climits>

namespace
{
// The writer stamps the first number and the reader accepts the range from the second to the
// first, so a change of layout needs a new number and a branch in ReadFromStream.
constexpr unsigned EDIT_CLASS_VERSION = 5;
constexpr unsigned EDIT_OLDEST_VERSION = 2;
// Control characters are never typed into the text.
constexpr int EDIT_LAST_CONTROL_CHARACTER = 31;
// The period of the cursor's blink, in ms.
constexpr unsigned EDIT_BLINK_INTERVAL = 500;
constexpr int SHIFT_MODIFIER = 1;

// The first count characters (none for 0).
Qo_String EditLeft(const Qo_String& text, unsigned uiCount)
{
    return uiCount == 0 ? Qo_String() : text.GetSubString(0, uiCount);
}

// Letters beyond ASCII, such as U+00E9, fail this test, so the restricted character sets refuse
// them; only AC_ALL lets them in.
bool IsAsciiLetter(int iChar)
{
    return (iChar >= 'A' && iChar <= 'Z') || (iChar >= 'a' && iChar <= 'z');
}

bool IsAsciiDigit(int iChar)
{
    return iChar >= '0' && iChar <= '9';
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIEdit::CGUIEdit(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const Qo_String& text, int iAcceptedCharSet, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID), m_bProvisionalPending(false),
      m_iAcceptedCharSet(iAcceptedCharSet)
{
    m_pText = std::make_unique<CGUIEditableText>(this, text, 0.0f, 0.0f, fWidth, false);
    Setup();
}

CGUIEdit::CGUIEdit() : CGUIObject(), m_bProvisionalPending(false), m_iAcceptedCharSet(AC_ALL)
{
    m_pText = std::make_unique<CGUIEditableText>(this, Qo_String(), 0.0f, 0.0f, 0.0f, false);
    Setup();
}

// Both constructors call this after creating m_pText, which is aligned and sized here and so must
// exist already.
void CGUIEdit::Setup()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIEdit");
    SetClassTagName(ClassTagName);
    m_pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
    FitTextToEdit();
    m_bProvisionalPending = false;
    m_iMaxLength = INT_MAX;
    m_bResetCursorWhenFocusLost = true;
    // Arrow keys that the edit does not use move no focus out of it.
    m_bFocusBoundary = true;
}

CGUIEdit::~CGUIEdit() = default;

// The height follows the edit, but the width only grows: a text 300 wide stays 300 in an edit of
// 200, which leaves ScrollToCursor something to scroll.
void CGUIEdit::FitTextToEdit()
{
    m_pText->SetTextHeight(GetHeight());
    m_pText->SetTextWidth(std::max(m_pText->GetTextWidth(), GetWidth()));
}

void CGUIEdit::SetWidth(const float& fWidth)
{
    // The base goes first because FitTextToEdit reads the new size back through GetWidth.
    CGUIObject::SetWidth(fWidth);
    FitTextToEdit();
}

void CGUIEdit::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    FitTextToEdit();
}

void CGUIEdit::AddObserver(CGUIObserver* pObserver)
{
    m_ValueSubject.AddObserver(pObserver);
}

// --- text ------------------------------------------------------------------------------

unsigned CGUIEdit::TextLength() const
{
    return m_pText->GetText().GetLength();
}

// The units that still fit. A negative limit counts as 0, and a text already over the limit gives
// 0 instead of an unsigned wrap: length 12 with limit 10 yields 0, not a huge number.
unsigned CGUIEdit::Room() const
{
    const unsigned uiLength = TextLength();
    const unsigned uiLimit = m_iMaxLength < 0 ? 0u : static_cast<unsigned>(m_iMaxLength);
    return uiLength < uiLimit ? uiLimit - uiLength : 0u;
}

void CGUIEdit::NotifyChange()
{
    const CGUIValue value(m_pText->GetText(), CGUIValue::STRING);
    m_ValueSubject.NotifyObservers(value, GetParent(), 0, 0);
    // The qualified call runs the base version directly, passing over any override of SetValue.
    CGUIObject::SetValue(value);
}

void CGUIEdit::SetText(const Qo_String& text)
{
    const unsigned uiLimit = m_iMaxLength < 0 ? 0u : static_cast<unsigned>(m_iMaxLength);
    // With a limit of 4, "abcdef" is stored as "abcd". The change is reported even when the text
    // is the same as before.
    m_pText->SetText(text.GetLength() > uiLimit ? EditLeft(text, uiLimit) : text);
    NotifyChange();
    InvalidateArea();
}

void CGUIEdit::SetTextID(int iTextID)
{
    CGUILocalisationHandler* pLocalisation = Registry()->GetLocalisationHandler();
    // An unknown ID leaves the text alone and notifies nobody.
    if (pLocalisation->IsValidTextID(iTextID))
        SetText(Qo_String(pLocalisation->GetText(iTextID)));
}

Qo_String CGUIEdit::GetSelectedText() const
{
    return m_pText->GetSelectedText();
}

Qo_String CGUIEdit::Cut()
{
    // The selected text has to be copied before the deletion, as it is the return value.
    const Qo_String cut = m_pText->GetSelectedText();
    m_pText->DeleteSelection();
    ScrollToCursor();
    NotifyChange();
    InvalidateArea();
    return cut;
}

void CGUIEdit::Paste(const Qo_String& text)
{
    // Deleting first lets the selection's units count as room: a full text of 10 with 3 units
    // selected can take 3 pasted ones.
    m_pText->DeleteSelection();
    // What the text has no room for is left out; at or beyond MaxLength
    // nothing goes in.
    const unsigned uiRoom = Room();
    m_pText->InsertText(text.GetLength() > uiRoom ? EditLeft(text, uiRoom) : text);
    ScrollToCursor();
    NotifyChange();
    InvalidateArea();
}

// --- input -----------------------------------------------------------------------------

bool CGUIEdit::Accepts(int iChar) const
{
    // A space passes with letters and alphanumerics but not with digits. A value outside the four
    // sets, which a stream could bring in, refuses every character.
    switch (m_iAcceptedCharSet)
    {
    case AC_ALL:
        return true;
    case AC_LETTERS:
        return IsAsciiLetter(iChar) || iChar == ' ';
    case AC_DIGITS:
        return IsAsciiDigit(iChar);
    case AC_ALPHANUMERIC:
        return IsAsciiLetter(iChar) || IsAsciiDigit(iChar) || iChar == ' ';
    default:
        return false;
    }
}

// Inserts one typed character. A character arriving with GK_INTERMIT is provisional: it skips the
// character set test and is replaced by the next accepted one. Provisional A, provisional B and
// then a regular C leave only C in the text.
bool CGUIEdit::DoChar(const int& iChar, const int& iKey, const int&)
{
    if (iChar <= EDIT_LAST_CONTROL_CHARACTER)
        return false;
    const bool bProvisional = iKey == GK_INTERMIT;
    if (!bProvisional && !Accepts(iChar))
        return false;
    // The pending provisional character gives its place to this one, so it
    // takes no room.
    const bool bReplaces = m_bProvisionalPending && m_pText->GetCursorPosition().uiColumn > 0;
    // A full text still takes the character when a selection or the pending provisional character
    // makes way for it.
    if (Room() == 0 && !m_pText->HasSelection() && !bReplaces)
        return false;
    m_pText->DeleteSelection();
    if (m_bProvisionalPending)
    {
        // The column is read again here because deleting a selection can have moved the cursor.
        const unsigned uiCursor = m_pText->GetCursorPosition().uiColumn;
        if (uiCursor > 0)
            m_pText->DeleteRange(uiCursor - 1, uiCursor);
    }
    // Set only after the older provisional character is gone; set earlier, the test above would
    // take the new flag for a pending character.
    m_bProvisionalPending = bProvisional;
    const char16_t unit[2] = {static_cast<char16_t>(iChar), 0};
    m_pText->InsertText(Qo_String(unit, 1));
    ScrollToCursor();
    NotifyChange();
    InvalidateArea();
    return false;
}

// There is no range check here: the key handler limits the column to the text's length beforehand,
// while the mouse handlers pass on the position that the text reported.
void CGUIEdit::MoveCursor(unsigned uiCaret, bool bExtend)
{
    if (bExtend)
        m_pText->ExtendSelection(uiCaret, 0);
    else
        m_pText->SetCursor(uiCaret);
}

// Without shift, an arrow key collapses a selection onto the side it points to instead of
// stepping: from a selection 2 to 5, right goes to 5 and left to 2.
void CGUIEdit::StepCursor(unsigned uiSelectionSide, unsigned uiStep, bool bShift)
{
    const bool bSelection = m_pText->HasSelection();
    if (bSelection && !bShift)
        m_pText->SetCursor(uiSelectionSide);
    else
        // With a selection the cursor stands at the end that moves.
        MoveCursor(uiStep, bShift);
    // bSelection still holds the state before the move, so the step that begins a selection
    // restarts the blink and later ones that extend it do not.
    if (!bSelection)
        RestartCursorBlink();
}

// The range counts only when nothing is selected. Delete at the end of 5 units asks for 5 to 6 and
// backspace at the start for 0 to 0; both are turned down without a change notice.
bool CGUIEdit::DeleteSelectionOr(unsigned uiFrom, unsigned uiTo)
{
    if (m_pText->HasSelection())
        m_pText->DeleteSelection();
    else if (uiFrom < uiTo && uiTo <= TextLength())
        m_pText->DeleteRange(uiFrom, uiTo);
    else
        return false;
    NotifyChange();
    return true;
}

bool CGUIEdit::DoKeyDown(const int& iKey, const int& iModifiers)
{
    const bool bShift = (iModifiers & SHIFT_MODIFIER) != 0;
    const unsigned uiCursor = m_pText->GetCursorPosition().uiColumn;
    const unsigned uiLength = TextLength();
    switch (iKey)
    {
    case GK_ACTION:
        SetFocussable(false);
        break;
    // With a single line, down acts as right and up as left.
    case GK_RIGHT:
    case GK_DOWN:
        StepCursor(m_pText->GetSelectionEnd().uiColumn, std::min(uiCursor + 1, uiLength), bShift);
        break;
    case GK_LEFT:
    case GK_UP:
        StepCursor(m_pText->GetSelectionStart().uiColumn, uiCursor > 0 ? uiCursor - 1 : 0, bShift);
        break;
    case GK_HOME:
        MoveCursor(0, bShift);
        break;
    case GK_END:
        MoveCursor(uiLength, bShift);
        break;
    case GK_ESCAPE:
        m_pText->ClearSelection();
        break;
    case GK_DELETE:
        DeleteSelectionOr(uiCursor, uiCursor + 1);
        break;
    case GK_BACKSPACE:
        DeleteSelectionOr(uiCursor > 0 ? uiCursor - 1 : 0, uiCursor);
        break;
    default:
        break;
    }
    ScrollToCursor();
    InvalidateArea();
    return false;
}

bool CGUIEdit::DoButtonDown(const float& fX, const float& fY)
{
    // The text is asked in coordinates relative to the edit: a click at x 130 on an edit at 100
    // becomes 30. This comes before ScrollToCursor, which may shift the text under the pointer.
    const CGUIEditableText::TextPosition_t hit =
        m_pText->GetPositionAt(fX - GetCurrentAbsXPos(), fY - GetCurrentAbsYPos());
    ScrollToCursor();
    if (!CanGetFocus())
        return false;
    const CGUIEvent* pEvent = Registry()->GetEventHandler()->GetCurrentEvent();
    // Without a current event the click counts as one without shift and just sets the cursor.
    MoveCursor(hit.uiColumn, pEvent != nullptr && (pEvent->GetModifiers() & SHIFT_MODIFIER) != 0);
    RestartCursorBlink();
    InvalidateArea();
    return true;
}

bool CGUIEdit::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    const CGUIEditableText::TextPosition_t hit =
        m_pText->GetPositionAt(fX - GetCurrentAbsXPos(), fY - GetCurrentAbsYPos());
    // The cursor moves before the scrolling, so dragging beyond an edge pulls hidden text into
    // view.
    MoveCursor(hit.uiColumn, CanGetFocus());
    ScrollToCursor();
    InvalidateArea();
    return true;
}

bool CGUIEdit::DoDoubleClick(const float&, const float&)
{
    if (!CanGetFocus())
        return false;
    m_pText->SelectAll();
    ScrollToCursor();
    InvalidateArea();
    return true;
}

// --- focus and blink -------------------------------------------------------------------

void CGUIEdit::GetFocus()
{
    RestartCursorBlink();
}

void CGUIEdit::LoseFocus()
{
    m_pText->ClearSelection();
    // Moving the cursor to column 0 and scrolling shows the start of a long text again. With the
    // flag off, the cursor keeps its column.
    if (m_bResetCursorWhenFocusLost)
    {
        m_pText->SetCursor(0u);
        ScrollToCursor();
    }
    // A cursor without the focus neither shows nor blinks, wherever it stays.
    m_pText->SetCursorVisible(false);
    // The focus also goes when the services are taken down: no timer is
    // made for that.
    if (Registry()->HasTimer())
        Registry()->GetTimer()->RemoveCallback(this);
}

void CGUIEdit::RestartCursorBlink()
{
    m_pText->SetCursorVisible(true);
    CGUITimer* pTimer = Registry()->GetTimer();
    // Removing the old callback first leaves one registration, whose interval begins now, so the
    // cursor stays visible for a full period after the action.
    pTimer->RemoveCallback(this);
    pTimer->AddCallback(EDIT_BLINK_INTERVAL, this);
}

// Each call flips the visibility, so at 500 ms a full blink takes 1000 ms.
void CGUIEdit::DoAnimate(const float&)
{
    // The text repaints the cursor's area.
    m_pText->SetCursorVisible(!m_pText->IsCursorVisible());
}

// --- geometry and drawing --------------------------------------------------------------

void CGUIEdit::ScrollToCursor()
{
    // An offset of 0 shows the start of the text and a negative one shifts it left. With the edit
    // at 100, 200 wide, a cursor 2 wide at 320 lies 20 beyond the right edge, so the offset drops
    // by 22 and the cursor lands at 298.
    const float fLeft = GetCurrentAbsXPos();
    const float fWidth = GetCurrentWidth();
    const float fRight = fLeft + fWidth;
    const float fCursor = m_pText->GetCursorRect().x1;
    const float fCursorWidth = m_pText->GetCursorWidth();
    float fOffset = m_pText->GetTextXPos();
    if (fCursor < fLeft)
        fOffset += (fLeft - fCursor) + fCursorWidth;
    else if (fCursor > fRight)
        fOffset -= (fCursor - fRight) + fCursorWidth;
    // The offset is then limited so that no gap opens beside a long text: 260 wide in an edit of
    // 200, it goes no lower than -60. A text that fits always returns to 0.
    const float fTextWidth = m_pText->GetTextWidth();
    if (fTextWidth > fWidth && fLeft + fOffset + fTextWidth < fRight)
        fOffset = fWidth - fTextWidth;
    else if (fOffset > 0.0f || fTextWidth <= fWidth)
        fOffset = 0.0f;
    m_pText->SetTextXPos(fOffset);
}

bool CGUIEdit::DoDraw()
{
    m_pText->DoDraw();
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIEdit::WriteToStream(const bool& bWriteClassID)
{
    // The order written here must match the version 5 path of ReadFromStream. The base part is
    // written without a class ID of its own.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_EDIT, EDIT_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteGUIText(m_pText.get());
    pWriter->WriteCommentTag("GUIEdit");
    pWriter->WriteInt(m_iAcceptedCharSet, "AcceptedCharSet");
    pWriter->WriteInt(m_iMaxLength, "MaxLength");
    pWriter->WriteBool(m_bResetCursorWhenFocusLost, "ResetCursorWhenFocusLost");
    pWriter->WriteCommentTag("/GUIEdit");
    WriteClassFooter(bWriteClassID);
}

void CGUIEdit::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(EDIT_CLASS_VERSION, EDIT_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    CGUIFactoryManager* pFactories = Registry()->GetFactoryManager();
    std::unique_ptr<CGUIText> pText;
    int iAcceptedCharSet = AC_ALL;
    int iMaxLength = INT_MAX;
    // Version 2 streams carry no such flag, so the present value stays.
    bool bReset = m_bResetCursorWhenFocusLost;
    const auto readLimits = [&] {
        iAcceptedCharSet = pReader->ReadInt("AcceptedCharSet");
        iMaxLength = pReader->ReadInt("MaxLength");
    };
    // Versions 4 and 5 hold the base part first, then the text and limits; versions 2 and 3 hold
    // the base part last. Only version 5 has the comment tags.
    if (uiVersion >= 4)
    {
        CGUIObject::ReadFromStream();
        pText.reset(pFactories->LoadTextFromStream());
        if (uiVersion >= 5)
            pReader->DeleteCommentTag("GUIEdit");
        readLimits();
        bReset = pReader->ReadBool("ResetCursorWhenFocusLost");
        if (uiVersion >= 5)
            pReader->DeleteCommentTag("/GUIEdit");
    }
    else
    {
        pText.reset(pFactories->LoadTextFromStream());
        readLimits();
        if (uiVersion == 3)
            bReset = pReader->ReadBool("ResetCursorWhenFocusLost");
        CGUIObject::ReadFromStream();
    }

    // Only an editable text can be edited; any other gives way to an empty
    // one.
    CGUIEditableText* pEditable = dynamic_cast<CGUIEditableText*>(pText.get());
    if (pEditable != nullptr)
    {
        // Ownership moves only after the cast has succeeded. Without the release, both pointers
        // would delete the same text; in the other branch pText frees the unsuitable one.
        pText.release();
        m_pText.reset(pEditable);
        m_pText->SetOwner(this);
    }
    else
    {
        // Laid out as the text of a new edit.
        m_pText = std::make_unique<CGUIEditableText>(this, Qo_String(), 0.0f, 0.0f, GetWidth(), false);
        m_pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
        FitTextToEdit();
    }
    m_iAcceptedCharSet = iAcceptedCharSet;
    m_iMaxLength = iMaxLength;
    m_bResetCursorWhenFocusLost = bReset;
    // A text narrower than the edit is moved to the origin and widened to fill it; a wider one
    // keeps the offset and size it was loaded with.
    if (GetWidth() > m_pText->GetTextWidth())
    {
        m_pText->SetTextXPos(0.0f);
        m_pText->SetTextYPos(0.0f);
        m_pText->SetTextWidth(GetWidth());
        m_pText->SetTextHeight(GetHeight());
    }
}

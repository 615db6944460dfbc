/*
 * Shows and edits text in a scroll view, with one CGUIEditableText for each piece between line
 * feeds, stacked in a CGUITextContainer. A line may wrap into several rows, so a position is a
 * column and a row inside one line. The selection runs from m_uiFirstLine to m_uiLastLine; the
 * current line is the end that moves with the cursor, and m_Anchor is the fixed position in the
 * line at the other end. Edits change the lines, restack them from the first changed one and then
 * scroll to the cursor, which also measures the lines and sizes the container.
 */
#include "CGUIMultiLineEdit.h"

#include "CGUIClipboard.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIFactory.h"
#include "CGUIFactoryManager.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIProperties.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIServices.h"
#include "CGUISlider.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITextContainer.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "ColorOrProperty_t.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "RangeArithmetic.h"
#include "Qo_Truncate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace
{
// Version 3 is what is written; version 2 can still be read and stores the edit's own values ahead
// of the scroll view's block. A change to the order or number of values needs a new version and a
// branch in ReadFromStream.
constexpr unsigned MULTI_LINE_EDIT_CLASS_VERSION = 3;
constexpr unsigned MULTI_LINE_EDIT_OLDEST_VERSION = 2;
// The period of the cursor's blink, in ms.
constexpr unsigned MULTI_LINE_BLINK_INTERVAL = 500;
// Control characters are never typed into the text.
constexpr int MULTI_LINE_LAST_CONTROL_CHARACTER = 31;
constexpr char16_t LINE_FEED = u'\n';
constexpr char16_t CARRIAGE_RETURN = u'\r';

// The pieces between line feeds, empty ones included: n line feeds give
// n + 1 pieces.
std::vector<Qo_String> SplitAtLineFeeds(const Qo_String& text)
{
    // The loop runs one step past the last unit to close the last piece. For "a", two line feeds
    // and "b" it gives "a", an empty piece and "b". A text without units gives one empty piece, so
    // SetText leaves the edit with a line for the cursor to stand in.
    std::vector<Qo_String> pieces;
    const char16_t* pUnits = text.GetBuffer();
    const unsigned uiLength = text.GetLength();
    unsigned uiStart = 0;
    for (unsigned i = 0; i <= uiLength; ++i)
    {
        if (i < uiLength && pUnits[i] != LINE_FEED)
            continue;
        pieces.push_back(i > uiStart ? Qo_String(pUnits + uiStart, i - uiStart) : Qo_String());
        uiStart = i + 1;
    }
    return pieces;
}

// The clipboard hands line ends over as the other program wrote them; the
// edit splits at line feeds only.
Qo_String WithLineFeeds(const Qo_String& text)
{
    // Drops a carriage return only where a line feed follows directly, so CR LF becomes LF while a
    // lone carriage return stays in the text.
    const char16_t* pUnits = text.GetBuffer();
    const unsigned uiLength = text.GetLength();
    Qo_String result;
    for (unsigned i = 0; i < uiLength; ++i)
    {
        if (pUnits[i] == CARRIAGE_RETURN && i + 1 < uiLength && pUnits[i + 1] == LINE_FEED)
            continue;
        result += pUnits[i];
    }
    return result;
}

// A bar whose value can be read and set (one read from a stream may lack
// its slider).
bool MultiLineHasRange(CGUIScrollBar* pBar)
{
    return pBar != nullptr && pBar->GetSlider() != nullptr;
}

void AddToBar(CGUIScrollBar* pBar, float fOffset)
{
    if (!MultiLineHasRange(pBar))
        return;
    // The sum is formed in 64 bits, so that a bar near the limit of int cannot overflow before
    // SaturateToInt bounds the value.
    const int64_t iValue = static_cast<int64_t>(pBar->GetRange().GetValue()) + Qo_TruncateToInt(fOffset);
    pBar->SetValue(CGUIValue(SaturateToInt(iValue)));
}

Qo_UInt32 ColorValue(const ColorOrProperty_t& color)
{
    // Kind 0 holds the colour itself; for the other kinds the value is the ID of a global
    // property, whose colour is looked up now. The edit keeps only the result, so it does not
    // follow a later change of the property.
    if (color.kind == 0)
        return color.value;
    return static_cast<Qo_UInt32>(
        Registry()->GetProperties()->GetGlobalPropertyInt(static_cast<int>(static_cast<int32_t>(color.value))));
}

// The test relies on the order of the key identifiers: whatever lies between GK_ACTION and GK_END
// counts, apart from the three exceptions. A key added inside that range restarts the blink as
// well.
bool RestartsBlink(int iKey)
{
    return iKey >= GK_ACTION && iKey <= GK_END && iKey != GK_ESCAPE && iKey != GK_INSERT && iKey != GK_TAB;
}

// The standard factory builds a plain object for a text container, which
// cannot read the container's block; inside its own block the edit builds
// the container itself.
class TextContainerFactory : public CGUIFactory
{
  public:
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override
    {
        if (iClassID != GUI_EDITABLE_TEXT_CONTAINER)
            return nullptr;
        return new CGUITextContainer(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    }
};
} // namespace

// --- construction ----------------------------------------------------------------------

const Qo_String& CGUIMultiLineEdit::SharedClassTagName()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIMultiLineEdit");
    return ClassTagName;
}

CGUIMultiLineEdit::CGUIMultiLineEdit(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const Qo_String& text,
                                     bool bWordWrap, bool bEditable, const ObjectHandle_t& objectID)
    : CGUIScrollView(pParent, fX, fY, fWidth, fHeight, objectID), m_bWordWrap(bWordWrap), m_uiCurrentLine(0),
      m_uiFirstLine(0), m_uiLastLine(0), m_bEditable(bEditable), m_pTextContainer(nullptr)
{
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    CGUICompositeObject* pClipping = GetClippingContainer();
    // The container must be the scrolled container's first child, since FindTextContainer looks
    // for it at place 0 after a stream has been read.
    m_pTextContainer = new CGUITextContainer(pScrolled, 0.0f, 0.0f, pScrolled->GetWidth(), pScrolled->GetHeight(), 0);
    pScrolled->SetDisabled(false);
    pScrolled->SetFocussable(true);
    SetDisabled(false);
    pClipping->SetDisabled(false);
    pClipping->SetFocussable(true);
    CGUIScrollView::SetVerticalScrollbarPolicy(ALWAYS_VISIBLE);
    CGUIScrollView::SetHorizontalScrollbarPolicy(bWordWrap ? NEVER_VISIBLE : ALWAYS_VISIBLE);
    // The lines wrap at the viewport's width, which the bars decide.
    AdjustScrollBars();

    // Font, spacing and colours have to be set before SetText, because MakeLine copies them into
    // each line it makes.
    CGUIProperties* pProperties = Registry()->GetProperties();
    m_FontID = pProperties->GetGlobalPropertyInt(GUI_PROP_DEFAULT_FONT);
    m_fFontSpacing = pProperties->GetGlobalPropertyFloat(GUI_PROP_DEFAULT_FONT_SPACING);
    const Qo_UInt32 uiTextColor = static_cast<Qo_UInt32>(pProperties->GetGlobalPropertyInt(GUI_PROP_DEFAULT_TEXT_COLOR));
    std::fill(std::begin(m_auiTextColors), std::end(m_auiTextColors), uiTextColor);
    m_uiSelectionColor = static_cast<Qo_UInt32>(pProperties->GetGlobalPropertyInt(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR));

    SetText(text);
    ScrollToCursor();
    SetClassTagName(SharedClassTagName());
    pScrolled->SetTagName(Qo_String("GUIScrollableTextContainer"));
}

// The timer holds a plain pointer to the edit while the cursor blinks. It must be removed here, or
// the next tick would call into a destroyed object.
CGUIMultiLineEdit::~CGUIMultiLineEdit()
{
    // The services may already be gone when the tree is taken down.
    if (Registry()->HasTimer())
        Registry()->GetTimer()->RemoveCallback(this);
}

// --- lines -----------------------------------------------------------------------------

unsigned CGUIMultiLineEdit::GetLineCount() const
{
    return m_pTextContainer != nullptr ? m_pTextContainer->GetLineCount() : 0u;
}

CGUIEditableText* CGUIMultiLineEdit::GetLine(unsigned uiLine) const
{
    return m_pTextContainer != nullptr ? m_pTextContainer->GetLine(uiLine) : nullptr;
}

std::unique_ptr<CGUIEditableText> CGUIMultiLineEdit::MakeLine(const Qo_String& text, float fY) const
{
    // Gives null without a text container or viewport, so a caller must either check for both
    // first, as SetText does, or test the result, as InsertText does. The caller owns the line
    // until it hands it to the container.
    CGUICompositeObject* pClipping = GetClippingContainer();
    if (m_pTextContainer == nullptr || pClipping == nullptr)
        return nullptr;
    // Made empty and filled once font and spacing are set, so that its
    // carets are measured with them.
    auto pLine = std::make_unique<CGUIEditableText>(m_pTextContainer, Qo_String(), 0.0f, fY, pClipping->GetWidth(),
                                                    m_bWordWrap);
    pLine->SetFont(m_FontID);
    pLine->SetFontSpacing(m_fFontSpacing);
    pLine->SetTextColors(m_auiTextColors[CGUIText::TEXT_COLOR_STANDARD],
                         m_auiTextColors[CGUIText::TEXT_COLOR_HIGHLIGHTED],
                         m_auiTextColors[CGUIText::TEXT_COLOR_GRAYED_OUT], m_auiTextColors[CGUIText::TEXT_COLOR_PRESSED]);
    pLine->SetSelectionColor(m_uiSelectionColor);
    pLine->SetText(text);
    return pLine;
}

// A change to the current line's height moves the lines below it, while those above keep their
// place. The current line must therefore be the topmost one changed; where an edit has moved it
// further down, as in InsertText, the stacking starts from the remembered line instead.
void CGUIMultiLineEdit::RestackAfterCurrent()
{
    if (m_pTextContainer != nullptr)
        m_pTextContainer->StackLinesFrom(m_uiCurrentLine);
}

void CGUIMultiLineEdit::UpdatePartGeometry()
{
    UpdateGeometryRecursive();
}

// --- text ------------------------------------------------------------------------------

void CGUIMultiLineEdit::SetText(const Qo_String& text)
{
    if (m_pTextContainer == nullptr || GetClippingContainer() == nullptr)
        return;
    // The indices go back to 0 before the lines are deleted, so that none of them points past the
    // end in between.
    m_uiCurrentLine = 0;
    m_uiFirstLine = 0;
    m_uiLastLine = 0;
    m_Anchor = Position_t();
    m_pTextContainer->DeleteLines();
    // The lines are added at height 0 and stacked once afterwards, which saves a restacking for
    // each line added.
    for (const Qo_String& piece : SplitAtLineFeeds(text))
        m_pTextContainer->AppendLine(MakeLine(piece, 0.0f));
    m_pTextContainer->StackLinesFrom(0);
    ScrollToCursor();
    InvalidateArea();
}

Qo_String CGUIMultiLineEdit::GetText() const
{
    // The reverse of SplitAtLineFeeds: n lines are joined by n - 1 line feeds, so passing the
    // result to SetText gives the same lines again.
    Qo_String text;
    for (unsigned i = 0; i < GetLineCount(); ++i)
    {
        if (i > 0)
            text += LINE_FEED;
        text += GetLine(i)->GetText();
    }
    return text;
}

void CGUIMultiLineEdit::InsertText(const Qo_String& text)
{
    if (m_pTextContainer == nullptr)
        return;
    // The selection goes even when the text to insert is empty. The current line is fetched only
    // afterwards, because deleting across lines can make another line current and destroy the
    // former one.
    DeleteSelection();
    CGUIEditableText* pLine = CurrentLine();
    if (text.IsEmpty() || pLine == nullptr)
        return;
    InvalidateArea();
    HideCursor(false);
    const std::vector<Qo_String> pieces = SplitAtLineFeeds(text);
    if (pieces.size() == 1)
    {
        pLine->InsertText(text);
        RestackAfterCurrent();
        ScrollToCursor();
        StartBlink();
        return;
    }

    // The rest of the line moves behind the last piece.
    const unsigned uiSplitLine = m_uiCurrentLine;
    // Selecting from the cursor to the line's end is the way to take the rest out. With the cursor
    // after "ab" in "abcd" and the pieces "X", "Y" and "Z", the line becomes "abX", then "Y" and
    // "Z" follow, and "cd" joins the last to give "Zcd" with the cursor in front of "c".
    SelectInLine(*pLine, pLine->GetCursorPosition(), pLine->GetLastPosition());
    const Qo_String rest = pLine->GetSelectedText();
    pLine->DeleteSelection();
    pLine->InsertText(pieces.front());
    for (size_t i = 1; i < pieces.size(); ++i)
    {
        std::unique_ptr<CGUIEditableText> pNew = MakeLine(pieces[i], 0.0f);
        // If a line cannot be made, the remaining pieces are dropped, but the rest taken out above
        // is still appended to the line reached so far.
        if (pNew == nullptr)
            break;
        // The index is raised before each insertion, so the new lines follow one another and the
        // last piece ends up as the current line.
        m_pTextContainer->InsertLine(++m_uiCurrentLine, std::move(pNew));
    }
    m_uiFirstLine = m_uiCurrentLine;
    m_uiLastLine = m_uiCurrentLine;
    CGUIEditableText* pLast = CurrentLine();
    AppendAtJoin(*pLast, rest);
    m_pTextContainer->StackLinesFrom(uiSplitLine);
    ScrollToCursor();
    StartBlink();
}

void CGUIMultiLineEdit::AppendText(const Qo_String& text)
{
    if (GetLineCount() == 0)
        return;
    // An existing selection is cleared, not deleted: otherwise InsertText would replace the
    // selected text instead of only adding to the end.
    if (HasSelection())
        ClearSelection();
    m_uiCurrentLine = GetLineCount() - 1;
    m_uiFirstLine = m_uiCurrentLine;
    m_uiLastLine = m_uiCurrentLine;
    CGUIEditableText* pLine = CurrentLine();
    pLine->SetCursor(pLine->GetLastPosition().uiColumn, pLine->GetLastPosition().uiLine);
    // Only the last line and those behind it change.
    m_uiAppendKept = m_uiCurrentLine;
    try
    {
        InsertText(text);
    }
    catch (...)
    {
        m_uiAppendKept = 0;
        throw;
    }
    m_uiAppendKept = 0;
}

void CGUIMultiLineEdit::SetTextColors(Qo_UInt32 uiStandard, Qo_UInt32 uiHighlighted, Qo_UInt32 uiGrayedOut,
                                      Qo_UInt32 uiPressed)
{
    // The colours are stored as well as passed on, because MakeLine gives the stored ones to lines
    // made later.
    m_auiTextColors[CGUIText::TEXT_COLOR_STANDARD] = uiStandard;
    m_auiTextColors[CGUIText::TEXT_COLOR_HIGHLIGHTED] = uiHighlighted;
    m_auiTextColors[CGUIText::TEXT_COLOR_GRAYED_OUT] = uiGrayedOut;
    m_auiTextColors[CGUIText::TEXT_COLOR_PRESSED] = uiPressed;
    for (unsigned i = 0; i < GetLineCount(); ++i)
        GetLine(i)->SetTextColors(uiStandard, uiHighlighted, uiGrayedOut, uiPressed);
    InvalidateArea();
}

void CGUIMultiLineEdit::SetSelectionColor(Qo_UInt32 uiColor)
{
    if (uiColor == m_uiSelectionColor)
        return;
    m_uiSelectionColor = uiColor;
    for (unsigned i = 0; i < GetLineCount(); ++i)
        GetLine(i)->SetSelectionColor(uiColor);
    InvalidateArea();
}

// --- selection -------------------------------------------------------------------------

bool CGUIMultiLineEdit::HasSelection() const
{
    // A range over several lines counts even if no character in it is selected: from the end of
    // one line to the start of the next, the selection still holds the line break between them.
    // Within one line, the line itself knows.
    if (m_uiFirstLine != m_uiLastLine)
        return true;
    const CGUIEditableText* pLine = CurrentLine();
    return pLine != nullptr && pLine->HasSelection();
}

void CGUIMultiLineEdit::ClearSelection()
{
    // The loop covers the old range, and only then does the range collapse onto the current line.
    // A caller may therefore set m_uiCurrentLine first and let this call bring the first and last
    // line along.
    for (unsigned i = m_uiFirstLine; i <= m_uiLastLine && i < GetLineCount(); ++i)
        GetLine(i)->ClearSelection();
    InvalidateArea();
    m_uiFirstLine = m_uiCurrentLine;
    m_uiLastLine = m_uiCurrentLine;
}

void CGUIMultiLineEdit::DeleteSelection()
{
    if (m_pTextContainer == nullptr)
        return;
    // The selection may lie in lines whose extent was recorded by the last measuring. This method
    // does not measure again, so the record is dropped here; otherwise a later append would reuse
    // numbers from the longer text.
    if (HasSelection())
        m_Measured = Measured_t();
    if (m_uiFirstLine == m_uiLastLine)
    {
        CGUIEditableText* pLine = GetLine(m_uiFirstLine);
        if (pLine != nullptr && pLine->HasSelection())
            pLine->DeleteSelection();
    }
    else
    {
        CGUIEditableText* pFirst = GetLine(m_uiFirstLine);
        CGUIEditableText* pLast = GetLine(m_uiLastLine);
        // The last line keeps what stands behind the selection and the first what stands before
        // it; the two are joined in the first line, with the cursor at the seam.
        pLast->DeleteSelection();
        const Qo_String rest = pLast->GetEditText();
        pFirst->DeleteSelection();
        AppendAtJoin(*pFirst, rest);
        for (unsigned i = m_uiFirstLine; i < m_uiLastLine; ++i)
            m_pTextContainer->DeleteLine(m_uiFirstLine + 1);
        m_uiLastLine = m_uiFirstLine;
        m_uiCurrentLine = m_uiFirstLine;
    }
    RestackAfterCurrent();
    InvalidateArea();
}

void CGUIMultiLineEdit::AppendAtJoin(CGUIEditableText& line, const Qo_String& text)
{
    // The join is remembered as an index into the text, not as column and row, because the
    // insertion may wrap the line anew. With "ab" and "cd" the index is 2, and the cursor ends
    // between "b" and "c" on whichever row that now is.
    const unsigned uiJoin = line.GetEditText().GetLength();
    const Position_t end = line.GetLastPosition();
    line.SetCursor(end.uiColumn, end.uiLine);
    line.InsertText(text);
    const Position_t join = line.GetColumnLineOfTextIndex(uiJoin);
    line.SetCursor(join.uiColumn, join.uiLine);
}

// The order of the two positions matters: from is the fixed end and to the end that moves with the
// cursor, so a selection made upwards passes the later position first.
void CGUIMultiLineEdit::SelectInLine(CGUIEditableText& line, const Position_t& from, const Position_t& to)
{
    line.SetCursor(from.uiColumn, from.uiLine);
    line.ExtendSelection(to.uiColumn, to.uiLine);
}

// Moves the selection's free end to a position while m_Anchor stays put. The anchor must have been
// set before a selection starts, and the current line must be the first or last of the range,
// since that is how the method tells which end moves.
void CGUIMultiLineEdit::ExtendSelectionTo(unsigned uiLine, const Position_t& position)
{
    if (uiLine >= GetLineCount())
        return;
    InvalidateArea();
    if (uiLine == m_uiCurrentLine)
    {
        // Inside one line the selection is rebuilt from the anchor, so it can turn round it. In a
        // longer range the current line holds only its own part, and only that part changes.
        CGUIEditableText* pLine = CurrentLine();
        if (m_uiFirstLine == m_uiLastLine)
            SelectInLine(*pLine, m_Anchor, position);
        else
            pLine->ExtendSelection(position.uiColumn, position.uiLine);
        return;
    }
    if (m_uiCurrentLine == m_uiLastLine)
    {
        // The moving end was at the bottom.
        for (unsigned i = m_uiFirstLine + 1; i <= m_uiLastLine; ++i)
            GetLine(i)->ClearSelection();
        m_uiCurrentLine = uiLine;
        if (uiLine < m_uiFirstLine)
        {
            m_uiLastLine = m_uiFirstLine;
            m_uiFirstLine = uiLine;
        }
        else
        {
            m_uiLastLine = uiLine;
        }
    }
    else
    {
        // The moving end was at the top.
        for (unsigned i = m_uiFirstLine; i < m_uiLastLine; ++i)
            GetLine(i)->ClearSelection();
        m_uiCurrentLine = uiLine;
        if (uiLine > m_uiLastLine)
        {
            m_uiFirstLine = m_uiLastLine;
            m_uiLastLine = uiLine;
        }
        else
        {
            m_uiFirstLine = uiLine;
        }
    }

    // Lines strictly between the two ends are selected whole; the ends follow below, each with its
    // own part.
    for (unsigned i = m_uiFirstLine + 1; i < m_uiLastLine; ++i)
        GetLine(i)->SelectAll();
    if (m_uiFirstLine == m_uiLastLine)
    {
        SelectInLine(*CurrentLine(), m_Anchor, position);
        return;
    }
    // When the range runs down from the anchor, the anchor's line is selected to its end and the
    // current line from its start. When it runs up, the anchor's line is selected back to its
    // start and the current line from its end.
    const bool bCurrentIsLast = m_uiCurrentLine == m_uiLastLine;
    CGUIEditableText& anchorLine = *GetLine(bCurrentIsLast ? m_uiFirstLine : m_uiLastLine);
    SelectInLine(anchorLine, m_Anchor, bCurrentIsLast ? anchorLine.GetLastPosition() : Position_t());
    CGUIEditableText& current = *CurrentLine();
    SelectInLine(current, bCurrentIsLast ? Position_t() : current.GetLastPosition(), position);
}

// --- geometry --------------------------------------------------------------------------

CGUIMultiLineEdit::Position_t CGUIMultiLineEdit::PositionAt(unsigned uiLine, float fX, float fY) const
{
    CGUIEditableText* pLine = GetLine(uiLine);
    return pLine != nullptr ? pLine->GetPositionAt(fX, fY) : Position_t();
}

unsigned CGUIMultiLineEdit::LineUnder(float fY) const
{
    const unsigned uiCount = GetLineCount();
    for (unsigned i = 0; i < uiCount; ++i)
    {
        const CGUIEditableText* pLine = GetLine(i);
        const float fTop = pLine->GetTextYPos();
        if (fY >= fTop && fY < fTop + pLine->GetTextHeight())
            return i;
    }
    if (uiCount > 0)
    {
        const CGUIEditableText* pLast = GetLine(uiCount - 1);
        if (fY >= pLast->GetTextYPos() + pLast->GetTextHeight())
            return uiCount - 1;
    }
    return 0;
}

CGUIRect CGUIMultiLineEdit::CursorInContainer() const
{
    CGUIEditableText* pLine = CurrentLine();
    if (pLine == nullptr || m_pTextContainer == nullptr)
        return CGUIRect();
    // The cursor's rectangle is absolute and shifts when the view scrolls. Measured from the
    // container it stays the same, which MovePage needs when it compares the place before
    // scrolling with the view after it.
    const CGUIRect cursor = pLine->GetCursorRect();
    const float fX = m_pTextContainer->GetCurrentAbsXPos();
    const float fY = m_pTextContainer->GetCurrentAbsYPos();
    return CGUIRect(cursor.x1 - fX, cursor.y1 - fY, cursor.x2 - fX, cursor.y2 - fY);
}

void CGUIMultiLineEdit::ScrollBy(float fDx, float fDy)
{
    AddToBar(GetVerticalScrollBar(), fDy);
    AddToBar(GetHorizontalScrollBar(), fDx);
    // The bars only hold new values; the parts' absolute positions are brought up to date here,
    // and MovePage reads them straight afterwards.
    UpdatePartGeometry();
}

void CGUIMultiLineEdit::ScrollToCursor()
{
    FitAndScrollToCursor(m_uiAppendKept);
}

// Sizes the container to its lines, then moves the bars until the cursor is in view. The order
// counts: the bars adjust to the container's size, and the absolute rectangles compared at the end
// are right only after the geometry update. With uiKept above 0 the caller vouches that the lines
// before that index have not changed.
void CGUIMultiLineEdit::FitAndScrollToCursor(unsigned uiKept)
{
    if (m_pTextContainer == nullptr)
        return;
    CGUICompositeObject* pClipping = GetClippingContainer();
    const float fViewWidth = pClipping != nullptr ? pClipping->GetWidth() : 0.0f;
    const unsigned uiCount = GetLineCount();
    // A console takes line after line: measuring every line each time would make an append cost what the
    // edit holds. The lines the last append measured stand as they were where nothing else changed since.
    unsigned uiFrom = 0;
    float fRight = 0.0f;
    float fBottom = 0.0f;
    if (uiKept > 0 && m_Measured.bKnown && m_Measured.uiLines == uiKept + 1 && uiKept < uiCount &&
        GetLine(uiKept) == m_Measured.pLast && m_Measured.fViewWidth == fViewWidth)
    {
        uiFrom = uiKept;
        fRight = m_Measured.fRight;
        fBottom = m_Measured.fBottom;
    }
    m_Measured = Measured_t();
    for (unsigned i = uiFrom; i < uiCount; ++i)
    {
        if (i + 1 == uiCount)
        {
            m_Measured.bKnown = true;
            m_Measured.uiLines = uiCount;
            m_Measured.pLast = GetLine(i);
            m_Measured.fViewWidth = fViewWidth;
            m_Measured.fRight = fRight;
            m_Measured.fBottom = fBottom;
        }
        const CGUIEditableText* pLine = GetLine(i);
        fRight = std::max(fRight, pLine->GetTextXPos() + pLine->GetTextWidth());
        fBottom = std::max(fBottom, pLine->GetTextYPos() + pLine->GetTextHeight());
    }
    if (pClipping != nullptr)
    {
        // The container is never made smaller than the viewport, also when the text is short.
        m_pTextContainer->SetWidth(std::max(pClipping->GetWidth(), fRight));
        m_pTextContainer->SetHeight(std::max(pClipping->GetHeight(), fBottom));
    }
    AdjustScrollBars();
    UpdatePartGeometry();
    CGUIEditableText* pLine = CurrentLine();
    if (pLine == nullptr)
        return;
    const CGUIRect view = pClipping != nullptr ? pClipping->GetCurrentAbsRect() : GetCurrentAbsRect();
    const CGUIRect cursor = pLine->GetCursorRect();
    const auto inside = [](float fValue, float fFrom, float fTo) { return fFrom <= fValue && fValue < fTo; };
    if (view.valid && inside(cursor.x1, view.x1, view.x2) && inside(cursor.y1, view.y1, view.y2) &&
        inside(cursor.x2, view.x1, view.x2) && inside(cursor.y2, view.y1, view.y2))
        return;
    // The shortest way into view is taken. With a view from 0 to 100 and a cursor from 120 to 122,
    // the offset is 22, which brings the cursor's right edge to the border.
    float fDx = 0.0f;
    if (cursor.x1 - view.x1 < 0.0f)
        fDx = cursor.x1 - view.x1;
    else if (cursor.x2 - view.x2 > 0.0f)
        fDx = cursor.x2 - view.x2;
    // A cursor taller than the view can stick out at both ends; then the larger distance decides.
    // In a view from 0 to 50, a cursor from -5 to 60 gives 10 down and -5 up, so the view moves
    // down by 10.
    const float fDown = std::max(0.0f, cursor.y2 - view.y2);
    const float fUp = std::min(0.0f, cursor.y1 - view.y1);
    ScrollBy(fDx, std::fabs(fDown) > std::fabs(fUp) ? fDown : fUp);
}

// --- cursor blink ----------------------------------------------------------------------

void CGUIMultiLineEdit::StartBlink()
{
    // An edit that is invisible itself or through one of its parents starts no timer.
    for (const CGUIObject* pObject = this; pObject != nullptr; pObject = pObject->GetParent())
    {
        if (pObject->IsInvisible())
            return;
    }
    // Shows the cursor at once and takes away an earlier callback, so that the edit is not
    // registered twice and a full interval passes before the first change.
    HideCursor(true);
    Registry()->GetTimer()->AddCallback(MULTI_LINE_BLINK_INTERVAL, this);
}

// Takes the cursor off the lines that show it, shows it in the current line if asked to, and stops
// the blinking in both cases. After a call with true the cursor therefore stands still until
// StartBlink is called.
void CGUIMultiLineEdit::HideCursor(bool bShowCurrent)
{
    // Only the lines whose cursor this edit showed can show one; where one of them moved, every line is
    // visited, as a line shown elsewhere is not known by its index any more.
    bool bAllFound = true;
    // The remembered pointer is only compared, not followed, because its line may have been
    // deleted since; the call goes through the line now found at that index.
    for (const auto& [uiIndex, pShown] : m_ShownCursors)
    {
        CGUIEditableText* pAt = GetLine(uiIndex);
        if (pAt != nullptr && pAt == pShown)
            pAt->SetCursorVisible(false);
        else
            bAllFound = false;
    }
    m_ShownCursors.clear();
    if (!bAllFound)
    {
        for (unsigned i = 0; i < GetLineCount(); ++i)
            GetLine(i)->SetCursorVisible(false);
    }
    CGUIEditableText* pLine = CurrentLine();
    if (bShowCurrent && pLine != nullptr)
    {
        pLine->SetCursorVisible(true);
        m_ShownCursors.emplace_back(m_uiCurrentLine, pLine);
    }
    if (Registry()->HasTimer())
        Registry()->GetTimer()->RemoveCallback(this);
}

void CGUIMultiLineEdit::DoAnimate(const float&)
{
    CGUIEditableText* pLine = CurrentLine();
    if (pLine != nullptr && !IsInvisible())
    {
        // The current line may have changed since the blink began, so the line toggled here is
        // added to the list from which HideCursor later clears the cursors.
        pLine->ToggleCursor();
        const std::pair<unsigned, const CGUIEditableText*> shown(m_uiCurrentLine, pLine);
        if (std::find(m_ShownCursors.begin(), m_ShownCursors.end(), shown) == m_ShownCursors.end())
            m_ShownCursors.push_back(shown);
    }
}

void CGUIMultiLineEdit::GetFocus()
{
    StartBlink();
    AdjustScrollBars();
}

void CGUIMultiLineEdit::LoseFocus()
{
    HideCursor(false);
}

// --- keyboard --------------------------------------------------------------------------

bool CGUIMultiLineEdit::DoUserEvent(const CGUIEvent& event)
{
    const auto* pKey = dynamic_cast<const CGUIKeyboardEvent*>(&event);
    if (pKey == nullptr)
        return false;
    switch (event.GetType())
    {
    case CGUIEvent::KEY_DOWN:
    {
        const bool bShift = (event.GetModifiers() & CGUIEvent::MOD_SHIFT) != 0;
        CGUIEditableText* pLine = CurrentLine();
        // A selection begun with Shift is anchored where the cursor stands before the key moves
        // it. If there is a selection already, its anchor stays and the key only moves the other
        // end.
        if (bShift && !HasSelection() && pLine != nullptr)
            m_Anchor = pLine->GetCursorPosition();
        return HandleKeyDown(pKey->GetKeyIdentifier(), bShift);
    }
    case CGUIEvent::KEY_UP:
        // The movement and deletion keys leave the cursor shown without blinking while they are
        // held; releasing one of them starts the blink again.
        if (RestartsBlink(pKey->GetKeyIdentifier()))
            StartBlink();
        return true;
    case CGUIEvent::CHARACTER:
        return HandleCharacter(pKey->GetKeyContent());
    default:
        return false;
    }
}

bool CGUIMultiLineEdit::HandleKeyDown(int iKey, bool bShift)
{
    if (CurrentLine() == nullptr)
        // Keys never leave the edit, also one without lines.
        return true;
    // The cursor is hidden before a key acts, since the action may change the current line or
    // delete it, and is shown afterwards in the line that is then current. Moving, selecting and
    // copying also work when the edit is read-only; the keys that change text check m_bEditable
    // first.
    switch (iKey)
    {
    case GK_ACTION:
        if (!m_bEditable)
            break;
        HideCursor(false);
        SplitLine();
        HideCursor(true);
        break;
    case GK_DOWN:
    case GK_UP:
        HideCursor(false);
        MoveVertically(iKey == GK_DOWN ? FORWARD : BACKWARD, bShift);
        HideCursor(true);
        break;
    case GK_LEFT:
    case GK_RIGHT:
        HideCursor(false);
        MoveHorizontally(iKey == GK_RIGHT ? FORWARD : BACKWARD, bShift);
        HideCursor(true);
        break;
    case GK_PAGEDOWN:
    case GK_PAGEUP:
        HideCursor(false);
        MovePage(iKey == GK_PAGEDOWN ? FORWARD : BACKWARD, bShift);
        HideCursor(true);
        break;
    case GK_ESCAPE:
        if (HasSelection())
            ClearSelection();
        break;
    case GK_DELETE:
    case GK_BACKSPACE:
        if (!m_bEditable)
            break;
        HideCursor(false);
        if (iKey == GK_DELETE)
            DeleteForward();
        else
            DeleteBackward();
        HideCursor(true);
        break;
    case GK_HOME:
    case GK_END:
        HideCursor(false);
        MoveToLineEnd(iKey == GK_END ? FORWARD : BACKWARD, bShift);
        HideCursor(true);
        break;
    case GK_SELECT_ALL:
        SelectAllLines();
        break;
    case GK_COPY:
        if (!HasSelection())
            break;
        CopySelection();
        ScrollToCursor();
        break;
    case GK_PASTE:
        if (m_bEditable)
            InsertText(WithLineFeeds(Registry()->GetClipboard()->GetText()));
        // Without the conversion, each pasted line ending in CR LF would keep a carriage return at
        // its end, as InsertText splits at line feeds only.
        break;
    case GK_CUT:
        if (!m_bEditable || !HasSelection())
            break;
        // Copied first, as the text is gone from the lines after the deletion.
        CopySelection();
        DeleteSelection();
        RestackAfterCurrent();
        ScrollToCursor();
        break;
    default:
        break;
    }
    return true;
}

bool CGUIMultiLineEdit::HandleCharacter(int iCharacter)
{
    CGUIEditableText* pLine = CurrentLine();
    // Characters up to 31 are refused, so a carriage return (13) is not inserted as text while a
    // space (32) is. Line breaks and deletions come as key-down events instead.
    if (pLine == nullptr || !m_bEditable || iCharacter <= MULTI_LINE_LAST_CONTROL_CHARACTER)
        return false;
    DeleteSelection();
    // Fetched again, because deleting a selection over several lines can destroy the line that was
    // current and make the first line of the range current.
    pLine = CurrentLine();
    const char16_t unit[1] = {static_cast<char16_t>(iCharacter)};
    pLine->InsertText(Qo_String(unit, 1));
    RestackAfterCurrent();
    ScrollToCursor();
    InvalidateArea();
    return true;
}

void CGUIMultiLineEdit::CopySelection()
{
    // Joins the selected parts with line feeds, whichever end of the selection was made first. The
    // callers check HasSelection beforehand, so a copy without a selection leaves the clipboard as
    // it is.
    Qo_String text;
    for (unsigned i = m_uiFirstLine; i <= m_uiLastLine && i < GetLineCount(); ++i)
    {
        if (i > m_uiFirstLine)
            text += LINE_FEED;
        text += GetLine(i)->GetSelectedText();
    }
    Registry()->GetClipboard()->SetText(text);
}

void CGUIMultiLineEdit::SelectAllLines()
{
    HideCursor(false);
    ClearSelection();
    // Puts the anchor and cursor at the very start and then extends to the end of the last line,
    // which also works when there is only one. At least one line must exist; HandleKeyDown has
    // made sure of that by its check of the current line.
    m_uiCurrentLine = 0;
    m_uiFirstLine = 0;
    m_uiLastLine = 0;
    m_Anchor = Position_t();
    CurrentLine()->SetCursor(0u, 0u);
    const unsigned uiLast = GetLineCount() - 1;
    ExtendSelectionTo(uiLast, GetLine(uiLast)->GetLastPosition());
    ScrollToCursor();
    StartBlink();
}

// --- line editing ----------------------------------------------------------------------

void CGUIMultiLineEdit::SplitLine()
{
    if (HasSelection())
        DeleteSelection();
    CGUIEditableText* pLine = CurrentLine();
    // Cursor and end are read before either half is cut, since both deletions need positions in
    // the uncut line.
    const Position_t cursor = pLine->GetCursorPosition();
    const Position_t end = pLine->GetLastPosition();
    // The copy keeps font, colours and flags; it takes the part behind the
    // cursor.
    CGUIEditableText* pCopy =
        m_pTextContainer->InsertLine(m_uiCurrentLine + 1, std::make_unique<CGUIEditableText>(*pLine));
    // With the cursor at column 2 of "abcd", the copy loses columns 0 to 2 and keeps "cd", while
    // the original loses the part from 2 on and keeps "ab". The cursor then goes to the start of
    // the copy.
    pCopy->DeleteText(0, cursor.uiColumn, 0, cursor.uiLine);
    pLine->DeleteText(cursor.uiColumn, end.uiColumn, cursor.uiLine, end.uiLine);
    pCopy->SetCursor(0u, 0u);
    // Stacked from the upper half, before the current line moves on to the lower one, because the
    // upper half may have lost rows.
    m_pTextContainer->StackLinesFrom(m_uiCurrentLine);
    ++m_uiCurrentLine;
    m_uiFirstLine = m_uiCurrentLine;
    m_uiLastLine = m_uiCurrentLine;
    ScrollToCursor();
    InvalidateArea();
}

void CGUIMultiLineEdit::DeleteBackward()
{
    // The cases go from near to far: the selection, the character before the cursor in its row,
    // the end of the row above in the same line, and last the break to the line above. At the very
    // start of the text nothing is deleted.
    if (HasSelection())
    {
        DeleteSelection();
    }
    else
    {
        CGUIEditableText* pLine = CurrentLine();
        const Position_t cursor = pLine->GetCursorPosition();
        if (cursor.uiColumn > 0)
        {
            pLine->DeleteText(cursor.uiColumn - 1, cursor.uiColumn, cursor.uiLine, cursor.uiLine);
        }
        else if (cursor.uiLine > 0)
        {
            // The row above ends where this one starts, with no character
            // between them: the last character of that row goes.
            const unsigned uiAbove = pLine->GetLine(cursor.uiLine - 1).GetLength();
            if (uiAbove > 0)
                pLine->DeleteText(uiAbove - 1, uiAbove, cursor.uiLine - 1, cursor.uiLine - 1);
        }
        else if (m_uiCurrentLine > 0)
        {
            CGUIEditableText* pAbove = GetLine(m_uiCurrentLine - 1);
            // The text is moved up before its line is deleted, and the cursor stays at the seam.
            // With "ab" above "cd" the result is "abcd" with the cursor at index 2; pLine must not
            // be used after the deletion.
            AppendAtJoin(*pAbove, pLine->GetEditText());
            m_pTextContainer->DeleteLine(m_uiCurrentLine);
            --m_uiCurrentLine;
            m_uiFirstLine = m_uiCurrentLine;
            m_uiLastLine = m_uiCurrentLine;
        }
    }
    RestackAfterCurrent();
    ScrollToCursor();
    InvalidateArea();
}

void CGUIMultiLineEdit::DeleteForward()
{
    if (HasSelection())
    {
        DeleteSelection();
    }
    else
    {
        CGUIEditableText* pLine = CurrentLine();
        const Position_t cursor = pLine->GetCursorPosition();
        if (cursor.uiColumn < pLine->GetLine(cursor.uiLine).GetLength())
        {
            pLine->DeleteText(cursor.uiColumn, cursor.uiColumn + 1, cursor.uiLine, cursor.uiLine);
        }
        else if (cursor.uiLine + 1 < pLine->GetLineCount())
        {
            // At the end of a wrapped row the next character is the first one of the row below, so
            // the range runs from here to column 1 of that row.
            pLine->DeleteText(cursor.uiColumn, 1, cursor.uiLine, cursor.uiLine + 1);
        }
        else if (m_uiCurrentLine + 1 < GetLineCount())
        {
            // At the end of the line the line below is drawn up behind it. The cursor already
            // stands at the seam, and the current line keeps its index.
            CGUIEditableText* pBelow = GetLine(m_uiCurrentLine + 1);
            AppendAtJoin(*pLine, pBelow->GetEditText());
            m_pTextContainer->DeleteLine(m_uiCurrentLine + 1);
        }
    }
    RestackAfterCurrent();
    ScrollToCursor();
    InvalidateArea();
}

// --- navigation ------------------------------------------------------------------------

void CGUIMultiLineEdit::MoveHorizontally(Direction_t direction, bool bShift)
{
    CGUIEditableText* pLine = CurrentLine();
    const Position_t cursor = pLine->GetCursorPosition();
    // The target is worked out first without changing anything, as both the plain and the Shift
    // case need it. bMoves turns false at the two ends of the text, where there is no position to
    // go to.
    unsigned uiTargetLine = m_uiCurrentLine;
    Position_t target = cursor;
    bool bMoves = true;
    if (direction == BACKWARD)
    {
        if (cursor.uiColumn > 0)
            target.uiColumn = cursor.uiColumn - 1;
        else if (cursor.uiLine > 0)
            target = Position_t{pLine->GetLine(cursor.uiLine - 1).GetLength(), cursor.uiLine - 1};
        else if (m_uiCurrentLine > 0)
            target = GetLine(--uiTargetLine)->GetLastPosition();
        else
            bMoves = false;
    }
    else
    {
        if (cursor.uiColumn < pLine->GetLine(cursor.uiLine).GetLength())
            target.uiColumn = cursor.uiColumn + 1;
        else if (cursor.uiLine + 1 < pLine->GetLineCount())
            target = Position_t{0, cursor.uiLine + 1};
        else if (m_uiCurrentLine + 1 < GetLineCount())
        {
            target = Position_t{0, 0};
            ++uiTargetLine;
        }
        else
            bMoves = false;
    }

    if (bShift)
    {
        if (bMoves)
            ExtendSelectionTo(uiTargetLine, target);
        ScrollToCursor();
        return;
    }
    if (HasSelection())
    {
        // The cursor goes to the selection's end on the key's side.
        const unsigned uiSide = direction == BACKWARD ? m_uiFirstLine : m_uiLastLine;
        CGUIEditableText* pSide = GetLine(uiSide);
        const Position_t end = direction == BACKWARD ? pSide->GetSelectionStart() : pSide->GetSelectionEnd();
        pSide->SetCursor(end.uiColumn, end.uiLine);
        // Only the cursor's line is set here; ClearSelection below still sees the old range,
        // clears it and then collapses it onto this line. Called earlier, it would have removed
        // the selection whose end is asked for above.
        m_uiCurrentLine = uiSide;
    }
    else if (bMoves)
    {
        m_uiCurrentLine = uiTargetLine;
        CurrentLine()->SetCursor(target.uiColumn, target.uiLine);
    }
    ClearSelection();
    ScrollToCursor();
}

void CGUIMultiLineEdit::MoveVertically(Direction_t direction, bool bShift)
{
    const CGUIRect cursorRect = CursorInContainer();
    // The target point lies half a cursor height beyond the cursor, at the same x, and so falls
    // into the neighbouring row. A cursor from 40 to 60 gives 30 for up and 70 for down.
    const float fHalf = cursorRect.GetHeight() / 2.0f;
    const float fX = cursorRect.x1;
    const float fY = direction == BACKWARD ? cursorRect.y1 - fHalf : cursorRect.y2 + fHalf;
    // The row inside the line decides whether the move stays in this line: only from its first row
    // does up leave it, and only from its last row does down.
    const unsigned uiSubLine = CurrentLine()->GetCursorPosition().uiLine;
    const unsigned uiLastSubLine = CurrentLine()->GetLineCount() - 1;
    const bool bLastLine = m_uiCurrentLine + 1 >= GetLineCount();

    if (bShift)
    {
        if (direction == BACKWARD && uiSubLine > 0)
            ExtendSelectionTo(m_uiCurrentLine, PositionAt(m_uiCurrentLine, fX, fY));
        else if (direction == BACKWARD && m_uiCurrentLine > 0)
            ExtendSelectionTo(m_uiCurrentLine - 1, PositionAt(m_uiCurrentLine - 1, fX, fY));
        else if (direction == FORWARD && uiSubLine < uiLastSubLine)
            ExtendSelectionTo(m_uiCurrentLine, PositionAt(m_uiCurrentLine, fX, fY));
        else if (direction == FORWARD && !bLastLine)
            ExtendSelectionTo(m_uiCurrentLine + 1, PositionAt(m_uiCurrentLine + 1, fX, 0.0f));
        ScrollToCursor();
        return;
    }
    ClearSelection();
    Position_t target;
    if (direction == FORWARD && uiSubLine >= uiLastSubLine)
    {
        if (bLastLine)
        {
            // The cursor keeps its place on the last row.
            ScrollToCursor();
            return;
        }
        ++m_uiCurrentLine;
        // Height 0 lies above the line now current, as that is not the first one, so the request
        // aims at its top row.
        target = PositionAt(m_uiCurrentLine, fX, 0.0f);
    }
    else if (direction == BACKWARD && uiSubLine == 0)
    {
        if (m_uiCurrentLine == 0)
        {
            ScrollToCursor();
            return;
        }
        --m_uiCurrentLine;
        target = PositionAt(m_uiCurrentLine, fX, fY);
    }
    else
    {
        target = PositionAt(m_uiCurrentLine, fX, fY);
    }
    CurrentLine()->SetCursor(target.uiColumn, target.uiLine);
    // The range still names the line the cursor has left; this second call moves the first and
    // last line to the new current line.
    ClearSelection();
    ScrollToCursor();
}

void CGUIMultiLineEdit::MoveToLineEnd(Direction_t direction, bool bShift)
{
    if (bShift)
    {
        CGUIEditableText* pLine = CurrentLine();
        // Home and End work on the row the cursor is in, not on the whole line, so in a wrapped
        // line they stop at the wrap.
        const unsigned uiSubLine = pLine->GetCursorPosition().uiLine;
        const unsigned uiColumn = direction == FORWARD ? pLine->GetLine(uiSubLine).GetLength() : 0u;
        ExtendSelectionTo(m_uiCurrentLine, Position_t{uiColumn, uiSubLine});
        ScrollToCursor();
        return;
    }
    // The end of the selection on the key's side.
    m_uiCurrentLine = direction == FORWARD ? m_uiLastLine : m_uiFirstLine;
    CGUIEditableText* pLine = CurrentLine();
    const unsigned uiSubLine = pLine->GetCursorPosition().uiLine;
    pLine->SetCursor(direction == FORWARD ? pLine->GetLine(uiSubLine).GetLength() : 0u, uiSubLine);
    ClearSelection();
    ScrollToCursor();
}

void CGUIMultiLineEdit::MovePage(Direction_t direction, bool bShift)
{
    CGUICompositeObject* pClipping = GetClippingContainer();
    if (pClipping == nullptr || m_pTextContainer == nullptr)
        return;
    const float fPage = direction == FORWARD ? pClipping->GetHeight() : -pClipping->GetHeight();
    // The cursor's place is taken before scrolling and in the container's coordinates, so that it
    // can be carried on by one page. The viewport's place must be read after the scrolling, as it
    // is its new position that counts.
    const CGUIRect cursorRect = CursorInContainer();
    ScrollBy(0.0f, fPage);

    // The viewport in the text container's coordinates, as scrolled.
    const float fViewTop = pClipping->GetCurrentAbsYPos() - m_pTextContainer->GetCurrentAbsYPos();
    const float fViewBottom = fViewTop + pClipping->GetHeight();
    unsigned uiTarget = LineUnder(cursorRect.y1 + fPage);
    if (direction == FORWARD && fViewBottom >= m_pTextContainer->GetHeight())
        uiTarget = GetLineCount() - 1;
    else if (direction == BACKWARD && fViewTop <= 0.0f)
        uiTarget = 0;
    // Aims one cursor height inside the edge of the view the key points to.
    const float fY =
        direction == FORWARD ? fViewBottom - cursorRect.GetHeight() : fViewTop + cursorRect.GetHeight();
    const Position_t target = PositionAt(uiTarget, cursorRect.x1, fY);
    if (bShift)
    {
        ExtendSelectionTo(uiTarget, target);
    }
    else
    {
        ClearSelection();
        m_uiCurrentLine = uiTarget;
        m_uiFirstLine = uiTarget;
        m_uiLastLine = uiTarget;
        CurrentLine()->SetCursor(target.uiColumn, target.uiLine);
    }
    InvalidateArea();
}

// --- pointer ---------------------------------------------------------------------------

bool CGUIMultiLineEdit::DoButtonDown(const float& fX, const float& fY)
{
    CGUICompositeObject* pClipping = GetClippingContainer();
    if (pClipping == nullptr || m_pTextContainer == nullptr || GetLineCount() == 0)
        return false;
    const CGUIRect view = pClipping->GetCurrentAbsRect();
    // Only a press inside the viewport is taken. The right and bottom edges do not belong to it,
    // and for a press on the bars beside it the method returns false.
    if (!(view.x1 <= fX && fX < view.x2 && view.y1 <= fY && fY < view.y2))
        return false;
    HideCursor(false);
    const float fLocalX = fX - m_pTextContainer->GetCurrentAbsXPos();
    const float fLocalY = fY - m_pTextContainer->GetCurrentAbsYPos();
    const unsigned uiLine = LineUnder(fLocalY);
    const Position_t position = PositionAt(uiLine, fLocalX, fLocalY);
    // The handler is given coordinates only, so the state of Shift has to come from the event
    // being handled.
    const CGUIEvent* pEvent = Registry()->GetEventHandler()->GetCurrentEvent();
    if (pEvent != nullptr && (pEvent->GetModifiers() & CGUIEvent::MOD_SHIFT) != 0)
    {
        // As with the keys: a selection that starts here starts at the
        // cursor.
        if (!HasSelection())
            m_Anchor = CurrentLine()->GetCursorPosition();
        ExtendSelectionTo(uiLine, position);
    }
    else
    {
        ClearSelection();
        m_uiCurrentLine = uiLine;
        m_uiFirstLine = uiLine;
        m_uiLastLine = uiLine;
        CurrentLine()->SetCursor(position.uiColumn, position.uiLine);
        // Read back from the line after the cursor was set, so the anchor is where the cursor
        // really stands. A drag that follows extends the selection from here.
        m_Anchor = CurrentLine()->GetCursorPosition();
    }
    StartBlink();
    ScrollToCursor();
    return true;
}

bool CGUIMultiLineEdit::DoDoubleClick(const float&, const float&)
{
    CGUIEditableText* pLine = CurrentLine();
    if (pLine == nullptr)
        return false;
    // Selects the whole current line with all its wrapped rows. The anchor goes to the line's
    // start, so that extending the selection afterwards keeps the line's beginning in it.
    ClearSelection();
    pLine->SelectAll();
    m_Anchor = Position_t();
    return true;
}

bool CGUIMultiLineEdit::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    CGUICompositeObject* pClipping = GetClippingContainer();
    if (pClipping == nullptr || m_pTextContainer == nullptr || GetLineCount() == 0)
        return false;
    const CGUIObject* pDragged = Registry()->GetEventHandler()->GetDragObject();
    // While the slider of one of the edit's own bars is dragged, the pointer also moves over the
    // text; that must not select anything.
    for (CGUIScrollBar* pBar : {GetHorizontalScrollBar(), GetVerticalScrollBar()})
    {
        if (pDragged != nullptr && pBar != nullptr && pDragged == pBar->GetSlider())
            return false;
    }
    const CGUIRect view = pClipping->GetCurrentAbsRect();
    const float fLocalX = fX - m_pTextContainer->GetCurrentAbsXPos();
    const float fLocalY = fY - m_pTextContainer->GetCurrentAbsYPos();
    unsigned uiLine = 0;
    if (fY < view.y1)
        uiLine = m_uiFirstLine > 0 ? m_uiFirstLine - 1 : 0;
    else if (fY >= view.y2)
        uiLine = std::min(m_uiLastLine + 1, GetLineCount() - 1);
    else
        uiLine = LineUnder(fLocalY);
    ExtendSelectionTo(uiLine, PositionAt(uiLine, fLocalX, fLocalY));
    ScrollToCursor();
    InvalidateArea();
    return true;
}

// --- parts and policies ----------------------------------------------------------------

bool CGUIMultiLineEdit::RemoveObject(CGUIObject* pObject)
{
    // Also a part that holds the text container takes it along.
    if (pObject != nullptr && (pObject == m_pTextContainer || IsDescendantOf(m_pTextContainer, pObject)))
        m_pTextContainer = nullptr;
    return CGUIScrollView::RemoveObject(pObject);
}

// A request for AUTOMATIC is ignored and the policy set before stays in force; the horizontal bar
// is treated alike.
void CGUIMultiLineEdit::SetVerticalScrollbarPolicy(int iPolicy)
{
    if (iPolicy != AUTOMATIC)
        CGUIScrollView::SetVerticalScrollbarPolicy(iPolicy);
}

void CGUIMultiLineEdit::SetHorizontalScrollbarPolicy(int iPolicy)
{
    if (iPolicy != AUTOMATIC)
        CGUIScrollView::SetHorizontalScrollbarPolicy(iPolicy);
}

// Does nothing here: the view follows the cursor through ScrollToCursor instead.
void CGUIMultiLineEdit::ScrollToFocussed() {}

// --- streaming -------------------------------------------------------------------------

void CGUIMultiLineEdit::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_MULTILINEEDIT, MULTI_LINE_EDIT_CLASS_VERSION);
    CGUIScrollView::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIMultiLineEdit");
    pWriter->WriteBool(m_bWordWrap, "WordWrapEnabled");
    pWriter->WriteFontID(m_FontID, "FontID");
    pWriter->WriteFloat(m_fFontSpacing, "FontSpacing");
    pWriter->WriteColor(ColorOrProperty_t{0, m_auiTextColors[CGUIText::TEXT_COLOR_STANDARD]}, "TextColorStandard");
    pWriter->WriteColor(ColorOrProperty_t{0, m_auiTextColors[CGUIText::TEXT_COLOR_HIGHLIGHTED]},
                        "TextColorHighlighted");
    pWriter->WriteColor(ColorOrProperty_t{0, m_auiTextColors[CGUIText::TEXT_COLOR_PRESSED]}, "TextColorPressed");
    pWriter->WriteColor(ColorOrProperty_t{0, m_auiTextColors[CGUIText::TEXT_COLOR_GRAYED_OUT]}, "TextColorGrayedOut");
    pWriter->WriteColor(ColorOrProperty_t{0, m_uiSelectionColor}, "SelectionColor");
    pWriter->WriteBool(m_bEditable, "IsEditable");
    pWriter->WriteString(GetText(), "TextString");
    pWriter->WriteCommentTag("/GUIMultiLineEdit");
    WriteClassFooter(bWriteClassID);
}

void CGUIMultiLineEdit::ReadFromStream()
{
    const uint32_t uiVersion =
        ReadAndCheckClassVersion(MULTI_LINE_EDIT_CLASS_VERSION, MULTI_LINE_EDIT_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The values are read into locals and taken over only when the whole block has been read, so
    // an exception on the way leaves the edit's font, colours and flags as they were.
    bool bWordWrap = m_bWordWrap;
    FontResource_t fontID = m_FontID;
    float fSpacing = m_fFontSpacing;
    Qo_UInt32 auiColors[4] = {};
    Qo_UInt32 uiSelection = m_uiSelectionColor;
    bool bEditable = m_bEditable;
    Qo_String text;
    const auto readOwnValues = [&] {
        bWordWrap = pReader->ReadBool("WordWrapEnabled");
        fontID = pReader->ReadFontID("FontID");
        fSpacing = pReader->ReadFloat("FontSpacing");
        auiColors[CGUIText::TEXT_COLOR_STANDARD] = ColorValue(pReader->ReadColor("TextColorStandard"));
        auiColors[CGUIText::TEXT_COLOR_HIGHLIGHTED] = ColorValue(pReader->ReadColor("TextColorHighlighted"));
        auiColors[CGUIText::TEXT_COLOR_PRESSED] = ColorValue(pReader->ReadColor("TextColorPressed"));
        auiColors[CGUIText::TEXT_COLOR_GRAYED_OUT] = ColorValue(pReader->ReadColor("TextColorGrayedOut"));
        uiSelection = ColorValue(pReader->ReadColor("SelectionColor"));
        bEditable = pReader->ReadBool("IsEditable");
        text = pReader->ReadString("TextString");
    };
    // Stops the timer and forgets the shown cursors before the lines they belong to are replaced.
    HideCursor(false);
    const auto readBase = [&] {
        // The scroll view's block replaces the children, the text container
        // with them.
        m_pTextContainer = nullptr;
        TextContainerFactory containers;
        const CGUIFactoryManager::OwnPartsScope ownParts(*Registry()->GetFactoryManager(), containers);
        try
        {
            CGUIScrollView::ReadFromStream();
        }
        catch (...)
        {
            // What the read left stays usable.
            CGUICompositeObject* pScrolled = GetScrolledContainer();
            m_pTextContainer =
                pScrolled != nullptr ? dynamic_cast<CGUITextContainer*>(pScrolled->GetChild(0)) : nullptr;
            throw;
        }
    };
    // In version 2 the edit's own values stand before the scroll view's block and have no comment
    // tags around them; since version 3 they follow it.
    if (uiVersion == 2)
    {
        readOwnValues();
        readBase();
    }
    else
    {
        readBase();
        pReader->DeleteCommentTag("GUIMultiLineEdit");
        readOwnValues();
        pReader->DeleteCommentTag("/GUIMultiLineEdit");
    }

    // The container has to be found and the font, colours and wrapping taken over before SetText
    // runs at the end, as that makes new lines from them. It also replaces lines that came with
    // the container's own block.
    FindTextContainer();
    m_bWordWrap = bWordWrap;
    m_FontID = fontID;
    m_fFontSpacing = fSpacing;
    std::copy(std::begin(auiColors), std::end(auiColors), std::begin(m_auiTextColors));
    m_uiSelectionColor = uiSelection;
    m_bEditable = bEditable;
    SetClassTagName(SharedClassTagName());
    if (CGUICompositeObject* pScrolled = GetScrolledContainer())
        pScrolled->SetTagName(Qo_String("GUIScrollableTextContainer"));
    SetText(text);
}

void CGUIMultiLineEdit::FindTextContainer()
{
    m_pTextContainer = nullptr;
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    if (pScrolled == nullptr)
        return;
    CGUIObject* pFirst = pScrolled->GetChild(0);
    m_pTextContainer = dynamic_cast<CGUITextContainer*>(pFirst);
    if (m_pTextContainer != nullptr)
        return;
    // In the container's place a stream may hold a plain object (a block
    // that was skipped as unreadable leaves one); its place and size go to
    // a real container, so that the text read has lines to go into.
    float fWidth = pScrolled->GetWidth();
    float fHeight = pScrolled->GetHeight();
    // Only an object of exactly this class is replaced. A control of a derived class at this place
    // is kept and moves behind the new container.
    if (pFirst != nullptr && typeid(*pFirst) == typeid(CGUIObject))
    {
        fWidth = pFirst->GetWidth();
        fHeight = pFirst->GetHeight();
        delete pFirst;
    }
    // Made without a parent and then inserted at place 0, where the next search expects it.
    auto* pContainer = new CGUITextContainer(nullptr, 0.0f, 0.0f, fWidth, fHeight, 0);
    pScrolled->InsertObjectAt(0, pContainer);
    m_pTextContainer = pContainer;
}

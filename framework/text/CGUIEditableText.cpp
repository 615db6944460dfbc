#include "CGUIEditableText.h"

#include "ArabicShaping.h"
#include "BidiReorder.h"
#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ColorOrProperty_t.h"
#include "GlobalPropertyID.h"
#include "TextTypeID.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr unsigned EDITABLE_TEXT_CLASS_VERSION = 5;
constexpr unsigned EDITABLE_TEXT_OLDEST_VERSION = 2;
// The room of a text that grows with what is typed.
constexpr float UNLIMITED = std::numeric_limits<float>::max();

float EditableWidthOf(const Qo_String& text)
{
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    Gfx()->GetTextSize(text, fWidth, fHeight);
    return fWidth;
}

// The first count characters (none for 0).
Qo_String EditableLeft(const Qo_String& text, unsigned uiCount)
{
    return uiCount == 0 ? Qo_String() : text.GetSubString(0, uiCount);
}

// The characters from the index on (none at or beyond the end).
Qo_String EditableFrom(const Qo_String& text, unsigned uiIndex)
{
    return uiIndex >= text.GetLength() ? Qo_String() : text.GetSubString(uiIndex, 0);
}

// Where a line that overflows at character uiOver breaks: behind the last
// blank in front of it (the blank stays on the upper line), else in front of
// that character. A line keeps at least one character, so a character wider
// than the text stays alone on its line and wrapping always ends.
unsigned EditableBreakPoint(const Qo_String& line, unsigned uiOver)
{
    const Qo_String blank(" ");
    for (unsigned j = uiOver; j-- > 0;)
        if (line.GetCharAt(j) == blank)
            return j + 1;
    return std::max(uiOver, 1u);
}

// Shaping finds an Arabic letter or ligature in the text (logical or drawn).
bool EditableIsShaped(const Qo_String& text)
{
    bool bFound = false;
    ArabicShapeText(text, bFound);
    return bFound;
}

// A line of logical text as it is drawn: shaped and in display order, or
// unchanged when it holds nothing to shape.
Qo_String EditableShownLine(const Qo_String& logical)
{
    bool bFound = false;
    return ArabicShapeText(logical, bFound);
}

// The forms below are only taken of shaped lines: unshaping reorders with
// the framework's base level, and a line that shaping left in logical order
// would come back changed (a trailing blank moved to its front).

// A drawn line in logical order with its base letters, as it was typed.
Qo_String EditableLogicalLine(const Qo_String& shown)
{
    return EditableIsShaped(shown) ? ArabicUnshapeText(shown, ARABIC_UNSHAPE_BASE_LETTERS) : shown;
}

// A drawn line in logical order with one presentation form per character:
// what its carets are measured on.
Qo_String EditablePerCharacterForm(const Qo_String& shown)
{
    return EditableIsShaped(shown) ? ArabicUnshapeText(shown, ARABIC_UNSHAPE_PRESENTATION_FORMS) : shown;
}

Qo_String EditableJoined(const std::vector<Qo_String>& lines)
{
    Qo_String whole;
    for (const Qo_String& line : lines)
        whole += line;
    return whole;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIEditableText::CGUIEditableText(CGUIObject* pOwner, const Qo_String& text, float fX, float fY, float fWidth,
                                   bool bMultiLine)
    : CGUIText(pOwner, text, fX, fY, !bMultiLine)
{
    Setup(bMultiLine, fWidth);
}

CGUIEditableText::CGUIEditableText(CGUIObject* pOwner, int iTextID, float fX, float fY, float fWidth, bool bMultiLine)
    : CGUIText(pOwner, iTextID, fX, fY, !bMultiLine)
{
    Setup(bMultiLine, fWidth);
}

CGUIEditableText::CGUIEditableText(const CGUIEditableText& other)
    : CGUIText(other), m_LeftToRightRuns(other.m_LeftToRightRuns), m_bCaretAtFarEnd(other.m_bCaretAtFarEnd),
      m_CaretPositions(other.m_CaretPositions), m_uiCursor(other.m_uiCursor),
      m_uiSelectionStart(other.m_uiSelectionStart), m_uiSelectionEnd(other.m_uiSelectionEnd),
      m_fCursorWidth(other.m_fCursorWidth), m_bCursorVisible(other.m_bCursorVisible),
      m_bPasswordMode(other.m_bPasswordMode), m_RealText(other.m_RealText),
      m_PasswordCharacter(other.m_PasswordCharacter)
{
    SetColorEntry(SELECTION_COLOR, false, other.GetColor(SELECTION_COLOR), 0);
    m_fLineDistance = other.m_fLineDistance;
    // The lines a multi-line text wrapped itself belong to its carets.
    if (!m_bSingleLine)
    {
        m_Lines = other.m_Lines;
        m_bLayoutDirty = true;
    }
}

void CGUIEditableText::Setup(bool bMultiLine, float fWidth)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIEditableText");
    SetClassTagName(ClassTagName);
    m_bCaretAtFarEnd = false;
    m_uiCursor = 0;
    m_uiSelectionStart = 0;
    m_uiSelectionEnd = 0;
    m_fCursorWidth = 1.0f;
    m_bCursorVisible = false;
    m_bPasswordMode = false;
    m_PasswordCharacter = Qo_String("*");
    SetColorEntry(SELECTION_COLOR, false,
                  static_cast<Qo_UInt32>(CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyInt(
                      GUI_PROP_DEFAULT_HIGHLIGHT_COLOR)),
                  0);
    SetRotation(0);
    if (bMultiLine)
    {
        CGUIText::SetTextWidth(fWidth);
        CGUIText::SetTextHeight(UNLIMITED);
        PrepareText();
    }
    else
    {
        CGUIText::SetTextWidth(UNLIMITED);
        PrepareText();
        CGUIText::SetTextHeight(m_fLineDistance);
    }
    MeasureAll();
}

CGUIEditableText::~CGUIEditableText() = default;

CGUIText* CGUIEditableText::Clone() const
{
    return new CGUIEditableText(*this);
}

// --- caret positions -------------------------------------------------------------------

void CGUIEditableText::MeasureAll()
{
    m_CaretPositions.assign(1, 0.0f);
    m_uiCursor = 0;
    m_uiSelectionStart = 0;
    m_uiSelectionEnd = 0;
    const Qo_String shown = GetText();
    ApplyFontSettings();
    if (m_bSingleLine)
    {
        if (UsesRightToLeftLayout())
        {
            MeasureRightToLeft();
            return;
        }
        MeasureInserted(shown, 0, 0, shown.GetLength(), 0);
        UpdateWidth();
        return;
    }
    // The whole paragraph on one line, then wrapped as typing wraps it.
    if (UsesRightToLeftLayout())
    {
        LayOutRightToLeftLines({ArabicUnshapeText(shown, ARABIC_UNSHAPE_BASE_LETTERS)}, 0);
        return;
    }
    m_Lines.assign(1, ExtendedString_t());
    m_Lines.front().text = shown;
    MeasureLinesLeftToRight();
    WrapFrom(0);
    UpdateHeight();
}

void CGUIEditableText::MeasureLinesLeftToRight()
{
    // Each caret at the width of the line's characters before it.
    m_CaretPositions.clear();
    for (const ExtendedString_t& line : m_Lines)
    {
        m_CaretPositions.push_back(0.0f);
        for (unsigned i = 1; i <= line.text.GetLength(); ++i)
            m_CaretPositions.push_back(EditableWidthOf(EditableLeft(line.text, i)));
    }
    m_bLayoutDirty = true;
}

void CGUIEditableText::MeasureInserted(const Qo_String& line, unsigned uiLineStart, unsigned uiColumn,
                                       unsigned uiCount, unsigned uiOldLength)
{
    // Each character is measured together with the one before it, so that
    // kerning between the two moves its right edge.
    float fX = EditableWidthOf(EditableLeft(line, uiColumn));
    const float fStart = fX;
    float fBefore = uiColumn > 0 ? EditableWidthOf(line.GetCharAt(uiColumn - 1)) : 0.0f;
    std::vector<float> edges;
    edges.reserve(uiCount);
    for (unsigned i = 0; i < uiCount; ++i)
    {
        const unsigned uiIndex = uiColumn + i;
        const float fPair =
            uiIndex > 0 ? EditableWidthOf(line.GetSubString(uiIndex - 1, 2)) : EditableWidthOf(line.GetCharAt(0));
        fX += fPair - fBefore;
        fBefore = fPair - fBefore;
        edges.push_back(fX);
    }
    const float fShift = fX - fStart;
    const size_t uiFirst = static_cast<size_t>(uiLineStart) + uiColumn + 1;
    for (size_t k = uiFirst; k <= static_cast<size_t>(uiLineStart) + uiOldLength; ++k)
        m_CaretPositions[k] += fShift;
    m_CaretPositions.insert(m_CaretPositions.begin() + static_cast<std::ptrdiff_t>(uiFirst), edges.begin(),
                            edges.end());
}

void CGUIEditableText::WrapFrom(unsigned uiLine)
{
    const float fRoom = m_fTextWidth;
    for (; uiLine < m_Lines.size(); ++uiLine)
    {
        const unsigned uiStart = LineStart(uiLine);
        const unsigned uiLength = LineLength(uiLine);
        const float fEnd = m_CaretPositions[uiStart + uiLength];
        if (uiLength <= 1 || fEnd <= fRoom)
            return;
        // The first character that reaches beyond the room.
        unsigned uiOver = 0;
        while (uiOver < uiLength && m_CaretPositions[uiStart + uiOver + 1] <= fRoom)
            ++uiOver;
        const Qo_String text = m_Lines[uiLine].text;
        const unsigned uiBreak = EditableBreakPoint(text, uiOver);

        // The carets behind the break start the next line at 0; that
        // line's own carets move behind them.
        const float fBase = m_CaretPositions[uiStart + uiBreak];
        const float fMoved = fEnd - fBase;
        for (unsigned k = uiStart + uiBreak + 1; k <= uiStart + uiLength; ++k)
            m_CaretPositions[k] -= fBase;
        m_CaretPositions.insert(m_CaretPositions.begin() + uiStart + uiBreak + 1, 0.0f);
        const Qo_String moved = EditableFrom(text, uiBreak);
        if (uiLine + 1 < m_Lines.size())
        {
            const unsigned uiNext = uiStart + uiLength + 2;
            const unsigned uiNextLength = LineLength(uiLine + 1);
            m_CaretPositions.erase(m_CaretPositions.begin() + uiNext);
            for (unsigned k = uiNext; k < uiNext + uiNextLength; ++k)
                m_CaretPositions[k] += fMoved;
            m_Lines[uiLine + 1].text = moved + m_Lines[uiLine + 1].text;
        }
        else
        {
            ExtendedString_t next;
            next.text = moved;
            m_Lines.push_back(next);
        }
        m_Lines[uiLine].text = EditableLeft(text, uiBreak);
        m_bLayoutDirty = true;
    }
}

bool CGUIEditableText::UsesRightToLeftLayout() const
{
    return m_bRightToLeft && GetRightToLeftMode();
}

Qo_String CGUIEditableText::LogicalText()
{
    if (!m_bSingleLine && UsesRightToLeftLayout())
        return EditableJoined(LogicalLines());
    const Qo_String& shown = GetText();
    return m_bRightToLeft ? ArabicUnshapeText(shown, ARABIC_UNSHAPE_BASE_LETTERS) : shown;
}

std::vector<Qo_String> CGUIEditableText::LogicalLines() const
{
    const bool bShaped = UsesRightToLeftLayout();
    std::vector<Qo_String> lines;
    lines.reserve(m_Lines.size());
    for (const ExtendedString_t& line : m_Lines)
        lines.push_back(bShaped ? EditableLogicalLine(line.text) : line.text);
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

void CGUIEditableText::MeasureRightToLeft()
{
    ApplyFontSettings();
    // One presentation form per character, in logical order: the carets
    // count the characters as they were typed, not the ligatures drawn.
    const Qo_String form = ArabicUnshapeText(GetText(), ARABIC_UNSHAPE_PRESENTATION_FORMS);
    const unsigned uiLength = form.GetLength();
    // New carets stand behind the cursor until they are measured; carets
    // of removed characters have been taken out by the caller.
    const size_t uiWanted = static_cast<size_t>(uiLength) + 1;
    const size_t uiAt = std::min<size_t>(m_uiCursor, m_CaretPositions.size() - 1) + 1;
    if (m_CaretPositions.size() < uiWanted)
        m_CaretPositions.insert(m_CaretPositions.begin() + static_cast<std::ptrdiff_t>(uiAt),
                                uiWanted - m_CaretPositions.size(), 0.0f);
    else if (m_CaretPositions.size() > uiWanted)
        m_CaretPositions.resize(uiWanted);
    m_LeftToRightRuns.clear();
    MeasureRightToLeftLine(form, 0);
    UpdateWidth();
}

void CGUIEditableText::MeasureRightToLeftLine(const Qo_String& form, unsigned uiLineStart)
{
    const unsigned uiLength = form.GetLength();
    int levels[BIDI_MAX_LENGTH];
    BidiGetLevels(form, levels);
    const auto rightToLeft = [&](unsigned uiChar) {
        return uiChar < BIDI_MAX_LENGTH && BidiGetEmbeddingDirection(levels[uiChar]) == BIDI_R;
    };
    const auto prefixWidth = [&](unsigned uiCount) { return EditableWidthOf(EditableLeft(form, uiCount)); };
    float* pCarets = m_CaretPositions.data() + uiLineStart;
    unsigned uiChar = 0;
    while (uiChar < uiLength)
    {
        if (rightToLeft(uiChar))
        {
            // A character of no width keeps the caret where it was.
            const float fWidth = prefixWidth(uiChar + 1);
            if (fWidth != 0.0f)
                pCarets[uiChar + 1] = fWidth;
            ++uiChar;
            continue;
        }
        // A left-to-right run is drawn the other way round: its first
        // character stands furthest from the right end.
        unsigned uiEnd = uiChar;
        while (uiEnd < uiLength && !rightToLeft(uiEnd))
            ++uiEnd;
        for (unsigned k = 1; k <= uiEnd - uiChar; ++k)
            pCarets[uiChar + k] = prefixWidth(uiEnd - k + 1);
        LeftToRightRun_t run;
        run.uiStart = uiLineStart + uiChar;
        run.uiEnd = uiLineStart + uiEnd;
        m_LeftToRightRuns.push_back(run);
        uiChar = uiEnd;
    }
}

void CGUIEditableText::MeasureRightToLeftLines()
{
    m_LeftToRightRuns.clear();
    m_CaretPositions.clear();
    for (const ExtendedString_t& line : m_Lines)
    {
        const Qo_String form = EditablePerCharacterForm(line.text);
        const unsigned uiStart = static_cast<unsigned>(m_CaretPositions.size());
        m_CaretPositions.resize(static_cast<size_t>(uiStart) + form.GetLength() + 1, 0.0f);
        MeasureRightToLeftLine(form, uiStart);
    }
}

void CGUIEditableText::WrapRightToLeftLines(std::vector<Qo_String>& lines, unsigned uiLine)
{
    const float fRoom = m_fTextWidth;
    for (; uiLine < lines.size(); ++uiLine)
    {
        // The edges of the characters, measured from the line's logical
        // start, grow with every character.
        const Qo_String form = EditablePerCharacterForm(EditableShownLine(lines[uiLine]));
        const unsigned uiLength = form.GetLength();
        const auto edge = [&](unsigned uiChar) { return EditableWidthOf(EditableLeft(form, uiChar + 1)); };
        if (uiLength <= 1 || edge(uiLength - 1) <= fRoom)
            return;
        // The first character that reaches beyond the room.
        unsigned uiLow = 0;
        unsigned uiHigh = uiLength - 1;
        while (uiLow < uiHigh)
        {
            const unsigned uiMiddle = uiLow + (uiHigh - uiLow) / 2;
            if (edge(uiMiddle) > fRoom)
                uiHigh = uiMiddle;
            else
                uiLow = uiMiddle + 1;
        }
        const Qo_String text = lines[uiLine];
        const unsigned uiBreak = EditableBreakPoint(text, uiLow);
        if (uiBreak >= text.GetLength())
            return;
        lines[uiLine] = EditableLeft(text, uiBreak);
        if (uiLine + 1 < lines.size())
            lines[uiLine + 1] = EditableFrom(text, uiBreak) + lines[uiLine + 1];
        else
            lines.push_back(EditableFrom(text, uiBreak));
    }
}

void CGUIEditableText::LayOutRightToLeftLines(std::vector<Qo_String> lines, unsigned uiWrapFrom)
{
    ApplyFontSettings();
    WrapRightToLeftLines(lines, uiWrapFrom);
    m_Lines.assign(lines.size(), ExtendedString_t());
    for (size_t i = 0; i < lines.size(); ++i)
        m_Lines[i].text = EditableShownLine(lines[i]);
    m_bLayoutDirty = true;
    MeasureRightToLeftLines();
    UpdateHeight();
}

const CGUIEditableText::LeftToRightRun_t* CGUIEditableText::RunHolding(unsigned uiCaret) const
{
    for (const LeftToRightRun_t& run : m_LeftToRightRuns)
        if (run.uiStart < uiCaret && uiCaret <= run.uiEnd)
            return &run;
    return nullptr;
}

float CGUIEditableText::RightToLeftCaretX(unsigned uiCaret, bool bFarEnd)
{
    const float fRight = (m_pOwner != nullptr ? m_pOwner->GetCurrentAbsXPos() : 0.0f) + m_fXPos + m_fTextWidth;
    const LeftToRightRun_t* pRun = RunHolding(uiCaret);
    if (pRun == nullptr)
        return fRight - (m_fCursorWidth + m_CaretPositions[uiCaret]);
    // The far end of a run lies as far from the right end as its whole
    // width, which the run's first caret holds.
    if (bFarEnd && uiCaret == pRun->uiEnd)
        return fRight - (m_fCursorWidth + m_CaretPositions[pRun->uiStart + 1]);
    // Inside a run the carets are mirrored within it.
    return fRight - m_CaretPositions[pRun->uiStart + 1] +
           m_CaretPositions[pRun->uiStart + pRun->uiEnd - uiCaret + 1] -
           (m_fCursorWidth + m_CaretPositions[pRun->uiStart]);
}

CGUIEditableText::TextPosition_t CGUIEditableText::RightToLeftPositionAt(float fX, unsigned uiLine)
{
    // The point as its distance from the right end of the text.
    float fFromRight = m_fTextWidth - fX;
    if (m_fTextWidth > m_pOwner->GetWidth())
        fFromRight = m_fTextWidth - (fX - m_fXPos);
    const unsigned uiStart = LineStart(uiLine);
    const unsigned uiLength = LineLength(uiLine);
    std::vector<float> sorted(m_CaretPositions.begin() + uiStart, m_CaretPositions.begin() + uiStart + uiLength + 1);
    std::sort(sorted.begin(), sorted.end());
    unsigned uiColumn = uiLength;
    for (unsigned i = 0; i < uiLength; ++i)
    {
        if (fFromRight <= sorted[i] + (sorted[i + 1] - sorted[i]) / 2.0f)
        {
            uiColumn = i;
            break;
        }
    }
    // The runs are recorded by caret index.
    unsigned uiCaret = uiStart + uiColumn;
    m_bCaretAtFarEnd = false;
    // With several runs the first one that applies decides.
    for (const LeftToRightRun_t& run : m_LeftToRightRuns)
    {
        if (uiCaret == run.uiEnd && fFromRight >= sorted[uiColumn])
        {
            m_bCaretAtFarEnd = true;
            break;
        }
        if ((run.uiStart < uiCaret && uiCaret <= run.uiEnd) ||
            (uiCaret == run.uiStart && fFromRight > sorted[uiColumn]))
        {
            uiCaret = run.uiStart + run.uiEnd - uiCaret;
            break;
        }
    }
    TextPosition_t position;
    position.uiColumn = uiCaret - uiStart;
    position.uiLine = uiLine;
    return position;
}

void CGUIEditableText::JoinWithNext(unsigned uiLine)
{
    if (uiLine + 1 >= m_Lines.size())
        return;
    const unsigned uiStart = LineStart(uiLine);
    const unsigned uiLength = LineLength(uiLine);
    const float fShift = m_CaretPositions[uiStart + uiLength];
    const unsigned uiNext = uiStart + uiLength + 1;
    for (unsigned k = uiNext + 1; k <= uiNext + LineLength(uiLine + 1); ++k)
        m_CaretPositions[k] += fShift;
    m_CaretPositions.erase(m_CaretPositions.begin() + uiNext);
    m_Lines[uiLine].text = m_Lines[uiLine].text + m_Lines[uiLine + 1].text;
    m_Lines.erase(m_Lines.begin() + uiLine + 1);
    m_bLayoutDirty = true;
}

void CGUIEditableText::UpdateWidth()
{
    // A multi-line text keeps its wrapping width.
    if (!m_bSingleLine)
        return;
    float fWidth = m_fCursorWidth + m_CaretPositions.back();
    // A left-to-right run at the end of the line reaches furthest to the
    // left with its first character.
    if (UsesRightToLeftLayout())
        for (const LeftToRightRun_t& run : m_LeftToRightRuns)
            if (run.uiEnd == LastCaret())
            {
                fWidth = m_fCursorWidth + m_CaretPositions[run.uiStart + 1];
                break;
            }
    if (m_pOwner != nullptr && m_pOwner->GetWidth() > fWidth)
        fWidth = m_pOwner->GetWidth();
    CGUIText::SetTextWidth(fWidth);
}

void CGUIEditableText::UpdateHeight()
{
    if (!m_bSingleLine)
        CGUIText::SetTextHeight(static_cast<float>(m_Lines.size()) * LineDistance());
}

float CGUIEditableText::LineDistance()
{
    PrepareText();
    return m_fLineDistance;
}

void CGUIEditableText::KeepCaretsConsistent()
{
    if (!m_bSingleLine)
        return;
    const Qo_String& shown = GetText();
    const unsigned uiCharacters = UsesRightToLeftLayout() ? ArabicGetUnshapedLength(shown) : shown.GetLength();
    if (m_CaretPositions.size() == static_cast<size_t>(uiCharacters) + 1)
        return;
    const unsigned uiCursor = m_uiCursor;
    MeasureAll();
    SetCursor(uiCursor);
}

unsigned CGUIEditableText::GetLineCount() const
{
    return m_bSingleLine ? 1u : static_cast<unsigned>(m_Lines.size());
}

unsigned CGUIEditableText::CharactersOf(const ExtendedString_t& line) const
{
    // A drawn ligature stands for two typed characters.
    return UsesRightToLeftLayout() ? ArabicGetUnshapedLength(line.text) : line.text.GetLength();
}

unsigned CGUIEditableText::LineLength(unsigned uiLine) const
{
    if (m_bSingleLine)
        return LastCaret();
    return uiLine < m_Lines.size() ? CharactersOf(m_Lines[uiLine]) : 0u;
}

unsigned CGUIEditableText::LineStart(unsigned uiLine) const
{
    if (m_bSingleLine)
        return 0;
    unsigned uiStart = 0;
    for (unsigned i = 0; i < uiLine && i < m_Lines.size(); ++i)
        uiStart += CharactersOf(m_Lines[i]) + 1;
    return uiStart;
}

CGUIEditableText::TextPosition_t CGUIEditableText::PositionOfCaret(unsigned uiCaret) const
{
    TextPosition_t position;
    if (uiCaret >= m_CaretPositions.size())
        return position;
    if (m_bSingleLine)
    {
        position.uiColumn = uiCaret;
        return position;
    }
    unsigned uiStart = 0;
    for (unsigned i = 0; i < m_Lines.size(); ++i)
    {
        const unsigned uiLength = CharactersOf(m_Lines[i]);
        if (uiCaret <= uiStart + uiLength)
        {
            position.uiColumn = uiCaret - uiStart;
            position.uiLine = i;
            return position;
        }
        uiStart += uiLength + 1;
    }
    return position;
}

unsigned CGUIEditableText::CaretOf(unsigned uiColumn, unsigned uiLine) const
{
    if (m_bSingleLine)
        return std::min(uiColumn, LastCaret());
    if (uiLine >= m_Lines.size())
        return LastCaret();
    return LineStart(uiLine) + std::min(uiColumn, LineLength(uiLine));
}

unsigned CGUIEditableText::CaretOfTextIndex(unsigned uiIndex) const
{
    if (m_bSingleLine)
        return std::min(uiIndex, LastCaret());
    unsigned uiTextStart = 0;
    for (unsigned i = 0; i < m_Lines.size(); ++i)
    {
        const unsigned uiLength = CharactersOf(m_Lines[i]);
        if (uiIndex <= uiTextStart + uiLength)
            return uiTextStart + i + (uiIndex - uiTextStart);
        uiTextStart += uiLength;
    }
    return LastCaret();
}

CGUIEditableText::TextPosition_t CGUIEditableText::GetColumnLineOfTextIndex(unsigned uiIndex)
{
    TextPosition_t position;
    if (m_bSingleLine)
    {
        position.uiColumn = std::min(uiIndex, GetText().GetLength());
        return position;
    }
    unsigned uiTextStart = 0;
    for (unsigned i = 0; i < m_Lines.size(); ++i)
    {
        const unsigned uiLength = CharactersOf(m_Lines[i]);
        position.uiLine = i;
        if (uiIndex < uiTextStart + uiLength || i + 1 == m_Lines.size())
        {
            position.uiColumn = std::min(uiIndex - std::min(uiIndex, uiTextStart), uiLength);
            return position;
        }
        uiTextStart += uiLength;
    }
    return position;
}

// --- text ------------------------------------------------------------------------------

void CGUIEditableText::SetText(const Qo_String& text)
{
    if (UsesTextID())
    {
        // A shaped text is shaped again when it is set: it goes in as typed.
        const Qo_String typed = LogicalText();
        CGUIText::SetText(typed);
    }
    // The text as typed is compared: in password mode the shown one is
    // only its password characters, and a shaped one is in display order.
    // The shown string given back changes nothing either.
    const Qo_String typed = m_bPasswordMode ? m_RealText : LogicalText();
    if (text == typed || text == GetEditText())
        return;
    Empty();
    InsertText(text);
    UpdateWidth();
    UpdateHeight();
}

void CGUIEditableText::Empty()
{
    m_CaretPositions.assign(1, 0.0f);
    if (!m_bSingleLine)
        m_Lines.assign(1, ExtendedString_t());
    CGUIText::SetText(Qo_String());
    m_RealText = Qo_String();
    m_uiCursor = 0;
    m_uiSelectionStart = 0;
    m_uiSelectionEnd = 0;
}

void CGUIEditableText::SetPasswordMode(bool bOn)
{
    if (bOn == m_bPasswordMode)
        return;
    const Qo_String typed = GetEditText();
    Empty();
    m_bPasswordMode = bOn;
    InsertText(typed);
    UpdateWidth();
    UpdateHeight();
}

void CGUIEditableText::SetTextID(int iTextID)
{
    // The table's text is what is typed now.
    const bool bPasswordMode = m_bPasswordMode;
    m_bPasswordMode = false;
    m_RealText = Qo_String();
    CGUIText::SetTextID(iTextID);
    MeasureAll();
    SetPasswordMode(bPasswordMode);
}

void CGUIEditableText::SetFont(FontResource_t id)
{
    if (id == GetFont())
        return;
    CGUIText::SetFont(id);
    MeasureAll();
}

void CGUIEditableText::RemoveSoftHyphens(Qo_String&, unsigned) {}

void CGUIEditableText::PrepareText()
{
    if (m_bSingleLine)
    {
        CGUIText::PrepareText();
        return;
    }
    if (!m_bLayoutDirty)
        return;
    m_bLayoutDirty = false;
    m_bCut = false;
    ApplyFontSettings();
    if (m_Lines.empty())
        m_Lines.assign(1, ExtendedString_t());
    float fSpaceWidth = 0.0f;
    float fSpaceHeight = 0.0f;
    Gfx()->GetTextSize(Qo_String(" "), fSpaceWidth, fSpaceHeight);
    m_fLineDistance = fSpaceHeight * m_fLineSpacing;
    m_fMeasuredWidth = 0.0f;
    for (ExtendedString_t& line : m_Lines)
    {
        line.fWidth = 0.0f;
        line.fHeight = 0.0f;
        if (!line.text.IsEmpty())
            Gfx()->GetTextSize(line.text, line.fWidth, line.fHeight);
        m_fMeasuredWidth = std::max(m_fMeasuredWidth, line.fWidth);
    }
    m_fMeasuredHeight = static_cast<float>(m_Lines.size() - 1) * m_fLineDistance + fSpaceHeight;
}

Qo_String CGUIEditableText::GetEditText()
{
    return m_bPasswordMode ? m_RealText : GetText();
}

Qo_String CGUIEditableText::GetLine(unsigned uiLine)
{
    if (m_bSingleLine)
        return GetText();
    if (uiLine >= m_Lines.size())
        return Qo_String();
    // Callers count columns in it: a shaped line is given as typed, with
    // one character per caret step.
    return UsesRightToLeftLayout() ? EditableLogicalLine(m_Lines[uiLine].text) : m_Lines[uiLine].text;
}

void CGUIEditableText::InsertText(const Qo_String& text)
{
    if (text.IsEmpty())
        return;
    if (!m_bPasswordMode)
    {
        InsertShown(text);
        return;
    }
    const unsigned uiIndex = std::min(TextIndexOfCaret(m_uiCursor), m_RealText.GetLength());
    m_RealText = EditableLeft(m_RealText, uiIndex) + text + EditableFrom(m_RealText, uiIndex);
    Qo_String shown;
    for (unsigned i = 0; i < text.GetLength(); ++i)
        shown += m_PasswordCharacter;
    InsertShown(shown);
}

void CGUIEditableText::InsertShown(const Qo_String& text)
{
    ApplyFontSettings();
    if (!m_bSingleLine)
    {
        InsertIntoLines(text);
        return;
    }
    // Shaped text is edited in its logical order.
    const bool bWasRightToLeft = UsesRightToLeftLayout();
    const Qo_String shown = bWasRightToLeft ? LogicalText() : GetText();
    const unsigned uiColumn = std::min(m_uiCursor, shown.GetLength());
    const Qo_String line = EditableLeft(shown, uiColumn) + text + EditableFrom(shown, uiColumn);
    CGUIText::SetText(line);
    if (UsesRightToLeftLayout())
    {
        // The whole line is measured again. The carets follow the logical
        // order, so the cursor goes behind what was typed, as in
        // left-to-right text: the next character follows it in the text.
        if (!bWasRightToLeft)
            m_CaretPositions.assign(1, 0.0f);
        MeasureRightToLeft();
        SetCursor(uiColumn + text.GetLength());
        return;
    }
    MeasureInserted(line, 0, uiColumn, text.GetLength(), shown.GetLength());
    UpdateWidth();
    // Nothing is selected: the empty selection stands at the cursor.
    SetCursor(uiColumn + text.GetLength());
    KeepCaretsConsistent();
}

void CGUIEditableText::InsertIntoLines(const Qo_String& text)
{
    const TextPosition_t cursor = PositionOfCaret(m_uiCursor);
    if (GetRightToLeftMode())
    {
        // Shaped text is edited in its logical order and laid out anew.
        std::vector<Qo_String> lines = LogicalLines();
        const size_t uiLine = std::min<size_t>(cursor.uiLine, lines.size() - 1);
        Qo_String& line = lines[uiLine];
        const unsigned uiColumn = std::min(cursor.uiColumn, line.GetLength());
        unsigned uiIndex = uiColumn;
        for (size_t i = 0; i < uiLine; ++i)
            uiIndex += lines[i].GetLength();
        line = EditableLeft(line, uiColumn) + text + EditableFrom(line, uiColumn);
        const Qo_String whole = EditableJoined(lines);
        if (EditableIsShaped(whole))
        {
            InsertIntoRightToLeftLines(lines, whole, cursor.uiLine, uiIndex + text.GetLength(), text);
            return;
        }
    }
    const unsigned uiIndex = TextIndexOfCaret(m_uiCursor);
    const Qo_String whole = GetText();
    CGUIText::SetText(EditableLeft(whole, uiIndex) + text + EditableFrom(whole, uiIndex));

    const Qo_String old = m_Lines[cursor.uiLine].text;
    const Qo_String line = EditableLeft(old, cursor.uiColumn) + text + EditableFrom(old, cursor.uiColumn);
    m_Lines[cursor.uiLine].text = line;
    MeasureInserted(line, LineStart(cursor.uiLine), cursor.uiColumn, text.GetLength(), old.GetLength());
    m_bLayoutDirty = true;

    // A blank may let the first word of the line move back up.
    unsigned uiWrapped = cursor.uiLine;
    if (uiWrapped > 0 && text.Find(Qo_String(" "), 0, false) != 0xFFFFFFFFu)
    {
        --uiWrapped;
        JoinWithNext(uiWrapped);
    }
    WrapFrom(uiWrapped);
    UpdateHeight();
    SetCursor(CaretOfTextIndex(uiIndex + text.GetLength()));
}

void CGUIEditableText::InsertIntoRightToLeftLines(std::vector<Qo_String>& lines, const Qo_String& whole,
                                                  unsigned uiLine, unsigned uiBehind, const Qo_String& text)
{
    CGUIText::SetText(whole);
    // A blank may let the first word of the line move back up.
    unsigned uiWrapped = std::min<unsigned>(uiLine, static_cast<unsigned>(lines.size()) - 1);
    if (uiWrapped > 0 && text.Find(Qo_String(" "), 0, false) != 0xFFFFFFFFu)
    {
        --uiWrapped;
        lines[uiWrapped] += lines[uiWrapped + 1];
        lines.erase(lines.begin() + uiWrapped + 1);
    }
    LayOutRightToLeftLines(lines, uiWrapped);
    // The cursor follows what was typed, on whichever line wrapping put it.
    SetCursor(CaretOfTextIndex(uiBehind));
}

void CGUIEditableText::DeleteFromRightToLeftLines(unsigned uiFrom, unsigned uiTo)
{
    const TextPosition_t from = PositionOfCaret(uiFrom);
    const TextPosition_t to = PositionOfCaret(uiTo);
    const unsigned uiFromIndex = uiFrom - from.uiLine;
    // The cut is made in the logical lines: the part of the first line
    // before from and the part of the last from to on become one line.
    std::vector<Qo_String> lines = LogicalLines();
    lines[from.uiLine] = EditableLeft(lines[from.uiLine], from.uiColumn) + EditableFrom(lines[to.uiLine], to.uiColumn);
    lines.erase(lines.begin() + from.uiLine + 1, lines.begin() + to.uiLine + 1);
    // Text moves back up as in left-to-right text: the merged line joins
    // the line before it and, when it fits, takes the next one in.
    unsigned uiMerged = from.uiLine;
    if (uiMerged > 0)
    {
        --uiMerged;
        lines[uiMerged] += lines[uiMerged + 1];
        lines.erase(lines.begin() + uiMerged + 1);
    }
    ApplyFontSettings();
    const Qo_String merged = EditablePerCharacterForm(EditableShownLine(lines[uiMerged]));
    if (uiMerged + 1 < lines.size() && EditableWidthOf(merged) <= m_fTextWidth)
    {
        lines[uiMerged] += lines[uiMerged + 1];
        lines.erase(lines.begin() + uiMerged + 1);
    }
    const Qo_String whole = EditableJoined(lines);
    CGUIText::SetText(whole);
    if (UsesRightToLeftLayout())
    {
        LayOutRightToLeftLines(lines, uiMerged);
    }
    else
    {
        // Nothing shaped is left: the lines are laid out left to right.
        m_Lines.assign(lines.size(), ExtendedString_t());
        for (size_t i = 0; i < lines.size(); ++i)
            m_Lines[i].text = lines[i];
        m_LeftToRightRuns.clear();
        MeasureLinesLeftToRight();
        WrapFrom(uiMerged);
        UpdateHeight();
    }
    SetCursor(CaretOfTextIndex(uiFromIndex));
}

void CGUIEditableText::DeleteRange(unsigned uiFrom, unsigned uiTo)
{
    const Qo_String shown = GetText();
    if (shown.IsEmpty() || uiFrom >= uiTo || uiTo > LastCaret())
        return;
    if (m_bPasswordMode)
    {
        // The typed text loses what its password characters lose.
        const unsigned uiFromIndex = TextIndexOfCaret(uiFrom);
        const unsigned uiToIndex = TextIndexOfCaret(uiTo);
        m_RealText = EditableLeft(m_RealText, uiFromIndex) + EditableFrom(m_RealText, uiToIndex);
    }
    if (!m_bSingleLine)
    {
        DeleteFromLines(uiFrom, uiTo);
        return;
    }
    if (UsesRightToLeftLayout())
    {
        // The cut is made in the logical text; what remains is measured
        // again, or laid out left to right when nothing of it is shaped.
        const Qo_String logical = LogicalText();
        CGUIText::SetText(EditableLeft(logical, uiFrom) + EditableFrom(logical, uiTo));
        m_CaretPositions.erase(m_CaretPositions.begin() + uiFrom + 1, m_CaretPositions.begin() + uiTo + 1);
        m_uiCursor = uiFrom;
        if (UsesRightToLeftLayout())
            MeasureRightToLeft();
        else
            MeasureAll();
        SetCursor(uiFrom);
        return;
    }
    CGUIText::SetText(EditableLeft(shown, uiFrom) + EditableFrom(shown, uiTo));
    const float fRemoved = m_CaretPositions[uiTo] - m_CaretPositions[uiFrom];
    m_CaretPositions.erase(m_CaretPositions.begin() + uiFrom + 1, m_CaretPositions.begin() + uiTo + 1);
    for (size_t k = uiFrom + 1; k < m_CaretPositions.size(); ++k)
        m_CaretPositions[k] -= fRemoved;
    UpdateWidth();
    SetCursor(uiFrom);
    KeepCaretsConsistent();
}

void CGUIEditableText::DeleteFromLines(unsigned uiFrom, unsigned uiTo)
{
    if (UsesRightToLeftLayout())
    {
        DeleteFromRightToLeftLines(uiFrom, uiTo);
        return;
    }
    const TextPosition_t from = PositionOfCaret(uiFrom);
    const TextPosition_t to = PositionOfCaret(uiTo);
    const unsigned uiFromIndex = uiFrom - from.uiLine;
    const unsigned uiToIndex = uiTo - to.uiLine;
    const Qo_String whole = GetText();
    CGUIText::SetText(EditableLeft(whole, uiFromIndex) + EditableFrom(whole, uiToIndex));

    // The lines from the one of from to the one of to become one: the part
    // before from and the part from to on.
    const unsigned uiFromStart = LineStart(from.uiLine);
    const unsigned uiToStart = LineStart(to.uiLine);
    const unsigned uiToLength = LineLength(to.uiLine);
    const float fShift = m_CaretPositions[uiFromStart + from.uiColumn] - m_CaretPositions[uiToStart + to.uiColumn];
    for (unsigned k = uiToStart + to.uiColumn + 1; k <= uiToStart + uiToLength; ++k)
        m_CaretPositions[k] += fShift;
    m_CaretPositions.erase(m_CaretPositions.begin() + uiFromStart + from.uiColumn + 1,
                           m_CaretPositions.begin() + uiToStart + to.uiColumn + 1);
    m_Lines[from.uiLine].text =
        EditableLeft(m_Lines[from.uiLine].text, from.uiColumn) + EditableFrom(m_Lines[to.uiLine].text, to.uiColumn);
    m_Lines.erase(m_Lines.begin() + from.uiLine + 1, m_Lines.begin() + to.uiLine + 1);
    m_bLayoutDirty = true;

    // Text moves back up: the merged line joins the line before it (so an
    // emptied line never stays) and, when it fits, takes the next one in;
    // then it is wrapped again.
    unsigned uiMerged = from.uiLine;
    if (uiMerged > 0)
    {
        --uiMerged;
        JoinWithNext(uiMerged);
    }
    if (m_CaretPositions[LineStart(uiMerged) + LineLength(uiMerged)] <= m_fTextWidth)
        JoinWithNext(uiMerged);
    WrapFrom(uiMerged);
    UpdateHeight();
    SetCursor(CaretOfTextIndex(uiFromIndex));
}

void CGUIEditableText::DeleteText(unsigned uiFromColumn, unsigned uiToColumn, unsigned uiFromLine, unsigned uiToLine)
{
    DeleteRange(CaretOf(uiFromColumn, uiFromLine), CaretOf(uiToColumn, uiToLine));
}

void CGUIEditableText::DeleteSelection()
{
    DeleteRange(m_uiSelectionStart, m_uiSelectionEnd);
}

Qo_String CGUIEditableText::GetSelectedText()
{
    const Qo_String shown = UsesRightToLeftLayout() ? LogicalText() : GetText();
    if (!HasSelection())
        return Qo_String();
    const unsigned uiStart = TextIndexOfCaret(m_uiSelectionStart);
    const unsigned uiEnd = TextIndexOfCaret(m_uiSelectionEnd);
    if (uiStart >= shown.GetLength() || uiEnd <= uiStart)
        return Qo_String();
    return shown.GetSubString(uiStart, uiEnd - uiStart);
}

// --- cursor and selection --------------------------------------------------------------

void CGUIEditableText::SetCursor(unsigned uiIndex)
{
    m_uiCursor = std::min(uiIndex, LastCaret());
    m_uiSelectionStart = m_uiCursor;
    m_uiSelectionEnd = m_uiCursor;
}

void CGUIEditableText::SetCursor(unsigned uiColumn, unsigned uiLine)
{
    SetCursor(CaretOf(uiColumn, uiLine));
}

void CGUIEditableText::ExtendSelection(unsigned uiColumn, unsigned uiLine)
{
    const unsigned uiTarget = CaretOf(uiColumn, uiLine);
    if (uiTarget == m_uiCursor)
        return;
    // The end the cursor stands at follows it; an empty selection reaches
    // from the old cursor to the new one.
    unsigned uiAnchor = 0;
    bool bAtAnEnd = true;
    if (m_uiCursor == m_uiSelectionEnd)
        uiAnchor = m_uiSelectionStart;
    else if (m_uiCursor == m_uiSelectionStart)
        uiAnchor = m_uiSelectionEnd;
    else
        bAtAnEnd = false;
    if (bAtAnEnd)
    {
        m_uiSelectionStart = std::min(uiAnchor, uiTarget);
        m_uiSelectionEnd = std::max(uiAnchor, uiTarget);
    }
    m_uiCursor = uiTarget;
}

void CGUIEditableText::SetSelection(unsigned uiStart, unsigned uiEnd)
{
    if (uiEnd < uiStart || uiEnd > LastCaret())
        return;
    m_uiSelectionStart = uiStart;
    m_uiSelectionEnd = uiEnd;
}

void CGUIEditableText::ClearSelection()
{
    m_uiSelectionStart = m_uiCursor;
    m_uiSelectionEnd = m_uiCursor;
}

void CGUIEditableText::SelectAll()
{
    m_uiCursor = LastCaret();
    m_uiSelectionStart = 0;
    m_uiSelectionEnd = m_uiCursor;
}

CGUIEditableText::TextPosition_t CGUIEditableText::GetPositionAt(float fX, float fY)
{
    TextPosition_t position;
    if (m_pOwner == nullptr || m_CaretPositions.empty())
        return position;
    PrepareText();
    const float fOwnerX = m_pOwner->GetCurrentAbsXPos();
    const float fOwnerY = m_pOwner->GetCurrentAbsYPos();
    if (!m_bSingleLine)
    {
        const float fTop = GetAbsYPos() - fOwnerY;
        if (fY >= fTop && m_fLineDistance > 0.0f)
            position.uiLine = std::min(static_cast<unsigned>((fY - fTop) / m_fLineDistance), GetLineCount() - 1);
    }
    if (UsesRightToLeftLayout())
        return RightToLeftPositionAt(fX, position.uiLine);
    const unsigned uiStart = LineStart(position.uiLine);
    const unsigned uiLength = LineLength(position.uiLine);
    const float fLineX = fX - (GetLineAbsXPos(position.uiLine) - fOwnerX);
    // The first character whose middle lies right of the point.
    position.uiColumn = uiLength;
    for (unsigned i = 0; i < uiLength; ++i)
    {
        const float fLeft = m_CaretPositions[uiStart + i];
        const float fRight = m_CaretPositions[uiStart + i + 1];
        if (fLeft + (fRight - fLeft) / 2.0f > fLineX)
        {
            position.uiColumn = i;
            break;
        }
    }
    return position;
}

float CGUIEditableText::LineTop(unsigned uiLine)
{
    return GetAbsYPos() + (m_bSingleLine ? 0.0f : static_cast<float>(uiLine) * m_fLineDistance);
}

CGUIRect CGUIEditableText::CaretSpan(unsigned uiLine, unsigned uiFrom, unsigned uiTo)
{
    const float fX = GetLineAbsXPos(m_bSingleLine ? 0u : uiLine);
    const float fY = LineTop(uiLine);
    return CGUIRect(fX + m_CaretPositions[uiFrom], fY, fX + m_CaretPositions[uiTo], fY + m_fLineDistance);
}

CGUIRect CGUIEditableText::GetCursorRect()
{
    PrepareText();
    if (UsesRightToLeftLayout())
    {
        const float fX = RightToLeftCaretX(m_uiCursor, m_bCaretAtFarEnd);
        const float fY = LineTop(PositionOfCaret(m_uiCursor).uiLine);
        return CGUIRect(fX, fY, fX + m_fCursorWidth, fY + m_fLineDistance);
    }
    CGUIRect rect = CaretSpan(PositionOfCaret(m_uiCursor).uiLine, m_uiCursor, m_uiCursor);
    return CGUIRect(rect.x1, rect.y1, rect.x1 + m_fCursorWidth, rect.y2);
}

void CGUIEditableText::SetCursorVisible(bool bVisible)
{
    if (bVisible != m_bCursorVisible)
        ToggleCursor();
}

void CGUIEditableText::ToggleCursor()
{
    m_bCursorVisible = !m_bCursorVisible;
    if (m_pOwner != nullptr)
        Gfx()->InvalidateRect(GetCursorRect());
}

void CGUIEditableText::SetSelectionColor(Qo_UInt32 uiColor)
{
    SetColor(SELECTION_COLOR, uiColor);
}

// --- drawing ---------------------------------------------------------------------------

void CGUIEditableText::DoDraw()
{
    if (m_pOwner == nullptr)
        return;
    CGfxWrap* pGfx = Gfx();
    if (HasSelection())
    {
        PrepareText();
        pGfx->SetForegroundColor(GetColor(SELECTION_COLOR));
        if (UsesRightToLeftLayout())
        {
            // One rectangle per character: in right-to-left text the
            // selected characters need not stand side by side. The caret
            // at a line's end has no character behind it on that line.
            for (unsigned uiChar = m_uiSelectionStart; uiChar < m_uiSelectionEnd; ++uiChar)
            {
                const TextPosition_t position = PositionOfCaret(uiChar);
                if (position.uiColumn >= LineLength(position.uiLine))
                    continue;
                const float fY = LineTop(position.uiLine);
                const float fA = RightToLeftCaretX(uiChar, false);
                const float fB = RightToLeftCaretX(uiChar + 1, false);
                pGfx->FilledRect(CGUIRect(std::min(fA, fB), fY, std::max(fA, fB), fY + m_fLineDistance));
            }
        }
        else
        {
            // One rectangle per line, over the carets of the selection on it.
            const TextPosition_t first = PositionOfCaret(m_uiSelectionStart);
            const TextPosition_t last = PositionOfCaret(m_uiSelectionEnd);
            for (unsigned uiLine = first.uiLine; uiLine <= last.uiLine; ++uiLine)
            {
                const unsigned uiStart = LineStart(uiLine);
                const unsigned uiFrom = std::max(uiStart, m_uiSelectionStart);
                const unsigned uiTo = std::min(uiStart + LineLength(uiLine), m_uiSelectionEnd);
                if (uiFrom < uiTo)
                    pGfx->FilledRect(CaretSpan(uiLine, uiFrom, uiTo));
            }
        }
    }
    CGUIText::DoDraw();
    if (m_bCursorVisible)
    {
        pGfx->SetForegroundColor(GetColor(TEXT_COLOR_STANDARD));
        pGfx->FilledRect(GetCursorRect());
    }
}

// --- streaming -------------------------------------------------------------------------

void CGUIEditableText::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "TextTypeID", TT_EDITABLE_TEXT, EDITABLE_TEXT_CLASS_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    if (m_bPasswordMode)
    {
        // The text block holds what was typed, for a copy or a dialog file;
        // a dump of the running state keeps the secret out.
        const Qo_String shown = GetText();
        CGUIText::SetText(pWriter->IsRunTimeExport() ? Qo_String() : m_RealText);
        struct RestoreShown
        {
            CGUIEditableText& text;
            const Qo_String& shown;
            ~RestoreShown() { text.CGUIText::SetText(shown); }
        } restore{*this, shown};
        CGUIText::WriteToStream(false);
    }
    else
    {
        CGUIText::WriteToStream(false);
    }
    pWriter->WriteCommentTag("GUIEditableText");
    pWriter->WriteFloat(m_fCursorWidth, "CursorWidth");
    pWriter->WriteColor(GetColorOrProperty(SELECTION_COLOR), "SelectionColor");
    pWriter->WriteBool(m_bPasswordMode, "PasswordMode");
    pWriter->WriteString(m_PasswordCharacter, "PasswordCharacter");
    pWriter->WriteCommentTag("/GUIEditableText");
    WriteClassFooter(bWriteClassID);
}

void CGUIEditableText::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(EDITABLE_TEXT_CLASS_VERSION, EDITABLE_TEXT_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    float fCursorWidth = 0.0f;
    ColorOrProperty_t selection;
    bool bPasswordMode = false;
    Qo_String passwordCharacter;
    const auto readOwnValues = [&] {
        fCursorWidth = pReader->ReadFloat("CursorWidth");
        if (uiVersion >= 5)
            selection = pReader->ReadColor("SelectionColor");
        else
            selection = ColorOrProperty_t{0, pReader->ReadHex("SelectionColor")};
        bPasswordMode = pReader->ReadBool("PasswordMode");
        passwordCharacter = pReader->ReadString("PasswordCharacter");
    };
    if (uiVersion >= 3)
    {
        CGUIText::ReadFromStream();
        pReader->DeleteCommentTag("GUIEditableText");
        readOwnValues();
        pReader->DeleteCommentTag("/GUIEditableText");
    }
    else
    {
        readOwnValues();
        CGUIText::ReadFromStream();
    }
    m_fCursorWidth = fCursorWidth;
    SetColorOrProperty(SELECTION_COLOR, selection);
    SetRotation(0);
    m_PasswordCharacter = passwordCharacter.GetLength() > 1 ? passwordCharacter.GetSubString(0, 1) : passwordCharacter;
    // Without a character of its own every typed character would vanish
    // from the shown text, and the carets could not follow the typing.
    if (m_PasswordCharacter.IsEmpty())
        m_PasswordCharacter = Qo_String("*");
    // The block holds the typed text; the mode turns it into password
    // characters.
    m_bPasswordMode = false;
    m_RealText = Qo_String();
    // The block may bring another font or a text of the localisation
    // table, which the text setter does not measure.
    MeasureAll();
    SetPasswordMode(bPasswordMode);
}

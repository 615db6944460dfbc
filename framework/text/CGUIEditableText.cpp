#include "CGUIEditableText.h"

#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUIProperties.h"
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

CGfxWrap* Gfx()
{
    return CGUIComponentRegistry::GetInstance()->GetGfxWrap();
}

float WidthOf(const Qo_String& text)
{
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    Gfx()->GetTextSize(text, fWidth, fHeight);
    return fWidth;
}

// The first count characters (none for 0).
Qo_String Left(const Qo_String& text, unsigned uiCount)
{
    return uiCount == 0 ? Qo_String() : text.GetSubString(0, uiCount);
}

// The characters from the index on (none at or beyond the end).
Qo_String From(const Qo_String& text, unsigned uiIndex)
{
    return uiIndex >= text.GetLength() ? Qo_String() : text.GetSubString(uiIndex, 0);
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
    : CGUIText(other), m_CaretPositions(other.m_CaretPositions), m_uiCursor(other.m_uiCursor),
      m_uiSelectionStart(other.m_uiSelectionStart), m_uiSelectionEnd(other.m_uiSelectionEnd),
      m_fCursorWidth(other.m_fCursorWidth), m_bCursorVisible(other.m_bCursorVisible),
      m_bPasswordMode(other.m_bPasswordMode), m_PasswordCharacter(other.m_PasswordCharacter)
{
    SetColorEntry(SELECTION_COLOR, false, other.GetColor(SELECTION_COLOR), 0);
    m_fLineDistance = other.m_fLineDistance;
}

void CGUIEditableText::Setup(bool bMultiLine, float fWidth)
{
    SetTagName("GUIEditableText");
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
    MeasureInserted(shown, 0, shown.GetLength());
    UpdateWidth();
}

void CGUIEditableText::MeasureInserted(const Qo_String& line, unsigned uiColumn, unsigned uiCount)
{
    // Each character is measured together with the one before it, so that
    // kerning between the two moves its right edge.
    float fX = WidthOf(Left(line, uiColumn));
    const float fStart = fX;
    float fBefore = uiColumn > 0 ? WidthOf(line.GetCharAt(uiColumn - 1)) : 0.0f;
    std::vector<float> edges;
    edges.reserve(uiCount);
    for (unsigned i = 0; i < uiCount; ++i)
    {
        const unsigned uiIndex = uiColumn + i;
        const float fPair = uiIndex > 0 ? WidthOf(line.GetSubString(uiIndex - 1, 2)) : WidthOf(line.GetCharAt(0));
        fX += fPair - fBefore;
        fBefore = fPair - fBefore;
        edges.push_back(fX);
    }
    const float fShift = fX - fStart;
    for (size_t k = uiColumn + 1; k < m_CaretPositions.size(); ++k)
        m_CaretPositions[k] += fShift;
    m_CaretPositions.insert(m_CaretPositions.begin() + uiColumn + 1, edges.begin(), edges.end());
}

void CGUIEditableText::UpdateWidth()
{
    // A multi-line text keeps its wrapping width.
    if (!m_bSingleLine)
        return;
    float fWidth = m_fCursorWidth + m_CaretPositions.back();
    if (m_pOwner != nullptr && m_pOwner->GetWidth() > fWidth)
        fWidth = m_pOwner->GetWidth();
    CGUIText::SetTextWidth(fWidth);
}

void CGUIEditableText::KeepCaretsConsistent()
{
    if (m_CaretPositions.size() == static_cast<size_t>(GetText().GetLength()) + 1)
        return;
    const unsigned uiCursor = m_uiCursor;
    MeasureAll();
    SetCursor(uiCursor);
}

CGUIEditableText::TextPosition_t CGUIEditableText::PositionOfCaret(unsigned uiCaret) const
{
    TextPosition_t position;
    if (uiCaret < m_CaretPositions.size())
        position.uiColumn = uiCaret;
    return position;
}

unsigned CGUIEditableText::CaretOf(unsigned uiColumn, unsigned) const
{
    return std::min(uiColumn, LastCaret());
}

// --- text ------------------------------------------------------------------------------

void CGUIEditableText::SetText(const Qo_String& text)
{
    if (UsesTextID())
    {
        const Qo_String shown = GetText();
        CGUIText::SetText(shown);
    }
    if (text == GetText())
        return;
    m_CaretPositions.assign(1, 0.0f);
    CGUIText::SetText(Qo_String());
    m_uiCursor = 0;
    m_uiSelectionStart = 0;
    m_uiSelectionEnd = 0;
    InsertText(text);
    UpdateWidth();
}

void CGUIEditableText::SetTextID(int iTextID)
{
    CGUIText::SetTextID(iTextID);
    MeasureAll();
}

void CGUIEditableText::SetFont(FontResource_t id)
{
    if (id == GetFont())
        return;
    CGUIText::SetFont(id);
    MeasureAll();
}

void CGUIEditableText::RemoveSoftHyphens(Qo_String&, unsigned) {}

Qo_String CGUIEditableText::GetEditText()
{
    return GetText();
}

void CGUIEditableText::InsertText(const Qo_String& text)
{
    if (text.IsEmpty())
        return;
    ApplyFontSettings();
    const Qo_String shown = GetText();
    const unsigned uiColumn = std::min(m_uiCursor, shown.GetLength());
    const Qo_String line = Left(shown, uiColumn) + text + From(shown, uiColumn);
    CGUIText::SetText(line);
    MeasureInserted(line, uiColumn, text.GetLength());
    UpdateWidth();
    // Nothing is selected: the empty selection stands at the cursor.
    SetCursor(uiColumn + text.GetLength());
    KeepCaretsConsistent();
}

void CGUIEditableText::DeleteRange(unsigned uiFrom, unsigned uiTo)
{
    const Qo_String shown = GetText();
    if (shown.IsEmpty() || uiFrom >= uiTo || uiTo > shown.GetLength())
        return;
    CGUIText::SetText(Left(shown, uiFrom) + From(shown, uiTo));
    const float fRemoved = m_CaretPositions[uiTo] - m_CaretPositions[uiFrom];
    m_CaretPositions.erase(m_CaretPositions.begin() + uiFrom + 1, m_CaretPositions.begin() + uiTo + 1);
    for (size_t k = uiFrom + 1; k < m_CaretPositions.size(); ++k)
        m_CaretPositions[k] -= fRemoved;
    UpdateWidth();
    SetCursor(uiFrom);
    KeepCaretsConsistent();
}

void CGUIEditableText::DeleteSelection()
{
    DeleteRange(m_uiSelectionStart, m_uiSelectionEnd);
}

Qo_String CGUIEditableText::GetSelectedText()
{
    const Qo_String& shown = GetText();
    if (!HasSelection() || m_uiSelectionStart >= shown.GetLength())
        return Qo_String();
    return shown.GetSubString(m_uiSelectionStart, m_uiSelectionEnd - m_uiSelectionStart);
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

CGUIEditableText::TextPosition_t CGUIEditableText::GetPositionAt(float fX, float)
{
    TextPosition_t position;
    if (m_pOwner == nullptr)
        return position;
    // Measured from the line's left edge, which scrolling and alignment move.
    const float fX0 = fX - (GetLineAbsXPos(0) - m_pOwner->GetCurrentAbsXPos());
    const unsigned uiLast = LastCaret();
    unsigned uiCaret = 0;
    while (uiCaret < uiLast && (m_CaretPositions[uiCaret] + m_CaretPositions[uiCaret + 1]) / 2.0f <= fX0)
        ++uiCaret;
    position.uiColumn = uiCaret;
    return position;
}

CGUIRect CGUIEditableText::GetCursorRect()
{
    PrepareText();
    const float fX = GetLineAbsXPos(0) + m_CaretPositions[m_uiCursor];
    const float fY = GetAbsYPos();
    return CGUIRect(fX, fY, fX + m_fCursorWidth, fY + m_fLineDistance);
}

void CGUIEditableText::SetCursorVisible(bool bVisible)
{
    if (bVisible == m_bCursorVisible)
        return;
    m_bCursorVisible = bVisible;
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
        const float fLineX = GetLineAbsXPos(0);
        const float fY = GetAbsYPos();
        pGfx->SetForegroundColor(GetColor(SELECTION_COLOR));
        pGfx->FilledRect(CGUIRect(fLineX + m_CaretPositions[m_uiSelectionStart], fY,
                                  fLineX + m_CaretPositions[m_uiSelectionEnd], fY + m_fLineDistance));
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
    CGUIText::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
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
    m_bPasswordMode = bPasswordMode;
    // The block may bring another font or a text of the localisation
    // table, which the text setter does not measure.
    MeasureAll();
}

#ifndef CGUIEDITABLETEXT_H
#define CGUIEDITABLETEXT_H

#include "CGUIRect.h"
#include "CGUIText.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUIObject;

// A text that can be edited: besides what every text has it keeps a cursor,
// a selection and the x offset of every caret position, and it paints the
// selection behind and the cursor over the text. It draws nothing on its
// own: the control that owns it turns input into the operations below and
// paints it from its own DoDraw.
//
// A caret index counts every character of a line and one more for the
// position after its last; the caret positions hold, per index, the
// distance from the line's left edge. Cursor and selection are caret
// indices, the selection start never behind its end. The caret layout is
// that of one line from left to right: line breaking while typing, the
// password mode and right-to-left carets are not part of it yet (a text
// whose display string comes out of shaping with another length than was
// typed is measured anew from its start).
class CGUIEditableText : public CGUIText
{
  public:
    // A caret as (column, line); a single-line text has only line 0.
    struct TextPosition_t
    {
        unsigned uiColumn = 0;
        unsigned uiLine = 0;
    };

    // The colour slot of the selection background, after the four state
    // colours of every text.
    static constexpr unsigned SELECTION_COLOR = 4;

    // fWidth is the wrapping width of a multi-line text; a single-line text
    // is as wide as its characters and the cursor (at least as wide as its
    // owner). The selection colour is the highlight colour property's value
    // at this moment, as a fixed colour.
    CGUIEditableText(CGUIObject* pOwner, const Qo_String& text, float fX, float fY, float fWidth, bool bMultiLine);
    CGUIEditableText(CGUIObject* pOwner, int iTextID, float fX, float fY, float fWidth, bool bMultiLine);
    // The selection colour becomes a fixed colour; the owner is not copied.
    CGUIEditableText(const CGUIEditableText& other);
    CGUIEditableText& operator=(const CGUIEditableText&) = delete;

    // --- overrides of CGUIText ---------------------------------------------

    ~CGUIEditableText() override;
    // Selection background, the text, then the cursor when it is shown.
    void DoDraw() override;
    // A new font measures every caret anew; the cursor goes to the start.
    void SetFont(FontResource_t id) override;
    // A text of the localisation table becomes literal first. A text that
    // differs replaces the whole text, with the cursor behind it.
    void SetText(const Qo_String& text) override;
    using CGUIText::SetText;
    // The caret positions follow the new text; the cursor goes to the start.
    void SetTextID(int iTextID) override;
    CGUIText* Clone() const override;
    // An edited text keeps "\-" as it was typed.
    void RemoveSoftHyphens(Qo_String& text, unsigned uiOffset) override;
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // --- new virtual operation ---------------------------------------------

    // The text as it was typed.
    virtual Qo_String GetEditText();

    // --- editing -----------------------------------------------------------

    // At the cursor, which follows the inserted text with the (empty)
    // selection; a selection is the caller's to remove first. An empty text
    // changes nothing.
    void InsertText(const Qo_String& text);
    // The characters between the caret indices from < to; nothing for an
    // empty range or one beyond the text. Cursor and selection collapse at
    // from.
    void DeleteRange(unsigned uiFrom, unsigned uiTo);
    void DeleteSelection();

    // --- cursor and selection ---------------------------------------------

    // Clamped to the last caret; the selection collapses there.
    void SetCursor(unsigned uiIndex);
    // The column is clamped to the line.
    void SetCursor(unsigned uiColumn, unsigned uiLine);
    // Moves the cursor there; the end of the selection the cursor stood at
    // follows it, the other end stays.
    void ExtendSelection(unsigned uiColumn, unsigned uiLine);
    void ClearSelection();
    // The cursor goes to the end.
    void SelectAll();
    bool HasSelection() const { return m_uiSelectionStart != m_uiSelectionEnd; }
    TextPosition_t GetCursorPosition() const { return PositionOfCaret(m_uiCursor); }
    TextPosition_t GetSelectionStart() const { return PositionOfCaret(m_uiSelectionStart); }
    TextPosition_t GetSelectionEnd() const { return PositionOfCaret(m_uiSelectionEnd); }
    Qo_String GetSelectedText();
    // The caret nearest to the point, relative to the owner: the first one
    // whose character's middle lies right of x, the one after the last
    // character beyond them all. (0, 0) without an owner.
    TextPosition_t GetPositionAt(float fX, float fY);
    // Absolute: at the cursor's caret, the cursor width wide, the line
    // height high.
    CGUIRect GetCursorRect();
    float GetCursorWidth() const { return m_fCursorWidth; }
    // A change repaints the cursor's area.
    void SetCursorVisible(bool bVisible);
    bool IsCursorVisible() const { return m_bCursorVisible; }
    void SetSelectionColor(Qo_UInt32 uiColor);
    const std::vector<float>& GetCaretPositions() const { return m_CaretPositions; }

  private:
    void Setup(bool bMultiLine, float fWidth);
    // Every caret from the start of the text, as the insertion of the whole
    // text measures them; cursor and selection go to the start.
    void MeasureAll();
    // The carets of the uiCount characters that stand at uiColumn of the
    // line, each measured with the character before it; the carets behind
    // them move by the width they take.
    void MeasureInserted(const Qo_String& line, unsigned uiColumn, unsigned uiCount);
    // The cursor width beyond the last caret, at least the owner's width.
    void UpdateWidth();
    // Shaping may give the display string another length than the text
    // that was typed; then the carets are measured anew.
    void KeepCaretsConsistent();
    unsigned LastCaret() const { return static_cast<unsigned>(m_CaretPositions.size()) - 1; }
    TextPosition_t PositionOfCaret(unsigned uiCaret) const;
    unsigned CaretOf(unsigned uiColumn, unsigned uiLine) const;

    std::vector<float> m_CaretPositions;
    unsigned m_uiCursor;
    unsigned m_uiSelectionStart;
    unsigned m_uiSelectionEnd;
    float m_fCursorWidth;
    bool m_bCursorVisible;
    // Kept as streamed; the mode itself is not applied yet.
    bool m_bPasswordMode;
    Qo_String m_PasswordCharacter;
};

#endif // CGUIEDITABLETEXT_H

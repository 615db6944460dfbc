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
// A caret index counts every character of every line and one more per line
// for the position after its last; the caret positions hold, per index, the
// distance from its line's left edge. The caret after a line's last
// character and the one before the next line's first stand for the same
// place in the text. Cursor and selection are caret indices, the selection
// start never behind its end.
//
// A multi-line text is one paragraph that the text wraps itself into lines
// of its text width while it is edited; its string is the concatenation of
// its lines. A single-line text has one line, as wide as its characters.
// In password mode the text shows one password character per typed
// character and keeps what was typed apart; the streams get the typed text,
// except a run-time export, which gets an empty one.
//
// In right-to-left mode a shaped text keeps one caret per character of its
// logical text, and each caret holds its distance from its line's right end;
// the left-to-right runs inside the lines are recorded by caret index,
// because their carets run the other way. A multi-line text then holds its
// lines shaped and in display order, each shaped on its own, and is edited
// and wrapped in their logical order.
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

    // The text as it was typed: in password mode the text behind the
    // password characters.
    virtual Qo_String GetEditText();
    // A multi-line text keeps the lines it wrapped itself and only measures
    // them; a single-line text lays out as every text does.
    void PrepareText() override;

    // --- editing -----------------------------------------------------------

    // At the cursor, which follows the inserted text with the (empty)
    // selection; a selection is the caller's to remove first. An empty text
    // changes nothing.
    void InsertText(const Qo_String& text);
    // The characters between the caret indices from < to; nothing for an
    // empty range or one beyond the text. Cursor and selection collapse at
    // from.
    void DeleteRange(unsigned uiFrom, unsigned uiTo);
    // The range between two positions.
    void DeleteText(unsigned uiFromColumn, unsigned uiToColumn, unsigned uiFromLine, unsigned uiToLine);
    void DeleteSelection();

    // --- cursor and selection ---------------------------------------------

    // Clamped to the last caret; the selection collapses there.
    void SetCursor(unsigned uiIndex);
    // The column is clamped to the line.
    void SetCursor(unsigned uiColumn, unsigned uiLine);
    // Moves the cursor there; the end of the selection the cursor stood at
    // follows it, the other end stays.
    void ExtendSelection(unsigned uiColumn, unsigned uiLine);
    // Ignored when the end lies before the start or beyond the text.
    void SetSelection(unsigned uiStart, unsigned uiEnd);
    void ClearSelection();
    // The cursor goes to the end.
    void SelectAll();
    bool HasSelection() const { return m_uiSelectionStart != m_uiSelectionEnd; }
    TextPosition_t GetCursorPosition() const { return PositionOfCaret(m_uiCursor); }
    TextPosition_t GetSelectionStart() const { return PositionOfCaret(m_uiSelectionStart); }
    TextPosition_t GetSelectionEnd() const { return PositionOfCaret(m_uiSelectionEnd); }
    // After the last character.
    TextPosition_t GetLastPosition() const { return PositionOfCaret(LastCaret()); }
    Qo_String GetSelectedText();
    // A single-line text's whole string; a line of a multi-line text, empty
    // beyond the last (a shaped line in logical order with its base letters,
    // so that its length counts its columns; GetLines holds it as drawn).
    Qo_String GetLine(unsigned uiLine);
    unsigned GetLineCount() const;
    // For an index into the whole string: the line that holds that
    // character and its column there (the end of the text on the last line).
    TextPosition_t GetColumnLineOfTextIndex(unsigned uiIndex);
    // The nearest caret to a point relative to the owner: the line by its
    // height, the column by the middles of the line's characters.
    TextPosition_t GetPositionAt(float fX, float fY);
    // Absolute: at the cursor's caret, the cursor width wide, the line
    // height high.
    CGUIRect GetCursorRect();
    float GetCursorWidth() const { return m_fCursorWidth; }
    // A change repaints the cursor's area.
    void SetCursorVisible(bool bVisible);
    // Shows a hidden cursor and hides a shown one, repainting its area.
    void ToggleCursor();
    bool IsCursorVisible() const { return m_bCursorVisible; }
    void SetSelectionColor(Qo_UInt32 uiColor);
    const std::vector<float>& GetCaretPositions() const { return m_CaretPositions; }

    // --- password mode -----------------------------------------------------

    // The shown text is typed anew, as password characters or back as the
    // text behind them; cursor and selection go to its end.
    void SetPasswordMode(bool bOn);
    bool IsPasswordMode() const { return m_bPasswordMode; }
    const Qo_String& GetPasswordCharacter() const { return m_PasswordCharacter; }

  private:
    // A left-to-right run inside right-to-left text: its characters stand
    // from caret uiStart up to caret uiEnd.
    struct LeftToRightRun_t
    {
        unsigned uiStart = 0;
        unsigned uiEnd = 0;
    };

    void Setup(bool bMultiLine, float fWidth);
    // Carets measured from the right end: right-to-left mode is on and the
    // text came out of shaping.
    bool UsesRightToLeftLayout() const;
    // The text in logical order with its base letters, as it was typed.
    Qo_String LogicalText();
    // The lines in logical order with their base letters (at least one).
    std::vector<Qo_String> LogicalLines() const;
    // Every caret of the right-to-left single line measured again, the runs
    // recorded anew and the text width set.
    void MeasureRightToLeft();
    // The carets of one line after the one at uiLineStart, from the line's
    // per-character form; its left-to-right runs are added to the record.
    void MeasureRightToLeftLine(const Qo_String& form, unsigned uiLineStart);
    // All carets and runs of the shaped lines, from their drawn forms.
    void MeasureRightToLeftLines();
    // As WrapFrom, on logical lines measured in their per-character forms.
    void WrapRightToLeftLines(std::vector<Qo_String>& lines, unsigned uiLine);
    // The logical lines wrapped from uiWrapFrom on, shaped into the line
    // list and measured.
    void LayOutRightToLeftLines(std::vector<Qo_String> lines, unsigned uiWrapFrom);
    // The logical lines with the text inserted at the cursor on uiLine; the
    // whole is their concatenation, and uiBehind the place in it behind the
    // inserted text, where the cursor goes.
    void InsertIntoRightToLeftLines(std::vector<Qo_String>& lines, const Qo_String& whole, unsigned uiLine,
                                    unsigned uiBehind, const Qo_String& text);
    void DeleteFromRightToLeftLines(unsigned uiFrom, unsigned uiTo);
    // The run whose characters hold the caret (start < caret <= end), null
    // when none does.
    const LeftToRightRun_t* RunHolding(unsigned uiCaret) const;
    // The absolute x of a caret in right-to-left text, the cursor's width
    // left of it.
    float RightToLeftCaretX(unsigned uiCaret, bool bFarEnd);
    TextPosition_t RightToLeftPositionAt(float fX, unsigned uiLine);
    // No character, one caret, one empty line of a multi-line text.
    void Empty();
    // The characters as they are shown.
    void InsertShown(const Qo_String& text);
    // Every caret from the start of the text (a multi-line text wrapped
    // anew); cursor and selection go to the start.
    void MeasureAll();
    // The carets of every line of left-to-right text.
    void MeasureLinesLeftToRight();
    // The carets of the uiCount characters that stand at uiColumn of the
    // line that begins at caret uiLineStart and was uiOldLength characters
    // long, each measured with the character before it; the carets behind
    // them on that line move by the width they take.
    void MeasureInserted(const Qo_String& line, unsigned uiLineStart, unsigned uiColumn, unsigned uiCount,
                         unsigned uiOldLength);
    void InsertIntoLines(const Qo_String& text);
    void DeleteFromLines(unsigned uiFrom, unsigned uiTo);
    // Moves what lies beyond the text width to the front of the next line
    // (made when there is none), line after line, until a line fits. A line
    // keeps at least one character, so a character wider than the text
    // stays alone on its line and wrapping always ends.
    void WrapFrom(unsigned uiLine);
    // Appends the next line to this one.
    void JoinWithNext(unsigned uiLine);
    // The cursor width beyond the last caret, at least the owner's width.
    void UpdateWidth();
    // A multi-line text is as high as its lines.
    void UpdateHeight();
    float LineDistance();
    // Shaping may give the display string another length than the text
    // that was typed; then the carets are measured anew.
    void KeepCaretsConsistent();
    unsigned LastCaret() const { return static_cast<unsigned>(m_CaretPositions.size()) - 1; }
    // The caret positions a line has after its start.
    unsigned CharactersOf(const ExtendedString_t& line) const;
    unsigned LineLength(unsigned uiLine) const;
    // Absolute.
    float LineTop(unsigned uiLine);
    unsigned LineStart(unsigned uiLine) const;
    TextPosition_t PositionOfCaret(unsigned uiCaret) const;
    unsigned CaretOf(unsigned uiColumn, unsigned uiLine) const;
    // The place in the whole string a caret stands for.
    unsigned TextIndexOfCaret(unsigned uiCaret) const { return uiCaret - PositionOfCaret(uiCaret).uiLine; }
    // The caret of a place in the whole string; at a line's end the end of
    // that line rather than the start of the next.
    unsigned CaretOfTextIndex(unsigned uiIndex) const;
    // The absolute rectangle of the carets from uiFrom to uiTo on a line.
    CGUIRect CaretSpan(unsigned uiLine, unsigned uiFrom, unsigned uiTo);

    std::vector<LeftToRightRun_t> m_LeftToRightRuns;
    // The hit test put the cursor at the far end of a left-to-right run.
    bool m_bCaretAtFarEnd;
    std::vector<float> m_CaretPositions;
    unsigned m_uiCursor;
    unsigned m_uiSelectionStart;
    unsigned m_uiSelectionEnd;
    float m_fCursorWidth;
    bool m_bCursorVisible;
    bool m_bPasswordMode;
    // What was typed in password mode; empty otherwise.
    Qo_String m_RealText;
    Qo_String m_PasswordCharacter;
};

#endif // CGUIEDITABLETEXT_H

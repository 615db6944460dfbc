#ifndef CGUIMULTILINEEDIT_H
#define CGUIMULTILINEEDIT_H

#include "CGUIEditableText.h"
#include "CGUIScrollView.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>
#include <utility>
#include <vector>

class CGUIEvent;
class CGUITextContainer;

// A scrollable text box of many lines, editable or only for reading (the
// editor's console fills one line by line). Its scrolled container holds
// one text container with an editable text per line; a line may wrap into
// several rows. The edit moves cursor and selection across its lines,
// splits and joins them, pastes texts with line feeds, keeps the cursor in
// view and blinks it while it has the focus. It takes the keyboard through
// its user-event callback, before any typed key callback, so that no key
// leaves it.
//
// The selection spans the lines first .. last; the lines between are
// selected whole, the two ends partly, each by its own editable text. The
// anchor is the fixed end, in the line where the extension started; the
// current line holds the cursor and the moving end.
class CGUIMultiLineEdit : public CGUIScrollView
{
  public:
    using Position_t = CGUIEditableText::TextPosition_t;

    CGUIMultiLineEdit(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const Qo_String& text, bool bWordWrap, bool bEditable,
                      const ObjectHandle_t& objectID);
    CGUIMultiLineEdit(const CGUIMultiLineEdit&) = delete;
    CGUIMultiLineEdit& operator=(const CGUIMultiLineEdit&) = delete;

    // --- overrides, in their fixed order ------------------------------------

    // The blink stops before the lines go.
    ~CGUIMultiLineEdit() override;
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Selects the whole current line.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    // Inside the viewport only: places the cursor, with shift extends the
    // selection.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Extends the selection; outside the viewport one line per event.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    void GetFocus() override;
    void LoseFocus() override;
    // Keys, their releases and characters.
    bool DoUserEvent(const CGUIEvent& event) override;
    bool RemoveObject(CGUIObject* pObject) override;
    // The blink: the current line's cursor shows and hides by turns.
    void DoAnimate(const float& factor) override;
    // AUTOMATIC is refused: the old policy stays.
    void SetVerticalScrollbarPolicy(int iPolicy) override;
    void SetHorizontalScrollbarPolicy(int iPolicy) override;
    // The edit scrolls to its cursor instead.
    void ScrollToFocussed() override;

    // --- text --------------------------------------------------------------

    // One line per piece between line feeds; cursor and selection go to the
    // start.
    void SetText(const Qo_String& text);
    // The lines joined by single line feeds.
    Qo_String GetText() const;
    // At the cursor, in place of the selection; line feeds make new lines.
    void InsertText(const Qo_String& text);
    // At the end of the last line; a selection is given up, not deleted.
    void AppendText(const Qo_String& text);
    void SetTextColors(Qo_UInt32 uiStandard, Qo_UInt32 uiHighlighted, Qo_UInt32 uiGrayedOut, Qo_UInt32 uiPressed);
    void SetSelectionColor(Qo_UInt32 uiColor);

    // --- selection and cursor -------------------------------------------------

    bool HasSelection() const;
    void ClearSelection();
    void DeleteSelection();
    // Scrolls as far as needed to bring the cursor into the viewport.
    void ScrollToCursor();

    // --- plain accessors -----------------------------------------------------

    CGUITextContainer* GetTextContainer() const { return m_pTextContainer; }
    unsigned GetLineCount() const;
    // Null beyond the last line.
    CGUIEditableText* GetLine(unsigned uiLine) const;
    unsigned GetCurrentLine() const { return m_uiCurrentLine; }
    unsigned GetSelectionFirstLine() const { return m_uiFirstLine; }
    unsigned GetSelectionLastLine() const { return m_uiLastLine; }
    Position_t GetAnchor() const { return m_Anchor; }
    bool IsWordWrapEnabled() const { return m_bWordWrap; }
    bool IsEditable() const { return m_bEditable; }
    FontResource_t GetFontID() const { return m_FontID; }
    float GetFontSpacing() const { return m_fFontSpacing; }
    Qo_UInt32 GetTextColor(unsigned uiSlot) const { return uiSlot < 4 ? m_auiTextColors[uiSlot] : 0; }
    Qo_UInt32 GetSelectionColor() const { return m_uiSelectionColor; }

  private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();

    enum Direction_t
    {
        BACKWARD,
        FORWARD
    };

    // A new line with the edit's font, spacing and colours; null without
    // text container or clipping container.
    std::unique_ptr<CGUIEditableText> MakeLine(const Qo_String& text, float fY) const;
    CGUIEditableText* CurrentLine() const { return GetLine(m_uiCurrentLine); }
    // The lines behind the current one stack below it.
    void RestackAfterCurrent();
    // The geometry of the edit's parts as the next redraw will have it, so
    // that cursor rectangles and hit tests see the scroll position just set.
    void UpdatePartGeometry();

    void StartBlink();
    // Every line's cursor hides; the current one shows again when asked.
    // The blink stops.
    void HideCursor(bool bShowCurrent);

    // The moving end of the selection to the position of line uiLine.
    void ExtendSelectionTo(unsigned uiLine, const Position_t& position);
    // The line's selection from one position to the other; the cursor at
    // the second.
    // The text goes to the line's end; the cursor stands where it joins.
    static void AppendAtJoin(CGUIEditableText& line, const Qo_String& text);
    static void SelectInLine(CGUIEditableText& line, const Position_t& from, const Position_t& to);
    // The line's caret nearest to a point of the text container.
    Position_t PositionAt(unsigned uiLine, float fX, float fY) const;
    // The line whose extent holds the absolute y; below all the last,
    // above all line 0.
    unsigned LineUnder(float fY) const;
    // The cursor rectangle of the current line in text-container
    // coordinates.
    CGUIRect CursorInContainer() const;

    bool HandleKeyDown(int iKey, bool bShift);
    bool HandleCharacter(int iCharacter);
    void SplitLine();
    void DeleteBackward();
    void DeleteForward();
    void CopySelection();
    void SelectAllLines();
    void MoveHorizontally(Direction_t direction, bool bShift);
    void MoveVertically(Direction_t direction, bool bShift);
    void MoveToLineEnd(Direction_t direction, bool bShift);
    void MovePage(Direction_t direction, bool bShift);
    // Adds the offsets to the bars' values; a missing bar is skipped.
    void ScrollBy(float fDx, float fDy);
    // The text container's size to its lines and the view to the cursor; where uiKept is not 0, the lines
    // before uiKept are those the last append measured, unchanged since (see m_Measured).
    void FitAndScrollToCursor(unsigned uiKept);

    // The text container among the children after a read; a stand-in that
    // the factory made for it gives way to a real one.
    void FindTextContainer();

    bool m_bWordWrap;
    unsigned m_uiCurrentLine;
    unsigned m_uiFirstLine;
    unsigned m_uiLastLine;
    Position_t m_Anchor;
    FontResource_t m_FontID;
    float m_fFontSpacing;
    Qo_UInt32 m_auiTextColors[4];
    Qo_UInt32 m_uiSelectionColor;
    bool m_bEditable;
    CGUITextContainer* m_pTextContainer;

    // What the last append measured of the lines before the last one: their widest right and lowest
    // bottom, with the line count and last line it saw and the view's width, so that the next append
    // measures only the lines it changed. Any other change of the text measures every line again.
    struct Measured_t
    {
        bool bKnown = false;
        unsigned uiLines = 0;
        const CGUIEditableText* pLast = nullptr;
        float fViewWidth = 0.0f;
        float fRight = 0.0f;
        float fBottom = 0.0f;
    };
    Measured_t m_Measured;
    // While an append runs, the lines before this one are those m_Measured holds; otherwise 0.
    unsigned m_uiAppendKept = 0;
    // The lines whose cursor this edit showed, by index and line, so that hiding them need not visit every
    // line; where one is no longer found at its index, every line is hidden.
    std::vector<std::pair<unsigned, const CGUIEditableText*>> m_ShownCursors;
};

#endif // CGUIMULTILINEEDIT_H

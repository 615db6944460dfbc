#ifndef CGUIEDIT_H
#define CGUIEDIT_H

#include "CGUIObject.h"
#include "CGUISubject.h"
#include "Qo_String.h"

#include <memory>

class CGUIEditableText;
class CGUIObserver;

// The control in which one line of text is typed. It owns a single-line
// editable text, takes only the characters of its character set and at
// most MaxLength of them, keeps the cursor in view by moving the text
// inside itself, and tells its value observers and the data pool of every
// change of the text. Keys move the cursor, select with shift and delete;
// the pointer places the cursor and selects; while the edit has the focus
// its cursor blinks. The on-screen keyboard calls the key and character
// handlers directly.
class CGUIEdit : public CGUIObject
{
  public:
    // The characters typing may insert; ASCII only for the filters.
    enum AcceptedCharSet_t
    {
        AC_ALL = 0,
        // Letters and the space.
        AC_LETTERS = 1,
        AC_DIGITS = 2,
        // Letters, digits and the space.
        AC_ALPHANUMERIC = 3
    };

    // The text starts at (0, 0), centred vertically.
    CGUIEdit(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth, const float& fHeight,
             const Qo_String& text, int iAcceptedCharSet, const ObjectHandle_t& objectID);
    // For streaming: an empty text, every character accepted.
    CGUIEdit();
    CGUIEdit(const CGUIEdit&) = delete;
    CGUIEdit& operator=(const CGUIEdit&) = delete;

    ~CGUIEdit() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Select all, when the edit can take the focus.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    // Places the cursor at the point, or with shift extends the selection
    // there, and restarts the blink; false when the edit cannot take the
    // focus.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Extends the selection to the point.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // The cursor shows and blinks.
    void GetFocus() override;
    // The selection collapses and the cursor hides and stops blinking; with
    // ResetCursorWhenFocusLost the cursor also goes to the start and the
    // text back to its place.
    void LoseFocus() override;
    // Cursor moves (selecting with shift), deletion and GK_ACTION, which
    // makes the edit give up the focus. False, always, so that the key also
    // reaches the parents.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    // A character of the set replaces the selection or goes in at the
    // cursor while the text is shorter than MaxLength. A GK_INTERMIT
    // character is provisional: the next character replaces it. False,
    // always.
    bool DoChar(const int& iChar, const int& iKey, const int& iModifiers) override;
    // The text is as high as the edit and at least as wide.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // The text, with its selection and cursor.
    bool DoDraw() override;
    // The blink: the cursor shows and hides by turns.
    void DoAnimate(const float& factor) override;

    // --- new virtual operations, in their fixed order ---------------------

    // Cut to MaxLength characters; then the change is told.
    virtual void SetText(const Qo_String& text);
    // The text of the localisation table, when the table holds the ID.
    virtual void SetTextID(int iTextID);

    CGUIEditableText* GetEditableText() const { return m_pText.get(); }
    // Observers of every change of the text: a string value, the edit's
    // parent as sender.
    void AddObserver(CGUIObserver* pObserver);
    Qo_String GetSelectedText() const;
    // Removes the selection and returns it; the change is told.
    Qo_String Cut();
    // Replaces the selection by the text at the cursor, as far as MaxLength
    // leaves room; the change is told.
    void Paste(const Qo_String& text);
    // Moves the text inside the edit so that the cursor is in view, and a
    // text narrower than the edit back to its start.
    void ScrollToCursor();
    // Shows the cursor and starts its blink period anew.
    void RestartCursorBlink();

    int GetAcceptedCharSet() const { return m_iAcceptedCharSet; }
    void SetAcceptedCharSet(int iCharSet) { m_iAcceptedCharSet = iCharSet; }
    int GetMaxLength() const { return m_iMaxLength; }
    void SetMaxLength(int iMaxLength) { m_iMaxLength = iMaxLength; }
    bool GetResetCursorWhenFocusLost() const { return m_bResetCursorWhenFocusLost; }
    void SetResetCursorWhenFocusLost(bool bReset) { m_bResetCursorWhenFocusLost = bReset; }
    // Whether hit tests pass through the edit to its parent.
    void SetClickThrough(bool bClickThrough) { m_bClickThrough = bClickThrough; }

  private:
    void Setup();
    // The text fills the edit's height and at least its width.
    void FitTextToEdit();
    bool Accepts(int iChar) const;
    // The length the text may still grow by; 0 at or beyond MaxLength.
    unsigned Room() const;
    // The value observers hear the text (the edit's parent as sender), then
    // the data pool (the edit as sender).
    void NotifyChange();
    // The cursor (or with shift the selection's moving end) to the caret.
    void MoveCursor(unsigned uiCaret, bool bExtend);
    // An arrow key: a selection collapses at its side of the key, unless
    // shift extends it by the step; a cursor alone steps and blinks anew.
    void StepCursor(unsigned uiSelectionSide, unsigned uiStep, bool bShift);
    // Deletes the selection or, without one, the character between the two
    // carets; true when something was deleted.
    bool DeleteSelectionOr(unsigned uiFrom, unsigned uiTo);
    unsigned TextLength() const;

    std::unique_ptr<CGUIEditableText> m_pText;
    // A GK_INTERMIT character stands before the cursor, waiting to be
    // replaced by the next character.
    bool m_bProvisionalPending;
    int m_iAcceptedCharSet;
    CGUISubject m_ValueSubject;
    int m_iMaxLength;
    bool m_bResetCursorWhenFocusLost;
};

#endif // CGUIEDIT_H

#ifndef CGUISCROLLINGTEXT_H
#define CGUISCROLLINGTEXT_H

#include "CGUIText.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIObject;

// A text that can move its string through its area, so that a string longer
// than the area can be read. It keeps when to scroll and by how many pixels
// a step moves; for now it draws as a plain text, never scrolling. Its
// rotation is always 0.
class CGUIScrollingText : public CGUIText
{
public:
    enum ScrollingCondition_t
    {
        SCROLL_ALWAYS = 0,
        SCROLL_FOCUSED = 1,
        SCROLL_CUT_TEXT_ALWAYS = 2,
        SCROLL_CUT_TEXT_FOCUSED = 3,
        SCROLL_MANUALLY = 4
    };

    // Turns a plain text into a scrolling one (without owner, as every
    // copy of a text).
    explicit CGUIScrollingText(const CGUIText& text);
    CGUIScrollingText(CGUIObject* pOwner, const Qo_String& text, float fX, float fY, bool bSingleLine);
    CGUIScrollingText(CGUIObject* pOwner, int iTextID, float fX, float fY, bool bSingleLine);
    CGUIScrollingText(const CGUIScrollingText& other);
    CGUIScrollingText& operator=(const CGUIScrollingText&) = delete;

    ~CGUIScrollingText() override;
    // A scrolling text with the same settings.
    CGUIText* Clone() const override;

    void SetScrollingCondition(Qo_Int32 iCondition);
    Qo_Int32 GetScrollingCondition() const { return m_iScrollingCondition; }
    void SetAnimationStepSize(Qo_Int32 iPixels);
    Qo_Int32 GetAnimationStepSize() const { return m_iAnimationStepSize; }

private:
    void InitScrollingText();

    Qo_Int32 m_iScrollingCondition;
    Qo_Int32 m_iAnimationStepSize;
};

#endif // CGUISCROLLINGTEXT_H

#ifndef CGUISCROLLINGTEXT_H
#define CGUISCROLLINGTEXT_H

#include "CGUIAnimatable.h"
#include "CGUIText.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIObject;

// A text that moves its string through its area on the timer, so that a
// string longer than the area can be read: horizontally (the area made as
// wide as the string on one line) or vertically (as high as the laid-out
// text), under a condition (always, while the owner has the focus, while
// the text is cut, or never by itself). While it scrolls, the area getters
// and setters in the scrolling direction keep showing the visible area that
// the text had before. Its rotation is always 0.
class CGUIScrollingText : public CGUIText, public CGUIAnimatable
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
    static constexpr Qo_Int32 DEFAULT_ANIMATION_INTERVAL = 30;

    // Turns a plain text into a scrolling one (without owner, as every
    // copy of a text).
    explicit CGUIScrollingText(const CGUIText& text);
    CGUIScrollingText(CGUIObject* pOwner, const Qo_String& text, float fX, float fY, bool bSingleLine);
    CGUIScrollingText(CGUIObject* pOwner, int iTextID, float fX, float fY, bool bSingleLine);
    // The text and every setting of the other; not scrolling.
    CGUIScrollingText(const CGUIScrollingText& other);
    CGUIScrollingText& operator=(const CGUIScrollingText&) = delete;

    // Leaves the timer.
    ~CGUIScrollingText() override;
    float GetTextHeight() const override;
    float GetTextWidth() const override;
    // Draws clipped to the visible area and restores the clip.
    void DoDraw() override;
    void SetTextWidth(float fWidth) override;
    void SetTextHeight(float fHeight) override;
    void SetTextXPos(float fX) override;
    float GetTextXPos() const override;
    void SetTextYPos(float fY) override;
    float GetTextYPos() const override;
    CGUIText* Clone() const override;
    // A changed text has its cut state worked out again.
    void PrepareText() override;
    // Before each drawing: starts or stops scrolling as the condition says
    // and, while scrolling, clips to the visible area.
    void SelectDrawingColor() override;
    // Stops scrolling first, so that the visible area is written.
    void WriteToStream(const bool& bWriteClassID) override;
    // Every older version; the rotation becomes 0.
    void ReadFromStream() override;
    // One step of the scroll.
    void DoAnimate(const float& factor) override;

    // A changed condition takes effect at once.
    void SetScrollingCondition(Qo_Int32 iCondition);
    Qo_Int32 GetScrollingCondition() const { return m_iScrollingCondition; }
    void SetAnimationStepSize(Qo_Int32 iPixels);
    Qo_Int32 GetAnimationStepSize() const { return m_iAnimationStepSize; }
    void SetAnimationInterval(Qo_Int32 iMilliseconds) { m_iAnimationInterval = iMilliseconds; }
    Qo_Int32 GetAnimationInterval() const { return m_iAnimationInterval; }
    void SetScrollVertical(bool bVertical) { m_bVertical = bVertical; }
    bool IsScrollVertical() const { return m_bVertical; }
    bool IsScrolling() const;
    // Whether the text does not fit into its visible area.
    bool IsTextCut() const { return m_bTextCut; }

    // Starts or stops as the condition, the focus and the cut state say.
    void UpdateScrolling();
    // Starting enlarges the area and registers the timer; stopping gives
    // the area back. Either leaves a scroll in that state untouched.
    void SetScrollingActive(bool bActive);
    void UpdateCutState();

private:
    void InitScrollingText();

    float m_fVisibleLength;
    float m_fVisiblePosition;
    Qo_Int32 m_iScrollingCondition;
    bool m_bVertical;
    Qo_Int32 m_iAnimationInterval;
    Qo_Int32 m_iAnimationStepSize;
    bool m_bTextCut;
    bool m_bRemeasure;
};

#endif // CGUISCROLLINGTEXT_H

#include "CGUIScrollingText.h"

CGUIScrollingText::CGUIScrollingText(const CGUIText& text) : CGUIText(text)
{
    InitScrollingText();
}

CGUIScrollingText::CGUIScrollingText(CGUIObject* pOwner, const Qo_String& text, float fX, float fY,
                                     bool bSingleLine)
    : CGUIText(pOwner, text, fX, fY, bSingleLine)
{
    InitScrollingText();
}

CGUIScrollingText::CGUIScrollingText(CGUIObject* pOwner, int iTextID, float fX, float fY, bool bSingleLine)
    : CGUIText(pOwner, iTextID, fX, fY, bSingleLine)
{
    InitScrollingText();
}

CGUIScrollingText::CGUIScrollingText(const CGUIScrollingText& other) : CGUIText(other)
{
    InitScrollingText();
    m_iScrollingCondition = other.m_iScrollingCondition;
    m_iAnimationStepSize = other.m_iAnimationStepSize;
}

CGUIScrollingText::~CGUIScrollingText() = default;

void CGUIScrollingText::InitScrollingText()
{
    SetTagName(Qo_String("GUIScrollingText"));
    SetRotation(0);
    m_iScrollingCondition = SCROLL_MANUALLY;
    m_iAnimationStepSize = 1;
}

CGUIText* CGUIScrollingText::Clone() const
{
    return new CGUIScrollingText(*this);
}

void CGUIScrollingText::SetScrollingCondition(Qo_Int32 iCondition)
{
    m_iScrollingCondition = iCondition;
}

void CGUIScrollingText::SetAnimationStepSize(Qo_Int32 iPixels)
{
    m_iAnimationStepSize = iPixels;
}

/*
 * Moves a text through a fixed window by giving the base text a larger area and shifting its
 * position on timer ticks. While that runs, the base class holds the enlarged size and the moving
 * position, and m_fVisibleLength and m_fVisiblePosition hold the window in the scrolling
 * direction. A drawing lays the text out, refreshes the cut state if needed, starts or stops the
 * scroll and narrows the clip rectangle. No flag says that a scroll runs: the entry with the timer
 * is the state, so the window is saved before registering. Calls qualified with CGUIText:: reach
 * the enlarged area, plain ones the window.
 */
#include "CGUIScrollingText.h"

#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGfxWrap.h"
#include "TextTypeID.h"

namespace
{
constexpr uint32_t SCROLLING_TEXT_CLASS_VERSION = 2;
// From here on the own values follow the text block inside a group.
constexpr uint32_t SCROLLING_TEXT_GROUPED_VERSION = 2;
} // namespace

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

// The animatable base is built afresh instead of copied, so the copy has no timer entry even if
// the other one is scrolling.
CGUIScrollingText::CGUIScrollingText(const CGUIScrollingText& other) : CGUIText(other), CGUIAnimatable()
{
    InitScrollingText();
    m_fVisibleLength = other.m_fVisibleLength;
    m_fVisiblePosition = other.m_fVisiblePosition;
    m_iScrollingCondition = other.m_iScrollingCondition;
    m_bVertical = other.m_bVertical;
    m_iAnimationInterval = other.m_iAnimationInterval;
    m_iAnimationStepSize = other.m_iAnimationStepSize;
    m_bTextCut = other.m_bTextCut;
    m_bRemeasure = other.m_bRemeasure;
}

// The animatable part leaves the timer.
CGUIScrollingText::~CGUIScrollingText() = default;

// The fields have no initialisers of their own, so every constructor has to call this. The copy
// constructor calls it before taking over the other's values, which would otherwise be reset.
void CGUIScrollingText::InitScrollingText()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIScrollingText");
    SetClassTagName(ClassTagName);
    SetRotation(0);
    m_fVisibleLength = 0.0f;
    m_fVisiblePosition = 0.0f;
    m_iScrollingCondition = SCROLL_MANUALLY;
    m_bVertical = false;
    m_iAnimationInterval = DEFAULT_ANIMATION_INTERVAL;
    m_iAnimationStepSize = 1;
    m_bTextCut = false;
    m_bRemeasure = false;
}

CGUIText* CGUIScrollingText::Clone() const
{
    return new CGUIScrollingText(*this);
}

void CGUIScrollingText::SetScrollingCondition(Qo_Int32 iCondition)
{
    if (iCondition == m_iScrollingCondition)
        return;
    // Stored before the update, which decides by the new value. Changing to SCROLL_MANUALLY leaves
    // a running scroll running, as UpdateScrolling does nothing for it.
    m_iScrollingCondition = iCondition;
    UpdateScrolling();
}

void CGUIScrollingText::SetAnimationStepSize(Qo_Int32 iPixels)
{
    // DoAnimate reads the step on each tick, so a new value also changes a scroll that is already
    // running.
    m_iAnimationStepSize = iPixels;
}

bool CGUIScrollingText::IsScrolling() const
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // The timer knows its entries by their animatable base, whose address can differ from that of
    // the whole object because of the two base classes, hence the explicit conversion.
    return pRegistry->HasTimer() &&
           pRegistry->GetTimer()->HasCallback(const_cast<CGUIAnimatable*>(static_cast<const CGUIAnimatable*>(this)));
}

// --- the visible area while scrolling ------------------------------------------------------

float CGUIScrollingText::GetTextWidth() const
{
    // With a string 300 wide in an area 100 wide, the base holds 300 during a horizontal scroll
    // and this still returns 100. The direction that does not scroll always comes from the base.
    return !m_bVertical && IsScrolling() ? m_fVisibleLength : CGUIText::GetTextWidth();
}

float CGUIScrollingText::GetTextHeight() const
{
    return m_bVertical && IsScrolling() ? m_fVisibleLength : CGUIText::GetTextHeight();
}

void CGUIScrollingText::SetTextWidth(float fWidth)
{
    if (m_bVertical || !IsScrolling())
    {
        CGUIText::SetTextWidth(fWidth);
        return;
    }
    // The cut state depends on the window's size, so a real change asks for a new measurement at
    // the next UpdateScrolling. The enlarged base width stays untouched.
    if (fWidth != m_fVisibleLength)
        m_bRemeasure = true;
    m_fVisibleLength = fWidth;
}

void CGUIScrollingText::SetTextHeight(float fHeight)
{
    if (!m_bVertical || !IsScrolling())
    {
        CGUIText::SetTextHeight(fHeight);
        return;
    }
    if (fHeight != m_fVisibleLength)
        m_bRemeasure = true;
    m_fVisibleLength = fHeight;
}

float CGUIScrollingText::GetTextXPos() const
{
    return !m_bVertical && IsScrolling() ? m_fVisiblePosition : CGUIText::GetTextXPos();
}

void CGUIScrollingText::SetTextXPos(float fX)
{
    // During a horizontal scroll this moves the window only; the base position belongs to
    // DoAnimate, which measures its range from the window.
    if (!m_bVertical && IsScrolling())
        m_fVisiblePosition = fX;
    else
        CGUIText::SetTextXPos(fX);
}

float CGUIScrollingText::GetTextYPos() const
{
    return m_bVertical && IsScrolling() ? m_fVisiblePosition : CGUIText::GetTextYPos();
}

void CGUIScrollingText::SetTextYPos(float fY)
{
    if (m_bVertical && IsScrolling())
        m_fVisiblePosition = fY;
    else
        CGUIText::SetTextYPos(fY);
}

// --- scrolling ---------------------------------------------------------------------------

void CGUIScrollingText::PrepareText()
{
    // Only noted here, before the base lays the text out; UpdateScrolling does the measuring
    // later.
    if (m_bLayoutDirty)
        m_bRemeasure = true;
    CGUIText::PrepareText();
}

void CGUIScrollingText::UpdateScrolling()
{
    // Without an owner there is no focus to ask for, and a pending measurement stays pending.
    if (m_pOwner == nullptr)
        return;
    // Measured before the condition is looked at, since two of the conditions read m_bTextCut.
    if (m_bRemeasure)
    {
        UpdateCutState();
        m_bRemeasure = false;
    }
    switch (m_iScrollingCondition)
    {
    case SCROLL_ALWAYS:
        SetScrollingActive(true);
        break;
    case SCROLL_FOCUSED:
        SetScrollingActive(m_pOwner->IsFocussed());
        break;
    case SCROLL_CUT_TEXT_ALWAYS:
        SetScrollingActive(m_bTextCut);
        break;
    case SCROLL_CUT_TEXT_FOCUSED:
        SetScrollingActive(m_pOwner->IsFocussed() && m_bTextCut);
        break;
    // SCROLL_MANUALLY ends up here: the scroll keeps its present state until SetScrollingActive is
    // called directly.
    default:
        break;
    }
}

void CGUIScrollingText::SetScrollingActive(bool bActive)
{
    const bool bRunning = IsScrolling();
    if (bActive)
    {
        // Without a positive interval the timer would never take the entry,
        // and the enlarged area could not be given back.
        if (bRunning || m_iAnimationInterval <= 0)
            return;
        // The window is saved from the base values before they are overwritten and before the
        // timer has the entry. From registration on, the plain getters would answer with the saved
        // fields themselves.
        if (m_bVertical)
        {
            m_fVisibleLength = CGUIText::GetTextHeight();
            m_fVisiblePosition = CGUIText::GetTextYPos();
            CGUIText::SetTextHeight(GetTextHeightForWidth(0.0f));
        }
        else
        {
            m_fVisibleLength = CGUIText::GetTextWidth();
            m_fVisiblePosition = CGUIText::GetTextXPos();
            float fWidth = 0.0f;
            float fHeight = 0.0f;
            GetSingleLineSize(fWidth, fHeight);
            CGUIText::SetTextWidth(fWidth);
        }
        // The interval is handed over only at this point, so one changed during a scroll counts
        // from the next start.
        CGUIControlFrame::StartTimer(this, static_cast<unsigned>(m_iAnimationInterval));
        return;
    }
    if (!bRunning)
        return;
    // Asks for a repaint while the text is still at its scrolled place.
    InvalidateArea();
    if (m_fVisibleLength != 0.0f)
    {
        // The setters are called on the base because the timer entry still exists: the overridden
        // ones would write into the window fields and leave the base enlarged.
        if (m_bVertical)
        {
            CGUIText::SetTextHeight(m_fVisibleLength);
            CGUIText::SetTextYPos(m_fVisiblePosition);
        }
        else
        {
            CGUIText::SetTextWidth(m_fVisibleLength);
            CGUIText::SetTextXPos(m_fVisiblePosition);
        }
    }
    m_fVisibleLength = 0.0f;
    m_fVisiblePosition = 0.0f;
    InvalidateArea();
    CGUIControlFrame::StopTimer(this);
}

void CGUIScrollingText::UpdateCutState()
{
    if (!IsScrolling())
    {
        // The base version is called on purpose: the override could set m_bRemeasure again while
        // the measurement is being made.
        CGUIText::PrepareText();
        m_bTextCut = IsCut();
        return;
    }
    // While scrolling, the enlarged base area says nothing about the cut, so the string's one-line
    // width is compared with the width shown. A string 300 wide is cut in a window 100 wide.
    if (m_bSingleLine)
    {
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        GetSingleLineSize(fWidth, fHeight);
        m_bTextCut = fWidth > GetTextWidth();
        return;
    }
    if (m_bVertical)
    {
        // The height is also stored again, so that the base area follows a text that changed
        // during the scroll. A needed height of 240 against a window of 80 counts as cut.
        const float fNeeded = GetTextHeightForWidth(0.0f);
        CGUIText::SetTextHeight(fNeeded);
        m_bTextCut = fNeeded > m_fVisibleLength;
        return;
    }
    // For several lines the question is whether the text fits when laid out in the window's width,
    // so the base is narrowed to it for the measurement and the enlarged width is remembered.
    const float fRealWidth = CGUIText::GetTextWidth();
    CGUIText::SetTextWidth(m_fVisibleLength);
    m_bTextCut = GetTextHeightForWidth(0.0f) > CGUIText::GetTextHeight();
    if (m_bTextCut)
        CGUIText::SetTextWidth(fRealWidth);
}

void CGUIScrollingText::DoAnimate(const float&)
{
    // Invalidated before and after the move, so that both the place left and the place reached are
    // repainted.
    InvalidateArea();
    const float fLength = m_fVisibleLength;
    const float fPosition = m_fVisiblePosition;
    // Read from the base, because the plain getters return the window's fixed position during a
    // scroll. A positive step lowers the coordinate, moving the text left or up; a negative one
    // moves it right or down.
    float fCurrent = m_bVertical ? CGUIText::GetTextYPos() : CGUIText::GetTextXPos();
    if (fPosition - fLength <= fCurrent && fCurrent <= fPosition + fLength)
        fCurrent -= static_cast<float>(m_iAnimationStepSize);
    else
        fCurrent = m_iAnimationStepSize > 0 ? fPosition + fLength : fPosition - fLength;
    if (m_bVertical)
        CGUIText::SetTextYPos(fCurrent);
    else
        CGUIText::SetTextXPos(fCurrent);
    InvalidateArea();
    // Focus can be lost without a call to this object, so these two conditions are checked on each
    // tick. This stays last because it can stop the scroll and restore the area just moved.
    if (m_iScrollingCondition == SCROLL_FOCUSED || m_iScrollingCondition == SCROLL_CUT_TEXT_FOCUSED)
        UpdateScrolling();
}

// --- drawing -----------------------------------------------------------------------------

void CGUIScrollingText::SelectDrawingColor()
{
    CGUIText::SelectDrawingColor();
    // Laid out first, so that a changed text is measured for its cut state
    // before the condition is looked at.
    PrepareText();
    UpdateScrolling();
    if (m_pOwner == nullptr || !IsScrolling())
        return;
    // Text positions are relative to the owner, while the clip rectangle is absolute. With the
    // owner at x 200, a window position of 10 and a length of 100, the clip runs from 210 to 310,
    // wherever the text has moved.
    const float fOwnerX = m_pOwner->GetCurrentAbsXPos();
    const float fOwnerY = m_pOwner->GetCurrentAbsYPos();
    CGUIRect visible;
    if (m_bVertical)
        visible = CGUIRect(fOwnerX + m_fXPos, fOwnerY + m_fVisiblePosition, fOwnerX + m_fXPos + m_fTextWidth,
                           fOwnerY + m_fVisiblePosition + m_fVisibleLength);
    else
        visible = CGUIRect(fOwnerX + m_fVisiblePosition, fOwnerY + m_fYPos,
                           fOwnerX + m_fVisiblePosition + m_fVisibleLength, fOwnerY + m_fYPos + m_fTextHeight);
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    CGUIRect current;
    pGfx->GetCliprect(current);
    // Intersected with the clip in force, so that scrolling never draws outside what the
    // surroundings allow.
    visible.Intersect(current);
    pGfx->SetCliprect(visible);
}

void CGUIScrollingText::DoDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    CGUIRect saved;
    // SelectDrawingColor leaves the clip narrowed, so it is saved before the drawing and put back
    // for whatever is drawn next.
    pGfx->GetCliprect(saved);
    CGUIText::DoDraw();
    pGfx->SetCliprect(saved);
}

// --- streaming ---------------------------------------------------------------------------

void CGUIScrollingText::WriteToStream(const bool& bWriteClassID)
{
    // A scroll with an automatic condition starts again at a later drawing if its condition holds;
    // a manual one stays stopped.
    SetScrollingActive(false);
    WriteClassHeader(bWriteClassID, "TextTypeID", TT_SCROLLING_TEXT, SCROLLING_TEXT_CLASS_VERSION);
    CGUIText::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIScrollingText");
    // These four values must keep the order in which readValues in ReadFromStream takes them. The
    // cut state is not written, since reading works it out again.
    pWriter->WriteInt(m_iScrollingCondition, "ScrollingCondition");
    pWriter->WriteBool(m_bVertical, "ScrollVertical");
    pWriter->WriteInt(m_iAnimationInterval, "AnimationInterval");
    pWriter->WriteInt(m_iAnimationStepSize, "AnimationStepSize");
    pWriter->WriteCommentTag("/GUIScrollingText");
    WriteClassFooter(bWriteClassID);
}

void CGUIScrollingText::ReadFromStream()
{
    // The area read replaces the enlarged one.
    SetScrollingActive(false);
    const uint32_t uiVersion = ReadAndCheckClassVersion(SCROLLING_TEXT_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Collected in locals, so that the members change only after the text block and the own values
    // have both been read.
    Qo_Int32 iCondition = 0;
    bool bVertical = false;
    Qo_Int32 iInterval = 0;
    Qo_Int32 iStep = 0;
    const auto readValues = [&]() {
        iCondition = pReader->ReadInt("ScrollingCondition");
        bVertical = pReader->ReadBool("ScrollVertical");
        iInterval = pReader->ReadInt("AnimationInterval");
        iStep = pReader->ReadInt("AnimationStepSize");
    };
    if (uiVersion >= SCROLLING_TEXT_GROUPED_VERSION)
    {
        CGUIText::ReadFromStream();
        pReader->DeleteCommentTag("GUIScrollingText");
        readValues();
        pReader->DeleteCommentTag("/GUIScrollingText");
    }
    else
    {
        // Before version 2 the own values come ahead of the text block and have no comment tags
        // around them.
        readValues();
        CGUIText::ReadFromStream();
    }
    m_iScrollingCondition = iCondition;
    m_bVertical = bVertical;
    m_iAnimationInterval = iInterval;
    m_iAnimationStepSize = iStep;
    // Set after the text block, so that a rotation from the stream does not last.
    SetRotation(0);
    // Measured with the area just read. Scrolling itself is not started here but by the next
    // UpdateScrolling.
    UpdateCutState();
}

/*
 * Turns a window of milliseconds into a tick step, a pixel spacing and a row of text labels, and
 * draws them. SetRange does the arithmetic and leaves its results in the members; PlaceLabels and
 * DoDraw only read them, so a new window or width shows up only after another SetRange. Ticks are
 * numbered from time 0, and both readers treat multiples of TICKS_PER_LABEL as the long ones,
 * which keeps marks and numbers together.
 */
#include "TimelineRuler.h"

#include "CGUILineWidthScope.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "Qo_String.h"

#include <cmath>

namespace qev
{

TimelineRuler::TimelineRuler(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                             ObjectHandle_t objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID), m_fTickSpacing(0.0f),
      m_fTargetSpacing(TARGET_SPACING), m_fBaseStep(BASE_STEP), m_uiTickStep(0), m_fFirstTickOffset(0.0f),
      m_uiVisibleStart(0), m_uiVisibleEnd(0), m_fLongTickLength(LONG_TICK_LENGTH),
      m_fShortTickLength(SHORT_TICK_LENGTH)
{
}

TimelineRuler::~TimelineRuler()
{
    // Wanting zero labels makes the shrinking loop delete every one.
    MatchLabelCount(0);
}

void TimelineRuler::SetRange(const unsigned& uiStart, const unsigned& uiEnd)
{
    m_uiVisibleStart = uiStart;
    m_uiVisibleEnd = uiEnd;
    // The signed cast turns an end before the start into a negative length, which the check below
    // catches: 100 to 50 gives -50, not about four billion.
    const float fLength = static_cast<float>(static_cast<Qo_Int32>(uiEnd - uiStart));
    const float fWidth = GetWidth();
    // Nothing to divide: no ticks rather than a spacing of infinity or a
    // count of labels without end.
    if (!(fLength > 0.0f) || !(fWidth > 0.0f))
    {
        // The step is kept, so the zero spacing is what stops DoDraw from drawing ticks.
        m_fTickSpacing = 0.0f;
        MatchLabelCount(0);
        InvalidateArea();
        return;
    }

    // The step nearest to what 30 pixels cover, switching halfway between
    // two members of 20 x 5^k.
    const float fPerTick = fLength / std::ceil(fWidth / m_fTargetSpacing);
    // For 3000 ms across 600 pixels there are 20 gaps of 150 ms. 150 is above 60, the middle of 20
    // and 100, so the step becomes 100; it is below 300, the middle of 100 and 500, so it stays
    // there. The spacing is then 600 * 100 / 3000 = 20 pixels.
    float fStep = m_fBaseStep;
    float fCandidate = m_fBaseStep;
    float fNext = m_fBaseStep * 5.0f;
    while (fPerTick > fCandidate)
    {
        if (fPerTick > (fCandidate + fNext) / 2.0f)
            fStep = fNext;
        fCandidate = fNext;
        fNext *= 5.0f;
    }

    m_fTickSpacing = fWidth * fStep / fLength;
    // The first tick is the first multiple of the step after the start.
    const float fStartSteps = static_cast<float>(uiStart) / fStep;
    // With a start of 250 and a step of 100 the fraction is 0.5, so the first tick lies 50 ms or
    // 10 pixels in. A start exactly on a multiple gives a whole step, so no tick is drawn at the
    // left edge itself.
    m_fFirstTickOffset = (1.0f - (fStartSteps - std::floor(fStartSteps))) * fStep / fLength * fWidth;
    m_uiTickStep = static_cast<unsigned>(fStep);

    // Rounded up so that a partial group of five ticks still gets its label; 3000 ms at a step of
    // 100 needs 6.
    MatchLabelCount(static_cast<unsigned>(
        std::ceil(fLength / static_cast<float>(m_uiTickStep) / static_cast<float>(TICKS_PER_LABEL))));
    InvalidateArea();
    PlaceLabels();
    InvalidateArea();
}

void TimelineRuler::MatchLabelCount(unsigned uiCount)
{
    while (m_Labels.size() < uiCount)
    {
        auto* pLabel = new CGUIText(this, Qo_String(), 0.0f, 0.0f, true);
        pLabel->SetFont(LABEL_FONT);
        pLabel->SetTextColors(LABEL_COLOR, LABEL_COLOR, LABEL_COLOR, LABEL_COLOR);
        m_Labels.push_back(pLabel);
    }
    // Which labels go does not matter, since PlaceLabels writes text and position of all that
    // remain.
    while (m_Labels.size() > uiCount)
    {
        delete m_Labels.front();
        m_Labels.erase(m_Labels.begin());
    }
}

void TimelineRuler::PlaceLabels()
{
    if (m_uiTickStep == 0)
        return;
    // The first long tick after the start: ticks are counted from time 0,
    // every fifth is long.
    const unsigned uiFirstTick = m_uiVisibleStart / m_uiTickStep;
    const unsigned uiFirstLabelled = (uiFirstTick / TICKS_PER_LABEL + 1) * TICKS_PER_LABEL;
    // The offset already belongs to tick uiFirstTick + 1, hence the minus one. For a start of 250
    // and a step of 100 the first label is tick 5: two spacings of 20 plus 10 put 500 ms at pixel
    // 50.
    float fX = static_cast<float>(uiFirstLabelled - uiFirstTick - 1) * m_fTickSpacing + m_fFirstTickOffset;
    unsigned uiValue = uiFirstLabelled * m_uiTickStep;
    for (CGUIText* pLabel : m_Labels)
    {
        pLabel->SetText(Qo_String(uiValue));
        float fTextWidth = 0.0f;
        float fTextHeight = 0.0f;
        pLabel->GetSingleLineSize(fTextWidth, fTextHeight);
        pLabel->SetTextWidth(fTextWidth);
        pLabel->SetHorizontalAlignment(CGUIText::H_CENTERED);
        pLabel->SetTextXPos(fX - fTextWidth / 2.0f);
        fX += static_cast<float>(TICKS_PER_LABEL) * m_fTickSpacing;
        uiValue += TICKS_PER_LABEL * m_uiTickStep;
    }
}

bool TimelineRuler::DoDraw()
{
    if (m_uiTickStep != 0)
    {
        CGfxWrap* pGfx = Gfx();
        pGfx->SetForegroundColor(TICK_COLOR);
        CGUILineWidthScope lineWidth(pGfx, 1.0f);
        const float fLeft = GetCurrentAbsXPos();
        const float fRight = fLeft + GetCurrentWidth();
        const float fBottom = GetCurrentAbsYPos() + GetCurrentHeight();
        // Must match the numbering in PlaceLabels, or long ticks and labels drift apart.
        unsigned uiTick = m_uiVisibleStart / m_uiTickStep + 1;
        // Without the test for a positive spacing, fX would never advance and the loop would not
        // end.
        for (float fX = fLeft + m_fFirstTickOffset; m_fTickSpacing > 0.0f && fX <= fRight; fX += m_fTickSpacing)
        {
            const float fLength = uiTick % TICKS_PER_LABEL == 0 ? m_fLongTickLength : m_fShortTickLength;
            pGfx->Line(CGUIRect(fX, fBottom - fLength, fX, fBottom));
            ++uiTick;
        }
    }
    for (CGUIText* pLabel : m_Labels)
        pLabel->DoDraw();
    return true;
}

} // namespace qev

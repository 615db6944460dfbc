/*
 * Draws a tick scale with numbers along one axis and keeps the numbers as a list of text objects.
 * A new size or scroll position leads to the same chain: count the full ten-tick intervals, add or
 * delete labels, measure new ones, then place them. Measuring must come before placing, because
 * positions are computed from the stored text sizes. The ticks have no objects: each paint
 * computes them from the spacing and offset that also place the labels, which keeps ticks and
 * numbers in step.
 */
#include "Ruler.h"

#include "CGUI.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIScrollView.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "GlobalPropertyID.h"
#include "Qo_String.h"

#include <algorithm>

namespace
{
// Every fifth tick is a long one, every tenth carries a number.
constexpr int RULER_LONG_TICK_EVERY = 5;
// Places the labels, while the factor below gives the numbers on them; both must be the same for a
// number to name its own position.
constexpr float RULER_TICKS_PER_LABEL = 10.0f;
constexpr Qo_Int32 RULER_LABEL_FACTOR = 10;
// Far beyond any canvas; keeps a broken length from making labels without end.
constexpr float RULER_MAX_LABELS = 100000.0f;
} // namespace

qev::Ruler::Ruler(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, bool bHorizontal, const float& fTickSpacing, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID), m_uiBackgroundColor(BACKGROUND_COLOR),
      m_uiLabelColor(LABEL_COLOR), m_uiLineColor(LINE_COLOR), m_fLongTickLength(LONG_TICK_LENGTH),
      m_fShortTickLength(SHORT_TICK_LENGTH), m_fTickSpacing(fTickSpacing), m_bHorizontal(bHorizontal),
      m_bMarkerVisible(false), m_fMarkerPosition(0.0f),
      m_Font(Properties()->GetGlobalPropertyInt(GUI_PROP_DEFAULT_FONT)), m_iLabelFactor(RULER_LABEL_FACTOR),
      m_fOffset(0.0f)
{
    // Requested before any label exists, since UpdateLabels measures text with it; the catch block
    // and the destructor each give it back.
    Registry()->GetResourceManager()->RequestFontResource(m_Font);
    SetFocussable(false);
    SetDisabled(true);
    try
    {
        UpdateLabels();
        PositionLabels();
    }
    catch (...)
    {
        // No destructor runs for a ruler that is not finished.
        DeleteLabelsFrom(0);
        Registry()->GetResourceManager()->FreeFontResource(m_Font);
        throw;
    }
    SetTagName(Qo_String("Ruler"));
}

qev::Ruler::~Ruler()
{
    // The labels go before the font they were styled with.
    DeleteLabelsFrom(0);
    Registry()->GetResourceManager()->FreeFontResource(m_Font);
}

void qev::Ruler::DeleteLabelsFrom(unsigned uiCount)
{
    while (m_Labels.GetCount() > uiCount)
    {
        delete m_Labels.GetLast();
        m_Labels.RemoveNode(m_Labels.GetLastNode());
    }
}

// A part interval gets no number: a length of 1050 with a spacing of 10 gives 10.5, cut to 10
// labels.
unsigned qev::Ruler::LabelCountFor(float fLength) const
{
    // A zero spacing gives infinity or NaN here. The tests below are negated comparisons because
    // NaN fails every ordering test and would slip through a plain fCount < 1.
    const float fCount = fLength / (RULER_TICKS_PER_LABEL * m_fTickSpacing);
    // No spacing, no length or no finite count: no numbers.
    if (!(m_fTickSpacing > 0.0f) || !(fCount >= 1.0f) || fCount > RULER_MAX_LABELS)
        return 0;
    return static_cast<unsigned>(fCount);
}

void qev::Ruler::AppendLabels(unsigned uiCount)
{
    const unsigned uiStep = static_cast<unsigned>(static_cast<float>(m_iLabelFactor) * m_fTickSpacing);
    // Numbering goes on from the labels already there: with three present and a spacing of 10 the
    // step is 100 and the next label reads 400.
    for (unsigned k = m_Labels.GetCount() + 1; k <= uiCount; ++k)
        m_Labels.AddAtEnd(new CGUIText(this, Qo_String(uiStep * k), 0.0f, 0.0f, m_bHorizontal));
}

void qev::Ruler::UpdateLabels()
{
    CGUIObject* pFound = CGUI::GetInstance()->GetAndCheckObjectByID(CANVAS_SCROLL_VIEW_ID,
                                                                    Qo_String("dialog parent scrollview"));
    // A found object that is no scroll view casts to null, and the ruler's own length stays in
    // use.
    const auto* pScrollView = dynamic_cast<const CGUIScrollView*>(pFound);
    const CGUICompositeObject* pContent = pScrollView != nullptr ? pScrollView->GetScrolledContainer() : nullptr;
    float fLength = m_bHorizontal ? GetWidth() : GetHeight();
    if (pContent != nullptr)
        fLength = m_bHorizontal ? pContent->GetWidth() : pContent->GetHeight();

    const unsigned uiWanted = LabelCountFor(fLength);
    const unsigned uiHave = m_Labels.GetCount();
    if (uiWanted > uiHave)
    {
        AppendLabels(uiWanted);
        // Only the new labels need measuring, but the list is placed as a whole. Deleting from the
        // end leaves the others where they are.
        StyleLabels(uiHave);
        PositionLabels();
    }
    else if (uiWanted < uiHave)
    {
        DeleteLabelsFrom(uiWanted);
    }
}

void qev::Ruler::MatchLabelCount(float fLength)
{
    const unsigned uiWanted = LabelCountFor(fLength);
    // An unchanged count needs no work, since positions along the axis depend on spacing and
    // offset and not on the length.
    if (uiWanted == m_Labels.GetCount())
        return;
    DeleteLabelsFrom(0);
    AppendLabels(uiWanted);
    StyleLabels(0);
    PositionLabels();
}

void qev::Ruler::StyleLabels(unsigned uiFirst)
{
    CGfxWrap* pGfx = Gfx();
    pGfx->SetFont(m_Font);
    unsigned uiIndex = 0;
    for (auto* pNode = m_Labels.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++uiIndex)
    {
        CGUIText* pLabel = pNode->m_Element;
        if (uiIndex < uiFirst || pLabel->GetText().GetLength() == 0)
            continue;
        pLabel->SetFont(m_Font);
        pLabel->SetTextColors(m_uiLabelColor, m_uiLabelColor, m_uiLabelColor, m_uiLabelColor);
        const Qo_String text = pLabel->GetText();
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        if (m_bHorizontal)
        {
            pGfx->GetTextSize(text, fWidth, fHeight);
        }
        else
        {
            // The digits one below the other.
            for (unsigned i = 0; i < text.GetLength(); ++i)
            {
                float fCharWidth = 0.0f;
                float fCharHeight = 0.0f;
                pGfx->GetTextSize(text.GetSubString(i, 1), fCharWidth, fCharHeight);
                // Widest digit by summed heights: three digits of 6 by 10 make a label 6 wide and
                // 30 high.
                fWidth = std::max(fWidth, fCharWidth);
                fHeight += fCharHeight;
            }
        }
        pLabel->SetTextWidth(fWidth);
        pLabel->SetTextHeight(fHeight);
    }
}

void qev::Ruler::PositionLabels()
{
    const float fInterval = RULER_TICKS_PER_LABEL * m_fTickSpacing;
    // With a spacing of 10 and an offset of 30 the first label sits at 70, the next at 170. Labels
    // scrolled past the start get negative positions and stay in the list.
    float fAt = fInterval - m_fOffset;
    for (auto* pNode = m_Labels.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, fAt += fInterval)
    {
        CGUIText* pLabel = pNode->m_Element;
        if (m_bHorizontal)
        {
            pLabel->SetTextXPos(fAt + 0.5f - pLabel->GetTextWidth() * 0.5f);
            pLabel->SetTextYPos(GetHeight() - 1.0f - m_fLongTickLength - pLabel->GetTextHeight());
        }
        else
        {
            pLabel->SetTextXPos(GetWidth() - 1.0f - m_fLongTickLength - pLabel->GetTextWidth());
            pLabel->SetTextYPos(fAt + 0.5f - pLabel->GetTextHeight() * 0.5f);
        }
    }
}

void qev::Ruler::SetWidth(const float& fWidth)
{
    // The base class takes the new size first, as the code below reads it back through GetWidth.
    CGUIObject::SetWidth(fWidth);
    if (m_bHorizontal)
    {
        MatchLabelCount(GetWidth());
    }
    else
    {
        for (auto* pNode = m_Labels.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            pNode->m_Element->SetTextXPos(GetWidth() - 1.0f - m_fLongTickLength - pNode->m_Element->GetTextWidth());
    }
    InvalidateArea();
}

void qev::Ruler::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    if (!m_bHorizontal)
    {
        MatchLabelCount(GetHeight());
    }
    else
    {
        for (auto* pNode = m_Labels.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            pNode->m_Element->SetTextYPos(GetHeight() - 1.0f - m_fLongTickLength -
                                          pNode->m_Element->GetTextHeight());
    }
    InvalidateArea();
}

void qev::Ruler::OnNotification(const CGUIValue& value, const CGUIObject* /*pSender*/, unsigned /*x*/,
                                unsigned /*y*/)
{
    // The offset must be stored before the labels are placed. UpdateLabels places them only when
    // it adds some, so the explicit PositionLabels is what moves the numbers on an ordinary
    // scroll.
    m_fOffset = value.ToFloat();
    UpdateLabels();
    PositionLabels();
    InvalidateArea();
}

void qev::Ruler::SetMarkerPosition(float fPosition)
{
    if (fPosition == m_fMarkerPosition)
        return;
    m_fMarkerPosition = fPosition;
    InvalidateArea();
}

void qev::Ruler::ShowMarker(bool bShow)
{
    if (bShow == m_bMarkerVisible)
        return;
    m_bMarkerVisible = bShow;
    InvalidateArea();
}

bool qev::Ruler::DoDraw()
{
    CGfxWrap* pGfx = Gfx();
    const CGUIRect area = GetCurrentAbsRect();
    const float fX = area.x1;
    const float fY = area.y1;
    const float fX2 = fX + GetCurrentWidth();
    const float fY2 = fY + GetCurrentHeight();
    pGfx->SetForegroundColor(m_uiBackgroundColor);
    pGfx->FilledRect(CGUIRect(fX, fY, fX2, fY2));
    pGfx->SetForegroundColor(m_uiLineColor);
    pGfx->FilledRect(m_bHorizontal ? CGUIRect(fX, fY2 - 1.0f, fX2, fY2) : CGUIRect(fX2 - 1.0f, fY, fX2, fY2));
    DrawTicks(CGUIRect(fX, fY, fX2, fY2));
    if (m_bMarkerVisible)
    {
        pGfx->SetForegroundColor(m_uiLineColor);
        pGfx->SetLineWidth(1.0f);
        pGfx->Line(m_bHorizontal ? CGUIRect(fX + m_fMarkerPosition, fY, fX + m_fMarkerPosition, fY2)
                                 : CGUIRect(fX, fY + m_fMarkerPosition, fX2, fY + m_fMarkerPosition));
    }
    // Painted from here and last, so the numbers lie over ticks and marker.
    for (auto* pNode = m_Labels.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->DoDraw();
    return true;
}

void qev::Ruler::DrawTicks(const CGUIRect& area) const
{
    // A step of zero would keep the loop below from ever ending.
    if (!(m_fTickSpacing > 0.0f))
        return;
    CGfxWrap* pGfx = Gfx();
    pGfx->SetForegroundColor(m_uiLineColor);
    pGfx->SetLineWidth(1.0f);
    const float fBase = m_bHorizontal ? area.y2 - 1.0f : area.x2 - 1.0f;
    const float fEnd = m_bHorizontal ? area.x2 : area.y2;
    // The first tick lies one spacing in and counts as number 1 even when scrolled out of view.
    // With a spacing of 10 and an offset of 30, on a strip starting at 0, tick 5 falls at 20 and
    // tick 10 at 70, where the first label sits.
    float fAt = (m_bHorizontal ? area.x1 : area.y1) + m_fTickSpacing - m_fOffset;
    for (int iCounter = 1; fAt <= fEnd; fAt += m_fTickSpacing, ++iCounter)
    {
        const float fLength = iCounter % RULER_LONG_TICK_EVERY == 0 ? m_fLongTickLength : m_fShortTickLength;
        pGfx->Line(m_bHorizontal ? CGUIRect(fAt, fBase - fLength, fAt, fBase)
                                 : CGUIRect(fBase - fLength, fAt, fBase, fAt));
    }
}

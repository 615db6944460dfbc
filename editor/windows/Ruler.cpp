/*
 * Paints a ruler strip in layers: background, edge line, ticks and, if shown, the marker on top.
 * The marker setters only store a value and invalidate the area, and DoDraw reads it at the next
 * paint. One flag for the direction decides which axis each step uses.
 */
#include "Ruler.h"

#include "CGUIServices.h"
#include "CGfxWrap.h"

namespace
{
// Every fifth tick is a long one.
constexpr int RULER_LONG_TICK_EVERY = 5;
} // namespace

qev::Ruler::Ruler(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, bool bHorizontal, const float& fTickSpacing, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID), m_uiBackgroundColor(BACKGROUND_COLOR),
      m_uiLineColor(LINE_COLOR), m_fLongTickLength(LONG_TICK_LENGTH),
      m_fShortTickLength(SHORT_TICK_LENGTH), m_fTickSpacing(fTickSpacing), m_bHorizontal(bHorizontal),
      m_bMarkerVisible(false), m_fMarkerPosition(0.0f), m_fOffset(0.0f)
{
    SetFocussable(false);
    SetDisabled(true);
}

qev::Ruler::~Ruler() = default;

void qev::Ruler::SetMarkerPosition(float fPosition)
{
    // Repeated calls with the same position cost no repaint.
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
    // The edge line is one unit thick and lies at the bottom of a horizontal ruler or at the right
    // of a vertical one.
    pGfx->FilledRect(m_bHorizontal ? CGUIRect(fX, fY2 - 1.0f, fX2, fY2) : CGUIRect(fX2 - 1.0f, fY, fX2, fY2));
    DrawTicks(CGUIRect(fX, fY, fX2, fY2));
    if (m_bMarkerVisible)
    {
        pGfx->SetForegroundColor(m_uiLineColor);
        pGfx->SetLineWidth(1.0f);
        // The marker is relative to the ruler's origin: with the ruler at x = 100, a position of
        // 30 draws the line at 130.
        pGfx->Line(m_bHorizontal ? CGUIRect(fX + m_fMarkerPosition, fY, fX + m_fMarkerPosition, fY2)
                                 : CGUIRect(fX, fY + m_fMarkerPosition, fX2, fY + m_fMarkerPosition));
    }
    return true;
}

void qev::Ruler::DrawTicks(const CGUIRect& area) const
{
    // A spacing of zero would never advance the loop below. Written as a negation, the test turns
    // away NaN too.
    if (!(m_fTickSpacing > 0.0f))
        return;
    CGfxWrap* pGfx = Gfx();
    pGfx->SetForegroundColor(m_uiLineColor);
    pGfx->SetLineWidth(1.0f);
    // Ticks grow from the edge line into the strip. With a bottom at 20 the base is 19, so short
    // ticks reach up to 14 and long ones to 11.
    const float fBase = m_bHorizontal ? area.y2 - 1.0f : area.x2 - 1.0f;
    const float fEnd = m_bHorizontal ? area.x2 : area.y2;
    // The first tick lies one spacing after the origin. From 100 with spacing 10 and offset 0,
    // ticks fall at 110, 120, 130 and 140, and the fifth, at 150, is long.
    float fAt = (m_bHorizontal ? area.x1 : area.y1) + m_fTickSpacing - m_fOffset;
    for (int iCounter = 1; fAt <= fEnd; fAt += m_fTickSpacing, ++iCounter)
    {
        const float fLength = iCounter % RULER_LONG_TICK_EVERY == 0 ? m_fLongTickLength : m_fShortTickLength;
        pGfx->Line(m_bHorizontal ? CGUIRect(fAt, fBase - fLength, fAt, fBase)
                                 : CGUIRect(fBase - fLength, fAt, fBase, fAt));
    }
}

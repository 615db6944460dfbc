/*
 * Follows the last mouse position and paints a pointer there. Update compares the event handler's
 * position with the stored one and, after a move, invalidates the areas around both, so that a
 * redraw can remove the old pointer and paint the new one. Draw uses the stored position and
 * leaves it unchanged.
 */
#include "CGUIPointerOverlay.h"

#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIRect.h"
#include "CGfxWrap.h"

CGUIPointerOverlay::CGUIPointerOverlay() : m_ImageID(DEFAULT_IMAGE), m_uiX(0), m_uiY(0), m_iWidth(16), m_iHeight(16)
{
}

void CGUIPointerOverlay::InvalidateArea() const
{
    const float fX = static_cast<float>(m_uiX);
    const float fY = static_cast<float>(m_uiY);
    // The extra pixel widens the 16 by 16 size: a pointer at (100, 50) invalidates (100, 50) to
    // (117, 67). The fallback arrow reaches offset 15 at most and so lies inside.
    CGUIComponentRegistry::GetInstance()->GetGfxWrap()->InvalidateRect(
        CGUIRect(fX, fY, fX + static_cast<float>(m_iWidth + 1), fY + static_cast<float>(m_iHeight + 1)));
}

void CGUIPointerOverlay::Update()
{
    int iX = 0;
    int iY = 0;
    CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetLastMousePosition(iX, iY);
    const Qo_UInt32 uiX = static_cast<Qo_UInt32>(iX);
    const Qo_UInt32 uiY = static_cast<Qo_UInt32>(iY);
    if (uiX == m_uiX && uiY == m_uiY)
        return;
    // InvalidateArea reads the stored position, so it must run once before the change for the old
    // place and once after it for the new.
    InvalidateArea();
    m_uiX = uiX;
    m_uiY = uiY;
    InvalidateArea();
}

bool CGUIPointerOverlay::Draw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const float fX = static_cast<float>(m_uiX);
    const float fY = static_cast<float>(m_uiY);
    if (pGfx->ImageExists(m_ImageID))
    {
        pGfx->BlitImgExt(m_ImageID, fX, fY);
        return true;
    }
    // Offsets of the arrow's lines from the pointer position: first the white
    // body, then the black outline.
    struct Segment
    {
        float x1, y1, x2, y2;
    };
    static const Segment body[] = {{1, 1, 1, 15}, {2, 2, 2, 14}, {3, 3, 3, 13},
                                   {1, 2, 9, 10}, {1, 3, 8, 10}, {1, 4, 7, 10}};
    static const Segment outline[] = {{1, 1, 1, 15}, {1, 1, 10, 10}};
    float fAlpha = pGfx->GetCurrentAlphaFactor() * 255.0f;
    // Clamped because converting a float outside the byte's range is undefined. A factor of 0.5
    // gives 127.5, which is cut to 127.
    fAlpha = fAlpha < 0.0f ? 0.0f : (fAlpha > 255.0f ? 255.0f : fAlpha);
    const Qo_UByte ubAlpha = static_cast<Qo_UByte>(fAlpha);
    pGfx->SetLineWidth(1.0f);
    auto draw = [&](const Segment* pSegments, size_t count) {
        for (size_t i = 0; i < count; ++i)
        {
            CGUIRect points;
            points.x1 = fX + pSegments[i].x1;
            points.y1 = fY + pSegments[i].y1;
            points.x2 = fX + pSegments[i].x2;
            points.y2 = fY + pSegments[i].y2;
            pGfx->Line(points);
        }
    };
    pGfx->SetForegroundColorImpl(255, 255, 255, ubAlpha);
    draw(body, sizeof(body) / sizeof(body[0]));
    pGfx->SetForegroundColorImpl(0, 0, 0, ubAlpha);
    draw(outline, sizeof(outline) / sizeof(outline[0]));
    return true;
}

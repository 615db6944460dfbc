/*
 * Draws lines, polygons and circles into an ARGB4444 bitmap by handing each call to a shared shape
 * template set up with the family's shape rules. Each path tests m_pixels first, so a bitmap
 * without pixel storage draws nothing.
 */
#include "families/argb4444/Pexl_BitmapARGB4444.h"

#include "families/argb4444/Pexl_ARGB4444ShapeRules.h"
#include "pixel/Pexl_CircleFiller.h"
#include "pixel/Pexl_LineDrawer.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_PolygonEntry.h"

static_assert(Pexl_FillRules<Pexl_ARGB4444ShapeRules>);

void Pexl_BitmapARGB4444::Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
    float endWidth)
{
    if (m_pixels != nullptr) {
        Pexl_LineDrawer<Pexl_ARGB4444ShapeRules>::Draw(*this, start, end, color, flags, width, endWidth);
    }
}

void Pexl_BitmapARGB4444::Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags)
{
    // Two packed 4-byte floats make one point, hence the stride of 8. PolygonStrided takes flags
    // before color, the reverse of this method; both are uint32_t, so a mix-up would compile.
    PolygonStrided(points, count, 8, flags, color);
}

void Pexl_BitmapARGB4444::PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
    uint32_t color)
{
    if (m_pixels != nullptr) {
        Pexl_PolygonEntry<Pexl_ARGB4444ShapeRules>::Fill(*this, points, count, stride, flags, color);
    }
}

void Pexl_BitmapARGB4444::FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags)
{
    if (m_pixels != nullptr) {
        Pexl_CircleFiller<Pexl_ARGB4444ShapeRules>::Fill(*this, centreX, centreY, radius, color, flags);
    }
}

/*
 * Draws lines and polygons into A8 bitmaps through the shared line and polygon templates,
 * instantiated with the A8 shape rules; a bitmap without pixels draws nothing.
 */
#include "families/a8/Pexl_BitmapA8.h"

#include "families/a8/Pexl_A8ShapeRules.h"
#include "pixel/Pexl_LineDrawer.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_PolygonEntry.h"

static_assert(Pexl_FillRules<Pexl_A8ShapeRules>);

void Pexl_BitmapA8::Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
    float endWidth)
{
    if (m_pixels != nullptr) {
        Pexl_LineDrawer<Pexl_A8ShapeRules>::Draw(*this, start, end, color, flags, width, endWidth);
    }
}

void Pexl_BitmapA8::Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags)
{
    // Points are packed x, y pairs, two 4-byte floats or 8 bytes apart. PolygonStrided takes flags
    // before color, and swapping them would still compile.
    PolygonStrided(points, count, 8, flags, color);
}

void Pexl_BitmapA8::PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
    uint32_t color)
{
    if (m_pixels != nullptr) {
        Pexl_PolygonEntry<Pexl_A8ShapeRules>::Fill(*this, points, count, stride, flags, color);
    }
}

/*
 * Draws lines and filled polygons on the 32-bit bitmap by instantiating the shared shape templates
 * with one set of pixel rules.
 */
#include "families/rgb32/Pexl_BitmapRGB32.h"

#include "families/rgb32/Pexl_RGB32ShapeRules.h"
#include "pixel/Pexl_LineDrawer.h"
#include "pixel/Pexl_PolygonEntry.h"

void Pexl_BitmapRGB32::Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
    float endWidth)
{
    Pexl_LineDrawer<Pexl_RGB32ShapeRules>::Draw(*this, start, end, color, flags, width, endWidth);
}

void Pexl_BitmapRGB32::Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags)
{
    // Packed points are two 4-byte floats, hence stride 8. The uint32_t flags and color change
    // places between the two signatures.
    PolygonStrided(points, count, 8, flags, color);
}

void Pexl_BitmapRGB32::PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
    uint32_t color)
{
    Pexl_PolygonEntry<Pexl_RGB32ShapeRules>::Fill(*this, points, count, stride, flags, color);
}

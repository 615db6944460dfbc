/*
 * Draws lines, polygons and circles through shared templates that are all given the same shape
 * rules.
 */
#include "families/argb32/Pexl_BitmapARGB32.h"

#include "families/argb32/Pexl_ARGB32ShapeRules.h"
#include "pixel/Pexl_CircleFiller.h"
#include "pixel/Pexl_LineDrawer.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_PolygonEntry.h"

// Checks the rules here, so that a mismatch is reported at this line and not deep inside a
// template.
static_assert(Pexl_FillRules<Pexl_ARGB32ShapeRules>);

void Pexl_BitmapARGB32::Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
    float endWidth)
{
    Pexl_LineDrawer<Pexl_ARGB32ShapeRules>::Draw(*this, start, end, color, flags, width, endWidth);
}

void Pexl_BitmapARGB32::Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags)
{
    // A packed point is two 4-byte floats, hence 8 bytes to the next. The flags come before the
    // colour in the strided call.
    PolygonStrided(points, count, 8, flags, color);
}

void Pexl_BitmapARGB32::PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
    uint32_t color)
{
    Pexl_PolygonEntry<Pexl_ARGB32ShapeRules>::Fill(*this, points, count, stride, flags, color);
}

void Pexl_BitmapARGB32::FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags)
{
    Pexl_CircleFiller<Pexl_ARGB32ShapeRules>::Fill(*this, centreX, centreY, radius, color, flags);
}

/*
 * Draws lines, polygons and circles by handing them to shared shape templates set up with the
 * RGB555 shape rules. A bitmap without pixels draws nothing.
 */
#include "families/rgb555/Pexl_BitmapRGB555.h"

#include "families/rgb555/Pexl_RGB555ShapeRules.h"
#include "pixel/Pexl_CircleFiller.h"
#include "pixel/Pexl_LineDrawer.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_PolygonEntry.h"

// Stops the build here if the rules lack something the fill code requires.
static_assert(Pexl_FillRules<Pexl_RGB555ShapeRules>);

void Pexl_BitmapRGB555::Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
    float endWidth)
{
    if (m_pixels != nullptr) {
        Pexl_LineDrawer<Pexl_RGB555ShapeRules>::Draw(*this, start, end, color, flags, width, endWidth);
    }
}

void Pexl_BitmapRGB555::Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags)
{
    // Points are packed x, y pairs of 4-byte floats, hence 8 bytes a step: point 3 starts at byte
    // 24. Colour and flags swap places in this call, and both are uint32_t, so the compiler would
    // not catch a mix-up. The test for null pixels is left to PolygonStrided.
    PolygonStrided(points, count, 8, flags, color);
}

void Pexl_BitmapRGB555::PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
    uint32_t color)
{
    if (m_pixels != nullptr) {
        Pexl_PolygonEntry<Pexl_RGB555ShapeRules>::Fill(*this, points, count, stride, flags, color);
    }
}

void Pexl_BitmapRGB555::FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags)
{
    if (m_pixels != nullptr) {
        Pexl_CircleFiller<Pexl_RGB555ShapeRules>::Fill(*this, centreX, centreY, radius, color, flags);
    }
}

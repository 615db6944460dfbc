#include "families/a1/Pexl_BitmapA1.h"

#include "families/a1/Pexl_A1ShapeRules.h"
#include "pixel/Pexl_LineDrawer.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_PolygonEntry.h"

// Lines and polygons of the A1 family over the shared line and polygon code: the A1 rules store the pixels
// that other families store and leave the ones they blend, so an antialiased shape keeps only its solid
// core and a fill below alpha 255 writes nothing.

static_assert(Pexl_FillRules<Pexl_A1ShapeRules>);

void Pexl_BitmapA1::Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
    float endWidth)
{
    if (m_pixels != nullptr) {
        Pexl_LineDrawer<Pexl_A1ShapeRules>::Draw(*this, start, end, color, flags, width, endWidth);
    }
}

void Pexl_BitmapA1::Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags)
{
    PolygonStrided(points, count, 8, flags, color);
}

void Pexl_BitmapA1::PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
    uint32_t color)
{
    if (m_pixels != nullptr) {
        Pexl_PolygonEntry<Pexl_A1ShapeRules>::Fill(*this, points, count, stride, flags, color);
    }
}

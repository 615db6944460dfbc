#pragma once

#include "families/argb32/Pexl_ARGB32Rules.h"
#include "pixel/Pexl_FamilyBitmap.h"

#include <cstdint>

// The bitmap of pixel type 4: 0xAARRGGBB words with a real alpha channel.
// It holds its pixels; its drawing operations keep the base behaviour.
class Pexl_BitmapARGB32 : public Pexl_FamilyBitmap<Pexl_ARGB32Rules> {
public:
    // Over the given pixels, or over a block from the screen's library object when pixels is null
    // (none when the external-memory flag is set).
    Pexl_BitmapARGB32(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels);
    ~Pexl_BitmapARGB32() override;

    // Lines, circles and polygons (Pexl_BitmapARGB32Shapes.cpp): every weighted pixel keeps the alpha up to
    // date.
    void Line(const float* start, const float* end, uint32_t color, uint32_t flags, float width,
        float endWidth) override;
    void Polygon(const float* points, uint32_t count, uint32_t color, uint32_t flags) override;
    void PolygonStrided(const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color) override;
    void FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags) override;

    // Starts true: nothing is known yet about the pixels.
    bool HasAlpha() const override;

private:
    bool m_hasAlpha = true;
};

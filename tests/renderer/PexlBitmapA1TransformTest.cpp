#include "PexlBitmapA1Fixture.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Rotated blits into 16 x 8 A1 canvases holding a checkerboard, at angle 0, scale 1 and pivot (0, 0),
// placed at (6, 3): each pixel of a 5 x 2 source lands on one destination pixel, columns 6 to 10 crossing
// from the first byte of a row into the second.
class PexlBitmapA1TransformTest : public PexlBitmapA1Fixture {
protected:
    static bool Inside(int32_t x, int32_t y) { return x >= 6 && x <= 10 && y >= 3 && y <= 4; }

    Pexl_Bitmap* Canvas() { return MakeCheckered(16, 8); }

    static void Draw(Pexl_Bitmap* canvas, Pexl_Bitmap* source, uint32_t flags, uint8_t alpha)
    {
        canvas->TransformedBlit(source, 5, 2, 0, 0, 6.0f, 3.0f, 0.0f, flags, 1.0f, 1.0f, 0.0f, 0.0f, alpha, 0);
    }
};

} // namespace

TEST_F(PexlBitmapA1TransformTest, EachSampleSetsTheBitOfItsBrightness)
{
    struct Case {
        uint32_t color;
        bool set;
    };
    // Set when r + 2g + b >= 512; the top byte does not count.
    const Case cases[] = {
        {0x00FFFFFF, true}, {0x00000000, false}, {0x00808080, true}, {0x007F7F7F, false},
        {0x0000FF00, false}, {0x0000FF02, true}, {0xFF000000, false}, {0xFF808080, true},
    };
    for (const Case& c : cases) {
        for (uint32_t flags : {0u, Pexl_DrawFlags::Filtered}) {
            // A uniform source interpolates to its own colour.
            Pexl_Bitmap* source = MakeFilled32(Pexl_PixelType::RGB32, 5, 2, c.color);
            Pexl_Bitmap* canvas = Canvas();
            Draw(canvas, source, flags, 255);
            ExpectBits(canvas, [&](int32_t x, int32_t y) { return Inside(x, y) ? c.set : Checker(x, y); },
                "colour " + std::to_string(c.color) + " flags " + std::to_string(flags));
        }
    }
    // A mixed source: each destination bit follows its own source pixel.
    const std::vector<uint32_t> pixels = {
        0xFFFFFF, 0x000000, 0x000000, 0x808080, 0xFFFFFF,
        0x000000, 0xFFFFFF, 0x7F8080, 0x000000, 0x00FF02,
    };
    Pexl_Bitmap* source = MakeSource(Pexl_PixelType::RGB32, 5, pixels);
    Pexl_Bitmap* canvas = Canvas();
    Draw(canvas, source, 0, 255);
    ExpectBits(canvas, [&](int32_t x, int32_t y) {
        if (!Inside(x, y)) {
            return Checker(x, y);
        }
        const uint32_t p = pixels[static_cast<size_t>((y - 3) * 5 + (x - 6))];
        return ((p >> 16) & 0xFF) + 2 * ((p >> 8) & 0xFF) + (p & 0xFF) >= 512;
    }, "mixed");
}

TEST_F(PexlBitmapA1TransformTest, OnlyUnkeyedRGB32AtFullAlphaIsDrawn)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t flags;
        uint8_t alpha;
    };
    const Case cases[] = {
        {"alpha 254", Pexl_PixelType::RGB32, 0, 254},
        {"alpha 0", Pexl_PixelType::RGB32, 0, 0},
        {"keyed", Pexl_PixelType::RGB32, Pexl_DrawFlags::ColorKey, 255},
        {"ARGB32", Pexl_PixelType::ARGB32, 0, 255},
        {"A8", Pexl_PixelType::A8, 0, 255},
        {"RGB565", Pexl_PixelType::RGB565, 0, 255},
        {"A1", Pexl_PixelType::A1, 0, 255},
    };
    for (const Case& c : cases) {
        // White everywhere, and black for the canvas's set bits under the other blits.
        for (uint8_t fill : {0x00, 0xFF}) {
            Pexl_Bitmap* source = MakeBitmap(c.type, 5, 2);
            std::memset(source->GetPixels(), fill, static_cast<size_t>(source->GetStride()) * 2);
            Pexl_Bitmap* canvas = Canvas();
            Draw(canvas, source, c.flags, c.alpha);
            canvas->TransformedBlitMasked(source, source, 5, 2, 0, 0, 6.0f, 3.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
            canvas->TransformedBlitColored(source, 5, 2, 0, 0, 6.0f, 3.0f, 1, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
            canvas->TransformedBlitTwoColor(
                source, 5, 2, 0, 0, 6.0f, 3.0f, 1, 1, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
            ExpectBits(canvas, Checker, std::string(c.name) + " fill " + std::to_string(fill));
        }
    }
}

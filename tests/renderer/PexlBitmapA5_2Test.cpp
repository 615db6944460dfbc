/*
 * Checks how an A5_2 byte decodes to coverage, and that the drawing calls tried here leave an A5_2
 * bitmap unchanged while Clear and the colour conversions work on it. The bitmap test compares the
 * whole pixel buffer, and its calls share one bitmap, so the draws must come before Clear replaces
 * the 0x5A they are checked against.
 */
#include "PexlBitmap16Fixture.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class PexlBitmapA5_2Test : public PexlBitmap16Fixture {
protected:
    static Bytes Contents(const Pexl_Bitmap* bitmap)
    {
        const uint8_t* pixels = bitmap->GetPixels();
        return Bytes(pixels, pixels + static_cast<size_t>(bitmap->GetStride()) * bitmap->GetHeight());
    }
};

} // namespace

TEST(PexlA5_2RulesTest, BytesDecodeToCoverageByTheirTag)
{
    struct Case {
        uint8_t byte;
        uint32_t coverage;
    };
    // Clear low two bits give 0 even when bit 2 is set (0x04); with bit 1 set, bit 2 gives 255
    // (0x06, 0x07).
    const Case cases[] = {{0x00, 0}, {0x04, 0}, {0x06, 255}, {0x07, 255}, {0x02, 2}, {0x03, 3}, {0x82, 0x86},
        {0xFA, 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(Pexl_A5_2Rules::Coverage(c.byte), c.coverage) << std::hex << int{c.byte};
    }
}

TEST_F(PexlBitmapA5_2Test, OnlyClearWritesIntoIt)
{
    Pexl_Bitmap* bitmap = MakeFilled<uint8_t>(Pexl_PixelType::A5_2, 4, 3, 0x5A);
    Pexl_Bitmap* source = MakeFilled<uint8_t>(Pexl_PixelType::A8, 4, 3, 0xFF);
    const float start[2] = {0.0f, 0.0f};
    const float end[2] = {3.0f, 2.0f};
    const float triangle[6] = {0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 2.0f};
    bitmap->Blit(source, 4, 3, 0, 0, 0, 0, 0, 255, 0);
    bitmap->BlitColored(source, 4, 3, 0, 0, 0, 0, 0xFFFFFFFF, 0, 255);
    bitmap->StretchBlit(source, 4, 3, 0, 0, 4, 3, 0, 0, 0, 255, 0);
    bitmap->FillRect(4, 3, 0, 0, 0xFFFFFFFF, 0);
    bitmap->FillCircle(1.0f, 1.0f, 2.0f, 0xFF, 0);
    bitmap->Line(start, end, 0xFF, 0, 1.0f, 0.0f);
    bitmap->Polygon(triangle, 3, 0xFF, 0);
    EXPECT_EQ(bitmap->DrawGlyph('A', 0, 0, 0xFF), 0);
    EXPECT_EQ(Contents(bitmap), Bytes(12, 0x5A));
    // Clear ignores this one-pixel clip: all 12 bytes become 0x87, the low byte of 0x187.
    bitmap->SetClipRect(1, 1, 1, 1);
    bitmap->Clear(0x187);
    EXPECT_EQ(Contents(bitmap), Bytes(12, 0x87));

    // (0x40 + 2 x 0x80 + 0xC0) / 4 = 0x80. In the other direction only the low byte counts, 0x34
    // of 0x1234.
    EXPECT_EQ(bitmap->ColorFromRGB(0x40, 0x80, 0xC0), 0x80u);
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    EXPECT_TRUE(bitmap->ColorToRGB(0x1234, r, g, b));
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x34, 0x34, 0x34}));
}

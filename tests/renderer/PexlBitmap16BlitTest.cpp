/*
 * Draws into small RGB555 and RGB565 bitmaps with FillRect, BlitColored and BlitTwoColor and
 * compares the stored 16-bit pixels. Each case names its family, makes a destination with a known
 * earlier value, draws once and reads the result back. The earlier value matters as much as the
 * colour, since many cases check what is kept, mixed or cleared. The two families differ in
 * places, such as bit 15 and the source types they accept, so a case for one does not stand for
 * the other.
 */
#include "PexlBitmap16Fixture.h"
#include "core/Pexl_PixelType.h"
#include "PexlTestConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Fills and one- and two-colour blits into the two 16-bit families, each case on the family it names.

namespace {

using Type = Pexl_PixelType;
using Row = std::vector<uint16_t>;

class PexlBitmap16BlitTest : public PexlBitmap16Fixture {
protected:
    // A destination of the family with every pixel the value.
    Pexl_Bitmap* Dest(uint32_t family, uint32_t width, uint32_t height, uint16_t fill)
    {
        return MakeFilled<uint16_t>(family, width, height, fill);
    }

    // Several case names occur in both families, so the failure text needs the family in front to
    // be unambiguous.
    static std::string Named(uint32_t family, const char* name)
    {
        return std::string(family == Type::RGB555 ? "RGB555: " : "RGB565: ") + name;
    }
};

} // namespace

TEST_F(PexlBitmap16BlitTest, FillRectStoresOpaqueColoursAndBlendsTheOthers)
{
    struct Case {
        const char* name;
        uint32_t family;
        uint32_t width;
        uint32_t color;
        uint32_t flags;
        uint16_t before;
        uint16_t expected;
    };
    // Opaque colours keep the top bits of each channel: 0x12, 0x34, 0x56 become 2, 6, 10 in
    // RGB555, which is 0x08CA, while RGB565 keeps six bits of green, giving 2, 13, 10 or 0x11AA.
    // With alpha 0 RGB555 still rewrites the pixel, so 0x9234 loses bit 15 and becomes 0x1234.
    const Case cases[] = {
        {"opaque", Type::RGB555, 2, 0xFF123456, 0, 0x1111, 0x08CA},
        {"half red over black", Type::RGB555, 2, 0x80FF0000, 0, 0x0000, 0x3C00},
        {"alpha 0 with the opaque-fill flag", Type::RGB555, 2, 0x00000000, kOpaqueFill, 0x1234, 0x0000},
        {"alpha 0 keeps the channels", Type::RGB555, 2, 0x00000000, 0, 0x1234, 0x1234},
        {"alpha 0 clears bit 15", Type::RGB555, 2, 0x00FFFFFF, 0, 0x9234, 0x1234},
        {"opaque blue", Type::RGB565, 3, 0xFF0000FF, 0, 0x1234, 0x001F},
        {"alpha 0 with the opaque-fill flag", Type::RGB565, 3, 0x00123456, kOpaqueFill, 0x1234, 0x11AA},
        {"alpha 0 keeps the pixel", Type::RGB565, 3, 0x00123456, 0, 0x1234, 0x1234},
        {"half black over grey stays grey", Type::RGB565, 3, 0x80000000, 0, 0x8410, 0x4208},
        {"half white over black", Type::RGB565, 3, 0x80FFFFFF, 0, 0x0000, 0x7BEF},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* bitmap = Dest(c.family, c.width, 2, c.before);
        bitmap->FillRect(static_cast<int32_t>(c.width), 2, 0, 0, c.color, c.flags);
        EXPECT_EQ(Pixels16(bitmap), Row(2 * c.width, c.expected)) << Named(c.family, c.name);
    }
    Pexl_Bitmap* clipped = Dest(Type::RGB555, 3, 2, 0);
    // The arguments are width, height, left and top. The rectangle spans columns -1 to 1 and rows
    // 1 to 3, of which columns 0 and 1 of row 1 lie on the 3 x 2 bitmap.
    clipped->FillRect(3, 3, -1, 1, 0xFFFFFFFF, 0);
    EXPECT_EQ(Pixels16(clipped), (Row{0, 0, 0, 0x7FFF, 0x7FFF, 0}));
}

TEST_F(PexlBitmap16BlitTest, BlitColoredDrawsTheColourByTheSourceCoverage)
{
    struct Case {
        const char* name;
        uint32_t family;
        uint32_t type;
        uint32_t pixel;
        uint32_t color;
        uint8_t alpha;
        uint16_t before;
        uint16_t expected;
    };
    // Coverage and global alpha multiply into one weight. With alpha 0x80 over 0x0421 each channel
    // goes from 8 towards 248 by half, to 128, and is stored as 16, giving 0x4210. Zero coverage
    // still clears bit 15 in RGB555, turning 0x8421 into 0x0421. ARGB4444 sources draw in RGB565
    // but not in RGB555.
    const Case cases[] = {
        {"A8 full coverage stores", Type::RGB555, Type::A8, 0xFF, 0xFF00FF00, 255, 0x1234, 0x03E0},
        {"A8 no coverage rewrites the pixel", Type::RGB555, Type::A8, 0x00, 0xFF00FF00, 255, 0x8421, 0x0421},
        {"alpha 128 weighs full coverage 128", Type::RGB555, Type::A8, 0xFF, 0xFFFFFFFF, 0x80, 0x0421, 0x4210},
        {"ARGB32 by its alpha byte", Type::RGB555, Type::ARGB32, 0xFF000000, 0x00FFFFFF, 255, 0, 0x7FFF},
        {"A5_2 by its coverage", Type::RGB555, Type::A5_2, 0x06, 0xFFFF0000, 255, 0, 0x7C00},
        {"RGB32 draws nothing", Type::RGB555, Type::RGB32, 0xFFFFFFFF, 0xFFFFFFFF, 255, 0x1234, 0x1234},
        {"RGB565 draws nothing", Type::RGB555, Type::RGB565, 0xFFFF, 0xFFFFFFFF, 255, 0x1234, 0x1234},
        {"ARGB4444 draws nothing", Type::RGB555, Type::ARGB4444, 0xFFFF, 0xFFFFFFFF, 255, 0x1234, 0x1234},
        {"glyph byte 255", Type::RGB565, Type::A8, 255, 0xFF0000FF, 255, 0x1234, 0x001F},
        {"glyph byte 0", Type::RGB565, Type::A8, 0, 0xFF0000FF, 255, 0x1234, 0x1234},
        {"glyph byte 128 over white", Type::RGB565, Type::A8, 128, 0xFF0000FF, 255, 0xFFFF, 0x7BFF},
        {"ARGB32 by its alpha whatever its colour", Type::RGB565, Type::ARGB32, 0xFFFFFF00, 0xFF0000FF, 255, 0x1234,
            0x001F},
        {"ARGB4444 by its alpha nibble", Type::RGB565, Type::ARGB4444, 0xF000, 0xFF0000FF, 255, 0x1234, 0x001F},
        {"A5_2 by its coverage", Type::RGB565, Type::A5_2, 0x06, 0xFF0000FF, 255, 0x1234, 0x001F},
        {"global alpha by the rounded product", Type::RGB565, Type::A8, 255, 0xFF0000FF, 128, 0xFFFF, 0x7BFF},
        {"RGB32 draws nothing", Type::RGB565, Type::RGB32, 0xFFFFFFFF, 0xFF0000FF, 255, 0x1234, 0x1234},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeUniform(c.type, 1, 1, c.pixel);
        Pexl_Bitmap* dest = Dest(c.family, 1, 1, c.before);
        // Source and destination are single pixels, so one comparison shows the whole effect of
        // the blit.
        dest->BlitColored(source, 1, 1, 0, 0, 0, 0, c.color, 0, c.alpha);
        EXPECT_EQ(Pixel16(dest, 0, 0), c.expected) << Named(c.family, c.name);
    }
}

// Colour 1 black, colour 2 white. RGB555 reads A5_2 sources only; RGB565 reads the bytes of A8 and A5_2
// sources alike as ramp codes.
TEST_F(PexlBitmap16BlitTest, BlitTwoColorChoosesByTheTags)
{
    struct Case {
        const char* name;
        uint32_t family;
        uint32_t type;
        uint8_t byte;
        uint8_t alpha;
        uint16_t expected;
    };
    const uint16_t d = 0x1234;
    // The tag is bits 2 and 1 of the byte: 0x06 holds 11, 0xFB holds 01, 0xFD holds 10 and 0xF9
    // holds 00. The five bits above it set the mix: 0x83 >> 3 is 16, and 0x4210 has 16 in every
    // channel. The mixed colour replaces the pixel, so alpha 0x10 has no effect there. For tag 11
    // at alpha 0x80, RGB555 moves 4, 17, 20 halfway to white, giving 17, 24, 25 or 0x4719.
    const Case cases[] = {
        {"tag 11 is colour 2", Type::RGB555, Type::A5_2, 0x06, 255, 0x7FFF},
        {"tag 01 at full level is colour 2", Type::RGB555, Type::A5_2, 0xFB, 255, 0x7FFF},
        {"tag 01 at level 3 mixes", Type::RGB555, Type::A5_2, 0x03, 255, 0x0000},
        {"tag 10 at full level is colour 1", Type::RGB555, Type::A5_2, 0xFD, 255, 0x0000},
        {"tag 00 leaves the pixel", Type::RGB555, Type::A5_2, 0xF9, 255, d},
        {"tag 01 ignores the global alpha", Type::RGB555, Type::A5_2, 0x83, 0x10, 0x4210},
        {"tag 11 below 255 blends colour 2", Type::RGB555, Type::A5_2, 0x06, 0x80, 0x4719},
        {"only A5_2 sources", Type::RGB555, Type::A8, 0x06, 255, d},
        {"tag 11 stores colour 2", Type::RGB565, Type::A8, 0x07, 255, 0xFFFF},
        {"tag 01 at full level stores colour 2", Type::RGB565, Type::A8, 0xFA, 255, 0xFFFF},
        {"tag 01 at level 2 is the ramp", Type::RGB565, Type::A8, 0x02, 255, 0x0000},
        {"tag 00 leaves the pixel", Type::RGB565, Type::A8, 0x00, 255, d},
        {"tag 01 ignores the global alpha", Type::RGB565, Type::A8, 0x82, 0x10, 0x8430},
        {"tag 11 below 255", Type::RGB565, Type::A8, 0x06, 0x80, 0x851A},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = MakeUniform(c.type, 1, 1, c.byte);
        Pexl_Bitmap* dest = Dest(c.family, 1, 1, d);
        dest->BlitTwoColor(source, 1, 1, 0, 0, 0, 0, 0xFF000000, 0xFFFFFFFF, 0, c.alpha);
        EXPECT_EQ(Pixel16(dest, 0, 0), c.expected) << Named(c.family, c.name);
    }
}

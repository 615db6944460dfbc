/*
 * Draws tiny hand-made images onto ARGB4444 bitmaps through the unturned blit calls and compares
 * the 16-bit results exactly. Each test walks a table: a row supplies source pixel, starting
 * destination, alpha and expected word, and the loop builds a fresh destination per row, so rows
 * cannot affect one another. Colours are worked out in 8 bits per channel and cut to their high
 * nibbles on storing, which is why the notes give both 127 and 0x7. Rule names such as A4, B4 and
 * C4 label the blend formulas, each followed by its traced numbers.
 */
#include "PexlARGB4444Fixture.h"
#include "PexlDecoderTestSupport.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Type = Pexl_PixelType;

// One source pixel (in its own type) drawn onto one destination pixel.
struct ARGB4444PixelCase {
    const char* name;
    uint32_t sourceType;
    // Held in the low bits when the type is narrower than 32 bits, so an RGB565 red is 0xF800 and
    // an A8 level is one byte.
    uint32_t source;
    // Starting value of the whole destination, and therefore also what the neighbours of the drawn
    // pixel must still hold afterwards.
    uint16_t dest;
    uint8_t alpha;
    uint16_t expected;
};

} // namespace

using PexlBitmapARGB4444BlitTest = PexlARGB4444Fixture;

// Global alpha 255 and anything below it take different paths. At 255 the drawn types other than
// ARGB4444 are stored with alpha 0xF, whatever their top byte says. Below 255 the pixel's own
// alpha joins the blend, even the top byte of RGB32, so 0x00FF0000 is opaque red at 255 but has no
// effect at 128.
TEST_F(PexlBitmapARGB4444BlitTest, BlitNarrowsEverySourceAndBlendsByTheColourAlphaRule)
{
    // Narrowing drops the low nibble: 0x12345678 keeps 3, 5 and 7 from its colour bytes and gives
    // 0xF357. In the blended rows the source is narrowed first and widened again by 17, so A8 0x80
    // becomes nibble 8 and enters the formula as 136, not 128.
    const ARGB4444PixelCase cases[] = {
        {"ARGB32 at 255 is opaque, its alpha ignored", Type::ARGB32, 0x00FF8040, 0x1234, 255, 0xFF84},
        {"RGB32 at 255", Type::RGB32, 0x12345678, 0x0000, 255, 0xF357},
        {"ARGB4444 at 255 is copied with its alpha", Type::ARGB4444, 0x1234, 0xFFFF, 255, 0x1234},
        {"A8 0x9C", Type::A8, 0x9C, 0x0000, 255, 0xF999},
        {"RGB565 white", Type::RGB565, 0xFFFF, 0x0000, 255, 0xFFFF},
        {"RGB565 pure red", Type::RGB565, 0xF800, 0x0000, 255, 0xFF00},
        // Tag 01: 0x82 | 0x82 >> 5 = 0x86 -> grey 8.
        {"A5_2 tag 01", Type::A5_2, 0x82, 0x0000, 255, 0xF888},
        {"A5_2 tag 11", Type::A5_2, 0x06, 0x0000, 255, 0xFFFF},
        {"A5_2 tag 10 decodes to black", Type::A5_2, 0xFC, 0x1234, 255, 0xF000},
        // Rule B4: e = 255 x 128 / 255 = 128, o = 255, weight 64: red 127 -> 0x7.
        {"ARGB32 opaque red at 128", Type::ARGB32, 0xFFFF0000, 0xF000, 128, 0xF700},
        // The colour 0x8888: e = 136 x 128 / 255 = 68, o = 68, weight 64: 136 x 64 / 128 = 68 -> 0x4.
        {"A8 0x80 at 128 carries its level as alpha", Type::A8, 0x80, 0x0000, 128, 0x4444},
        // e = 128, o = 128, weight 64.
        {"RGB565 red at 128 over transparent", Type::RGB565, 0xF800, 0x0000, 128, 0x8700},
        // e = 136 x 128 / 255 = 68, o = 255, weight 34: 255 x 34 / 128 = 67 -> 0x4.
        {"ARGB4444 at 128", Type::ARGB4444, 0x8F00, 0xF000, 128, 0xF400},
        // Top byte 0: e = 0, o = 255, weight 0.
        {"RGB32 of alpha byte 0 at 128 leaves an opaque pixel", Type::RGB32, 0x00FF0000, 0xF000, 128, 0xF000},
    };
    for (const ARGB4444PixelCase& c : cases) {
        Pexl_Bitmap* dest = Make4444(3, 1, c.dest);
        // The single pixel lands in the middle of three, so a write one pixel too far to either
        // side shows up in the comparison.
        dest->Blit(Source(c.sourceType, 1, {c.source}), 1, 1, 0, 0, 1, 0, 0, c.alpha, 0);
        EXPECT_EQ(All(dest), (std::vector<uint16_t>{c.dest, c.expected, c.dest})) << c.name;
    }

    // These source types have no drawing path here, so the call must return with the destination
    // intact even at full alpha.
    for (uint32_t type : {Type::RGB555, Type::A1}) {
        Pexl_Bitmap* dest = Make4444(1, 1, 0x1234);
        dest->Blit(Source(type, 1, {0xFF}), 1, 1, 0, 0, 0, 0, 0, 255, 0);
        EXPECT_EQ(Get(dest, 0, 0), 0x1234) << "type " << type << " draws nothing";
    }
}

// The key is compared with the source pixel before narrowing, and each source type has its own
// idea of which bits count. A matching pixel leaves the destination alone, and the others are
// stored as in an unkeyed blit.
TEST_F(PexlBitmapARGB4444BlitTest, KeyedBlitsCompareEachSourcesKeyValue)
{
    struct Case {
        const char* name;
        uint32_t sourceType;
        std::vector<uint32_t> source;
        uint32_t key;
        std::vector<uint16_t> expected;
    };
    // For ARGB4444 the pixel is masked to 12 bits but the key is not: 0x8F0F becomes 0x0F0F and
    // matches, while key 0xF123 can equal no masked value. RGB565 0xF801 differs from the key only
    // in its lowest blue bit; it is drawn although it narrows to the same 0xFF00 as the key
    // colour. For A5_2, byte 0x06 decodes to 255 and matches 0xFF, while 0xFC and 0x00 decode to 0
    // and are drawn black.
    const Case cases[] = {
        {"ARGB4444 by its 12 colour bits", Type::ARGB4444, {0x0F0F, 0x8F0F, 0x0F0E}, 0x0F0F, {0x1111, 0x1111, 0x0F0E}},
        {"ARGB4444 never matches a key with alpha bits", Type::ARGB4444, {0xF123, 0x0123, 0x0F0E}, 0xF123,
            {0xF123, 0x0123, 0x0F0E}},
        {"32-bit words by their low 24 bits", Type::ARGB32, {0x00FF00FF, 0x80FF00FF, 0x80102030}, 0x00FF00FF,
            {0x1111, 0x1111, 0xF123}},
        {"A8 by the byte", Type::A8, {0x40, 0x41, 0x40}, 0x40, {0x1111, 0xF444, 0x1111}},
        {"RGB565 by the whole word", Type::RGB565, {0xF800, 0xF801, 0x001F}, 0xF800, {0x1111, 0xFF00, 0xF00F}},
        {"A5_2 by the decoded value", Type::A5_2, {0x06, 0xFC, 0x00}, 0xFF, {0x1111, 0xF000, 0xF000}},
    };
    for (const Case& c : cases) {
        // No source pixel in the table narrows to 0x1111, so finding it in the result proves the
        // pixel was skipped.
        Pexl_Bitmap* dest = Make4444(3, 1, 0x1111);
        dest->Blit(Source(c.sourceType, 3, c.source), 3, 1, 0, 0, 0, 0, Pexl_DrawFlags::ColorKey, 255, c.key);
        EXPECT_EQ(All(dest), c.expected) << c.name;
    }

    // Below 255 the keyed form blends what it does not skip.
    Pexl_Bitmap* dest = Make4444(2, 1, 0xF000);
    // The first pixel has alpha nibble 8: e = 136 x 128 / 255 = 68, weight 34, red 67, stored as
    // 4. The second equals the key.
    dest->Blit(Source(Type::ARGB4444, 2, {0x8F00, 0x0F0F}), 2, 1, 0, 0, 0, 0, Pexl_DrawFlags::ColorKey, 128, 0x0F0F);
    EXPECT_EQ(All(dest), (std::vector<uint16_t>{0xF400, 0xF000}));
}

TEST_F(PexlBitmapARGB4444BlitTest, BlitClipsToTheClipRectangleUnlessTheCallerHasClipped)
{
    Pexl_Bitmap* source = Source(Type::ARGB4444, 3, {0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006});
    Pexl_Bitmap* dest = Make4444(4, 2, 0xFFFF);
    // The right and bottom edges are inclusive: this admits columns 1 and 2 of row 0 alone.
    dest->SetClipRect(1, 0, 2, 0);
    dest->Blit(source, 3, 2, 0, 0, 0, 0, 0, 255, 0);
    // Clipping on the left also advances the source: column 1 receives 0x0002, the source's second
    // pixel, not its first.
    EXPECT_EQ(All(dest), (std::vector<uint16_t>{0xFFFF, 0x0002, 0x0003, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));

    Pexl_Bitmap* preclipped = Make4444(4, 2, 0xFFFF);
    preclipped->SetClipRect(1, 0, 2, 0);
    // With this flag the clip rectangle is not consulted, so column 3 and row 1 are written too.
    // The caller answers for the bounds; here 1 + 3 columns and 2 rows exactly fill the 4 x 2
    // bitmap.
    preclipped->Blit(source, 3, 2, 0, 0, 1, 0, Pexl_DrawFlags::Preclipped, 255, 0);
    EXPECT_EQ(All(preclipped),
        (std::vector<uint16_t>{0xFFFF, 0x0001, 0x0002, 0x0003, 0xFFFF, 0x0004, 0x0005, 0x0006}));
}

// The source type, the plane type and the flags together select one of three treatments: a
// weighted blend, a copy or mix of grey levels, or composing a new pixel from colour and coverage.
// Some pairings have no treatment and leave the destination as it was.
TEST_F(PexlBitmapARGB4444BlitTest, AlphaPlanesBlendMaskedCopyOrCompose)
{
    struct Case {
        const char* name;
        uint32_t sourceType;
        uint32_t source;
        uint32_t planeType; // 0: the source is its own plane
        uint32_t plane;
        uint32_t flags;
        uint16_t dest;
        uint8_t alpha;
        uint16_t expected;
    };
    // Blending and composing differ most over a transparent pixel. Red at coverage 128 blends to
    // 0x8700, because the colour is also weighted against the black beneath, whereas composing
    // gives 0x8F00: the coverage becomes the alpha, the colour stays whole and the old pixel is
    // not mixed in. In the grey group a product of plane and global alpha is shifted down by 8, so
    // 1 x 128 yields 0 and nothing is written.
    const Case cases[] = {
        // Group 1, rule A4: weight 128 >> 1 = 64: 255 x 64 / 128 = 127 -> 0x7; alpha 128 + 127 -> 0xF.
        {"ARGB32 through an A8 plane", Type::ARGB32, 0xFFFFFFFF, Type::A8, 0x80, 0, 0xF000, 255, 0xF777},
        {"ARGB32 through its own alpha", Type::ARGB32, 0x80FFFFFF, 0, 0, 0, 0x0000, 255, 0x8777},
        // k = 255 gives weight 127: 253 -> 0xF, not a copy of the source's alpha.
        {"RGB32 through a full plane", Type::RGB32, 0x00FFFFFF, Type::A8, 0xFF, 0, 0x0000, 255, 0xFFFF},
        // m = 255 x 128 / 255 = 128.
        {"ARGB32 plane blend at 128", Type::ARGB32, 0xFFFFFFFF, Type::A8, 0xFF, 0, 0xF000, 128, 0xF777},
        {"RGB565 through an ARGB32 plane", Type::RGB565, 0xF800, Type::ARGB32, 0x80000000, 0, 0x0000, 255, 0x8700},
        {"RGB565 through an ARGB4444 plane draws nothing", Type::RGB565, 0xF800, Type::ARGB4444, 0xFFFF, 0, 0x0000,
            255, 0x0000},
        // A5_2 tag 11 (255) over an A8 plane: grey 0xF at weight 64.
        {"A5_2 through an A8 plane blends", Type::A5_2, 0x06, Type::A8, 0x80, 0, 0xF000, 255, 0xF777},
        // Group 2 at 255.
        {"A8 through a full A8 plane", Type::A8, 0x80, Type::A8, 0xFF, 0, 0x1234, 255, 0xF888},
        {"A8 through an empty plane", Type::A8, 0x80, Type::A8, 0x00, 0, 0x1234, 255, 0x1234},
        // Rule C4 on the 8-bit grey: 255 + floor((128 - 255) x 128 / 256) = 191 -> 0xB; alpha 0xF.
        {"A8 half plane mixes the 8-bit grey", Type::A8, 0x80, Type::A8, 0x80, 0, 0xFFFF, 255, 0xFBBB},
        // Group 2 below 255: p = 255 x 128, s = 127, w = 63, colour 0x88:
        // 255 + floor((136 - 255) x 63 / 128) = 196 -> 0xC; alpha 127 + 128 -> 0xF.
        {"A8 full plane at 128 mixes the narrowed grey", Type::A8, 0x80, Type::A8, 0xFF, 0, 0xFFFF, 128, 0xFCCC},
        {"A8 plane product below 256 leaves", Type::A8, 0x80, Type::A8, 0x01, 0, 0xFFFF, 128, 0xFFFF},
        {"A5_2 through an A5_2 plane copies", Type::A5_2, 0x06, Type::A5_2, 0x06, 0, 0x1234, 255, 0xFFFF},
        // Group 3: (coverage << 24) | the widened colour, narrowed.
        {"RGB565 composed with an A8 plane", Type::RGB565, 0xF800, Type::A8, 0x80, Pexl_DrawFlags::OpaqueFill, 0x1234,
            255, 0x8F00},
        {"compose at 128: (128 x 128) >> 8", Type::RGB565, 0xF800, Type::A8, 0x80, Pexl_DrawFlags::OpaqueFill, 0x1234,
            128, 0x4F00},
        {"compose of coverage 0 leaves", Type::RGB565, 0xF800, Type::A8, 0x00, Pexl_DrawFlags::OpaqueFill, 0x1234,
            255, 0x1234},
        {"ARGB4444 colour sources draw nothing", Type::ARGB4444, 0xFFFF, Type::A8, 0xFF, 0, 0x1234, 255, 0x1234},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* source = Source(c.sourceType, 1, {c.source});
        // A null plane makes the blit take the coverage from the source itself, so 0x80FFFFFF is
        // drawn at coverage 128.
        Pexl_Bitmap* plane = c.planeType == 0 ? nullptr : Source(c.planeType, 1, {c.plane});
        Pexl_Bitmap* dest = Make4444(2, 1, c.dest);
        dest->BlitMasked(source, plane, 1, 1, 0, 0, 1, 0, c.flags, c.alpha);
        EXPECT_EQ(All(dest), (std::vector<uint16_t>{c.dest, c.expected})) << c.name;
    }
}

// Coverage comes from the source, is scaled by the global alpha, and then decides the outcome: 0
// leaves the pixel, 255 stores the colour outright, and values between mix it in.
TEST_F(PexlBitmapARGB4444BlitTest, OneColourThroughACoverage)
{
    struct Case {
        const char* name;
        uint32_t sourceType;
        uint32_t source;
        // Its top byte matters solely when the colour is stored outright: 0x80FF0000 then gives
        // alpha nibble 8. In a mix the result's alpha is built from the coverage, so 0x00FFFFFF
        // still draws.
        uint32_t color;
        uint16_t dest;
        uint8_t alpha;
        uint16_t expected;
    };
    const Case cases[] = {
        {"full coverage stores the colour narrowed, alpha included", Type::A8, 0xFF, 0x80FF0000, 0x0000, 255, 0x8F00},
        {"coverage 0 leaves", Type::A8, 0x00, 0xFFFFFFFF, 0x1234, 255, 0x1234},
        // Rule C4: 255 x 128 / 256 = 127 -> 0x7; alpha 128 + 127 -> 0xF; the colour's alpha not used.
        {"half coverage", Type::A8, 0x80, 0x00FFFFFF, 0xF000, 255, 0xF777},
        {"ARGB32 coverage is its alpha byte", Type::ARGB32, 0x80000000, 0xFFFFFFFF, 0xF000, 255, 0xF777},
        {"A5_2 coverage is the decoded value", Type::A5_2, 0x06, 0xFF00FF00, 0x0000, 255, 0xF0F0},
        // m = 255 x 128 / 255 = 128.
        {"global alpha by the rounded product", Type::A8, 0xFF, 0xFFFFFFFF, 0xF000, 128, 0xF777},
        {"ARGB4444 sources draw nothing", Type::ARGB4444, 0xF000, 0xFFFFFFFF, 0x1234, 255, 0x1234},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* dest = Make4444(1, 1, c.dest);
        dest->BlitColored(Source(c.sourceType, 1, {c.source}), 1, 1, 0, 0, 0, 0, c.color, 0, c.alpha);
        EXPECT_EQ(Get(dest, 0, 0), c.expected) << c.name;
    }
}

// The tag sits in bits 2 and 1 of the byte: 0x06 is tag 11, 0xFC and 0x84 are tag 10, 0x82 is tag
// 01. The level is the byte OR-ed with itself shifted right by 5, so 0xFC gives 255 and 0x84 stays
// 132. Tag 11 selects colour 2, tag 10 colour 1 by its level, and tag 01 a mix of both.
TEST_F(PexlBitmapARGB4444BlitTest, TwoColoursByTheTagsOfTheSourceBytes)
{
    constexpr uint32_t kColor1 = 0xFFFF0000;
    // Half alpha separates storing from blending: stored, the colour keeps its own alpha and gives
    // 0x800F; laid over at 128, the alpha comes from the weight 127 and gives 0x7007.
    constexpr uint32_t kColor2 = 0x800000FF;
    const ARGB4444PixelCase cases[] = {
        {"tag 11 stores colour 2 narrowed", Type::A5_2, 0x06, 0x1234, 255, 0x800F},
        {"tag 00 leaves", Type::A5_2, 0x00, 0x1234, 255, 0x1234},
        {"tag 10 of level 255 stores colour 1", Type::A5_2, 0xFC, 0x1234, 255, 0xFF00},
        // Level 0x84 = 132 by rule C4: red 255 x 132 / 256 = 131 -> 0x8, alpha 132 -> 0x8.
        {"tag 10 lays colour 1 over", Type::A5_2, 0x84, 0x0000, 255, 0x8800},
        // Level 134: red 255 - 134 = 121 -> 0x7, blue 133 -> 0x8, alpha over colour 1's 255 -> 0xF.
        {"tag 01 writes the edge, the pixel unread", Type::A5_2, 0x82, 0x1234, 255, 0xF708},
        {"tag 01 ignores the global alpha", Type::A5_2, 0x82, 0x1234, 128, 0xF708},
        // Weight (255 x 128) >> 8 = 127: blue 126 -> 0x7, alpha 127 -> 0x7.
        {"tag 11 at 128 lays colour 2 over", Type::A5_2, 0x06, 0x0000, 128, 0x7007},
        {"tag 10 at 128", Type::A5_2, 0xFC, 0x0000, 128, 0x7700},
        {"an A8 source is read by its tags", Type::A8, 0x06, 0x1234, 255, 0x800F},
    };
    for (const ARGB4444PixelCase& c : cases) {
        Pexl_Bitmap* dest = Make4444(1, 1, c.dest);
        dest->BlitTwoColor(Source(c.sourceType, 1, {c.source}), 1, 1, 0, 0, 0, 0, kColor1, kColor2, 0, c.alpha);
        EXPECT_EQ(Get(dest, 0, 0), c.expected) << c.name;
    }
}

// The alpha of a run's table entry decides how the run is drawn, and the two calls treat a partly
// transparent entry differently. At global alpha 255 the plain blit turns 0x80FF0000 into opaque
// 0xFF00, while the plane form honours the 128 and yields 0x8700. Entries of alpha 0 or 255 give
// the same result in both.
TEST_F(PexlBitmapARGB4444BlitTest, RunLengthImagesWeighTheirTableEntries)
{
    enum Form { kBlit, kMasked };
    struct Case {
        const char* name;
        Form form;
        // ARGB colour of the block's one table entry, which both pixels of the run refer to.
        uint32_t entry;
        uint16_t dest;
        uint8_t alpha;
        uint16_t expected;
    };
    const Case cases[] = {
        {"opaque entry stores the block colour", kBlit, 0xFF112233, 0x0000, 255, 0xF123},
        {"opaque entry through the plane form", kMasked, 0xFF112233, 0x0000, 255, 0xF123},
        {"alpha 0 leaves", kBlit, 0x00FF0000, 0x1234, 255, 0x1234},
        {"alpha 0 leaves when faded", kBlit, 0x00FF0000, 0x1234, 128, 0x1234},
        {"alpha 0 leaves in the plane form", kMasked, 0x00FF0000, 0x1234, 255, 0x1234},
        // Opaque routine: rule B4 with the opaque block colour at 255, weight 127 and alpha 0xF.
        {"half entry at 255", kBlit, 0x80FF0000, 0x0000, 255, 0xFF00},
        // Direct routine: rule A4 at the entry's alpha 128.
        {"half entry in the plane form", kMasked, 0x80FF0000, 0x0000, 255, 0x8700},
        // m = 255 x 128 / 255 = 128, rule A4.
        {"opaque entry faded", kBlit, 0xFFFF0000, 0xF000, 128, 0xF700},
        {"opaque entry faded in the plane form", kMasked, 0xFFFF0000, 0xF000, 128, 0xF700},
    };
    for (const Case& c : cases) {
        // The same table is run for both code widths, since the expected pixels depend on the
        // entry and not on how the codes are stored.
        for (uint32_t width : {8u, 16u}) {
            // A repeat run of two pixels of entry 0.
            std::vector<uint8_t> block = PexlRleBlock(width, 2, 1, 1, {c.entry}, {2, 0, 0, 0});
            // Both readers are built over the same block, but only the one matching its code width
            // is drawn. The block is declared first, so its bytes outlive them.
            Pexl_BitmapRGB32RLE8 narrow(nullptr, 0, 0, 1, block.data());
            Pexl_BitmapRGB32RLE16 wide(nullptr, 0, 0, 1, block.data());
            // The cast gives the conditional a common type, because pointers to two sibling
            // classes do not convert to each other.
            Pexl_Bitmap* source = width == 8 ? static_cast<Pexl_Bitmap*>(&narrow) : &wide;
            Pexl_Bitmap* dest = Make4444(3, 1, c.dest);
            if (c.form == kMasked) {
                dest->BlitMasked(source, nullptr, 2, 1, 0, 0, 1, 0, 0, c.alpha);
            } else {
                dest->Blit(source, 2, 1, 0, 0, 1, 0, Pexl_DrawFlags::ColorKey, c.alpha, 0);
            }
            // The run fills columns 1 and 2, so both must hold the expected value while column 0
            // keeps the background.
            EXPECT_EQ(All(dest), (std::vector<uint16_t>{c.dest, c.expected, c.expected}))
                << c.name << ", " << width << "-bit codes";
        }
    }
}

/*
 * Draws lines, discs and polygons into a 32-bit bitmap with alpha and checks which pixels they
 * touch and what alpha they leave. SetUp hands each test a canvas of zeros; over it, the alpha
 * that a white shape leaves is its coverage, which Alpha reads back. Drawing blends with what is
 * there, so a test that draws more than once calls Fill in between. The last test adds a texture
 * through the screen's attribute set and follows the flag that tells whether the texture state is
 * still valid.
 */
#include "PexlScreenFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "paint/Pexl_Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

// A transparent black 32 x 24 ARGB32 bitmap of the fixture's screen.
class PexlBitmapARGB32ShapesTest : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the bitmap is made from the screen it provides.
        PexlScreenFixture::SetUp();
        bitmap = MakeBitmap(Pexl_PixelType::ARGB32, 32, 24);
        Fill(bitmap, 0);
    }

    // Every pixel set to the value (the family's own Clear comes with its bitmap operations).
    static void Fill(Pexl_Bitmap* target, uint32_t value)
    {
        for (uint32_t y = 0; y < target->GetHeight(); ++y) {
            for (uint32_t x = 0; x < target->GetWidth(); ++x) {
                SetPixel32(target, static_cast<int32_t>(x), static_cast<int32_t>(y), value);
            }
        }
    }

    uint32_t Alpha(int32_t x, int32_t y) const { return Pixel32(bitmap, x, y) >> 24; }

    // Counts pixels that are not 0, so the result is meaningful just after a Fill with 0, and a
    // pixel painted with 0 would be missed.
    uint32_t CountTouched() const
    {
        uint32_t touched = 0;
        for (const uint32_t pixel : Pixels32(bitmap)) {
            touched += pixel != 0 ? 1 : 0;
        }
        return touched;
    }

    Pexl_Bitmap* bitmap = nullptr;
};

} // namespace

TEST_F(PexlBitmapARGB32ShapesTest, SoftThinLinesLayTheFalloffIntoTheAlpha)
{
    struct Case {
        const char* name;
        uint32_t flags;
        // The topmost of the four rows that the soft cross-section covers.
        int32_t firstRow;
        uint32_t alphas[4];
    };
    const Case cases[] = {
        {"soft", Pexl_DrawFlags::Soft, 9, {88, 254, 99, 5}},
        // Antialiased as well: no half pixel of rounding, so the cross-section starts a row higher.
        {"soft and antialiased", Pexl_DrawFlags::Soft | Pexl_DrawFlags::Antialiased, 8, {24, 192, 204, 29}},
    };
    // Column 12, where the rows are read, lies well inside the line from 6 to 20, so the ends do
    // not affect the values.
    const float start[] = {6.0f, 10.0f};
    const float end[] = {20.0f, 10.0f};
    for (const Case& c : cases) {
        Fill(bitmap, 0);
        bitmap->Line(start, end, kOpaqueWhite, c.flags, 1.0f, 0.0f);
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Alpha(12, c.firstRow + i), c.alphas[i]) << c.name << " row " << c.firstRow + i;
        }
        // The rows just above and below the four must stay 0, which fixes the extent of the
        // falloff: rows 9 to 12 for the soft line, 8 to 11 with antialiasing.
        EXPECT_EQ(Pixel32(bitmap, 12, c.firstRow - 1), 0u) << c.name;
        EXPECT_EQ(Pixel32(bitmap, 12, c.firstRow + 4), 0u) << c.name;
    }
}

TEST_F(PexlBitmapARGB32ShapesTest, AntialiasedThinLineOnAWholeRowLeavesTheNextRow)
{
    const float start[] = {5.6f, 10.0f};
    const float end[] = {15.6f, 10.0f};
    bitmap->Line(start, end, kOpaqueWhite, Pexl_DrawFlags::Antialiased, 1.0f, 0.0f);
    for (int32_t x = 0; x < 32; ++x) {
        // Ten pixels are drawn for a length of 10: the one nearest the start, 5.6, is 6, and the
        // one nearest the end, 16, is left out.
        const bool on = x >= 6 && x <= 15;
        EXPECT_EQ(Alpha(x, 10), on ? 255u : 0u) << x;
        EXPECT_EQ(Pixel32(bitmap, x, 11), 0u) << x;
    }
}

TEST_F(PexlBitmapARGB32ShapesTest, DiscsOfRadiusTwo)
{
    bitmap->FillCircle(10.0f, 10.0f, 2.0f, kOpaqueWhite, 0);
    for (int32_t y = 7; y <= 13; ++y) {
        for (int32_t x = 7; x <= 13; ++x) {
            // Without antialiasing the disc is a 3 x 3 block. (11, 11), about 1.41 from the
            // centre, is in, while (12, 10), exactly 2 away, is not.
            const bool in = x >= 9 && x <= 11 && y >= 9 && y <= 11;
            EXPECT_EQ(Pixel32(bitmap, x, y), in ? kOpaqueWhite : 0u) << x << "," << y;
        }
    }
    Fill(bitmap, 0);
    bitmap->FillCircle(10.0f, 10.0f, 2.0f, kOpaqueWhite, Pexl_DrawFlags::Antialiased);
    // The centre of the table is pixel (10, 10). A pixel exactly 2 away, such as (12, 10), now
    // gets 60, and one about 2.24 away still gets 3.
    const uint32_t expected[5][5] = {
        {0, 3, 60, 3, 0},
        {3, 174, 231, 174, 3},
        {60, 231, 255, 231, 60},
        {3, 174, 231, 174, 3},
        {0, 3, 60, 3, 0},
    };
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            EXPECT_EQ(Alpha(8 + x, 8 + y), expected[y][x]) << 8 + x << "," << 8 + y;
        }
    }
}

TEST_F(PexlBitmapARGB32ShapesTest, PolygonsPaintTheirPixels)
{
    const float square[] = {2, 2, 5, 2, 5, 5, 2, 5};
    bitmap->Polygon(square, 4, 0x80FF0000, 0);
    // A side of 3 gives 3 x 3 pixels, not the 4 x 4 that would take in both edges.
    EXPECT_EQ(CountTouched(), 9u);
    // At alpha 255 the colour word is stored, its alpha included.
    EXPECT_EQ(Pixel32(bitmap, 3, 3), 0x80FF0000u);

    // Antialiased over opaque black: interior runs are blended too, with the weight 127.
    Fill(bitmap, 0xFF000000);
    const float large[] = {2, 2, 20, 2, 20, 20, 2, 20};
    bitmap->Polygon(large, 4, kOpaqueWhite, Pexl_DrawFlags::Antialiased);
    // 255 x 127 / 128 = 253 = 0xFD: full coverage does not quite reach white on this path.
    EXPECT_EQ(Pixel32(bitmap, 10, 10), 0xFFFDFDFDu);
    EXPECT_EQ(Pixel32(bitmap, 25, 10), 0xFF000000u);
}

TEST_F(PexlBitmapARGB32ShapesTest, WideLinesKeepTheAlphaUpToDate)
{
    const float start[] = {4.0f, 12.0f};
    const float end[] = {26.0f, 12.0f};
    bitmap->Line(start, end, 0xFF00FF00, 0, 5.0f, 0.0f);
    EXPECT_EQ(Pixel32(bitmap, 15, 12), 0xFF00FF00u);
    EXPECT_EQ(Pixel32(bitmap, 15, 5), 0u);
    Fill(bitmap, 0);
    bitmap->Line(start, end, 0xFF00FF00, Pexl_DrawFlags::Antialiased, 5.0f, 0.0f);
    // Partly covered rows at the band's sides carry their coverage as alpha.
    bool partial = false;
    // The whole column is scanned because the test does not fix which rows are partly covered.
    for (int32_t y = 0; y < 24; ++y) {
        const uint32_t alpha = Alpha(15, y);
        partial = partial || (alpha > 0 && alpha < 255);
    }
    EXPECT_TRUE(partial);
    EXPECT_GT(Alpha(15, 12), 200u);
}

TEST_F(PexlBitmapARGB32ShapesTest, TexturedPolygonsUseTheFamilysPixelRules)
{
    std::unique_ptr<Pexl_Texture> texture(screen->CreateTexture(Pexl_PixelType::ARGB32, 8, 8, 0));
    // An assertion that ends the test is needed, as the next line uses the texture.
    ASSERT_NE(texture, nullptr);
    Pexl_Bitmap* level = texture->GetLevel(0);
    // With the same word in each texel, the result does not depend on which one the mapping picks.
    Fill(level, 0x00A01020);
    Pexl_AttributeSet& a = screen->GetAttributes();
    a.SetByte(Pexl_AttributeSet::TextureOn, 1);
    a.SetInt(Pexl_AttributeSet::TextureMapping, 5);
    a.SetFloat(Pexl_AttributeSet::TextureOriginX + 3, 1.0f);
    a.SetFloat(Pexl_AttributeSet::TextureOriginX + 7, 1.0f);
    a.SetInt(Pexl_AttributeSet::TextureCombine, 2);
    a.SetPointer(Pexl_AttributeSet::Texture, texture.get());
    Fill(bitmap, 0xFF808080);
    const float square[] = {2, 2, 6, 2, 6, 6, 2, 6};
    bitmap->Polygon(square, 4, 0, Pexl_DrawFlags::ColorKey);
    // The texel is added to the pixel and each channel stops at 255: 0x80 + 0xA0 becomes 0xFF,
    // 0x80 + 0x10 = 0x90 and 0x80 + 0x20 = 0xA0. The polygon's colour 0 does not show.
    EXPECT_EQ(Pixel32(bitmap, 3, 3), 0xFFFF90A0u);
    // Drawing has marked the state valid; without this check the 0 expected below would prove
    // nothing.
    EXPECT_EQ(a.Cell(Pexl_AttributeSet::TextureStateValid)->Byte(), 1);

    // Another texture makes the mapping stale: its size may differ.
    std::unique_ptr<Pexl_Texture> other(screen->CreateTexture(Pexl_PixelType::ARGB32, 16, 16, 0));
    a.SetPointer(Pexl_AttributeSet::Texture, other.get());
    EXPECT_EQ(a.Cell(Pexl_AttributeSet::TextureStateValid)->Byte(), 0);
    // The attribute set belongs to the screen, while both textures are freed when this function
    // ends, so the pointer must be cleared first.
    a.SetPointer(Pexl_AttributeSet::Texture, nullptr);
}

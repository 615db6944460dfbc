#include "PexlBitmap16Fixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "paint/Pexl_Texture.h"
#include "tables/Pexl_LookupTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

// A 32 x 24 ARGB4444 bitmap of the fixture's screen, every pixel starting as the background.
class PexlBitmapARGB4444ShapesTest : public PexlBitmap16Fixture {
protected:
    void SetUp() override
    {
        PexlBitmap16Fixture::SetUp();
        bitmap = MakeBitmap(Pexl_PixelType::ARGB4444, 32, 24);
        Reset(0x0000);
    }

    void TearDown() override
    {
        screen->GetAttributes().SetPointer(Pexl_AttributeSet::Texture, nullptr);
        texture.reset();
        PexlBitmap16Fixture::TearDown();
    }

    void Reset(uint16_t value)
    {
        Fill(bitmap, value);
        background = value;
    }

    static void Fill(Pexl_Bitmap* target, uint16_t value)
    {
        for (uint32_t y = 0; y < target->GetHeight(); ++y) {
            for (uint32_t x = 0; x < target->GetWidth(); ++x) {
                SetPixel16(target, static_cast<int32_t>(x), static_cast<int32_t>(y), value);
            }
        }
    }

    uint16_t At(int32_t x, int32_t y) const { return Pixel16(bitmap, x, y); }

    // The explicit mapping u = x, v = y over an 8 x 8 texture of the type whose texels all hold the value,
    // in the given texture mode.
    void UseTexture(uint32_t type, uint32_t texel, uint32_t mode)
    {
        texture.reset(screen->CreateTexture(type, 8, 8, 0));
        ASSERT_NE(texture, nullptr);
        Pexl_Bitmap* level = texture->GetLevel(0);
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t x = 0; x < 8; ++x) {
                uint8_t* row = level->GetPixels() + static_cast<size_t>(y) * level->GetStride();
                if (type == Pexl_PixelType::A8) {
                    row[x] = static_cast<uint8_t>(texel);
                } else if (type == Pexl_PixelType::ARGB4444) {
                    SetPixel16(level, x, y, static_cast<uint16_t>(texel));
                } else {
                    SetPixel32(level, x, y, texel);
                }
            }
        }
        Pexl_AttributeSet& a = screen->GetAttributes();
        a.SetByte(Pexl_AttributeSet::TextureOn, 1);
        a.SetInt(Pexl_AttributeSet::TextureMapping, 5);
        a.SetFloat(Pexl_AttributeSet::TextureOriginX + 3, 1.0f); // U.x
        a.SetFloat(Pexl_AttributeSet::TextureOriginX + 7, 1.0f); // V.y
        a.SetInt(Pexl_AttributeSet::TextureCombine, mode);
        a.SetPointer(Pexl_AttributeSet::Texture, texture.get());
    }

    void SetAlpha(bool enabled, uint8_t alpha)
    {
        Pexl_AttributeSet& a = screen->GetAttributes();
        a.SetByte(Pexl_AttributeSet::AlphaEnabled, enabled ? 1 : 0);
        a.SetByte(Pexl_AttributeSet::Alpha, alpha);
    }

    Pexl_Bitmap* bitmap = nullptr;
    uint16_t background = 0;
    std::unique_ptr<Pexl_Texture> texture;
};

const float kSquare[] = {2, 2, 5, 2, 5, 5, 2, 5};

} // namespace

TEST_F(PexlBitmapARGB4444ShapesTest, OnlyTheLow16BitsOfTheColourAreDrawn)
{
    // 0x1234F00F draws 0xF00F, stored with its alpha nibble over a translucent pixel.
    struct Case {
        const char* name;
        void (*draw)(Pexl_Bitmap*);
        int32_t x;
        int32_t y;
    };
    const Case cases[] = {
        {"thin line",
            [](Pexl_Bitmap* b) {
                const float start[] = {4.0f, 8.0f};
                const float end[] = {20.0f, 8.0f};
                b->Line(start, end, 0x1234F00F, 0, 1.0f, 0.0f);
            },
            12, 8},
        {"dot of radius 1 at (trunc cx, trunc cy)",
            [](Pexl_Bitmap* b) { b->FillCircle(7.9f, 6.2f, 1.0f, 0x1234F00F, 0); }, 7, 6},
        {"plain polygon", [](Pexl_Bitmap* b) { b->Polygon(kSquare, 4, 0x1234F00F, 0); }, 3, 3},
    };
    for (const Case& c : cases) {
        Reset(0x8123);
        c.draw(bitmap);
        EXPECT_EQ(At(c.x, c.y), 0xF00Fu) << c.name;
    }

    // A transparent colour replaces the pixel too.
    Reset(0x8123);
    const float start[] = {4.0f, 8.0f};
    const float end[] = {20.0f, 8.0f};
    bitmap->Line(start, end, 0x0F0F, 0, 1.0f, 0.0f);
    EXPECT_EQ(At(12, 8), 0x0F0Fu);
    EXPECT_EQ(At(12, 7), 0x8123u);
    EXPECT_EQ(At(12, 9), 0x8123u);
}

TEST_F(PexlBitmapARGB4444ShapesTest, WeightedPixelsUseTheColourAlphaBlend)
{
    // White over transparent black at weight w: the colour's alpha times w accumulates to w, the colour
    // moves by w >> 1 of 128: nibble (255 x (w >> 1) / 128) >> 4 in each channel, w >> 4 in the alpha.
    const auto white = [](uint32_t w) {
        const uint32_t channel = ((255 * (w >> 1)) / 128) >> 4;
        return static_cast<uint16_t>(((w >> 4) << 12) | (channel << 8) | (channel << 4) | channel);
    };

    // The antialiased disc of radius 2 at (10, 10): the alphas of the ARGB32 family, each through the
    // 16-bit blend.
    bitmap->FillCircle(10.0f, 10.0f, 2.0f, 0xFFFF, Pexl_DrawFlags::Antialiased);
    const uint32_t alphas[5][5] = {
        {0, 3, 60, 3, 0},
        {3, 174, 231, 174, 3},
        {60, 231, 255, 231, 60},
        {3, 174, 231, 174, 3},
        {0, 3, 60, 3, 0},
    };
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            EXPECT_EQ(At(8 + x, 8 + y), white(alphas[y][x])) << 8 + x << "," << 8 + y;
        }
    }

    // Soft thin horizontal line at y = 10: rows 9 to 12 at 88, 254, 99, 5.
    Reset(0x0000);
    const float start[] = {6.0f, 10.0f};
    const float end[] = {20.0f, 10.0f};
    bitmap->Line(start, end, 0xFFFF, Pexl_DrawFlags::Soft, 1.0f, 0.0f);
    const uint32_t soft[] = {88, 254, 99, 5};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(At(12, 9 + i), white(soft[i])) << "row " << 9 + i;
    }

    // The antialiased dot at (5.5, 5.0): gamma[127] into (5, 5), gamma[128] into (6, 5).
    Reset(0x0000);
    bitmap->FillCircle(5.5f, 5.0f, 1.0f, 0xFFFF, Pexl_DrawFlags::Antialiased);
    EXPECT_EQ(At(5, 5), white(Pexl_LookupTables::Gamma()[127]));
    EXPECT_EQ(At(6, 5), white(Pexl_LookupTables::Gamma()[128]));
}

TEST_F(PexlBitmapARGB4444ShapesTest, FullCoverageStillBlendsByTheColoursAlpha)
{
    // 0x800F over opaque black: plain pixels store it; fully covered antialiased pixels blend it with the
    // colour's alpha 0x88 = 136, weight 68: blue 255 x 68 / 128 = 135, nibble 8, the pixel stays opaque.
    struct Case {
        const char* name;
        void (*draw)(Pexl_Bitmap*, uint32_t flags);
        int32_t x;
        int32_t y;
    };
    const Case cases[] = {
        {"disc", [](Pexl_Bitmap* b, uint32_t flags) { b->FillCircle(10.0f, 10.0f, 4.0f, 0x800F, flags); }, 10, 10},
        {"polygon",
            [](Pexl_Bitmap* b, uint32_t flags) {
                const float large[] = {2, 2, 20, 2, 20, 20, 2, 20};
                b->Polygon(large, 4, 0x800F, flags);
            },
            10, 10},
        {"thin line",
            [](Pexl_Bitmap* b, uint32_t flags) {
                const float start[] = {0.6f, 10.0f};
                const float end[] = {10.6f, 10.0f};
                b->Line(start, end, 0x800F, flags, 1.0f, 0.0f);
            },
            5, 10},
    };
    for (const Case& c : cases) {
        Reset(0xF000);
        c.draw(bitmap, 0);
        EXPECT_EQ(At(c.x, c.y), 0x800Fu) << c.name << " plain";
        Reset(0xF000);
        c.draw(bitmap, Pexl_DrawFlags::Antialiased);
        EXPECT_EQ(At(c.x, c.y), 0xF008u) << c.name << " antialiased";
    }

    // The antialiased thin line on a whole row blends the columns it covers and leaves row 11 (weight 0);
    // within the margin of the clip rectangle's edge the guarded walk covers one column more.
    struct Row {
        const char* name;
        float from;
        int32_t first;
        int32_t last;
    };
    const Row rows[] = {{"far from the edges", 5.6f, 6, 15}, {"near the left edge", 0.6f, 1, 11}};
    for (const Row& r : rows) {
        Reset(0x0000);
        const float start[] = {r.from, 10.0f};
        const float end[] = {r.from + 10.0f, 10.0f};
        bitmap->Line(start, end, 0xF00F, Pexl_DrawFlags::Antialiased, 1.0f, 0.0f);
        EXPECT_EQ(Touched(bitmap, background), Box(r.first, 10, r.last, 10)) << r.name;
        EXPECT_EQ(At(r.first, 10), 0xF00Fu) << r.name;
    }
}

TEST_F(PexlBitmapARGB4444ShapesTest, PlainShapesStoreExactlyTheirPixels)
{
    struct Case {
        const char* name;
        void (*draw)(Pexl_Bitmap*);
        std::set<std::pair<int32_t, int32_t>> expected;
    };
    const Case cases[] = {
        {"disc of radius 2 at (10, 10)", [](Pexl_Bitmap* b) { b->FillCircle(10.0f, 10.0f, 2.0f, 0xF0F0, 0); },
            Box(9, 9, 11, 11)},
        // Width 4 rounds to 3.5 and, clipped, to 3.0; the band runs from 9.625 to 30.375, its span at every
        // column [9.0, 12.0].
        {"wide line of width 4",
            [](Pexl_Bitmap* b) {
                const float start[] = {10.0f, 10.0f};
                const float end[] = {30.0f, 10.0f};
                b->Line(start, end, 0xF0F0, 0, 4.0f, 0.0f);
            },
            Box(10, 9, 30, 12)},
        {"square (2, 2) to (5, 5)", [](Pexl_Bitmap* b) { b->Polygon(kSquare, 4, 0xF0F0, 0); }, Box(2, 2, 4, 4)},
    };
    for (const Case& c : cases) {
        Reset(0x0000);
        c.draw(bitmap);
        EXPECT_EQ(Touched(bitmap, background), c.expected) << c.name;
        for (const auto& [x, y] : c.expected) {
            EXPECT_EQ(At(x, y), 0xF0F0u) << c.name << " at " << x << "," << y;
        }
    }
}

TEST_F(PexlBitmapARGB4444ShapesTest, PolygonsBlendTheDrawingStatesAlpha)
{
    // 0xF0F0 at alpha 128 over opaque black: e = 128, the pixel stays opaque, green 255 x 64 / 128 = 127.
    SetAlpha(true, 128);
    Reset(0xF000);
    bitmap->Polygon(kSquare, 4, 0xF0F0, Pexl_DrawFlags::ColorKey);
    EXPECT_EQ(Touched(bitmap, background), Box(2, 2, 4, 4));
    EXPECT_EQ(At(3, 3), 0xF070u);
}

TEST_F(PexlBitmapARGB4444ShapesTest, AntialiasedPolygonsTouchTheRowsOfTheARGB32Family)
{
    const float triangle[] = {3.3f, 2.7f, 25.6f, 8.2f, 9.1f, 19.4f};
    Pexl_Bitmap* wide = MakeBitmap(Pexl_PixelType::ARGB32, 32, 24);
    for (const uint32_t flags : {0u, Pexl_DrawFlags::Antialiased}) {
        Reset(0x0000);
        for (int32_t y = 0; y < 24; ++y) {
            for (int32_t x = 0; x < 32; ++x) {
                SetPixel32(wide, x, y, 0);
            }
        }
        bitmap->Polygon(triangle, 3, 0xFFFF, flags);
        wide->Polygon(triangle, 3, 0xFFFFFFFF, flags);
        std::set<int32_t> rows;
        std::set<int32_t> wideRows;
        for (int32_t y = 0; y < 24; ++y) {
            for (int32_t x = 0; x < 32; ++x) {
                if (At(x, y) != 0) {
                    rows.insert(y);
                }
                if (Pixel32(wide, x, y) >> 24 >= 16) {
                    wideRows.insert(y); // an alpha that reaches the first nibble
                }
            }
        }
        EXPECT_FALSE(rows.empty()) << flags;
        EXPECT_EQ(rows, wideRows) << flags;
    }
}

TEST_F(PexlBitmapARGB4444ShapesTest, TexturedPolygonsUseTheNibbleRules)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t texel;
        uint32_t mode;
        bool alphaOn;
        uint8_t alpha;
        uint16_t dest;
        uint16_t expected;
    };
    const Case cases[] = {
        // Red 8 + 10 saturates to 15, green 8 + 1 = 9, blue 8 + 2 = 10; the alpha nibble becomes 15.
        {"add", Pexl_PixelType::ARGB4444, 0x0A12, 2, false, 0, 0xF888, 0xFF9A},
        {"add from a transparent pixel", Pexl_PixelType::ARGB4444, 0x0A12, 2, false, 0, 0x0888, 0xFF9A},
        {"copy keeps the alpha nibble", Pexl_PixelType::ARGB4444, 0x3A5C, 0, false, 0, 0xF000, 0x3A5C},
        // The plain blend at 128: red 255 x 64 / 128 = 127; the texel's own alpha is not used.
        {"copy blended by the alpha", Pexl_PixelType::ARGB4444, 0x0F00, 0, true, 128, 0xF000, 0xF700},
        {"a texture of another type draws nothing", Pexl_PixelType::ARGB32, 0xFFFFFFFF, 0, false, 0, 0xF000,
            0xF000},
        // The colour attribute's red, green and blue by the level 255: blue 253.
        {"tint by the level", Pexl_PixelType::A8, 0xFF, 3, false, 0, 0xF000, 0xF00F},
        {"tint by level 0 leaves the pixel", Pexl_PixelType::A8, 0x00, 3, false, 0, 0xF123, 0xF123},
        // (255 x 128) >> 8 = 127: blue 255 x 63 / 128 = 125.
        {"tint times the alpha", Pexl_PixelType::A8, 0xFF, 3, true, 128, 0xF000, 0xF007},
        {"tint at alpha 0 draws nothing", Pexl_PixelType::A8, 0xFF, 3, true, 0, 0xF000, 0xF000},
    };
    for (const Case& c : cases) {
        UseTexture(c.type, c.texel, c.mode);
        SetAlpha(c.alphaOn, c.alpha);
        screen->GetAttributes().SetInt(Pexl_AttributeSet::Color, 0x000F);
        Reset(c.dest);
        bitmap->Polygon(kSquare, 4, 0, Pexl_DrawFlags::ColorKey);
        EXPECT_EQ(At(3, 3), c.expected) << c.name;
        EXPECT_EQ(At(6, 3), c.dest) << c.name << " outside";
    }
}

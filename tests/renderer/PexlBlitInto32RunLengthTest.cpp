#include "PexlDecoderTestSupport.h"
#include "PexlScreenFixture.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Run-length images drawn into RGB32 through its four blit operations. Expected words come from the
// weights: a table alpha A at global alpha g weighs a pixel by A (the masked forms), by 255 unless A is 0 or
// 255 (the plain forms), or by P(A, g) = (A g + (A g >> 8) + 1) >> 8 below g = 255; weight 0 leaves the
// pixel, 255 writes the entry's colour, any other a mixes the colour in by d + floor((s - d) x (a >> 1) / 128).
// Every written pixel has top byte 0.

namespace {

enum class Operation { Blit, BlitMasked, StretchBlit, StretchBlitMasked };

class PexlBlitInto32RunLengthTest : public PexlScreenFixture {
protected:
    // Calls draw(source, name) with 8-bit and with 16-bit codes over the same image.
    template <class TDraw>
    static void ForBothWidths(uint32_t width, uint32_t height, const std::vector<uint32_t>& colors,
        const std::vector<uint32_t>& codes, TDraw draw)
    {
        std::vector<uint8_t> narrow = PexlRleBlock(8, width, height, 1, colors, codes);
        std::vector<uint8_t> wide = PexlRleBlock(16, width, height, 1, colors, codes);
        Pexl_BitmapRGB32RLE8 source8(nullptr, 0, 0, 1, narrow.data());
        Pexl_BitmapRGB32RLE16 source16(nullptr, 0, 0, 1, wide.data());
        draw(source8, std::string("8-bit codes"));
        draw(source16, std::string("16-bit codes"));
    }

    // The destination as one text line a row: '.' for 0, '?' for a word not in the legend, else the letter
    // whose position in the legend is the word's index.
    static std::string Picture(const Pexl_Bitmap* bitmap, const std::vector<uint32_t>& legend)
    {
        std::string picture;
        for (uint32_t y = 0; y < bitmap->GetHeight(); ++y) {
            for (uint32_t x = 0; x < bitmap->GetWidth(); ++x) {
                const uint32_t pixel = Pixel32(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y));
                char mark = pixel == 0 ? '.' : '?';
                for (size_t i = 0; i < legend.size(); ++i) {
                    if (legend[i] == pixel) {
                        mark = static_cast<char>('a' + i);
                    }
                }
                picture += mark;
            }
            picture += '\n';
        }
        return picture;
    }
};

} // namespace

TEST_F(PexlBlitInto32RunLengthTest, EachOperationWeighsTheTableAlphaByItsRule)
{
    struct Case {
        const char* name;
        Operation operation;
        uint32_t tableAlpha;
        uint8_t alpha;
        uint32_t after;
    };
    constexpr uint32_t kLeft = 0xFF000000; // the opaque black the destination starts with
    constexpr auto B = Operation::Blit;
    constexpr auto M = Operation::BlitMasked;
    constexpr auto S = Operation::StretchBlit;
    constexpr auto SM = Operation::StretchBlitMasked;
    const Case cases[] = {
        {"alpha 0, Blit", B, 0, 255, kLeft},
        {"alpha 0, BlitMasked", M, 0, 255, kLeft},
        {"alpha 0, StretchBlit", S, 0, 255, kLeft},
        {"alpha 0, StretchBlitMasked", SM, 0, 255, kLeft},
        {"alpha 0 at 200", S, 0, 200, kLeft},
        {"opaque entry, Blit", B, 255, 255, 0x00FF0000},
        {"opaque entry, BlitMasked", M, 255, 255, 0x00FF0000},
        {"opaque entry, StretchBlit", S, 255, 255, 0x00FF0000},
        {"opaque entry, StretchBlitMasked", SM, 255, 255, 0x00FF0000},
        // Weight 127: 255 x 127 / 128 = 253.
        {"alpha 128, Blit", B, 128, 255, 0x00FD0000},
        {"alpha 128, StretchBlit", S, 128, 255, 0x00FD0000},
        // Weight 64: 255 x 64 / 128 = 127.5.
        {"alpha 128, BlitMasked", M, 128, 255, 0x007F0000},
        {"alpha 128, StretchBlitMasked", SM, 128, 255, 0x007F0000},
        // P(128, 200) = 100, weight 50: 255 x 50 / 128 = 99.6.
        {"alpha 128 at 200, Blit", B, 128, 200, 0x00630000},
        {"alpha 128 at 200, BlitMasked", M, 128, 200, 0x00630000},
        {"alpha 128 at 200, StretchBlit", S, 128, 200, 0x00630000},
        {"alpha 128 at 200, StretchBlitMasked", SM, 128, 200, 0x00630000},
        // P(255, 254) = 254: blended with weight 127, never copied.
        {"opaque entry at 254, Blit", B, 255, 254, 0x00FD0000},
        {"opaque entry at 254, StretchBlitMasked", SM, 255, 254, 0x00FD0000},
        // The plain forms blend any partial alpha with weight 127; the masked ones with A >> 1 = 0, which
        // still writes the pixel with top byte 0.
        {"alpha 1, Blit", B, 1, 255, 0x00FD0000},
        {"alpha 1, BlitMasked", M, 1, 255, 0x00000000},
        // P(2, 128) = 1 is written with weight 0; P(1, 128) = 0 leaves the pixel.
        {"alpha 2 at 128", S, 2, 128, 0x00000000},
        {"alpha 1 at 128", B, 1, 128, kLeft},
    };
    for (const Case& c : cases) {
        ForBothWidths(1, 1, {(c.tableAlpha << 24) | 0x00FF0000}, {1, 0, 0, 0},
            [this, &c, kLeft](Pexl_Bitmap& source, const std::string& width) {
                Pexl_Bitmap* dest = MakeFilled32(Pexl_PixelType::RGB32, 3, 3, kLeft);
                switch (c.operation) {
                case Operation::Blit:
                    dest->Blit(&source, 1, 1, 0, 0, 1, 1, Pexl_DrawFlags::ColorKey, c.alpha, 0);
                    break;
                case Operation::BlitMasked:
                    dest->BlitMasked(&source, nullptr, 1, 1, 0, 0, 1, 1, 0, c.alpha);
                    break;
                case Operation::StretchBlit:
                    dest->StretchBlit(&source, 1, 1, 0, 0, 1, 1, 1, 1, Pexl_DrawFlags::Filtered, c.alpha, 0);
                    break;
                case Operation::StretchBlitMasked:
                    dest->StretchBlitMasked(&source, nullptr, 1, 1, 0, 0, 1, 1, 1, 1, 0, c.alpha);
                    break;
                }
                std::vector<uint32_t> expected(9, kLeft);
                expected[4] = c.after;
                EXPECT_EQ(Pixels32(dest), expected) << c.name << ", " << width;
            });
    }
}

TEST_F(PexlBlitInto32RunLengthTest, StretchedBlocksOfASourceRectangleAreCutAtTheClipRectangle)
{
    // A 3 x 2 image, indices 0 1 2 / 3 3 4 (a literal run of three, a repeat run crossing nothing, a literal
    // of one). Its rectangle from (1, 0), 2 x 2, is stretched to 6 x 5 at (1, 1): factors 3 and 5 / 2 = 2,
    // so the blocks of indices 1 and 2 cover columns 1-3 and 4-6 of rows 1-2, those of 3 and 4 rows 3-4.
    const std::vector<uint32_t> colors = {0xFF000011, 0xFF000022, 0xFF000033, 0xFF000044, 0xFF000055};
    const std::vector<uint32_t> codes = {0, 3, 0, 1, 2, 2, 3, 0, 1, 4, 0, 0};
    const std::vector<uint32_t> legend = {0x22, 0x33, 0x44, 0x55};
    struct Case {
        const char* name;
        int32_t x1;
        int32_t y1;
        int32_t x2;
        int32_t y2;
        const char* picture;
    };
    const Case cases[] = {
        {"first blocks cut to two columns", 2, 0, 9, 6,
            ".........\n"
            "..aabbb..\n"
            "..aabbb..\n"
            "..ccddd..\n"
            "..ccddd..\n"
            ".........\n"
            ".........\n"},
        {"last blocks and both bands cut", 0, 2, 5, 3,
            ".........\n"
            ".........\n"
            ".aaabb...\n"
            ".cccdd...\n"
            ".........\n"
            ".........\n"
            ".........\n"},
        {"first block cut on both sides", 2, 0, 2, 6,
            ".........\n"
            "..a......\n"
            "..a......\n"
            "..c......\n"
            "..c......\n"
            ".........\n"
            ".........\n"},
    };
    for (const Case& c : cases) {
        ForBothWidths(3, 2, colors, codes, [&](Pexl_Bitmap& source, const std::string& width) {
            Pexl_Bitmap* dest = MakeFilled32(Pexl_PixelType::RGB32, 9, 7, 0);
            dest->SetClipRect(c.x1, c.y1, c.x2, c.y2);
            dest->StretchBlit(&source, 2, 2, 1, 0, 6, 5, 1, 1, 0, 255, 0);
            EXPECT_EQ(Picture(dest, legend), c.picture) << c.name << ", " << width;
        });
    }
}

TEST_F(PexlBlitInto32RunLengthTest, RectanglesOutsideTheImageOrTheClipDrawNothing)
{
    // A 3 x 2 image of one colour. The unscaled Blit cuts its rectangle to the image first unless the caller
    // has clipped; the scaled blits never cut the source rectangle.
    struct Case {
        const char* name;
        Operation operation;
        int32_t width;
        int32_t height;
        int32_t sourceX;
        int32_t sourceY;
        int32_t destWidth;
        int32_t destX;
        uint32_t flags;
        int drawn;
    };
    constexpr auto B = Operation::Blit;
    constexpr auto S = Operation::StretchBlit;
    constexpr auto SM = Operation::StretchBlitMasked;
    const Case cases[] = {
        {"the whole image", S, 3, 2, 0, 0, 3, 0, 0, 6},
        {"one column beyond the image", S, 4, 2, 0, 0, 4, 0, 0, 0},
        {"one column beyond the image from x 1", SM, 3, 2, 1, 0, 3, 0, 0, 0},
        {"from row -1", S, 3, 2, 0, -1, 3, 0, 0, 0},
        {"shrunk: factor 0", S, 3, 2, 0, 0, 2, 0, 0, 0},
        {"source width 0", SM, 0, 2, 0, 0, 3, 0, 0, 0},
        {"right of the clip rectangle", S, 3, 2, 0, 0, 3, 8, 0, 0},
        {"Blit cuts to the image", B, 4, 2, 0, 0, 4, 0, 0, 6},
        {"Blit told the caller has clipped", B, 4, 2, 0, 0, 4, 0, Pexl_DrawFlags::Preclipped, 0},
    };
    for (const Case& c : cases) {
        ForBothWidths(3, 2, {0xFF00FF00}, {6, 0, 0, 0}, [&](Pexl_Bitmap& source, const std::string& width) {
            Pexl_Bitmap* dest = MakeFilled32(Pexl_PixelType::RGB32, 8, 4, 0);
            switch (c.operation) {
            case Operation::Blit:
                dest->Blit(&source, c.width, c.height, c.sourceX, c.sourceY, c.destX, 0, c.flags, 255, 0);
                break;
            case Operation::StretchBlitMasked:
                dest->StretchBlitMasked(
                    &source, nullptr, c.width, c.height, c.sourceX, c.sourceY, c.destWidth, 2, c.destX, 0, 0, 255);
                break;
            default:
                dest->StretchBlit(
                    &source, c.width, c.height, c.sourceX, c.sourceY, c.destWidth, 2, c.destX, 0, 0, 255, 0);
                break;
            }
            int drawn = 0;
            for (uint32_t pixel : Pixels32(dest)) {
                drawn += pixel == 0x0000FF00 ? 1 : 0;
            }
            EXPECT_EQ(drawn, c.drawn) << c.name << ", " << width;
        });
    }
}

TEST_F(PexlBlitInto32RunLengthTest, TenByTenStretchedToTwentyFiveCoversTwentyByTwenty)
{
    // Factor 25 / 10 = 2; the mask of the masked form is not read, whatever its type.
    ForBothWidths(10, 10, {0x80FF0000}, {100, 0, 0, 0}, [this](Pexl_Bitmap& source, const std::string& width) {
        Pexl_Bitmap* mask = MakeBitmap(Pexl_PixelType::A1, 1, 1);
        Pexl_Bitmap* dest = MakeFilled32(Pexl_PixelType::RGB32, 27, 27, 0xFF000000);
        dest->StretchBlitMasked(&source, mask, 10, 10, 0, 0, 25, 25, 1, 1, 0, 255);
        for (int32_t y = 0; y < 27; ++y) {
            for (int32_t x = 0; x < 27; ++x) {
                const bool inside = x >= 1 && x < 21 && y >= 1 && y < 21;
                ASSERT_EQ(Pixel32(dest, x, y), inside ? 0x007F0000u : 0xFF000000u) << x << ", " << y << ", " << width;
            }
        }
    });
}

TEST_F(PexlBlitInto32RunLengthTest, UnscaledRunsDrawAsTheirPixelsDrawnOneAtATime)
{
    // A 12 x 3 image whose runs cross its rows and the cut rectangles: opaque, transparent and partial
    // repeat runs, literal runs of all of them and an index beyond the table. Each blit of a rectangle must
    // give the bytes of the same rectangle drawn one pixel at a time, over a destination of distinct pixels.
    const std::vector<uint32_t> colors = {0xFFFF0000, 0x0000FF00, 0x800000FF, 0x40FFFFFF};
    const std::vector<uint32_t> codes = {5, 0, 0, 4, 1, 2, 3, 0, 7, 2, 3, 1, 0, 6, 3, 3, 0, 4, 2, 1, 11, 3, 0, 0};
    struct Case {
        const char* name;
        int32_t width;
        int32_t height;
        int32_t sourceX;
        int32_t sourceY;
        int32_t destX;
        int32_t destY;
        Pexl_ClipRectangle clip;
    };
    const Case cases[] = {
        {"the whole image", 12, 3, 0, 0, 2, 1, {0, 0, 16, 6}},
        {"from inside a literal run", 5, 2, 7, 0, 0, 0, {0, 0, 16, 6}},
        {"one column", 1, 3, 9, 0, 4, 2, {0, 0, 16, 6}},
        {"runs cut by the clip on both sides", 12, 3, 0, 0, 1, 1, {4, 2, 9, 3}},
        {"clip left of a literal run", 12, 3, 0, 0, 0, 0, {6, 0, 16, 6}},
        {"clip ending inside a repeat run", 10, 3, 2, 0, 3, 2, {0, 0, 8, 6}},
        {"a rectangle past the destination's edge", 12, 3, 0, 0, 10, 4, {0, 0, 16, 6}},
    };
    const uint32_t flagsOf[] = {0, Pexl_DrawFlags::Preclipped};
    const auto distinct = [this] {
        Pexl_Bitmap* dest = MakeFilled32(Pexl_PixelType::RGB32, 16, 6, 0);
        for (int32_t y = 0; y < 6; ++y) {
            for (int32_t x = 0; x < 16; ++x) {
                SetPixel32(dest, x, y,
                    0xFF000000u | (static_cast<uint32_t>(x * 17) << 16) | (static_cast<uint32_t>(y * 40) << 8) |
                        static_cast<uint32_t>((x * y * 7) & 0xFF));
            }
        }
        return dest;
    };
    for (const Case& c : cases) {
        for (const bool masked : {false, true}) {
            for (const uint8_t alpha : {uint8_t{255}, uint8_t{200}}) {
                for (const uint32_t flags : flagsOf) {
                    ForBothWidths(12, 3, colors, codes, [&](Pexl_Bitmap& source, const std::string& width) {
                        const auto draw = [&](Pexl_Bitmap* dest, int32_t w, int32_t h, int32_t sx, int32_t sy,
                                              int32_t dx, int32_t dy) {
                            dest->SetClipRect(c.clip.x1, c.clip.y1, c.clip.x2, c.clip.y2);
                            if (masked) {
                                dest->BlitMasked(&source, nullptr, w, h, sx, sy, dx, dy, flags, alpha);
                            } else {
                                dest->Blit(&source, w, h, sx, sy, dx, dy, flags, alpha, 0);
                            }
                        };
                        Pexl_Bitmap* whole = distinct();
                        draw(whole, c.width, c.height, c.sourceX, c.sourceY, c.destX, c.destY);
                        Pexl_Bitmap* single = distinct();
                        for (int32_t j = 0; j < c.height; ++j) {
                            for (int32_t i = 0; i < c.width; ++i) {
                                draw(single, 1, 1, c.sourceX + i, c.sourceY + j, c.destX + i, c.destY + j);
                            }
                        }
                        EXPECT_EQ(Pixels32(whole), Pixels32(single))
                            << c.name << ", " << (masked ? "BlitMasked" : "Blit") << " at "
                            << static_cast<int>(alpha) << (flags != 0 ? ", preclipped, " : ", ") << width;
                        EXPECT_NE(Pixels32(whole), Pixels32(distinct())) << c.name << ": nothing was drawn";
                    });
                }
            }
        }
    }
}

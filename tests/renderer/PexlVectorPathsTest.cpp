#include "PexlDecoderTestSupport.h"
#include "PexlScreenFixture.h"
#include "PexlTestConstants.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"
#include "vector/Pexl_VectorPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The vector kernels against the per-pixel code they stand in for: random sources, positions, sizes,
// scales, angles, alphas and flags drawn both ways onto the same random destination must give the same
// bytes. Every kernel is driven with widths 1 to 33 (the register loop and every length of its tail),
// positions off the destination's edges and clip rectangles cutting the drawing.

namespace {

constexpr uint32_t kDestWidth = 40;
constexpr uint32_t kDestHeight = 24;
// The global alphas the blended paths turn on, beside 255 (opaque).
constexpr uint32_t kAlphas[] = {0, 1, 254, 255};

// The format pairs whose unscaled, scaled and rotated blits have vector kernels.
struct FormatPair {
    const char* name;
    uint32_t destType;
    uint32_t sourceType;
};

constexpr FormatPair kVectorPairs[] = {
    {"RGB32 into RGB32", Pexl_PixelType::RGB32, Pexl_PixelType::RGB32},
    {"ARGB32 into RGB32", Pexl_PixelType::RGB32, Pexl_PixelType::ARGB32},
    {"RGB565 into RGB565", Pexl_PixelType::RGB565, Pexl_PixelType::RGB565},
};

// Nearest and filtered, each with the key off and on.
constexpr uint32_t kSamplingFlags[] = {0, kFiltered, kKeyed, kFiltered | kKeyed};

// A source rectangle.
struct SourceRect {
    int32_t x, y, width, height;
};

class PexlVectorPathsTest : public PexlScreenFixture {
protected:
    void TearDown() override
    {
        Pexl_VectorPaths::Limit(Pexl_VectorPaths::Available());
        PexlScreenFixture::TearDown();
    }

    // A bitmap of random pixels; `alphaBytes` gives 32-bit pixels alphas of 0, 255 or anything between,
    // each a third of the time, so the blends meet their end values. A third of the pixels of 16-bit
    // bitmaps are greys, which some RGB565 blends snap.
    Pexl_Bitmap* MakeRandom(uint32_t type, uint32_t width, uint32_t height, bool alphaBytes = false)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(type, width, height);
        uint8_t* pixels = bitmap->GetPixels();
        const size_t bytes = static_cast<size_t>(bitmap->GetStride()) * height;
        for (size_t i = 0; i < bytes; ++i) {
            pixels[i] = static_cast<uint8_t>(rng());
        }
        if (Pexl_PixelType::BytesPerPixel(type) == 2) {
            for (size_t i = 0; i + 1 < bytes; i += 2) {
                if (Below(3) == 0) {
                    const uint32_t level = Below(256);
                    const auto grey = static_cast<uint16_t>(((level >> 3) << 11) | ((level >> 2) << 5) | (level >> 3));
                    std::memcpy(pixels + i, &grey, sizeof grey);
                }
            }
        }
        if (alphaBytes) {
            for (size_t i = 3; i < bytes; i += 4) {
                const uint32_t kind = Below(3);
                pixels[i] = kind == 0 ? 0 : kind == 1 ? 255 : pixels[i];
            }
        }
        return bitmap;
    }

    // A glyph's coverage, 48 pixels wide: 0, 255 or anything between, each a third of the time.
    Pexl_Bitmap* MakeCoverage(uint32_t height)
    {
        Pexl_Bitmap* coverage = MakeRandom(Pexl_PixelType::A8, 48, height);
        uint8_t* levels = coverage->GetPixels();
        for (size_t i = 0; i < static_cast<size_t>(coverage->GetStride()) * height; ++i) {
            const uint32_t kind = Below(3);
            levels[i] = kind == 0 ? 0 : kind == 1 ? 255 : levels[i];
        }
        return coverage;
    }

    uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(rng() % bound); }
    int32_t Between(int32_t low, int32_t high)
    {
        return low + static_cast<int32_t>(Below(static_cast<uint32_t>(high - low + 1)));
    }
    float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); }

    // The key value of a random pixel of a 16-bit or 32-bit source.
    uint32_t SourceKey(const Pexl_Bitmap* source)
    {
        const auto x = static_cast<int32_t>(Below(source->GetWidth()));
        const auto y = static_cast<int32_t>(Below(source->GetHeight()));
        const uint8_t* row = source->GetPixels() + static_cast<size_t>(y) * source->GetStride();
        if (Pexl_PixelType::BytesPerPixel(source->GetPixelType()) == 2) {
            return reinterpret_cast<const uint16_t*>(row)[x];
        }
        return reinterpret_cast<const uint32_t*>(row)[x] & 0x00FFFFFF;
    }

    // Half the time a clip rectangle cutting into the destination, else the whole of it.
    Pexl_ClipRectangle ClipSomewhere(Pexl_Bitmap* dest)
    {
        const auto right = static_cast<int32_t>(dest->GetWidth()) - 1;
        const auto bottom = static_cast<int32_t>(dest->GetHeight()) - 1;
        Pexl_ClipRectangle clip{0, 0, right, bottom};
        if (Below(2) != 0) {
            clip.x1 = Between(0, right / 2);
            clip.y1 = Between(0, bottom / 2);
            clip.x2 = Between(clip.x1, right);
            clip.y2 = Between(clip.y1, bottom);
        }
        dest->SetClipRect(clip.x1, clip.y1, clip.x2, clip.y2);
        return clip;
    }

    // A position for a drawing of the size on an axis whose clip bounds are low and high: mostly cut by
    // one of them, so it starts off the destination wherever low is 0.
    int32_t Across(int32_t low, int32_t high, int32_t size) { return Between(low - size / 2 - 2, high - size / 2); }

    // Where an unscaled blit of the width from a 48 x 8 source goes: a clip rectangle somewhere on the
    // destination, a height of 1 to 4, a source corner that keeps the rectangle inside the source and a
    // destination corner mostly cut by the clip.
    struct Placement {
        int32_t height, sourceX, sourceY, x, y;
    };
    // Taller blits come from a taller source.
    Placement PlaceBlit(Pexl_Bitmap* dest, int32_t width, int32_t maxHeight = 4, int32_t sourceHeight = 8)
    {
        const Pexl_ClipRectangle clip = ClipSomewhere(dest);
        const int32_t height = Between(1, maxHeight);
        const int32_t sourceX = Between(0, 48 - width);
        const int32_t sourceY = Between(0, sourceHeight - height);
        const int32_t x = Across(clip.x1, clip.x2, width);
        return {height, sourceX, sourceY, x, Across(clip.y1, clip.y2, height)};
    }

    // Draws onto the destination's current pixels with the per-pixel code and with the kernels of every
    // vector unit this processor has, and expects the same bytes from each; the destination is left as
    // the widest unit drew it.
    template <class TDraw>
    void ExpectSameBytes(Pexl_Bitmap* dest, const std::string& what, TDraw draw)
    {
        using Unit = Pexl_VectorPaths::Unit;
        uint8_t* pixels = dest->GetPixels();
        const size_t bytes = static_cast<size_t>(dest->GetStride()) * dest->GetHeight();
        const std::vector<uint8_t> before(pixels, pixels + bytes);
        Pexl_VectorPaths::Limit(Unit::None);
        draw();
        const std::vector<uint8_t> reference(pixels, pixels + bytes);
        for (const Unit unit : {Unit::SSE2, Unit::AVX2}) {
            if (unit > Pexl_VectorPaths::Available()) {
                break;
            }
            std::memcpy(pixels, before.data(), bytes);
            Pexl_VectorPaths::Limit(unit);
            draw();
            const std::vector<uint8_t> vector(pixels, pixels + bytes);
            EXPECT_EQ(vector, reference) << what << " unit " << static_cast<int>(unit);
        }
        ++compared;
        changed += reference != before ? 1 : 0;
    }

    // The cases of the scaled and rotated blits: each format pair drawn at widths 1 to 33 with every global
    // alpha and sampling flag, from a random source rectangle and through a random clip rectangle, by
    // draw(pair, source, destination, clip, width, alpha, flags, source rectangle).
    template <class TDraw>
    void ForEachSampledBlit(TDraw draw)
    {
        for (const FormatPair& pair : kVectorPairs) {
            Pexl_Bitmap* source = MakeRandom(pair.sourceType, 24, 16);
            Pexl_Bitmap* dest = MakeRandom(pair.destType, kDestWidth, kDestHeight);
            compared = 0;
            changed = 0;
            for (int32_t width = 1; width <= 33; ++width) {
                for (const uint32_t alpha : kAlphas) {
                    for (const uint32_t flags : kSamplingFlags) {
                        const Pexl_ClipRectangle clip = ClipSomewhere(dest);
                        SourceRect from{0, 0, Between(1, 24), Between(1, 16)};
                        from.x = Between(0, 24 - from.width);
                        from.y = Between(0, 16 - from.height);
                        draw(pair, source, dest, clip, width, alpha, flags, from);
                    }
                }
            }
            EXPECT_GT(changed, compared / 3) << pair.name;
        }
    }

    std::mt19937 rng{20240611};
    // How many drawings were compared and how many of them changed the destination: a guard against
    // comparisons of nothing (global alphas 0 and 1 leave many pixels as they are by the rules).
    int compared = 0;
    int changed = 0;
};

std::string Describe(const char* name, std::initializer_list<std::pair<const char*, double>> values)
{
    std::ostringstream text;
    text << name;
    for (const auto& [key, value] : values) {
        text << ' ' << key << '=' << value;
    }
    return text.str();
}

} // namespace

TEST_F(PexlVectorPathsTest, RectangleFillsMatchThePerPixelFill)
{
    const uint32_t types[] = {Pexl_PixelType::RGB32, Pexl_PixelType::RGB565};
    const uint32_t flagSets[] = {0, kOpaqueFill};
    for (const uint32_t type : types) {
        Pexl_Bitmap* dest = MakeRandom(type, kDestWidth, kDestHeight);
        compared = 0;
        changed = 0;
        for (int32_t width = 1; width <= 33; ++width) {
            for (const uint32_t alpha : kAlphas) {
                for (const uint32_t flags : flagSets) {
                    const Pexl_ClipRectangle clip = ClipSomewhere(dest);
                    const int32_t height = Between(1, 6);
                    const int32_t x = Across(clip.x1, clip.x2, width);
                    const int32_t y = Across(clip.y1, clip.y2, height);
                    const uint32_t color = (alpha << 24) | (static_cast<uint32_t>(rng()) & 0x00FFFFFF);
                    ExpectSameBytes(dest,
                        Describe("fill", {{"type", type}, {"width", width}, {"height", height}, {"x", x}, {"y", y},
                                             {"alpha", alpha}, {"flags", flags}}),
                        [&] { dest->FillRect(width, height, x, y, color, flags); });
                }
            }
        }
        EXPECT_GT(changed, compared / 3) << "type " << type;
    }
}

TEST_F(PexlVectorPathsTest, LongRunsAndWholeBitmapsFillAsThePerPixelFill)
{
    // Runs past the length where the string store takes over, from every alignment, and rectangles that
    // span the bitmap, which are stored as one run.
    struct Case {
        const char* name;
        uint32_t width, height;
        int32_t x, y, fillWidth, fillHeight;
    };
    const Case cases[] = {
        {"long row from pixel 0", 1100, 3, 0, 1, 1100, 1},
        {"long row from pixel 1", 1100, 3, 1, 0, 1099, 2},
        {"long row from pixel 2, odd length", 1100, 3, 2, 1, 1097, 2},
        {"long row from pixel 3", 1100, 3, 3, 0, 1093, 3},
        {"whole bitmap", 64, 40, 0, 0, 64, 40},
        {"whole rows", 64, 40, 0, 7, 64, 21},
        {"clipped to the whole bitmap", 64, 40, -5, -3, 80, 50},
    };
    const uint32_t types[] = {Pexl_PixelType::RGB32, Pexl_PixelType::RGB565};
    for (const Case& c : cases) {
        for (const uint32_t type : types) {
            Pexl_Bitmap* dest = MakeRandom(type, c.width, c.height);
            for (const uint32_t alpha : kAlphas) {
                const uint32_t color = (alpha << 24) | (static_cast<uint32_t>(rng()) & 0x00FFFFFF);
                ExpectSameBytes(dest, Describe(c.name, {{"type", type}, {"alpha", alpha}}),
                    [&] { dest->FillRect(c.fillWidth, c.fillHeight, c.x, c.y, color, 0); });
            }
            ExpectSameBytes(dest, Describe(c.name, {{"type", type}, {"clear", 1}}), [&] { dest->Clear(0x1234567); });
        }
    }
}

TEST_F(PexlVectorPathsTest, UnscaledBlitsMatchThePerPixelBlit)
{
    for (const FormatPair& c : kVectorPairs) {
        Pexl_Bitmap* source = MakeRandom(c.sourceType, 48, 8);
        Pexl_Bitmap* dest = MakeRandom(c.destType, kDestWidth, kDestHeight);
        compared = 0;
        changed = 0;
        for (int32_t width = 1; width <= 33; ++width) {
            for (const uint32_t alpha : kAlphas) {
                for (const uint32_t flags : {0u, kKeyed}) {
                    const auto [height, sourceX, sourceY, x, y] = PlaceBlit(dest, width);
                    const uint32_t key = SourceKey(source);
                    ExpectSameBytes(dest,
                        Describe(c.name, {{"width", width}, {"height", height}, {"x", x}, {"y", y},
                                             {"alpha", alpha}, {"flags", flags}}),
                        [&] {
                            dest->Blit(source, width, height, sourceX, sourceY, x, y, flags,
                                static_cast<uint8_t>(alpha), key);
                        });
                }
            }
        }
        EXPECT_GT(changed, compared / 3) << c.name;
        // Whole bitmaps of the same size, copied as one block, and long rows, copied by the string move.
        for (const uint32_t width : {40u, 1100u}) {
            Pexl_Bitmap* wide = MakeRandom(c.sourceType, width, 3);
            Pexl_Bitmap* target = MakeRandom(c.destType, width, 3);
            const auto w = static_cast<int32_t>(width);
            for (const uint32_t alpha : kAlphas) {
                ExpectSameBytes(target, Describe(c.name, {{"whole width", width}, {"alpha", alpha}}),
                    [&] { target->Blit(wide, w, 3, 0, 0, 0, 0, 0, static_cast<uint8_t>(alpha), 0); });
                ExpectSameBytes(target, Describe(c.name, {{"row width", width}, {"alpha", alpha}}),
                    [&] { target->Blit(wide, w - 3, 2, 1, 1, 2, 0, 0, static_cast<uint8_t>(alpha), 0); });
            }
        }
    }
}

TEST_F(PexlVectorPathsTest, MaskedBlitsOfARGB32MatchThePerPixelBlit)
{
    const uint32_t types[] = {Pexl_PixelType::RGB32, Pexl_PixelType::RGB565};
    Pexl_Bitmap* source = MakeRandom(Pexl_PixelType::ARGB32, 48, 8, true);
    Pexl_Bitmap* mask = MakeRandom(Pexl_PixelType::ARGB32, 48, 8, true);
    for (const uint32_t type : types) {
        Pexl_Bitmap* dest = MakeRandom(type, kDestWidth, kDestHeight);
        compared = 0;
        changed = 0;
        for (int32_t width = 1; width <= 33; ++width) {
            for (const uint32_t alpha : kAlphas) {
                for (Pexl_Bitmap* plane : {static_cast<Pexl_Bitmap*>(nullptr), mask}) {
                    const auto [height, sourceX, sourceY, x, y] = PlaceBlit(dest, width);
                    ExpectSameBytes(dest,
                        Describe("masked", {{"type", type}, {"width", width}, {"height", height}, {"x", x},
                                               {"y", y}, {"alpha", alpha}, {"mask", plane != nullptr}}),
                        [&] {
                            dest->BlitMasked(source, plane, width, height, sourceX, sourceY, x, y, 0,
                                static_cast<uint8_t>(alpha));
                        });
                }
            }
        }
        EXPECT_GT(changed, compared / 3) << "type " << type;
    }
}


TEST_F(PexlVectorPathsTest, ColoredBlitsOfA8MatchThePerPixelBlit)
{
    // Colours with an opaque and with any top byte (the full coverage stores it into RGB32).
    Pexl_Bitmap* coverage = MakeCoverage(8);
    for (const uint32_t type : {Pexl_PixelType::RGB32, Pexl_PixelType::RGB565}) {
        Pexl_Bitmap* dest = MakeRandom(type, kDestWidth, kDestHeight);
        compared = 0;
        changed = 0;
        for (int32_t width = 1; width <= 33; ++width) {
            for (const uint32_t alpha : kAlphas) {
                for (const uint32_t top : {0xFF000000u, static_cast<uint32_t>(rng()) & 0xFF000000u}) {
                    const auto [height, sourceX, sourceY, x, y] = PlaceBlit(dest, width);
                    const uint32_t color = top | (static_cast<uint32_t>(rng()) & 0x00FFFFFF);
                    ExpectSameBytes(dest,
                        Describe("colored", {{"type", type}, {"width", width}, {"height", height}, {"x", x},
                                                {"y", y}, {"alpha", alpha}, {"color", color}}),
                        [&] {
                            dest->BlitColored(coverage, width, height, sourceX, sourceY, x, y, color, 0,
                                static_cast<uint8_t>(alpha));
                        });
                }
            }
        }
        EXPECT_GT(changed, compared / 3) << "type " << type;
    }
}


TEST_F(PexlVectorPathsTest, ColoredBlitsOfA8IntoRGB565DrawSeveralRowsARegisterAsThePerPixelBlit)
{
    // Glyph-sized rectangles (widths 1 to 20, heights 1 to 11) cut by clips and the screen's edges: the rows
    // that share a register, those given twice at a rectangle's end and the rows of one register each.
    Pexl_Bitmap* coverage = MakeCoverage(16);
    Pexl_Bitmap* dest = MakeRandom(Pexl_PixelType::RGB565, kDestWidth, kDestHeight);
    for (int32_t width = 1; width <= 20; ++width) {
        for (int round = 0; round < 12; ++round) {
            const auto [height, sourceX, sourceY, x, y] = PlaceBlit(dest, width, 11, 16);
            const uint32_t color = 0xFF000000u | (static_cast<uint32_t>(rng()) & 0x00FFFFFF);
            ExpectSameBytes(dest,
                Describe("colored rows", {{"width", width}, {"height", height}, {"x", x}, {"y", y}, {"color", color}}),
                [&] { dest->BlitColored(coverage, width, height, sourceX, sourceY, x, y, color, 0, 255); });
        }
    }
    EXPECT_GT(changed, compared / 3);
}

TEST_F(PexlVectorPathsTest, LinesAlongAnAxisMatchTheirWalks)
{
    // Lines along an axis or off it by less than a step of the walk, both ways, one pixel wide (the thin
    // walk) and of every width up to seven, at whole and fractional positions, shorter than wide, tapered,
    // cut by clips and the bitmap's edges, in every edge style; on a small bitmap and on one whose lines
    // run longer than a block of the weighing (64 pixels).
    struct Case {
        uint32_t width;
        uint32_t height;
        int rounds;
    };
    const Case cases[] = {{kDestWidth, kDestHeight, 400}, {200, 160, 120}};
    constexpr uint32_t kEdges[] = {0, Pexl_DrawFlags::Antialiased, Pexl_DrawFlags::Soft,
        Pexl_DrawFlags::Antialiased | Pexl_DrawFlags::Soft};
    for (const Case& c : cases) {
        const float wide = static_cast<float>(c.width);
        const float high = static_cast<float>(c.height);
        for (const uint32_t type : {Pexl_PixelType::RGB565, Pexl_PixelType::RGB32, Pexl_PixelType::A8}) {
            Pexl_Bitmap* dest = MakeRandom(type, c.width, c.height);
            compared = 0;
            changed = 0;
            for (int round = 0; round < c.rounds; ++round) {
                ClipSomewhere(dest);
                const bool horizontal = Below(2) == 0;
                const float along = Real(-4.0f, wide + 4.0f);
                const float across = Below(4) == 0 ? std::floor(Real(-3.0f, high + 3.0f)) : Real(-3.0f, high + 3.0f);
                const float length =
                    (Below(2) == 0 ? 1.0f : -1.0f) * (Below(4) == 0 ? Real(0.2f, 3.0f) : Real(3.0f, wide));
                const float off = Below(4) == 0 ? 0.00001f : 0.0f;
                float start[2] = {along, across};
                float end[2] = {along + length, across + off};
                if (!horizontal) {
                    std::swap(start[0], start[1]);
                    std::swap(end[0], end[1]);
                }
                const float width = Below(3) == 0 ? Real(0.3f, 1.0f) : Real(1.0f, 7.0f);
                const float endWidth = Below(5) == 0 ? Real(0.5f, 7.0f) : 0.0f;
                const uint32_t flags = kEdges[Below(4)];
                const uint32_t color = static_cast<uint32_t>(rng());
                ExpectSameBytes(dest,
                    Describe("line", {{"bitmap width", c.width}, {"type", type}, {"x1", start[0]}, {"y1", start[1]},
                                         {"x2", end[0]}, {"y2", end[1]}, {"width", width}, {"end width", endWidth},
                                         {"flags", flags}}),
                    [&] { dest->Line(start, end, color, flags, width, endWidth); });
            }
            EXPECT_GT(changed, compared / 3) << "type " << type << ", bitmap width " << c.width;
        }
    }
}

TEST_F(PexlVectorPathsTest, RunLengthBlitsMatchThePerPixelBlit)
{
    // A 48 x 8 image of random runs, literal ones up to 40 pixels long, over a table of alphas 0, 255 and
    // between (and one index beyond the table), in 8-bit and in 16-bit codes.
    std::vector<uint32_t> colors(12);
    for (uint32_t& color : colors) {
        const uint32_t kind = Below(3);
        const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : Below(256);
        color = (alpha << 24) | (static_cast<uint32_t>(rng()) & 0x00FFFFFF);
    }
    std::vector<uint32_t> codes;
    for (uint32_t left = 48 * 8; left > 0;) {
        const uint32_t length = std::min(left, 1 + Below(40));
        if (Below(3) == 0) {
            codes.insert(codes.end(), {length, Below(13)});
        } else {
            codes.insert(codes.end(), {0, length});
            for (uint32_t i = 0; i < length; ++i) {
                codes.push_back(Below(13));
            }
        }
        left -= length;
    }
    codes.insert(codes.end(), {0, 0});
    std::vector<uint8_t> narrow = PexlRleBlock(8, 48, 8, 1, colors, codes);
    std::vector<uint8_t> wide = PexlRleBlock(16, 48, 8, 1, colors, codes);
    Pexl_BitmapRGB32RLE8 source8(nullptr, 0, 0, 1, narrow.data());
    Pexl_BitmapRGB32RLE16 source16(nullptr, 0, 0, 1, wide.data());
    for (const uint32_t type : {Pexl_PixelType::RGB32, Pexl_PixelType::RGB565}) {
        Pexl_Bitmap* dest = MakeRandom(type, kDestWidth, kDestHeight);
        compared = 0;
        changed = 0;
        for (int32_t width = 1; width <= 33; ++width) {
            for (const uint32_t alpha : kAlphas) {
                for (const bool masked : {false, true}) {
                    Pexl_Bitmap* source = Below(2) == 0 ? static_cast<Pexl_Bitmap*>(&source8) : &source16;
                    const auto [height, sourceX, sourceY, x, y] = PlaceBlit(dest, width);
                    ExpectSameBytes(dest,
                        Describe("run-length", {{"type", type}, {"width", width}, {"height", height}, {"x", x},
                                                   {"y", y}, {"alpha", alpha}, {"masked", masked}}),
                        [&] {
                            if (masked) {
                                dest->BlitMasked(source, nullptr, width, height, sourceX, sourceY, x, y, 0,
                                    static_cast<uint8_t>(alpha));
                            } else {
                                dest->Blit(source, width, height, sourceX, sourceY, x, y, 0,
                                    static_cast<uint8_t>(alpha), 0);
                            }
                        });
                }
            }
        }
        EXPECT_GT(changed, compared / 3) << "type " << type;
    }
}


TEST_F(PexlVectorPathsTest, ScaledBlitsMatchThePerPixelBlit)
{
    ForEachSampledBlit([&](const FormatPair& pair, Pexl_Bitmap* source, Pexl_Bitmap* dest,
                           const Pexl_ClipRectangle& clip, int32_t width, uint32_t alpha, uint32_t flags,
                           const SourceRect& from) {
        const int32_t height = Between(1, 12);
        const int32_t x = Across(clip.x1, clip.x2, width);
        const int32_t y = Across(clip.y1, clip.y2, height);
        // A key some source pixel has, so keyed blits leave pixels.
        const uint32_t key = SourceKey(source);
        ExpectSameBytes(dest,
            Describe(pair.name, {{"width", width}, {"height", height}, {"source width", from.width},
                                    {"source height", from.height}, {"x", x}, {"y", y}, {"alpha", alpha},
                                    {"flags", flags}}),
            [&] {
                dest->StretchBlit(source, from.width, from.height, from.x, from.y, width, height, x, y, flags,
                    static_cast<uint8_t>(alpha), key);
            });
    });
}

// Images scaled to every width from 1 to 33, turned not at all, a little or a lot, give spans of those
// lengths.
TEST_F(PexlVectorPathsTest, RotatedBlitsMatchThePerPixelBlit)
{
    ForEachSampledBlit([&](const FormatPair& pair, Pexl_Bitmap* source, Pexl_Bitmap* dest,
                           const Pexl_ClipRectangle& clip, int32_t width, uint32_t alpha, uint32_t flags,
                           const SourceRect& from) {
        const uint32_t turn = Below(3);
        const float angle = turn == 0 ? 0.0f : turn == 1 ? Real(-0.3f, 0.3f) : Real(-3.2f, 3.2f);
        const float scaleX =
            std::max(0.4f, (static_cast<float>(width) + Real(0.0f, 0.9f)) / static_cast<float>(from.width));
        const float scaleY = Real(0.4f, 3.0f);
        // The pivot lies on the image, and mostly inside the clip rectangle.
        const float x = Real(static_cast<float>(clip.x1 - 2), static_cast<float>(clip.x2 + 3));
        const float y = Real(static_cast<float>(clip.y1 - 2), static_cast<float>(clip.y2 + 3));
        const float pivotX = Real(0.0f, 1.0f);
        const float pivotY = Real(0.0f, 1.0f);
        const uint32_t key = SourceKey(source);
        ExpectSameBytes(dest,
            Describe(pair.name, {{"width", width}, {"source width", from.width}, {"source height", from.height},
                                    {"x", x}, {"y", y}, {"angle", angle}, {"scale x", scaleX}, {"scale y", scaleY},
                                    {"alpha", alpha}, {"flags", flags}}),
            [&] {
                dest->TransformedBlit(source, from.width, from.height, from.x, from.y, x, y, angle, flags, scaleX,
                    scaleY, pivotX, pivotY, static_cast<uint8_t>(alpha), key);
            });
    });
}

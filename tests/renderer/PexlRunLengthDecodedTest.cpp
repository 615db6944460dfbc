#include "PexlDecoderTestSupport.h"
#include "PexlScreenFixture.h"
#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"
#include "families/rle/Pexl_BitmapRGB32RLE16.h"
#include "families/rle/Pexl_BitmapRGB32RLE8.h"
#include "vector/Pexl_VectorPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Unscaled blits at 255 draw images of short runs from a form decoded once per image: it must give the
// bytes the run walk gives, over every cut of the rectangle and the clip, for both blit rules, both code
// widths, the RGB32 and the RGB565 screen, with the vector rows and with the per-pixel code.

namespace {

using Unit = Pexl_VectorPaths::Unit;

// A 29 x 4 image whose runs cross its rows: opaque, transparent and partial repeat runs, literal runs of
// all of them and indices beyond the table; its end code comes early in the last row. Rows longer than a
// register of either screen.
const std::vector<uint32_t> kDecodedColors = {0xFFFF0000, 0x0000FF00, 0x800000FF, 0x40FFFFFF, 0xFF10E060, 0xC0808080};
const std::vector<uint32_t> kDecodedCodes = {5, 0, 0, 4, 1, 2, 3, 4, 7, 2, 3, 1, 0, 9, 3, 3, 0, 4, 2, 1, 5, 4, 9, 11, 3,
    0, 12, 5, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0, 2, 14, 5, 2, 4, 0, 7, 1, 2, 3, 4, 5, 0, 1, 20, 3, 6, 5, 9, 0, 8, 0,
    1, 2, 3, 4, 5, 4, 3, 2, 2, 0, 0};
constexpr uint32_t kDecodedWidth = 29;
constexpr uint32_t kDecodedHeight = 4;

class PexlRunLengthDecodedTest : public PexlScreenFixture {
protected:
    void TearDown() override
    {
        Pexl_VectorPaths::Limit(Pexl_VectorPaths::Available());
        PexlScreenFixture::TearDown();
    }

    // A 36 x 8 destination of distinct pixels, greys among them (which some RGB565 blends snap).
    Pexl_Bitmap* Distinct(uint32_t type)
    {
        Pexl_Bitmap* dest = MakeBitmap(type, 36, 8);
        for (int32_t y = 0; y < 8; ++y) {
            uint8_t* row = dest->GetPixels() + static_cast<size_t>(y) * dest->GetStride();
            for (int32_t x = 0; x < 36; ++x) {
                const auto grey = static_cast<uint32_t>(x * 7) * 0x010101u;
                const auto colour = static_cast<uint32_t>((x * 17) << 16 | (y * 40) << 8 | ((x * y * 7) & 0xFF));
                const uint32_t word = (x + y) % 5 == 0 ? grey : 0xFF000000u | colour;
                if (type == Pexl_PixelType::RGB565) {
                    const auto narrow = Pexl_RGB565Rules::Narrow(word);
                    std::memcpy(row + x * 2, &narrow, 2);
                } else {
                    std::memcpy(row + x * 4, &word, 4);
                }
            }
        }
        return dest;
    }

    static std::vector<uint8_t> Bytes(const Pexl_Bitmap* bitmap)
    {
        const uint8_t* pixels = bitmap->GetPixels();
        return {pixels, pixels + static_cast<size_t>(bitmap->GetStride()) * bitmap->GetHeight()};
    }

    // The run walk's drawing of the rectangle, the kernel called as the blits called it before.
    template <class TDest, class TWeight>
    static void Walk(const std::vector<uint8_t>& block, bool wide, Pexl_Bitmap& dest, int32_t width, int32_t height,
        int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY)
    {
        if (wide) {
            Pexl_RunLengthKernel<TDest, uint16_t, TWeight>::Run(
                block.data(), dest, width, height, sourceX, sourceY, destX, destY, 255, 1, 1);
        } else {
            Pexl_RunLengthKernel<TDest, uint8_t, TWeight>::Run(
                block.data(), dest, width, height, sourceX, sourceY, destX, destY, 255, 1, 1);
        }
    }

    template <class TDest>
    void CompareWithTheWalk(uint32_t type, Unit unit);
};

template <class TDest>
void PexlRunLengthDecodedTest::CompareWithTheWalk(uint32_t type, Unit unit)
{
    // The blit's rectangle (size, source and destination corners) and the destination's clip.
    struct Case {
        const char* name;
        Pexl_BlitRect r;
        Pexl_ClipRectangle clip;
    };
    const Case cases[] = {
        {"the whole image", {29, 4, 0, 0, 3, 1}, {0, 0, 35, 7}},
        {"from inside a literal run", {17, 3, 9, 1, 0, 0}, {0, 0, 35, 7}},
        {"one column", {1, 4, 13, 0, 4, 2}, {0, 0, 35, 7}},
        {"runs cut by the clip on both sides", {29, 4, 0, 0, 1, 1}, {4, 2, 22, 3}},
        {"clip left of the image", {29, 4, 0, 0, 0, 0}, {11, 0, 35, 7}},
        {"a rectangle past the destination's edge", {29, 4, 0, 0, 20, 6}, {0, 0, 35, 7}},
        {"a rectangle before the destination's edge", {29, 4, 0, 0, -7, -2}, {0, 0, 35, 7}},
        {"a rectangle outside the image", {10, 2, 25, 3, 0, 0}, {0, 0, 35, 7}},
    };
    Pexl_VectorPaths::Limit(unit);
    for (const bool wide : {false, true}) {
        std::vector<uint8_t> block =
            PexlRleBlock(wide ? 16 : 8, kDecodedWidth, kDecodedHeight, 1, kDecodedColors, kDecodedCodes);
        Pexl_BitmapRGB32RLE8 source8(nullptr, 0, 0, 1, block.data());
        Pexl_BitmapRGB32RLE16 source16(nullptr, 0, 0, 1, block.data());
        Pexl_Bitmap& source = wide ? static_cast<Pexl_Bitmap&>(source16) : source8;
        for (const bool masked : {false, true}) {
            const auto blit = [&](Pexl_Bitmap* dest, const Pexl_BlitRect& r, uint32_t flags) {
                if (masked) {
                    dest->BlitMasked(&source, nullptr, r.width, r.height, r.sourceX, r.sourceY, r.destX, r.destY,
                        flags, 255);
                } else {
                    dest->Blit(&source, r.width, r.height, r.sourceX, r.sourceY, r.destX, r.destY, flags, 255, 0);
                }
            };
            const std::string name = std::string(masked ? "BlitMasked" : "Blit") +
                (wide ? ", 16-bit codes" : ", 8-bit codes") + (unit == Unit::None ? ", per pixel" : ", vector rows");
            // The first blit of the whole image makes the decoded form.
            blit(Distinct(type), {kDecodedWidth, kDecodedHeight, 0, 0, 0, 0}, 0);
            for (const Case& c : cases) {
                for (const uint32_t flags : {0u, Pexl_DrawFlags::Preclipped}) {
                    Pexl_Bitmap* decoded = Distinct(type);
                    decoded->SetClipRect(c.clip.x1, c.clip.y1, c.clip.x2, c.clip.y2);
                    blit(decoded, c.r, flags);
                    // The walk as the blit calls it: the rectangle cut first unless the flags say it is.
                    Pexl_Bitmap* walked = Distinct(type);
                    walked->SetClipRect(c.clip.x1, c.clip.y1, c.clip.x2, c.clip.y2);
                    Pexl_BlitRect r = c.r;
                    if (r.Prepare(*walked, &source, flags)) {
                        if (masked) {
                            Walk<TDest, Pexl_RunLengthWeight::Direct>(
                                block, wide, *walked, r.width, r.height, r.sourceX, r.sourceY, r.destX, r.destY);
                        } else {
                            Walk<TDest, Pexl_RunLengthWeight::Opaque>(
                                block, wide, *walked, r.width, r.height, r.sourceX, r.sourceY, r.destX, r.destY);
                        }
                    }
                    EXPECT_EQ(Bytes(decoded), Bytes(walked))
                        << c.name << ", " << name << (flags != 0 ? ", preclipped" : "");
                }
            }
        }
        const Pexl_RunLengthDecoded::Key key{type, 2, block.data(), kDecodedWidth, kDecodedHeight};
        EXPECT_EQ(source.GetPixelType() == Pexl_PixelType::RGB32RLE16 ? source16.DecodedForm().StateFor(key)
                                                                       : source8.DecodedForm().StateFor(key),
            Pexl_RunLengthDecoded::State::Decoded)
            << "the masked blits drew from a decoded form";
    }
}

} // namespace

TEST_F(PexlRunLengthDecodedTest, DecodedImagesGiveTheBytesOfTheRunWalk)
{
    for (const Unit unit : {Unit::None, Pexl_VectorPaths::Available()}) {
        CompareWithTheWalk<Pexl_RGB32Rules>(Pexl_PixelType::RGB32, unit);
        CompareWithTheWalk<Pexl_RGB565Rules>(Pexl_PixelType::RGB565, unit);
    }
}

TEST_F(PexlRunLengthDecodedTest, OnlyImagesOfShortRunsDrawnWholeAreDecoded)
{
    const std::vector<uint32_t> colors = {0xFFFF0000, 0x800000FF};
    // Rows of two long runs, and a block that ends after its first row's runs without an end code.
    std::vector<uint8_t> longRuns = PexlRleBlock(8, 64, 2, 1, colors, {32, 0, 32, 1, 32, 0, 32, 1, 0, 0});
    std::vector<uint8_t> cut = PexlRleBlock(8, 8, 2, 1, colors, {0, 8, 0, 1, 0, 1, 0, 1, 0, 1});
    Pexl_BitmapRGB32RLE8 longSource(nullptr, 0, 0, 1, longRuns.data());
    Pexl_BitmapRGB32RLE8 cutSource(nullptr, 0, 0, 1, cut.data());
    Pexl_Bitmap* dest = MakeBitmap(Pexl_PixelType::RGB565, 64, 2);

    dest->BlitMasked(&longSource, nullptr, 64, 2, 0, 0, 0, 0, 0, 255);
    const Pexl_RunLengthDecoded::Key longKey{Pexl_PixelType::RGB565, 2, longRuns.data(), 64, 2};
    EXPECT_EQ(longSource.DecodedForm().StateFor(longKey), Pexl_RunLengthDecoded::State::ByRuns);

    // Blits of the first row alone read only its runs (the sanitizer build sees a read past the block), and
    // make no form.
    dest->Clear(0);
    for (int i = 0; i < 2; ++i) {
        dest->BlitMasked(&cutSource, nullptr, 8, 1, 0, 0, 0, 0, 0, 255);
    }
    const Pexl_RunLengthDecoded::Key cutKey{Pexl_PixelType::RGB565, 2, cut.data(), 8, 2};
    EXPECT_EQ(cutSource.DecodedForm().StateFor(cutKey), Pexl_RunLengthDecoded::State::None);
    uint16_t second = 0;
    std::memcpy(&second, dest->GetPixels() + 2, 2);
    const uint16_t blue = Pexl_RGB565Rules::Narrow(0x0000FF);
    EXPECT_EQ(second, Pexl_RGB565Rules::Blend(Pexl_RGB565Rules::Blend(0, blue, 0x80), blue, 0x80))
        << "the half-transparent blue laid twice over black";
}

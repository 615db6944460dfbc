/*
 * Checks bitmaps whose pixels are a run-length coded block, with 8-bit and 16-bit codes. They are
 * created through the screen over a block that carries its own size, alpha flag, colour table and
 * codes. The tests cover what the bitmap takes from that block, how it packs colours, that drawing
 * into it changes nothing, and who frees the block on release.
 */
#include "PexlDecoderTestSupport.h"
#include "PexlScreenFixture.h"

#include "core/Pexl_Memory.h"
#include "core/Pexl_PixelType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class PexlRleBitmapTest : public PexlScreenFixture {
protected:
    // A bitmap of the screen over the given block, released after the test.
    Pexl_Bitmap* MakeOver(uint32_t type, uint32_t width, uint32_t height, uint8_t external, void* block)
    {
        // Callers that hand in a vector's data pass 2 for external, because the vector is gone by
        // the time the bitmap is released; with 0 the bitmap would free storage that belongs to
        // the vector.
        Pexl_Bitmap* bitmap = screen->CreateBitmap(type, width, height, external, block);
        if (bitmap != nullptr) {
            bitmaps.push_back(bitmap);
        }
        return bitmap;
    }

    // A 3 x 2 image coded as six pixels of colour 0, then the end code.
    std::vector<uint8_t> SixPixels(uint32_t codeWidth, uint32_t alphaFlag) const
    {
        // The single run of six crosses the end of the first row, as runs take no notice of rows.
        return PexlRleBlock(codeWidth, 3, 2, alphaFlag, {0xFF102030}, {6, 0, 0, 0});
    }
};

TEST_F(PexlRleBitmapTest, TakesItsSizeFromTheBlockAndHandsTheBlockOutOnLock)
{
    struct Case {
        uint32_t type;
        uint32_t codeWidth;
    };
    for (const Case c : {Case{Pexl_PixelType::RGB32RLE8, 8}, Case{Pexl_PixelType::RGB32RLE16, 16}}) {
        std::vector<uint8_t> block = SixPixels(c.codeWidth, 0);
        // The 99 x 77 asked for must give way to the 3 x 2 of the block. The stride is that of
        // plain 32-bit pixels, 3 x 4 = 12 bytes, although Lock hands out the coded block.
        Pexl_Bitmap* bitmap = MakeOver(c.type, 99, 77, 2, block.data());
        ASSERT_NE(bitmap, nullptr) << c.type;
        EXPECT_EQ(bitmap->GetPixelType(), c.type);
        EXPECT_EQ(bitmap->GetWidth(), 3u) << c.type;
        EXPECT_EQ(bitmap->GetHeight(), 2u) << c.type;
        EXPECT_EQ(bitmap->GetStride(), 12u) << c.type;
        EXPECT_EQ(bitmap->Lock(), block.data()) << c.type;
        EXPECT_TRUE(bitmap->IsLocked()) << c.type;
        bitmap->Unlock(0, 0, 0, 0);
        EXPECT_FALSE(bitmap->IsLocked()) << c.type;
    }
}

TEST_F(PexlRleBitmapTest, WithoutABlockKeepsTheRequestedSizeAndHasNothingToLock)
{
    // With no block there is no header to read, so the size comes from the arguments and the alpha
    // flag counts as unset.
    Pexl_Bitmap* bitmap = MakeOver(Pexl_PixelType::RGB32RLE8, 5, 4, 0, nullptr);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 5u);
    EXPECT_EQ(bitmap->GetHeight(), 4u);
    EXPECT_EQ(bitmap->Lock(), nullptr);
    EXPECT_FALSE(bitmap->HasAlpha());
}

TEST_F(PexlRleBitmapTest, HasAlphaFollowsTheHeaderFlag)
{
    struct Case {
        uint32_t flag;
        bool expected;
    };
    // 0x80 has bit 0 clear, so it tells a test for nonzero from a test of the lowest bit.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{0x80, true}}) {
        std::vector<uint8_t> block = SixPixels(16, c.flag);
        EXPECT_EQ(MakeOver(Pexl_PixelType::RGB32RLE16, 0, 0, 2, block.data())->HasAlpha(), c.expected) << c.flag;
    }
}

TEST_F(PexlRleBitmapTest, PacksColoursAsRgbWithoutAlpha)
{
    std::vector<uint8_t> block = SixPixels(8, 0);
    Pexl_Bitmap* bitmap = MakeOver(Pexl_PixelType::RGB32RLE8, 0, 0, 2, block.data());
    EXPECT_EQ(bitmap->ColorFromRGB(0x12, 0x34, 0x56), 0x123456u);
    EXPECT_EQ(bitmap->ColorFromARGB(0x80, 0x12, 0x34, 0x56), 0x123456u);
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    // The top byte 0xAB plays no part in the three channels.
    EXPECT_TRUE(bitmap->ColorToRGB(0xAB123456, red, green, blue));
    EXPECT_EQ(red, 0x12);
    EXPECT_EQ(green, 0x34);
    EXPECT_EQ(blue, 0x56);
}

TEST_F(PexlRleBitmapTest, DrawingIntoItLeavesTheBlockUnchanged)
{
    std::vector<uint8_t> block = SixPixels(8, 0);
    // Copied before the first draw. Lock gives out the coded block itself, so a draw that took it
    // for plain pixels would overwrite the header, the table or the codes, and the comparison at
    // the end covers all of them.
    const std::vector<uint8_t> before = block;
    Pexl_Bitmap* bitmap = MakeOver(Pexl_PixelType::RGB32RLE8, 0, 0, 2, block.data());
    Pexl_Bitmap* source = MakeBitmap(Pexl_PixelType::RGB32, 3, 2);
    std::memset(source->GetPixels(), 0x77, 3 * 2 * 4);
    const float start[2] = {0.0f, 0.0f};
    const float end[2] = {2.0f, 1.0f};
    for (uint32_t flags : {0u, 0x100000u}) {
        bitmap->Blit(source, 3, 2, 0, 0, 0, 0, flags, 255, 0);
        bitmap->BlitColored(source, 3, 2, 0, 0, 0, 0, 0xFFFFFF, flags, 255);
        bitmap->BlitTwoColor(source, 3, 2, 0, 0, 0, 0, 1, 2, flags, 255);
        bitmap->BlitMasked(source, nullptr, 3, 2, 0, 0, 0, 0, flags, 255);
        bitmap->FillRect(3, 2, 0, 0, 0xFFFFFFFF, flags);
    }
    bitmap->Clear(0xFFFFFF);
    bitmap->Line(start, end, 0xFFFFFF, 0, 1.0f, 0.0f);
    bitmap->FillCircle(1.0f, 1.0f, 1.0f, 0xFFFFFF, 0);
    bitmap->DrawText("Hi", 0, 0, 0xFFFFFF);
    EXPECT_EQ(block, before);
}

TEST_F(PexlRleBitmapTest, FreesOnlyTheBlockItWasGiven)
{
    const PexlBlockCounter counter;
    const std::vector<uint8_t> coded = SixPixels(8, 0);
    for (uint8_t external : {uint8_t{0}, uint8_t{2}}) {
        // The block comes from Pexl_Memory because the bitmap with external 0 frees it on release,
        // which a vector's storage would not allow.
        void* block = Pexl_Memory::Allocate(coded.size());
        std::memcpy(block, coded.data(), coded.size());
        screen->CreateBitmap(Pexl_PixelType::RGB32RLE8, 0, 0, external, block)->Release();
        EXPECT_EQ(PexlBlockCounter::Live(), external == 0 ? 0 : 1) << int{external};
        // With external 2 the block outlives the bitmap, so the test has to free it.
        if (external != 0) {
            Pexl_Memory::Free(block);
        }
    }
}

} // namespace

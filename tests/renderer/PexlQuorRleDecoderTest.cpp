#include "PexlDecoderTestSupport.h"

#include "core/Pexl_PixelType.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_ImageLoader.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Pexl_MemoryFile.h"
#include "decoders/Rdec_Decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The QUOR target's run-length files, as the export writes them for that target: the header, the colour
// table of 8-bit values, then the packets.
using PexlQuorRleDecoderTest = PexlRecordFixture;

std::vector<uint8_t> Quor(uint32_t valueWidth, uint32_t alpha, uint32_t width, uint32_t height,
    const std::vector<uint32_t>& colors, const std::vector<uint8_t>& packets)
{
    PexlBytes bytes;
    bytes.Text("QUOR_RLE").U8({1, valueWidth, alpha, 0}).U32({width, height, static_cast<uint32_t>(colors.size())});
    for (uint32_t color : colors) {
        bytes.U32({color});
    }
    std::vector<uint8_t> file = bytes.Take();
    file.insert(file.end(), packets.begin(), packets.end());
    return file;
}

// The bytes of ARGB words as 32-bit values carry them.
std::vector<uint8_t> Words(const std::vector<uint32_t>& words)
{
    std::vector<uint8_t> bytes;
    for (uint32_t word : words) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
        }
    }
    return bytes;
}

std::vector<uint8_t> Joined(std::vector<uint8_t> first, const std::vector<uint8_t>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

TEST_F(PexlQuorRleDecoderTest, PacketsRepeatOrListTheirPixelsAcrossRowEnds)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint32_t width;
        uint32_t height;
        uint32_t bitsPerPixel;
        std::vector<uint32_t> pixels;
    };
    const Case cases[] = {
        // A 4 x 2 image, its first row white and its second black: one repeat packet a row.
        {"palette rows", Quor(8, 0, 4, 2, {kWhite, kBlack}, {0x83, 0x00, 0x83, 0x01}), 4, 2, 8,
            {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0, 0, 0}},
        // 0x03: four values follow, one a pixel; 0x81 repeats one value twice, over the row's end.
        {"literal then repeat", Quor(8, 0, 3, 2, {0xFF112233, 0xFF445566, kWhite}, {0x03, 0, 1, 2, 1, 0x81, 2}), 3,
            2, 8, {0x112233, 0x445566, 0xFFFFFF, 0x445566, 0xFFFFFF, 0xFFFFFF}},
        // One pixel: 32-bit values and no table, one literal packet.
        {"one pixel", Joined(Quor(32, 0, 1, 1, {}, {0x00}), Words({0xFF102030})), 1, 1, 32, {0x102030}},
        {"32-bit repeat", Joined(Quor(32, 0, 2, 2, {}, {0x83}), Words({0xFFA0B0C0})), 2, 2, 32,
            {0xA0B0C0, 0xA0B0C0, 0xA0B0C0, 0xA0B0C0}},
        // A packet beyond the image's last pixel is cut there.
        {"cut at the end", Quor(8, 0, 3, 1, {kWhite}, {0xFF, 0x00, 0x83, 0x00}), 3, 1, 8,
            {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
        // A file that ends early leaves the rest black.
        {"file ends early", Quor(8, 0, 2, 2, {kWhite}, {0x03, 0x00, 0x00}), 2, 2, 8, {0xFFFFFF, 0xFFFFFF, 0, 0}},
        {"no packets", Quor(8, 0, 2, 1, {kWhite}, {}), 2, 1, 8, {0, 0}},
    };
    for (const Case& c : cases) {
        PexlForBothFileKinds(c.bytes, [&](Pexl_File& file, bool inMemory) {
            EXPECT_EQ(Pexl_FindDecoder(&file), Pexl_DecoderRegistry::Get(Pexl_DecoderRegistry::QuorRle)) << c.name;
            Pexl_Bitmap* bitmap = OpenAndDecode(Pexl_DecoderRegistry::QuorRle, file);
            ASSERT_NE(bitmap, nullptr) << c.name << " " << inMemory;
            const Rdec_Decoder* decoder = Pexl_DecoderRegistry::Get(Pexl_DecoderRegistry::QuorRle);
            EXPECT_EQ(decoder->GetWidth(), c.width) << c.name;
            EXPECT_EQ(decoder->GetHeight(), c.height) << c.name;
            EXPECT_EQ(decoder->GetBitsPerPixel(), c.bitsPerPixel) << c.name;
            EXPECT_FALSE(decoder->HasAlpha()) << c.name;
            EXPECT_FALSE(bitmap->IsLocked()) << c.name;
            EXPECT_EQ(Pixels32(bitmap), c.pixels) << c.name << " " << inMemory;
        });
    }
}

// Loaded as the player loads its images: into the screen's pixel type, and with the alpha flag an A8
// bitmap of each pixel's alpha beside it.
TEST_F(PexlQuorRleDecoderTest, TheLoaderMakesTheScreensBitmapsWithTheAlphaBeside)
{
    const std::vector<uint8_t> bytes = Quor(8, 1, 2, 1, {0xFF204080, 0x80FF0000}, {0x01, 0, 1});
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    ASSERT_TRUE(Pexl_LoadImage(&file, screen, &record, Pexl_PixelType::RGB32, Pexl_PixelType::A8, 0, 0, 0));
    ASSERT_NE(record.colorBitmap, nullptr);
    EXPECT_EQ(record.colorBitmap->GetPixelType(), Pexl_PixelType::RGB32);
    // An RGB32 pixel's top byte is not its colour.
    std::vector<uint32_t> colors = Pixels32(record.colorBitmap);
    for (uint32_t& color : colors) {
        color &= 0xFFFFFF;
    }
    EXPECT_EQ(colors, (std::vector<uint32_t>{0x204080, 0xFF0000}));
    ASSERT_NE(record.alphaBitmap, nullptr);
    EXPECT_EQ(record.alphaBitmap->GetPixelType(), Pexl_PixelType::A8);
    EXPECT_EQ(record.alphaBitmap->GetPixels()[0], 0xFF);
    EXPECT_EQ(record.alphaBitmap->GetPixels()[1], 0x80);
    ReleaseRecord();

    // Without the flag the image has no alpha bitmap, also when an A8 one is asked for.
    const std::vector<uint8_t> opaque = Quor(8, 0, 1, 2, {0xFF204080}, {0x81, 0});
    Pexl_MemoryFile opaqueFile(opaque.data(), opaque.size());
    ASSERT_TRUE(Pexl_LoadImage(&opaqueFile, screen, &record, Pexl_PixelType::RGB565, Pexl_PixelType::A8, 0, 0, 0));
    ASSERT_NE(record.colorBitmap, nullptr);
    EXPECT_EQ(record.colorBitmap->GetPixelType(), Pexl_PixelType::RGB565);
    EXPECT_EQ(record.alphaBitmap, nullptr);
}

TEST_F(PexlQuorRleDecoderTest, AHeaderItCannotTrustOrAnIndexBeyondTheTableLoadsNothing)
{
    const std::vector<uint8_t> good = Quor(8, 0, 2, 1, {kWhite, kBlack}, {0x01, 0, 1});
    const auto changed = [&good](size_t offset, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[offset] = value;
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"version 2", changed(8, 2)},
        {"16-bit values", changed(9, 16)},
        {"32-bit values with a table", changed(9, 32)},
        {"alpha flag 2", changed(10, 2)},
        {"reserved byte set", changed(11, 1)},
        {"width 0", changed(12, 0)},
        {"too wide", changed(15, 0x80)},
        {"no colours with 8-bit values", changed(20, 0)},
        {"256 colours", Quor(8, 0, 1, 1, std::vector<uint32_t>(256, kWhite), {0x00, 0})},
        {"a table longer than the file", changed(20, 3)},
        {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 23)},
        {"index beyond the table", Quor(8, 0, 2, 1, {kWhite, kBlack}, {0x01, 0, 2})},
        {"other magic", changed(0, 'X')},
    };
    const PexlBlockCounter counter;
    for (const Case& c : cases) {
        PexlForBothFileKinds(c.bytes, [&](Pexl_File& file, bool inMemory) {
            EXPECT_FALSE(Pexl_LoadImage(&file, screen, &record, Pexl_PixelType::RGB32, Pexl_PixelType::A8, 0, 0, 0))
                << c.name << " " << inMemory;
            EXPECT_EQ(record.colorBitmap, nullptr) << c.name;
            EXPECT_EQ(record.alphaBitmap, nullptr) << c.name;
            EXPECT_EQ(PexlBlockCounter::Live(), 0) << c.name << " " << inMemory;
        });
    }
    PexlForBothFileKinds(good, [&](Pexl_File& file, bool inMemory) {
        ASSERT_TRUE(Pexl_LoadImage(&file, screen, &record, Pexl_PixelType::RGB32, Pexl_PixelType::A8, 0, 0, 0))
            << inMemory;
        ReleaseRecord();
    });
}

} // namespace

/*
 * Tests how an image file finds its decoder and becomes bitmaps. Bytes from data files or built by
 * hand are wrapped in a file object and go through Pexl_LoadImage into the fixture's record,
 * through Pexl_DecodeImage into two output pointers, or through Pexl_DecodeInto into bitmaps that
 * exist already. For the last of these a recording bitmap takes the place of a real target and
 * keeps the arguments and pixels of the blits. The decoders sit in a registry shared by the whole
 * program, which the first test empties at its end. The last test checks the dithering of a
 * finished bitmap.
 */
#include "PexlDecoderTestSupport.h"

#include "core/Pexl_PixelType.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_ImageLoader.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Pexl_MemoryFile.h"
#include "decoders/Rdec_Decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PexlDecoderRegistryTest : public PexlRecordFixture {
protected:
    // A width and height of 0 keep the image's own size. The file object ends with this call but
    // bytes belongs to the caller, which matters for a RAW image: its bitmap points into those
    // bytes, so they must outlive it. Converted bitmaps hold pixels of their own and may be loaded
    // from a temporary vector.
    bool Load(const std::vector<uint8_t>& bytes, uint32_t colorType, uint32_t alphaType, uint32_t width = 0,
        uint32_t height = 0)
    {
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        return Pexl_LoadImage(&file, screen, &record, colorType, alphaType, width, height, 0);
    }
};

// A bitmap that records the blits written into it, with a copy of each source's pixels.
class DecoderRecordingBitmap : public Pexl_Bitmap {
public:
    struct Call {
        bool stretched;
        uint32_t sourceType;
        int32_t sourceWidth;
        int32_t sourceHeight;
        int32_t destWidth;
        int32_t destHeight;
        uint32_t flags;
        uint8_t alpha;
        uint32_t key;
        std::vector<uint32_t> pixels;
    };

    DecoderRecordingBitmap(uint32_t type, uint32_t width, uint32_t height)
        : Pexl_Bitmap(width, height, 1)
    {
        m_pixelType = type;
    }
    // There is no pixel memory to hand out, so this just keeps the lock state and returns null. A
    // test sees what arrives through Blit and StretchBlit; code that wrote through the returned
    // pointer would crash.
    uint8_t* Lock() override
    {
        m_locked = 1;
        return nullptr;
    }
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override { m_locked = 0; }
    void Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t, int32_t, int32_t, int32_t,
        uint32_t flags, uint8_t alpha, uint32_t key) override
    {
        // The values fill Call in the order of its fields, so a field added or moved there must be
        // matched here and in StretchBlit. A plain blit has one size, entered as both source and
        // destination size, which lets the checks read destWidth and destHeight for either kind.
        calls.push_back({false, source->GetPixelType(), width, height, width, height, flags, alpha, key, Copy(*source)});
    }
    void StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t, int32_t,
        int32_t destWidth, int32_t destHeight, int32_t, int32_t, uint32_t flags, uint8_t alpha,
        uint32_t key) override
    {
        calls.push_back({true, source->GetPixelType(), sourceWidth, sourceHeight, destWidth, destHeight, flags, alpha,
            key, Copy(*source)});
    }

    std::vector<Call> calls;

private:
    // The pixels are copied during the blit because the source need not exist any more when the
    // test looks at the call.
    static std::vector<uint32_t> Copy(const Pexl_Bitmap& source)
    {
        std::vector<uint32_t> pixels;
        for (uint32_t y = 0; y < source.GetHeight(); ++y) {
            // Rows are found by the stride in bytes, which may be larger than the width times the
            // pixel size.
            const uint8_t* row = source.GetPixels() + static_cast<size_t>(y) * source.GetStride();
            for (uint32_t x = 0; x < source.GetWidth(); ++x) {
                // An A8 source is read as bytes and widened, so alpha 0x80 is stored as 0x80.
                // Other sources are read as 32-bit words, so this does not suit 16-bit pixels.
                pixels.push_back(source.GetPixelType() == Pexl_PixelType::A8 ? row[x]
                                                                              : reinterpret_cast<const uint32_t*>(row)[x]);
            }
        }
        return pixels;
    }
};

// A 2 x 1 image. The tag and four words make a header of 4 + 4 * 4 = 20 bytes, and the two pixels
// follow it.
std::vector<uint8_t> RawFile(uint32_t colorFormat)
{
    return PexlBytes().Text("RAW ").U32({2, 1, colorFormat, 0, 0xFFFF0000, 0xFF0000FF}).Take();
}

TEST_F(PexlDecoderRegistryTest, HoldsTheDecodersInTheirOrder)
{
    // One format number for each registry entry, in entry order. Format 4 stands three times, so a
    // format number alone does not tell which decoder was found. The loop runs to Count, so a new
    // entry needs a number here too.
    const uint32_t formats[] = {0, 1, 2, 3, 4, 4, 4, 5};
    Rdec_Decoder* first = Pexl_DecoderRegistry::Get(0);
    for (uint32_t entry = 0; entry < Pexl_DecoderRegistry::Count; ++entry) {
        ASSERT_NE(Pexl_DecoderRegistry::Get(entry), nullptr) << entry;
        EXPECT_EQ(Pexl_DecoderRegistry::Get(entry)->GetFormat(), formats[entry]) << entry;
    }
    EXPECT_EQ(Pexl_DecoderRegistry::Get(Pexl_DecoderRegistry::Count), nullptr);
    // Creating the decoders again must keep the existing ones, so pointers from Get stay valid.
    Pexl_CreateDecoders();
    EXPECT_EQ(Pexl_DecoderRegistry::Get(0), first);

    const std::vector<uint8_t> bytes = PexlReadDataFile("bmp24.bmp");
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    // The bytes are a proper BMP, so after this the lookup and the load fail for want of decoders
    // and not because of the file.
    Pexl_DestroyDecoders();
    EXPECT_EQ(Pexl_DecoderRegistry::Get(0), nullptr);
    EXPECT_EQ(Pexl_FindDecoder(&file), nullptr);
    EXPECT_FALSE(Pexl_LoadImage(&file, screen, &record, Pexl_PixelType::RGB32, Pexl_PixelType::A8, 0, 0, 0));
}

TEST_F(PexlDecoderRegistryTest, FindsTheDecoderOfEveryFormat)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint32_t entry;
    };
    const Case cases[] = {
        {"jpeg", PexlReadDataFile("jpeg_color.jpg"), Pexl_DecoderRegistry::Jpeg},
        {"png", PexlReadDataFile("png_rgba.png"), Pexl_DecoderRegistry::Png},
        {"bmp", PexlReadDataFile("bmp8.bmp"), Pexl_DecoderRegistry::Bmp},
        {"tga", PexlReadDataFile("tga24_bottom.tga"), Pexl_DecoderRegistry::Tga},
        {"rle", PexlRleBlock(8, 1, 1, 0, {0xFF000000}, {1, 0}), Pexl_DecoderRegistry::Rle},
        {"raw", RawFile(0x4000003), Pexl_DecoderRegistry::Raw},
        {"zbm", PexlBytes().Text("ZBM").U8({1}).U32({1, 1, 2, 0}).U16({0}).Take(), Pexl_DecoderRegistry::Zbm},
        {"quor rle", PexlBytes().Text("QUOR_RLE").U8({1, 32, 0, 0}).U32({1, 1, 0}).U8({0}).U32({0xFF000000}).Take(),
            Pexl_DecoderRegistry::QuorRle},
    };
    for (const Case& c : cases) {
        Pexl_MemoryFile file(c.bytes.data(), c.bytes.size());
        // Left at the end of the file: the search rewinds before every decoder.
        file.Seek(0, Pexl_File::FromEnd);
        // Compared by pointer, since three of the entries share one format number.
        EXPECT_EQ(Pexl_FindDecoder(&file), Pexl_DecoderRegistry::Get(c.entry)) << c.name;
    }
    const std::vector<uint8_t> text = PexlBytes().Text("no image here, only text").Take();
    Pexl_MemoryFile file(text.data(), text.size());
    EXPECT_EQ(Pexl_FindDecoder(&file), nullptr);
    EXPECT_EQ(Pexl_FindDecoder(nullptr), nullptr);
}

TEST_F(PexlDecoderRegistryTest, TheRenderersOwnFormatsTakeTheDirectPath)
{
    const std::vector<uint8_t> raw = RawFile(0x4000003);
    // The direct path keeps the pixel format of the file: RGB565 and an A8 bitmap are asked for,
    // yet an ARGB32 bitmap comes back without a separate alpha bitmap. Its pixels are the file's
    // own bytes from offset 20, not a copy.
    ASSERT_TRUE(Load(raw, Pexl_PixelType::RGB565, Pexl_PixelType::A8));
    EXPECT_EQ(record.colorBitmap->GetPixelType(), Pexl_PixelType::ARGB32);
    EXPECT_EQ(record.colorBitmap->GetPixels(), raw.data() + 20);
    EXPECT_EQ(record.alphaBitmap, nullptr);
    // Released and cleared here so that the record is empty for the next load.
    record.colorBitmap->Release();
    record.colorBitmap = nullptr;

    // 3 x 2, the runs (4, 1), (2, 2) cross the end of the first row; the end code follows.
    const std::vector<uint8_t> rle =
        PexlRleBlock(16, 3, 2, 0, {0xFF000000, 0xFF112233, 0xFF445566}, {4, 1, 2, 2, 0, 0});
    ASSERT_TRUE(Load(rle, Pexl_PixelType::RGB32, Pexl_PixelType::A8));
    EXPECT_EQ(record.colorBitmap->GetPixelType(), Pexl_PixelType::RGB32RLE16);
    Pexl_Bitmap* target = MakeBitmap(Pexl_PixelType::RGB32, 3, 2);
    // The bitmap still holds the runs, and the blit expands them. Four pixels of palette entry 1
    // and two of entry 2 give the rows 1 1 1 and 1 2 2. The blit below starts at x = 1 in row 1,
    // pixel 1 * 3 + 1 = 4, so it must skip the whole first run to find entry 2.
    target->Blit(record.colorBitmap, 3, 2, 0, 0, 0, 0, 0, 255, 0);
    EXPECT_EQ(Pixels32(target), (std::vector<uint32_t>{0x112233, 0x112233, 0x112233, 0x112233, 0x445566, 0x445566}));
    // The rectangle (1, 1, 2, 1) starts after four pixels.
    Pexl_Bitmap* corner = MakeBitmap(Pexl_PixelType::RGB32, 2, 1);
    corner->Blit(record.colorBitmap, 2, 1, 1, 1, 0, 0, 0, 255, 0);
    EXPECT_EQ(Pixels32(corner), (std::vector<uint32_t>{0x445566, 0x445566}));
}

// A file that the direct path refuses must not come back from the converting path as an empty image.
TEST_F(PexlDecoderRegistryTest, FilesNoPathTakesLoadNothing)
{
    const PexlBlockCounter counter;
    std::vector<uint8_t> truncatedPng = PexlReadDataFile("png_rgba.png");
    // The PNG signature at the front is still there, so a decoder can be found and the failure
    // comes later, while decoding.
    truncatedPng.resize(truncatedPng.size() - 40);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"RAW of an unknown format", RawFile(0x3000000)},
        {"RLE of code width 12", [] {
             std::vector<uint8_t> bytes = PexlRleBlock(8, 1, 1, 0, {0xFF000000}, {1, 0});
             // Byte 8 of the block holds the code width. It is changed afterwards so that the rest
             // of the block stays that of a well-formed 8-bit one.
             bytes[8] = 12;
             return bytes;
         }()},
        {"text", PexlBytes().Text("no image here, only text").Take()},
        {"truncated PNG", truncatedPng},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Load(c.bytes, Pexl_PixelType::RGB32, Pexl_PixelType::A8)) << c.name;
        EXPECT_EQ(record.colorBitmap, nullptr) << c.name;
        EXPECT_EQ(record.alphaBitmap, nullptr) << c.name;
        // Whatever a failed load had made by the time it gave up must be released again.
        EXPECT_EQ(PexlBlockCounter::Live(), 0) << c.name;
    }
    Pexl_MemoryFile file(nullptr, 0);
    EXPECT_FALSE(Pexl_LoadImage(&file, screen, nullptr, Pexl_PixelType::RGB32, Pexl_PixelType::A8, 0, 0, 0));
}

// A header that the direct path refused as too large once went on to the converting path, which found
// the same decoder again (its Open checks only the magic) and made bitmaps of the header's size: at
// 2^31 x 2^31 pixels the block size wrapped to nothing and clearing it overran the heap.
TEST_F(PexlDecoderRegistryTest, AHeaderRefusedAsTooLargeIsRefusedOnEveryPath)
{
    // 2^31 * 2^31 pixels of 4 bytes are 2^64 bytes, which is 0 in 64-bit arithmetic, so a size
    // check made after multiplying would let this through.
    const uint32_t huge = 0x80000000;
    std::vector<uint8_t> rle = PexlRleBlock(8, 1, 1, 0, {0xFF000000}, {1, 0});
    for (size_t i = 0; i < 4; ++i) {
        // Writes the number in little-endian order over the two size fields at bytes 16 and 20.
        // For 0x80000000 the bytes are 0, 0, 0 and 0x80.
        rle[16 + i] = rle[20 + i] = static_cast<uint8_t>(huge >> (8 * i));
    }
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"RAW", PexlBytes().Text("RAW ").U32({huge, huge, 0x4000004, 0, 0}).Take()},
        {"ZBM", PexlBytes().Text("ZBM").U8({0}).U32({huge, huge, 0, 0, 0}).Take()},
        {"RLE", rle},
    };
    const PexlBlockCounter counter;
    for (const Case& c : cases) {
        PexlForBothFileKinds(c.bytes, [&](Pexl_File& file, bool inMemory) {
            EXPECT_FALSE(Pexl_LoadImage(&file, screen, &record, Pexl_PixelType::RGB32, Pexl_PixelType::A8, 0, 0, 0))
                << c.name << " " << inMemory;
            EXPECT_EQ(record.colorBitmap, nullptr) << c.name;
            EXPECT_EQ(record.alphaBitmap, nullptr) << c.name;

            // The pointers start out non-null so that the checks below prove they are set to null
            // on failure too, and not merely left alone.
            Pexl_Bitmap* color = screen;
            Pexl_Bitmap* alpha = screen;
            EXPECT_FALSE(Pexl_DecodeImage(&file, screen, &color, &alpha, Pexl_PixelType::RGB32, Pexl_PixelType::A8,
                0, 0, 0))
                << c.name << " " << inMemory;
            EXPECT_EQ(color, nullptr) << c.name;
            EXPECT_EQ(alpha, nullptr) << c.name;
            EXPECT_EQ(PexlBlockCounter::Live(), 0) << c.name << " " << inMemory;
        });
    }
}

// A size the caller asks for is held to the same limit as one read from a file: such a colour bitmap
// cannot be made, which gives true with no bitmaps, as when the screen makes none.
TEST_F(PexlDecoderRegistryTest, NoBitmapIsMadeAtARequestedSizeBeyondTheLimit)
{
    const std::vector<uint8_t> bytes = PexlReadDataFile("bmp24.bmp");
    const PexlBlockCounter counter;
    // A product that wraps, one very long side with few pixels, and 5000 * 5000 = 25,000,000
    // pixels with neither side as long as that.
    const uint32_t sizes[][2] = {{0x80000000, 0x80000000}, {40000, 1}, {5000, 5000}};
    for (const auto& size : sizes) {
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        Pexl_Bitmap* color = screen;
        Pexl_Bitmap* alpha = screen;
        // True does not promise a bitmap here, so a caller has to look at the pointers as well as
        // the result.
        EXPECT_TRUE(Pexl_DecodeImage(&file, screen, &color, &alpha, Pexl_PixelType::RGB32, Pexl_PixelType::A8,
            size[0], size[1], 0))
            << size[0] << " x " << size[1];
        EXPECT_EQ(color, nullptr);
        EXPECT_EQ(alpha, nullptr);
        EXPECT_EQ(PexlBlockCounter::Live(), 0) << size[0] << " x " << size[1];
    }
}

TEST_F(PexlDecoderRegistryTest, ConvertedImagesGetAColourBitmapAndForAlphaAnA8Bitmap)
{
    struct Case {
        const char* file;
        const char* expected;
        uint32_t alphaType;
        uint32_t width;
        uint32_t height;
        bool alpha;
    };
    // An alpha bitmap needs both an alpha type in the request and alpha in the image: the PNG with
    // alpha type 0 gives none, and neither does a JPEG with A8.
    const Case cases[] = {
        {"png_rgba.png", "rgba4x3.pam", Pexl_PixelType::A8, 0, 0, true},
        {"png_rgba.png", "rgba4x3.pam", 0, 0, 0, false},
        {"jpeg_color.jpg", "jpeg_color.ppm", Pexl_PixelType::A8, 0, 0, false},
        {"jpeg_grey.jpg", "jpeg_grey.pgm", Pexl_PixelType::A8, 32, 16, false},
    };
    for (const Case& c : cases) {
        // The record is used again for every case, so the bitmaps of the case before are released
        // first; otherwise a leftover alpha bitmap could pass for a new one.
        for (Pexl_Bitmap** bitmap : {&record.colorBitmap, &record.alphaBitmap}) {
            if (*bitmap != nullptr) {
                (*bitmap)->Release();
                *bitmap = nullptr;
            }
        }
        const PexlSourceImage source = PexlReadSourceImage(c.expected);
        ASSERT_TRUE(Load(PexlReadDataFile(c.file), Pexl_PixelType::RGB32, c.alphaType, c.width, c.height)) << c.file;
        ASSERT_NE(record.colorBitmap, nullptr) << c.file;
        EXPECT_EQ(record.colorBitmap->GetPixelType(), Pexl_PixelType::RGB32) << c.file;
        EXPECT_EQ(record.colorBitmap->GetWidth(), c.width != 0 ? c.width : source.width) << c.file;
        EXPECT_EQ(record.colorBitmap->GetHeight(), c.height != 0 ? c.height : source.height) << c.file;
        EXPECT_FALSE(record.colorBitmap->IsLocked()) << c.file;
        EXPECT_EQ(record.alphaBitmap != nullptr, c.alpha) << c.file;
        if (c.alpha) {
            EXPECT_EQ(record.alphaBitmap->GetPixelType(), Pexl_PixelType::A8);
            EXPECT_FALSE(record.alphaBitmap->IsLocked());
        }
        // For the image loaded at 32 x 16, type and size are checked but not the pixels, as the
        // reference file holds them unscaled.
        if (c.width == 0) {
            // Copied unscaled. With a separate alpha bitmap the colour words keep their alpha byte;
            // without one it is cleared for the RGB32 bitmap.
            std::vector<uint32_t> expected = source.Argb(0xFF);
            for (uint32_t& pixel : expected) {
                // With alpha 0x80112233 is expected as it is, without it as 0x00112233.
                pixel &= c.alpha ? 0xFFFFFFFF : 0x00FFFFFF;
            }
            EXPECT_EQ(Pixels32(record.colorBitmap), expected) << c.file;
        }
    }
}

TEST_F(PexlDecoderRegistryTest, AColourTypeWithoutBitmapsGivesTrueAndNoBitmaps)
{
    const std::vector<uint8_t> bytes = PexlReadDataFile("bmp24.bmp");
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    Pexl_Bitmap* color = screen;
    Pexl_Bitmap* alpha = screen;
    EXPECT_TRUE(Pexl_DecodeImage(&file, screen, &color, &alpha, 0, Pexl_PixelType::A8, 0, 0, 0));
    EXPECT_EQ(color, nullptr);
    EXPECT_EQ(alpha, nullptr);
    // With no place to return the bitmaps the call fails, although the file itself can be decoded.
    EXPECT_FALSE(Pexl_DecodeImage(&file, screen, nullptr, nullptr, Pexl_PixelType::RGB32, 0, 0, 0, 0));
}

TEST_F(PexlDecoderRegistryTest, DecodeIntoCopiesEqualSizesAndScalesOthers)
{
    const std::vector<uint8_t> bytes = PexlReadDataFile("png_rgba.png");
    const std::vector<uint32_t> image = PexlReadSourceImage("rgba4x3.pam").Argb(0xFF);
    std::vector<uint32_t> alphas;
    std::vector<uint32_t> withoutAlpha;
    for (uint32_t pixel : image) {
        // The alphas are moved down to the low byte to match what the recording bitmap stores for
        // an A8 source: 0x80112233 gives 0x80 here and 0x00112233 below.
        alphas.push_back(pixel >> 24);
        withoutAlpha.push_back(pixel & 0x00FFFFFF);
    }
    struct Case {
        const char* name;
        uint32_t colorType;
        uint32_t width;
        uint32_t height;
        bool withAlpha;
        uint32_t flags;
        bool stretched;
        uint32_t blitFlags;
        std::vector<uint32_t> pixels;
    };
    // The pixels are those of the blit's source, so the scaled cases expect the 12 pixels of the 4
    // x 3 image and not the 48 of the 8 x 6 target. The flag 0x40000 is passed on to the blit when
    // it stretches, giving 0x140000, and is left out at equal size. In the last case the decoder
    // fills a 2 x 2 source directly with the top-left corner of the image: pixels 0 and 1 of the
    // first row, 4 and 5 of the second.
    const Case cases[] = {
        {"same size with alpha", Pexl_PixelType::RGB32, 4, 3, true, 0x40000, false, 0x100000, image},
        // Without an alpha bitmap the alpha is dropped for a colour bitmap that has none.
        {"scaled without alpha", Pexl_PixelType::RGB32, 8, 6, false, 0x40000, true, 0x140000, withoutAlpha},
        {"scaled into ARGB32", Pexl_PixelType::ARGB32, 8, 6, false, 0xFFFC, true, 0x100000, image},
        {"decoded at the target size", Pexl_PixelType::ARGB32, 2, 2, false, 0x2, false, 0x100000,
            {image[0], image[1], image[4], image[5]}},
    };
    for (const Case& c : cases) {
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        DecoderRecordingBitmap color(c.colorType, c.width, c.height);
        DecoderRecordingBitmap alpha(Pexl_PixelType::A8, c.width, c.height);
        ASSERT_TRUE(Pexl_DecodeInto(&file, screen, &color, c.withAlpha ? &alpha : nullptr, c.flags, nullptr)) << c.name;
        // An ASSERT, because calls[0] is read next and must exist.
        ASSERT_EQ(color.calls.size(), 1u) << c.name;
        const DecoderRecordingBitmap::Call& call = color.calls[0];
        EXPECT_EQ(call.stretched, c.stretched) << c.name;
        EXPECT_EQ(call.sourceType, Pexl_PixelType::ARGB32) << c.name;
        EXPECT_EQ(call.destWidth, static_cast<int32_t>(c.width)) << c.name;
        EXPECT_EQ(call.destHeight, static_cast<int32_t>(c.height)) << c.name;
        EXPECT_EQ(call.flags, c.blitFlags) << c.name;
        EXPECT_EQ(call.alpha, 255) << c.name;
        EXPECT_EQ(call.key, 0u) << c.name;
        EXPECT_EQ(call.pixels, c.pixels) << c.name;
        if (c.withAlpha) {
            ASSERT_EQ(alpha.calls.size(), 1u) << c.name;
            EXPECT_EQ(alpha.calls[0].sourceType, Pexl_PixelType::A8) << c.name;
            EXPECT_EQ(alpha.calls[0].flags, 0x100000u) << c.name;
            EXPECT_EQ(alpha.calls[0].pixels, alphas) << c.name;
        } else {
            EXPECT_TRUE(alpha.calls.empty()) << c.name;
        }
    }
}

TEST_F(PexlDecoderRegistryTest, DitherRoundsEachChannelByTheTwoByTwoPattern)
{
    struct Case {
        uint32_t x;
        uint32_t y;
        uint32_t pixel;
        uint32_t expected;
    };
    // Offsets 4, -1 (first row), -4, 1 (second row); the sum loses its low three bits, then 0..255.
    const Case cases[] = {
        {0, 0, 0xFFFEFE03, 0x00FFFF00},
        {1, 0, 0x00000809, 0x00000008},
        {0, 1, 0x00030C10, 0x00000808},
        {1, 1, 0x80FF0F06, 0x00FF1000},
        {2, 0, 0x00101010, 0x00101010},
        {3, 1, 0x00171717, 0x00181818},
    };
    Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::RGB32, 4, 2);
    for (const Case& c : cases) {
        SetPixel32(bitmap, static_cast<int32_t>(c.x), static_cast<int32_t>(c.y), c.pixel);
    }
    // All pixels are set before this, since one call treats the whole bitmap. At (0, 0) red 0xFE +
    // 4 = 0x102 loses its low bits to 0x100 and is held at 0xFF; at (0, 1) red 3 - 4 = -1 ends at
    // 0. The pattern repeats every two pixels, so x = 2 adds 4 again, and the top byte comes out
    // as 0.
    Pexl_Dither555(bitmap);
    for (const Case& c : cases) {
        EXPECT_EQ(Pixel32(bitmap, static_cast<int32_t>(c.x), static_cast<int32_t>(c.y)), c.expected)
            << c.x << "," << c.y;
    }
}

} // namespace

/*
 * Builds small RAW, ZBM and RLE files byte by byte and checks the bitmaps that their decoders make
 * of them. The bytes go in as a file in memory, whose data the bitmaps can point into, or as a
 * streamed file without a data pointer, whose contents must be read into blocks of their own. The
 * fixture's record holds the resulting colour and alpha bitmaps until they are released. Other
 * tests count live memory blocks to see that nothing stays behind, and feed in damaged headers and
 * short data that must give no bitmap.
 */
#include "PexlDecoderTestSupport.h"

#include "core/Pexl_PixelType.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Pexl_MemoryFile.h"
#include "decoders/Rdec_Decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The decoders of the renderer's own formats: RAW, ZBM and RLE files become bitmaps as they are.
class PexlDirectDecoderTest : public PexlDecoderFixture {
protected:
    void TearDown() override
    {
        // The bitmaps go first, while the decoders and the screen that the base class tears down
        // still exist.
        ReleaseRecord();
        PexlDecoderFixture::TearDown();
    }

    // Opens the entry's decoder on the file and makes the bitmaps into `record`.
    bool Create(uint32_t entry, Pexl_File& file)
    {
        // A test may call this several times; the bitmaps of the previous call are given back
        // before the record is filled again.
        ReleaseRecord();
        Rdec_Decoder* decoder = Pexl_DecoderRegistry::Get(entry);
        // The steps stop at the first failure, so a false result does not tell which of them
        // refused. Rewinding lets a file that was read before start from its first byte.
        return file.Rewind() && decoder->Open(&file) && decoder->CreateBitmaps(screen, &record);
    }

    // Setting the pointers to null makes a second call harmless, as when a test releases the
    // record itself and TearDown follows.
    void ReleaseRecord()
    {
        for (Pexl_Bitmap** bitmap : {&record.colorBitmap, &record.alphaBitmap}) {
            if (*bitmap != nullptr) {
                (*bitmap)->Release();
                *bitmap = nullptr;
            }
        }
    }

    // The header takes 20 bytes, 4 of magic and four 32-bit fields, so the data start at offset
    // 20: the pixels, then the alpha plane if there is one.
    static std::vector<uint8_t> Raw(uint32_t width, uint32_t height, uint32_t color, uint32_t alpha,
        const std::vector<uint8_t>& data)
    {
        std::vector<uint8_t> bytes = PexlBytes().Text("RAW ").U32({width, height, color, alpha}).Take();
        bytes.insert(bytes.end(), data.begin(), data.end());
        return bytes;
    }

    // This header is 20 bytes long as well: three letters, one byte and four 32-bit fields. The
    // two sizes are written as given and need not match the data, which the tests make use of.
    static std::vector<uint8_t> Zbm(uint32_t width, uint32_t height, uint32_t colorSize, uint32_t alphaSize,
        const std::vector<uint8_t>& data)
    {
        std::vector<uint8_t> bytes = PexlBytes().Text("ZBM").U8({1}).U32({width, height, colorSize, alphaSize}).Take();
        bytes.insert(bytes.end(), data.begin(), data.end());
        return bytes;
    }

    // Copies the pixels as one piece, so it fits only 16-bit bitmaps whose rows follow each other
    // without padding.
    static std::vector<uint16_t> Words(const Pexl_Bitmap* bitmap)
    {
        std::vector<uint16_t> words(static_cast<size_t>(bitmap->GetWidth()) * bitmap->GetHeight());
        std::memcpy(words.data(), bitmap->GetPixels(), words.size() * 2);
        return words;
    }

    Pexl_ImageRecord record;
};

TEST_F(PexlDirectDecoderTest, RawPixelsInMemoryAreUsedWhereTheyLie)
{
    // The 32-bit pixels are stored low byte first: 00 00 FF FF reads as 0xFFFF0000 and FF 00 00 80
    // as 0x800000FF.
    const std::vector<uint8_t> bytes =
        Raw(2, 1, 0x4000003, 0, PexlBytes().U8({0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80}).Take());
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    ASSERT_TRUE(Create(Pexl_DecoderRegistry::Raw, file));
    ASSERT_NE(record.colorBitmap, nullptr);
    EXPECT_EQ(record.colorBitmap->GetPixelType(), Pexl_PixelType::ARGB32);
    EXPECT_EQ(record.colorBitmap->GetPixels(), bytes.data() + 20);
    // In these tests 2 goes with pixels that lie in the file's own bytes, and 0 with pixels in a
    // block of the bitmap's own.
    EXPECT_EQ(record.colorBitmap->GetExternalMemory(), 2);
    EXPECT_EQ(record.alphaBitmap, nullptr);
    EXPECT_EQ(Pixels32(record.colorBitmap), (std::vector<uint32_t>{0xFFFF0000, 0x800000FF}));
}

TEST_F(PexlDirectDecoderTest, RawFormatCodesChooseThePixelType)
{
    struct Case {
        uint32_t code;
        uint32_t type;
        uint32_t bits;
    };
    const Case cases[] = {
        {0x1000000, Pexl_PixelType::A8, 8},
        {0x2000000, Pexl_PixelType::RGB565, 16},
        {0x2000003, Pexl_PixelType::ARGB4444, 16},
        {0x4000003, Pexl_PixelType::ARGB32, 32},
        {0x4000004, Pexl_PixelType::RGB32, 32},
        {0x1000002, Pexl_PixelType::RGB565, 8},
    };
    for (const Case& c : cases) {
        // 24 bytes are 3 x 2 pixels at 4 bytes each, enough for the widest format. The narrower
        // ones leave bytes over, which does not make the decoder refuse the file.
        const std::vector<uint8_t> bytes = Raw(3, 2, c.code, 0, std::vector<uint8_t>(24, 0x11));
        Pexl_MemoryFile file(bytes.data(), bytes.size());
        ASSERT_TRUE(Create(Pexl_DecoderRegistry::Raw, file)) << std::hex << c.code;
        EXPECT_EQ(record.colorBitmap->GetPixelType(), c.type) << std::hex << c.code;
        EXPECT_EQ(record.colorBitmap->GetWidth(), 3u);
        EXPECT_EQ(record.colorBitmap->GetHeight(), 2u);
        // The decoder reports the depth of the stored pixels, not of the bitmap: code 0x1000002
        // gives 8 although its bitmap is RGB565.
        EXPECT_EQ(Pexl_DecoderRegistry::Get(Pexl_DecoderRegistry::Raw)->GetBitsPerPixel(), c.bits);
    }
}

TEST_F(PexlDirectDecoderTest, RawGreyBecomesRgb565AndItsAlphaPlaneABitmapOfItsOwn)
{
    const std::vector<uint8_t> bytes =
        Raw(3, 1, 0x1000002, 0x1000000, PexlBytes().U8({0xFF, 0x80, 0x00, 0x10, 0x20, 0x30}).Take());
    // Blocks counted by these hooks have to be freed before the counter goes out of scope, so the
    // tests release the record themselves and do not leave it to TearDown.
    const PexlBlockCounter counter;
    // A failed ASSERT leaves only the lambda, so the other kind of file is still tried.
    PexlForBothFileKinds(bytes, [&](Pexl_File& file, bool inMemory) {
        ASSERT_TRUE(Create(Pexl_DecoderRegistry::Raw, file)) << inMemory;
        EXPECT_EQ(record.colorBitmap->GetExternalMemory(), 0) << inMemory;
        // Grey 0x80 keeps its top 5, 6 and 5 bits: 16 << 11 | 32 << 5 | 16 is 0x8410.
        EXPECT_EQ(Words(record.colorBitmap), (std::vector<uint16_t>{0xFFFF, 0x8410, 0x0000})) << inMemory;
        ASSERT_NE(record.alphaBitmap, nullptr) << inMemory;
        EXPECT_EQ(record.alphaBitmap->GetPixelType(), Pexl_PixelType::A8);
        // Releasing the colour bitmap first leaves the alpha plane intact.
        record.colorBitmap->Release();
        record.colorBitmap = nullptr;
        const uint8_t* plane = record.alphaBitmap->GetPixels();
        EXPECT_EQ(std::vector<uint8_t>(plane, plane + 3), (std::vector<uint8_t>{0x10, 0x20, 0x30})) << inMemory;
        ReleaseRecord();
        EXPECT_EQ(PexlBlockCounter::Live(), 0) << inMemory;
    });
}

TEST_F(PexlDirectDecoderTest, RawFromAFileOwnsOneBlockPerBitmap)
{
    const std::vector<uint8_t> bytes = Raw(2, 1, 0x2000000, 0x1000000,
        PexlBytes().U16({0xF800, 0x001F}).U8({0xFF, 0x80}).Take());
    const PexlBlockCounter counter;
    PexlStreamedFile file(bytes);
    ASSERT_TRUE(Create(Pexl_DecoderRegistry::Raw, file));
    EXPECT_EQ(Words(record.colorBitmap), (std::vector<uint16_t>{0xF800, 0x001F}));
    EXPECT_EQ(record.colorBitmap->GetExternalMemory(), 0);
    ASSERT_NE(record.alphaBitmap, nullptr);
    EXPECT_EQ(record.alphaBitmap->GetExternalMemory(), 0);
    EXPECT_EQ(record.alphaBitmap->GetPixels()[1], 0x80);
    // One block for the colour pixels and one for the alpha plane; no buffer used for reading is
    // still alive.
    EXPECT_EQ(PexlBlockCounter::Live(), 2);
    ReleaseRecord();
    EXPECT_EQ(PexlBlockCounter::Live(), 0);
}

TEST_F(PexlDirectDecoderTest, ZbmAlphaLiesByTheSizeFieldInMemoryAndAfterThePixelsInAFile)
{
    // 2 x 1 pixels; the colour-size field says 6, so in memory the plane starts 6 bytes after the pixels.
    const std::vector<uint8_t> bytes =
        Zbm(2, 1, 6, 2, PexlBytes().U16({0xF800, 0x001F}).U8({0xAA, 0xBB, 0xCC, 0xDD}).Take());
    Pexl_MemoryFile memory(bytes.data(), bytes.size());
    ASSERT_TRUE(Create(Pexl_DecoderRegistry::Zbm, memory));
    EXPECT_EQ(record.colorBitmap->GetPixelType(), Pexl_PixelType::RGB565);
    EXPECT_EQ(record.colorBitmap->GetPixels(), bytes.data() + 20);
    ASSERT_NE(record.alphaBitmap, nullptr);
    // 20 bytes of header plus the colour size of 6, so this plane begins at 0xCC.
    EXPECT_EQ(record.alphaBitmap->GetPixels(), bytes.data() + 26);
    EXPECT_EQ(record.alphaBitmap->GetExternalMemory(), 2);

    PexlStreamedFile streamed(bytes);
    ASSERT_TRUE(Create(Pexl_DecoderRegistry::Zbm, streamed));
    EXPECT_EQ(Words(record.colorBitmap), (std::vector<uint16_t>{0xF800, 0x001F}));
    ASSERT_NE(record.alphaBitmap, nullptr);
    // Read as a stream, the plane follows the 2 x 1 x 2 = 4 bytes of pixels directly and begins at
    // 0xAA; the size field of 6 plays no part.
    EXPECT_EQ(record.alphaBitmap->GetPixels()[0], 0xAA);
    EXPECT_EQ(record.alphaBitmap->GetPixels()[1], 0xBB);
    EXPECT_EQ(Pexl_DecoderRegistry::Get(Pexl_DecoderRegistry::Zbm)->GetBitsPerPixel(), 16u);

    // The size field is only trusted as far as the data in memory go.
    const std::vector<uint8_t> farOffset = Zbm(1, 1, 0xFFFFFFF0, 1, {1, 2, 3});
    // The three bytes suffice for one pixel and its alpha, so only the offset is wrong. Added to
    // 20 in 32 bits, 0xFFFFFFF0 would wrap round to 4 and seem to lie inside the file.
    Pexl_MemoryFile farMemory(farOffset.data(), farOffset.size());
    EXPECT_FALSE(Create(Pexl_DecoderRegistry::Zbm, farMemory));
    PexlStreamedFile farStreamed(farOffset);
    EXPECT_TRUE(Create(Pexl_DecoderRegistry::Zbm, farStreamed));

    // An alpha size of 0 means that there is no plane, and no alpha bitmap is made.
    const std::vector<uint8_t> opaque = Zbm(2, 1, 4, 0, PexlBytes().U16({0xF800, 0x001F}).Take());
    Pexl_MemoryFile opaqueFile(opaque.data(), opaque.size());
    ASSERT_TRUE(Create(Pexl_DecoderRegistry::Zbm, opaqueFile));
    EXPECT_EQ(record.alphaBitmap, nullptr);
}

TEST_F(PexlDirectDecoderTest, RleFilesBecomeRunLengthBitmapsOverTheirData)
{
    struct Case {
        uint32_t codeWidth;
        uint32_t type;
    };
    for (const Case c : {Case{8, Pexl_PixelType::RGB32RLE8}, Case{16, Pexl_PixelType::RGB32RLE16}}) {
        // The elements are pairs of a count and a colour index: 4 pixels of colour 1 and 2 of
        // colour 0 fill the 3 x 2 image.
        const std::vector<uint8_t> bytes = PexlRleBlock(c.codeWidth, 3, 2, 1, {0x80102030, 0xFF405060}, {4, 1, 2, 0});
        Pexl_MemoryFile memory(bytes.data(), bytes.size());
        ASSERT_TRUE(Create(Pexl_DecoderRegistry::Rle, memory)) << c.codeWidth;
        EXPECT_EQ(record.colorBitmap->GetPixelType(), c.type);
        // The bitmap starts at the header, not at the runs: the whole file serves as its pixel
        // memory, and the streamed case below holds a copy of all of it.
        EXPECT_EQ(record.colorBitmap->Lock(), bytes.data());
        record.colorBitmap->Unlock(0, 0, 0, 0);
        EXPECT_EQ(record.colorBitmap->GetExternalMemory(), 2);
        EXPECT_TRUE(record.colorBitmap->HasAlpha());
        EXPECT_EQ(record.alphaBitmap, nullptr);
        EXPECT_EQ(Pexl_DecoderRegistry::Get(Pexl_DecoderRegistry::Rle)->GetBitsPerPixel(), 32u);

        PexlStreamedFile streamed(bytes);
        ASSERT_TRUE(Create(Pexl_DecoderRegistry::Rle, streamed)) << c.codeWidth;
        EXPECT_EQ(record.colorBitmap->GetExternalMemory(), 0);
        EXPECT_EQ(std::memcmp(record.colorBitmap->GetPixels(), bytes.data(), bytes.size()), 0);
        EXPECT_EQ(record.colorBitmap->GetWidth(), 3u);
        EXPECT_EQ(record.colorBitmap->GetHeight(), 2u);
    }
}

TEST_F(PexlDirectDecoderTest, RefusesFilesThatDoNotHoldWhatTheirHeadersSay)
{
    const std::vector<uint32_t> colors = {0xFF000000, 0xFFFFFFFF};
    std::vector<uint8_t> rleWidth12 = PexlRleBlock(8, 3, 2, 0, colors, {6, 0});
    // Byte 8 is the code width, byte 24 the low byte of the colour count and byte 36 that of the
    // run offset. With two colours the runs start at 40 + 8 = 48, so 44 points at the second
    // colour and 200 past the 50 bytes of the file.
    rleWidth12[8] = 12;
    std::vector<uint8_t> offsetInTable = PexlRleBlock(8, 3, 2, 0, colors, {6, 0});
    offsetInTable[36] = 44;
    std::vector<uint8_t> offsetBeyond = PexlRleBlock(8, 3, 2, 0, colors, {6, 0});
    offsetBeyond[36] = 200;
    std::vector<uint8_t> noColors = PexlRleBlock(8, 3, 2, 0, colors, {6, 0});
    noColors[24] = 0;
    struct Case {
        const char* name;
        uint32_t entry;
        std::vector<uint8_t> bytes;
        bool opens;
    };
    // Open refuses a wrong magic or a short header; the other faults come out in CreateBitmaps. A
    // count of 0 starts a literal: {0, 6, 1, 1, 1} promises six indices and holds three, and {0,
    // 2, 1, 5, 4, 0} uses index 5 with two colours. {4, 0, 1} breaks off between a count and its
    // index. The short RAW and ZBM files each lack one byte, such as 7 of the 8 for 2 x 2 pixels
    // of 16 bits. 0x10000 x 0x10000 pixels of one byte are 2^32 bytes, which is 0 in 32 bits.
    const Case cases[] = {
        {"RLE code width 12", Pexl_DecoderRegistry::Rle, rleWidth12, true},
        {"RLE run offset inside the table", Pexl_DecoderRegistry::Rle, offsetInTable, true},
        {"RLE run offset beyond the file", Pexl_DecoderRegistry::Rle, offsetBeyond, true},
        {"RLE without colours", Pexl_DecoderRegistry::Rle, noColors, true},
        {"RLE index beyond the table", Pexl_DecoderRegistry::Rle, PexlRleBlock(8, 3, 2, 0, colors, {6, 2}), true},
        {"RLE literal index beyond the table", Pexl_DecoderRegistry::Rle,
            PexlRleBlock(16, 3, 2, 0, colors, {0, 2, 1, 5, 4, 0}), true},
        {"RLE runs end with the file", Pexl_DecoderRegistry::Rle, PexlRleBlock(8, 3, 2, 0, colors, {4, 0, 1}), true},
        {"RLE literal beyond the file", Pexl_DecoderRegistry::Rle,
            PexlRleBlock(8, 3, 2, 0, colors, {0, 6, 1, 1, 1}), true},
        {"RLE of zero width", Pexl_DecoderRegistry::Rle, PexlRleBlock(8, 0, 2, 0, colors, {6, 0}), true},
        {"RLE magic", Pexl_DecoderRegistry::Rle, PexlBytes().Text("Pexl_RLX").Repeat(0, 40).Take(), false},
        {"RLE header of 43 bytes", Pexl_DecoderRegistry::Rle, PexlBytes().Text("Pexl_RLE").Repeat(0, 35).Take(), false},
        {"RAW magic", Pexl_DecoderRegistry::Raw, PexlBytes().Text("RAWR").U32({1, 1, 0x1000000, 0}).U8({0}).Take(), false},
        {"RAW header of 19 bytes", Pexl_DecoderRegistry::Raw, PexlBytes().Text("RAW ").Repeat(0, 15).Take(), false},
        {"RAW unknown format", Pexl_DecoderRegistry::Raw, Raw(1, 1, 0x3000000, 0, {1, 2, 3}), true},
        {"RAW pixels missing", Pexl_DecoderRegistry::Raw, Raw(2, 2, 0x2000000, 0, {1, 2, 3, 4, 5, 6, 7}), true},
        {"RAW alpha plane missing", Pexl_DecoderRegistry::Raw, Raw(2, 1, 0x1000002, 0x1000000, {1, 2, 3}), true},
        {"RAW beyond the size limit", Pexl_DecoderRegistry::Raw, Raw(0x10000, 0x10000, 0x1000000, 0, {1}), true},
        {"ZBM magic", Pexl_DecoderRegistry::Zbm, PexlBytes().Text("ZBX").Repeat(0, 21).Take(), false},
        {"ZBM pixels missing", Pexl_DecoderRegistry::Zbm, Zbm(2, 1, 4, 0, {1, 2, 3}), true},
        {"ZBM alpha plane missing", Pexl_DecoderRegistry::Zbm, Zbm(2, 1, 4, 2, {1, 2, 3, 4, 5}), true},
    };
    const PexlBlockCounter counter;
    for (const Case& c : cases) {
        PexlForBothFileKinds(c.bytes, [&](Pexl_File& file, bool inMemory) {
            Rdec_Decoder* decoder = Pexl_DecoderRegistry::Get(c.entry);
            EXPECT_EQ(decoder->Open(&file), c.opens) << c.name;
            // This is called even when Open has failed, and must then fail too instead of working
            // on what an earlier file left.
            EXPECT_FALSE(decoder->CreateBitmaps(screen, &record)) << c.name << " " << inMemory;
            EXPECT_EQ(record.colorBitmap, nullptr) << c.name;
            // Counted before the record is released, so that a block left in it would show.
            EXPECT_EQ(PexlBlockCounter::Live(), 0) << c.name << " " << inMemory;
            ReleaseRecord();
        });
    }
}

TEST_F(PexlDirectDecoderTest, AnRleStreamMayEndBeforeTheImageIsCovered)
{
    // The run covers two of the six pixels and the pair 0, 0 ends the data. Unlike the refused {4,
    // 0, 1}, this stream does not break off inside a pair.
    const std::vector<uint8_t> bytes = PexlRleBlock(8, 3, 2, 0, {0xFF000000}, {2, 0, 0, 0});
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    EXPECT_TRUE(Create(Pexl_DecoderRegistry::Rle, file));
}

TEST_F(PexlDirectDecoderTest, TheirPixelsNeverGoThroughAConversion)
{
    Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::ARGB32, 3, 2);
    for (uint32_t entry : {Pexl_DecoderRegistry::Rle, Pexl_DecoderRegistry::Raw, Pexl_DecoderRegistry::Zbm}) {
        Rdec_Decoder* decoder = Pexl_DecoderRegistry::Get(entry);
        EXPECT_EQ(decoder->GetFormat(), 4u) << entry;
        // False here does not mean that the images are opaque: an RLE bitmap reports its alpha
        // itself, and RAW and ZBM files bring theirs as a second bitmap.
        EXPECT_FALSE(decoder->HasAlpha()) << entry;
        // The target is an ordinary bitmap and the decoders still refuse to fill it; their pixels
        // are handed out through CreateBitmaps, which in turn needs a screen.
        EXPECT_FALSE(decoder->Decode(bitmap)) << entry;
        EXPECT_FALSE(decoder->CreateBitmaps(nullptr, &record)) << entry;
    }
}

} // namespace

/*
 * Exercises how the Pexl wrapper loads, measures, unloads and draws images, both from pixel arrays
 * in memory and from ZBM and QUOR files. The helpers build file bytes and solid pixel arrays, and
 * read the screen back as words without alpha. The tests create the wrapper over a MemoryEnv, load
 * under an image ID, and then check the table entry or the pixels drawn. Positive IDs need the
 * table grown with SetImageCount first, while negative ones down to -77 fit from the start. Only
 * one wrapper can be registered at a time, so the loop over blit cases deletes it after each pass.
 */
#include "CGUIComponentRegistry.h"
#include "CGfxWrapPexl.h"
#include "PexlFormatIDs.h"
#include "PexlWrapFixture.h"
#include "TempResourceFolder.h"

#include "core/Pexl_Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Appends the value low byte first whatever the host's byte order: 100 becomes 64 00 00 00 in hex.
void Put32(std::string& bytes, Qo_UInt32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

// A ZBM image: a 20-byte header, RGB565 pixels and, when asked, an A8 plane.
std::string ZbmFile(Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, bool bAlpha)
{
    // Four tag bytes and four 32-bit words make up the 20 bytes: width, height, colour bytes and
    // alpha bytes. For 100 x 50 the last two are 10000 and 5000, and an alpha size of 0 says that
    // no plane follows.
    std::string bytes = "ZBM";
    bytes += '\1';
    Put32(bytes, uiWidth);
    Put32(bytes, uiHeight);
    Put32(bytes, uiWidth * uiHeight * 2);
    Put32(bytes, bAlpha ? uiWidth * uiHeight : 0);
    bytes += std::string(uiWidth * uiHeight * 2, '\x1F');
    if (bAlpha)
        bytes += std::string(uiWidth * uiHeight, '\x80');
    return bytes;
}

// A QUOR RLE image of one colour: its table, then repeat packets of at most 128 pixels.
std::string QuorFile(Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, bool bAlpha)
{
    std::string bytes = "QUOR_RLE";
    // The braces build the string from single characters, so the zero bytes are kept; appending a
    // plain literal would stop at the first one.
    bytes += std::string{'\1', '\x08', bAlpha ? '\1' : '\0', '\0'};
    Put32(bytes, uiWidth);
    Put32(bytes, uiHeight);
    Put32(bytes, 1);
    Put32(bytes, bAlpha ? 0x80204080u : 0xFF204080u);
    for (Qo_UInt32 uiLeft = uiWidth * uiHeight; uiLeft > 0;)
    {
        // A packet is the high bit plus the count less one, followed by a table index, here 0. For
        // 5000 pixels that gives 39 packets of 0xFF for 128 pixels each and a last one of 0x87 for
        // the remaining 8.
        const Qo_UInt32 uiCount = std::min<Qo_UInt32>(uiLeft, 128);
        bytes += static_cast<char>(0x80 | (uiCount - 1));
        bytes += '\0';
        uiLeft -= uiCount;
    }
    return bytes;
}

// A solid image in the caller's memory.
struct MemoryImage
{
    MemoryImage(Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, Qo_UInt32 uiColor) : pixels(uiWidth * uiHeight, uiColor) {}
    // The wrapper's bitmap points into this vector, so it must neither be resized nor destroyed
    // while the image is still in use.
    std::vector<Qo_UInt32> pixels;
};

// The screen's pixels as 32-bit words with the alpha byte left out.
std::vector<Qo_UInt32> ColorWords(const Qo_UByte* pPixels, Qo_UInt32 uiCount)
{
    std::vector<Qo_UInt32> words(uiCount);
    // Copied rather than cast, since the byte pointer carries no promise of 32-bit alignment.
    std::memcpy(words.data(), pPixels, uiCount * 4);
    for (Qo_UInt32& word : words)
        word &= 0xFFFFFFu;
    return words;
}
} // namespace

TEST_F(PexlWrapTest, MemoryImagesWrapTheCallersPixels)
{
    MemoryEnv env(RGB32, 8, 8, 0);
    CGfxWrapPexl* pWrap = Create(env);
    // Room for the project's IDs from 1 on.
    pWrap->SetImageCount(100);
    // The IDs used are both ends of interest: -77 is the lowest in the table and 1 the first
    // beyond its initial range.
    MemoryImage opaque(6, 4, 0xFF102030u);
    MemoryImage translucent(3, 5, 0x80102030u);
    pWrap->LoadImgFromMemoryLocked(opaque.pixels.data(), 6, 4, RGB32, 1);
    pWrap->LoadImgFromMemoryLocked(translucent.pixels.data(), 3, 5, ARGB32, -77);
    ASSERT_TRUE(pWrap->ImageExists(1));
    ASSERT_TRUE(pWrap->ImageExists(-77));
    const CGfxWrapPexl::ImageEntry_t* pEntry = pWrap->GetImageEntry(1);
    // Equal addresses show that the pixels are wrapped and not copied, so the array has to outlive
    // the entry.
    EXPECT_EQ(pEntry->pColor->GetPixels(), reinterpret_cast<Qo_UByte*>(opaque.pixels.data()));
    EXPECT_EQ(pEntry->pAlpha, nullptr);
    // Set although the pixels belong to the caller; the unload below still leaves the array
    // intact.
    EXPECT_TRUE(pEntry->bOwned);
    EXPECT_EQ(pWrap->GetImgWidthImpl(1), 6u);
    EXPECT_EQ(pWrap->GetImgHeightImpl(1), 4u);
    // 4 bytes a pixel without alpha, 5 with an alpha of the colour bitmap's own.
    EXPECT_EQ(pWrap->GetImageSize(1), 96u);
    // 3 x 5 pixels at 5 bytes are 75; the opaque image above has 6 x 4 at 4 bytes, which is 96.
    EXPECT_EQ(pWrap->GetImageSize(-77), 75u);

    // An unloaded ID answers like one that never had an image: null entry, zero size, zero width.
    pWrap->UnloadImg(1);
    EXPECT_FALSE(pWrap->ImageExists(1));
    EXPECT_EQ(pWrap->GetImageEntry(1), nullptr);
    EXPECT_EQ(pWrap->GetImageSize(1), 0u);
    EXPECT_EQ(pWrap->GetImgWidthImpl(1), 0u);
    // The caller's memory is untouched by the unload.
    EXPECT_EQ(opaque.pixels.front(), 0xFF102030u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PexlWrapTest, AMemoryImageOfAFormatWithoutBitmapsIsRefused)
{
    MemoryEnv env(RGB32, 8, 8, 0);
    CGfxWrapPexl* pWrap = Create(env);
    pWrap->SetImageCount(100);
    MemoryImage image(2, 2, 0);
    // ID 3 lies inside the grown table, so the refusal comes from the format alone. The call
    // returns nothing to check; the log line and the missing entry are the only signs.
    pWrap->LoadImgFromMemoryLocked(image.pixels.data(), 2, 2, 0x2000001u, 3);
    EXPECT_FALSE(pWrap->ImageExists(3));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ERROR: CGfxWrapPexl::LoadImg: Pexl could not load memory.\n"}));
}

TEST_F(PexlWrapTest, OnlyIDsInsideTheTableHaveImages)
{
    MemoryEnv env(RGB32, 8, 8, 0);
    CGfxWrapPexl* pWrap = Create(env);
    MemoryImage image(2, 2, 0xFFFFFFFFu);
    // The table holds IDs -77 to 0; 1 is its first project ID once it grew.
    for (ImageResource_t id : {-78, 1, 100})
    {
        pWrap->LoadImgFromMemoryImpl(image.pixels.data(), 2, 2, RGB32, id);
        EXPECT_FALSE(pWrap->ImageExists(id)) << id;
        EXPECT_EQ(pWrap->GetImageSize(id), 0u) << id;
        // Unloading an ID outside the table must simply do nothing.
        pWrap->UnloadImg(id);
    }
    // The table already has 78 entries, and asking for that number again is refused. Growing to 80
    // adds IDs 1 and 2, which makes 2 the last usable ID and leaves 3 outside.
    EXPECT_FALSE(pWrap->SetImageCount(78));
    EXPECT_TRUE(pWrap->SetImageCount(80));
    EXPECT_EQ(pWrap->GetImageCount(), 80u);
    pWrap->LoadImgFromMemoryImpl(image.pixels.data(), 2, 2, RGB32, 2);
    EXPECT_TRUE(pWrap->ImageExists(2));
    EXPECT_FALSE(pWrap->ImageExists(3));
}

TEST_F(PexlWrapTest, ImageFilesAreDecodedWithTheirAlphaPlane)
{
    TempResourceFolder folder;
    folder.Write("alpha.zbm", ZbmFile(100, 50, true));
    folder.Write("plain.zbm", ZbmFile(100, 50, false));
    // The header promises 15000 bytes of pixels and alpha, but after its 20 bytes only 380 are
    // left.
    folder.Write("broken.zbm", ZbmFile(100, 50, true).substr(0, 400));
    folder.Write("text.png", "not an image at all");
    // The QUOR target's run-length files decode into the screen's bitmaps.
    folder.Write("alpha.rle", QuorFile(100, 50, true));
    folder.Write("plain.rle", QuorFile(100, 50, false));
    MemoryEnv env(0x2000000u, 8, 8, 0);
    CGfxWrapPexl* pWrap = Create(env);

    struct Case
    {
        const char* name;
        ImageResource_t id;
        bool bLoaded;
        Qo_UInt32 uiSize;
    };
    // An image has 5000 pixels. Loaded ones count 4 bytes each, 20000, and one more with alpha,
    // 25000, although the ZBM file itself stores just 2 colour bytes a pixel.
    const Case cases[] = {
        {"alpha.zbm", -1, true, 25000},
        {"plain.zbm", -2, true, 20000},
        {"broken.zbm", -3, false, 0},
        {"text.png", -4, false, 0},
        {"missing.png", -5, false, 0},
        {"alpha.rle", -6, true, 25000},
        {"plain.rle", -7, true, 20000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the last line checked below belongs to this load.
        log.lines.clear();
        EXPECT_EQ(pWrap->LoadImgLocked(c.name, c.id), c.bLoaded);
        EXPECT_EQ(pWrap->ImageExists(c.id), c.bLoaded);
        EXPECT_EQ(pWrap->GetImageSize(c.id), c.uiSize);
        if (c.bLoaded)
        {
            EXPECT_TRUE(log.lines.empty());
            EXPECT_EQ(pWrap->GetImgWidthImpl(c.id), 100u);
            EXPECT_EQ(pWrap->GetImgHeightImpl(c.id), 50u);
            continue;
        }
        // An assertion that stops the test, because back() on an empty vector is undefined. Only
        // the last line is compared, which leaves room for other messages before it.
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.back(),
                  std::string("ERROR: CGfxWrapPexl::LoadImg: Pexl could not load image '") + c.name + "'.\n");
        EXPECT_EQ(pWrap->GetImageEntry(c.id), nullptr);
    }
    // Alpha read from a file sits in a bitmap of its own beside the colours.
    EXPECT_NE(pWrap->GetImageEntry(-1)->pAlpha, nullptr);
    EXPECT_EQ(pWrap->GetImageEntry(-2)->pAlpha, nullptr);
    EXPECT_NE(pWrap->GetImageEntry(-6)->pAlpha, nullptr);
    EXPECT_EQ(pWrap->GetImageEntry(-7)->pAlpha, nullptr);
}

TEST_F(PexlWrapTest, BlitsAreUnscaledStretchedOrTransformedBySizeAndAngle)
{
    const Qo_UInt32 uiColor = 0xFF3060C0u;
    struct Case
    {
        const char* name;
        float fX;
        float fY;
        float fWidth;
        float fHeight;
        float fAngle;
        bool bFractionalPositions;
        // The rectangle the source must cover; empty for transformed blits,
        // which are compared with the renderer's own.
        Qo_UInt32 uiRight;
        Qo_UInt32 uiBottom;
    };
    const Case cases[] = {
        // The width cut to whole pixels is the source's: unscaled.
        {"half a pixel wider", 0, 0, 5.5f, 10.0f, 0, false, 5, 10},
        {"fractional position", 1.75f, 2.5f, 5.0f, 10.0f, 0, false, 6, 12},
        // Any other size is stretched to the size rounded up.
        {"stretched", 0, 0, 10.2f, 20.0f, 0, false, 11, 20},
        {"rotated", 0.9f, 0.9f, 5.0f, 10.0f, 0.001f, false, 0, 0},
        {"turned", 4, 2, 5.0f, 10.0f, 90.0f, false, 0, 0},
        // Keeping fractional positions, sizes compare exactly and a
        // fractional position is transformed.
        {"half a pixel wider, exactly", 0, 0, 5.5f, 10.0f, 0, true, 6, 10},
        {"fractional position kept", 0.9f, 0.9f, 5.0f, 10.0f, 0, true, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MemoryEnv env(RGB32, 24, 24, 0);
        CGfxWrapPexl* pWrap = Create(env);
        // Without filtering the blit flags are 0, the same value that the reference blits below
        // are given.
        pWrap->SetImageFiltering(false);
        pWrap->SetFractionalPositions(c.bFractionalPositions);
        pWrap->SetImageCount(100);
        // The pattern raises red by 0x30 a column, up to 0xC0, and green by 0x18 a row, up to
        // 0xD8, so neither runs over into the next channel.
        MemoryImage image(5, 10, uiColor);
        // Transformed blits get texels of their own each: a pattern shows
        // where they sample.
        if (c.uiRight == 0)
            for (Qo_UInt32 i = 0; i < 50; ++i)
                image.pixels[i] = 0xFF000000u | (i % 5) * 0x300000u | (i / 5) * 0x1800u;
        pWrap->LoadImgFromMemoryImpl(image.pixels.data(), 5, 10, RGB32, 1);
        pWrap->BlitImgExtImpl(1, 0, 0, 5, 10, c.fX, c.fY, c.fWidth, c.fHeight, 255, c.fAngle, 0.5f, 0.5f);
        const std::vector<Qo_UInt32> drawn = ColorWords(env.MainPixels(), 24 * 24);
        if (c.uiRight != 0)
        {
            // The casts cut 1.75 and 2.5 to 1 and 2; with a 5 x 10 source the covered area then
            // ends before 6 and 12.
            const Qo_UInt32 uiLeft = static_cast<Qo_UInt32>(c.fX), uiTop = static_cast<Qo_UInt32>(c.fY);
            for (Qo_UInt32 y = 0; y < 24; ++y)
                for (Qo_UInt32 x = 0; x < 24; ++x)
                {
                    const bool bInside = x >= uiLeft && x < c.uiRight && y >= uiTop && y < c.uiBottom;
                    EXPECT_EQ(drawn[y * 24 + x], bInside ? (uiColor & 0xFFFFFFu) : 0u) << x << "," << y;
                }
        }
        else
        {
            ReferenceScreen transformed(Pexl_PixelType::RGB32, 24, 24, 0);
            ReferenceScreen plain(Pexl_PixelType::RGB32, 24, 24, 0);
            // The reference screens draw from the wrapper's own bitmap, so this part has to run
            // before the wrapper is deleted.
            Pexl_Bitmap* pSource = pWrap->GetImageEntry(1)->pColor;
            // The pivot is the centre of the source, placed at the position plus half the size.
            // The turned case puts it at (6.5, 7), and its 90 degrees become about 1.5708 radians.
            transformed.screen->TransformedBlit(pSource, 5, 10, 0, 0, 0.5f * 5.0f + c.fX, 0.5f * 10.0f + c.fY,
                                                c.fAngle * 0.017453292f, 0, 1.0f, 1.0f, 0.5f, 0.5f, 255, 0);
            plain.screen->Blit(pSource, 5, 10, 0, 0, static_cast<int>(c.fX), static_cast<int>(c.fY), 0, 255, 0);
            EXPECT_EQ(drawn, ColorWords(transformed.pixels.data(), 24 * 24));
            // The case tells the paths apart.
            EXPECT_NE(ColorWords(transformed.pixels.data(), 24 * 24), ColorWords(plain.pixels.data(), 24 * 24));
        }
        // Must come before the next pass, whose creation would be refused while this wrapper is
        // registered. The environment and the pixels are still alive here.
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
}

TEST_F(PexlWrapTest, ImagesWithAlphaAreBlendedThroughIt)
{
    MemoryEnv env(RGB32, 4, 1, 0);
    CGfxWrapPexl* pWrap = Create(env);
    pWrap->SetImageFiltering(false);
    pWrap->SetImageCount(100);
    // A transparent and an opaque pixel, unscaled and stretched. An opaque
    // pixel is blended with the weight 255 >> 1 = 127 of 128: green becomes
    // 255 x 127 >> 7 = 253.
    std::vector<Qo_UInt32> pixels = {0x00FF0000u, 0xFF00FF00u};
    pWrap->LoadImgFromMemoryImpl(pixels.data(), 2, 1, ARGB32, 1);
    pWrap->BlitImgExtImpl(1, 0, 0, 2, 1, 0, 0, 2, 1, 255, 0, 0.5f, 0.5f);
    // Opacity 0 draws nothing, so pixels 2 and 3 stay black even though the second texel is
    // opaque.
    pWrap->BlitImgExtImpl(1, 0, 0, 2, 1, 2, 0, 2, 1, 0, 0, 0.5f, 0.5f);
    EXPECT_EQ(ColorWords(env.MainPixels(), 4), (std::vector<Qo_UInt32>{0, 0x00FD00u, 0, 0}));
    // Stretched to double width, each texel covers two pixels. The transparent one leaves pixels 0
    // and 1 as they were, so the green in pixel 1 is still that of the first blit, while pixels 2
    // and 3 turn green now.
    pWrap->BlitImgExtImpl(1, 0, 0, 2, 1, 0, 0, 4, 1, 255, 0, 0.5f, 0.5f);
    EXPECT_EQ(ColorWords(env.MainPixels(), 4), (std::vector<Qo_UInt32>{0, 0x00FD00u, 0x00FD00u, 0x00FD00u}));
    // No image, nothing drawn.
    pWrap->BlitImgExtImpl(2, 0, 0, 2, 1, 0, 0, 4, 1, 255, 0, 0.5f, 0.5f);
    EXPECT_EQ(ColorWords(env.MainPixels(), 4), (std::vector<Qo_UInt32>{0, 0x00FD00u, 0x00FD00u, 0x00FD00u}));
}

/*
 * Tests the back ends that draw nothing: a graphics wrapper that still keeps a table of image
 * records, and a font wrapper that measures every text as zero. The fixture makes a graphics
 * wrapper for each test, which registers itself, and listens to the trace, so a test can demand an
 * exact error line or silence as well as a result. Image IDs start at -77, so an ID sits at index
 * ID + 77, and the tests probe both ends of that range. Some tests also replace shared objects of
 * the registry, the image loader and the resource manager, and delete them again at their end.
 */
#include "CFntWrapNull.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageData.h"
#include "CGUIImageDecoder.h"
#include "CGUIImageLoader.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReaderXML.h"
#include "CGUITrace.h"
#include "CGfxWrapNull.h"
#include "LogCapture.h"
#include "Qo_String.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Accepts every file as an image of 3 x 2 pixels in the format it is asked
// for, and remembers that format.
class AnyFileDecoder : public CGUIImageDecoder
{
public:
    // The variable is held by reference, so it must live for as long as the decoder can still be
    // called.
    explicit AnyFileDecoder(Qo_UInt32& uiRequested) : m_uiRequested(uiRequested) { SetAllFormatsSupported(); }
    bool LoadImg(CGUIImageData& image, Qo_File&) override
    {
        m_uiRequested = image.GetFormat();
        // Width and height go in before the allocation, which is handed the image to work from. A
        // null result is passed on as a failed load.
        image.SetWidth(3);
        image.SetHeight(2);
        return AllocatePixels(image, 0) != nullptr;
    }

private:
    Qo_UInt32& m_uiRequested;
};

class CGfxWrapNullTest : public ::testing::Test
{
protected:
    CGfxWrapNullTest() : m_pGfx(new CGfxWrapNull())
    {
        // The wrapper already exists here, made in the initializer list, so lines traced during
        // its construction do not reach m_Log.
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
    }
    ~CGfxWrapNullTest() override
    {
        // The observer is a member that dies with the fixture, so the trace has to let go of it
        // first. What the deletion of the wrapper traces is no longer captured.
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }

    CGfxWrapNull& Gfx() { return *m_pGfx; }

    // Not owned: the registry deletes the wrapper in the destructor above.
    CGfxWrapNull* m_pGfx;
    LogCapture m_Log;
};

TEST_F(CGfxWrapNullTest, RegistersItselfWithTheBaseImageTableAndItsImageFormat)
{
    EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetGfxWrap(), m_pGfx);
    // The IDs -77 to 765 make 765 + 77 + 1 = 843 entries. The loop below tries both ends and the
    // two sides of zero, and finds the table empty.
    EXPECT_EQ(Gfx().GetImageCount(), 843u);
    EXPECT_EQ(Gfx().GetImageColorFormat(), 0x4000000u);
    for (ImageResource_t id : {-77, -1, 1, 765})
        EXPECT_FALSE(Gfx().ImageExists(id)) << "ID " << id;
}

TEST_F(CGfxWrapNullTest, TheImageTableOnlyGrows)
{
    struct Case
    {
        Qo_UInt32 uiRequested;
        bool bAccepted;
        Qo_UInt32 uiCountAfter;
    };
    // The rows run in order on one wrapper, so each starts from the count the row before it left:
    // 900 beats the initial 843, 880 then comes too late, and 901 is enough to grow again.
    const Case cases[] = {
        {900, true, 900},
        // Not larger than the current count: refused, the count stays.
        {880, false, 900},
        {900, false, 900},
        {0, false, 900},
        {901, true, 901},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Gfx().SetImageCount(c.uiRequested), c.bAccepted) << "count " << c.uiRequested;
        EXPECT_EQ(Gfx().GetImageCount(), c.uiCountAfter) << "count " << c.uiRequested;
    }
    // The new entries are usable IDs, the base's ID check included.
    Qo_UByte aPixels[4] = {};
    // The last ID of 901 entries is 901 - 77 - 1 = 823, at index 900. ID 824 would need index 901
    // and is therefore illegal.
    Gfx().LoadImgFromMemoryLocked(aPixels, 1, 1, 0x4000000u, 901 - 77 - 1);
    EXPECT_TRUE(Gfx().ImageExists(901 - 77 - 1));
    EXPECT_TRUE(Gfx().IsLegalImageID(901 - 77 - 1));
    EXPECT_FALSE(Gfx().IsLegalImageID(901 - 77));
}

TEST_F(CGfxWrapNullTest, ImageSizeIsWidthTimesHeightTimesBytesPerPixel)
{
    struct Case
    {
        Qo_UInt32 uiFormat;
        Qo_UInt32 uiSize;
    };
    // 10 x 20 are 200 pixels, so the sizes stand for 4, 3, 2 and 1 bytes per pixel. The buffer is
    // as large as the biggest case and serves them all.
    const Case cases[] = {{0x4000000u, 800}, {0x3000000u, 600}, {0x2000000u, 400}, {0x1000002u, 200}};
    std::vector<Qo_UByte> pixels(800);
    for (const Case& c : cases)
    {
        // Each pass loads into ID 5 again without unloading, so the new format has to replace the
        // old one in the record.
        Gfx().LoadImgFromMemoryImpl(pixels.data(), 10, 20, c.uiFormat, 5);
        EXPECT_EQ(Gfx().GetImageSize(5), c.uiSize) << "format " << std::hex << c.uiFormat;
        EXPECT_EQ(Gfx().GetImgWidth(5), 10u);
        EXPECT_EQ(Gfx().GetImgHeight(5), 20u);
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CGfxWrapNullTest, MissingImagesMeasureZeroAndIllegalIDsAreLogged)
{
    // ID 7 is legal but holds no image: that measures zero in silence, while an illegal ID below
    // also logs an error.
    EXPECT_EQ(Gfx().GetImageSize(7), 0u);
    EXPECT_EQ(Gfx().GetImgWidthImpl(7), 0u);
    EXPECT_EQ(Gfx().GetImgHeightImpl(7), 0u);
    EXPECT_TRUE(m_Log.lines.empty());

    // One past the last ID, one before the first, and a value that would overflow a signed 32-bit
    // sum if 77 were added before the range check.
    const ImageResource_t illegal[] = {766, -78, 0x7FFFFFFF};
    for (ImageResource_t id : illegal)
    {
        // Emptied on each pass, so the comparison with a list of one proves that the size query
        // logs exactly one line. The calls after it are not checked for what they log.
        m_Log.lines.clear();
        EXPECT_EQ(Gfx().GetImageSize(id), 0u) << "ID " << id;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CGfxWrapNULL::GetImageSize: Illegal image ID (" +
                                                        std::to_string(id) + ") supplied.\n"})
            << "ID " << id;
        EXPECT_FALSE(Gfx().ImageExists(id)) << "ID " << id;
        EXPECT_EQ(Gfx().GetImgWidthImpl(id), 0u) << "ID " << id;
    }
}

TEST_F(CGfxWrapNullTest, MemoryImagesStayTheCallersAndIDsOutsideTheTableAreRefused)
{
    // On the stack: should the wrapper free the pixels, the sanitizer says so.
    Qo_UByte aPixels[16] = {};
    Gfx().LoadImgFromMemoryImpl(aPixels, 2, 2, 0x4000000u, -77);
    ASSERT_TRUE(Gfx().ImageExists(-77));
    Gfx().UnloadImg(-77);
    EXPECT_FALSE(Gfx().ImageExists(-77));
    EXPECT_EQ(Gfx().GetImageSize(-77), 0u);

    // Loading returns nothing here, so the refusal shows only in the missing record.
    Gfx().LoadImgFromMemoryImpl(aPixels, 2, 2, 0x4000000u, 766);
    Gfx().LoadImgFromMemoryImpl(aPixels, 2, 2, 0x4000000u, -78);
    EXPECT_FALSE(Gfx().ImageExists(766));
    EXPECT_FALSE(Gfx().ImageExists(-78));
    // Ignored, not a crash.
    Gfx().UnloadImg(766);
    Gfx().UnloadImg(-78);
}

TEST_F(CGfxWrapNullTest, FilesAreDecodedInTheWrappersFormat)
{
    TempResourceFolder folder;
    folder.Write("picture.img", "any content");
    // The loader is shared through the registry. Starting from a new one keeps decoders that were
    // added to an earlier one out of this test.
    CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
    Qo_UInt32 uiRequested = 0;
    CGUIComponentRegistry::GetInstance()->GetImageLoader()->AddDecoder(new AnyFileDecoder(uiRequested));

    EXPECT_TRUE(Gfx().LoadImgImpl(Qo_String("picture.img"), 12));
    EXPECT_EQ(uiRequested, 0x4000000u);
    EXPECT_TRUE(Gfx().ImageExists(12));
    EXPECT_EQ(Gfx().GetImageSize(12), 3u * 2u * 4u);
    // Loading again replaces the record.
    EXPECT_TRUE(Gfx().LoadImgImpl(Qo_String("picture.img"), 12));
    EXPECT_EQ(Gfx().GetImgWidth(12), 3u);
    Gfx().UnloadImg(12);
    EXPECT_FALSE(Gfx().ImageExists(12));

    // The same file loaded a moment ago, so only the ID can be the reason for the refusal.
    EXPECT_FALSE(Gfx().LoadImgImpl(Qo_String("picture.img"), 766));
    // The decoder refers to the local uiRequested and must not be reachable once this test has
    // returned.
    CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
}

TEST_F(CGfxWrapNullTest, AFileThatCannotBeLoadedIsLoggedAndLeavesNoImage)
{
    TempResourceFolder folder;
    CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
    EXPECT_FALSE(Gfx().LoadImgImpl(Qo_String("missing.png"), 3));
    EXPECT_FALSE(Gfx().ImageExists(3));
    ASSERT_FALSE(m_Log.lines.empty());
    // Only the last line is compared: other parts of the loading may trace lines before it.
    EXPECT_EQ(m_Log.lines.back(),
              "ERROR: CGfxWrapGL::LoadImgImpl: Problem loading the image from file:\nFilename: 'missing.png'.\n");
    CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
}

TEST_F(CGfxWrapNullTest, TheForegroundColourIsStoredAsARGB)
{
    // Alpha comes last in the call but ends up in the top byte: 0x44, then 0x11, 0x22, 0x33.
    Gfx().SetForegroundColorImpl(0x11, 0x22, 0x33, 0x44);
    EXPECT_EQ(Gfx().GetForegroundColor(), 0x44112233u);
    Gfx().SetImageFiltering(false);
    Gfx().SetRenderOption(false);
    EXPECT_FALSE(Gfx().GetImageFiltering());
    EXPECT_FALSE(Gfx().GetRenderOption());
}

// The resource manager holds the image-table lock while it asks the back end
// to grow the table. Taking that lock again inside made every image list that
// reaches past the built-in entries, and every dynamic image beyond them, wait
// for itself for ever.
TEST_F(CGfxWrapNullTest, TheResourceManagerGrowsTheTableUnderItsOneLock)
{
    CGUIResourceManager::DeleteInstance();
    CGUIStreamReaderXML reader;
    TempResourceFolder folder;
    std::string entries;
    // The project IDs 766 to 899: every entry past the built-in ones has a path.
    for (int i = 766; i < 900; ++i)
        entries += "<Image>\n<ImagePath>i" + std::to_string(i) +
                   ".png</ImagePath>\n<Permanent>false</Permanent>\n<Comment></Comment>\n</Image>\n";
    // The count has to match the entries: 900 - 766 = 134, starting right after the last built-in
    // ID, 765.
    folder.Write("images.xml", "<Images>\n<FileVersion>1</FileVersion>\n<IDofFirstImage>766</IDofFirstImage>\n"
                               "<ImageCount>134</ImageCount>\n" +
                                   entries + "</Images>\n");
    CGUIResourceManager* pManager = CGUIComponentRegistry::GetInstance()->GetResourceManager();

    EXPECT_TRUE(pManager->RegisterImageResourcesFromFile(Qo_String("images.xml")));
    // The last ID, 899, is at index 899 + 77.
    EXPECT_EQ(Gfx().GetImageCount(), 977u);
    EXPECT_EQ(ToUtf8(pManager->GetImagePath(899)), "i899.png");

    // No project entry is free any more: the dynamic image grows the table.
    Qo_UByte aPixels[4] = {};
    EXPECT_EQ(pManager->RegisterDynamicImage(aPixels, 1, 1, 0x4000000u, false), 900);
    // ID 900 has index 977, so 978 entries would do, but the table grows by ten, from 977 to 987.
    EXPECT_EQ(Gfx().GetImageCount(), 987u);
    EXPECT_TRUE(m_Log.lines.empty());
    CGUIResourceManager::DeleteInstance();
}

TEST(CFntWrapNullTest, MeasuresNothingAndTakesAnyFontCount)
{
    CFntWrapNull fonts;
    // The outputs start with values other than zero, so the zeros below prove that the calls wrote
    // them.
    float fWidth = 17.0f, fHeight = 17.0f;
    fonts.GetTextSize(Qo_String("some text"), fWidth, fHeight);
    EXPECT_EQ(fWidth, 0.0f);
    EXPECT_EQ(fHeight, 0.0f);
    float afSize[2] = {5.0f, 5.0f};
    fonts.GetCharMetrics('A', afSize);
    EXPECT_EQ(afSize[0], 0.0f);
    EXPECT_EQ(afSize[1], 0.0f);
    EXPECT_EQ(fonts.GetFontAscent(), 0);
    EXPECT_EQ(fonts.GetFontDescent(), 0);
    EXPECT_EQ(fonts.GetFontLineGap(), 0);
    // Every text fits: nothing has a width.
    unsigned uiIndex = 99;
    fonts.GetCharIndexAtX(Qo_String("abc"), 0.0f, uiIndex, false);
    EXPECT_EQ(uiIndex, 3u);

    EXPECT_TRUE(fonts.SetFontCount(50));
    EXPECT_EQ(fonts.GetFontCount(), 50u);
    // The base's selection checks against the stored count.
    fonts.SetFont(47);
    EXPECT_EQ(fonts.GetFont(), 47);
    // With 50 fonts, 47 is the last ID accepted and 48 the first refused. The refusal must leave
    // the earlier choice in place.
    EXPECT_THROW(fonts.SetFont(48), CGUIException);
    EXPECT_EQ(fonts.GetFont(), 47);
}
} // namespace

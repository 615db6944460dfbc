/*
 * Checks the stages of a screenshot: pixels of several formats become 4-byte blue, green, red,
 * alpha pixels, a bitmap file takes them after 54 bytes of headers, and a numbered name is found
 * for it. Each stage is tested by itself. The name counter outlives a test, so the fixture sets it
 * to 0 before and after, and a working folder of its own keeps other files from changing the
 * numbering.
 */
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Screenshot.h"
#include "TempWorkingFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Each byte goes through uint8_t first, because a plain char may be signed, and values from 0x80
// up would then fill the upper bits with ones.
uint32_t Little32(const std::string& bytes, size_t offset)
{
    return uint32_t(uint8_t(bytes[offset])) | uint32_t(uint8_t(bytes[offset + 1])) << 8 |
           uint32_t(uint8_t(bytes[offset + 2])) << 16 | uint32_t(uint8_t(bytes[offset + 3])) << 24;
}

uint32_t Little16(const std::string& bytes, size_t offset)
{
    return uint32_t(uint8_t(bytes[offset])) | uint32_t(uint8_t(bytes[offset + 1])) << 8;
}

// In a working folder of its own, the counter at its start value and the
// log captured.
class ScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScreenshotCounter() = 0;
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
    }
    void TearDown() override
    {
        // The trace was given the address of log, which goes away with the fixture.
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
        ScreenshotCounter() = 0;
    }

    TempWorkingFolder folder;
    LogCapture log;
};
} // namespace

TEST_F(ScreenshotTest, EachColourFormatConvertsToBlueGreenRedAlpha)
{
    struct Case
    {
        const char* name;
        uint32_t uiFormat;
        std::vector<Qo_UByte> source; // one pixel
        std::vector<Qo_UByte> expected;
    };
    // The 16-bit channels are shifted up and not stretched to 255: 31 << 3 = 248 and 63 << 2 =
    // 252, which is why white comes out as 248, 252, 248. Formats without alpha become opaque, and
    // an unknown format gives an opaque red pixel instead of a failure.
    const Case cases[] = {
        {"8-bit grey", 0x1000002, {0x5A}, {0x5A, 0x5A, 0x5A, 255}},
        // 16-bit 5-6-5, low byte first.
        {"16-bit red 0xF800", 0x2000000, {0x00, 0xF8}, {0, 0, 248, 255}},
        {"16-bit green 0x07E0", 0x2000000, {0xE0, 0x07}, {0, 252, 0, 255}},
        {"16-bit blue 0x001F", 0x2000000, {0x1F, 0x00}, {248, 0, 0, 255}},
        {"16-bit white 0xFFFF", 0x2000000, {0xFF, 0xFF}, {248, 252, 248, 255}},
        {"A R G B", 0x4000000, {1, 2, 3, 4}, {4, 3, 2, 1}},
        {"A B G R", 0x4000001, {1, 2, 3, 4}, {2, 3, 4, 1}},
        {"R G B A", 0x4000002, {1, 2, 3, 4}, {3, 2, 1, 4}},
        {"B G R A", 0x4000003, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"unknown format", 0x3000000, {1, 2, 3}, {0, 0, 255, 255}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A start value that the call has to replace with the 4 bytes of one pixel.
        Qo_UInt32 uiSize = 99;
        // With a single pixel, the size of the source is also its bytes per pixel.
        const std::unique_ptr<Qo_UByte[]> pBGRA =
            ConvertPixelsToBGRA(c.source.data(), 1, 1, static_cast<Qo_UByte>(c.source.size()), c.uiFormat, false,
                                uiSize);
        ASSERT_NE(pBGRA, nullptr);
        EXPECT_EQ(uiSize, 4u);
        EXPECT_EQ(std::vector<Qo_UByte>(pBGRA.get(), pBGRA.get() + 4), c.expected);
    }
}

TEST_F(ScreenshotTest, RowsAreTurnedOverUnlessTheyComeBottomUp)
{
    // Three rows of two 8-bit pixels: 10 11 / 20 21 / 30 31.
    const std::vector<Qo_UByte> grey = {10, 11, 20, 21, 30, 31};
    struct Case
    {
        bool bBottomUp;
        std::vector<Qo_UByte> firstChannels; // blue of each target pixel
    };
    // The target starts with the bottom row. Top-down input therefore comes out with its last row,
    // 30 31, first, while bottom-up input keeps its order.
    const Case cases[] = {{false, {30, 31, 20, 21, 10, 11}}, {true, {10, 11, 20, 21, 30, 31}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bBottomUp ? "bottom-up" : "top-down");
        Qo_UInt32 uiSize = 0;
        const std::unique_ptr<Qo_UByte[]> pBGRA = ConvertPixelsToBGRA(grey.data(), 2, 3, 1, 0x1000002, c.bBottomUp,
                                                                       uiSize);
        ASSERT_EQ(uiSize, 24u);
        std::vector<Qo_UByte> blue;
        for (Qo_UInt32 i = 0; i < 6; ++i)
            blue.push_back(pBGRA[i * 4]);
        EXPECT_EQ(blue, c.firstChannels);
    }
    // Not 0 to begin with, so the check shows that a refusal clears the size.
    Qo_UInt32 uiSize = 7;
    EXPECT_EQ(ConvertPixelsToBGRA(nullptr, 2, 3, 1, 0x1000002, false, uiSize), nullptr);
    EXPECT_EQ(uiSize, 0u);
    // One byte a pixel cannot be 16-bit pixels.
    EXPECT_EQ(ConvertPixelsToBGRA(grey.data(), 2, 3, 1, 0x2000000, false, uiSize), nullptr);
}

TEST_F(ScreenshotTest, TheBitmapFileHasItsHeadersAndThePixelsAfterThem)
{
    struct Case
    {
        Qo_UInt32 uiWidth;
        Qo_UInt32 uiHeight;
        uint32_t uiFileSize;
        uint32_t uiImageSize;
    };
    // 800 x 480 x 4 = 1536000 bytes of pixels and 54 of headers make 1536054. A picture without
    // pixels is still a file of its headers.
    const Case cases[] = {{800, 480, 1536054, 1536000}, {3, 2, 78, 24}, {0, 0, 54, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.uiWidth) + " x " + std::to_string(c.uiHeight));
        // The extra byte keeps the array from being empty at 0 x 0, and it must not reach the
        // file.
        std::vector<Qo_UByte> pixels(static_cast<size_t>(c.uiWidth) * c.uiHeight * 4 + 1);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<Qo_UByte>(i * 7);
        // Longer than the 54 bytes of the last case, so leftovers of the old file would fail the
        // size check.
        folder.Write("picture.bmp", "an older and longer file that is overwritten................................");
        ASSERT_TRUE(WriteBMPFile("picture.bmp", pixels.data(), c.uiWidth, c.uiHeight));
        const std::string bytes = folder.Read("picture.bmp");
        ASSERT_EQ(bytes.size(), c.uiFileSize);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        // The 54 at offset 10 is where the pixels start, after a file header of 14 bytes and an
        // info header of 40. The height is stored as a positive number, which means bottom row
        // first, as the converter delivers it.
        const struct
        {
            size_t offset;
            uint32_t value;
        } fields32[] = {{2, c.uiFileSize}, {6, 0},  {10, 54}, {14, 40}, {18, c.uiWidth}, {22, c.uiHeight},
                        {30, 0},           {34, c.uiImageSize}, {38, 0}, {42, 0}, {46, 0}, {50, 0}};
        for (const auto& field : fields32)
            EXPECT_EQ(Little32(bytes, field.offset), field.value) << "field at " << field.offset;
        EXPECT_EQ(Little16(bytes, 26), 1u);
        EXPECT_EQ(Little16(bytes, 28), 32u);
        EXPECT_EQ(bytes.substr(54), std::string(pixels.begin(), pixels.begin() + c.uiImageSize));
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ScreenshotTest, TheFirstFreeNameIsTakenAndTheCounterMovesOnOnlyPastFiles)
{
    EXPECT_EQ(ToUtf8(MakeScreenshotFileName("screenshot")), "screenshot_0.bmp");
    // Not moved on by asking again: the file is not there yet.
    EXPECT_EQ(ToUtf8(MakeScreenshotFileName("screenshot")), "screenshot_0.bmp");
    folder.Write("screenshot_0.bmp", "x");
    EXPECT_EQ(ToUtf8(MakeScreenshotFileName("screenshot")), "screenshot_1.bmp");
    // The counter has stepped past the one existing file and stopped at the free number.
    EXPECT_EQ(ScreenshotCounter(), 1);
    // Other base names share the counter.
    EXPECT_EQ(ToUtf8(MakeScreenshotFileName("other")), "other_1.bmp");

    // Numbers 0 and 1 are both taken now, so a single call has to step over two files.
    ScreenshotCounter() = 0;
    folder.Write("screenshot_1.bmp", "x");
    EXPECT_EQ(ToUtf8(MakeScreenshotFileName("screenshot")), "screenshot_2.bmp");
}

TEST_F(ScreenshotTest, AFolderOfTheNameIsNoFileAndCannotBeWritten)
{
    // A folder does not count as taken, so its name is offered as free and the trouble shows only
    // when the file is opened for writing.
    std::filesystem::create_directory(folder.PathOf("screenshot_0.bmp"));
    const Qo_String name = MakeScreenshotFileName("screenshot");
    EXPECT_EQ(ToUtf8(name), "screenshot_0.bmp");
    const std::vector<Qo_UByte> pixels(4 * 4, 0x80);
    EXPECT_FALSE(WriteBMPFile(name, pixels.data(), 2, 2));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ERROR: WriteBMPFile: Could not open 'screenshot_0.bmp' for "
                                                   "writing.\n"}));
    // Neither the failed write nor the search before it moves the counter on.
    EXPECT_EQ(ScreenshotCounter(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf("screenshot_0.bmp")));
}

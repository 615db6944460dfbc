#include "CGUIGeometryObject.h"
#include "CMyGUI.h"
#include "CScreenshotWriter.h"
#include "DecodedImage.h"
#include "PexlFormatIDs.h"
#include "PexlWrapFixture.h"
#include "Screenshot.h"
#include "TempWorkingFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
} // namespace

// The GUI root, white behind a red box, on the software back end: drawn
// into a plane, read back, written, and decoded again by the renderer's
// decoders with the GUI's size and pixels.
TEST_F(PexlWrapTest, ScreenshotsHoldTheGUIsSizeAndPixels)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 uiFormat;
        std::function<void()> write;
        const char* file;
        Qo_UInt32 uiWhite; // the white and red of the format, as 0xAARRGGBB
        Qo_UInt32 uiRed;
    };
    const Case cases[] = {
        {"F1 on 32 bits", ARGB32, [] { SaveScreenshot("screenshot"); }, "screenshot_0.bmp", 0xFFFFFFFFu, 0xFFFF0000u},
        // 5-6-5 keeps the channels' top bits: white is 248, 252, 248.
        {"F1 on 16 bits", RGB565, [] { SaveScreenshot("screenshot"); }, "screenshot_0.bmp", 0xFFF8FCF8u, 0xFFF80000u},
        {"PNG on 16 bits", RGB565, [] { NRavelrun::CScreenshotWriter::Write("gui.png"); }, "gui.png", 0xFFF8FCF8u,
         0xFFF80000u},
        {"BMP by name on 32 bits", ARGB32, [] { NRavelrun::CScreenshotWriter::Write("gui.shot"); }, "gui.shot",
         0xFFFFFFFFu, 0xFFFF0000u},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempWorkingFolder working;
        ScreenshotCounter() = 0;
        MemoryEnv env(c.uiFormat, 800, 480);
        Create(env);
        {
            CMyGUI gui(0, 0, 800, 480, 0);
            new CGUIGeometryObject(&gui, 10, 20, 30, 40, 0xFFFF0000u, CGUIGeometryObject::RECTANGLE, 0.0f, true, 5);
            c.write();
        }
        const std::string bytes = working.Read(c.file);
        if (std::string(c.file).find(".png") == std::string::npos)
        {
            ASSERT_EQ(bytes.size(), 1536054u);
        }
        const DecodedImage image = DecodeImageBytes(bytes);
        ASSERT_TRUE(image.bDecoded);
        ASSERT_EQ(image.uiWidth, 800u);
        ASSERT_EQ(image.uiHeight, 480u);
        const struct
        {
            Qo_UInt32 x, y, color;
        } probes[] = {{0, 0, c.uiWhite},  {799, 479, c.uiWhite}, {10, 20, c.uiRed}, {39, 59, c.uiRed},
                      {40, 20, c.uiWhite}, {10, 60, c.uiWhite},  {9, 59, c.uiWhite}};
        for (const auto& probe : probes)
            EXPECT_EQ(image.At(probe.x, probe.y), probe.color) << probe.x << "," << probe.y;
        // The screen itself was not drawn on.
        EXPECT_EQ(env.MainPixels()[0], 0x11);
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
    ScreenshotCounter() = 0;
}

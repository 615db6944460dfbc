// A project with a translucent layer over the main layer, played by the whole
// player: the picture the window gets and the screenshot after the main loop.

#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUILayerContainer.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIServices.h"
#include "CGfxEnvWin.h"
#include "CRavelrunStartup.h"
#include "DecodedImage.h"
#include "ExportedFiles.h"
#include "FilledShape.h"
#include "LogCapture.h"
#include "PlayerConfigText.h"
#include "PlayerRunSupport.h"
#include "Qo_MemorySurface.h"
#include "Qo_TestClock.h"
#include "TempWorkingFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The dialog fills the 64 x 48 screen; layer 1's container, at half opacity,
// covers (16, 12) to (48, 36) with an opaque red rectangle, and a green
// square at (2, 2) to (10, 10) is drawn after the container.
const int SCREEN_WIDTH = 64;
const int SCREEN_HEIGHT = 48;
const Qo_UByte LAYER_OPACITY = 128;

std::string LayeredDialogText()
{
    std::string text;
    {
        CGUICompositeObject dialog(nullptr, 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, ObjectHandle_t(100));
        auto* pContainer = new CGUILayerContainer(&dialog, 16.0f, 12.0f, 32.0f, 24.0f, ObjectHandle_t(10));
        pContainer->SetLayerID(1);
        pContainer->SetAlpha(LAYER_OPACITY);
        NewFilledShape(pContainer, 0.0f, 0.0f, 32.0f, 24.0f, 0xFFFF0000u, ObjectHandle_t(11));
        NewFilledShape(&dialog, 2.0f, 2.0f, 8.0f, 8.0f, 0xFF00FF00u, ObjectHandle_t(12));
        text = DialogFileText(dialog);
    }
    // The container asked the registry for an environment while it was
    // made; the player registers its own.
    CGfxEnv::DeleteInstance();
    return text;
}

// Red, green and blue at the 5-6-5 screen's own precision.
struct Levels565
{
    int red, green, blue;
};

Levels565 LevelsOfWord(Qo_UInt32 uiWord)
{
    return {static_cast<int>(uiWord >> 11 & 31), static_cast<int>(uiWord >> 5 & 63), static_cast<int>(uiWord & 31)};
}

// A screenshot pixel (0xAARRGGBB) holds the screen's levels in its top bits.
Levels565 LevelsOfARGB(Qo_UInt32 uiPixel)
{
    return {static_cast<int>(uiPixel >> 19 & 31), static_cast<int>(uiPixel >> 10 & 63),
            static_cast<int>(uiPixel >> 3 & 31)};
}

Qo_UInt32 LayeredWord565(const Qo_MemorySurface& surface, int iX, int iY)
{
    Qo_UInt16 uiWord = 0;
    std::memcpy(&uiWord, surface.GetPixels() + iY * surface.GetPitch() + iX * 2, 2);
    return uiWord;
}

// What the run left: the screen's picture that went to the window, layer 1's
// pixels as drawn, and the screenshot.
struct RunResult
{
    std::vector<Qo_UInt32> window;
    std::vector<Qo_UInt32> layer;
    DecodedImage screenshot;

    Qo_UInt32 Window(int iX, int iY) const { return window[iY * SCREEN_WIDTH + iX]; }
};

class LayeredProjectRunTest : public ::testing::Test
{
protected:
    void SetUp() override { Registry()->GetTrace()->AddObserver(&log); }
    void TearDown() override
    {
        Registry()->GetResourceFileHandler()->SetResourcePath(Qo_String());
        Registry()->GetTrace()->RemoveObserver(&log);
    }

    // The dialog over the background given.
    RunResult Play(bool bMerge, unsigned uiLayerBuffers, const char* pBackground = "0xFF0000FF")
    {
        folder.Write("Start.xml", LayeredDialogText());
        PlayerConfig config = StartDialogOnlyConfig();
        config.backgroundColor = pBackground;
        PlayerConfigLayer layer;
        layer.id = 1;
        layer.width = layer.paddedWidth = 32;
        layer.height = 24;
        layer.bufferCount = uiLayerBuffers;
        config.layers.push_back(layer);
        folder.Write("RavelrunConfig.xml", PlayerConfigText(config));
        NRavelrun::CRavelrunStartup startup;
        const std::vector<Qo_String> arguments =
            PlayerArguments({"--screenwidth", std::to_string(SCREEN_WIDTH), "--screenheight",
                             std::to_string(SCREEN_HEIGHT), "--quitafter", "100", "--screenshot", "shot.png"});
        startup.ParseArguments(static_cast<Qo_UInt32>(arguments.size()), arguments.data());
        EXPECT_TRUE(startup.Init());
        startup.CreatePlatformObjects();
        Registry()->GetGfxEnv()->SetMergeLayers(bMerge);
        EXPECT_TRUE(startup.Run());
        RunResult result;
        const auto* pEnv = dynamic_cast<const CGfxEnvWin*>(Registry()->GetGfxEnv());
        if (pEnv != nullptr)
        {
            const CGfxEnvWin::LayerBuffers_t& screen = pEnv->GetLayerBufferRecords()[0];
            const CGfxEnvWin::LayerBuffers_t& shown = pEnv->GetLayerBufferRecords()[1];
            for (int y = 0; y < SCREEN_HEIGHT; ++y)
                for (int x = 0; x < SCREEN_WIDTH; ++x)
                    result.window.push_back(LayeredWord565(*screen.surfaces[screen.uiFront], x, y));
            result.layer.push_back(LayeredWord565(*shown.surfaces[shown.uiFront], 8, 8));
        }
        startup.Shutdown();
        result.screenshot = DecodeImageBytes(folder.Read("shot.png"));
        return result;
    }

    TempWorkingFolder folder;
    Qo_TestClock clock{1000};
    LogCapture log;
};

void ExpectLayeredLevels(const Levels565& actual, const Levels565& expected, const std::string& where)
{
    EXPECT_EQ(actual.red, expected.red) << where;
    EXPECT_EQ(actual.green, expected.green) << where;
    EXPECT_EQ(actual.blue, expected.blue) << where;
}

// The layer's red over the blue below it at the layer's opacity, each
// channel at most one level off.
void ExpectHalfMix(const Levels565& actual, const std::string& where)
{
    const float fAlpha = LAYER_OPACITY / 255.0f;
    EXPECT_LE(std::fabs(actual.red - 31.0f * fAlpha), 1.0f) << where << " red " << actual.red;
    EXPECT_EQ(actual.green, 0) << where;
    EXPECT_LE(std::fabs(actual.blue - 31.0f * (1.0f - fAlpha)), 1.0f) << where << " blue " << actual.blue;
}

const Levels565 LAYERED_BLUE = {0, 0, 31};
const Levels565 LAYERED_GREEN = {0, 63, 0};
const Levels565 LAYERED_RED = {31, 0, 0};

// Inside the layer (corners and middle), and around it.
const int LAYER_INSIDE[][2] = {{16, 12}, {47, 35}, {32, 24}};
const int LAYER_OUTSIDE[][2] = {{15, 24}, {48, 24}, {32, 11}, {32, 36}, {60, 44}};
} // namespace

TEST_F(LayeredProjectRunTest, WithMergingTheWindowAndTheScreenshotShowTheLayerBlendedOnce)
{
    for (unsigned uiBuffers : {1u, 2u})
    {
        SCOPED_TRACE(std::to_string(uiBuffers) + " layer buffers");
        log.lines.clear();
        const RunResult run = Play(true, uiBuffers);
        ASSERT_EQ(run.window.size(), static_cast<size_t>(SCREEN_WIDTH * SCREEN_HEIGHT));
        ASSERT_TRUE(run.screenshot.bDecoded);
        // The layer itself holds the opaque red.
        ExpectLayeredLevels(LevelsOfWord(run.layer[0]), LAYERED_RED, "layer");
        for (const auto& at : LAYER_INSIDE)
        {
            const std::string where = std::to_string(at[0]) + "," + std::to_string(at[1]);
            ExpectHalfMix(LevelsOfWord(run.Window(at[0], at[1])), "window " + where);
            ExpectHalfMix(LevelsOfARGB(run.screenshot.At(at[0], at[1])), "screenshot " + where);
        }
        for (const auto& at : LAYER_OUTSIDE)
        {
            const std::string where = std::to_string(at[0]) + "," + std::to_string(at[1]);
            ExpectLayeredLevels(LevelsOfWord(run.Window(at[0], at[1])), LAYERED_BLUE, "window " + where);
            ExpectLayeredLevels(LevelsOfARGB(run.screenshot.At(at[0], at[1])), LAYERED_BLUE, "screenshot " + where);
        }
        // What is drawn after the layer's content goes where the rest of
        // the GUI goes.
        ExpectLayeredLevels(LevelsOfWord(run.Window(5, 5)), LAYERED_GREEN, "window square");
        ExpectLayeredLevels(LevelsOfARGB(run.screenshot.At(5, 5)), LAYERED_GREEN, "screenshot square");
        EXPECT_EQ(ErrorLines(log.lines), std::vector<std::string>());
    }
}

TEST_F(LayeredProjectRunTest, ALayerAtHalfOpacityOverWhiteShowsTheHalfMix)
{
    const RunResult run = Play(true, 1, "0xFFFFFFFF");
    ASSERT_EQ(run.window.size(), static_cast<size_t>(SCREEN_WIDTH * SCREEN_HEIGHT));
    ASSERT_TRUE(run.screenshot.bDecoded);
    // The layer holds its content as drawn: opaque red.
    ExpectLayeredLevels(LevelsOfWord(run.layer[0]), LAYERED_RED, "layer");
    // Red over white at the layer's opacity keeps all of the red and
    // (255 - 128) / 255 of the green and the blue, within one level of the
    // screen's precision.
    const float fKept = 1.0f - LAYER_OPACITY / 255.0f;
    for (const auto& at : LAYER_INSIDE)
    {
        const std::string where = std::to_string(at[0]) + "," + std::to_string(at[1]);
        for (const Levels565& levels :
             {LevelsOfWord(run.Window(at[0], at[1])), LevelsOfARGB(run.screenshot.At(at[0], at[1]))})
        {
            EXPECT_EQ(levels.red, 31) << where;
            EXPECT_LE(std::fabs(levels.green - 63.0f * fKept), 1.0f) << where << " green " << levels.green;
            EXPECT_LE(std::fabs(levels.blue - 31.0f * fKept), 1.0f) << where << " blue " << levels.blue;
        }
    }
    ExpectLayeredLevels(LevelsOfWord(run.Window(60, 44)), {31, 63, 31}, "window outside");
    EXPECT_EQ(ErrorLines(log.lines), std::vector<std::string>());
}

TEST_F(LayeredProjectRunTest, WithoutMergingTheWindowGetsTheLayersOwnPixels)
{
    const RunResult run = Play(false, 1);
    ASSERT_EQ(run.window.size(), static_cast<size_t>(SCREEN_WIDTH * SCREEN_HEIGHT));
    ExpectLayeredLevels(LevelsOfWord(run.layer[0]), LAYERED_RED, "layer");
    for (const auto& at : LAYER_INSIDE)
        EXPECT_EQ(run.Window(at[0], at[1]), run.layer[0]) << at[0] << "," << at[1];
    for (const auto& at : LAYER_OUTSIDE)
        ExpectLayeredLevels(LevelsOfWord(run.Window(at[0], at[1])), LAYERED_BLUE, std::to_string(at[0]) + "," + std::to_string(at[1]));
    ExpectLayeredLevels(LevelsOfWord(run.Window(5, 5)), LAYERED_GREEN, "square");
}

/*
 * Checks which surfaces the Windows environment keeps for each layer and which of them are shown
 * and drawn. Most tests add a layer, call CreateLayerBuffers and fetch the surfaces with
 * GetLayerSurfaces; some hand them back through SetLayerBuffers and then look at the layer's
 * record or at the pixels. Record 0 belongs to the screen, and the first added layer has record 1.
 * Pixels are 16 bits wide throughout.
 */
#include "CGfxEnvWin.h"
#include "RecordingGfxWrap.h"
#include "Qo_MemorySurface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// The padded width goes into uiLineWidth alone, so a row can be longer than what is visible of it.
LayerInfo_t Layer(Qo_UInt32 uiID, Qo_UInt32 uiWidth, Qo_UInt32 uiPaddedWidth, Qo_UInt32 uiBuffers)
{
    LayerInfo_t layer;
    layer.uiLayerID = uiID;
    layer.uiColorFormat = 0x2000000u;
    layer.uiBufferCount = uiBuffers;
    layer.uiWidth = layer.uiVisibleWidth = uiWidth;
    layer.uiLineWidth = uiPaddedWidth;
    layer.uiHeight = layer.uiVisibleHeight = 4;
    return layer;
}
} // namespace

TEST(CGfxEnvWinPlayer, LayerSurfacesHaveRowsOfThePaddedWidthAndAreAllHandedOut)
{
    CGfxEnvWin env(1, 0x2000000u, 32, 16, 1, false, "Ravelrun");
    ASSERT_TRUE(env.AddLayer(Layer(1, 10, 12, 3)));
    env.CreateLayerBuffers();
    const CGfxEnvWin::LayerBuffers_t& record = env.GetLayerBufferRecords()[1];
    ASSERT_EQ(record.surfaces.size(), 3u);
    // The padded 12 and not the visible 10; at 2 bytes a pixel a row takes 24 bytes.
    EXPECT_EQ(record.surfaces[0]->GetWidth(), 12);
    EXPECT_EQ(record.surfaces[0]->GetPitch(), 24);

    // The record keeps two buffers and then the shown and the drawn one; all
    // three surfaces come from the environment.
    void* apBuffers[LayerInfo_t::MAX_BUFFERS] = {};
    ASSERT_EQ(env.GetLayerSurfaces(1, apBuffers), 3u);
    for (Qo_UInt32 i = 0; i < 3; ++i)
        EXPECT_EQ(apBuffers[i], record.surfaces[i]->GetPixels()) << i;
    // Layer 0 was made by the constructor with one buffer. An ID that was not added, such as 7,
    // gives 0 surfaces.
    EXPECT_EQ(env.GetLayerSurfaces(0, apBuffers), 1u);
    EXPECT_EQ(apBuffers[0], env.GetBuffers()[0]);
    EXPECT_EQ(env.GetLayerSurfaces(7, apBuffers), 0u);
}

TEST(CGfxEnvWinPlayer, AfterAFrameTheShownBufferIsCopiedIntoTheOneDrawnNext)
{
    CGfxEnvWin env(1, 0x2000000u, 8, 4, 2, false, "Ravelrun");
    const CGfxEnvWin::LayerBuffers_t& screen = env.GetLayerBufferRecords().front();
    // If both were the same surface, the check at the end would hold without any copy.
    ASSERT_NE(screen.uiFront, screen.uiBack);
    const Qo_UInt16 uiShown = 0x07E0;
    // Byte 6 is the fourth pixel of the first row, outside the small invalidated rectangle at the
    // corner, so the copy has to cover more than that rectangle.
    std::memcpy(screen.surfaces[screen.uiFront]->GetPixels() + 6, &uiShown, 2);
    env.ProcessInvalidatedRect(CGUIRect(0, 0, 1, 1));
    Qo_UInt16 uiDrawn = 0;
    std::memcpy(&uiDrawn, screen.surfaces[screen.uiBack]->GetPixels() + 6, 2);
    EXPECT_EQ(uiDrawn, 0x07E0);
}

TEST(CGfxEnvWinPlayer, AHandedOverLayerIsCopiedOntoTheScreenOnlyWithoutMerging)
{
    struct Case
    {
        const char* name;
        bool bMerge;
        Qo_UInt16 uiScreenPixel;
    };
    // The back end blends merged layers into the screen itself: the screen's
    // blend must stay.
    const Case cases[] = {{"merging", true, 0x001F}, {"not merging", false, 0xF800}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGfxEnvWin env(1, 0x2000000u, 32, 16, 1, false, "Ravelrun");
        LayerInfo_t layer = Layer(1, 8, 8, 1);
        layer.iX = 4;
        layer.iY = 2;
        ASSERT_TRUE(env.AddLayer(layer));
        env.CreateLayerBuffers();
        env.SetMergeLayers(c.bMerge);
        auto* pScreen = static_cast<Qo_UInt16*>(env.GetBuffers()[0]);
        // The layer's top left pixel belongs at x 4, y 2, which is index 2 x 32 + 4 = 68 on a
        // screen 32 pixels wide.
        pScreen[2 * 32 + 4] = 0x001F;
        void* apLayer[LayerInfo_t::MAX_BUFFERS] = {};
        ASSERT_EQ(env.GetLayerSurfaces(1, apLayer), 1u);
        static_cast<Qo_UInt16*>(apLayer[0])[0] = 0xF800;
        // The layer has a single buffer, so it is handed over both as the shown and as the drawn
        // one.
        ASSERT_TRUE(env.SetLayerBuffers(layer, apLayer[0], apLayer[0]));
        EXPECT_EQ(pScreen[2 * 32 + 4], c.uiScreenPixel);
    }
}

TEST(CGfxEnvWinPlayer, ALayersShownAndDrawnBuffersAreTheOnesHandedOver)
{
    CGfxEnvWin env(1, 0x2000000u, 32, 16, 1, false, "Ravelrun");
    RecordingGfxWrap gfx(32, 16);
    env.SetGfxWrap(&gfx);
    const LayerInfo_t layer = Layer(1, 8, 8, 3);
    ASSERT_TRUE(env.AddLayer(layer));
    env.CreateLayerBuffers();
    void* apLayer[LayerInfo_t::MAX_BUFFERS] = {};
    ASSERT_EQ(env.GetLayerSurfaces(1, apLayer), 3u);
    // A reference into the environment's records, so each step below sees the indexes as last set.
    const CGfxEnvWin::LayerBuffers_t& record = env.GetLayerBufferRecords()[1];
    struct Step
    {
        Qo_UInt32 uiFront;
        Qo_UInt32 uiBack;
        bool bActivated;
    };
    // The same pair twice, and a modified layer: no index moves on by itself.
    const Step steps[] = {{1, 2, false}, {1, 2, false}, {2, 0, true}, {0, 1, true}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(std::to_string(step.uiFront) + "," + std::to_string(step.uiBack));
        if (step.bActivated)
        {
            // Made current with the mark-used flag, as a layer container does.
            env.ActivateLayer(0, false);
            env.ActivateLayer(1, true);
            // The shown image, which the layer drawn next starts from.
            std::memset(apLayer[step.uiFront], 0x5A, 2);
        }
        ASSERT_TRUE(env.SetLayerBuffers(layer, apLayer[step.uiFront], apLayer[step.uiBack]));
        EXPECT_EQ(record.uiFront, step.uiFront);
        EXPECT_EQ(record.uiBack, step.uiBack);
        LayerInfo_t stored;
        ASSERT_TRUE(env.GetLayerInfo(1, stored));
        // Handing the buffers over leaves the used flag cleared, also in the steps that set it
        // through ActivateLayer.
        EXPECT_FALSE(stored.bUsed);
        if (step.bActivated)
        {
            // Byte 1 is the second half of the pixel marked above, now looked for in the other
            // surface.
            EXPECT_EQ(static_cast<const Qo_UByte*>(apLayer[step.uiBack])[1], 0x5A);
        }
    }
    // gfx is declared after env and so destroyed before it; the environment must not be left with
    // its address.
    env.SetGfxWrap(nullptr);
}

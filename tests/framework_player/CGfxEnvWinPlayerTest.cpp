#include "CGfxEnvWin.h"
#include "Qo_MemorySurface.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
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
    EXPECT_EQ(record.surfaces[0]->GetWidth(), 12);
    EXPECT_EQ(record.surfaces[0]->GetPitch(), 24);

    // The record keeps two buffers and then the shown and the drawn one; all
    // three surfaces come from the environment.
    void* apBuffers[LayerInfo_t::MAX_BUFFERS] = {};
    ASSERT_EQ(env.GetLayerSurfaces(1, apBuffers), 3u);
    for (Qo_UInt32 i = 0; i < 3; ++i)
        EXPECT_EQ(apBuffers[i], record.surfaces[i]->GetPixels()) << i;
    EXPECT_EQ(env.GetLayerSurfaces(0, apBuffers), 1u);
    EXPECT_EQ(apBuffers[0], env.GetBuffers()[0]);
    EXPECT_EQ(env.GetLayerSurfaces(7, apBuffers), 0u);
}

TEST(CGfxEnvWinPlayer, AfterAFrameTheShownBufferIsCopiedIntoTheOneDrawnNext)
{
    CGfxEnvWin env(1, 0x2000000u, 8, 4, 2, false, "Ravelrun");
    const CGfxEnvWin::LayerBuffers_t& screen = env.GetLayerBufferRecords().front();
    ASSERT_NE(screen.uiFront, screen.uiBack);
    const Qo_UInt16 uiShown = 0x07E0;
    std::memcpy(screen.surfaces[screen.uiFront]->GetPixels() + 6, &uiShown, 2);
    env.ProcessInvalidatedRect(CGUIRect(0, 0, 1, 1));
    Qo_UInt16 uiDrawn = 0;
    std::memcpy(&uiDrawn, screen.surfaces[screen.uiBack]->GetPixels() + 6, 2);
    EXPECT_EQ(uiDrawn, 0x07E0);
}

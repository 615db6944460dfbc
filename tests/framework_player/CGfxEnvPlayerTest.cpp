/*
 * Drives the layer bookkeeping of CGfxEnv: finding layers by list position, asking for their
 * buffers, choosing a default layer and scaling alpha. LayerBufferEnv takes the place of a real
 * back end and just notes the ID of each layer it is asked to serve.
 */
#include "CGfxEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Records the layers whose buffers it is asked to make; the default can be
// taken away to test a fresh default.
class LayerBufferEnv : public CGfxEnv
{
public:
    LayerBufferEnv() : CGfxEnv(1, 0x2000000u, 320, 240, 1, nullptr, false) {}
    // Overriding this overload hides the base class's one without arguments, so the using line
    // below brings it back; that one walks the list and calls this one for each layer.
    bool CreateLayerBuffers(const LayerInfo_t& layer) override
    {
        made.push_back(layer.uiLayerID);
        return true;
    }
    using CGfxEnv::CreateLayerBuffers;
    // -1 stands for no default; a new environment already has layer 0.
    void ForgetDefaultLayer() { m_iDefaultLayerID = -1; }
    std::vector<Qo_UInt32> made;
};

LayerInfo_t Layer(Qo_UInt32 uiID)
{
    LayerInfo_t layer;
    layer.uiLayerID = uiID;
    return layer;
}
} // namespace

TEST(CGfxEnvPlayer, LayersAreFoundByTheirPlaceInTheList)
{
    LayerBufferEnv env;
    ASSERT_TRUE(env.AddLayer(Layer(7)));
    ASSERT_TRUE(env.AddLayer(Layer(2)));
    // Layer 0 is there from the constructor; added layers follow in the order of adding, not
    // sorted by ID.
    const Qo_UInt32 expected[] = {0, 7, 2};
    LayerInfo_t layer;
    for (Qo_UInt32 i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(env.GetLayerInfoByIndex(i, layer)) << i;
        EXPECT_EQ(layer.uiLayerID, expected[i]) << i;
    }
    // A marker to show that a failed lookup leaves the caller's record alone.
    layer.uiLayerID = 99;
    EXPECT_FALSE(env.GetLayerInfoByIndex(3, layer));
    EXPECT_EQ(layer.uiLayerID, 99u);
}

TEST(CGfxEnvPlayer, EveryLayerGetsItsBuffersInListOrder)
{
    LayerBufferEnv env;
    env.AddLayer(Layer(4));
    env.AddLayer(Layer(1));
    env.CreateLayerBuffers();
    EXPECT_EQ(env.made, (std::vector<Qo_UInt32>{0, 4, 1}));
    // The base environment has no buffers to make.
    CGfxEnv plain(1, 0x2000000u, 8, 8, 1, nullptr, false);
    EXPECT_FALSE(plain.CreateLayerBuffers(Layer(0)));
}

TEST(CGfxEnvPlayer, ADefaultLayerIsOnlySetWhereNoneIs)
{
    struct Case
    {
        bool bForget;
        Qo_Int32 iGiven;
        Qo_Int32 iExpected;
    };
    // Without forgetting, 0 stays and 5 is ignored; after it, the given value is taken as it is.
    const Case cases[] = {{false, 5, 0}, {true, 5, 5}, {true, -1, -1}, {true, 0, 0}};
    for (const Case& c : cases)
    {
        LayerBufferEnv env;
        if (c.bForget)
            env.ForgetDefaultLayer();
        env.SetDefaultLayerIfUnset(c.iGiven);
        EXPECT_EQ(env.GetDefaultLayerID(), c.iExpected) << c.bForget << " " << c.iGiven;
    }
}

TEST(CGfxEnvPlayer, TheMergeAlphaIsTheOpacityTimesTheLayerAlpha)
{
    struct Case
    {
        Qo_UByte ubOpacity;
        Qo_UByte ubAlpha;
        Qo_UByte ubExpected;
    };
    // opacity x alpha / 255, the remainder dropped.
    const Case cases[] = {{255, 128, 128}, {255, 255, 255}, {128, 255, 128}, {128, 128, 64},
                          {0, 200, 0},     {1, 254, 0},     {200, 100, 78}};
    // 200 x 100 / 255 = 78.4 gives 78, and 1 x 254 stays below 255 and gives 0.
    for (const Case& c : cases)
    {
        LayerBufferEnv env;
        env.SetLayerAlpha(c.ubOpacity);
        EXPECT_EQ(env.ScaleAlpha(c.ubAlpha), c.ubExpected) << int(c.ubOpacity) << " x " << int(c.ubAlpha);
    }
}

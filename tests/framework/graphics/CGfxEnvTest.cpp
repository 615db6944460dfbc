/*
 * Checks how the graphics environment keeps its layers: which one is current or the default, what
 * may be changed on each kind, and which changes are announced. The fixture links an environment
 * that writes its change notices down as text to a back end that records the calls it gets, and
 * attaches a log capture to the trace of the shared component registry. Tests drive the
 * environment, then compare these recordings with the layer records that GetLayerInfo fills in.
 * Since the registry outlives a single test, the fixture takes its links apart again afterwards.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "CGfxEnvNull.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Calls = std::vector<std::string>;

// Writes every layer change as "<ID> <code>".
class LayerEnv : public CGfxEnv
{
public:
    LayerEnv(void** ppBuffers = nullptr, Qo_UInt32 uiBufferCount = 1)
        : CGfxEnv(1, 0x2000000u, 320, 240, uiBufferCount, ppBuffers, false)
    {
    }
    void LayerChanged(const LayerInfo_t& layer, Qo_UInt32 uiChange) override
    {
        changes.push_back(std::to_string(layer.uiLayerID) + " " + std::to_string(uiChange));
    }
    Calls changes;
};

// The visible size starts equal to the full size. Fields not set here keep the values LayerInfo_t
// gives them.
LayerInfo_t Layer(Qo_UInt32 uiID, Qo_UInt32 uiWidth = 320, Qo_UInt32 uiHeight = 240, bool bDefault = false)
{
    LayerInfo_t layer;
    layer.uiLayerID = uiID;
    layer.bIsDefault = bDefault;
    layer.uiWidth = layer.uiVisibleWidth = uiWidth;
    layer.uiHeight = layer.uiVisibleHeight = uiHeight;
    return layer;
}

class GfxEnvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
        env.SetGfxWrap(&gfx);
        gfx.SetGfxEnv(&env);
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so env goes before gfx: without this step gfx
        // would still point to a destroyed environment, and the registry's trace to a destroyed
        // log.
        gfx.SetGfxEnv(nullptr);
        env.SetGfxWrap(nullptr);
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    }

    LogCapture log;
    RecordingGfxWrap gfx;
    LayerEnv env;
};

TEST_F(GfxEnvTest, ANewEnvironmentHasTheDefaultLayerZeroAndItsSettings)
{
    EXPECT_EQ(env.GetLayerCount(), 1u);
    EXPECT_EQ(env.GetCurrentLayerID(), 0u);
    EXPECT_EQ(env.GetDefaultLayerID(), 0);
    EXPECT_TRUE(env.IsDefaultLayer(0));
    LayerInfo_t layer;
    ASSERT_TRUE(env.GetLayerInfo(0, layer));
    EXPECT_EQ(layer.uiColorFormat, 0x2000000u);
    EXPECT_EQ(layer.uiWidth, 320u);
    EXPECT_EQ(layer.uiLineWidth, 320u);
    EXPECT_EQ(layer.uiVisibleHeight, 240u);
    EXPECT_EQ(layer.ubAlpha, 255);
    EXPECT_TRUE(layer.bVisible);
    // Two bytes per pixel for format 0x2000000, as in the table of format codes further down.
    EXPECT_EQ(env.GetBitsPerPixel(), 16);
    Qo_String name;
    env.GetName(name);
    EXPECT_EQ(ToUtf8(name), "Default");
    EXPECT_TRUE(env.IsPlainEnvironment());
    EXPECT_FALSE(env.IsWindowEnvironment());
    EXPECT_FALSE(env.IsNullEnvironment());
    EXPECT_FALSE(env.Present());
    EXPECT_EQ(env.GetWindowWidth(), 320u);
    EXPECT_EQ(env.GetWindowHandle(), nullptr);
    // Layer 0 is current already.
    EXPECT_FALSE(env.ActivateLayer(0, false));
    // The refusal has to happen in the environment itself, before the back end is called.
    EXPECT_TRUE(gfx.calls.empty());
}

TEST_F(GfxEnvTest, TheDefaultLayerTakesTheCallersBuffers)
{
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    void* buffers[5] = {&a, &b, &c, &d, &e};
    LayerEnv withBuffers(buffers, 5);
    LayerInfo_t layer;
    ASSERT_TRUE(withBuffers.GetLayerInfo(0, layer));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(layer.apBuffers[i], buffers[i]) << i;
    // The two pointers land in slots 2 and 3. The layer is read again because the check is about
    // the environment's own record, not the local variable.
    EXPECT_TRUE(withBuffers.SetLayerBuffers(layer, &e, &a));
    ASSERT_TRUE(withBuffers.GetLayerInfo(0, layer));
    EXPECT_EQ(layer.apBuffers[2], &e);
    EXPECT_EQ(layer.apBuffers[3], &a);
    EXPECT_FALSE(withBuffers.SetLayerBuffers(Layer(7), &e, &a));
}

TEST_F(GfxEnvTest, LayersAreAddedOnceAndActivatedThroughTheBackEnd)
{
    EXPECT_TRUE(env.AddLayer(Layer(3, 100, 50)));
    // A repeated ID is refused and the first entry stays as it was: the width read below is 100,
    // not 10.
    EXPECT_FALSE(env.AddLayer(Layer(3, 10, 10)));
    EXPECT_EQ(env.GetLayerCount(), 2u);
    LayerInfo_t layer;
    ASSERT_TRUE(env.GetLayerInfo(3, layer));
    EXPECT_EQ(layer.uiWidth, 100u);
    Qo_UInt32 uiIndex = 0;
    EXPECT_TRUE(env.FindLayerIndex(layer, uiIndex));
    // Layer 0 holds index 0, so the first added layer gets index 1 although its ID is 3. IDs and
    // indices must not be mixed up.
    EXPECT_EQ(uiIndex, 1u);
    // A second default layer does not replace the first.
    EXPECT_TRUE(env.AddLayer(Layer(4, 10, 10, true)));
    EXPECT_EQ(env.GetDefaultLayerID(), 0);

    EXPECT_TRUE(env.ActivateLayer(3, true));
    EXPECT_EQ(env.GetCurrentLayerID(), 3u);
    EXPECT_EQ(env.GetCurrentLayerIndex(), 1u);
    ASSERT_TRUE(env.GetLayerInfo(3, layer));
    EXPECT_TRUE(layer.bUsed);

    // An unknown layer falls back to the default one.
    EXPECT_FALSE(env.ActivateLayer(9, false));
    EXPECT_EQ(env.GetCurrentLayerID(), 0u);
    // The fallback returns false and yet switches: the back end is told to activate layer 0, and
    // it never hears of layer 9.
    EXPECT_EQ(gfx.calls, (Calls{"ActivateLayer 3", "ActivateLayer 0"}));

    env.SetGfxWrap(nullptr);
    // Layer 3 exists and is not current at this point, so the missing back end is what makes the
    // call fail.
    EXPECT_FALSE(env.ActivateLayer(3, false));
}

TEST_F(GfxEnvTest, OnlyNonDefaultLayersMoveHideAndResize)
{
    ASSERT_TRUE(env.AddLayer(Layer(1)));
    struct Case
    {
        const char* name;
        bool (*change)(CGfxEnv&);
        bool expected;
    };
    // The cases share one environment and run in this order: "hide again" returns false only
    // because "hide" came before it.
    const Case cases[] = {
        {"hide", [](CGfxEnv& e) { return e.SetLayerVisible(1, false); }, true},
        {"hide again", [](CGfxEnv& e) { return e.SetLayerVisible(1, false); }, false},
        {"hide the default", [](CGfxEnv& e) { return e.SetLayerVisible(0, false); }, false},
        {"offset of an unknown layer", [](CGfxEnv& e) { return e.SetLayerOffset(5, 1, 1); }, false},
        {"offset of the default", [](CGfxEnv& e) { return e.SetLayerOffset(0, 1, 1); }, false},
        {"offset", [](CGfxEnv& e) { return e.SetLayerOffset(1, -1, 5); }, true},
        {"visible size", [](CGfxEnv& e) { return e.SetLayerVisibleSize(1, 500, 50); }, true},
        {"visible size of the default", [](CGfxEnv& e) { return e.SetLayerVisibleSize(0, 5, 5); }, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.change(env), c.expected) << c.name;
    // Only the three successful calls are announced: code 1 for the visibility, code 6 for both
    // the offset and the visible size. Refused or repeated changes leave no entry.
    EXPECT_EQ(env.changes, (Calls{"1 1", "1 6", "1 6"}));
    LayerInfo_t layer;
    ASSERT_TRUE(env.GetLayerInfo(1, layer));
    EXPECT_FALSE(layer.bVisible);
    // The offset -1 was raised to 0, while 5 was taken as given. Likewise the visible width 500 is
    // cut to the layer's 320, and the height 50 fits.
    EXPECT_EQ(layer.iOffsetX, 0);
    EXPECT_EQ(layer.iOffsetY, 5);
    EXPECT_EQ(layer.uiVisibleWidth, 320u);
    EXPECT_EQ(layer.uiVisibleHeight, 50u);
}

TEST_F(GfxEnvTest, ALayerKeepsItsFirstObjectAndFollowsIt)
{
    ASSERT_TRUE(env.AddLayer(Layer(2)));
    CGUIObject first(nullptr, 12.9f, 7.1f, 10.0f, 10.0f, 0);
    CGUIObject second(nullptr, 1.0f, 1.0f, 10.0f, 10.0f, 0);
    env.SetObjectForLayerID(2, &first);
    env.SetObjectForLayerID(2, &second);
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"ERROR: CGfxEnv::SetObjectForLayerID: already registered object for layer-id: 2\n"});
    // The default layer takes no object, so its pointer is still null when it is read below.
    env.SetObjectForLayerID(0, &second);
    env.UpdateLayerPositions();
    LayerInfo_t layer;
    ASSERT_TRUE(env.GetLayerInfo(2, layer));
    EXPECT_EQ(layer.pObject, &first);
    // The fraction is dropped, not rounded: 12.9 becomes 12, and 7.1 becomes 7.
    EXPECT_EQ(layer.iX, 12);
    EXPECT_EQ(layer.iY, 7);
    ASSERT_TRUE(env.GetLayerInfo(0, layer));
    EXPECT_EQ(layer.pObject, nullptr);

    // Null clears the entry, even though a second object was turned away while the first was
    // registered.
    env.SetObjectForLayerID(2, nullptr);
    ASSERT_TRUE(env.GetLayerInfo(2, layer));
    EXPECT_EQ(layer.pObject, nullptr);
}

TEST(CGfxEnv, BytesPerPixelOfEveryFormatCode)
{
    struct Case
    {
        Qo_UInt32 uiFormat;
        int expected;
    };
    // The codes probe both sides of each group's end: 0x1000003 still has 1 byte, 0x1000004 is
    // unknown and gives 0. The leading digit is not always the byte count, as 0x2000004 has 3
    // bytes.
    const Case cases[] = {
        {0x1000000u, 1}, {0x1000003u, 1}, {0x1000004u, 0}, {0x2000000u, 2}, {0x2000003u, 2},
        {0x2000004u, 3}, {0x3000000u, 3}, {0x3000001u, 3}, {0x3000002u, 0}, {0x4000000u, 4},
        {0x4000004u, 4}, {0x4000005u, 0}, {0u, 0},         {0xFFFFFFFFu, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGfxEnv::BytesPerPixelOfFormat(c.uiFormat), c.expected) << std::hex << c.uiFormat;
}

TEST(CGfxEnv, DeleteInstanceDeletesTheRegisteredEnvironment)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Removes an environment that may be registered already, so that the null environment is the
    // one the checks below see.
    pRegistry->DeleteGfxEnv();
    pRegistry->SetGfxEnv(new CGfxEnvNull());
    EXPECT_TRUE(pRegistry->GetGfxEnv()->IsNullEnvironment());
    CGfxEnv::DeleteInstance();
    EXPECT_FALSE(pRegistry->HasGfxEnv());
}
}

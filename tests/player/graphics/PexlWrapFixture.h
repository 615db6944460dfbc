#ifndef PEXLWRAPFIXTURE_H
#define PEXLWRAPFIXTURE_H

// The player's software back end over memory screens that the test owns and
// reads: a plain environment whose main layer and further layers are byte
// blocks, and reference screens on which a test applies the renderer calls
// that the back end must make, to compare the pixels.

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "CGfxWrapPexl.h"
#include "LogCapture.h"

#include "core/Pexl.h"
#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The main layer's pixels, made before the environment that points at them.
struct MemoryEnvPixels
{
    MemoryEnvPixels(Qo_UInt32 uiBytes, Qo_UByte ubFill) : pixels(uiBytes, ubFill), apBuffers{pixels.data()} {}
    std::vector<Qo_UByte> pixels;
    void* apBuffers[1];
};

// A window-less environment over the test's memory; it records what the
// back end hands over at the end of a frame.
class MemoryEnv : private MemoryEnvPixels, public CGfxEnv
{
public:
    MemoryEnv(Qo_UInt32 uiColorFormat, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, Qo_UByte ubFill = 0x11)
        : MemoryEnvPixels(uiWidth * uiHeight * BytesPerPixelOfFormat(uiColorFormat), ubFill),
          CGfxEnv(SURFACE_MEMORY, uiColorFormat, uiWidth, uiHeight, 1, apBuffers, false)
    {
    }

    // A further layer over blocks of its own, all bytes the fill.
    void AddMemoryLayer(Qo_UInt32 uiID, Qo_UInt32 uiColorFormat, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                        Qo_UInt32 uiBufferCount, Qo_UByte ubFill = 0)
    {
        LayerInfo_t layer;
        layer.uiLayerID = uiID;
        layer.uiColorFormat = uiColorFormat;
        layer.uiBufferCount = uiBufferCount;
        layer.uiWidth = layer.uiLineWidth = layer.uiVisibleWidth = uiWidth;
        layer.uiHeight = layer.uiVisibleHeight = uiHeight;
        for (Qo_UInt32 i = 0; i < uiBufferCount; ++i)
        {
            layerPixels.emplace_back(new std::vector<Qo_UByte>(
                uiWidth * uiHeight * BytesPerPixelOfFormat(uiColorFormat), ubFill));
            layer.apBuffers[i] = layerPixels.back()->data();
        }
        AddLayer(layer);
    }
    LayerInfo_t* Layer(Qo_UInt32 uiID) { return FindLayer(uiID); }

    bool SetLayerBuffers(const LayerInfo_t& layer, void* pFront, void* pBack) override
    {
        handedOver.push_back({layer.uiLayerID, pFront, pBack});
        return CGfxEnv::SetLayerBuffers(layer, pFront, pBack);
    }

    Qo_UByte* MainPixels() { return pixels.data(); }

    struct HandOver_t
    {
        Qo_UInt32 uiLayerID;
        void* pFront;
        void* pBack;
    };
    std::vector<HandOver_t> handedOver;
    std::vector<std::unique_ptr<std::vector<Qo_UByte>>> layerPixels;
};

// A screen of the renderer over a block of its own, set up as the back end
// sets up its screens, for the pixels a renderer call gives.
class ReferenceScreen
{
public:
    ReferenceScreen(Qo_UInt32 uiPixelType, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, Qo_UByte ubFill = 0x11)
        : m_pLibrary(Pexl_Acquire()), pixels(uiWidth * uiHeight * Pexl_PixelType::BytesPerPixel(uiPixelType), ubFill)
    {
        void* pBlock = pixels.data();
        screen = m_pLibrary->CreateScreenOnMemory(uiPixelType, uiWidth, uiHeight, 1, &pBlock, 1);
        screen->SetCamera3D(1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1000.0f, 75.0f);
        Pexl_AttributeSet& attributes = screen->GetAttributes();
        attributes.SetInt(Pexl_AttributeSet::Color, screen->ColorFromRGB(255, 255, 255));
        attributes.SetInt(Pexl_AttributeSet::DrawFlag, 1);
        attributes.SetFloat(Pexl_AttributeSet::LineWidth, 1.0f);
        screen->Lock();
    }
    ~ReferenceScreen()
    {
        screen->Release();
        Pexl_Release();
    }
    ReferenceScreen(const ReferenceScreen&) = delete;
    ReferenceScreen& operator=(const ReferenceScreen&) = delete;

    // The colour state the back end's foreground colour gives.
    void SetColor(Qo_UByte a, Qo_UByte r, Qo_UByte g, Qo_UByte b)
    {
        Pexl_AttributeSet& attributes = screen->GetAttributes();
        attributes.SetInt(Pexl_AttributeSet::Color, screen->ColorFromARGB(a, r, g, b));
        attributes.SetInt(Pexl_AttributeSet::Alpha, a);
        attributes.SetInt(Pexl_AttributeSet::AlphaEnabled, a != 255 ? 1u : 0u);
    }

private:
    Pexl* m_pLibrary;

public:
    std::vector<Qo_UByte> pixels;
    Pexl_Screen* screen = nullptr;
};

// The back end over a memory environment, with the log captured.
class PexlWrapTest : public ::testing::Test
{
protected:
    void SetUp() override { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log); }
    void TearDown() override
    {
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    }

    // The environment must outlive the back end (TearDown deletes it).
    CGfxWrapPexl* Create(MemoryEnv& env)
    {
        EXPECT_TRUE(CGfxWrapPexl::CreateInstance(&env));
        auto* pWrap = static_cast<CGfxWrapPexl*>(CGUIComponentRegistry::GetInstance()->GetGfxWrap());
        // Drawing outside a redraw cycle: the whole screen is the area.
        pWrap->SetRefreshArea(0.0f, 0.0f, static_cast<float>(env.GetWindowWidth()),
                              static_cast<float>(env.GetWindowHeight()));
        return pWrap;
    }

    LogCapture log;
};

inline Qo_UInt32 Pixel32(const Qo_UByte* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiX, Qo_UInt32 uiY)
{
    Qo_UInt32 uiValue = 0;
    std::memcpy(&uiValue, pPixels + (uiY * uiWidth + uiX) * 4, 4);
    return uiValue;
}

// A layer at (3, 2) shown from its column 1 on, 2 x 3 pixels: merged, it
// covers x 4 and 5, y 2 to 4.
inline void ShowPartOfLayer(LayerInfo_t& layer)
{
    layer.iX = 3;
    layer.iY = 2;
    layer.iOffsetX = 1;
    layer.uiVisibleWidth = 2;
    layer.uiVisibleHeight = 3;
}

inline bool InShownPartOfLayer(Qo_UInt32 uiX, Qo_UInt32 uiY)
{
    return uiX >= 4 && uiX < 6 && uiY >= 2 && uiY < 5;
}

inline Qo_UInt16 Pixel16(const Qo_UByte* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiX, Qo_UInt32 uiY)
{
    Qo_UInt16 uiValue = 0;
    std::memcpy(&uiValue, pPixels + (uiY * uiWidth + uiX) * 2, 2);
    return uiValue;
}

#endif

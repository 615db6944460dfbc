#include "CGfxWrapPexl.h"

#include "CFntWrapFreeType.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "CGfxEnvWin.h"

#include "core/Pexl.h"
#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "decoders/Pexl_DecoderRegistry.h"

#include <memory>

namespace
{
void LogError(const char* pMessage)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", pMessage, "", "");
}

[[noreturn]] void Fail(const char* pMessage)
{
    LogError(pMessage);
    throw CGUIException();
}

// The camera every screen starts with: the wrapper's resolution is 72 dots
// both ways, so the aspect is 1.
constexpr float CAMERA_NEAR = 1.0f;
constexpr float CAMERA_FAR = 1000.0f;
constexpr float CAMERA_FIELD_OF_VIEW = 75.0f;
} // namespace

// --- creation ---------------------------------------------------------------------------

bool CGfxWrapPexl::CreateInstance(CGfxEnv* pEnv)
{
    if (pEnv == nullptr)
    {
        LogError("no valid GfxEnv.\n");
        return false;
    }
    if (CGUIComponentRegistry::GetInstance()->HasGfxWrap())
        return false;
    // The base registers the wrapper; should the set-up fail, deleting it
    // clears the entry again.
    std::unique_ptr<CGfxWrapPexl> pWrap(new CGfxWrapPexl(pEnv));
    pWrap->Init();
    pWrap->CreateScreen();
    CGUIComponentRegistry::GetInstance()->SetGfxWrap(pWrap.release());
    return true;
}

bool CGfxWrapPexl::CreateFntWrap(unsigned uiCacheBytes, unsigned uiMaxFaces, unsigned uiMaxSizes)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasFntWrap())
        return false;
    pRegistry->SetFntWrap(new CFntWrapFreeType(uiCacheBytes, uiMaxFaces, uiMaxSizes));
    return true;
}

Qo_UInt32 CGfxWrapPexl::PixelTypeOfColorFormat(Qo_UInt32 uiColorFormat)
{
    if (uiColorFormat == 0x1000002u)
        return Pexl_PixelType::A8;
    if (uiColorFormat == 0x2000000u)
        return Pexl_PixelType::RGB565;
    if (uiColorFormat == 0x3000000u || uiColorFormat == 0x4000004u)
        return Pexl_PixelType::RGB32;
    if (uiColorFormat >= 0x4000000u && uiColorFormat <= 0x4000003u)
        return Pexl_PixelType::ARGB32;
    return 0;
}

CGfxWrapPexl::CGfxWrapPexl(CGfxEnv* pEnv)
    : m_pLibrary(nullptr), m_pCurrentScreen(nullptr), m_bLayersCreated(false), m_iCurrentLayerIndex(-1)
{
    m_pEnv = pEnv;
    const Qo_UByte ubBits = pEnv->GetBitsPerPixel();
    m_uiImageColorFormat = ubBits == 8 ? 0x1000002u : (ubBits == 16 ? 0x2000000u : 0x4000003u);
    m_Name = "Pexl";
}

CGfxWrapPexl::~CGfxWrapPexl()
{
    ReleaseScreens();
    if (m_pLibrary != nullptr)
    {
        Pexl_DestroyDecoders();
        Pexl_Release();
    }
}

bool CGfxWrapPexl::Init()
{
    m_pLibrary = Pexl_Acquire();
    if (m_pLibrary == nullptr)
        Fail("CGfxWrapPexl::Init: Could not initialize Pexl library.\n");
    Pexl_CreateDecoders();
    return true;
}

// --- screens ------------------------------------------------------------------------------

void CGfxWrapPexl::CreateScreen()
{
    if (m_bLayersCreated)
        return;
    m_uiPhysicalWidth = m_pEnv->GetWindowWidth();
    m_uiPhysicalHeight = m_pEnv->GetWindowHeight();
    m_pEnv->SetGfxWrap(this);
    const Qo_UInt32 uiCount = m_pEnv->GetLayerCount();
    m_iCurrentLayerIndex = 0;
    if (uiCount == 0)
        Fail("CGfxWrapPexl::CreateScreen: Could not create screen.\n");
    m_Layers.assign(uiCount, LayerEntry_t());
    m_bLayersCreated = true;

    LayerInfo_t layer;
    if (m_pEnv->GetLayerInfoByIndex(0, layer))
        CreateLayerScreen(0, static_cast<Qo_Int32>(layer.uiLayerID),
                          PixelTypeOfColorFormat(m_pEnv->GetColorFormat()), layer.uiLineWidth, layer.uiHeight,
                          layer.uiBufferCount, m_pEnv->GetBuffers());
    CreatePlatformScreen();
}

void CGfxWrapPexl::CreateLayerScreen(Qo_UInt32 uiIndex, Qo_Int32 iLayerID, Qo_UInt32 uiPixelType,
                                     Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, Qo_UInt32 uiBufferCount,
                                     void* const* ppBuffers)
{
    if (ppBuffers == nullptr)
        Fail("CGfxWrapPexl::CreateScreen: Neither Pexl_DEFAULT_BITMAP_TYPE is defined nor CreateScreen() is "
             "implemented. Screen cannot be created.\n");
    Pexl_Screen* pScreen = m_pLibrary->CreateScreenOnMemory(uiPixelType, uiWidth, uiHeight, uiBufferCount, ppBuffers,
                                                            ppBuffers[0] != nullptr ? 1 : 0);
    if (pScreen != nullptr)
        SetUpScreen(pScreen);
    m_Layers[uiIndex] = LayerEntry_t{iLayerID, uiBufferCount, pScreen};
}

void CGfxWrapPexl::SetUpScreen(Pexl_Screen* pScreen)
{
    const float fAspect = static_cast<float>(GetResolutionX()) / static_cast<float>(GetResolutionY());
    pScreen->SetCamera3D(fAspect, 1.0f, 1.0f, 0.0f, 0.0f, CAMERA_NEAR, CAMERA_FAR, CAMERA_FIELD_OF_VIEW);
    Pexl_AttributeSet& attributes = pScreen->GetAttributes();
    attributes.SetInt(Pexl_AttributeSet::Color, pScreen->ColorFromRGB(255, 255, 255));
    attributes.SetInt(Pexl_AttributeSet::DrawFlag, 1);
    attributes.SetFloat(Pexl_AttributeSet::LineWidth, m_fLineWidth);
}

void CGfxWrapPexl::CreatePlatformScreen()
{
    Pexl_Screen* pScreen = m_Layers.empty() ? nullptr : m_Layers[static_cast<size_t>(m_iCurrentLayerIndex)].pScreen;
    if (pScreen == nullptr)
        Fail("CGfxWrapPexlwin::CreateScreen: Could not create Pexl screen.\n");
    pScreen->Lock();
    m_pCurrentScreen = pScreen;
}

void CGfxWrapPexl::ReleaseScreens()
{
    for (LayerEntry_t& entry : m_Layers)
    {
        if (entry.pScreen != nullptr)
            entry.pScreen->Release();
        entry = LayerEntry_t();
    }
    m_Layers.clear();
    m_pCurrentScreen = nullptr;
    m_bLayersCreated = false;
}

Qo_UInt32 CGfxWrapPexl::GetVirtualScreenWidth() { return m_uiPhysicalWidth; }
Qo_UInt32 CGfxWrapPexl::GetVirtualScreenHeight() { return m_uiPhysicalHeight; }
Qo_UInt32 CGfxWrapPexl::GetPhysicalScreenWidth() { return m_uiPhysicalWidth; }
Qo_UInt32 CGfxWrapPexl::GetPhysicalScreenHeight() { return m_uiPhysicalHeight; }

// --- the end of a pass ----------------------------------------------------------------------

void CGfxWrapPexl::PresentArea(int iPosition)
{
    if ((iPosition != 0 && iPosition != 3) || !m_RefreshArea.valid || m_iCurrentLayerIndex == -1)
        return;
    Pexl_Screen* pScreen = m_Layers.empty() ? nullptr : m_Layers.front().pScreen;
    if (pScreen == nullptr)
        return;
    pScreen->Unlock(0, 0, 0, 0);
    pScreen->SwapBuffers(0);
    pScreen->Lock();
    CGfxEnvWin* pWindowEnv = dynamic_cast<CGfxEnvWin*>(m_pEnv);
    if (pWindowEnv != nullptr)
        pWindowEnv->FlipScreen();
}

// --- drawing: the screen is shown, nothing is drawn on it yet -------------------------------

void CGfxWrapPexl::LineImpl(const float&, const float&, const float&, const float&) {}
void CGfxWrapPexl::RectImpl(const float&, const float&, const float&, const float&) {}
void CGfxWrapPexl::FilledRectImpl(const float&, const float&, const float&, const float&) {}
void CGfxWrapPexl::EllipseImpl(const float&, const float&, const float&, const float&, const bool&) {}
void CGfxWrapPexl::ArcImpl(const float&, const float&, const float&, const float&, const float&, const float&,
                           const float&, const bool&)
{
}
void CGfxWrapPexl::RingImpl(const float&, const float&, const float&, const float&, const float&, const float&,
                            const float&, const float&, const bool&)
{
}
void CGfxWrapPexl::PolygonImpl(const float*, Qo_UInt32, const bool&) {}

void CGfxWrapPexl::SetCliprect(const CGUIRect& clip)
{
    StoreCliprect(clip);
}

void CGfxWrapPexl::DrawGlyph(const CGUIImageData&, const float&, const float&) {}

void CGfxWrapPexl::SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                          const Qo_UByte& ubAlpha)
{
    m_uiForegroundColor = static_cast<Qo_UInt32>(ubAlpha) << 24 | static_cast<Qo_UInt32>(ubRed) << 16 |
                          static_cast<Qo_UInt32>(ubGreen) << 8 | ubBlue;
}

// --- images: none are loaded yet ---------------------------------------------------------------

bool CGfxWrapPexl::ImageExists(ImageResource_t) { return false; }
void CGfxWrapPexl::LoadImgFromMemoryImpl(void*, const Qo_UInt32&, const Qo_UInt32&, const Qo_UInt32&,
                                         const ImageResource_t&)
{
}
bool CGfxWrapPexl::LoadImgImpl(const Qo_String&, const ImageResource_t&) { return false; }
Qo_UInt32 CGfxWrapPexl::GetImageSize(const ImageResource_t&) { return 0; }
Qo_UInt32 CGfxWrapPexl::GetImgWidthImpl(const ImageResource_t&) { return 0; }
Qo_UInt32 CGfxWrapPexl::GetImgHeightImpl(const ImageResource_t&) { return 0; }
void CGfxWrapPexl::BlitImgExtImpl(const ImageResource_t&, const Qo_UInt32&, const Qo_UInt32&, const Qo_UInt32&,
                                  const Qo_UInt32&, const float&, const float&, const float&, const float&,
                                  const Qo_UByte&, const float&, const float&, const float&)
{
}

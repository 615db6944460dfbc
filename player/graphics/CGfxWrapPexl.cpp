/*
 * Drives the Pexl renderer for the GUI: it makes one screen per layer and draws lines, shapes,
 * glyphs and images on the current target. CreateInstance runs Init and then CreateScreen, since
 * the screens are made through the library that Init acquires, and registers the wrapper once both
 * have succeeded. Drawing goes to m_pCurrentScreen, which ActivateLayer points at a layer's screen
 * or at the texture of the bitmap plane being rendered into. The foreground colour is kept as
 * packed ARGB and also copied into the screens' attributes, which the blended fills read.
 * PresentArea ends a pass by merging the layers if the environment asks for it, swapping buffers
 * and handing the pixels to the environment. Images sit in slots indexed by their shifted id, and
 * a slot's entry releases the bitmaps it owns.
 */
#include "CGfxWrapPexl.h"

#include "CFntWrapRuneSet.h"
#include "CGUI.h"
#include "CGUIBitmapPlane_Pexl.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageData.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "CGfxEnvWin.h"
#include "CPexlResourceFile.h"

#include "Qo_Angles.h"
#include "core/Pexl.h"
#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "core/Pexl_Trunc.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_ImageLoader.h"
#include "decoders/Pexl_ImageRecord.h"
#include "paint/Pexl_Texture.h"
#include "primitives/Pexl_Primitive.h"
#include "primitives/Pexl_Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
[[noreturn]] void Fail(const char* pMessage)
{
    // The message is logged before the throw because the exception carries no text of its own.
    LogError(pMessage);
    throw CGUIException();
}

// The camera every screen starts with and gets again when the target's
// size changes.
constexpr float SCREEN_CAMERA_NEAR = 1.0f;
constexpr float SCREEN_CAMERA_FAR = 1000.0f;
constexpr float CAMERA_FIELD_OF_VIEW = 75.0f;

// Segments of the shapes: the whole ellipse, and arcs and rings.
constexpr Qo_UInt32 ELLIPSE_SEGMENTS = 64;
constexpr Qo_UInt32 ARC_SEGMENTS = 32;

// The primitive rasteriser's modes (antialiased with the kind in the low
// bits): outlines and fills of arcs and rings, of whole ellipses.
constexpr Qo_UInt32 DRAW_ARC_OUTLINE = 0x10002;
constexpr Qo_UInt32 DRAW_ELLIPSE_OUTLINE = 0x10003;
constexpr Qo_UInt32 DRAW_ARC_FILL = 0x10004;
constexpr Qo_UInt32 DRAW_ELLIPSE_FILL = 0x10005;


// Tells whether pixels of this type store alpha. FilledRectImpl needs it to decide whether writing
// transparent black has a visible meaning on the target.
bool HasOwnAlpha(Qo_UInt32 uiPixelType)
{
    return uiPixelType == Pexl_PixelType::ARGB32 || uiPixelType == Pexl_PixelType::A8 ||
           uiPixelType == Pexl_PixelType::ARGB4444;
}

// A float dimension of a rectangle as whole pixels, never negative.
Qo_Int32 WholeSide(float fFrom, float fTo)
{
    // The difference is truncated, not the two edges: from 10.6 to 20.4 gives 9.8 and so 9 pixels,
    // while truncating the edges first would give 10. A reversed rectangle gives 0.
    return Pexl_Trunc(std::max(0.0f, fTo - fFrom));
}

Qo_UByte Scaled(Qo_UByte ubChannel, float fFactor)
{
    // The product is cut to whole steps, so 255 at a factor of 0.5 becomes 127. The factor has to
    // stay between 0 and 1, because the cast to a byte would wrap a larger product instead of
    // limiting it.
    return static_cast<Qo_UByte>(Pexl_Trunc(static_cast<float>(ubChannel) * fFactor));
}
} // namespace

// --- the glyph bitmap -------------------------------------------------------------------------

// A bitmap over memory the renderer did not allocate, re-pointed before each
// use: the coverage of one glyph as an A8 blit source. It draws nothing
// itself.
class CGfxWrapPexl::CModifyableBitmap : public Pexl_Bitmap
{
public:
    static constexpr uint8_t FOREIGN_MEMORY = 2;

    // Starts as an empty bitmap without pixels; Wrap has to be called before it serves as a blit
    // source.
    CModifyableBitmap() : Pexl_Bitmap(0, 0, FOREIGN_MEMORY) {}
    ~CModifyableBitmap() override = default;

    // The wrapper owns it; releasing it through the renderer does nothing.
    void Release() override {}
    uint8_t* Lock() override
    {
        // There is nothing to map or fetch, because the pixels are ordinary memory given to Wrap;
        // the flag merely records the state.
        m_locked = 1;
        return m_pixels;
    }
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override { m_locked = 0; }

    // Stores the pointer without copying, so the pixels must outlive the blit that follows. The
    // stride is in bytes, which for A8 equals the number of pixels in a row.
    void Wrap(uint32_t uiPixelType, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiStride, uint8_t* pPixels)
    {
        m_pixelType = uiPixelType;
        m_width = uiWidth;
        m_height = uiHeight;
        m_stride = uiStride;
        m_pixels = pPixels;
        // The clip is inclusive: a glyph of 8 by 12 pixels gets (0, 0, 7, 11). It has to be
        // renewed here because the previous glyph may have had another size.
        SetClipRect(0, 0, static_cast<int32_t>(uiWidth) - 1, static_cast<int32_t>(uiHeight) - 1);
    }
};

// --- image entries ------------------------------------------------------------------------------

CGfxWrapPexl::ImageEntry_t::~ImageEntry_t()
{
    // An entry that does not own its bitmaps leaves them alone, so whoever does own them must
    // release them.
    if (!bOwned)
        return;
    // Either pointer can be null: an image without a separate mask has no alpha bitmap, and a
    // failed load has no colour bitmap.
    if (pAlpha != nullptr)
        pAlpha->Release();
    if (pColor != nullptr)
        pColor->Release();
}

// --- creation -------------------------------------------------------------------------------------

bool CGfxWrapPexl::CreateInstance(CGfxEnv* pEnv)
{
    if (pEnv == nullptr)
    {
        LogError("no valid GfxEnv.\n");
        return false;
    }
    // A second wrapper is refused before one is constructed, because the base constructor would
    // already touch the registry.
    if (CGUIComponentRegistry::GetInstance()->HasGfxWrap())
        return false;
    // The base registers the wrapper; should the set-up fail, deleting it
    // clears the entry again.
    std::unique_ptr<CGfxWrapPexl> pWrap(new CGfxWrapPexl(pEnv));
    // Both calls report failure by throwing, and the unique_ptr then deletes the half-built
    // wrapper on the way out. Init comes first because CreateScreen uses the library pointer it
    // sets.
    pWrap->Init();
    pWrap->CreateScreen();
    // From here the registry holds the wrapper; release() gives up the local ownership so that it
    // is not deleted at the end of this function.
    CGUIComponentRegistry::GetInstance()->SetGfxWrap(pWrap.release());
    return true;
}

bool CGfxWrapPexl::CreateFntWrap(unsigned uiCacheBytes, unsigned uiMaxFaces, unsigned uiMaxSizes)
{
    // Works like CreateInstance: an existing font wrapper is kept and the call returns false, so
    // the cache limits of a later call have no effect.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasFntWrap())
        return false;
    pRegistry->SetFntWrap(new CFntWrapRuneSet(uiCacheBytes, uiMaxFaces, uiMaxSizes));
    return true;
}

// Maps the environment's colour format codes to renderer pixel types. An unknown code gives 0,
// which LoadImgFromMemoryImpl takes as a format it cannot load.
Qo_UInt32 CGfxWrapPexl::PixelTypeOfColorFormat(Qo_UInt32 uiColorFormat)
{
    if (uiColorFormat == 0x1000002u)
        return Pexl_PixelType::A8;
    if (uiColorFormat == 0x2000000u)
        return Pexl_PixelType::RGB565;
    // 0x4000004 lies directly after the ARGB range tested below but has no alpha, so it belongs
    // with the RGB32 formats. Widening that range would give such images an alpha channel.
    if (uiColorFormat == 0x3000000u || uiColorFormat == 0x4000004u)
        return Pexl_PixelType::RGB32;
    if (uiColorFormat >= 0x4000000u && uiColorFormat <= 0x4000003u)
        return Pexl_PixelType::ARGB32;
    return 0;
}

CGfxWrapPexl::CGfxWrapPexl(CGfxEnv* pEnv)
    : m_pLibrary(nullptr), m_pCurrentScreen(nullptr), m_bLayersCreated(false), m_iCurrentLayerIndex(-1),
      m_bFractionalPositions(false), m_uiBlitFlags(FILTERED_BLITS), m_pGlyphBitmap(new CModifyableBitmap()),
      m_bClipEmpty(false)
{
    // The environment is dereferenced on the next line, so it must not be null; CreateInstance
    // checks that beforehand.
    m_pEnv = pEnv;
    const Qo_UByte ubBits = pEnv->GetBitsPerPixel();
    // Chooses a default image format that fits the display depth: 8 bits leads to A8 and 16 bits
    // to RGB565 in PixelTypeOfColorFormat, and other depths to ARGB32.
    m_uiImageColorFormat = ubBits == 8 ? 0x1000002u : (ubBits == 16 ? 0x2000000u : 0x4000003u);
    m_Name = "Pexl";
}

CGfxWrapPexl::~CGfxWrapPexl()
{
    // The bitmaps before their screens, the screens before the renderer's
    // last reference.
    m_Images.clear();
    m_pGlyphBitmap.reset();
    ReleaseScreens();
    // The pointer is still null when Init could not acquire the library. In that case no decoders
    // were created and there is no reference to give back.
    if (m_pLibrary != nullptr)
    {
        Pexl_DestroyDecoders();
        Pexl_Release();
    }
}

bool CGfxWrapPexl::Init()
{
    // Clearing before resizing drops entries from an earlier call; resizing alone would keep them
    // in their slots.
    m_Images.clear();
    m_Images.resize(m_uiImageCount);
    m_pLibrary = Pexl_Acquire();
    if (m_pLibrary == nullptr)
        Fail("CGfxWrapPexl::Init: Could not initialize Pexl library.\n");
    m_bFractionalPositions = false;
    // The decoders need the acquired library, so they are created after the null check. The
    // destructor takes them down in the reverse order.
    Pexl_CreateDecoders();
    return true;
}

// --- screens --------------------------------------------------------------------------------------

void CGfxWrapPexl::CreateScreen()
{
    // Makes a repeated call harmless; ReleaseScreens resets the flag, after which the screens can
    // be created again.
    if (m_bLayersCreated)
        return;
    // The physical size must be set before a screen is set up, because the cameras take their
    // aspect from it while no bitmap plane is active.
    m_uiPhysicalWidth = m_pEnv->GetWindowWidth();
    m_uiPhysicalHeight = m_pEnv->GetWindowHeight();
    m_pEnv->SetGfxWrap(this);
    const Qo_UInt32 uiCount = m_pEnv->GetLayerCount();
    m_iCurrentLayerIndex = 0;
    if (uiCount == 0)
        Fail("CGfxWrapPexl::CreateScreen: Could not create screen.\n");
    // One entry per layer is put in place first, so that a layer skipped below still has its slot
    // and m_Layers keeps the environment's index order. Index 0 is the main layer throughout this
    // class.
    m_Layers.assign(uiCount, LayerEntry_t());
    m_bLayersCreated = true;

    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        LayerInfo_t layer;
        if (!m_pEnv->GetLayerInfoByIndex(i, layer))
            continue;
        if (i == 0)
        {
            // The main layer draws into the environment's own screen.
            CreateLayerScreen(i, layer, PixelTypeOfColorFormat(m_pEnv->GetColorFormat()), layer.uiBufferCount,
                              m_pEnv->GetBuffers());
            continue;
        }
        // Filled by the environment with the layer's buffers; the array's size is the upper limit
        // on what it may write.
        void* apSurfaces[LayerInfo_t::MAX_BUFFERS] = {nullptr, nullptr, nullptr, nullptr};
        const Qo_UInt32 uiSurfaces = m_pEnv->GetLayerSurfaces(layer.uiLayerID, apSurfaces);
        const Qo_UInt32 uiPixelType = PixelTypeOfColorFormat(layer.uiColorFormat);
        // The line width can exceed the layer's width when rows are padded. The screen takes the
        // larger value so that its rows line up with the memory: 800 pixels in lines of 832 make a
        // screen 832 wide.
        const Qo_UInt32 uiWidth = std::max(layer.uiWidth, layer.uiLineWidth);
        // Without buffers of its own the layer's screen gets library memory.
        Pexl_Screen* pScreen =
            uiSurfaces != 0
                ? m_pLibrary->CreateScreenOnMemory(uiPixelType, uiWidth, layer.uiHeight, uiSurfaces, apSurfaces, 1)
                : m_pLibrary->CreateScreen(0, uiPixelType, uiWidth, layer.uiHeight,
                                           std::max<Qo_UInt32>(layer.uiBufferCount, 1), 0);
        if (pScreen != nullptr)
            SetUpScreen(pScreen);
        m_Layers[i] = LayerEntry_t{static_cast<Qo_Int32>(layer.uiLayerID), uiSurfaces != 0 ? uiSurfaces : 1,
                                   pScreen};
    }
    // Replaces the aspect that SetUpScreen took from the resolution with that of the virtual
    // screen, now that the layer screens exist.
    UpdateCameras();
    m_pEnv->ActivateLayer(static_cast<Qo_UInt32>(m_Layers.front().iLayerID), false);
    // Comes last because it selects and locks the screen of the current layer, which must be in
    // m_Layers by then.
    CreatePlatformScreen();
}

void CGfxWrapPexl::CreateLayerScreen(Qo_UInt32 uiIndex, const LayerInfo_t& layer, Qo_UInt32 uiPixelType,
                                     Qo_UInt32 uiBufferCount, void* const* ppBuffers)
{
    if (ppBuffers == nullptr)
        Fail("CGfxWrapPexl::CreateScreen: Neither Pexl_DEFAULT_BITMAP_TYPE is defined nor CreateScreen() is "
             "implemented. Screen cannot be created.\n");
    // Same rule as for the other layers: padded lines widen the screen so that its rows match the
    // buffers' rows.
    const Qo_UInt32 uiWidth = std::max(layer.uiWidth, layer.uiLineWidth);
    Pexl_Screen* pScreen = m_pLibrary->CreateScreenOnMemory(uiPixelType, uiWidth, layer.uiHeight, uiBufferCount,
                                                            ppBuffers, ppBuffers[0] != nullptr ? 1 : 0);
    if (pScreen != nullptr)
        SetUpScreen(pScreen);
    // The entry is stored even when pScreen is null. For the main layer CreatePlatformScreen then
    // fails with an exception; loops over the layers test the pointer.
    m_Layers[uiIndex] = LayerEntry_t{static_cast<Qo_Int32>(layer.uiLayerID), uiBufferCount, pScreen};
}

void CGfxWrapPexl::SetUpScreen(Pexl_Screen* pScreen)
{
    // The resolution's height must not be zero here. The integers are converted before dividing,
    // as 800 / 480 would otherwise give 1 instead of about 1.67.
    const float fAspect = static_cast<float>(GetResolutionX()) / static_cast<float>(GetResolutionY());
    pScreen->SetCamera3D(fAspect, 1.0f, 1.0f, 0.0f, 0.0f, SCREEN_CAMERA_NEAR, SCREEN_CAMERA_FAR, CAMERA_FIELD_OF_VIEW);
    Pexl_AttributeSet& attributes = pScreen->GetAttributes();
    // Initial drawing state of a new screen: opaque white, the draw flag on and the line width
    // currently in force, so that a screen made later agrees with what SetLineWidth set before.
    attributes.SetInt(Pexl_AttributeSet::Color, pScreen->ColorFromRGB(255, 255, 255));
    attributes.SetInt(Pexl_AttributeSet::DrawFlag, 1);
    attributes.SetFloat(Pexl_AttributeSet::LineWidth, m_fLineWidth);
}

void CGfxWrapPexl::CreatePlatformScreen()
{
    // Without a usable current index the result is null, and the check below turns that into the
    // same failure as a screen that could not be made.
    Pexl_Screen* pScreen = m_iCurrentLayerIndex < 0 || m_Layers.empty()
                               ? nullptr
                               : m_Layers[static_cast<size_t>(m_iCurrentLayerIndex)].pScreen;
    if (pScreen == nullptr)
        Fail("CGfxWrapPexlwin::CreateScreen: Could not create Pexl screen.\n");
    UpdateCameras();
    // The screen stays locked while the GUI draws. EndFrameOfLayer unlocks it to swap the buffers
    // and locks it again for the next frame.
    pScreen->Lock();
    m_pCurrentScreen = pScreen;
}

void CGfxWrapPexl::UpdateCameras()
{
    // The size is that of the active bitmap plane if there is one, so this has to run again
    // whenever a plane is left. A height of zero keeps the old cameras, as it would otherwise be a
    // divisor.
    const Qo_UInt32 uiHeight = GetVirtualScreenHeight();
    if (uiHeight == 0)
        return;
    const float fAspect = static_cast<float>(GetVirtualScreenWidth()) / static_cast<float>(uiHeight);
    for (const LayerEntry_t& entry : m_Layers)
        if (entry.pScreen != nullptr)
            entry.pScreen->SetCamera3D(fAspect, 1.0f, 1.0f, 0.0f, 0.0f, SCREEN_CAMERA_NEAR, SCREEN_CAMERA_FAR,
                                       CAMERA_FIELD_OF_VIEW);
}

void CGfxWrapPexl::ReleaseScreens()
{
    // Each entry is reset after its screen is released, so that no released pointer remains, and
    // m_pCurrentScreen is cleared because it may point to one of those screens.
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

Qo_UInt32 CGfxWrapPexl::GetVirtualScreenWidth()
{
    // While a plane is being rendered into, its size stands in for the screen's. A negative width
    // is raised to 0 before the cast, since converting a negative float to an unsigned integer is
    // undefined in C++.
    if (GetActiveBitmapPlane() != 0)
        return static_cast<Qo_UInt32>(std::max(0.0f, GetBitmapPlane(GetActiveBitmapPlane())->GetWidth()));
    return m_uiPhysicalWidth;
}

Qo_UInt32 CGfxWrapPexl::GetVirtualScreenHeight()
{
    // Follows the same rule as the width. The result may be 0, which UpdateCameras checks before
    // dividing.
    if (GetActiveBitmapPlane() != 0)
        return static_cast<Qo_UInt32>(std::max(0.0f, GetBitmapPlane(GetActiveBitmapPlane())->GetHeight()));
    return m_uiPhysicalHeight;
}

CGUIBitmapPlane* CGfxWrapPexl::NewBitmapPlane(Qo_UInt32 uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                              const float& fHeight)
{
    // The plane keeps a reference to this wrapper, so it must not outlive it.
    return new CGUIBitmapPlane_Pexl(*this, uiPlaneID, pObject, fWidth, fHeight);
}

bool CGfxWrapPexl::DeactivateBitmapPlane()
{
    // With no plane active nothing changes, neither the drawing target nor the cameras.
    if (GetActiveBitmapPlane() == 0)
        return false;
    // Before the base restores the clip, which it sets on the drawing target.
    if (!m_Layers.empty() && m_Layers.front().pScreen != nullptr)
        m_pCurrentScreen = m_Layers.front().pScreen;
    // The cameras are updated after the base call because their aspect depends on whether a plane
    // is still active.
    const bool bResult = CGfxWrap::DeactivateBitmapPlane();
    UpdateCameras();
    return bResult;
}

Qo_UInt32 CGfxWrapPexl::GetPhysicalScreenWidth() { return m_uiPhysicalWidth; }
Qo_UInt32 CGfxWrapPexl::GetPhysicalScreenHeight() { return m_uiPhysicalHeight; }

void CGfxWrapPexl::ActivateLayer(Qo_UInt32 uiLayerID)
{
    // Looks the layer up by id, not by index. The first match ends the search, and an unknown id
    // leaves the drawing target as it is. The current layer index is not touched.
    for (size_t i = 0; i < m_Layers.size(); ++i)
    {
        const LayerEntry_t& entry = m_Layers[i];
        if (static_cast<Qo_UInt32>(entry.iLayerID) != uiLayerID)
            continue;
        // While a plane is rendered into, the main layer's drawing is the
        // plane's: what follows a layer's content goes back into the plane,
        // not onto the screen.
        Pexl_Bitmap* pPlaneTarget = i == 0 ? ActivePlaneTarget() : nullptr;
        if (pPlaneTarget != nullptr)
            m_pCurrentScreen = pPlaneTarget;
        else if (entry.pScreen != nullptr)
            m_pCurrentScreen = entry.pScreen;
        return;
    }
}

Pexl_Bitmap* CGfxWrapPexl::ActivePlaneTarget()
{
    // Gives level 0 of the active plane's texture, or null when no plane is active or the plane
    // has no texture. ActivateLayer then falls back to the main layer's own screen.
    if (GetActiveBitmapPlane() == 0)
        return nullptr;
    const auto* pPlane = dynamic_cast<const CGUIBitmapPlane_Pexl*>(GetBitmapPlane(GetActiveBitmapPlane()));
    return pPlane != nullptr && pPlane->GetTexture() != nullptr ? pPlane->GetTexture()->GetLevel(0) : nullptr;
}

// --- drawing state ------------------------------------------------------------------------------

float CGfxWrapPexl::SetLineWidth(const float& fWidth)
{
    // The width is written to the layer screens as well as to the owner of the current target, so
    // a switch of layer needs no further update. The base call at the end supplies the return
    // value.
    for (const LayerEntry_t& entry : m_Layers)
        if (entry.pScreen != nullptr)
            entry.pScreen->GetAttributes().SetFloat(Pexl_AttributeSet::LineWidth, fWidth);
    if (Pexl_Screen* pTarget = DrawTargetScreen())
        pTarget->GetAttributes().SetFloat(Pexl_AttributeSet::LineWidth, fWidth);
    return CGfxWrap::SetLineWidth(fWidth);
}

void CGfxWrapPexl::SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                          const Qo_UByte& ubAlpha)
{
    // Packed as alpha, red, green, blue from the top byte down: alpha 128 with red 255, green 0
    // and blue 16 gives 0x80FF0010. DimmedColor and PlainColor take it apart by the same shifts.
    m_uiForegroundColor = static_cast<Qo_UInt32>(ubAlpha) << 24 | static_cast<Qo_UInt32>(ubRed) << 16 |
                          static_cast<Qo_UInt32>(ubGreen) << 8 | ubBlue;
    for (const LayerEntry_t& entry : m_Layers)
    {
        if (entry.pScreen == nullptr)
            continue;
        Pexl_AttributeSet& attributes = entry.pScreen->GetAttributes();
        // The colour is converted separately for each screen because layers can have different
        // pixel types.
        attributes.SetInt(Pexl_AttributeSet::Color, entry.pScreen->ColorFromARGB(ubAlpha, ubRed, ubGreen, ubBlue));
        attributes.SetInt(Pexl_AttributeSet::Alpha, ubAlpha);
        // Blending is switched off at full alpha, so opaque drawing skips it; other values, 0
        // included, switch it on.
        attributes.SetInt(Pexl_AttributeSet::AlphaEnabled, ubAlpha != 255 ? 1u : 0u);
    }
}

void CGfxWrapPexl::SetRenderOption(const bool& bOn)
{
    // The base records the option and the loop passes it on as the draw flag, the attribute that
    // SetUpScreen starts at 1.
    CGfxWrap::SetRenderOption(bOn);
    for (const LayerEntry_t& entry : m_Layers)
        if (entry.pScreen != nullptr)
            entry.pScreen->GetAttributes().SetInt(Pexl_AttributeSet::DrawFlag, bOn ? 1u : 0u);
}

void CGfxWrapPexl::SetImageFiltering(const bool& bOn)
{
    CGfxWrap::SetImageFiltering(bOn);
    // Takes effect with the next blit, since glyphs, images and layer merging read these flags at
    // the time they draw.
    m_uiBlitFlags = bOn ? FILTERED_BLITS : 0u;
}

Qo_UInt32 CGfxWrapPexl::DimmedColor() const
{
    // Multiplies red, green and blue by the current alpha factor and passes the foreground alpha
    // unscaled by this function. With a factor of 0.5 a red of 200 becomes 100. The casts to a
    // byte drop the higher channels left after the shift.
    const Qo_UInt32 uiColor = m_uiForegroundColor;
    const float fFactor = m_fCurrentAlphaFactor;
    return m_pCurrentScreen->ColorFromARGB(ForegroundAlpha(), Scaled(static_cast<Qo_UByte>(uiColor >> 16), fFactor),
                                           Scaled(static_cast<Qo_UByte>(uiColor >> 8), fFactor),
                                           Scaled(static_cast<Qo_UByte>(uiColor), fFactor));
}

Qo_UInt32 CGfxWrapPexl::PlainColor() const
{
    // The same conversion without dimming, for drawing that blends through the alpha attributes;
    // dimming the channels too would apply the fade twice.
    const Qo_UInt32 uiColor = m_uiForegroundColor;
    return m_pCurrentScreen->ColorFromARGB(ForegroundAlpha(), static_cast<Qo_UByte>(uiColor >> 16),
                                           static_cast<Qo_UByte>(uiColor >> 8), static_cast<Qo_UByte>(uiColor));
}

void CGfxWrapPexl::DimOutlineColor()
{
    // Primitives take their outline colour from the target's attributes rather than from an
    // argument, so the dimmed colour has to be placed there before they are drawn. At full alpha
    // the attribute already holds the right colour.
    if (ForegroundAlpha() == 255)
        return;
    if (Pexl_Screen* pTarget = DrawTargetScreen())
        pTarget->GetAttributes().SetInt(Pexl_AttributeSet::Color, DimmedColor());
}

Pexl_Screen* CGfxWrapPexl::DrawTargetScreen() const
{
    // A bitmap has no attributes or primitives of its own here; both go through the screen that
    // owns it. The result is null when there is no current target.
    return m_pCurrentScreen != nullptr ? m_pCurrentScreen->GetOwner() : nullptr;
}

// --- drawing ---------------------------------------------------------------------------------------

void CGfxWrapPexl::LineImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2)
{
    // Nothing is drawn at zero alpha or without a drawing target. The target check also protects
    // the uses of m_pCurrentScreen below.
    if (ForegroundAlpha() == 0 || DrawingTarget() == nullptr)
        return;
    const float afStart[2] = {fX1, fY1};
    const float afEnd[2] = {fX2, fY2};
    m_pCurrentScreen->Line(afStart, afEnd, DimmedColor(), Pexl_DrawFlags::Antialiased, m_fLineWidth, 0.0f);
}

void CGfxWrapPexl::RectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2)
{
    if (ForegroundAlpha() == 0)
        return;
    // Clockwise from the top-left, on the rectangle's last pixels.
    LineImpl(fX1, fY1, fX2 - 1.0f, fY1);
    // The right and bottom edges lie one pixel inside the exclusive bounds: a rectangle from 10 to
    // 20 has its right edge at x = 19. Neighbouring sides share their corner points.
    LineImpl(fX2 - 1.0f, fY1, fX2 - 1.0f, fY2 - 1.0f);
    LineImpl(fX2 - 1.0f, fY2 - 1.0f, fX1, fY2 - 1.0f);
    LineImpl(fX1, fY2 - 1.0f, fX1, fY1);
}

void CGfxWrapPexl::FilledRectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2)
{
    // Unlike the other shapes this one does not return at zero alpha, because a foreground of 0
    // can still erase pixels on a target that stores alpha.
    if (DrawingTarget() == nullptr)
        return;
    const Qo_Int32 iWidth = WholeSide(fX1, fX2);
    const Qo_Int32 iHeight = WholeSide(fY1, fY2);
    const Qo_Int32 iX = Pexl_Trunc(fX1);
    const Qo_Int32 iY = Pexl_Trunc(fY1);
    if (m_uiForegroundColor == 0)
    {
        // Transparent black makes the rectangle transparent where the screen
        // keeps alpha; elsewhere there is nothing to draw.
        if (HasOwnAlpha(m_pCurrentScreen->GetPixelType()))
            m_pCurrentScreen->FillRect(iWidth, iHeight, iX, iY, 0, Pexl_DrawFlags::OpaqueFill);
        return;
    }
    // An opaque rectangle is a plain fill on whole pixels. A translucent one keeps its fractional
    // corners and goes through the polygon fill.
    if (ForegroundAlpha() == 255)
    {
        m_pCurrentScreen->FillRect(iWidth, iHeight, iX, iY, m_uiForegroundColor, 0);
        return;
    }
    // Blended through the screen's alpha attributes.
    const float afCorners[8] = {fX1, fY1, fX2, fY1, fX2, fY2, fX1, fY2};
    m_pCurrentScreen->Polygon(afCorners, 4, PlainColor(), Pexl_DrawFlags::ColorKey);
}

void CGfxWrapPexl::DrawAndRelease(Pexl_Primitive* pPrimitive, Qo_UInt32 uiFlags)
{
    // Accepts the result of a shape builder as it comes: null means that there is nothing to draw.
    if (pPrimitive == nullptr)
        return;
    // Takes ownership before drawing, so the primitive is deleted however the function is left.
    // Callers must not use the pointer afterwards.
    std::unique_ptr<Pexl_Primitive> pOwned(pPrimitive);
    m_pCurrentScreen->DrawPrimitive(pPrimitive, uiFlags);
}

void CGfxWrapPexl::EllipseImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                               const bool& bFilled)
{
    if (ForegroundAlpha() == 0 || DrawingTarget() == nullptr)
        return;
    // A filled ellipse whose sides differ by less than a pixel is drawn as a circle, without
    // building a primitive. From (10, 10) to (30, 30.5) the centre is (20, 20.25) and the radius
    // 10, half the width.
    if (bFilled && std::fabs((fY2 - fY1) - (fX2 - fX1)) < 1.0f)
    {
        m_pCurrentScreen->FillCircle((fX1 + fX2) / 2.0f, (fY1 + fY2) / 2.0f, (fX2 - fX1) / 2.0f, PlainColor(),
                                     Pexl_DrawFlags::Antialiased | Pexl_DrawFlags::ColorKey);
        return;
    }
    // The far edges are moved to the last pixel inside the bounds, as in RectImpl, so that an
    // outline does not spill over the right and bottom sides.
    const float afRect[4] = {fX1, fY1, fX2 - 1.0f, fY2 - 1.0f};
    Pexl_Primitive* pEllipse = Pexl_BuildArc(DrawTargetScreen(), afRect, Pexl_ArcMode::Chord, ELLIPSE_SEGMENTS, 0.0f,
                                             360.0f, 0.0f, nullptr);
    // Must precede the drawing, since an outline takes its colour from the target's attributes.
    if (!bFilled)
        DimOutlineColor();
    DrawAndRelease(pEllipse, bFilled ? DRAW_ELLIPSE_FILL : DRAW_ELLIPSE_OUTLINE);
}

void CGfxWrapPexl::ArcImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                           const float& fStartAngle, const float& fEndAngle, const float& fRotation,
                           const bool& bFilled)
{
    if (ForegroundAlpha() == 0 || DrawingTarget() == nullptr)
        return;
    // The bounds are those of the whole ellipse of which the arc is a part, with the far edges on
    // the last pixels; the pie mode joins the arc's ends to the centre.
    const float afRect[4] = {fX1, fY1, fX2 - 1.0f, fY2 - 1.0f};
    Pexl_Primitive* pArc = Pexl_BuildArc(DrawTargetScreen(), afRect, Pexl_ArcMode::Pie, ARC_SEGMENTS, fStartAngle,
                                         fEndAngle, fRotation, nullptr);
    DimOutlineColor();
    DrawAndRelease(pArc, bFilled ? DRAW_ARC_FILL : DRAW_ARC_OUTLINE);
}

void CGfxWrapPexl::RingImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                            const float& fRingWidth, const float& fStartAngle, const float& fEndAngle,
                            const float& fRotation, const bool& bFilled)
{
    if (ForegroundAlpha() == 0 || DrawingTarget() == nullptr)
        return;
    // The rectangle bounds the ring as a whole, again up to its last pixels, while the ring width
    // is passed on separately.
    const float afRect[4] = {fX1, fY1, fX2 - 1.0f, fY2 - 1.0f};
    Pexl_Primitive* pRing = Pexl_BuildRing(DrawTargetScreen(), afRect, ARC_SEGMENTS, fRingWidth, fStartAngle,
                                           fEndAngle, fRotation, nullptr);
    if (!bFilled)
        DimOutlineColor();
    DrawAndRelease(pRing, bFilled ? DRAW_ARC_FILL : DRAW_ARC_OUTLINE);
}

void CGfxWrapPexl::PolygonImpl(const float* pfCoordinates, Qo_UInt32 uiCount, const bool& bFilled)
{
    if (ForegroundAlpha() == 0 || DrawingTarget() == nullptr || pfCoordinates == nullptr)
        return;
    // uiCount counts floats, not points: 8 values make 4 points. An odd value at the end is
    // ignored.
    const Qo_UInt32 uiPoints = uiCount / 2;
    if (uiPoints == 0)
        return;
    DimOutlineColor();
    if (bFilled)
    {
        // The fill works on a copy because the caller's coordinates are const. The copy lies in
        // the shared scratch memory, so it is valid only until ResetScratch below.
        float* pfPoints = static_cast<float*>(AllocScratch(uiPoints * 2 * static_cast<Qo_UInt32>(sizeof(float))));
        std::memcpy(pfPoints, pfCoordinates, uiPoints * 2 * sizeof(float));
        // The fill blends with the foreground alpha, as every other filled
        // shape does: the screen's alpha attributes hold it.
        m_pCurrentScreen->Polygon(pfPoints, uiPoints, PlainColor(),
                                  Pexl_DrawFlags::Antialiased | Pexl_DrawFlags::ColorKey);
        ResetScratch();
        return;
    }
    for (Qo_UInt32 i = 0; i < uiPoints; ++i)
    {
        // The remainder closes the outline: with 3 points the lines run 0 to 1, 1 to 2 and 2 back
        // to 0.
        const Qo_UInt32 uiNext = (i + 1) % uiPoints;
        m_pCurrentScreen->Line(pfCoordinates + 2 * i, pfCoordinates + 2 * uiNext, PlainColor(),
                               Pexl_DrawFlags::Antialiased | Pexl_DrawFlags::ColorKey, m_fLineWidth, 0.0f);
    }
}

void CGfxWrapPexl::SetCliprect(const CGUIRect& clip)
{
    // The clip is stored even without a target; the calculation below reads the stored m_Cliprect,
    // not the argument.
    StoreCliprect(clip);
    if (m_pCurrentScreen != nullptr)
    {
        // The renderer's clip is inclusive, so an empty one is (0, 0, 0, 0)
        // with nothing drawn while it holds: an empty screen clip still lets
        // pixel (0, 0) through.
        Qo_Int32 aiClip[4] = {0, 0, 0, 0};
        bool bEmpty = !m_Cliprect.valid;
        if (!bEmpty)
        {
            // The limits come from the current target, so a clip set while a plane is rendered
            // into is cut to the plane's texture and not to the display.
            const float fScreenWidth = static_cast<float>(m_pCurrentScreen->GetWidth());
            const float fScreenHeight = static_cast<float>(m_pCurrentScreen->GetHeight());
            const float fX1 = std::max(0.0f, m_Cliprect.x1 + m_fOriginX);
            const float fY1 = std::max(0.0f, m_Cliprect.y1 + m_fOriginY);
            const float fX2 = std::min(std::max(0.0f, m_Cliprect.x2 + m_fOriginX), fScreenWidth);
            const float fY2 = std::min(std::max(0.0f, m_Cliprect.y2 + m_fOriginY), fScreenHeight);
            const Qo_Int32 iX1 = Pexl_Trunc(fX1), iY1 = Pexl_Trunc(fY1);
            const Qo_Int32 iX2 = Pexl_Trunc(fX2), iY2 = Pexl_Trunc(fY2);
            // Tested after truncation: a clip from 10.2 to 10.9 covers no whole column and counts
            // as empty.
            bEmpty = iX2 - iX1 < 1 || iY2 - iY1 < 1;
            if (!bEmpty)
            {
                // Turns the exclusive far edges into inclusive ones: a clip from 10.5 to 20.9
                // truncates to 10 and 20 and is set as 10 to 19, which is 10 columns.
                aiClip[0] = iX1;
                aiClip[1] = iY1;
                aiClip[2] = iX2 - 1;
                aiClip[3] = iY2 - 1;
            }
        }
        // A text's clip and the one restored after it often repeat the clip
        // in force (the values are inside the screen, so it holds them as
        // given): the screen and its buffers are set only on a change.
        const Pexl_ClipRectangle& held = m_pCurrentScreen->GetClipRectangle();
        if (held.x1 != aiClip[0] || held.y1 != aiClip[1] || held.x2 != aiClip[2] || held.y2 != aiClip[3])
            m_pCurrentScreen->SetClipRect(aiClip[0], aiClip[1], aiClip[2], aiClip[3]);
        // Kept up to date even when the renderer's clip did not change, because an empty clip and
        // a clip of the single pixel (0, 0) have the same four values.
        m_bClipEmpty = bEmpty;
    }
}

void CGfxWrapPexl::DrawGlyph(const CGUIImageData& glyph, const float& fX, const float& fY)
{
    // A glyph without coverage data is skipped, since the wrapper bitmap would otherwise point at
    // no pixels.
    if (DrawingTarget() == nullptr || glyph.GetData() == nullptr)
        return;
    // The width serves as the stride too, so the coverage rows must be packed without padding at
    // one byte per pixel.
    m_pGlyphBitmap->Wrap(Pexl_PixelType::A8, glyph.GetWidth(), glyph.GetHeight(), glyph.GetWidth(), glyph.GetData());
    m_pCurrentScreen->BlitColored(m_pGlyphBitmap.get(), static_cast<int32_t>(glyph.GetWidth()),
                                  static_cast<int32_t>(glyph.GetHeight()), 0, 0, Pexl_Trunc(fX), Pexl_Trunc(fY),
                                  m_uiForegroundColor, m_uiBlitFlags, ForegroundAlpha());
}

void CGfxWrapPexl::DrawGlyphs(const GlyphPlacement_t* pGlyphs, Qo_UInt32 uiCount)
{
    // A key of 0 marks a run whose coverage is not to be kept.
    DrawKeptGlyphs(pGlyphs, uiCount, 0);
}

void CGfxWrapPexl::DrawKeptGlyphs(const GlyphPlacement_t* pGlyphs, Qo_UInt32 uiCount, Qo_UInt64 uiKey)
{
    if (DrawingTarget() == nullptr)
        return;
    // The run reaches the screen in parts of a block on the stack; the key
    // names the coverage of the whole run, so only a run of one part keeps it.
    constexpr Qo_UInt32 BLOCK = 64;
    // A longer run loses its key, because the same key would otherwise name several different
    // parts. A run of 64 glyphs keeps it and one of 65 does not.
    const Qo_UInt64 uiPartKey = uiCount <= BLOCK ? uiKey : 0;
    Pexl_CoverageGlyph aBlock[BLOCK];
    for (Qo_UInt32 uiDone = 0; uiDone < uiCount;)
    {
        // A run of 150 glyphs goes out as parts of 64, 64 and 22. An empty run does not enter the
        // loop.
        const Qo_UInt32 uiPart = std::min(BLOCK, uiCount - uiDone);
        for (Qo_UInt32 i = 0; i < uiPart; ++i)
        {
            const GlyphPlacement_t& glyph = pGlyphs[uiDone + i];
            aBlock[i] = {glyph.pCoverage, static_cast<int32_t>(glyph.uiWidth), static_cast<int32_t>(glyph.uiHeight),
                         Pexl_Trunc(glyph.fX), Pexl_Trunc(glyph.fY)};
        }
        // The block is filled again for the next part, so its entries are valid for this one call.
        m_pCurrentScreen->BlitKeptGlyphs(aBlock, uiPart, uiPartKey, m_uiForegroundColor, m_uiBlitFlags,
                                         ForegroundAlpha());
        uiDone += uiPart;
    }
}

// --- the end of a pass -------------------------------------------------------------------------------

void CGfxWrapPexl::PresentArea(int iPosition)
{
    // Other positions, a pass without a valid refresh area and a wrapper without screens present
    // nothing.
    if ((iPosition != 0 && iPosition != 3) || !m_RefreshArea.valid || m_iCurrentLayerIndex == -1)
        return;
    // Widens the clip to the whole virtual screen first, so that the clip of the object drawn last
    // does not stay in force.
    SetCliprect(CGUIRect(0.0f, 0.0f, static_cast<float>(GetVirtualScreenWidth()),
                         static_cast<float>(GetVirtualScreenHeight())));
    // Merging has to come before the buffers are swapped, as it reads the layers' active buffers
    // and writes into the one the main layer is about to show.
    if (m_pEnv != nullptr && m_pEnv->GetMergeLayers())
        MergeLayers();
    for (const LayerEntry_t& entry : m_Layers)
        if (entry.pScreen != nullptr)
            EndFrameOfLayer(entry);
    if (m_pEnv == nullptr)
        return;
    // Applies to a window environment alone; the flip follows the loop because the loop tells the
    // environment which pixels to show.
    if (CGfxEnvWin* pWindowEnv = dynamic_cast<CGfxEnvWin*>(m_pEnv))
        pWindowEnv->FlipScreen();
    m_pEnv->ProcessInvalidatedRects(m_InvalidatedAreas);
}

void CGfxWrapPexl::EndFrameOfLayer(const LayerEntry_t& entry)
{
    Pexl_Screen* pScreen = entry.pScreen;
    // The order matters: the screen is unlocked before the swap, the buffers are fetched after it
    // because their roles have changed, and the lock is taken again at the end so that drawing can
    // go on.
    pScreen->Unlock(0, 0, 0, 0);
    pScreen->SwapBuffers(0);
    Pexl_Bitmap* pActive = pScreen->GetActiveBuffer();
    Pexl_Bitmap* pDisplayed = pScreen->GetDisplayedBuffer();
    if (m_pEnv != nullptr)
    {
        // The environment shows the image just drawn (the displayed buffer
        // after the swap) and is told which buffer is drawn next.
        LayerInfo_t layer;
        // Just the id is filled in; the pixel pointers travel as separate arguments.
        layer.uiLayerID = static_cast<Qo_UInt32>(entry.iLayerID);
        void* pActivePixels = pActive->Lock();
        // With a single buffer the active and the displayed pixels are the same, so the pointer is
        // reused and no second lock is taken. The matching unlock below tests the same count.
        void* pDisplayedPixels = entry.uiBufferCount > 1 ? pDisplayed->Lock() : pActivePixels;
        m_pEnv->SetLayerBuffers(layer, pDisplayedPixels, pActivePixels);
        pActive->Unlock(0, 0, 0, 0);
        if (entry.uiBufferCount > 1)
            pDisplayed->Unlock(0, 0, 0, 0);
    }
    // The next frame starts from the image on show unless the environment
    // keeps every buffer as it was drawn.
    if ((m_pEnv == nullptr || !m_pEnv->GetKeepBuffers()) && entry.uiBufferCount > 1)
        pScreen->Blit(pDisplayed, static_cast<int32_t>(pDisplayed->GetWidth()),
                      static_cast<int32_t>(pDisplayed->GetHeight()), 0, 0, 0, 0, m_uiBlitFlags, 255, 0);
    // Restores the state that CreatePlatformScreen set up, in which the screen is locked between
    // frames.
    pScreen->Lock();
}

void CGfxWrapPexl::MergeLayers()
{
    // Without layers or a main screen there is nothing to merge onto, and the call does nothing.
    Pexl_Screen* pMain = m_Layers.empty() ? nullptr : m_Layers.front().pScreen;
    if (m_iCurrentLayerIndex == -1 || pMain == nullptr)
        return;
    MergeLayersOnto(*pMain);
}

void CGfxWrapPexl::MergeLayersOnto(Pexl_Screen& target)
{
    // Goes through the layers in index order, so a layer with a higher index covers those before
    // it. The target can be the main screen or the temporary one of ReadBitmapPlanePixels.
    for (const LayerEntry_t& entry : m_Layers)
    {
        const Qo_UInt32 uiLayerID = static_cast<Qo_UInt32>(entry.iLayerID);
        LayerInfo_t layer;
        // The default layer is left out because its content is what the others are merged over.
        // Hidden layers and those with an empty visible part are skipped too.
        if (entry.pScreen == nullptr || m_pEnv->IsDefaultLayer(uiLayerID) || !m_pEnv->GetLayerInfo(uiLayerID, layer) ||
            !layer.bVisible || layer.uiVisibleWidth == 0 || layer.uiVisibleHeight == 0)
            continue;
        // The offset is added to the position on the target and is also the start inside the
        // source. A layer at 100 with an offset of 20 is read from column 20 and drawn at 120, so
        // its content keeps its place while the visible part moves.
        const Qo_Int32 iX = layer.iX + layer.iOffsetX;
        const Qo_Int32 iY = layer.iY + layer.iOffsetY;
        const Qo_Int32 iWidth = static_cast<Qo_Int32>(layer.uiVisibleWidth);
        const Qo_Int32 iHeight = static_cast<Qo_Int32>(layer.uiVisibleHeight);
        // Limits the blit to the layer's visible part, with negative edges raised to 0. The clip
        // stays set on the target after the loop.
        target.SetClipRect(std::max(iX, 0), std::max(iY, 0), std::max(iX + iWidth, 0), std::max(iY + iHeight, 0));
        Pexl_Bitmap* pTarget = target.GetActiveBuffer();
        pTarget->Lock();
        // The layer's own alpha is passed through the environment's scaling, so a fade of the
        // whole display reaches the merged layers as well.
        target.Blit(entry.pScreen->GetActiveBuffer(), iWidth, iHeight, layer.iOffsetX, layer.iOffsetY, iX, iY,
                    m_uiBlitFlags, m_pEnv->ScaleAlpha(layer.ubAlpha), 0);
        pTarget->Unlock(0, 0, 0, 0);
    }
}

std::unique_ptr<PixelBuffer_t> CGfxWrapPexl::ReadBitmapPlanePixels(Qo_UInt32 uiPlaneID)
{
    std::unique_ptr<PixelBuffer_t> pPixels = CGfxWrap::ReadBitmapPlanePixels(uiPlaneID);
    // The plane is dereferenced below only after pPixels has proved not to be null, so the order
    // of the tests in that condition must stay.
    const CGUIBitmapPlane* pPlane = GetBitmapPlane(uiPlaneID);
    const Pexl_Screen* pMain = m_Layers.empty() ? nullptr : m_Layers.front().pScreen;
    // A plane of the whole GUI is read as the screen shows it: with the
    // layers merged over it, as at the end of a frame. Their content went
    // into their own screens while the GUI was drawn into the plane.
    if (pPixels == nullptr || pPlane->GetObject() == nullptr || pPlane->GetObject() != CGUI::GetInstance() ||
        pMain == nullptr || m_pEnv == nullptr || !m_pEnv->GetMergeLayers() || m_Layers.size() < 2)
        return pPixels;
    // Truncated to whole pixels, as the picture laid over the record must have the same packed
    // rows that ReadPixels wrote.
    const Qo_UInt32 uiWidth = static_cast<Qo_UInt32>(std::max(0, Pexl_Trunc(pPlane->GetWidth())));
    const Qo_UInt32 uiHeight = static_cast<Qo_UInt32>(std::max(0, Pexl_Trunc(pPlane->GetHeight())));
    const Qo_UInt32 uiPixelType = pMain->GetPixelType();
    // Makes sure that the picture fits into the record: 320 by 240 pixels of 4 bytes need 307200
    // bytes. The product is formed in 64 bits so that it cannot wrap for large planes and pass the
    // test by mistake.
    if (uiWidth == 0 || uiHeight == 0 ||
        static_cast<Qo_UInt64>(uiWidth) * uiHeight * Pexl_PixelType::BytesPerPixel(uiPixelType) > pPixels->uiSize)
        return pPixels;
    // The picture is laid directly over the record's pixels, so merging changes the data that is
    // returned and no copy back is needed. The record keeps owning the memory.
    void* pBlock = pPixels->pData.get();
    Pexl_Screen* pPicture = m_pLibrary->CreateScreenOnMemory(uiPixelType, uiWidth, uiHeight, 1, &pBlock, 1);
    if (pPicture == nullptr)
        return pPixels;
    MergeLayersOnto(*pPicture);
    // Released before the record is handed out, because the screen refers to memory that the
    // caller may free.
    pPicture->Release();
    return pPixels;
}

// --- images -------------------------------------------------------------------------------------------

std::unique_ptr<CGfxWrapPexl::ImageEntry_t>* CGfxWrapPexl::ImageSlot(ImageResource_t id)
{
    // An id below the valid range gives a negative sum, which turns into a very large index in the
    // unsigned cast. The one comparison with the size therefore rejects ids on both sides.
    const Qo_UInt32 uiIndex = static_cast<Qo_UInt32>(id + IMAGE_ID_OFFSET);
    return uiIndex < m_Images.size() ? &m_Images[uiIndex] : nullptr;
}

bool CGfxWrapPexl::ImageExists(ImageResource_t id)
{
    return GetImageEntry(id) != nullptr;
}

CGfxWrapPexl::ImageEntry_t* CGfxWrapPexl::GetImageEntry(ImageResource_t id)
{
    std::unique_ptr<ImageEntry_t>* pSlot = ImageSlot(id);
    // An entry without a colour bitmap counts as no image, so callers can use pColor without
    // testing it. pAlpha may still be null.
    if (pSlot == nullptr || *pSlot == nullptr || (*pSlot)->pColor == nullptr)
        return nullptr;
    return pSlot->get();
}

bool CGfxWrapPexl::HasAlpha(const ImageEntry_t& entry)
{
    // The alpha can come from a separate mask or from the colour bitmap's own pixels. The entry
    // must have a colour bitmap, which GetImageEntry ensures.
    return entry.pAlpha != nullptr || entry.pColor->HasAlpha();
}

Qo_UInt32 CGfxWrapPexl::GetImgWidthImpl(const ImageResource_t& id)
{
    const ImageEntry_t* pEntry = GetImageEntry(id);
    return pEntry != nullptr ? pEntry->pColor->GetWidth() : 0;
}

Qo_UInt32 CGfxWrapPexl::GetImgHeightImpl(const ImageResource_t& id)
{
    const ImageEntry_t* pEntry = GetImageEntry(id);
    return pEntry != nullptr ? pEntry->pColor->GetHeight() : 0;
}

Qo_UInt32 CGfxWrapPexl::GetImageSize(const ImageResource_t& id)
{
    const ImageEntry_t* pEntry = GetImageEntry(id);
    if (pEntry == nullptr)
        return 0;
    // Reckons 4 bytes per pixel and one more with alpha, whatever the bitmap's real pixel type:
    // 100 by 50 pixels count as 20000 bytes, or 25000 with alpha.
    return pEntry->pColor->GetWidth() * pEntry->pColor->GetHeight() * (HasAlpha(*pEntry) ? 5u : 4u);
}

bool CGfxWrapPexl::SetImageCount(Qo_UInt32 uiCount)
{
    // The table can only grow here. Shrinking would destroy entries whose ids may still be in use,
    // so a smaller or equal count is refused.
    if (uiCount <= m_uiImageCount)
        return false;
    m_Images.resize(uiCount);
    m_uiImageCount = uiCount;
    return true;
}

void CGfxWrapPexl::UnloadImg(const ImageResource_t& id)
{
    if (!ImageExists(id))
        return;
    // Resetting the slot deletes the entry, whose destructor releases the bitmaps it owns. The
    // slot itself stays and can be loaded again.
    ImageSlot(id)->reset();
}

bool CGfxWrapPexl::LoadImgImpl(const Qo_String& path, const ImageResource_t& id)
{
    std::unique_ptr<ImageEntry_t>* pSlot = ImageSlot(id);
    if (pSlot == nullptr)
        return false;
    // The old image goes first, so after a failed load the id has no image rather than the
    // previous one.
    pSlot->reset();
    {
        // The inner block ends the resource file's lifetime before the result is examined.
        CGUIOpenResourceFile file(path, 2);
        if (file.Get() != nullptr)
        {
            pSlot->reset(new ImageEntry_t());
            // The main layer's screen creates the bitmaps, in its own pixel type, so that drawing
            // there needs no conversion of the colour format.
            Pexl_Screen* pFactory = m_Layers.empty() ? nullptr : m_Layers.front().pScreen;
            if (pFactory != nullptr)
            {
                CPexlResourceFile source(*file.Get());
                Pexl_ImageRecord record;
                // The loader delivers its result in the record: a colour bitmap and, if the image
                // has one, a separate A8 mask. Both go into the entry, which releases them
                // according to bOwned.
                Pexl_LoadImage(&source, pFactory, &record, pFactory->GetPixelType(), Pexl_PixelType::A8, 0, 0, 0);
                (*pSlot)->pColor = record.colorBitmap;
                (*pSlot)->pAlpha = record.alphaBitmap;
            }
        }
    }
    // Covers a file that could not be opened, a missing screen and a failed decode alike. The slot
    // is emptied again so that no entry without a bitmap stays behind.
    if (*pSlot == nullptr || (*pSlot)->pColor == nullptr)
    {
        LogError(Qo_String("CGfxWrapPexl::LoadImg: Pexl could not load image '") + path + "'.\n");
        pSlot->reset();
        return false;
    }
    return true;
}

void CGfxWrapPexl::LoadImgFromMemoryImpl(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                                         const Qo_UInt32& uiColorFormat, const ImageResource_t& id)
{
    std::unique_ptr<ImageEntry_t>* pSlot = ImageSlot(id);
    if (pSlot == nullptr)
        return;
    // Replaces whatever image the id had, even if the new one then cannot be made.
    pSlot->reset(new ImageEntry_t());
    Pexl_Screen* pScreen = m_iCurrentLayerIndex < 0 || m_Layers.empty()
                               ? nullptr
                               : m_Layers[static_cast<size_t>(m_iCurrentLayerIndex)].pScreen;
    const Qo_UInt32 uiPixelType = PixelTypeOfColorFormat(uiColorFormat);
    // A format that PixelTypeOfColorFormat does not know leaves pColor null and so ends in the
    // error below, as does a missing screen.
    if (pScreen != nullptr && uiPixelType != 0)
        (*pSlot)->pColor = pScreen->CreateBitmap(uiPixelType, uiWidth, uiHeight, 1, pPixels);
    if ((*pSlot)->pColor == nullptr)
    {
        LogError("CGfxWrapPexl::LoadImg: Pexl could not load memory.\n");
        pSlot->reset();
    }
}

void CGfxWrapPexl::BlitImgExtImpl(const ImageResource_t& id, const Qo_UInt32& uiSrcX, const Qo_UInt32& uiSrcY,
                                  const Qo_UInt32& uiSrcWidth, const Qo_UInt32& uiSrcHeight, const float& fDstX,
                                  const float& fDstY, const float& fDstWidth, const float& fDstHeight,
                                  const Qo_UByte& ubAlpha, const float& fAngle, const float& fCentreX,
                                  const float& fCentreY)
{
    const ImageEntry_t* pEntry = GetImageEntry(id);
    // An unknown image is skipped silently, and the target check protects the blits below.
    if (pEntry == nullptr || DrawingTarget() == nullptr)
        return;
    Pexl_Bitmap* pColor = pEntry->pColor;
    Pexl_Bitmap* pAlpha = pEntry->pAlpha;
    const bool bAlpha = HasAlpha(*pEntry);
    const int32_t iSrcX = static_cast<int32_t>(uiSrcX), iSrcY = static_cast<int32_t>(uiSrcY);
    const int32_t iSrcWidth = static_cast<int32_t>(uiSrcWidth), iSrcHeight = static_cast<int32_t>(uiSrcHeight);
    const float fSrcWidth = static_cast<float>(uiSrcWidth), fSrcHeight = static_cast<float>(uiSrcHeight);

    const bool bRotated = fAngle != 0.0f;
    // Matters only while fractional positions are enabled. Otherwise the destination is truncated,
    // so that 10.7 is drawn at 10.
    const bool bFractional =
        m_bFractionalPositions && (fDstX != std::trunc(fDstX) || fDstY != std::trunc(fDstY));
    // Without fractional positions the sizes are compared as whole pixels: a width of 64.7 for a
    // source of 64 still counts as equal and takes the cheaper plain copy.
    const bool bSameSize = m_bFractionalPositions
                               ? fDstWidth == fSrcWidth && fDstHeight == fSrcHeight
                               : Pexl_Trunc(fDstWidth) == iSrcWidth && Pexl_Trunc(fDstHeight) == iSrcHeight;

    // Three ways follow, from cheapest to most general: an unscaled copy, a transformed blit for
    // rotation or fractional positions, and an axis-aligned stretch. Each has a masked form for
    // images with alpha.
    if (bSameSize && !bFractional && !bRotated)
    {
        if (bAlpha)
            m_pCurrentScreen->BlitMasked(pColor, pAlpha, iSrcWidth, iSrcHeight, iSrcX, iSrcY, Pexl_Trunc(fDstX),
                                         Pexl_Trunc(fDstY), m_uiBlitFlags, ubAlpha);
        else
            m_pCurrentScreen->Blit(pColor, iSrcWidth, iSrcHeight, iSrcX, iSrcY, Pexl_Trunc(fDstX), Pexl_Trunc(fDstY),
                                   m_uiBlitFlags, ubAlpha, 0);
        return;
    }
    if (bRotated || bFractional)
    {
        // The centre is given as a fraction of the image, so 0.5 with a width of 100 at x = 20
        // puts the pivot at 70. The blit receives both this point on the target and the fraction.
        const float fX = fCentreX * fDstWidth + fDstX;
        const float fY = fCentreY * fDstHeight + fDstY;
        const float fRadians = fAngle * QO_RADIANS_PER_DEGREE;
        const float fScaleX = fDstWidth / fSrcWidth;
        const float fScaleY = fDstHeight / fSrcHeight;
        if (bAlpha)
            m_pCurrentScreen->TransformedBlitMasked(pColor, pAlpha, iSrcWidth, iSrcHeight, iSrcX, iSrcY, fX, fY,
                                                    fRadians, m_uiBlitFlags, fScaleX, fScaleY, fCentreX, fCentreY,
                                                    ubAlpha);
        else
            m_pCurrentScreen->TransformedBlit(pColor, iSrcWidth, iSrcHeight, iSrcX, iSrcY, fX, fY, fRadians,
                                              m_uiBlitFlags, fScaleX, fScaleY, fCentreX, fCentreY, ubAlpha, 0);
        return;
    }
    // The stretched size is rounded up while the position is truncated, so a width of 10.2 covers
    // 11 pixels and adjoining images do not leave a gap from lost fractions.
    const Qo_Int32 iWidth = Pexl_Trunc(std::ceil(fDstWidth));
    const Qo_Int32 iHeight = Pexl_Trunc(std::ceil(fDstHeight));
    if (bAlpha)
        m_pCurrentScreen->StretchBlitMasked(pColor, pAlpha, iSrcWidth, iSrcHeight, iSrcX, iSrcY, iWidth, iHeight,
                                            Pexl_Trunc(fDstX), Pexl_Trunc(fDstY), m_uiBlitFlags, ubAlpha);
    else
        m_pCurrentScreen->StretchBlit(pColor, iSrcWidth, iSrcHeight, iSrcX, iSrcY, iWidth, iHeight,
                                      Pexl_Trunc(fDstX), Pexl_Trunc(fDstY), m_uiBlitFlags, ubAlpha, 0);
}

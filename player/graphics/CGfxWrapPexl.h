#ifndef CGFXWRAPPEXL_H
#define CGFXWRAPPEXL_H

#include "CGfxEnv.h"
#include "CGfxWrap.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class Pexl;
class Pexl_Bitmap;
class Pexl_Primitive;
class Pexl_Screen;

// The player's graphics back end on the Pexl software renderer. It keeps one
// renderer screen per display layer of the window environment, the first
// drawn directly into the environment's memory screen, turns every drawing
// call of the framework into calls of the current screen, and at the end of
// each redraw pass swaps the screens' buffers, merges or hands over the
// layers and lets the environment show the result. Images are renderer
// bitmaps in a table by image ID.
class CGfxWrapPexl : public CGfxWrap
{
public:
    // One display layer's screen.
    struct LayerEntry_t
    {
        Qo_Int32 iLayerID = 0;
        Qo_UInt32 uiBufferCount = 0;
        // Null when the screen could not be made.
        Pexl_Screen* pScreen = nullptr;
    };

    // One image: its colour bitmap and, for images with a separate alpha
    // channel, an A8 bitmap of the same size. An owned entry releases both
    // with itself.
    struct ImageEntry_t
    {
        ImageEntry_t() = default;
        ~ImageEntry_t();
        ImageEntry_t(const ImageEntry_t&) = delete;
        ImageEntry_t& operator=(const ImageEntry_t&) = delete;

        Pexl_Bitmap* pColor = nullptr;
        Pexl_Bitmap* pAlpha = nullptr;
        bool bOwned = true;
    };

    // Blit flags after creation: filtered scaling.
    static constexpr Qo_UInt32 FILTERED_BLITS = 0x40000;

    // Creates, sets up and registers the back end over the environment.
    // False when the environment is null (after a log line) or a graphics
    // back end is registered already. Throws (after a log line) when the
    // renderer or the main layer's screen cannot be made.
    static bool CreateInstance(CGfxEnv* pEnv);
    // Creates and registers the font back end, FreeType's with RuneSet
    // fonts beside it, with a cache of the given bytes and at most the given
    // faces and sizes; false when a font back end is registered already.
    // Throws what the font back end's construction throws.
    static bool CreateFntWrap(unsigned uiCacheBytes, unsigned uiMaxFaces, unsigned uiMaxSizes);

    // The renderer's pixel type for a colour format; 0 (none) for a format
    // the renderer has no bitmaps for.
    static Qo_UInt32 PixelTypeOfColorFormat(Qo_UInt32 uiColorFormat);

    ~CGfxWrapPexl() override;

    // The active bitmap plane's size, else the screen's.
    Qo_UInt32 GetVirtualScreenWidth() override;
    Qo_UInt32 GetVirtualScreenHeight() override;
    Qo_UInt32 GetPhysicalScreenWidth() override;
    Qo_UInt32 GetPhysicalScreenHeight() override;
    float SetLineWidth(const float& fWidth) override;
    // Lines, outlines, ellipses, arcs, rings and polygons draw nothing in a
    // transparent foreground colour; lines and outlines take the colour
    // dimmed by the global alpha.
    void LineImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override;
    void RectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override;
    // Transparent black clears the rectangle on screens with alpha and draws
    // nothing on the others; the global alpha is not applied.
    void FilledRectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override;
    void EllipseImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                     const bool& bFilled) override;
    void ArcImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2, const float& fStartAngle,
                 const float& fEndAngle, const float& fRotation, const bool& bFilled) override;
    void RingImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2, const float& fRingWidth,
                  const float& fStartAngle, const float& fEndAngle, const float& fRotation,
                  const bool& bFilled) override;
    void PolygonImpl(const float* pfCoordinates, Qo_UInt32 uiCount, const bool& bFilled) override;
    // The clip cut to the refresh area, moved by the drawing origin and kept
    // on the current screen; an empty or invalid clip lets nothing through.
    void SetCliprect(const CGUIRect& clip) override;
    // The layer's screen becomes the drawing target; an unknown layer or one
    // without a screen leaves the target as it is. While a plane is rendered
    // into, the main layer's target is the plane.
    void ActivateLayer(Qo_UInt32 uiLayerID) override;
    bool ImageExists(ImageResource_t id) override;
    // The option is mirrored into every layer screen's draw flag.
    void SetRenderOption(const bool& bOn) override;
    void SetImageFiltering(const bool& bOn) override;
    // After the only or the last area of a pass: the layers are merged, the
    // buffers swapped and handed to the environment, and the frame shown.
    // The first and the middle areas of a pass change nothing.
    void PresentArea(int iPosition) override;
    void ReleaseScreens() override;
    // Grows the image table; a count not larger than the current one is
    // refused.
    bool SetImageCount(Qo_UInt32 uiCount) override;
    // Wraps the caller's pixels, which must stay valid until the image is
    // unloaded.
    void LoadImgFromMemoryImpl(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                               const Qo_UInt32& uiColorFormat, const ImageResource_t& id) override;
    // Decodes the file, opened through the resource-file handler, into
    // bitmaps of the main layer's pixel type (and an A8 alpha bitmap for
    // images with alpha); a file that cannot be decoded is logged and leaves
    // the ID without an image.
    bool LoadImgImpl(const Qo_String& path, const ImageResource_t& id) override;
    void UnloadImg(const ImageResource_t& id) override;
    // The memory estimate: width x height x 5 with alpha, x 4 without.
    Qo_UInt32 GetImageSize(const ImageResource_t& id) override;
    Qo_UInt32 GetImgWidthImpl(const ImageResource_t& id) override;
    Qo_UInt32 GetImgHeightImpl(const ImageResource_t& id) override;
    // The glyph's coverage in the foreground colour.
    void DrawGlyph(const CGUIImageData& glyph, const float& fX, const float& fY) override;
    void DrawGlyphs(const GlyphPlacement_t* pGlyphs, Qo_UInt32 uiCount) override;
    void DrawKeptGlyphs(const GlyphPlacement_t* pGlyphs, Qo_UInt32 uiCount, Qo_UInt64 uiKey) override;
    // Unscaled, stretched or transformed (rotated, or at a fractional
    // position when those are kept), with or without alpha.
    void BlitImgExtImpl(const ImageResource_t& id, const Qo_UInt32& uiSrcX, const Qo_UInt32& uiSrcY,
                        const Qo_UInt32& uiSrcWidth, const Qo_UInt32& uiSrcHeight, const float& fDstX,
                        const float& fDstY, const float& fDstWidth, const float& fDstHeight,
                        const Qo_UByte& ubAlpha, const float& fAngle, const float& fCentreX,
                        const float& fCentreY) override;
    void SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                const Qo_UByte& ubAlpha) override;
    // A plane on the renderer: its pixels are a texture of the main layer's
    // pixel type.
    CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                    const float& fHeight) override;
    // Drawing returns to the main layer's screen, not to the layer that was
    // current before the plane; the saved clip is set on that screen.
    bool DeactivateBitmapPlane() override;
    // The pixels of a plane of the whole GUI (the application object's) come
    // with the visible layers merged over them, as the screen shows them,
    // when the environment merges layers.
    std::unique_ptr<PixelBuffer_t> ReadBitmapPlanePixels(Qo_UInt32 uiPlaneID) override;

    // Makes the layers' screens once (the screen size is the window's);
    // throws (after a log line) when the environment has no layers or the
    // main layer has no buffers.
    virtual void CreateScreen();
    // The entry of an ID that has an image, else null.
    virtual ImageEntry_t* GetImageEntry(ImageResource_t id);
    // Makes the current layer's screen the drawing target; throws (after a
    // log line) when it could not be made.
    virtual void CreatePlatformScreen();

    // The bitmap all drawing goes to.
    Pexl_Bitmap* GetCurrentScreen() const { return m_pCurrentScreen; }
    Qo_UInt32 GetLayerEntryCount() const { return static_cast<Qo_UInt32>(m_Layers.size()); }
    const LayerEntry_t& GetLayerEntry(Qo_UInt32 uiIndex) const { return m_Layers[uiIndex]; }
    Qo_UInt32 GetBlitFlags() const { return m_uiBlitFlags; }
    // Blits at non-integral positions through the transformed path; off
    // after creation and in the player.
    void SetFractionalPositions(bool bOn) { m_bFractionalPositions = bOn; }

protected:
    // A plane makes its texture the drawing target while it is rendered
    // into.
    friend class CGUIBitmapPlane_Pexl;
    void SetCurrentScreen(Pexl_Bitmap* pTarget) { m_pCurrentScreen = pTarget; }

    explicit CGfxWrapPexl(CGfxEnv* pEnv);

    // Clears the image table, takes a reference of the renderer and makes
    // its image decoders.
    bool Init();

private:
    class CModifyableBitmap;

    void CreateLayerScreen(Qo_UInt32 uiIndex, const LayerInfo_t& layer, Qo_UInt32 uiPixelType,
                           Qo_UInt32 uiBufferCount, void* const* ppBuffers);
    // The camera, white as the colour, the draw flag and the line width.
    void SetUpScreen(Pexl_Screen* pScreen);
    // Every layer screen's camera for the virtual screen's aspect.
    void UpdateCameras();
    void MergeLayers();
    // Every visible layer but the main one blended onto the target's drawn
    // buffer at its place, in layer order, with the environment's opacity.
    void MergeLayersOnto(Pexl_Screen& target);
    // The texture level of the plane being rendered into; null without one.
    Pexl_Bitmap* ActivePlaneTarget();
    void EndFrameOfLayer(const LayerEntry_t& entry);
    // The foreground colour packed for the current screen, its colour
    // channels scaled by the global alpha or not.
    Qo_UInt32 DimmedColor() const;
    Qo_UInt32 PlainColor() const;
    Qo_UByte ForegroundAlpha() const { return static_cast<Qo_UByte>(m_uiForegroundColor >> 24); }
    // Outlines take the dimmed colour through the screen's colour attribute.
    void DimOutlineColor();
    // Draws the primitive with the flags and releases it.
    void DrawAndRelease(Pexl_Primitive* pPrimitive, Qo_UInt32 uiFlags);
    Pexl_Screen* DrawTargetScreen() const;
    // The current screen, null while nothing may be drawn (no screen, or an
    // empty clip).
    Pexl_Bitmap* DrawingTarget() const { return m_bClipEmpty ? nullptr : m_pCurrentScreen; }
    // The image table's slot of an ID; null outside the table.
    std::unique_ptr<ImageEntry_t>* ImageSlot(ImageResource_t id);
    static bool HasAlpha(const ImageEntry_t& entry);

    Pexl* m_pLibrary;
    Pexl_Bitmap* m_pCurrentScreen;
    std::vector<LayerEntry_t> m_Layers;
    bool m_bLayersCreated;
    Qo_Int32 m_iCurrentLayerIndex;
    bool m_bFractionalPositions;
    std::vector<std::unique_ptr<ImageEntry_t>> m_Images;
    Qo_UInt32 m_uiBlitFlags;
    std::unique_ptr<CModifyableBitmap> m_pGlyphBitmap;
    bool m_bClipEmpty;
};

#endif

#ifndef CGFXWRAPPEXL_H
#define CGFXWRAPPEXL_H

#include "CGfxWrap.h"
#include "Qo_Types.h"

#include <vector>

class CGfxEnv;
class Pexl;
class Pexl_Bitmap;
class Pexl_Screen;

// The player's graphics back end on the Pexl software renderer. It keeps one
// renderer screen per display layer of the window environment, the first
// drawn directly into the environment's memory screen, and at the end of
// each redraw pass swaps the screens' buffers and lets the environment show
// the result.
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

    // Creates, sets up and registers the back end over the environment.
    // False when the environment is null (after a log line) or a graphics
    // back end is registered already. Throws (after a log line) when the
    // renderer or the main layer's screen cannot be made.
    static bool CreateInstance(CGfxEnv* pEnv);
    // Creates and registers the FreeType font back end with a cache of the
    // given bytes and at most the given faces and sizes; false when a font
    // back end is registered already. Throws what the font back end's
    // construction throws.
    static bool CreateFntWrap(unsigned uiCacheBytes, unsigned uiMaxFaces, unsigned uiMaxSizes);

    // The renderer's pixel type for a colour format; 0 (none) for a format
    // the renderer has no screen for.
    static Qo_UInt32 PixelTypeOfColorFormat(Qo_UInt32 uiColorFormat);

    ~CGfxWrapPexl() override;

    Qo_UInt32 GetVirtualScreenWidth() override;
    Qo_UInt32 GetVirtualScreenHeight() override;
    Qo_UInt32 GetPhysicalScreenWidth() override;
    Qo_UInt32 GetPhysicalScreenHeight() override;
    void LineImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override;
    void RectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override;
    void FilledRectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override;
    void EllipseImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                     const bool& bFilled) override;
    void ArcImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2, const float& fStartAngle,
                 const float& fEndAngle, const float& fRotation, const bool& bFilled) override;
    void RingImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2, const float& fRingWidth,
                  const float& fStartAngle, const float& fEndAngle, const float& fRotation,
                  const bool& bFilled) override;
    void PolygonImpl(const float* pfCoordinates, Qo_UInt32 uiCount, const bool& bFilled) override;
    void SetCliprect(const CGUIRect& clip) override;
    bool ImageExists(ImageResource_t id) override;
    // After the only or the last area of a pass: the frame is shown.
    void PresentArea(int iPosition) override;
    void ReleaseScreens() override;
    void LoadImgFromMemoryImpl(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                               const Qo_UInt32& uiColorFormat, const ImageResource_t& id) override;
    bool LoadImgImpl(const Qo_String& path, const ImageResource_t& id) override;
    Qo_UInt32 GetImageSize(const ImageResource_t& id) override;
    Qo_UInt32 GetImgWidthImpl(const ImageResource_t& id) override;
    Qo_UInt32 GetImgHeightImpl(const ImageResource_t& id) override;
    void DrawGlyph(const CGUIImageData& glyph, const float& fX, const float& fY) override;
    void BlitImgExtImpl(const ImageResource_t& id, const Qo_UInt32& uiSrcX, const Qo_UInt32& uiSrcY,
                        const Qo_UInt32& uiSrcWidth, const Qo_UInt32& uiSrcHeight, const float& fDstX,
                        const float& fDstY, const float& fDstWidth, const float& fDstHeight,
                        const Qo_UByte& ubAlpha, const float& fAngle, const float& fCentreX,
                        const float& fCentreY) override;
    void SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                const Qo_UByte& ubAlpha) override;

    // Makes the layers' screens once (the screen size is the window's);
    // throws (after a log line) when the environment has no layers or the
    // main layer has no buffers.
    virtual void CreateScreen();
    // Makes the main layer's screen the drawing target; throws (after a log
    // line) when it could not be made.
    virtual void CreatePlatformScreen();

    // The bitmap all drawing goes to.
    Pexl_Bitmap* GetCurrentScreen() const { return m_pCurrentScreen; }
    Qo_UInt32 GetLayerEntryCount() const { return static_cast<Qo_UInt32>(m_Layers.size()); }
    const LayerEntry_t& GetLayerEntry(Qo_UInt32 uiIndex) const { return m_Layers[uiIndex]; }

protected:
    explicit CGfxWrapPexl(CGfxEnv* pEnv);

    // Takes a reference of the renderer and makes its image decoders.
    bool Init();

private:
    // The screen of the main layer over the environment's memory screen.
    void CreateLayerScreen(Qo_UInt32 uiIndex, Qo_Int32 iLayerID, Qo_UInt32 uiPixelType, Qo_UInt32 uiWidth,
                           Qo_UInt32 uiHeight, Qo_UInt32 uiBufferCount, void* const* ppBuffers);
    // The camera, white as the colour, the draw flag and the line width.
    void SetUpScreen(Pexl_Screen* pScreen);

    Pexl* m_pLibrary;
    Pexl_Bitmap* m_pCurrentScreen;
    std::vector<LayerEntry_t> m_Layers;
    bool m_bLayersCreated;
    Qo_Int32 m_iCurrentLayerIndex;
};

#endif

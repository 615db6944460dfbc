#ifndef CGFXWRAP_H
#define CGFXWRAP_H

#include "CFntWrap.h"
#include "CGUIRect.h"
#include "ImageResource_t.h"
#include "Qo_Semaphore.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"
#include "ScratchArena.h"

#include <memory>

class CGfxEnv;
class CGUIAreaIndex;
class CGUIBitmapPlane;
class CGUIImageData;
class CGUINinePatch;
class CGUIObject;
struct PixelBuffer_t;

// The graphics back-end interface and the common base of every back end;
// exactly one instance exists and registers itself in the component
// registry. The base holds what does not depend on the output device: the
// size of the image table and its lock, the checked image accessors, the
// drawing origin and the current alpha that the drawing helpers add and
// multiply in, the invalidated-area list with the redraw cycle, the table of
// bitmap planes and a scratch arena for vertex data. The back ends implement
// the low-level operations (the pure ones).
class CGfxWrap
{
public:
    // The entry of an image ID is at ID + IMAGE_ID_OFFSET: the IDs -77 to -1
    // are the standard images, 0 is no image.
    static constexpr Qo_Int32 IMAGE_ID_OFFSET = 77;
#ifdef VELTRA_PLAYER_BUILD
    // The initial image table size: the standard images and ID 0; the
    // exported project's IDs grow it.
    static constexpr Qo_UInt32 INITIAL_IMAGE_COUNT = 78;
#else
    // The initial image table size: standard images and user IDs 1 to 765.
    static constexpr Qo_UInt32 INITIAL_IMAGE_COUNT = 843;
#endif

    // Holds the lock of the image table for its lifetime, so that no
    // exception can leave the table locked.
    class ImageTableLock
    {
    public:
        explicit ImageTableLock(CGfxWrap& gfxWrap);
        ~ImageTableLock();
        ImageTableLock(const ImageTableLock&) = delete;
        ImageTableLock& operator=(const ImageTableLock&) = delete;

    private:
        Qo_Semaphore& m_Lock;
        bool m_bHeld;
    };

    // Registers the new wrapper as the graphics back end.
    CGfxWrap();
    CGfxWrap(const CGfxWrap&) = delete;
    CGfxWrap& operator=(const CGfxWrap&) = delete;

    // Deletes the registered wrapper (at shut-down, before the environment).
    static void DeleteInstance();

    // --- virtual operations, in their fixed order ---------------------------

    // The size of the current drawing target: the active plane, else the
    // screen.
    virtual Qo_UInt32 GetVirtualScreenWidth() = 0;
    virtual Qo_UInt32 GetVirtualScreenHeight() = 0;
    // Passes the new size to the environment; back ends also store it and
    // adapt their output.
    virtual void SetScreenSize(int iWidth, int iHeight);
    virtual Qo_UInt32 GetPhysicalScreenWidth() = 0;
    virtual Qo_UInt32 GetPhysicalScreenHeight() = 0;
    virtual Qo_UInt32 GetResolutionX();
    virtual Qo_UInt32 GetResolutionY();
    virtual void SaveRenderState();
    virtual void RestoreRenderState();
    // Returns the previous width.
    virtual float SetLineWidth(const float& fWidth);
    // Primitives in target coordinates (the origin is already added).
    virtual void LineImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) = 0;
    virtual void RectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) = 0;
    virtual void FilledRectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) = 0;
    virtual void EllipseImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                             const bool& bFilled) = 0;
    // Angles in degrees.
    virtual void ArcImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                         const float& fStartAngle, const float& fEndAngle, const float& fRotation,
                         const bool& bFilled) = 0;
    virtual void RingImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2,
                          const float& fRingWidth, const float& fStartAngle, const float& fEndAngle,
                          const float& fRotation, const bool& bFilled) = 0;
    // A closed polygon of x, y pairs; uiCount counts floats.
    virtual void PolygonImpl(const float* pfCoordinates, Qo_UInt32 uiCount, const bool& bFilled) = 0;
    // One redraw cycle: refreshes the tree's geometry, then paints every
    // invalidated area of the application object's tree and presents it.
    virtual void Refresh();
    // Every back end stores clip cut to the refresh area (StoreCliprect) and
    // then restricts its output to it.
    virtual void SetCliprect(const CGUIRect& clip) = 0;
    // Marks the stored clip as not valid; the device is not touched.
    virtual void ResetCliprect();
    virtual void GetCliprect(CGUIRect& clip);
    virtual void PrepareAreaRedraw();
    // Draws the image into the destination keeping its borders unscaled.
    virtual void BlitImgNinePatch(const ImageResource_t& id, const CGUIRect& destination, Qo_UInt32 uiTop,
                                  Qo_UInt32 uiBottom, Qo_UInt32 uiLeft, Qo_UInt32 uiRight,
                                  const Qo_UByte& ubAlpha);
    // Makes a plane the drawing target; 0 returns to the screen.
    virtual bool ActivateBitmapPlane(Qo_UInt32 uiPlaneID);
    virtual bool DeactivateBitmapPlane();
    // The plane's pixels in a zero-filled record of width x height x bytes
    // per pixel.
    virtual std::unique_ptr<PixelBuffer_t> ReadBitmapPlanePixels(Qo_UInt32 uiPlaneID);
    // Lets back ends with one screen per layer switch to it.
    virtual void ActivateLayer(Qo_UInt32 uiLayerID);
    virtual void SetOrigin(const float& fX, const float& fY);
    // A new plane for the object in the first free table entry; returns its
    // 1-based ID.
    virtual Qo_UInt32 CreateBitmapPlane(CGUIObject* pObject, const float& fWidth, const float& fHeight);
    virtual bool ReservedQuery();
    // Gives the record its own copy of a x b bytes of the source.
    virtual void CopyImageData(CGUIImageData& image, Qo_UInt32 uiA, Qo_UInt32 uiB, const void* pSource);
    virtual void ReservedHook();
    virtual Qo_UInt32 GetImageCount();
    // True when the ID is legal and its entry holds an image.
    virtual bool ImageExists(ImageResource_t id) = 0;
    virtual void SetRenderOption(const bool& bOn);
    virtual void SetImageFiltering(const bool& bOn);
    // Passes the title to the environment.
    virtual void SetWindowTitle(const Qo_String& title);
    virtual ~CGfxWrap();
    // Called after each painted area with its place in the cycle: 0 the only
    // area, 1 the first of several, 2 one in the middle, 3 the last.
    virtual void PresentArea(int iPosition) = 0;
    // Paints the application object's tree within the area.
    virtual void RedrawGUI(const CGUIRect& area);
    virtual void BeginRefresh();
    virtual void EndRefresh();
    virtual void ReleaseScreens();
    // Grows the image table; the base has none and refuses.
    virtual bool SetImageCount(Qo_UInt32 uiCount);
    virtual void LoadImgFromMemoryImpl(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                                       const Qo_UInt32& uiColorFormat, const ImageResource_t& id) = 0;
    virtual bool LoadImgImpl(const Qo_String& path, const ImageResource_t& id) = 0;
    // The video control offers each new frame here.
    virtual void UpdateImageData(const ImageResource_t& id, CGUIImageData& image);
    virtual void UnloadImg(const ImageResource_t& id);
    // Bytes of the decoded image; 0 when not loaded.
    virtual Qo_UInt32 GetImageSize(const ImageResource_t& id) = 0;
    virtual Qo_UInt32 GetImgWidthImpl(const ImageResource_t& id) = 0;
    virtual Qo_UInt32 GetImgHeightImpl(const ImageResource_t& id) = 0;
    // One rendered glyph (a coverage image) for the FreeType font back end.
    virtual void DrawGlyph(const CGUIImageData& glyph, const float& fX, const float& fY) = 0;
    // A glyph of a run: its coverage (one byte a pixel, rows packed), its
    // size and where its top-left pixel lands.
    struct GlyphPlacement_t
    {
        const Qo_UByte* pCoverage;
        Qo_UInt32 uiWidth;
        Qo_UInt32 uiHeight;
        float fX;
        float fY;
    };
    // The glyphs of a run in the current colour, in order, as DrawGlyph
    // draws each; a back end may take the whole run in one call.
    virtual void DrawGlyphs(const GlyphPlacement_t* pGlyphs, Qo_UInt32 uiCount);
    // A run as DrawGlyphs draws it, whose coverage the key names: a non-zero
    // key is only ever given with the same coverage bytes in the same order
    // (where the glyphs lie may differ), so a back end that keeps what it drew
    // may trust the key for the bytes. The base draws the run.
    virtual void DrawKeptGlyphs(const GlyphPlacement_t* pGlyphs, Qo_UInt32 uiCount, Qo_UInt64 uiKey);
    // The source rectangle scaled into the destination, rotated by the angle
    // in degrees about (dest x + centre x x width, dest y + centre y x
    // height).
    virtual void BlitImgExtImpl(const ImageResource_t& id, const Qo_UInt32& uiSrcX, const Qo_UInt32& uiSrcY,
                                const Qo_UInt32& uiSrcWidth, const Qo_UInt32& uiSrcHeight, const float& fDstX,
                                const float& fDstY, const float& fDstWidth, const float& fDstHeight,
                                const Qo_UByte& ubAlpha, const float& fAngle, const float& fCentreX,
                                const float& fCentreY) = 0;
    virtual void SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                        const Qo_UByte& ubAlpha) = 0;
    // The plane object a back end uses; the base makes a plain plane.
    virtual CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                            const float& fHeight);
    // Lets an active plane finish its drawing; false when the screen is the
    // target.
    virtual bool FlushBitmapPlane();

    // --- drawing helpers: add the origin, multiply in the current alpha ----

    // The rectangle's corners are the line's end points.
    void Line(const CGUIRect& points);
    void Rect(const CGUIRect& box);
    void FilledRect(const CGUIRect& box);
    void Ellipse(const CGUIRect& box, const bool& bFilled);
    void Arc(const CGUIRect& box, const float& fStartAngle, const float& fEndAngle, const float& fRotation,
             const bool& bFilled);
    void Ring(const CGUIRect& box, const float& fRingWidth, const float& fStartAngle, const float& fEndAngle,
              const float& fRotation, const bool& bFilled);
    // pfPoints holds uiPointCount x, y pairs.
    void Polygon(const float* pfPoints, const Qo_UInt32& uiPointCount, const bool& bFilled);
    // The whole image, unscaled.
    void BlitImgExt(const ImageResource_t& id, const float& fX, const float& fY);
    // With stretch the whole image fills the rectangle; without, the image
    // is cropped to the rectangle.
    void BlitImgExt(const ImageResource_t& id, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const bool& bStretch, const Qo_UByte& ubAlpha);
    void BlitImgExt(const ImageResource_t& id, const CGUIRect& rect, const bool& bStretch,
                    const Qo_UByte& ubAlpha);
    void BlitImgExt(const ImageResource_t& id, const Qo_UInt32& uiSrcX, const Qo_UInt32& uiSrcY,
                    const Qo_UInt32& uiSrcWidth, const Qo_UInt32& uiSrcHeight, const float& fDstX,
                    const float& fDstY, const float& fDstWidth, const float& fDstHeight, const Qo_UByte& ubAlpha,
                    const float& fAngle, const float& fCentreX, const float& fCentreY);
    // The nine-patch blit with the borders of one record.
    void BlitImgNinePatch(const ImageResource_t& id, const CGUIRect& destination, const CGUINinePatch& borders,
                          const Qo_UByte& ubAlpha);
    // An ARGB colour for the following primitives and texts, its alpha
    // multiplied by the current alpha factor like every drawing of the
    // object being painted.
    void SetForegroundColor(Qo_UInt32 uiColor);
    // The same, under the name the rich texts and the frame-rate display
    // call it by.
    void SetForegroundColorARGB(Qo_UInt32 uiColor);
    // 0 for ID 0, for an unloaded image and (after a log line) for an
    // illegal ID.
    Qo_UInt32 GetImgWidth(const ImageResource_t& id);
    Qo_UInt32 GetImgHeight(const ImageResource_t& id);
    // ID + 77 below the table size, compared unsigned.
    bool IsLegalImageID(const ImageResource_t& id);

    // --- text: forwarded to the font back end -------------------------------

    // Adds the origin.
    void Text(const float& fX, const float& fY, const Qo_String& text);
    void SetFont(const FontResource_t& id);
    void SetFontSpacing(const float& fSpacing);
    void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight);
    void GetCharIndexAtX(const Qo_String& text, float fX, unsigned& uiIndex, const bool& bFromRight);
    void GetCharMetrics(char character, float afSize[2]);
    // The width and height of the character's glyph in the current font;
    // nothing is written without a font or a glyph.
    void GetCharSize(char character, float afSize[2]);
    int GetFontAscent();
    int GetFontDescent();
    int GetFontLineGap();
    unsigned GetFontCount();
    bool SetFontCount(unsigned uiCount);
    void LoadFont(const FontResource_t& id);
    void UnloadFont(const FontResource_t& id);
    float GetAlignmentOffsetX(unsigned uiAlignment);
    float GetAlignmentOffsetY(unsigned uiAlignment);

    // --- invalidation -------------------------------------------------------

    // Adds an absolute area to the next refresh, merged with every listed
    // area it overlaps; ignored when not valid or while invalidation is
    // locked. A long list is searched through an index of its areas.
    void InvalidateRect(const CGUIRect& area);
    const Qo_TListDoubleLinked<CGUIRect>& GetInvalidatedAreas() const { return m_InvalidatedAreas; }
    bool IsInvalidationLocked() const { return m_bInvalidationLocked; }

    const CGUIRect& GetRefreshArea() const { return m_RefreshArea; }
    void SetRefreshArea(const float& fX1, const float& fY1, const float& fX2, const float& fY2);
    void GetOrigin(float& fX, float& fY) const;

    // --- bitmap planes ------------------------------------------------------

    // The plane of a 1-based ID; a fallback plane (ID 0) for 0 and, after a
    // log line, for any ID without a plane, so callers never get null.
    CGUIBitmapPlane* GetBitmapPlane(Qo_UInt32 uiPlaneID);
    // IDs outside 1..count are ignored.
    void DeleteBitmapPlane(Qo_UInt32 uiPlaneID);
    void DeleteBitmapPlanesOfObject(const CGUIObject* pObject);
    // Every plane, the fallback plane and its object.
    void DeleteAllBitmapPlanes();
    Qo_UInt32 GetActiveBitmapPlane() const { return m_uiActivePlane; }
    Qo_UInt32 GetBitmapPlaneCount() const { return m_uiPlaneCount; }

    // --- images -------------------------------------------------------------

    // Load the image of an ID unless it exists, under the image-table lock.
    bool LoadImgLocked(const Qo_String& path, const ImageResource_t& id);
    void LoadImgFromMemoryLocked(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                                 const Qo_UInt32& uiColorFormat, const ImageResource_t& id);
    Qo_UInt32 GetImageColorFormat() const { return m_uiImageColorFormat; }

    // --- scratch memory for the vertex data of one drawing call -------------

    void* AllocScratch(Qo_UInt32 uiBytes) { return m_pScratch->Alloc(uiBytes); }
    void ResetScratch() { m_pScratch->Reset(); }

    // --- settings -----------------------------------------------------------

    void SetGfxEnv(CGfxEnv* pEnv) { m_pEnv = pEnv; }
    CGfxEnv* GetGfxEnv() const { return m_pEnv; }
    const Qo_String& GetName() const { return m_Name; }
    float GetLineWidth() const { return m_fLineWidth; }
    bool IsDoubleBuffered() const { return m_bDoubleBuffered; }
    bool GetRenderOption() const { return m_bRenderOption; }
    bool GetImageFiltering() const { return m_bImageFiltering; }
    Qo_UInt32 GetForegroundColor() const { return m_uiForegroundColor; }
    // The global alpha factor that drawing multiplies into its colours.
    float GetCurrentAlphaFactor() const { return m_fCurrentAlphaFactor; }

    // The opacity of the object being painted: the object-painting code
    // multiplies an object's alpha into both and restores them afterwards.
    Qo_UByte m_ubCurrentAlpha;
    float m_fCurrentAlphaFactor;

protected:
    // The clip handling that every back end's SetCliprect starts with: clip
    // cut to the refresh area, not valid when they do not overlap.
    void StoreCliprect(const CGUIRect& clip);

    // The border widths a nine-patch keeps, in whole pixels: only in a
    // direction in which the image is stretched, never wider than the image
    // or the destination.
    struct NinePatchBorders_t
    {
        float fLeft = 0.0f;
        float fRight = 0.0f;
        float fTop = 0.0f;
        float fBottom = 0.0f;
    };
    static NinePatchBorders_t NinePatchBorders(float fImgW, float fImgH, float fDstW, float fDstH, Qo_UInt32 uiTop,
                                               Qo_UInt32 uiBottom, Qo_UInt32 uiLeft, Qo_UInt32 uiRight);

    Qo_UInt32 m_uiPhysicalWidth;
    Qo_UInt32 m_uiPhysicalHeight;
    Qo_TListDoubleLinked<CGUIRect> m_InvalidatedAreas;
    Qo_TListDoubleLinked<CGUIRect> m_PreviousAreas;
    // The index of the invalidated areas while the list is long. It follows
    // the changes InvalidateRect makes; when the list changed otherwise (it
    // is emptied after each refresh), the count tells and it is built anew.
    std::unique_ptr<CGUIAreaIndex> m_pAreaIndex;
    // Set by back ends whose screen buffers are exchanged rather than copied.
    bool m_bDoubleBuffered;
    CGUIRect m_RefreshArea;
    CGUIRect m_Cliprect;
    float m_fLineWidth;
    CGfxEnv* m_pEnv;
    Qo_UInt32 m_uiImageCount;
    Qo_UInt32 m_uiForegroundColor;
    bool m_bPaintedLastCycle;
    Qo_Semaphore m_Lock;
    float m_fOriginX;
    float m_fOriginY;
    Qo_String m_Name;
    bool m_bRenderOption;
    bool m_bImageFiltering;
    std::unique_ptr<ScratchArena> m_pScratch;
    Qo_UInt32 m_uiImageColorFormat;
    bool m_bInvalidationLocked;

private:
    // InvalidateRect through the index; false (nothing done) where the index
    // cannot serve: a short list, or an area without finite corners here or
    // in the list.
    bool InvalidateIndexed(const CGUIRect& area);

    // The steps of Refresh.
    void PaintInvalidatedAreas();
    void FinishRefresh();
    // After a draw threw: nothing may stay in a plane or rotated.
    void RecoverFromFailedDraw();
    // 0 draws nothing silently, an illegal ID logs, a missing image draws
    // nothing.
    bool CheckBlitImage(const ImageResource_t& id);
    void BlitChecked(const ImageResource_t& id, Qo_UInt32 uiSrcX, Qo_UInt32 uiSrcY, Qo_UInt32 uiSrcWidth,
                     Qo_UInt32 uiSrcHeight, float fDstX, float fDstY, float fDstWidth, float fDstHeight,
                     Qo_UByte ubAlpha, float fAngle, float fCentreX, float fCentreY);
    Qo_UInt32 CheckedImageSize(const ImageResource_t& id, const char* pAccessor, bool bWidth);

    std::unique_ptr<CGUIBitmapPlane> m_pFallbackPlane;
    std::unique_ptr<CGUIObject> m_pFallbackObject;
    Qo_UInt32 m_uiPlaneCount;
    CGUIBitmapPlane** m_ppPlanes;
    CGUIRect m_SavedRefreshArea;
    CGUIRect m_SavedCliprect;
    Qo_UInt32 m_uiActivePlane;
};

#endif // CGFXWRAP_H

#ifndef CGFXWRAPNULL_H
#define CGFXWRAPNULL_H

// The player always has a screen; only the editor runs without one.
#ifndef VELTRA_PLAYER_BUILD

#include "CGfxWrap.h"

#include <memory>
#include <vector>

// The graphics back end of runs without a window (the editor's command-line
// export): it draws nothing, but keeps a table of decoded images so that
// images can be loaded, measured and unloaded as with a real back end. The
// table is indexed by image ID + IMAGE_ID_OFFSET and can only grow.
class CGfxWrapNull : public CGfxWrap
{
public:
    // Registers itself as the graphics back end (through the base).
    CGfxWrapNull();
    ~CGfxWrapNull() override;

    Qo_UInt32 GetVirtualScreenWidth() override;
    Qo_UInt32 GetVirtualScreenHeight() override;
    void SetScreenSize(int iWidth, int iHeight) override;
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
    Qo_UInt32 GetImageCount() override;
    bool ImageExists(ImageResource_t id) override;
    void PresentArea(int iPosition) override;
    // A count not larger than the current one is refused. The caller holds
    // the image-table lock.
    bool SetImageCount(Qo_UInt32 uiCount) override;
    // Wraps the caller's pixels without owning them.
    void LoadImgFromMemoryImpl(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                               const Qo_UInt32& uiColorFormat, const ImageResource_t& id) override;
    // Decodes the file with the image loader in the wrapper's image format.
    bool LoadImgImpl(const Qo_String& path, const ImageResource_t& id) override;
    void UnloadImg(const ImageResource_t& id) override;
    // Width x height x bytes per pixel; 0 for a missing image and, after a
    // log line, for an ID outside the table.
    Qo_UInt32 GetImageSize(const ImageResource_t& id) override;
    Qo_UInt32 GetImgWidthImpl(const ImageResource_t& id) override;
    Qo_UInt32 GetImgHeightImpl(const ImageResource_t& id) override;
    void DrawGlyph(const CGUIImageData& glyph, const float& fX, const float& fY) override;
    void BlitImgExtImpl(const ImageResource_t& id, const Qo_UInt32& uiSrcX, const Qo_UInt32& uiSrcY,
                        const Qo_UInt32& uiSrcWidth, const Qo_UInt32& uiSrcHeight, const float& fDstX,
                        const float& fDstY, const float& fDstWidth, const float& fDstHeight,
                        const Qo_UByte& ubAlpha, const float& fAngle, const float& fCentreX,
                        const float& fCentreY) override;
    // Only stored, as an ARGB word.
    void SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                const Qo_UByte& ubAlpha) override;

private:
    // The record of an ID, null when the ID lies outside the table or has
    // no image.
    CGUIImageData* FindImage(const ImageResource_t& id) const;
    // The table index of an ID, or -1 outside the table.
    Qo_Int64 IndexOf(const ImageResource_t& id) const;

    std::vector<std::unique_ptr<CGUIImageData>> m_Images;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGFXWRAPNULL_H

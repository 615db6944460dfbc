#ifndef CGUIIMAGE_H
#define CGUIIMAGE_H

#include "CGUINinePatch.h"
#include "CGUIObject.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// A passive control that shows one image: centred, stretched as a
// nine-patch, or tiled. It takes neither focus nor pointer highlight.
class CGUIImage : public CGUIObject
{
public:
    enum BlitType
    {
        CENTER = 0,
        STRETCH = 1,
        TILED = 2
    };

    // Blit type STRETCH with the flag, else CENTER.
    CGUIImage(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
              const float& fHeight, ImageResource_t image, bool bStretch, const ObjectHandle_t& objectID);
    // As large as the image; STRETCH.
    CGUIImage(CGUICompositeObject* pParent, const float& fX, const float& fY, ImageResource_t image,
              const ObjectHandle_t& objectID);
    CGUIImage(CGUICompositeObject* pParent, const CGUIRect& rect, ImageResource_t image, bool bStretch,
              const ObjectHandle_t& objectID);
    // For streaming: no image, STRETCH.
    CGUIImage();
    CGUIImage(const CGUIImage&) = delete;
    CGUIImage& operator=(const CGUIImage&) = delete;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;
    // Never highlighted, never told of the pointer entering or leaving.
    bool IsInteractive() override;

    // A changed image is freed and the new one requested; with resize the
    // control takes the image's size. Nothing is repainted.
    void SetImage(ImageResource_t image, bool bResize);
    ImageResource_t GetImage() const { return m_Image.Get(); }
    void SetBlitType(int iBlitType) { m_iBlitType = iBlitType; }
    int GetBlitType() const { return m_iBlitType; }
    void SetStretchBlit(bool bStretch) { m_iBlitType = bStretch ? STRETCH : CENTER; }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }

    // Tiles of the image at its own size from the area's top-left corner
    // over the whole area, in rows, through the plain blit: the painted
    // object's alpha is the back end's current alpha already. Nothing for an
    // image without size. Image-based controls tile through this.
    static void DrawTiled(const ImageResource_t& id, const CGUIRect& area);

private:
    void Init(ImageResource_t image, int iBlitType);

    CGUIRequestedImage m_Image;
    int m_iBlitType;
    CGUINinePatch m_NinePatch;
};

#endif // CGUIIMAGE_H

#ifndef CGUITEXTFIELD_H
#define CGUITEXTFIELD_H

#include "CGUIBaseTextField.h"
#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// The text label control: a base text field that can show a background
// image, stretched over its area with nine-patch borders, in place of its
// background colour. The label is single-line and the background colour
// transparent until they are set otherwise.
class CGUITextField : public CGUIBaseTextField
{
  public:
    CGUITextField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, const Qo_String& text, ImageResource_t backgroundImage,
                  const ObjectHandle_t& objectID);
    // The label shows the text of the ID.
    CGUITextField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, int iTextID, ImageResource_t backgroundImage, const ObjectHandle_t& objectID);
    CGUITextField(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& text,
                  ImageResource_t backgroundImage, const ObjectHandle_t& objectID);
    // For streaming: no label, no image.
    CGUITextField();
    CGUITextField(const CGUITextField&) = delete;
    // The base field's assignment, then the background image (one request
    // of its own) and the borders.
    CGUITextField& operator=(const CGUITextField& other);

    // Gives the image back first, reads versions 0 to 2 and requests the
    // image read once the whole block was read.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // With a background image the image in place of the colour, then the
    // label. True.
    bool DoDraw() override;

    // A changed image is freed, the new one requested and the field
    // repainted.
    void SetBackgroundImage(ImageResource_t image);
    ImageResource_t GetBackgroundImage() const { return m_BackgroundImage.Get(); }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }

  private:
    void Init(ImageResource_t backgroundImage);

    CGUIRequestedImage m_BackgroundImage;
    CGUINinePatch m_NinePatch;
};

#endif // CGUITEXTFIELD_H

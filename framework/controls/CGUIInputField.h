#ifndef CGUIINPUTFIELD_H
#define CGUIINPUTFIELD_H

#include "CGUIBaseInputField.h"
#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

// An input field whose frame is a nine-patch image per state. While the
// standard-images property is on, the constructors take the framework's
// standard input-field images and give the edit margins of 10 px.
class CGUIInputField : public CGUIBaseInputField
{
  public:
    CGUIInputField(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const Qo_String& text, int iAcceptedCharSet, const ObjectHandle_t& objectID);
    CGUIInputField(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& text, int iAcceptedCharSet,
                   const ObjectHandle_t& objectID);
    // For streaming.
    CGUIInputField();

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // The highlighted image while the field is highlighted and not being
    // edited, else the focussed one while the field has the focus, else the
    // grayed-out one, else the normal one.
    bool DoDraw() override;

    // Each changed image is freed and the new one requested.
    void SetImages(ImageResource_t normal, ImageResource_t highlighted, ImageResource_t focussed,
                   ImageResource_t grayedOut);
    void GetImages(ImageResource_t& normal, ImageResource_t& highlighted, ImageResource_t& focussed,
                   ImageResource_t& grayedOut) const;
    // The background of the edit's selection.
    void SetSelectionColor(Qo_UInt32 uiColor);
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }

  private:
    enum FrameImage_t
    {
        IMAGE_NORMAL = 0,
        IMAGE_HIGHLIGHTED = 1,
        IMAGE_GRAYED_OUT = 2,
        IMAGE_FOCUSSED = 3,
        FRAME_IMAGE_COUNT = 4
    };

    void InitImages();

    CGUINinePatch m_NinePatch;
    CGUIRequestedImage m_Images[FRAME_IMAGE_COUNT];
};

#endif // CGUIINPUTFIELD_H

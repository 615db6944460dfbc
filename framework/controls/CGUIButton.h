#ifndef CGUIBUTTON_H
#define CGUIBUTTON_H

#include "CGUIBaseButton.h"
#include "CGUINinePatch.h"
#include "CGUIRect.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// A button drawn with one of five state images: centred, as a nine-patch
// into a manual rectangle, as a nine-patch over the whole button, or tiled.
// The constructors that take a label apply the framework's standard images
// while the standard-images property is on.
class CGUIButton : public CGUIBaseButton
{
public:
    enum ButtonBlitType
    {
        CENTER = 0,
        MANUAL_LAYOUT = 1,
        STRETCH = 2,
        TILED = 3
    };

    CGUIButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
               const float& fHeight, const Qo_String& label, NSmartPtr::SharedPtr<CGUICommand> pCommand,
               const ObjectHandle_t& objectID);
    CGUIButton(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
               const float& fHeight, int iLabelTextID, NSmartPtr::SharedPtr<CGUICommand> pCommand,
               const ObjectHandle_t& objectID);
    CGUIButton(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_String& label,
               NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID);
    // Without label, exactly as large as its normal image; no standard
    // images, borders 0.
    CGUIButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
               NSmartPtr::SharedPtr<CGUICommand> pCommand, ImageResource_t normal, ImageResource_t pressed,
               ImageResource_t highlighted, ImageResource_t grayedOut, ImageResource_t focused,
               const ObjectHandle_t& objectID);
    // For streaming.
    CGUIButton();

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;

    // Each changed ID is freed and the new one requested; the manual
    // rectangle becomes the normal image's size. Nothing is repainted.
    void SetImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                   ImageResource_t grayedOut, ImageResource_t focused);
    void GetImages(ImageResource_t& normal, ImageResource_t& pressed, ImageResource_t& highlighted,
                   ImageResource_t& grayedOut, ImageResource_t& focused) const;
    // The five standard button images and borders of 5.
    void SetStandardImages();
    void SetButtonBlitType(int iBlitType) { m_iBlitType = iBlitType; }
    int GetButtonBlitType() const { return m_iBlitType; }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }
    const CGUIRect& GetManualLayout() const { return m_ManualLayout; }

protected:
    // The state images, by the index that follows the order of their
    // stream tags.
    enum StateImage_t
    {
        IMAGE_NORMAL = 0,
        IMAGE_HIGHLIGHTED = 1,
        IMAGE_PRESSED = 2,
        IMAGE_GRAYED_OUT = 3,
        IMAGE_FOCUSED = 4,
        STATE_IMAGE_COUNT = 5
    };
    // Pressed before highlighted before grayed out before focussed before
    // normal; the index of the state image to draw.
    unsigned CurrentStateImage() const;

private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();

    // The standard-image rule of the constructors with a label.
    void InitImages();
    void SetManualLayoutToNormalImage();

    CGUIRequestedImage m_Images[STATE_IMAGE_COUNT];
    CGUINinePatch m_NinePatch;
    int m_iBlitType;
    CGUIRect m_ManualLayout;
};

#endif // CGUIBUTTON_H

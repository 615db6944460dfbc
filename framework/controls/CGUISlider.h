#ifndef CGUISLIDER_H
#define CGUISLIDER_H

#include "CGUIBaseSlider.h"
#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// A slider drawn with images: a background along the track and a knob
// image per state, each a nine-patch; with stretch the background and the
// knob fill the slider across the track. The knob takes the size of its
// normal image. The constructors apply the framework's standard slider
// images while the standard-images property is on.
class CGUISlider : public CGUIBaseSlider
{
public:
    CGUISlider(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
               const float& fHeight, int iValue, int iMinimum, int iMaximum, int iStepSize, int iBase,
               int iOrientation, const ObjectHandle_t& objectID);
    CGUISlider(CGUICompositeObject* pParent, const CGUIRect& rect, int iValue, int iMinimum, int iMaximum,
               int iStepSize, int iBase, int iOrientation, const ObjectHandle_t& objectID);
    // For streaming.
    CGUISlider();

    // Frees the images.
    ~CGUISlider() override;

    // Reads versions 1 to 4; the knob then takes the normal knob image's
    // size.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;

    // Each changed ID is freed and the new one requested; the knob takes
    // the normal knob image's size (along the track at least the minimum
    // knob length).
    void SetImages(ImageResource_t background, ImageResource_t knobNormal, ImageResource_t knobHighlighted,
                   ImageResource_t knobPressed, ImageResource_t knobGrayedOut);
    void GetImages(ImageResource_t& background, ImageResource_t& knobNormal, ImageResource_t& knobHighlighted,
                   ImageResource_t& knobPressed, ImageResource_t& knobGrayedOut) const;
    // Repaints when it changes.
    void SetStretch(bool bStretch);
    bool GetStretch() const { return m_bStretch; }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }
    float GetBackgroundMargin() const { return m_fBackgroundMargin; }
    // The knob image a slider of the five images in stream order
    // (background, knob normal, highlighted, pressed, grayed out) shows in
    // its state: pressed before highlighted (or focussed) before grayed out
    // before normal. The circular slider keeps its images in the same order.
    static unsigned KnobImageIndex(const CGUIObject& slider);

private:
    // The images by the index that follows the order of their stream tags.
    enum SliderImage_t
    {
        IMAGE_BACKGROUND = 0,
        IMAGE_KNOB_NORMAL = 1,
        IMAGE_KNOB_HIGHLIGHTED = 2,
        IMAGE_KNOB_PRESSED = 3,
        IMAGE_KNOB_GRAYED_OUT = 4,
        SLIDER_IMAGE_COUNT = 5
    };

    void InitImages();
    void SetKnobSizeToNormalImage();

    CGUIRequestedImage m_Images[SLIDER_IMAGE_COUNT];
    CGUINinePatch m_NinePatch;
    float m_fBackgroundMargin;
    bool m_bStretch;
};

#endif // CGUISLIDER_H

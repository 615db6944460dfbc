#ifndef CGUICIRCULARSLIDER_H
#define CGUICIRCULARSLIDER_H

#include "CGUIAbstractBar.h"
#include "CGUIRect.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// A slider whose knob image runs along a circle over a background image.
// Angles in degrees, clockwise from 12 o'clock; the value range maps onto
// the angles from start to end. Without smooth control the knob snaps to
// the angle of the value, with it the knob stays under the pointer.
class CGUICircularSlider : public CGUIAbstractBar
{
public:
    // For streaming: range 0 to 10 at 0, radius 80, angles 0 to 360.
    CGUICircularSlider();
    CGUICircularSlider(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, float fRadius, float fStartAngle, float fEndAngle, int iValue,
                       int iMinimum, int iMaximum, int iStepSize, int iBase, const ObjectHandle_t& objectID);
    // Frees the images.
    ~CGUICircularSlider() override;

    // A start angle above the end angle is taken 360 degrees lower; the knob
    // takes the width of the normal knob image.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Each turns the knob to the pointer's angle and sets the value there.
    bool DoClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // The value as an integer, reported; the knob follows.
    bool SetValue(const CGUIValue& value) override;
    // The background stretched over the control, the knob image of the
    // state in the knob rectangle.
    bool DoDraw() override;

    // Each changed ID is freed and the new one requested; the knob size
    // becomes the larger of the minimum knob size and the normal knob
    // image's height.
    void SetImages(ImageResource_t background, ImageResource_t knobNormal, ImageResource_t knobHighlighted,
                   ImageResource_t knobPressed, ImageResource_t knobGrayedOut);
    void GetImages(ImageResource_t& background, ImageResource_t& knobNormal, ImageResource_t& knobHighlighted,
                   ImageResource_t& knobPressed, ImageResource_t& knobGrayedOut) const;
    void SetSmoothControl(bool bSmooth) { m_bSmoothControl = bSmooth; }
    bool GetSmoothControl() const { return m_bSmoothControl; }
    float GetCircleRadius() const { return m_fCircleRadius; }
    float GetStartAngle() const { return m_fStartAngle; }
    float GetEndAngle() const { return m_fEndAngle; }
    float GetKnobAngle() const { return m_fKnobAngle; }
    float GetKnobSize() const { return m_fKnobSize; }
    // Relative to the control.
    const CGUIRect& GetKnobRect() const { return m_KnobRect; }

private:
    // In the order of the slider's images, whose knob choice this uses.
    enum SliderImage_t
    {
        IMAGE_BACKGROUND = 0,
        IMAGE_KNOB_NORMAL = 1,
        IMAGE_KNOB_HIGHLIGHTED = 2,
        IMAGE_KNOB_PRESSED = 3,
        IMAGE_KNOB_GRAYED_OUT = 4,
        SLIDER_IMAGE_COUNT = 5
    };

    void Init(bool bStandardImages, float fRadius, float fStartAngle, float fEndAngle, int iValue, int iMinimum,
              int iMaximum, int iStepSize, int iBase);
    void KnobAngleFromValue();
    void ApplyAngle(float fAngle);
    void PlaceKnob();

    CGUIRect m_KnobRect;
    CGUIRequestedImage m_Images[SLIDER_IMAGE_COUNT];
    float m_fKnobSize;
    float m_fMinKnobSize;
    bool m_bSmoothControl;
    float m_fCircleRadius;
    float m_fStartAngle;
    float m_fEndAngle;
    float m_fKnobAngle;
};

#endif // CGUICIRCULARSLIDER_H

#ifndef CGUIRADIALSLIDER_H
#define CGUIRADIALSLIDER_H

#include "CGUIRadialBar.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// A radial bar whose value follows the pointer's angle around the centre,
// with a knob image on the middle of the ring at the value's angle. A
// pointer outside the arc sets the nearer end.
class CGUIRadialSlider : public CGUIRadialBar
{
public:
    CGUIRadialSlider(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIRadialSlider();
    // Frees the knob image.
    ~CGUIRadialSlider() override;

    // The knob takes the size of the knob image read; repaints.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Each sets the value from the pointer's angle, repaints and is
    // handled.
    bool DoClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // The value as an integer, reported; repaints unless the slider is
    // setting its value from the pointer itself.
    bool SetValue(const CGUIValue& value) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // The filled part, then the knob image at the value's angle.
    void DrawFilled() override;

    // The knob takes the image's size.
    void SetKnobImage(ImageResource_t id);
    ImageResource_t GetKnobImage() const { return m_KnobImage.Get(); }
    float GetKnobWidth() const { return m_fKnobWidth; }
    float GetKnobHeight() const { return m_fKnobHeight; }

private:
    void InitSlider();
    void SetValueFromPointer(float fX, float fY);
    void TakeKnobSize();

    CGUIRequestedImage m_KnobImage;
    float m_fKnobWidth;
    float m_fKnobHeight;
    bool m_bSettingOwnValue;
    float m_fKnobAngle;
    float m_fArcStart;
};

#endif // CGUIRADIALSLIDER_H

#ifndef CGUIKNOB_H
#define CGUIKNOB_H

#include "CGUIAbstractBar.h"
#include "CGUIColorPropertyObserver.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// A rotary control: the value shows as the rotation of a knob image, or of
// a drawn circle with an indicator line, between a start and an end angle
// (degrees, clockwise from 12 o'clock). Dragging turns it, around the
// centre or, with axis control, along one axis. The colours are the knob's
// own fields; its colour slots only receive copies of them.
class CGUIKnob : public CGUIAbstractBar, public CGUIColorPropertyObserver
{
public:
    enum Orientation_t
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };

    // For streaming: angles 0 and 360 (which the normalisation makes 0),
    // range 0 to 10 at 0.
    CGUIKnob();
    CGUIKnob(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
             const float& fHeight, float fStartAngle, float fEndAngle, int iValue, int iMinimum, int iMaximum,
             int iStepSize, int iBase, const ObjectHandle_t& objectID);
    // Frees the images.
    ~CGUIKnob() override;

    // Versions 1 and 2; version 1 leaves the knob image, colours, radius
    // and line as they were.
    void ReadFromStream() override;
    // Version 2.
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // The value as an integer, reported; knob and drag angle follow.
    bool SetValue(const CGUIValue& value) override;
    bool DoDraw() override;
    // Never highlighted.
    bool IsInteractive() override;

    // New limits, reported; knob and drag angle follow the value.
    virtual void SetMinMax(int iMinimum, int iMaximum);

    void SetImages(ImageResource_t background, ImageResource_t knob);
    ImageResource_t GetBackgroundImage() const { return m_Background.Get(); }
    ImageResource_t GetKnobImage() const { return m_Knob.Get(); }
    void SetOrientation(int iOrientation) { m_iOrientation = iOrientation; }
    int GetOrientation() const { return m_iOrientation; }
    void SetAxisControl(bool bAxisControl) { m_bAxisControl = bAxisControl; }
    bool GetAxisControl() const { return m_bAxisControl; }
    void SetSmoothControl(bool bSmooth) { m_bSmoothControl = bSmooth; }
    bool GetSmoothControl() const { return m_bSmoothControl; }
    // The look of the drawn knob; the line follows.
    void SetDrawnKnob(Qo_UInt32 uiKnobColor, float fRadius, Qo_UInt32 uiLineColor, float fLineWidth,
                      float fLineLength);
    Qo_UInt32 GetKnobColor() const { return m_uiKnobColor; }
    float GetKnobRadius() const { return m_fKnobRadius; }
    Qo_UInt32 GetLineColor() const { return m_uiLineColor; }
    float GetLineWidth() const { return m_fLineWidth; }
    float GetLineLength() const { return m_fLineLength; }
    float GetStartAngle() const { return m_fStartAngle; }
    float GetEndAngle() const { return m_fEndAngle; }
    float GetKnobAngle() const { return m_fKnobAngle; }
    float GetDragAngle() const { return m_fDragAngle; }

private:
    void Init(bool bStandardImages, float fStartAngle, float fEndAngle, int iValue, int iMinimum, int iMaximum,
              int iStepSize, int iBase);
    void SetAngles(float fStartAngle, float fEndAngle);
    // Knob and drag angle at the range's share of the angle range.
    void FollowValue();
    void ApplyDragAngle();
    void UpdateKnobAngle();
    void UpdateLine();
    void TakeKnobImageSize();

    int m_iOrientation;
    bool m_bAxisControl;
    bool m_bSmoothControl;
    CGUIRequestedImage m_Background;
    CGUIRequestedImage m_Knob;
    Qo_UInt32 m_uiKnobColor;
    float m_fKnobRadius;
    Qo_UInt32 m_uiLineColor;
    float m_fLineWidth;
    float m_fLineLength;
    float m_fStartAngle;
    float m_fEndAngle;
    float m_fKnobAngle;
    float m_fDragAngle;
    // Offsets of the indicator line's outer and inner end from the centre,
    // subtracted when drawn.
    float m_fOuterX;
    float m_fOuterY;
    float m_fInnerX;
    float m_fInnerY;
    Qo_UInt32 m_uiKnobImageWidth;
    Qo_UInt32 m_uiKnobImageHeight;
};

#endif // CGUIKNOB_H

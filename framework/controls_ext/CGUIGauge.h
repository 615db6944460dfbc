#ifndef CGUIGAUGE_H
#define CGUIGAUGE_H

#include "CGUIAbstractBar.h"
#include "CGUIColorPropertyObserver.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

class CGUIRect;

// A needle over a gauge image that turns with the value between a minimum
// and a maximum angle (degrees, clockwise from 9 o'clock: 0 points left, 90
// up). The needle is an image or a drawn line with shadow and hub. A value
// change repaints only the old and the new needle. With simulation the
// needle swings by itself on the timer.
class CGUIGauge : public CGUIAbstractBar, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        NEEDLE_COLOR = 0,
        SHADOW_COLOR = 1
    };

    // For streaming: range 0 to 100, angles 0 and 180, no images.
    CGUIGauge();
    CGUIGauge(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
              const float& fHeight, int iMinimum, int iMaximum, float fMinAngle, float fMaxAngle,
              ImageResource_t gaugeImage, ImageResource_t needleImage, const ObjectHandle_t& objectID);
    // Leaves the timer; frees the images.
    ~CGUIGauge() override;

    // Every version up to 4; a simulating gauge registers with the timer.
    void ReadFromStream() override;
    // Version 4.
    void WriteToStream(const bool& bWriteClassID) override;
    // The gauge, then the needle.
    bool DoDraw() override;
    // Repaints the old and the new needle; the bar need not repaint.
    bool InvalidateChangedArea() override;
    // Simulated swing, else the bar's value animation.
    void DoAnimate(const float& fFactor) override;
    // Never highlighted.
    bool IsInteractive() override;

    virtual void DrawGauge();
    virtual void DrawNeedle();

    void SetGaugeImage(ImageResource_t id);
    void SetNeedleImage(ImageResource_t id);
    ImageResource_t GetGaugeImage() const { return m_GaugeImage.Get(); }
    ImageResource_t GetNeedleImage() const { return m_NeedleImage.Get(); }
    void SetNeedleLength(float fLength) { m_fNeedleLength = fLength; }
    float GetNeedleLength() const { return m_fNeedleLength; }
    void SetNeedleWidth(float fWidth) { m_fNeedleWidth = fWidth; }
    float GetNeedleWidth() const { return m_fNeedleWidth; }
    float GetMinAngle() const { return m_fMinAngle; }
    float GetMaxAngle() const { return m_fMaxAngle; }
    float GetNeedleAngle() const { return m_fNeedleAngle; }
    bool GetSimulate() const { return m_bSimulate; }

private:
    void Init(int iMinimum, int iMaximum, float fMinAngle, float fMaxAngle, ImageResource_t gaugeImage);
    void UpdateNeedle();
    // The absolute area the needle covers now.
    CGUIRect NeedleArea() const;
    void InvalidateNeedle();

    float m_fMinAngle;
    float m_fMaxAngle;
    float m_fNeedleAngle;
    float m_fTipX;
    float m_fTipY;
    float m_fNeedleLength;
    float m_fNeedleWidth;
    CGUIRequestedImage m_GaugeImage;
    CGUIRequestedImage m_NeedleImage;
    bool m_bSimulate;
};

#endif // CGUIGAUGE_H

#ifndef CGUIRANGESLIDER_H
#define CGUIRANGESLIDER_H

#include "CGUIAbstractBar.h"
#include "CGUIRange.h"
#include "CGUIRect.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// A slider that selects a sub-range with two handles on a background; a
// range image fills the space between them. The lower end is the value of
// the bar's range, the upper end "Value2" in a second range with the same
// limits. Either handle or the range between them can be dragged; a click
// moves the nearer outer handle. Handle positions count from the minimum
// but are scaled by the maximum.
class CGUIRangeSlider : public CGUIAbstractBar
{
public:
    enum Orientation_t
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };
    enum DragMode_t
    {
        DRAG_NONE = 0,
        DRAG_FIRST = 1,
        DRAG_SECOND = 2,
        DRAG_RANGE = 3
    };

    // For streaming.
    CGUIRangeSlider();
    CGUIRangeSlider(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight);
    // Frees the images.
    ~CGUIRangeSlider() override;

    // Versions 1 and 2.
    void ReadFromStream() override;
    // Version 2.
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoClick(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoDraw() override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // The lower end, reported; the handles follow.
    bool SetValue(const CGUIValue& value) override;
    // Never highlighted.
    bool IsInteractive() override;

    // The upper end; the handles follow; not reported.
    virtual bool SetValue2(const CGUIValue& value);

    void SetImages(ImageResource_t background, ImageResource_t handle, ImageResource_t range);
    void SetOrientation(Qo_UInt32 uiOrientation);
    Qo_UInt32 GetOrientation() const { return m_uiOrientation; }
    void SetBackgroundMargin(float fMargin) { m_fBackgroundMargin = fMargin; }
    float GetBackgroundMargin() const { return m_fBackgroundMargin; }
    int GetValue2() const { return m_Range2.GetValue(); }
    const CGUIRange& GetRange2() const { return m_Range2; }
    int GetDragMode() const { return m_iDragMode; }
    // Relative to the control.
    const CGUIRect& GetFirstHandle() const { return m_FirstHandle; }
    const CGUIRect& GetSecondHandle() const { return m_SecondHandle; }

private:
    enum SliderImage_t
    {
        IMAGE_BACKGROUND = 0,
        IMAGE_HANDLE = 1,
        IMAGE_RANGE = 2,
        SLIDER_IMAGE_COUNT = 3
    };

    void InitSlider();
    void TakeImageSizes();
    void PositionHandles();
    // Where the value lies along the track; 0 where the track has no
    // length or the maximum is 0.
    float HandleOffset(int iValue, float fTrack) const;
    void ValuesFromHandles();
    // The pointer along the orientation, kept where a handle's centre can be.
    float ClampedPointer(float fX, float fY) const;
    void MoveHandle(CGUIRect& handle, float fPosition);
    void UpdateRangeRect();

    Qo_UInt32 m_uiOrientation;
    CGUIRequestedImage m_Images[SLIDER_IMAGE_COUNT];
    float m_fBackgroundMargin;
    int m_iDragMode;
    CGUIRect m_FirstHandle;
    CGUIRect m_SecondHandle;
    float m_fHandleWidth;
    float m_fHandleHeight;
    float m_fRangeImageWidth;
    float m_fRangeImageHeight;
    float m_fBackgroundWidth;
    float m_fBackgroundHeight;
    CGUIRect m_RangeRect;
    CGUIRange m_Range2;
    bool m_bSettingOwnValues;
};

#endif // CGUIRANGESLIDER_H

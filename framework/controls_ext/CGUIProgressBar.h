#ifndef CGUIPROGRESSBAR_H
#define CGUIPROGRESSBAR_H

#include "CGUIAbstractBar.h"
#include "CGUIColorPropertyObserver.h"
#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

class CGUIRect;

// Shows the value of its range as a bar: a background image stretched over
// the whole control and, inside the bar rectangle, the filled part, drawn
// from a foreground image or in the foreground colour (colour slot 0). As
// an activity bar (type 1) it steps by itself on the timer, bouncing,
// wrapping or refilling as its loop mode says, and draws a band that moves
// with the value.
class CGUIProgressBar : public CGUIAbstractBar, public CGUIColorPropertyObserver
{
  public:
    enum Orientation_t
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };
    enum ProgressBarType_t
    {
        PBT_PROGRESSBAR_TYPE_NORMAL = 0,
        PBT_PROGRESSBAR_TYPE_ACTIVITY = 1
    };
    enum LoopMode_t
    {
        LM_LOOP_MODE = 0,
        LM_REVERTLOOP_MODE = 1,
        LM_FILL_UP = 2,
        LM_FILL_UP_TILE = 3
    };
    static constexpr unsigned FOREGROUND_COLOR = 0;

    // For streaming: no images.
    CGUIProgressBar();
    CGUIProgressBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, ImageResource_t backgroundImage, ImageResource_t foregroundImage,
                    const ObjectHandle_t& objectID);
    // The standard images while controls built in code take them.
    CGUIProgressBar(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID);
    CGUIProgressBar(const CGUIProgressBar&) = delete;
    CGUIProgressBar& operator=(const CGUIProgressBar&) = delete;
    ~CGUIProgressBar() override;

    // Gives back the timer and the images, reads versions 5 to 7, requests
    // the images read and applies the type read.
    void ReadFromStream() override;
    // Always the current version.
    void WriteToStream(const bool& bWriteClassID) override;
    // One step against or in the step direction; true.
    bool DoDecrease() override;
    bool DoIncrease() override;
    // The bar rectangle grows and shrinks with the control.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // Background, then the fill or the band clipped to the bar rectangle.
    bool DoDraw() override;
    // Never the object under the pointer.
    bool IsInteractive() override;
    // An activity bar steps; otherwise the value animation of the bar.
    void DoAnimate(const float& factor) override;

    // The filled part of the range, clipped to the bar rectangle already.
    virtual void DrawFill();
    // The moving band of an activity bar with a foreground image.
    virtual void DrawActivityBand();

    // Foreground first; each changed ID freed and the new one requested.
    void SetImages(ImageResource_t foregroundImage, ImageResource_t backgroundImage);
    ImageResource_t GetForegroundImage() const { return m_ImageForeground.Get(); }
    ImageResource_t GetBackgroundImage() const { return m_ImageBackground.Get(); }
    // Takes the bar off the timer; an activity bar starts stepping upward
    // and is registered at the animation interval (none for 0).
    void SetProgressBarType(Qo_Int32 iType);
    Qo_Int32 GetProgressBarType() const { return m_iProgressBarType; }
    void SetLoopMode(Qo_Int32 iLoopMode) { m_iLoopMode = iLoopMode; }
    Qo_Int32 GetLoopMode() const { return m_iLoopMode; }
    void SetOrientation(Qo_UInt32 uiOrientation);
    Qo_UInt32 GetOrientation() const { return m_uiOrientation; }
    // Each repaints when the value differs (a NaN always differs).
    void SetBarX(float fX);
    void SetBarY(float fY);
    void SetBarWidth(float fWidth);
    void SetBarHeight(float fHeight);
    float GetBarX() const { return m_fBarX; }
    float GetBarY() const { return m_fBarY; }
    float GetBarWidth() const { return m_fBarWidth; }
    float GetBarHeight() const { return m_fBarHeight; }
    void SetForegroundColor(Qo_UInt32 uiColor) { SetColor(FOREGROUND_COLOR, uiColor); }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }
    bool GetStepDirection() const { return m_bStepUpward; }

  private:
    void Init(ImageResource_t backgroundImage, ImageResource_t foregroundImage);
    // A step up or down under the loop rules of an activity bar.
    void Step(bool bUpward);
    void SetBarValue(float& fField, float fValue);
    // The bar rectangle in absolute coordinates.
    CGUIRect AbsBarRect() const;
    // The filled part of the bar rectangle for the range's fraction.
    CGUIRect FillRect() const;
    void DrawTiles(const CGUIRect& fill);

    CGUIRequestedImage m_ImageBackground;
    CGUIRequestedImage m_ImageForeground;
    Qo_UInt32 m_uiOrientation;
    float m_fBarX;
    float m_fBarY;
    float m_fBarWidth;
    float m_fBarHeight;
    Qo_Int32 m_iProgressBarType;
    Qo_Int32 m_iLoopMode;
    bool m_bStepUpward;
    CGUINinePatch m_NinePatch;
};

#endif // CGUIPROGRESSBAR_H

#ifndef CGUIANIMATEDIMAGE_H
#define CGUIANIMATEDIMAGE_H

#include "CGUIImage.h"
#include "CGUIImageSequence.h"

// A frame animation: an image that steps through a list of images on the
// timer, stopping at the end, wrapping around or running back and forth.
// Its value selects the shown image directly.
class CGUIAnimatedImage : public CGUIImage
{
public:
    // The stretch flag gives blit type STRETCH, else CENTER; no image is
    // displayed and the list is empty.
    CGUIAnimatedImage(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, bool bStretch, int iFrameDelay, const ObjectHandle_t& objectID);
    CGUIAnimatedImage(CGUICompositeObject* pParent, const CGUIRect& rect, bool bStretch, int iFrameDelay,
                      const ObjectHandle_t& objectID);
    // For streaming: FrameDelay 0.
    CGUIAnimatedImage();
    // Leaves the timer; the list frees its images.
    ~CGUIAnimatedImage() override;

    // Versions 2 to 5. The index starts at 0 again (the displayed image is
    // left as it is) and with AutoStart the frames run.
    void ReadFromStream() override;
    // Version 5, on the object block (the displayed image is not streamed).
    void WriteToStream(const bool& bWriteClassID) override;
    // Nothing without a displayed image.
    bool DoDraw() override;
    // The value modulo the count selects the image; the value goes on to
    // the data pool.
    bool SetValue(const CGUIValue& value) override;
    // One frame on; the step factor is not used.
    void DoAnimate(const float& fFactor) override;
    // Registers at FrameDelay ms (nothing for 0), restarting a running one.
    void StartAnimation() override;
    void StopAnimation() override;

    void SetImages(const Qo_TArray<ImageResource_t>& images);
    // The displayed image.
    using CGUIImage::GetImage;
    // The listed image: 0 at or beyond the count.
    ImageResource_t GetImage(unsigned uiIndex) const { return m_Images.Get(uiIndex); }
    unsigned GetNumberOfImages() const { return m_Images.GetCount(); }
    Qo_UInt32 GetCurrentIndex() const { return m_Images.GetCurrentIndex(); }
    // Restarts the timer with the new delay.
    void SetFrameDelay(int iFrameDelay);
    int GetFrameDelay() const { return m_iFrameDelay; }
    void SetRepeat(bool bRepeat) { m_bRepeat = bRepeat; }
    bool GetRepeat() const { return m_bRepeat; }
    void SetAutoStart(bool bAutoStart) { m_bAutoStart = bAutoStart; }
    bool GetAutoStart() const { return m_bAutoStart; }
    // Switching off also turns the direction forward again.
    void SetToggle(bool bToggle);
    bool GetToggle() const { return m_bToggle; }

private:
    void InitAnimatedImage(int iFrameDelay);

    CGUIImageSequence m_Images;
    bool m_bRepeat;
    bool m_bAutoStart;
    int m_iFrameDelay;
    bool m_bToggle;
    bool m_bForward;
};

#endif // CGUIANIMATEDIMAGE_H

#ifndef CGUIIMAGESTACK_H
#define CGUIIMAGESTACK_H

#include "CGUIImage.h"
#include "CGUIImageSequence.h"

// A list of images shown as a stack: the current image in front, the
// previous one behind it, and an animated transition that brings a
// neighbour forward. The page keys and vertical drags start transitions.
// At rest the stack holds no timer entry; a transition holds one at 20 ms
// from its start to its end.
class CGUIImageStack : public CGUIImage
{
public:
    enum Transition_t
    {
        TRANSITION_NONE = 0,
        TRANSITION_NEXT = 1,
        TRANSITION_PREVIOUS = 2
    };

    // Blit type CENTER; focusable and enabled.
    CGUIImageStack(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, int iFrameDelay, const ObjectHandle_t& objectID);
    CGUIImageStack(CGUICompositeObject* pParent, const CGUIRect& rect, int iFrameDelay,
                   const ObjectHandle_t& objectID);
    // For streaming: FrameDelay 0.
    CGUIImageStack();
    ~CGUIImageStack() override;

    // Versions 0 to 3; the stack is at rest afterwards.
    void ReadFromStream() override;
    // Version 3, on the object block.
    void WriteToStream(const bool& bWriteClassID) override;
    // False with no images.
    bool DoDraw() override;
    bool SetValue(const CGUIValue& value) override;
    // One 20-ms step of the running transition, scaled by the factor.
    void DoAnimate(const float& fFactor) override;
    // Page Up brings the next, Page Down the previous image forward.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    // One page per half height dragged.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // Resumes a transition that was stopped half way; at rest nothing.
    void StartAnimation() override;
    void StopAnimation() override;

    void SetImages(const Qo_TArray<ImageResource_t>& images);
    // The next image comes forward; the index steps at once.
    void ShowNextImage();
    // The previous image comes forward; the index steps at the end.
    void ShowPreviousImage();
    // Only stored: the next transition takes that long.
    void SetFrameDelay(int iFrameDelay) { m_iFrameDelay = iFrameDelay; }
    int GetFrameDelay() const { return m_iFrameDelay; }
    unsigned GetNumberOfImages() const { return m_Images.GetCount(); }
    Qo_UInt32 GetCurrentIndex() const { return m_Images.GetCurrentIndex(); }
    int GetTransition() const { return m_iTransition; }
    float GetProgress() const { return m_fProgress; }
    void SetScales(float fMaxScale, float fMinScale, float fStaticScale);
    float GetMaxScale() const { return m_fMaxScale; }
    float GetMinScale() const { return m_fMinScale; }
    float GetStaticScale() const { return m_fStaticScale; }

private:
    void InitImageStack(int iFrameDelay);
    void StartTransitionTimer();
    // The end of a transition: at rest, the current image displayed and
    // published.
    void EndTransition();
    void DrawScaled(ImageResource_t id, float fScale, float fOffset, Qo_UByte ubAlpha);
    void ReadScales();

    int m_iTransition;
    float m_fProgress;
    CGUIImageSequence m_Images;
    int m_iFrameDelay;
    float m_fMaxScale;
    float m_fMinScale;
    float m_fStaticScale;
    float m_fDragReference;
};

#endif // CGUIIMAGESTACK_H

#ifndef CGUIPAGECONTAINER_H
#define CGUIPAGECONTAINER_H

#include "CGUICompositeObject.h"
#include "CGUINinePatch.h"
#include "CGUIRect.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

#include <vector>

// Children shown as pages of the container's own size, side by side in a
// row or a column, swiped from page to page. While the finger drags the
// pages follow it; on release they ease to the chosen page. Beyond the first
// and the last page they can be pulled by the overshoot and then ease back
// with the bounce easing. A row or column of page indicators is drawn over
// the pages and can be clicked. The pages are the children in painting
// order. The index reaches the data pool when an animation ends.
class CGUIPageContainer : public CGUICompositeObject
{
public:
    enum Orientation_t
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };
    enum IndicatorAlignment_t
    {
        ALIGN_TOP = 0,
        ALIGN_BOTTOM = 1,
        ALIGN_LEFT = 2,
        ALIGN_RIGHT = 3
    };
    // An easing curve with its duration in milliseconds.
    struct sEasing
    {
        unsigned uiType;
        float fDuration;
    };

    CGUIPageContainer(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming: swipe distance 0.
    CGUIPageContainer();
    // The requested images free themselves.
    ~CGUIPageContainer() override;

    // Versions 1 and 2; the current page stands in view afterwards.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoClick(const float& fX, const float& fY) override;
    // The background image, as a nine-patch.
    bool DoDraw() override;
    // The indicators, over the pages.
    bool DoPostDraw() override;
    void DoAnimate(const float& fFactor) override;
    // Eases to the page, unless the container is being dragged.
    bool SetValue(const CGUIValue& value) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    bool AddObject(CGUIObject* pObject) override;
    bool RemoveObject(CGUIObject* pObject) override;

    // Shows the page at once (the pages arrive at the next timer call).
    virtual void SetCurrentPage(const unsigned& uiIndex);
    // Eases from where the pages are to the page with the normal easing.
    virtual void ScrollToPage(const unsigned& uiIndex);
    virtual unsigned GetCurrentIndex() const;
    // Starts the 20-ms timer from now.
    void StartAnimation() override;
    // Ends a running animation at its target and publishes the index.
    void StopAnimation() override;

    // Places every page at the container's size in a row or column from 0
    // and the indicator rectangles over them.
    void LayoutPages();
    // The pages in a row or column from the offset along the orientation.
    void SetPagesOffset(float fOffset);

    void SetOrientation(unsigned uiOrientation);
    unsigned GetOrientation() const { return m_uiOrientation; }
    void SetDragActive(bool bActive) { m_bDragActive = bActive; }
    bool IsDragActive() const { return m_bDragActive; }
    // How far the pointer must move from the press before the pages follow.
    void SetDragDistance(float fDistance) { m_fDragDistance = fDistance; }
    // How far a drag must go to reach the neighbouring page.
    void SetSwipeDistance(float fDistance) { m_fSwipeDistance = fDistance; }
    void SetOvershoot(float fOvershoot) { m_fOvershoot = fOvershoot; }
    float GetDragDistance() const { return m_fDragDistance; }
    float GetSwipeDistance() const { return m_fSwipeDistance; }
    float GetOvershoot() const { return m_fOvershoot; }
    void SetBackgroundImage(ImageResource_t id, const CGUINinePatch& borders);
    ImageResource_t GetBackgroundImage() const { return m_Background.Get(); }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    // Each lays the indicators out again.
    void SetIndicatorImages(ImageResource_t inactive, ImageResource_t active);
    void SetIndicatorSize(float fWidth, float fHeight);
    void SetIndicatorAlignment(int iAlignment);
    ImageResource_t GetInactiveIndicator() const { return m_InactiveIndicator.Get(); }
    ImageResource_t GetActiveIndicator() const { return m_ActiveIndicator.Get(); }
    int GetIndicatorAlignment() const { return m_iIndicatorAlignment; }
    void SetIndicatorNavigation(bool bOn) { m_bIndicatorNavigation = bOn; }
    bool GetIndicatorNavigation() const { return m_bIndicatorNavigation; }
    void SetNormalEasing(const sEasing& easing) { m_NormalEasing = easing; }
    void SetBounceEasing(const sEasing& easing) { m_BounceEasing = easing; }
    const sEasing& GetNormalEasing() const { return m_NormalEasing; }
    const sEasing& GetBounceEasing() const { return m_BounceEasing; }
    // The easing of the running or the last animation.
    const sEasing& GetEasingInUse() const { return m_EasingInUse; }
    CGUIObject* GetCurrentPage() const { return m_pCurrentPage; }
    float GetContentLength() const { return m_fContentLength; }
    float GetCurrentOffset() const { return m_fCurrentOffset; }
    float GetTargetOffset() const { return m_fTargetOffset; }
    // Absolute, as of the last layout; one per page.
    const std::vector<CGUIRect>& GetIndicatorRects() const { return m_IndicatorRects; }

private:
    void InitPageContainer(float fSwipeDistance);
    // W for a horizontal, H for a vertical container, 0 otherwise.
    float PageSize() const;
    bool MovesPages() const { return m_uiOrientation == HORIZONTAL || m_uiOrientation == VERTICAL; }
    // The page at the index in painting order; null past the last.
    CGUIObject* PageAt(unsigned uiIndex) const;
    // Stores the index and its page and aims at the page.
    void AimAtPage(unsigned uiIndex);
    // Follows a drag by the movement m, d from the press point.
    void UpdateDragPosition(float m, float d);
    // The first indicator relative to the container, its size and the step
    // from one indicator to the next.
    struct sIndicatorGeometry
    {
        float fX;
        float fY;
        float fWidth;
        float fHeight;
        float fStepX;
        float fStepY;
    };
    sIndicatorGeometry IndicatorGeometry() const;
    void ReadEasing(const char* tag, sEasing& easing);
    void WriteEasing(const char* tag, const sEasing& easing) const;

    unsigned m_uiOrientation;
    bool m_bDragActive;
    float m_fDragDistance;
    float m_fSwipeDistance;
    float m_fOvershoot;
    CGUIRequestedImage m_Background;
    CGUINinePatch m_NinePatch;
    int m_iIndicatorAlignment;
    CGUIRequestedImage m_InactiveIndicator;
    CGUIRequestedImage m_ActiveIndicator;
    float m_fIndicatorWidth;
    float m_fIndicatorHeight;
    bool m_bIndicatorNavigation;
    unsigned m_uiStartTime;
    float m_fDragStartX;
    float m_fDragStartY;
    sEasing m_EasingInUse;
    sEasing m_NormalEasing;
    sEasing m_BounceEasing;
    CGUIObject* m_pCurrentPage;
    unsigned m_uiCurrentIndex;
    float m_fContentLength;
    float m_fCurrentOffset;
    float m_fTargetOffset;
    std::vector<CGUIRect> m_IndicatorRects;
};

#endif // CGUIPAGECONTAINER_H

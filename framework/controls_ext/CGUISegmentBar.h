#ifndef CGUISEGMENTBAR_H
#define CGUISEGMENTBAR_H

#include "CGUIAbstractBar.h"
#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// A bar that shows its value as a row (or column) of segments, one per
// unit between the range's minimum and maximum: segments whose index lies
// below the value use the active image, the others the inactive one, each
// drawn as a nine-patch. A click or drag sets the value to the segment
// under the pointer. Its class tag is "SegmentBar", its own group
// "GUISegmentBar".
class CGUISegmentBar : public CGUIAbstractBar
{
public:
    enum Orientation_t
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };

    CGUISegmentBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUISegmentBar();
    // Frees the images.
    ~CGUISegmentBar() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // A change of the value or the range lays the segments out again.
    bool InvalidateChangedArea() override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    bool DoDraw() override;
    // Never highlighted.
    bool IsInteractive() override;

    void SetImages(ImageResource_t inactive, ImageResource_t active);
    ImageResource_t GetInactiveImage() const { return m_Inactive.Get(); }
    ImageResource_t GetActiveImage() const { return m_Active.Get(); }
    // Nothing unless both are at least 0.
    void SetSegmentSize(float fWidth, float fHeight);
    // Each of these lays out again.
    void SetOrientation(Qo_UInt32 uiOrientation);
    void SetAutoStretch(bool bAutoStretch);
    void SetMargins(float fMarginX, float fMarginY);
    void SetGap(float fGap);
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    Qo_UInt32 GetOrientation() const { return m_uiOrientation; }
    bool GetAutoStretch() const { return m_bAutoStretch; }
    float GetGap() const { return m_fGap; }
    // The laid-out segment size and count.
    float GetCurrentSegmentWidth() const { return m_fCurrentSegmentWidth; }
    float GetCurrentSegmentHeight() const { return m_fCurrentSegmentHeight; }
    int GetSegmentCount() const { return m_iSegmentCount; }

private:
    void InitSegmentBar();
    void Layout();
    void SetValueFromPointer(float fX, float fY);

    Qo_UInt32 m_uiOrientation;
    CGUIRequestedImage m_Inactive;
    CGUIRequestedImage m_Active;
    CGUINinePatch m_NinePatch;
    bool m_bAutoStretch;
    float m_fMarginX;
    float m_fMarginY;
    float m_fSegmentWidth;
    float m_fSegmentHeight;
    float m_fGap;
    float m_fCurrentSegmentWidth;
    float m_fCurrentSegmentHeight;
    float m_fStepX;
    float m_fStepY;
    int m_iSegmentCount;
};

#endif // CGUISEGMENTBAR_H

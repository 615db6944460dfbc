#ifndef CGUICAROUSEL_H
#define CGUICAROUSEL_H

#include "CGUICompositeObject.h"
#include "CGUIRect.h"

#include <vector>

// Children as entries on a ring seen in perspective: the entry at the front
// is the selected one, entries towards the back shrink and lie behind the
// nearer ones. Drags, the cursor keys, the decrease and increase events and
// a value turn the ring; after a drag it glides on and settles on the entry
// nearest to the front. In flow mode only a window of entries around the
// selected one shows and the ring does not wrap at its ends.
class CGUICarousel : public CGUICompositeObject
{
public:
    // A child with its size before the ring scaled it.
    struct sSizeStorage
    {
        CGUIObject* pObject;
        CGUIRect unscaled;
    };
    // A child with its depth on the ring (the cosine of its angle).
    struct ZOrderEntry
    {
        CGUIObject* pObject;
        float fDepth;
    };

    CGUICarousel(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUICarousel();
    ~CGUICarousel() override;

    // Versions 2 to 4; the selected entry stands at the front.
    void ReadFromStream() override;
    // The children with their unscaled sizes.
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoDecrease() override;
    bool DoIncrease() override;
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    void DoAnimate(const float& fFactor) override;
    bool SetValue(const CGUIValue& value) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // Never the pointer-over object.
    bool IsInteractive() override;
    bool AddObject(CGUIObject* pObject) override;
    bool RemoveObject(CGUIObject* pObject) override;

    // Places and scales the children by their angles on the ring and
    // stacks them by depth.
    virtual void Arrange();

    // Only the selected child takes the focus.
    void UpdateFocusability();
    void SelectEntry(CGUIObject* pObject);
    // Selects the entry and turns the ring the shorter way until it stands
    // at the front.
    void RotateToEntry(CGUIObject* pObject);

    int GetSelectedIndex() const { return m_iSelectedIndex; }
    float GetRotation() const { return m_fRotation; }
    float GetTargetRotation() const { return m_fTargetRotation; }
    // In degrees, kept within 0 to 180.
    void SetTilt(float fDegrees);
    void SetRadius(float fRadius);
    void SetPerspectiveFactor(float fFactor);
    void SetFlowMode(bool bFlowMode, int iNumberOfEntries);
    void SetVertical(bool bVertical);
    void SetRotateByCursorKeys(bool bOn) { m_bRotateByCursorKeys = bOn; }
    // The unscaled rectangle of a child; invalid for none.
    CGUIRect GetUnscaledRect(const CGUIObject* pObject) const;

private:
    void InitCarousel(float fRadius, bool bRotateByCursorKeys);
    float AngleStep() const;
    void ReadValues(unsigned uiVersion);
    // The children at their unscaled sizes, as streams keep them.
    void RestoreUnscaledSizes();
    CGUIObject* FrontChild() const;
    void StepTo(int iIndex);

    std::vector<sSizeStorage> m_SizeStorage;
    float m_fRotation;
    float m_fTargetRotation;
    float m_fTilt;
    int m_iSelectedIndex;
    bool m_bRotateByCursorKeys;
    float m_fRadius;
    bool m_bDragging;
    float m_fPerspectiveFactor;
    bool m_bFlowMode;
    int m_iNumberOfEntries;
    bool m_bSettling;
    float m_fDragSpeed;
    bool m_bVertical;
};

#endif // CGUICAROUSEL_H

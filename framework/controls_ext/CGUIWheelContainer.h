#ifndef CGUIWHEELCONTAINER_H
#define CGUIWHEELCONTAINER_H

#include "CGUICompositeObject.h"
#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"
#include "Qo_TSafeIterator.h"
#include "Qo_Types.h"

// Children in one row or column, in child-list order, dragged along that
// line; on release they run out with an easing curve and snap so that the
// current child's leading edge stands at the snapping position. Children may
// differ in size. The row is cyclic or has two ends. A drag longer than the
// swipe distance reaches the neighbouring child, a shorter one runs back.
// The current child's index is the container's value.
//
// A position names the leading edge of child 0 relative to the container's
// origin; the current child is the first whose leading edge lies at or after
// the origin, and the offset is where that edge stands.
class CGUIWheelContainer : public CGUICompositeObject
{
public:
    enum Orientation_t
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };
    using ChildIterator = Qo_TSafeIterator<CGUIObject*>;

    CGUIWheelContainer(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIWheelContainer();
    ~CGUIWheelContainer() override;

    // Versions 0 to 2; the current child stands at the snapping position.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // False without children.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // False without children and for drags shorter than the minimum.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // The background, as a nine-patch; false, the children follow.
    bool DoDraw() override;
    // Runs to the child of the value's index, unless a press drags the
    // container.
    bool SetValue(const CGUIValue& value) override;
    bool AddObject(CGUIObject* pObject) override;
    bool RemoveObject(CGUIObject* pObject) override;
    void DoAnimate(const float& fFactor) override;

    // --- own virtual operations, in their fixed order ------------------------

    virtual void UpdateContainer();
    virtual void SetFocussedIndex(Qo_UInt32 uiIndex);
    virtual void SetFocussedIndexAnimated(Qo_UInt32 uiIndex);
    virtual Qo_UInt32 GetFocussedIndex() const;
    virtual void AdjustNodesRelativePositions();
    virtual void MoveToPosition();
    virtual void SetCurrentIndex(Qo_UInt32 uiIndex);
    virtual Qo_UInt32 GetCurrentIndex() const;
    virtual ChildIterator GetFocussedIterator() const;
    virtual Qo_UInt32 GetIndexOfNode(const ChildIterator& iterator) const;
    virtual void SetFocussedNode(const ChildIterator& iterator);
    virtual void GetNextNodeCyclic(ChildIterator& iterator, bool& bWrapped);
    virtual void GetPreviousNodeCyclic(ChildIterator& iterator);
    virtual float GetOffset() const;
    virtual void SetOffset(float fOffset);
    void StartAnimation() override;
    void StopAnimation() override;

    // --- positions -------------------------------------------------------------

    // The position of child i after t turns with its edge at r; i one
    // count outside 0..N-1 is brought into range.
    float EntryToPosition(int iIndex, int iTurns, float fRest) const;
    void PositionToEntry(float fPosition, int& iIndex, int& iTurns, float& fRest) const;
    // The sum of all children's extents.
    float GetTotalExtent() const;

    // --- settings ------------------------------------------------------------

    void SetOrientation(Qo_UInt32 uiOrientation);
    void SetCyclic(bool bCyclic);
    void SetSnappingPosition(float fPosition);
    void SetCenterChildren(bool bCenter);
    void SetDragDistances(float fMinimumDragDistance, float fSwipeDistance);
    void SetEasing(int iEasingType, float fDuration);
    void SetBackgroundImage(ImageResource_t image) { m_BackgroundImage.Set(image); }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }

    Qo_UInt32 GetOrientation() const { return m_uiOrientation; }
    bool IsCyclic() const { return m_bCyclic; }
    float GetSnappingPosition() const { return m_fSnappingPosition; }
    float GetMinimumDragDistance() const { return m_fMinimumDragDistance; }
    float GetSwipeDistance() const { return m_fSwipeDistance; }
    bool GetCenterChildren() const { return m_bCenterChildren; }
    int GetEasingType() const { return m_iEasingType; }
    float GetEasingDuration() const { return m_fEasingDuration; }
    ImageResource_t GetBackgroundImage() const { return m_BackgroundImage.Get(); }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    Qo_UInt32 GetTargetIndex() const { return m_uiTargetIndex; }
    int GetTargetTurns() const { return m_iTargetTurns; }
    float GetPosition() const { return m_fPosition; }

private:
    void InitContainer();
    float ExtentOf(const CGUIObject* pChild) const;
    CGUIObject* ChildAt(Qo_UInt32 uiIndex) const;
    ChildIterator IteratorOn(const CGUIObject* pChild);
    ChildIterator IteratorAt(Qo_UInt32 uiIndex);
    // The child list as the safe iterators register with it.
    Qo_TListDoubleLinked<CGUIObject*>& Children();
    // The press in progress drags the container or one of its children.
    bool IsDragObject() const;
    void Publish();
    // After the children changed: the current child found again.
    void RefocusAfterChange();

    ChildIterator m_Current;
    Qo_UInt32 m_uiCurrentIndex;
    float m_fOffsetX;
    float m_fOffsetY;
    Qo_UInt32 m_uiStartIndex;
    int m_iStartTurns;
    float m_fStartOffset;
    Qo_UInt32 m_uiTargetIndex;
    int m_iTargetTurns;
    float m_fTargetOffset;
    bool m_bCyclic;
    Qo_UInt32 m_uiLastMoveTime;
    Qo_UInt32 m_uiButtonDownTime;
    float m_fButtonDownX;
    float m_fButtonDownY;
    float m_fDragDistance;
    CGUIRequestedImage m_BackgroundImage;
    Qo_UInt32 m_uiOrientation;
    int m_iEasingType;
    float m_fEasingDuration;
    CGUINinePatch m_NinePatch;
    float m_fSnappingPosition;
    float m_fMinimumDragDistance;
    float m_fSwipeDistance;
    float m_fPosition;
    bool m_bCenterChildren;
    // An index change during a run-out is held back from the data pool;
    // the end of the run-out tells it.
    bool m_bIndexHeldBack;
};

#endif // CGUIWHEELCONTAINER_H

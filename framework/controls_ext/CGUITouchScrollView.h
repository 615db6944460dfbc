#ifndef CGUITOUCHSCROLLVIEW_H
#define CGUITOUCHSCROLLVIEW_H

#include "CGUIScrollView.h"
#include "CSafeGUIObjectPtr.h"

class CGUIScrollBar;

// A scroll view scrolled by dragging its content. After a quick release the
// content glides on and slows down along an easing curve, and it can bounce
// back at the ends of the range. With a target line at a fixed distance from
// the view's left (or top) edge it snaps: after a drag, a click or a focus
// change the child nearest to the line is scrolled, in 25-ms steps, until its
// centre lies on the line, and then gets the focus. All movement goes
// through the view's two scroll bars.
class CGUITouchScrollView : public CGUIScrollView
{
public:
    // Target directions.
    enum TargetDirection_t
    {
        DIRECTION_NONE = 0,
        DIRECTION_HORIZONTAL = 1,
        DIRECTION_VERTICAL = 2,
        DIRECTION_BOTH = 3
    };

    CGUITouchScrollView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& objectID);
    CGUITouchScrollView();
    ~CGUITouchScrollView() override;

    // Versions 3 to 5.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // Snaps the child nearest to the clicked point.
    bool DoClick(const float& fX, const float& fY) override;
    // One glide or snap step.
    void DoAnimate(const float& fFactor) override;
    // Snaps to the focussed object.
    void ScrollToFocussed() override;
    // Puts the object's centre on the target line at once and focuses it;
    // nothing while snapping is off.
    void ScrollToObject(CGUIObject* pObject) override;
    // Ends the motion and focuses the target, if any.
    void StopScrollingTimer() override;

    // Snaps the object (resolved as a target) to the line in steps, or
    // focuses it when it is there already.
    virtual void ScrollToTarget(CGUIObject* pObject);

    // The distance of the object's centre from the target line in the target
    // direction; FLT_MAX for no object or no direction.
    float TargetDistance(const CGUIObject* pObject, float fXLine, float fYLine) const;
    // The focusable descendant whose centre is nearest to the line; the
    // first one found on equal distances; null when there is none.
    CGUIObject* FindNearestChild(const CGUICompositeObject* pComposite, float fXLine, float fYLine) const;
    // The object that a snap to the object aims at; null when snapping is off
    // or the object is not in the view.
    CGUIObject* ResolveTarget(CGUIObject* pObject);
    // The target lines; -1 for an axis that is not snapped.
    float XLine() const;
    float YLine() const;

    void SetBounceBackFactor(float fFactor) { m_fBounceBackFactor = fFactor; }
    float GetBounceBackFactor() const { return m_fBounceBackFactor; }
    // Snapping is on only for positions above 0.
    void SetTargetPosition(float fPosition) { m_fTargetPosition = fPosition; }
    float GetTargetPosition() const { return m_fTargetPosition; }
    void SetTargetDirection(int iDirection) { m_iTargetDirection = iDirection; }
    int GetTargetDirection() const { return m_iTargetDirection; }
    void SetOnlyScrollToDirectChildren(bool bOnly) { m_bOnlyDirectChildren = bOnly; }
    bool GetOnlyScrollToDirectChildren() const { return m_bOnlyDirectChildren; }
    void SetKineticScrolling(bool bHorizontal, bool bVertical)
    {
        m_bKineticHorizontal = bHorizontal;
        m_bKineticVertical = bVertical;
    }
    bool GetKineticScrollingHorizontal() const { return m_bKineticHorizontal; }
    bool GetKineticScrollingVertical() const { return m_bKineticVertical; }
    void SetEasing(int iType, float fDuration)
    {
        m_iEasingType = iType;
        m_fEasingDuration = fDuration;
    }
    int GetEasingType() const { return m_iEasingType; }
    float GetEasingDuration() const { return m_fEasingDuration; }
    CGUIObject* GetTarget() const { return m_Target.Get(); }
    int GetAnimatingDirection() const { return m_iAnimatingDirection; }
    float GetVelocityX() const { return m_fVelocityX; }
    float GetVelocityY() const { return m_fVelocityY; }
    bool IsDraggingContent() const { return m_bDragging; }

private:
    void InitTouchScrollView();
    bool ScrollsHorizontally() const;
    bool ScrollsVertically() const;
    bool Snaps() const { return m_fTargetPosition > 0.0f; }
    static unsigned TouchNow();

    CSafeGUIObjectPtr m_Target;
    unsigned m_uiLastMoveTime;
    float m_fPressX;
    float m_fPressY;
    float m_fVelocityX;
    float m_fVelocityY;
    float m_fBounceBackFactor;
    float m_fTargetPosition;
    int m_iTargetDirection;
    bool m_bOnlyDirectChildren;
    bool m_bKineticVertical;
    bool m_bKineticHorizontal;
    int m_iAnimatingDirection;
    int m_iDragDirection;
    unsigned m_uiAnimationStartTime;
    float m_fStartVelocityX;
    float m_fStartVelocityY;
    int m_iEasingType;
    float m_fEasingDuration;
    bool m_bDragging;
};

#endif // CGUITOUCHSCROLLVIEW_H

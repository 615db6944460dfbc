#ifndef CGUICENTERFOCUSCONTAINER_H
#define CGUICENTERFOCUSCONTAINER_H

#include "CGUICompositeObject.h"
#include "CSafeGUIObjectPtr.h"

// A sheet behind its parent, which acts as the viewport: the container moves
// itself inside the parent so that the child holding the input focus glides
// to a fixed centre point of the parent. Dragging over it moves the focus
// from neighbour to neighbour, one step per fixed drag distance, so that a
// swipe scrolls through the children.
class CGUICenterFocusContainer : public CGUICompositeObject
{
public:
    // The centre point is in the parent's coordinates.
    CGUICenterFocusContainer(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const float& fCenterX, const float& fCenterY,
                             const ObjectHandle_t& objectID);
    // For streaming: centre point (0, 0).
    CGUICenterFocusContainer();
    ~CGUICenterFocusContainer() override;

    // Versions 2 and 3.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Called on the focussed object and each of its ancestors: a focussed
    // descendant becomes the target the container glides to.
    void GetFocus() override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    void DoAnimate(const float& fFactor) override;

    void SetCenterOnChildrenOnly(bool bOnly) { m_bCenterOnChildrenOnly = bOnly; }
    bool GetCenterOnChildrenOnly() const { return m_bCenterOnChildrenOnly; }
    // 0 in a direction keeps the container still in it.
    void SetInertia(float fX, float fY)
    {
        m_fInertiaX = fX;
        m_fInertiaY = fY;
    }
    float GetInertiaX() const { return m_fInertiaX; }
    float GetInertiaY() const { return m_fInertiaY; }
    void SetCenter(float fX, float fY)
    {
        m_fCenterX = fX;
        m_fCenterY = fY;
    }
    float GetCenterX() const { return m_fCenterX; }
    float GetCenterY() const { return m_fCenterY; }
    // Pixels of drag per focus step; 0 makes no steps in that direction.
    void SetDragSensitivity(unsigned uiHorizontal, unsigned uiVertical)
    {
        m_uiHorizontalSensitivity = uiHorizontal;
        m_uiVerticalSensitivity = uiVertical;
    }
    unsigned GetHorizontalDragSensitivity() const { return m_uiHorizontalSensitivity; }
    unsigned GetVerticalDragSensitivity() const { return m_uiVerticalSensitivity; }
    CGUIObject* GetFocusTarget() const { return m_FocusTarget.Get(); }
    // The drag not yet spent on focus steps.
    float GetDragAccumulatorX() const { return m_fDragAccumulatorX; }
    float GetDragAccumulatorY() const { return m_fDragAccumulatorY; }

private:
    void InitCenterFocus();

    CSafeGUIObjectPtr m_FocusTarget;
    bool m_bCenterOnChildrenOnly;
    float m_fInertiaX;
    float m_fInertiaY;
    float m_fCenterX;
    float m_fCenterY;
    float m_fDragAccumulatorX;
    float m_fDragAccumulatorY;
    unsigned m_uiVerticalSensitivity;
    unsigned m_uiHorizontalSensitivity;
    bool m_bSavedFocusBoundary;
    bool m_bDragging;
};

#endif // CGUICENTERFOCUSCONTAINER_H

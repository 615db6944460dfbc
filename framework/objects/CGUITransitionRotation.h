#ifndef CGUITRANSITIONROTATION_H
#define CGUITRANSITIONROTATION_H

#include "CGUITransitionBase.h"
#include "CSafeGUIObjectPtr.h"

// Turns the source about the x or the y axis until it is seen edge-on, then
// the destination turns on from edge-on to face-on. Both dialogs are
// rendered once into their own bitmap planes, whose rotation angles the
// steps set.
class CGUITransitionRotation : public CGUITransitionBase
{
public:
    enum Subtype_t
    {
        ROTATE_X_AXIS_CW = 0,
        ROTATE_X_AXIS_CCW = 1,
        ROTATE_Y_AXIS_CW = 2,
        ROTATE_Y_AXIS_CCW = 3
    };

    CGUITransitionRotation(const unsigned& uiDuration, const int& iSubtype, const int& iEasingType,
                           const bool& bDeleteSelf);
    ~CGUITransitionRotation() override;

    void PrepareTransition() override;
    void FinishTransition() override;
    void DoTransition(const float& fRatio) override;

    // The dialog shown now: the source in the first half, the destination in
    // the second.
    CGUIObject* GetCurrentObject() const { return m_CurrentObject.Get(); }

private:
    // The angle about the subtype's axis on the object's plane.
    void SetAngle(CGUIObject* pObject, const float& fAngle) const;

    int m_iSubtype;
    int m_iEasingType;
    CSafeGUIObjectPtr m_CurrentObject;
    float m_fAngleOffset;
};

#endif // CGUITRANSITIONROTATION_H

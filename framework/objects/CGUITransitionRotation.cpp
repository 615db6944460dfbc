/*
 * Turns the change into the flip of a card: the source rotates to its edge, the dialogs are
 * swapped there, and the destination completes the turn. Both are drawn into their own planes by
 * PrepareTransition, and the steps rotate only those planes. m_CurrentObject and m_fAngleOffset
 * carry the visible side from one step to the next, and FinishTransition removes rotation and
 * planes.
 */
#include "CGUITransitionRotation.h"

#include "CGUIBitmapPlane.h"

namespace
{
void ResetPlaneRotation(CGUIObject* pObject)
{
    CGUIBitmapPlane* pPlane = pObject->GetOwnBitmapPlane();
    if (pPlane != nullptr)
        pPlane->ResetRotation();
}

void RotationShowThroughPlane(CGUIObject* pObject)
{
    pObject->RenderToOwnPlane(0);
    pObject->EnableOwnPlane();
}
} // namespace

CGUITransitionRotation::CGUITransitionRotation(const unsigned& uiDuration, const int& iSubtype,
                                               const int& iEasingType, const bool& bDeleteSelf)
    : CGUITransitionBase(uiDuration, bDeleteSelf), m_iSubtype(iSubtype), m_iEasingType(iEasingType),
      m_fAngleOffset(0.0f)
{
}

CGUITransitionRotation::~CGUITransitionRotation() = default;

void CGUITransitionRotation::PrepareTransition()
{
    if (GetSource() != nullptr)
        RotationShowThroughPlane(GetSource());
    if (GetDestination() != nullptr)
    {
        RotationShowThroughPlane(GetDestination());
        GetDestination()->SetInvisible(true);
    }
    // Without a source there is no current object, so the steps return at once and the destination
    // first appears in FinishTransition.
    m_CurrentObject = GetSource();
    m_fAngleOffset = 0.0f;
}

void CGUITransitionRotation::FinishTransition()
{
    for (CGUIObject* pObject : {GetSource(), GetDestination()})
    {
        if (pObject == nullptr)
            continue;
        // The reset works through the own plane and so comes before the plane is disabled.
        ResetPlaneRotation(pObject);
        pObject->DisableOwnPlane(true);
    }
    // A run that never reached its second half (duration 0) would otherwise
    // leave the new dialog hidden.
    if (GetDestination() != nullptr)
        GetDestination()->SetInvisible(false);
}

void CGUITransitionRotation::SetAngle(CGUIObject* pObject, const float& fAngle) const
{
    if (pObject == nullptr)
        return;
    CGUIBitmapPlane* pPlane = pObject->GetOwnBitmapPlane();
    if (pPlane == nullptr)
        return;
    // Only the chosen axis gets the new angle; the other two are read back and passed on
    // unchanged.
    if (m_iSubtype == ROTATE_X_AXIS_CW || m_iSubtype == ROTATE_X_AXIS_CCW)
        pPlane->SetRotation(fAngle, pPlane->GetRotationY(), pPlane->GetRotationZ());
    else
        pPlane->SetRotation(pPlane->GetRotationX(), fAngle, pPlane->GetRotationZ());
}

void CGUITransitionRotation::DoTransition(const float& fRatio)
{
    CGUIObject* pCurrent = GetCurrentObject();
    if (pCurrent == nullptr)
        return;
    ResetPlaneRotation(pCurrent);
    if (m_iSubtype < ROTATE_X_AXIS_CW || m_iSubtype > ROTATE_Y_AXIS_CCW)
        return;

    const bool bClockwise = m_iSubtype == ROTATE_X_AXIS_CW || m_iSubtype == ROTATE_Y_AXIS_CW;
    const float fAngle = Ease(m_iEasingType, fRatio, 0.0f, bClockwise ? 180.0f : -180.0f);
    SetAngle(pCurrent, fAngle + m_fAngleOffset);

    CGUIObject* pSource = GetSource();
    CGUIObject* pDestination = GetDestination();
    // Decided by the eased angle and not by the ratio, so the swap falls where the plane stands
    // edge-on, and a curve that swings back can show the source again.
    const bool bSecondHalf = bClockwise ? fAngle >= 90.0f : fAngle <= -90.0f;
    CGUIObject* pShown = bSecondHalf ? pDestination : pSource;
    CGUIObject* pHidden = bSecondHalf ? pSource : pDestination;
    // The half turn added for the destination makes it end upright. Clockwise it comes in at 90 +
    // 180 = 270 and ends at 360; the other way it goes from -90 + 180 = 90 to 0.
    m_fAngleOffset = bSecondHalf ? 180.0f : 0.0f;
    m_CurrentObject = pShown;
    if (pShown != nullptr)
        pShown->SetInvisible(false);
    if (pHidden != nullptr)
        pHidden->SetInvisible(true);
    if (pShown != nullptr)
    {
        // Set again after the swap, because the call above turned the previously current dialog
        // with the old offset.
        SetAngle(pShown, fAngle + m_fAngleOffset);
        pShown->InvalidateArea();
    }
}

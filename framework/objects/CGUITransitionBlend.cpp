/*
 * Changes dialogs by fading them or by scaling them about their centres, as the subtype selects.
 * PrepareTransition remembers the rectangles for the scaling subtypes and sets the starting
 * alphas, DoTransition computes each step from the ratio alone, and FinishTransition takes the
 * planes away and puts the rectangles back. The choice between plane and object alpha is made in
 * PrepareTransition and has to be settled before ApplyAlpha is called.
 */
#include "CGUITransitionBlend.h"

#include "CGUIBitmapPlane.h"

namespace
{
// Eased alphas may overshoot with the springy curves; the byte keeps the
// nearest end.
Qo_UByte AlphaByte(const float& fAlpha)
{
    // Written as a negated comparison so that a NaN also ends up as 0. The limits are needed
    // because converting a float outside the byte's range is undefined; values between them are
    // cut, so 127.5 becomes 127.
    if (!(fAlpha > 0.0f))
        return 0;
    if (fAlpha >= 255.0f)
        return 255;
    return static_cast<Qo_UByte>(fAlpha);
}

void SetPlaneFactors(CGUIObject* pObject, const Qo_UByte& ubFactor)
{
    CGUIBitmapPlane* pPlane = pObject->GetOwnBitmapPlane();
    // The same factor on all four corners fades the whole plane evenly. Without an own plane the
    // call does nothing.
    if (pPlane != nullptr)
        pPlane->SetCornerAlpha(ubFactor, ubFactor, ubFactor, ubFactor);
}

// Renders the object once into its own plane, shown through the factor.
void BlendShowThroughPlane(CGUIObject* pObject, const Qo_UByte& ubFactor)
{
    pObject->RenderToOwnPlane(0);
    pObject->EnableOwnPlane();
    SetPlaneFactors(pObject, ubFactor);
}
} // namespace

CGUITransitionBlend::CGUITransitionBlend(const unsigned& uiDuration, const int& iSubtype, const int& iEasingType,
                                         const bool& bDeleteSelf)
    : CGUITransitionBase(uiDuration, bDeleteSelf), m_iSubtype(iSubtype), m_iEasingType(iEasingType),
      m_bUsePlanes(true)
{
}

CGUITransitionBlend::~CGUITransitionBlend() = default;

void CGUITransitionBlend::PrepareTransition()
{
    CGUIObject* pSource = GetSource();
    CGUIObject* pDestination = GetDestination();
    if (m_iSubtype == BLEND_AND_SHRINK || m_iSubtype == BLEND_AND_ZOOM)
    {
        // The steps scale from these rectangles and not from the current size, so rounding or
        // overshoot in one step does not carry over into the next.
        if (pSource != nullptr)
            m_SourceRect = pSource->GetRect();
        if (pDestination != nullptr)
            m_DestinationRect = pDestination->GetRect();
    }
    if (m_iSubtype == BLEND_ONLY_SIMPLE || m_iSubtype == BLEND_FADE_SIMPLE)
        m_bUsePlanes = false;

    if (m_bUsePlanes)
    {
        if (pSource != nullptr)
            BlendShowThroughPlane(pSource, pSource->GetAlpha());
        // Factor 0 keeps the destination from showing at full strength before the first step.
        if (pDestination != nullptr)
            BlendShowThroughPlane(pDestination, 0);
    }
    else if (pDestination != nullptr)
    {
        pDestination->SetAlpha(0);
    }
}

void CGUITransitionBlend::FinishTransition()
{
    CGUIObject* pSource = GetSource();
    CGUIObject* pDestination = GetDestination();
    const bool bResized = m_iSubtype == BLEND_AND_SHRINK || m_iSubtype == BLEND_AND_ZOOM;
    if (pSource != nullptr)
    {
        pSource->DisableOwnPlane(true);
        // Undoes the scaling, since a source that is hidden and not deleted may be shown again and
        // should then have its old place and size.
        if (bResized)
            pSource->SetRect(m_SourceRect);
    }
    if (pDestination != nullptr)
    {
        pDestination->DisableOwnPlane(true);
        if (bResized)
            pDestination->SetRect(m_DestinationRect);
    }
}

void CGUITransitionBlend::ApplyAlpha(CGUIObject* pObject, const float& fAlpha) const
{
    if (pObject == nullptr)
        return;
    if (m_bUsePlanes)
        SetPlaneFactors(pObject, AlphaByte(fAlpha));
    else
        pObject->SetAlpha(AlphaByte(fAlpha));
}

void CGUITransitionBlend::ScaleInRect(CGUIObject* pObject, const CGUIRect& rect, const float& fWidth,
                                      const float& fHeight)
{
    if (pObject == nullptr)
        return;
    pObject->SetWidth(fWidth);
    pObject->SetHeight(fHeight);
    // Half of the size difference goes on each side. For a rectangle 200 wide at x 100, width 50
    // gives x 175, and width 400 gives x 0.
    pObject->SetXPos(rect.x1 + (rect.GetWidth() - fWidth) * 0.5f);
    pObject->SetYPos(rect.y1 + (rect.GetHeight() - fHeight) * 0.5f);
}

void CGUITransitionBlend::DoTransition(const float& fRatio)
{
    CGUIObject* pSource = GetSource();
    CGUIObject* pDestination = GetDestination();
    switch (m_iSubtype)
    {
    case BLEND_ONLY:
    case BLEND_ONLY_SIMPLE:
        // The two alphas run in opposite directions over the whole duration; on a straight curve
        // both are 127.5 at ratio 0.5, cut to 127.
        ApplyAlpha(pSource, Ease(m_iEasingType, fRatio, 255.0f, -255.0f));
        ApplyAlpha(pDestination, Ease(m_iEasingType, fRatio, 0.0f, 255.0f));
        break;
    case BLEND_FADE:
    case BLEND_FADE_SIMPLE:
    {
        // The source fades out over the first half, the destination in over
        // the second.
        const unsigned uiHalf = GetDuration() / 2;
        // Each half is a complete curve with its own time from 0. With 1000 ms, ratio 0.25 is time
        // 250 of 500 for the source, and ratio 0.75 is 750 - 500 = 250 of 500 for the destination.
        const float fHalf = static_cast<float>(uiHalf);
        const float fTime = static_cast<float>(GetDuration()) * fRatio;
        if (fRatio < 0.5f)
            ApplyAlpha(pSource, EaseOver(m_iEasingType, fTime, 255.0f, -255.0f, fHalf));
        else
            ApplyAlpha(pDestination, EaseOver(m_iEasingType, fTime - fHalf, 0.0f, 255.0f, fHalf));
        break;
    }
    case BLEND_AND_SHRINK:
    case BLEND_AND_ZOOM:
    {
        const float fSourceWidth = m_SourceRect.GetWidth();
        const float fSourceHeight = m_SourceRect.GetHeight();
        // The sign makes the source's change minus or plus its full size: a width of 200 runs to 0
        // when shrinking and to 400 when zooming.
        const float fSign = m_iSubtype == BLEND_AND_SHRINK ? -1.0f : 1.0f;
        if (pSource != nullptr)
            ScaleInRect(pSource, m_SourceRect, Ease(m_iEasingType, fRatio, fSourceWidth, fSign * fSourceWidth),
                        Ease(m_iEasingType, fRatio, fSourceHeight, fSign * fSourceHeight));
        if (pDestination != nullptr)
            ScaleInRect(pDestination, m_DestinationRect,
                        Ease(m_iEasingType, fRatio, 0.0f, m_DestinationRect.GetWidth()),
                        Ease(m_iEasingType, fRatio, 0.0f, m_DestinationRect.GetHeight()));
        break;
    }
    default:
        // An unknown subtype changes nothing, so the repaint requests below are skipped as well.
        return;
    }
    if (pSource != nullptr)
        pSource->InvalidateArea();
    if (pDestination != nullptr)
        pDestination->InvalidateArea();
}

/*
 * Moves two dialogs side by side as one strip. PrepareTransition notes the source's position and
 * hides the destination; each DoTransition eases the source away from that origin and derives the
 * destination's place from it, so no gap can open between them.
 */
#include "CGUITransitionPush.h"

CGUITransitionPush::CGUITransitionPush(const unsigned& uiDuration, const int& iSubtype, const int& iEasingType,
                                       const bool& bDeleteSelf)
    : CGUITransitionBase(uiDuration, bDeleteSelf), m_iSubtype(iSubtype), m_fOriginX(0.0f), m_fOriginY(0.0f),
      m_iEasingType(iEasingType)
{
}

CGUITransitionPush::~CGUITransitionPush() = default;

void CGUITransitionPush::PrepareTransition()
{
    if (GetSource() != nullptr)
    {
        m_fOriginX = GetSource()->GetXPos();
        m_fOriginY = GetSource()->GetYPos();
    }
    // Hidden because it has not been given its start position yet; the first step shows and places
    // it in the same call.
    if (GetDestination() != nullptr)
        GetDestination()->SetInvisible(true);
}

void CGUITransitionPush::FinishTransition()
{
    CGUIObject* pSource = GetSource();
    if (pSource == nullptr)
        return;
    // Only one axis was moved, but restoring both spares a look at the subtype. A source that is
    // hidden and not deleted is thus back in place for its next use.
    pSource->SetXPos(m_fOriginX);
    pSource->SetYPos(m_fOriginY);
}

void CGUITransitionPush::DoTransition(const float& fRatio)
{
    CGUIObject* pSource = GetSource();
    CGUIObject* pDestination = GetDestination();
    // Comes before the switch, so that even an unknown subtype does not leave the destination
    // hidden.
    if (pDestination != nullptr)
        pDestination->SetInvisible(false);

    const float fWidth = GetTransitionWidth();
    const float fHeight = GetTransitionHeight();
    // The source's new place and the destination's distance from it.
    float fPosition = 0.0f;
    float fOffset = 0.0f;
    bool bHorizontal = true;
    switch (m_iSubtype)
    {
    case PUSH_FROM_LEFT:
        // With origin 0 and width 800, a source at x 400 puts the destination at -400; at the end
        // they stand at 800 and 0.
        fPosition = Ease(m_iEasingType, fRatio, m_fOriginX, fWidth);
        fOffset = -fWidth;
        break;
    case PUSH_FROM_RIGHT:
        fPosition = Ease(m_iEasingType, fRatio, m_fOriginX, -fWidth);
        fOffset = fWidth;
        break;
    case PUSH_FROM_TOP:
        fPosition = Ease(m_iEasingType, fRatio, m_fOriginY, fHeight);
        fOffset = -fHeight;
        bHorizontal = false;
        break;
    case PUSH_FROM_BOTTOM:
        fPosition = Ease(m_iEasingType, fRatio, m_fOriginY, -fHeight);
        fOffset = fHeight;
        bHorizontal = false;
        break;
    default:
        return;
    }

    if (pSource != nullptr)
    {
        if (bHorizontal)
            pSource->SetXPos(fPosition);
        else
            pSource->SetYPos(fPosition);
        pSource->InvalidateArea();
    }
    if (pDestination != nullptr)
    {
        if (bHorizontal)
            pDestination->SetXPos(fPosition + fOffset);
        else
            pDestination->SetYPos(fPosition + fOffset);
        pDestination->InvalidateArea();
    }
}

/*
 * Slides one dialog while the other stays in place. PrepareTransition takes the source's position
 * as the origin, puts the destination at its start and settles which dialog lies on top;
 * DoTransition then moves a single dialog along one axis. The subtype's numeric order matters:
 * values up to ENTER_FROM_BOTTOM move the destination and the later ones move the source.
 */
#include "CGUITransitionEnterLeave.h"

#include "CGUI.h"

CGUITransitionEnterLeave::CGUITransitionEnterLeave(const unsigned& uiDuration, const int& iSubtype,
                                                   const int& iEasingType, const bool& bDeleteSelf)
    : CGUITransitionBase(uiDuration, bDeleteSelf), m_iSubtype(iSubtype), m_fOriginX(0.0f), m_fOriginY(0.0f),
      m_iEasingType(iEasingType)
{
}

CGUITransitionEnterLeave::~CGUITransitionEnterLeave() = default;

void CGUITransitionEnterLeave::PrepareTransition()
{
    CGUIObject* pSource = GetSource();
    CGUIObject* pDestination = GetDestination();
    if (pSource != nullptr)
    {
        // Without a source the origin keeps its value, which is 0 from the constructor on a first
        // run.
        m_fOriginX = pSource->GetXPos();
        m_fOriginY = pSource->GetYPos();
    }
    if (m_iSubtype < ENTER_FROM_LEFT || m_iSubtype > LEAVE_TO_BOTTOM)
        return;

    const float fWidth = GetTransitionWidth();
    const float fHeight = GetTransitionHeight();
    const bool bEnter = m_iSubtype <= ENTER_FROM_BOTTOM;
    if (pDestination != nullptr)
    {
        static const float StartX[] = {-1.0f, 1.0f, 0.0f, 0.0f};
        static const float StartY[] = {0.0f, 0.0f, -1.0f, 1.0f};
        // The tables have four entries and are indexed only for the enter subtypes 0 to 3. With
        // origin 0 and width 800, entering from the left starts at x -800; for a leave subtype the
        // destination waits at the origin, under the source.
        const float fX = bEnter ? m_fOriginX + StartX[m_iSubtype] * fWidth : m_fOriginX;
        const float fY = bEnter ? m_fOriginY + StartY[m_iSubtype] * fHeight : m_fOriginY;
        pDestination->SetXPos(fX);
        pDestination->SetYPos(fY);
    }

    // The moving dialog is painted over the other one.
    CGUI* pRoot = CGUI::GetInstance();
    // The order is changed only when both dialogs are direct children of the root, since they are
    // ordered there against each other.
    if (pRoot != nullptr && pSource != nullptr && pDestination != nullptr && pSource->GetParent() == pRoot &&
        pDestination->GetParent() == pRoot)
    {
        if (bEnter)
            pRoot->SetZOrderAbove(pDestination, pSource);
        else
            pRoot->SetZOrderAbove(pSource, pDestination);
    }
}

void CGUITransitionEnterLeave::FinishTransition()
{
}

void CGUITransitionEnterLeave::DoTransition(const float& fRatio)
{
    if (m_iSubtype < ENTER_FROM_LEFT || m_iSubtype > LEAVE_TO_BOTTOM)
        return;
    const bool bEnter = m_iSubtype <= ENTER_FROM_BOTTOM;
    CGUIObject* pMoved = bEnter ? GetDestination() : GetSource();
    if (pMoved == nullptr)
        return;

    const float fWidth = GetTransitionWidth();
    const float fHeight = GetTransitionHeight();
    // Asked for before and after the move, so that both the area left behind and the newly covered
    // one are repainted.
    pMoved->InvalidateArea();
    switch (m_iSubtype)
    {
    case ENTER_FROM_LEFT:
        // With origin 0 and width 800 this runs from -800 at the curve's start to 0 at its end.
        // The other axis keeps the value from PrepareTransition.
        pMoved->SetXPos(Ease(m_iEasingType, fRatio, m_fOriginX, fWidth) - fWidth);
        break;
    case ENTER_FROM_RIGHT:
        pMoved->SetXPos(Ease(m_iEasingType, fRatio, m_fOriginX, -fWidth) + fWidth);
        break;
    case ENTER_FROM_TOP:
        pMoved->SetYPos(Ease(m_iEasingType, fRatio, m_fOriginY, fHeight) - fHeight);
        break;
    case ENTER_FROM_BOTTOM:
        pMoved->SetYPos(Ease(m_iEasingType, fRatio, m_fOriginY, -fHeight) + fHeight);
        break;
    case LEAVE_TO_LEFT:
        pMoved->SetXPos(Ease(m_iEasingType, fRatio, m_fOriginX, -fWidth));
        break;
    case LEAVE_TO_RIGHT:
        pMoved->SetXPos(Ease(m_iEasingType, fRatio, m_fOriginX, fWidth));
        break;
    case LEAVE_TO_TOP:
        pMoved->SetYPos(Ease(m_iEasingType, fRatio, m_fOriginY, -fHeight));
        break;
    // Only LEAVE_TO_BOTTOM gets here, because the range check above has turned away values outside
    // the enumeration.
    default:
        pMoved->SetYPos(Ease(m_iEasingType, fRatio, m_fOriginY, fHeight));
        break;
    }
    pMoved->InvalidateArea();
}

/*
 * Reduces the general bar to a body and a marker, both standing at the animation's start time.
 * CreateParts removes the base class's span parts once, and UpdateGeometry then moves the two
 * remaining ones together.
 */
#include "TimelineStaticWidthBar.h"

#include "AnimationModifier.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"

#include <cmath>

namespace qev
{

TimelineStaticWidthBar::TimelineStaticWidthBar(AnimationModifier* pModifier, TimelineRange* pRange,
                                               CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                               float fHeight, ObjectHandle_t objectID)
    : TimelineBar(pModifier, pRange, pParent, fX, fY, fWidth, fHeight, objectID), m_pStartMarker(nullptr)
{
    // Virtual calls made while the base class is being constructed do not reach this override, so
    // it is called here, after m_pStartMarker has been set to null.
    TimelineStaticWidthBar::CreateParts();
}

TimelineStaticWidthBar::~TimelineStaticWidthBar() = default;

void TimelineStaticWidthBar::CreateParts()
{
    DestroyPart(m_pStartHandle);
    DestroyPart(m_pDurationText);
    DestroyPart(m_pFinishHandle);
    DestroyPart(m_pAttributeToggle);
    DestroyPart(m_pDurationLabel);
    m_pBody->SetFillColor(TRIGGER_COLOR);
    m_pStartMarker = new CGUIImage(this, 0.0f, 0.0f, MARKER_IMAGE, 0);
}

void TimelineStaticWidthBar::UpdateGeometry()
{
    InvalidateArea();
    const float fX = m_pModifier != nullptr ? XOf(m_pModifier->GetStartTime()) : 0.0f;
    // An infinite or NaN position leaves the parts where they were.
    if (std::isfinite(fX))
    {
        for (CGUIObject* pPart : {static_cast<CGUIObject*>(m_pBody), static_cast<CGUIObject*>(m_pStartMarker)})
        {
            if (pPart == nullptr)
                continue;
            // Invalidated before and after the move, so that both the old and the new place are
            // repainted.
            pPart->InvalidateArea();
            pPart->SetXPos(fX);
            pPart->InvalidateArea();
        }
        m_pBody->InvalidateArea();
        m_pBody->SetWidth(BODY_WIDTH);
        m_pBody->InvalidateArea();
    }
    InvalidateArea();
}

} // namespace qev

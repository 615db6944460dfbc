/*
 * Places a marker over the time in which two animations drive the same attribute of one object.
 * The constructor registers with both modifiers and the range, and their events, like a new width,
 * end in Update, which works everything out afresh from the current times. Update asks Overlaps
 * whether there is a conflict at all, then maps the shared time to pixels through XOf. The
 * destructor undoes the same registrations, so the modifiers and the range must still exist then.
 */
#include "TimelineOverlapBar.h"

#include "AnimationModifier.h"
#include "CGUIAnimation.h"
#include "CGUIGeometryObject.h"
#include "TimelineRange.h"

#include <algorithm>
#include <cmath>

namespace
{
// No target attribute.
constexpr int OVERLAP_NO_TARGET = -1;

// Compares every pair of targets and stops at the first match. Attributes without a target are
// skipped, as two of them would otherwise count as a shared one.
bool DrivesAnyOf(CGUIAnimation& own, CGUIAnimation& other)
{
    for (unsigned i = 0; i < own.GetNofAnimatedAttributes(); ++i)
    {
        const int iTarget = own.GetAnimatedAttribute(i).GetTargetAttribute();
        if (iTarget == OVERLAP_NO_TARGET)
            continue;
        for (unsigned j = 0; j < other.GetNofAnimatedAttributes(); ++j)
        {
            if (other.GetAnimatedAttribute(j).GetTargetAttribute() == iTarget)
                return true;
        }
    }
    return false;
}
} // namespace

namespace qev
{

TimelineOverlapBar::TimelineOverlapBar(AnimationModifier* pOwnModifier, TimelineRange* pRange,
                                       AnimationModifier* pOtherModifier, CGUICompositeObject* pParent, float fX,
                                       float fY, float fWidth, float fHeight)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, 0), m_pMarker(nullptr), m_pOwnModifier(pOwnModifier),
      m_pOtherModifier(pOtherModifier), m_pRange(pRange)
{
    for (AnimationModifier* pModifier : {m_pOwnModifier, m_pOtherModifier})
    {
        if (pModifier != nullptr)
            pModifier->AddObserver(this);
    }
    if (m_pRange != nullptr)
        m_pRange->AddObserver(this);
    m_pMarker = new CGUIGeometryObject(this, 0.0f, 0.0f, 0.0f, MARKER_HEIGHT, MARKER_COLOR,
                                       CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    m_pMarker->SetBorderColor(0x00000000);
    Update();
}

TimelineOverlapBar::~TimelineOverlapBar()
{
    for (AnimationModifier* pModifier : {m_pOwnModifier, m_pOtherModifier})
    {
        if (pModifier != nullptr)
            pModifier->RemoveObserver(this);
    }
    if (m_pRange != nullptr)
        m_pRange->RemoveObserver(this);
}

bool TimelineOverlapBar::Overlaps() const
{
    if (m_pOwnModifier == nullptr || m_pOtherModifier == nullptr)
        return false;
    CGUIAnimation* pOwn = m_pOwnModifier->GetAnimation();
    CGUIAnimation* pOther = m_pOtherModifier->GetAnimation();
    if (pOwn == nullptr || pOther == nullptr)
        return false;
    // An ID of 0 counts as no object; without this test two unconnected animations would pass as
    // driving the same one.
    if (pOwn->GetAnimatedObjectID() == 0 || pOwn->GetAnimatedObjectID() != pOther->GetAnimatedObjectID())
        return false;
    return DrivesAnyOf(*pOwn, *pOther);
}

// Maps over the scrollable length, not the visible window: with origin 0, length 10000 and a width
// of 800, time 2500 lies at x 200.
float TimelineOverlapBar::XOf(float fTime) const
{
    const float fOrigin = m_pRange != nullptr ? static_cast<float>(m_pRange->GetOrigin()) : 0.0f;
    const float fLength = m_pRange != nullptr ? static_cast<float>(m_pRange->GetScrollLength()) : 0.0f;
    return (fTime - fOrigin) / fLength * GetWidth();
}

void TimelineOverlapBar::Update()
{
    if (m_pMarker == nullptr)
        return;
    if (!Overlaps())
    {
        m_pMarker->SetInvisible(true);
        return;
    }
    m_pMarker->SetInvisible(false);
    // The shared time runs from the later start to the earlier finish. Spans 1000 to 5000 and 2500
    // to 8000 share 2500 to 5000, which at length 10000 and width 800 is x 200 to 400.
    const float fStart = std::max(static_cast<float>(m_pOwnModifier->GetStartTime()),
                                  static_cast<float>(m_pOtherModifier->GetStartTime()));
    const float fEnd = std::min(static_cast<float>(m_pOwnModifier->GetFinishTime()),
                                static_cast<float>(m_pOtherModifier->GetFinishTime()));
    const float fX1 = std::ceil(XOf(fStart));
    const float fX2 = std::ceil(XOf(fEnd));
    // Spans that do not meet give no width, and the marker covers nothing.
    m_pMarker->InvalidateArea();
    m_pMarker->SetXPos(fX1);
    m_pMarker->SetWidth(fX2 - fX1);
    // Invalidated before and after the change, so that both the old and the new place of the
    // marker are covered.
    m_pMarker->InvalidateArea();
}

// A new total length also changes the scroll length that XOf divides by, so the marker moves
// although no animation did.
void TimelineOverlapBar::OnTotalLengthChanged()
{
    Update();
}

void TimelineOverlapBar::OnAnimatedObjectConnected(AnimationModifier* /*pModifier*/)
{
    Update();
}

void TimelineOverlapBar::OnAnimatedObjectDisconnected(AnimationModifier* /*pModifier*/)
{
    Update();
}

void TimelineOverlapBar::OnMoveRequested(AnimationModifier* /*pModifier*/, const int& /*delta*/)
{
    Update();
}

void TimelineOverlapBar::OnMoveFinished(AnimationModifier* /*pModifier*/)
{
    Update();
}

void TimelineOverlapBar::OnModifierReloaded(AnimationModifier* /*pModifier*/)
{
    Update();
}

void TimelineOverlapBar::SetWidth(const float& fWidth)
{
    // The base class takes the width first, because XOf reads it back through GetWidth.
    CGUICompositeObject::SetWidth(fWidth);
    Update();
}

} // namespace qev

#ifndef TIMELINEOVERLAPBAR_H
#define TIMELINEOVERLAPBAR_H

#include "AnimationModifierObserver.h"
#include "CGUICompositeObject.h"
#include "TimelineRangeObserver.h"

class CGUIGeometryObject;

namespace qev
{

class AnimationModifier;
class TimelineRange;

// Marks, on the row of one animation, where another animation of the chain
// drives the same attribute of the same object: a thin red line over the
// time both spans share. Like the bars it spans the whole scrollable
// timeline. It observes both animations and the range and leaves them when
// it goes, so it must go before them. GUI thread only.
class TimelineOverlapBar : public TimelineRangeObserver, public AnimationModifierObserver, public CGUICompositeObject
{
public:
    static constexpr float MARKER_HEIGHT = 4.0f;
    static constexpr Qo_UInt32 MARKER_COLOR = 0xFFFF2222;

    TimelineOverlapBar(AnimationModifier* pOwnModifier, TimelineRange* pRange, AnimationModifier* pOtherModifier,
                       CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight);
    TimelineOverlapBar(const TimelineOverlapBar&) = delete;
    TimelineOverlapBar& operator=(const TimelineOverlapBar&) = delete;
    ~TimelineOverlapBar() override;

    void OnTotalLengthChanged() override;
    void OnAnimatedObjectConnected(AnimationModifier* pModifier) override;
    void OnAnimatedObjectDisconnected(AnimationModifier* pModifier) override;
    void OnMoveRequested(AnimationModifier* pModifier, const int& delta) override;
    void OnMoveFinished(AnimationModifier* pModifier) override;
    void OnModifierReloaded(AnimationModifier* pModifier) override;
    void SetWidth(const float& fWidth) override;

    // Whether both animations drive one attribute of one object.
    bool Overlaps() const;
    // The mark over the shared time, or none.
    void Update();

    AnimationModifier* GetOwnModifier() const { return m_pOwnModifier; }
    AnimationModifier* GetOtherModifier() const { return m_pOtherModifier; }
    CGUIGeometryObject* GetMarker() const { return m_pMarker; }

private:
    float XOf(float fTime) const;

    CGUIGeometryObject* m_pMarker;
    AnimationModifier* m_pOwnModifier;
    AnimationModifier* m_pOtherModifier;
    TimelineRange* m_pRange;
};

} // namespace qev

#endif

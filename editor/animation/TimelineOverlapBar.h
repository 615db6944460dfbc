#ifndef TIMELINEOVERLAPBAR_H
#define TIMELINEOVERLAPBAR_H

#include "AnimationModifierObserver.h"
#include "CGUICompositeObject.h"
#include "TimelineRangeObserver.h"

namespace qev
{

class AnimationModifier;
class TimelineRange;

// Marks, on the row of one animation, where another animation of the chain
// drives the same attribute of the same object. So far it knows both
// animations and the range and observes all three (it leaves them when it
// goes, so it must go before them); the mark itself is not drawn yet.
class TimelineOverlapBar : public TimelineRangeObserver, public AnimationModifierObserver, public CGUICompositeObject
{
public:
    TimelineOverlapBar(AnimationModifier* pOwnModifier, TimelineRange* pRange, AnimationModifier* pOtherModifier,
                       CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight);
    TimelineOverlapBar(const TimelineOverlapBar&) = delete;
    TimelineOverlapBar& operator=(const TimelineOverlapBar&) = delete;
    ~TimelineOverlapBar() override;

    // Brings the mark to the overlap of the two spans; nothing so far.
    void Update();

    AnimationModifier* GetOwnModifier() const { return m_pOwnModifier; }
    AnimationModifier* GetOtherModifier() const { return m_pOtherModifier; }

private:
    AnimationModifier* m_pOwnModifier;
    AnimationModifier* m_pOtherModifier;
    TimelineRange* m_pRange;
};

} // namespace qev

#endif

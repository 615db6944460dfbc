#ifndef ANIMATIONTIMELINEROW_H
#define ANIMATIONTIMELINEROW_H

#include "CGUICompositeObject.h"
#include "Qo_String.h"

namespace qev
{

class AnimationModifier;

// The row of one animation in the animation editor's timeline list. So far
// it holds its animation and tells the tool tip about it; the bar that shows
// the animation's span, the overlap marks and the editing by pointer join it
// with the timeline. The row never owns the animation and must go before it.
class AnimationTimelineRow : public CGUICompositeObject
{
public:
    AnimationTimelineRow(AnimationModifier* pModifier, CGUICompositeObject* pParent, const float& fX,
                         const float& fY, const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID);
    AnimationTimelineRow(const AnimationTimelineRow&) = delete;
    AnimationTimelineRow& operator=(const AnimationTimelineRow&) = delete;
    ~AnimationTimelineRow() override;

    AnimationModifier* GetModifier() const { return m_pModifier; }
    // The description of the row's animation that its bar would give
    // (duration, animated object, attributes and easing); empty without an
    // animation.
    Qo_String GetToolTipText() const;

private:
    AnimationModifier* m_pModifier;
};

} // namespace qev

#endif

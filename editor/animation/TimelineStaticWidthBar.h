#ifndef TIMELINESTATICWIDTHBAR_H
#define TIMELINESTATICWIDTHBAR_H

#include "TimelineBar.h"

namespace qev
{

// The bar of a trigger animation, which has no span to stretch: a body of
// fixed width at its start time. So far it is a bar like any other.
class TimelineStaticWidthBar : public TimelineBar
{
public:
    TimelineStaticWidthBar(AnimationModifier* pModifier, TimelineRange* pRange, CGUICompositeObject* pParent,
                           float fX, float fY, float fWidth, float fHeight, ObjectHandle_t objectID);
    ~TimelineStaticWidthBar() override;
};

} // namespace qev

#endif

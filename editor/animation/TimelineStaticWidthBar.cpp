#include "TimelineStaticWidthBar.h"

namespace qev
{

TimelineStaticWidthBar::TimelineStaticWidthBar(AnimationModifier* pModifier, TimelineRange* pRange,
                                               CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                               float fHeight, ObjectHandle_t objectID)
    : TimelineBar(pModifier, pRange, pParent, fX, fY, fWidth, fHeight, objectID)
{
}

TimelineStaticWidthBar::~TimelineStaticWidthBar() = default;

} // namespace qev

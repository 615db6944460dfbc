#ifndef TIMELINESTATICWIDTHBAR_H
#define TIMELINESTATICWIDTHBAR_H

#include "ImageResource_t.h"
#include "TimelineBar.h"

class CGUIImage;

namespace qev
{

// The bar of a trigger animation, which has no span to stretch: a red body
// of fixed width at its start time with a marker image. It has no handles,
// no toggle and no duration; it moves like any bar.
class TimelineStaticWidthBar : public TimelineBar
{
public:
    static constexpr float BODY_WIDTH = 24.0f;
    static constexpr Qo_UInt32 TRIGGER_COLOR = 0xFFAA2222;
    static constexpr ImageResource_t MARKER_IMAGE = 704;

    TimelineStaticWidthBar(AnimationModifier* pModifier, TimelineRange* pRange, CGUICompositeObject* pParent,
                           float fX, float fY, float fWidth, float fHeight, ObjectHandle_t objectID);
    ~TimelineStaticWidthBar() override;

    // The body and the marker at the start time.
    void UpdateGeometry() override;
    // Takes the parts of a span away and adds the marker.
    void CreateParts() override;

    CGUIImage* GetStartMarker() const { return m_pStartMarker; }

private:
    CGUIImage* m_pStartMarker;
};

} // namespace qev

#endif

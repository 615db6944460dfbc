#ifndef TIMELINEBARATTRIBUTEOVERLAY_H
#define TIMELINEBARATTRIBUTEOVERLAY_H

#include "CGUICompositeObject.h"

class CGUIBaseTextField;

namespace qev
{

// One unfolded attribute line of a timeline bar: the start value at the
// left, the animated attribute's name ending at the middle, the easing's
// name beginning there and the target value at the right. When the line is
// too narrow for all four, the names close up around the middle, the easing
// goes first and then both values. The names come from the attribute
// vocabulary; one it lacks throws its exception. GUI thread only.
class TimelineBarAttributeOverlay : public CGUICompositeObject
{
public:
    static constexpr float MARGIN = 5.0f;

    TimelineBarAttributeOverlay(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight);
    TimelineBarAttributeOverlay(const TimelineBarAttributeOverlay&) = delete;
    TimelineBarAttributeOverlay& operator=(const TimelineBarAttributeOverlay&) = delete;
    ~TimelineBarAttributeOverlay() override;

    // Lays the texts out for the width.
    void SetWidth(const float& fWidth) override;

    void SetTargetAttribute(const int& iTargetAttribute);
    void SetEasingType(const int& iEasingType);
    void SetStartValue(const float& fValue);
    void SetTargetValue(const float& fValue);

    CGUIBaseTextField* GetEasingText() const { return m_pEasingText; }
    CGUIBaseTextField* GetAttributeText() const { return m_pAttributeText; }
    CGUIBaseTextField* GetStartValueText() const { return m_pStartValueText; }
    CGUIBaseTextField* GetTargetValueText() const { return m_pTargetValueText; }

private:
    void Layout();

    float m_fMargin;
    CGUIBaseTextField* m_pEasingText;
    CGUIBaseTextField* m_pAttributeText;
    CGUIBaseTextField* m_pStartValueText;
    CGUIBaseTextField* m_pTargetValueText;
};

} // namespace qev

#endif

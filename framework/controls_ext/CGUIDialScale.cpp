/*
 * Converts between pointer positions, dial angles and range values. A pointer is turned into an
 * angle by PointerAngle and into a value by ValueAtAngle, while AngleOfValue goes from the value
 * back to the angle.
 */
#include "CGUIDialScale.h"

#include "CGUIRange.h"
#include "CGUIRect.h"
#include "Qo_Angles.h"
#include "Qo_Truncate.h"
#include "RangeArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

float ClampAngle(float fAngle, float fStartAngle, float fEndAngle)
{
    // The lower bound first: an inverted angle range ends at its end.
    return std::min(std::max(fAngle, fStartAngle), fEndAngle);
}

int64_t SpanOf(const CGUIRange& range)
{
    // Widened before subtracting, as the span of a full int range, 4294967295, does not fit an
    // int.
    return static_cast<int64_t>(range.GetMaxValue()) - range.GetMinValue();
}
} // namespace

float CGUIDialScale::PointerAngle(const CGUIRect& absRect, float fX, float fY)
{
    const float fCentreX = absRect.x1 + (absRect.x2 - absRect.x1) / 2;
    const float fCentreY = absRect.y1 + (absRect.y2 - absRect.y1) / 2;
    // atan2 gives 0 at 3 o'clock, so 90 is added to put 0 at 12. Left of the centre 180 becomes
    // 270 and then -90; results run from -180 up to but not including 180.
    float fAngle = std::atan2(fY - fCentreY, fX - fCentreX) * 180.0f / QO_PI + 90.0f;
    if (fAngle >= 180.0f)
        fAngle -= 360.0f;
    return fAngle;
}

int CGUIDialScale::ValueAtAngle(const CGUIRange& range, float& fAngle, float fStartAngle, float fEndAngle)
{
    // The caller's angle is changed too, to the clamped one.
    fAngle = ClampAngle(fAngle, fStartAngle, fEndAngle);
    const int64_t iSpan = SpanOf(range);
    if (iSpan == 0)
        return 0;
    // With start and end equal every angle is the start: no share of the
    // range, where the division would give NaN.
    const float fAngleRange = fEndAngle - fStartAngle;
    const float fShare = fAngleRange != 0.0f ? (fAngle - fStartAngle) / fAngleRange * static_cast<float>(iSpan) : 0.0f;
    // With range 0 to 10 and angles 0 to 360, 90 degrees give 2.5 and so offset 2: value 2, or 8
    // with the base at the maximum.
    const int64_t iOffset = Qo_TruncateToInt(fShare);
    if (range.GetBase() == CGUIRange::BASE_AT_MAXIMUM)
        return SaturateToInt(static_cast<int64_t>(range.GetMaxValue()) - iOffset);
    return SaturateToInt(static_cast<int64_t>(range.GetMinValue()) + iOffset);
}

float CGUIDialScale::AngleOfValue(const CGUIRange& range, float fStartAngle, float fEndAngle)
{
    const int64_t iSpan = SpanOf(range);
    float fAngle = 0.0f;
    if (iSpan != 0)
    {
        // In that same range value 2 gives 72 degrees, or 288 with the base at the maximum.
        const float fShare = static_cast<float>(static_cast<int64_t>(range.GetValue()) - range.GetMinValue()) *
                             (fEndAngle - fStartAngle) / static_cast<float>(iSpan);
        fAngle = range.GetBase() == CGUIRange::BASE_AT_MAXIMUM ? fEndAngle - fShare : fStartAngle + fShare;
    }
    return ClampAngle(fAngle, fStartAngle, fEndAngle);
}

/*
 * Turns a wide line into a band that a walker can step along its major axis. The record is first
 * lengthened in place, so a second call on the same record lengthens it again; the walk state is
 * then computed from the lengthened values. A change of width enters both steps through rate.
 */
#include "geometry/Pexl_LineRecords.h"

#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Trunc.h"

#include <cstdlib>

namespace {

// a x b / 65536 of two 16.16 values, through floats as the set-up is specified, truncated.
int32_t FloatProduct(int32_t a, int32_t b)
{
    return Pexl_Trunc(static_cast<float>(a) * static_cast<float>(b) / 65536.0f);
}

} // namespace

Pexl_LineWalkState Pexl_RasterParallelogram(Pexl_LineRecord& record, int32_t slope, int32_t width, int32_t rate,
    uint32_t flags)
{
    const int32_t half = width / 2;
    const int32_t u = FloatProduct(record.unitMajor, half);
    const int32_t m = FloatProduct(record.unitMinor, half);
    const int32_t o = std::abs(m);
    const bool quarter = (flags & Pexl_LineRasterFlags::kQuarterExtension) != 0;
    if (quarter && (flags & Pexl_LineRasterFlags::kEighthExtension) != 0) {
        // With width 4.0 along the axis u is 2.0, so the start moves back 0.5 and the length grows
        // by 1.0, which leaves 0.5 for the far end.
        record.major -= u >> 2;
        record.minor -= m >> 2;
        record.majorLength += u >> 1;
        record.minorDelta += m >> 1;
        record.length += width >> 2;
        if (rate != 0) {
            // The far end has its own width, so its extension grows by u / 4 x rate; both factors
            // are shifted down first to keep the product small.
            record.majorLength += (u >> 10) * (rate >> 8);
            record.length += (width >> 11) * (rate >> 8);
        }
    } else if (quarter) {
        record.major -= u >> 1;
        record.minor -= m >> 1;
        record.majorLength += u;
        record.minorDelta += m;
        record.length += width >> 1;
        if (rate != 0) {
            record.majorLength += (u >> 9) * (rate >> 8);
            record.length += (width >> 10) * (rate >> 8);
        }
    } else {
        record.majorLength += record.unitMajor;
        record.minorDelta += record.unitMinor;
    }
    const int32_t a = record.major;
    const int32_t f = record.majorLength;
    const int32_t n = record.minor;
    Pexl_LineWalkState state{};
    // Half the width measured along the minor axis: direction (0.8, 0.6), slope 0.75 and width 4.0
    // give 1.2 x 0.75 + 1.6 = 2.5.
    state.half = (m >> 8) * (slope >> 8) + u;
    state.halfStep = 0;
    int32_t o2 = o;
    if (rate != 0) {
        const float majorPixels = static_cast<float>(f) / 65536.0f;
        const int32_t change = Pexl_Trunc(static_cast<float>(state.half) / 65536.0f * static_cast<float>(rate));
        state.halfStep = majorPixels != 0.0f ? Pexl_Trunc(static_cast<float>(change) / majorPixels) : 0;
        o2 = o + Pexl_Trunc(static_cast<float>(o) / 65536.0f * static_cast<float>(rate));
    }
    // Rounds to the nearest pixel with halves going down: 2.5 gives 2.
    state.first = ((a - o) + 0x7FFF) & ~0xFFFF;
    state.startCapEnd = ((a + o) & ~0xFFFF) + 0x10000;
    state.endCapStart = (a + f - o2) & ~0xFFFF;
    state.last = a + f + o2;
    // The centre line is followed back by o, then forward to the rounded first pixel, so rounding
    // does not shift the band sideways.
    state.centre = n - (o >> 8) * (slope >> 8) +
        static_cast<int32_t>((static_cast<int64_t>(state.first - (a - o)) * slope) / 65536);
    const bool soft = (flags & Pexl_DrawFlags::Soft) != 0;
    if (!soft) {
        state.centre += 0x8000;
    } else if ((flags & Pexl_LineRasterFlags::kSoftCentre) != 0) {
        state.centre += 0x8000;
    }
    state.slope = slope;
    return state;
}

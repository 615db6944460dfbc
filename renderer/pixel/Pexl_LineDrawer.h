/*
 * Turns one line request into a one-pixel walk or a wide band, with optional caps at the ends.
 * Draw settles the widths and flags first, because the choice of walk, the clip window and the
 * caps depend on them; it then reads the pattern, clips copies of the end points and passes them
 * on. Dispatch orders a thin line along its longer axis and converts it to 16.16 for
 * Pexl_ThinLine. State outside the call is involved twice: the clip window, set before each clip,
 * and the screen's pattern position, which a continued pattern advances.
 */
#pragma once

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Screen.h"
#include "core/Pexl_Trunc.h"
#include "geometry/Pexl_Clipping.h"
#include "geometry/Pexl_LineRecords.h"
#include "paint/Pexl_Pattern.h"
#include "pixel/Pexl_ThinLine.h"
#include "pixel/Pexl_WideLine.h"

#include <cmath>
#include <cstdint>

// The line of every pixel family over its rules: width rules, pattern set-up, clipping, the choice
// between the one-pixel walk and the wide band, and round caps through the bitmap's own FillCircle.
// Include from renderer sources only.
template <class R>
class Pexl_LineDrawer {
public:
    using Pixel = typename R::Pixel;

    static constexpr uint32_t kCapFlags = Pexl_DrawFlags::ColorKey | Pexl_DrawFlags::RoundEnd;
    static constexpr float kEpsilon = 0.0001f;

    // start and end point at two floats each; an end width of 0 means the start width.
    static void Draw(Pexl_Bitmap& bitmap, const float* start, const float* end, uint32_t color, uint32_t flags,
        float w0, float w1)
    {
        // A coordinate that is no number would pass the clippers (every comparison fails) and reach the
        // untested walks.
        if (start == nullptr || end == nullptr || !std::isfinite(start[0]) || !std::isfinite(start[1]) ||
            !std::isfinite(end[0]) || !std::isfinite(end[1])) {
            return;
        }
        if (w1 == 0.0f) {
            w1 = w0;
        }
        if ((flags & Pexl_DrawFlags::Antialiased) == 0) {
            // Without antialiasing a width snaps to a whole number minus a half: 4.0 becomes 3.5
            // and 3.2 becomes 2.5. Widths up to 1.5 end at 0.5 or less and are raised to 1 below.
            w0 = std::ceil(w0 - 0.5f) - 0.5f;
            w1 = std::ceil(w1 - 0.5f) - 0.5f;
        }
        // The wider end decides for the whole line. Below 3 the caps are dropped and ThinLine is
        // set, but a width above 1 still goes to the wide band.
        float widest = w0 > w1 ? w0 : w1;
        if (widest < 1.0f) {
            w0 = w1 = widest = 1.0f;
            flags = (flags & ~kCapFlags) | Pexl_DrawFlags::ThinLine;
        } else if (widest < 3.0f) {
            flags = (flags & ~kCapFlags) | Pexl_DrawFlags::ThinLine;
        }
        const bool patterned = (flags & Pexl_DrawFlags::Patterned) != 0;
        // Decided before the pattern is looked up, so a one-pixel line that asks for a pattern
        // takes the wide band even when none is set.
        const bool thin = widest <= 1.0f && !patterned;

        Pexl_LinePattern pattern{};
        if (patterned) {
            // Measured on the unclipped line, so a continued pattern moves on by the full length
            // even if clipping then rejects the line.
            SetUpPattern(bitmap, start, end, flags, pattern);
            if (pattern.colors == nullptr) {
                flags &= ~Pexl_DrawFlags::Patterned; // without a pattern the line is solid
            }
        }
        const Pixel native = R::FromNative(color);
        // Clipping may change w0 and w1 below; the caps need the widths at the true ends.
        const float capW0 = w0;
        const float capW1 = w1;

        if ((flags & Pexl_DrawFlags::Preclipped) != 0) {
            if (thin) {
                // Clip result 0 contains no tested code, so Dispatch does not pull these bounds in
                // to the clip rectangle.
                Dispatch(bitmap, start, end, native, flags, 2048.0f, 2048.0f, 0.0f, 0.0f, 0);
            } else {
                Pexl_WideLine<R>::Draw(bitmap, start, end, native, w0, w1, flags, &pattern, false);
            }
        } else {
            const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
            float left = static_cast<float>(clip.x1);
            float top = static_cast<float>(clip.y1);
            float right = static_cast<float>(clip.x2);
            float bottom = static_cast<float>(clip.y2);
            if (!thin) {
                // The window grows with the width so that a line whose centre is outside, but
                // whose band reaches in, is not rejected. Width 4 gives ceil(2.832) = 3: the
                // window starts 3 pixels before the clip rectangle and ends 2 past it.
                const float grow = std::ceil(widest * 0.708f);
                left -= grow;
                top -= grow;
                right += grow - 1.0f;
                bottom += grow - 1.0f;
            }
            Pexl_SetClipWindow(left, top, right, bottom, kEpsilon);
            // The clipper works on copies, since the caps are centred on the original points.
            float a[2] = {start[0], start[1]};
            float b[2] = {end[0], end[1]};
            uint32_t result = 0;
            // Equal widths need no cut fractions, because a shortened line keeps its width; only
            // the margins vary with the kind of edge.
            if (w0 == w1) {
                const bool soft = (flags & Pexl_DrawFlags::Soft) != 0;
                const bool smooth = (flags & Pexl_DrawFlags::Antialiased) != 0;
                const float margin = soft ? 5.0f : smooth ? 3.0f : 1.0f;
                const float d = soft ? 4.0f : smooth ? 2.0f : 1.0f;
                Pexl_SetClipMargin(margin);
                result = Pexl_ClipWideLine(a, b, true, -d, -d, d, d);
            } else {
                float t0 = 0.0f;
                float t1 = 1.0f;
                result = Pexl_ClipLine(a, b, t0, t1);
                if ((result & Pexl_ClipResult::Moved) != 0) {
                    // Both new widths come from the saved pair, as w1 has already changed when w0
                    // is computed. Widths 2 and 10 cut at t0 = 0.25 and t1 = 0.75 become 4 and 8.
                    const float c0 = w0;
                    const float c1 = w1;
                    if (t1 < 1.0f) {
                        w1 = c0 + (c1 - c0) * t1;
                    }
                    if (t0 > 0.0f) {
                        w0 = c0 + (c1 - c0) * t0;
                    }
                }
            }
            if ((result & Pexl_ClipResult::Inside) == 0) {
                return;
            }
            if (thin) {
                // The bounds lie just short of the next pixel: with a right bound of 639 a
                // position of 639.6 still passes and truncates to 639.
                Dispatch(bitmap, a, b, native, flags, right + 1.0f - kEpsilon, bottom + 1.0f - kEpsilon, left,
                    top, result);
            } else {
                Pexl_WideLine<R>::Draw(bitmap, a, b, native, w0, w1, flags | Pexl_LineRasterFlags::kClipped,
                    &pattern, true);
            }
        }
        // Only flag bits 16 to 19 reach the circles. A line rejected by clipping has returned by
        // now and draws no caps.
        const uint32_t capFlags = flags & 0xF0000;
        if ((flags & Pexl_DrawFlags::ColorKey) != 0) {
            bitmap.FillCircle(start[0], start[1], capW0 / 2.0f, color, capFlags);
        }
        if ((flags & Pexl_DrawFlags::RoundEnd) != 0) {
            bitmap.FillCircle(end[0], end[1], capW1 / 2.0f, color, capFlags);
        }
    }

    // The one-pixel walk between two points with the window's bounds (floats, pixels).
    static void Dispatch(const Pexl_Bitmap& bitmap, const float* start, const float* end, Pixel color, uint32_t flags,
        float right, float bottom, float left, float top, uint32_t clipResult)
    {
        float dx = end[0] - start[0];
        float dy = end[1] - start[1];
        // A line spanning less than a whole pixel on one axis gets half a pixel more room, on the
        // right when dx is exactly 0 and otherwise at the bottom.
        if (Pexl_Trunc(dx) == 0 || Pexl_Trunc(dy) == 0) {
            if (dx == 0.0f) {
                right += 0.5f;
            } else {
                bottom += 0.5f;
            }
        }
        if ((clipResult & Pexl_ThinLine<R>::kTestedCodes) != 0) {
            // The half pixel must not let a rounded minor coordinate past the clip rectangle (and so past
            // the bitmap's row).
            const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
            const float clipRight = static_cast<float>(clip.x2) + 1.0f - kEpsilon;
            const float clipBottom = static_cast<float>(clip.y2) + 1.0f - kEpsilon;
            right = right < clipRight ? right : clipRight;
            bottom = bottom < clipBottom ? bottom : clipBottom;
        }
        // Equal spans count as y-major.
        const bool xMajor = std::fabs(dx) > std::fabs(dy);
        const float* from = start;
        // The walk runs towards increasing major coordinates, so a backward line starts at its
        // other end. Negating both deltas keeps the slope: (10, 4) to (2, 8) starts at (2, 8) with
        // dx = 8, dy = -4 and slope -0.5.
        if ((xMajor ? dx : dy) < 0.0f) {
            from = end;
            dx = -dx;
            dy = -dy;
        }
        const float majorDelta = xMajor ? dx : dy;
        const float minorDelta = xMajor ? dy : dx;
        // The threshold avoids dividing by zero when both ends coincide.
        const float slope = majorDelta > 0.001f ? minorDelta / majorDelta : 0.0f;
        Pexl_ThinLineArgs args{};
        args.major = Fixed(xMajor ? from[0] : from[1]);
        args.minor = Fixed(xMajor ? from[1] : from[0]);
        args.slope = Fixed(slope);
        args.length = Fixed(majorDelta);
        args.maxMajor = Fixed(xMajor ? right : bottom);
        args.maxMinor = Fixed(xMajor ? bottom : right);
        args.minMajor = Fixed(xMajor ? left : top);
        args.minMinor = Fixed(xMajor ? top : left);
        args.clipCode = clipResult;
        if (xMajor) {
            Pexl_ThinLine<R>::template Walk<true>(bitmap, args, color, flags);
        } else {
            Pexl_ThinLine<R>::template Walk<false>(bitmap, args, color, flags);
        }
    }

private:
    // 16.16 fixed point: 1.5 becomes 98304. The 32-bit result can hold only magnitudes below
    // 32768.
    static int32_t Fixed(float value) { return Pexl_Trunc(value * 65536.0f); }

    // The pattern record from the drawing state; a continued pattern moves the stored position on to the
    // line's end, a stretched one runs once over the line.
    static void SetUpPattern(Pexl_Bitmap& bitmap, const float* start, const float* end, uint32_t flags,
        Pexl_LinePattern& record)
    {
        Pexl_Screen* screen = bitmap.GetOwner();
        // The record stays zeroed, and its null colours make Draw fall back to a solid line.
        if (screen == nullptr) {
            return;
        }
        Pexl_AttributeSet& attributes = screen->GetAttributes();
        const auto* pattern = static_cast<const Pexl_Pattern*>(attributes.Cell(Pexl_AttributeSet::LinePattern)->Pointer());
        float step = attributes.Cell(Pexl_AttributeSet::PatternStep)->Float();
        const float position = attributes.Cell(Pexl_AttributeSet::PatternPosition)->Float();
        const bool continued = (flags & Pexl_DrawFlags::PatternContinue) != 0;
        const bool stretched = (flags & Pexl_DrawFlags::PatternStretch) != 0;
        if (continued || stretched) {
            const float dx = end[0] - start[0];
            const float dy = end[1] - start[1];
            const float length = std::sqrt(dx * dx + dy * dy);
            // A line of no length leaves the step and the stored position alone, and the division
            // below never sees zero.
            if (length > 0.0f) {
                if (stretched) {
                    const float runLength = attributes.Cell(Pexl_AttributeSet::PatternLineLength)->Float();
                    if (continued) {
                        attributes.SetFloat(Pexl_AttributeSet::PatternPosition, runLength * step + position);
                    }
                    // Rescaling makes the pattern advance as far over this line as the unscaled
                    // step does over runLength: 100 at step 0.02 drawn over a length of 50 gives
                    // step 0.04, 2.0 either way. The stored position is therefore updated with the
                    // unscaled step first.
                    if (runLength != length) {
                        step = step * runLength / length;
                    }
                } else {
                    attributes.SetFloat(Pexl_AttributeSet::PatternPosition, length * step + position);
                }
            }
        }
        record.colors = pattern != nullptr ? pattern->Forward() : nullptr;
        record.step = Pexl_Trunc(step * 65536.0f);
        // Only the fraction is kept: 2.25 gives 147456, masked to 16384. This line uses the
        // position read before the update above.
        record.position = Pexl_Trunc(position * 65536.0f) & 0xFFFF;
    }
};

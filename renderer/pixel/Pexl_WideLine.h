#pragma once

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Trunc.h"
#include "geometry/Pexl_LineRecords.h"
#include "pixel/Pexl_LineWeigh.h"
#include "tables/Pexl_LookupTables.h"
#include "vector/Pexl_VectorPaths.h"

#include <cmath>
#include <cstdint>

// The band of a wide line over a family's rules (Cursor, FromNative, CoverageBlend(pixel, colour, 8-bit
// coverage)): the line becomes a parallelogram with square ends (Pexl_RasterParallelogram), walked one
// span across the line per major pixel. A span is written by one span writer: plain (stored), smooth
// (antialiased: the span's end pixels weighted by their fractions) or soft (the falloff table at both
// ends), each with a cut along the line by the distance d from the start: none, a start cut (d > 0, with
// a one-pixel ramp) or a band (0 < d <= f, ramps at both ends). Between a span's end pixels the body of a
// line (no cut) is stored and a cut span blended by its ramp. Include from renderer sources only.

enum class Pexl_SpanEdge { Hard, Smooth, Soft };
enum class Pexl_SpanCut { None, Start, Band };

template <class R>
class Pexl_WideLine {
public:
    using Pixel = typename R::Pixel;
    using Cursor = typename R::Cursor;

    // What one line's spans share: where they go, their colour or pattern and the bounds every pixel is
    // tested against (span axis low inclusive, high exclusive; fixed axis both inclusive; pixels).
    struct Context {
        const Pexl_Bitmap* bitmap;
        Pixel color;
        const Pexl_LinePattern* pattern;
        int32_t spanLow;
        int32_t spanHigh;
        int32_t fixedLow;
        int32_t fixedHigh;
    };

    // The coverage of the band at distance d: a ramp of one pixel at each end of 0..f.
    static uint32_t BandCover(int32_t d, int32_t f)
    {
        if (d <= 0xFFFF) {
            return static_cast<uint32_t>(d) >> 8;
        }
        if (f - d > 0xFFFF) {
            return 255;
        }
        return static_cast<uint32_t>(f - d) >> 8;
    }

    static uint32_t EdgeRamp(int32_t d) { return d > 0xFFFF ? 255 : static_cast<uint32_t>(d) >> 8; }

    // One span at the fixed coordinate a (a row when kRow, else a column) from b to c (16.16), the
    // distance d at b with its step e per pixel and the band length f. The first pixel's distance is
    // d - frac(b) x e.
    template <bool kRow, Pexl_SpanEdge kEdge, Pexl_SpanCut kCut>
    static void Span(const Context& context, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f)
    {
        if (a < context.fixedLow || a > context.fixedHigh || c < b) {
            return;
        }
        const int32_t pb = b >> 16;
        const int32_t pc = c >> 16;
        const int32_t first = d - static_cast<int32_t>((static_cast<int64_t>(b & 0xFFFF) * e) >> 16);
        const auto distance = [&](int32_t pixel) { return first + (pixel - pb) * e; };
        const auto cover = [&](int32_t dist) -> uint32_t {
            if constexpr (kCut == Pexl_SpanCut::Band) {
                return BandCover(dist, f);
            } else if constexpr (kCut == Pexl_SpanCut::Start) {
                return EdgeRamp(dist);
            } else {
                return 255;
            }
        };
        const auto inside = [&](int32_t dist) {
            if constexpr (kCut == Pexl_SpanCut::Band) {
                return dist > 0 && dist <= f;
            } else if constexpr (kCut == Pexl_SpanCut::Start) {
                return dist > 0;
            } else {
                return true;
            }
        };
        // The pixels are written in ascending order: one cursor walks along the span.
        int32_t at = pb > context.spanLow ? pb : context.spanLow;
        Cursor walker = kRow ? Cursor::At(*context.bitmap, at, a) : Cursor::At(*context.bitmap, a, at);
        const uint32_t stride = context.bitmap->GetStride();
        // Forced inline: a span of a thin line is two or three pixels, and a call each cost more than the blend.
        const auto write = [&](int32_t pixel, int32_t dist, int32_t weight) __attribute__((always_inline)) {
            if (pixel < context.spanLow || pixel >= context.spanHigh) {
                return;
            }
            for (; at < pixel; ++at) {
                walker = kRow ? walker.Right(1) : walker.Down(stride);
            }
            const Cursor cursor = walker;
            const Pixel color = ColorAt(context, dist);
            if (weight < 0) {
                cursor.Store(color);
            } else {
                cursor.Store(R::CoverageBlend(cursor.Load(), color, static_cast<uint32_t>(weight)));
            }
        };
        if constexpr (kEdge == Pexl_SpanEdge::Hard) {
            for (int32_t pixel = pb; pixel <= pc; ++pixel) {
                const int32_t dist = distance(pixel);
                if (inside(dist)) {
                    write(pixel, dist, -1);
                }
            }
        } else if constexpr (kEdge == Pexl_SpanEdge::Smooth) {
            if (pc <= pb) {
                return;
            }
            const uint32_t fb = (static_cast<uint32_t>(b) >> 8) & 0xFF;
            const uint32_t fc = (static_cast<uint32_t>(c) >> 8) & 0xFF;
            for (int32_t pixel = pb; pixel <= pc; ++pixel) {
                const int32_t dist = distance(pixel);
                if (!inside(dist)) {
                    continue;
                }
                uint32_t weight = cover(dist);
                if (pixel == pb) {
                    weight = weight < 255 - fb ? weight : 255 - fb;
                } else if (pixel == pc) {
                    // A band's last pixel is left alone when the span ends on its edge.
                    if (kCut == Pexl_SpanCut::Band && fc == 0) {
                        continue;
                    }
                    weight = weight < fc ? weight : fc;
                } else if constexpr (kCut == Pexl_SpanCut::None) {
                    write(pixel, dist, -1); // the body between the edges is stored
                    continue;
                }
                write(pixel, dist, static_cast<int32_t>(weight));
            }
        } else {
            const uint8_t* falloff = Pexl_LookupTables::Falloff();
            const uint32_t s = (static_cast<uint32_t>(b) >> 11) & 31;
            const uint32_t sc = (static_cast<uint32_t>(c) >> 11) & 31;
            const auto end = [&](int32_t pixel, uint32_t table) {
                const int32_t dist = distance(pixel);
                if constexpr (kCut == Pexl_SpanCut::None) {
                    write(pixel, dist, static_cast<int32_t>(table));
                } else {
                    if (inside(dist)) {
                        const uint32_t ramp = cover(dist);
                        write(pixel, dist, static_cast<int32_t>(table < ramp ? table : ramp));
                    }
                }
            };
            end(pb, falloff[32 + s]);
            // A cap span writes the second pixel even when the span is one pixel long.
            if (pc > pb || kCut != Pexl_SpanCut::None) {
                end(pb + 1, falloff[s]);
            }
            if (pc >= pb + 2) {
                for (int32_t pixel = pb + 2; pixel < pc; ++pixel) {
                    const int32_t dist = distance(pixel);
                    if constexpr (kCut == Pexl_SpanCut::None) {
                        write(pixel, dist, -1);
                    } else if (inside(dist)) {
                        write(pixel, dist, static_cast<int32_t>(cover(dist)));
                    }
                }
                end(pc, falloff[31 - sc]);
                end(pc + 1, falloff[63 - sc]);
            }
        }
    }

    // Draws the band from p1 to p2 (two floats each) with the widths at its ends. `clipped` keeps every
    // pixel inside the clip rectangle (and narrows the band by half a pixel, as the clipped path does);
    // otherwise the caller has clipped and only the bitmap's own bounds are kept. Nothing for a line
    // shorter than 0.0001.
    static void Draw(const Pexl_Bitmap& bitmap, const float* p1, const float* p2, Pixel color, float w1, float w2,
        uint32_t flags, const Pexl_LinePattern* pattern, bool clipped)
    {
        if (clipped) {
            w1 -= 0.5f;
            w2 -= 0.5f;
        }
        float dx = p2[0] - p1[0];
        float dy = p2[1] - p1[1];
        float dw = w2 - w1;
        const bool xMajor = std::fabs(dx) > std::fabs(dy);
        const float* start = p1;
        float startWidth = w1;
        bool reversed = false;
        if ((xMajor ? dx : dy) < 0.0f) {
            dx = -dx;
            dy = -dy;
            dw = -dw;
            start = p2;
            startWidth = w2;
            reversed = true;
        }
        const float width = startWidth > 1.0f ? startWidth : 1.0f;
        const float rate = dw == 0.0f ? 0.0f : dw / width;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 0.0001f)) {
            return;
        }
        const float majorDelta = xMajor ? dx : dy;
        const float minorDelta = xMajor ? dy : dx;
        Pexl_LineRecord record{};
        record.major = Pexl_Trunc((xMajor ? start[0] : start[1]) * 65536.0f);
        record.minor = Pexl_Trunc((xMajor ? start[1] : start[0]) * 65536.0f);
        record.majorLength = Pexl_Trunc(majorDelta * 65536.0f);
        record.minorDelta = Pexl_Trunc(minorDelta * 65536.0f);
        record.unitMajor = Pexl_Trunc(majorDelta / length * 65536.0f);
        record.unitMinor = Pexl_Trunc(minorDelta / length * 65536.0f);
        record.length = Pexl_Trunc(length * 65536.0f);
        const int32_t slope = majorDelta > 0.1f ? Pexl_Trunc(minorDelta / majorDelta * 65536.0f) : 0;
        const Pexl_LineWalkState state = Pexl_RasterParallelogram(record, slope, Pexl_Trunc(width * 65536.0f),
            Pexl_Trunc(rate * 65536.0f), flags);

        Context context{&bitmap, color, nullptr, 0, 0, 0, 0};
        Pexl_LinePattern reversedPattern{};
        if ((flags & Pexl_DrawFlags::Patterned) != 0 && pattern != nullptr && pattern->colors != nullptr) {
            context.pattern = pattern;
            if (reversed) {
                // The walk starts at the far end: the ramp runs backwards from where it ends.
                reversedPattern.colors = pattern->colors;
                reversedPattern.step = -pattern->step;
                reversedPattern.position = static_cast<int32_t>(
                    (static_cast<int64_t>(pattern->position) + ((static_cast<int64_t>(pattern->step) * record.length) >> 16)) & 0xFFFF);
                context.pattern = &reversedPattern;
            }
        }
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = static_cast<int32_t>(bitmap.GetWidth()) - 1;
        int32_t bottom = static_cast<int32_t>(bitmap.GetHeight()) - 1;
        if (clipped) {
            const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
            left = clip.x1;
            top = clip.y1;
            right = clip.x2;
            bottom = clip.y2;
        }
        context.fixedLow = xMajor ? left : top;
        context.fixedHigh = xMajor ? right : bottom;
        context.spanLow = xMajor ? top : left;
        context.spanHigh = (xMajor ? bottom : right) + 1;
        const Pexl_SpanEdge edge = (flags & Pexl_DrawFlags::Soft) != 0 ? Pexl_SpanEdge::Soft
            : (flags & Pexl_DrawFlags::Antialiased) != 0                ? Pexl_SpanEdge::Smooth
                                                                        : Pexl_SpanEdge::Hard;
        const bool band = clipped || context.pattern != nullptr || width > length;
        if (xMajor) {
            Walk<false>(context, record, state, edge, band);
        } else {
            Walk<true>(context, record, state, edge, band);
        }
    }

private:
    static Pixel ColorAt(const Context& context, int32_t distance)
    {
        if (context.pattern == nullptr) {
            return context.color;
        }
        const Pexl_LinePattern& pattern = *context.pattern;
        const int64_t position = pattern.position + ((static_cast<int64_t>(pattern.step) * distance) >> 16);
        return R::FromNative(pattern.colors[(position >> 8) & 0xFF]);
    }

    template <bool kRow, Pexl_SpanCut kCut>
    static void EdgeSpan(Pexl_SpanEdge edge, const Context& context, int32_t a, int32_t b, int32_t c, int32_t d,
        int32_t e, int32_t f)
    {
        switch (edge) {
        case Pexl_SpanEdge::Hard:
            Span<kRow, Pexl_SpanEdge::Hard, kCut>(context, a, b, c, d, e, f);
            break;
        case Pexl_SpanEdge::Smooth:
            Span<kRow, Pexl_SpanEdge::Smooth, kCut>(context, a, b, c, d, e, f);
            break;
        case Pexl_SpanEdge::Soft:
            Span<kRow, Pexl_SpanEdge::Soft, kCut>(context, a, b, c, d, e, f);
            break;
        }
    }

    // One span per major pixel from the first to the last. With `band` every span carries both cuts (the
    // short, clipped and patterned walks); otherwise the start section cuts at the start, the end section
    // at the end, and the middle is written whole.
    template <bool kRow>
    static void Walk(const Context& context, const Pexl_LineRecord& record, const Pexl_LineWalkState& state,
        Pexl_SpanEdge edge, bool band)
    {
        if (band && edge != Pexl_SpanEdge::Hard && context.pattern == nullptr && record.unitMinor == 0 &&
            state.slope == 0 && state.halfStep == 0 && Pexl_VectorPaths::Enabled()) {
            AlignedBand<kRow>(context, record, state);
            return;
        }
        const int32_t ux = record.unitMajor;
        const int32_t uy = record.unitMinor;
        const int32_t endMajor = record.major + record.majorLength;
        const int32_t endMinor = record.minor + record.minorDelta;
        const int32_t bandLength = record.length + 0x10000;
        int32_t centre = state.centre;
        int32_t half = state.half;
        for (int32_t major = state.first; major <= state.last; major += 0x10000) {
            const int32_t a = major >> 16;
            const int32_t b = centre - half;
            const int32_t c = centre + half;
            centre += state.slope;
            half += state.halfStep;
            if (a < context.fixedLow || a > context.fixedHigh) {
                continue;
            }
            const int32_t along = Scaled(major - record.major, ux);
            const int32_t t = Scaled(b - record.minor, uy) + along;
            if (band) {
                // Spans with both cuts give soft lines antialiased edges.
                EdgeSpan<kRow, Pexl_SpanCut::Band>(edge == Pexl_SpanEdge::Soft ? Pexl_SpanEdge::Smooth : edge, context,
                    a, b, c, t, uy, bandLength);
            } else if (major <= state.startCapEnd) {
                EdgeSpan<kRow, Pexl_SpanCut::Start>(edge, context, a, b, c, t, uy, 0);
            } else if (major < state.endCapStart) {
                EdgeSpan<kRow, Pexl_SpanCut::None>(edge, context, a, b, c, t, uy, 0);
            } else if (major < state.last) {
                const int32_t fromEnd = Scaled(endMinor - b, uy) + Scaled(endMajor - major, ux);
                EdgeSpan<kRow, Pexl_SpanCut::Start>(edge, context, a, b, c, fromEnd, -uy, 0);
            }
        }
    }

    // The smooth band of a line along an axis (a chart's grid line): every span has the same ends and one
    // distance along the band across it, so a pixel's weight is its span's cover limited by the pixel's
    // own edge fraction. The pixels the spans would write are written line by line along the band instead,
    // each once with the same weight, without a span's set-up per major pixel: the covers of a block of
    // majors are found once for all lines of the band. It stands in for the spans where the fast kernels
    // run (Pexl_VectorPaths), which the tests compare with the span walk.
    template <bool kRow>
    static void AlignedBand(const Context& context, const Pexl_LineRecord& record, const Pexl_LineWalkState& state)
    {
        const int32_t b = state.centre - state.half;
        const int32_t c = state.centre + state.half;
        const int32_t pb = b >> 16;
        const int32_t pc = c >> 16;
        if (c < b || pc <= pb) {
            return;
        }
        const uint32_t fb = (static_cast<uint32_t>(b) >> 8) & 0xFF;
        const uint32_t fc = (static_cast<uint32_t>(c) >> 8) & 0xFF;
        const int32_t bandLength = record.length + 0x10000;
        // The majors inside the fixed bounds: each step is one pixel.
        int32_t firstMajor = state.first;
        while (firstMajor <= state.last && (firstMajor >> 16) < context.fixedLow) {
            firstMajor += 0x10000;
        }
        if (firstMajor > state.last || (firstMajor >> 16) > context.fixedHigh) {
            return;
        }
        const int64_t toLast = (static_cast<int64_t>(state.last) - firstMajor) / 0x10000 + 1;
        const int64_t toBound = static_cast<int64_t>(context.fixedHigh) - (firstMajor >> 16) + 1;
        const int32_t count = static_cast<int32_t>(toLast < toBound ? toLast : toBound);
        const uint32_t stride = context.bitmap->GetStride();
        const int32_t low = pb > context.spanLow ? pb : context.spanLow;
        // A pixel's weight along the band: its span's cover, 0 outside the band, whose pixels stay.
        const auto cover = [&](int32_t at) {
            const int32_t dist = Scaled(at - record.major, record.unitMajor);
            if (dist <= 0 || dist > bandLength) {
                return 0u;
            }
            return BandCover(dist, bandLength);
        };
        using Weigh = Pexl_LineWeigh<R>;
        constexpr int32_t kBlock = Weigh::kBlock;
        const typename Weigh::Values values(context.color);
        uint16_t covers[kBlock];
        uint16_t weights[kBlock];
        int32_t major = firstMajor;
        for (int32_t first = 0; first < count; first += kBlock) {
            const int32_t block = count - first < kBlock ? count - first : kBlock;
            for (int32_t k = 0; k < block; ++k, major += 0x10000) {
                covers[k] = static_cast<uint16_t>(cover(major));
            }
            const int32_t along = (firstMajor >> 16) + first;
            for (int32_t pixel = low; pixel <= pc && pixel < context.spanHigh; ++pixel) {
                uint32_t limit = 255;
                if (pixel == pb) {
                    limit = 255 - fb;
                } else if (pixel == pc) {
                    // A band's last pixel is left alone when the span ends on its edge.
                    if (fc == 0) {
                        continue;
                    }
                    limit = fc;
                }
                Cursor cursor =
                    kRow ? Cursor::At(*context.bitmap, pixel, along) : Cursor::At(*context.bitmap, along, pixel);
                for (int32_t k = 0; k < block; ++k) {
                    weights[k] = static_cast<uint16_t>(covers[k] < limit ? covers[k] : limit);
                }
                if (Weigh::Available()) {
                    Weigh::WeighBlock(cursor, block, kRow, stride, values, weights);
                    continue;
                }
                for (int32_t k = 0; k < block; ++k) {
                    if (weights[k] != 0) {
                        cursor.Store(R::CoverageBlend(cursor.Load(), context.color, weights[k]));
                    }
                    cursor = kRow ? cursor.Down(stride) : cursor.Right(1);
                }
            }
        }
    }

    static int32_t Scaled(int32_t value, int32_t unit)
    {
        return static_cast<int32_t>((static_cast<int64_t>(value) * unit) / 65536);
    }
};

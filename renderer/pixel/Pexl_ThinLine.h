#pragma once

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "pixel/Pexl_LineWeigh.h"
#include "tables/Pexl_LookupTables.h"

#include <cstdint>

// The walk of a line one pixel wide, in 16.16 fixed point, over a family's rules: Cursor and
// CoverageBlend(pixel, colour, 8-bit coverage). The walk steps the major axis one whole pixel at a time and
// writes one pixel (plain), two (antialiased: the coverages 255 - f and f of the minor fraction f in 1/256)
// or four (soft: a Gaussian cross-section from the falloff table) across the line. Include from renderer
// sources only.

// Everything a walk takes; all values 16.16.
struct Pexl_ThinLineArgs {
    int32_t major;      // start along the major axis
    int32_t minor;      // minor coordinate at the start
    int32_t slope;      // minor change per whole major pixel
    int32_t length;     // extent along the major axis
    int32_t maxMajor;
    int32_t maxMinor;
    int32_t minMajor;
    int32_t minMinor;
    // The clip result of the line's end points: any of 0x2, 0x4, 0x8 asks for a test of every pixel.
    uint32_t clipCode;
};

enum class Pexl_ThinLineKind { Plain, Antialiased, Soft };

template <class R>
class Pexl_ThinLine {
public:
    using Pixel = typename R::Pixel;
    using Cursor = typename R::Cursor;

    static constexpr uint32_t kTestedCodes = 0xE;
    // 1.45 pixels: the soft cross-section's first pixel lies that far before the line's centre.
    static constexpr int32_t kSoftOffset = 95027;

    // The kind follows the flags: soft (0x20000) wins over antialiased (0x10000). The minor coordinate is
    // rounded to the nearest pixel unless the line is antialiased, soft or not.
    template <bool kXMajor>
    static void Walk(const Pexl_Bitmap& bitmap, const Pexl_ThinLineArgs& args, Pixel color, uint32_t flags)
    {
        const bool antialiased = (flags & Pexl_DrawFlags::Antialiased) != 0;
        const Pexl_ThinLineKind kind = (flags & Pexl_DrawFlags::Soft) != 0 ? Pexl_ThinLineKind::Soft
            : antialiased                                                  ? Pexl_ThinLineKind::Antialiased
                                                                           : Pexl_ThinLineKind::Plain;
        int32_t major = (args.major + 0x7FFF) & ~0xFFFF;
        int32_t minor = args.minor + ((major - args.major) >> 8) * (args.slope >> 8);
        uint32_t code = args.clipCode;
        if (!antialiased) {
            minor += 0x8000;
        }
        if (kind == Pexl_ThinLineKind::Soft) {
            minor -= kSoftOffset;
            if (minor < args.minMinor) {
                code |= 4;
            }
        }
        const bool tested = (code & kTestedCodes) != 0;
        const int32_t end = args.major + args.length + (tested ? 0x8000 : 0);
        const int32_t last = end < args.maxMajor ? end : args.maxMajor;
        const int32_t minMajor = args.minMajor >> 16;
        const int32_t maxMajor = args.maxMajor >> 16;
        const int32_t minMinor = args.minMinor >> 16;
        const int32_t maxMinor = args.maxMinor >> 16;
        if (kind == Pexl_ThinLineKind::Antialiased && args.slope == 0 && Pexl_LineWeigh<R>::Available()) {
            AlongAxis<kXMajor>(bitmap, major, last, minor, tested, args, color);
            return;
        }
        const uint8_t* falloff = Pexl_LookupTables::Falloff();
        for (; major <= last; major += 0x10000, minor += args.slope) {
            const int32_t m = major >> 16;
            const int32_t n = minor >> 16;
            if (tested && (m < minMajor || m > maxMajor)) {
                continue;
            }
            switch (kind) {
            case Pexl_ThinLineKind::Plain:
                if (!tested || (n >= minMinor && n <= maxMinor)) {
                    At<kXMajor>(bitmap, m, n).Store(color);
                }
                break;
            case Pexl_ThinLineKind::Antialiased: {
                const uint32_t f = static_cast<uint32_t>(minor >> 8) & 0xFF;
                if (!tested || (n >= minMinor && n <= maxMinor)) {
                    Blend(At<kXMajor>(bitmap, m, n), color, 255 - f);
                }
                if (!tested || (n < maxMinor && n + 1 >= minMinor)) {
                    Blend(At<kXMajor>(bitmap, m, n + 1), color, f);
                }
                break;
            }
            case Pexl_ThinLineKind::Soft:
                if (tested) {
                    SoftCross<kXMajor>(bitmap, major, minor, color, args.minMinor, args.maxMinor, args.minMajor,
                        args.maxMajor);
                } else {
                    const uint32_t s = static_cast<uint32_t>(minor >> 11) & 31;
                    const uint32_t weights[4] = {falloff[32 + s], falloff[s], falloff[32 - s], falloff[64 - s]};
                    for (int32_t i = 0; i < 4; ++i) {
                        Blend(At<kXMajor>(bitmap, m, n + i), color, weights[i]);
                    }
                }
                break;
            }
        }
    }

    // The four pixels of the soft cross-section at (major, minor), each tested against the bounds (16.16):
    // nothing when the major pixel lies outside or the first pixel beyond the upper minor bound; pixels
    // before the lower bound are left out, the first beyond the upper bound ends the write.
    template <bool kXMajor>
    static void SoftCross(const Pexl_Bitmap& bitmap, int32_t major, int32_t minor, Pixel color, int32_t minMinor,
        int32_t maxMinor, int32_t minMajor, int32_t maxMajor)
    {
        const int32_t m = major >> 16;
        const int32_t p = minor >> 16;
        if (m < (minMajor >> 16) || m > (maxMajor >> 16) || p > (maxMinor >> 16)) {
            return;
        }
        const uint8_t* falloff = Pexl_LookupTables::Falloff();
        const uint32_t s = static_cast<uint32_t>(minor >> 11) & 31;
        const uint32_t weights[4] = {falloff[32 + s], falloff[s], falloff[32 - s], falloff[64 - s]};
        for (int32_t i = 0; i < 4; ++i) {
            if (p + i > (maxMinor >> 16)) {
                break;
            }
            if (p + i >= (minMinor >> 16)) {
                Blend(At<kXMajor>(bitmap, m, p + i), color, weights[i]);
            }
        }
    }

private:
    // The antialiased walk of a line along an axis (a frame's edge): its two lines of pixels, each of one
    // weight, blended a line at a time.
    template <bool kXMajor>
    static void AlongAxis(const Pexl_Bitmap& bitmap, int32_t major, int32_t last, int32_t minor, bool tested,
        const Pexl_ThinLineArgs& args, Pixel color)
    {
        // The walk steps one whole pixel along the major axis from `major` through `last`.
        int32_t first = major >> 16;
        int32_t end = first + (major <= last ? (last - major) / 0x10000 + 1 : 0);
        if (tested) {
            first = first > (args.minMajor >> 16) ? first : (args.minMajor >> 16);
            end = end < (args.maxMajor >> 16) + 1 ? end : (args.maxMajor >> 16) + 1;
        }
        if (end <= first) {
            return;
        }
        const int32_t n = minor >> 16;
        const uint32_t f = static_cast<uint32_t>(minor >> 8) & 0xFF;
        const int32_t minMinor = args.minMinor >> 16;
        const int32_t maxMinor = args.maxMinor >> 16;
        const uint32_t stride = bitmap.GetStride();
        if (!tested || (n >= minMinor && n <= maxMinor)) {
            Pexl_LineWeigh<R>::Weigh(
                At<kXMajor>(bitmap, first, n), end - first, !kXMajor, stride, color, [f](int32_t) { return 255 - f; });
        }
        if (!tested || (n < maxMinor && n + 1 >= minMinor)) {
            Pexl_LineWeigh<R>::Weigh(
                At<kXMajor>(bitmap, first, n + 1), end - first, !kXMajor, stride, color, [f](int32_t) { return f; });
        }
    }

    template <bool kXMajor>
    static Cursor At(const Pexl_Bitmap& bitmap, int32_t major, int32_t minor)
    {
        return kXMajor ? Cursor::At(bitmap, major, minor) : Cursor::At(bitmap, minor, major);
    }

    [[gnu::always_inline]] static void Blend(Cursor cursor, Pixel color, uint32_t weight)
    {
        cursor.Store(R::CoverageBlend(cursor.Load(), color, weight));
    }
};

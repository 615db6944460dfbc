#pragma once

#include <cstdint>

// The records of every family's wide lines, all values 16.16 fixed point.

// A line as its band is walked: along the major axis (x when the line is wider in x than in y) from the
// start, with the unit direction and the length. The clipped drawers also carry the clip rectangle in
// major and minor terms (the minor maximum exclusive).
struct Pexl_LineRecord {
    int32_t major;
    int32_t minor;
    int32_t majorLength;
    int32_t minorDelta;
    int32_t unitMajor;
    int32_t unitMinor;
    int32_t length;
    int32_t minMajor;
    int32_t maxMajor;
    int32_t minMinor;
    int32_t maxMinor;
};

// The band as Pexl_RasterParallelogram hands it to a walker: the first major pixel, the first pixel past
// the start section, the first pixel of the end section and the end of the walk; the minor centre at the
// first pixel with its change per major pixel, and the half extent across with its change.
struct Pexl_LineWalkState {
    int32_t first;
    int32_t startCapEnd;
    int32_t endCapStart;
    int32_t last;
    int32_t centre;
    int32_t slope;
    int32_t half;
    int32_t halfStep;
};

// The colour ramp of a patterned line: its 256 entries, the position at the line's start (16 bits: a whole
// ramp is 65536) and the advance per pixel of length (16.16 of the ramp's 65536).
struct Pexl_LinePattern {
    const uint32_t* colors;
    int32_t step;
    int32_t position;
};

// Flags that the line code adds for the rasteriser: a thin or narrow line is lengthened by a quarter of
// its width at each end, with kEighthExtension by an eighth; kSoftCentre moves a soft line's centre by
// half a pixel as well.
struct Pexl_LineRasterFlags {
    static constexpr uint32_t kQuarterExtension = 0x1000000;
    static constexpr uint32_t kEighthExtension = 0x4000000;
    static constexpr uint32_t kSoftCentre = 0x40000000;
    static constexpr uint32_t kClipped = 0x45000000;
};

// Lengthens the record by the flags and computes the walk state of the band of width `width` whose
// width changes by the ratio `rate` from start to end (both 16.16); slope is the minor change per major
// pixel.
Pexl_LineWalkState Pexl_RasterParallelogram(Pexl_LineRecord& record, int32_t slope, int32_t width, int32_t rate,
    uint32_t flags);

#pragma once

#include <cstdint>

// The two tables through which the antialiased polygon fillers of every pixel family turn an edge crossing
// a pixel into coverage. Both are indexed by an edge's slope class (a multiple of 32, Pexl_AAEdge) plus
// the edge's distance step o (0..31): the pixel centre's edge value quantised to 1/16 of a distance unit,
// where step 16 lies on the edge. They are generated once, on first use, from the sample pattern and the
// edge geometry below; a sample or grid point exactly on the edge line counts as outside.
class Pexl_CoverageTables {
public:
    static constexpr uint32_t kEntries = 2048;

    // Entry (class, slope step, o): the set of the pixel's 30 samples (bit b = 5j + i lies at
    // x = (5j - i + 2.5) / 30, y = (6i + j + 0.5) / 30) right of an edge of that direction and distance,
    // the side of decreasing edge value.
    static const uint32_t* Masks();
    // The same entry as the pixel's area right of the edge in 1/256 (256 grid points, less one), 0..255.
    static const uint8_t* Bytes();
};

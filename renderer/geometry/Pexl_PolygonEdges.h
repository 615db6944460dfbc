#pragma once

#include <cstdint>

// One edge of a polygon as the antialiased span fillers of every family walk it: it is bucketed by its
// top row and carries its normal and distance in 6.26 fixed point, so the fillers step with integer
// additions. A pixel is sampled at 30 points; the masks are sets of those samples.
struct Pexl_AAEdge {
    // The edge reaches over several rows, or lies within one.
    static constexpr int32_t kSpansRows = 1;
    static constexpr int32_t kWithinRow = 3;
    // Bits of kind while a filler walks the edge: its top mask or its bottom mask applies in the current
    // row, and it has shared a pixel with another edge in this row.
    static constexpr int32_t kTopRow = 1;
    static constexpr int32_t kBottomRow = 2;
    static constexpr int32_t kShared = 4;

    int32_t bottomRow;
    float bottomX;
    // The filler's coverage-table row for the edge's direction: a multiple of 32.
    int32_t slopeClass;
    // Distance of the first pixel centre from the edge, plus 1.0 (6.26).
    int32_t distance;
    int32_t normalX;
    int32_t normalY;
    // x step per row; within one row +1 or -1 by the edge's direction.
    float step;
    // x where the edge crosses the first row boundary below its top; 0 within one row.
    float crossing;
    int32_t firstColumn;
    int32_t lastColumn;
    // The next edge that starts in the same row.
    Pexl_AAEdge* next;
    // The samples of the top row below the edge's top, and of the bottom row above its bottom.
    uint32_t topMask;
    uint32_t bottomMask;
    int32_t kind;
    // The next edge in the filler's list of edges that cross the current row.
    Pexl_AAEdge* activeNext;
};

// The samples of a pixel that lie below the fraction f of its row, indexed by truncate(f x 16).
extern const uint32_t Pexl_RowMaskTable[16];

// All 30 samples of a pixel.
constexpr uint32_t Pexl_FullSampleMask = 0x3FFFFFFF;

// Builds one edge record per edge of the closed polygon (`count` (x, y) points, `stride` bytes apart; the
// first edge runs from the last point to the first) into `edges`, which holds `count` records, and pushes
// each onto the bucket of its top row; `rowBuckets` holds maxRow + 2 list heads. The points must lie inside
// 0..maxColumn + 1 and 0..maxRow + 1 (clipped first); one outside fails the call at once. x is limited to
// maxColumn + 0.99, and a point equal to the one before it makes no edge. Of the two ends of an edge the
// one with the smaller y is its top; of two ends at the same height the later point. topRow becomes the
// smallest top row (32767 for none). True when at least 3 edges were made and topRow is at most maxRow; what was pushed
// before a failure stays in the buckets.
bool Pexl_BuildPolygonEdges(int32_t maxRow, int32_t maxColumn, Pexl_AAEdge* edges, const float* points,
    uint32_t stride, Pexl_AAEdge** rowBuckets, int32_t& topRow, uint32_t count);

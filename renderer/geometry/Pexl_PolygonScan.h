#pragma once

#include "core/Pexl_Bitmap.h"
#include "geometry/Pexl_Scratch.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// The scan conversion of the plain and textured polygon fillers of every pixel family: even-odd rule,
// row k sampled at y = k + 0.5. Points are shifted by (0.1, 0.5) first, so a row samples y' = k + 1 and
// a span between the crossings xl and xr holds the columns floor(xl) to floor(xr - 0.5) of the shifted
// crossings.

// One edge that crosses at least one sample row, in shifted coordinates.
struct Pexl_ScanEdge {
    float topX;
    float topY;
    float bottomX;
    float bottomY;
    float dx;
    // x in the row being drawn, and at the next sample row.
    float curX;
    float nextX;
    float slope;
    // The edge runs upwards in point order: its first point lies lower than its second.
    uint8_t upward;
};

// A local top of the outline: two chains of edges start there, one following the points forwards
// (downEdge) and one backwards (upEdge).
struct Pexl_ChainStart {
    int32_t startRow;
    uint32_t upEdge;
    uint32_t downEdge;
};

// A chain that crosses the current row: its current edge and the row at which that edge ends.
struct Pexl_ActiveChain {
    uint32_t edge;
    int32_t lastRow;
    float curX;
};

class Pexl_PolygonScan {
public:
    // Calls span(row, firstColumn, lastColumn) for every span of the polygon (`count` (x, y) points
    // `stride` bytes apart), row by row from the top, cut to the clip rectangle. Nothing for fewer than 2
    // edges that cross a sample row or without a local top.
    template <class TSpan>
    static void Walk(const float* points, uint32_t count, uint32_t stride, const Pexl_ClipRectangle& clip,
        TSpan&& span)
    {
        if (points == nullptr || count < 2) {
            return;
        }
        Pexl_ScanEdge* edges = Pexl_Scratch::ScanEdges(count + 1);
        const uint32_t edgeCount = BuildEdges(points, count, stride, edges);
        if (edgeCount < 2) {
            return;
        }
        Pexl_ChainStart* starts = Pexl_Scratch::ChainStarts(edgeCount);
        const uint32_t startCount = FindStarts(edges, edgeCount, starts);
        if (startCount == 0) {
            return;
        }
        Pexl_ActiveChain* active = Pexl_Scratch::ActiveChains(2 * startCount);
        uint32_t activeCount = 0;
        uint32_t nextStart = 0;
        int32_t row = starts[0].startRow;
        do {
            while (nextStart < startCount && starts[nextStart].startRow <= row) {
                Activate(edges, starts[nextStart++], active, activeCount);
            }
            activeCount = Advance(edges, edgeCount, row, active, activeCount);
            if (row > clip.y2) {
                break;
            }
            if (row >= clip.y1) {
                for (uint32_t i = 0; i + 1 < activeCount; i += 2) {
                    const float left = active[i].curX;
                    const float right = active[i + 1].curX - 0.5f;
                    if (right > left) {
                        int32_t first = Fixed(left) >> 16;
                        int32_t last = Fixed(right) >> 16;
                        first = first < clip.x1 ? clip.x1 : first;
                        last = last > clip.x2 ? clip.x2 : last;
                        if (first <= last) {
                            span(row, first, last);
                        }
                    }
                }
            }
            ++row;
        } while (activeCount != 0);
    }

private:
    // x x 65536, truncated; values beyond the 16.16 range are limited to it.
    static int32_t Fixed(float value);
    static uint32_t BuildEdges(const float* points, uint32_t count, uint32_t stride, Pexl_ScanEdge* edges);
    static uint32_t FindStarts(const Pexl_ScanEdge* edges, uint32_t edgeCount, Pexl_ChainStart* starts);
    static void Activate(const Pexl_ScanEdge* edges, const Pexl_ChainStart& start, Pexl_ActiveChain* active,
        uint32_t& activeCount);
    // Moves every chain on to the row: a chain whose edge ended follows its outline to the next edge or
    // ends; each chain's x for the row is taken and the chains are ordered by it. Returns the new count.
    static uint32_t Advance(Pexl_ScanEdge* edges, uint32_t edgeCount, int32_t row, Pexl_ActiveChain* active,
        uint32_t activeCount);
};

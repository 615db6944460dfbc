/*
 * Builds and steps the edges from which Walk draws its spans. BuildEdges keeps the edges that
 * matter to the sample rows, FindStarts pairs them at each local top, Activate adds the two chains
 * of a top, and Advance moves the chains down a row and keeps them sorted by x. The edges carry
 * the running x, so Advance must run once for each row, even above the clip rectangle, and a new
 * walk needs freshly built edges.
 */
#include "geometry/Pexl_PolygonScan.h"

#include "core/Pexl_Trunc.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float kCoordinateLimit = 1.0e6f;

struct ShiftedPoint {
    float x;
    float y;
};

// Copies the bytes because the stride counts bytes and need not be a multiple of the float size.
ShiftedPoint ReadShifted(const float* points, uint32_t index, uint32_t stride)
{
    float xy[2];
    std::memcpy(xy, reinterpret_cast<const unsigned char*>(points) + static_cast<size_t>(index) * stride, sizeof xy);
    return {xy[0] + 0.1f, xy[1] + 0.5f};
}

} // namespace

int32_t Pexl_PolygonScan::Fixed(float value)
{
    return Pexl_Trunc(value * 65536.0f);
}

// Needs at least one point, since the last one is read first to close the outline, and room for
// count edges. Output keeps the outline's order, which the later steps rely on to find neighbours.
uint32_t Pexl_PolygonScan::BuildEdges(const float* points, uint32_t count, uint32_t stride, Pexl_ScanEdge* edges)
{
    // Rows are walked one by one from the top: a point that is no number or lies millions of rows away
    // (only a caller that clipped wrongly can bring one) gives no polygon rather than an endless walk.
    for (uint32_t i = 0; i < count; ++i) {
        const ShiftedPoint point = ReadShifted(points, i, stride);
        if (!(std::fabs(point.x) < kCoordinateLimit && std::fabs(point.y) < kCoordinateLimit)) {
            return 0;
        }
    }
    uint32_t made = 0;
    ShiftedPoint previous = ReadShifted(points, count - 1, stride);
    for (uint32_t i = 0; i < count; ++i) {
        const ShiftedPoint current = ReadShifted(points, i, stride);
        const bool sameRow = std::floor(previous.y) == std::floor(current.y);
        // An edge from y 3.2 to 3.9 meets no whole y and so no sample row. The second test drops
        // nearly flat edges, whose slope would become huge.
        if (!sameRow && std::fabs(current.y - previous.y) > 0.01f) {
            Pexl_ScanEdge& edge = edges[made++];
            edge.upward = previous.y > current.y ? 1 : 0;
            const ShiftedPoint& top = edge.upward != 0 ? current : previous;
            const ShiftedPoint& bottom = edge.upward != 0 ? previous : current;
            edge.topX = top.x;
            edge.topY = top.y;
            edge.dx = bottom.x - top.x;
            const float dy = bottom.y - top.y;
            edge.slope = edge.dx / dy;
            edge.bottomX = top.x + edge.dx;
            edge.bottomY = top.y + dy;
            const float fraction = top.y - std::floor(top.y);
            // The x at the first whole y below the top: from (1, 2.25) to (5, 4.25) the slope is 2
            // and x is 1 + 2 x 0.75 = 2.5. The limit below stops short edges from running past
            // their bottom.
            float next = top.x + edge.slope * (1.0f - fraction);
            if (edge.dx < 0.0f) {
                next = next < edge.bottomX ? edge.bottomX : next;
            } else {
                next = next > edge.bottomX ? edge.bottomX : next;
            }
            edge.nextX = next;
            edge.curX = next;
        }
        previous = current;
    }
    return made;
}

uint32_t Pexl_PolygonScan::FindStarts(const Pexl_ScanEdge* edges, uint32_t edgeCount, Pexl_ChainStart* starts)
{
    uint32_t made = 0;
    for (uint32_t i = 0; i < edgeCount; ++i) {
        const uint32_t next = i + 1 == edgeCount ? 0 : i + 1;
        // An edge running up followed by one running down encloses a local top. Flat edges between
        // them were dropped, so their top points can differ in x.
        if (edges[i].upward == 0 || edges[next].upward != 0) {
            continue;
        }
        const Pexl_ChainStart start{Pexl_Trunc(edges[next].topY), i, next};
        // Kept in order of their rows; a start goes before the first whose row is not smaller.
        uint32_t at = 0;
        while (at < made && starts[at].startRow < start.startRow) {
            ++at;
        }
        for (uint32_t k = made; k > at; --k) {
            starts[k] = starts[k - 1];
        }
        starts[at] = start;
        ++made;
    }
    return made;
}

// Appends two entries, so the array must hold two per start. The x of 0 is a placeholder until
// Advance, called next for the same row, computes it and sorts the chains.
void Pexl_PolygonScan::Activate(const Pexl_ScanEdge* edges, const Pexl_ChainStart& start, Pexl_ActiveChain* active,
    uint32_t& activeCount)
{
    const Pexl_ScanEdge& up = edges[start.upEdge];
    const Pexl_ScanEdge& down = edges[start.downEdge];
    // With equal tops the smaller slope lies to the left: slopes -1 for up and 1 for down put the
    // up edge first.
    const bool upIsLeft = up.topX < down.topX || (up.topX == down.topX && down.slope >= up.slope);
    const uint32_t left = upIsLeft ? start.upEdge : start.downEdge;
    const uint32_t right = upIsLeft ? start.downEdge : start.upEdge;
    active[activeCount++] = {left, Pexl_Trunc(edges[left].bottomY), 0.0f};
    active[activeCount++] = {right, Pexl_Trunc(edges[right].bottomY), 0.0f};
}

// Compacts the array in place: kept never exceeds i, so an insertion overwrites only entries
// already copied out.
uint32_t Pexl_PolygonScan::Advance(Pexl_ScanEdge* edges, uint32_t edgeCount, int32_t row, Pexl_ActiveChain* active,
    uint32_t activeCount)
{
    uint32_t kept = 0;
    for (uint32_t i = 0; i < activeCount; ++i) {
        Pexl_ActiveChain chain = active[i];
        // With a bottom at y 4.25 lastRow is 4, so row 3, sampled at y 4, is the edge's last.
        if (row >= chain.lastRow) {
            const Pexl_ScanEdge& ended = edges[chain.edge];
            uint32_t neighbour = 0;
            // An upward edge was drawn against point order, so its chain goes on at the previous
            // edge; a downward one goes on at the next.
            if (ended.upward != 0) {
                neighbour = chain.edge == 0 ? edgeCount - 1 : chain.edge - 1;
            } else {
                neighbour = chain.edge + 1 == edgeCount ? 0 : chain.edge + 1;
            }
            if (edges[neighbour].upward != ended.upward) {
                continue; // the chain has reached a bottom of the outline
            }
            chain.edge = neighbour;
            chain.lastRow = Pexl_Trunc(edges[neighbour].bottomY);
        }
        Pexl_ScanEdge& edge = edges[chain.edge];
        float x = edge.nextX;
        if (edge.dx < 0.0f) {
            x = x < edge.bottomX ? edge.bottomX : x;
        } else {
            x = x > edge.bottomX ? edge.bottomX : x;
        }
        edge.curX = x;
        // Moved on after use, so nextX belongs to the following row: the edge with slope 2 gives
        // 2.5 in row 2 and 4.5 in row 3.
        edge.nextX += edge.slope;
        chain.curX = x;
        // Insertion into the kept chains by x; equal x goes first.
        uint32_t at = kept;
        while (at > 0 && active[at - 1].curX >= x) {
            active[at] = active[at - 1];
            --at;
        }
        active[at] = chain;
        ++kept;
    }
    return kept;
}

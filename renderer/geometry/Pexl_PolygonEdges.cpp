/*
 * Turns a closed, already clipped polygon into edge records sorted into one list per starting row.
 * Each pair of neighbouring points is ordered top to bottom, and its slope, sample masks, normal
 * and starting distance are worked out once in floats and stored for the fillers. The records are
 * linked by pointers into the caller's array, so that array must stay in place while the lists are
 * in use.
 */
#include "geometry/Pexl_PolygonEdges.h"

#include "core/Pexl_Trunc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

const uint32_t Pexl_RowMaskTable[16] = {
    0x3FFFFFFF,
    0x3FFFFFDE,
    0x3FFF7BDE,
    0x3DEF7BDE,
    0x3DEF7B9C,
    0x3DEF739C,
    0x3DCE739C,
    0x39CE7398,
    0x39CE6318,
    0x398C6318,
    0x318C6310,
    0x318C4210,
    0x31884210,
    0x21084210,
    0x21084000,
    0x21000000,
};

namespace {

// Larger than the rows in use, so the first edge made replaces it in the minimum.
constexpr int32_t kNoRow = 32767;
// 6.26 fixed point.
constexpr float kFixedOne = 67108864.0f;
// The normal's length is 1 / 0.8, so one distance unit is 0.05 pixel in the fillers' tables.
constexpr float kNormalScale = 0.8f;

struct Point {
    float x;
    float y;
};

// The mask of the samples below the fraction `offset` of a row.
uint32_t RowMask(float offset)
{
    const int32_t index = std::clamp(Pexl_Trunc(offset * 16.0f), 0, 15);
    return Pexl_RowMaskTable[index];
}

int32_t Floor(float value)
{
    return Pexl_Trunc(std::floor(value));
}

// Expects top.y <= bottom.y, which makes dy and so the step's divisor non-negative. The normal is
// the edge direction turned by a quarter, (-dy, dx), so its sign tells the two sides of the edge
// apart.
void MakePolygonEdge(Pexl_AAEdge& edge, Point top, Point bottom)
{
    const int32_t topRow = Floor(top.y);
    const int32_t bottomRow = Floor(bottom.y);
    const float dx = bottom.x - top.x;
    const float dy = bottom.y - top.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    float normalX = 0.0f;
    float normalY = 1.0f;
    if (length != 0.0f) {
        const float scale = kNormalScale * length;
        normalX = -dy / scale;
        normalY = dx / scale;
    }
    const float topOffset = top.y - static_cast<float>(topRow);
    edge.bottomRow = bottomRow;
    edge.bottomX = bottom.x;
    edge.topMask = RowMask(topOffset);
    // The complement leaves the samples above the bottom. A bottom exactly on a row boundary has
    // fraction 0, whose full mask turns into 0, so that last row gets no samples.
    edge.bottomMask = RowMask(bottom.y - static_cast<float>(bottomRow)) ^ Pexl_FullSampleMask;
    int32_t otherColumn = 0;
    if (topRow == bottomRow) {
        edge.kind = Pexl_AAEdge::kWithinRow;
        edge.step = top.x <= bottom.x ? 1.0f : -1.0f;
        edge.crossing = 0.0f;
        otherColumn = Floor(bottom.x);
    } else {
        edge.kind = Pexl_AAEdge::kSpansRows;
        edge.step = dx / dy;
        // From top (2.5, 1.25) to bottom (5.5, 2.75) the step is 2 and the crossing 0.75 x 2 + 2.5
        // = 4.0, so the top row covers columns 2 to 4.
        edge.crossing = (1.0f - topOffset) * edge.step + top.x;
        otherColumn = Floor(edge.crossing);
    }
    const int32_t topColumn = Floor(top.x);
    if (edge.step >= 0.0f) {
        edge.firstColumn = topColumn;
        edge.lastColumn = otherColumn;
    } else {
        edge.firstColumn = otherColumn;
        edge.lastColumn = topColumn;
    }
    edge.normalX = Pexl_Trunc(normalX * kFixedOne);
    edge.normalY = Pexl_Trunc(normalY * kFixedOne);
    // For a vertical edge at x = 3 the normal is (-1.25, 0) and the first centre 3.5, giving 0.5 x
    // -1.25 + 1 = 0.375.
    const float distance = ((static_cast<float>(edge.firstColumn) + 0.5f) - top.x) * normalX +
        ((static_cast<float>(topRow) + 0.5f) - top.y) * normalY + 1.0f;
    edge.distance = Pexl_Trunc(distance * kFixedOne);
    const float absX = std::fabs(normalX);
    const float absY = std::fabs(normalY);
    const int32_t octant = (absY < absX ? 1 : 0) + (normalY < 0.0f ? 0 : 2);
    // The smaller normal component is at most about 0.884, so its sixteenths reach 14 and stay
    // inside the 16 classes of their octant. The vertical edge above gives (3 x 16 + 0) x 32 =
    // 1536.
    edge.slopeClass = (octant * 16 + Pexl_Trunc(std::min(absX, absY) * 16.0f)) * 32;
    edge.next = nullptr;
    edge.activeNext = nullptr;
}

} // namespace

bool Pexl_BuildPolygonEdges(int32_t maxRow, int32_t maxColumn, Pexl_AAEdge* edges, const float* points,
    uint32_t stride, Pexl_AAEdge** rowBuckets, int32_t& topRow, uint32_t count)
{
    topRow = kNoRow;
    if (edges == nullptr || points == nullptr || rowBuckets == nullptr || count == 0) {
        return false;
    }
    const float rightLimit = static_cast<float>(maxColumn) + 1.0f;
    const float bottomLimit = static_cast<float>(maxRow) + 1.0f;
    // A point on the right border would otherwise fall in column maxColumn + 1: with maxColumn
    // 639, x = 640 becomes 639.99 and stays in column 639.
    const float xLimit = static_cast<float>(maxColumn) + 0.99f;
    // The point, limited; false for one outside the clipped area.
    const auto read = [&](uint32_t index, Point& point) {
        float xy[2];
        std::memcpy(xy, reinterpret_cast<const unsigned char*>(points) + static_cast<size_t>(index) * stride,
            sizeof xy);
        // Written as a negated test so that a NaN coordinate is rejected too.
        if (!(xy[0] >= 0.0f && xy[0] <= rightLimit && xy[1] >= 0.0f && xy[1] <= bottomLimit)) {
            return false;
        }
        point = {std::min(xy[0], xLimit), xy[1]};
        return true;
    };
    Point previous;
    if (!read(count - 1, previous)) {
        return false;
    }
    uint32_t made = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Point current;
        if (!read(i, current)) {
            return false;
        }
        // Compared after x is limited, so two points that differ only beyond the limit also merge.
        if (current.x == previous.x && current.y == previous.y) {
            continue;
        }
        Pexl_AAEdge& edge = edges[made++];
        const bool downwards = previous.y < current.y;
        MakePolygonEdge(edge, downwards ? previous : current, downwards ? current : previous);
        // A flat edge at y = maxRow + 1 lands in row maxRow + 1, which is why the buckets need
        // maxRow + 2 heads.
        const int32_t row = Floor(std::min(previous.y, current.y));
        edge.next = rowBuckets[row];
        rowBuckets[row] = &edge;
        topRow = std::min(topRow, row);
        previous = current;
    }
    return made >= 3 && topRow != kNoRow && topRow <= maxRow;
}

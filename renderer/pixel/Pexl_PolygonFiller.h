#pragma once

#include "core/Pexl_Bitmap.h"
#include "geometry/Pexl_PolygonEdges.h"
#include "geometry/Pexl_PolygonScan.h"
#include "geometry/Pexl_Scratch.h"
#include "tables/Pexl_CoverageTables.h"
#include "tables/Pexl_LookupTables.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

// The two one-colour polygon fillers of every pixel family, even-odd rule, over the family's rules:
// Cursor (Fill, Apply, Load, Store), CoverageBlend(pixel, colour, 8-bit weight) and kBlendAntialiasedRuns.
// Runs inside the polygon are stored at alpha 255 and blended with the alpha otherwise (an antialiased
// polygon's runs always blended where the rules say so); the antialiased filler blends its edge pixels
// with their coverage (times the alpha). Include from renderer sources only.
template <class R>
class Pexl_PolygonFiller {
public:
    using Pixel = typename R::Pixel;
    using Cursor = typename R::Cursor;

    // Pixel centres: the points (x, y) fill the columns and rows whose centres they enclose.
    static void FillPlain(const Pexl_Bitmap& bitmap, const float* points, uint32_t count, uint32_t stride,
        Pixel color, uint32_t alpha)
    {
        Pexl_PolygonScan::Walk(points, count, stride, bitmap.GetClipRectangle(),
            [&](int32_t row, int32_t first, int32_t last) { Run(Cursor::At(bitmap, first, row), last - first + 1, color, alpha); });
    }

    // 30 samples a pixel. The points must lie in 0..clip right + 1 and 0..clip bottom + 1 (clipped).
    static void FillAntialiased(const Pexl_Bitmap& bitmap, const float* points, uint32_t count, uint32_t stride,
        Pixel color, uint32_t alpha)
    {
        const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
        const int32_t maxRow = clip.y2;
        const size_t bucketCount = static_cast<size_t>(maxRow) + 2;
        Pexl_AAEdge* edges = Pexl_Scratch::Edges(count);
        Pexl_AAEdge** buckets = Pexl_Scratch::RowBuckets(bucketCount);
        int32_t row = 0;
        if (!Pexl_BuildPolygonEdges(maxRow, clip.x2, edges, points, stride, buckets, row, count)) {
            std::memset(buckets, 0, bucketCount * sizeof *buckets);
            return;
        }
        const uint32_t* masks = Pexl_CoverageTables::Masks();
        const uint8_t* bytes = Pexl_CoverageTables::Bytes();
        const uint8_t* ramp = Pexl_LookupTables::CoverageRamp();
        Pexl_AAEdge* active = nullptr;
        for (;;) {
            for (Pexl_AAEdge* edge = buckets[row]; edge != nullptr;) {
                Pexl_AAEdge* following = edge->next;
                Insert(active, edge);
                edge = following;
            }
            buckets[row] = nullptr;
            DrawRow(bitmap, row, active, masks, bytes, ramp, color, alpha);
            StepEdges(active, row);
            if (active == nullptr || ++row > maxRow) {
                break;
            }
        }
        // Edges of rows the walk did not reach stay in their buckets otherwise.
        for (size_t i = static_cast<size_t>(row < 0 ? 0 : row); i < bucketCount; ++i) {
            buckets[i] = nullptr;
        }
    }

    // A run of pixels inside the polygon.
    static void Run(Cursor cursor, int32_t count, Pixel color, uint32_t alpha, bool blendAlways = false)
    {
        if (alpha == 255 && !blendAlways) {
            cursor.Fill(count, color);
        } else {
            cursor.Apply(count, [color, alpha](Pixel pixel) { return R::CoverageBlend(pixel, color, alpha); });
        }
    }

private:
    // After the last edge whose first column is not greater than the edge's own.
    static void Insert(Pexl_AAEdge*& head, Pexl_AAEdge* edge)
    {
        Pexl_AAEdge** link = &head;
        while (*link != nullptr && (*link)->firstColumn <= edge->firstColumn) {
            link = &(*link)->activeNext;
        }
        edge->activeNext = *link;
        *link = edge;
    }

    // The samples the edge toggles at its last column in this row.
    static uint32_t RowToggle(const Pexl_AAEdge& edge)
    {
        switch (edge.kind & 3) {
        case 1:
            return edge.topMask;
        case 2:
            return edge.bottomMask;
        case 3:
            return edge.topMask & edge.bottomMask;
        default:
            return Pexl_FullSampleMask;
        }
    }

    // The edge's samples at its current pixel, cut to its top and bottom rows where they apply.
    static uint32_t SampleMask(const Pexl_AAEdge& edge, uint32_t step, const uint32_t* masks)
    {
        uint32_t mask = masks[edge.slopeClass + step];
        if ((edge.kind & Pexl_AAEdge::kTopRow) != 0) {
            mask &= edge.topMask;
        }
        if ((edge.kind & Pexl_AAEdge::kBottomRow) != 0) {
            mask &= edge.bottomMask;
        }
        return mask;
    }

    static uint32_t Step(const Pexl_AAEdge& edge)
    {
        return static_cast<uint32_t>(edge.distance >> 22) & 31;
    }

    static void DrawRow(const Pexl_Bitmap& bitmap, int32_t row, Pexl_AAEdge* active, const uint32_t* masks,
        const uint8_t* bytes, const uint8_t* ramp, Pixel color, uint32_t alpha)
    {
        if (active == nullptr) {
            return;
        }
        const Cursor rowStart = Cursor::At(bitmap, 0, row);
        uint32_t inside = 0;
        int32_t column = active->firstColumn;
        Pexl_AAEdge* edge = active;
        while (edge != nullptr) {
            if (column < edge->firstColumn) {
                if (inside != 0) {
                    Run(rowStart.Right(column), edge->firstColumn - column, color, alpha, R::kBlendAntialiasedRuns);
                }
                column = edge->firstColumn;
            }
            const uint32_t before = inside;
            Pexl_AAEdge* partner = edge->activeNext;
            while (partner != nullptr && partner->firstColumn <= column && partner->lastColumn < column) {
                partner = partner->activeNext;
            }
            if (partner != nullptr && partner->firstColumn > column) {
                partner = nullptr;
            }
            if (column == edge->lastColumn) {
                inside ^= RowToggle(*edge);
            }
            const uint32_t step = Step(*edge);
            edge->distance += edge->normalX;
            uint32_t coverage = 0;
            if (partner == nullptr) {
                if ((edge->kind & Pexl_AAEdge::kShared) != 0) {
                    coverage = ramp[std::popcount(SampleMask(*edge, step, masks) ^ before)];
                } else {
                    coverage = bytes[edge->slopeClass + (before == 0 ? step : ((0u - step) & 31))];
                }
            } else {
                uint32_t mask = SampleMask(*edge, step, masks);
                edge->kind |= Pexl_AAEdge::kShared;
                for (Pexl_AAEdge* other = partner; other != nullptr && other->firstColumn <= column;
                     other = other->activeNext) {
                    if (other->lastColumn < column) {
                        continue;
                    }
                    mask ^= SampleMask(*other, Step(*other), masks);
                    if (column == other->lastColumn) {
                        inside ^= RowToggle(*other);
                    }
                    other->kind |= Pexl_AAEdge::kShared;
                    other->distance += other->normalX;
                }
                coverage = ramp[std::popcount(mask ^ before)];
            }
            if (alpha != 255) {
                coverage = (coverage * alpha) >> 8;
            }
            while (edge != nullptr && edge->lastColumn <= column) {
                edge = edge->activeNext;
            }
            const Cursor pixel = rowStart.Right(column);
            pixel.Store(R::CoverageBlend(pixel.Load(), color, coverage));
            ++column;
        }
    }

    // Every edge moves on to the next row, or leaves the list after its bottom row; then the list is put
    // back in order of first columns.
    static void StepEdges(Pexl_AAEdge*& active, int32_t row)
    {
        Pexl_AAEdge** link = &active;
        while (*link != nullptr) {
            Pexl_AAEdge& edge = **link;
            if (edge.bottomRow == row) {
                *link = edge.activeNext;
                continue;
            }
            int32_t last = 0;
            if (edge.bottomRow == row + 1) {
                edge.kind = Pexl_AAEdge::kBottomRow;
                last = static_cast<int32_t>(std::floor(static_cast<double>(edge.bottomX)));
                if (edge.step > 0.0f && last < edge.lastColumn) {
                    edge.lastColumn -= 1;
                    edge.distance -= edge.normalX;
                }
                if (edge.step <= 0.0f && edge.firstColumn < last) {
                    edge.firstColumn += 1;
                }
            } else {
                edge.kind = 0;
                edge.crossing += edge.step;
                last = static_cast<int32_t>(std::floor(static_cast<double>(edge.crossing)));
                last = last < 0 ? 0 : last;
            }
            if (edge.step > 0.0f) {
                edge.distance += edge.normalY - edge.normalX;
                edge.firstColumn = edge.lastColumn;
                edge.lastColumn = last;
            } else {
                edge.distance += edge.normalY - (edge.lastColumn - last + 1) * edge.normalX;
                edge.lastColumn = edge.firstColumn;
                edge.firstColumn = last;
            }
            link = &edge.activeNext;
        }
        // Insertion back into order.
        Pexl_AAEdge* sorted = nullptr;
        for (Pexl_AAEdge* edge = active; edge != nullptr;) {
            Pexl_AAEdge* following = edge->activeNext;
            Insert(sorted, edge);
            edge = following;
        }
        active = sorted;
    }
};

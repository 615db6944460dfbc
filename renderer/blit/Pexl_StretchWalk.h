#pragma once

#include "blit/Pexl_StretchSetup.h"
#include "core/Pexl_Bitmap.h"

#include <cstdint>

// The walk of every scaled blit kernel: the destination rectangle of the set-up, row by row and pixel by
// pixel, with the source position advancing by the steps in 16.16 (the pixel is the position's integer
// part, the bilinear weight bits 8 to 15). TDest and TSource are pixel rules with a Pixel and a Cursor
// (Pexl_WordCursor shape). Include from renderer sources only.
template <class TDest, class TSource>
class Pexl_StretchWalk {
public:
    using DestCursor = typename TDest::Cursor;
    using SourceCursor = typename TSource::Cursor;
    using SourcePixel = typename TSource::Pixel;

    // visit(destination cursor, source pixel) for the nearest source pixel of every destination pixel.
    template <class TVisit>
    static void Nearest(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, TVisit visit)
    {
        Walk(dest, source, setup, [&visit](const DestCursor& d, const SourceCursor& s, uint32_t, uint32_t) {
            visit(d, s.Load());
        });
    }

    // visit(destination cursor, top left, top right, bottom left, bottom right, fx, fy): the 2 x 2
    // neighbourhood of every destination pixel's source position and its weights.
    template <class TVisit>
    static void Filtered(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup,
        TVisit visit)
    {
        const uint32_t stride = source.GetStride();
        Walk(dest, source, setup,
            [&visit, stride](const DestCursor& d, const SourceCursor& s, uint32_t fx, uint32_t fy) {
                const SourceCursor below = s.Down(stride);
                visit(d, s.Load(), s.Right(1).Load(), below.Load(), below.Right(1).Load(), fx, fy);
            });
    }

private:
    template <class TVisit>
    static void Walk(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, TVisit visit)
    {
        DestCursor destRow = DestCursor::At(dest, setup.dstStartX >> 16, setup.dstStartY >> 16);
        // Wide positions: the step after the last pixel may pass the 32-bit range.
        int64_t y = setup.srcStartY;
        for (int32_t j = 0; j < setup.rows; ++j) {
            const SourceCursor sourceRow = SourceCursor::At(source, 0, static_cast<int32_t>(y >> 16));
            const auto fy = static_cast<uint32_t>((y >> 8) & 0xFF);
            int64_t x = setup.srcStartX;
            DestCursor d = destRow;
            for (int32_t i = 0; i < setup.columns; ++i) {
                visit(d, sourceRow.Right(static_cast<int32_t>(x >> 16)), static_cast<uint32_t>((x >> 8) & 0xFF), fy);
                d.Next();
                x += setup.stepX;
            }
            destRow = destRow.Down(dest.GetStride());
            y += setup.stepY;
        }
    }
};

#pragma once

#include "blit/Pexl_BlitRect.h"
#include "core/Pexl_Bitmap.h"

#include <cstdint>

// The row walk of every unscaled blit kernel: height rows of width pixels, source (and alpha plane) and
// destination each advancing by its own stride. TDest and TSource are pixel rules with a Pixel and a Cursor
// (Pexl_WordCursor shape); a corner with a negative coordinate starts at the bitmap's first pixel, as the
// cursors do. Include from renderer sources only.
template <class TDest, class TSource>
class Pexl_BlitWalk {
public:
    using DestCursor = typename TDest::Cursor;
    using DestPixel = typename TDest::Pixel;
    using SourceCursor = typename TSource::Cursor;
    using SourcePixel = typename TSource::Pixel;

    // visit(destination cursor, source pixel) for every pixel; the visit reads and writes the destination
    // as it needs, so pixels it skips are never read.
    template <class TVisit>
    static void Pixels(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, TVisit visit)
    {
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        SourceCursor sourceRow = SourceCursor::At(source, rect.sourceX, rect.sourceY);
        for (int32_t j = 0; j < rect.height; ++j) {
            DestCursor d = destRow;
            SourceCursor s = sourceRow;
            for (int32_t i = 0; i < rect.width; ++i) {
                visit(d, s.Load());
                d.Next();
                s.Next();
            }
            destRow = destRow.Down(dest.GetStride());
            sourceRow = sourceRow.Down(source.GetStride());
        }
    }

    // Every destination pixel becomes transform(destination pixel, source pixel). Pixels pass through
    // local blocks, so a transform without branches is computed on several pixels at once.
    template <class TTransform>
    static void Map(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, TTransform transform)
    {
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        SourceCursor sourceRow = SourceCursor::At(source, rect.sourceX, rect.sourceY);
        for (int32_t j = 0; j < rect.height; ++j) {
            int32_t i = 0;
            for (; i + kBlock <= rect.width; i += kBlock) {
                const DestCursor d = destRow.Right(i);
                const SourceCursor s = sourceRow.Right(i);
                DestPixel block[kBlock];
                for (int32_t k = 0; k < kBlock; ++k) {
                    block[k] = transform(d.Right(k).Load(), s.Right(k).Load());
                }
                for (int32_t k = 0; k < kBlock; ++k) {
                    d.Right(k).Store(block[k]);
                }
            }
            for (; i < rect.width; ++i) {
                const DestCursor d = destRow.Right(i);
                d.Store(transform(d.Load(), sourceRow.Right(i).Load()));
            }
            destRow = destRow.Down(dest.GetStride());
            sourceRow = sourceRow.Down(source.GetStride());
        }
    }

    // visit(destination cursor, source pixel, alpha-plane pixel) for every pixel; the plane, read with
    // TMask's cursor, is read at the source's coordinates.
    template <class TMask, class TVisit>
    static void MaskedPixels(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_BlitRect& rect, TVisit visit)
    {
        using MaskCursor = typename TMask::Cursor;
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        SourceCursor sourceRow = SourceCursor::At(source, rect.sourceX, rect.sourceY);
        MaskCursor maskRow = MaskCursor::At(mask, rect.sourceX, rect.sourceY);
        for (int32_t j = 0; j < rect.height; ++j) {
            DestCursor d = destRow;
            SourceCursor s = sourceRow;
            MaskCursor m = maskRow;
            for (int32_t i = 0; i < rect.width; ++i) {
                visit(d, s.Load(), m.Load());
                d.Next();
                s.Next();
                m.Next();
            }
            destRow = destRow.Down(dest.GetStride());
            sourceRow = sourceRow.Down(source.GetStride());
            maskRow = maskRow.Down(mask.GetStride());
        }
    }

    // Copies the rows as bytes: for a source whose pixels the destination stores unchanged.
    static void CopyRows(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect)
    {
        static_assert(sizeof(DestPixel) == sizeof(SourcePixel));
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        SourceCursor sourceRow = SourceCursor::At(source, rect.sourceX, rect.sourceY);
        for (int32_t j = 0; j < rect.height; ++j) {
            destRow.CopyFrom(sourceRow, rect.width);
            destRow = destRow.Down(dest.GetStride());
            sourceRow = sourceRow.Down(source.GetStride());
        }
    }

private:
    static constexpr int32_t kBlock = static_cast<int32_t>(32 / sizeof(DestPixel));
};

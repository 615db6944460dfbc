#pragma once

#include "blit/Pexl_BlitRect.h"
#include "core/Pexl_Bitmap.h"

#include <cstdint>

// The row walk of every unscaled blit kernel: height rows of width pixels, source (and alpha plane) and
// destination each advancing by its own stride; the alpha plane is read at the source's coordinates.
// TDest and TSource are pixel rules with a Pixel and a Cursor (Pexl_WordCursor shape); a corner with a
// negative coordinate starts at the bitmap's first pixel, as the cursors do. Include from renderer sources
// only.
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
        Visit(dest, rect, visit, Reader<TSource>(source, rect));
    }

    // visit(destination cursor, source pixel, alpha-plane pixel) for every pixel.
    template <class TMask, class TVisit>
    static void MaskedPixels(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_BlitRect& rect, TVisit visit)
    {
        Visit(dest, rect, visit, Reader<TSource>(source, rect), Reader<TMask>(mask, rect));
    }

    // Every destination pixel becomes transform(destination pixel, source pixel).
    template <class TTransform>
    static void Map(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, TTransform transform)
    {
        Transform(dest, rect, transform, Reader<TSource>(source, rect));
    }

    // Every destination pixel becomes transform(destination pixel, source pixel, alpha-plane pixel).
    template <class TMask, class TTransform>
    static void MaskedMap(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_BlitRect& rect, TTransform transform)
    {
        Transform(dest, rect, transform, Reader<TSource>(source, rect), Reader<TMask>(mask, rect));
    }

    // rows(destination cursor, source cursor, alpha-plane cursor) at the first pixel of every row, for the
    // kernels that draw a row at a time.
    template <class TMask, class TRows>
    static void MaskedRows(
        Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask, const Pexl_BlitRect& rect, TRows rows)
    {
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        Reader<TSource> sourceRow(source, rect);
        Reader<TMask> maskRow(mask, rect);
        for (int32_t j = 0; j < rect.height; ++j) {
            rows(destRow, sourceRow.row, maskRow.row);
            destRow = destRow.Down(dest.GetStride());
            sourceRow.Down();
            maskRow.Down();
        }
    }

    // Copies the rows as bytes: for a source whose pixels the destination stores unchanged.
    static void CopyRows(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect)
    {
        static_assert(sizeof(DestPixel) == sizeof(SourcePixel));
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        Reader<TSource> sourceRow(source, rect);
        for (int32_t j = 0; j < rect.height; ++j) {
            destRow.CopyFrom(sourceRow.row, rect.width);
            destRow = destRow.Down(dest.GetStride());
            sourceRow.Down();
        }
    }

private:
    static constexpr int32_t kBlock = static_cast<int32_t>(32 / sizeof(DestPixel));

    // The current row of a bitmap read at the source's coordinates.
    template <class TRules>
    struct Reader {
        Reader(const Pexl_Bitmap& bitmap, const Pexl_BlitRect& rect)
            : row(TRules::Cursor::At(bitmap, rect.sourceX, rect.sourceY))
            , stride(bitmap.GetStride())
        {
        }

        typename TRules::Pixel At(int32_t x) const { return row.Right(x).Load(); }
        void Down() { row = row.Down(stride); }

        typename TRules::Cursor row;
        uint32_t stride;
    };

    template <class TVisit, class... TReaders>
    static void Visit(Pexl_Bitmap& dest, const Pexl_BlitRect& rect, TVisit visit, TReaders... readers)
    {
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        for (int32_t j = 0; j < rect.height; ++j) {
            DestCursor d = destRow;
            for (int32_t i = 0; i < rect.width; ++i) {
                visit(d, readers.At(i)...);
                d.Next();
            }
            destRow = destRow.Down(dest.GetStride());
            (readers.Down(), ...);
        }
    }

    // Pixels pass through local blocks, so a transform without branches is computed on several pixels at
    // once.
    template <class TTransform, class... TReaders>
    static void Transform(Pexl_Bitmap& dest, const Pexl_BlitRect& rect, TTransform transform, TReaders... readers)
    {
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        for (int32_t j = 0; j < rect.height; ++j) {
            int32_t i = 0;
            for (; i + kBlock <= rect.width; i += kBlock) {
                const DestCursor d = destRow.Right(i);
                DestPixel block[kBlock];
                for (int32_t k = 0; k < kBlock; ++k) {
                    block[k] = transform(d.Right(k).Load(), readers.At(i + k)...);
                }
                for (int32_t k = 0; k < kBlock; ++k) {
                    d.Right(k).Store(block[k]);
                }
            }
            for (; i < rect.width; ++i) {
                const DestCursor d = destRow.Right(i);
                d.Store(transform(d.Load(), readers.At(i)...));
            }
            destRow = destRow.Down(dest.GetStride());
            (readers.Down(), ...);
        }
    }
};

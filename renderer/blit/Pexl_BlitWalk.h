#pragma once

#include "blit/Pexl_BlitRect.h"
#include "core/Pexl_Bitmap.h"
#include "vector/Pexl_SpanBlit.h"
#include "vector/Pexl_VectorPaths.h"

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

    // As Map and MaskedPixels, with the leading pixels of every row drawn by a kernel that draws a row at
    // a time: rows(destination row, source row [, alpha-plane row], width), given the rows' first pixels,
    // returns how many pixels it drew.
    template <class TRows, class TTransform>
    static void MapByRows(
        Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, TRows rows, TTransform transform)
    {
        ByRows(dest, rect, rows, Storing(transform), Reader<TSource>(source, rect));
    }

    // The whole rectangle handed to a kernel that draws several rows at once: rect(destination's first
    // pixel, its stride, source's first pixel, its stride, width, height) returns whether it drew them.
    template <class TRect>
    static bool WholeRect(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, TRect draw)
    {
        const Reader<TSource> from(source, rect);
        return draw(DestCursor::At(dest, rect.destX, rect.destY).Address(), dest.GetStride(), from.row.Address(),
            from.stride, rect.width, rect.height);
    }

    template <class TMask, class TRows, class TVisit>
    static void MaskedPixelsByRows(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_BlitRect& rect, TRows rows, TVisit visit)
    {
        ByRows(dest, rect, rows, visit, Reader<TSource>(source, rect), Reader<TMask>(mask, rect));
    }

    // The visit of a transform: the destination pixel replaced by transform(it, the other pixels).
    template <class TTransform>
    static auto Storing(TTransform transform)
    {
        return [transform](const DestCursor& d, auto... pixels) { d.Store(transform(d.Load(), pixels...)); };
    }

    // Copies the rows as bytes: for a source whose pixels the destination stores unchanged. Rows that
    // span both bitmaps follow each other without a gap, so they are copied as one block; the vector
    // paths copy long blocks by the string move (Pexl_SpanBlit::Copy).
    static void CopyRows(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect)
    {
        static_assert(sizeof(DestPixel) == sizeof(SourcePixel));
        const bool vector = Pexl_VectorPaths::Enabled();
        const auto copy = [vector](const DestCursor& to, const SourceCursor& from, size_t count) {
            if (vector) {
                Pexl_SpanBlit::Copy(to.Address(), from.Address(), count * sizeof(DestPixel));
            } else {
                to.CopyFrom(from, count);
            }
        };
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        Reader<TSource> sourceRow(source, rect);
        const auto rowPixels = static_cast<size_t>(rect.width);
        const size_t rowBytes = rowPixels * sizeof(DestPixel);
        if (rect.destX == 0 && rect.sourceX == 0 && dest.GetStride() == rowBytes && source.GetStride() == rowBytes) {
            copy(destRow, sourceRow.row, rowPixels * static_cast<size_t>(rect.height));
            return;
        }
        for (int32_t j = 0; j < rect.height; ++j) {
            copy(destRow, sourceRow.row, rowPixels);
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

    template <class TRows, class TVisit, class... TReaders>
    static void ByRows(Pexl_Bitmap& dest, const Pexl_BlitRect& rect, TRows rows, TVisit visit, TReaders... readers)
    {
        DestCursor destRow = DestCursor::At(dest, rect.destX, rect.destY);
        for (int32_t j = 0; j < rect.height; ++j) {
            for (int32_t i = rows(destRow.Address(), readers.row.Address()..., rect.width); i < rect.width; ++i) {
                visit(destRow.Right(i), readers.At(i)...);
            }
            destRow = destRow.Down(dest.GetStride());
            (readers.Down(), ...);
        }
    }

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

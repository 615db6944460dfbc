#pragma once

#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_StretchSetup.h"
#include "core/Pexl_Bitmap.h"
#include "vector/Pexl_SpanBilinear.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstdint>

// The walk of every scaled blit kernel: the destination rectangle of the set-up, row by row and pixel by
// pixel, with the source position advancing by the steps in 16.16 (the pixel is the position's integer
// part, the bilinear weight bits 8 to 15). An alpha plane is read at the source's coordinates. The set-up
// keeps every sample, and with filtering its 2 x 2 neighbourhood, inside the source rectangle.
//
// The pixel operation TOp supplies, for the nearest pixel and for a filtered neighbourhood,
//   void Nearest(const DestCursor&, SourcePixel) const;
//   void Filtered(const DestCursor&, const Pexl_SampleQuad<SourcePixel>&) const;
// and the masked walk passes the alpha plane's pixel or neighbourhood as a further argument. TDest,
// TSource and TMask are pixel rules with a Pixel and a Cursor (Pexl_WordCursor shape). Include from
// renderer sources only.
template <class TDest>
class Pexl_StretchWalk {
public:
    using DestCursor = typename TDest::Cursor;

    template <class TSource, class TOp>
    static void Draw(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, const TOp& op)
    {
        if (setup.filtered) {
            Walk<true>(dest, setup, op, Pexl_VectorPaths::Enabled(), Reader<TSource>(source));
        } else {
            Walk<false>(dest, setup, op, false, Reader<TSource>(source));
        }
    }

    template <class TSource, class TMask, class TOp>
    static void DrawMasked(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_StretchSetup& setup, const TOp& op)
    {
        if (setup.filtered) {
            Walk<true>(dest, setup, op, false, Reader<TSource>(source), Reader<TMask>(mask));
        } else {
            Walk<false>(dest, setup, op, false, Reader<TSource>(source), Reader<TMask>(mask));
        }
    }

private:
    // The current source row of one bitmap.
    template <class TRules>
    class Reader {
    public:
        using Cursor = typename TRules::Cursor;
        using Pixel = typename TRules::Pixel;

        explicit Reader(const Pexl_Bitmap& bitmap)
            : m_bitmap(bitmap)
            , m_stride(bitmap.GetStride())
            , m_row(Cursor::At(bitmap, 0, 0))
        {
        }

        const Pexl_Bitmap& Bitmap() const { return m_bitmap; }
        void SetRow(int32_t y) { m_row = Cursor::At(m_bitmap, 0, y); }
        Pixel Nearest(int32_t x) const { return m_row.Right(x).Load(); }
        Pexl_SampleQuad<Pixel> Quad(int32_t x, uint32_t fx, uint32_t fy) const
        {
            const Cursor top = m_row.Right(x);
            const Cursor below = top.Down(m_stride);
            return {top.Load(), top.Right(1).Load(), below.Load(), below.Right(1).Load(), fx, fy};
        }

    private:
        const Pexl_Bitmap& m_bitmap;
        uint32_t m_stride;
        Cursor m_row;
    };

    // With `vector`, an operation that draws filtered rectangles (Pexl_FilteredRectOp) draws the leading
    // columns of every row, else one that draws filtered spans (Pexl_FilteredSpanOp) those of each row.
    template <bool kFiltered, class TOp, class... TReaders>
    static void Walk(
        Pexl_Bitmap& dest, const Pexl_StretchSetup& setup, const TOp& op, bool vector, TReaders... readers)
    {
        DestCursor destRow = DestCursor::At(dest, setup.dstStartX >> 16, setup.dstStartY >> 16);
        int32_t drawn = 0;
        if constexpr (kFiltered && sizeof...(TReaders) == 1 &&
            Pexl_FilteredRectOp<TOp, DestCursor, Pexl_StretchSetup>) {
            if (vector) {
                drawn = op.FilteredRect(destRow, dest.GetStride(), readers.Bitmap()..., setup);
            }
        }
        // Wide positions: the step after the last pixel may pass the 32-bit range.
        int64_t y = setup.srcStartY;
        for (int32_t j = 0; j < setup.rows; ++j) {
            (readers.SetRow(static_cast<int32_t>(y >> 16)), ...);
            const auto fy = static_cast<uint32_t>((y >> 8) & 0xFF);
            int64_t x = setup.srcStartX + static_cast<int64_t>(drawn) * setup.stepX;
            DestCursor d = destRow.Right(drawn);
            int32_t i = drawn;
            if constexpr (kFiltered && sizeof...(TReaders) == 1 && Pexl_FilteredSpanOp<TOp, DestCursor>) {
                // Every sample of a row lies inside the source, so its 16.16 position fits 32 bits.
                if (vector) {
                    const int32_t spanned = op.FilteredSpan(d, readers.Bitmap()..., static_cast<int32_t>(x),
                        static_cast<int32_t>(y), setup.stepX, 0, setup.columns - i);
                    i += spanned;
                    d = d.Right(spanned);
                    x += static_cast<int64_t>(spanned) * setup.stepX;
                }
            }
            for (; i < setup.columns; ++i) {
                const auto column = static_cast<int32_t>(x >> 16);
                if constexpr (kFiltered) {
                    const auto fx = static_cast<uint32_t>((x >> 8) & 0xFF);
                    op.Filtered(d, readers.Quad(column, fx, fy)...);
                } else {
                    op.Nearest(d, readers.Nearest(column)...);
                }
                d.Next();
                x += setup.stepX;
            }
            destRow = destRow.Down(dest.GetStride());
            y += setup.stepY;
        }
    }
};

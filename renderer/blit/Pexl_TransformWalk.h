#pragma once

#include "blit/Pexl_SampleBounds.h"
#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_TransformSetup.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_Trunc.h"
#include "vector/Pexl_SpanBilinear.h"
#include "vector/Pexl_VectorPaths.h"

#include <algorithm>
#include <cstdint>

// An operation that treats the first pixel of every span apart (a one-colour blit writes it even where
// the coverage is nothing) declares kFirstPixelApart and FirstNearest / FirstFiltered beside its Nearest /
// Filtered.
template <class TOp>
concept Pexl_FirstPixelApart = TOp::kFirstPixelApart;

// The row walk of every rotated blit kernel: the rows of the set-up's parallelogram from the left chain to
// the right chain, cut at the sides of the destination's clip rectangle. The first pixel of a span samples
// the source under the left edge (moved right by whole pixels when the span was cut); every further pixel
// samples the source point under its own left side at the row's lower boundary. Every read is clamped to
// the sample bounds, which costs nothing on rows whose samples all lie inside them. An alpha plane is read
// at the source's coordinates.
//
// TOp supplies the pixel operation as for Pexl_StretchWalk:
//   void Nearest(const DestCursor&, SourcePixel [, MaskPixel]) const;
//   void Filtered(const DestCursor&, const Pexl_SampleQuad<SourcePixel>& [, const Pexl_SampleQuad<MaskPixel>&]) const;
// Include from renderer sources only.
template <class TDest>
class Pexl_TransformWalk {
public:
    using DestCursor = typename TDest::Cursor;

    template <class TSource, class TOp>
    static void Draw(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_TransformSetup& setup,
        const Pexl_SampleBounds& bounds, const TOp& op)
    {
        if (setup.filtered) {
            Walk<true>(dest, setup, bounds, op, Pexl_VectorPaths::Enabled(), Reader<TSource>(source));
        } else {
            Walk<false>(dest, setup, bounds, op, false, Reader<TSource>(source));
        }
    }

    template <class TSource, class TMask, class TOp>
    static void DrawMasked(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_TransformSetup& setup, const Pexl_SampleBounds& bounds, const TOp& op)
    {
        if (setup.filtered) {
            Walk<true>(dest, setup, bounds, op, false, Reader<TSource>(source), Reader<TMask>(mask));
        } else {
            Walk<false>(dest, setup, bounds, op, false, Reader<TSource>(source), Reader<TMask>(mask));
        }
    }

private:
    template <class TRules>
    class Reader {
    public:
        using Cursor = typename TRules::Cursor;
        using Pixel = typename TRules::Pixel;

        explicit Reader(const Pexl_Bitmap& bitmap)
            : m_bitmap(bitmap)
            , m_stride(bitmap.GetStride())
        {
        }

        const Pexl_Bitmap& Bitmap() const { return m_bitmap; }
        Pixel Nearest(int32_t x, int32_t y) const { return Cursor::At(m_bitmap, x, y).Load(); }
        // x1 is x or x + 1, y1 is y or y + 1.
        Pexl_SampleQuad<Pixel> Quad(int32_t x, int32_t y, int32_t x1, int32_t y1, uint32_t fx, uint32_t fy) const
        {
            const Cursor top = Cursor::At(m_bitmap, x, y);
            const Cursor below = top.Down(y1 != y ? m_stride : 0);
            const int32_t right = x1 - x;
            return {top.Load(), top.Right(right).Load(), below.Load(), below.Right(right).Load(), fx, fy};
        }

    private:
        const Pexl_Bitmap& m_bitmap;
        uint32_t m_stride;
    };

    // 32-bit fixed-point arithmetic that wraps instead of overflowing.
    static int32_t Add(int32_t a, int32_t b)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static int32_t Sub(int32_t a, int32_t b)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }
    static int32_t Mul(int32_t a, int32_t b)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
    }

    // Whether the sample at (u, v), with its neighbourhood when filtered, lies inside the bounds.
    template <bool kFiltered>
    static bool Inside(const Pexl_SampleBounds& bounds, int64_t u, int64_t v)
    {
        const int64_t x = u >> 16;
        const int64_t y = v >> 16;
        const int32_t reach = kFiltered ? 1 : 0;
        return x >= bounds.left && x + reach <= bounds.right && y >= bounds.top && y + reach <= bounds.bottom;
    }

    template <bool kFiltered, bool kClamp, bool kFirst, class TOp, class... TReaders>
    static void Sample(const DestCursor& d, int32_t u, int32_t v, const Pexl_SampleBounds& bounds, const TOp& op,
        const TReaders&... readers)
    {
        int32_t x = u >> 16;
        int32_t y = v >> 16;
        if constexpr (kClamp) {
            x = std::clamp(x, bounds.left, bounds.right);
            y = std::clamp(y, bounds.top, bounds.bottom);
        }
        if constexpr (kFiltered) {
            const int32_t x1 = kClamp ? std::min(x + 1, bounds.right) : x + 1;
            const int32_t y1 = kClamp ? std::min(y + 1, bounds.bottom) : y + 1;
            const auto fx = static_cast<uint32_t>((u >> 8) & 0xFF);
            const auto fy = static_cast<uint32_t>((v >> 8) & 0xFF);
            if constexpr (kFirst) {
                op.FirstFiltered(d, readers.Quad(x, y, x1, y1, fx, fy)...);
            } else {
                op.Filtered(d, readers.Quad(x, y, x1, y1, fx, fy)...);
            }
        } else if constexpr (kFirst) {
            op.FirstNearest(d, readers.Nearest(x, y)...);
        } else {
            op.Nearest(d, readers.Nearest(x, y)...);
        }
    }

    // One span: the first pixel at (u, v), then count pixels from (u1, v1) on. With `vector`, an operation
    // that draws filtered spans (Pexl_FilteredSpanOp) draws the leading ones of a span that needs no clamping.
    template <bool kFiltered, bool kClamp, class TOp, class... TReaders>
    static void Span(DestCursor d, int32_t u, int32_t v, int32_t u1, int32_t v1, int32_t count,
        const Pexl_TransformSetup& setup, const Pexl_SampleBounds& bounds, const TOp& op, bool vector,
        const TReaders&... readers)
    {
        Sample<kFiltered, kClamp, Pexl_FirstPixelApart<TOp>>(d, u, v, bounds, op, readers...);
        int32_t i = 0;
        if constexpr (kFiltered && !kClamp && sizeof...(TReaders) == 1 && Pexl_FilteredSpanOp<TOp, DestCursor>) {
            if (vector && count > 0) {
                i = op.FilteredSpan(d.Right(1), readers.Bitmap()..., u1, v1, setup.uStepX, setup.vStepX, count);
                d = d.Right(i);
                u1 = Add(u1, Mul(i, setup.uStepX));
                v1 = Add(v1, Mul(i, setup.vStepX));
            }
        }
        for (; i < count; ++i) {
            d.Next();
            Sample<kFiltered, kClamp, false>(d, u1, v1, bounds, op, readers...);
            u1 = Add(u1, setup.uStepX);
            v1 = Add(v1, setup.vStepX);
        }
    }

    template <bool kFiltered, class TOp, class... TReaders>
    static void Walk(Pexl_Bitmap& dest, const Pexl_TransformSetup& setup, const Pexl_SampleBounds& bounds,
        const TOp& op, bool vector, TReaders... readers)
    {
        const Pexl_ClipRectangle& clip = dest.GetClipRectangle();
        const int32_t rightBound = clip.x2 + 1;
        Pexl_LeftEdge left = {};
        Pexl_RightEdge right = {};
        int32_t nextLeft = 0;
        int32_t nextRight = 0;
        for (int32_t row = setup.right[0].row; row < setup.endRow; ++row) {
            if (nextRight < setup.rightCount && setup.right[nextRight].row == row) {
                right = setup.right[nextRight++];
            }
            if (nextLeft < setup.leftCount && setup.left[nextLeft].row == row) {
                left = setup.left[nextLeft++];
            }
            int32_t xs = left.x >> 16;
            const int32_t xe = right.x >> 16;
            if (xs < rightBound && clip.x1 < xe) {
                int32_t u = left.u;
                int32_t v = left.v;
                if (xs < clip.x1) {
                    const int32_t n = clip.x1 - xs;
                    u = Add(u, Mul(n, setup.uStepX));
                    v = Add(v, Mul(n, setup.vStepX));
                    xs = clip.x1;
                }
                const int32_t count = std::min(rightBound, xe) - (xs + 1);
                int32_t u1 = u;
                int32_t v1 = v;
                if (count > 0) {
                    // The second pixel samples under its own left side: the first one's sample moved by the
                    // rest of the pixel the left edge crosses.
                    const float k = static_cast<float>(0x10000 - (left.x & 0xFFFF)) * (-1.0f / 65536.0f);
                    u1 = Sub(u, Pexl_Trunc(static_cast<float>(setup.uStepX) * k));
                    v1 = Sub(v, Pexl_Trunc(static_cast<float>(setup.vStepX) * k));
                }
                const int64_t last = count > 0 ? count - 1 : 0;
                const bool inside = Inside<kFiltered>(bounds, u, v) &&
                    (count <= 0 ||
                        (Inside<kFiltered>(bounds, u1, v1) &&
                            Inside<kFiltered>(bounds, u1 + last * setup.uStepX, v1 + last * setup.vStepX)));
                const DestCursor d = DestCursor::At(dest, xs, row);
                if (inside) {
                    Span<kFiltered, false>(d, u, v, u1, v1, count, setup, bounds, op, vector, readers...);
                } else {
                    Span<kFiltered, true>(d, u, v, u1, v1, count, setup, bounds, op, vector, readers...);
                }
            }
            right.x = Add(right.x, right.xStep);
            left.x = Add(left.x, left.xStep);
            left.u = Add(left.u, left.uStep);
            left.v = Add(left.v, left.vStep);
        }
    }
};

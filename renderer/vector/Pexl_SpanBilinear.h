#pragma once

#include <concepts>
#include <cstdint>

class Pexl_Bitmap;

// Rows of filtered samples along a straight line through a source, several pixels at once: pixel i of the
// span interpolates the 2 x 2 neighbourhood at the 16.16 position (u + i du, v + i dv), whose integer parts
// give its top left pixel and whose bits 8 to 15 its weights, exactly as the per-pixel sampler does. Every
// neighbourhood must lie inside the source (its right and lower pixels included). They draw the whole span
// or its leading pixels that fill whole registers and return how many they drew; the caller's per-pixel
// code draws the rest (all of the span where no vector unit is built for).
class Pexl_SpanBilinear {
public:
    // 32-bit sources: Pexl_BilinearARGB32 of each neighbourhood, cut to the bits of `keep`.
    static int32_t Word32(uint32_t* out, const uint8_t* pixels, uint32_t stride, int32_t u, int32_t v, int32_t du,
        int32_t dv, int32_t count, uint32_t keep);

    // A scaled rectangle of a 32-bit source, as the scaled blits walk it: row j of the destination (rows
    // `outStride` bytes apart from `out` on) takes the samples at (u + i du, v + j dv), each Word32's
    // sample. It draws the leading columns of every row that fill whole registers and returns how many
    // that is. Each source row is mixed across once for all the destination rows that sample it.
    static int32_t Word32Rect(uint32_t* out, uint32_t outStride, const uint8_t* pixels, uint32_t stride, int32_t u,
        int32_t du, int32_t columns, int32_t v, int32_t dv, int32_t rows, uint32_t keep);

    // RGB565 sources: Pexl_BilinearRGB565 of each neighbourhood.
    static int32_t RGB565(uint16_t* out, const uint8_t* pixels, uint32_t stride, int32_t u, int32_t v, int32_t du,
        int32_t dv, int32_t count);
};

// A pixel operation of the scaled and rotated walks that draws spans of filtered samples beside its
// per-pixel Filtered, as FilteredSpan(cursor of the span's first pixel, source, u, v, du, dv, count): it
// draws the span's leading pixels as its Filtered would and returns how many (the walk draws the rest).
// Only the unmasked walks whose neighbourhoods all lie inside the source call it.
template <class TOp, class TCursor>
concept Pexl_FilteredSpanOp = requires(const TOp& op, const TCursor& d, const Pexl_Bitmap& source, int32_t n) {
    { op.FilteredSpan(d, source, n, n, n, n, n) } -> std::same_as<int32_t>;
};

// One that also draws the whole rectangle of a scaled blit, as FilteredRect(cursor of its first pixel,
// destination stride, source, set-up): it draws the leading columns of every row and returns how many.
template <class TOp, class TCursor, class TSetup>
concept Pexl_FilteredRectOp =
    requires(const TOp& op, const TCursor& d, const Pexl_Bitmap& source, const TSetup& setup, uint32_t stride) {
        { op.FilteredRect(d, stride, source, setup) } -> std::same_as<int32_t>;
    };

#pragma once

#include "core/Pexl_Bitmap.h"

#include <concepts>
#include <cstdint>

// The shape of a pixel family's rules: one struct of static members per family (Pexl_RGB32Rules is the
// model), read by the shared row walks, fillers and kernels so that every algorithm exists once. A family
// grows its rules as its operations arrive; each walk states the members it reads.

// What construction needs: the type number, the stride and the width the library allocates for.
template <class R>
concept Pexl_StorageRules = requires(uint32_t width) {
    { R::kPixelType } -> std::convertible_to<uint32_t>;
    { R::Stride(width) } -> std::convertible_to<uint32_t>;
    { R::AllocationWidth(width) } -> std::convertible_to<uint32_t>;
};

// A pixel position: made at (x, y), read and written, moved right and down; it fills and transforms runs
// of pixels from itself on (Apply takes a function from pixel to pixel).
template <class C, class P>
concept Pexl_PixelCursor = requires(C cursor, const C constCursor, const Pexl_Bitmap& bitmap, P value) {
    { C::At(bitmap, int32_t{}, int32_t{}) } -> std::same_as<C>;
    { constCursor.Load() } -> std::convertible_to<P>;
    constCursor.Store(value);
    cursor.Next();
    { constCursor.Right(int32_t{}) } -> std::same_as<C>;
    { constCursor.Down(uint32_t{}) } -> std::same_as<C>;
    constCursor.Fill(int32_t{}, value);
    constCursor.Apply(int32_t{}, [](P pixel) { return pixel; });
};

// What the fills, circles and glyphs need: the stored value, its cursor, the two colour conversions and
// the blends of a fill alpha and of a coverage. Blends take the pixel's value and return the new one.
template <class R>
concept Pexl_FillRules = Pexl_StorageRules<R> && Pexl_PixelCursor<typename R::Cursor, typename R::Pixel> &&
    requires(typename R::Pixel pixel, typename R::Pixel value, uint32_t color, uint32_t weight) {
        { R::FromNative(color) } -> std::same_as<typename R::Pixel>;
        { R::FromARGB32(color) } -> std::same_as<typename R::Pixel>;
        { R::FillBlend(pixel, color, weight) } -> std::same_as<typename R::Pixel>;
        { R::CoverageBlend(pixel, value, weight) } -> std::same_as<typename R::Pixel>;
        { R::CoverageFull(pixel, value) } -> std::same_as<typename R::Pixel>;
        { R::kStrictDotNeighbours } -> std::convertible_to<bool>;
    };

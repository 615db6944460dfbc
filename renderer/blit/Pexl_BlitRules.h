#pragma once

#include <concepts>
#include <cstdint>

// What the unscaled blit kernels read of the families' rules (see Pexl_PixelRules.h for the rules
// themselves). A source family turns its stored pixel into a sample, whose record type says how a
// destination treats it; destinations overload their blit members on these records.

// A 32-bit 0xAARRGGBB word as an RGB32 or ARGB32 source holds it; the top byte is the source's own.
struct Pexl_WordSample {
    uint32_t word;
};

// A grey level: an A8 byte or an A5_2 coverage.
struct Pexl_GreySample {
    uint32_t level;
};

// A colour widened to 8-bit channels (0x00RRGGBB) with its own 8-bit alpha (255 for formats without one).
struct Pexl_ColorSample {
    uint32_t rgb;
    uint32_t alpha;
};

// An RGB565 colour: a colour sample that some blits snap to grey.
struct Pexl_RGB565Sample : Pexl_ColorSample {};

// The colour a 32-bit destination mixes in: the word as it is, or the red, green and blue of the sample
// with a top byte of 0.
constexpr uint32_t Pexl_SampleColor(Pexl_WordSample sample)
{
    return sample.word;
}

constexpr uint32_t Pexl_SampleColor(Pexl_GreySample sample)
{
    return sample.level * 0x010101u;
}

constexpr uint32_t Pexl_SampleColor(Pexl_ColorSample sample)
{
    return sample.rgb;
}

// A family read as a blit source: its pixels walked with its cursor, each turned into a sample and into
// the value a colour key is compared with (a 32-bit comparison, so key bits above that value never match).
template <class R>
concept Pexl_BlitSourceRules = requires(typename R::Pixel pixel) {
    typename R::Cursor;
    R::Sample(pixel);
    { R::KeyValue(pixel) } -> std::convertible_to<uint32_t>;
};

// A family read as coverage (an alpha plane, or the source of a one-colour blit): 0 to 255 a pixel.
template <class R>
concept Pexl_CoverageRules = requires(typename R::Pixel pixel) {
    typename R::Cursor;
    { R::Coverage(pixel) } -> std::convertible_to<uint32_t>;
};

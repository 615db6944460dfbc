#pragma once

#include "blit/Pexl_SampleQuad.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/a8/Pexl_A8Rules.h"
#include "families/argb32/Pexl_ARGB32Rules.h"
#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "families/argb4444/Pexl_BilinearARGB4444.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"
#include "pixel/Pexl_BilinearA8.h"
#include "pixel/Pexl_BilinearARGB32.h"
#include "pixel/Pexl_BilinearRGB32.h"
#include "pixel/Pexl_BilinearRGB565.h"

#include <cstdint>

// How the scaled and rotated blits read a source or an alpha plane of one format: from the nearest pixel
// or from a filtered 2 x 2 neighbourhood (each format with its own interpolation), the colour (0x00RRGGBB
// in the low 24 bits; what the top byte holds is said per format), the 8-bit alpha or coverage, and the
// value a colour key is compared with. Rules is the format's pixel rules (Pixel, Cursor). Include from
// renderer sources only.

// RGB32 words: the colour is the word itself (filtered: top byte 0); no alpha.
struct Pexl_SamplerRGB32 {
    using Rules = Pexl_RGB32Rules;
    using Quad = Pexl_SampleQuad<uint32_t>;

    static uint32_t Color(uint32_t pixel) { return pixel; }
    static uint32_t Color(const Quad& q)
    {
        return Pexl_BilinearRGB32(q.topLeft, q.topRight, q.bottomLeft, q.bottomRight, q.fx, q.fy);
    }
    static uint32_t Key(uint32_t pixel) { return pixel & Pexl_PixelMath::kRgb; }
};

// ARGB32 words: the colour is the word (filtered: all four channels interpolated), the alpha its top byte.
struct Pexl_SamplerARGB32 {
    using Rules = Pexl_ARGB32Rules;
    using Quad = Pexl_SampleQuad<uint32_t>;

    static uint32_t Color(uint32_t pixel) { return pixel; }
    static uint32_t Color(const Quad& q)
    {
        return Pexl_BilinearARGB32(q.topLeft, q.topRight, q.bottomLeft, q.bottomRight, q.fx, q.fy);
    }
    static uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }
    static uint32_t Alpha(const Quad& q) { return Color(q) >> 24; }
    static uint32_t Key(uint32_t pixel) { return pixel & Pexl_PixelMath::kRgb; }
};

// RGB565 words: the colour widened to 8-bit channels, top byte 0.
struct Pexl_SamplerRGB565 {
    using Rules = Pexl_RGB565Rules;
    using Quad = Pexl_SampleQuad<uint16_t>;

    static uint32_t Color(uint16_t pixel) { return Rules::Widen(pixel); }
    static uint32_t Color(const Quad& q)
    {
        return Rules::Widen(Pexl_BilinearRGB565(q.topLeft, q.topRight, q.bottomLeft, q.bottomRight, q.fx, q.fy));
    }
    static uint32_t Key(uint16_t pixel) { return pixel; }
};

// ARGB4444 words: the colour widened (top byte 0), the alpha nibble widened; Word is all four channels
// widened, the alpha in the top byte.
struct Pexl_SamplerARGB4444 {
    using Rules = Pexl_ARGB4444Rules;
    using Quad = Pexl_SampleQuad<uint16_t>;

    static uint16_t Mix(const Quad& q)
    {
        return Pexl_BilinearARGB4444(q.topLeft, q.topRight, q.bottomLeft, q.bottomRight, q.fx, q.fy);
    }
    static uint32_t Color(uint16_t pixel) { return Rules::WidenRgb(pixel); }
    static uint32_t Color(const Quad& q) { return Color(Mix(q)); }
    static uint32_t Alpha(uint16_t pixel) { return Rules::Coverage(pixel); }
    static uint32_t Alpha(const Quad& q) { return Alpha(Mix(q)); }
    static uint32_t Word(uint16_t pixel) { return (Alpha(pixel) << 24) | Color(pixel); }
    static uint32_t Word(const Quad& q) { return Word(Mix(q)); }
    static uint32_t Key(uint16_t pixel) { return Rules::KeyValue(pixel); }
};

// Bytes as levels: A8 pixels, and every alpha plane read one byte a pixel. The colour is the grey of the
// level.
struct Pexl_SamplerA8 {
    using Rules = Pexl_A8Rules;
    using Quad = Pexl_SampleQuad<uint8_t>;

    static uint32_t Alpha(uint8_t pixel) { return pixel; }
    static uint32_t Alpha(const Quad& q)
    {
        return Pexl_BilinearA8(q.topLeft, q.topRight, q.bottomLeft, q.bottomRight, q.fx, q.fy);
    }
    static uint32_t Color(uint8_t pixel) { return Alpha(pixel) * 0x010101u; }
    static uint32_t Color(const Quad& q) { return Alpha(q) * 0x010101u; }
    static uint32_t Key(uint8_t pixel) { return pixel; }
};

// A5_2 bytes by their coverage (filtered: the coverages interpolated); the colour is its grey.
struct Pexl_SamplerA5_2 {
    using Rules = Pexl_A5_2Rules;
    using Quad = Pexl_SampleQuad<uint8_t>;

    static uint32_t Alpha(uint8_t pixel) { return Rules::Coverage(pixel); }
    static uint32_t Alpha(const Quad& q)
    {
        return Pexl_BilinearA8(Alpha(q.topLeft), Alpha(q.topRight), Alpha(q.bottomLeft), Alpha(q.bottomRight), q.fx,
            q.fy);
    }
    static uint32_t Color(uint8_t pixel) { return Alpha(pixel) * 0x010101u; }
    static uint32_t Color(const Quad& q) { return Alpha(q) * 0x010101u; }
    static uint32_t Key(uint8_t pixel) { return Rules::Coverage(pixel); }
};

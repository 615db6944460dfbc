#pragma once

#include <cstdint>

// Bits of the one flag word that every drawing call takes.
struct Pexl_DrawFlags {
    // Blits: skip source pixels equal to the colour key. Polygons: apply the global alpha of the drawing
    // state. Lines: round cap at the start point.
    static constexpr uint32_t ColorKey = 0x1;
    // Lines: round cap at the end point.
    static constexpr uint32_t RoundEnd = 0x2;
    // Polygons: move every vertex outwards by one unit first; OffsetSide forces the side.
    static constexpr uint32_t OffsetPolygon = 0x80;
    static constexpr uint32_t OffsetSide = 0x300;
    static constexpr uint32_t Antialiased = 0x10000;
    // A wider antialiasing ramp (lines, circles).
    static constexpr uint32_t Soft = 0x20000;
    // Bilinear sampling in scaled and rotated blits.
    static constexpr uint32_t Filtered = 0x40000;
    // The caller has clipped already: the operation does no clipping of its own.
    static constexpr uint32_t Preclipped = 0x100000;
    // Rectangle fills: a colour whose alpha byte is 0 is filled opaque.
    static constexpr uint32_t OpaqueFill = 0x200000;
    // Lines: set by the line code itself for thin lines.
    static constexpr uint32_t ThinLine = 0x1000000;
    static constexpr uint32_t Patterned = 0x8000000;
    static constexpr uint32_t PatternContinue = 0x10000000;
    static constexpr uint32_t PatternStretch = 0x20000000;
};

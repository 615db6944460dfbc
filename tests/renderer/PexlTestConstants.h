#pragma once

#include <cstdint>

// The draw-flag bits and values that many of the renderer's tests use, written
// out as numbers so that the tests check the flags' values as well.
inline constexpr uint32_t kKeyed = 0x1;
inline constexpr uint32_t kAntialiased = 0x10000;
inline constexpr uint32_t kSoft = 0x20000;
inline constexpr uint32_t kFiltered = 0x40000;
inline constexpr uint32_t kPreclipped = 0x100000;
inline constexpr uint32_t kOpaqueFill = 0x200000;
// White without alpha, the colour most fills draw.
inline constexpr uint32_t kWhite = 0x00FFFFFF;
// One in the 16.16 fixed point of the edge walks.
inline constexpr int32_t kOne = 0x10000;

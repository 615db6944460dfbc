#ifndef PEXLFORMATIDS_H
#define PEXLFORMATIDS_H

#include "Qo_Types.h"

// The image-format words of the Pexl back end's pixel types, as the tests
// write them.
inline constexpr Qo_UInt32 RGB565 = 0x2000000u;
inline constexpr Qo_UInt32 RGB32 = 0x4000004u;
inline constexpr Qo_UInt32 ARGB32 = 0x4000000u;

#endif // PEXLFORMATIDS_H

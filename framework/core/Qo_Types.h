#ifndef QO_TYPES_H
#define QO_TYPES_H

#include <cstdint>

// Fixed-width value types used by every file format and stream of the
// framework.
typedef std::int8_t Qo_Byte;
typedef std::uint8_t Qo_UByte;
typedef std::int16_t Qo_Int16;
typedef std::uint16_t Qo_UInt16;
typedef std::int32_t Qo_Int32;
typedef std::uint32_t Qo_UInt32;
typedef std::int64_t Qo_Int64;
typedef std::uint64_t Qo_UInt64;
// The 32-bit types under their short names.
typedef Qo_Int32 Qo_Int;
typedef Qo_UInt32 Qo_UInt;
typedef float Qo_Float;
typedef double Qo_Double;
// One UTF-16 code unit.
typedef char16_t Qo_WChar;

static_assert(sizeof(Qo_Float) == 4 && sizeof(Qo_Double) == 8, "IEEE single and double precision expected");

#endif

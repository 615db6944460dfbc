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
typedef float Qo_Float;
typedef double Qo_Double;
// One UTF-16 code unit.
typedef char16_t Qo_WChar;

#endif

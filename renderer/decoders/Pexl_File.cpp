/*
 * Builds the exact and the little-endian reads on the virtual Read, so a file class supplies only
 * raw access. The bytes 28 00 00 00 (hex) read as 40.
 */
#include "decoders/Pexl_File.h"

#include "pixel/Pexl_LittleEndian.h"

Pexl_File::~Pexl_File() = default;

bool Pexl_File::ReadExactly(void* buffer, size_t count)
{
    return Read(buffer, count) == count;
}

bool Pexl_File::Read16(uint16_t& value)
{
    uint8_t bytes[2] = {};
    const bool complete = ReadExactly(bytes, sizeof(bytes));
    value = complete ? Pexl_LittleEndian::Read16(bytes) : 0;
    return complete;
}

bool Pexl_File::Read32(uint32_t& value)
{
    uint8_t bytes[4] = {};
    const bool complete = ReadExactly(bytes, sizeof(bytes));
    value = complete ? Pexl_LittleEndian::Read32(bytes) : 0;
    return complete;
}

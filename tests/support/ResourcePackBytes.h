#ifndef RESOURCEPACKBYTES_H
#define RESOURCEPACKBYTES_H

// Packed resource files as the editor's resource compiler lays them out, built
// byte by byte: a header of big-endian words (version, data offset, entry
// count, total size, and from version 2 the alignment and three reserved
// words), the name table (each name with its 0 byte padded to a multiple of
// the alignment, then size and offset), then the data blocks, each padded to
// a multiple of the alignment.

#include <cstdint>
#include <string>
#include <vector>

struct PackEntry
{
    std::string name;
    std::string data;
};

struct PackLayout
{
    uint32_t version = 2;
    // Version 1 packs have no field and use 4.
    uint32_t alignment = 4;
    std::vector<PackEntry> entries;
};

inline void AppendWord(std::string& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

inline void PutWord(std::string& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

inline uint32_t WordAt(const std::string& bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// Offsets of the header fields.
constexpr size_t PACK_DATA_OFFSET = 4;
constexpr size_t PACK_ENTRY_COUNT = 8;
constexpr size_t PACK_TOTAL_SIZE = 12;
constexpr size_t PACK_ALIGNMENT = 16;

inline size_t PaddedSize(size_t size, uint32_t alignment)
{
    return alignment > 1 ? (size + alignment - 1) / alignment * alignment : size;
}

inline std::string PackBytes(const PackLayout& layout)
{
    const uint32_t alignment = layout.version >= 2 ? layout.alignment : 4;
    std::string table;
    for (const PackEntry& entry : layout.entries)
    {
        const size_t nameBytes = PaddedSize(entry.name.size() + 1, alignment);
        table += entry.name;
        table.append(nameBytes - entry.name.size(), '\0');
        table.append(8, '\0');
    }
    const size_t headerSize = layout.version >= 2 ? 32 : 16;
    const size_t dataOffset = headerSize + table.size();
    std::string data;
    std::string bytes;
    AppendWord(bytes, layout.version);
    AppendWord(bytes, static_cast<uint32_t>(dataOffset));
    AppendWord(bytes, static_cast<uint32_t>(layout.entries.size()));
    AppendWord(bytes, 0);
    if (layout.version >= 2)
    {
        AppendWord(bytes, alignment);
        bytes.append(12, '\0');
    }
    bytes += table;
    // Size and offset of each entry, now that the data offsets are known.
    size_t entryEnd = headerSize;
    for (const PackEntry& entry : layout.entries)
    {
        entryEnd += PaddedSize(entry.name.size() + 1, alignment) + 8;
        PutWord(bytes, entryEnd - 8, static_cast<uint32_t>(entry.data.size()));
        PutWord(bytes, entryEnd - 4, static_cast<uint32_t>(dataOffset + data.size()));
        data += entry.data;
        data.append(PaddedSize(entry.data.size(), alignment) - entry.data.size(), '\0');
    }
    bytes += data;
    PutWord(bytes, PACK_TOTAL_SIZE, static_cast<uint32_t>(bytes.size()));
    return bytes;
}

#endif

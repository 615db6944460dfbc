// Feeds any bytes to the player's packed-resource-file reader: once as a pack
// in memory, registered with the resource-file handler, and once as a pack
// file, whose header and name table are read from the start of the bytes.
// Every name of the table that the registered pack holds is then opened and
// read whole.
// Needs the player's build of the framework.

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIResourceFileHandler.h"
#include "Qo_MemoryFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
// The header the handler reads before it knows the pack's size.
const size_t HEADER_BYTES = 32;

uint32_t BigEndianWord(const std::vector<Qo_UByte>& bytes, size_t offset)
{
    return uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 | uint32_t(bytes[offset + 2]) << 8 |
           bytes[offset + 3];
}

void ReadEveryEntry(CGUIResourceFileHandler& handler, const std::vector<CGUIResourceFileHandler::ResourceEntry_t>& entries)
{
    handler.m_iSearchOrder = CGUIResourceFileHandler::SEARCH_PACKED_FIRST;
    for (const CGUIResourceFileHandler::ResourceEntry_t& entry : entries)
    {
        // Only what a registered pack holds: nothing from the disk.
        unsigned index = 0;
        if (entry.Name.IsEmpty() || !handler.FindResourceEntry(entry.Name, index))
            continue;
        Qo_File* pFile = handler.Open(entry.Name, 0);
        if (pFile == nullptr)
            continue;
        std::vector<Qo_UByte> contents(pFile->GetFileSize());
        if (!contents.empty())
            pFile->Read(contents.data(), static_cast<unsigned>(contents.size()));
        handler.Close(pFile);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    if (size > 0xFFFFFFFFu)
        return 0;
    CGUIResourceFileHandler& handler = *CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    // The handler reads the header's 32 bytes in place; past the input they
    // are zero.
    std::vector<Qo_UByte> bytes(pData, pData + size);
    if (bytes.size() < HEADER_BYTES)
        bytes.resize(HEADER_BYTES, 0);

    // A pack in memory must hold its header's total size, as every caller
    // guarantees; other inputs go only through the file reading below.
    if (BigEndianWord(bytes, 12) <= bytes.size())
    {
        try
        {
            handler.SetResourceData(bytes.data());
        }
        catch (const CGUIException&)
        {
        }
    }

    Qo_MemoryFile file(bytes.data(), static_cast<unsigned>(bytes.size()), Qo_File::MODE_READ);
    std::vector<CGUIResourceFileHandler::ResourceEntry_t> entries;
    try
    {
        // The table is read whatever the header claims: its reading must
        // hold against the bytes alone.
        const CGUIResourceFileHandler::ResourceFileHeader_t header = handler.ReadResourceHeader(&file);
        handler.ReadResourceTable(file, header, entries);
    }
    catch (const CGUIException&)
    {
    }
    ReadEveryEntry(handler, entries);
    handler.ReleaseAll();
    return 0;
}

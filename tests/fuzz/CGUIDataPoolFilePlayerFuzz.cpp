// Feeds any bytes to the player's data-pool file reader as the data-pool file
// of an exported project, read once with the XML and once with the binary
// stream reader. The file is served from a pack in memory, as from an
// exported "Resources.dat". Needs the player's build of the framework.

#include "CGUIComponentRegistry.h"
#include "CGUIDataPool.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
void AppendWord(std::vector<Qo_UByte>& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<Qo_UByte>(value >> shift));
}

// A version-1 pack with the one file under both reader suffixes.
std::vector<Qo_UByte> PackOf(const uint8_t* pData, size_t size)
{
    const std::string names[] = {"datapool.xml", "datapool.bin"};
    const uint32_t tableBytes = 2 * (16 + 8);
    const uint32_t dataOffset = 16 + tableBytes;
    std::vector<Qo_UByte> pack;
    AppendWord(pack, 1);
    AppendWord(pack, dataOffset);
    AppendWord(pack, 2);
    AppendWord(pack, dataOffset + static_cast<uint32_t>(size));
    for (const std::string& name : names)
    {
        pack.insert(pack.end(), name.begin(), name.end());
        pack.resize(pack.size() + 16 - name.size(), 0);
        AppendWord(pack, static_cast<uint32_t>(size));
        AppendWord(pack, dataOffset);
    }
    pack.insert(pack.end(), pData, pData + size);
    return pack;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    if (size > 0xFFFFFF00u)
        return 0;
    // The pool lives for the process, as in the player, and goes with it.
    static const bool s_bPoolReady = (CGUIDataPool::Init(), std::atexit(CGUIDataPool::Shutdown) == 0);
    (void)s_bPoolReady;
    CGUIResourceFileHandler& handler = *CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    const std::vector<Qo_UByte> pack = PackOf(pData, size);
    if (!handler.SetResourceData(pack.data()))
        return 0;
    handler.m_iSearchOrder = CGUIResourceFileHandler::SEARCH_PACKED_FIRST;
    {
        CGUIStreamReaderXML reader;
        CGUIDataPool::ReadDataPoolFromFile(Qo_String("datapool.xml"));
    }
    {
        CGUIStreamReaderBinary reader;
        CGUIDataPool::ReadDataPoolFromFile(Qo_String("datapool.bin"));
    }
    handler.ReleaseAll();
    CGUIDataPool::Reset();
    return 0;
}

/*
 * Puts one block of bytes into the framework's packed-resource table under a given name, so that a
 * reader asking for that name gets them from memory. The first object starts the console mode, and
 * s_bStarted spares later ones the start. The reader has to run while the object lives.
 */
#include "FuzzResourceInput.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "NStartup.h"
#include "Qo_String.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

bool FuzzResourceInput::s_bStarted = false;

void FuzzResourceInput::StartConsoleMode()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Guards only the sink: a second call would otherwise add another one.
    if (!s_bStarted)
    {
        const char* pLog = std::getenv("VELTRA_FUZZ_LOG");
        if (pLog != nullptr && std::strcmp(pLog, "1") == 0)
            pRegistry->GetTrace()->AddStdOutTrace();
    }
    s_bStarted = true;
    NStartup::InitConsole();
    // After the start-up, which sets a resource path of its own.
    CGUIResourceFileHandler* pHandler = pRegistry->GetResourceFileHandler();
    pHandler->SetResourcePath(Qo_String("/nonexistent-veltra-fuzz-folder"));
    pHandler->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_PACKED_FIRST;
}

FuzzResourceInput::FuzzResourceInput(const uint8_t* data, size_t size, const char* name)
{
    if (!s_bStarted)
        StartConsoleMode();
    CGUIResourceFileHandler::ResourceEntry_t entry;
    entry.Name = Qo_String(name);
    // A size beyond 32 bits becomes 0, as a plain cast would turn 4294967301 into 5.
    entry.uiSize = size > std::numeric_limits<Qo_UInt32>::max() ? 0 : static_cast<Qo_UInt32>(size);
    // An empty input still needs a block for its entry to lie in.
    static const uint8_t s_Empty = 0;
    CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->AddResourceData(
        size > 0 ? data : &s_Empty, entry.uiSize, std::vector<CGUIResourceFileHandler::ResourceEntry_t>{entry});
}

FuzzResourceInput::~FuzzResourceInput()
{
    CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->CloseResourceFiles();
}

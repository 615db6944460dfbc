// The remote-control command parser: every input is one received block. The parse reads only the
// block's bytes, and what it gives back must hold together: a command's numbers only for a command
// that has them, the text of "string:" inside the block.

#include "FuzzTarget.h"

#include "RemoteCommand.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the block, so that a read past its end is a finding.
    std::vector<char> block(data, data + size);
    const unsigned length = static_cast<unsigned>(block.size());
    const char* pBlock = block.empty() ? nullptr : block.data();
    const qev::RemoteCommand command = qev::RemoteCommand::Parse(pBlock, length);
    if (command.GetValueCount() > qev::RemoteCommand::MAX_VALUES)
        std::abort();
    if (command.GetKind() == qev::RemoteCommand::KIND_STRING)
    {
        if (command.GetText() < pBlock || command.GetText() + command.GetTextLength() != pBlock + length)
            std::abort();
    }
    else if (command.GetTextLength() != 0)
    {
        std::abort();
    }
    const bool bNoCommand = command.GetKind() == qev::RemoteCommand::KIND_NONE ||
                            command.GetKind() == qev::RemoteCommand::KIND_MALFORMED;
    if (bNoCommand && command.GetValueCount() != 0)
        std::abort();
    return 0;
}

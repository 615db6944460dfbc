#ifndef SCRATCHARENA_H
#define SCRATCHARENA_H

#include "Qo_Types.h"

#include <memory>
#include <vector>

// Memory for the vertex data of one drawing call. Blocks are kept between
// calls, so that a drawing call costs no allocation once the arena has grown
// to what the calls need; a reset at the end of each call frees all blocks
// but the first.
class ScratchArena
{
public:
    // The size of the first block and the least size of every later one.
    static constexpr Qo_UInt32 BLOCK_SIZE = 2000;

    ScratchArena();
    ScratchArena(const ScratchArena&) = delete;
    ScratchArena& operator=(const ScratchArena&) = delete;

    // n bytes from the first block that still has more than n bytes free,
    // or from a new block of max(BLOCK_SIZE, n) bytes.
    void* Alloc(Qo_UInt32 uiBytes);
    // Frees every block but the first and empties the first.
    void Reset();

    Qo_UInt32 GetBlockCount() const { return static_cast<Qo_UInt32>(m_Blocks.size()); }

private:
    struct Block_t
    {
        explicit Block_t(Qo_UInt32 uiSize) : pMemory(new Qo_UByte[uiSize]), uiCapacity(uiSize), uiUsed(0) {}
        std::unique_ptr<Qo_UByte[]> pMemory;
        Qo_UInt32 uiCapacity;
        Qo_UInt32 uiUsed;
    };

    std::vector<Block_t> m_Blocks;
};

#endif

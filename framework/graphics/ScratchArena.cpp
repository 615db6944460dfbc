/*
 * Hands out memory by moving a fill mark in the first block with room; pieces are not freed
 * singly, Reset takes back all at once.
 */
#include "ScratchArena.h"

#include <algorithm>

ScratchArena::ScratchArena()
{
    m_Blocks.emplace_back(BLOCK_SIZE);
}

void* ScratchArena::Alloc(Qo_UInt32 uiBytes)
{
    for (Block_t& block : m_Blocks)
    {
        // Compared without adding, so that a huge request cannot wrap round.
        if (uiBytes < block.uiCapacity - block.uiUsed)
        {
            void* pFree = block.pMemory.get() + block.uiUsed;
            block.uiUsed += uiBytes;
            return pFree;
        }
    }
    // Growing the vector moves the block records, not their memory: earlier pointers stay valid.
    m_Blocks.emplace_back(std::max(BLOCK_SIZE, uiBytes));
    Block_t& block = m_Blocks.back();
    block.uiUsed = uiBytes;
    return block.pMemory.get();
}

void ScratchArena::Reset()
{
    m_Blocks.erase(m_Blocks.begin() + 1, m_Blocks.end());
    m_Blocks.front().uiUsed = 0;
}

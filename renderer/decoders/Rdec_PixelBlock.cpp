/*
 * Carries pixel memory from a file to a new bitmap, either borrowed from the file's own data or
 * held in renderer memory. The m_owned flag tells the two apart: it decides whether Free releases
 * the bytes and which external memory value the bitmap gets. Moving a block, or making a bitmap
 * from it, leaves the source empty, so the memory has one owner at a time.
 */
#include "decoders/Rdec_PixelBlock.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_Memory.h"
#include "core/Pexl_Screen.h"
#include "decoders/Pexl_File.h"

#include <cstring>
#include <limits>
#include <utility>

Rdec_PixelBlock::~Rdec_PixelBlock()
{
    Free();
}

Rdec_PixelBlock::Rdec_PixelBlock(Rdec_PixelBlock&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr))
    , m_owned(std::exchange(other.m_owned, false))
{
}

Rdec_PixelBlock& Rdec_PixelBlock::operator=(Rdec_PixelBlock&& other) noexcept
{
    // Moving a block onto itself would otherwise free the bytes it is about to take.
    if (this != &other) {
        Free();
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_owned = std::exchange(other.m_owned, false);
    }
    return *this;
}

Rdec_PixelBlock Rdec_PixelBlock::InPlace(const uint8_t* bytes)
{
    Rdec_PixelBlock block;
    // The bitmap interface takes writable pixels; a bitmap over external memory 2 never writes its block
    // through the decoders, and the player draws such images only as sources.
    block.m_bytes = const_cast<uint8_t*>(bytes);
    return block;
}

Rdec_PixelBlock Rdec_PixelBlock::Allocate(uint64_t size)
{
    Rdec_PixelBlock block;
    // A 64-bit size may not fit size_t where that is 32 bits wide; the block then comes back
    // empty.
    if (size == 0 || size > std::numeric_limits<size_t>::max()) {
        return block;
    }
    block.m_bytes = static_cast<uint8_t*>(Pexl_Memory::Allocate(static_cast<size_t>(size)));
    block.m_owned = true;
    std::memset(block.m_bytes, 0, static_cast<size_t>(size));
    return block;
}

Rdec_PixelBlock Rdec_PixelBlock::Read(Pexl_File& file, uint64_t offset, uint64_t size)
{
    const uint64_t fileSize = file.GetSize();
    // Subtracting after the offset check avoids a sum that could wrap: in a 100-byte file, offset
    // 90 leaves 10 bytes, so size 20 is refused.
    if (offset > fileSize || size > fileSize - offset) {
        return {};
    }
    Rdec_PixelBlock block = Allocate(size);
    if (block.IsEmpty() || !file.Seek(static_cast<int64_t>(offset), Pexl_File::FromStart) ||
        !file.ReadExactly(block.m_bytes, static_cast<size_t>(size))) {
        // Returning here destroys the local block, which frees its allocation.
        return {};
    }
    return block;
}

Rdec_PixelBlock Rdec_PixelBlock::Take(Pexl_File& file, uint64_t offset, uint64_t size)
{
    const uint8_t* data = file.GetData();
    if (data == nullptr) {
        return Read(file, offset, size);
    }
    const uint64_t fileSize = file.GetSize();
    if (offset > fileSize || size > fileSize - offset) {
        return {};
    }
    // The bytes belong to the file, so its data must outlive what uses them.
    return InPlace(data + offset);
}

Pexl_Bitmap* Rdec_PixelBlock::MakeBitmap(Pexl_Screen* screen, uint32_t pixelType, uint32_t width, uint32_t height)
{
    if (screen == nullptr || m_bytes == nullptr) {
        return nullptr;
    }
    Pexl_Bitmap* bitmap = screen->CreateBitmap(pixelType, width, height, m_owned ? 0 : kInPlace, m_bytes);
    if (bitmap != nullptr) {
        // The bitmap frees an owned block now; the block no longer refers to it.
        m_bytes = nullptr;
        m_owned = false;
    }
    return bitmap;
}

void Rdec_PixelBlock::Free()
{
    if (m_owned) {
        Pexl_Memory::Free(m_bytes);
    }
    m_bytes = nullptr;
    m_owned = false;
}

#pragma once

#include <cstdint>

class Pexl_Bitmap;
class Pexl_File;
class Pexl_Screen;

// The pixel memory a decoder hands to a new bitmap: either a place inside the file's own data (the file
// lies in memory; the bitmap gets external memory 2 and never frees it) or a block read from the file
// into renderer memory, which the bitmap made over it owns (external memory 0). Until a bitmap takes it
// over, the block frees what it owns, so no failed load leaks.
class Rdec_PixelBlock {
public:
    static constexpr uint8_t kInPlace = 2;

    Rdec_PixelBlock() = default;
    ~Rdec_PixelBlock();
    Rdec_PixelBlock(const Rdec_PixelBlock&) = delete;
    Rdec_PixelBlock& operator=(const Rdec_PixelBlock&) = delete;
    Rdec_PixelBlock(Rdec_PixelBlock&& other) noexcept;
    Rdec_PixelBlock& operator=(Rdec_PixelBlock&& other) noexcept;

    // Bytes inside the file's data, used where they are.
    static Rdec_PixelBlock InPlace(const uint8_t* bytes);
    // A new zeroed block of `size` bytes; empty when size is 0.
    static Rdec_PixelBlock Allocate(uint64_t size);
    // `size` bytes from `offset` of the file in a new block; empty when the file holds fewer.
    static Rdec_PixelBlock Read(Pexl_File& file, uint64_t offset, uint64_t size);
    // The same bytes in place when the file lies in memory, else read as above.
    static Rdec_PixelBlock Take(Pexl_File& file, uint64_t offset, uint64_t size);

    bool IsEmpty() const { return m_bytes == nullptr; }
    uint8_t* GetBytes() const { return m_bytes; }

    // A bitmap of the type over the block, made by the screen; on success it owns what the block owned.
    // Null (the block kept) when the block is empty or the screen makes no such bitmap.
    Pexl_Bitmap* MakeBitmap(Pexl_Screen* screen, uint32_t pixelType, uint32_t width, uint32_t height);

private:
    void Free();

    uint8_t* m_bytes = nullptr;
    bool m_owned = false;
};

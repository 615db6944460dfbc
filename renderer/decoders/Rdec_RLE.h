#pragma once

#include "decoders/Rdec_DirectDecoder.h"

#include <cstddef>
#include <cstdint>

// The renderer's run-length image files (Pexl RLE): the whole file becomes the block of a run-length
// bitmap, pixel type 2 for 8-bit and 3 for 16-bit run codes, which the blits decode as they draw.
class Rdec_RLE : public Rdec_DirectDecoder {
public:
    static constexpr size_t kHeaderBytes = 44;

    ~Rdec_RLE() override;

    // True for a file of at least 44 bytes that starts with "Pexl_RLE".
    bool Open(Pexl_File* file) override;
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    // The sum of the four channel widths.
    uint32_t GetBitsPerPixel() const override;
    // False unless the code width is 8 or 16 and the block holds what its header says: the colour table,
    // and runs that cover the image (or end early) without leaving the file or the table.
    bool CreateBitmaps(Pexl_Screen* screen, Pexl_ImageRecord* record) override;

    // Whether a coded block of `size` bytes can be drawn without reading outside it.
    static bool IsSound(const uint8_t* block, uint64_t size);

private:
    uint8_t m_header[kHeaderBytes] = {};
};

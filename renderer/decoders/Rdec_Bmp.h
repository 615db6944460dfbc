#pragma once

#include "decoders/Rdec_ConvertingDecoder.h"

#include <cstddef>
#include <cstdint>

class Rdec_PixelWriter;

// Uncompressed Windows bitmaps of 8 (palette), 16 (X1R5G5B5), 24 and 32 bits a pixel, stored bottom-up
// (positive height) or top-down (negative height).
class Rdec_Bmp : public Rdec_ConvertingDecoder {
public:
    static constexpr size_t kFileHeaderBytes = 14;

    ~Rdec_Bmp() override;

    // True for "BM" files with compression 0, one plane, 8, 16, 24 or 32 bits, an info header of at least
    // 40 bytes inside the file, a size within the decoders' limits and the pixel data after the headers.
    bool Open(Pexl_File* file) override;
    uint32_t GetWidth() const override;
    // The absolute height.
    uint32_t GetHeight() const override;
    uint32_t GetBitsPerPixel() const override;
    // Pixels through the bitmap's ColorFromRGB. Rows the file lacks are black; false for a bitmap that
    // cannot take 32-bit pixels or a palette index beyond the palette the file holds.
    bool Decode(Pexl_Bitmap* bitmap) override;
    uint32_t GetFormat() const override;

private:
    // The 8-bit palette: the entries between the info header and the pixel data, at most 256.
    // Returns the number of entries, packed for the writer's bitmap.
    uint32_t ReadPalette(const Rdec_PixelWriter& writer, uint32_t* palette);

    Pexl_File* m_file = nullptr;
    uint8_t m_fileHeader[kFileHeaderBytes] = {};
    uint32_t m_headerSize = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    uint16_t m_planes = 0;
    uint16_t m_bitCount = 0;
    uint32_t m_compression = 0;
    uint32_t m_imageSize = 0;
    uint32_t m_resolutionX = 0;
    uint32_t m_resolutionY = 0;
    uint32_t m_colorsUsed = 0;
    uint32_t m_colorsImportant = 0;
};

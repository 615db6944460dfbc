#pragma once

#include "decoders/Rdec_ConvertingDecoder.h"

#include <cstddef>
#include <cstdint>

class Rdec_PixelWriter;

// Uncompressed TGA images: true colour of 24 or 32 bits (type 2), colour-mapped of 8 bits (type 1) and
// grey of 8 bits (type 3); rows bottom-up unless the descriptor's origin bit puts the first row on top.
class Rdec_Tga : public Rdec_ConvertingDecoder {
public:
    static constexpr size_t kHeaderBytes = 18;

    ~Rdec_Tga() override;

    // True for the variants above with a non-zero size within the decoders' limits and a colour map of
    // at most 256 entries (required for type 1); run-length types and 16-bit pixels are refused.
    bool Open(Pexl_File* file) override;
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    // The pixel depth.
    uint32_t GetBitsPerPixel() const override;
    // Pixels through the bitmap's ColorFromRGB; a 32-bit pixel's alpha byte is not used. Pixels the file
    // lacks are black; false for a bitmap that cannot take 32-bit pixels or an index outside the map.
    bool Decode(Pexl_Bitmap* bitmap) override;
    uint32_t GetFormat() const override;

private:
    // Where the colour map begins and how many bytes it takes.
    uint64_t MapStart() const;
    uint64_t MapBytes() const;
    // The colour map, packed for the writer's bitmap; false when the file does not hold it.
    bool ReadMap(const Rdec_PixelWriter& writer, uint32_t* map) const;

    Pexl_File* m_file = nullptr;
    uint8_t m_header[kHeaderBytes] = {};
};

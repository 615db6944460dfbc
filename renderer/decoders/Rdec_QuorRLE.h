#pragma once

#include "decoders/Rdec_ConvertingDecoder.h"

#include <cstddef>
#include <cstdint>

// The QUOR target's run-length image files (QUOR RLE): packets of one repeated value or of values one a
// pixel, over the image's pixels row by row and across row ends. A value is an index into the file's
// colour table (8-bit values) or a colour of its own (32-bit values). The renderer has no bitmaps of
// this coding, so the image is decoded into 32-bit pixels like the published formats.
class Rdec_QuorRLE : public Rdec_ConvertingDecoder {
public:
    static constexpr size_t kHeaderBytes = 24;

    ~Rdec_QuorRLE() override;

    // True for a file that starts with "QUOR_RLE" and version 1, with an alpha flag of 0 or 1, a size
    // within the decoders' limits, and either 8-bit values with a table of 1 to 255 colours that the file
    // holds or 32-bit values and no table.
    bool Open(Pexl_File* file) override;
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    // The value width: 8 or 32.
    uint32_t GetBitsPerPixel() const override;
    // The header's alpha flag.
    bool HasAlpha() const override;
    // Pixels through the bitmap's ColorFromARGB. A packet that runs past the image's last pixel is cut
    // there; pixels the file lacks are black. False for a bitmap that cannot take 32-bit pixels or an
    // index beyond the colour table.
    bool Decode(Pexl_Bitmap* bitmap) override;
    // 5: converted, not handed over as the renderer's own formats are.
    uint32_t GetFormat() const override;

private:
    uint32_t ColorCount() const;

    Pexl_File* m_file = nullptr;
    uint8_t m_header[kHeaderBytes] = {};
};

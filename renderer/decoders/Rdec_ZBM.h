#pragma once

#include "decoders/Rdec_DirectDecoder.h"

#include <cstddef>
#include <cstdint>

// ZBM files: RGB565 pixels after a 20-byte header, optionally followed by an A8 alpha plane; both become
// bitmaps as they are.
class Rdec_ZBM : public Rdec_DirectDecoder {
public:
    static constexpr size_t kHeaderBytes = 20;

    ~Rdec_ZBM() override;

    // True for a file of at least 20 bytes that starts with "ZBM" (the version byte is not checked).
    bool Open(Pexl_File* file) override;
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    uint32_t GetBitsPerPixel() const override;
    // False when the file is shorter than its pixels and alpha plane need. In memory the alpha plane lies
    // where the colour-size field says; read from a file it follows the width x height x 2 pixel bytes.
    bool CreateBitmaps(Pexl_Screen* screen, Pexl_ImageRecord* record) override;

private:
    uint8_t m_header[kHeaderBytes] = {};
};

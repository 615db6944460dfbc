#pragma once

#include "decoders/Rdec_ConvertingDecoder.h"

#include <cstdint>
#include <memory>

// JPEG images through libjpeg. The file is read in 4096-byte pieces; a file that ends early is finished
// with an end-of-image marker, so it decodes as far as its data go.
class Rdec_Jpeg : public Rdec_ConvertingDecoder {
public:
    Rdec_Jpeg();
    ~Rdec_Jpeg() override;

    // Reads the header; false (nothing left set up) for a file the library refuses, an empty file or an
    // image beyond the decoders' limits.
    bool Open(Pexl_File* file) override;
    // Destroys the library's decompression record.
    void Close() override;
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    // The number of colour components.
    uint32_t GetBitsPerPixel() const override;
    // Grey as grey x 0x010101 and colour as 0x00RRGGBB, row i of the image to row i of the bitmap; images
    // of other component counts become black. False after a library error.
    bool Decode(Pexl_Bitmap* bitmap) override;
    uint32_t GetFormat() const override;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

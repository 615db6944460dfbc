#pragma once

#include "decoders/Rdec_ConvertingDecoder.h"

#include <cstdint>
#include <memory>

// PNG images through libpng, read transformed so that every pixel comes out as the four bytes blue,
// green, red, alpha: an ARGB32 word. 16-bit samples keep their high byte; a gamma chunk is corrected
// for a screen gamma of 2.2.
class Rdec_Png : public Rdec_ConvertingDecoder {
public:
    Rdec_Png();
    ~Rdec_Png() override;

    // Checks the signature and reads the header; false (nothing left set up) for a file the library
    // refuses or an image beyond the decoders' limits.
    bool Open(Pexl_File* file) override;
    // Destroys the library's read records.
    void Close() override;
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    // The bit depth after the transformations.
    uint32_t GetBitsPerPixel() const override;
    // True after Open; after Decode, whether the bitmap found alpha in its pixels.
    bool HasAlpha() const override;
    // Reads the whole image into an ARGB32 bitmap and closes; what does not fit the bitmap is left out.
    // False after a library error.
    bool Decode(Pexl_Bitmap* bitmap) override;
    uint32_t GetFormat() const override;

    struct State;

private:
    std::unique_ptr<State> m_state;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_bitDepth = 0;
    bool m_alpha = true;
};

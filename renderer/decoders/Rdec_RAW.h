#pragma once

#include "decoders/Rdec_DirectDecoder.h"

#include <cstddef>
#include <cstdint>

// Raw pixel files ("RAW " header): the pixels of a renderer pixel type, optionally followed by an alpha
// plane, become bitmaps as they are; 8-bit grey is widened to RGB565 on the way.
class Rdec_RAW : public Rdec_DirectDecoder {
public:
    static constexpr size_t kHeaderBytes = 20;
    // Grey bytes, turned into RGB565.
    static constexpr uint32_t kGreyFormat = 0x1000002;

    ~Rdec_RAW() override;

    // True for a file of at least 20 bytes that starts with "RAW ".
    bool Open(Pexl_File* file) override;
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    // Bytes per pixel of the colour format x 8.
    uint32_t GetBitsPerPixel() const override;
    // False for an unknown colour format or a file shorter than its pixels (and alpha plane) need.
    bool CreateBitmaps(Pexl_Screen* screen, Pexl_ImageRecord* record) override;

    // The pixel type stored under a format code; 0 for a code that names none.
    static uint32_t PixelTypeOf(uint32_t formatCode);

private:
    uint8_t m_header[kHeaderBytes] = {};
};

#pragma once

#include "decoders/Rdec_Decoder.h"

#include <cstddef>
#include <cstdint>

class Rdec_PixelBlock;

// The common part of the decoders of the renderer's own formats (RLE, RAW, ZBM): their files already hold
// pixels of a renderer pixel type, so they only make bitmaps over them and never convert.
class Rdec_DirectDecoder : public Rdec_Decoder {
public:
    void Close() override;
    bool HasAlpha() const override;
    // False: these pixels are handed over by CreateBitmaps or not at all, so a file that CreateBitmaps
    // refused cannot come back from the converting path as an empty image.
    bool Decode(Pexl_Bitmap* bitmap) override;
    uint32_t GetFormat() const override;

protected:
    // Reads the first `count` header bytes into `header` (cleared first) and checks that they begin with
    // the magic; false when the file is shorter or the magic differs. The file is kept for CreateBitmaps
    // only when this succeeds.
    bool ReadHeader(Pexl_File* file, uint8_t* header, size_t count, const char* magic);
    // Makes the colour bitmap over `color` (locked and unlocked once, so a family with an alpha channel
    // learns whether its pixels use it) and, when there is one, the alpha bitmap over `alpha`, into the
    // record. False, the record untouched, when there is no colour bitmap.
    static bool HandOver(Pexl_Screen* screen, Pexl_ImageRecord* record, Rdec_PixelBlock& color,
        uint32_t colorType, Rdec_PixelBlock& alpha, uint32_t alphaType, uint32_t width, uint32_t height);

    // The file of the last Open that took it; null after one that did not.
    Pexl_File* m_file = nullptr;
};

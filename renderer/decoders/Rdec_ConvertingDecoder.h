#pragma once

#include "decoders/Rdec_Decoder.h"

// The common part of the decoders that convert a published format into 32-bit pixels (JPEG, PNG, BMP,
// TGA): they make no bitmaps of their own, and unless a decoder says otherwise its image has no alpha
// and closing releases nothing.
class Rdec_ConvertingDecoder : public Rdec_Decoder {
public:
    void Close() override;
    bool HasAlpha() const override;
    // False: the loader makes the bitmaps and has them decoded into.
    bool CreateBitmaps(Pexl_Screen* screen, Pexl_ImageRecord* record) override;
};

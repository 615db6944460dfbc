#pragma once

#include "core/Pexl_Base.h"

#include <cstdint>

class Pexl_Bitmap;
class Pexl_File;
class Pexl_Screen;
struct Pexl_ImageRecord;

// What every image decoder offers the image loader. Per file: Open, then the size and alpha queries,
// then Decode (the decoders that convert into 32-bit pixels) or CreateBitmaps (the decoders of the
// renderer's own formats, which hand the file's pixels over unconverted), then Close. A decoder holds the
// file it was opened on without owning it; a second Open replaces the first.
class Rdec_Decoder : public Pexl_Base {
public:
    // Reads and checks the header; true when this decoder takes the file.
    virtual bool Open(Pexl_File* file) = 0;
    // Releases what Open set up in a library.
    virtual void Close() = 0;
    virtual uint32_t GetWidth() const = 0;
    virtual uint32_t GetHeight() const = 0;
    virtual uint32_t GetBitsPerPixel() const = 0;
    // Whether the decoded image carries alpha.
    virtual bool HasAlpha() const = 0;
    // Writes the image into a 32-bit bitmap (RGB32 or ARGB32), locking it meanwhile; what does not fit
    // the bitmap is left out. True on success.
    virtual bool Decode(Pexl_Bitmap* bitmap) = 0;
    // 0 JPEG, 1 PNG, 2 BMP, 3 TGA, 4 the renderer's own formats.
    virtual uint32_t GetFormat() const = 0;
    // Makes the record's bitmaps straight from the file's data through the screen; true when the colour
    // bitmap exists.
    virtual bool CreateBitmaps(Pexl_Screen* screen, Pexl_ImageRecord* record) = 0;
};

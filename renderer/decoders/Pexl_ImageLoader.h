#pragma once

#include <cstdint>

class Pexl_Bitmap;
class Pexl_File;
class Pexl_Screen;
class Rdec_Decoder;
struct Pexl_ImageRecord;

// Flags of the image loading calls. The upper 16 bits are passed on to the scaling blits (0x40000
// filtered scaling).
struct Pexl_LoadFlags {
    // Dither the decoded colours to 5 bits a channel before they are converted.
    static constexpr uint32_t Dither = 0x1;
    // Decode at the colour bitmap's size instead of the image's.
    static constexpr uint32_t DecodeAtTargetSize = 0x2;
    static constexpr uint32_t BlitFlagMask = 0xFFFF0000;
};

// Turns an image file into bitmaps of the screen: the renderer's own formats are first offered to their
// decoders' direct path, and a file that one of them opens ends there (what its CreateBitmaps refuses is
// refused); any other image is decoded through Pexl_DecodeImage into a colour bitmap of colorType and,
// for an image with alpha and alphaType 5 (A8), an alpha bitmap. Width and height 0 mean the image's own
// size. The result is that of the path taken; false without a record. The decoders must have been created
// (Pexl_CreateDecoders).
bool Pexl_LoadImage(Pexl_File* file, Pexl_Screen* screen, Pexl_ImageRecord* record, uint32_t colorType,
    uint32_t alphaType, uint32_t width, uint32_t height, uint32_t flags);

// Decodes the file into new bitmaps, handing out those asked for. False, with no bitmap left behind,
// when no decoder takes the file, the decoder is one of the renderer's own formats (they never convert)
// or decoding fails. When the colour bitmap cannot be made (also: a size beyond the decoders' limit, or
// no pixel block) the result is true with both bitmaps null (a caller treats a missing colour bitmap as
// a failed load). An alpha bitmap is kept only for an image whose pixels carry alpha.
bool Pexl_DecodeImage(Pexl_File* file, Pexl_Screen* screen, Pexl_Bitmap** colorBitmap, Pexl_Bitmap** alphaBitmap,
    uint32_t colorType, uint32_t alphaType, uint32_t width, uint32_t height, uint32_t flags);

// Decodes the file through a temporary ARGB32 bitmap and writes it into the given bitmaps (either may
// be null): copied when the sizes match, else scaled. With a null decoder one is found (and closed
// again) here. False for the renderer's own formats and for a temporary size beyond the decoders' limit.
bool Pexl_DecodeInto(Pexl_File* file, Pexl_Screen* screen, Pexl_Bitmap* colorBitmap, Pexl_Bitmap* alphaBitmap,
    uint32_t flags, Rdec_Decoder* decoder);

// Ordered dither of a 32-bit bitmap towards 5 bits a channel: each channel moves by the 2 x 2 pattern
// (4, -1 / -4, 1), loses its low three bits and is kept within 0..255; the alpha byte becomes 0.
void Pexl_Dither555(Pexl_Bitmap* bitmap);

/*
 * Turns an opened image file into screen bitmaps by one of two paths. The direct path lets a
 * decoder build the bitmaps itself; the converting path decodes into a temporary ARGB32 bitmap,
 * optionally dithers it, splits off the alpha and then copies or scales the result into the
 * destinations. Pexl_DecodeImage creates the destinations and leaves the filling to
 * Pexl_DecodeInto, which can also be called alone with existing bitmaps. Whichever call finds the
 * decoder closes it on the converting path, and new bitmaps belong to smart pointers until they
 * are handed out.
 */
#include "decoders/Pexl_ImageLoader.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_File.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Rdec_Decoder.h"
#include "decoders/Rdec_Limits.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Rdec_Decoder::GetFormat of the RLE, RAW and ZBM decoders.
constexpr uint32_t kOwnFormats = 4;

// Bitmaps are given back through Release and not through delete, so the owning pointer needs its
// own deleter.
struct ReleaseBitmap {
    void operator()(Pexl_Bitmap* bitmap) const { bitmap->Release(); }
};
using OwnedBitmap = std::unique_ptr<Pexl_Bitmap, ReleaseBitmap>;

// Closes a decoder on every way out of the call that opened it.
class CloseOnExit {
public:
    explicit CloseOnExit(Rdec_Decoder* decoder)
        : m_decoder(decoder)
    {
    }
    ~CloseOnExit()
    {
        // A null decoder makes the guard do nothing, which Pexl_DecodeInto uses when its caller
        // opened the decoder and will close it.
        if (m_decoder != nullptr) {
            m_decoder->Close();
        }
    }
    CloseOnExit(const CloseOnExit&) = delete;
    CloseOnExit& operator=(const CloseOnExit&) = delete;

private:
    Rdec_Decoder* m_decoder;
};

// The renderer's own formats hand their pixels over unconverted or not at all (Decode refuses them),
// so the converting path never makes bitmaps for them.
bool Converts(const Rdec_Decoder& decoder)
{
    return decoder.GetFormat() != kOwnFormats;
}

// New library memory is not initialised; an image that a blit leaves partly unwritten shows black,
// never what the memory held before.
void ClearPixels(Pexl_Bitmap* bitmap)
{
    const uint32_t bytes = Pexl_PixelType::BytesPerPixel(bitmap->GetPixelType());
    if (bitmap->GetPixels() == nullptr || bytes == 0) {
        return;
    }
    // Rows are cleared one at a time because the stride may be larger than the visible width;
    // bytes between the end of a row and the next one are not touched.
    for (uint32_t y = 0; y < bitmap->GetHeight(); ++y) {
        std::memset(bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride(), 0,
            static_cast<size_t>(bitmap->GetWidth()) * bytes);
    }
}

uint32_t* Row32(Pexl_Bitmap* bitmap, uint32_t y)
{
    return reinterpret_cast<uint32_t*>(bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride());
}

bool SameSize(const Pexl_Bitmap* a, const Pexl_Bitmap* b)
{
    return a->GetWidth() == b->GetWidth() && a->GetHeight() == b->GetHeight();
}

// Copies the source into the destination when the sizes match, else scales it to the target size.
void WriteInto(Pexl_Bitmap* destination, Pexl_Bitmap* source, uint32_t targetWidth, uint32_t targetHeight,
    uint32_t blitFlags)
{
    const auto width = static_cast<int32_t>(source->GetWidth());
    const auto height = static_cast<int32_t>(source->GetHeight());
    // The copy is chosen by comparing the two bitmaps themselves; the target size counts only when
    // scaling. An alpha bitmap is thus scaled to the size of the colour bitmap when both are
    // given, so the two should have equal sizes.
    if (SameSize(destination, source)) {
        destination->Blit(source, width, height, 0, 0, 0, 0, Pexl_DrawFlags::Preclipped, 255, 0);
    } else {
        destination->StretchBlit(source, width, height, 0, 0, static_cast<int32_t>(targetWidth),
            static_cast<int32_t>(targetHeight), 0, 0, blitFlags, 255, 0);
    }
}

} // namespace

bool Pexl_LoadImage(Pexl_File* file, Pexl_Screen* screen, Pexl_ImageRecord* record, uint32_t colorType,
    uint32_t alphaType, uint32_t width, uint32_t height, uint32_t flags)
{
    if (record == nullptr) {
        return false;
    }
    // Only these three entries have the direct path. The QUOR run-length decoder is not among them
    // and is reached through the search in Pexl_DecodeImage.
    for (uint32_t entry : {Pexl_DecoderRegistry::Rle, Pexl_DecoderRegistry::Raw, Pexl_DecoderRegistry::Zbm}) {
        Rdec_Decoder* decoder = Pexl_DecoderRegistry::Get(entry);
        if (decoder != nullptr && file != nullptr && file->Rewind() && decoder->Open(file)) {
            // The magic names this format, so what CreateBitmaps refuses is refused for good: the
            // converting path would only find this decoder again.
            return decoder->CreateBitmaps(screen, record);
        }
    }
    // With an alphaType other than A8 no alpha is asked for, and the record's alphaBitmap keeps
    // the value it had before the call.
    return Pexl_DecodeImage(file, screen, &record->colorBitmap,
        alphaType == Pexl_PixelType::A8 ? &record->alphaBitmap : nullptr, colorType, alphaType, width, height,
        flags);
}

bool Pexl_DecodeImage(Pexl_File* file, Pexl_Screen* screen, Pexl_Bitmap** colorBitmap, Pexl_Bitmap** alphaBitmap,
    uint32_t colorType, uint32_t alphaType, uint32_t width, uint32_t height, uint32_t flags)
{
    if ((colorBitmap == nullptr && alphaBitmap == nullptr) || screen == nullptr) {
        return false;
    }
    Rdec_Decoder* decoder = Pexl_FindDecoder(file);
    if (decoder == nullptr) {
        return false;
    }
    CloseOnExit closer(decoder);
    // Writes only the pointers the caller asked for. The returns above leave the caller's pointers
    // as they were; every return below goes through here first, so from this point they hold
    // either null or a finished bitmap.
    const auto handOut = [colorBitmap, alphaBitmap](Pexl_Bitmap* color, Pexl_Bitmap* alpha) {
        if (colorBitmap != nullptr) {
            *colorBitmap = color;
        }
        if (alphaBitmap != nullptr) {
            *alphaBitmap = alpha;
        }
    };
    if (!Converts(*decoder)) {
        handOut(nullptr, nullptr);
        return false;
    }
    // Each side falls back on its own, without keeping proportions: for a 400 x 300 image, a
    // request of 200 x 0 gives 200 x 300.
    width = width != 0 ? width : decoder->GetWidth();
    height = height != 0 ? height : decoder->GetHeight();
    // A requested size is held to the decoders' limit too; beyond it no bitmap can be made.
    if (!Rdec_Limits::Accepts(width, height)) {
        handOut(nullptr, nullptr);
        return true;
    }

    // A bitmap whose pixel block could not be made counts as not made.
    const auto create = [screen, width, height](uint32_t type) {
        // The size was captured by value after the fallback and the limit check, so both bitmaps
        // get the same final size.
        OwnedBitmap bitmap(screen->CreateBitmap(type, width, height, 0, nullptr));
        if (bitmap != nullptr && bitmap->GetPixels() == nullptr) {
            bitmap.reset();
        }
        return bitmap;
    };
    OwnedBitmap color;
    if (colorBitmap != nullptr) {
        color = create(colorType);
        if (color == nullptr) {
            handOut(nullptr, nullptr);
            return true;
        }
    }
    // Without an alpha bitmap the image still decodes, only without its alpha.
    OwnedBitmap alpha;
    // The decoder is already open, so this answer is its first estimate for this file; it is asked
    // again after decoding.
    if (alphaBitmap != nullptr && decoder->HasAlpha()) {
        alpha = create(alphaType);
    }
    for (Pexl_Bitmap* bitmap : {color.get(), alpha.get()}) {
        if (bitmap != nullptr) {
            bitmap->Lock();
            ClearPixels(bitmap);
        }
    }
    // Handing over the open decoder keeps Pexl_DecodeInto from closing it, so HasAlpha can still
    // be asked below.
    if (!Pexl_DecodeInto(file, screen, color.get(), alpha.get(), flags, decoder)) {
        handOut(nullptr, nullptr);
        return false;
    }
    // If the decoder reports no alpha after decoding, the alpha bitmap was not written and still
    // holds the zeros from ClearPixels. Handing it out would make the whole image look
    // transparent, so it is dropped.
    if (alpha != nullptr && !decoder->HasAlpha()) {
        alpha.reset();
    }
    for (Pexl_Bitmap* bitmap : {color.get(), alpha.get()}) {
        if (bitmap != nullptr) {
            bitmap->Unlock(0, 0, 0, 0);
        }
    }
    // Ownership passes to the caller here. A bitmap that was not asked for was not created either,
    // so release cannot lose one.
    handOut(color.release(), alpha.release());
    return true;
}

bool Pexl_DecodeInto(Pexl_File* file, Pexl_Screen* screen, Pexl_Bitmap* colorBitmap, Pexl_Bitmap* alphaBitmap,
    uint32_t flags, Rdec_Decoder* decoder)
{
    if (screen == nullptr) {
        return false;
    }
    const bool foundHere = decoder == nullptr;
    if (foundHere) {
        decoder = Pexl_FindDecoder(file);
        if (decoder == nullptr) {
            return false;
        }
    }
    // Closes only a decoder found in this call; one passed in stays open for its caller.
    CloseOnExit closer(foundHere ? decoder : nullptr);
    if (!Converts(*decoder)) {
        return false;
    }

    // The colour bitmap decides the target size and the alpha bitmap only stands in for it. With
    // neither, the image is decoded at its own size and written nowhere.
    Pexl_Bitmap* target = colorBitmap != nullptr ? colorBitmap : alphaBitmap;
    const bool atTarget = (flags & Pexl_LoadFlags::DecodeAtTargetSize) != 0 && target != nullptr;
    // With DecodeAtTargetSize the temporary bitmap already has the target's size, so the later
    // write into that target is a copy and no scaling blit is needed.
    const uint32_t width = atTarget ? target->GetWidth() : decoder->GetWidth();
    const uint32_t height = atTarget ? target->GetHeight() : decoder->GetHeight();
    if (!Rdec_Limits::Accepts(width, height)) {
        return false;
    }
    OwnedBitmap image(screen->CreateBitmap(Pexl_PixelType::ARGB32, width, height, 0, nullptr));
    if (image == nullptr || image->GetPixels() == nullptr) {
        return false;
    }
    // Must come before Decode, so that pixels the decoder leaves out are zero and not old memory.
    ClearPixels(image.get());
    if (!decoder->Decode(image.get())) {
        return false;
    }
    if ((flags & Pexl_LoadFlags::Dither) != 0) {
        Pexl_Dither555(image.get());
    }

    const uint32_t targetWidth = target != nullptr ? target->GetWidth() : width;
    const uint32_t targetHeight = target != nullptr ? target->GetHeight() : height;
    // Keeps only the upper half of the load flags: 0x40001 passes on 0x40000, and the Dither bit
    // does not reach the blit.
    const uint32_t blitFlags = Pexl_DrawFlags::Preclipped | (flags & Pexl_LoadFlags::BlitFlagMask);
    // Read after Decode on purpose, so that it matches the check Pexl_DecodeImage makes
    // afterwards.
    const bool imageAlpha = decoder->HasAlpha();
    if (alphaBitmap != nullptr && imageAlpha) {
        OwnedBitmap plane(screen->CreateBitmap(Pexl_PixelType::A8, width, height, 0, nullptr));
        if (plane != nullptr && plane->GetPixels() != nullptr) {
            for (uint32_t y = 0; y < height; ++y) {
                const uint32_t* in = Row32(image.get(), y);
                uint8_t* out = plane->GetPixels() + static_cast<size_t>(y) * plane->GetStride();
                for (uint32_t x = 0; x < width; ++x) {
                    // The top byte of an ARGB32 pixel is its alpha: 0x80FF0000 gives 0x80.
                    out[x] = static_cast<uint8_t>(in[x] >> 24);
                }
            }
            WriteInto(alphaBitmap, plane.get(), targetWidth, targetHeight, blitFlags);
        }
    } else if (imageAlpha && colorBitmap != nullptr && colorBitmap->GetPixelType() != Pexl_PixelType::ARGB32) {
        // The alpha would otherwise reach a colour bitmap that has no use for it.
        for (uint32_t y = 0; y < height; ++y) {
            uint32_t* row = Row32(image.get(), y);
            for (uint32_t x = 0; x < width; ++x) {
                row[x] &= 0x00FFFFFF;
            }
        }
    }
    if (colorBitmap != nullptr) {
        WriteInto(colorBitmap, image.get(), targetWidth, targetHeight, blitFlags);
    }
    return true;
}

void Pexl_Dither555(Pexl_Bitmap* bitmap)
{
    // Row32 treats each pixel as one 32-bit word, so bitmaps of other pixel sizes are left
    // unchanged.
    if (bitmap == nullptr || bitmap->GetPixels() == nullptr ||
        Pexl_PixelType::BytesPerPixel(bitmap->GetPixelType()) != 4) {
        return;
    }
    // Indexed by the parity of y and x: an even row uses 4 and -1, an odd row -4 and 1.
    static constexpr int32_t kPattern[4] = {4, -1, -4, 1};
    const auto channel = [](uint32_t pixel, uint32_t shift, int32_t offset) {
        // Signed arithmetic is needed because the sum can fall below zero: 2 - 4 = -2 is masked to
        // -8 and clamped to 0. At the top, 255 + 4 = 259 is masked to 256 and clamped to 255, so
        // full brightness is kept. In between, 100 becomes 104 with offset 4 and 96 with offset
        // -4.
        const int32_t moved = (static_cast<int32_t>((pixel >> shift) & 0xFF) + offset) & ~7;
        return static_cast<uint32_t>(std::clamp(moved, 0, 255)) << shift;
    };
    for (uint32_t y = 0; y < bitmap->GetHeight(); ++y) {
        uint32_t* row = Row32(bitmap, y);
        for (uint32_t x = 0; x < bitmap->GetWidth(); ++x) {
            const int32_t d = kPattern[(y % 2) * 2 + (x % 2)];
            row[x] = channel(row[x], 16, d) | channel(row[x], 8, d) | channel(row[x], 0, d);
        }
    }
}

/*
 * Reads and checks a file's header, then turns pixel blocks into the bitmaps of an image record. A
 * successful header read leaves the file in m_file for the bitmap step; the converting path is
 * refused.
 */
#include "decoders/Rdec_DirectDecoder.h"

#include "core/Pexl_Bitmap.h"
#include "decoders/Pexl_File.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Rdec_PixelBlock.h"

#include <cstring>

void Rdec_DirectDecoder::Close()
{
}

bool Rdec_DirectDecoder::HasAlpha() const
{
    return false;
}

bool Rdec_DirectDecoder::Decode(Pexl_Bitmap*)
{
    return false;
}

uint32_t Rdec_DirectDecoder::GetFormat() const
{
    return 4;
}

bool Rdec_DirectDecoder::ReadHeader(Pexl_File* file, uint8_t* header, size_t count, const char* magic)
{
    std::memset(header, 0, count);
    // The count must be at least the magic's length, since the comparison reads that many bytes of
    // the header.
    const bool taken = file != nullptr && file->Rewind() && file->ReadExactly(header, count) &&
        std::memcmp(header, magic, std::strlen(magic)) == 0;
    m_file = taken ? file : nullptr;
    return taken;
}

bool Rdec_DirectDecoder::HandOver(Pexl_Screen* screen, Pexl_ImageRecord* record, Rdec_PixelBlock& color,
    uint32_t colorType, Rdec_PixelBlock& alpha, uint32_t alphaType, uint32_t width, uint32_t height)
{
    Pexl_Bitmap* colorBitmap = color.MakeBitmap(screen, colorType, width, height);
    if (colorBitmap == nullptr) {
        return false;
    }
    colorBitmap->Lock();
    colorBitmap->Unlock(0, 0, 0, 0);
    record->colorBitmap = colorBitmap;
    // Null when there is no alpha block; the hand-over still counts as done.
    record->alphaBitmap = alpha.MakeBitmap(screen, alphaType, width, height);
    return true;
}

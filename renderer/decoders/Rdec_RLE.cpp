/*
 * Hands a run-length coded file to the renderer still coded, after proving that a decoder can walk
 * it without leaving the block. Open keeps the header for the getters; CreateBitmaps then uses the
 * file's memory directly or reads the whole file into a copy. Either way IsSound checks the header
 * fields of that block and lets RunCheck walk its runs before a bitmap is made. The header stays
 * part of the block, because the run offset counts from the block's start.
 */
#include "decoders/Rdec_RLE.h"

#include "core/Pexl_PixelType.h"
#include "decoders/Pexl_File.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Rdec_Limits.h"
#include "decoders/Rdec_PixelBlock.h"
#include "families/rle/Pexl_RunLengthLayout.h"
#include "pixel/Pexl_LittleEndian.h"

#include <algorithm>

namespace {

constexpr uint64_t kMaxColors = 65535;
// Two zero run codes of either width: the end of the image.
constexpr uint64_t kEndCodeBytes = 4;

uint32_t Field(const uint8_t* block, size_t offset)
{
    return Pexl_LittleEndian::Read32(block + offset);
}

// Walks the run codes as the blits will, checking every element against the block's end and every
// colour index against the table.
class RunCheck {
public:
    RunCheck(const uint8_t* block, uint64_t size, uint64_t elementBytes, uint64_t colors)
        : m_block(block)
        , m_size(size)
        , m_element(elementBytes)
        , m_colors(colors)
    {
    }

    // Elements come in pairs. A non-zero first element repeats the colour index in the second; a
    // zero first element makes the second a count of single indices that follow. With 8-bit codes
    // and 5 pixels to cover, 3 7 0 2 1 4 is three pixels of index 7, then indices 1 and 4, leaving
    // 5, 2 and 0 pixels. Each pass covers at least one pixel or returns, so the walk ends.
    bool Covers(uint64_t position, uint64_t pixels) const
    {
        while (pixels > 0) {
            uint64_t code = 0;
            uint64_t next = 0;
            if (!Element(position, code) || !Element(position + m_element, next)) {
                return false;
            }
            position += 2 * m_element;
            if (code != 0) {
                if (next >= m_colors) {
                    return false;
                }
                // A run may be longer than what is left; without the minimum the unsigned count
                // would wrap and the walk would go on.
                pixels -= std::min(code, pixels);
                continue;
            }
            if (next == 0) {
                // An end code before the image is covered: the blits stop there.
                return true;
            }
            // All the indices of the packet are checked, even those past the last pixel needed.
            // They follow one another without padding, also for an odd count.
            for (uint64_t i = 0; i < next; ++i, position += m_element) {
                uint64_t index = 0;
                if (!Element(position, index) || index >= m_colors) {
                    return false;
                }
            }
            pixels -= std::min(next, pixels);
        }
        return true;
    }

private:
    bool Element(uint64_t position, uint64_t& value) const
    {
        // Testing the position first keeps the subtraction from wrapping, and no sum is formed
        // that could overflow.
        if (position > m_size || m_size - position < m_element) {
            return false;
        }
        const uint8_t* bytes = m_block + position;
        value = m_element == 1 ? bytes[0] : Pexl_LittleEndian::Read16(bytes);
        return true;
    }

    const uint8_t* m_block;
    uint64_t m_size;
    uint64_t m_element;
    uint64_t m_colors;
};

} // namespace

Rdec_RLE::~Rdec_RLE() = default;

bool Rdec_RLE::Open(Pexl_File* file)
{
    return ReadHeader(file, m_header, kHeaderBytes, "Pexl_RLE");
}

uint32_t Rdec_RLE::GetWidth() const
{
    return Field(m_header, Pexl_RunLengthLayout::kWidth);
}

uint32_t Rdec_RLE::GetHeight() const
{
    return Field(m_header, Pexl_RunLengthLayout::kHeight);
}

uint32_t Rdec_RLE::GetBitsPerPixel() const
{
    const uint8_t* widths = m_header + Pexl_RunLengthLayout::kChannelWidths;
    return static_cast<uint32_t>(widths[0]) + widths[1] + widths[2] + widths[3];
}

bool Rdec_RLE::CreateBitmaps(Pexl_Screen* screen, Pexl_ImageRecord* record)
{
    const uint8_t codeWidth = m_header[Pexl_RunLengthLayout::kCodeWidth];
    if (screen == nullptr || record == nullptr || m_file == nullptr || (codeWidth != 8 && codeWidth != 16)) {
        return false;
    }
    const uint32_t pixelType = codeWidth == 8 ? Pexl_PixelType::RGB32RLE8 : Pexl_PixelType::RGB32RLE16;
    const uint64_t size = m_file->GetSize();
    Rdec_PixelBlock block;
    if (const uint8_t* data = m_file->GetData(); data != nullptr) {
        if (!IsSound(data, size)) {
            return false;
        }
        block = Rdec_PixelBlock::InPlace(data);
    } else {
        // The copy ends with an end code of its own, so even a walk that runs past the last run stops
        // inside the block.
        block = Rdec_PixelBlock::Allocate(size + kEndCodeBytes);
        // IsSound gets the size without the added end code, so the file's own bytes have to pass
        // the check by themselves.
        if (block.IsEmpty() || !m_file->Rewind() || !m_file->ReadExactly(block.GetBytes(), size) ||
            !IsSound(block.GetBytes(), size)) {
            return false;
        }
    }
    Pexl_Bitmap* bitmap = block.MakeBitmap(screen, pixelType, GetWidth(), GetHeight());
    if (bitmap == nullptr) {
        return false;
    }
    // The record is written only here, so a failed call leaves it as it was.
    record->colorBitmap = bitmap;
    record->alphaBitmap = nullptr;
    return true;
}

bool Rdec_RLE::IsSound(const uint8_t* block, uint64_t size)
{
    if (block == nullptr || size < Pexl_RunLengthLayout::kHeaderSize) {
        return false;
    }
    const uint8_t codeWidth = block[Pexl_RunLengthLayout::kCodeWidth];
    const uint64_t width = Field(block, Pexl_RunLengthLayout::kWidth);
    const uint64_t height = Field(block, Pexl_RunLengthLayout::kHeight);
    const uint64_t colors = Field(block, Pexl_RunLengthLayout::kColorCount);
    const uint64_t runs = Field(block, Pexl_RunLengthLayout::kRunOffset);
    // The runs have to start behind the whole table of four-byte colours and not beyond the block.
    // The 64-bit fields keep colors * 4 from overflowing, and a bad code width is refused before
    // it becomes an element size.
    if ((codeWidth != 8 && codeWidth != 16) || !Rdec_Limits::Accepts(width, height) || colors == 0 ||
        colors > kMaxColors || runs < Pexl_RunLengthLayout::kColorTable + colors * 4 || runs > size) {
        return false;
    }
    return RunCheck(block, size, codeWidth / 8, colors).Covers(runs, width * height);
}

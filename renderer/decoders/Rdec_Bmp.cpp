/*
 * Reads uncompressed BMP images of 8, 16, 24 or 32 bits a pixel. Open reads and checks the headers
 * and keeps their fields in members; Decode relies on those checks, seeks to the palette and
 * pixels from the stored offsets and turns each stored pixel into a colour through the pixel
 * writer. Open must therefore have succeeded before Decode, and the file must stay alive until
 * then.
 */
#include "decoders/Rdec_Bmp.h"

#include "decoders/Pexl_File.h"
#include "decoders/Rdec_Limits.h"
#include "decoders/Rdec_PixelWriter.h"
#include "decoders/Rdec_RowReader.h"
#include "pixel/Pexl_LittleEndian.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The fields Open reads add up to exactly 40 bytes; a shorter header would make it take palette or
// pixel bytes for fields.
constexpr uint32_t kMinInfoHeader = 40;
constexpr uint32_t kPaletteEntries = 256;
constexpr size_t kPixelOffsetField = 10;

} // namespace

Rdec_Bmp::~Rdec_Bmp() = default;

bool Rdec_Bmp::Open(Pexl_File* file)
{
    m_file = file;
    if (file == nullptr || !file->Rewind() || !file->ReadExactly(m_fileHeader, kFileHeaderBytes)) {
        return false;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    // The reads follow the order of the fields in the file and stop at the first that fails, so
    // their order must not change.
    const bool complete = file->Read32(m_headerSize) && file->Read32(width) && file->Read32(height) &&
        file->Read16(m_planes) && file->Read16(m_bitCount) && file->Read32(m_compression) &&
        file->Read32(m_imageSize) && file->Read32(m_resolutionX) && file->Read32(m_resolutionY) &&
        file->Read32(m_colorsUsed) && file->Read32(m_colorsImportant);
    // Both sizes are signed in the file: a height of 0xFFFFFF9C is -100, meaning 100 rows stored
    // top down.
    m_width = static_cast<int32_t>(width);
    m_height = static_cast<int32_t>(height);
    if (!complete || m_fileHeader[0] != 'B' || m_fileHeader[1] != 'M' || m_compression != 0 || m_planes != 1 ||
        (m_bitCount != 8 && m_bitCount != 16 && m_bitCount != 24 && m_bitCount != 32)) {
        return false;
    }
    // The pixels must start behind both headers and not beyond the file's end. ReadPalette depends
    // on the lower bound when it subtracts.
    const uint64_t pixelOffset = Pexl_LittleEndian::Read32(m_fileHeader + kPixelOffsetField);
    return m_headerSize >= kMinInfoHeader && m_width > 0 &&
        Rdec_Limits::Accepts(static_cast<uint64_t>(m_width), GetHeight()) &&
        pixelOffset >= kFileHeaderBytes + static_cast<uint64_t>(m_headerSize) && pixelOffset <= file->GetSize();
}

uint32_t Rdec_Bmp::GetWidth() const
{
    return static_cast<uint32_t>(m_width);
}

uint32_t Rdec_Bmp::GetHeight() const
{
    // Widened to 64 bits first, because the smallest 32-bit value has no positive counterpart in
    // 32 bits.
    return static_cast<uint32_t>(std::llabs(static_cast<int64_t>(m_height)));
}

uint32_t Rdec_Bmp::GetBitsPerPixel() const
{
    return m_bitCount;
}

uint32_t Rdec_Bmp::ReadPalette(const Rdec_PixelWriter& writer, uint32_t* palette)
{
    // The palette follows the info header, whatever its size, and ends where the pixels begin.
    const uint64_t start = kFileHeaderBytes + static_cast<uint64_t>(m_headerSize);
    const uint64_t pixelOffset = Pexl_LittleEndian::Read32(m_fileHeader + kPixelOffsetField);
    // The gap between headers and pixels limits the palette: with 14 + 40 header bytes and pixels
    // at 1078, (1078 - 54) / 4 = 256 entries fit.
    const uint64_t room = (pixelOffset - start) / 4;
    const uint64_t stated = m_colorsUsed != 0 ? m_colorsUsed : kPaletteEntries;
    // The smallest of the three limits also keeps the read inside the entries buffer, whatever
    // number the file states.
    const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>({room, stated, kPaletteEntries}));
    uint8_t entries[kPaletteEntries * 4] = {};
    if (!m_file->Seek(static_cast<int64_t>(start), Pexl_File::FromStart) ||
        !m_file->ReadExactly(entries, static_cast<size_t>(count) * 4)) {
        return 0;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = entries + i * 4;
        // Palette entries are stored as blue, green, red and an unused byte.
        palette[i] = writer.Color(entry[2], entry[1], entry[0]);
    }
    return count;
}

bool Rdec_Bmp::Decode(Pexl_Bitmap* bitmap)
{
    Rdec_PixelWriter writer(bitmap);
    if (!writer.IsValid() || m_file == nullptr) {
        return false;
    }
    uint32_t palette[kPaletteEntries] = {};
    const uint32_t colors = m_bitCount == 8 ? ReadPalette(writer, palette) : 0;
    const uint32_t width = GetWidth();
    const uint32_t height = GetHeight();
    const uint32_t bytesPerPixel = m_bitCount / 8u;
    // Rows are padded to whole 32-bit words.
    const size_t rowLength = ((static_cast<size_t>(width) * m_bitCount + 31) / 32) * 4;
    // With 24 bits and a width of 3, a row takes (72 + 31) / 32 = 3 words, so 12 bytes for 9 bytes
    // of pixels.
    Rdec_RowReader rows(*m_file, Pexl_LittleEndian::Read32(m_fileHeader + kPixelOffsetField), rowLength);
    // A positive height means the rows are stored from the bottom up.
    return rows.Walk(writer, width, height, bytesPerPixel, m_height > 0,
        [this, &writer, &palette, colors](const uint8_t* p, uint32_t& color) {
            if (m_bitCount == 8) {
                // Any byte is a valid index into the 256 entries, but one at or beyond the number
                // read is reported as false; after a failed palette read that holds for every
                // pixel.
                color = palette[p[0]];
                return p[0] < colors;
            }
            if (m_bitCount == 16) {
                const uint16_t v = Pexl_LittleEndian::Read16(p);
                // Red, green and blue take five bits each, from bit 10, 5 and 0 upwards.
                color = writer.Color(Rdec_Widen5(v >> 10), Rdec_Widen5(v >> 5), Rdec_Widen5(v));
            } else {
                // Serves 24 and 32 bits alike; the fourth byte of a 32-bit pixel is ignored.
                color = writer.Color(p[2], p[1], p[0]);
            }
            return true;
        });
}

uint32_t Rdec_Bmp::GetFormat() const
{
    return 2;
}

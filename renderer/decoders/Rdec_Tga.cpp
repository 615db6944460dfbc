/*
 * Decodes uncompressed TGA pixels into a 32-bit bitmap. Open reads the header and accepts only the
 * variants that Decode can handle, so Decode relies on an Open that returned true. Decode packs
 * the colour map for the target bitmap first, then lets Rdec_RowReader walk the rows while a
 * lambda turns each pixel into a packed colour. The parts of the file follow one another as
 * header, ID field, colour map and pixels, and their positions are computed from m_header.
 */
#include "decoders/Rdec_Tga.h"

#include "decoders/Pexl_File.h"
#include "decoders/Rdec_Limits.h"
#include "decoders/Rdec_PixelWriter.h"
#include "decoders/Rdec_RowReader.h"
#include "pixel/Pexl_LittleEndian.h"

#include <vector>

namespace {

constexpr size_t kIdLength = 0;
constexpr size_t kMapType = 1;
constexpr size_t kImageType = 2;
constexpr size_t kMapFirst = 3;
constexpr size_t kMapLength = 5;
constexpr size_t kMapEntrySize = 7;
constexpr size_t kWidth = 12;
constexpr size_t kHeight = 14;
constexpr size_t kDepth = 16;
constexpr size_t kDescriptor = 17;

constexpr uint8_t kColorMapped = 1;
constexpr uint8_t kTrueColor = 2;
constexpr uint8_t kGrey = 3;
constexpr uint32_t kMaxMapEntries = 256;
// Descriptor bit 5: the first row of the file is the top row of the image.
constexpr uint8_t kTopOrigin = 0x20;

} // namespace

Rdec_Tga::~Rdec_Tga() = default;

bool Rdec_Tga::Open(Pexl_File* file)
{
    m_file = file;
    if (file == nullptr || !file->Rewind() || !file->ReadExactly(m_header, kHeaderBytes)) {
        return false;
    }
    const uint8_t type = m_header[kImageType];
    const uint32_t depth = m_header[kDepth];
    const uint32_t mapLength = Pexl_LittleEndian::Read16(m_header + kMapLength);
    const uint32_t entrySize = m_header[kMapEntrySize];
    bool known = false;
    switch (type) {
    case kColorMapped:
        // Depth 8 makes every index one byte. The entry sizes listed here are the ones ReadMap can
        // unpack, as two, three or four bytes.
        known = depth == 8 && m_header[kMapType] == 1 && mapLength > 0 &&
            (entrySize == 15 || entrySize == 16 || entrySize == 24 || entrySize == 32);
        break;
    case kTrueColor:
        known = depth == 24 || depth == 32;
        break;
    case kGrey:
        known = depth == 8;
        break;
    default:
        break;
    }
    // The entry limit holds for every type, also where the map is merely skipped. For type 1 it
    // keeps ReadMap inside the 256 slots of Decode's array.
    if (!known || mapLength > kMaxMapEntries || !Rdec_Limits::Accepts(GetWidth(), GetHeight())) {
        return false;
    }
    // Skips the ID field, whose length is one byte, and fails if the file cannot move there.
    // Decode does not depend on this position, since the map and the rows are sought from the
    // file's start.
    return file->Seek(m_header[kIdLength], Pexl_File::FromCurrent);
}

uint32_t Rdec_Tga::GetWidth() const
{
    return Pexl_LittleEndian::Read16(m_header + kWidth);
}

uint32_t Rdec_Tga::GetHeight() const
{
    return Pexl_LittleEndian::Read16(m_header + kHeight);
}

uint32_t Rdec_Tga::GetBitsPerPixel() const
{
    return m_header[kDepth];
}

uint64_t Rdec_Tga::MapStart() const
{
    return kHeaderBytes + static_cast<uint64_t>(m_header[kIdLength]);
}

// Also used for images that carry a map without needing it, so that their pixels are found behind
// it. Entry sizes round up to whole bytes: 15 bits take (15 + 7) / 8 = 2, and 256 entries of 24
// bits take 768 bytes.
uint64_t Rdec_Tga::MapBytes() const
{
    if (m_header[kMapType] == 0) {
        return 0;
    }
    const uint64_t entryBytes = (m_header[kMapEntrySize] + 7u) / 8u;
    return Pexl_LittleEndian::Read16(m_header + kMapLength) * entryBytes;
}

bool Rdec_Tga::ReadMap(const Rdec_PixelWriter& writer, uint32_t* map) const
{
    const uint32_t length = Pexl_LittleEndian::Read16(m_header + kMapLength);
    const size_t entryBytes = (m_header[kMapEntrySize] + 7u) / 8u;
    std::vector<uint8_t> bytes(length * entryBytes);
    if (!m_file->Seek(static_cast<int64_t>(MapStart()), Pexl_File::FromStart) ||
        !m_file->ReadExactly(bytes.data(), bytes.size())) {
        return false;
    }
    for (uint32_t i = 0; i < length; ++i) {
        const uint8_t* p = bytes.data() + i * entryBytes;
        if (entryBytes == 2) {
            const uint16_t v = Pexl_LittleEndian::Read16(p);
            // Red lies in bits 10 to 14, green in 5 to 9 and blue in 0 to 4. Rdec_Widen5 masks off
            // the higher bits, so 0x7C00 and 0xFC00 both give red 255.
            map[i] = writer.Color(Rdec_Widen5(v >> 10), Rdec_Widen5(v >> 5), Rdec_Widen5(v));
        } else {
            // Stored as blue, green, red; the fourth byte of a 32-bit entry is ignored.
            map[i] = writer.Color(p[2], p[1], p[0]);
        }
    }
    return true;
}

bool Rdec_Tga::Decode(Pexl_Bitmap* bitmap)
{
    Rdec_PixelWriter writer(bitmap);
    if (!writer.IsValid() || m_file == nullptr) {
        return false;
    }
    const uint8_t type = m_header[kImageType];
    uint32_t map[kMaxMapEntries] = {};
    if (type == kColorMapped && !ReadMap(writer, map)) {
        return false;
    }
    const uint32_t mapFirst = Pexl_LittleEndian::Read16(m_header + kMapFirst);
    const uint32_t mapLength = Pexl_LittleEndian::Read16(m_header + kMapLength);
    const uint32_t width = GetWidth();
    const uint32_t height = GetHeight();
    const uint32_t bytesPerPixel = m_header[kDepth] / 8u;
    // Rows carry no padding: 5 pixels of 24 bits take 15 bytes.
    Rdec_RowReader rows(*m_file, MapStart() + MapBytes(), static_cast<size_t>(width) * bytesPerPixel);
    const bool bottomUp = (m_header[kDescriptor] & kTopOrigin) == 0;
    return rows.Walk(writer, width, height, bytesPerPixel, bottomUp,
        [type, &writer, &map, mapFirst, mapLength](const uint8_t* p, uint32_t& color) {
            if (type == kColorMapped) {
                // Map indices count from the map's first entry number.
                if (p[0] < mapFirst || p[0] - mapFirst >= mapLength) {
                    return false;
                }
                color = map[p[0] - mapFirst];
            } else if (type == kGrey) {
                color = writer.Color(p[0], p[0], p[0]);
            } else {
                color = writer.Color(p[2], p[1], p[0]);
            }
            return true;
        });
}

uint32_t Rdec_Tga::GetFormat() const
{
    return 3;
}

/*
 * Decodes a run-length packed image whose header gives its size, its alpha flag and whether values
 * are one-byte table indices or full 32-bit colours. Open reads the header into m_header and
 * checks it; the size queries and Decode take their values from there. Decode seeks past the
 * header and feeds one buffered reader first through the table and then through the packets,
 * numbering the pixels row by row across the whole image. Packets that end early leave the
 * remaining pixels black, while a bad index fails the decode.
 */
#include "decoders/Rdec_QuorRLE.h"

#include "decoders/Pexl_File.h"
#include "decoders/Rdec_Limits.h"
#include "decoders/Rdec_PixelWriter.h"
#include "pixel/Pexl_LittleEndian.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr char kQuorMagic[] = "QUOR_RLE";
constexpr size_t kQuorMagicBytes = 8;
constexpr size_t kQuorVersion = 8;
constexpr size_t kQuorValueWidth = 9;
constexpr size_t kQuorAlpha = 10;
constexpr size_t kQuorReserved = 11;
constexpr size_t kQuorWidth = 12;
constexpr size_t kQuorHeight = 16;
constexpr size_t kQuorColors = 20;

constexpr uint8_t kQuorKnownVersion = 1;
constexpr uint8_t kQuorIndexValues = 8;
constexpr uint8_t kQuorColorValues = 32;
constexpr uint32_t kQuorMaxColors = 255;
// Bit 7 of a packet's head: one value for all its pixels; the low bits are the pixel count - 1.
constexpr uint8_t kQuorRepeat = 0x80;
// Counts run from 1 to 128: head 0x82 repeats one value for 3 pixels, head 0x02 is followed by 3
// separate values.
constexpr uint8_t kQuorCountMask = 0x7F;

// The file's bytes after the header, read a block at a time.
class QuorPacketReader {
public:
    explicit QuorPacketReader(Pexl_File& file)
        : m_file(file)
    {
    }

    // False at the end of the file.
    bool Byte(uint8_t& value)
    {
        // Blocks are read ahead of what is consumed, so the file's own position is no guide; the
        // table and the packets have to go through the same reader.
        if (m_next == m_filled) {
            m_filled = m_file.Read(m_block, sizeof(m_block));
            m_next = 0;
            if (m_filled == 0) {
                return false;
            }
        }
        value = m_block[m_next++];
        return true;
    }

    bool Word(uint32_t& value)
    {
        uint8_t bytes[4] = {};
        // Going byte by byte lets a value straddle two blocks.
        for (uint8_t& byte : bytes) {
            if (!Byte(byte)) {
                return false;
            }
        }
        value = Pexl_LittleEndian::Read32(bytes);
        return true;
    }

private:
    Pexl_File& m_file;
    uint8_t m_block[4096] = {};
    size_t m_filled = 0;
    size_t m_next = 0;
};

uint32_t QuorPacked(const Rdec_PixelWriter& writer, uint32_t argb)
{
    // Bytes 33 22 11 FF in the file arrive as 0xFF112233: alpha FF, red 11, green 22, blue 33.
    return writer.ColorWithAlpha(static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16),
        static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb));
}

} // namespace

Rdec_QuorRLE::~Rdec_QuorRLE() = default;

bool Rdec_QuorRLE::Open(Pexl_File* file)
{
    m_file = file;
    std::memset(m_header, 0, sizeof(m_header));
    if (file == nullptr || !file->Rewind() || !file->ReadExactly(m_header, kHeaderBytes) ||
        std::memcmp(m_header, kQuorMagic, kQuorMagicBytes) != 0) {
        return false;
    }
    const uint8_t valueWidth = m_header[kQuorValueWidth];
    const uint32_t colors = ColorCount();
    // The subtraction cannot wrap, because the header has just been read in full. With 255 colours
    // the table needs 1020 bytes.
    const bool table = valueWidth == kQuorIndexValues && colors >= 1 && colors <= kQuorMaxColors &&
        file->GetSize() - kHeaderBytes >= static_cast<uint64_t>(colors) * 4;
    // Index values need a table, and full colours must come without one.
    return m_header[kQuorVersion] == kQuorKnownVersion && m_header[kQuorAlpha] <= 1 && m_header[kQuorReserved] == 0 &&
        (table || (valueWidth == kQuorColorValues && colors == 0)) && Rdec_Limits::Accepts(GetWidth(), GetHeight());
}

uint32_t Rdec_QuorRLE::GetWidth() const
{
    return Pexl_LittleEndian::Read32(m_header + kQuorWidth);
}

uint32_t Rdec_QuorRLE::GetHeight() const
{
    return Pexl_LittleEndian::Read32(m_header + kQuorHeight);
}

uint32_t Rdec_QuorRLE::ColorCount() const
{
    return Pexl_LittleEndian::Read32(m_header + kQuorColors);
}

uint32_t Rdec_QuorRLE::GetBitsPerPixel() const
{
    return m_header[kQuorValueWidth];
}

bool Rdec_QuorRLE::HasAlpha() const
{
    return m_header[kQuorAlpha] == 1;
}

bool Rdec_QuorRLE::Decode(Pexl_Bitmap* bitmap)
{
    Rdec_PixelWriter writer(bitmap);
    if (!writer.IsValid() || m_file == nullptr || !m_file->Seek(kHeaderBytes, Pexl_File::FromStart)) {
        return false;
    }
    QuorPacketReader reader(*m_file);
    const bool indexed = m_header[kQuorValueWidth] == kQuorIndexValues;
    std::vector<uint32_t> table(indexed ? ColorCount() : 0);
    for (uint32_t& color : table) {
        uint32_t argb = 0;
        // A cut table fails the decode, unlike cut packets, since later indices would have no
        // colour.
        if (!reader.Word(argb)) {
            return false;
        }
        color = QuorPacked(writer, argb);
    }
    // The next value's colour: Got, End where the file ends, Bad for an index outside the table.
    enum Read { Got, End, Bad };
    const auto value = [&](uint32_t& color) {
        if (!indexed) {
            uint32_t argb = 0;
            if (!reader.Word(argb)) {
                return End;
            }
            color = QuorPacked(writer, argb);
            return Got;
        }
        uint8_t index = 0;
        if (!reader.Byte(index)) {
            return End;
        }
        // Indices count from 0, so a table of 16 colours takes 0 to 15.
        if (index >= table.size()) {
            return Bad;
        }
        color = table[index];
        return Got;
    };

    const uint32_t width = GetWidth();
    const uint64_t pixels = static_cast<uint64_t>(width) * GetHeight();
    // Pixel 23 of an image 10 wide lands at x 3, y 2. The image's width is used even when the
    // bitmap is narrower, as Put drops what falls outside.
    const auto put = [&writer, width](uint64_t pixel, uint32_t color) {
        writer.Put(static_cast<uint32_t>(pixel % width), static_cast<uint32_t>(pixel / width), color);
    };
    uint64_t next = 0;
    Read read = Got;
    uint8_t head = 0;
    while (read == Got && next < pixels && reader.Byte(head)) {
        // The last packet may claim more pixels than remain; the excess is ignored.
        const uint64_t count = std::min<uint64_t>((head & kQuorCountMask) + 1u, pixels - next);
        const bool repeat = (head & kQuorRepeat) != 0;
        uint32_t color = 0;
        for (uint64_t i = 0; i < count && read == Got; ++i) {
            // A repeat packet reads its value once and reuses color for the rest.
            if (!repeat || i == 0) {
                read = value(color);
            }
            if (read == Got) {
                put(next++, color);
            }
        }
    }
    if (read == Bad) {
        return false;
    }
    // After complete data next already equals pixels, and the fill does nothing.
    const uint32_t black = writer.Color(0, 0, 0);
    for (; next < pixels; ++next) {
        put(next, black);
    }
    return true;
}

uint32_t Rdec_QuorRLE::GetFormat() const
{
    return 5;
}

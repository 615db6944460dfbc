#include "CGUIVideoDecoderMJPEG.h"

#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIJpegDecompressor.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_String.h"
#include "Qo_File.h"
#include "Qo_Memory.h"
#include "VideoData_t.h"

#include <algorithm>
#include <cstring>

namespace
{
// A baseline JPEG of one pixel as libjpeg writes it at quality 94 (JFIF 1.01,
// 96 dpi, luminance sampled 2 x 2): its two quantisation tables and the four
// standard Huffman tables are what a motion-JPEG frame without tables of its
// own is decoded with.
const Qo_UByte TABLES_IMAGE[] = {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x01, 0x00, 0x60, 0x00, 0x60, 0x00,
    0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x02, 0x01, 0x01, 0x02, 0x01, 0x01, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02,
    0x02, 0x03, 0x05, 0x03, 0x03, 0x03, 0x03, 0x03, 0x06, 0x04, 0x04, 0x03, 0x05, 0x07, 0x06, 0x07, 0x07, 0x07, 0x06,
    0x07, 0x07, 0x08, 0x09, 0x0B, 0x09, 0x08, 0x08, 0x0A, 0x08, 0x07, 0x07, 0x0A, 0x0D, 0x0A, 0x0A, 0x0B, 0x0C, 0x0C,
    0x0C, 0x0C, 0x07, 0x09, 0x0E, 0x0F, 0x0D, 0x0C, 0x0E, 0x0B, 0x0C, 0x0C, 0x0C, 0xFF, 0xDB, 0x00, 0x43, 0x01, 0x02,
    0x02, 0x02, 0x03, 0x03, 0x03, 0x06, 0x03, 0x03, 0x06, 0x0C, 0x08, 0x07, 0x08, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C,
    0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C,
    0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C,
    0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x01, 0x00, 0x01, 0x03, 0x01, 0x22, 0x00,
    0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xC4, 0x00, 0x1F, 0x00, 0x00, 0x01, 0x05, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
    0x0B, 0xFF, 0xC4, 0x00, 0xB5, 0x10, 0x00, 0x02, 0x01, 0x03, 0x03, 0x02, 0x04, 0x03, 0x05, 0x05, 0x04, 0x04, 0x00,
    0x00, 0x01, 0x7D, 0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0, 0x24, 0x33, 0x62,
    0x72, 0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A,
    0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83, 0x84, 0x85,
    0x86, 0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6,
    0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7,
    0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7,
    0xE8, 0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFF, 0xC4, 0x00, 0x1F, 0x01, 0x00,
    0x03, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03,
    0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0xFF, 0xC4, 0x00, 0xB5, 0x11, 0x00, 0x02, 0x01, 0x02, 0x04, 0x04,
    0x03, 0x04, 0x07, 0x05, 0x04, 0x04, 0x00, 0x01, 0x02, 0x77, 0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31,
    0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09,
    0x23, 0x33, 0x52, 0xF0, 0x15, 0x62, 0x72, 0xD1, 0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1, 0x17, 0x18, 0x19, 0x1A,
    0x26, 0x27, 0x28, 0x29, 0x2A, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A,
    0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75,
    0x76, 0x77, 0x78, 0x79, 0x7A, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96,
    0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7,
    0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8,
    0xD9, 0xDA, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9,
    0xFA, 0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00, 0xFE, 0x7F, 0xE8, 0xA2,
    0x8A, 0x00, 0xFF, 0xD9
};
static_assert(sizeof(TABLES_IMAGE) == 631, "the tables image is 631 bytes");

// The bytes of the file with reads that never leave them.
class MjpegFileBytes
{
public:
    MjpegFileBytes(const Qo_UByte* pBytes, Qo_UInt64 size) : m_pBytes(pBytes), m_uiSize(size) {}

    Qo_UInt64 GetSize() const { return m_uiSize; }

    // The four-character code at the offset, compared byte by byte.
    bool HasCode(Qo_UInt64 offset, const char* pCode) const
    {
        return offset <= m_uiSize && m_uiSize - offset >= 4 && std::memcmp(m_pBytes + offset, pCode, 4) == 0;
    }

    // The little-endian 32-bit number at the offset; false past the end.
    bool ReadWord(Qo_UInt64 offset, Qo_UInt32& value) const
    {
        if (offset > m_uiSize || m_uiSize - offset < 4)
        {
            return false;
        }
        const Qo_UByte* p = m_pBytes + offset;
        value = static_cast<Qo_UInt32>(p[0]) | (static_cast<Qo_UInt32>(p[1]) << 8) |
                (static_cast<Qo_UInt32>(p[2]) << 16) | (static_cast<Qo_UInt32>(p[3]) << 24);
        return true;
    }

private:
    const Qo_UByte* m_pBytes;
    Qo_UInt64 m_uiSize;
};

// The offset of the chunk after the one at the offset: its header, its data
// and the pad byte that follows data of odd size.
Qo_UInt64 NextChunkOffset(Qo_UInt64 offset, Qo_UInt32 uiSize)
{
    return offset + 8 + uiSize + (uiSize & 1u);
}

// The fields of the main header that are used.
struct AviHeader_t
{
    Qo_UInt32 uiHeaderListSize = 0;
    Qo_UInt32 uiMicrosecondsPerFrame = 0;
    Qo_UInt32 uiTotalFrames = 0;
    Qo_UInt32 uiWidth = 0;
    Qo_UInt32 uiHeight = 0;
};

// The main header's data up to the height: 10 words.
const Qo_UInt32 MAIN_HEADER_USED_BYTES = 40;

// The first stream list of the header list, which starts at 12 and whose
// first chunk, the main header, ends at the offset given. The list is walked
// by its chunks' own sizes; false when it holds no stream list.
bool FindFirstStreamList(const MjpegFileBytes& bytes, Qo_UInt64 offset, Qo_UInt32 uiHeaderListSize,
                         Qo_UInt64& streamList)
{
    const Qo_UInt64 uiListEnd = std::min<Qo_UInt64>(20 + static_cast<Qo_UInt64>(uiHeaderListSize), bytes.GetSize());
    while (offset + 12 <= uiListEnd)
    {
        if (bytes.HasCode(offset, "LIST") && bytes.HasCode(offset + 8, "strl"))
        {
            streamList = offset;
            return true;
        }
        Qo_UInt32 uiChunkSize = 0;
        bytes.ReadWord(offset + 4, uiChunkSize);
        offset = NextChunkOffset(offset, uiChunkSize);
    }
    return false;
}

// The header part, checked in file order: false at the first field that is
// missing or not what a motion-JPEG AVI holds. The main header is read by its
// own size field; the first stream list, wherever the header list has it,
// must be a video stream of motion JPEG.
bool ReadAviHeader(const MjpegFileBytes& bytes, AviHeader_t& header)
{
    Qo_UInt32 uiRiffSize = 0;
    if (!bytes.HasCode(0, "RIFF") || !bytes.ReadWord(4, uiRiffSize))
    {
        return false;
    }
    if (static_cast<Qo_UInt64>(uiRiffSize) + 8 != bytes.GetSize())
    {
        LogError("SetData: Incorrect filesize\n");
        return false;
    }
    Qo_UInt32 uiMainHeaderSize = 0;
    Qo_UInt32 uiStreams = 0;
    if (!bytes.HasCode(8, "AVI ") || !bytes.HasCode(12, "LIST") || !bytes.ReadWord(16, header.uiHeaderListSize) ||
        !bytes.HasCode(20, "hdrl") || !bytes.HasCode(24, "avih") || !bytes.ReadWord(28, uiMainHeaderSize) ||
        uiMainHeaderSize < MAIN_HEADER_USED_BYTES || !bytes.ReadWord(32, header.uiMicrosecondsPerFrame) ||
        !bytes.ReadWord(48, header.uiTotalFrames) || !bytes.ReadWord(56, uiStreams) || uiStreams == 0 ||
        !bytes.ReadWord(64, header.uiWidth) || !bytes.ReadWord(68, header.uiHeight))
    {
        return false;
    }
    Qo_UInt64 streamList = 0;
    return FindFirstStreamList(bytes, NextChunkOffset(24, uiMainHeaderSize), header.uiHeaderListSize, streamList) &&
           bytes.HasCode(streamList + 12, "strh") && bytes.HasCode(streamList + 20, "vids") &&
           (bytes.HasCode(streamList + 24, "MJPG") || bytes.HasCode(streamList + 24, "mjpg"));
}

// Builds the frame table from the chunks from the position on, which is left
// where the walk ended; an index after the list is not used. A damaged or
// short file keeps the frames found before the walk ends, and the rest of the
// table stays empty.
void FindFrames(const MjpegFileBytes& bytes, VideoData_t& data, Qo_UInt32 uiTotalFrames, Qo_UInt64& position)
{
    const Qo_UInt64 uiSize = bytes.GetSize();
    Qo_UInt32 uiFrame = 0;
    while (uiFrame < uiTotalFrames)
    {
        // Lists (rec and the like, nested to any depth) are entered: their
        // headers and types are skipped.
        while (bytes.HasCode(position, "LIST"))
        {
            position += 12;
        }
        Qo_UInt32 uiChunkSize = 0;
        if (!bytes.ReadWord(position + 4, uiChunkSize))
        {
            LogError(Qo_String("SetData: The file holds ") + Qo_String(uiFrame) + " of the " +
                     Qo_String(uiTotalFrames) + " frames it declares.\n");
            return;
        }
        const Qo_UInt64 uiChunkEnd = position + 8 + uiChunkSize;
        if (uiChunkEnd > uiSize)
        {
            LogError(Qo_String("SetData: The chunk at offset ") + Qo_String(static_cast<unsigned>(position)) +
                     " runs past the end of the file; " + Qo_String(uiFrame) + " of the " +
                     Qo_String(uiTotalFrames) + " frames are kept.\n");
            return;
        }
        if (bytes.HasCode(position, "00dc"))
        {
            data.SetFrameChunk(uiFrame, static_cast<Qo_UInt32>(position + 8), uiChunkSize);
            ++uiFrame;
        }
        position = NextChunkOffset(position, uiChunkSize);
    }
}

// The colour spaces that libjpeg delivers as R, G, B samples.
bool IsConvertibleToRGB(J_COLOR_SPACE space)
{
    return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

// Where the bytes of an output pixel come from: 0 to 2 the R, G, B sample,
// 3 the constant 0xFF.
struct PixelLayout_t
{
    Qo_UInt32 uiFormat;
    unsigned uiBytes;
    Qo_UByte aSource[4];
};

const unsigned SAMPLE_OPAQUE = 3;

const PixelLayout_t PIXEL_LAYOUTS[] = {
    {COLOR_FORMAT_BGRA32, 4, {2, 1, 0, SAMPLE_OPAQUE}},
    {COLOR_FORMAT_RGBA32, 4, {0, 1, 2, SAMPLE_OPAQUE}},
    {COLOR_FORMAT_ARGB32, 4, {SAMPLE_OPAQUE, 0, 1, 2}},
    {COLOR_FORMAT_RGBA32_2, 4, {SAMPLE_OPAQUE, 0, 1, 2}},
    {COLOR_FORMAT_ABGR32, 4, {SAMPLE_OPAQUE, 2, 1, 0}},
    {COLOR_FORMAT_RGB24, 3, {0, 1, 2, 0}},
    {COLOR_FORMAT_BGR24, 3, {2, 1, 0, 0}},
};

// Another format is filled with 0xFF bytes. Its pixel size is that of its
// code (the high byte, at most 4), so that a buffer made for the format is
// never overrun.
PixelLayout_t FindPixelLayout(Qo_UInt32 format)
{
    for (const PixelLayout_t& layout : PIXEL_LAYOUTS)
    {
        if (layout.uiFormat == format)
        {
            return layout;
        }
    }
    const unsigned uiBytes = format >> 24;
    return {format, uiBytes < 4 ? uiBytes : 4, {SAMPLE_OPAQUE, SAMPLE_OPAQUE, SAMPLE_OPAQUE, SAMPLE_OPAQUE}};
}
} // namespace

CGUIVideoDecoderMJPEG::CGUIVideoDecoderMJPEG()
    : m_uiParsePosition(0), m_uiFrameDataStart(0), m_b16BitOutput(false), m_uiOutputColorFormat(COLOR_FORMAT_BGRA32),
      m_TablesImage(TABLES_IMAGE, TABLES_IMAGE + sizeof(TABLES_IMAGE)), m_uiWidth(0), m_uiHeight(0)
{
}

CGUIVideoDecoderMJPEG::~CGUIVideoDecoderMJPEG() = default;

bool CGUIVideoDecoderMJPEG::SetData(VideoData_t& data, Qo_File& file)
{
    // Frames decoded from here on belong to this file, or to none.
    m_LineBuffer.clear();
    m_uiWidth = 0;
    m_uiHeight = 0;

    // The bytes are always copied: a file that lies in memory may be freed
    // as soon as the caller closes it, and the frames are read from the
    // record for as long as the video stays loaded.
    Qo_UInt32 uiSize = file.GetFileSize();
    Qo_UByte* pBytes = uiSize != 0 ? static_cast<Qo_UByte*>(Qo_Malloc(uiSize)) : nullptr;
    if (pBytes != nullptr)
    {
        file.Rewind();
        // A file that gives fewer bytes is judged by what it gave.
        uiSize = file.Read(pBytes, uiSize);
    }
    else
    {
        uiSize = 0;
    }
    data.SetData(pBytes, true);

    const MjpegFileBytes bytes(pBytes, uiSize);
    AviHeader_t header;
    if (!ReadAviHeader(bytes, header))
    {
        return false;
    }
    // Each frame takes at least a chunk header of 8 bytes, so the count
    // bounds the frame table by the file's own size.
    if (header.uiWidth > MAX_DIMENSION || header.uiHeight > MAX_DIMENSION || header.uiTotalFrames > uiSize / 8)
    {
        LogError("SetData: Invalid video header\n");
        return false;
    }

    // The chunks between the header list and the "movi" list (JUNK, INFO
    // lists) are stepped over.
    Qo_UInt64 uiOffset = NextChunkOffset(12, header.uiHeaderListSize);
    while (uiOffset + 12 <= uiSize && !bytes.HasCode(uiOffset + 8, "movi"))
    {
        Qo_UInt32 uiChunkSize = 0;
        bytes.ReadWord(uiOffset + 4, uiChunkSize);
        uiOffset = NextChunkOffset(uiOffset, uiChunkSize);
    }
    m_uiFrameDataStart = uiOffset + 12;

    data.SetDataSize(uiSize);
    data.SetWidth(header.uiWidth);
    data.SetHeight(header.uiHeight);
    data.SetBytesPerPixel(4);
    data.SetFrameCount(header.uiTotalFrames);
    data.SetMicrosecondsPerFrame(header.uiMicrosecondsPerFrame);
    m_uiParsePosition = m_uiFrameDataStart;
    FindFrames(bytes, data, header.uiTotalFrames, m_uiParsePosition);

    m_LineBuffer.assign(static_cast<size_t>(header.uiWidth) * 4, 0);
    m_uiWidth = header.uiWidth;
    m_uiHeight = header.uiHeight;
    return true;
}

void CGUIVideoDecoderMJPEG::DecodeFrame(const Qo_UByte* pFrame, Qo_UInt32 size, Qo_UByte* pOutput)
{
    if (size == 0 || pFrame == nullptr || pOutput == nullptr || m_LineBuffer.empty())
    {
        return;
    }
    CGUIJpegDecompressor decompressor;
    if (decompressor.IsCreated())
    {
        Decompress(decompressor, pFrame, size, pOutput);
    }
}

void CGUIVideoDecoderMJPEG::Decompress(CGUIJpegDecompressor& decompressor, const Qo_UByte* pFrame, Qo_UInt32 size,
                                       Qo_UByte* pOutput)
{
    jpeg_decompress_struct& info = decompressor.GetInfo();
    // A library error ends the frame; what was decoded before it stays, and
    // the decompressor is destroyed by the caller.
    if (setjmp(decompressor.GetJumpBuffer()) != 0)
    {
        return;
    }
    decompressor.SetMemoryBlock(m_TablesImage.data(), m_TablesImage.size());
    jpeg_read_header(&info, FALSE);
    // Back to the start state with the tables kept.
    jpeg_abort_decompress(&info);
    decompressor.SetMemoryBlock(pFrame, size);
    jpeg_read_header(&info, TRUE);
    // The line buffer and the output are made for the header's size.
    if (info.image_width != m_uiWidth || info.image_height != m_uiHeight ||
        !IsConvertibleToRGB(info.jpeg_color_space))
    {
        return;
    }
    info.out_color_space = JCS_RGB;
    info.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&info);
    if (info.output_width != m_uiWidth || info.output_components != 3)
    {
        return;
    }
    Qo_UByte* pLine = pOutput;
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW pSamples = m_LineBuffer.data();
        if (jpeg_read_scanlines(&info, &pSamples, 1) != 1)
        {
            return;
        }
        pLine = ConvertLine(m_LineBuffer.data(), pLine);
    }
    jpeg_finish_decompress(&info);
}

Qo_UByte* CGUIVideoDecoderMJPEG::ConvertLine(const Qo_UByte* pSamples, Qo_UByte* pOutput) const
{
    if (m_b16BitOutput)
    {
        const bool bRGB565 =
            m_uiOutputColorFormat == COLOR_FORMAT_RGB565 || m_uiOutputColorFormat == COLOR_FORMAT_GRAB4444;
        for (Qo_UInt32 x = 0; x < m_uiWidth; ++x, pSamples += 3, pOutput += 2)
        {
            const Qo_UInt32 uiWord =
                bRGB565 ? ((pSamples[0] & 0xF8u) << 8) | ((pSamples[1] & 0xFCu) << 3) | (pSamples[2] >> 3) : 0;
            pOutput[0] = static_cast<Qo_UByte>(uiWord);
            pOutput[1] = static_cast<Qo_UByte>(uiWord >> 8);
        }
        return pOutput;
    }
    if (m_uiOutputColorFormat == COLOR_FORMAT_GREY8)
    {
        for (Qo_UInt32 x = 0; x < m_uiWidth; ++x, pSamples += 3, ++pOutput)
        {
            const float fGrey = 0.299f * pSamples[0] + 0.587f * pSamples[1] + 0.114f * pSamples[2];
            *pOutput = static_cast<Qo_UByte>(fGrey);
        }
        return pOutput;
    }
    const PixelLayout_t layout = FindPixelLayout(m_uiOutputColorFormat);
    for (Qo_UInt32 x = 0; x < m_uiWidth; ++x, pSamples += 3)
    {
        const Qo_UByte aSource[4] = {pSamples[0], pSamples[1], pSamples[2], 0xFF};
        for (unsigned i = 0; i < layout.uiBytes; ++i)
        {
            *pOutput++ = aSource[layout.aSource[i]];
        }
    }
    return pOutput;
}

void CGUIVideoDecoderMJPEG::SetBytesPerPixel(Qo_UByte bytes)
{
    m_b16BitOutput = bytes == 2;
}

void CGUIVideoDecoderMJPEG::SetColorFormat(Qo_UInt32 format)
{
    m_uiOutputColorFormat = format;
}

// Feeds any bytes to the motion-JPEG AVI reader as a video file, then decodes
// every frame it indexes (at most eight) in the output formats, each into a
// buffer of exactly the size the format needs. The frames take the formats in
// turn from one that the input's size chooses, so that every one of the
// twelve formats is reached, whatever the number of frames.

#include "CGUIVideoDecoderMJPEG.h"
#include "Qo_MemoryFile.h"
#include "VideoData_t.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
struct OutputFormat_t
{
    Qo_UInt32 uiFormat;
    Qo_UByte ubBytesPerPixel;
};

const OutputFormat_t FORMATS[] = {
    {0x4000003, 4}, {0x4000002, 4}, {0x4000000, 4}, {0x4000001, 4}, {0x4000004, 4}, {0x3000000, 3},
    {0x3000001, 3}, {0x1000002, 1}, {0x1000000, 1}, {0x2000000, 2}, {0x2000002, 2}, {0x2000001, 2},
};

// Decoding stays quick for any header: larger pictures are indexed but not decoded.
const Qo_UInt64 MAX_DECODED_PIXELS = 256 * 256;
const Qo_UInt32 MAX_DECODED_FRAMES = 8;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    if (size == 0 || size > 0xFFFFFFFFu)
    {
        return 0;
    }
    // The file object wants writable memory; the reader must not change it anyway.
    std::vector<Qo_UByte> bytes(pData, pData + size);
    Qo_MemoryFile file(bytes.data(), static_cast<unsigned>(bytes.size()), Qo_File::MODE_READ);
    CGUIVideoDecoderMJPEG decoder;
    VideoData_t data;
    if (!decoder.SetData(data, file))
    {
        return 0;
    }
    const Qo_UInt64 uiPixels = static_cast<Qo_UInt64>(data.GetWidth()) * data.GetHeight();
    if (uiPixels == 0 || uiPixels > MAX_DECODED_PIXELS)
    {
        return 0;
    }
    for (Qo_UInt32 i = 0; i < data.GetFrameCount() && i < MAX_DECODED_FRAMES; ++i)
    {
        data.SetCurrentFrame(i);
        Qo_UInt32 uiOffset = 0;
        Qo_UInt32 uiSize = 0;
        data.GetCurrentFrameChunk(uiOffset, uiSize);
        const size_t formatCount = sizeof(FORMATS) / sizeof(FORMATS[0]);
        const OutputFormat_t& format = FORMATS[(size + i) % formatCount];
        decoder.SetBytesPerPixel(format.ubBytesPerPixel);
        decoder.SetColorFormat(format.uiFormat);
        std::vector<Qo_UByte> output(static_cast<size_t>(uiPixels) * format.ubBytesPerPixel);
        decoder.DecodeFrame(data.GetData() + uiOffset, uiSize, output.data());
    }
    return 0;
}

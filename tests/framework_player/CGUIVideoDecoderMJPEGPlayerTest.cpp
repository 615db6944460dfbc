/*
 * Builds a two-frame solid-colour AVI in memory, indexes it with SetData and decodes the first
 * frame into 16-bit pixels.
 */
#include "AviTestFile.h"
#include "CGUIVideoDecoderMJPEG.h"
#include "Qo_MemoryFile.h"
#include "VideoData_t.h"

#include <gtest/gtest.h>


// The player decodes motion-JPEG videos too: its build has the decoder with libjpeg behind it.
TEST(CGUIVideoDecoderMJPEGPlayer, AFileIsIndexedAndItsFramesDecodeInto16BitWords)
{
    JpegFrame_t red;
    red.aColor[0] = 255;
    JpegFrame_t blue;
    blue.aColor[2] = 255;
    Bytes_t bytes = MakeSolidAvi(16, 8, {red, blue});
    Qo_MemoryFile file(bytes.data(), static_cast<unsigned>(bytes.size()), Qo_File::MODE_READ);
    CGUIVideoDecoderMJPEG decoder;
    VideoData_t data;
    ASSERT_TRUE(decoder.SetData(data, file));
    ASSERT_EQ(data.GetFrameCount(), 2u);
    decoder.SetBytesPerPixel(2);
    decoder.SetColorFormat(0x2000000);
    data.SetCurrentFrame(0);
    Qo_UInt32 offset = 0;
    Qo_UInt32 size = 0;
    data.GetCurrentFrameChunk(offset, size);
    // The picture takes 16 x 8 x 2 = 256 bytes; the two after it are a guard, and the last check
    // reads the first of them.
    Bytes_t output(16 * 8 * 2 + 2, 0xA5);
    decoder.DecodeFrame(data.GetData() + offset, size, output.data());
    for (size_t i = 0; i < 16 * 8; ++i)
    {
        // Full red in 5-6-5 is 31 << 11 = 0xF800, stored low byte first.
        ASSERT_EQ(output[2 * i] | (output[2 * i + 1] << 8), 0xF800) << "pixel " << i;
    }
    EXPECT_EQ(output[16 * 8 * 2], 0xA5);
}

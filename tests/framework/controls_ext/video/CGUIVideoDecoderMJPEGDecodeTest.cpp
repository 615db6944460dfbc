/*
 * Runs the MJPEG decoder over small AVI files made in memory and compares the bytes it writes with
 * the colours the frames were made from. Each output buffer starts filled with one known byte and
 * carries a guard at its end, so both a wrong pixel and a write outside the picture show up.
 * IndexedVideo must index its file before a frame can be decoded, and output format settings come
 * between the two. Later tests hand frame bytes straight to the decoder to cover refused, cut and
 * damaged data and a decoder without a usable file.
 */
#include "VideoDecoderTestSupport.h"

#include <cstdlib>
#include <sstream>

namespace
{
// An expected pixel must not consist of this value, or a decoded byte could not be told from one
// never written.
const std::uint8_t UNTOUCHED = 0xA5;
// Bytes behind the output that no decoding may reach.
const size_t GUARD = 64;

JpegFrame_t Solid(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    JpegFrame_t frame;
    frame.aColor[0] = red;
    frame.aColor[1] = green;
    frame.aColor[2] = blue;
    return frame;
}

// An output of the pixels in the given pixel size, with the guard behind it.
Bytes_t Output(unsigned width, unsigned height, unsigned pixelBytes)
{
    // The cast comes first so that the whole product is computed in size_t. A 20 x 12 output with
    // 4 bytes a pixel has 960 bytes plus 64 of guard, 1024 in all.
    return Bytes_t(static_cast<size_t>(width) * height * pixelBytes + GUARD, UNTOUCHED);
}

// The range is half open and is not checked against the buffer, so to may be at most
// output.size(). An empty range counts as untouched.
bool IsUntouched(const Bytes_t& output, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
    {
        if (output[i] != UNTOUCHED)
        {
            return false;
        }
    }
    return true;
}

// Whether every pixel holds the expected bytes (within the tolerance);
// otherwise the first one that does not.
std::string CheckPixels(const Bytes_t& output, size_t pixels, const Bytes_t& expected, int tolerance)
{
    // The pixel size is the length of expected, so one function serves pixels of 1 to 4 bytes. The
    // caller must supply at least pixels * expected.size() bytes.
    for (size_t p = 0; p < pixels; ++p)
    {
        for (size_t i = 0; i < expected.size(); ++i)
        {
            const int got = output[p * expected.size() + i];
            // Both bytes are compared as int, so the difference may be negative. The tolerance is
            // inclusive: with 124 expected and a tolerance of 2, 122 to 126 pass.
            if (std::abs(got - int(expected[i])) > tolerance)
            {
                std::ostringstream text;
                text << "pixel " << p << " byte " << i << " is " << got << ", expected " << int(expected[i]);
                return text.str();
            }
        }
    }
    // An empty text means a match. The tests compare the result with "", so a failure prints the
    // pixel and byte by itself.
    return "";
}

// One decoder with the file of the frames indexed, set to an output format.
class IndexedVideo
{
public:
    IndexedVideo(unsigned width, unsigned height, const std::vector<JpegFrame_t>& frames)
    {
        m_File = MakeSolidAvi(width, height, frames);
        Qo_MemoryFile file(m_File.data(), static_cast<unsigned>(m_File.size()), Qo_File::MODE_READ);
        // The result is kept rather than asserted here, because the fatal assertions of GoogleTest
        // cannot be used in a constructor. Each test has to assert IsIndexed() itself before it
        // decodes.
        m_bIndexed = m_Decoder.SetData(m_Data, file);
    }

    bool IsIndexed() const { return m_bIndexed; }
    CGUIVideoDecoderMJPEG& Decoder() { return m_Decoder; }
    VideoData_t& Data() { return m_Data; }

private:
    // Declared before the decoder and therefore destroyed after it, so the file's bytes outlive
    // the decoder.
    Bytes_t m_File;
    CGUIVideoDecoderMJPEG m_Decoder;
    VideoData_t m_Data;
    bool m_bIndexed = false;
};

TEST_F(VideoDecoderTest, SolidFramesGiveTheBytesOfEachOutputFormat)
{
    struct Case
    {
        const char* name;
        JpegFrame_t frame;
        std::uint32_t format;
        std::uint8_t bytesPerPixel;
        // Gives the expected bytes and, by its length, also the size of the output buffer.
        Bytes_t pixel;
        int tolerance;
    };
    // Three different components, so that a swapped byte order cannot pass.
    const JpegFrame_t colour = Solid(200, 100, 50);
    const JpegFrame_t red = Solid(255, 0, 0);
    const JpegFrame_t white = Solid(255, 255, 255);
    const JpegFrame_t black = Solid(0, 0, 0);
    // Full red in 5-6-5 is 31 << 11 = 0xF800, stored as 0x00, 0xF8. The rows that expect a
    // constant use a frame that could not yield it: 0xFF is expected from the mixed colour and
    // 0x00 from white. The last row pairs 2 bytes per pixel with a 32-bit format to show that the
    // two settings are independent of each other.
    const Case cases[] = {
        {"0x4000003", colour, 0x4000003, 4, {50, 100, 200, 0xFF}, 2},
        {"0x4000002", colour, 0x4000002, 4, {200, 100, 50, 0xFF}, 2},
        {"0x4000000", colour, 0x4000000, 4, {0xFF, 200, 100, 50}, 2},
        {"0x4000004", colour, 0x4000004, 4, {0xFF, 200, 100, 50}, 2},
        {"0x4000001", colour, 0x4000001, 4, {0xFF, 50, 100, 200}, 2},
        {"0x3000000", colour, 0x3000000, 3, {200, 100, 50}, 2},
        {"0x3000001", colour, 0x3000001, 3, {50, 100, 200}, 2},
        // 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2
        {"0x1000002 colour", colour, 0x1000002, 1, {124}, 2},
        {"0x1000002 white", white, 0x1000002, 1, {255}, 0},
        {"0x1000002 black", black, 0x1000002, 1, {0}, 0},
        {"another 32-bit format", colour, 0x4000005, 4, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {"another 8-bit format", colour, 0x1000000, 1, {0xFF}, 0},
        // RGB 5-6-5 words, low byte first.
        {"0x2000000 red", red, 0x2000000, 2, {0x00, 0xF8}, 0},
        {"0x2000002 red", red, 0x2000002, 2, {0x00, 0xF8}, 0},
        {"0x2000000 white", white, 0x2000000, 2, {0xFF, 0xFF}, 0},
        {"0x2000000 black", black, 0x2000000, 2, {0x00, 0x00}, 0},
        {"another 16-bit format", white, 0x2000001, 2, {0x00, 0x00}, 0},
        {"16-bit words for a 32-bit format", white, 0x4000003, 2, {0x00, 0x00}, 0},
    };
    // A size that is no multiple of the 16 x 16 blocks of the frames.
    const unsigned W = 20;
    const unsigned H = 12;
    for (const Case& c : cases)
    {
        // A new decoder for each case, so no format setting carries over from the one before.
        IndexedVideo video(W, H, {c.frame});
        ASSERT_TRUE(video.IsIndexed()) << c.name;
        video.Decoder().SetBytesPerPixel(c.bytesPerPixel);
        video.Decoder().SetColorFormat(c.format);
        Bytes_t output = Output(W, H, static_cast<unsigned>(c.pixel.size()));
        DecodeFrameOf(video.Decoder(), video.Data(), 0, output);
        EXPECT_EQ(CheckPixels(output, W * H, c.pixel, c.tolerance), "") << c.name;
        EXPECT_TRUE(IsUntouched(output, output.size() - GUARD, output.size())) << c.name;
        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
    }
}

TEST_F(VideoDecoderTest, FramesDecodeOnDemandInTheDefaultFormat)
{
    // No format set: 32-bit words B, G, R, 0xFF.
    IndexedVideo video(16, 16, {Solid(250, 0, 0), Solid(0, 250, 0), Solid(0, 0, 250), Solid(128, 128, 128)});
    ASSERT_TRUE(video.IsIndexed());
    struct Case
    {
        std::uint32_t frame;
        Bytes_t pixel;
    };
    // The order jumps back and forth and asks for frame 2 twice, so a decoder that merely stepped
    // to the next frame would fail. Blue comes first in the pixel: frame 2 is (0, 0, 250) and
    // gives 250, 0, 0, 0xFF.
    const Case cases[] = {
        {2, {250, 0, 0, 0xFF}},
        {0, {0, 0, 250, 0xFF}},
        {3, {128, 128, 128, 0xFF}},
        {1, {0, 250, 0, 0xFF}},
        {2, {250, 0, 0, 0xFF}},
    };
    for (const Case& c : cases)
    {
        // A fresh buffer each time, so pixels left from the previous frame cannot pass for the new
        // one.
        Bytes_t output = Output(16, 16, 4);
        DecodeFrameOf(video.Decoder(), video.Data(), c.frame, output);
        EXPECT_EQ(CheckPixels(output, 16 * 16, c.pixel, 2), "") << "frame " << c.frame;
    }
}

TEST_F(VideoDecoderTest, FramesWithoutTablesUseTheStandardTablesAtQuality94)
{
    // A frame made with the standard tables at quality 94 and cut of all of
    // them decodes exactly as the whole frame does.
    JpegFrame_t whole = Solid(200, 100, 50);
    whole.quality = 94;
    whole.bCutHuffmanTables = false;
    // Copied after the quality is set, so the two frames differ only in the tables they carry.
    JpegFrame_t bare = whole;
    bare.bCutHuffmanTables = true;
    bare.bCutQuantisationTables = true;
    IndexedVideo video(24, 16, {whole, bare});
    ASSERT_TRUE(video.IsIndexed());
    Bytes_t fromWhole = Output(24, 16, 4);
    Bytes_t fromBare = Output(24, 16, 4);
    DecodeFrameOf(video.Decoder(), video.Data(), 0, fromWhole);
    DecodeFrameOf(video.Decoder(), video.Data(), 1, fromBare);
    EXPECT_EQ(CheckPixels(fromWhole, 24 * 16, {50, 100, 200, 0xFF}, 2), "");
    // Compares the whole buffers, guards included. The check before it is needed too, since two
    // outputs that were never written would also be equal.
    EXPECT_EQ(fromBare, fromWhole);
}

TEST_F(VideoDecoderTest, GreyFramesAreGivenAsRGB)
{
    JpegFrame_t grey;
    grey.space = JCS_GRAYSCALE;
    grey.aColor[0] = 90;
    IndexedVideo video(16, 8, {grey});
    ASSERT_TRUE(video.IsIndexed());
    // SetBytesPerPixel is not called here; the output is still expected to have three bytes a
    // pixel.
    video.Decoder().SetColorFormat(0x3000000);
    Bytes_t output = Output(16, 8, 3);
    DecodeFrameOf(video.Decoder(), video.Data(), 0, output);
    EXPECT_EQ(CheckPixels(output, 16 * 8, {90, 90, 90}, 2), "");
    EXPECT_TRUE(IsUntouched(output, output.size() - GUARD, output.size()));
}

TEST_F(VideoDecoderTest, FramesTheDecoderCannotTakeWriteNothing)
{
    const unsigned W = 16;
    const unsigned H = 16;
    JpegFrame_t cmyk;
    cmyk.space = JCS_CMYK;
    JpegFrame_t narrow = Solid(200, 100, 50);
    narrow.width = 8;
    JpegFrame_t low = Solid(200, 100, 50);
    low.height = 8;
    JpegFrame_t wide = Solid(200, 100, 50);
    wide.width = 32;
    const Bytes_t good = MakeJpegFrame(Solid(200, 100, 50));
    const Bytes_t cmykFrame = MakeJpegFrame(cmyk);
    const Bytes_t narrowFrame = MakeJpegFrame(narrow);
    const Bytes_t lowFrame = MakeJpegFrame(low);
    const Bytes_t wideFrame = MakeJpegFrame(wide);
    const Bytes_t noise = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
    const Bytes_t noImage = {0xFF, 0xD8, 0xFF, 0xD9};
    const auto all = [](const Bytes_t& frame) { return static_cast<std::uint32_t>(frame.size()); };
    struct Case
    {
        const char* name;
        // A reference, so the frames above must stay alive as long as the cases.
        const Bytes_t& frame;
        // Kept apart from the frame so that a good frame can be passed with a size of 0 or 30.
        std::uint32_t size;
    };
    const Case cases[] = {
        {"size 0", good, 0},
        {"CMYK frame", cmykFrame, all(cmykFrame)},
        {"narrower frame", narrowFrame, all(narrowFrame)},
        {"lower frame", lowFrame, all(lowFrame)},
        {"wider frame", wideFrame, all(wideFrame)},
        {"not a JPEG", noise, all(noise)},
        {"no image", noImage, all(noImage)},
        {"cut in its header", good, 30},
    };
    for (const Case& c : cases)
    {
        // Only the 16 x 16 size of this file matters; its own frame is never decoded.
        IndexedVideo video(W, H, {Solid(1, 2, 3)});
        ASSERT_TRUE(video.IsIndexed()) << c.name;
        Bytes_t output = Output(W, H, 4);
        video.Decoder().DecodeFrame(c.frame.data(), c.size, output.data());
        EXPECT_TRUE(IsUntouched(output, 0, output.size())) << c.name;
        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
    }
}

TEST_F(VideoDecoderTest, NoFrameIsDecodedWithoutAnIndexedFile)
{
    const Bytes_t frame = MakeJpegFrame(Solid(200, 100, 50));
    Bytes_t output = Output(16, 16, 4);
    CGUIVideoDecoderMJPEG fresh;
    fresh.DecodeFrame(frame.data(), static_cast<std::uint32_t>(frame.size()), output.data());
    EXPECT_TRUE(IsUntouched(output, 0, output.size())) << "before SetData";
    fresh.DecodeFrame(frame.data(), static_cast<std::uint32_t>(frame.size()), nullptr);
    // The calls with a null pointer have no check of their own beyond returning. Anything this one
    // wrote would show in the next check of output, which is used throughout the test.
    fresh.DecodeFrame(nullptr, 10, output.data());

    // A refused file takes back the one indexed before.
    IndexedVideo video(16, 16, {Solid(200, 100, 50)});
    ASSERT_TRUE(video.IsIndexed());
    AviFileBuilder other;
    other.handler = "XVID";
    other.AddFrame(frame);
    VideoData_t refused;
    EXPECT_FALSE(Index(video.Decoder(), other.Build(), refused));
    video.Decoder().DecodeFrame(frame.data(), static_cast<std::uint32_t>(frame.size()), output.data());
    EXPECT_TRUE(IsUntouched(output, 0, output.size())) << "after a refused file";

    // So does a file whose frames have no pixels.
    IndexedVideo empty(0, 0, {});
    ASSERT_TRUE(empty.IsIndexed());
    empty.Decoder().DecodeFrame(frame.data(), static_cast<std::uint32_t>(frame.size()), output.data());
    EXPECT_TRUE(IsUntouched(output, 0, output.size())) << "width 0";
}

TEST_F(VideoDecoderTest, CutAndDamagedFramesDecodePartlyAndTheNextFrameWhole)
{
    const unsigned W = 16;
    // Tall enough that half of the data holds several rows of blocks.
    const unsigned H = 256;
    JpegFrame_t solid = Solid(200, 100, 50);
    solid.width = W;
    solid.height = H;
    const Bytes_t good = MakeJpegFrame(solid);
    // All damage starts at this offset, so the headers stay whole and decoding gets as far as the
    // compressed data.
    const size_t scan = ScanDataOffset(good);
    const size_t scanBytes = good.size() - scan;

    Bytes_t cut(good.begin(), good.begin() + scan + scanBytes / 2);
    Bytes_t ended = good;
    // 0xFF 0xD9 is the JPEG end-of-image marker, here written over two bytes of data.
    ended[scan + scanBytes / 2] = 0xFF;
    ended[scan + scanBytes / 2 + 1] = 0xD9;
    Bytes_t noisy = good;
    // Stops two bytes early to keep the end marker of the frame. As 37 is odd, the pattern runs
    // through all 256 byte values before it repeats, so it also holds 0xFF, followed by 0x24.
    for (size_t i = scan; i < noisy.size() - 2; ++i)
    {
        noisy[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    struct Case
    {
        const char* name;
        Bytes_t frame;
        // The first line is decoded and the last one is not.
        bool bPartly;
    };
    const Case cases[] = {
        {"cut in the middle of its data", cut, true},
        // The library reads on as if the data held zeros.
        {"end marker in the middle of its data", ended, false},
        {"noise for data", noisy, false},
    };
    for (const Case& c : cases)
    {
        IndexedVideo video(W, H, {solid});
        ASSERT_TRUE(video.IsIndexed()) << c.name;
        Bytes_t output = Output(W, H, 4);
        video.Decoder().DecodeFrame(c.frame.data(), static_cast<std::uint32_t>(c.frame.size()), output.data());
        EXPECT_TRUE(IsUntouched(output, output.size() - GUARD, output.size())) << c.name;
        if (c.bPartly)
        {
            EXPECT_EQ(CheckPixels(output, W, {50, 100, 200, 0xFF}, 2), "") << c.name;
            // The last line only: bytes 255 * 16 * 4 = 16320 up to 16384, where the guard begins.
            EXPECT_TRUE(IsUntouched(output, (H - 1) * W * 4, H * W * 4)) << c.name;
        }
        // The decoder goes on with the next frame as if nothing happened.
        Bytes_t next = Output(W, H, 4);
        // Uses the same decoder but a new buffer, so the check can only pass if this call writes
        // every pixel itself.
        DecodeFrameOf(video.Decoder(), video.Data(), 0, next);
        EXPECT_EQ(CheckPixels(next, W * H, {50, 100, 200, 0xFF}, 2), "") << c.name;
        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
    }
}
} // namespace

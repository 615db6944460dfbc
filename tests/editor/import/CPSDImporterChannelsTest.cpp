/*
 * Tests how the importer decodes the channel data of layers and joins it into RGBA pixels. A test
 * builds a small document in memory with chosen channels, has it read, and compares the decoded
 * channel buffers, the interleaved pixels and the logged errors. A second layer often follows the
 * one under test, to show that reading goes on at the right place after it. Loops call Reset()
 * after a case, so that the next document starts from an empty importer. The last test reads files
 * written by an external converter instead.
 */
#include "PsdImporterTest.h"

#include <string>
#include <vector>

namespace
{

// Pixels as "rrggbbaa" words, row after row.
std::vector<std::string> Pixels(const std::vector<Qo_UByte>& rgba)
{
    std::vector<std::string> pixels;
    char text[9];
    // Four bytes make one word: 10 20 30 F0 becomes "102030f0". Bytes left over at the end that do
    // not fill a pixel are dropped.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
    {
        std::snprintf(text, sizeof(text), "%02x%02x%02x%02x", rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
        pixels.emplace_back(text);
    }
    return pixels;
}

class CPSDImporterChannelsTest : public PsdImporterTest
{
protected:
    // A document of one 3 x 2 layer with the given channels.
    const PSDLayer_t& ReadLayer(std::vector<PsdFileChannel_t> channels, std::uint16_t depth = 8)
    {
        // The bounds run from 1,1 to 4,3, which gives 3 columns and 2 rows. The second layer is
        // one pixel with one sample, of 1 byte at depth 8 and 2 bytes at depth 16.
        PsdFileDocument_t document;
        document.depth = depth;
        document.layers = {PsdPixelLayer("layer", 1, 1, 4, 3, std::move(channels)),
                           PsdPixelLayer("next", 0, 0, 1, 1, {PsdRawChannel(0, PsdBytes_t(depth / 8, 0x42))})};
        // EXPECT is used because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(ReadDocument(document));
        const PSDLayer_t& next = *Importer().GetLayers()[1];
        // What follows a channel is read from where its stated length ends.
        EXPECT_EQ(Pixels(Importer().InterleaveChannels(next)), std::vector<std::string>{"420000ff"});
        // The reference points into the importer's own layers, so callers finish with it before
        // they call Reset() or read another document.
        return *Importer().GetLayers()[0];
    }
    std::vector<std::string> LayerPixels(const PSDLayer_t& layer) { return Pixels(Importer().InterleaveChannels(layer)); }
};

const PsdBytes_t ALPHA = {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5};
// A word takes one byte from each channel: the first pixel is 10 from RED, 20 from GREEN, 30 from
// BLUE and f0 from ALPHA.
const std::vector<std::string> DRAWN = {"102030f0", "112131f1", "122232f2", "132333f3", "142434f4", "152535f5"};

TEST_F(CPSDImporterChannelsTest, EveryCompressionGivesTheSamePixels)
{
    struct Case
    {
        const char* name;
        std::vector<PsdFileChannel_t> channels;
    };
    // ALPHA comes first in some cases and last in another, so channels have to be matched by ID
    // and not by position. The -2 channel in the mixed case must not show in the pixels.
    const Case cases[] = {
        {"raw",
         {PsdRawChannel(-1, ALPHA), PsdRawChannel(0, RED), PsdRawChannel(1, GREEN), PsdRawChannel(2, BLUE)}},
        {"run-length",
         {PsdRleChannel(-1, ALPHA, 3), PsdRleChannel(0, RED, 3), PsdRleChannel(1, GREEN, 3),
          PsdRleChannel(2, BLUE, 3)}},
        {"zip",
         {PsdZipChannel(-1, ALPHA, 3, 1, false), PsdZipChannel(0, RED, 3, 1, false),
          PsdZipChannel(1, GREEN, 3, 1, false), PsdZipChannel(2, BLUE, 3, 1, false)}},
        {"zip with prediction",
         {PsdZipChannel(-1, ALPHA, 3, 1, true), PsdZipChannel(0, RED, 3, 1, true),
          PsdZipChannel(1, GREEN, 3, 1, true), PsdZipChannel(2, BLUE, 3, 1, true)}},
        {"mixed, with a mask channel",
         {PsdRawChannel(0, RED), PsdRleChannel(1, GREEN, 3), PsdZipChannel(2, BLUE, 3, 1, true),
          PsdRawChannel(-2, PsdBytes_t(6, 0x99)), PsdZipChannel(-1, ALPHA, 3, 1, false)}},
    };
    for (const Case& c : cases)
    {
        const PSDLayer_t& layer = ReadLayer(c.channels);
        EXPECT_FALSE(layer.bUnreadable) << c.name;
        EXPECT_EQ(LayerPixels(layer), DRAWN) << c.name;
        // The buffers include channels that the pixels do not use: the mixed case has five, with
        // the mask among them.
        EXPECT_EQ(layer.channelBuffers.size(), c.channels.size()) << c.name;
        Importer().Reset();
    }
    EXPECT_TRUE(Errors().empty());
}

// 16-bit samples are kept big-endian; the bitmap takes their high bytes.
TEST_F(CPSDImporterChannelsTest, SixteenBitSamplesGiveTheirHighBytes)
{
    // The low byte is the complement of the high one, so 0x10 becomes 0x10 0xEF. Taking the wrong
    // byte would therefore give a clearly different pixel.
    auto wide = [](const PsdBytes_t& bytes)
    {
        PsdBytes_t samples;
        for (std::uint8_t b : bytes)
        {
            samples.push_back(b);
            samples.push_back(static_cast<std::uint8_t>(0xFF - b));
        }
        return samples;
    };
    struct Case
    {
        const char* name;
        std::vector<PsdFileChannel_t> channels;
    };
    // A row is now 3 samples of 2 bytes, hence 6 bytes per row for run-length and a sample size of
    // 2 for zip.
    const Case cases[] = {
        {"raw", {PsdRawChannel(0, wide(RED)), PsdRawChannel(1, wide(GREEN)), PsdRawChannel(2, wide(BLUE)),
                 PsdRawChannel(-1, wide(ALPHA))}},
        {"run-length", {PsdRleChannel(0, wide(RED), 6), PsdRleChannel(1, wide(GREEN), 6),
                        PsdRleChannel(2, wide(BLUE), 6), PsdRleChannel(-1, wide(ALPHA), 6)}},
        {"zip with prediction",
         {PsdZipChannel(0, wide(RED), 3, 2, true), PsdZipChannel(1, wide(GREEN), 3, 2, true),
          PsdZipChannel(2, wide(BLUE), 3, 2, true), PsdZipChannel(-1, wide(ALPHA), 3, 2, true)}},
    };
    for (const Case& c : cases)
    {
        const PSDLayer_t& layer = ReadLayer(c.channels, 16);
        EXPECT_EQ(LayerPixels(layer), DRAWN) << c.name;
        // The buffer keeps both bytes of a sample; the reduction to 8 bits happens when the pixels
        // are joined.
        EXPECT_EQ(layer.channelBuffers[0], wide(RED)) << c.name;
        Importer().Reset();
    }
    EXPECT_TRUE(Errors().empty());
}

// Prediction adds each row's previous sample: 16-bit sums wrap at 65536.
TEST_F(CPSDImporterChannelsTest, PredictionWrapsItsSums)
{
    // Read as big-endian words, the rows are FFF0 0020 0100 and 8000 7FFF FFFF. The step from FFF0
    // to 0020 is stored as 0030, and FFF0 + 0030 = 10020 wraps to 0020. In the second row 8000 +
    // FFFF wraps to 7FFF.
    const PsdBytes_t samples = {0xFF, 0xF0, 0x00, 0x20, 0x01, 0x00, 0x80, 0x00, 0x7F, 0xFF, 0xFF, 0xFF};
    const PSDLayer_t& layer = ReadLayer({PsdZipChannel(0, samples, 3, 2, true)}, 16);
    EXPECT_EQ(layer.channelBuffers[0], samples);
}

TEST_F(CPSDImporterChannelsTest, MissingChannelsGiveBlackAndOpaque)
{
    struct Case
    {
        const char* name;
        std::vector<PsdFileChannel_t> channels;
        std::string pixel0;
    };
    // A missing colour counts as 0 and a missing transparency channel as ff. A transparency
    // channel that is present but empty gives 00 instead, so absent and empty are different cases.
    // Unknown IDs such as 3 and -3 leave the pixel black and opaque.
    const Case cases[] = {
        {"no transparency", {PsdRawChannel(0, RED), PsdRawChannel(1, GREEN), PsdRawChannel(2, BLUE)}, "102030ff"},
        {"green only", {PsdRawChannel(1, GREEN)}, "002000ff"},
        {"a channel without data", {PsdRawChannel(0, {}), PsdRawChannel(-1, {})}, "00000000"},
        {"red twice: the later counts", {PsdRawChannel(0, RED), PsdRawChannel(0, BLUE)}, "300000ff"},
        {"other IDs", {PsdRawChannel(3, RED), PsdRawChannel(-3, GREEN)}, "000000ff"},
    };
    for (const Case& c : cases)
    {
        const PSDLayer_t& layer = ReadLayer(c.channels);
        EXPECT_FALSE(layer.bUnreadable) << c.name;
        EXPECT_EQ(LayerPixels(layer)[0], c.pixel0) << c.name;
        Importer().Reset();
    }
}

TEST_F(CPSDImporterChannelsTest, PackBitsRunsRepeatAndCopy)
{
    struct Case
    {
        const char* name;
        PsdBytes_t row;
        PsdBytes_t decoded;
    };
    // A first byte n below 128 copies the next n + 1 bytes, and from 128 on the next byte is
    // repeated 257 - n times: 0xFF gives 2, 0x81 gives 128. 0x80 is no exception here and gives
    // 129, though common PackBits descriptions treat it as a no-op. Runs that lack their data
    // yield what is there: {5, 1, 2} asks for 6 bytes and gives 2.
    const Case cases[] = {
        {"copy", {2, 1, 2, 3}, {1, 2, 3}},
        {"repeat twice", {0xFF, 7}, {7, 7}},
        {"repeat 128 times", {0x81, 5}, PsdBytes_t(128, 5)},
        {"repeat 129 times", {0x80, 9}, PsdBytes_t(129, 9)},
        {"copy past the row's end", {5, 1, 2}, {1, 2}},
        {"repeat without its byte", {1, 4, 6, 0xFE}, {4, 6}},
    };
    for (const Case& c : cases)
    {
        // One row of a layer 200 wide.
        PsdFileDocument_t document;
        // With 200 columns even the longest run of 129 bytes fits, so the channel's size does not
        // cut off a case.
        document.layers = {PsdPixelLayer("row", 0, 0, 200, 1, {PsdRleChannelOfRuns(0, {c.row})})};
        ASSERT_TRUE(ReadDocument(document)) << c.name;
        const PSDLayer_t& layer = *Importer().GetLayers()[0];
        EXPECT_FALSE(layer.bUnreadable) << c.name;
        // The buffer holds just the decoded bytes and is not filled up to the 200 of the row. Such
        // a short result does not make the layer unreadable.
        EXPECT_EQ(layer.channelBuffers[0], c.decoded) << c.name;
        Importer().Reset();
    }
}

// Rows follow on where the last one ended, and nothing is written past the
// channel's size.
TEST_F(CPSDImporterChannelsTest, RunLengthRowsFollowOnAndStopAtTheChannelsEnd)
{
    PsdFileDocument_t document;
    // The channel holds 2 x 3 = 6 bytes. The first row yields 3 bytes, one more than its width,
    // the second asks for 129 but has room for 3, and the third finds no room left.
    document.layers = {PsdPixelLayer("rows", 0, 0, 2, 3, {PsdRleChannelOfRuns(0, {{2, 1, 2, 3}, {0x80, 9}, {0, 4}})})};
    ASSERT_TRUE(ReadDocument(document));
    const PSDLayer_t& layer = *Importer().GetLayers()[0];
    EXPECT_EQ(layer.channelBuffers[0], (PsdBytes_t{1, 2, 3, 9, 9, 9}));
    EXPECT_EQ(LayerPixels(layer)[5], "090000ff");
}

// A channel that cannot be decoded is skipped by its stated length; its
// layer is marked unreadable and the document is still read.
TEST_F(CPSDImporterChannelsTest, UndecodableChannelsMarkTheirLayer)
{
    // One byte more than the rows count.
    PsdFileChannel_t wrongRunLength = PsdRleChannel(0, RED, 3);
    // The data is now one byte longer than the sum of the row counts, so the two lengths
    // contradict each other.
    wrongRunLength.data.push_back(0);
    PsdFileChannel_t shortRaw = PsdRawChannel(0, {1, 2, 3});
    PsdFileChannel_t brokenZip = PsdZipChannel(0, RED, 3, 1, false);
    // Flipping bits inside the compressed stream keeps its length, so the fault can show only
    // during decompression.
    brokenZip.data[4] ^= 0xFF;
    brokenZip.data[5] ^= 0xFF;
    // A 3 x 2 layer at 8 bits needs exactly 6 bytes. These two streams inflate without damage, but
    // to 3 and 7 bytes.
    PsdFileChannel_t shortZip = PsdZipChannel(0, {1, 2, 3}, 3, 1, false);
    PsdFileChannel_t longZip = PsdZipChannel(0, PsdBytes_t(7, 1), 3, 1, false);
    PsdFileChannel_t cutZip = PsdZipChannel(0, RED, 3, 1, false);
    cutZip.data.resize(cutZip.data.size() / 2);
    PsdFileChannel_t compression4{0, 4, {1, 2, 3, 4, 5, 6}, std::nullopt};
    struct Case
    {
        const char* name;
        PsdFileChannel_t channel;
        std::string error;
    };
    // The expected position is the sum 38 + 6 + 68 + 56 + 8 = 176, plus the 2 bytes of the
    // compression field itself, which gives 178.
    const Case cases[] = {
        {"run-length counts that do not add up", wrongRunLength, "The run-length channel"},
        {"raw data of another size", shortRaw, "The raw channel"},
        {"damaged zip data", brokenZip, "The zip channel"},
        {"zip data too short", shortZip, "The zip channel"},
        {"zip data too long", longZip, "The zip channel"},
        {"zip data cut off", cutZip, "The zip channel"},
        // After the header and the three lengths (38), the layer info's length
        // and count (6), the records (68 and 56 bytes), the green channel (8)
        // and this channel's compression field.
        {"compression 4", compression4, "invalid compression 4 at 178!\n"},
    };
    for (const Case& c : cases)
    {
        // Exactly one error is expected per case, so the lines of the previous one have to go
        // first.
        m_Log.lines.clear();
        // The bad channel lies between two good ones. Buffers keep the file's order, so index 1 is
        // the bad channel and index 2 shows that the channel after it was still read in place.
        const PSDLayer_t& layer = ReadLayer({PsdRawChannel(1, GREEN), c.channel, PsdRawChannel(2, BLUE)});
        EXPECT_TRUE(layer.bUnreadable) << c.name;
        EXPECT_TRUE(layer.channelBuffers[1].empty()) << c.name;
        EXPECT_EQ(layer.channelBuffers[2], BLUE) << c.name;
        ASSERT_EQ(Errors().size(), 1u) << c.name;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(Errors()[0].rfind("ERROR: CPSDImporter::ReadImageData: ", 0), 0u) << c.name;
        EXPECT_NE(Errors()[0].find(c.error), std::string::npos) << c.name << ": " << Errors()[0];
        Importer().Reset();
    }
}

TEST_F(CPSDImporterChannelsTest, LayersWithoutAreaOrTooLargeGetNoPixels)
{
    struct Case
    {
        const char* name;
        std::int32_t right;
        std::int32_t bottom;
        std::vector<PsdBytes_t> rows;
        bool bUnreadable;
    };
    // A side of 30000 is still accepted and 30001 is not, for width and height alike. Layers
    // without area are no error and stay readable. The 30000 wide row decodes to just 129 bytes,
    // which is accepted as well.
    const Case cases[] = {
        {"no width", 0, 3, {{}, {}, {}}, false},
        {"negative height", 5, -5, {}, false},
        {"30000 wide", 30000, 1, {{0x80, 1}}, false},
        {"30001 wide", 30001, 1, {{0x80, 1}}, true},
        {"30001 high", 1, 30001, {{0x80, 1}}, true},
    };
    for (const Case& c : cases)
    {
        PsdFileDocument_t document;
        PsdFileChannel_t channel = PsdRleChannelOfRuns(0, c.rows);
        document.layers = {PsdPixelLayer("big", 0, 0, c.right, c.bottom, {channel, PsdRawChannel(1, {})}),
                           PsdPixelLayer("next", 0, 0, 1, 1, {PsdRawChannel(0, {0x42})})};
        m_Log.lines.clear();
        ASSERT_TRUE(ReadDocument(document)) << c.name;
        const PSDLayer_t& layer = *Importer().GetLayers()[0];
        EXPECT_EQ(layer.bUnreadable, c.bUnreadable) << c.name;
        // There is one buffer per channel even if the layer was refused; its buffers are then
        // empty.
        EXPECT_EQ(layer.channelBuffers.size(), 2u) << c.name;
        if (c.bUnreadable)
        {
            EXPECT_TRUE(layer.channelBuffers[0].empty()) << c.name;
            // The layer has two channels but logs one error, so the size is reported once for the
            // layer.
            ASSERT_EQ(Errors().size(), 1u) << c.name;
            EXPECT_EQ(Errors()[0].rfind("ERROR: CPSDImporter::ReadLayerChannels: The layer 'big' of ", 0), 0u)
                << Errors()[0];
        }
        else
        {
            EXPECT_TRUE(Errors().empty()) << c.name;
        }
        EXPECT_EQ(Pixels(Importer().InterleaveChannels(*Importer().GetLayers()[1])),
                  std::vector<std::string>{"420000ff"})
            << c.name;
        Importer().Reset();
    }
}

// Layered documents that ImageMagick wrote hold the pixels the test drew,
// at 8 and 16 bits, raw and compressed.
TEST_F(CPSDImporterChannelsTest, TheLayersOfConvertHoldTheDrawnPixels)
{
    // The first picture is fully opaque. The second has four different alpha values, and its pixel
    // with alpha 00 still has a colour that must survive.
    const PsdBytes_t first = {0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF,
                              0x12, 0x34, 0x56, 0xFF, 0x80, 0x80, 0x80, 0xFF, 0xFE, 0xDC, 0xBA, 0xFF};
    const PsdBytes_t second = {0x10, 0x20, 0x30, 0x80, 0x40, 0x50, 0x60, 0x00, 0x70, 0x80, 0x90, 0xFF,
                               0xA0, 0xB0, 0xC0, 0x40};
    WritePam("first.pam", 3, 2, first);
    WritePam("second.pam", 2, 2, second);
    // The same bytes are expected for the four settings: at 16 bits the high byte of a sample has
    // to equal the drawn byte.
    for (const std::string options : {"-depth 8", "-depth 8 -compress RLE", "-depth 16", "-depth 16 -compress Zip"})
    {
        // Three images go in, but two layers are expected: the plain canvas supplies the merged
        // picture. The offsets place the layers on the 6 x 5 canvas and do not change their
        // pixels, as InterleaveChannels() returns the layer's own area.
        Convert("-size 6x5 xc:'#336699' \\( first.pam -set label First -repage +1+2 \\) "
                "\\( second.pam -set label Second -repage +4+0 \\) " + options + " layered.psd");
        ASSERT_TRUE(Read("layered.psd")) << options;
        const auto& layers = Importer().GetLayers();
        ASSERT_EQ(layers.size(), 2u) << options;
        EXPECT_EQ(layers[0]->GetNameText(), "First");
        EXPECT_FALSE(layers[0]->bUnreadable) << options;
        EXPECT_EQ(Importer().InterleaveChannels(*layers[0]), first) << options;
        EXPECT_EQ(Importer().InterleaveChannels(*layers[1]), second) << options;
        EXPECT_TRUE(Errors().empty()) << options;
        Importer().Reset();
    }
}

} // namespace

/*
 * Builds small AVI files in memory, alters some of them on purpose, and checks what the MJPEG
 * decoder puts into a VideoData_t: the header fields, a copy of the bytes, and a table with the
 * offset and size of each frame. A case first sets up an AviFileBuilder, Build turns that into
 * bytes and can report where the frames were written, and a damage step may then patch the bytes
 * before Index hands them to the decoder. The outcome is compared with the builder's own table and
 * with the log lines in m_Log, which the cases of a test share and therefore clear first. A file
 * is either accepted silently, accepted with a line about frames that could not be found, or
 * refused.
 */
#include "VideoDecoderTestSupport.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace
{
// The tests compare whole log lines, so the prefix, the wording and the closing newline must match
// the decoder's output exactly.
const char* const INCORRECT_FILESIZE = "ERROR: SetData: Incorrect filesize\n";
const char* const INVALID_HEADER = "ERROR: SetData: Invalid video header\n";

Bytes_t Frame(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    JpegFrame_t frame;
    frame.aColor[0] = red;
    frame.aColor[1] = green;
    frame.aColor[2] = blue;
    return MakeJpegFrame(frame);
}

// Three frames of different colours, as the chunks of each layout carry them.
const std::vector<Bytes_t>& Frames()
{
    static const std::vector<Bytes_t> frames = {Frame(255, 0, 0), Frame(0, 255, 0), Frame(0, 0, 255)};
    return frames;
}

// An odd-sized chunk, so that the next chunk follows a pad byte.
const Bytes_t ODD_AUDIO(7, 0x11);

// Looks at every byte position, not just at chunk starts, so the caller chooses a code and a start
// that hit the wanted chunk first. A code that is not found fails the test without stopping it,
// and the returned 0 then points at the start of the file.
size_t FindCode(const Bytes_t& bytes, const char* pCode, size_t from = 0)
{
    // Writing the bound as i + 4 <= size keeps it correct for fewer than four bytes, where size -
    // 4 would wrap around to a huge unsigned number.
    for (size_t i = from; i + 4 <= bytes.size(); ++i)
    {
        if (std::memcmp(bytes.data() + i, pCode, 4) == 0)
        {
            return i;
        }
    }
    ADD_FAILURE() << pCode << " not in the file";
    return 0;
}

// The RIFF size that matches the bytes.
void FixRiffSize(Bytes_t& bytes)
{
    // The size field at offset 4 does not count the 8 bytes of the RIFF code and the field itself:
    // a file of 1000 bytes stores 992. Cases that change the length call this so that the decoder
    // gets past its file size check to the part under test.
    AviFileBuilder::Patch32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
}

// The log line of a walk that reached the end of the file before the last
// declared frame.
std::string FramesHeld(int iFound, int iDeclared)
{
    return "ERROR: SetData: The file holds " + std::to_string(iFound) + " of the " + std::to_string(iDeclared) +
           " frames it declares.\n";
}

// The log line of a chunk that claims more bytes than the file has left.
std::string ChunkPastTheEnd(size_t offset, int iFound, int iDeclared)
{
    // The offset is that of the chunk's four-character code, as FindCode returns it, not that of
    // the payload 8 bytes further on.
    return "ERROR: SetData: The chunk at offset " + std::to_string(offset) + " runs past the end of the file; " +
           std::to_string(iFound) + " of the " + std::to_string(iDeclared) + " frames are kept.\n";
}

// Goes through Qo_MemoryFile and SetData directly instead of Index, because the test needs the
// address of the source bytes to prove that the record holds a copy of its own.
TEST_F(VideoDecoderTest, HeaderFieldsAndACopyOfTheFileGoIntoTheRecord)
{
    AviFileBuilder builder;
    builder.width = 20;
    builder.height = 12;
    builder.microsecondsPerFrame = 33333;
    for (int i = 0; i < 3; ++i)
    {
        builder.AddFrame(Frame(10, 20, 30));
    }
    Bytes_t file = builder.Build();
    Qo_MemoryFile memory(file.data(), static_cast<unsigned>(file.size()), Qo_File::MODE_READ);
    CGUIVideoDecoderMJPEG decoder;
    VideoData_t data;
    ASSERT_TRUE(decoder.SetData(data, memory));
    EXPECT_EQ(data.GetWidth(), 20u);
    EXPECT_EQ(data.GetHeight(), 12u);
    EXPECT_EQ(data.GetBytesPerPixel(), 4u);
    EXPECT_EQ(data.GetDataSize(), file.size());
    EXPECT_EQ(data.GetFrameCount(), 3u);
    EXPECT_EQ(data.GetMicrosecondsPerFrame(), 33333u);
    EXPECT_EQ(data.GetCurrentFrame(), 0u);
    // The bytes stay readable after the file and its memory are gone.
    ASSERT_NE(data.GetData(), nullptr);
    // A different address together with equal contents shows a real copy. Had the decoder kept the
    // caller's pointer, the record would dangle once the vector is destroyed.
    EXPECT_NE(data.GetData(), file.data());
    EXPECT_TRUE(data.OwnsData());
    EXPECT_TRUE(std::equal(file.begin(), file.end(), data.GetData()));
    EXPECT_TRUE(m_Log.lines.empty());
}

// Each case places the same three frames in a different chunk layout. The expected table comes
// from the builder, so a wrong skip over a chunk, a pad byte or a list shows up as a wrong offset
// or a missing entry.
TEST_F(VideoDecoderTest, ChunksAroundTheFramesGiveThePlainFilesFrameTable)
{
    struct Case
    {
        const char* name;
        std::function<void(AviFileBuilder&)> build;
    };
    const Case cases[] = {
        {"plain",
         [](AviFileBuilder& b) {
             for (const Bytes_t& frame : Frames())
                 b.AddFrame(frame);
         }},
        {"JUNK chunk before movi",
         [](AviFileBuilder& b) {
             b.AddBeforeMovi("JUNK", Bytes_t(300, 0));
             for (const Bytes_t& frame : Frames())
                 b.AddFrame(frame);
         }},
        {"JUNK chunk and INFO list before movi",
         [](AviFileBuilder& b) {
             b.AddBeforeMovi("JUNK", Bytes_t(12, 0));
             // An INFO list payload of 16 bytes: the list type, then an ISFT subchunk with its
             // code, the little-endian size 4 and four bytes of text.
             Bytes_t info = {'I', 'N', 'F', 'O', 'I', 'S', 'F', 'T', 4, 0, 0, 0, 'x', 'y', 'z', 0};
             b.AddBeforeMovi("LIST", info);
             for (const Bytes_t& frame : Frames())
                 b.AddFrame(frame);
         }},
        {"each frame in a rec list",
         [](AviFileBuilder& b) {
             for (const Bytes_t& frame : Frames())
             {
                 // A rec list puts a list header between movi and the frame, so the decoder has to
                 // step into the list. Skipping it as an unknown chunk would leave the table
                 // empty.
                 b.BeginRecList();
                 b.AddFrame(frame);
                 b.EndRecList();
             }
         }},
        {"rec lists of a frame and its audio",
         [](AviFileBuilder& b) {
             for (const Bytes_t& frame : Frames())
             {
                 b.BeginRecList();
                 b.AddFrame(frame);
                 b.AddChunk("01wb", ODD_AUDIO);
                 b.EndRecList();
             }
         }},
        {"odd-sized audio chunks between the frames",
         [](AviFileBuilder& b) {
             // Each audio chunk takes 8 + 7 + 1 = 16 bytes with its pad byte. A walk that forgets
             // the pad would look for the next code one byte too early and lose the frame behind
             // it.
             b.AddChunk("01wb", ODD_AUDIO);
             for (const Bytes_t& frame : Frames())
             {
                 b.AddFrame(frame);
                 b.AddChunk("01wb", ODD_AUDIO);
             }
         }},
        {"uncompressed video and JUNK chunks in the list",
         [](AviFileBuilder& b) {
             // Chunks with the code 00db belong to the same stream but must not get a table entry.
             // The table has to keep three entries, which the size check below enforces.
             b.AddChunk("00db", Bytes_t(20, 0x22));
             b.AddFrame(Frames()[0]);
             b.AddChunk("JUNK", Bytes_t(9, 0));
             b.AddFrame(Frames()[1]);
             b.AddChunk("00db", Bytes_t(20, 0x22));
             b.AddFrame(Frames()[2]);
         }},
        {"odd-sized JUNK chunk and INFO list before movi",
         [](AviFileBuilder& b) {
             b.AddBeforeMovi("JUNK", Bytes_t(13, 0));
             // The ISFT subchunk holds 3 bytes here, and the last zero is its pad byte, so the
             // payload is again 12 + 3 + 1 = 16 bytes.
             Bytes_t info = {'I', 'N', 'F', 'O', 'I', 'S', 'F', 'T', 3, 0, 0, 0, 'x', 'y', 0, 0};
             b.AddBeforeMovi("LIST", info);
             // The smallest odd chunk: one byte of payload and one pad byte, 10 bytes with its
             // header. The movi list follows directly, so a slip of one byte here hides the whole
             // list.
             b.AddBeforeMovi("JUNK", Bytes_t(1, 0));
             for (const Bytes_t& frame : Frames())
                 b.AddFrame(frame);
         }},
        {"a rec list whose first chunk is another",
         [](AviFileBuilder& b) {
             // Three lists open before any frame. The first frame lies at depth three, the second
             // at depth two and the third outside them, so the walk has to come back out of the
             // nesting and go on.
             b.BeginRecList();
             b.BeginRecList();
             b.BeginRecList();
             b.AddFrame(Frames()[0]);
             b.EndRecList();
             b.AddFrame(Frames()[1]);
             b.EndRecList();
             b.EndRecList();
             b.AddFrame(Frames()[2]);
         }},
        {"main header of 64 bytes",
         [](AviFileBuilder& b) {
             // The usual main header has 56 bytes. With 64 the stream list starts 8 bytes later,
             // so its place must follow from the stored chunk size and not from a fixed offset.
             b.mainHeaderSize = 64;
             for (const Bytes_t& frame : Frames())
                 b.AddFrame(frame);
         }},
        {"main header of 41 bytes and its pad byte",
         [](AviFileBuilder& b) {
             // An odd header size moves the stream list by the pad byte too: 41 bytes of data take
             // up 42.
             b.mainHeaderSize = 41;
             for (const Bytes_t& frame : Frames())
                 b.AddFrame(frame);
         }},
        {"no index",
         [](AviFileBuilder& b) {
             // The same table is expected without an index at the end, so the frames have to be
             // found by walking the movi list.
             b.bWriteIndex = false;
             for (const Bytes_t& frame : Frames())
                 b.AddFrame(frame);
         }},
        {"all of them, handler mjpg",
         [](AviFileBuilder& b) {
             // The handler is accepted in all lower case as well. The refusal cases of the next
             // test show that a mix of the two cases is not.
             b.handler = "mjpg";
             b.AddBeforeMovi("JUNK", Bytes_t(64, 0));
             b.AddChunk("01wb", ODD_AUDIO);
             b.BeginRecList();
             b.AddFrame(Frames()[0]);
             b.AddChunk("01wb", ODD_AUDIO);
             b.EndRecList();
             b.AddFrame(Frames()[1]);
             b.AddChunk("00db", Bytes_t(3, 0x22));
             b.BeginRecList();
             b.AddChunk("01wb", ODD_AUDIO);
             b.AddFrame(Frames()[2]);
             b.EndRecList();
         }},
    };
    for (const Case& c : cases)
    {
        // Every case shares the fixture's log. Without the reset, a line from one case would also
        // fail the ones after it.
        m_Log.lines.clear();
        AviFileBuilder builder;
        c.build(builder);
        std::vector<AviFrame_t> written;
        const Bytes_t file = builder.Build(&written);
        CGUIVideoDecoderMJPEG decoder;
        VideoData_t data;
        ASSERT_TRUE(Index(decoder, file, data)) << c.name;
        EXPECT_EQ(FrameTable(data), written) << c.name;
        // The entries lead to the frames themselves, in their order.
        const std::vector<AviFrame_t> table = FrameTable(data);
        ASSERT_EQ(table.size(), Frames().size()) << c.name;
        for (size_t i = 0; i < table.size(); ++i)
        {
            const Bytes_t found(data.GetData() + table[i].offset, data.GetData() + table[i].offset + table[i].size);
            EXPECT_EQ(found, Frames()[i]) << c.name << ", frame " << i;
        }
        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
    }
}

// A case can interfere at two points: build changes the builder's settings before the file is
// made, damage patches the finished bytes. A null line means that the refusal must be silent.
TEST_F(VideoDecoderTest, FilesThatAreNotAMotionJpegAviAreRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(AviFileBuilder&)> build;
        std::function<void(Bytes_t&)> damage;
        const char* line;
    };
    const auto none = [](AviFileBuilder&) {};
    const auto intact = [](Bytes_t&) {};
    // The captured values are copied, since the returned lambda is called only after setCode has
    // returned. The four bytes are overwritten in place, so the file size stays correct and the
    // refusal is due to the code alone.
    const auto setCode = [](size_t at, const char* pCode) {
        return [at, pCode](Bytes_t& f) { std::memcpy(f.data() + at, pCode, 4); };
    };
    // The patched offsets rely on the builder's default layout: RIFF at 0, AVI at 8, the header
    // list at 12 with its size at 16 and type at 20, the main header at 24 with its data from 32,
    // the stream list at 88 with its type at 96, and the stream header at 100. The frame count
    // lies at 32 + 16 = 48. A change to that layout makes these cases patch the wrong field.
    const Case cases[] = {
        {"RIFF size one too large", none, [](Bytes_t& f) { AviFileBuilder::Patch32(f, 4, f.size() - 7); },
         INCORRECT_FILESIZE},
        {"RIFF size one too small", none, [](Bytes_t& f) { AviFileBuilder::Patch32(f, 4, f.size() - 9); },
         INCORRECT_FILESIZE},
        {"file cut short", none, [](Bytes_t& f) { f.erase(f.end() - 100, f.end()); }, INCORRECT_FILESIZE},
        {"RIFF size near 4 GiB", none, [](Bytes_t& f) { AviFileBuilder::Patch32(f, 4, 0xFFFFFFFF); },
         INCORRECT_FILESIZE},
        {"not RIFF", none, setCode(0, "RIFX"), nullptr},
        {"not AVI", none, setCode(8, "WAVE"), nullptr},
        {"no header list", none, setCode(12, "JUNK"), nullptr},
        {"header list of another type", none, setCode(20, "movi"), nullptr},
        {"no main header", none, setCode(24, "strh"), nullptr},
        {"no streams", [](AviFileBuilder& b) { b.streams = 0; }, intact, nullptr},
        {"no stream list after the main header", none, setCode(88, "JUNK"), nullptr},
        {"list of another type after the main header", none, setCode(96, "odml"), nullptr},
        {"no stream header", none, setCode(100, "strf"), nullptr},
        {"first stream is audio", [](AviFileBuilder& b) { b.streamType = "auds"; }, intact, nullptr},
        {"handler of mixed case", [](AviFileBuilder& b) { b.handler = "MjPg"; }, intact, nullptr},
        {"handler with one letter of the other case", [](AviFileBuilder& b) { b.handler = "MJPg"; }, intact,
         nullptr},
        {"another handler", [](AviFileBuilder& b) { b.handler = "XVID"; }, intact, nullptr},
        {"main header without the height", [](AviFileBuilder& b) { b.mainHeaderSize = 36; }, intact, nullptr},
        {"stream list beyond the header list", none, [](Bytes_t& f) { AviFileBuilder::Patch32(f, 16, 72); },
         nullptr},
        {"header part cut before the handler's last byte", none,
         [](Bytes_t& f) {
             // The stream header's data starts at 108 and its handler fills bytes 112 to 115.
             // Cutting to 115 bytes leaves 112 to 114, one letter short, and a decoder that does
             // not check the bounds would read past the copy.
             f.resize(115);
             FixRiffSize(f);
         },
         nullptr},
        {"eight bytes of RIFF header", none,
         [](Bytes_t& f) {
             // The corrected RIFF size is 0, which matches a file of 8 bytes. That gets the file
             // through the size check, and the refusal has to come from the missing AVI code.
             f.resize(8);
             FixRiffSize(f);
         },
         nullptr},
        {"width above 16384", [](AviFileBuilder& b) { b.width = 16385; }, intact, INVALID_HEADER},
        {"height above 16384", [](AviFileBuilder& b) { b.height = 16385; }, intact, INVALID_HEADER},
        {"width near 4 GiB", [](AviFileBuilder& b) { b.width = 0xFFFFFFFF; }, intact, INVALID_HEADER},
        {"more frames than the file has room for", none,
         [](Bytes_t& f) { AviFileBuilder::Patch32(f, 48, static_cast<std::uint32_t>(f.size() / 8 + 1)); },
         INVALID_HEADER},
        {"frame count near 4 GiB", [](AviFileBuilder& b) { b.totalFrames = 0xFFFFFFFF; }, intact, INVALID_HEADER},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        AviFileBuilder builder;
        c.build(builder);
        // Each file gets one good frame, so that it differs from an acceptable file by the case's
        // change and not by being empty.
        builder.AddFrame(Frames()[0]);
        Bytes_t file = builder.Build();
        c.damage(file);
        CGUIVideoDecoderMJPEG decoder;
        VideoData_t data;
        EXPECT_FALSE(Index(decoder, file, data)) << c.name;
        EXPECT_EQ(m_Log.lines, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line})
            << c.name;
        // The copied bytes stay with the record, which frees them.
        EXPECT_NE(data.GetData(), nullptr) << c.name;
        EXPECT_TRUE(data.OwnsData()) << c.name;
        // The record must not show values from a header that was turned down, even where the
        // fields could be read, as with a width of 16385.
        EXPECT_EQ(data.GetFrameCount(), 0u) << c.name;
        EXPECT_EQ(data.GetWidth(), 0u) << c.name;
    }
}

// With no bytes there is nothing to copy, so unlike the other refused files this one leaves the
// record's data pointer null.
TEST_F(VideoDecoderTest, AnEmptyFileIsRefusedWithoutAMessage)
{
    CGUIVideoDecoderMJPEG decoder;
    VideoData_t data;
    EXPECT_FALSE(Index(decoder, Bytes_t(), data));
    EXPECT_EQ(data.GetData(), nullptr);
    EXPECT_TRUE(m_Log.lines.empty());
}

// The counterpart to the refusals above: 16384 passes where 16385 fails, and size / 8 frames pass
// where size / 8 + 1 fail.
TEST_F(VideoDecoderTest, HeadersAtTheirLimitsAreRead)
{
    struct Case
    {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        bool bFramesToTheLimit;
    };
    const Case cases[] = {
        {"width 16384", 16384, 16, false},
        {"height 16384", 16, 16384, false},
        {"no pixels", 0, 0, false},
        {"one frame per 8 bytes of the file", 16, 16, true},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        AviFileBuilder builder;
        builder.width = c.width;
        builder.height = c.height;
        builder.AddFrame(Frames()[0]);
        Bytes_t file = builder.Build();
        std::uint32_t total = 1;
        if (c.bFramesToTheLimit)
        {
            // A chunk header alone takes 8 bytes, so a file of 800 bytes can hold at most 100
            // chunks. Offset 48 is the frame count in the main header. Patching it after Build
            // leaves the file length, and with it the limit, unchanged.
            total = static_cast<std::uint32_t>(file.size() / 8);
            AviFileBuilder::Patch32(file, 48, total);
        }
        CGUIVideoDecoderMJPEG decoder;
        VideoData_t data;
        EXPECT_TRUE(Index(decoder, file, data)) << c.name;
        EXPECT_EQ(data.GetWidth(), c.width) << c.name;
        EXPECT_EQ(data.GetHeight(), c.height) << c.name;
        EXPECT_EQ(data.GetFrameCount(), total) << c.name;
        // A count beyond the frames there is read, and said.
        EXPECT_EQ(m_Log.lines, c.bFramesToTheLimit ? std::vector<std::string>{FramesHeld(1, static_cast<int>(total))}
                                                   : std::vector<std::string>{})
            << c.name;
    }
}

// These files are accepted although the walk may not find what the header declares. The table
// keeps the declared length, frames that were reached keep their entries, and the rest stay empty.
TEST_F(VideoDecoderTest, AWalkThatEndsEarlyKeepsTheFramesFoundAndSaysSo)
{
    // Stands for a declared frame that was not found, with offset 0 and size 0.
    const AviFrame_t EMPTY = {0, 0};
    struct Case
    {
        const char* name;
        std::function<void(AviFileBuilder&)> build;
        std::function<void(Bytes_t&)> damage;
        // Indexes of the written frames; -1 an empty entry.
        std::vector<int> table;
        // The log line for the damaged file; empty for none.
        std::function<std::string(const Bytes_t&)> line;
    };
    const auto allFrames = [](AviFileBuilder& b) {
        for (const Bytes_t& frame : Frames())
            b.AddFrame(frame);
    };
    const auto intact = [](Bytes_t&) {};
    const auto silent = [](const Bytes_t&) { return std::string(); };
    const auto held = [](int iFound, int iDeclared) {
        // The counts are captured by value because they are parameters of held and are gone when
        // the returned lambda runs.
        return [=](const Bytes_t&) { return FramesHeld(iFound, iDeclared); };
    };
    // The file without its index: the last chunk of the list ends it.
    const auto withoutIndex = [&](AviFileBuilder& b) {
        allFrames(b);
        b.bWriteIndex = false;
    };
    const auto thirdFrame = [](const Bytes_t& f) {
        // Every further search starts 4 bytes behind the last hit, as otherwise it would find the
        // same code again.
        return FindCode(f, "00dc", FindCode(f, "00dc", FindCode(f, "00dc") + 4) + 4);
    };
    const Case cases[] = {
        {"more frames in the header than in the list",
         [&](AviFileBuilder& b) {
             allFrames(b);
             b.totalFrames = 5;
         },
         intact,
         {0, 1, 2, -1, -1},
         held(3, 5)},
        {"fewer frames in the header than in the list",
         [&](AviFileBuilder& b) {
             allFrames(b);
             // The table is full after two frames, and the third one is left out without a log
             // line.
             b.totalFrames = 2;
         },
         intact,
         {0, 1},
         silent},
        {"no frames", [](AviFileBuilder& b) { b.totalFrames = 0; }, intact, {}, silent},
        {"no movi list", allFrames, [](Bytes_t& f) { std::memcpy(f.data() + FindCode(f, "movi"), "mov2", 4); },
         {-1, -1, -1},
         held(0, 3)},
        {"a chunk before movi that claims nearly 4 GiB",
         [&](AviFileBuilder& b) {
             // The patched size 0xFFFFFFF8 plus the 8 header bytes is exactly 2^32. In 32-bit
             // arithmetic the step to the next chunk would be 0 and the walk would never move on.
             // The header list case below behaves alike: 20 + 0xFFFFFFF0 wraps around to 4, back
             // inside the file.
             b.AddBeforeMovi("JUNK", Bytes_t(16, 0));
             allFrames(b);
         },
         [](Bytes_t& f) { AviFileBuilder::Patch32(f, FindCode(f, "JUNK") + 4, 0xFFFFFFF8); },
         {-1, -1, -1},
         held(0, 3)},
        {"a header list that claims nearly 4 GiB", allFrames,
         [](Bytes_t& f) { AviFileBuilder::Patch32(f, 16, 0xFFFFFFF0); },
         {-1, -1, -1},
         held(0, 3)},
        {"a chunk in the list that claims nearly 4 GiB",
         [&](AviFileBuilder& b) {
             // The bad audio chunk sits between the first frame and the other two, so just one
             // frame is reachable. Its size 0xFFFFFFF7 is odd: with the pad byte and the 8 header
             // bytes the step would again wrap to 0.
             b.AddFrame(Frames()[0]);
             b.AddChunk("01wb", Bytes_t(8, 0));
             b.AddFrame(Frames()[1]);
             b.AddFrame(Frames()[2]);
         },
         [](Bytes_t& f) { AviFileBuilder::Patch32(f, FindCode(f, "01wb") + 4, 0xFFFFFFF7); },
         {0, -1, -1},
         [](const Bytes_t& f) { return ChunkPastTheEnd(FindCode(f, "01wb"), 1, 3); }},
        {"a frame that claims more bytes than the file has", allFrames,
         [](Bytes_t& f) {
             const size_t second = FindCode(f, "00dc", FindCode(f, "00dc") + 4);
             // The size of the whole file is always too much for a chunk that does not start at
             // offset 0, so this frame is sure to run past the end.
             AviFileBuilder::Patch32(f, second + 4, static_cast<std::uint32_t>(f.size()));
         },
         {0, -1, -1},
         [](const Bytes_t& f) { return ChunkPastTheEnd(FindCode(f, "00dc", FindCode(f, "00dc") + 4), 1, 3); }},
        {"a last frame that ends right at the end of the file", withoutIndex,
         [](Bytes_t& f) {
             // Without the pad byte the last chunk ends where the file does.
             if ((Frames()[2].size() & 1) != 0)
             {
                 f.pop_back();
             }
             FixRiffSize(f);
         },
         {0, 1, 2},
         silent},
        {"a last frame followed by one byte", withoutIndex,
         [](Bytes_t& f) {
             // An odd frame already has its pad byte as the one byte behind it; an even one gets a
             // byte added. The walk then has a single byte left, too few for a chunk header, and
             // must end without complaint.
             if ((Frames()[2].size() & 1) == 0)
             {
                 f.push_back(0);
             }
             FixRiffSize(f);
         },
         {0, 1, 2},
         silent},
        {"a last frame one byte longer than the file", withoutIndex,
         [&](Bytes_t& f) {
             if ((Frames()[2].size() & 1) != 0)
             {
                 f.pop_back();
             }
             const size_t third = thirdFrame(f);
             // The payload present is the file size minus the chunk's offset and its 8 header
             // bytes, and the claim is one more. With the chunk at 1000 in a file of 1500 bytes,
             // 492 bytes are there and 493 are claimed.
             AviFileBuilder::Patch32(f, third + 4, static_cast<std::uint32_t>(f.size() - third - 8 + 1));
             FixRiffSize(f);
         },
         {0, 1, -1},
         [&](const Bytes_t& f) { return ChunkPastTheEnd(thirdFrame(f), 2, 3); }},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        AviFileBuilder builder;
        c.build(builder);
        std::vector<AviFrame_t> written;
        Bytes_t file = builder.Build(&written);
        c.damage(file);
        CGUIVideoDecoderMJPEG decoder;
        VideoData_t data;
        ASSERT_TRUE(Index(decoder, file, data)) << c.name;
        std::vector<AviFrame_t> expected;
        for (int i : c.table)
        {
            // The damage steps leave the good frames where the builder wrote them, so its entries
            // still hold.
            expected.push_back(i < 0 ? EMPTY : written[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(FrameTable(data), expected) << c.name;
        // The line is worked out from the damaged bytes, the same ones the decoder saw, so that
        // the offset in the message fits them.
        const std::string line = c.line(file);
        EXPECT_EQ(m_Log.lines, line.empty() ? std::vector<std::string>{} : std::vector<std::string>{line})
            << c.name;
    }
}
} // namespace

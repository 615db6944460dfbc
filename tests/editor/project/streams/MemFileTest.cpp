/*
 * Tests a file held in memory that is written, sought and read like one on disk, and that can also
 * take its content from disk. A single position serves reading and writing, and the error code
 * describes the last operation, with the end of the data counted as a state of its own. The cases
 * fix what happens at the edges: writes before and beyond the end, positions near the 32-bit
 * limit, byte order, and loads that fail. Helpers write a text and fetch the whole content for
 * comparison.
 */
#include "EditorFolderTest.h"
#include "MemFile.h"
#include "Qo_File.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using qev::MemFile;

std::string ContentOf(MemFile& file)
{
    // An empty file may have no data pointer, which must not reach the string's constructor. The
    // size is passed along, so NUL bytes in the content are kept.
    const char* pBytes = static_cast<const char*>(file.GetDataPtr());
    return pBytes != nullptr ? std::string(pBytes, file.GetFileSize()) : std::string();
}

void WriteText(MemFile& file, const std::string& text)
{
    // A failed assertion leaves only this helper, and the calling test goes on. An empty text is
    // fine: nothing is written and 0 is expected.
    ASSERT_EQ(file.Write(text.data(), static_cast<unsigned>(text.size())), text.size()) << text;
}

TEST(MemFile, StartsEmptyOpenForReadingAndWriting)
{
    MemFile file(Qo_String("/p/ObjectHandles.xml"));
    // The file is usable from its construction on, with no opening call. IsLoaded tells something
    // else, namely whether content came from disk.
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(ToUtf8(file.GetName()), "/p/ObjectHandles.xml");
    EXPECT_FALSE(file.IsLoaded());
    EXPECT_EQ(file.GetFileSize(), 0u);
    EXPECT_EQ(file.GetCurrentPos(), 0u);
    EXPECT_EQ(file.GetErrorCode(), 0u);
    file.SetName(Qo_String("clipboard_contents"));
    EXPECT_EQ(ToUtf8(file.GetName()), "clipboard_contents");
}

// Each case: the content, a seek, a write; the content afterwards.
TEST(MemFile, AWriteInsideTheContentReplacesItAndOnePastTheEndFillsTheGap)
{
    struct Case
    {
        const char* description;
        std::string content;
        unsigned offset;
        unsigned origin;
        std::string written;
        std::string expected;
    };
    // Origin 0 counts from the start, 1 from the current position and 2 means the end. A write
    // that begins before the end replaces all the content, even the bytes ahead of it: XY at 2 in
    // "hello" leaves "XY", not "heXY". Beyond the end the gap is filled with NULs: 15 - 5 = 10 of
    // them, or 2 when moving on from the end.
    const Case cases[] = {
        {"rewound and shorter", "hello world", 0, 0, "hi", "hi"},
        {"into the middle", "hello", 2, 0, "XY", "XY"},
        {"at the end", "hello", 0, 2, "!", "hello!"},
        {"to the end, offset ignored", "hello", 99, 2, "!", "hello!"},
        {"past the end", "hello", 15, 0, "abc", std::string("hello") + std::string(10, '\0') + "abc"},
        {"forward from the end", "hello", 2, 1, "ab", std::string("hello") + std::string(2, '\0') + "ab"},
        {"into an empty file", "", 0, 0, "new", "new"},
    };
    for (const Case& c : cases)
    {
        MemFile file(Qo_String("f"));
        WriteText(file, c.content);
        ASSERT_TRUE(file.Seek(c.offset, c.origin)) << c.description;
        EXPECT_EQ(file.Write(c.written.data(), static_cast<unsigned>(c.written.size())), c.written.size())
            << c.description;
        EXPECT_EQ(ContentOf(file), c.expected) << c.description;
        EXPECT_EQ(file.GetFileSize(), c.expected.size()) << c.description;
        EXPECT_EQ(file.GetCurrentPos(), c.expected.size()) << c.description;
        // The write has succeeded, but the position now equals the size, and that sets the
        // end-of-data state. A code other than 0 is therefore no proof of failure.
        EXPECT_EQ(file.GetErrorCode(), static_cast<unsigned>(Qo_File::ERROR_END_OF_DATA)) << c.description;
    }
}

TEST(MemFile, SeekFifteenInAFiveByteFileAndWriteThreeGivesEighteenBytes)
{
    MemFile file(Qo_String("f"));
    WriteText(file, "12345");
    ASSERT_TRUE(file.Seek(15, 0));
    EXPECT_EQ(file.GetFileSize(), 5u) << "seeking alone does not grow the file";
    WriteText(file, "abc");
    // Five old bytes, ten NULs at 5 to 14 and three new bytes from 15 on make 18.
    ASSERT_EQ(file.GetFileSize(), 18u);
    const std::string content = ContentOf(file);
    EXPECT_EQ(content.substr(5, 10), std::string(10, '\0'));
    EXPECT_EQ(content.substr(15), "abc");
}

TEST(MemFile, AnEmptyWriteChangesNothing)
{
    MemFile file(Qo_String("f"));
    WriteText(file, "hello");
    // At position 0 an ordinary write would replace the whole content, so a length of zero must be
    // handled before that happens.
    file.Rewind();
    EXPECT_EQ(file.Write("x", 0), 0u);
    EXPECT_EQ(ContentOf(file), "hello");
    EXPECT_EQ(file.GetCurrentPos(), 0u);
}

TEST(MemFile, ReadsStopAtTheEnd)
{
    MemFile file(Qo_String("f"));
    WriteText(file, "abcd");
    file.Rewind();
    EXPECT_EQ(file.GetErrorCode(), 0u) << "seeking clears the state";
    char buffer[10] = {};
    // Ten bytes are asked for and four are there: the read gives what it has and reports the end
    // by its state. The next one gives 0.
    EXPECT_EQ(file.Read(buffer, 10), 4u);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    EXPECT_EQ(file.GetErrorCode(), static_cast<unsigned>(Qo_File::ERROR_END_OF_DATA));
    EXPECT_EQ(file.Read(buffer, 10), 0u);

    file.Seek(1, 0);
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "bc");
    EXPECT_EQ(file.GetErrorCode(), 0u) << "not at the end yet";
    // One byte was skipped and two were read, so the position is 3 of 4.
    EXPECT_EQ(file.GetBytesLeft(), 1u);

    file.Seek(10, 0);
    EXPECT_EQ(file.Read(buffer, 1), 0u) << "beyond the end";
    EXPECT_EQ(file.GetErrorCode(), static_cast<unsigned>(Qo_File::ERROR_END_OF_DATA));
    // The position 10 is beyond the size 4, and the unsigned difference must come out as 0 and not
    // wrap round to a huge number.
    EXPECT_EQ(file.GetBytesLeft(), 0u);
}

// The framework's line reader steps back one byte after a line end; the
// stream readers read project files through it.
TEST(MemFile, LinesReadBackThroughTheFileInterface)
{
    MemFile file(Qo_String("f"));
    // Three endings in one text: carriage return with line feed, line feed alone, and none at the
    // end of the data. The lines come back without them.
    file.WriteString("<!-- header -->\r\n<a/>\nlast", false);
    file.Rewind();
    char line[32];
    std::vector<std::string> lines;
    // Both conditions have to fail before the loop stops, so a very short line does not end the
    // reading early.
    while (file.ReadLine(line, sizeof(line)) > 1 || !file.IsAtEndOfLines())
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"<!-- header -->", "<a/>", "last"}));
}

TEST(MemFile, RelativeSeeksAreSignedAndStayInsideThirtyTwoBits)
{
    struct Case
    {
        const char* description;
        unsigned start;
        unsigned offset;
        bool accepted;
        unsigned position;
    };
    // From the current position the offset is read as signed, so -2 passed as unsigned moves from
    // 5 to 3. The sum must fit 32 bits: 0xFFFFFFF0 + 0xF is the last position that does, and 0x10
    // is one too many. A refused seek leaves the position where it was.
    const Case cases[] = {
        {"back two", 5, static_cast<unsigned>(-2), true, 3},
        {"back to the start", 5, static_cast<unsigned>(-5), true, 0},
        {"before the start", 5, static_cast<unsigned>(-6), false, 5},
        {"forward past the end", 5, 100, true, 105},
        {"to the last position", 0xFFFFFFF0u, 0xF, true, 0xFFFFFFFFu},
        {"beyond 32 bits", 0xFFFFFFF0u, 0x10, false, 0xFFFFFFF0u},
    };
    for (const Case& c : cases)
    {
        MemFile file(Qo_String("f"));
        WriteText(file, "hello");
        // From the start the offset is unsigned, so 0xFFFFFFF0 is a position far ahead and not a
        // negative one.
        ASSERT_TRUE(file.Seek(c.start, 0)) << c.description;
        EXPECT_EQ(file.Seek(c.offset, 1), c.accepted) << c.description;
        EXPECT_EQ(file.GetCurrentPos(), c.position) << c.description;
        EXPECT_EQ(file.GetErrorCode(), c.accepted ? 0u : static_cast<unsigned>(Qo_File::ERROR_WRITE_OR_SEEK_FAILED))
            << c.description;
    }

    MemFile file(Qo_String("f"));
    WriteText(file, "hello");
    file.Seek(2, 0);
    // The call reports success but moves nothing, so its result does not reveal a wrong origin.
    EXPECT_TRUE(file.Seek(1, 7)) << "an unknown origin";
    EXPECT_EQ(file.GetCurrentPos(), 2u);
    EXPECT_EQ(file.GetErrorCode(), 0u);
}

TEST(MemFile, AWriteEndingBeyondThirtyTwoBitsWritesNothing)
{
    MemFile file(Qo_String("f"));
    WriteText(file, "hello");
    // The write would end at 0xFFFFFFFE + 3, which no longer fits 32 bits. It must be refused
    // before the gap is filled, leaving content and position alone.
    ASSERT_TRUE(file.Seek(0xFFFFFFFEu, 0));
    EXPECT_EQ(file.Write("abc", 3), 0u);
    EXPECT_EQ(file.GetErrorCode(), static_cast<unsigned>(Qo_File::ERROR_WRITE_OR_SEEK_FAILED));
    EXPECT_EQ(ContentOf(file), "hello");
    EXPECT_EQ(file.GetCurrentPos(), 0xFFFFFFFEu);
    const Qo_UInt32 values[2] = {1, 2};
    // Writes of values keep to the same limit; the position has not moved since the refused write.
    EXPECT_EQ(file.Write32(values, 2), 0u);
    EXPECT_EQ(ContentOf(file), "hello");
}

TEST(MemFile, ValuesAreStoredInTheFilesByteOrder)
{
    struct Case
    {
        const char* description;
        unsigned order;
        std::string bytes16;
        std::string bytes32;
    };
    // Native order puts the lowest byte first here, so the expected bytes belong to a
    // little-endian machine; swapped order puts the highest byte first.
    const Case cases[] = {
        {"swapped", Qo_File::MODE_SWAP, "\x12\x34", "\x12\x34\x56\x78"},
        {"native", Qo_File::MODE_NATIVE, "\x34\x12", "\x78\x56\x34\x12"},
    };
    for (const Case& c : cases)
    {
        MemFile file(Qo_String("f"));
        file.SetByteOrder(c.order);
        const Qo_UInt16 value16 = 0x1234;
        const Qo_UInt32 value32 = 0x12345678;
        // The second argument counts values and the result counts bytes: one 16-bit value gives 2,
        // one 32-bit value gives 4.
        EXPECT_EQ(file.Write16(&value16, 1), 2u) << c.description;
        EXPECT_EQ(file.Write32(&value32, 1), 4u) << c.description;
        EXPECT_EQ(ContentOf(file), c.bytes16 + c.bytes32) << c.description;
        EXPECT_EQ(value16, 0x1234) << c.description << ": the caller's value stays";

        // Reading undoes the swap, so both orders give back the same numbers from different bytes.
        file.Rewind();
        Qo_UInt16 read16 = 0;
        Qo_UInt32 read32 = 0;
        EXPECT_EQ(file.Read16(&read16, 1), 2u) << c.description;
        EXPECT_EQ(file.Read32(&read32, 1), 4u) << c.description;
        EXPECT_EQ(read16, 0x1234) << c.description;
        EXPECT_EQ(read32, 0x12345678u) << c.description;
    }

    // A rewound value write replaces the content like any other write.
    MemFile file(Qo_String("f"));
    file.SetByteOrder(Qo_File::MODE_SWAP);
    WriteText(file, "long content");
    file.Rewind();
    // In swapped order 0x0102 is stored as 01 02. The four bytes replace the twelve that were
    // there.
    const Qo_UInt16 values[2] = {0x0102, 0x0304};
    EXPECT_EQ(file.Write16(values, 2), 4u);
    EXPECT_EQ(ContentOf(file), "\x01\x02\x03\x04");
}

using MemFileDisk = EditorFolderTest;

TEST_F(MemFileDisk, ReadFromDiskReplacesTheContentOnlyWhenTheFileIsThere)
{
    // The length is given because the text contains a NUL: 10 bytes for the first tag, 2 in the
    // middle and 11 for the last tag make 23.
    MakeFile("p.qvp", std::string("<Settings>\0\xFF</Settings>", 23));
    MakeFile("empty.xml", "");
    MakeFolder("dialogs");
    struct Case
    {
        const char* name;
        bool loaded;
        std::string content;
    };
    // An empty file counts as loaded and empties the content. A folder is treated like a missing
    // file, and both leave the old content standing.
    const Case cases[] = {
        {"p.qvp", true, std::string("<Settings>\0\xFF</Settings>", 23)},
        {"empty.xml", true, ""},
        {"missing.xml", false, "before"},
        {"dialogs", false, "before"},
    };
    for (const Case& c : cases)
    {
        MemFile file(Qo_String("old name"));
        WriteText(file, "before");
        file.Seek(2, 0);
        EXPECT_EQ(file.ReadFromDisk(TextOf(c.name)), c.loaded) << c.name;
        EXPECT_EQ(file.IsLoaded(), c.loaded) << c.name;
        // The name is taken over even when the load fails, so it can name a file whose content is
        // not the one held.
        EXPECT_EQ(ToUtf8(file.GetName()), PathOf(c.name)) << c.name;
        EXPECT_EQ(ContentOf(file), c.content) << c.name;
        // A load starts again at position 0; a failed one leaves the position at 2, where the seek
        // put it.
        EXPECT_EQ(file.GetCurrentPos(), c.loaded ? 0u : 2u) << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());

    // A later failed load does not take back the content of an earlier one.
    MemFile file(Qo_String("f"));
    ASSERT_TRUE(file.ReadFromDisk(TextOf("p.qvp")));
    EXPECT_FALSE(file.ReadFromDisk(TextOf("missing.xml")));
    // The flag speaks of the last attempt only. The 23 bytes of the earlier load are still there
    // although it is false.
    EXPECT_FALSE(file.IsLoaded());
    EXPECT_EQ(file.GetFileSize(), 23u);
}

} // namespace

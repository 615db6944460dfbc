/*
 * Registers small resource packs with the shared handler and checks what its table, its lookup and
 * the log then say. Packs are built in memory by PackBytes, sometimes damaged word by word, and
 * handed over through Register in one of three modes, which are expected to give the same table.
 * Contents goes the other way, from a packed name back to bytes. The handler comes from the
 * registry and outlives each test, so packs must be released before their memory and folder go,
 * and log lines cleared between steps that compare them.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_File.h"
#include "ResourcePackBytes.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace
{
// Register uses this name unless a test gives another. A pack file still registered under it would
// be written again, so a test that keeps one needs a second name.
const char* const PACK_NAME = "Resources.dat";

// The three ways a pack is registered.
enum Mode
{
    BY_FILE,     // kept open, looked for below the resource path
    FILE_COPY,   // read whole into the handler's memory
    CALLER_DATA  // the caller's bytes
};
const Mode ALL_MODES[] = {BY_FILE, FILE_COPY, CALLER_DATA};

// Text for SCOPED_TRACE, so that a failure inside a loop names the mode; one test also uses it as
// a file name.
const char* Describe(Mode mode)
{
    switch (mode)
    {
    case BY_FILE:
        return "by file";
    case FILE_COPY:
        return "file copy";
    default:
        return "caller data";
    }
}

// Packs in a folder of their own (the resource path while a test runs) and
// in memory that outlives the handler's table, with the log captured.
class ResourcePackTest : public ::testing::Test
{
protected:
    // The trace is given the address of the fixture's log, so TearDown has to remove it before the
    // fixture is destroyed.
    void SetUp() override { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log); }
    void TearDown() override
    {
        // Releases while blocks and folder still exist: the members are destroyed after TearDown,
        // and a table left behind would point into freed bytes. The search order goes back as well
        // because later tests use the same handler.
        Handler()->ReleaseAll();
        Handler()->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_DISK_FIRST;
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    }

    static CGUIResourceFileHandler* Handler()
    {
        return CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    }

    // Registers the bytes in the chosen mode and returns the handler's own answer; a CGUIException
    // passes through to the test. The two file modes write the file first.
    bool Register(Mode mode, const std::string& bytes, const char* pName = PACK_NAME)
    {
        switch (mode)
        {
        case BY_FILE:
            folder.Write(pName, bytes);
            // Just the bare name is given, so the handler has to find the file below the resource
            // path; the copy mode passes the full path instead.
            return Handler()->SetResourceFile(Qo_String(pName), false);
        case FILE_COPY:
            folder.Write(pName, bytes);
            return Handler()->SetResourceFile(Qo_String(folder.PathOf(pName).c_str()), true);
        default:
            // The handler gets a bare pointer and no size, so the bytes have to stay alive in the
            // fixture until the table is released. A list leaves earlier blocks where they are
            // when another is added.
            blocks.emplace_back(bytes.begin(), bytes.end());
            return Handler()->SetResourceData(blocks.back().data());
        }
    }

    // The packed file's bytes through the handler's lookup; "(none)" when it
    // is not found.
    static std::string Contents(const std::string& name)
    {
        Qo_File* pFile = Handler()->Open(Qo_String(name.c_str()), 0);
        if (pFile == nullptr)
            return "(none)";
        std::string bytes(pFile->GetFileSize(), '\0');
        // Cut to the count that was read, so a short read shows as a shorter string and not as
        // trailing zeros.
        bytes.resize(pFile->Read(bytes.data(), static_cast<unsigned>(bytes.size())));
        Handler()->Close(pFile);
        return bytes;
    }

    // The names of the table, in its order.
    static std::vector<std::string> TableNames(const std::vector<std::string>& candidates)
    {
        // A found candidate becomes its index and name, such as "0:a.xml"; one that is not found
        // is left out. The result follows the order of the candidates, so it is the index that
        // tells the place in the table.
        std::vector<std::string> names;
        for (const std::string& name : candidates)
        {
            unsigned index = 0;
            if (Handler()->FindResourceEntry(Qo_String(name.c_str()), index))
                names.push_back(std::to_string(index) + ":" + name);
        }
        return names;
    }

    TempResourceFolder folder;
    LogCapture log;
    std::list<std::vector<char>> blocks;
};

// The refusal test's figures are worked out from the name lengths, 17 and 10 characters, and the
// content lengths, 9 and 13 bytes. Changing them shifts the sizes and offsets expected there.
PackLayout TwoFiles(uint32_t version, uint32_t alignment)
{
    PackLayout layout;
    layout.version = version;
    layout.alignment = alignment;
    layout.entries = {{"dialogs/Start.xml", "<Dialog>\n"}, {"images.xml", "list of seven"}};
    return layout;
}
} // namespace

TEST_F(ResourcePackTest, EveryVersionAndAlignmentReadsItsTableInEveryMode)
{
    struct Case
    {
        uint32_t version;
        uint32_t alignment;
    };
    // Version 0 reads like 1: a 16-byte header and 4-byte padding.
    const Case cases[] = {{0, 4}, {1, 4}, {2, 1}, {2, 2}, {2, 4}, {2, 8}};
    for (Mode mode : ALL_MODES)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(Describe(mode)) + ", version " + std::to_string(c.version) + ", alignment " +
                         std::to_string(c.alignment));
            // Back to an empty table, since the counts below are totals over all registered packs
            // and not those of the last one.
            Handler()->ReleaseAll();
            ASSERT_TRUE(Register(mode, PackBytes(TwoFiles(c.version, c.alignment))));
            Handler()->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_PACKED_FIRST;
            EXPECT_EQ(Handler()->GetResourceFileCount(), 1u);
            EXPECT_EQ(Handler()->GetResourceEntryCount(), 2u);
            EXPECT_EQ(Contents("dialogs/Start.xml"), "<Dialog>\n");
            EXPECT_EQ(Contents("images.xml"), "list of seven");
            // Asked with the separator of packs written on Windows.
            EXPECT_EQ(Contents("dialogs\\Start.xml"), "<Dialog>\n");
        }
    }
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(ResourcePackTest, NamesArePaddedWithTheirEndToAMultipleOfTheAlignment)
{
    struct Case
    {
        std::string name;
        uint32_t alignment;
        // Where the entry's size word lies: after header, name, end and
        // padding.
        size_t sizeOffset;
    };
    const Case cases[] = {
        {"abcdefg", 8, 32 + 7 + 1},        // 7 characters and the end fill 8: no padding
        {"abcdefgh", 8, 32 + 8 + 1 + 7},   // 8 characters take 7 padding bytes
        {"abc", 1, 32 + 3 + 1},            // alignment 1 never pads
        {"abcd", 2, 32 + 4 + 1 + 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name + " at alignment " + std::to_string(c.alignment));
        PackLayout layout;
        layout.alignment = c.alignment;
        layout.entries = {{c.name, "payload"}};
        const std::string bytes = PackBytes(layout);
        // Checks the built pack before the handler sees it: the entry's size word holds the 7
        // bytes of "payload", and the data follows that word and the offset word, 4 bytes each.
        // For "abcdefgh" at alignment 8 the size lies at 32 + 16 = 48 and the data at 56.
        ASSERT_EQ(WordAt(bytes, c.sizeOffset), 7u);
        ASSERT_EQ(WordAt(bytes, PACK_DATA_OFFSET), c.sizeOffset + 8);
        Handler()->ReleaseAll();
        ASSERT_TRUE(Register(CALLER_DATA, bytes));
        EXPECT_EQ(Contents(c.name), "payload");
    }
}

TEST_F(ResourcePackTest, APackOfANewerVersionThrowsAndRegistersNothing)
{
    PackLayout layout = TwoFiles(2, 4);
    std::string bytes = PackBytes(layout);
    // The version is the first word. The rest stays a good version 2 pack, so nothing but the
    // version can be the reason for the refusal.
    PutWord(bytes, 0, 3);
    for (Mode mode : ALL_MODES)
    {
        SCOPED_TRACE(Describe(mode));
        log.lines.clear();
        // A version or read error leaves as an exception, whereas a header or table that does not
        // fit its bytes returns false.
        EXPECT_THROW(Register(mode, bytes), CGUIException);
        EXPECT_EQ(log.lines, (std::vector<std::string>{"ERROR: CGUIResourceFileHandler::ReadResourceHeader: "
                                                       "HandlerVersion (2) < ResourceFileVersion (3).\n"}));
        EXPECT_EQ(Handler()->GetResourceFileCount(), 0u);
        EXPECT_EQ(Handler()->GetResourceEntryCount(), 0u);
    }
    // The counter did not move: the next pack gets the first index.
    ASSERT_TRUE(Register(CALLER_DATA, PackBytes(layout)));
    ASSERT_TRUE(Register(BY_FILE, PackBytes(layout), "Second.dat"));
    EXPECT_EQ(Handler()->GetResourceFileCount(), 2u);
}

TEST_F(ResourcePackTest, AHeaderCutShortIsAReadError)
{
    const std::string whole = PackBytes(PackLayout());
    // Caller data is left out because a bare pointer carries no length: the handler could not
    // notice the cut.
    for (Mode mode : {BY_FILE, FILE_COPY})
    {
        SCOPED_TRACE(Describe(mode));
        log.lines.clear();
        // 18 bytes hold the version word and more than the 16 bytes of a version 1 header, but not
        // the 32 that version 2 needs.
        EXPECT_THROW(Register(mode, whole.substr(0, 18)), CGUIException);
        EXPECT_EQ(log.lines,
                  (std::vector<std::string>{"ERROR: CGUIResourceFileHandler::ReadResourceHeader: Resource file read "
                                            "error.\n"}));
        EXPECT_EQ(Handler()->GetResourceFileCount(), 0u);
    }
    // A version-1 pack of nothing but its 16 header bytes is whole.
    PackLayout empty;
    empty.version = 1;
    const std::string header = PackBytes(empty);
    ASSERT_EQ(header.size(), 16u);
    for (Mode mode : ALL_MODES)
    {
        SCOPED_TRACE(std::string("empty version 1, ") + Describe(mode));
        Handler()->ReleaseAll();
        EXPECT_TRUE(Register(mode, header));
        EXPECT_EQ(Handler()->GetResourceFileCount(), 1u);
    }
}

TEST_F(ResourcePackTest, AHeaderOrTableThatDoesNotFitItsBytesIsRefusedWithOneLine)
{
    // One kind of damage and the single log line it must cause. The spoilers capture nothing,
    // which lets them convert to plain function pointers.
    struct Case
    {
        const char* what;
        // Spoils the bytes of a good two-entry pack.
        void (*spoil)(std::string& bytes);
        const char* line; // after "ERROR: CGUIResourceFileHandler::<operation>: "
        bool tableLine;   // the table reader's line rather than the operation's
    };
    const Case cases[] = {
        {"data offset beyond the total size",
         [](std::string& b) { PutWord(b, PACK_DATA_OFFSET, WordAt(b, PACK_TOTAL_SIZE) + 1); },
         "The data offset 109 lies beyond the total size 108.\n", false},
        {"total size beyond the real bytes", [](std::string& b) { b.resize(b.size() - 1); },
         "The total size 108 exceeds the 107 bytes of the resource file.\n", false},
        // 48 table bytes hold 5 entries of at least 9 bytes, not 6.
        {"more entries than fit before the data offset", [](std::string& b) { PutWord(b, PACK_ENTRY_COUNT, 6); },
         "6 entries do not fit before the data offset 80.\n", false},
        {"a data offset inside the header",
         [](std::string& b) {
             // Less than the 32-byte header. With no entries asked for, the offset alone has to
             // cause the refusal; an unsigned difference of 20 - 32 would wrap and seem to leave
             // plenty of room.
             PutWord(b, PACK_DATA_OFFSET, 20);
             PutWord(b, PACK_ENTRY_COUNT, 0);
         },
         "0 entries do not fit before the data offset 20.\n", false},
        {"a table read past the data offset",
         [](std::string& b) { PutWord(b, PACK_DATA_OFFSET, WordAt(b, PACK_DATA_OFFSET) - 4); },
         "Entry 1 passes the data offset 76.\n", true},
        // 17 characters at alignment 64 take 46 padding bytes.
        {"padding past the data offset", [](std::string& b) { PutWord(b, PACK_ALIGNMENT, 64); },
         "Entry 0 passes the data offset 80.\n", true},
        // The first entry's offset word follows its 20 name bytes and its
        // size; 100 + 9 bytes pass 108.
        {"data beyond the total size", [](std::string& b) { PutWord(b, 32 + 20 + 4, 100); },
         "Entry 'dialogs/Start.xml' lies beyond the total size 108.\n", true},
    };
    for (Mode mode : ALL_MODES)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(Describe(mode)) + ": " + c.what);
            // Header 32, table 20 + 8 and 12 + 8 bytes, data 12 and 16 bytes.
            std::string bytes = PackBytes(TwoFiles(2, 4));
            // The expected lines quote figures of this layout, 32 + 48 + 28 = 108 with the data
            // starting at 80, so a change in the pack builder has to stop the test here.
            ASSERT_EQ(bytes.size(), 108u);
            c.spoil(bytes);
            // Caller data has no size of its own: its header's total size is
            // all there is.
            if (mode == CALLER_DATA && std::string(c.what) == "total size beyond the real bytes")
                continue;
            log.lines.clear();
            EXPECT_FALSE(Register(mode, bytes));
            // The table reader serves all modes and logs its own name; the checks on the header
            // log the name of the function that was called.
            const std::string operation = c.tableLine           ? "ReadResourceTable"
                                          : mode == CALLER_DATA ? "SetResourceData"
                                                                : "SetResourceFile";
            EXPECT_EQ(log.lines,
                      (std::vector<std::string>{"ERROR: CGUIResourceFileHandler::" + operation + ": " + c.line}));
            // The line about entry 1 comes after entry 0 has been read, so a zero count also shows
            // that no part of a refused table stays behind.
            EXPECT_EQ(Handler()->GetResourceFileCount(), 0u);
            EXPECT_EQ(Handler()->GetResourceEntryCount(), 0u);
        }
    }
    // Nothing counted: the next pack is the first one.
    ASSERT_TRUE(Register(BY_FILE, PackBytes(TwoFiles(2, 4))));
    EXPECT_EQ(Handler()->GetResourceFileCount(), 1u);
}

TEST_F(ResourcePackTest, NamesEndWithin254Bytes)
{
    // 254 characters and the end make 255 bytes, padded to 256 at alignment 4. The short entry
    // after it shows that the reader still lands on the next name.
    const std::string longest(254, 'n');
    PackLayout layout;
    layout.alignment = 4;
    layout.entries = {{longest, "kept"}, {"after", "next"}};
    for (Mode mode : ALL_MODES)
    {
        SCOPED_TRACE(Describe(mode));
        Handler()->ReleaseAll();
        log.lines.clear();
        ASSERT_TRUE(Register(mode, PackBytes(layout)));
        EXPECT_EQ(Contents(longest), "kept");
        EXPECT_EQ(Contents("after"), "next");

        PackLayout tooLong = layout;
        // One character more, 255 in all, is past the limit.
        tooLong.entries[0].name += 'n';
        // Without this the good pack would still be counted when the refused one is checked for a
        // count of 0.
        Handler()->ReleaseAll();
        EXPECT_FALSE(Register(mode, PackBytes(tooLong)));
        EXPECT_EQ(log.lines, (std::vector<std::string>{"ERROR: CGUIResourceFileHandler::ReadResourceTable: Entry 0 "
                                                       "has no name end within 254 bytes.\n"}));
        EXPECT_EQ(Handler()->GetResourceFileCount(), 0u);
    }
}

TEST_F(ResourcePackTest, PacksShareOneSortedTableAndKeepTheirOwnBytes)
{
    PackLayout first;
    first.entries = {{"b.xml", "first b"}, {"shared.xml", "first shared"}};
    // Its version differs from the first pack's, and so does its header length, and its names are
    // not in order. Sorting mixes the packs: a.xml and c.xml come from this one and b.xml from the
    // first, so an entry tied to the wrong pack would give the wrong bytes.
    PackLayout second;
    second.version = 1;
    second.entries = {{"shared.xml", "second shared"}, {"a.xml", "second a"}, {"c.xml", "second c"}};
    // In memory first, then by file: indexes 0 and 1.
    ASSERT_TRUE(Register(CALLER_DATA, PackBytes(first)));
    ASSERT_TRUE(Register(BY_FILE, PackBytes(second)));
    Handler()->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_PACKED_FIRST;
    EXPECT_EQ(Handler()->GetResourceFileCount(), 2u);
    EXPECT_EQ(Handler()->GetResourceEntryCount(), 5u);
    EXPECT_EQ(TableNames({"a.xml", "b.xml", "c.xml"}), (std::vector<std::string>{"0:a.xml", "1:b.xml", "2:c.xml"}));
    // Both entries of the shared name sit next to each other after c.xml.
    unsigned index = 0;
    ASSERT_TRUE(Handler()->FindResourceEntry(Qo_String("shared.xml"), index));
    // The order of equal names is left open, and so is which of them a lookup finds; what counts
    // is that the bytes come whole from one pack.
    EXPECT_TRUE(index == 3 || index == 4) << index;
    const std::string shared = Contents("shared.xml");
    EXPECT_TRUE(shared == "first shared" || shared == "second shared") << shared;
    EXPECT_EQ(Contents("a.xml"), "second a");
    EXPECT_EQ(Contents("b.xml"), "first b");
    EXPECT_EQ(Contents("c.xml"), "second c");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ResourcePackTest, AnEmptyPackIsRegisteredWithoutEntries)
{
    // Two entries from another pack, so that the empty ones can be seen to leave the shared table
    // alone.
    ASSERT_TRUE(Register(CALLER_DATA, PackBytes(TwoFiles(2, 4))));
    for (Mode mode : ALL_MODES)
    {
        SCOPED_TRACE(Describe(mode));
        // Nothing is released in this loop, so the count climbs from 1 to 4. The mode's text
        // serves as the file name, which gives each file-based pack a file of its own.
        const unsigned uiFiles = Handler()->GetResourceFileCount();
        EXPECT_TRUE(Register(mode, PackBytes(PackLayout()), Describe(mode)));
        EXPECT_EQ(Handler()->GetResourceFileCount(), uiFiles + 1);
        EXPECT_EQ(Handler()->GetResourceEntryCount(), 2u);
    }
}

TEST_F(ResourcePackTest, APackThatCannotBeOpenedIsFalse)
{
    // By file it is said; a copy into memory is false without a word, and so
    // is an empty file.
    EXPECT_FALSE(Handler()->SetResourceFile(Qo_String("missing.dat"), false));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"ERROR: CGUIResourceFileHandler::SetResourceFile: Could not open Resource "
                                        "file.\n"}));
    log.lines.clear();
    EXPECT_FALSE(Handler()->SetResourceFile(Qo_String(folder.PathOf("missing.dat").c_str()), true));
    folder.Write("empty.dat", "");
    EXPECT_FALSE(Handler()->SetResourceFile(Qo_String(folder.PathOf("empty.dat").c_str()), true));
    // A null pointer is false and silent too; the empty log checked next covers all three calls
    // since the clear.
    EXPECT_FALSE(Handler()->SetResourceData(nullptr));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Handler()->GetResourceFileCount(), 0u);
}

TEST_F(ResourcePackTest, TheHeaderIsReadBigEndianAndTheFileRewound)
{
    const std::string bytes = PackBytes(TwoFiles(1, 4));
    folder.Write("header.dat", bytes);
    Qo_File* pOpen = Handler()->Open(Qo_String("header.dat"), 1);
    ASSERT_NE(pOpen, nullptr);
    const CGUIResourceFileHandler::ResourceFileHeader_t header = Handler()->ReadResourceHeader(pOpen);
    EXPECT_EQ(header.uiVersion, 1u);
    EXPECT_EQ(header.uiDataOffset, WordAt(bytes, PACK_DATA_OFFSET));
    EXPECT_EQ(header.uiEntryCount, 2u);
    EXPECT_EQ(header.uiTotalSize, bytes.size());
    // A version 1 header is 16 bytes, room for four words, so this fifth value is not read from
    // the file but is the 4 that version 1 pads to.
    EXPECT_EQ(header.uiAlignment, 4u);
    // Back at the start, so a caller can go on to read the pack from its first byte through the
    // same open file.
    EXPECT_EQ(pOpen->GetCurrentPos(), 0u);
    Handler()->Close(pOpen);

    // No file gives a header of zeros, not an exception.
    const CGUIResourceFileHandler::ResourceFileHeader_t none = Handler()->ReadResourceHeader(nullptr);
    EXPECT_EQ(none.uiVersion + none.uiDataOffset + none.uiEntryCount + none.uiTotalSize + none.uiAlignment, 0u);
}

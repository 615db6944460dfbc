/*
 * Tests how the one shared resource file handler finds a name and in what form it hands the file
 * out. A fixture points the handler's path at a temporary folder; a second adds a packed data
 * block, and a third adds a packed file on disk. The tests open names in modes 0, 1 and 2, check
 * the class, bytes and position of the result, and compare the captured log lines word for word.
 * Because the handler outlives a test, the fixture's destructor has to release what was opened and
 * restore path and search order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_Memory.h"
#include "Qo_MemoryFile.h"
#include "Qo_PlatformFile.h"
#include "Qo_ROMFile.h"

namespace
{

// A folder of its own with one file of known bytes and one empty file; the
// handler's path prefix points there while a test runs.
class ResourceFileHandlerTest : public ::testing::Test
{
protected:
    // The random number in the folder name keeps runs on the same machine out of each other's
    // files. The member initializers have finished before the body runs, so m_Contents and m_Log
    // can be used here although they stand last in the class.
    ResourceFileHandlerTest()
        : m_Folder(std::filesystem::temp_directory_path() /
                   ("veltra_resfiles_" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(m_Folder);
        // The stream is a temporary, destroyed at the end of the statement, so the bytes are on
        // disk before the handler opens the file.
        std::ofstream(m_Folder / "list.txt", std::ios::binary) << m_Contents;
        // Opening for output is enough to create the file; nothing is written, so it has zero
        // bytes.
        std::ofstream(m_Folder / "empty.txt", std::ios::binary);
        Handler()->SetResourcePath(Qo_String(m_Folder.string().c_str()));
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
    }
    // The observer has to go first, since m_Log is destroyed right after this body while the trace
    // lives on. Open files are released before the folder is removed, and the path and search
    // order go back to their defaults for the next test.
    ~ResourceFileHandlerTest() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        Handler()->ReleaseAll();
        Handler()->SetResourcePath(Qo_String());
        Handler()->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_DISK_FIRST;
        std::filesystem::remove_all(m_Folder);
    }

    static CGUIResourceFileHandler* Handler()
    {
        return CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    }
    // Reads from the current position into a buffer of the full file size, then cuts the string to
    // the count that Read returned. A short read therefore shows up as a shorter string and not as
    // trailing zero bytes. The file is left where the read ended, so a second call without
    // rewinding would not give the contents again.
    static std::string ReadAll(Qo_File& file)
    {
        std::string bytes(file.GetFileSize(), '\0');
        bytes.resize(file.Read(bytes.data(), static_cast<unsigned>(bytes.size())));
        return bytes;
    }

    std::filesystem::path m_Folder;
    const std::string m_Contents = "line one\nline two\n";
    LogCapture m_Log;
};

// Mode 0 hands out the disk file itself; modes 1 and 2 both give a copy in memory. The position is
// checked before reading, because a file that was filled while buffering could otherwise be handed
// out standing at its end.
TEST_F(ResourceFileHandlerTest, ADiskFileIsServedFromMemoryUnlessBufferingIsRefused)
{
    struct Case
    {
        int mode;
        // A reference, since type_info objects cannot be copied.
        const std::type_info& type;
    };
    const Case cases[] = {{0, typeid(Qo_PlatformFile)}, {1, typeid(Qo_MemoryFile)}, {2, typeid(Qo_MemoryFile)}};
    for (const Case& c : cases)
    {
        Qo_File* pFile = Handler()->Open(Qo_String("list.txt"), c.mode);
        ASSERT_NE(pFile, nullptr) << "mode " << c.mode;
        // Applied to the dereferenced pointer, typeid gives the class of the object itself, not
        // the base class Qo_File that the pointer is declared with.
        EXPECT_EQ(typeid(*pFile), c.type) << "mode " << c.mode;
        EXPECT_EQ(pFile->GetCurrentPos(), 0u) << "mode " << c.mode;
        EXPECT_EQ(ReadAll(*pFile), m_Contents) << "mode " << c.mode;
        EXPECT_TRUE(Handler()->Close(pFile)) << "mode " << c.mode;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

// A file of several megabytes is read into memory that asks for large pages;
// every byte must come through as on disk.
TEST_F(ResourceFileHandlerTest, ALargeDiskFileIsServedFromMemoryByteForByte)
{
    // 9 * 1024 * 1024 + 77 is 9437261 bytes. The odd 77 keep the size from being a multiple of a
    // page size, so a last, partly filled page is covered too.
    std::string large(9 * 1024 * 1024 + 77, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated. Random bytes
    // also reveal blocks that were swapped or read twice, which a constant fill would hide.
    std::mt19937 random(7);
    for (char& byte : large)
        byte = static_cast<char>(random());
    std::ofstream(m_Folder / "large.bin", std::ios::binary) << large;
    Qo_File* pFile = Handler()->Open(Qo_String("large.bin"), 2);
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(typeid(*pFile), typeid(Qo_MemoryFile));
    // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of nine megabytes.
    EXPECT_TRUE(ReadAll(*pFile) == large);
    EXPECT_TRUE(Handler()->Close(pFile));
    EXPECT_TRUE(m_Log.lines.empty());
}

// Each name is opened in mode 2 and must give null together with exactly the listed lines, in that
// order. Two lines mean that the disk attempt failed with a reason of its own and the search then
// also missed in the packed table.
TEST_F(ResourceFileHandlerTest, NamesThatCannotBeOpenedGiveNullWithTheirLine)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {"ERROR: CGUIResourceFileHandler::Open: Could not open file. Uninitialized path.\n"}},
        {"missing/list.txt", {"ERROR: CGUIResourceFileHandler::Open: Could not find file 'missing/list.txt'.\n"}},
        // Buffered, an empty file cannot become a memory file; the search
        // then goes on in the (empty) packed resources.
        {"empty.txt",
         {"ERROR: CGUIResourceFileHandler::Open: Could not create Memoryfile '" + (m_Folder / "empty.txt").string() +
              "' from disk. Reason: 1.\n",
          "ERROR: CGUIResourceFileHandler::Open: Could not find file 'empty.txt'.\n"}},
        // A folder has no size to buffer it by.
        {"folder",
         {"ERROR: CGUIFileSysWrap::OpenPlatformFile: '" + (m_Folder / "folder").string() +
              "' is a directory, not a file.\n",
          "ERROR: CGUIResourceFileHandler::Open: Could not find file 'folder'.\n"}},
    };
    std::filesystem::create_directory(m_Folder / "folder");
    for (const Case& c : cases)
    {
        // The capture adds up lines over the loop, so it is emptied before each name.
        m_Log.lines.clear();
        EXPECT_EQ(Handler()->Open(Qo_String(c.name), 2), nullptr) << c.name;
        EXPECT_EQ(m_Log.lines, c.lines) << c.name;
    }
}

// Close has to recognise its own files by address. The foreign file lives on the stack and must
// not be freed, and by the second Close of pFile the object is already gone, so the pointer may be
// compared but not followed.
TEST_F(ResourceFileHandlerTest, OnlyFilesOfOpenAreClosedAndEachOnlyOnce)
{
    Qo_File* pFile = Handler()->Open(Qo_String("list.txt"), 2);
    ASSERT_NE(pFile, nullptr);
    char buffer[4] = {1, 2, 3, 4};
    Qo_MemoryFile foreign(buffer, sizeof(buffer), Qo_File::MODE_READ);
    EXPECT_FALSE(Handler()->Close(&foreign));
    EXPECT_FALSE(Handler()->Close(nullptr));
    EXPECT_TRUE(Handler()->Close(pFile));
    EXPECT_FALSE(Handler()->Close(pFile));
}

// The two opens cover both forms, a platform file in mode 0 and a memory file in mode 2. After
// ReleaseAll both pointers are stale, and a refused Close shows that the handler has forgotten
// them.
TEST_F(ResourceFileHandlerTest, ReleasingAllClosesWhatIsStillOpen)
{
    Qo_File* pFirst = Handler()->Open(Qo_String("list.txt"), 0);
    Qo_File* pSecond = Handler()->Open(Qo_String("list.txt"), 2);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    Handler()->ReleaseAll();
    EXPECT_FALSE(Handler()->Close(pFirst));
    EXPECT_FALSE(Handler()->Close(pSecond));
}

// Backslashes become slashes and one separator is added at the end unless it is there already. The
// empty path has to stay empty: with a separator added it would turn from "no prefix" into the
// root folder.
TEST_F(ResourceFileHandlerTest, TheResourcePathIsKeptInThePlatformFormWithOneSeparator)
{
    struct Case
    {
        const char* path;
        const char* stored;
    };
    const Case cases[] = {
        {"", ""}, {"/res/ui", "/res/ui/"}, {"\\res\\ui", "/res/ui/"}, {"res/ui/", "res/ui/"}, {"/", "/"}};
    for (const Case& c : cases)
    {
        Handler()->SetResourcePath(Qo_String(c.path));
        EXPECT_EQ(ToUtf8(Handler()->GetResourcePath()), c.stored) << c.path;
    }
}

// A resource data block in memory with three entries; the table is filled as
// a resource-file reader fills it.
class PackedResourcesTest : public ResourceFileHandlerTest
{
protected:
    // The entries are given out of name order on purpose, so the handler has to sort them. The
    // check is an EXPECT because the ASSERT macros return from the function, which a constructor
    // does not allow.
    PackedResourcesTest()
    {
        EXPECT_TRUE(Handler()->AddResourceData(m_Block.data(), static_cast<Qo_UInt32>(m_Block.size()),
                                               {Entry("images/b.bmp", 4, 3), Entry("list.txt", 0, 4),
                                                Entry("dialogs/main.xml", 7, 5)}));
    }

    static CGUIResourceFileHandler::ResourceEntry_t Entry(const char* name, Qo_UInt32 offset, Qo_UInt32 size)
    {
        CGUIResourceFileHandler::ResourceEntry_t entry;
        entry.Name = Qo_String(name);
        entry.uiOffset = offset;
        entry.uiSize = size;
        return entry;
    }

    // 13 bytes: "PACK" at 0 to 3, "bmp" at 4 to 6 and "dialog" at 7 to 12. The entry for
    // dialogs/main.xml takes 5 bytes from 7 and so reads "dialo", without the last letter; a size
    // that was ignored would show. The handler serves entries straight from this string, so it
    // must not change while they are in use.
    const std::string m_Block = "PACKbmpdialog";
};

// Names match with slash or backslash, both through Open and through FindResourceEntry. The
// failing lookups cover the borders of a sorted search: "dialogs/main" is just the start of a
// stored name, "zzz" sorts behind the last entry and "a" before the first.
TEST_F(PackedResourcesTest, EntriesAreFoundByNameWithEitherSeparator)
{
    struct Case
    {
        const char* name;
        const char* contents;
    };
    const Case cases[] = {{"dialogs/main.xml", "dialo"}, {"dialogs\\main.xml", "dialo"}, {"images\\b.bmp", "bmp"}};
    for (const Case& c : cases)
    {
        Qo_File* pFile = Handler()->Open(Qo_String(c.name), 2);
        ASSERT_NE(pFile, nullptr) << c.name;
        EXPECT_EQ(ReadAll(*pFile), c.contents) << c.name;
        EXPECT_TRUE(Handler()->Close(pFile)) << c.name;
    }
    // The table is sorted, whatever order the entries came in.
    unsigned index = 99;
    // Sorted, the table is dialogs/main.xml at 0, images/b.bmp at 1 and list.txt at 2. The
    // starting value 99 is no valid index, so an index that was not written would be noticed.
    ASSERT_TRUE(Handler()->FindResourceEntry(Qo_String("dialogs\\main.xml"), index));
    EXPECT_EQ(index, 0u);
    ASSERT_TRUE(Handler()->FindResourceEntry(Qo_String("list.txt"), index));
    EXPECT_EQ(index, 2u);
    EXPECT_FALSE(Handler()->FindResourceEntry(Qo_String("dialogs/main"), index));
    EXPECT_FALSE(Handler()->FindResourceEntry(Qo_String("zzz"), index));
    EXPECT_FALSE(Handler()->FindResourceEntry(Qo_String("a"), index));
    EXPECT_TRUE(m_Log.lines.empty());
}

// For a data block mode 2 means no copy, unlike for a disk file, since the bytes are in memory
// already. Only mode 1 forces a memory file.
TEST_F(PackedResourcesTest, DataBlockEntriesAreServedInPlaceUnlessBufferingIsAskedFor)
{
    struct Case
    {
        int mode;
        const std::type_info& type;
        bool inPlace;
    };
    const Case cases[] = {{0, typeid(Qo_ROMFile), true}, {1, typeid(Qo_MemoryFile), false},
                          {2, typeid(Qo_ROMFile), true}};
    for (const Case& c : cases)
    {
        Qo_File* pFile = Handler()->Open(Qo_String("images/b.bmp"), c.mode);
        ASSERT_NE(pFile, nullptr) << "mode " << c.mode;
        EXPECT_EQ(typeid(*pFile), c.type) << "mode " << c.mode;
        // In place means the very address inside the block, 4 bytes in, where "bmp" starts. The
        // memory file gives null from GetDataPtr, so this line tells the two forms apart as well.
        EXPECT_EQ(pFile->GetDataPtr(), c.inPlace ? m_Block.data() + 4 : nullptr) << "mode " << c.mode;
        EXPECT_EQ(ReadAll(*pFile), "bmp") << "mode " << c.mode;
        EXPECT_TRUE(Handler()->Close(pFile)) << "mode " << c.mode;
    }
}

// Both spellings lead to the same entry, and a second Open returns the file that is already open.
// Each Open needs its own Close: the first leaves the file usable, the second frees it, and a
// third is refused.
TEST_F(PackedResourcesTest, OneEntryOpenedTwiceIsOneFileThatTheSecondCloseFrees)
{
    // Memory is compared with this starting value, so whatever other code holds does not matter.
    // The expected growth of 5 is the entry's size alone.
    const Qo_UInt64 memoryBefore = Qo_GetMemoryInUse();
    Qo_File* pFirst = Handler()->Open(Qo_String("dialogs/main.xml"), 1);
    Qo_File* pSecond = Handler()->Open(Qo_String("dialogs\\main.xml"), 1);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pSecond, pFirst);
    // One copy of the entry's bytes, shared with its read position.
    EXPECT_EQ(Qo_GetMemoryInUse() - memoryBefore, 5u);
    char bytes[2] = {};
    EXPECT_EQ(pFirst->Read(bytes, 2), 2u);
    // The first pointer read "di", which leaves the shared position at 2 for the second pointer as
    // well. Its next two bytes of "dialo" are therefore "al".
    EXPECT_EQ(pSecond->GetCurrentPos(), 2u);

    EXPECT_TRUE(Handler()->Close(pFirst));
    EXPECT_EQ(Qo_GetMemoryInUse() - memoryBefore, 5u);
    EXPECT_EQ(pSecond->Read(bytes, 2), 2u);
    EXPECT_EQ(std::string(bytes, 2), "al");
    EXPECT_TRUE(Handler()->Close(pSecond));
    EXPECT_EQ(Qo_GetMemoryInUse(), memoryBefore);
    EXPECT_FALSE(Handler()->Close(pSecond));
}

// The contents tell where a file came from: "list.txt" reads "PACK" from the table and two lines
// of text from disk. The last row shows that the order is only a preference, as a name missing on
// disk is still found in the table. The row with null contents is found in neither place.
TEST_F(PackedResourcesTest, TheSearchOrderDecidesBetweenDiskAndPackedTable)
{
    struct Case
    {
        int order;
        const char* name;
        const char* contents;
    };
    // "list.txt" is on disk and in the table.
    const Case cases[] = {{CGUIResourceFileHandler::SEARCH_DISK_FIRST, "list.txt", "line one\nline two\n"},
                          {CGUIResourceFileHandler::SEARCH_PACKED_FIRST, "list.txt", "PACK"},
                          {CGUIResourceFileHandler::SEARCH_PACKED_FIRST, "none.txt", nullptr},
                          {CGUIResourceFileHandler::SEARCH_DISK_FIRST, "images/b.bmp", "bmp"}};
    for (const Case& c : cases)
    {
        Handler()->m_iSearchOrder = c.order;
        Qo_File* pFile = Handler()->Open(Qo_String(c.name), 0);
        if (c.contents == nullptr)
        {
            EXPECT_EQ(pFile, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(pFile, nullptr) << c.order << ' ' << c.name;
        EXPECT_EQ(ReadAll(*pFile), c.contents) << c.order << ' ' << c.name;
        Handler()->Close(pFile);
    }
}

// A miss on disk is silent, so one lost name does not log twice, whichever place is searched
// first. The line shows the name as the caller wrote it, with its backslash.
TEST_F(PackedResourcesTest, AMissingNameLogsOnlyThePackedTablesLineInEitherOrder)
{
    for (int order : {CGUIResourceFileHandler::SEARCH_DISK_FIRST, CGUIResourceFileHandler::SEARCH_PACKED_FIRST})
    {
        Handler()->m_iSearchOrder = order;
        m_Log.lines.clear();
        EXPECT_EQ(Handler()->Open(Qo_String("images\\none.bmp"), 2), nullptr) << order;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                                   "ERROR: CGUIResourceFileHandler::Open: Could not find file 'images\\none.bmp'.\n"})
            << order;
    }
}

// An empty entry cannot be served from the table, so its name is looked for
// on disk, where "/" is the root folder.
TEST_F(PackedResourcesTest, AnEmptyEntryNamingAFolderGivesNullWithTheFoldersLine)
{
    // The entry points at the start of the block and has size 0, so adding it is allowed; the
    // trouble shows only on opening.
    ASSERT_TRUE(Handler()->AddResourceData(m_Block.data(), static_cast<Qo_UInt32>(m_Block.size()), {Entry("/", 0, 0)}));
    // Without a prefix the name tried on disk is "/" itself, which is the text that folderLine
    // expects.
    Handler()->SetResourcePath(Qo_String());
    Handler()->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_PACKED_FIRST;
    const std::string folderLine = "ERROR: CGUIFileSysWrap::OpenPlatformFile: '/' is a directory, not a file.\n";
    struct Case
    {
        int mode;
        std::vector<std::string> lines;
    };
    // Buffered, the empty entry's memory file says it is not open.
    const Case cases[] = {
        {0, {folderLine}},
        {1, {"ERROR: CGUIResourceFileHandler::Open: Could not create memory file '/'. Reason: 1.\n", folderLine}},
        {2, {folderLine}},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_EQ(Handler()->Open(Qo_String("/"), c.mode), nullptr) << c.mode;
        EXPECT_EQ(m_Log.lines, c.lines) << c.mode;
    }
}

// One bad entry refuses the whole call. The good "fine.txt" comes first, so entries added one by
// one before the check would raise the count above 3.
TEST_F(PackedResourcesTest, EntriesOutsideTheirDataAreRefusedWithNothingAdded)
{
    struct Case
    {
        Qo_UInt32 offset;
        Qo_UInt32 size;
    };
    // The block has 13 bytes. The first row starts right at its end and the second is one byte too
    // long. In the last two rows offset plus size wraps in 32 bits, 0xFFFFFFFF + 2 to 1 and 1 +
    // 0xFFFFFFFF to 0, so a plain 32-bit sum would look as if it fitted.
    const Case cases[] = {{13, 1}, {0, 14}, {0xFFFFFFFFu, 2}, {1, 0xFFFFFFFFu}};
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_FALSE(Handler()->AddResourceData(m_Block.data(), static_cast<Qo_UInt32>(m_Block.size()),
                                                {Entry("fine.txt", 0, 1), Entry("bad.txt", c.offset, c.size)}))
            << c.offset << ' ' << c.size;
        EXPECT_EQ(m_Log.lines,
                  std::vector<std::string>{
                      "ERROR: CGUIResourceFileHandler::AddResourceData: Entry 'bad.txt' lies outside the resource "
                      "data.\n"})
            << c.offset << ' ' << c.size;
        EXPECT_EQ(Handler()->GetResourceEntryCount(), 3u);
        EXPECT_EQ(Handler()->GetResourceFileCount(), 1u);
    }
    // The last byte of the block is still inside.
    EXPECT_TRUE(Handler()->AddResourceData(m_Block.data(), 13, {Entry("last.txt", 12, 1)}));
}

// An open file must stay tied to its entry and not to a table position. With "a.txt" in front,
// list.txt moves from 2 to 3 and dialogs/main.xml from 0 to 1. Opening list.txt again must still
// give the same file, and the other names must not pick up a file belonging to a neighbour. The
// files left open here are closed by ReleaseAll in the fixture's destructor.
TEST_F(PackedResourcesTest, OpenEntriesStayTheirsWhenAnotherBlockIsMergedIn)
{
    Handler()->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_PACKED_FIRST;
    Qo_File* pList = Handler()->Open(Qo_String("list.txt"), 0);
    ASSERT_NE(pList, nullptr);
    // "a.txt" sorts in front of every entry and moves them all.
    const std::string other = "other";
    ASSERT_TRUE(Handler()->AddResourceData(other.data(), 5, {Entry("a.txt", 0, 5)}));
    EXPECT_EQ(Handler()->Open(Qo_String("list.txt"), 0), pList);
    Qo_File* pDialog = Handler()->Open(Qo_String("dialogs/main.xml"), 0);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_NE(pDialog, pList);
    EXPECT_EQ(ReadAll(*pDialog), "dialo");
    Qo_File* pOther = Handler()->Open(Qo_String("a.txt"), 0);
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(ReadAll(*pOther), "other");
}

// Closing the resource files makes the pointers from their entries stale, so Close refuses them.
// With packed first and list.txt still coming from disk, the table is shown to be empty in
// practice, not just by its counts.
TEST_F(PackedResourcesTest, ClosingTheResourceFilesClosesTheirFilesAndEmptiesTheTable)
{
    Qo_File* pFile = Handler()->Open(Qo_String("list.txt"), 2);
    ASSERT_NE(pFile, nullptr);
    Handler()->CloseResourceFiles();
    EXPECT_FALSE(Handler()->Close(pFile));
    EXPECT_EQ(Handler()->GetResourceEntryCount(), 0u);
    EXPECT_EQ(Handler()->GetResourceFileCount(), 0u);
    Handler()->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_PACKED_FIRST;
    Qo_File* pDisk = Handler()->Open(Qo_String("list.txt"), 0);
    ASSERT_NE(pDisk, nullptr);
    EXPECT_EQ(typeid(*pDisk), typeid(Qo_PlatformFile));
}

TEST_F(PackedResourcesTest, AtMost255ResourceFilesAreAdded)
{
    const char byte = 'x';
    // Starts at 1 because the fixture's block is already the first resource file. The 254 rounds
    // bring the count to 255, and the next call must fail and leave it there. Blocks without
    // entries count as well.
    for (int i = 1; i < 255; ++i)
    {
        ASSERT_TRUE(Handler()->AddResourceData(&byte, 1, {})) << i;
    }
    EXPECT_FALSE(Handler()->AddResourceData(&byte, 1, {}));
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: CGUIResourceFileHandler::AddResourceData: Too many resource files.\n"});
    EXPECT_EQ(Handler()->GetResourceFileCount(), 255u);
}

// A resource file on disk: its entries are always read into memory.
class ResourceFileOnDiskTest : public PackedResourcesTest
{
protected:
    // The file has 16 bytes. The front entry is "0123", and the back entry takes 6 bytes from 10,
    // "abcdef", ending exactly at the end of the file. The file object is passed on with new and
    // not deleted by the test.
    ResourceFileOnDiskTest()
    {
        std::ofstream(m_Folder / "pack.res", std::ios::binary) << "0123456789abcdef";
        m_Path = (m_Folder / "pack.res").string();
        EXPECT_TRUE(Handler()->AddResourceFile(new Qo_PlatformFile(m_Path.c_str(), Qo_File::MODE_READ),
                                               Qo_String("pack.res"),
                                               {Entry("res/front.txt", 0, 4), Entry("res/back.txt", 10, 6)}));
    }

    std::string m_Path;
};

// Even mode 0 gives a memory file here, unlike for a data block, because the entry is part of a
// larger file on disk and has no address in memory to be served from.
TEST_F(ResourceFileOnDiskTest, EntriesOfAFileAreCopiedInEveryMode)
{
    for (int mode : {0, 1, 2})
    {
        Qo_File* pFile = Handler()->Open(Qo_String("res\\back.txt"), mode);
        ASSERT_NE(pFile, nullptr) << mode;
        EXPECT_EQ(typeid(*pFile), typeid(Qo_MemoryFile)) << mode;
        EXPECT_EQ(ReadAll(*pFile), "abcdef") << mode;
        EXPECT_TRUE(Handler()->Close(pFile)) << mode;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

// A resource file whose reads can be made to fail, as a disk file's do when
// it is cut short or its medium goes away.
class FailingFile : public Qo_MemoryFile
{
public:
    // Takes the caller's string by reference, so the pointer given to the base class points into
    // that string and not into a copy that ends with the constructor.
    explicit FailingFile(std::string& bytes)
        : Qo_MemoryFile(bytes.data(), static_cast<unsigned>(bytes.size()), MODE_READ)
    {
    }
    // While failReads is set, it leaves the buffer untouched, sets an error code and reports 0
    // bytes, as a read past the end would. Otherwise the base class does the work.
    unsigned Read(void* pBuffer, unsigned count) override
    {
        if (!failReads)
        {
            return Qo_MemoryFile::Read(pBuffer, count);
        }
        m_uiErrorCode = ERROR_END_OF_DATA;
        return 0;
    }
    // Puts the file into an error state without any read, so that Open meets a resource file that
    // has already failed.
    void SetError(unsigned error) { m_uiErrorCode = error; }

    bool failReads = false;
};

// The two rows fail at different points. In the first the file looks fine and the read itself
// fails; in the second the error code 5 is there before any read and comes back in the line as the
// reason.
TEST_F(PackedResourcesTest, AResourceFileThatFailsIsClosedAndItsEntriesGiveNull)
{
    struct Case
    {
        bool failRead;
        unsigned error;
        const char* line;
    };
    const Case cases[] = {
        {true, 0, "ERROR: CGUIResourceFileHandler::Open: Could not read from resource file 'fail.res.\n"},
        {false, 5, "ERROR: CGUIResourceFileHandler::Open: Could not open resource file 'fail.res' from disk. Reason: 5.\n"},
    };
    for (const Case& c : cases)
    {
        // Drops the fixture's block and, in the second round, the closed fail.res with its
        // entries, so that the table holds just the two entries added below.
        Handler()->CloseResourceFiles();
        std::string bytes = "0123456789";
        FailingFile* pFile = new FailingFile(bytes);
        ASSERT_TRUE(Handler()->AddResourceFile(pFile, Qo_String("fail.res"),
                                               {Entry("one.txt", 0, 4), Entry("two.txt", 4, 4)}));
        // The failure is switched on only after AddResourceFile has accepted the file, since a
        // file that is not open would be refused there. The raw pointer may be used up to the
        // failing Open, which closes the file.
        pFile->failReads = c.failRead;
        pFile->SetError(c.error);
        m_Log.lines.clear();
        EXPECT_EQ(Handler()->Open(Qo_String("one.txt"), 2), nullptr) << c.line;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.line});
        // The resource file is closed now: its other entries are found but
        // have no file, which is no further message.
        m_Log.lines.clear();
        EXPECT_EQ(Handler()->Open(Qo_String("two.txt"), 2), nullptr) << c.line;
        EXPECT_TRUE(m_Log.lines.empty()) << c.line;
    }
}

// The first file does not exist, so it is not open; the second exists, but 10 + 7 is 17 and the
// file has 16 bytes. Neither may be counted, so the count stays at 2, the fixtures' data block and
// pack.res.
TEST_F(ResourceFileOnDiskTest, FilesThatAreNotOpenOrTooShortAreRefused)
{
    m_Log.lines.clear();
    EXPECT_FALSE(Handler()->AddResourceFile(new Qo_PlatformFile((m_Path + ".none").c_str(), Qo_File::MODE_READ),
                                            Qo_String("none.res"), {}));
    EXPECT_FALSE(Handler()->AddResourceFile(new Qo_PlatformFile(m_Path.c_str(), Qo_File::MODE_READ),
                                            Qo_String("pack.res"), {Entry("res/beyond.txt", 10, 7)}));
    // The parentheses around the vector are needed: the preprocessor does not see braces as
    // grouping, and the comma between the two strings would split the macro's argument.
    EXPECT_EQ(m_Log.lines,
              (std::vector<std::string>{
                  "ERROR: CGUIResourceFileHandler::AddResourceFile: Resource file 'none.res' is not open.\n",
                  "ERROR: CGUIResourceFileHandler::AddResourceFile: Entry 'res/beyond.txt' lies outside the resource "
                  "data.\n"}));
    EXPECT_EQ(Handler()->GetResourceFileCount(), 2u);
}

} // namespace

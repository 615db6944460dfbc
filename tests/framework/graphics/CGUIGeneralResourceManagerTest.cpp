/*
 * Tests the manager that loads raw resource bytes by ID, tells observers about each load and hands
 * the bytes to an interpreter. A small interpreter copies what it reads into a string, and named
 * observers write into a shared record, so content and order of notification can be compared
 * directly. The tests follow an entry from loading through reading to unloading, including failing
 * observers, missing files and changes of the table size. An observer is registered by pointer, so
 * the tests remove it again before it goes out of scope.
 */
#include "ResourceManagerTestSupport.h"

#include "CGUIException.h"
#include "CGUIGeneralResourceInterpreter.h"
#include "CGUIGeneralResourceObserver.h"
#include "CGUIResourceFileHandler.h"
#include "Qo_File.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Reads the whole file it is given; may act while it reads.
class TextInterpreter : public CGUIGeneralResourceInterpreter
{
public:
    void Interpret(Qo_File* pFile) override
    {
        // Runs before the first byte is read, so whatever the hook does to the resource takes
        // effect ahead of the read. An empty function must be skipped, since calling it throws.
        if (whileReading)
            whileReading();
        std::string bytes(pFile->GetFileSize(), '\0');
        // Cuts the string to the number of bytes actually read, so a short read leaves no trailing
        // zeros.
        bytes.resize(pFile->Read(bytes.data(), static_cast<unsigned>(bytes.size())));
        text = bytes;
    }
    std::string text;
    std::function<void()> whileReading;
};

// Appends its name to a shared record on each notification.
class NamedObserver : public CGUIGeneralResourceObserver
{
public:
    NamedObserver(std::string name, std::vector<std::string>& record) : m_Name(std::move(name)), m_Record(record) {}
    void OnGeneralResourceLoaded() override
    {
        // Records the name before throwing, so a failing observer still shows that it was told.
        m_Record.push_back(m_Name);
        if (bThrow)
            throw CGUIException();
    }
    bool bThrow = false;

private:
    std::string m_Name;
    // Held by reference, so the record must outlive the observer.
    std::vector<std::string>& m_Record;
};

class GeneralResourceTest : public ResourceManagerTest
{
protected:
    // Returns the bytes now stored under the ID. Exceptions from ApplyInterpreter pass through, so
    // tests also use this to check that an ID has nothing to read.
    std::string Interpret(Qo_Int32 id)
    {
        TextInterpreter interpreter;
        General()->ApplyInterpreter(id, &interpreter);
        return interpreter.text;
    }

    TempResourceFolder m_Folder;
    std::vector<std::string> m_Record;
};

TEST_F(GeneralResourceTest, EveryOperationRefusesAnIDOutsideTheTable)
{
    ASSERT_EQ(General()->GetResourceCount(), 18u);
    NamedObserver observer("o", m_Record);
    // ID 13 is the last of 18 entries at ID + 4.
    EXPECT_NO_THROW(General()->AddObserver(13, &observer));
    // ID -4 is index 0, the lower end of the table; -5 would be index -1 and is refused below.
    EXPECT_NO_THROW(General()->AddObserver(-4, &observer));
    struct Case
    {
        const char* name;
        // Wrapped in a function so that the call happens inside EXPECT_THROW and not while the
        // table is built.
        std::function<void()> call;
        const char* expected;
    };
    const Case cases[] = {
        {"add observer 14", [&] { General()->AddObserver(14, &observer); },
         "ERROR: CGUIGeneralResourceManager::AddObserver: Given resource ID is out of range: 14\n"},
        {"load -5", [&] { General()->LoadResource(Text("a.bin"), -5); },
         "ERROR: CGUIGeneralResourceManager::LoadResource: Given resource ID is out of range: -5\n"},
        {"unload 14", [&] { General()->UnloadResource(14); },
         "ERROR: CGUIGeneralResourceManager::UnloadResource: Given resource ID is out of range: 14\n"},
        {"interpret 20", [&] { Interpret(20); },
         "ERROR: CGUIGeneralResourceManager::ApplyInterpreter: Given resource ID is out of range: 20\n"},
        {"remove observer 14", [&] { General()->RemoveObserver(14, &observer); },
         "ERROR: CGUIGeneralResourceManager::RemoveObserver: Given resource ID is out of range: 14\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_THROW(c.call(), CGUIException) << c.name;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.expected}) << c.name;
    }
    General()->RemoveObserver(13, &observer);
    General()->RemoveObserver(-4, &observer);
}

TEST_F(GeneralResourceTest, ObserversHearEachLoadOnceInTheOrderTheyCame)
{
    m_Folder.Write("a.bin", "abc");
    NamedObserver first("first", m_Record);
    NamedObserver second("second", m_Record);
    NamedObserver stranger("stranger", m_Record);
    General()->AddObserver(1, &second);
    General()->AddObserver(1, &first);
    // Adding an observer twice has no effect: it keeps its first place and is told once per load.
    // Removing one that was never added is harmless too.
    General()->AddObserver(1, &second);
    General()->RemoveObserver(1, &stranger);
    General()->LoadResource(Text("a.bin"), 1);
    // Loading into an occupied ID counts as a new load and notifies again, so two loads and two
    // observers give four entries.
    General()->LoadResource(Text("a.bin"), 1);
    EXPECT_EQ(m_Record, (std::vector<std::string>{"second", "first", "second", "first"}));

    // Unloading tells nobody.
    General()->UnloadResource(1);
    EXPECT_EQ(m_Record.size(), 4u);
    General()->RemoveObserver(1, &first);
    General()->RemoveObserver(1, &second);
}

TEST_F(GeneralResourceTest, AFailingObserverStopsTheNotificationAndTheLoadReportsIt)
{
    m_Folder.Write("a.bin", "abc");
    NamedObserver first("first", m_Record);
    NamedObserver second("second", m_Record);
    // The first observer in line fails, so the second must not appear in the record.
    first.bThrow = true;
    General()->AddObserver(2, &first);
    General()->AddObserver(2, &second);
    EXPECT_THROW(General()->LoadResource(Text("a.bin"), 2), CGUIException);
    EXPECT_EQ(m_Record, std::vector<std::string>{"first"});
    EXPECT_TRUE(Logged("ERROR: CGUIGeneralResourceManager::LoadResource: Error loading or interpreting resource "
                       "content from path 'a.bin\n"));
    // The bytes were loaded before the observers were told.
    EXPECT_EQ(Interpret(2), "abc");
    General()->RemoveObserver(2, &first);
    General()->RemoveObserver(2, &second);
}

TEST_F(GeneralResourceTest, InterpretingNeedsLoadedBytes)
{
    // ID 3 is within the table but empty, which gives a different message from an ID out of range.
    EXPECT_THROW(Interpret(3), CGUIException);
    EXPECT_TRUE(Logged("ERROR: CGUIGeneralResourceManager::ApplyInterpreter: Requested resource not found: 3. Failed "
                       "to apply CGUIGeneralResourceInterpreter.\n"));

    // A missing file is no exception; the entry then has nothing to read.
    m_Log.lines.clear();
    EXPECT_NO_THROW(General()->LoadResource(Text("gone.bin"), 3));
    EXPECT_TRUE(Logged("ERROR: CGUIGeneralResourceData::CGUIGeneralResourceData: Can not open file 'gone.bin'\n"));
    EXPECT_THROW(Interpret(3), CGUIException);

    m_Folder.Write("empty.bin", "");
    General()->LoadResource(Text("empty.bin"), 3);
    // A file of zero bytes loads without an exception, yet interpreting it fails just as for an
    // entry with nothing loaded.
    EXPECT_THROW(Interpret(3), CGUIException);
}

TEST_F(GeneralResourceTest, DiskBytesAreCopiedAndBuiltInBytesAreReadInPlace)
{
    m_Folder.Write("disk.bin", "old");
    General()->LoadResource(Text("disk.bin"), 1);
    // Rewriting the file after the load must not show, because the entry holds its own copy.
    m_Folder.Write("disk.bin", "new");
    EXPECT_EQ(Interpret(1), "old");

    char block[] = "rom bytes";
    CGUIResourceFileHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    CGUIResourceFileHandler::ResourceEntry_t entry;
    entry.Name = Text("packed.bin");
    // The array has 10 bytes with its terminator; the entry covers the 9 characters, so the
    // terminator is not part of the resource.
    entry.uiSize = 9;
    ASSERT_TRUE(pHandler->AddResourceData(block, sizeof block, {entry}));
    General()->LoadResource(Text("packed.bin"), 2);
    // Changed after the load: the capital letter in the result shows that the manager reads this
    // very array.
    block[0] = 'R';
    EXPECT_EQ(Interpret(2), "Rom bytes");
    General()->UnloadResource(2);
    // The handler refers to the local array, so it must let go of it before the test returns.
    pHandler->CloseResourceFiles();
}

TEST_F(GeneralResourceTest, BytesStayAliveWhileAnInterpreterReadsThem)
{
    m_Folder.Write("a.bin", "still here");
    General()->LoadResource(Text("a.bin"), 1);
    TextInterpreter interpreter;
    // Unloads the resource in the middle of its own interpretation. ApplyInterpreter therefore has
    // to keep the bytes alive until Interpret returns, even though the entry is already empty.
    interpreter.whileReading = [] {
        CGUIComponentRegistry::GetInstance()->GetGeneralResourceManager()->UnloadResource(1);
    };
    General()->ApplyInterpreter(1, &interpreter);
    EXPECT_EQ(interpreter.text, "still here");
    EXPECT_THROW(Interpret(1), CGUIException);
}

TEST_F(GeneralResourceTest, TheCountGrowsAndShrinksExactlyAndZeroChangesNothing)
{
    m_Folder.Write("a.bin", "abc");
    General()->LoadResource(Text("a.bin"), 1);
    // A count of 0 is reported as success but leaves the 18 entries as they are.
    EXPECT_TRUE(General()->SetResourceCount(0));
    EXPECT_EQ(General()->GetResourceCount(), 18u);
    EXPECT_TRUE(General()->SetResourceCount(30));
    EXPECT_EQ(General()->GetResourceCount(), 30u);
    EXPECT_EQ(Interpret(1), "abc");
    // With 30 entries ID 25 is the last one, at index 29, so this throws because nothing is loaded
    // there and not because of the range.
    EXPECT_THROW(Interpret(25), CGUIException);
    // Six entries leave the IDs -4 to 1. ID 1 at index 5 is the last to survive with its bytes,
    // and ID 2 is now out of range.
    EXPECT_TRUE(General()->SetResourceCount(6));
    EXPECT_EQ(Interpret(1), "abc");
    EXPECT_THROW(General()->UnloadResource(2), CGUIException);
}

} // namespace

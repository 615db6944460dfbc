/*
 * Exercises the low-level platform layer through its public functions: counted memory, copying,
 * semaphores, per-thread random numbers, clocks and the stdio wrappers. Figures kept for the whole
 * process are compared with values read at the start of a test, while a counting allocator made
 * inside a test is expected to start from zero. A test clock takes over the counter for as long as
 * it exists, so the system clock test first asserts that none is installed. The file tests work
 * under the temporary directory, and threads are joined before their results are read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>

#include "Qo_Clock.h"
#include "Qo_FileSystem.h"
#include "Qo_CountingAllocator.h"
#include "Qo_Memory.h"
#include "Qo_Random.h"
#include "Qo_Semaphore.h"
#include "Qo_Stdio.h"
#include "Qo_TestClock.h"
#include "SpecialFiles.h"

TEST(Qo_CountingAllocator, FiguresAreExact)
{
    Qo_CountingAllocator allocator;
    void* a = allocator.Allocate(10);
    void* b = allocator.Allocate(30);
    void* c = allocator.Allocate(20);
    ASSERT_TRUE(a && b && c);
    allocator.Free(b);
    // Blocks of 10 and 20 bytes remain of the 60 held at the peak. The largest block stays 30
    // although that very block has just been freed, because it is a record and not a current
    // figure.
    EXPECT_EQ(allocator.GetBytesInUse(), 30u);
    EXPECT_EQ(allocator.GetMaxBytesInUse(), 60u);
    EXPECT_EQ(allocator.GetLargestBlock(), 30u);
    EXPECT_EQ(allocator.GetBlockCount(), 2u);

    // Freeing null is allowed and must not lower the block count.
    allocator.Free(nullptr);
    EXPECT_EQ(allocator.GetBytesInUse(), 30u);
    EXPECT_EQ(allocator.GetBlockCount(), 2u);

    allocator.Free(a);
    allocator.Free(c);
    EXPECT_EQ(allocator.GetBytesInUse(), 0u);
    EXPECT_EQ(allocator.GetBlockCount(), 0u);
    // The peak outlives the blocks: it is still 60 when nothing is in use.
    EXPECT_EQ(allocator.GetMaxBytesInUse(), 60u);
}

TEST(Qo_CountingAllocator, SizeThatCannotBeSatisfiedGivesNullAndChangesNothing)
{
    Qo_CountingAllocator allocator;
    // Adding a few bytes to the first two sizes wraps round, as SIZE_MAX - 4 plus 5 gives 0, and a
    // request that wrapped would wrongly succeed. The third size does not wrap but lies one above
    // PTRDIFF_MAX.
    for (size_t size : {SIZE_MAX, SIZE_MAX - 4, static_cast<size_t>(PTRDIFF_MAX) + 1})
    {
        EXPECT_EQ(allocator.Allocate(size), nullptr) << size;
        EXPECT_EQ(allocator.GetBytesInUse(), 0u);
        // The peak and the largest block must stay at zero too, so a request may be counted only
        // once it has succeeded.
        EXPECT_EQ(allocator.GetMaxBytesInUse(), 0u);
        EXPECT_EQ(allocator.GetLargestBlock(), 0u);
        EXPECT_EQ(allocator.GetBlockCount(), 0u);
    }
}

TEST(Qo_Malloc, CountsInTheProcessFiguresAndKeepsBlocksAligned)
{
    // Other code in the process may already hold blocks, so the checks below compare against these
    // starting values and not against zero.
    const Qo_UInt64 inUse = Qo_GetMemoryInUse();
    const Qo_UInt64 blocks = Qo_GetMemoryBlockCount();
    void* block = Qo_Malloc(24);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
    // Filling all 24 bytes shows that the whole block belongs to the caller. The figures are read
    // afterwards, so an overwritten size or count would show up.
    std::memset(block, 0xAB, 24);
    EXPECT_EQ(Qo_GetMemoryInUse(), inUse + 24);
    EXPECT_EQ(Qo_GetMemoryBlockCount(), blocks + 1);
    // Peak and largest block are records of the whole process and may have been set by earlier
    // tests, so just a lower bound can be checked.
    EXPECT_GE(Qo_GetMaxMemoryInUse(), inUse + 24);
    EXPECT_GE(Qo_GetLargestMemoryBlock(), 24u);
    Qo_Free(block);
    EXPECT_EQ(Qo_GetMemoryInUse(), inUse);
    EXPECT_EQ(Qo_GetMemoryBlockCount(), blocks);

    Qo_Free(nullptr);
    // A failed request must leave the figures as they were, as freeing null does.
    EXPECT_EQ(Qo_Malloc(SIZE_MAX), nullptr);
    EXPECT_EQ(Qo_GetMemoryInUse(), inUse);
    EXPECT_EQ(Qo_GetMemoryBlockCount(), blocks);
    EXPECT_EQ(Qo_GetTotalHeapSize(), 0u);
}

TEST(Qo_AdviseLargePages, KeepsTheBlockAndItsBytes)
{
    struct Case
    {
        const char* name;
        size_t size;
        size_t offset; // the advised range starts this far into the block
    };
    // The last case starts 4097 bytes into its block. Blocks are aligned, so the advised address
    // is odd and cannot lie on a page boundary.
    const Case cases[] = {
        {"small block", 100, 0}, {"large block", (size_t{9} << 20) + 5, 0}, {"inside a block", (size_t{6} << 20), 4097}};
    // A null range with a size that is not zero must be tolerated.
    Qo_AdviseLargePages(nullptr, size_t{8} << 20);
    for (const Case& c : cases)
    {
        const Qo_UInt64 inUse = Qo_GetMemoryInUse();
        auto* block = static_cast<unsigned char*>(Qo_Malloc(c.size));
        ASSERT_NE(block, nullptr) << c.name;
        // A step of 997 touches every 4 KiB page of the block, and as it is no multiple of 256 the
        // written value changes from one step to the next.
        for (size_t i = 0; i < c.size; i += 997)
            block[i] = static_cast<unsigned char>(i);
        Qo_AdviseLargePages(block + c.offset, c.size - c.offset);
        bool bKept = true;
        for (size_t i = 0; i < c.size; i += 997)
            bKept = bKept && block[i] == static_cast<unsigned char>(i);
        EXPECT_TRUE(bKept) << c.name;
        // Advice may neither lose bytes nor make the range read-only, so the whole block is
        // written once more, down to its last byte.
        std::memset(block, 0x5A, c.size);
        EXPECT_EQ(block[c.size - 1], 0x5A) << c.name;
        // The count moves by exactly the requested size, whatever the advice did to the pages
        // behind it.
        EXPECT_EQ(Qo_GetMemoryInUse(), inUse + c.size) << c.name;
        Qo_Free(block);
        EXPECT_EQ(Qo_GetMemoryInUse(), inUse) << c.name;
    }
}

TEST(Qo_MemCopy, AllowsOverlappingRanges)
{
    char text[] = "abcdef";
    // The target lies above the source. A plain forward byte copy would read bytes it had just
    // written and give "ababab" instead of "ababcd".
    Qo_MemCopy(text + 2, text, 4);
    EXPECT_STREQ(text, "ababcd");
    // Now the target lies below the source: "babcd" moves down by one and the old last letter
    // stays, which gives "babcdd".
    Qo_MemCopy(text, text + 1, 5);
    EXPECT_STREQ(text, "babcdd");
    EXPECT_EQ(Qo_MemSet(text, 'z', 2), text);
    EXPECT_STREQ(text, "zzbcdd");
}

TEST(Qo_Semaphore, IsABinaryLockThatAnotherThreadCanOnlyTry)
{
    Qo_Semaphore semaphore;
    EXPECT_FALSE(semaphore.Enter(0)) << "no operating-system object before Create";
    EXPECT_FALSE(semaphore.Leave());
    ASSERT_TRUE(semaphore.Create("QueueSemaphore"));
    EXPECT_TRUE(semaphore.IsCreated());

    ASSERT_TRUE(semaphore.Enter(Qo_Semaphore::TIMEOUT_INFINITE));
    // Starts as true so that the false expected below can come from nowhere but the other thread's
    // Enter.
    bool taken = true;
    std::thread other([&] { taken = semaphore.Enter(0); });
    other.join();
    EXPECT_FALSE(taken) << "held by another thread: trying fails at once";
    // The holder uses a finite timeout here, since an endless wait for a semaphore it holds itself
    // would never return.
    EXPECT_FALSE(semaphore.Enter(1)) << "not recursive: the holder times out too";

    ASSERT_TRUE(semaphore.Leave());
    // If this second Leave raised the count to two, two threads could later hold the semaphore
    // together.
    EXPECT_FALSE(semaphore.Leave()) << "the count never exceeds one";
    std::thread again([&] { taken = semaphore.Enter(0); });
    again.join();
    EXPECT_TRUE(taken) << "after Leave the semaphore can be taken";
    // The thread that took the semaphore has already ended; the main thread releases it in its
    // place.
    EXPECT_TRUE(semaphore.Leave()) << "any thread may release it";
}

TEST(Qo_Semaphore, CreateTwiceKeepsTheOneObject)
{
    Qo_Semaphore semaphore;
    ASSERT_TRUE(semaphore.Create("GUILOG"));
    // The semaphore is taken between the two Create calls, because a replaced object would be free
    // again and the next Enter(0) would succeed.
    ASSERT_TRUE(semaphore.Enter(0));
    EXPECT_TRUE(semaphore.Create("GUILOG"));
    EXPECT_FALSE(semaphore.Enter(0)) << "a second Create must not make a fresh, free semaphore";
    EXPECT_TRUE(semaphore.Leave());
}

TEST(Qo_Semaphore, WaitingEnterIsWokenByLeave)
{
    Qo_Semaphore semaphore;
    ASSERT_TRUE(semaphore.Create("EventSemaphore"));
    ASSERT_TRUE(semaphore.Enter(0));
    bool taken = false;
    // The waiter may reach Enter before or after the Leave below. Both orders must end with the
    // semaphore taken, so the test needs no sleep. A lost wake-up would show as a join that never
    // returns.
    std::thread waiter([&] { taken = semaphore.Enter(Qo_Semaphore::TIMEOUT_INFINITE); });
    EXPECT_TRUE(semaphore.Leave());
    waiter.join();
    EXPECT_TRUE(taken);
}

// Every thread draws the C library's sequence from its initial seed on its own,
// whichever other thread draws meanwhile.
TEST(Qo_Rand, GivesEveryThreadTheRunTimeSequenceFromItsStart)
{
    constexpr int COUNT = 2000;
    // The C standard makes a program that never calls srand behave as if it had called srand(1),
    // so this yields the sequence from the initial seed.
    std::srand(1);
    std::vector<int> expected(COUNT);
    for (int& value : expected)
        value = std::rand();

    // Both threads draw at the same time. With one shared state they would divide a single
    // sequence between them, and neither vector would match the expected one.
    std::vector<int> first(COUNT);
    std::vector<int> second(COUNT);
    std::thread a([&] {
        for (int& value : first)
            value = Qo_Rand();
    });
    std::thread b([&] {
        for (int& value : second)
            value = Qo_Rand();
    });
    a.join();
    b.join();
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    for (int value : first)
        ASSERT_TRUE(value >= 0 && value <= RAND_MAX) << value;
}

TEST(Qo_Clock, ConvertsCounterValues)
{
    const Qo_UInt64 frequency = Qo_GetCounterFrequency();
    ASSERT_GT(frequency, 0u);
    // The values cover zero, one tick, the last tick before a full millisecond, the first full
    // millisecond, three seconds, a counter with its high word set, and the largest counter.
    // 4294967.5 seconds are 4294967500 ms, just above 2^32, so the 32-bit result wraps to 204.
    struct Case
    {
        Qo_UInt64 ticks;
    } cases[] = {{0}, {1}, {frequency / 1000 - 1}, {frequency / 1000}, {frequency * 3}, {(3ull << 32) + 5},
                 {frequency * 4294967ull + frequency / 2}, {~0ull}};
    for (const Case& c : cases)
    {
        // The counter is a pair of 32-bit halves: (3 << 32) + 5 becomes high 3 and low 5.
        const Qo_HighResCounter_t counter = {static_cast<Qo_UInt32>(c.ticks >> 32), static_cast<Qo_UInt32>(c.ticks)};
        // The largest tick value times 1000000 does not fit 64 bits, so the expected value is
        // worked out in 128 bits. The cast to 32 bits then keeps the result modulo 2^32, which is
        // the wrap the conversions must show.
        const unsigned __int128 ticks = c.ticks;
        EXPECT_EQ(Qo_CounterToMilliseconds(counter), static_cast<Qo_UInt32>(ticks * 1000 / frequency)) << c.ticks;
        EXPECT_EQ(Qo_CounterToMicroseconds(counter), static_cast<Qo_UInt32>(ticks * 1000000 / frequency)) << c.ticks;
    }
}

TEST(Qo_Clock, SystemClockNeverRunsBackwards)
{
    // A test clock left installed would stand still between the two queries and this test would
    // say nothing about the system counter.
    ASSERT_EQ(Qo_TestClock::GetInstalled(), nullptr);
    Qo_HighResCounter_t first;
    Qo_HighResCounter_t second;
    Qo_QueryCounter(first);
    Qo_QueryCounter(second);
    // The halves are joined before comparing, because the low word alone may wrap between two
    // queries. Equal values are accepted, since both queries may fall within one tick.
    const Qo_UInt64 a = (static_cast<Qo_UInt64>(first.high) << 32) | first.low;
    const Qo_UInt64 b = (static_cast<Qo_UInt64>(second.high) << 32) | second.low;
    EXPECT_LE(a, b);
    EXPECT_TRUE(Qo_Wait(0, true)) << "a busy wait of 0 ms returns at once";
    EXPECT_TRUE(Qo_Wait(1, true));
    EXPECT_TRUE(Qo_Wait(0, false));
}

TEST(Qo_TestClock, ReplacesTheCounterWhileItExists)
{
    {
        Qo_TestClock clock(1000);
        EXPECT_EQ(Qo_TestClock::GetInstalled(), &clock);
        EXPECT_EQ(Qo_GetMilliseconds(), 1000u);
        EXPECT_EQ(Qo_GetMicroseconds(), 1000000u);
        clock.Advance(5);
        EXPECT_EQ(Qo_GetMilliseconds(), 1005u);
        // 1005 ms plus 1500 microseconds are 1006500 microseconds; the millisecond reading drops
        // the remaining half and gives 1006.
        clock.AdvanceMicroseconds(1500);
        EXPECT_EQ(Qo_GetMilliseconds(), 1006u);
        EXPECT_EQ(Qo_GetMicroseconds(), 1006500u);
        // Setting the time may also move the clock backwards, here from 1006 to 7.
        clock.SetMilliseconds(7);
        EXPECT_EQ(Qo_GetMilliseconds(), 7u);
        Qo_HighResCounter_t counter;
        // The raw counter comes from the test clock as well, so code that converts counter values
        // itself sees the same time.
        Qo_QueryCounter(counter);
        EXPECT_EQ(Qo_CounterToMilliseconds(counter), 7u);
    }
    // Leaving the inner scope destroys the clock and uninstalls it; later tests depend on that to
    // get the system counter back.
    EXPECT_EQ(Qo_TestClock::GetInstalled(), nullptr);
}

TEST(Qo_TestClock, WaitsAdvanceItAndTheMillisecondsWrap)
{
    // The clock starts 16 ms before the 32-bit wrap, so a wait of 32 ms ends 16 ms after it, at
    // 0x10.
    Qo_TestClock clock(0xFFFFFFF0u);
    const Qo_UInt32 start = Qo_GetMilliseconds();
    EXPECT_TRUE(Qo_Wait(0x20, true));
    const Qo_UInt32 afterBusy = Qo_GetMilliseconds();
    EXPECT_EQ(afterBusy, 0x10u) << "the millisecond clock wraps at 2^32";
    EXPECT_EQ(afterBusy - start, 0x20u) << "unsigned differences stay right across the wrap";
    // Both kinds of wait move the test clock by exactly the requested time, which makes exact
    // comparison possible.
    EXPECT_TRUE(Qo_Wait(100, false));
    EXPECT_EQ(Qo_GetMilliseconds() - start, 0x20u + 100u);
}

class Qo_StdioTest : public testing::Test
{
protected:
    // The name is appended as it is, so this relies on TempDir() ending with a separator.
    std::string Path(const char* name) const { return testing::TempDir() + name; }
};

TEST_F(Qo_StdioTest, ReadsWritesSeeksAndTells)
{
    const std::string path = Path("qo_stdio_test.bin");
    FILE* file = Qo_FileOpen(path.c_str(), "wb+");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Qo_FileWrite("abcdef", 6, file), 6u);
    EXPECT_EQ(Qo_FileTell(file), 6);
    // C requires a repositioning between writing and reading the same stream, and this seek
    // provides it. From offset 2 four of the six bytes are left.
    EXPECT_TRUE(Qo_FileSeek(file, 2, SEEK_SET));
    // The zeros that the four bytes read do not cover terminate the text for the comparison below.
    char buffer[8] = {};
    EXPECT_EQ(Qo_FileRead(buffer, 8, file), 4u) << "only the bytes that are there";
    EXPECT_STREQ(buffer, "cdef");
    EXPECT_TRUE(Qo_FileSeek(file, -1, SEEK_END));
    EXPECT_EQ(Qo_FileTell(file), 5);
    // A target before the start of the file is refused.
    EXPECT_FALSE(Qo_FileSeek(file, -10, SEEK_SET));
    EXPECT_EQ(Qo_FileClose(file), 0);
    std::remove(path.c_str());

    EXPECT_EQ(Qo_FileOpen(Path("no_such_dir/x").c_str(), "rb"), nullptr);
    // Each wrapper answers a null stream with its failure value, where the C functions beneath
    // have undefined behaviour.
    EXPECT_EQ(Qo_FileClose(nullptr), EOF);
    EXPECT_EQ(Qo_FileRead(buffer, 1, nullptr), 0u);
    EXPECT_FALSE(Qo_FileSeek(nullptr, 0, SEEK_SET));
    EXPECT_EQ(Qo_FileTell(nullptr), -1);
}

// A file opened for filling is written from its start and neither made nor
// cut: what lies beyond the bytes written stays.
TEST_F(Qo_StdioTest, AFileOpenedForFillingIsWrittenFromItsStartAndNeitherMadeNorCut)
{
    const std::string path = Path("qo_stdio_fill.bin");
    FILE* made = Qo_FileOpen(path.c_str(), "wb");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Qo_FileWrite("abcdef", 6, made), 6u);
    EXPECT_EQ(Qo_FileClose(made), 0);

    FILE* filled = Qo_FileOpenForFilling(path.c_str());
    ASSERT_NE(filled, nullptr);
    // Two of the six bytes are overwritten. Reading back six bytes with "cdef" at the end shows
    // that the old length and tail remain.
    EXPECT_EQ(Qo_FileWrite("XY", 2, filled), 2u);
    EXPECT_EQ(Qo_FileClose(filled), 0);
    FILE* again = Qo_FileOpen(path.c_str(), "rb");
    ASSERT_NE(again, nullptr);
    char buffer[8] = {};
    EXPECT_EQ(Qo_FileRead(buffer, 8, again), 6u);
    EXPECT_STREQ(buffer, "XYcdef");
    Qo_FileClose(again);
    std::remove(path.c_str());

    EXPECT_EQ(Qo_FileOpenForFilling(path.c_str()), nullptr) << "a missing file is not made";
    EXPECT_EQ(Qo_FileOpenForFilling(nullptr), nullptr);
    // Opening for reading shows that the refused call above left no empty file behind.
    FILE* missing = Qo_FileOpen(path.c_str(), "rb");
    EXPECT_EQ(missing, nullptr);
    if (missing != nullptr)
        Qo_FileClose(missing);
}

TEST_F(Qo_StdioTest, WidePathsReachTheFileSystemAsUTF8)
{
    // The two letters after the prefix take two and three bytes in UTF-8 but one 16-bit unit each
    // in the wide path, so a conversion that cut units down to bytes would give another name.
    const std::string utf8Path = Path("qo_stdio_\xC3\xA9\xE2\x82\xAC.txt");
    std::u16string widePath;
    // Each byte becomes one unit, which is right as long as the temporary path is plain ASCII. The
    // step through unsigned char keeps a byte above 0x7F from being sign-extended.
    for (char c : Path("qo_stdio_"))
        widePath += static_cast<char16_t>(static_cast<unsigned char>(c));
    widePath += u"\u00E9\u20AC.txt";

    FILE* file = Qo_FileOpenWide(widePath.c_str(), u"wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Qo_FileWrite("x", 1, file), 1u);
    EXPECT_EQ(Qo_FileClose(file), 0);

    FILE* again = Qo_FileOpen(utf8Path.c_str(), "rb");
    ASSERT_NE(again, nullptr) << "the file carries the UTF-8 form of its name";
    Qo_FileClose(again);
    std::remove(utf8Path.c_str());
    EXPECT_EQ(Qo_FileOpenWide(nullptr, u"rb"), nullptr);
}

// A file a user names may be a pipe, a device or a socket: no open waits on
// it, and only a regular file (for writing alone also a character device) is
// kept. The copy of such a source is refused at once as well.
TEST_F(Qo_StdioTest, NoOpenWaitsOnAPipeADeviceOrASocketAndOnlyRegularFilesAreKept)
{
    const std::string folder = Path("qo_stdio_special/");
    // Leftovers of an earlier run are cleared first, so that each name used below is free.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string pipe = folder + "pipe.png";
    ASSERT_TRUE(MakeSpecialFile(pipe, SPECIAL_PIPE));
    const std::string socketPath = folder + "socket.png";
    ASSERT_TRUE(MakeSpecialFile(socketPath, SPECIAL_SOCKET));
    const std::string regular = folder + "regular.png";
    std::ofstream(regular, std::ios::binary) << "bytes";
    // Set up before the first open and questioned at the end of the test.
    WaitingOpenRelease guard(folder);

    struct Case
    {
        std::string path;
        const char* mode;
        Qo_FileKind_t kind;
        bool kept;
    };
    // Refusal has to rest on the kind of file and not just on whether an open would wait: on Linux
    // opening a pipe with "r+b" does not block, yet it must be refused. The kind is reported for
    // refused files too, so a caller can tell a missing file from a directory or a device.
    const Case cases[] = {
        {pipe, "rb", QO_FILE_KIND_OTHER, false},
        {pipe, "wb", QO_FILE_KIND_OTHER, false},
        {pipe, "r+b", QO_FILE_KIND_OTHER, false},
        {socketPath, "rb", QO_FILE_KIND_OTHER, false},
        {socketPath, "wb", QO_FILE_KIND_OTHER, false},
        {"/dev/zero", "rb", QO_FILE_KIND_OTHER, false},
        {"/dev/null", "wb", QO_FILE_KIND_OTHER, true},
        {folder, "rb", QO_FILE_KIND_DIRECTORY, false},
        {folder, "wb", QO_FILE_KIND_DIRECTORY, false},
        {folder + "missing.png", "rb", QO_FILE_KIND_MISSING, false},
        {regular, "rb", QO_FILE_KIND_REGULAR, true},
        {regular, "r+b", QO_FILE_KIND_REGULAR, true},
    };
    for (const Case& c : cases)
    {
        // Starts as the regular kind, so the other kinds can come only from the call itself.
        Qo_FileKind_t kind = QO_FILE_KIND_REGULAR;
        FILE* pStream = Qo_FileOpen(c.path.c_str(), c.mode, &kind);
        EXPECT_EQ(kind, c.kind) << c.path << " " << c.mode;
        EXPECT_EQ(pStream != nullptr, c.kept) << c.path << " " << c.mode;
        if (pStream != nullptr)
            Qo_FileClose(pStream);
    }
    // A kept descriptor waits again as any other does: a read gives bytes.
    FILE* pRegular = Qo_FileOpen(regular.c_str(), "rb");
    ASSERT_NE(pRegular, nullptr);
    EXPECT_EQ(fcntl(fileno(pRegular), F_GETFL) & O_NONBLOCK, 0);
    Qo_FileClose(pRegular);

    EXPECT_FALSE(Qo_CopyFile(pipe.c_str(), (folder + "copy.png").c_str(), false));
    EXPECT_FALSE(Qo_CopyFile(socketPath.c_str(), (folder + "copy.png").c_str(), false));
    // A refused copy must not leave an empty target behind.
    EXPECT_FALSE(std::filesystem::exists(folder + "copy.png"));
    EXPECT_FALSE(guard.Released()) << "an open waited on the pipe";
}

TEST(Qo_Print, WritesTheTextUnchanged)
{
    testing::internal::CaptureStdout();
    // The text is data and not a format: the conversions in it must come out as they stand, as no
    // arguments are there to fill them. Null prints nothing.
    Qo_Print("50%d %s\n");
    Qo_Print(nullptr);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "50%d %s\n");
}

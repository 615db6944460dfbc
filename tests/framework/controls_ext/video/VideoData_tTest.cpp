/*
 * Checks the record that holds a video's bytes and its table of offset and size entries. One test
 * reads the values of a fresh record, one moves the current frame through indexes inside and
 * outside the table, and one follows the memory counter to see which blocks the record frees.
 * CurrentChunk gives the tests the current entry as a pair they can compare.
 */
#include "Qo_Memory.h"
#include "VideoData_t.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using Entry_t = std::pair<Qo_UInt32, Qo_UInt32>;

// The pair starts as (0, 0), so a call that left both arguments untouched would read the same as
// an empty entry.
Entry_t CurrentChunk(const VideoData_t& data)
{
    Entry_t entry;
    data.GetCurrentFrameChunk(entry.first, entry.second);
    return entry;
}

TEST(VideoData_t, StartsEmptyAndOwningWhatItWillBeGiven)
{
    VideoData_t data;
    EXPECT_EQ(data.GetWidth(), 0u);
    EXPECT_EQ(data.GetHeight(), 0u);
    EXPECT_EQ(data.GetBytesPerPixel(), 0u);
    EXPECT_EQ(data.GetDataSize(), 0u);
    EXPECT_EQ(data.GetFrameCount(), 0u);
    EXPECT_EQ(data.GetMicrosecondsPerFrame(), 0u);
    EXPECT_EQ(data.GetCurrentFrame(), 0u);
    EXPECT_EQ(data.GetData(), nullptr);
    EXPECT_TRUE(data.OwnsData());
    EXPECT_EQ(CurrentChunk(data), Entry_t(0, 0));
}

TEST(VideoData_t, TheFrameTableTakesOnlyIndexesInsideIt)
{
    VideoData_t data;
    // Without a table nothing can be set or made current.
    data.SetFrameChunk(0, 10, 20);
    data.SetCurrentFrame(1);
    EXPECT_EQ(data.GetCurrentFrame(), 0u);
    EXPECT_EQ(CurrentChunk(data), Entry_t(0, 0));

    data.SetFrameCount(3);
    EXPECT_EQ(data.GetFrameCount(), 3u);
    data.SetFrameChunk(1, 100, 20);
    data.SetFrameChunk(2, 200, 30);
    // Index 3 is one past the end of a table of three, so this entry must be dropped.
    data.SetFrameChunk(3, 300, 40);
    struct Case
    {
        Qo_UInt32 asked;
        Qo_UInt32 current;
        Entry_t chunk;
    };
    // The order matters: a refused index leaves the previous frame current, so 3 and 0xFFFFFFFF
    // still show frame 2. Entry 0 was never set and reads as {0, 0}.
    const Case cases[] = {
        {1, 1, {100, 20}},
        {0, 0, {0, 0}},
        {2, 2, {200, 30}},
        {3, 2, {200, 30}},
        {0xFFFFFFFF, 2, {200, 30}},
    };
    for (const Case& c : cases)
    {
        data.SetCurrentFrame(c.asked);
        EXPECT_EQ(data.GetCurrentFrame(), c.current) << "asked " << c.asked;
        EXPECT_EQ(CurrentChunk(data), c.chunk) << "asked " << c.asked;
    }

    // A new count gives a new table of empty entries.
    data.SetFrameCount(4);
    data.SetCurrentFrame(1);
    EXPECT_EQ(CurrentChunk(data), Entry_t(0, 0));
    // Refused with three entries, 3 is the last index of four.
    data.SetCurrentFrame(3);
    EXPECT_EQ(data.GetCurrentFrame(), 3u);
}

TEST(VideoData_t, OwnedBytesAreFreedAndBorrowedOnesAreNot)
{
    const Qo_UInt64 before = Qo_GetMemoryInUse();
    {
        VideoData_t data;
        data.SetData(static_cast<Qo_UByte*>(Qo_Malloc(100)), true);
        EXPECT_EQ(Qo_GetMemoryInUse(), before + 100);
        // Replacing an owned block frees it.
        data.SetData(static_cast<Qo_UByte*>(Qo_Malloc(50)), true);
        EXPECT_EQ(Qo_GetMemoryInUse(), before + 50);
    }
    EXPECT_EQ(Qo_GetMemoryInUse(), before);

    // These bytes belong to the vector and did not come from Qo_Malloc, so the record must not
    // free them.
    std::vector<Qo_UByte> borrowed(16, 7);
    {
        VideoData_t data;
        data.SetData(borrowed.data(), false);
        EXPECT_FALSE(data.OwnsData());
        EXPECT_EQ(data.GetData(), borrowed.data());
        Qo_UByte* pOwned = static_cast<Qo_UByte*>(Qo_Malloc(10));
        // The borrowed block is not freed when an owned one follows it.
        data.SetData(pOwned, true);
        EXPECT_EQ(Qo_GetMemoryInUse(), before + 10);
    }
    EXPECT_EQ(Qo_GetMemoryInUse(), before);
    EXPECT_EQ(borrowed, std::vector<Qo_UByte>(16, 7));
}
} // namespace

/*
 * Checks who owns memory in the library and when it is given back, from the counted library object
 * down to pixel buffers, screens and bitmaps. The fixture routes allocations through two
 * malloc-based hooks that keep a map of live blocks, so an empty map after a screen or bitmap is
 * released means that nothing leaked. Several tests expect that empty map while the library itself
 * is still held, so its own object and tables must not show up there. The hooks go in before the
 * library is acquired and come out after it is released.
 */
#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_Memory.h"
#include "core/Pexl_Screen.h"
#include "tables/Pexl_LookupTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

// Records every block the renderer takes from and gives back to the host's allocator.
std::map<void*, size_t> g_liveBlocks;
// Size of the latest request. Tests preset it to 12345, which no expected size equals, so an
// unchanged value shows that the allocator was not called.
size_t g_lastSize = 0;

void* CountingAllocate(size_t size)
{
    // malloc(0) may return null; one byte gives an empty request an address of its own as map key.
    // The map still records the 0 that was asked for.
    void* block = std::malloc(size == 0 ? 1 : size);
    g_liveBlocks[block] = size;
    g_lastSize = size;
    return block;
}

void CountingFree(void* block)
{
    // Erasing an unknown key does nothing, so the map alone does not reveal the free of a block
    // that never came from CountingAllocate.
    g_liveBlocks.erase(block);
    std::free(block);
}

class PexlLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Forgets blocks a failed test left behind, so that its leak is not reported again by the
        // next test.
        g_liveBlocks.clear();
        Pexl_Memory::SetHooks(CountingAllocate, CountingFree);
        library = Pexl_Acquire();
    }

    void TearDown() override
    {
        // Released while the counting hooks are still in place, so that whatever this gives back
        // is struck from the map.
        Pexl_Release();
        Pexl_Memory::SetHooks(nullptr, nullptr);
    }

    // Stands for the one reference that TearDown gives back. A test that drops it must acquire
    // again and store the new pointer here.
    Pexl* library = nullptr;
};

uintptr_t g_calledWith[4];

uintptr_t ExtensionF(uintptr_t a, uintptr_t b, uintptr_t c, uintptr_t d)
{
    g_calledWith[0] = a;
    g_calledWith[1] = b;
    g_calledWith[2] = c;
    g_calledWith[3] = d;
    // 1234 here, 99 from ExtensionG and 0 for an unknown key tell the three outcomes of a call
    // apart.
    return 1234;
}

uintptr_t ExtensionG(uintptr_t, uintptr_t, uintptr_t, uintptr_t)
{
    return 99;
}

} // namespace

// For 10 x 3 pixels, four bytes each give 120, two give 60 and one gives 30. Type 9 packs eight
// pixels into a byte and cuts the fraction off: 10 / 8 = 1 byte per row, hence 3.
TEST_F(PexlLibraryTest, AllocatesTheBlockSizeOfEachPixelType)
{
    struct Case {
        uint32_t type;
        size_t bytes; // 0: no block
    };
    const Case cases[] = {
        {0, 0}, {1, 120}, {2, 0}, {3, 0}, {4, 120}, {5, 30}, {6, 60}, {7, 60}, {8, 30}, {9, 3}, {10, 60}, {11, 0},
    };
    for (const Case& c : cases) {
        g_lastSize = 12345;
        void* block = library->AllocPixelBuffer(c.type, 0, 10, 3);
        if (c.bytes == 0) {
            EXPECT_EQ(block, nullptr) << "type " << c.type;
        } else {
            ASSERT_NE(block, nullptr) << "type " << c.type;
            EXPECT_EQ(g_lastSize, c.bytes) << "type " << c.type;
        }
        // Also reached with null for the types that get no block, which the call has to accept.
        library->FreePixelBuffer(block, 0);
    }
    EXPECT_TRUE(g_liveBlocks.empty());
}

// A block whose size does not fit its arithmetic is never asked of the allocator: a product that
// wrapped gave a tiny block that the bitmap then wrote as if it had the whole size.
TEST_F(PexlLibraryTest, ABlockWhoseSizeDoesNotFitIsNotAllocated)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t width;
        uint32_t height;
    };
    const Case blocks[] = {
        {"RGB32 of 2^31 x 2^31: 2^64 bytes, which wrap to 0", 1, 0x80000000, 0x80000000},
        {"ARGB4444 rows of 2^33 - 2 bytes", 10, 0xFFFFFFFF, 0xFFFFFFFF},
        {"ARGB32 rows of 2^32 bytes", 4, 0x40000000, 1},
        {"RGB565 rows of 2^32 bytes", 6, 0x80000000, 1},
    };
    for (const Case& c : blocks) {
        g_lastSize = 12345;
        EXPECT_EQ(library->AllocPixelBuffer(c.type, 0, c.width, c.height), nullptr) << c.name;
        // Null alone could also come from a failed malloc; the untouched 12345 shows that the size
        // was refused before the hook was called.
        EXPECT_EQ(g_lastSize, 12345u) << c.name;
    }
    EXPECT_TRUE(g_liveBlocks.empty());

    // The bitmaps over such blocks have no pixels, so nothing writes into them.
    Pexl_Screen* screen = library->CreateScreen(0, 1, 8, 4, 1, 0);
    ASSERT_NE(screen, nullptr);
    // The screen's own buffer is live here, so the bitmaps below are measured against this count
    // and not against an empty map.
    const size_t screenBlocks = g_liveBlocks.size();
    const Case bitmaps[] = {
        // Rounded up to whole bytes, the allocation width of 2^32 wraps to 0.
        {"A1 of 2^32 - 7 columns", 9, 0xFFFFFFF9, 1},
        // The stride of 2^32 bytes wraps to 0.
        {"RGB32 of 2^30 columns", 1, 0x40000000, 2},
    };
    for (const Case& c : bitmaps) {
        // The bitmap object is still made when its pixels are refused, so callers have to check
        // GetPixels, not just the returned pointer.
        Pexl_Bitmap* bitmap = screen->CreateBitmap(c.type, c.width, c.height, 0, nullptr);
        ASSERT_NE(bitmap, nullptr) << c.name;
        EXPECT_EQ(bitmap->GetPixels(), nullptr) << c.name;
        EXPECT_EQ(g_liveBlocks.size(), screenBlocks) << c.name;
        bitmap->Release();
    }
    screen->Release();
    EXPECT_TRUE(g_liveBlocks.empty());
}

TEST_F(PexlLibraryTest, ExternalMemoryIsNeitherAllocatedNorFreed)
{
    EXPECT_EQ(library->AllocPixelBuffer(1, 1, 10, 3), nullptr);

    void* block = library->AllocPixelBuffer(1, 0, 4, 4);
    // With the flag 1 the free leaves the block alone, though it did come from the allocator; the
    // flag decides, not the block's origin.
    library->FreePixelBuffer(block, 1);
    EXPECT_EQ(g_liveBlocks.count(block), 1u);
    library->FreePixelBuffer(block, 0);
    EXPECT_EQ(g_liveBlocks.count(block), 0u);
    library->FreePixelBuffer(nullptr, 0);
}

TEST_F(PexlLibraryTest, ExtensionsKeepTheFirstFunctionOfAKey)
{
    EXPECT_EQ(library->CallExtension(7, 1, 2), 0u);
    EXPECT_TRUE(library->RegisterExtension(7, ExtensionF));
    EXPECT_FALSE(library->RegisterExtension(7, ExtensionG));
    EXPECT_TRUE(library->RegisterExtension(8, ExtensionG));

    // The function gets the first argument, the key, then both arguments: (11, 22) under key 7
    // arrives as 11, 7, 11, 22.
    EXPECT_EQ(library->CallExtension(7, 11, 22), 1234u);
    EXPECT_EQ(g_calledWith[0], 11u);
    EXPECT_EQ(g_calledWith[1], 7u);
    EXPECT_EQ(g_calledWith[2], 11u);
    EXPECT_EQ(g_calledWith[3], 22u);
    EXPECT_EQ(library->CallExtension(8, 0, 0), 99u);
    EXPECT_EQ(library->CallExtension(9, 0, 0), 0u);
    EXPECT_EQ(library->GetStatus(), 0);
}

TEST_F(PexlLibraryTest, TheLastReleaseFreesTheTablesAndTheNextAcquireRebuildsThem)
{
    // The fixture holds one reference.
    EXPECT_EQ(Pexl_Acquire(), library);
    // Release returns the references left: two were held, so one remains and the tables stay.
    EXPECT_EQ(Pexl_Release(), 1u);
    EXPECT_NE(Pexl_LookupTables::Gamma(), nullptr);

    EXPECT_TRUE(library->RegisterExtension(7, ExtensionF));
    EXPECT_EQ(Pexl_Release(), 0u);
    EXPECT_EQ(Pexl_LookupTables::Gamma(), nullptr);
    EXPECT_EQ(Pexl_LookupTables::Falloff(), nullptr);
    EXPECT_EQ(Pexl_LookupTables::CoverageRamp(), nullptr);
    // Without a reference a release changes nothing, so the count cannot wrap below zero.
    EXPECT_EQ(Pexl_Release(), 0u);

    // The old pointer is dead after the count reached 0. Storing the new one also balances the
    // release in TearDown.
    library = Pexl_Acquire();
    ASSERT_NE(Pexl_LookupTables::Gamma(), nullptr);
    EXPECT_EQ(Pexl_LookupTables::Gamma()[1], 21);
    // The new object starts with an empty registry.
    EXPECT_EQ(library->CallExtension(7, 0, 0), 0u);
}

TEST_F(PexlLibraryTest, ScreensHoldOneToEightBuffers)
{
    struct Case {
        uint32_t count;
        bool made;
    };
    const Case cases[] = {{0, false}, {1, true}, {8, true}, {9, false}};
    for (const Case& c : cases) {
        Pexl_Screen* screen = library->CreateScreen(0, 1, 8, 4, c.count, 0);
        EXPECT_EQ(screen != nullptr, c.made) << c.count << " buffers";
        if (screen != nullptr) {
            EXPECT_EQ(screen->GetBufferCount(), c.count);
            screen->Release();
        }
    }
    EXPECT_TRUE(g_liveBlocks.empty());
}

TEST_F(PexlLibraryTest, AScreenOfATypeWithoutBitmapsIsNotMade)
{
    // The same four types for which AllocPixelBuffer hands out no block.
    for (uint32_t type : {0u, 2u, 3u, 11u}) {
        EXPECT_EQ(library->CreateScreen(0, type, 8, 4, 2, 0), nullptr) << "type " << type;
    }
    EXPECT_TRUE(g_liveBlocks.empty());
}

TEST_F(PexlLibraryTest, ScreensOverGivenMemoryFreeOnlyWhatTheyOwn)
{
    // Arrays on the stack: a screen that wrongly freed them would pass malloc's free an address it
    // never gave out.
    uint32_t first[8 * 4];
    uint32_t second[8 * 4];
    void* blocks[] = {first, second};
    Pexl_Screen* external = library->CreateScreenOnMemory(1, 8, 4, 2, blocks, 1);
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(external->GetBuffer(0)->GetPixels(), reinterpret_cast<uint8_t*>(first));
    EXPECT_EQ(external->GetBuffer(1)->GetPixels(), reinterpret_cast<uint8_t*>(second));
    EXPECT_EQ(external->GetPixels(), reinterpret_cast<uint8_t*>(first));
    external->Release();

    // With the flag 0 given blocks are adopted and freed with the screen.
    void* owned[] = {library->AllocPixelBuffer(1, 0, 8, 4)};
    Pexl_Screen* adopting = library->CreateScreenOnMemory(1, 8, 4, 1, owned, 0);
    ASSERT_NE(adopting, nullptr);
    EXPECT_EQ(g_liveBlocks.count(owned[0]), 1u);
    adopting->Release();
    EXPECT_EQ(g_liveBlocks.count(owned[0]), 0u);
    EXPECT_TRUE(g_liveBlocks.empty());
}

TEST_F(PexlLibraryTest, ABitmapMayOutliveItsScreen)
{
    Pexl_Screen* screen = library->CreateScreen(0, 1, 8, 4, 1, 0);
    ASSERT_NE(screen, nullptr);
    Pexl_Bitmap* image = screen->CreateBitmap(1, 4, 4, 0, nullptr);
    screen->Release();
    // Writing after the screen's release shows that the pixels, and whatever else the bitmap
    // needs, live until its own release.
    image->Clear(0x123456);
    image->Release();
    EXPECT_TRUE(g_liveBlocks.empty());
}

/*
 * Draws into screens of one to three buffers and reads the pixels back, to pin down how a screen
 * relates to its buffers. A screen draws through the active buffer's memory, so a swap or
 * SetActiveBuffer redirects later drawing, while clip, camera and size changes reach the buffers
 * too. The tests on PexlArgbScreenTest add a type 4 screen and check the division table and the
 * locks that PostDivideARGB32 needs. A screen made in a test body is released there, since the
 * fixture releases only its own.
 */
#include "PexlScreenFixture.h"
#include "core/Pexl_AttributeSet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The channels are not masked, so red, green and blue must stay within 0 to 255 or they spill into
// the channel above. ArgbPixel(128, 64, 32, 16) gives 0x80402010.
uint32_t ArgbPixel(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return (a << 24) | (r << 16) | (g << 8) | b;
}

} // namespace

class PexlScreenTest : public PexlScreenFixture {};

TEST_F(PexlScreenTest, SwappingStepsActiveAndDisplayedTogether)
{
    struct Case {
        uint32_t count;
        std::vector<std::pair<uint32_t, uint32_t>> sequence; // (active, displayed) from creation on
    };
    // The displayed index trails the active one by a step, wrapping at the count: three buffers
    // start at active 0 and displayed (0 + 2) % 3 = 2, and one swap gives 1 and 0. A single buffer
    // is both at once.
    const Case cases[] = {
        {1, {{0, 0}, {0, 0}, {0, 0}}},
        {2, {{0, 1}, {1, 0}, {0, 1}}},
        {3, {{0, 2}, {1, 0}, {2, 1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        Pexl_Screen* swapped = library->CreateScreen(0, 1, 4, 4, c.count, 0);
        ASSERT_NE(swapped, nullptr);
        // The swap closes each pass, so step 0 checks the state straight after creation.
        for (size_t step = 0; step < c.sequence.size(); ++step) {
            EXPECT_EQ(swapped->GetActiveIndex(), c.sequence[step].first) << c.count << " buffers, step " << step;
            EXPECT_EQ(swapped->GetDisplayedIndex(), c.sequence[step].second) << c.count << " buffers, step " << step;
            EXPECT_EQ(swapped->GetActiveBuffer(), swapped->GetBuffer(c.sequence[step].first));
            EXPECT_EQ(swapped->GetDisplayedBuffer(), swapped->GetBuffer(c.sequence[step].second));
            // The screen draws into the active buffer's memory.
            EXPECT_EQ(swapped->GetPixels(), swapped->GetActiveBuffer()->GetPixels());
            swapped->SwapBuffers(0);
        }
        swapped->Release();
    }
}

TEST_F(PexlScreenTest, DrawingGoesToTheActiveBuffer)
{
    Pexl_Screen* twin = library->CreateScreen(0, 1, 4, 4, 2, 0);
    ASSERT_NE(twin, nullptr);
    // Both buffers start at 0, so a changed pixel shows which of them a call drew into.
    twin->GetBuffer(0)->Clear(0);
    twin->GetBuffer(1)->Clear(0);

    twin->FillRect(4, 4, 0, 0, 0xFF112233, 0);
    EXPECT_EQ(Pixel32(twin->GetBuffer(0), 1, 1), 0xFF112233u);
    EXPECT_EQ(Pixel32(twin->GetBuffer(1), 1, 1), 0u);

    // Buffer 1 is active after the swap, so Clear must leave the colour that FillRect put into
    // buffer 0.
    twin->SwapBuffers(0);
    twin->Clear(0x00445566);
    EXPECT_EQ(Pixel32(twin->GetBuffer(1), 3, 3), 0x00445566u);
    EXPECT_EQ(Pixel32(twin->GetBuffer(0), 3, 3), 0xFF112233u);
    // An RGB32 screen packs no alpha, so the 0x80 is dropped.
    EXPECT_EQ(twin->ColorFromARGB(0x80, 1, 2, 3), 0x00010203u);

    // Choosing the active buffer directly moves the screen's pixel pointer at once, without a
    // swap.
    twin->SetActiveBuffer(0);
    EXPECT_EQ(twin->GetPixels(), twin->GetBuffer(0)->GetPixels());
    twin->SetDisplayedBuffer(0);
    EXPECT_EQ(twin->GetDisplayedIndex(), 0u);
    // Indices past the buffers are not taken.
    twin->SetActiveBuffer(2);
    twin->SetDisplayedBuffer(5);
    EXPECT_EQ(twin->GetActiveIndex(), 0u);
    EXPECT_EQ(twin->GetDisplayedIndex(), 0u);
    EXPECT_EQ(twin->GetBuffer(2), nullptr);
    twin->Release();
}

TEST_F(PexlScreenTest, LockLocksAndAdoptsTheActiveBuffer)
{
    EXPECT_FALSE(screen->IsLocked());
    uint8_t* pixels = screen->Lock();
    EXPECT_EQ(pixels, screen->GetActiveBuffer()->GetPixels());
    EXPECT_TRUE(screen->GetActiveBuffer()->IsLocked());
    EXPECT_TRUE(screen->IsLocked());
    // Unlock reaches the buffer but does not refresh the screen's copy of the mark.
    screen->Unlock(0, 0, 0, 0);
    EXPECT_FALSE(screen->GetActiveBuffer()->IsLocked());
    EXPECT_TRUE(screen->IsLocked());
    // Adopting the same buffer again brings its unlocked mark over to the screen.
    screen->AdoptBuffer(screen->GetActiveBuffer());
    EXPECT_FALSE(screen->IsLocked());
}

TEST_F(PexlScreenTest, ClipRectangleAndCameraReachEveryBuffer)
{
    Pexl_Screen* triple = library->CreateScreen(0, 1, 40, 30, 3, 0);
    ASSERT_NE(triple, nullptr);
    // The four values are inclusive edges, not a size: y2 stays 20 although y1 is 3, and x2 is cut
    // from 100 to 39, the last column of a 40 pixel wide screen.
    triple->SetClipRect(2, 3, 100, 20);
    triple->SetCamera3D(1.0f, 1.0f, 1.0f, 4.0f, 0.0f, 1.0f, 50.0f, 90.0f);
    // The screen is a bitmap itself, so it is checked in the same loop as its three buffers and
    // must report the same state.
    for (Pexl_Bitmap* bitmap : {static_cast<Pexl_Bitmap*>(triple), triple->GetBuffer(0), triple->GetBuffer(1),
             triple->GetBuffer(2)}) {
        const Pexl_ClipRectangle& clip = bitmap->GetClipRectangle();
        EXPECT_EQ(clip.x1, 2);
        EXPECT_EQ(clip.y1, 3);
        EXPECT_EQ(clip.x2, 39);
        EXPECT_EQ(clip.y2, 20);
        EXPECT_EQ(bitmap->GetCamera().centreX, 24.0f);
        EXPECT_EQ(bitmap->GetCamera().nearPlane, 2.0f);
    }
    // The buffers are resized with the screen, and the right clip edge becomes 19, the last of 20
    // columns.
    triple->Reinit(20, 10, 2.0f, 50.0f, 90.0f, 90.0f);
    EXPECT_EQ(triple->GetBuffer(2)->GetWidth(), 20u);
    EXPECT_EQ(triple->GetBuffer(2)->GetClipRectangle().x2, 19);
    triple->Release();
}

TEST_F(PexlScreenTest, CreationSetsUpTheDrawingState)
{
    const Pexl_AttributeSet& attributes = screen->GetAttributes();
    EXPECT_EQ(attributes.GetScreen(), screen);
    EXPECT_EQ(screen->GetOwner(), screen);
    EXPECT_EQ(screen->GetDrawTarget(), screen);
    EXPECT_EQ(screen->GetPixelType(), 1u);
    EXPECT_EQ(screen->GetStride(), 32u * 4);
    EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::TextureStateValid)->Byte(), 0);
    EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::PatternStep)->Float(), 0.03125f);
    // The cell holds a pointer to the nine steps, so it is asserted before the loop reads through
    // it.
    const auto* steps = static_cast<const int32_t*>(attributes.Cell(Pexl_AttributeSet::TextureSteps)->Pointer());
    ASSERT_NE(steps, nullptr);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(steps[i], 0) << "step " << i;
    }
    EXPECT_EQ(screen->GetDivisionTable(), nullptr);
}

TEST_F(PexlScreenTest, CreateBitmapMakesTheClassOfEachPixelType)
{
    struct Case {
        uint32_t type;
        bool made;
        uint32_t stride; // of a 10 pixel wide bitmap
    };
    // The strides follow from the pixel size: ten pixels take 40 bytes at four bytes each and 20
    // at two, while type 9 packs them into 2 bytes, ten bits rounded up. Types 0 and 11 lie just
    // outside the range and give null.
    const Case cases[] = {
        {0, false, 0}, {1, true, 40}, {2, true, 40}, {3, true, 40}, {4, true, 40}, {5, true, 10},
        {6, true, 20}, {7, true, 20}, {8, true, 10}, {9, true, 2}, {10, true, 20}, {11, false, 0},
    };
    for (const Case& c : cases) {
        Pexl_Bitmap* bitmap = screen->CreateBitmap(c.type, 10, 3, 0, nullptr);
        EXPECT_EQ(bitmap != nullptr, c.made) << "type " << c.type;
        if (bitmap == nullptr) {
            continue;
        }
        EXPECT_EQ(bitmap->GetPixelType(), c.type);
        EXPECT_EQ(bitmap->GetStride(), c.stride) << "type " << c.type;
        EXPECT_EQ(bitmap->GetOwner(), screen);
        // The run-length types get no block of their own: they are made over coded data.
        const bool runLength = c.type == 2 || c.type == 3;
        EXPECT_EQ(bitmap->GetPixels() != nullptr, !runLength) << "type " << c.type;
        // Only the families with a real alpha channel start out claiming alpha.
        EXPECT_EQ(bitmap->HasAlpha(), c.type == 4 || c.type == 10) << "type " << c.type;
        bitmap->Release();
    }
    // With 1 instead of 0 as the fourth argument, the bitmap is made without a pixel block, even
    // for a type that otherwise gets one.
    Pexl_Bitmap* bare = screen->CreateBitmap(1, 10, 3, 1, nullptr);
    EXPECT_EQ(bare->GetPixels(), nullptr);
    bare->Release();
}

// Adds a type 4 screen and a premultiplied source of the same 8 x 4 size. Both are filled with one
// marker value, so a pixel that PostDivideARGB32 did not write can be recognised.
class PexlArgbScreenTest : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        argbScreen = library->CreateScreen(0, 4, 8, 4, 1, 0);
        ASSERT_NE(argbScreen, nullptr);
        premultiplied = argbScreen->CreateBitmap(4, 8, 4, 0, nullptr);
        bitmaps.push_back(premultiplied);
        for (Pexl_Bitmap* bitmap : {argbScreen->GetActiveBuffer(), premultiplied}) {
            for (int32_t y = 0; y < 4; ++y) {
                for (int32_t x = 0; x < 8; ++x) {
                    SetPixel32(bitmap, x, y, 0xDEADBEEF);
                }
            }
        }
    }

    // The bitmaps include some made by argbScreen, so they are released before it. The list is
    // then cleared, because the base TearDown walks it as well and would release each bitmap a
    // second time.
    void TearDown() override
    {
        for (Pexl_Bitmap* bitmap : bitmaps) {
            bitmap->Release();
        }
        bitmaps.clear();
        argbScreen->Release();
        PexlScreenFixture::TearDown();
    }

    Pexl_Screen* argbScreen = nullptr;
    Pexl_Bitmap* premultiplied = nullptr;
};

TEST_F(PexlArgbScreenTest, DivisionTableTruncatesTheQuotient)
{
    // The row is the alpha and the column the premultiplied channel. Entry (128, 64) is 64 * 255 /
    // 128 = 127.5, cut to 127; entry (1, 200) would be 51000 and is held at 255; alpha 0 gives 0
    // instead of a division by zero.
    const uint8_t* table = argbScreen->GetDivisionTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table[128 * 256 + 64], 127);
    EXPECT_EQ(table[255 * 256 + 255], 255);
    EXPECT_EQ(table[1 * 256 + 200], 255);
    EXPECT_EQ(table[0 * 256 + 200], 0);
    EXPECT_EQ(table[200 * 256 + 0], 0);
}

TEST_F(PexlArgbScreenTest, PostDivisionTurnsPremultipliedPixelsIntoStraightAlpha)
{
    SetPixel32(premultiplied, 0, 0, ArgbPixel(128, 64, 32, 16));
    SetPixel32(premultiplied, 1, 0, 0xFFFFFFFF);
    SetPixel32(premultiplied, 2, 0, ArgbPixel(0, 10, 20, 30));
    premultiplied->Lock();
    argbScreen->Lock();
    argbScreen->PostDivideARGB32(premultiplied, 0, 0, 4, 1, 3, 1);
    Pexl_Bitmap* active = argbScreen->GetActiveBuffer();
    // Alpha is kept and each colour is divided by it: 32 * 255 / 128 = 63.75 gives 63, and 16
    // gives 31. The pixel with alpha 0 becomes 0 whatever its colours were, and columns 3 and 7
    // show that just three pixels were written.
    EXPECT_EQ(Pixel32(active, 4, 1), ArgbPixel(128, 127, 63, 31));
    EXPECT_EQ(Pixel32(active, 5, 1), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel32(active, 6, 1), 0u);
    EXPECT_EQ(Pixel32(active, 7, 1), 0xDEADBEEFu);
    EXPECT_EQ(Pixel32(active, 3, 1), 0xDEADBEEFu);

    // Cut to the active buffer's clip rectangle.
    argbScreen->PostDivideARGB32(premultiplied, 0, 0, 7, 3, 3, 3);
    // Of the 3 x 3 block at (7, 3), only this pixel lies on the 8 x 4 buffer, and it comes from
    // source pixel (0, 0).
    EXPECT_EQ(Pixel32(active, 7, 3), ArgbPixel(128, 127, 63, 31));
}

TEST_F(PexlArgbScreenTest, PostDivisionNeedsLockedArgbBitmaps)
{
    SetPixel32(premultiplied, 0, 0, ArgbPixel(128, 64, 32, 16));
    Pexl_Bitmap* active = argbScreen->GetActiveBuffer();

    // Neither bitmap is locked yet, and the message names the source, so the source's lock is
    // checked first. Locking it below lets the call get as far as the check of the active buffer.
    testing::internal::CaptureStdout();
    argbScreen->PostDivideARGB32(premultiplied, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "[---] Pexl_Screen::PostDivideARGB32: pkBitmapPremul is not locked !\n");

    premultiplied->Lock();
    testing::internal::CaptureStdout();
    argbScreen->PostDivideARGB32(premultiplied, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "[---] Pexl_Screen::PostDivideARGB32: active screen buffer is not locked !\n");
    EXPECT_EQ(Pixel32(active, 0, 0), 0xDEADBEEFu);

    // An RGB32 source, or an RGB32 screen, writes nothing.
    argbScreen->Lock();
    Pexl_Bitmap* rgb = argbScreen->CreateBitmap(1, 8, 4, 0, nullptr);
    // Listed so that TearDown releases it before argbScreen, which made it.
    bitmaps.push_back(rgb);
    rgb->Lock();
    argbScreen->PostDivideARGB32(rgb, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(Pixel32(active, 0, 0), 0xDEADBEEFu);
    argbScreen->PostDivideARGB32(nullptr, 0, 0, 0, 0, 1, 1);

    screen->Clear(0x00ABCDEF);
    // The source is still locked from above and this locks the screen too, so only the screen's
    // RGB32 type is left to stop the write.
    screen->Lock();
    screen->PostDivideARGB32(premultiplied, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(Pixel32(screen->GetActiveBuffer(), 0, 0), 0x00ABCDEFu);
}

/*
 * Pins down the image record that the decoders fill: its state when new, the data size it derives
 * from width, height and format, and who frees the pixel block and the shape array. The ownership
 * tests set pointers and the not-owned value, free, and then look at the pointers or at a memory
 * counter read beforehand. The last test fixes the table of format codes by value and position.
 */
#include <gtest/gtest.h>

#include "CGUIImageData.h"
#include "Qo_Memory.h"

namespace
{

TEST(ImageDataTest, ANewRecordAsksForRGBA32AndHoldsNothing)
{
    CGUIImageData image;
    EXPECT_EQ(image.GetWidth(), 0u);
    EXPECT_EQ(image.GetHeight(), 0u);
    EXPECT_EQ(image.GetFormat(), 0x4000002u);
    EXPECT_EQ(image.GetBytesPerPixel(), 4u);
    EXPECT_EQ(image.GetDataSize(), 0u);
    EXPECT_FALSE(image.GetHasAlpha());
    EXPECT_EQ(image.GetGlobalAlpha(), 255);
    EXPECT_EQ(image.GetData(), nullptr);
    EXPECT_EQ(image.GetVectorSource(), 0);
    EXPECT_EQ(image.GetDataNotOwned(), 0);
    EXPECT_EQ(image.GetShapes(), nullptr);
    EXPECT_EQ(image.GetShapeCount(), 0u);
}

TEST(ImageDataTest, TheSizeFollowsTheFormatsBytesPerPixel)
{
    struct Case
    {
        Qo_UInt32 format;
        Qo_UInt32 width;
        Qo_UInt32 height;
        unsigned bytesPerPixel;
        Qo_UInt64 size;
    };
    // 3 x 2 pixels of 2 bytes give 12. Format 0 has no bytes per pixel, so the same dimensions
    // give a size of 0.
    const Case cases[] = {
        {0x1000000, 3, 2, 1, 6},
        {0x2000000, 3, 2, 2, 12},
        {0x3000001, 3, 2, 3, 18},
        {0x4000004, 3, 2, 4, 24},
        {0, 3, 2, 0, 0},
        // No wrap in 32 bits.
        {0x4000000, 65536, 65536, 4, 0x400000000ull},
    };
    for (const Case& c : cases)
    {
        CGUIImageData image;
        image.SetFormat(c.format);
        image.SetWidth(c.width);
        image.SetHeight(c.height);
        EXPECT_EQ(image.GetBytesPerPixel(), c.bytesPerPixel) << std::hex << c.format;
        EXPECT_EQ(image.GetDataSize(), c.size) << std::hex << c.format;
    }
}

TEST(ImageDataTest, FreeDataFreesOnlyWhatTheRecordOwns)
{
    // This block lies on the stack, so freeing it would hand the heap memory it never gave out.
    Qo_UByte foreign[4] = {};
    CGUIImageShape_t* pForeignShapes = new CGUIImageShape_t[2];
    // Both non-zero values must hold back the free, for the shapes as well as the pixels. The
    // shape array is therefore still the test's to delete after the loop.
    for (Qo_Int32 notOwned : {1, 2})
    {
        CGUIImageData image;
        image.SetData(foreign);
        image.SetShapes(pForeignShapes);
        image.SetShapeCount(2);
        image.SetDataNotOwned(notOwned);
        image.FreeData();
        EXPECT_EQ(image.GetData(), foreign) << notOwned;
        EXPECT_EQ(image.GetShapes(), pForeignShapes) << notOwned;
        EXPECT_EQ(image.GetShapeCount(), 2u) << notOwned;
    }
    delete[] pForeignShapes;

    // Read before the record gets its block, so an equal reading after FreeData shows that the 16
    // bytes (2 x 2 pixels of 4) went back.
    const Qo_UInt64 memoryBefore = Qo_GetMemoryInUse();
    CGUIImageData image;
    image.SetWidth(2);
    image.SetHeight(2);
    image.SetData(static_cast<Qo_UByte*>(Qo_Malloc(16)));
    CGUIImageShape_t* pShapes = new CGUIImageShape_t[1];
    pShapes[0].Paths.resize(3);
    image.SetShapes(pShapes);
    image.SetShapeCount(1);
    image.FreeData();
    EXPECT_EQ(image.GetData(), nullptr);
    EXPECT_EQ(image.GetShapes(), nullptr);
    EXPECT_EQ(image.GetShapeCount(), 0u);
    // Freeing drops the buffers but keeps size and format.
    EXPECT_EQ(image.GetWidth(), 2u);
    EXPECT_EQ(image.GetFormat(), 0x4000002u);
    EXPECT_EQ(Qo_GetMemoryInUse(), memoryBefore);
    // A second free finds nothing left.
    image.FreeData();
}

TEST(ImageDataTest, TheRecordFreesItsOwnPixelsWhenItGoes)
{
    const Qo_UInt64 memoryBefore = Qo_GetMemoryInUse();
    {
        // The inner scope ends the record's life before the counter is read again, without any
        // call to FreeData.
        CGUIImageData image;
        image.SetData(static_cast<Qo_UByte*>(Qo_Malloc(8)));
    }
    EXPECT_EQ(Qo_GetMemoryInUse(), memoryBefore);
}

TEST(ImageDataTest, TheFormatTableHoldsTheNineteenCodesInOrder)
{
    const Qo_UInt32 expected[] = {0,         0x1000000, 0x1000001, 0x1000002, 0x1000003, 0x2000000, 0x2000001,
                                  0x2000002, 0x2000003, 0x2000004, 0x2000005, 0x2000006, 0x3000000, 0x3000001,
                                  0x4000000, 0x4000001, 0x4000002, 0x4000003, 0x4000004};
    // Asserted first because the loop indexes the expected array by this count; a larger one would
    // read past its 19 entries.
    ASSERT_EQ(COLOR_FORMAT_COUNT, 19u);
    for (unsigned i = 0; i < COLOR_FORMAT_COUNT; ++i)
    {
        EXPECT_EQ(g_aColorFormats[i], expected[i]) << i;
    }
}

} // namespace

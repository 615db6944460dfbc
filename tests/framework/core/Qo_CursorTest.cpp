#include "Qo_Cursor.h"
#include "Qo_TestCursors.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(Qo_CursorTest, TestCursorsStandInForEveryShapeAndRecordWhatIsShown)
{
    Qo_TestCursors cursors;
    cursors.SetMissing(Qo_Cursor::SHAPE_NO);
    EXPECT_EQ(Qo_TestCursors::GetInstalled(), &cursors);

    struct Case
    {
        int shape;
        bool loaded;
    };
    // -1 and SHAPE_COUNT lie just outside the valid range, and SHAPE_NO was marked as missing
    // above. All three must load as null.
    const Case cases[] = {{-1, false},
                          {Qo_Cursor::SHAPE_ARROW, true},
                          {Qo_Cursor::SHAPE_HAND, true},
                          {Qo_Cursor::SHAPE_NO, false},
                          {Qo_Cursor::SHAPE_COUNT, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Qo_Cursor::Load(c.shape) != nullptr, c.loaded) << "shape " << c.shape;
        EXPECT_EQ(Qo_Cursor::Load(c.shape), cursors.GetHandle(c.shape)) << "shape " << c.shape;
    }
    // Each shape has a handle of its own.
    EXPECT_NE(Qo_Cursor::Load(Qo_Cursor::SHAPE_ARROW), Qo_Cursor::Load(Qo_Cursor::SHAPE_SIZE_NWSE));

    // Only the stand-ins are shown; null and foreign handles are ignored.
    const int foreign = 0;
    Qo_Cursor::Show(Qo_Cursor::Load(Qo_Cursor::SHAPE_SIZE_WE));
    Qo_Cursor::Show(nullptr);
    Qo_Cursor::Show(&foreign);
    Qo_Cursor::Show(Qo_Cursor::Load(Qo_Cursor::SHAPE_ARROW));
    // Four calls leave two records, in the order of the calls.
    EXPECT_EQ(cursors.GetShown(), (std::vector<int>{Qo_Cursor::SHAPE_SIZE_WE, Qo_Cursor::SHAPE_ARROW}));
}

TEST(Qo_CursorTest, SystemCursorsAreLoadedOnceAndForeignHandlesAreIgnored)
{
    ASSERT_EQ(Qo_TestCursors::GetInstalled(), nullptr);
    for (int shape = 0; shape < Qo_Cursor::SHAPE_COUNT; ++shape)
    {
        // Without a display there may be none; a loaded one stays the same.
        Qo_Cursor::Handle_t first = Qo_Cursor::Load(shape);
        EXPECT_EQ(Qo_Cursor::Load(shape), first) << "shape " << shape;
        // The handle may be null here, which Show has to accept.
        Qo_Cursor::Show(first);
    }
    EXPECT_EQ(Qo_Cursor::Load(Qo_Cursor::SHAPE_COUNT), nullptr);
    const int foreign = 0;
    Qo_Cursor::Show(&foreign);
    Qo_Cursor::Show(nullptr);
}

} // namespace

/*
 * Checks how a rectangle judges its own validity, how it combines, moves and normalises, and how
 * it is written to and read from XML. Most tests are tables: a loop takes each row through one
 * operation and compares flag and corners, adding the row's name so that a failure points at its
 * row. The streaming tests share a fixture that sets up a writer or reader around a single call.
 * The rectangle's stream methods take no writer or reader argument, so one must exist with its
 * file set before they are called.
 */
#include "CGUIRect.h"

#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "streaming/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{

// The flag is listed beside the corners because it does not follow from them: intersecting with an
// invalid rectangle, for instance, expects false together with the ordered corners 0, 0, 10, 10.
struct Corners
{
    bool valid;
    float x1, y1, x2, y2;
};

// Uses EXPECT rather than ASSERT, so one wrong member does not hide the state of the other four.
void ExpectRect(const CGUIRect& r, const Corners& expected, const std::string& name)
{
    EXPECT_EQ(r.valid, expected.valid) << name;
    EXPECT_FLOAT_EQ(r.x1, expected.x1) << name;
    EXPECT_FLOAT_EQ(r.y1, expected.y1) << name;
    EXPECT_FLOAT_EQ(r.x2, expected.x2) << name;
    EXPECT_FLOAT_EQ(r.y2, expected.y2) << name;
}

// Takes its argument by value and clears just the flag. This gives a rectangle whose corners look
// usable, so a test can tell whether an operation obeys the flag or judges the corners again.
CGUIRect Invalidated(CGUIRect r)
{
    r.valid = false;
    return r;
}

// A case of Intersect or Union: a combined with b gives expected.
struct CombineCase
{
    const char* name;
    CGUIRect a;
    CGUIRect b;
    Corners expected;
};

// The pointer to member lets one check serve both Intersect and Union, which share a signature.
void ExpectCombination(CGUIRect& (CGUIRect::*combine)(const CGUIRect&), const CombineCase& c)
{
    // The operation changes the object it is called on, so it runs on a copy and the constant case
    // stays as it was.
    CGUIRect r = c.a;
    CGUIRect& result = (r.*combine)(c.b);
    // Comparing addresses proves that the operation returns the rectangle itself and not a copy,
    // which chained calls depend on.
    EXPECT_EQ(&result, &r) << c.name;
    ExpectRect(r, c.expected, c.name);
}

} // namespace

// A rectangle is valid when both sides are longer than zero. Ordered comparisons with NaN are
// false, so the NaN row holds for a constructor that rejects x1 >= x2 and would fail for one that
// demands x1 < x2.
TEST(CGUIRectTest, ConstructorsJudgeValidity)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        CGUIRect rect;
        bool valid;
    };
    const Case cases[] = {
        {"ordinary", CGUIRect(0, 0, 10, 10), true},
        {"zero width", CGUIRect(10, 10, 10, 20), false},
        {"zero height", CGUIRect(0, 5, 10, 5), false},
        {"swapped x", CGUIRect(20, 0, 10, 10), false},
        {"swapped y", CGUIRect(0, 10, 10, 0), false},
        {"NaN corner stays valid", CGUIRect(nan, 0, 10, 10), true},
        {"point and size", CGUIRect(CGUIPoint(5, 6), 10, 20), true},
        {"point and zero size", CGUIRect(CGUIPoint(5, 6), 0, 20), false},
        {"point and negative size", CGUIRect(CGUIPoint(5, 6), 10, -1), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.rect.valid, c.valid) << c.name;
    }

    ExpectRect(CGUIRect(), {false, 0, 0, 0, 0}, "default");
    // The size becomes the second corner: 5 + 10 = 15 and 6 + 20 = 26.
    ExpectRect(CGUIRect(CGUIPoint(5, 6), 10, 20), {true, 5, 6, 15, 26}, "point and size corners");
    const CGUIRect r(CGUIPoint(5, 6), 10, 20);
    EXPECT_FLOAT_EQ(r.GetWidth(), 10);
    EXPECT_FLOAT_EQ(r.GetHeight(), 20);
}

// The result takes the larger first corner and the smaller second one: (0, 0, 10, 10) with (5, 2,
// 20, 8) gives 5, 2, 10, 8. Disjoint rectangles keep the crossed result 20, 30, 10, 10 and lose
// the flag. If either operand is invalid nothing is computed, and the corners stay as they were.
TEST(CGUIRectTest, Intersect)
{
    const CombineCase cases[] = {
        {"overlapping", CGUIRect(0, 0, 10, 10), CGUIRect(5, 2, 20, 8), {true, 5, 2, 10, 8}},
        {"contained", CGUIRect(0, 0, 10, 10), CGUIRect(2, 3, 4, 5), {true, 2, 3, 4, 5}},
        {"touching edges keep computed corners", CGUIRect(0, 0, 10, 10), CGUIRect(10, 0, 20, 10),
         {false, 10, 0, 10, 10}},
        {"disjoint keeps crossed corners", CGUIRect(0, 0, 10, 10), CGUIRect(20, 30, 40, 50),
         {false, 20, 30, 10, 10}},
        {"other invalid: corners unchanged", CGUIRect(0, 0, 10, 10), CGUIRect(10, 10, 10, 20),
         {false, 0, 0, 10, 10}},
        {"this invalid: nothing changes", Invalidated(CGUIRect(0, 0, 10, 10)), CGUIRect(5, 5, 20, 20),
         {false, 0, 0, 10, 10}},
    };
    for (const CombineCase& c : cases)
    {
        ExpectCombination(&CGUIRect::Intersect, c);
    }
}

// Takes the smaller first corner and the larger second one, so y runs from min(0, -5) = -5 to
// max(10, 8) = 10 in the first row. An invalid operand adds nothing, even when its corners would
// enlarge the result.
TEST(CGUIRectTest, Union)
{
    const CombineCase cases[] = {
        {"both valid grow", CGUIRect(0, 0, 10, 10), CGUIRect(5, -5, 20, 8), {true, 0, -5, 20, 10}},
        {"disjoint enclose both", CGUIRect(0, 0, 1, 1), CGUIRect(9, 9, 10, 10), {true, 0, 0, 10, 10}},
        {"other invalid ignored", CGUIRect(0, 0, 10, 10), Invalidated(CGUIRect(-5, -5, 50, 50)),
         {true, 0, 0, 10, 10}},
        {"this invalid copies other", Invalidated(CGUIRect(-5, -5, 50, 50)), CGUIRect(1, 2, 3, 4),
         {true, 1, 2, 3, 4}},
        {"both invalid: nothing", CGUIRect(), Invalidated(CGUIRect(1, 2, 3, 4)), {false, 0, 0, 0, 0}},
    };
    for (const CombineCase& c : cases)
    {
        ExpectCombination(&CGUIRect::Union, c);
    }
}

TEST(CGUIRectTest, Overlaps)
{
    struct Case
    {
        const char* name;
        CGUIRect a;
        CGUIRect b;
        bool overlaps;
    };
    const Case cases[] = {
        {"touching right edge", CGUIRect(0, 0, 10, 10), CGUIRect(10, 0, 20, 10), false},
        {"touching left edge", CGUIRect(10, 0, 20, 10), CGUIRect(0, 0, 10, 10), false},
        {"touching bottom edge", CGUIRect(0, 0, 10, 10), CGUIRect(0, 10, 10, 20), false},
        {"corner shared", CGUIRect(0, 0, 10, 10), CGUIRect(9, 9, 20, 20), true},
        {"contained", CGUIRect(0, 0, 10, 10), CGUIRect(2, 2, 3, 3), true},
        {"containing", CGUIRect(2, 2, 3, 3), CGUIRect(0, 0, 10, 10), true},
        {"identical", CGUIRect(0, 0, 10, 10), CGUIRect(0, 0, 10, 10), true},
        {"apart in x only", CGUIRect(0, 0, 10, 10), CGUIRect(30, 0, 40, 10), false},
        {"apart in y only", CGUIRect(0, 0, 10, 10), CGUIRect(0, -30, 10, -20), false},
        {"this invalid", Invalidated(CGUIRect(0, 0, 10, 10)), CGUIRect(0, 0, 10, 10), false},
        {"other invalid", CGUIRect(0, 0, 10, 10), Invalidated(CGUIRect(0, 0, 10, 10)), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
    }
}

// Both corners shift by the same amount: moving (1, 2, 11, 22) to (100, 200) adds 99 and 198,
// which gives 110 and 220. The flag is carried along and not judged again.
TEST(CGUIRectTest, MoveKeepsSizeAndFlag)
{
    struct Case
    {
        const char* name;
        CGUIRect start;
        int how; // 0 Move(point), 1 Move(dx, dy), 2 MoveTo(x, y)
        // Offsets for the two Move forms, the new first corner for MoveTo.
        float a, b;
        Corners expected;
    };
    const Case cases[] = {
        {"move by point", CGUIRect(1, 2, 11, 22), 0, 5, -2, {true, 6, 0, 16, 20}},
        {"move by offsets", CGUIRect(1, 2, 11, 22), 1, -1, 3, {true, 0, 5, 10, 25}},
        {"move to", CGUIRect(1, 2, 11, 22), 2, 100, 200, {true, 100, 200, 110, 220}},
        {"move leaves invalid flag", Invalidated(CGUIRect(1, 2, 11, 22)), 1, 1, 1, {false, 2, 3, 12, 23}},
        {"move to leaves invalid flag", CGUIRect(10, 10, 10, 20), 2, 0, 0, {false, 0, 0, 0, 10}},
    };
    for (const Case& c : cases)
    {
        CGUIRect r = c.start;
        CGUIRect* result = nullptr;
        switch (c.how)
        {
        case 0: result = &r.Move(CGUIPoint(c.a, c.b)); break;
        case 1: result = &r.Move(c.a, c.b); break;
        default: result = &r.MoveTo(c.a, c.b); break;
        }
        EXPECT_EQ(result, &r) << c.name;
        ExpectRect(r, c.expected, c.name);
    }
}

// Normalize swaps crossed corners only while the flag is true, then judges the sides again, so a
// width from 5 to 5 ends up invalid.
TEST(CGUIRectTest, Normalize)
{
    // The constructor would already mark crossed corners as invalid, so the members are written
    // directly to get a crossed rectangle that still claims to be valid.
    auto written = [](bool valid, float x1, float y1, float x2, float y2) {
        CGUIRect r;
        r.valid = valid;
        r.x1 = x1;
        r.y1 = y1;
        r.x2 = x2;
        r.y2 = y2;
        return r;
    };
    struct Case
    {
        const char* name;
        CGUIRect start;
        Corners expected;
    };
    const Case cases[] = {
        {"ordered stays", CGUIRect(0, 0, 10, 10), {true, 0, 0, 10, 10}},
        {"constructed swapped is invalid and left alone", CGUIRect(20, 0, 10, 10), {false, 20, 0, 10, 10}},
        {"written swapped in x", written(true, 20, 0, 10, 10), {true, 10, 0, 20, 10}},
        {"written swapped in both", written(true, 20, 30, 10, 10), {true, 10, 10, 20, 30}},
        {"written zero width becomes invalid", written(true, 5, 0, 5, 10), {false, 5, 0, 5, 10}},
        {"written swapped but flagged invalid", written(false, 20, 0, 10, 10), {false, 20, 0, 10, 10}},
    };
    for (const Case& c : cases)
    {
        CGUIRect r = c.start;
        CGUIRect& result = r.Normalize();
        EXPECT_EQ(&result, &r) << c.name;
        ExpectRect(r, c.expected, c.name);
    }
}

namespace
{

// The rectangle's block as the XML writer gives it.
std::string RectBlock(const char* version, const char* x, const char* y, const char* w, const char* h)
{
    return std::string("<ClassVersion>") + version + "</ClassVersion>\n<X>" + x + "</X>\n<Y>" + y + "</Y>\n<Width>" +
           w + "</Width>\n<Height>" + h + "</Height>\n";
}

class CGUIRectStreamTest : public ::testing::Test
{
protected:
    // The writer is declared after the output and is therefore destroyed first, while the file it
    // was given still exists.
    std::string Write(const CGUIRect& rect)
    {
        COutputFile output;
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(output.Get());
        rect.WriteToStream();
        return output.Text();
    }

    // Reads into rect; true when the read failed with a streaming exception.
    bool ReadFails(CGUIRect& rect, const std::string& text)
    {
        CInputFile input(text);
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(input.Get());
        bool failed = false;
        // Other exception types are not caught here, so they leave the helper and fail the test
        // instead of passing as a refused read.
        try
        {
            rect.ReadFromStream();
        }
        catch (const CGUIStreamingException& e)
        {
            // The exception has to carry the line the reader had reached, while the file name and
            // both tags stay empty.
            EXPECT_EQ(e.GetLineNumber(), static_cast<int>(reader.GetLineNumber()));
            EXPECT_TRUE(e.GetFileName().IsEmpty());
            EXPECT_TRUE(e.GetExpectedTag().IsEmpty());
            EXPECT_TRUE(e.GetReadTag().IsEmpty());
            failed = true;
        }
        // Placed after the try block so that it runs for good and failed reads alike, before the
        // input is destroyed.
        reader.ClearStreamingFile();
        return failed;
    }

    // Captures the log for the whole test, so a test can demand an exact message or none at all.
    CLogCapture log;
};

// The block holds the size and not the second corner: 15 - 5 = 10 and 26 - 6 = 20.
TEST_F(CGUIRectStreamTest, WritesVersionCornerAndSize)
{
    EXPECT_EQ(Write(CGUIRect(5, 6, 15, 26)),
              RectBlock("1", "5.000000", "6.000000", "10.000000", "20.000000"));
    EXPECT_TRUE(log.Lines().empty());
}

// Anything up to version 1 is accepted, even -5. The block has no validity flag, so reading judges
// it from the size: a height of -1 puts y2 at 6 - 1 = 5, above y1, and the result is invalid.
TEST_F(CGUIRectStreamTest, ReadsEveryVersionUpToTheCurrentOne)
{
    struct Case
    {
        const char* name;
        std::string text;
        Corners expected;
    };
    const Case cases[] = {
        {"version 1", RectBlock("1", "5", "6", "10", "20"), {true, 5, 6, 15, 26}},
        {"version 0", RectBlock("0", "-1", "2", "3", "4"), {true, -1, 2, 2, 6}},
        {"negative version", RectBlock("-5", "0", "0", "1", "1"), {true, 0, 0, 1, 1}},
        {"zero width is read as invalid", RectBlock("1", "5", "6", "0", "20"), {false, 5, 6, 5, 26}},
        {"negative height is read as invalid", RectBlock("1", "5", "6", "10", "-1"), {false, 5, 6, 15, 5}},
    };
    for (const Case& c : cases)
    {
        CGUIRect rect;
        EXPECT_FALSE(ReadFails(rect, c.text)) << c.name;
        ExpectRect(rect, c.expected, c.name);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CGUIRectStreamTest, WrittenRectangleReadsBack)
{
    CGUIRect rect;
    EXPECT_FALSE(ReadFails(rect, Write(CGUIRect(5, 6, 15, 26))));
    ExpectRect(rect, {true, 5, 6, 15, 26}, "round trip");
}

// The rectangle starts with values that differ from those in the block, so a partial store would
// show. Comparing the whole list also demands that exactly one line was logged.
TEST_F(CGUIRectStreamTest, NewerVersionIsRefusedAndLeavesTheRectangle)
{
    CGUIRect rect(1, 2, 3, 4);
    EXPECT_TRUE(ReadFails(rect, RectBlock("2", "5", "6", "10", "20")));
    ExpectRect(rect, {true, 1, 2, 3, 4}, "unchanged");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR: CGUIRect::ReadFromStream: Incompatible class version! "
                                                     "Current version is 1, read version is 2.\n"}));
}

TEST_F(CGUIRectStreamTest, BrokenBlockLeavesTheRectangle)
{
    // The height is missing: the reader fails before anything is stored.
    const std::string block = RectBlock("1", "5", "6", "10", "20");
    // X, Y and Width are still in the shortened block, so a reader that stored each value as it
    // arrived would already have altered this rectangle.
    CGUIRect rect(1, 2, 3, 4);
    EXPECT_TRUE(ReadFails(rect, block.substr(0, block.find("<Height>"))));
    ExpectRect(rect, {true, 1, 2, 3, 4}, "unchanged");
}

} // namespace

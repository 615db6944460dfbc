/*
 * Checks the arithmetic and default behaviour of the bitmap base class: clipping, alpha
 * premultiplication, text layout and camera projection. Most tests run tables of cases against a
 * probe subclass that has no pixels, so results are read from by-reference arguments, from
 * getters, or from the values the probe records when the base calls its overrides. The clip
 * rectangle, the camera and the recorded glyphs stay in a bitmap between calls, which decides
 * where a test needs a fresh one. The last two tests use bitmaps owned by a screen, because they
 * follow camera and attribute values into the screen's shared attribute set.
 */
#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"
#include "PexlScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A surface with no drawing of its own, to see the base operations alone. It records what the base
// hands to the operations a family would override.
class ProbeBitmap : public Pexl_Bitmap {
public:
    ProbeBitmap(uint32_t width, uint32_t height)
        : Pexl_Bitmap(width, height, 1)
    {
    }

    // There is no pixel memory behind the probe, so only operations that compute values or hand
    // them on can be tested with it.
    uint8_t* Lock() override { return nullptr; }
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override {}

    uint32_t ColorFromARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) const override
    {
        lastARGB = {a, r, g, b};
        return 0;
    }

    // The top byte 0x5A marks a colour packed by this override: 0x12, 0x34, 0x56 give 0x5A123456.
    // An unpacked colour, or the base's own result of 0, would therefore show up in the text test.
    uint32_t ColorFromRGB(uint8_t r, uint8_t g, uint8_t b) const override
    {
        return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b | 0x5A000000;
    }

    int32_t DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color) override
    {
        glyphs.push_back({character, x, y, color});
        return 0;
    }

    struct Glyph {
        uint8_t character;
        int32_t x;
        int32_t y;
        uint32_t color;
    };

    // Mutable because ColorFromARGB is const. It holds the last call only, in the order alpha,
    // red, green, blue.
    mutable std::vector<uint8_t> lastARGB;
    std::vector<Glyph> glyphs;
};

// Corners are inclusive: the whole of a 100 x 50 bitmap is (0, 0, 99, 49).
struct Rect {
    int32_t x1, y1, x2, y2;
};

} // namespace

TEST(PexlBitmapTest, SetClipRectKeepsTheRectangleInsideTheBitmap)
{
    struct Case {
        const char* name;
        Rect given;
        Rect expected;
    };
    // Crossed sides are not swapped: with left 60 and right 40, left is pulled down to 40, leaving
    // one column. An all negative rectangle ends as the single pixel (0, 0), not as an empty one.
    const Case cases[] = {
        {"inside", {1, 2, 30, 40}, {1, 2, 30, 40}},
        {"beyond the far sides", {5, 5, 1000, 1000}, {5, 5, 99, 49}},
        {"crossed left and right", {60, 0, 40, 10}, {40, 0, 40, 10}},
        {"negative near sides", {-10, -10, 50, 50}, {0, 0, 50, 49}},
        {"all negative", {-5, -5, -1, -1}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ProbeBitmap bitmap(100, 50);
        bitmap.SetClipRect(c.given.x1, c.given.y1, c.given.x2, c.given.y2);
        const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
        EXPECT_EQ(clip.x1, c.expected.x1) << c.name;
        EXPECT_EQ(clip.y1, c.expected.y1) << c.name;
        EXPECT_EQ(clip.x2, c.expected.x2) << c.name;
        EXPECT_EQ(clip.y2, c.expected.y2) << c.name;
    }
}

// ClipBlit rewrites its six values in place, moving source and destination together. At
// destination x -5 with width 10, five columns are lost: width 5, source x 5, destination x 0.
// With source x -3 and width 8, three are lost and the destination moves from 10 to 13. A true
// result can still carry width 0: at x 100 the remaining width is 100 - 100 = 0, and only x 101 is
// refused.
TEST(PexlBitmapTest, ClipBlitCutsToTheSourceAndTheClipRectangle)
{
    struct Values {
        int32_t width, height, sourceX, sourceY, destX, destY;
    };
    struct Case {
        const char* name;
        Values in;
        bool result;
        Values out;
    };
    // Destination clip (0, 0, 99, 99); source 10 x 10.
    const Case cases[] = {
        {"left of the clip", {10, 10, 0, 0, -5, 0}, true, {5, 10, 5, 0, 0, 0}},
        {"above the clip", {10, 10, 0, 0, 3, -4}, true, {10, 6, 0, 4, 3, 0}},
        {"wider than the source", {20, 20, 4, 6, 0, 0}, true, {6, 4, 4, 6, 0, 0}},
        {"touching the right edge", {10, 10, 0, 0, 100, 0}, true, {0, 10, 0, 0, 100, 0}},
        {"beyond the right edge", {10, 10, 0, 0, 101, 0}, false, {0, 0, 0, 0, 101, 0}},
        {"beyond the bottom edge", {10, 10, 0, 0, 0, 101}, false, {0, 0, 0, 0, 0, 101}},
        {"cut at the right edge", {10, 10, 0, 0, 95, 95}, true, {5, 5, 0, 0, 95, 95}},
        {"ending left of the clip", {10, 10, 0, 0, -11, 0}, false, {0, 0, 0, 0, -11, 0}},
        {"source x past the source", {5, 5, 10, 0, 0, 0}, false, {0, 0, 10, 0, 0, 0}},
        {"source y past the source", {5, 5, 0, 10, 0, 0}, false, {0, 0, 0, 10, 0, 0}},
        // A part left of or above the source is cut, the rest lands where it belongs.
        {"negative source x", {8, 4, -3, 0, 10, 10}, true, {5, 4, 0, 0, 13, 10}},
        {"negative source y", {4, 8, 0, -2, 10, 10}, true, {4, 6, 0, 0, 10, 12}},
    };
    ProbeBitmap destination(100, 100);
    ProbeBitmap source(10, 10);
    for (const Case& c : cases) {
        // A copy is needed because the call writes its results back into these variables.
        Values v = c.in;
        const bool result =
            destination.ClipBlit(&source, v.width, v.height, v.sourceX, v.sourceY, v.destX, v.destY);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(v.width, c.out.width) << c.name;
        EXPECT_EQ(v.height, c.out.height) << c.name;
        // For a refused blit only the zeroed width and height are checked; the positions in those
        // rows are not compared.
        if (c.result) {
            EXPECT_EQ(v.sourceX, c.out.sourceX) << c.name;
            EXPECT_EQ(v.sourceY, c.out.sourceY) << c.name;
            EXPECT_EQ(v.destX, c.out.destX) << c.name;
            EXPECT_EQ(v.destY, c.out.destY) << c.name;
        }
    }
}

TEST(PexlBitmapTest, ClipRectCutsToTheClipRectangle)
{
    struct Values {
        int32_t width, height, x, y;
    };
    struct Case {
        const char* name;
        Values in;
        bool result;
        Values out;
    };
    // Clip (10, 10, 49, 29).
    const Case cases[] = {
        {"inside", {5, 5, 20, 20}, true, {5, 5, 20, 20}},
        {"over the left and top", {10, 10, 5, 6}, true, {5, 6, 10, 10}},
        {"over the right and bottom", {10, 10, 45, 25}, true, {5, 5, 45, 25}},
        {"covering it", {100, 100, 0, 0}, true, {40, 20, 10, 10}},
        {"right of it", {5, 5, 50, 20}, false, {5, 5, 50, 20}},
        {"below it", {5, 5, 20, 30}, false, {5, 5, 20, 30}},
        {"ending on the left bound", {5, 5, 5, 20}, false, {5, 5, 5, 20}},
        {"ending on the top bound", {5, 5, 20, 5}, false, {5, 5, 20, 5}},
    };
    ProbeBitmap bitmap(100, 100);
    // Both bounds are inclusive, so this clip is 49 - 10 + 1 = 40 wide and 29 - 10 + 1 = 20 high,
    // as the covering case expects. A rectangle at x 5 with width 5 ends at column 9 and is
    // refused.
    bitmap.SetClipRect(10, 10, 49, 29);
    for (const Case& c : cases) {
        Values v = c.in;
        EXPECT_EQ(bitmap.ClipRect(v.width, v.height, v.x, v.y), c.result) << c.name;
        // Unlike the ClipBlit test, nothing is checked about the values after a refusal, not even
        // the size.
        if (c.result) {
            EXPECT_EQ(v.width, c.out.width) << c.name;
            EXPECT_EQ(v.height, c.out.height) << c.name;
            EXPECT_EQ(v.x, c.out.x) << c.name;
            EXPECT_EQ(v.y, c.out.y) << c.name;
        }
    }
}

// The product p of channel and alpha is scaled by (p + (p >> 8) + 1) >> 8, which keeps a channel
// unchanged at alpha 255: 77 gives (19635 + 76 + 1) >> 8 = 77. The alpha itself is passed on
// unscaled.
TEST(PexlBitmapTest, PremultipliedColorsScaleEachChannelByTheAlpha)
{
    struct Case {
        uint8_t alpha, red, green, blue;
        std::vector<uint8_t> passed;
    };
    const Case cases[] = {
        {128, 255, 255, 255, {128, 128, 128, 128}},
        {255, 255, 1, 77, {255, 255, 1, 77}},
        {0, 255, 128, 1, {0, 0, 0, 0}},
        // 200 x 100 = 20000: (20000 + 78 + 1) >> 8 = 78.
        {200, 100, 0, 255, {200, 78, 0, 200}},
    };
    ProbeBitmap bitmap(4, 4);
    for (const Case& c : cases) {
        bitmap.ColorFromARGBPremultiplied(c.alpha, c.red, c.green, c.blue);
        EXPECT_EQ(bitmap.lastARGB, c.passed) << "alpha " << int(c.alpha);
    }
}

TEST(PexlBitmapTest, BaseOperationsKeepTheirNeutralResults)
{
    ProbeBitmap bitmap(4, 4);
    uint8_t r = 1, g = 2, b = 3;
    // The qualified names call the base versions directly; for ColorFromRGB and DrawGlyph a plain
    // call would reach the probe's overrides instead.
    EXPECT_FALSE(bitmap.Pexl_Bitmap::ColorToRGB(0x123456, r, g, b));
    EXPECT_EQ(bitmap.Pexl_Bitmap::ColorFromRGB(1, 2, 3), 0u);
    EXPECT_FALSE(bitmap.HasAlpha());
    EXPECT_EQ(bitmap.Query(1, 2, 3), 0u);
    EXPECT_EQ(bitmap.Pexl_Bitmap::DrawGlyph('a', 0, 0, 0), 0);
    EXPECT_EQ(bitmap.GetDrawTarget(), nullptr);
    EXPECT_EQ(bitmap.GetAttribute(0), nullptr);
    EXPECT_EQ(bitmap.GetPixelType(), 0u);
}

// A space moves the pen by 4, so in "a b" the second glyph lands at 0 + 1 + 4 = 5. A tab goes to
// the next multiple of 64 strictly beyond the pen, hence 64 to 128. A line feed returns to the
// starting x and adds 10 to y, while a carriage return moves nothing.
TEST(PexlBitmapTest, TextMovesThePenByGlyphTabAndLineRules)
{
    struct Drawn {
        char character;
        int32_t x;
        int32_t y;
    };
    struct Case {
        const char* name;
        std::string text;
        int32_t x;
        std::vector<Drawn> glyphs;
    };
    // Without font data every glyph advances by 0 + 1.
    const Case cases[] = {
        {"glyphs", "abc", 5, {{'a', 5, 7}, {'b', 6, 7}, {'c', 7, 7}}},
        {"space", "a b", 0, {{'a', 0, 7}, {'b', 5, 7}}},
        {"tab", "a\tb", 10, {{'a', 10, 7}, {'b', 64, 7}}},
        {"tab on a stop", "\tb", 64, {{'b', 128, 7}}},
        {"line feed", "a\nb", 3, {{'a', 3, 7}, {'b', 3, 17}}},
        {"carriage return", "a\rb", 0, {{'a', 0, 7}, {'b', 1, 7}}},
    };
    for (const Case& c : cases) {
        // Recorded glyphs accumulate, so a bitmap shared between cases would break the counts.
        ProbeBitmap bitmap(100, 100);
        bitmap.DrawText(c.text.c_str(), c.x, 7, 0x123456);
        // This must stop the test on a mismatch, since the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(bitmap.glyphs.size(), c.glyphs.size()) << c.name;
        for (size_t i = 0; i < c.glyphs.size(); ++i) {
            EXPECT_EQ(bitmap.glyphs[i].character, static_cast<uint8_t>(c.glyphs[i].character)) << c.name;
            EXPECT_EQ(bitmap.glyphs[i].x, c.glyphs[i].x) << c.name << " glyph " << i;
            EXPECT_EQ(bitmap.glyphs[i].y, c.glyphs[i].y) << c.name << " glyph " << i;
            // The colour is packed once through the bitmap's own packing.
            EXPECT_EQ(bitmap.glyphs[i].color, 0x5A123456u) << c.name;
        }
    }
}

// Without font data glyphs measure 0 wide here, although DrawText advances by 1 for them. Height
// is 9 for the first line plus 10 for a line feed, even when no text follows it. Tabs depend on
// the starting x: from 70 the next stop is 128, giving 58.
TEST(PexlBitmapTest, MeasureTextWithoutFontCountsTabsSpacesAndLines)
{
    struct Case {
        const char* name;
        std::string text;
        int32_t x;
        int32_t width;
        int32_t height;
    };
    const Case cases[] = {
        {"glyphs only", "abc", 0, 0, 9},
        {"tab between glyphs", "a\tc", 0, 64, 9},
        {"line feed", "a\nb", 0, 0, 19},
        {"spaces", "  ", 0, 8, 9},
        {"widest line counts", "    \n \n", 0, 16, 29},
        {"tab from an offset", "\t", 70, 58, 9},
        {"empty", "", 0, 0, 9},
    };
    ProbeBitmap bitmap(10, 10);
    for (const Case& c : cases) {
        // Starting at -1 shows that both outputs are written, as 0 is a valid width.
        int32_t width = -1;
        int32_t height = -1;
        bitmap.MeasureText(c.text.c_str(), c.x, 0, width, height);
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
    }
}

TEST(PexlBitmapTest, ConstructionSetsTheDefaultCamera)
{
    ProbeBitmap bitmap(200, 100);
    const Pexl_Camera& camera = bitmap.GetCamera();
    EXPECT_EQ(camera.aspect, 1.0f);
    EXPECT_EQ(camera.nearPlane, 2.0f);
    EXPECT_EQ(camera.farPlane, 5000.0f);
    EXPECT_EQ(camera.fieldOfView, 90.0f);
    EXPECT_EQ(camera.centreX, 100.0f);
    EXPECT_EQ(camera.centreY, 50.0f);
    const float* m = bitmap.GetProjection();
    // Half the width over tan(45 degrees) x near: 100 / (1 x 2) = 50. The vertical entry uses half
    // the height, 50 / 2 = 25, and m[8] is 1 / near.
    EXPECT_EQ(m[0], 50.0f);
    EXPECT_EQ(m[4], 25.0f);
    EXPECT_EQ(m[8], 0.5f);
    for (int i : {1, 2, 3, 5, 6, 7}) {
        EXPECT_EQ(m[i], 0.0f) << "m" << i;
    }

    // With a width of 0 the camera and projection stay zero, and the inclusive right bound becomes
    // 0 - 1 = -1.
    ProbeBitmap empty(0, 10);
    EXPECT_EQ(empty.GetCamera().nearPlane, 0.0f);
    EXPECT_EQ(empty.GetProjection()[8], 0.0f);
    EXPECT_EQ(empty.GetClipRectangle().x2, -1);
}

TEST(PexlBitmapTest, SetCamera3DKeepsNearAtLeastTwo)
{
    ProbeBitmap bitmap(200, 100);
    // The near plane of 1 is raised to 2, and the projection uses the raised value. The offsets 10
    // and -4 are added to the bitmap's middle (100, 50).
    bitmap.SetCamera3D(2.0f, 1.5f, 0.5f, 10.0f, -4.0f, 1.0f, 300.0f, 60.0f);
    const Pexl_Camera& camera = bitmap.GetCamera();
    EXPECT_EQ(camera.nearPlane, 2.0f);
    EXPECT_EQ(camera.farPlane, 300.0f);
    EXPECT_EQ(camera.fieldOfView, 60.0f);
    EXPECT_EQ(camera.centreX, 110.0f);
    EXPECT_EQ(camera.centreY, 46.0f);
    // tan(30 degrees) x near 2.
    const float focal = 2.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    const float* m = bitmap.GetProjection();
    EXPECT_FLOAT_EQ(m[0], 100.0f / focal * 1.5f);
    EXPECT_FLOAT_EQ(m[4], 50.0f / focal * 2.0f * 0.5f);
    EXPECT_EQ(m[8], 0.5f);

    // A near plane above 2 is kept as given, so m[8] becomes 1 / 4.
    bitmap.SetCamera3D(1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 4.0f, 300.0f, 90.0f);
    EXPECT_EQ(bitmap.GetCamera().nearPlane, 4.0f);
    EXPECT_EQ(bitmap.GetProjection()[8], 0.25f);
}

TEST(PexlBitmapTest, ReinitResizesAndUsesBothFieldsOfView)
{
    ProbeBitmap bitmap(200, 100);
    // A narrow clip is set first so that the reset to the full new size by Reinit can be seen.
    bitmap.SetClipRect(5, 5, 10, 10);
    bitmap.Reinit(40, 20, 8.0f, 900.0f, 90.0f, 60.0f);
    EXPECT_EQ(bitmap.GetWidth(), 40u);
    EXPECT_EQ(bitmap.GetHeight(), 20u);
    const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
    EXPECT_EQ(clip.x1, 0);
    EXPECT_EQ(clip.y1, 0);
    EXPECT_EQ(clip.x2, 39);
    EXPECT_EQ(clip.y2, 19);
    // The camera keeps the first angle, which sets the horizontal scale; the second, 60, only
    // shows in m[4], through the tangent of its half.
    EXPECT_EQ(bitmap.GetCamera().fieldOfView, 90.0f);
    EXPECT_EQ(bitmap.GetCamera().centreX, 20.0f);
    const float* m = bitmap.GetProjection();
    EXPECT_FLOAT_EQ(m[0], 20.0f / (1.0f * 8.0f));
    EXPECT_FLOAT_EQ(m[4], 10.0f / (std::tan(30.0f * 3.14159265f / 180.0f) * 8.0f));
    EXPECT_EQ(m[8], 0.125f);
}

class PexlBitmapOnScreenTest : public PexlScreenFixture {};

TEST_F(PexlBitmapOnScreenTest, CameraChangesReachTheDrawingState)
{
    Pexl_Bitmap* bitmap = MakeBitmap(1, 64, 32);
    Pexl_AttributeSet& attributes = screen->GetAttributes();
    // The flag is raised by hand so that the 0 read afterwards proves the camera change cleared
    // it.
    attributes.SetByte(Pexl_AttributeSet::TextureStateValid, 1);
    bitmap->SetCamera3D(1.0f, 2.0f, 1.0f, 0.0f, 0.0f, 2.0f, 100.0f, 90.0f);
    EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::CameraFocalX)->Float(), bitmap->GetProjection()[0]);
    EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::TextureStateValid)->Byte(), 0);

    // Raised again because the first camera change left it at 0; otherwise Reinit could skip
    // clearing it unnoticed.
    attributes.SetByte(Pexl_AttributeSet::TextureStateValid, 1);
    bitmap->Reinit(16, 16, 2.0f, 100.0f, 90.0f, 90.0f);
    EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::CameraFocalX)->Float(), bitmap->GetProjection()[0]);
    EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::TextureStateValid)->Byte(), 0);
}

TEST_F(PexlBitmapOnScreenTest, AttributesAreReachedThroughTheOwner)
{
    Pexl_Bitmap* bitmap = MakeBitmap(1, 4, 4);
    EXPECT_EQ(bitmap->GetOwner(), screen);
    EXPECT_EQ(bitmap->GetDrawTarget(), screen);
    screen->GetAttributes().SetInt(Pexl_AttributeSet::Alpha, 77);
    ASSERT_NE(bitmap->GetAttribute(Pexl_AttributeSet::Alpha), nullptr);
    EXPECT_EQ(bitmap->GetAttribute(Pexl_AttributeSet::Alpha)->Byte(), 77);
    // An index can yield null even on an owned bitmap, so callers have to check the result.
    EXPECT_EQ(bitmap->GetAttribute(34), nullptr);
}

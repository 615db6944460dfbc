/*
 * Checks the drawing wrapper by comparing the text lines a recording back end keeps of its calls
 * with expected ones, and the trace output with expected error texts. The fixture holds a new
 * wrapper for each test and listens to the shared trace while the test runs. Several tests walk a
 * table of cases over that one wrapper, so they clear its calls, log lines or areas before each
 * case. The last test works on the scratch memory arena alone and needs no fixture.
 */
#include "CFntWrap.h"
#include "CGUI.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageData.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "LogCapture.h"
#include "Qo_Memory.h"
#include "RecordingGfxWrap.h"
#include "ScratchArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Calls = std::vector<std::string>;

// The recording back end with a look at its image-table lock.
class LockProbeGfxWrap : public RecordingGfxWrap
{
public:
    // Tries to enter with a wait of 0 and undoes it at once. The load test calls this from inside
    // a load, on the thread that holds the lock, so it relies on the lock refusing its own holder
    // too.
    bool LockIsFree()
    {
        if (!m_Lock.Enter(0))
            return false;
        // Without this a successful probe would keep the lock itself, and the next probe would
        // report it as taken.
        m_Lock.Leave();
        return true;
    }
};

// A font back end that only keeps what it is given.
class StubFntWrap : public CFntWrap
{
public:
    void Text(const float& fX, const float& fY, const Qo_String& text) override
    {
        // One entry per text, position first: "hi" at 6,8 becomes "6,8 hi".
        drawn.push_back(RecordingGfxWrap::Join({fX, fY}) + " " + ToUtf8(text));
    }
    void GetTextSize(const Qo_String&, float& fWidth, float& fHeight) override { fWidth = fHeight = 0.0f; }
    std::vector<std::string> drawn;
};

class GfxWrapTest : public ::testing::Test
{
protected:
    void SetUp() override { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log); }
    // The trace belongs to the registry and outlives the fixture, so the observer has to go before
    // the log member is destroyed.
    void TearDown() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log); }

    LogCapture log;
    LockProbeGfxWrap gfx;
};

TEST_F(GfxWrapTest, TheWrapperRegistersItselfAndStartsWithItsDefaults)
{
    EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetGfxWrap(), &gfx);
    // 843 matches the legal IDs that the illegal-ID test finds, -77 to 765 with 0 included: 77 + 1
    // + 765.
    EXPECT_EQ(gfx.GetImageCount(), 843u);
    EXPECT_EQ(ToUtf8(gfx.GetName()), "UNDEF");
    EXPECT_EQ(gfx.GetLineWidth(), 1.0f);
    EXPECT_EQ(gfx.m_ubCurrentAlpha, 255);
    EXPECT_EQ(gfx.m_fCurrentAlphaFactor, 1.0f);
    EXPECT_EQ(gfx.GetResolutionX(), 72u);
    EXPECT_EQ(gfx.GetResolutionY(), 72u);
    EXPECT_FALSE(gfx.SetImageCount(900));
    EXPECT_FALSE(gfx.GetRefreshArea().valid);
    // The setter returns the width it replaces, so the second call proves that 3 was stored and
    // also puts the default back.
    EXPECT_EQ(gfx.SetLineWidth(3.0f), 1.0f);
    EXPECT_EQ(gfx.SetLineWidth(1.0f), 3.0f);
}

TEST_F(GfxWrapTest, OverlappingInvalidationsMergeAndTouchingOnesStaySeparate)
{
    struct Case
    {
        const char* name;
        std::vector<CGUIRect> areas;
        std::vector<std::string> expected;
    };
    // In the fourth case the last area starts at x 11. It meets the first one only because the
    // third had already widened that from 10 to 12, and it reaches the area at 30 with its right
    // edge at 31, so all four end as one. The last case has x1 equal to x2, an area without width.
    const Case cases[] = {
        {"overlap", {CGUIRect(0, 0, 10, 10), CGUIRect(5, 5, 20, 20)}, {"0,0,20,20"}},
        {"touching edges", {CGUIRect(0, 0, 10, 10), CGUIRect(10, 0, 20, 10)}, {"0,0,10,10", "10,0,20,10"}},
        {"bridge absorbs both",
         {CGUIRect(0, 0, 10, 10), CGUIRect(20, 0, 30, 10), CGUIRect(5, 2, 25, 8)},
         {"0,0,30,10"}},
        {"grown area reaches a third",
         {CGUIRect(0, 0, 10, 10), CGUIRect(30, 0, 40, 10), CGUIRect(8, 0, 12, 10), CGUIRect(11, 5, 31, 6)},
         {"0,0,40,10"}},
        {"not valid is ignored", {CGUIRect(0, 0, 10, 10), CGUIRect(5, 5, 5, 20)}, {"0,0,10,10"}},
    };
    for (const Case& c : cases)
    {
        gfx.ClearInvalidatedAreas();
        for (const CGUIRect& area : c.areas)
            gfx.InvalidateRect(area);
        EXPECT_EQ(gfx.Areas(), c.expected) << c.name;
    }
}

// A long list of areas is merged through an index; the list must come out as the plain walk over the list
// gives it, in the same order: overlapping areas taken in until none is left, the union at the end.
TEST_F(GfxWrapTest, ALongListOfInvalidatedAreasMergesAsTheWalkOverTheListDoes)
{
    struct Case
    {
        const char* name;
        // Positions are drawn from a range this wide, and each side is 1 plus up to fMaxSize long.
        // Their ratio to the number of areas decides how often areas meet.
        float fSpread;
        float fMaxSize;
        int iAreas;
        // Every this many areas, one inside a listed area instead (0: none), as an object invalidates again
        // inside its parent; the listed area moves to the end and later merges must still find it.
        int iInsideEvery;
    };
    // Small areas that stay apart, areas that often merge, and wide ones that the index keeps aside.
    const Case cases[] = {
        {"sparse controls", 4000.0f, 40.0f, 600, 0},
        {"crowded", 2500.0f, 160.0f, 800, 0},
        {"wide and tall", 60000.0f, 2000.0f, 400, 0},
        {"again inside listed areas", 4000.0f, 60.0f, 900, 2},
        {"again inside crowded areas", 2500.0f, 160.0f, 900, 3},
    };
    for (const Case& c : cases)
    {
        gfx.ClearInvalidatedAreas();
        std::vector<CGUIRect> expected;
        size_t longest = 0;
        // The seed restarts for each case, so a failing case fails the same way when it is run
        // again or the table is reordered.
        uint32_t seed = 12345;
        // A linear congruential generator that relies on unsigned wrap-around. Dropping the low 8
        // bits leaves 24, which a float holds exactly, so the quotient lies from 0 to just below 1
        // and the result stays below fRange.
        auto next = [&seed](float fRange) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.0f * fRange;
        };
        for (int i = 0; i < c.iAreas; ++i)
        {
            // Moving the range down by a quarter brings in negative coordinates: a spread of 4000
            // gives -1000 up to 3000.
            const float fX = next(c.fSpread) - c.fSpread * 0.25f;
            const float fY = next(c.fSpread) - c.fSpread * 0.25f;
            CGUIRect area(fX, fY, fX + 1.0f + next(c.fMaxSize), fY + 1.0f + next(c.fMaxSize));
            if (c.iInsideEvery > 0 && i % c.iInsideEvery == 0 && !expected.empty())
            {
                // The random value is below the list size, so the cut-off index is in range. The
                // reference is used only before the list changes below.
                const CGUIRect& listed = expected[static_cast<size_t>(next(static_cast<float>(expected.size())))];
                const float fW = listed.x2 - listed.x1;
                const float fH = listed.y2 - listed.y1;
                // A quarter comes off each side, so a listed area from 0 to 40 gives 10 to 30. The
                // union is then the listed area unchanged, and only its place in the list moves.
                area = CGUIRect(listed.x1 + fW * 0.25f, listed.y1 + fH * 0.25f, listed.x2 - fW * 0.25f,
                                listed.y2 - fH * 0.25f);
            }
            gfx.InvalidateRect(area);
            CGUIRect grown(area);
            // The plain model that the wrapper has to match. Each merge can make the area reach an
            // entry already passed, so the walk starts again from the front until a full pass
            // finds nothing.
            for (bool bMerged = true; bMerged;)
            {
                bMerged = false;
                for (auto it = expected.begin(); it != expected.end(); ++it)
                {
                    if (it->Overlaps(grown))
                    {
                        grown.Union(*it);
                        expected.erase(it);
                        bMerged = true;
                        // The erase has made the iterator invalid, so the loop must be left here
                        // and not stepped on.
                        break;
                    }
                }
            }
            expected.push_back(grown);
            longest = std::max(longest, expected.size());
        }
        std::vector<std::string> expectedTexts;
        for (const CGUIRect& area : expected)
            expectedTexts.push_back(RecordingGfxWrap::Join({area.x1, area.y1, area.x2, area.y2}));
        // Long enough for the index to be used.
        EXPECT_GT(longest, 100u) << c.name;
        EXPECT_EQ(gfx.Areas(), expectedTexts) << c.name;
    }
}

TEST_F(GfxWrapTest, IllegalImageIDsAreLoggedAndZeroOrMissingImagesDrawNothing)
{
    gfx.AddImage(-77, 4, 4);
    gfx.AddImage(765, 4, 4);
    struct Case
    {
        ImageResource_t id;
        bool drawn;
        const char* logged;
    };
    // -77 and 765 are the ends of the legal range, and 766 and -78 lie one step outside. 0 and the
    // legal but unloaded 5 are skipped without a log line, while an illegal ID logs an error.
    const Case cases[] = {
        {0, false, nullptr},
        {-77, true, nullptr},
        {765, true, nullptr},
        {5, false, nullptr},
        {766, false, "ERROR: CGfxWrap::BlitImgExt: Illegal image ID (766) supplied.\n"},
        {-78, false, "ERROR: CGfxWrap::BlitImgExt: Illegal image ID (-78) supplied.\n"},
    };
    for (const Case& c : cases)
    {
        gfx.calls.clear();
        log.lines.clear();
        // Three overloads are called per ID, hence three blits or three equal error lines per
        // case. All of them log the same method name.
        gfx.BlitImgExt(c.id, 0.0f, 0.0f);
        gfx.BlitImgExt(c.id, 0.0f, 0.0f, 2.0f, 2.0f, true, 255);
        gfx.BlitImgExt(c.id, 0, 0, 1, 1, 0.0f, 0.0f, 1.0f, 1.0f, 255, 0.0f, 0.5f, 0.5f);
        EXPECT_EQ(gfx.CallsOf("Blit").size(), c.drawn ? 3u : 0u) << c.id;
        if (c.logged == nullptr)
            EXPECT_TRUE(log.lines.empty()) << c.id;
        else
            EXPECT_EQ(log.lines, (std::vector<std::string>(3, c.logged))) << c.id;
    }
}

TEST_F(GfxWrapTest, CheckedImageSizesAreZeroForNoUnloadedAndIllegalIDs)
{
    gfx.AddImage(3, 16, 9);
    EXPECT_EQ(gfx.GetImgWidth(3), 16u);
    EXPECT_EQ(gfx.GetImgHeight(3), 9u);
    EXPECT_EQ(gfx.GetImgWidth(0), 0u);
    EXPECT_EQ(gfx.GetImgWidth(4), 0u);
    // Checked before the illegal calls, to show that ID 0 and the unloaded ID 4 give zero
    // silently. Only 900 may log, once per getter and under that getter's name.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(gfx.GetImgWidth(900), 0u);
    EXPECT_EQ(gfx.GetImgHeight(900), 0u);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ERROR: CGfxWrap::GetImgWidth: Illegal image ID (900) supplied.\n",
                                                   "ERROR: CGfxWrap::GetImgHeight: Illegal image ID (900) supplied.\n"}));
}

TEST_F(GfxWrapTest, BlitsAddTheOriginAndMultiplyTheCurrentAlpha)
{
    gfx.AddImage(7, 40, 30);
    gfx.SetOrigin(10.0f, 20.0f);
    // The expected lines show only the factor at work: 200 * 0.5 = 100, 255 * 0.5 = 127.5 cut to
    // 127, and 99 * 0.5 = 49.5 cut to 49. Setting this byte to 128 as well shows that it does not
    // enter the result.
    gfx.m_ubCurrentAlpha = 128;
    gfx.m_fCurrentAlphaFactor = 0.5f;
    struct Case
    {
        const char* name;
        std::function<void()> blit;
        std::string expected;
    };
    // Each line lists the image, the source x, y, width and height, the same four for the
    // destination, the alpha and three values passed through. Stretching takes the whole 40 x 30
    // source to 80 x 10. Cropping takes the smaller of image and target on each axis, 40 x 10, for
    // both source and destination.
    const Case cases[] = {
        {"whole image", [&] { gfx.BlitImgExt(7, 1.0f, 2.0f); }, "Blit 7,0,0,40,30,11,22,40,30,127,0,0.5,0.5"},
        {"stretched", [&] { gfx.BlitImgExt(7, 1.0f, 2.0f, 80.0f, 10.0f, true, 200); },
         "Blit 7,0,0,40,30,11,22,80,10,100,0,0.5,0.5"},
        {"cropped", [&] { gfx.BlitImgExt(7, 1.0f, 2.0f, 80.0f, 10.0f, false, 200); },
         "Blit 7,0,0,40,10,11,22,40,10,100,0,0.5,0.5"},
        {"rectangle", [&] { gfx.BlitImgExt(7, CGUIRect(1, 2, 21, 12), false, 255); },
         "Blit 7,0,0,20,10,11,22,20,10,127,0,0.5,0.5"},
        {"source and destination", [&] { gfx.BlitImgExt(7, 3, 4, 5, 6, 1.0f, 2.0f, 7.0f, 8.0f, 99, 45.0f, 0.0f, 1.0f); },
         "Blit 7,3,4,5,6,11,22,7,8,49,45,0,1"},
    };
    for (const Case& c : cases)
    {
        gfx.calls.clear();
        c.blit();
        EXPECT_EQ(gfx.calls, Calls{c.expected}) << c.name;
    }
}

TEST_F(GfxWrapTest, PrimitivesAddTheOrigin)
{
    gfx.SetOrigin(1.0f, 2.0f);
    // The end point lies above and left of the start, and the expected 11,12,6,7 keeps that order:
    // corners are shifted but not sorted.
    gfx.Line(CGUIRect(10, 10, 5, 5));
    gfx.Rect(CGUIRect(0, 0, 3, 4));
    gfx.FilledRect(CGUIRect(0, 0, 3, 4));
    gfx.Ellipse(CGUIRect(0, 0, 3, 4), true);
    gfx.Arc(CGUIRect(0, 0, 3, 4), 10.0f, 20.0f, 30.0f, false);
    gfx.Ring(CGUIRect(0, 0, 3, 4), 2.0f, 10.0f, 20.0f, 30.0f, true);
    // Three points as x, y pairs, so the count passed below is 3 and not 6. The origin is added to
    // each pair: 10,0 becomes 11,2.
    const float points[] = {0, 0, 10, 0, 5, 5};
    gfx.Polygon(points, 3, true);
    EXPECT_EQ(gfx.calls, (Calls{"Line 11,12,6,7", "Rect 1,2,4,6", "FilledRect 1,2,4,6", "Ellipse 1,2,4,6,1",
                                "Arc 1,2,4,6,10,20,30,0", "Ring 1,2,4,6,2,10,20,30,1", "Polygon 1,2,11,2,6,7,1"}));
    float fX = 0.0f, fY = 0.0f;
    gfx.GetOrigin(fX, fY);
    EXPECT_EQ(fX, 1.0f);
    EXPECT_EQ(fY, 2.0f);
}

TEST_F(GfxWrapTest, NinePatchKeepsBordersOnlyWhereTheImageIsStretched)
{
    gfx.AddImage(9, 10, 10);
    struct Case
    {
        const char* name;
        CGUIRect destination;
        // Same order as the arguments of the call below; the values in the cases are given by
        // position.
        Qo_UInt32 top, bottom, left, right;
        Calls expected;
    };
    // In the second case the 10 x 10 image keeps borders 2, 3, 4 and 1, which leaves a 5 x 5
    // middle that grows to 30 - 5 = 25 by 20 - 5 = 15. In the third the height is not stretched,
    // so there is a single row 10 high. Left takes 8 of the 10 columns, right is cut from 8 to 2,
    // and no middle column remains to draw.
    const Case cases[] = {
        {"smaller than the image: one stretched blit", CGUIRect(0, 0, 8, 8), 3, 3, 3, 3,
         {"Blit 9,0,0,10,10,0,0,8,8,255,0,0.5,0.5"}},
        {"nine patches, rows top to bottom, left right middle",
         CGUIRect(0, 0, 30, 20),
         2,
         3,
         4,
         1,
         {"Blit 9,0,0,4,2,0,0,4,2,255,0,0.5,0.5", "Blit 9,9,0,1,2,29,0,1,2,255,0,0.5,0.5",
          "Blit 9,4,0,5,2,4,0,25,2,255,0,0.5,0.5", "Blit 9,0,2,4,5,0,2,4,15,255,0,0.5,0.5",
          "Blit 9,9,2,1,5,29,2,1,15,255,0,0.5,0.5", "Blit 9,4,2,5,5,4,2,25,15,255,0,0.5,0.5",
          "Blit 9,0,7,4,3,0,17,4,3,255,0,0.5,0.5", "Blit 9,9,7,1,3,29,17,1,3,255,0,0.5,0.5",
          "Blit 9,4,7,5,3,4,17,25,3,255,0,0.5,0.5"}},
        {"borders beyond the image are clamped; an empty middle is skipped",
         CGUIRect(0, 0, 30, 10),
         5,
         5,
         8,
         8,
         {"Blit 9,0,0,8,10,0,0,8,10,255,0,0.5,0.5", "Blit 9,8,0,2,10,28,0,2,10,255,0,0.5,0.5"}},
    };
    for (const Case& c : cases)
    {
        gfx.calls.clear();
        gfx.BlitImgNinePatch(9, c.destination, c.top, c.bottom, c.left, c.right, 255);
        EXPECT_EQ(gfx.calls, c.expected) << c.name;
    }
    gfx.calls.clear();
    gfx.BlitImgNinePatch(0, CGUIRect(0, 0, 30, 20), 1, 1, 1, 1, 255);
    EXPECT_TRUE(gfx.calls.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GfxWrapTest, TextGoesToTheFontBackEndWithTheOriginAdded)
{
    StubFntWrap* pFnt = new StubFntWrap();
    // The registry hands out this stub until DeleteInstance at the end of the test, so what it
    // recorded has to be read before that call.
    CGUIComponentRegistry::GetInstance()->SetFntWrap(pFnt);
    gfx.SetOrigin(5.0f, 6.0f);
    gfx.Text(1.0f, 2.0f, "hi");
    gfx.SetFontSpacing(1.5f);
    EXPECT_EQ(pFnt->drawn, Calls{"6,8 hi"});
    EXPECT_EQ(pFnt->GetFontSpacing(), 1.5f);
    // ID 8 is refused although the count is 10, so an ID below the count is not enough for SetFont
    // to accept it.
    EXPECT_THROW(gfx.SetFont(8), CGUIException);
    EXPECT_EQ(gfx.GetFontCount(), 10u);
    CFntWrap::DeleteInstance();
}

TEST_F(GfxWrapTest, ImageLoadsHoldTheLockAndReleaseItWhenTheLoadThrows)
{
    bool bLockedDuringLoad = false;
    // Runs in the middle of the load, the only moment at which the lock can be seen as held.
    gfx.onLoad = [&](ImageResource_t) { bLockedDuringLoad = !gfx.LockIsFree(); };
    EXPECT_TRUE(gfx.LoadImgLocked("a.png", 4));
    EXPECT_TRUE(bLockedDuringLoad);
    EXPECT_TRUE(gfx.LockIsFree());

    // An image that exists is not loaded again.
    gfx.calls.clear();
    EXPECT_TRUE(gfx.LoadImgLocked("a.png", 4));
    Qo_UByte pixels[4] = {};
    gfx.LoadImgFromMemoryLocked(pixels, 1, 1, 0x4000002u, 4);
    EXPECT_TRUE(gfx.calls.empty());

    gfx.onLoad = [](ImageResource_t) { throw CGUIException(); };
    // Uses a new ID, because image 4 exists by now and its load would return before reaching the
    // callback that throws.
    EXPECT_THROW(gfx.LoadImgLocked("b.png", 5), CGUIException);
    EXPECT_TRUE(gfx.LockIsFree());
}

TEST_F(GfxWrapTest, CopyImageDataGivesTheRecordItsOwnCopy)
{
    const Qo_UByte source[6] = {1, 2, 3, 4, 5, 6};
    CGUIImageData image;
    gfx.CopyImageData(image, 3, 2, source);
    ASSERT_NE(image.GetData(), nullptr);
    // A different address with equal bytes shows a real copy; the flag then says that the record
    // owns it.
    EXPECT_NE(image.GetData(), source);
    EXPECT_EQ(image.GetDataNotOwned(), CGUIImageData::DATA_OWNED);
    EXPECT_EQ(std::vector<Qo_UByte>(image.GetData(), image.GetData() + 6), std::vector<Qo_UByte>(source, source + 6));

    // A second copy replaces the first without leaking it (the sanitizer
    // build sees a leak); a block the record does not own is left alone.
    const Qo_UByte other[2] = {7, 8};
    gfx.CopyImageData(image, 1, 2, other);
    EXPECT_EQ(std::vector<Qo_UByte>(image.GetData(), image.GetData() + 2), std::vector<Qo_UByte>(other, other + 2));
    Qo_UByte borrowed[1] = {9};
    // The record's own block is freed by hand, because its pointer is about to be replaced by the
    // borrowed array and nothing else here refers to it.
    Qo_Free(image.GetData());
    image.SetData(borrowed);
    image.SetDataNotOwned(CGUIImageData::DATA_NOT_OWNED);
    gfx.CopyImageData(image, 1, 1, other);
    // The new pixels went to another block: the borrowed byte still reads 9 while the record reads
    // 7.
    EXPECT_EQ(borrowed[0], 9);
    EXPECT_EQ(image.GetData()[0], 7);
}

TEST_F(GfxWrapTest, ScreenSizeAndTitleReachTheEnvironment)
{
    class RecordingEnv : public CGfxEnv
    {
    public:
        RecordingEnv() : CGfxEnv(0, 0x4000000u, 64, 48, 1, nullptr, true) {}
        void SetScreenSize(int iWidth, int iHeight) override { seen.push_back(std::to_string(iWidth) + "x" + std::to_string(iHeight)); }
        void SetWindowTitle(const Qo_String& title) override { seen.push_back(ToUtf8(title)); }
        Calls seen;
    };
    RecordingEnv env;
    gfx.SetGfxEnv(&env);
    gfx.SetScreenSize(100, 50);
    gfx.SetWindowTitle("Project");
    EXPECT_EQ(env.seen, (Calls{"100x50", "Project"}));
    // The recording override does not pass the size on to its base, so the 100 comes from the
    // wrapper and not from the 64 the environment was built with.
    EXPECT_EQ(gfx.GetPhysicalScreenWidth(), 100u);
    // The environment is a local and dies before the wrapper, which must not keep a pointer to it.
    gfx.SetGfxEnv(nullptr);
}

TEST(ScratchArena, RequestsFillTheFirstBlockThatHasRoomAndResetKeepsOnlyTheFirst)
{
    ScratchArena arena;
    EXPECT_EQ(arena.GetBlockCount(), 1u);
    auto* pA = static_cast<Qo_UByte*>(arena.Alloc(1000));
    auto* pB = static_cast<Qo_UByte*>(arena.Alloc(999));
    // Requests are packed end to end, with no header or padding between them.
    EXPECT_EQ(pB, pA + 1000);
    EXPECT_EQ(arena.GetBlockCount(), 1u);
    // used + n must stay below the capacity: 1999 + 1 does not fit.
    arena.Alloc(1);
    EXPECT_EQ(arena.GetBlockCount(), 2u);
    // A large request gets a block of its own size.
    void* pLarge = arena.Alloc(5000);
    EXPECT_EQ(arena.GetBlockCount(), 3u);
    // Writes the last byte of the request, so a block that is too small shows up under a memory
    // checker.
    static_cast<Qo_UByte*>(pLarge)[4999] = 1;
    // Drops the second and the large block, so pLarge is dangling from here on. The first block is
    // rewound, which is why the next request gets the address of pA again.
    arena.Reset();
    EXPECT_EQ(arena.GetBlockCount(), 1u);
    EXPECT_EQ(arena.Alloc(10), pA);
}
}

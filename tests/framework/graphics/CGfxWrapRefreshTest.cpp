/*
 * Drives the refresh cycle on a back end that records its calls as text. A test invalidates areas
 * or changes objects, runs Refresh and compares the recorded calls, and the log its probe objects
 * write when painted, with the expected lists. The fixture runs one cycle beforehand and empties
 * the record, so what its own set-up invalidated does not show in a test. The later tests cover
 * what surrounds the painting: geometry updates, double buffering, cleaning up after an exception,
 * and layers that follow their objects.
 */
#include "CFntWrap.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Calls = std::vector<std::string>;

// Gives left, top, right and bottom, as in 0,0,10,10. Comparing rectangles as text lets a failure
// print the numbers.
std::string Text(const CGUIRect& r)
{
    return RecordingGfxWrap::Join({r.x1, r.y1, r.x2, r.y2});
}

// Logs the refresh area it is painted in; a test may hook into its drawing.
class PaintProbe : public CGUIObject
{
public:
    PaintProbe(Calls& log, const char* name, CGUICompositeObject* pParent, float x, float y, float w, float h)
        : CGUIObject(pParent, x, y, w, h, 0), m_Log(log), m_Name(name)
    {
    }
    bool DoDraw() override
    {
        // The entry is made before the hook runs, so it stays in the log even if the hook throws.
        m_Log.push_back(m_Name + " in " + Text(CGUIComponentRegistry::GetInstance()->GetGfxWrap()->GetRefreshArea()));
        if (onDraw)
            onDraw();
        return true;
    }
    // May be empty. Tests set it back to null to let later cycles paint undisturbed.
    std::function<void()> onDraw;

private:
    Calls& m_Log;
    std::string m_Name;
};

// Just enough of a font wrapper to be created: the test that uses it needs only its text rotation.
class RefreshStubFntWrap : public CFntWrap
{
public:
    void Text(const float&, const float&, const Qo_String&) override {}
    void GetTextSize(const Qo_String&, float& fWidth, float& fHeight) override { fWidth = fHeight = 0.0f; }
};

// A back end, an application object of 320 x 240 and nothing invalidated.
class RefreshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
        pGfx = std::make_unique<RecordingGfxWrap>();
        pGui = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
        // Uses up whatever the creation of the application object has invalidated; the calls of
        // this cycle are then dropped.
        pGfx->Refresh();
        pGfx->calls.clear();
    }
    void TearDown() override
    {
        // Taken down in reverse order: the objects go while their back end still exists, and the
        // log is detached last, before it dies with the fixture.
        pGui.reset();
        pGfx.reset();
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    }
    PaintProbe* Probe(const char* name, float x, float y, float w, float h)
    {
        // The probe gets the application object as its parent, and no test deletes one itself. It
        // writes to painted by reference.
        return new PaintProbe(painted, name, pGui.get(), x, y, w, h);
    }

    LogCapture log;
    Calls painted;
    std::unique_ptr<RecordingGfxWrap> pGfx;
    std::unique_ptr<CGUI> pGui;
};

TEST_F(RefreshTest, EachAreaIsPaintedAndPresentedWithItsPlaceInTheCycle)
{
    struct Case
    {
        int areas;
        Calls presents;
    };
    // The number tells an area's place in the cycle: 0 for the only one, 1 for the first, 2 for
    // those in between and 3 for the last.
    const Case cases[] = {
        {1, {"Present 0"}},
        {2, {"Present 1", "Present 3"}},
        {4, {"Present 1", "Present 2", "Present 2", "Present 3"}},
    };
    for (const Case& c : cases)
    {
        pGfx->calls.clear();
        // The areas are 10 wide with gaps of 10 (0 to 10, 20 to 30 and so on), so they do not
        // touch and are counted one by one.
        for (int i = 0; i < c.areas; ++i)
            pGfx->InvalidateRect(CGUIRect(20.0f * i, 0.0f, 20.0f * i + 10.0f, 10.0f));
        pGfx->Refresh();
        EXPECT_EQ(pGfx->CallsOf("Present"), c.presents) << c.areas;
        EXPECT_EQ(pGfx->CallsOf("Redraw").size(), size_t(c.areas)) << c.areas;
        EXPECT_EQ(pGfx->calls.front(), "BeginRefresh");
        EXPECT_EQ(pGfx->calls.back(), "EndRefresh");
        EXPECT_TRUE(pGfx->Areas().empty());
        EXPECT_FALSE(pGfx->GetRefreshArea().valid);
        EXPECT_FALSE(pGfx->IsInvalidationLocked());
    }
}

TEST_F(RefreshTest, NothingInvalidatedAfterAnEmptyCycleOnlyBeginsAndEnds)
{
    // With this one, the cycle before the measured one had nothing invalidated by the test either.
    pGfx->Refresh();
    pGfx->calls.clear();
    pGfx->Refresh();
    EXPECT_EQ(pGfx->calls, (Calls{"BeginRefresh", "EndRefresh"}));
}

TEST_F(RefreshTest, TheObjectTreeIsPaintedAreaByAreaWhereItOverlaps)
{
    Probe("a", 0, 0, 10, 10);
    Probe("b", 100, 100, 10, 10);
    pGfx->Refresh();
    pGfx->calls.clear();
    painted.clear();
    pGfx->InvalidateRect(CGUIRect(0, 0, 20, 20));
    pGfx->InvalidateRect(CGUIRect(95, 95, 105, 105));
    // No probe lies here, so the area is redrawn without an entry in painted. The area before it
    // overlaps only a corner of b, which spans 100 to 110.
    pGfx->InvalidateRect(CGUIRect(200, 200, 210, 210));
    pGfx->Refresh();
    EXPECT_EQ(painted, (Calls{"a in 0,0,20,20", "b in 95,95,105,105"}));
    EXPECT_EQ(pGfx->CallsOf("Redraw"), (Calls{"Redraw 0,0,20,20", "Redraw 95,95,105,105", "Redraw 200,200,210,210"}));
}

TEST_F(RefreshTest, InvalidationsWhilePaintingAreDroppedAndMovesBeforeItArePaintedAtOnce)
{
    PaintProbe* pProbe = Probe("a", 0, 0, 10, 10);
    // If this invalidation were kept, each painting would ask for the next and the areas would
    // never run empty.
    pProbe->onDraw = [&] { pProbe->InvalidateArea(); };
    pGfx->Refresh();
    EXPECT_EQ(painted, Calls{"a in 0,0,10,10"});
    EXPECT_TRUE(pGfx->Areas().empty());

    // A move shows in the geometry update at the start of the next cycle,
    // which paints the old and the new place.
    painted.clear();
    pProbe->onDraw = nullptr;
    pProbe->SetXPos(50.0f);
    pGfx->Refresh();
    EXPECT_EQ(painted, Calls{"a in 50,0,60,10"});
    EXPECT_EQ(pGfx->CallsOf("Redraw"), (Calls{"Redraw 0,0,10,10", "Redraw 50,0,60,10"}));
}

// A cycle brings the tree's current geometry up to date only after a change:
// each way an object's place on the screen changes marks the tree, the next
// cycle shows the object there and clears the mark, and a cycle without a
// change walks no tree.
TEST_F(RefreshTest, TheGeometryIsBroughtUpToDateAfterEachKindOfChangeAndOnlyThen)
{
    auto* pBox = new CGUICompositeObject(pGui.get(), 10, 10, 100, 100, 0);
    auto* pOther = new CGUICompositeObject(pGui.get(), 200, 0, 100, 100, 0);
    PaintProbe* pProbe = new PaintProbe(painted, "a", pBox, 0, 0, 10, 10);
    pGfx->Refresh();
    pGfx->Refresh();
    EXPECT_FALSE(CGUIObject::HasGeometryChange()) << "after two cycles without a change";
    struct Case
    {
        const char* name;
        std::function<void()> change;
        CGUIRect shown;
    };
    // The rows run in order and keep their effects. The probe's x of 5 gives 10 + 5 = 15 in the
    // box, 35 once the box is at 30, and 205 under the other parent at 200. The last two rows
    // leave its place alone and only have to mark a change.
    const Case cases[] = {
        {"its x position", [&] { pProbe->SetXPos(5); }, CGUIRect(15, 10, 25, 20)},
        {"its y position", [&] { pProbe->SetYPos(5); }, CGUIRect(15, 15, 25, 25)},
        {"its width", [&] { pProbe->SetWidth(20); }, CGUIRect(15, 15, 35, 25)},
        {"its height", [&] { pProbe->SetHeight(20); }, CGUIRect(15, 15, 35, 35)},
        {"its parent's place", [&] { pBox->SetXPos(30); }, CGUIRect(35, 15, 55, 35)},
        {"another parent", [&] { pProbe->SetParent(pOther); }, CGUIRect(205, 5, 225, 25)},
        {"an invalidation", [&] { pProbe->InvalidateArea(); }, CGUIRect(205, 5, 225, 25)},
        {"a new object", [&] { new CGUIObject(pOther, 50, 50, 5, 5, 0); }, CGUIRect(205, 5, 225, 25)},
    };
    for (const Case& c : cases)
    {
        c.change();
        // Has to be checked before the cycle, which clears the mark.
        EXPECT_TRUE(CGUIObject::HasGeometryChange()) << c.name << " marks no change";
        pGfx->Refresh();
        EXPECT_FALSE(CGUIObject::HasGeometryChange()) << "after the cycle of " << c.name;
        const CGUIRect shown = pProbe->GetCurrentAbsRect();
        EXPECT_EQ(Text(shown), Text(c.shown)) << c.name;
    }
}

TEST_F(RefreshTest, ADoubleBufferedBackEndAlsoRepaintsThePreviousCyclesAreas)
{
    pGfx->SetDoubleBuffered(true);
    pGfx->InvalidateRect(CGUIRect(0, 0, 10, 10));
    pGfx->Refresh();
    EXPECT_EQ(pGfx->CallsOf("Redraw"), Calls{"Redraw 0,0,10,10"});

    pGfx->calls.clear();
    // The buffer now drawn into missed the previous cycle, so that cycle's area is repainted too,
    // after the new one.
    pGfx->InvalidateRect(CGUIRect(50, 0, 60, 10));
    pGfx->Refresh();
    EXPECT_EQ(pGfx->CallsOf("Redraw"), (Calls{"Redraw 50,0,60,10", "Redraw 0,0,10,10"}));

    pGfx->calls.clear();
    // Nothing new is invalidated, but the area at 50 is still missing in the other buffer. The one
    // at 0 has been painted in two cycles and drops out.
    pGfx->Refresh();
    EXPECT_EQ(pGfx->CallsOf("Redraw"), Calls{"Redraw 50,0,60,10"});
}

TEST_F(RefreshTest, ADrawThatThrowsStillClosesTheCycleLeavesThePlaneAndResetsTheTextRotation)
{
    RefreshStubFntWrap* pFnt = new RefreshStubFntWrap();
    CGUIComponentRegistry::GetInstance()->SetFntWrap(pFnt);
    PaintProbe* pProbe = Probe("a", 0, 0, 10, 10);
    const Qo_UInt32 uiPlane = pGfx->CreateBitmapPlane(pProbe, 10.0f, 10.0f);
    // Leaves a plane active and the text rotated, then throws: the state that the cycle has to
    // undo on its way out.
    pProbe->onDraw = [&] {
        pGfx->ActivateBitmapPlane(uiPlane);
        pFnt->m_iTextRotation = 3;
        throw CGUIException();
    };
    // The cleaning up must not swallow the exception: it still reaches the caller.
    EXPECT_THROW(pGfx->Refresh(), CGUIException);
    EXPECT_EQ(pGfx->GetActiveBitmapPlane(), 0u);
    EXPECT_EQ(pFnt->m_iTextRotation, 0);
    EXPECT_TRUE(pGfx->Areas().empty());
    EXPECT_FALSE(pGfx->GetRefreshArea().valid);
    EXPECT_FALSE(pGfx->IsInvalidationLocked());
    EXPECT_EQ(pGfx->calls.back(), "EndRefresh");

    // The next cycle works as usual.
    pProbe->onDraw = nullptr;
    painted.clear();
    // The failed cycle dropped its areas, so the probe has to be invalidated again to be painted.
    pProbe->InvalidateArea();
    pGfx->Refresh();
    EXPECT_EQ(painted, Calls{"a in 0,0,10,10"});
    // The font wrapper was handed to the registry and is deleted through its class, not through
    // pFnt.
    CFntWrap::DeleteInstance();
}

TEST_F(RefreshTest, TheEnvironmentMovesItsLayersToTheirObjectsBeforePainting)
{
    CGfxEnv env(1, 0x2000000u, 320, 240, 1, nullptr, false);
    pGfx->SetGfxEnv(&env);
    // The two are linked in both directions, so both pointers have to be set, and both are cleared
    // at the end.
    env.SetGfxWrap(pGfx.get());
    LayerInfo_t layer;
    layer.uiLayerID = 5;
    layer.uiWidth = layer.uiHeight = 50;
    ASSERT_TRUE(env.AddLayer(layer));
    // The fractions are dropped, not rounded: 30.7 puts the layer at 30, not 31.
    PaintProbe* pProbe = Probe("a", 30.7f, 40.2f, 10, 10);
    env.SetObjectForLayerID(5, pProbe);
    pGfx->Refresh();
    LayerInfo_t moved;
    ASSERT_TRUE(env.GetLayerInfo(5, moved));
    EXPECT_EQ(moved.iX, 30);
    EXPECT_EQ(moved.iY, 40);
    // The environment is a local and dies before TearDown deletes the back end, so neither may
    // keep a pointer to the other.
    pGfx->SetGfxEnv(nullptr);
    env.SetGfxWrap(nullptr);
}
}

/*
 * Tests how an object is painted: directly with clipping and combined alpha, through a bitmap
 * plane of its own, or on its own into a given plane. The probes and the graphics wrapper write
 * what they do into the shared m_Log, which is cleared after the setup and then compared as a
 * whole, so an extra or missing drawing step shows up too. Many checks concern the state
 * afterwards, because painting and rendering change the alpha, the active plane and the object's
 * parent for a while and have to put them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "CGUIObjectTestSupport.h"
#include "streaming/StreamTestSupport.h"

namespace
{

// Logs where it stands (current absolute rectangle), whether it has a
// parent and the alpha it is drawn with.
class CPlacedProbe : public CGUIObject
{
public:
    CPlacedProbe(EventLog& log, CGUICompositeObject* pParent, float x, float y, float w, float h)
        : CGUIObject(pParent, x, y, w, h, 0), m_Log(log)
    {
    }
    bool DoDraw() override
    {
        // Asked at the moment of drawing, since a render into a plane moves the object and takes
        // it out of its parent only for that time; afterwards the getters would show the old state
        // again.
        const CGUIRect r = GetCurrentAbsRect();
        CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
        m_Log.push_back("drawn at " + std::to_string(static_cast<int>(r.x1)) + "," +
                        std::to_string(static_cast<int>(r.y1)) + (GetParent() == nullptr ? " alone" : " in parent") +
                        " alpha " + std::to_string(pGfx->m_ubCurrentAlpha) + " plane " +
                        std::to_string(pGfx->GetActiveBitmapPlane()));
        return true;
    }

private:
    // Only a reference, so the log has to outlive the object; the tests pass the one of the
    // fixture.
    EventLog& m_Log;
};

class ObjectPaintTest : public ObjectTest
{
protected:
    CGUIRect Clip()
    {
        CGUIRect clip;
        m_Gfx.GetCliprect(clip);
        return clip;
    }
};

TEST_F(ObjectPaintTest, PaintClipsToTheObjectAndMultipliesItsAlphaIntoTheCurrentOne)
{
    // Worked through for both half: 128 x 128 / 255 = 64.25, cut to 64. An alpha of 0 does not
    // stop the drawing, the object is still called with it.
    struct Case
    {
        const char* name;
        Qo_UByte ubCurrentAlpha;
        Qo_UByte ubObjectAlpha;
        const char* expectedDrawing;
    };
    // New alpha = (int)(object alpha x current alpha / 255).
    const Case cases[] = {
        {"opaque", 255, 255, "a drawn 255"},
        {"object half", 255, 128, "a drawn 128"},
        {"both half", 128, 128, "a drawn 64"},
        {"transparent parent", 0, 200, "a drawn 0"},
    };
    for (const Case& c : cases)
    {
        CProbeObject* pObject = Leaf("a", m_pRoot.get(), 10, 10, 20, 20);
        pObject->SetAlpha(c.ubObjectAlpha);
        Refresh();
        // The wrapper holds the current alpha twice, as a byte and as a factor from 0 to 1. Both
        // are set together so that they agree whichever one Paint uses.
        m_Gfx.m_ubCurrentAlpha = c.ubCurrentAlpha;
        m_Gfx.m_fCurrentAlphaFactor = c.ubCurrentAlpha / 255.0f;
        m_Log.clear();

        // The object covers 10 to 30 on both axes and the clip given ends at 25, which leaves 10
        // to 25. This clip rectangle is still set after Paint, unlike the alpha, which is put
        // back.
        pObject->Paint(CGUIRect(0, 0, 25, 25));
        EXPECT_EQ(m_Log, EventLog{c.expectedDrawing}) << c.name;
        const CGUIRect clip = Clip();
        EXPECT_TRUE(clip.x1 == 10 && clip.y1 == 10 && clip.x2 == 25 && clip.y2 == 25) << c.name;
        // The current alpha is the caller's again.
        EXPECT_EQ(m_Gfx.m_ubCurrentAlpha, c.ubCurrentAlpha) << c.name;
        EXPECT_EQ(m_Gfx.m_fCurrentAlphaFactor, c.ubCurrentAlpha / 255.0f) << c.name;
        delete pObject;
    }
}

TEST_F(ObjectPaintTest, NothingIsPaintedOutsideTheClipTheRefreshedAreaOrWhenInvisible)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 10, 10, 20, 20);
    Refresh();
    m_Log.clear();
    pObject->Paint(CGUIRect(30, 30, 50, 50)); // touches the corner only
    // The clip now covers the object completely, so only the refresh area, which starts at 100,
    // can keep it from being drawn.
    m_Gfx.SetRefreshArea(100, 100, 150, 150);
    pObject->Paint(CGUIRect(0, 0, 200, 200));
    // Opened again so that the last Paint can fail only because the object is invisible.
    m_Gfx.SetRefreshArea(0, 0, 200, 200);
    pObject->SetInvisible(true);
    pObject->Paint(CGUIRect(0, 0, 200, 200));
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(ObjectPaintTest, AnObjectWithItsOwnPlaneDrawsThePlaneInWhiteAtTheCurrentAlpha)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 10, 10, 20, 30);
    // Creates the plane in the size of the object and switches it on. It is the first plane made
    // here and gets ID 1; an ID of 0 means that the object has none.
    pObject->EnableOwnPlane();
    ASSERT_EQ(pObject->GetOwnPlaneID(), 1u);
    EXPECT_EQ(pObject->GetOwnBitmapPlane()->GetWidth(), 20.0f);
    EXPECT_EQ(pObject->GetOwnBitmapPlane()->GetHeight(), 30.0f);
    EXPECT_EQ(pObject->GetOwnBitmapPlane()->GetObject(), pObject);
    EXPECT_FALSE(pObject->CreateOwnPlane()) << "one plane per object";
    Refresh();
    m_Log.clear();

    pObject->Paint(CGUIRect(0, 0, 200, 200));
    // The log has no "a drawn" entry: with a plane in use, Paint shows the plane's content and
    // does not call the object's own drawing.
    EXPECT_EQ(m_Log, (EventLog{"colour 255,255,255,255", "plane 1 drawn"}));

    m_Log.clear();
    // With false the plane is only switched off and the object draws itself again; with true,
    // further down, it is freed and the ID returns to 0.
    pObject->DisableOwnPlane(false);
    pObject->Paint(CGUIRect(0, 0, 200, 200));
    EXPECT_EQ(m_Log, EventLog{"a drawn 255"});
    EXPECT_EQ(pObject->GetOwnPlaneID(), 1u) << "kept";

    pObject->DisableOwnPlane(true);
    EXPECT_EQ(pObject->GetOwnPlaneID(), 0u);
    CLogCapture capture;
    EXPECT_EQ(m_Gfx.GetBitmapPlane(1)->GetPlaneID(), 0u) << "freed";
}

TEST_F(ObjectPaintTest, RenderingIntoTheOwnPlanePaintsTheObjectAloneAtTheOriginAndRestoresEverything)
{
    CProbeComposite* pPanel = Group("panel", m_pRoot.get(), 5, 5, 150, 150);
    // Inside the panel at (5, 5) the absolute position is (55, 65). The log entry with 0,0
    // therefore shows that both the parent's offset and the object's own position are left out
    // while it is rendered.
    auto* pObject = new CPlacedProbe(m_Log, pPanel, 50, 60, 20, 30);
    // Paint would skip an invisible object. Rendering into the plane has to draw it all the same
    // and leave it invisible afterwards.
    pObject->SetInvisible(true);
    Refresh();
    m_Log.clear();

    pObject->RenderToOwnPlane(0x80102030u);
    // ARGB: alpha in the top byte, then red, green and blue.
    EXPECT_EQ(m_Log, (EventLog{"plane 1 cleared 16,32,48,128", "drawn at 0,0 alone alpha 255 plane 1"}));
    EXPECT_EQ(m_Gfx.GetActiveBitmapPlane(), 0u);
    EXPECT_EQ(pObject->GetParent(), pPanel);
    EXPECT_EQ(pObject->GetXPos(), 50.0f);
    EXPECT_EQ(pObject->GetCurrentAbsXPos(), 55.0f);
    EXPECT_TRUE(pObject->IsInvisible());
    // The render has created the plane but not switched it on, so a later Paint still draws the
    // object directly.
    EXPECT_FALSE(pObject->IsOwnPlaneUsed());
    EXPECT_EQ(pPanel->GetChildIndex(pObject), 0u);
}

TEST_F(ObjectPaintTest, DrawingIntoAnotherPlanePlacesTheObjectThereAndReturnsToTheActivePlane)
{
    auto* pObject = new CPlacedProbe(m_Log, m_pRoot.get(), 50, 60, 20, 30);
    const Qo_UInt32 uiTarget = m_Gfx.CreateBitmapPlane(m_pRoot.get(), 100, 100);
    // A plane other than 0 is active before the call, so the test can tell a return to the
    // previous plane from a plain reset to 0.
    const Qo_UInt32 uiOther = m_Gfx.CreateBitmapPlane(m_pRoot.get(), 10, 10);
    m_Gfx.ActivateBitmapPlane(uiOther);
    m_Log.clear();

    pObject->DrawIntoBitmapPlane(uiTarget, 7, 8);
    EXPECT_EQ(m_Log, EventLog{"drawn at 7,8 alone alpha 255 plane " + std::to_string(uiTarget)});
    EXPECT_EQ(m_Gfx.GetActiveBitmapPlane(), uiOther);
    EXPECT_EQ(pObject->GetCurrentAbsXPos(), 50.0f);
    // Leaves the wrapper on plane 0 before the fixture is taken down.
    m_Gfx.ActivateBitmapPlane(0);
}

TEST_F(ObjectPaintTest, DestroyingTheObjectFreesItsPlanes)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    pObject->EnableOwnPlane();
    // The first argument decides which object a plane belongs to. This one goes together with the
    // object, just like its own plane, while the one made for the root has to survive.
    const Qo_UInt32 uiExtra = m_Gfx.CreateBitmapPlane(pObject, 5, 5);
    const Qo_UInt32 uiForeign = m_Gfx.CreateBitmapPlane(m_pRoot.get(), 5, 5);
    delete pObject;
    CLogCapture capture;
    // Asking for a freed plane still gives a plane that can be used, with ID 0, so the result
    // needs no null check here.
    EXPECT_EQ(m_Gfx.GetBitmapPlane(1)->GetPlaneID(), 0u);
    EXPECT_EQ(m_Gfx.GetBitmapPlane(uiExtra)->GetPlaneID(), 0u);
    EXPECT_EQ(m_Gfx.GetBitmapPlane(uiForeign)->GetPlaneID(), uiForeign);
    // The freed entries are used again first.
    EXPECT_EQ(m_Gfx.CreateBitmapPlane(m_pRoot.get(), 1, 1), 1u);
}

} // namespace

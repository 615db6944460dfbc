/*
 * Tests bitmap planes on their own and through the graphics wrapper that creates, looks up and
 * activates them. The wrapper used here overrides its factory method to build planes that expose
 * their stored texture coordinates and fill pixel buffers with their own ID, so a test can see
 * which plane was read and which was the target meanwhile. Geometry tests build a plane directly
 * on the shared 100 x 50 object, while tests of IDs, targets and pixels go through the wrapper. ID
 * 0 stands for no active plane, and errors are checked through the captured log.
 */
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Calls = std::vector<std::string>;

// A plane with four bytes per pixel that writes its ID into every byte it
// reads and tells whether it was the active plane meanwhile.
class PixelPlane : public CGUIBitmapPlane
{
public:
    PixelPlane(Qo_UInt32 uiID, CGUIObject* pObject, float fWidth, float fHeight)
        : CGUIBitmapPlane(uiID, pObject, fWidth, fHeight)
    {
        m_ubBytesPerPixel = 4;
    }
    void ReadPixels(PixelBuffer_t& buffer) override
    {
        // Asks the registry's wrapper rather than the fixture's member, so the recorded ID matches
        // only if both are the same object.
        activeWhileRead = CGUIComponentRegistry::GetInstance()->GetGfxWrap()->GetActiveBitmapPlane();
        for (Qo_UInt32 i = 0; i < buffer.uiSize; ++i)
            buffer.pData[i] = static_cast<Qo_UByte>(GetPlaneID());
    }
    // Reads past the getters, which undo the scale. Corner n has its x at index 2n and its y at 2n
    // + 1, so X3 is at index 6.
    float StoredTexCoord(int i) const { return m_pTexCoords[i]; }
    // Starts at an ID that no test creates, so a plane that was never read cannot pass for one
    // read while active.
    Qo_UInt32 activeWhileRead = 99;
};

class PlaneGfxWrap : public RecordingGfxWrap
{
public:
    // The wrapper's creation of planes comes through here, which is what makes the downcast in
    // Plane() valid.
    CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiID, CGUIObject* pObject, const float& fWidth,
                                    const float& fHeight) override
    {
        return new PixelPlane(uiID, pObject, fWidth, fHeight);
    }
};

class BitmapPlaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
        // Gives the screen a known refresh area, which must be back in force once a plane is no
        // longer the target.
        gfx.SetRefreshArea(0, 0, 320, 240);
    }
    void TearDown() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log); }
    // Pass only an ID that CreateBitmapPlane returned and that is still in use; for others the
    // lookup yields a fallback plane, which need not be a PixelPlane.
    PixelPlane* Plane(Qo_UInt32 uiID) { return static_cast<PixelPlane*>(gfx.GetBitmapPlane(uiID)); }

    LogCapture log;
    PlaneGfxWrap gfx;
    CGUIObject object{nullptr, 0.0f, 0.0f, 100.0f, 50.0f, 0};
};

const char* const kPlaneMessage = "ERROR: CGfxWrap::GetBitmapPlane: You tried to access a bitmap-plane that does not exist\n";

TEST_F(BitmapPlaneTest, ANewPlaneHasTheUnitTextureCornersAndAFieldOfView50)
{
    CGUIBitmapPlane plane(1, &object, 60.0f, 30.0f);
    // The corners run (0,0), (0,1), (1,1), (1,0), as x and y pairs.
    const float expected[8] = {0, 0, 0, 1, 1, 1, 1, 0};
    const float got[8] = {plane.GetTexCoordX0(), plane.GetTexCoordY0(), plane.GetTexCoordX1(), plane.GetTexCoordY1(),
                          plane.GetTexCoordX2(), plane.GetTexCoordY2(), plane.GetTexCoordX3(), plane.GetTexCoordY3()};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(got[i], expected[i]) << i;
    EXPECT_EQ(plane.GetFieldOfView(), 50.0f);
    EXPECT_EQ(plane.GetObjectWidthAtSizing(), 100.0f);
    EXPECT_EQ(plane.GetObjectHeightAtSizing(), 50.0f);
    EXPECT_TRUE(plane.GetFollowsObjectSize());
    EXPECT_FALSE(plane.IsDepthSorted());
}

TEST_F(BitmapPlaneTest, ResizingKeepsThePlaneCentredUnlessItsPositionIsKept)
{
    struct Case
    {
        bool bKeep;
        float fExpectedX;
        float fExpectedY;
    };
    // Growing from 100 x 50 to 200 x 100 about the centre moves x by (100 - 200) / 2 = -50 and y
    // by (50 - 100) / 2 = -25.
    const Case cases[] = {{false, -50.0f, -25.0f}, {true, 0.0f, 0.0f}};
    for (const Case& c : cases)
    {
        CGUIBitmapPlane plane(1, &object, 100.0f, 50.0f);
        // The object changes after the plane was built, so a recorded width of 120 can only come
        // from the resizing and not from the constructor.
        object.SetWidth(120.0f);
        plane.SetWidth(200.0f, c.bKeep);
        plane.SetHeight(100.0f, c.bKeep);
        EXPECT_EQ(plane.GetX(), c.fExpectedX) << c.bKeep;
        EXPECT_EQ(plane.GetY(), c.fExpectedY) << c.bKeep;
        EXPECT_EQ(plane.GetWidth(), 200.0f);
        EXPECT_EQ(plane.GetObjectWidthAtSizing(), 120.0f);
        // The object is shared by both cases, so the next plane must find it at its first width
        // again.
        object.SetWidth(100.0f);
    }
}

TEST_F(BitmapPlaneTest, FocalLengthFollowsTheTargetWidthAndTheFieldOfView)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 uiTargetWidth;
        float fFieldOfView;
        double expected;
    };
    const double kPi = 3.14159265358979323846;
    // The focal length is half the target width divided by the tangent of half the field of view.
    // An angle of 0 would make that tangent 0, so 1 degree goes into the tangent instead.
    const Case cases[] = {
        {"640 wide, 50 degrees", 640, 50.0f, 320.0 / std::tan(25.0 * kPi / 180.0)},
        {"a field of view of 0 uses 1 degree", 640, 0.0f, 320.0 / std::tan(1.0 * kPi / 180.0)},
        {"320 wide", 320, 50.0f, 160.0 / std::tan(25.0 * kPi / 180.0)},
    };
    for (const Case& c : cases)
    {
        // Each case needs a new plane, because the focal length is cached: the second case has the
        // same target width as the first and would otherwise get its result.
        CGUIBitmapPlane plane(1, &object, 10.0f, 10.0f);
        plane.SetFieldOfView(c.fFieldOfView);
        gfx.virtualWidth = c.uiTargetWidth;
        EXPECT_NEAR(plane.GetFocalLength(), c.expected, 1e-2) << c.name;
    }
    CGUIBitmapPlane plane(1, &object, 10.0f, 10.0f);
    gfx.virtualWidth = 640;
    EXPECT_NEAR(plane.GetFocalLength(), 686.2, 0.05);
    // Cached while the target keeps its size.
    plane.SetFieldOfView(90.0f);
    EXPECT_NEAR(plane.GetFocalLength(), 686.2, 0.05);
    // The height does not enter the formula, but its change makes the cache stale. Only now do the
    // 90 degrees count: 320 / tan(45 degrees) = 320.
    gfx.virtualHeight = 100;
    EXPECT_NEAR(plane.GetFocalLength(), 320.0, 1e-3);
}

TEST_F(BitmapPlaneTest, SetPositionCentresThePlaneOnItsObject)
{
    gfx.virtualWidth = 640;
    CGUIBitmapPlane plane(1, &object, 60.0f, 30.0f);
    // The plane is 40 narrower and 20 lower than its object, so half of each is taken off: 10 - 20
    // = -10 and 20 - 10 = 10. The draw position adds the halves again and returns the values
    // passed in.
    plane.SetPosition(10.0f, 20.0f);
    EXPECT_EQ(plane.GetX(), -10.0f);
    EXPECT_EQ(plane.GetY(), 10.0f);
    EXPECT_EQ(plane.GetDrawX(), 10.0f);
    EXPECT_EQ(plane.GetDrawY(), 20.0f);
    // Equals the focal length for a target 640 wide and 50 degrees.
    EXPECT_NEAR(plane.GetDistance(), 686.2, 0.05);
    plane.SetRotation(1.0f, 2.0f, 3.0f);
    plane.ResetRotation();
    EXPECT_EQ(plane.GetRotationX() + plane.GetRotationY() + plane.GetRotationZ(), 0.0f);
}

TEST_F(BitmapPlaneTest, TextureScaleRescalesTheStoredCoordinatesButNotWhatTheGettersRead)
{
    const Qo_UInt32 uiID = gfx.CreateBitmapPlane(&object, 10.0f, 10.0f);
    PixelPlane* pPlane = Plane(uiID);
    // Storage holds value times scale and the getters divide by the scale, so a 1 is stored as 0.5
    // and still read as 1.
    pPlane->SetTexCoordScale(0.5f, 0.5f);
    const float expectedStored[8] = {0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pPlane->StoredTexCoord(i), expectedStored[i]) << i;
    EXPECT_EQ(pPlane->GetTexCoordY1(), 1.0f);
    EXPECT_EQ(pPlane->GetTexCoordX2(), 1.0f);
    // A setter stores the value scaled.
    pPlane->SetTexCoordX3(0.5f);
    EXPECT_EQ(pPlane->StoredTexCoord(6), 0.25f);
    EXPECT_EQ(pPlane->GetTexCoordX3(), 0.5f);
    // A scale of 0 holds no coordinates: every getter reads 0, none divides by it.
    pPlane->SetTexCoordScale(0.0f, 0.0f);
    // Dividing 0 by 0 would give NaN, which compares unequal to 0 and would fail here.
    EXPECT_EQ(pPlane->GetTexCoordX0(), 0.0f);
    EXPECT_EQ(pPlane->GetTexCoordY1(), 0.0f);
}

TEST_F(BitmapPlaneTest, DoDrawOfABasePlaneOnlyLogs)
{
    CGUIBitmapPlane plane(1, &object, 10.0f, 10.0f);
    plane.DoDraw();
    EXPECT_EQ(log.lines, std::vector<std::string>{"ERROR: DoDraw of an CGUIBaseBitmap has been called! This may happen, "
                                                  "if the used GfxWrapper does not support render2Bitmap\n"});
}

TEST_F(BitmapPlaneTest, PlaneIDsAreReusedAndBadIDsGetTheFallbackPlane)
{
    const Qo_UInt32 uiFirst = gfx.CreateBitmapPlane(&object, 10.0f, 10.0f);
    const Qo_UInt32 uiSecond = gfx.CreateBitmapPlane(&object, 20.0f, 10.0f);
    EXPECT_EQ(uiFirst, 1u);
    EXPECT_EQ(uiSecond, 2u);
    gfx.DeleteBitmapPlane(uiFirst);
    // Deleting an unknown ID is silent, as the empty log below confirms.
    gfx.DeleteBitmapPlane(77);
    // The freed ID 1 is handed out again, ahead of a new ID 3.
    EXPECT_EQ(gfx.CreateBitmapPlane(&object, 30.0f, 10.0f), 1u);
    EXPECT_EQ(gfx.GetBitmapPlane(1)->GetWidth(), 30.0f);

    // Looking up ID 0 is legal and logs nothing; the unknown ID 9 also yields a plane with ID 0,
    // but with an error message.
    EXPECT_EQ(gfx.GetBitmapPlane(0)->GetPlaneID(), 0u);
    EXPECT_TRUE(log.lines.empty());
    CGUIBitmapPlane* pFallback = gfx.GetBitmapPlane(9);
    EXPECT_EQ(pFallback->GetPlaneID(), 0u);
    EXPECT_EQ(pFallback->GetWidth(), 1.0f);
    EXPECT_NE(pFallback->GetObject(), nullptr);
    EXPECT_EQ(log.lines, std::vector<std::string>{kPlaneMessage});

    log.lines.clear();
    // A failed activation leaves the screen as target and logs the same message as a failed
    // lookup.
    EXPECT_FALSE(gfx.ActivateBitmapPlane(9));
    EXPECT_EQ(gfx.GetActiveBitmapPlane(), 0u);
    EXPECT_EQ(log.lines, std::vector<std::string>{kPlaneMessage});

    gfx.DeleteBitmapPlanesOfObject(&object);
    // A surviving plane would report ID 2, so 0 shows that the object's planes are gone.
    EXPECT_EQ(gfx.GetBitmapPlane(2)->GetPlaneID(), 0u);
}

TEST_F(BitmapPlaneTest, APlaneIsTheDrawingTargetUntilItIsDeactivated)
{
    const Qo_UInt32 uiID = gfx.CreateBitmapPlane(&object, 64.0f, 32.0f);
    // This clip belongs to the screen. It is replaced by the plane's full area during activation
    // and must come back afterwards.
    gfx.SetCliprect(CGUIRect(10, 10, 20, 20));
    EXPECT_TRUE(gfx.ActivateBitmapPlane(uiID));
    // Activating the active plane again must not save the plane's own clip over the screen's, or
    // 10,10,20,20 could not be restored below.
    EXPECT_TRUE(gfx.ActivateBitmapPlane(uiID));
    EXPECT_EQ(gfx.GetActiveBitmapPlane(), uiID);
    CGUIRect clip;
    gfx.GetCliprect(clip);
    EXPECT_EQ(RecordingGfxWrap::Join({gfx.GetRefreshArea().x1, gfx.GetRefreshArea().y1, gfx.GetRefreshArea().x2,
                                      gfx.GetRefreshArea().y2}),
              "0,0,64,32");
    EXPECT_EQ(RecordingGfxWrap::Join({clip.x1, clip.y1, clip.x2, clip.y2}), "0,0,64,32");

    EXPECT_TRUE(gfx.ActivateBitmapPlane(0));
    EXPECT_EQ(gfx.GetActiveBitmapPlane(), 0u);
    gfx.GetCliprect(clip);
    EXPECT_EQ(RecordingGfxWrap::Join({clip.x1, clip.y1, clip.x2, clip.y2}), "10,10,20,20");
    EXPECT_EQ(gfx.GetRefreshArea().x2, 320.0f);
    // With no plane active there is nothing to leave or flush, and both calls report that with
    // false.
    EXPECT_FALSE(gfx.DeactivateBitmapPlane());
    EXPECT_FALSE(gfx.FlushBitmapPlane());
}

TEST_F(BitmapPlaneTest, ReadingPixelsActivatesThePlaneAndReturnsToThePreviousTarget)
{
    const Qo_UInt32 uiFirst = gfx.CreateBitmapPlane(&object, 3.7f, 2.2f);
    const Qo_UInt32 uiSecond = gfx.CreateBitmapPlane(&object, 5.0f, 5.0f);
    // Another plane is the target beforehand, so returning to it can be told apart from merely
    // falling back to the screen.
    gfx.ActivateBitmapPlane(uiSecond);
    std::unique_ptr<PixelBuffer_t> pPixels = gfx.ReadBitmapPlanePixels(uiFirst);
    // (int) 3.7 x (int) 2.2 x 4 bytes.
    ASSERT_EQ(pPixels->uiSize, 24u);
    EXPECT_EQ(pPixels->pData[23], uiFirst);
    EXPECT_EQ(Plane(uiFirst)->activeWhileRead, uiFirst);
    EXPECT_EQ(gfx.GetActiveBitmapPlane(), uiSecond);
    gfx.ActivateBitmapPlane(0);
}
}

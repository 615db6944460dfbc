/*
 * Checks the Pexl bitmap planes: off-screen pictures of GUI objects, kept in textures, drawn into
 * between ActivateBitmapPlane and DeactivateBitmapPlane, and put on the screen by DoDraw. The
 * tests run the back end on memory screens, so that they can compare single pixels. Whether DoDraw
 * copied the plane or drew it as a textured quad is seen from the main screen's texture
 * attributes. Objects must go before the back end that holds their planes, and the back end before
 * its environment.
 */
#include "CGUIBitmapPlane.h"
#include "CGUIBitmapPlane_Pexl.h"
#include "CGUIObject.h"
#include "CGfxWrapPexl.h"
#include "CMyGUI.h"
#include "PexlFormatIDs.h"
#include "PexlWrapFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"
#include "paint/Pexl_Texture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
const Qo_UInt32 GREY8 = 0x1000002u;
const Qo_UInt32 RED = 0xFFFF0000u;
const Qo_UInt32 GREEN = 0xFF00FF00u;
// The screen memory starts out as bytes of 0x11, so an untouched pixel reads as this value at 32
// bits and as 0x1111 at 16 bits.
const Qo_UInt32 FILL = 0x11111111u;
// Red over the fill with weights 127 and 1 of 128 per channel: red
// (255 x 127 + 0x11) >> 7 = 253, green and blue 0x11 >> 7 = 0; alpha
// 255 + div255(0 x 0x11) = 255.
const Qo_UInt32 BLENDED_RED = 0xFF000000u | ((255u * 127 + 0x11) >> 7) << 16 | (0x11u >> 7) << 8 | (0x11u >> 7);
// A value no mapping gives, to see whether the 3-D path ran.
const float UNTOUCHED = -12345.0f;

// The plane of an object at its position, made by the back end.
struct PlaneOf
{
    // The comma expression brings the object's geometry up to date before the plane is made for
    // it. The plane itself belongs to the back end and is looked up by its ID; the cast gives null
    // if it is of another class.
    PlaneOf(CGfxWrapPexl& wrap, float fX, float fY, float fWidth, float fHeight)
        : object(nullptr, fX, fY, fWidth, fHeight, 7), uiID((object.UpdateGeometry(), wrap.CreateBitmapPlane(
                                                                &object, fWidth, fHeight))),
          pPlane(dynamic_cast<CGUIBitmapPlane_Pexl*>(wrap.GetBitmapPlane(uiID)))
    {
    }
    // Members are initialised in the order of their declaration: the object is needed to get the
    // ID, and the ID to find the plane. Keep this order.
    CGUIObject object;
    Qo_UInt32 uiID;
    CGUIBitmapPlane_Pexl* pPlane;
};

class BitmapPlanePexlTest : public PexlWrapTest
{
protected:
    // Entry 0 is the main layer, on whose screen the planes are drawn.
    static Pexl_AttributeCell* Attribute(CGfxWrapPexl& wrap, Qo_UInt32 uiNumber)
    {
        return wrap.GetLayerEntry(0).pScreen->GetAttribute(uiNumber);
    }
    // Paints the rectangle into the plane in the colour.
    static void FillInPlane(CGfxWrapPexl& wrap, Qo_UInt32 uiPlane, Qo_UInt32 uiColor, const CGUIRect& rect)
    {
        // A fatal assertion returns from this helper only; the calling test goes on after a
        // failure here.
        ASSERT_TRUE(wrap.ActivateBitmapPlane(uiPlane));
        wrap.SetForegroundColor(uiColor);
        wrap.FilledRect(rect);
        wrap.DeactivateBitmapPlane();
    }
};
} // namespace

TEST_F(BitmapPlanePexlTest, ATextureOfPowerOfTwoSidesHoldsThePlane)
{
    struct Case
    {
        float fWidth;
        float fHeight;
        Qo_UInt32 uiTextureWidth;
        Qo_UInt32 uiTextureHeight;
        float fRatioU;
        float fRatioV;
    };
    // Sides are rounded up to the next power of two and the ratio is plane size over texture size:
    // 100 / 128 = 0.78125 and 60 / 64 = 0.9375. A side of 64 stays 64. The fraction of 65.9
    // survives in the ratio.
    const Case cases[] = {
        {100, 60, 128, 64, 0.78125f, 0.9375f},
        {64, 64, 64, 64, 1.0f, 1.0f},
        {65.9f, 1, 128, 1, 65.9f / 128, 1.0f},
    };
    MemoryEnv env(ARGB32, 32, 32);
    CGfxWrapPexl* pWrap = Create(env);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.fWidth) + " x " + std::to_string(c.fHeight));
        PlaneOf plane(*pWrap, 0, 0, c.fWidth, c.fHeight);
        ASSERT_NE(plane.pPlane, nullptr);
        ASSERT_NE(plane.pPlane->GetTexture(), nullptr);
        const Pexl_Bitmap* pLevel = plane.pPlane->GetTexture()->GetLevel(0);
        EXPECT_EQ(pLevel->GetWidth(), c.uiTextureWidth);
        EXPECT_EQ(pLevel->GetHeight(), c.uiTextureHeight);
        EXPECT_EQ(pLevel->GetPixelType(), Pexl_PixelType::ARGB32);
        EXPECT_FLOAT_EQ(plane.pPlane->GetTexCoordScaleU(), c.fRatioU);
        EXPECT_FLOAT_EQ(plane.pPlane->GetTexCoordScaleV(), c.fRatioV);
        // The corners read back as fractions of the plane.
        EXPECT_FLOAT_EQ(plane.pPlane->GetTexCoordX2(), 1.0f);
        EXPECT_FLOAT_EQ(plane.pPlane->GetTexCoordY1(), 1.0f);
        EXPECT_EQ(plane.pPlane->GetAlpha(), 255);
        pWrap->DeleteBitmapPlane(plane.uiID);
    }
}

TEST_F(BitmapPlanePexlTest, PixelSizeAndFormatFollowTheMainLayer)
{
    struct Case
    {
        Qo_UInt32 uiEnvFormat;
        Qo_UByte ubBytesPerPixel;
        Qo_UInt32 uiColorFormat;
    };
    const Case cases[] = {{ARGB32, 4, 0x4000003}, {RGB565, 2, 0x2000000}, {GREY8, 1, 0x1000002}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.uiEnvFormat);
        MemoryEnv env(c.uiEnvFormat, 16, 16);
        // The environment is local to the pass, so the back end built on it is deleted at the end
        // of the same pass.
        CGfxWrapPexl* pWrap = Create(env);
        {
            PlaneOf plane(*pWrap, 0, 0, 10, 10);
            EXPECT_EQ(plane.pPlane->GetBytesPerPixel(), c.ubBytesPerPixel);
            EXPECT_EQ(plane.pPlane->GetColorFormat(), c.uiColorFormat);
        }
        // The objects go before the back end that holds their planes.
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
}

TEST_F(BitmapPlanePexlTest, PixelsAreReadInRowsOfThePlanesWidth)
{
    MemoryEnv env(RGB565, 32, 32);
    CGfxWrapPexl* pWrap = Create(env);
    PlaneOf plane(*pWrap, 0, 0, 100, 60);
    // Red everywhere, then row 1 blue: while the plane is drawn into.
    ASSERT_TRUE(pWrap->ActivateBitmapPlane(plane.uiID));
    // Clear fills the whole texture, 128 x 64 for this plane, and not just the 100 x 60 in use;
    // the check after the widening relies on that.
    plane.pPlane->Clear(255, 0, 0, 255);
    pWrap->SetForegroundColor(0xFF0000FFu);
    // Right and bottom are exclusive: the rectangle from 1 to 2 covers row 1 alone, and row 2 must
    // still be red.
    pWrap->FilledRect(CGUIRect(0, 1, 100, 2));
    pWrap->DeactivateBitmapPlane();

    std::unique_ptr<PixelBuffer_t> pPixels = pWrap->ReadBitmapPlanePixels(plane.uiID);
    // 100 x 60 pixels of 2 bytes. The rows are packed to the plane's width, though the texture's
    // rows hold 128 pixels; reading with the wrong row length would put the blue row elsewhere.
    ASSERT_EQ(pPixels->uiSize, 12000u);
    for (Qo_UInt32 y : {0u, 1u, 2u, 59u})
        for (Qo_UInt32 x : {0u, 50u, 99u})
            EXPECT_EQ(Pixel16(pPixels->pData.get(), 100, x, y), y == 1 ? 0x001Fu : 0xF800u) << x << "," << y;
    // The screen saw none of it.
    EXPECT_EQ(Pixel16(env.MainPixels(), 32, 0, 0), 0x1111u);

    // Grown wider than its texture: what the texture lacks stays zero.
    plane.pPlane->SetWidth(150, true);
    pPixels = pWrap->ReadBitmapPlanePixels(plane.uiID);
    // 150 x 60 x 2 bytes. The texture keeps its 128 columns, so columns 100 to 127 show the red of
    // the earlier Clear and those from 128 on are zero.
    ASSERT_EQ(pPixels->uiSize, 18000u);
    for (Qo_UInt32 x : {0u, 100u, 127u, 128u, 149u})
        EXPECT_EQ(Pixel16(pPixels->pData.get(), 150, x, 59), x < 128 ? 0xF800u : 0u) << x;
}

TEST_F(BitmapPlanePexlTest, DrawingThatReturnsFromALayerGoesBackIntoThePlane)
{
    MemoryEnv env(RGB565, 16, 8);
    // The added layer has the ID 2 but sits at index 1 of the back end's layer entries;
    // ActivateLayer takes the ID.
    env.AddMemoryLayer(2, RGB565, 4, 4, 1);
    CGfxWrapPexl* pWrap = Create(env);
    PlaneOf plane(*pWrap, 0, 0, 16, 8);
    ASSERT_TRUE(pWrap->ActivateBitmapPlane(plane.uiID));
    plane.pPlane->Clear(0, 0, 0, 255);
    Pexl_Bitmap* pLevel = plane.pPlane->GetTexture()->GetLevel(0);
    // A layer's content goes to the layer, as on the screen.
    pWrap->ActivateLayer(2);
    EXPECT_EQ(pWrap->GetCurrentScreen(), pWrap->GetLayerEntry(1).pScreen);
    // While a plane is active, going back to the main layer must lead to the plane's texture and
    // not to the screen.
    pWrap->ActivateLayer(0);
    EXPECT_EQ(pWrap->GetCurrentScreen(), pLevel);
    pWrap->SetCliprect(CGUIRect(0, 0, 16, 8));
    pWrap->SetForegroundColor(GREEN);
    pWrap->FilledRect(CGUIRect(0, 0, 16, 8));
    pWrap->DeactivateBitmapPlane();
    // Pixel (5, 5) lies outside the 4 x 4 layer, so green here shows that the fill went into the
    // plane with the plane's clip.
    EXPECT_EQ(Pixel16(pWrap->ReadBitmapPlanePixels(plane.uiID)->pData.get(), 16, 5, 5), 0x07E0u);
    EXPECT_EQ(Pixel16(env.MainPixels(), 16, 5, 5), 0x1111u);
    // Without a plane the main layer's screen is the target again.
    pWrap->ActivateLayer(2);
    pWrap->ActivateLayer(0);
    EXPECT_EQ(pWrap->GetCurrentScreen(), pWrap->GetLayerEntry(0).pScreen);
}

TEST_F(BitmapPlanePexlTest, APlaneOfTheWholeGUIIsReadWithTheLayersMergedOverIt)
{
    struct Case
    {
        const char* name;
        bool bRootsPlane;
        bool bMerge;
        bool bLayerShown;
    };
    // The layer shows up in the pixels read only if the plane belongs to the GUI itself and the
    // environment merges layers; each of the other cases lacks one of the two.
    const Case cases[] = {
        {"the GUI's plane", true, true, true},
        {"the GUI's plane without merging", true, false, false},
        {"another object's plane", false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MemoryEnv env(RGB565, 16, 8);
        env.AddMemoryLayer(2, RGB565, 4, 4, 1);
        ShowPartOfLayer(*env.Layer(2));
        env.SetMergeLayers(c.bMerge);
        CGfxWrapPexl* pWrap = Create(env);
        {
            // The inner block ends the life of both objects before the back end is deleted below.
            CMyGUI gui(0, 0, 16, 8, 0);
            CGUIObject other(nullptr, 0, 0, 16, 8, 8);
            CGUIObject& owner = c.bRootsPlane ? static_cast<CGUIObject&>(gui) : other;
            const Qo_UInt32 uiPlane = pWrap->CreateBitmapPlane(&owner, 16, 8);
            ASSERT_TRUE(pWrap->ActivateBitmapPlane(uiPlane));
            pWrap->GetBitmapPlane(uiPlane)->Clear(0, 0, 255, 255);
            // The green goes into the layer's own memory even though the plane is active. It can
            // get into the pixels read only by merging.
            pWrap->ActivateLayer(2);
            pWrap->SetForegroundColor(GREEN);
            pWrap->FilledRect(CGUIRect(0, 0, 4, 4));
            pWrap->ActivateLayer(0);
            pWrap->DeactivateBitmapPlane();
            // Read twice: reading composes a copy, never the plane itself.
            for (int iRead = 0; iRead < 2; ++iRead)
            {
                const std::unique_ptr<PixelBuffer_t> pPixels = pWrap->ReadBitmapPlanePixels(uiPlane);
                for (Qo_UInt32 y = 0; y < 8; ++y)
                    for (Qo_UInt32 x = 0; x < 16; ++x)
                        ASSERT_EQ(Pixel16(pPixels->pData.get(), 16, x, y),
                                  InShownPartOfLayer(x, y) && c.bLayerShown ? 0x07E0u : 0x001Fu)
                            << x << "," << y << ", read " << iRead;
            }
            pWrap->DeleteBitmapPlane(uiPlane);
        }
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
}

TEST_F(BitmapPlanePexlTest, AfterThePlaneTheScreenIsDrawnOnWithItsOwnClip)
{
    MemoryEnv env(ARGB32, 64, 48);
    CGfxWrapPexl* pWrap = Create(env);
    // A clip right of where the plane's small texture ends.
    pWrap->SetCliprect(CGUIRect(40, 20, 64, 48));
    PlaneOf plane(*pWrap, 10, 5, 20, 10);
    FillInPlane(*pWrap, plane.uiID, RED, CGUIRect(0, 0, 20, 10));
    EXPECT_EQ(Pixel32(env.MainPixels(), 64, 45, 25), FILL);

    pWrap->SetForegroundColor(GREEN);
    // The fill asks for the whole screen, but only the part inside the earlier clip may turn
    // green: (50, 30) does, (5, 5) does not.
    pWrap->FilledRect(CGUIRect(0, 0, 64, 48));
    EXPECT_EQ(Pixel32(env.MainPixels(), 64, 50, 30), GREEN);
    EXPECT_EQ(Pixel32(env.MainPixels(), 64, 5, 5), FILL);
}

TEST_F(BitmapPlanePexlTest, AnUnturnedPlaneIsCopiedWholeToItsObject)
{
    MemoryEnv env(ARGB32, 64, 48);
    CGfxWrapPexl* pWrap = Create(env);
    PlaneOf plane(*pWrap, 10, 5, 20, 10);
    plane.pPlane->Clear(255, 0, 0, 255);
    // The textured path writes this attribute and the plain copy does not, so the marker tells
    // afterwards which one ran.
    pWrap->GetLayerEntry(0).pScreen->GetAttributes().SetFloat(Pexl_AttributeSet::TextureOriginX, UNTOUCHED);
    plane.pPlane->DoDraw();
    // From source (0, 0), the texture's 32 x 16 pixels.
    for (Qo_UInt32 y = 0; y < 48; ++y)
        for (Qo_UInt32 x = 0; x < 64; ++x)
        {
            // The copy takes the whole texture and not the 20 x 10 of the plane: x runs from 10 to
            // 10 + 32 = 42 and y from 5 to 5 + 16 = 21, both ends exclusive.
            const bool bInside = x >= 10 && x < 42 && y >= 5 && y < 21;
            ASSERT_EQ(Pixel32(env.MainPixels(), 64, x, y), bInside ? RED : FILL) << x << "," << y;
        }
    EXPECT_EQ(Attribute(*pWrap, Pexl_AttributeSet::TextureOriginX)->Float(), UNTOUCHED);
}

TEST_F(BitmapPlanePexlTest, TurnedOrScaledPlanesAreDrawnAsTexturedQuads)
{
    struct Case
    {
        const char* name;
        float fRotationX, fRotationY, fRotationZ;
        float fObjectWidth; // the object's width when drawn (made 20 wide)
        bool b3D;
    };
    // Half a degree about any one axis is enough to leave the plain copy, and so is an object
    // whose width no longer matches its plane, here 24 against 20.
    const Case cases[] = {
        {"unturned", 0, 0, 0, 20, false},
        {"0.5 degrees about x", 0.5f, 0, 0, 20, true},
        {"0.5 degrees about y", 0, 0.5f, 0, 20, true},
        {"0.5 degrees about z", 0, 0, 0.5f, 20, true},
        {"object grown", 0, 0, 0, 24, true},
    };
    MemoryEnv env(ARGB32, 64, 48);
    CGfxWrapPexl* pWrap = Create(env);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The screen is shared by the cases, so what the last one drew is overwritten with the
        // fill first.
        std::memset(env.MainPixels(), 0x11, 64 * 48 * 4);
        PlaneOf plane(*pWrap, 10, 5, 20, 10);
        plane.pPlane->Clear(255, 0, 0, 255);
        plane.pPlane->SetRotation(c.fRotationX, c.fRotationY, c.fRotationZ);
        plane.object.SetWidth(c.fObjectWidth);
        plane.object.UpdateGeometry();
        Pexl_Screen* pScreen = pWrap->GetLayerEntry(0).pScreen;
        pScreen->GetAttributes().SetFloat(Pexl_AttributeSet::TextureOriginX, UNTOUCHED);
        // Kept by value, because drawing the quad may change the screen's camera on the way and
        // has to put it back.
        const Pexl_Camera before = pScreen->GetCamera();

        plane.pPlane->DoDraw();
        EXPECT_EQ(Attribute(*pWrap, Pexl_AttributeSet::TextureOriginX)->Float() != UNTOUCHED, c.b3D);
        // Texturing must be off again after drawing, or later fills on this screen would be
        // textured too.
        EXPECT_EQ(Attribute(*pWrap, Pexl_AttributeSet::TextureOn)->Int(), 0u);
        const Pexl_Camera after = pScreen->GetCamera();
        EXPECT_EQ(std::memcmp(&before, &after, sizeof(before)), 0) << "the camera is restored";
        // Either way the plane lands on its object: copied, or blended at
        // alpha 255, a 7-bit weight of 127, over the fill.
        EXPECT_EQ(Pixel32(env.MainPixels(), 64, 20, 10), c.b3D ? BLENDED_RED : RED);
        EXPECT_EQ(Pixel32(env.MainPixels(), 64, 2, 40), FILL);
        pWrap->DeleteBitmapPlane(plane.uiID);
    }
}

TEST_F(BitmapPlanePexlTest, TheCornersGiveTheTextureOriginAndAxes)
{
    // A 100 x 60 plane on a 128 x 64 texture, drawn unturned but scaled (its
    // object grew), so the mapping is written out untouched by a rotation.
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, float>> corners; // corner x setter (0 or 3), value
        float fOriginX;                             // offset x
        float fAxisUX;
    };
    // The origin is counted from the plane's middle, so 100 wide starts at -50. With the left
    // corner at 0.5, half the plane's picture fills 100, the whole is 200 wide: the U axis is 128
    // / 0.5 = 256 and the origin -50 - 0.5 x 200 = -150. Mirrored, the span is -1, giving -128 and
    // 50. A span of zero gives the default mapping.
    const Case cases[] = {
        {"default corners", {}, -50.0f, 128.0f},
        {"left corner at half", {{0, 0.5f}}, -150.0f, 256.0f},
        {"mirrored", {{0, 1.0f}, {3, 0.0f}}, 50.0f, -128.0f},
        {"right corner on the left one", {{3, 0.0f}}, -50.0f, 128.0f},
    };
    MemoryEnv env(ARGB32, 160, 100);
    CGfxWrapPexl* pWrap = Create(env);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlaneOf plane(*pWrap, 0, 0, 100, 60);
        for (const auto& corner : c.corners)
        {
            if (corner.first == 0)
                plane.pPlane->SetTexCoordX0(corner.second);
            else
                plane.pPlane->SetTexCoordX3(corner.second);
        }
        // Growing the object forces the textured path, while the plane stays 100 wide, which is
        // what the expected offsets are computed from.
        plane.object.SetWidth(110);
        plane.object.UpdateGeometry();
        plane.pPlane->DoDraw();
        const float fX = plane.pPlane->GetX();
        const float fY = plane.pPlane->GetY();
        const float fZ = plane.pPlane->GetDistance();
        // Nine attributes in a row: the origin's x, y and z, then the U axis, then the V axis. The
        // origin is the offset moved to the plane's position less 1, and the axes are 1 longer
        // than the texture, so the default case gives 128 + 1 = 129 across and 64 + 1 = 65 down.
        const struct
        {
            Qo_UInt32 uiNumber;
            float fValue;
        } expected[] = {
            {Pexl_AttributeSet::TextureOriginX, c.fOriginX + fX - 1}, {Pexl_AttributeSet::TextureOriginX + 1, -30 + fY - 1},
            {Pexl_AttributeSet::TextureOriginX + 2, fZ},             {Pexl_AttributeSet::TextureOriginX + 3, c.fAxisUX + 1},
            {Pexl_AttributeSet::TextureOriginX + 4, 0},              {Pexl_AttributeSet::TextureOriginX + 5, 0},
            {Pexl_AttributeSet::TextureOriginX + 6, 0},              {Pexl_AttributeSet::TextureOriginX + 7, 64 + 1},
            {Pexl_AttributeSet::TextureAxisVZ, 0},
        };
        for (const auto& attribute : expected)
            EXPECT_FLOAT_EQ(Attribute(*pWrap, attribute.uiNumber)->Float(), attribute.fValue)
                << "attribute " << attribute.uiNumber;
        EXPECT_EQ(Attribute(*pWrap, Pexl_AttributeSet::Texture)->Pointer(), plane.pPlane->GetTexture());
        // The plane is deleted in every pass while its object still exists, since the back end
        // outlives the loop.
        pWrap->DeleteBitmapPlane(plane.uiID);
    }
}

TEST_F(BitmapPlanePexlTest, APlaneWithoutTextureDrawsAndHoldsNothing)
{
    MemoryEnv env(ARGB32, 16, 16);
    CGfxWrapPexl* pWrap = Create(env);
    // A width of 0 leaves the plane without a texture, but it still has an ID and can be
    // activated.
    PlaneOf plane(*pWrap, 2, 2, 0, 10);
    EXPECT_EQ(plane.pPlane->GetTexture(), nullptr);
    EXPECT_TRUE(pWrap->ActivateBitmapPlane(plane.uiID));
    plane.pPlane->Clear(255, 0, 0, 255);
    // Flush reports false, having no texture to work on; the calls around it must simply do
    // nothing.
    EXPECT_FALSE(plane.pPlane->Flush());
    pWrap->DeactivateBitmapPlane();
    // Reading still returns a buffer, with a size of 0, and not a null pointer.
    EXPECT_EQ(pWrap->ReadBitmapPlanePixels(plane.uiID)->uiSize, 0u);
    plane.pPlane->DoDraw();
    // The whole screen of 16 x 16 pixels of 4 bytes is compared with the initial fill, so a stray
    // pixel anywhere fails the test.
    EXPECT_EQ(std::vector<Qo_UByte>(env.MainPixels(), env.MainPixels() + 16 * 16 * 4),
              std::vector<Qo_UByte>(16 * 16 * 4, 0x11));
    EXPECT_TRUE(log.lines.empty());
}

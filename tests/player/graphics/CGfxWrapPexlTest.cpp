/*
 * Exercises the Pexl wrapper from its creation over an environment to the end of a drawing pass:
 * layer screens, colours, shapes, clipping, glyphs, buffer swaps and merging. The wrapper draws
 * straight into pixel memory held by a MemoryEnv, so results can be read without presenting
 * anything. Expected pixels are either worked out by hand or drawn by calling the renderer
 * directly on a ReferenceScreen with the same format, size and background. The registry holds one
 * wrapper at a time, so loops that create one for each case delete it at the end of the pass,
 * while its environment still exists.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageData.h"
#include "CGfxWrapPexl.h"
#include "FilledShape.h"
#include "PexlFormatIDs.h"
#include "PexlWrapFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"
#include "primitives/Pexl_Primitive.h"
#include "primitives/Pexl_Shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Narrows by dropping low bits, not by rounding: (0xF8, 0x80, 0x18) becomes 31, 32 and 3, packed
// as 0xFC03.
Qo_UInt16 Pack565(Qo_UInt32 r, Qo_UInt32 g, Qo_UInt32 b)
{
    return static_cast<Qo_UInt16>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// A window environment with its layers dropped: nothing to make screens for.
class LayerlessEnv : public CGfxEnv
{
public:
    // The layers can only be dropped in the body, after the base constructor has set up its own.
    LayerlessEnv() : CGfxEnv(SURFACE_MEMORY, RGB565, 8, 8, 1, nullptr, false) { m_Layers.clear(); }
};
} // namespace

TEST_F(PexlWrapTest, ColourFormatsMapToPixelTypes)
{
    // Type 0 means that the renderer has no bitmaps for the format. The table also tries direct
    // neighbours of supported values: 0x4000000 to 0x4000003 share type 4, 0x4000004 is type 1 and
    // 0x4000005 has none.
    struct Case
    {
        Qo_UInt32 uiFormat;
        Qo_UInt32 uiType;
    };
    const Case cases[] = {{0x1000002u, 5}, {0x2000000u, 6}, {0x3000000u, 1}, {0x4000004u, 1}, {0x4000000u, 4},
                          {0x4000001u, 4}, {0x4000002u, 4}, {0x4000003u, 4}, {0x1000000u, 0}, {0x2000001u, 0},
                          {0x3000001u, 0}, {0x4000005u, 0}, {0u, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CGfxWrapPexl::PixelTypeOfColorFormat(c.uiFormat), c.uiType) << std::hex << c.uiFormat;
}

TEST_F(PexlWrapTest, CreationMakesAScreenPerLayerOverTheEnvironmentsBuffers)
{
    MemoryEnv env(RGB565, 16, 8);
    env.AddMemoryLayer(3, ARGB32, 10, 6, 2);
    // No renderer bitmaps of this format: the layer keeps no screen.
    env.AddMemoryLayer(4, 0x2000001u, 4, 4, 1);
    env.AddMemoryLayer(5, RGB32, 4, 4, 1);
    CGfxWrapPexl* pWrap = Create(env);
    EXPECT_EQ(ToUtf8(pWrap->GetName()), "Pexl");
    EXPECT_EQ(pWrap->GetImageColorFormat(), 0x2000000u);
    // The initial 78 entries are the IDs -77 to 0.
    EXPECT_EQ(pWrap->GetImageCount(), 78u);
    // Image filtering is on from the start; this is the flag that SetImageFiltering sets and
    // clears.
    EXPECT_EQ(pWrap->GetBlitFlags(), 0x40000u);
    EXPECT_EQ(pWrap->GetPhysicalScreenWidth(), 16u);
    EXPECT_EQ(pWrap->GetPhysicalScreenHeight(), 8u);
    EXPECT_EQ(env.GetGfxWrap(), pWrap);
    // Stops the test on a wrong count, since the loop below indexes four entries. The layer
    // without a screen is counted too.
    ASSERT_EQ(pWrap->GetLayerEntryCount(), 4u);

    struct Expected
    {
        Qo_Int32 iID;
        Qo_UInt32 uiBuffers;
        Qo_UInt32 uiType;
    };
    const Expected expected[] = {{0, 1, 6}, {3, 2, 4}, {4, 1, 0}, {5, 1, 1}};
    for (Qo_UInt32 i = 0; i < 4; ++i)
    {
        // Entries are addressed by position and not by layer ID: entry 1 is layer 3.
        const CGfxWrapPexl::LayerEntry_t& entry = pWrap->GetLayerEntry(i);
        EXPECT_EQ(entry.iLayerID, expected[i].iID) << i;
        EXPECT_EQ(entry.uiBufferCount, expected[i].uiBuffers) << i;
        // The entry still carries its ID and buffer count; only the screen is null, so code
        // walking the entries has to check for that.
        if (expected[i].uiType == 0)
        {
            EXPECT_EQ(entry.pScreen, nullptr);
            continue;
        }
        ASSERT_NE(entry.pScreen, nullptr) << i;
        EXPECT_EQ(entry.pScreen->GetPixelType(), expected[i].uiType) << i;
        Pexl_AttributeSet& attributes = entry.pScreen->GetAttributes();
        EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::DrawFlag)->Int(), 1u) << i;
        EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::LineWidth)->Float(), 1.0f) << i;
        // White is compared through the screen's own conversion, because its packed value depends
        // on the pixel type.
        EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::Color)->Int(), entry.pScreen->ColorFromRGB(255, 255, 255)) << i;
    }
    // The main layer draws straight into the environment's screen, locked.
    Pexl_Screen* pMain = pWrap->GetLayerEntry(0).pScreen;
    EXPECT_EQ(pWrap->GetCurrentScreen(), pMain);
    // The same address means that there is no copy in between: whatever is drawn appears in the
    // environment's memory at once.
    EXPECT_EQ(pMain->GetActiveBuffer()->GetPixels(), env.MainPixels());
    EXPECT_TRUE(pMain->IsLocked());
    // The other layers over their own buffers, in order.
    EXPECT_EQ(pWrap->GetLayerEntry(1).pScreen->GetBuffer(1)->GetPixels(), env.Layer(3)->apBuffers[1]);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PexlWrapTest, ABackEndIsMadeOnlyOnceAndOnlyOverAnEnvironment)
{
    // A null environment is reported through the log and the return value, not by an exception.
    EXPECT_FALSE(CGfxWrapPexl::CreateInstance(nullptr));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ERROR: no valid GfxEnv.\n"}));
    MemoryEnv env(RGB565, 8, 8);
    CGfxWrapPexl* pWrap = Create(env);
    // A valid environment, so the refusal below is due to the wrapper already registered. It must
    // leave both the registry and this environment as they were.
    MemoryEnv other(RGB565, 8, 8);
    EXPECT_FALSE(CGfxWrapPexl::CreateInstance(&other));
    EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetGfxWrap(), pWrap);
    EXPECT_EQ(other.GetGfxWrap(), nullptr);
}

TEST_F(PexlWrapTest, AMainLayerThatCannotBeDrawnFailsTheCreation)
{
    struct Case
    {
        const char* name;
        // Hands out a raw pointer that the loop takes over in a unique_ptr.
        std::function<CGfxEnv*()> make;
        const char* line;
    };
    // Room for 8 x 8 pixels of 2 bytes. The last case's environment points into it, so it is
    // declared outside the loop.
    std::vector<Qo_UByte> block(8 * 8 * 2);
    void* apBuffers[1] = {block.data()};
    const Case cases[] = {
        {"no layers", [] { return new LayerlessEnv(); },
         "ERROR: CGfxWrapPexl::CreateScreen: Could not create screen.\n"},
        {"no buffers", [] { return new CGfxEnv(CGfxEnv::SURFACE_MEMORY, RGB565, 8, 8, 1, nullptr, false); },
         "ERROR: CGfxWrapPexl::CreateScreen: Neither Pexl_DEFAULT_BITMAP_TYPE is defined nor CreateScreen() is "
         "implemented. Screen cannot be created.\n"},
        {"no bitmaps of the format",
         [&] { return new CGfxEnv(CGfxEnv::SURFACE_MEMORY, 0x2000001u, 8, 8, 1, apBuffers, false); },
         "ERROR: CGfxWrapPexlwin::CreateScreen: Could not create Pexl screen.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        std::unique_ptr<CGfxEnv> pEnv(c.make());
        // Unlike a null environment or a second wrapper, a main layer without a usable screen
        // throws.
        EXPECT_THROW(CGfxWrapPexl::CreateInstance(pEnv.get()), CGUIException);
        EXPECT_EQ(log.lines, (std::vector<std::string>{c.line}));
        // The failed creation has to take itself back completely. A wrapper left registered would
        // make the next case return false instead of throwing.
        EXPECT_FALSE(CGUIComponentRegistry::GetInstance()->HasGfxWrap());
        EXPECT_EQ(pEnv->GetGfxWrap(), nullptr);
    }
}

TEST_F(PexlWrapTest, TransparentBlackClearsOnlyScreensWithAlpha)
{
    struct Case
    {
        Qo_UInt32 uiFormat;
        Qo_UInt32 uiBytes;
        bool bCleared;
    };
    // Only the screen with an alpha channel can store transparent black; on the other two the
    // rectangle leaves the background alone.
    const Case cases[] = {{RGB565, 2, false}, {RGB32, 4, false}, {ARGB32, 4, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.uiFormat));
        // Every background byte is 0x11, so the check can go byte by byte whatever the pixel size.
        MemoryEnv env(c.uiFormat, 8, 6, 0x11);
        CGfxWrapPexl* pWrap = Create(env);
        pWrap->SetForegroundColorImpl(0, 0, 0, 0);
        pWrap->FilledRect(CGUIRect(2.0f, 1.0f, 5.0f, 4.0f));
        for (Qo_UInt32 y = 0; y < 6; ++y)
            for (Qo_UInt32 x = 0; x < 8; ++x)
            {
                // Right and bottom edges are exclusive: the rectangle covers columns 2 to 4 and
                // rows 1 to 3.
                const bool bInside = x >= 2 && x < 5 && y >= 1 && y < 4;
                const Qo_UByte* pPixel = env.MainPixels() + (y * 8 + x) * c.uiBytes;
                for (Qo_UInt32 i = 0; i < c.uiBytes; ++i)
                    EXPECT_EQ(pPixel[i], bInside && c.bCleared ? 0 : 0x11) << x << "," << y;
            }
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
}

TEST_F(PexlWrapTest, AnOpaqueRectangleIsFilledWithTheColour)
{
    MemoryEnv env(RGB565, 8, 6, 0);
    CGfxWrapPexl* pWrap = Create(env);
    // The low bits that 5-6-5 drops are zero in all three channels, so the colour survives the
    // narrowing unchanged.
    pWrap->SetForegroundColorImpl(0xF8, 0x80, 0x18, 255);
    // Fractional corners are cut to whole pixels: x 1 to 4, y 2 to 3.
    pWrap->FilledRect(CGUIRect(1.7f, 2.2f, 4.9f, 4.5f));
    for (Qo_UInt32 y = 0; y < 6; ++y)
        for (Qo_UInt32 x = 0; x < 8; ++x)
        {
            // The cut edges 4 and 4 are exclusive, which leaves columns 1 to 3 and rows 2 to 3.
            const bool bInside = x >= 1 && x < 4 && y >= 2 && y < 4;
            EXPECT_EQ(Pixel16(env.MainPixels(), 8, x, y), bInside ? Pack565(0xF8, 0x80, 0x18) : 0) << x << "," << y;
        }
}

TEST_F(PexlWrapTest, ATranslucentRectangleIsAPolygonInTheUndimmedColour)
{
    MemoryEnv env(ARGB32, 12, 10, 0x40);
    CGfxWrapPexl* pWrap = Create(env);
    // Dimmed by this factor, the colour would be 100, 50, 25. The reference uses 200, 100, 50, so
    // the comparison fails if the global alpha reaches a filled rectangle.
    pWrap->m_fCurrentAlphaFactor = 0.5f;
    pWrap->SetForegroundColorImpl(200, 100, 50, 128);
    pWrap->FilledRect(CGUIRect(2.0f, 3.0f, 9.0f, 8.0f));

    ReferenceScreen reference(Pexl_PixelType::ARGB32, 12, 10, 0x40);
    reference.SetColor(128, 200, 100, 50);
    // The corners as x, y pairs, clockwise from the top left. The right and bottom edges go in as
    // they are, without taking off a pixel.
    const float corners[8] = {2, 3, 9, 3, 9, 8, 2, 8};
    reference.screen->Polygon(corners, 4, reference.screen->ColorFromARGB(128, 200, 100, 50), 1);
    EXPECT_EQ(std::vector<Qo_UByte>(env.MainPixels(), env.MainPixels() + 12 * 10 * 4), reference.pixels);
    // Makes sure that something was drawn: two untouched screens would be equal as well.
    EXPECT_NE(Pixel32(env.MainPixels(), 12, 5, 5), 0x40404040u);
}

TEST_F(PexlWrapTest, LinesTakeTheColourDimmedByTheGlobalAlpha)
{
    MemoryEnv env(ARGB32, 16, 12, 0);
    CGfxWrapPexl* pWrap = Create(env);
    pWrap->m_fCurrentAlphaFactor = 0.5f;
    pWrap->SetLineWidth(3.0f);
    // 201 and 51 halve to 100.5 and 25.5. Rounding to the nearest would give 101 and 26 and miss
    // the reference, which expects 100 and 25.
    pWrap->SetForegroundColorImpl(201, 100, 51, 128);
    pWrap->Line(CGUIRect(2.0f, 6.0f, 13.0f, 6.0f));

    ReferenceScreen reference(Pexl_PixelType::ARGB32, 16, 12, 0);
    // The colour attribute stays undimmed here; just the colour passed to the line call is halved.
    reference.SetColor(128, 201, 100, 51);
    reference.screen->GetAttributes().SetFloat(Pexl_AttributeSet::LineWidth, 3.0f);
    const float start[2] = {2, 6};
    const float end[2] = {13, 6};
    // The channels halved and cut to whole numbers, the alpha kept.
    reference.screen->Line(start, end, reference.screen->ColorFromARGB(128, 100, 50, 25), 0x10000, 3.0f, 0.0f);
    EXPECT_EQ(std::vector<Qo_UByte>(env.MainPixels(), env.MainPixels() + 16 * 12 * 4), reference.pixels);
    EXPECT_NE(Pixel32(env.MainPixels(), 16, 7, 6), 0u);
}

TEST_F(PexlWrapTest, NothingButFilledRectanglesIsDrawnInATransparentColour)
{
    MemoryEnv env(RGB32, 10, 10, 0x22);
    CGfxWrapPexl* pWrap = Create(env);
    // Alpha 0 makes each of the six calls below a no-op, filled or outlined. FilledRect is left
    // out because it can clear with this colour on a screen with alpha.
    pWrap->SetForegroundColorImpl(255, 255, 255, 0);
    const float points[6] = {1, 1, 8, 1, 5, 8};
    pWrap->Line(CGUIRect(0, 0, 9, 9));
    pWrap->Rect(CGUIRect(1, 1, 8, 8));
    pWrap->Ellipse(CGUIRect(1, 1, 8, 8), true);
    pWrap->Arc(CGUIRect(1, 1, 8, 8), 0, 90, 0, true);
    pWrap->Ring(CGUIRect(1, 1, 8, 8), 2, 0, 90, 0, true);
    pWrap->Polygon(points, 3, true);
    // 10 x 10 pixels of 4 bytes, compared whole, so a change to the unused top byte would show up
    // too.
    EXPECT_EQ(std::vector<Qo_UByte>(env.MainPixels(), env.MainPixels() + 400), std::vector<Qo_UByte>(400, 0x22));
}

// The renderer's blend of one 5-6-5 pixel towards another: each channel
// widened to 8 bits, moved by floor(difference x w / 256) with the alpha
// raised to an even weight, and narrowed by truncation.
Qo_UInt16 Blend565(Qo_UInt16 uiDestination, Qo_UInt16 uiSource, int iAlpha)
{
    // An odd alpha goes up by one, so 255 weighs 256 and replaces the destination entirely; 128
    // and 64 stay as they are.
    const int w = iAlpha + (iAlpha & 1);
    // The top bits are repeated at the bottom, which takes the largest value, 31 or 63, to exactly
    // 255.
    const auto widen = [](int v, int bits) { return bits == 5 ? (v << 3) | (v >> 2) : (v << 2) | (v >> 4); };
    // The floor matters when the channel gets darker: from 255 to 0 at weight 128 the step is
    // -127.5, taken as -128, which leaves 127. Cutting towards zero would leave 128 and change the
    // packed pixel.
    const auto mix = [w](int d, int s) { return d + static_cast<int>(std::floor((s - d) * w / 256.0)); };
    const int r = mix(widen(uiDestination >> 11, 5), widen(uiSource >> 11, 5));
    const int g = mix(widen(uiDestination >> 5 & 63, 6), widen(uiSource >> 5 & 63, 6));
    const int b = mix(widen(uiDestination & 31, 5), widen(uiSource & 31, 5));
    return static_cast<Qo_UInt16>((r & 0xF8) << 8 | (g & 0xFC) << 3 | b >> 3);
}

TEST_F(PexlWrapTest, AFilledShapeBlendsWithItsFillColoursAlpha)
{
    struct Case
    {
        Qo_UInt32 uiFill;
        // For red at alpha 64 over white, red stays 255 while green and blue move by floor(-63.75)
        // = -64 to 191, which packs to 0xFDF7.
        Qo_UInt16 uiInside;
    };
    // Over white: half black is the half mix, opaque black is black.
    const Case cases[] = {{0x80000000u, Blend565(0xFFFF, 0x0000, 128)},
                          {0x40FF0000u, Blend565(0xFFFF, Pack565(255, 0, 0), 64)},
                          {0xFF000000u, 0x0000}};
    // Checks the helper itself against a value worked out by hand: each channel ends at 127, which
    // narrows to 15, 31 and 15.
    ASSERT_EQ(cases[0].uiInside, 0x7BEF);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.uiFill);
        MemoryEnv env(RGB565, 12, 10, 0xFF);
        // The result is not kept: the shape is handed no wrapper, so its drawing reaches this
        // environment only through the registered one.
        Create(env);
        const std::unique_ptr<CGUIShape> pShape(NewFilledShape(nullptr, 2.0f, 2.0f, 8.0f, 6.0f, c.uiFill));
        pShape->UpdateGeometry();
        pShape->DoDraw();
        // One pixel well inside the shape and one outside it, which must still be white.
        EXPECT_EQ(Pixel16(env.MainPixels(), 12, 5, 4), c.uiInside);
        EXPECT_EQ(Pixel16(env.MainPixels(), 12, 0, 0), 0xFFFF);
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
}

TEST_F(PexlWrapTest, AFilledEllipseOfEqualSidesIsACircle)
{
    struct Case
    {
        CGUIRect box;
        bool bCircle;
    };
    // Sides of 10 and 10.5 still count as equal, while 10 and 12 do not.
    const Case cases[] = {{CGUIRect(2.0f, 2.0f, 12.0f, 12.5f), true}, {CGUIRect(2.0f, 2.0f, 12.0f, 14.0f), false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bCircle ? "circle" : "ellipse");
        MemoryEnv env(RGB32, 16, 16, 0);
        CGfxWrapPexl* pWrap = Create(env);
        pWrap->SetForegroundColorImpl(10, 200, 30, 255);
        pWrap->Ellipse(c.box, true);

        ReferenceScreen reference(Pexl_PixelType::RGB32, 16, 16, 0);
        reference.SetColor(255, 10, 200, 30);
        if (c.bCircle)
        {
            // The centre keeps the fraction of the box: 2 + 10.5 / 2 = 7.25 down, 2 + 10 / 2 = 7
            // across. The radius is half of 10.
            reference.screen->FillCircle(7.0f, 7.25f, 5.0f, reference.screen->ColorFromARGB(255, 10, 200, 30),
                                         0x10001);
        }
        else
        {
            // Here the far edges are inclusive: the box ends at 12 and 14, so the arc's rectangle
            // ends at 11 and 13.
            const float rect[4] = {2.0f, 2.0f, 11.0f, 13.0f};
            std::unique_ptr<Pexl_Primitive> pEllipse(
                Pexl_BuildArc(reference.screen, rect, 2, 64, 0.0f, 360.0f, 0.0f, nullptr));
            reference.screen->DrawPrimitive(pEllipse.get(), 0x10005);
        }
        EXPECT_EQ(std::vector<Qo_UByte>(env.MainPixels(), env.MainPixels() + 16 * 16 * 4), reference.pixels);
        EXPECT_NE(Pixel32(env.MainPixels(), 16, 7, 7) & 0xFFFFFFu, 0u);
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
}

TEST_F(PexlWrapTest, TheClipIsCutToTheScreenAndAnEmptyOneLetsNothingThrough)
{
    struct Case
    {
        const char* name;
        CGUIRect clip;
        float fOriginX;
        float fOriginY;
        // Inclusive on all sides, whereas the clip passed in ends before its right and bottom
        // edges. The fractional case runs from 1.5 to 4.2, cut to 1 and 4, and so ends at 3.
        Pexl_ClipRectangle expected;
        bool bDraws;
    };
    const Case cases[] = {
        {"inside", CGUIRect(2, 3, 6, 7), 0, 0, {2, 3, 5, 6}, true},
        {"beyond the edges", CGUIRect(-5, -5, 30, 30), 0, 0, {0, 0, 9, 7}, true},
        {"moved by the origin", CGUIRect(0, 0, 4, 4), 2, 3, {2, 3, 5, 6}, true},
        {"fractional", CGUIRect(1.5f, 1.9f, 4.2f, 3.99f), 0, 0, {1, 1, 3, 2}, true},
        {"left of the screen", CGUIRect(-20, 2, -10, 6), 0, 0, {0, 0, 0, 0}, false},
        {"thinner than a pixel", CGUIRect(3, 3, 3.5f, 6), 0, 0, {0, 0, 0, 0}, false},
        // Outside the refresh area the stored clip is not valid.
        {"outside the refresh area", CGUIRect(20, 20, 30, 30), 0, 0, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MemoryEnv env(RGB565, 10, 8, 0);
        CGfxWrapPexl* pWrap = Create(env);
        pWrap->SetOrigin(c.fOriginX, c.fOriginY);
        pWrap->SetCliprect(c.clip);
        // Read before the origin changes again below, so the values are those that SetCliprect
        // left.
        const Pexl_ClipRectangle& clip = pWrap->GetCurrentScreen()->GetClipRectangle();
        EXPECT_EQ(clip.x1, c.expected.x1);
        EXPECT_EQ(clip.y1, c.expected.y1);
        EXPECT_EQ(clip.x2, c.expected.x2);
        EXPECT_EQ(clip.y2, c.expected.y2);
        // Back to zero so that the rectangle covers the whole 10 x 8 screen; with the case's
        // origin it would be shifted.
        pWrap->SetOrigin(0, 0);
        pWrap->SetForegroundColorImpl(255, 255, 255, 255);
        pWrap->FilledRect(CGUIRect(0, 0, 10, 8));
        // Pixel (0, 0) is inside the inclusive clip (0, 0, 0, 0), but an
        // empty clip draws nothing at all.
        const std::vector<Qo_UByte> pixels(env.MainPixels(), env.MainPixels() + 160);
        // 10 x 8 pixels of 2 bytes. This tells only whether anything was drawn at all; the exact
        // area is covered by the checks on the clip rectangle.
        EXPECT_EQ(pixels == std::vector<Qo_UByte>(160, 0), !c.bDraws);
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
}

TEST_F(PexlWrapTest, TheFirstAndMiddleAreasOfAPassChangeNothing)
{
    MemoryEnv env(RGB565, 8, 8, 0);
    // Two buffers, so that a swap made too early would show in the active index.
    env.AddMemoryLayer(2, RGB565, 4, 4, 2, 0);
    CGfxWrapPexl* pWrap = Create(env);
    pWrap->ActivateLayer(2);
    pWrap->SetForegroundColorImpl(255, 0, 0, 255);
    pWrap->FilledRect(CGUIRect(0, 0, 4, 4));
    // Taken after drawing into layer 2 but before any presenting, so an early merge into the main
    // layer would be noticed.
    const std::vector<Qo_UByte> main(env.MainPixels(), env.MainPixels() + 128);
    // Positions 1 and 2 leave the pass open; the other tests end theirs with 0 or 3.
    for (int iPosition : {1, 2})
    {
        pWrap->PresentArea(iPosition);
        EXPECT_EQ(pWrap->GetLayerEntry(1).pScreen->GetActiveIndex(), 0u) << iPosition;
        EXPECT_TRUE(env.handedOver.empty()) << iPosition;
        EXPECT_EQ(std::vector<Qo_UByte>(env.MainPixels(), env.MainPixels() + 128), main) << iPosition;
    }
    // Without a valid refresh area there is no frame to end either.
    pWrap->SetRefreshArea(0, 0, 0, 0);
    pWrap->PresentArea(0);
    EXPECT_TRUE(env.handedOver.empty());
}

TEST_F(PexlWrapTest, TheEndOfAPassSwapsHandsOverAndStartsFromTheImageOnShow)
{
    struct Case
    {
        bool bKeepBuffers;
        bool bCopiedBack;
    };
    // With the buffers kept, the next one is left with its old content; otherwise the image just
    // shown is copied into it, so that partial redraws can build on it.
    const Case cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bKeepBuffers ? "keeping the buffers" : "copying back");
        MemoryEnv env(RGB565, 8, 8, 0);
        env.AddMemoryLayer(2, RGB565, 4, 4, 2, 0);
        // Merging is off, so the main layer plays no part in what is checked here.
        env.SetMergeLayers(false);
        env.SetKeepBuffers(c.bKeepBuffers);
        CGfxWrapPexl* pWrap = Create(env);
        pWrap->ActivateLayer(2);
        pWrap->SetForegroundColorImpl(255, 0, 0, 255);
        pWrap->FilledRect(CGUIRect(0, 0, 4, 4));
        pWrap->PresentArea(0);

        // The layer starts drawing in its first buffer; after the swap that one is on show and the
        // second is drawn next.
        std::vector<Qo_UByte>& drawn = *env.layerPixels[0];
        std::vector<Qo_UByte>& next = *env.layerPixels[1];
        EXPECT_EQ(Pixel16(drawn.data(), 4, 1, 1), Pack565(255, 0, 0));
        EXPECT_EQ(Pixel16(next.data(), 4, 1, 1), c.bCopiedBack ? Pack565(255, 0, 0) : 0);
        const Pexl_Screen* pLayer = pWrap->GetLayerEntry(1).pScreen;
        EXPECT_EQ(pLayer->GetActiveIndex(), 1u);
        EXPECT_EQ(pLayer->GetDisplayedIndex(), 0u);
        // The newly active buffer has to be locked again, ready for the next drawing calls.
        EXPECT_TRUE(pLayer->IsLocked());
        // Each layer is handed over with the image on show first, then the
        // buffer drawn next; the single-buffered main layer with its one
        // buffer twice.
        ASSERT_EQ(env.handedOver.size(), 2u);
        EXPECT_EQ(env.handedOver[0].uiLayerID, 0u);
        EXPECT_EQ(env.handedOver[0].pFront, env.MainPixels());
        EXPECT_EQ(env.handedOver[0].pBack, env.MainPixels());
        EXPECT_EQ(env.handedOver[1].uiLayerID, 2u);
        EXPECT_EQ(env.handedOver[1].pFront, drawn.data());
        EXPECT_EQ(env.handedOver[1].pBack, next.data());
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
}

TEST_F(PexlWrapTest, VisibleLayersAreMergedIntoTheMainLayer)
{
    struct Case
    {
        const char* name;
        bool bMerge;
        bool bVisible;
        Qo_UByte ubOpacity;
        bool bMerged;
    };
    // The last three cases each differ from the first in a single condition, which shows that any
    // one of them is enough to keep the layer out.
    const Case cases[] = {
        {"merged", true, true, 255, true},
        {"merging off", false, true, 255, false},
        {"hidden", true, false, 255, false},
        {"no opacity", true, true, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MemoryEnv env(RGB565, 8, 8, 0);
        env.AddMemoryLayer(2, RGB565, 4, 4, 1, 0);
        LayerInfo_t* pLayer = env.Layer(2);
        // Sets the part that the expectation below asks InShownPartOfLayer about; the two helpers
        // have to agree.
        ShowPartOfLayer(*pLayer);
        pLayer->bVisible = c.bVisible;
        env.SetMergeLayers(c.bMerge);
        env.SetLayerAlpha(c.ubOpacity);
        CGfxWrapPexl* pWrap = Create(env);
        pWrap->ActivateLayer(2);
        pWrap->SetForegroundColorImpl(0, 255, 0, 255);
        // Fills the whole layer, so green outside the shown part would mean that the merge ignored
        // the layer's rectangles.
        pWrap->FilledRect(CGUIRect(0, 0, 4, 4));
        pWrap->PresentArea(3);
        for (Qo_UInt32 y = 0; y < 8; ++y)
            for (Qo_UInt32 x = 0; x < 8; ++x)
                EXPECT_EQ(Pixel16(env.MainPixels(), 8, x, y),
                          InShownPartOfLayer(x, y) && c.bMerged ? Pack565(0, 255, 0) : 0)
                    << x << "," << y;
        CGUIComponentRegistry::GetInstance()->DeleteGfxWrap();
    }
}

TEST_F(PexlWrapTest, LayersAreActivatedOnlyWhenTheyHaveAScreen)
{
    MemoryEnv env(RGB565, 8, 8, 0);
    env.AddMemoryLayer(2, RGB565, 4, 4, 1);
    env.AddMemoryLayer(3, 0x2000001u, 4, 4, 1);
    CGfxWrapPexl* pWrap = Create(env);
    Pexl_Bitmap* pMain = pWrap->GetCurrentScreen();
    struct Step
    {
        Qo_UInt32 uiLayerID;
        Pexl_Bitmap* pExpected;
    };
    // The order matters. Layer 2 comes first, so that the unknown ID 9 and the layer 3 without a
    // screen can be seen to keep the current screen instead of falling back to the main one.
    const Step steps[] = {{2, pWrap->GetLayerEntry(1).pScreen}, {9, pWrap->GetLayerEntry(1).pScreen},
                          {3, pWrap->GetLayerEntry(1).pScreen}, {0, pMain}};
    for (const Step& step : steps)
    {
        pWrap->ActivateLayer(step.uiLayerID);
        EXPECT_EQ(pWrap->GetCurrentScreen(), step.pExpected) << step.uiLayerID;
    }
}

TEST_F(PexlWrapTest, TheDrawingStateReachesEveryLayerScreen)
{
    MemoryEnv env(RGB565, 8, 8, 0);
    env.AddMemoryLayer(2, ARGB32, 4, 4, 1);
    // This layer has no screen, so the setters below also have to get past a null one.
    env.AddMemoryLayer(3, 0x2000001u, 4, 4, 1);
    CGfxWrapPexl* pWrap = Create(env);
    pWrap->SetForegroundColorImpl(10, 20, 30, 40);
    // Packed as alpha, red, green, blue: 40, 10, 20, 30 are 28, 0A, 14, 1E in hex.
    EXPECT_EQ(pWrap->GetForegroundColor(), 0x280A141Eu);
    // The setter returns the width it replaces, here the initial 1.
    EXPECT_EQ(pWrap->SetLineWidth(2.5f), 1.0f);
    pWrap->SetRenderOption(false);
    // Only the two entries with a screen; entry 2 would give a null pointer.
    for (Qo_UInt32 i : {0u, 1u})
    {
        Pexl_Screen* pScreen = pWrap->GetLayerEntry(i).pScreen;
        Pexl_AttributeSet& attributes = pScreen->GetAttributes();
        // The layers differ in pixel type, so the expected value is converted by each screen
        // itself.
        EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::Color)->Int(), pScreen->ColorFromARGB(40, 10, 20, 30)) << i;
        EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::Alpha)->Int(), 40u) << i;
        EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::AlphaEnabled)->Int(), 1u) << i;
        EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::LineWidth)->Float(), 2.5f) << i;
        EXPECT_EQ(attributes.Cell(Pexl_AttributeSet::DrawFlag)->Int(), 0u) << i;
    }
    // An opaque colour must switch blending off again on a layer that is not the current one.
    pWrap->SetForegroundColorImpl(10, 20, 30, 255);
    EXPECT_EQ(pWrap->GetLayerEntry(1).pScreen->GetAttributes().Cell(Pexl_AttributeSet::AlphaEnabled)->Int(), 0u);
    EXPECT_EQ(pWrap->GetLineWidth(), 2.5f);
    pWrap->SetImageFiltering(false);
    EXPECT_EQ(pWrap->GetBlitFlags(), 0u);
    pWrap->SetImageFiltering(true);
    EXPECT_EQ(pWrap->GetBlitFlags(), 0x40000u);
}

TEST_F(PexlWrapTest, AGlyphIsItsCoverageInTheForegroundColour)
{
    MemoryEnv env(RGB32, 8, 4, 0);
    CGfxWrapPexl* pWrap = Create(env);
    pWrap->SetForegroundColorImpl(0xFF, 0x20, 0x10, 255);
    CGUIImageData glyph;
    glyph.SetWidth(3);
    glyph.SetHeight(2);
    // Read row by row at width 3: the top row is on, off, on and the bottom row off, on, off.
    Qo_UByte coverage[6] = {255, 0, 255, 0, 255, 0};
    glyph.SetData(coverage);
    // The coverage is an array on the stack, so the glyph must not free it.
    glyph.SetDataNotOwned(1);
    pWrap->DrawGlyph(glyph, 2.9f, 1.0f);
    const Qo_UInt32 uiRed = 0xFF2010u;
    struct Case
    {
        Qo_UInt32 x;
        Qo_UInt32 y;
        Qo_UInt32 color;
    };
    // 2.9 is cut to 2, so the glyph covers columns 2 to 4 and rows 1 to 2. Full coverage gives the
    // exact colour and zero leaves black; (5, 1) lies just right of the glyph.
    const Case cases[] = {{2, 1, uiRed}, {3, 1, 0}, {4, 1, uiRed}, {2, 2, 0}, {3, 2, uiRed}, {4, 2, 0}, {5, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Pixel32(env.MainPixels(), 8, c.x, c.y) & 0xFFFFFFu, c.color) << c.x << "," << c.y;
}

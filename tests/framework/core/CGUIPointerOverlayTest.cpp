/*
 * Checks the software mouse pointer: which screen areas it invalidates when it moves and what it
 * draws with and without a cursor image. Mouse events go through the registry's event handler,
 * Update takes over the new position and invalidates areas, and Draw paints at that position. A
 * recording back end collects areas and calls, and the tests clear it between steps to look at one
 * step alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIMouseEvent.h"
#include "CGUIPointerOverlay.h"
#include "RecordingGfxWrap.h"

namespace
{

class PointerOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        m_pGfx = new RecordingGfxWrap();
        pRegistry->SetGfxWrap(m_pGfx);
        // The event handler is renewed before the root is built, so no state of an earlier test's
        // pointer remains.
        pRegistry->DeleteEventHandler();
        m_pRoot = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
    }

    void TearDown() override
    {
        // The root goes first, while the event handler and back end it may still use exist. The
        // back end belongs to the registry, which deletes it, so m_pGfx is a plain pointer.
        m_pRoot.reset();
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->DeleteEventHandler();
        pRegistry->DeleteGfxWrap();
    }

    // Only delivers the event; the tests call Update afterwards to make the overlay follow.
    void MoveMouse(int x, int y)
    {
        CGUIMouseEvent event(CGUIEvent::MOUSE_MOVE, 0, x, y, false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
    }

    RecordingGfxWrap* m_pGfx = nullptr;
    std::unique_ptr<CGUI> m_pRoot;
};

TEST_F(PointerOverlayTest, AMoveInvalidatesTheOldAndTheNewArea)
{
    CGUIPointerOverlay overlay;
    MoveMouse(10, 10);
    overlay.Update();
    // Discards the areas of the first placement at 10,10.
    m_pGfx->ClearInvalidatedAreas();

    overlay.Update();
    EXPECT_TRUE(m_pGfx->Areas().empty()) << "no move, no invalidation";

    // The two areas of a short move overlap and merge into one.
    MoveMouse(20, 20);
    overlay.Update();
    // An area reaches 17 px right and down from the pointer: 10,10,27,27 and 20,20,37,37 overlap,
    // and their union is 10,10,37,37.
    EXPECT_EQ(m_pGfx->Areas(), (std::vector<std::string>{"10,10,37,37"}));
    EXPECT_TRUE(overlay.GetX() == 20 && overlay.GetY() == 20);

    m_pGfx->ClearInvalidatedAreas();
    MoveMouse(100, 100);
    overlay.Update();
    // These two areas are too far apart to merge, so the old one is listed first and the new one
    // second.
    EXPECT_EQ(m_pGfx->Areas(), (std::vector<std::string>{"20,20,37,37", "100,100,117,117"}));
}

TEST_F(PointerOverlayTest, WithoutTheCursorImageAnArrowOfEightLinesIsDrawn)
{
    CGUIPointerOverlay overlay;
    MoveMouse(100, 50);
    overlay.Update();
    m_pGfx->calls.clear();
    EXPECT_TRUE(overlay.Draw());
    // With the pointer at 100,50 the tip lies one pixel in, at 101,51. Six lines fill the arrow,
    // and the last two draw its edges over them, which is why the first line appears again as the
    // seventh.
    const std::vector<std::string> expected = {
        "Line 101,51,101,65", "Line 102,52,102,64", "Line 103,53,103,63", "Line 101,52,109,60",
        "Line 101,53,108,60", "Line 101,54,107,60", "Line 101,51,101,65", "Line 101,51,110,60",
    };
    EXPECT_EQ(m_pGfx->CallsOf("Line"), expected);
    EXPECT_EQ(m_pGfx->GetForegroundColor(), 0xFF000000u) << "the outline is black and stays set";
    EXPECT_EQ(m_pGfx->GetLineWidth(), 1.0f);
}

TEST_F(PointerOverlayTest, TheLoadedCursorImageIsBlittedAtThePointer)
{
    // The image has to be known to the back end before the overlay is created and drawn.
    m_pGfx->AddImage(CGUIPointerOverlay::DEFAULT_IMAGE, 16, 16);
    CGUIPointerOverlay overlay;
    MoveMouse(30, 40);
    overlay.Update();
    m_pGfx->calls.clear();
    EXPECT_TRUE(overlay.Draw());
    EXPECT_TRUE(m_pGfx->CallsOf("Line").empty());
    const std::vector<std::string> blits = m_pGfx->CallsOf("Blit");
    // Guards the access to blits[0] below.
    ASSERT_EQ(blits.size(), 1u);
    // A test for the start of the string: the full 16 x 16 image goes to 30,40 without the
    // one-pixel offset of the arrow. The values after that are left open.
    EXPECT_EQ(blits[0].rfind("Blit -48,0,0,16,16,30,40,", 0), 0u) << blits[0];
}

} // namespace

#include "AnimationChainControl.h"
#include "AnimationChainModifier.h"
#include "AnimationIDManager.h"
#include "AnimationModifier.h"
#include "AnimationTimelineRow.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationMove.h"
#include "CGUIBaseTextField.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIImage.h"
#include "CGUIMouseEvent.h"
#include "CGUITableView.h"
#include "CGUITimer.h"
#include "FixedWidthFntWrap.h"
#include "NewProjectEditorTest.h"
#include "ObjectIDManager.h"
#include "PlaneNotingGfxWrap.h"
#include "TimelineRange.h"
#include "ToolTip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tool_tip_editor_test
{

// The editor with the project "List", whose dialog previews the planes note
// when drawn, and texts that a fixed-width font measures (2 pixels a
// character, so that the names fit the narrow dialog list).
class ToolTipEditorTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        m_pGfx = new PlaneNotingGfxWrap();
        StartEditor(m_pGfx);
        m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        m_pFont = std::make_unique<FixedWidthFntWrap>(2.0f, 20.0f);
    }
    void TearDown() override
    {
        m_pGui.reset();
        m_pFont.reset();
        CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pNullFont);
        NewProjectEditorTest::TearDown();
    }

    qev::ToolTip& Tip() { return *m_pGui->GetToolTip(); }
    // The pointer rests on the point for the delay, as the application
    // tells the tool tip.
    void RestAt(float fX, float fY)
    {
        m_pGui->RunOnce();
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>(fX), static_cast<int>(fY), false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
        Tip().SetHoveredObject(nullptr);
        m_pEditor->Clock().Advance(1000);
        CGUIComponentRegistry::GetInstance()->GetTimer()->Process();
    }
    // Onto another object, which hides the tool tip.
    void LeaveFor(CGUIObject* pOther) { Tip().SetHoveredObject(pOther); }
    CGUIObject* UnderPointer() { return CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetObjectUnderPointer(); }
    std::string Shown() { return Tip().IsInvisible() ? std::string("<hidden>") : ToUtf8(Tip().GetShownText()); }
    static std::string SizeOf(const CGUIObject& object)
    {
        return RecordingGfxWrap::Join({object.GetWidth(), object.GetHeight()});
    }

    PlaneNotingGfxWrap* m_pGfx = nullptr;
    CFntWrap* m_pNullFont = nullptr;
    std::unique_ptr<FixedWidthFntWrap> m_pFont;
};

TEST_F(ToolTipEditorTest, ANameInTheDialogListPreviewsItsDialogEveryTime)
{
    AddDialogs({"Tall"}, 240.0f, 320.0f);
    AddDialogs({"Wide"}, 320.0f, 240.0f);
    CGUIObject* pWindow = Find(qev::ToolTip::DIALOG_LIST_WINDOW_ID);
    ASSERT_NE(pWindow, nullptr);
    pWindow->SetInvisible(false);
    auto* pNames = dynamic_cast<CGUITableView*>(Find(377));
    ASSERT_NE(pNames, nullptr);

    struct Case
    {
        const char* name;
        Qo_UInt32 row;
        std::string expected;
        std::string previewSize;
        std::string ownSize;
    };
    // The list is sorted by name. Each dialog is shown twice: the second
    // tool tip must find the preview as large as the dialog again.
    const Case cases[] = {
        {"tall, first", 0, "Tall\nSize: 240x320", "120,160", "240,320"},
        {"tall, again", 0, "Tall\nSize: 240x320", "120,160", "240,320"},
        {"wide, first", 1, "Wide\nSize: 320x240", "160,120", "320,240"},
        {"wide, again", 1, "Wide\nSize: 320x240", "160,120", "320,240"},
    };
    for (const Case& c : cases)
    {
        m_pGui->RunOnce();
        const CGUIRect cell = pNames->GetCellRect(CGUIViewIndex(1, c.row));
        const CGUICompositeObject* pBody = pNames->GetBody();
        // The tool tip shown before may be drawn once more while the
        // pointer is still on its way; only the new showing counts.
        m_pGui->RunOnce();
        m_pGfx->calls.clear();
        RestAt(pBody->GetCurrentAbsXPos() + cell.x1 + 2.0f, pBody->GetCurrentAbsYPos() + cell.y1 + 2.0f);
        ASSERT_NE(dynamic_cast<CGUIBaseTextField*>(UnderPointer()), nullptr) << c.name;
        EXPECT_EQ(Shown(), c.expected) << c.name;
        EXPECT_EQ(m_pGfx->CallsOf("PlaneColor"), std::vector<std::string>{"PlaneColor 255,255,255,255"}) << c.name;
        for (const CGUIImage* pImage : {Tip().GetPreviewImage(), Tip().GetAlphaBackground()})
        {
            EXPECT_FALSE(pImage->IsInvisible()) << c.name;
            EXPECT_EQ(SizeOf(*pImage), c.previewSize) << c.name;
        }

        // Opaque, drawn over the preview image at the scaled size, and then
        // as large as it was rendered again.
        const Qo_UInt32 uiPlane = Tip().GetDialogPreviewPlane();
        ASSERT_NE(uiPlane, 0u) << c.name;
        m_pGfx->calls.clear();
        EXPECT_FALSE(Tip().DoPostDraw()) << c.name;
        const CGUIImage* pPreview = Tip().GetPreviewImage();
        EXPECT_EQ(m_pGfx->CallsOf("PlaneDraw"),
                  std::vector<std::string>{"PlaneDraw " + RecordingGfxWrap::Join({pPreview->GetAbsXPos(),
                                                                                  pPreview->GetAbsYPos()}) +
                                           "," + c.previewSize})
            << c.name;
        const CGUIBitmapPlane* pPlane = m_pGfx->GetBitmapPlane(uiPlane);
        EXPECT_EQ(RecordingGfxWrap::Join({pPlane->GetWidth(), pPlane->GetHeight()}), c.ownSize) << c.name;
        LeaveFor(pWindow);
        ASSERT_EQ(Shown(), "<hidden>") << c.name;
    }
}

// A chain "ANI_INTRO" and an animation that moves object 905 ("OBJ_BALL")
// from (10, 20) to (30, 40) in 1500 ms, linear on x and in sine on y.
class ToolTipAnimationTest : public ToolTipEditorTest
{
protected:
    void SetUp() override
    {
        ToolTipEditorTest::SetUp();
        Workspace().GetObjectIDM()->AddObjectID(Qo_String("OBJ_BALL"), 905, true);
        auto* pMove = new CGUIAnimationMove(nullptr, 1, 2, 10.0f, 20.0f, 30.0f, 40.0f, 1500, false, 0);
        pMove->SetAnimatedObjectID(905);
        m_pModifier = std::make_unique<qev::AnimationModifier>(nullptr);
        m_pModifier->SetAnimationID(pMove->GetAnimationID());
        ASSERT_TRUE(m_pModifier->SetStartAndFinishTime(500, 2000));
        m_pUnbound = std::make_unique<qev::AnimationModifier>(nullptr);

        auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
        m_pChain = new qev::AnimationChainModifier(pChain->GetChainID());
        m_pChain->SetAnimationChain(pChain);
        Workspace().GetAnimationIDM()->AddAnimationChain(m_pChain, Qo_String("INTRO"));
        ASSERT_TRUE(Workspace().GetAnimationIDM()->RenameID(pChain->GetChainID(), Qo_String("ANI_INTRO")));

        // Above every window of the editor.
        m_pArea = new CGUICompositeObject(m_pGui.get(), 0.0f, 0.0f, 800.0f, 600.0f, 0);
    }
    void TearDown() override
    {
        delete m_pArea;
        m_pUnbound.reset();
        m_pModifier.reset();
        ToolTipEditorTest::TearDown();
    }

    // Declared before the modifiers and the rows: it outlives them.
    qev::TimelineRange m_Range;
    std::unique_ptr<qev::AnimationModifier> m_pModifier;
    std::unique_ptr<qev::AnimationModifier> m_pUnbound;
    // Owned by the animation ID manager.
    qev::AnimationChainModifier* m_pChain = nullptr;
    CGUICompositeObject* m_pArea = nullptr;
};

TEST_F(ToolTipAnimationTest, ATimelineRowDescribesItsAnimation)
{
    new qev::AnimationTimelineRow(m_pModifier.get(), &m_Range, m_pArea, 0.0f, 0.0f, 800.0f, 50.0f, 0);
    new qev::AnimationTimelineRow(m_pUnbound.get(), &m_Range, m_pArea, 0.0f, 100.0f, 800.0f, 50.0f, 0);
    new qev::AnimationTimelineRow(nullptr, &m_Range, m_pArea, 0.0f, 200.0f, 800.0f, 50.0f, 0);
    // The text is the bar's: a row whose bar went says nothing.
    auto* pWithoutBar =
        new qev::AnimationTimelineRow(m_pModifier.get(), &m_Range, m_pArea, 0.0f, 300.0f, 800.0f, 50.0f, 0);
    static_cast<qev::AnimationModifierObserver*>(pWithoutBar)->OnAnimationRemoved(m_pModifier.get());
    struct Case
    {
        const char* name;
        float fY;
        std::string expected;
    };
    const Case cases[] = {
        {"bound animation", 20.0f,
         "Duration: 1500ms\nAnimatedObject: OBJ_BALL\nX-Position: EASE_LINEAR (10.000000, 30.000000)\n"
         "Y-Position: EASE_IN_SINE (20.000000, 40.000000)"},
        {"animation not found", 120.0f, "<hidden>"},
        {"no animation", 220.0f, "<hidden>"},
        {"bar removed", 320.0f, "<hidden>"},
    };
    for (const Case& c : cases)
    {
        RestAt(400.0f, c.fY);
        EXPECT_EQ(Shown(), c.expected) << c.name;
        LeaveFor(m_pArea);
    }
}

TEST_F(ToolTipAnimationTest, AChainRowShowsItsNameWhenTheNameIsCutOff)
{
    // The name field of a row W wide is W - 74 wide: 126 pixels, room for
    // the name's 18; 6 pixels, too few.
    auto* pWide = new qev::AnimationChainControl(nullptr, m_pChain, m_pArea, 0.0f, 0.0f, 200.0f, 50.0f, 0);
    auto* pNarrow = new qev::AnimationChainControl(nullptr, m_pChain, m_pArea, 0.0f, 100.0f, 80.0f, 50.0f, 0);
    struct Case
    {
        const char* name;
        float fX;
        float fY;
        const CGUIObject* pUnder;
        std::string expected;
    };
    const Case cases[] = {
        {"beside the name that fits", 10.0f, 20.0f, pWide, "<hidden>"},
        {"beside the cut name", 10.0f, 120.0f, pNarrow, "ANI_INTRO"},
        {"on the cut name", 30.0f, 110.0f, pNarrow->GetNameField(), "ANI_INTRO"},
    };
    for (const Case& c : cases)
    {
        RestAt(c.fX, c.fY);
        EXPECT_EQ(UnderPointer(), c.pUnder) << c.name;
        EXPECT_EQ(Shown(), c.expected) << c.name;
        LeaveFor(m_pArea);
    }
}

} // namespace tool_tip_editor_test

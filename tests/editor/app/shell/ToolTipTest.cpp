/*
 * Checks when the tool tip appears and hides, whose text it shows and how large it and its
 * previews become. A mouse move tells the event handler what lies under the pointer,
 * SetHoveredObject passes that on to the tool tip and starts the delay, and the timer shows the
 * text once the clock has moved far enough. Most tests are therefore a chain of moves and clock
 * steps whose order matters. Registered texts are kept per object ID outside any fixture, so each
 * test that registers one sets it back to 0. The last two tests call static functions and need no
 * GUI.
 */
#include "ToolTip.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIBaseTextField.h"
#include "CGUILocalisationHandler.h"
#include "CGUIMouseEvent.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "FixedWidthFntWrap.h"
#include "HeadlessEditorTestSupport.h"
#include "LogCapture.h"
#include "SelectionPane.h"
#include "UserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// The tool tip over an application object whose texts a fixed-width font
// measures (10 pixels a character, 20 a line).
class ToolTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pEditor = std::make_unique<HeadlessEditor>();
        // Has to be read before the fixed-width font is made, as it is what TearDown puts back.
        m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        m_pFont = std::make_unique<FixedWidthFntWrap>();
        m_pGui = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1);
        // The two objects cover 10 to 30 and 100 to 120 in x, and 10 to 30 in y. So 15, 15 is on
        // the first, 105, 15 on the second, and 300, 100 on neither. They and the tool tip are
        // children of the GUI, and the fixture does not delete them itself.
        m_pObject = new CGUIObject(m_pGui.get(), 10, 10, 20, 20, 42);
        m_pOther = new CGUIObject(m_pGui.get(), 100, 10, 20, 20, 43);
        m_pToolTip = new qev::ToolTip(m_pGui.get(), 0, 0, 60, 22);
    }
    void TearDown() override
    {
        // The GUI goes before the font and the editor that it works with.
        m_pGui.reset();
        m_pFont.reset();
        CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pNullFont);
        m_pEditor.reset();
    }

    void PointAt(int iX, int iY)
    {
        // The turn comes first, so that the objects are laid out when the handler looks for the
        // one under the point. The tool tip is not told of the move, which the caller has to bring
        // about.
        m_pGui->RunOnce();
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, iX, iY, false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    CFntWrap* m_pNullFont = nullptr;
    std::unique_ptr<FixedWidthFntWrap> m_pFont;
    std::unique_ptr<CGUI> m_pGui;
    CGUIObject* m_pObject = nullptr;
    CGUIObject* m_pOther = nullptr;
    qev::ToolTip* m_pToolTip = nullptr;
};

TEST_F(ToolTipTest, StartsHiddenWithItsOwnObjectID)
{
    EXPECT_EQ(m_pToolTip->GetObjectID(), 867);
    EXPECT_TRUE(m_pToolTip->IsInvisible());
    // The tests below that advance the clock by 1000 rely on this default.
    EXPECT_EQ(m_pToolTip->GetDelay(), 1000u);
    EXPECT_EQ(m_pToolTip->GetHoveredObject(), nullptr);
}

TEST_F(ToolTipTest, FollowsTheHoveredObject)
{
    PointAt(15, 15);
    // The delay is stored and the tool tip takes the object under the pointer.
    m_pToolTip->SetDelay(250);
    EXPECT_EQ(m_pToolTip->GetDelay(), 250u);
    EXPECT_EQ(m_pToolTip->GetHoveredObject(), m_pObject);
    EXPECT_EQ(m_pToolTip->GetHoveredObjectID(), 42);

    struct Case
    {
        const char* name;
        CGUIObject* pGiven;
        CGUIObject* pExpected;
    };
    // The cases build on each other: the second expects the object that the first has set, and the
    // third falls back to the first object because the pointer still rests at 15, 15.
    const Case cases[] = {
        {"another object", m_pOther, m_pOther},
        {"itself is ignored", m_pToolTip, m_pOther},
        {"null stands for the object under the pointer", nullptr, m_pObject},
    };
    for (const Case& c : cases)
    {
        m_pToolTip->SetHoveredObject(c.pGiven);
        EXPECT_EQ(m_pToolTip->GetHoveredObject(), c.pExpected) << c.name;
        EXPECT_TRUE(m_pToolTip->IsInvisible()) << c.name;
    }

    m_pToolTip->ForgetObject(m_pOther);
    EXPECT_EQ(m_pToolTip->GetHoveredObject(), m_pObject) << "only the hovered object is forgotten";
    m_pToolTip->ForgetObject(m_pObject);
    // Only the pointer to the object is dropped. The ID stays 42, so code that reads the ID must
    // not take it as proof that the object still exists.
    EXPECT_EQ(m_pToolTip->GetHoveredObject(), nullptr);
    EXPECT_EQ(m_pToolTip->GetHoveredObjectID(), 42);
}

// Registered texts for both objects; the test clock drives the delay.
class ToolTipShowTest : public ToolTipTest
{
protected:
    void SetUp() override
    {
        ToolTipTest::SetUp();
        // A turn before any timer client exists, so that its wait moves the
        // clock without consequence.
        m_pGui->RunOnce();
        CGUILocalisationHandler* pTexts = CGUIComponentRegistry::GetInstance()->GetLocalisationHandler();
        TEXT_A = pTexts->AddDynamicText(Qo_String("Forty-two"));
        TEXT_B = pTexts->AddDynamicText(Qo_String("Another one"));
        qev::ToolTip::RegisterToolTip(42, TEXT_A);
        qev::ToolTip::RegisterToolTip(43, TEXT_B);
    }
    void TearDown() override
    {
        // 0 takes the registration away. This comes before the texts are freed, so that the
        // registry, which outlives the test, holds no ID of a freed text.
        qev::ToolTip::RegisterToolTip(42, 0);
        qev::ToolTip::RegisterToolTip(43, 0);
        CGUILocalisationHandler* pTexts = CGUIComponentRegistry::GetInstance()->GetLocalisationHandler();
        pTexts->FreeDynamicText(TEXT_A);
        pTexts->FreeDynamicText(TEXT_B);
        ToolTipTest::TearDown();
    }

    // The pointer moves to the point and the application tells the tool tip.
    void MoveTo(int iX, int iY)
    {
        // No turn is run here, unlike in PointAt, because its wait would move the clock and upset
        // steps that are counted to the millisecond.
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, iX, iY, false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
        m_pToolTip->SetHoveredObject(nullptr);
    }
    // The clock moves on and the due timer clients run, as in the main loop.
    void Tick(Qo_UInt32 uiMilliseconds)
    {
        // The timer is processed once, however far the clock moves. What takes two rounds, such as
        // hiding and then showing the next text, needs two calls.
        m_pEditor->Clock().Advance(uiMilliseconds);
        CGUIComponentRegistry::GetInstance()->GetTimer()->Process();
    }
    std::string Shown() const
    {
        return m_pToolTip->IsInvisible() ? std::string("<hidden>") : ToUtf8(m_pToolTip->GetShownText());
    }

    // A pointer move (or none), the clock's advance and what is shown then.
    struct Step
    {
        const char* name;
        int iX; // -1: no move
        int iY;
        Qo_UInt32 uiAdvance;
        std::string expected;
    };

    int TEXT_A = 0;
    int TEXT_B = 0;
};

TEST_F(ToolTipShowTest, AppearsOnceThePointerHasRestedOnOneObjectForTheDelay)
{
    // The first three steps add up to 999 + 0 + 1 = 1000 ms. If the move within the object
    // restarted the delay, the single millisecond of the third step would not be enough. The
    // second object needs its own full 1000 ms in the same way.
    const Step steps[] = {
        {"pointer arrives", 15, 15, 999, "<hidden>"},
        {"moving within the object keeps the delay", 18, 18, 0, "<hidden>"},
        {"the delay is over", -1, -1, 1, "Forty-two"},
        {"it stays", -1, -1, 5000, "Forty-two"},
        {"another object hides it at once", 105, 15, 0, "<hidden>"},
        {"and starts the delay again", -1, -1, 999, "<hidden>"},
        {"the other object's text", -1, -1, 1, "Another one"},
    };
    for (const Step& step : steps)
    {
        if (step.iX >= 0)
            MoveTo(step.iX, step.iY);
        Tick(step.uiAdvance);
        EXPECT_EQ(Shown(), step.expected) << step.name;
    }
    // The tip is still shown at this point, yet its own timer call has to be gone.
    EXPECT_FALSE(CGUIComponentRegistry::GetInstance()->GetTimer()->HasCallback(m_pToolTip))
        << "one call per rest of the pointer";
}

TEST_F(ToolTipShowTest, AShownTipHidesWhenThePointerLeavesThoughNobodyTellsIt)
{
    // Moves that the application does not hear of: an object below the
    // pointer (a menu) handles its entering and leaving itself.
    const auto moveUnheard = [](int iX, int iY) {
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, iX, iY, false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
    };
    // The tip looks at the pointer every 100 ms: after the unheard move it is still there at 99
    // and gone at 100. That look also starts the delay for the new object, so 1000 ms later the
    // other text appears without anyone having told the tip.
    const Step steps[] = {
        {"shown", -1, -1, 1000, "Forty-two"},
        {"moving within the object keeps it", 18, 18, 500, "Forty-two"},
        {"onto the other object, unheard", 105, 15, 99, "Forty-two"},
        {"the tip looks and hides", -1, -1, 1, "<hidden>"},
        {"and follows the object now under the pointer", -1, -1, 1000, "Another one"},
        {"off every object, unheard", 300, 200, 100, "<hidden>"},
    };
    // The only move the tool tip is told of. It starts the first delay.
    MoveTo(15, 15);
    for (const Step& step : steps)
    {
        if (step.iX >= 0)
            moveUnheard(step.iX, step.iY);
        Tick(step.uiAdvance);
        EXPECT_EQ(Shown(), step.expected) << step.name;
    }
    // Hidden, it watches no more.
    Tick(5000);
    EXPECT_EQ(Shown(), "<hidden>");
}

TEST_F(ToolTipShowTest, AShownTipLetsClicksThroughToWhatLiesUnderIt)
{
    // The tip stands below right of the pointer, over whatever is there; a
    // user who clicks there means that, not the tip.
    auto* pBelow = new CGUIObject(m_pGui.get(), 10, 30, 200, 40, 44);
    MoveTo(15, 15);
    Tick(1000);
    ASSERT_EQ(Shown(), "Forty-two");
    // A turn lays the shown tip out where it is drawn.
    m_pGui->RunOnce();
    // Checked again because the turn may move the clock, and the tip has to outlast it.
    ASSERT_EQ(Shown(), "Forty-two");
    const float fX = m_pToolTip->GetAbsXPos() + 5.0f;
    const float fY = m_pToolTip->GetAbsYPos() + 5.0f;
    // Guards the setup: with the pointer at 15, 15 the tip begins at 20, 35, so the point is 25,
    // 40. That is on the object below, which covers 10 to 210 by 30 to 70, and off the hovered
    // one, which ends at 30. Without this the next check could pass for the wrong reason.
    ASSERT_TRUE(fX < 210.0f && fY >= 30.0f && fY < 70.0f) << "the tip is not over the object below";
    EXPECT_EQ(m_pGui->GetObjectAt(fX, fY), pBelow) << "the tip takes the press";
    // Resting on the tip is resting on what lies under it: the tip goes.
    MoveTo(static_cast<int>(fX), static_cast<int>(fY));
    EXPECT_EQ(Shown(), "<hidden>");
}

TEST_F(ToolTipShowTest, AShownTipGoesWhenAModalDialogOpensAfterIt)
{
    // The dialog lies beside the pointer: the tool bar's object stays under
    // it, out of reach.
    CGUIEventHandler* pEvents = CGUIComponentRegistry::GetInstance()->GetEventHandler();
    auto* pDialog = new CGUICompositeObject(m_pGui.get(), 150, 100, 100, 100, 0);
    // Lays out the new dialog without a turn, so the clock stays where it is.
    m_pGui->UpdateGeometryRecursive();
    MoveTo(15, 15);
    Tick(1000);
    ASSERT_EQ(Shown(), "Forty-two");
    // Nobody tells the tool tip about the dialog and the pointer does not move. The tip has to
    // notice at its next look, one watch period later.
    pEvents->AddModalDialog(pDialog);
    Tick(qev::ToolTip::POINTER_WATCH_PERIOD);
    EXPECT_EQ(Shown(), "<hidden>") << "the tip stays over the modal dialog";
    // Nor does it come back while the dialog is open.
    Tick(5000);
    EXPECT_EQ(Shown(), "<hidden>");
    // The event handler must not keep the dialog once the fixture destroys the GUI.
    pEvents->RemoveModalDialog(pDialog);
}

TEST_F(ToolTipShowTest, WithToolTipsSwitchedOffNothingIsShownButTheDelayRuns)
{
    qev::UserSettings::GetInstance()->SetShowTooltips(false);
    MoveTo(15, 15);
    Tick(1000);
    EXPECT_EQ(Shown(), "<hidden>");
    EXPECT_FALSE(CGUIComponentRegistry::GetInstance()->GetTimer()->HasCallback(m_pToolTip));
    // Switching tips on again does not bring back the one that was missed: the delay ran out while
    // they were off, and only a move to another object starts a new one. The setting belongs to a
    // singleton, so it also has to be on again when the test ends.
    qev::UserSettings::GetInstance()->SetShowTooltips(true);
    Tick(1000);
    EXPECT_EQ(Shown(), "<hidden>") << "the rest on this object was used up";
    MoveTo(105, 15);
    Tick(1000);
    EXPECT_EQ(Shown(), "Another one");
}

TEST_F(ToolTipShowTest, WhileAModalDialogIsOpenOnlyItsOwnControlsHaveTips)
{
    CGUIEventHandler* pEvents = CGUIComponentRegistry::GetInstance()->GetEventHandler();
    auto* pDialog = new CGUICompositeObject(m_pGui.get(), 150, 100, 100, 100, 0);
    new CGUIObject(pDialog, 10, 10, 20, 20, 46);
    m_pGui->UpdateGeometryRecursive();
    qev::ToolTip::RegisterToolTip(46, TEXT_B);
    struct Case
    {
        const char* name;
        bool bModal;
        int iX;
        int iY;
        std::string expected;
    };
    // The dialog begins at 150, 100 and its control at 10, 10 inside it, so 165, 115 is on the
    // control. The first and last case use the same point, and only the open dialog makes the
    // difference.
    const Case cases[] = {
        {"behind the dialog", true, 15, 15, "<hidden>"},
        {"in the dialog", true, 165, 115, "Another one"},
        {"the dialog closed", false, 15, 15, "Forty-two"},
    };
    for (const Case& c : cases)
    {
        if (c.bModal)
            pEvents->AddModalDialog(pDialog);
        MoveTo(c.iX, c.iY);
        Tick(1000);
        EXPECT_EQ(Shown(), c.expected) << c.name;
        pEvents->RemoveModalDialog(pDialog);
        // Moves off every object, so that the next case begins a new rest and its full delay.
        MoveTo(300, 230);
    }
    qev::ToolTip::RegisterToolTip(46, 0);
}

TEST_F(ToolTipShowTest, ALabelShowsItsOwnTextOnlyWhenItIsCutOff)
{
    struct Case
    {
        const char* name;
        float fWidth;
        const char* pLabel;
        std::string expected;
    };
    // At 10 pixels a character "Fits" takes 40 of 100 pixels, while the other label needs 280 and
    // has 50.
    const Case cases[] = {
        {"fits", 100.0f, "Fits", "<hidden>"},
        {"cut off", 50.0f, "A label that is far too long", "A label that is far too long"},
    };
    ObjectHandle_t id = 800;
    for (const Case& c : cases)
    {
        // The IDs 801 and 802 have no registered text, so whatever appears is the label's own.
        CGUIBaseTextField* pLabel =
            new CGUIBaseTextField(m_pGui.get(), 10, 100, c.fWidth, 20, Qo_String(c.pLabel), false, 0, ++id);
        pLabel->GetLabel()->SetFont(4);
        MoveTo(12, 105);
        Tick(1000);
        EXPECT_EQ(Shown(), c.expected) << c.name;
        // The pointer leaves first, so that the tool tip no longer holds the label when it is
        // deleted. The label has to go because the next one takes the same place.
        MoveTo(300, 230);
        m_pGui->RemoveObject(pLabel);
        delete pLabel;
    }
}

TEST_F(ToolTipShowTest, CanvasControlsAreDescribedUnlessTheyHaveARegisteredText)
{
    CGUICompositeObject* pDialogParent = new CGUICompositeObject(m_pGui.get(), 0, 100, 320, 140, 0);
    CGUICompositeObject* pDialog = new CGUICompositeObject(pDialogParent, 0, 0, 320, 140, 0);
    new qev::SelectionPane(m_pGui.get(), 0, 100, 320, 140, pDialogParent, qev::SelectionPane::OBJECT_ID);
    CGUIObject* pWithoutID = new CGUIObject(pDialog, 10, 20, 30, 40, 0);
    CGUIObject* pRegistered = new CGUIObject(pDialog, 100, 20, 30, 40, 44);
    qev::ToolTip::RegisterToolTip(44, TEXT_B);

    struct Case
    {
        const char* name;
        CGUIObject* pFramed;
        std::string expected;
    };
    // The pointer stays at 20, 130, which is on the first control but not on the second, whose x
    // runs from 100 to 130. The second text therefore depends on the object handed over and not on
    // the pointer.
    const Case cases[] = {
        {"no object ID", pWithoutID, "ID: NO_HANDLE\nX: 10.000000 Y: 20.000000\nWidth: 30.000000 Height: 40.000000"},
        {"a registered text wins", pRegistered, "Another one"},
    };
    for (const Case& c : cases)
    {
        MoveTo(20, 130); // onto the selection pane
        // Has to follow the move, which has just made the selection pane the hovered object.
        m_pToolTip->SetHoveredObject(c.pFramed); // as the hover frame does
        Tick(1000);
        EXPECT_EQ(Shown(), c.expected) << c.name;
        // Another object ends this rest, so that the next case gets a delay of its own.
        m_pToolTip->SetHoveredObject(m_pObject);
    }
    qev::ToolTip::RegisterToolTip(44, 0);

    // The switch has to hold for descriptions of canvas controls as well as for registered texts.
    qev::UserSettings::GetInstance()->SetShowTooltips(false);
    MoveTo(20, 130);
    m_pToolTip->SetHoveredObject(pWithoutID);
    Tick(1000);
    EXPECT_EQ(Shown(), "<hidden>") << "tool tips switched off";
    qev::UserSettings::GetInstance()->SetShowTooltips(true);
}

TEST_F(ToolTipShowTest, TheBoxFitsTheTextAndEndsAtTheApplicationsEdges)
{
    // "Forty-two" measures 90 x 20: W = 90 + 20, H = 20 + 2 x 5, and border
    // and frame add 2 + 2 to each.
    struct Case
    {
        const char* name;
        int iX;
        int iY;
        std::string expectedRect;
    };
    // The box is 114 x 34. From the pointer at 15, 15 it begins at 15 + 5 = 20 and 15 + 20 = 35
    // and ends at 134 and 69. From 300, 230 it would end at 419 and 284, so it is moved back to
    // 320 - 114 = 206 and 240 - 34 = 206.
    const Case cases[] = {
        {"5 right of and 20 below the pointer", 15, 15, "20,35,134,69"},
        {"at the right and bottom edges", 300, 230, "206,206,320,240"},
    };
    new CGUIObject(m_pGui.get(), 280, 220, 40, 20, 45);
    qev::ToolTip::RegisterToolTip(45, TEXT_A);
    for (const Case& c : cases)
    {
        MoveTo(c.iX, c.iY);
        Tick(1000);
        ASSERT_EQ(Shown(), "Forty-two") << c.name;
        const CGUIRect rect = m_pToolTip->GetRect();
        EXPECT_EQ(RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2, rect.y2}), c.expectedRect) << c.name;
        // Not 300, 230 as in other tests, since object 45 lies there.
        MoveTo(300, 100);
    }
    qev::ToolTip::RegisterToolTip(45, 0);
}

TEST_F(ToolTipShowTest, LongAndBrokenTextsAreLaidOutInABoxOf500)
{
    struct Case
    {
        const char* name;
        const char* pText;
    };
    // The first text is far longer than the 50 characters that fit into 500 pixels. The second is
    // only 50 pixels wide, so there it is the line break alone that calls for several lines.
    const Case cases[] = {
        {"wider than 500", "words words words words words words words words words words words words"},
        {"holds a line break", "short\nlines"},
    };
    for (const Case& c : cases)
    {
        // The new text goes under the same ID, so the registration for object 42 stays valid.
        CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->SetText(TEXT_A, Qo_String(c.pText), false);
        MoveTo(15, 15);
        Tick(1000);
        ASSERT_FALSE(m_pToolTip->IsInvisible()) << c.name;
        CGUIText* pText = m_pToolTip->GetTextField()->GetLabel();
        EXPECT_FALSE(pText->IsSingleLine()) << c.name;
        EXPECT_GE(pText->GetLines().size(), 2u) << c.name;
        // Text, margin and border on both sides together allow 524 pixels at most.
        EXPECT_LE(m_pToolTip->GetWidth(), 2.0f + 500.0f + 20.0f + 2.0f) << c.name;
        MoveTo(300, 100);
    }
}

TEST(ToolTipRegistryTest, ASecondRegistrationReplacesTheFirst)
{
    // The registry is shared by all tests of the program, so this needs an ID that no other test
    // leaves registered.
    EXPECT_EQ(qev::ToolTip::GetRegisteredToolTip(777001), 0);
    qev::ToolTip::RegisterToolTip(777001, 11);
    qev::ToolTip::RegisterToolTip(777001, 12);
    EXPECT_EQ(qev::ToolTip::GetRegisteredToolTip(777001), 12);
    qev::ToolTip::RegisterToolTip(777001, 0);
}

TEST(ToolTipPreviewTest, ImagesAndDialogsArePreviewedAtTheirScaledSize)
{
    struct Case
    {
        const char* name;
        bool bDialog;
        float fWidth;
        float fHeight;
        float fExpectedWidth;
        float fExpectedHeight;
    };
    // An image grows until its longer side is 200 only if both sides are smaller, and shrinks to
    // 400 if a side is larger: 250 x 1000 becomes 100 x 400. With 150 x 300 neither applies. For
    // dialogs the shorter side comes out at 120, so even 50 x 50 grows. An image without pixels
    // has to give 0 x 0 and must not lead to a division by its size.
    const Case cases[] = {
        {"small image grows to 200", false, 100, 50, 200, 100},
        {"large image shrinks to 400", false, 800, 200, 400, 100},
        {"tall large image", false, 250, 1000, 100, 400},
        {"middle-sized image unchanged", false, 300, 250, 300, 250},
        {"one side small, one middle-sized", false, 150, 300, 150, 300},
        {"no pixels", false, 0, 0, 0, 0},
        {"wide dialog", true, 320, 240, 160, 120},
        {"tall dialog", true, 240, 320, 120, 160},
        {"square dialog", true, 50, 50, 120, 120},
    };
    for (const Case& c : cases)
    {
        // No expected size is negative, so a result that is never written fails, even in the case
        // that expects 0.
        float fWidth = -1.0f;
        float fHeight = -1.0f;
        if (c.bDialog)
            qev::ToolTip::GetDialogPreviewSize(c.fWidth, c.fHeight, fWidth, fHeight);
        else
            qev::ToolTip::GetImagePreviewSize(static_cast<Qo_UInt32>(c.fWidth), static_cast<Qo_UInt32>(c.fHeight),
                                              fWidth, fHeight);
        EXPECT_FLOAT_EQ(fWidth, c.fExpectedWidth) << c.name;
        EXPECT_FLOAT_EQ(fHeight, c.fExpectedHeight) << c.name;
    }
}

} // namespace

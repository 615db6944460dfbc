/*
 * Checks a button that fades from one state image to the next, by comparing the blits it makes
 * with expected texts. A test draws once to put the normal image on screen, presses the button,
 * draws again and then advances the timer in steps of 25 ms; the next drawing shows the blend at
 * that moment. The remaining tests cover the two blend settings in current and older streams.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIBlendButton.h"
#include "CGUIStreamingException.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Buttons at (10, 20), 60 x 40 with the state images of the button tests:
// normal 1 (40 x 30), pressed 2, highlighted 3, grayed out 4, focussed 5
// (each 20 x 10).
class BlendButtonTest : public BarTest
{
protected:
    BlendButtonTest() { AddStateImages(); }
    std::unique_ptr<CGUIBlendButton> NewButton()
    {
        auto pButton = std::make_unique<CGUIBlendButton>(Root(), 10.0f, 20.0f, 60.0f, 40.0f, Qo_String(""),
                                                         NoCommand(), 0);
        pButton->SetImages(1, 2, 3, 4, 5);
        pButton->SetButtonBlitType(CGUIButton::CENTER);
        Refresh();
        return pButton;
    }
    // The two blits of a blend from the normal to the pressed image,
    // centred by the pressed image's size, which also crops the normal one.
    static std::string Normal(int alpha) { return "Blit 1,0,0,20,10,30,35,20,10," + std::to_string(alpha) + ",0,0.5,0.5"; }
    // For the 20 x 10 image in the 60 x 40 button, x is 10 + (60 - 20) / 2 = 30 and y is 20 + (40
    // - 10) / 2 = 35.
    static std::string Pressed(int alpha) { return "Blit 2,0,0,20,10,30,35,20,10," + std::to_string(alpha) + ",0,0.5,0.5"; }
    // Each tick is one timer call, so the default blend of 250 ms takes ten of them.
    void Ticks(int iCount)
    {
        for (int i = 0; i < iCount; ++i)
            Tick(25);
    }
};

// There is no earlier image to fade from, so the normal image comes at full alpha and in its own
// size: x is 10 + (60 - 40) / 2 = 20, y is 20 + (40 - 30) / 2 = 25.
TEST_F(BlendButtonTest, TheFirstDrawingShowsTheImageAtOnce)
{
    auto pButton = NewButton();
    EXPECT_EQ(BlitsOf(*pButton), Calls{"Blit 1,0,0,40,30,20,25,40,30,255,0,0.5,0.5"});
}

// After four calls the new image has 255 x 100 / 250 = 102 and the old one the remaining 153.
// After nine calls 229.5 is cut to 229, which leaves 26. The tenth call ends the blend: the old
// image is no longer drawn and the timer callback is gone.
TEST_F(BlendButtonTest, APressFadesThePressedImageInOverTenTimerCalls)
{
    struct Case
    {
        const char* name;
        bool crossFade;
        int calls;
        Calls expected;
    };
    // Linear over 250 ms: after n calls 255 x 25n / 250, truncated.
    const Case cases[] = {
        {"start", true, 0, {Normal(255), Pressed(0)}},
        {"cross-fade, 4 calls", true, 4, {Normal(153), Pressed(102)}},
        {"cross-fade, 9 calls", true, 9, {Normal(26), Pressed(229)}},
        {"without cross-fade the old image stays", false, 9, {Normal(255), Pressed(229)}},
        {"10 calls: done", true, 10, {Pressed(255)}},
    };
    for (const Case& c : cases)
    {
        auto pButton = NewButton();
        pButton->SetCrossFade(c.crossFade);
        // This drawing has to come before the press. Without it the pressed image would be the
        // first one drawn and would appear at once, without a blend.
        BlitsOf(*pButton);
        EnterStates(*pButton, {STATE_PRESSED});
        BlitsOf(*pButton);
        ASSERT_TRUE(Timer()->HasCallback(pButton.get())) << c.name;
        Ticks(c.calls);
        EXPECT_EQ(BlitsOf(*pButton), c.expected) << c.name;
        EXPECT_EQ(Timer()->HasCallback(pButton.get()), c.calls < 10) << c.name;
        // Ends the press before the button is destroyed, so that the next case starts with the
        // mouse button up.
        Release(0, 0);
    }
}

// A duration of 0 cannot be divided by, so the blend is left out entirely: one blit at full alpha
// and no timer callback.
TEST_F(BlendButtonTest, WithoutABlendDurationTheNewImageShowsAtOnce)
{
    auto pButton = NewButton();
    pButton->SetBlendDuration(0);
    BlitsOf(*pButton);
    EnterStates(*pButton, {STATE_PRESSED});
    EXPECT_EQ(BlitsOf(*pButton), Calls{Pressed(255)});
    EXPECT_FALSE(Timer()->HasCallback(pButton.get()));
    Release(0, 0);
}

// NinePatch texts give the left, top, right and bottom edges. Stretching fills the button up to 10
// + 60 = 70 and 20 + 40 = 60, while the manual rectangle of 40 x 30 ends at 50 and 50.
TEST_F(BlendButtonTest, EveryBlitTypeDrawsTheOldImageFirst)
{
    struct Case
    {
        const char* name;
        int blitType;
        Calls expected;
    };
    // Four calls into the blend: alphas 153 and 102.
    const Case cases[] = {
        {"stretch", CGUIButton::STRETCH,
         {"NinePatch 1,10,20,70,60,0,0,0,0,153", "NinePatch 2,10,20,70,60,0,0,0,0,102"}},
        // The manual rectangle is the normal image's size.
        {"manual layout", CGUIButton::MANUAL_LAYOUT,
         {"NinePatch 1,10,20,50,50,0,0,0,0,153", "NinePatch 2,10,20,50,50,0,0,0,0,102"}},
        // Tiles of the new image's 20 x 10, three by four.
        {"tiled", CGUIButton::TILED, {}},
    };
    for (const Case& c : cases)
    {
        auto pButton = NewButton();
        pButton->SetButtonBlitType(c.blitType);
        BlitsOf(*pButton);
        EnterStates(*pButton, {STATE_PRESSED});
        BlitsOf(*pButton);
        Ticks(4);
        const Calls drawn = BlitsOf(*pButton);
        if (c.blitType == CGUIButton::TILED)
        {
            // Three by four tiles, each drawn with the old and then the new image, make 24 blits.
            // The last tile starts at x 10 + 2 x 20 = 50 and y 20 + 3 x 10 = 50. The size is
            // asserted first because the checks below index up to 23.
            ASSERT_EQ(drawn.size(), 24u) << c.name;
            EXPECT_EQ(drawn[0], "Blit 1,0,0,20,10,10,20,20,10,153,0,0.5,0.5") << c.name;
            EXPECT_EQ(drawn[1], "Blit 2,0,0,20,10,10,20,20,10,102,0,0.5,0.5") << c.name;
            EXPECT_EQ(drawn[23], "Blit 2,0,0,20,10,50,50,20,10,102,0,0.5,0.5") << c.name;
        }
        else
        {
            EXPECT_EQ(drawn, c.expected) << c.name;
        }
        Release(0, 0);
    }
}

TEST_F(BlendButtonTest, AWrittenButtonReadsBackTheSame)
{
    auto pButton = NewButton();
    // Differs from the default of 250, so the copy can only have the value from the stream.
    pButton->SetBlendDuration(400);
    pButton->SetCrossFade(false);
    const std::string xml = WritePart(*pButton, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIBlendButton>\n<ControlClassID>-27</ControlClassID>\n");
    // The search starts at 1 to skip the outer tag, which has the same name as the class's own
    // block.
    EXPECT_EQ(xml.substr(xml.find("<GUIBlendButton>", 1)),
              "<GUIBlendButton>\n" + Value("BlendDuration", "400") + Value("CrossFade", "false") +
                  "</GUIBlendButton>\n</GUIBlendButton>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pButton, pRead), xml);
    auto* pCopy = dynamic_cast<CGUIBlendButton*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetBlendDuration(), 400u);
    EXPECT_FALSE(pCopy->GetCrossFade());
}

// Versions 0 and 1 have the two blend fields directly after the version, before the button's block
// and without a group of their own. Writing such a button again gives version 2.
TEST_F(BlendButtonTest, OlderVersionsCarryTheBlendFieldsFirst)
{
    auto pButton = NewButton();
    const std::string body = WritePart(*pButton, false);
    // Cuts out what lies between the version line and the blend block. The length is counted from
    // the first line break of the body, so this only works while ClassVersion is its first line.
    const std::string buttonBlock = body.substr(body.find('\n', body.find("<ClassVersion>")) + 1,
                                                body.find("<GUIBlendButton>") - body.find('\n') - 1);
    for (int iVersion : {0, 1})
    {
        CGUIBlendButton read;
        ReadPart(read, Value("ClassVersion", std::to_string(iVersion)) + Value("BlendDuration", "100") +
                           Value("CrossFade", "false") + buttonBlock);
        EXPECT_EQ(read.GetBlendDuration(), 100u) << iVersion;
        EXPECT_FALSE(read.GetCrossFade()) << iVersion;
        EXPECT_EQ(ElementOf(WritePart(read, false), "ClassVersion"), "2") << iVersion;
    }
    CGUIBlendButton read;
    EXPECT_THROW(ReadPart(read, WithClassVersion(body, 3)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIBlendButton::ReadFromStream: Incompatible class version! Current version is 2, "
                       "read version is 3.\n"));
}

} // namespace

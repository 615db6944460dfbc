/*
 * Checks the icon that CGUIIconButton draws on top of a normal button. Recorded blits show which
 * image and icon belong to an input state and where they land. Request counts per image show that
 * icons are held and released in step with the button. The streaming test covers the current
 * layout, the older version 2 with its different element order, and the refusal of version 1.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUIIconButton.h"
#include "CGUIStreamingException.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class IconButtonTest : public ButtonTest
{
protected:
    IconButtonTest()
    {
        AddStateImages();
        // Icons 11 to 15, 16 x 12.
        for (ImageResource_t id = 11; id <= 15; ++id)
            AddImage(id, 16, 12);
    }
    // At (10, 10), 100 x 50, the icon at (4, 6); images centred.
    CGUIIconButton* IconButton()
    {
        auto* pButton = new CGUIIconButton(Root(), 10, 10, 100, 50, 4, 6, Qo_String(), NoCommand(), 0);
        pButton->SetImages(1, 2, 3, 4, 5);
        pButton->SetButtonBlitType(CGUIButton::CENTER);
        return pButton;
    }
};

TEST_F(IconButtonTest, TheIconOfTheStateIsDrawnOverTheButtonAtItsOwnSize)
{
    // The button image is centred: 40 x 30 in 100 x 50 at (10, 10) lands at 10 + 30 = 40 and 10 +
    // 10 = 20, the 20 x 10 ones at 50, 30. The icon is not centred but sits at its offset, 10 + 4
    // = 14 and 10 + 6 = 16, in every state.
    struct Case
    {
        const char* name;
        InputState state;
        const char* image;
        const char* icon;
    };
    const Case cases[] = {
        {"normal", STATE_NORMAL, "Blit 1,0,0,40,30,40,20,40,30,255", "Blit 11,0,0,16,12,14,16,16,12,255"},
        {"focussed", STATE_FOCUSSED, "Blit 5,0,0,20,10,50,30,20,10,255", "Blit 15,0,0,16,12,14,16,16,12,255"},
        {"grayed out", STATE_GRAYED_OUT, "Blit 4,0,0,20,10,50,30,20,10,255", "Blit 14,0,0,16,12,14,16,16,12,255"},
        {"highlighted", STATE_HIGHLIGHTED, "Blit 3,0,0,20,10,50,30,20,10,255", "Blit 13,0,0,16,12,14,16,16,12,255"},
        {"pressed", STATE_PRESSED, "Blit 2,0,0,20,10,50,30,20,10,255", "Blit 12,0,0,16,12,14,16,16,12,255"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIIconButton> pButton(IconButton());
        // The order of the arguments is normal, pressed, highlighted, grayed out, focussed, as for
        // SetImages.
        pButton->SetIcons(11, 12, 13, 14, 15);
        EnterStates(*pButton, {c.state});
        const Calls blits = BlitsOf(*pButton);
        ASSERT_EQ(blits.size(), 2u) << c.name;
        // The common tail of the blit string is cut off before comparing. The button image must
        // come first, or it would cover the icon.
        EXPECT_EQ(blits[0].substr(0, blits[0].rfind(",0,0.5,0.5")), c.image) << c.name;
        EXPECT_EQ(blits[1].substr(0, blits[1].rfind(",0,0.5,0.5")), c.icon) << c.name;
    }

    // Without an icon for the state nothing is drawn after the button.
    std::unique_ptr<CGUIIconButton> pButton(IconButton());
    // ID 0 stands for no icon. The new button is in its normal state, the one whose icon is
    // missing.
    pButton->SetIcons(0, 12, 13, 14, 15);
    EXPECT_EQ(BlitsOf(*pButton).size(), 1u);
}

TEST_F(IconButtonTest, IconsAreRequestedWhileHeld)
{
    CGUIIconButton* pButton = IconButton();
    pButton->SetIcons(11, 12, 13, 14, 15);
    // Icon 12 now fills two slots and is requested twice, 13 and 15 are given up, and 11 and 14
    // must not gain a second request.
    pButton->SetIcons(11, 12, 0, 14, 12);
    const int expected[] = {1, 2, 0, 1, 0};
    for (ImageResource_t id = 11; id <= 15; ++id)
        EXPECT_EQ(Requests(id), expected[id - 11]) << id;
    // Destroying the button has to return each request, including both for icon 12.
    delete pButton;
    for (ImageResource_t id = 11; id <= 15; ++id)
        EXPECT_EQ(Requests(id), 0) << id;
}

TEST_F(IconButtonTest, TheBlockReadsBackAndVersionTwoCarriesTheIconsFirst)
{
    CGUIIconButton* pButton = IconButton();
    pButton->SetIcons(11, 12, 13, 14, 15);
    pButton->SetIconPos(7, 8);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pButton, pRead), WritePart(*pButton, true));
    auto* pReadButton = dynamic_cast<CGUIIconButton*>(pRead.get());
    ASSERT_NE(pReadButton, nullptr);
    EXPECT_FLOAT_EQ(pReadButton->GetIconX(), 7.0f);
    // The source and the button read from it are both alive, and each holds its own request.
    EXPECT_EQ(Requests(13), 2);

    // Version 2: position, the icons in their old order and tags, the alpha
    // (its low byte), then the button block.
    CGUIButton button(nullptr, 0, 0, 100, 50, Qo_String("OK"), NoCommand(), 21);
    // The icons stand in another order here than in SetIcons, so they must be matched to their
    // states by tag.
    const std::string v2 = Block("GUIIconButton", -2, 2,
                                 Value("IconPosX", "3.000000") + Value("IconPosY", "4.000000") +
                                     Value("IconPressed", "12") + Value("IconNormal", "11") +
                                     Value("IconFocussed", "15") + Value("IconGreyedOut", "14") +
                                     Value("IconHighlighted", "13") + Value("IconAlpha", "456") +
                                     WritePart(button, false));
    std::unique_ptr<CGUIObject> pOld(LoadControl(v2));
    auto* pOldButton = dynamic_cast<CGUIIconButton*>(pOld.get());
    ASSERT_NE(pOldButton, nullptr);
    EXPECT_FLOAT_EQ(pOldButton->GetIconY(), 4.0f);
    // 456 does not fit in a byte: 456 - 256 = 200 remains.
    EXPECT_EQ(pOldButton->GetIconAlpha(), 456 & 0xFF);
    EXPECT_EQ(pOldButton->GetObjectID(), 21);
    Refresh();
    m_Gfx.calls.clear();
    pOldButton->DoDraw();
    // Icon 11 is the one for the normal state, so a single blit of it confirms the assignment.
    EXPECT_EQ(m_Gfx.CallsOf("Blit 11,").size(), 1u);

    CGUIIconButton fresh;
    // Emptied so that the message found below can only come from this read.
    m_Log.lines.clear();
    EXPECT_THROW(ReadPart(fresh, Value("ClassVersion", "1")), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIIconButton::ReadFromStream: Incompatible class version!\nVersions before 2 are not "
                       "supported anymore. Current version is 3, read version is 1.\nTo solve this problem, please "
                       "run the QEV converter.\n"));
}

} // namespace

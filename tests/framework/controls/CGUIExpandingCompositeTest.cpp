/*
 * Tests a collapsible section made of a headline check box over a container, through a fixture
 * that builds it under a root control and drives time with a fake clock. A toggle either resizes
 * the section within the call or starts an animation that timer callbacks carry forward, so
 * animated tests must tick before they look at the result. Clicks reach the toggle through a
 * behaviour attached to the headline button. The stream tests write a section to text, alter that
 * text and read it back, checking that button, container and behaviour are bound again and that
 * refused versions leave the section as it was.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUICheckBox.h"
#include "CGUIExpandingComposite.h"
#include "CGUIExpandingCompositeBehaviour.h"
#include "CGUILayouter.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "CGUITimer.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Notes the reasons it is asked to lay out for.
class CRecordingLayouter : public CGUILayouter
{
public:
    // Holds a reference, so the vector must outlive the layouter. DoLayout moves nothing, which
    // leaves the sizes a test sees to the section itself.
    explicit CRecordingLayouter(std::vector<int>& reasons) : CGUILayouter(nullptr), m_Reasons(reasons) {}
    bool IsDrivenByParent() override { return false; }
    void DoLayout(const int& iReason) override { m_Reasons.push_back(iReason); }

private:
    std::vector<int>& m_Reasons;
};

class ExpandingCompositeTest : public ButtonTest
{
protected:
    // At (10, 20), 200 x 100, under the root.
    std::unique_ptr<CGUIExpandingComposite> Section(float fHeight = 100)
    {
        // fHeight covers the whole section, headline included: at 100 with a 16 high headline the
        // container gets 84, and at 16 it gets nothing.
        return std::make_unique<CGUIExpandingComposite>(Root(), 10, 20, 200, fHeight, Qo_String("Options"), 0);
    }
    // Only a stream turns the animation on.
    static void Animate(CGUIExpandingComposite& section)
    {
        // Sends the section through its own stream form with one element changed, so a section
        // animated this way has also been written and read once.
        ReadPart(section, WithElement(WritePart(section, false), "Animated", "true"));
    }
    // Timer calls on time: step factor 1.
    void Tick(int iCalls = 1)
    {
        for (int i = 0; i < iCalls; ++i)
        {
            // The clock has to move before Process runs, so that each call finds exactly one 25 ms
            // interval gone by. Advancing once for several calls would give one long step instead.
            m_Clock.Advance(25);
            Registry()->GetTimer()->Process();
        }
    }
    static bool Selected(const CGUIExpandingComposite& section)
    {
        // Asks for the button each time instead of keeping a pointer, since a read can put a new
        // button in place.
        return section.GetExpandButton()->IsSelected();
    }
};

TEST_F(ExpandingCompositeTest, ANewSectionHasItsHeadlineButtonOverItsContainer)
{
    std::unique_ptr<CGUIExpandingComposite> pSection(Section());
    ASSERT_EQ(pSection->GetChildCount(), 2u);
    CGUICheckBox* pButton = pSection->GetExpandButton();
    CGUIRepositionCompositeObject* pContainer = pSection->GetContainer();
    ASSERT_EQ(pButton, pSection->GetChild(0));
    ASSERT_EQ(pContainer, pSection->GetChild(1));
    // The default font measures nothing: the button is 16 high.
    EXPECT_EQ(GeometryOf(pButton), "0,0,200,16");
    // Starts where the 16 high button ends and takes the remaining 100 - 16 = 84.
    EXPECT_EQ(GeometryOf(pContainer), "0,16,200,84");
    EXPECT_EQ(pButton->GetTagName(), Qo_String("ExpandButton"));
    EXPECT_EQ(pContainer->GetTagName(), Qo_String("Container"));
    EXPECT_EQ(pSection->GetTagName(), Qo_String("GUIExpandingComposite"));
    EXPECT_EQ(pContainer->GetBasePoint(), 0);
    EXPECT_EQ(pContainer->GetGapBetweenChildren(), 0.0f);
    EXPECT_TRUE(pSection->IsExpanded());
    EXPECT_TRUE(pButton->IsSelected());
    ASSERT_NE(pButton->GetLabel(), nullptr);
    EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), "Options");
    EXPECT_NE(dynamic_cast<CGUIExpandingCompositeBehaviour*>(pButton->GetBehaviour()), nullptr);
    EXPECT_FALSE(pSection->IsAnimated());
    EXPECT_EQ(pSection->GetCollapseDuration(), 500u);
    EXPECT_EQ(pSection->GetExpandDuration(), 500u);

    // Built without parent, size or headline, the section still has both its parts and falls back
    // to a default headline.
    CGUIExpandingComposite streamed;
    EXPECT_EQ(streamed.GetHeadline(), Qo_String("Headline"));
    EXPECT_EQ(streamed.GetChildCount(), 2u);
}

TEST_F(ExpandingCompositeTest, TheHeadlineFontSetsTheButtonHeightAboveSixteen)
{
    struct Case
    {
        float lineHeight;
        const char* button;
        const char* container;
    };
    // The button is as high as the larger of 16 and the line height: 12 and 16 both give 16, 30
    // gives 30. In the last case the container moves down to y 30 but stays 84 high.
    const Case cases[] = {
        {12, "0,0,200,16", "0,16,200,84"},
        {16, "0,0,200,16", "0,16,200,84"},
        {30, "0,0,200,30", "0,30,200,84"},
    };
    for (const Case& c : cases)
    {
        m_Fonts.lineHeight = c.lineHeight;
        std::unique_ptr<CGUIExpandingComposite> pSection(Section());
        pSection->SetFont(TEST_FONT);
        EXPECT_EQ(pSection->GetFont(), TEST_FONT);
        // The headline height is the bare font measure, 12 in the first case, although the button
        // is then 16 high.
        EXPECT_EQ(pSection->GetHeadlineHeight(), c.lineHeight) << c.lineHeight;
        EXPECT_EQ(pSection->GetExpandButton()->GetLabel()->GetFont(), TEST_FONT) << c.lineHeight;
        EXPECT_EQ(GeometryOf(pSection->GetExpandButton()), c.button) << c.lineHeight;
        // The container moves but keeps its size.
        EXPECT_EQ(GeometryOf(pSection->GetContainer()), c.container) << c.lineHeight;
    }

    // A new width reaches the button; the container keeps its size.
    std::unique_ptr<CGUIExpandingComposite> pSection(Section());
    pSection->SetWidth(300);
    EXPECT_EQ(GeometryOf(pSection->GetExpandButton()), "0,0,300,16");
    EXPECT_EQ(GeometryOf(pSection->GetContainer()), "0,16,200,84");
}

TEST_F(ExpandingCompositeTest, ToggledAtOnceTheSectionShrinksToItsHeadlineAndGrowsBack)
{
    // Declared before the parent, so it is destroyed after it and stays valid for a layout request
    // made while the parent is torn down.
    std::vector<int> reasons;
    CGUICompositeObject parent(Root(), 0, 0, 300, 200, 0);
    parent.SetLayouter(new CRecordingLayouter(reasons));
    auto* pSection = new CGUIExpandingComposite(&parent, 10, 20, 200, 100, Qo_String("Options"), 0);
    // Lies at y 130, below the section's bottom edge at 20 + 100 = 120, so it is affected through
    // the parent and not by overlapping.
    auto* pSibling = new CGUIObject(&parent, 10, 130, 50, 20, 0);
    Refresh();
    // Drops the reasons recorded while the children were being added, so what follows comes from
    // the toggle alone.
    reasons.clear();

    // Without animation the whole change happens inside this call, and no timer call is needed.
    pSection->ToggleExpansion();
    EXPECT_EQ(pSection->GetHeight(), 16.0f);
    EXPECT_FALSE(pSection->IsExpanded());
    EXPECT_FALSE(Selected(*pSection));
    // Exactly one entry: the collapse asks the parent for one layout, with the height as its
    // reason.
    EXPECT_EQ(reasons, std::vector<int>{CGUILayouter::REASON_HEIGHT});
    EXPECT_TRUE(pSibling->IsInvalidated());

    pSection->ToggleExpansion();
    EXPECT_EQ(pSection->GetHeight(), 100.0f);
    EXPECT_TRUE(pSection->IsExpanded());
    EXPECT_TRUE(Selected(*pSection));
}

TEST_F(ExpandingCompositeTest, AnAnimatedExpansionArrivesAfterItsDurationAndOnlyThenReportsIt)
{
    std::unique_ptr<CGUIExpandingComposite> pSection(Section());
    Animate(*pSection);
    ASSERT_TRUE(pSection->IsAnimated());
    CGUITimer* pTimer = Registry()->GetTimer();

    // Collapsing over 500 ms: 20 calls of 25 ms, linear from 84 to 0.
    pSection->ToggleExpansion();
    // The toggle only starts the animation; the height stays put until the first timer call.
    EXPECT_EQ(pSection->GetHeight(), 100.0f);
    for (int i = 1; i <= 20; ++i)
    {
        Tick();
        // The container's share shrinks by 84 * 25 / 500 = 4.2 a call, so the section is 95.8 high
        // after the first, 58 after the tenth and 16 after the twentieth.
        EXPECT_FLOAT_EQ(pSection->GetHeight(), 16.0f + 84.0f - 84.0f * (25.0f * i / 500.0f)) << i;
        // The state flips on the arriving call and not at the click, and that same call removes
        // the timer callback.
        EXPECT_EQ(pSection->IsExpanded(), i < 20) << i;
        EXPECT_EQ(pTimer->HasCallback(pSection.get()), i < 20) << i;
    }
    EXPECT_FALSE(Selected(*pSection));

    pSection->ToggleExpansion();
    // 19 calls make 475 of 500 ms, which leaves the section at about 95.8: nearly open, yet still
    // reported as collapsed.
    Tick(19);
    EXPECT_FALSE(pSection->IsExpanded());
    EXPECT_FALSE(Selected(*pSection));
    EXPECT_LT(pSection->GetHeight(), 100.0f);
    Tick();
    EXPECT_TRUE(pSection->IsExpanded());
    EXPECT_TRUE(Selected(*pSection));
    EXPECT_EQ(pSection->GetHeight(), 100.0f);
    EXPECT_FALSE(pTimer->HasCallback(pSection.get()));
}

TEST_F(ExpandingCompositeTest, ATimerCallThatIsLateMovesFurtherAndAClickDuringTheAnimationStartsItAgain)
{
    std::unique_ptr<CGUIExpandingComposite> pSection(Section());
    Animate(*pSection);
    // The collapse duration comes first, then the expand duration. Different values show which of
    // the two an animation uses.
    pSection->SetAnimationDurations(200, 400);
    pSection->ToggleExpansion();
    // 75 ms late: a step of four intervals.
    m_Clock.Advance(100);
    Registry()->GetTimer()->Process();
    // 100 of 200 ms is half the way: 100 - 42 = 58.
    EXPECT_FLOAT_EQ(pSection->GetHeight(), 16.0f + 84.0f - 84.0f * (100.0f / 200.0f));

    // The section still counts as expanded in mid-animation, so this toggle begins another
    // collapse rather than turning back. It starts from full height: the next call gives 100 -
    // 10.5 = 89.5, higher than the 58 before.
    pSection->ToggleExpansion();
    Tick();
    EXPECT_FLOAT_EQ(pSection->GetHeight(), 16.0f + 84.0f - 84.0f * (25.0f / 200.0f));
    EXPECT_TRUE(pSection->IsExpanded());
    // With the call above this makes 8 * 25 = 200 ms, the full collapse duration counted from the
    // second toggle.
    Tick(7);
    EXPECT_FALSE(pSection->IsExpanded());
    EXPECT_EQ(pSection->GetHeight(), 16.0f);
}

TEST_F(ExpandingCompositeTest, AnAnimationWithNothingToMoveOrNoTimeEndsAtTheFirstCall)
{
    struct Case
    {
        const char* name;
        float height;
        Qo_UInt32 duration;
        float collapsed;
        bool expandedAgain;
        float expanded;
    };
    // Both cases must finish in one call: the first has no distance to cover, the second no time
    // to spread it over. Neither may leave a callback registered.
    const Case cases[] = {
        // A container 0 high: the section stays collapsed either way.
        {"empty container", 16, 500, 16, false, 16},
        {"no time", 100, 0, 16, true, 100},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIExpandingComposite> pSection(Section(c.height));
        Animate(*pSection);
        pSection->SetAnimationDurations(c.duration, c.duration);
        pSection->ToggleExpansion();
        Tick();
        EXPECT_FALSE(pSection->IsExpanded()) << c.name;
        EXPECT_EQ(pSection->GetHeight(), c.collapsed) << c.name;
        EXPECT_FALSE(Registry()->GetTimer()->HasCallback(pSection.get())) << c.name;
        pSection->ToggleExpansion();
        Tick();
        EXPECT_EQ(pSection->IsExpanded(), c.expandedAgain) << c.name;
        EXPECT_EQ(pSection->GetHeight(), c.expanded) << c.name;
        EXPECT_FALSE(Registry()->GetTimer()->HasCallback(pSection.get())) << c.name;
    }
}

TEST_F(ExpandingCompositeTest, AClickOnTheHeadlineTogglesTheSectionInsteadOfTheCheckBox)
{
    std::unique_ptr<CGUIExpandingComposite> pSection(Section());
    Refresh();
    // The button lies from y 20 to 36 on the screen.
    Press(100, 28);
    Release(100, 28);
    EXPECT_FALSE(pSection->IsExpanded());
    EXPECT_FALSE(Selected(*pSection));
    EXPECT_EQ(pSection->GetHeight(), 16.0f);
    Refresh();
    // The same point still hits the headline, because the collapsed section keeps its top edge and
    // the 16 units of the button.
    Press(100, 28);
    Release(100, 28);
    EXPECT_TRUE(pSection->IsExpanded());
    EXPECT_TRUE(Selected(*pSection));

    // Written, the button has no behaviour until the section is read
    // again: a click then only toggles the check box.
    WritePart(*pSection, true);
    EXPECT_EQ(pSection->GetExpandButton()->GetBehaviour(), nullptr);
    Refresh();
    Press(100, 28);
    Release(100, 28);
    EXPECT_TRUE(pSection->IsExpanded());
    // The check box flips by itself here, so its selection no longer matches the section, which
    // stays expanded at 100.
    EXPECT_FALSE(Selected(*pSection));
    EXPECT_EQ(pSection->GetHeight(), 100.0f);
}

TEST_F(ExpandingCompositeTest, TheBehaviourConsumesTheClickAlsoWithoutASection)
{
    CGUIExpandingCompositeBehaviour loose;
    // True means the click is consumed, even when the behaviour belongs to no button.
    EXPECT_TRUE(loose.DoClick(0, 0));

    CGUICompositeObject plain(Root(), 0, 0, 100, 100, 0);
    auto* pButton = new CGUICheckBox(&plain, 0, 0, 100, 20, true, 0);
    auto* pBehaviour = new CGUIExpandingCompositeBehaviour();
    pButton->SetBehaviour(pBehaviour);
    EXPECT_TRUE(pBehaviour->DoClick(5, 5));
    // The parent is no expanding section, so there is nothing to toggle, and the consumed click
    // does not reach the check box's own toggling either.
    EXPECT_TRUE(pButton->IsSelected());
}

TEST_F(ExpandingCompositeTest, ControlsAddedToTheSectionGoIntoItsContainer)
{
    std::unique_ptr<CGUIExpandingComposite> pSection(Section());
    // Naming the section as parent in the constructor and calling AddObject on it both end in the
    // container, so the section keeps its two children.
    auto* pFirst = new CGUIObject(pSection.get(), 5, 50, 100, 10, 0);
    auto* pSecond = new CGUIObject(nullptr, 5, 50, 100, 20, 0);
    EXPECT_TRUE(pSection->AddObject(pSecond));
    EXPECT_EQ(pSection->GetChildCount(), 2u);
    EXPECT_EQ(pFirst->GetParent(), pSection->GetContainer());
    EXPECT_EQ(pSecond->GetParent(), pSection->GetContainer());

    // Stacks the controls from the container's top without a gap: y 50 becomes 0 and 10, while x
    // stays 5. The container becomes 10 + 20 = 30 high and the section 16 + 30 = 46.
    pSection->UpdateHeight();
    EXPECT_EQ(GeometryOf(pFirst), "5,0,100,10");
    EXPECT_EQ(GeometryOf(pSecond), "5,10,100,20");
    EXPECT_EQ(GeometryOf(pSection->GetContainer()), "0,16,200,30");
    EXPECT_EQ(pSection->GetHeight(), 46.0f);

    pSection->ToggleExpansion();
    EXPECT_EQ(pSection->GetHeight(), 16.0f);
    // Updating a collapsed section must not open it: the height stays that of the headline.
    pSection->UpdateHeight();
    EXPECT_EQ(pSection->GetHeight(), 16.0f);
}

TEST_F(ExpandingCompositeTest, TheButtonHoldsTheExpandedImageWhileSelectedAndTheCollapsedOneOtherwise)
{
    AddImage(7, 16, 16);
    AddImage(9, 16, 16);
    std::unique_ptr<CGUIExpandingComposite> pSection(Section());
    // The collapsed image comes first, the expanded one second.
    pSection->SetImages(7, 9);
    EXPECT_EQ(pSection->GetCollapsedImage(), 7);
    EXPECT_EQ(pSection->GetExpandedImage(), 9);
    // Five state images each, requested by the button.
    EXPECT_EQ(Requests(7), 5);
    EXPECT_EQ(Requests(9), 5);
    pSection->SetImages(7, 0);
    // Requests counts those still held. Setting image 7 again leaves 5 and not 10, so the earlier
    // requests are given back; 0 in place of image 9 releases its five.
    EXPECT_EQ(Requests(7), 5);
    EXPECT_EQ(Requests(9), 0);
    pSection.reset();
    EXPECT_EQ(Requests(7), 0);
}

class ExpandingCompositeStreamTest : public ExpandingCompositeTest
{
protected:
    ExpandingCompositeStreamTest()
    {
        AddImage(7, 16, 16);
        AddImage(9, 16, 16);
    }
    // Font, images, animation and one control in the container.
    std::unique_ptr<CGUIExpandingComposite> Configured()
    {
        std::unique_ptr<CGUIExpandingComposite> pSection(Section());
        pSection->SetFont(TEST_FONT);
        pSection->SetImages(7, 9);
        pSection->SetAnimationDurations(300, 400);
        // Comes after font, images and durations, so these have to survive a write and read. The
        // control is added afterwards and takes no part in that read.
        Animate(*pSection);
        new CGUIObject(pSection.get(), 5, 0, 100, 10, 0);
        return pSection;
    }
};

TEST_F(ExpandingCompositeStreamTest, AWrittenSectionReadsBackWithItsPartsBoundAgain)
{
    // The parts a section makes carry their own class names.
    const std::string made = WritePart(*Section(), true);
    EXPECT_NE(made.find("<ExpandButton>\n<ControlClassID>-25</ControlClassID>"), std::string::npos);
    EXPECT_NE(made.find("<Container>\n<ControlClassID>-3</ControlClassID>"), std::string::npos);

    std::unique_ptr<CGUIExpandingComposite> pSection(Configured());
    // Arranged as a read arranges the container.
    pSection->UpdateHeight();
    // The test font's line height of 20 plus the one control of 10.
    EXPECT_EQ(pSection->GetHeight(), 30.0f);
    const std::string xml = WritePart(*pSection, true);
    EXPECT_EQ(ElementOf(xml, "ControlClassID"), "-26");
    // Matched as one string, so the order of the elements counts as well as their values.
    EXPECT_NE(xml.find("</Children>\n<GUIExpandingComposite>\n<Headline>Options</Headline>\n<FontID>1</FontID>\n"
                       "<ImageCollapsed>7</ImageCollapsed>\n<ImageExpanded>9</ImageExpanded>\n<Animation>\n"
                       "<Animated>true</Animated>\n<DurationCollapse>300</DurationCollapse>\n"
                       "<DurationExpand>400</DurationExpand>\n</Animation>\n</GUIExpandingComposite>\n"
                       "</GUIExpandingComposite>\n"),
              std::string::npos)
        << xml;

    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pSection, pRead), xml);
    // Read, not written again: its button has its behaviour.
    pRead.reset(LoadControl(xml));
    auto* pReadSection = dynamic_cast<CGUIExpandingComposite*>(pRead.get());
    ASSERT_NE(pReadSection, nullptr);
    EXPECT_EQ(pReadSection->GetHeadline(), Qo_String("Options"));
    EXPECT_EQ(pReadSection->GetFont(), TEST_FONT);
    EXPECT_EQ(pReadSection->GetHeadlineHeight(), 20.0f);
    EXPECT_TRUE(pReadSection->IsAnimated());
    EXPECT_EQ(pReadSection->GetCollapseDuration(), 300u);
    EXPECT_EQ(pReadSection->GetExpandDuration(), 400u);
    ASSERT_EQ(pReadSection->GetChildCount(), 2u);
    ASSERT_EQ(pReadSection->GetExpandButton(), pReadSection->GetChild(0));
    ASSERT_EQ(pReadSection->GetContainer(), pReadSection->GetChild(1));
    EXPECT_EQ(pReadSection->GetContainer()->GetChildCount(), 1u);
    EXPECT_NE(dynamic_cast<CGUIExpandingCompositeBehaviour*>(pReadSection->GetExpandButton()->GetBehaviour()),
              nullptr);
    EXPECT_EQ(ToUtf8(pReadSection->GetExpandButton()->GetLabel()->GetText()), "Options");
    // Five requests from the original section and five from the one just read; the copy RoundTrip
    // had made is gone by now.
    EXPECT_EQ(Requests(7), 10);
    EXPECT_EQ(Requests(9), 10);
}

TEST_F(ExpandingCompositeStreamTest, ReadingKeepsTheExpandedState)
{
    std::unique_ptr<CGUIExpandingComposite> pSection(Section());
    pSection->ToggleExpansion();
    // Writing takes the behaviour off the button and reading puts it back, while the collapsed
    // state must come through both.
    ReadPart(*pSection, WritePart(*pSection, false));
    EXPECT_FALSE(pSection->IsExpanded());
    EXPECT_FALSE(Selected(*pSection));
    EXPECT_NE(pSection->GetExpandButton()->GetBehaviour(), nullptr);
}

TEST_F(ExpandingCompositeStreamTest, AVersionOneBlockKeepsFontImagesAndAnimationAsTheyWere)
{
    // Has no font, images or animation of its own, so the values checked below can only come from
    // the section that reads the block.
    std::unique_ptr<CGUIExpandingComposite> pOld(Section());
    std::string block = WithClassVersion(WritePart(*pOld, false), 1);
    const size_t start = block.find("<FontID>");
    // Cuts from the font to the end of the animation, leaving the headline as the block's own
    // data. The 13 is the length of the closing Animation tag with its line break.
    block.erase(start, block.find("</Animation>\n") + 13 - start);
    block = WithElement(block, "Headline", "Old");

    std::unique_ptr<CGUIExpandingComposite> pSection(Configured());
    ReadPart(*pSection, block);
    EXPECT_EQ(pSection->GetHeadline(), Qo_String("Old"));
    EXPECT_EQ(pSection->GetFont(), TEST_FONT);
    EXPECT_EQ(pSection->GetCollapsedImage(), 7);
    EXPECT_EQ(pSection->GetExpandedImage(), 9);
    EXPECT_TRUE(pSection->IsAnimated());
    EXPECT_EQ(pSection->GetCollapseDuration(), 300u);
    // Still five and not ten: reading leaves no requests behind from before.
    EXPECT_EQ(Requests(7), 5);
}

TEST_F(ExpandingCompositeStreamTest, VersionsOutsideOneToTwoAreRefusedAndChangeNothing)
{
    struct Case
    {
        int version;
        const char* logged;
    };
    // The nearest versions on either side of the accepted range, each with its own message.
    const Case cases[] = {
        {0, "ERROR: GUIExpandingComposite::ReadFromStream: Incompatible class version!\nVersions before 1 are not "
            "supported anymore. Current version is 2, read version is 0.\nTo solve this problem, please run the QEV "
            "converter.\n"},
        {3, "ERROR: GUIExpandingComposite::ReadFromStream: Incompatible class version! Current version is 2, read "
            "version is 3.\n"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIExpandingComposite> pSection(Configured());
        const std::string block = WithClassVersion(WritePart(*pSection, false), c.version);
        // Taken before the read, so that comparing pointers afterwards shows the button was not
        // replaced.
        CGUICheckBox* pButton = pSection->GetExpandButton();
        EXPECT_THROW(ReadPart(*pSection, block), CGUIStreamingException) << c.version;
        EXPECT_TRUE(Logged(c.logged)) << c.version;
        // The version is refused before the children are touched: same button, still two children.
        EXPECT_EQ(pSection->GetExpandButton(), pButton) << c.version;
        EXPECT_EQ(pSection->GetChildCount(), 2u) << c.version;
    }
}

TEST_F(ExpandingCompositeStreamTest, AStreamWithMoreThanTwoChildrenKeepsTheThirdOutOfTheDeletedContainer)
{
    std::unique_ptr<CGUIExpandingComposite> pSection(Section());
    std::string block = WritePart(*pSection, false);
    CGUIObject extra(nullptr, 0, 0, 5, 5, 0);
    block = WithElement(block, "ChildCount", "3");
    // Looking for both tags together finds the end of the section's own child list, as the
    // section's block follows it directly. The extra control goes in as the last child, matching
    // the count of 3.
    block.insert(block.find("</Children>\n<GUIExpandingComposite>"), WritePart(extra, true));
    ReadPart(*pSection, block);
    // The third child stays a child of the section; new parts go first.
    ASSERT_EQ(pSection->GetChildCount(), 5u);
    EXPECT_EQ(pSection->GetExpandButton(), pSection->GetChild(0));
    EXPECT_EQ(pSection->GetContainer(), pSection->GetChild(1));
    // Five children are three read ones plus a new button and container placed in front, so the
    // extra control moves from index 2 to 4. typeid demands the exact class, where a dynamic_cast
    // would also accept a derived one.
    EXPECT_EQ(typeid(*pSection->GetChild(4)), typeid(CGUIObject));
}

} // namespace

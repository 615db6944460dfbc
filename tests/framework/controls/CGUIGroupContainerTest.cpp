/*
 * Checks the frame and label of CGUIGroupContainer: where the lines run, how the container grows
 * for its children, which setters repaint, and how it is streamed. Drawing and text output are
 * recorded as data, and expected line ends follow from position, margins and label width. Several
 * tests edit a written block and read it back, either to obtain a frame without a label or to make
 * the read fail. After a failed read the earlier settings have to be intact, which the last test
 * checks with values that differ from those in the block.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUIGroupContainer.h"
#include "CGUILocalisationHandler.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class GroupContainerTest : public ButtonTest
{
protected:
    // Text 10 is the one ID the tests can bind without an error being logged.
    GroupContainerTest() { Registry()->GetLocalisationHandler()->SetText(10, Qo_String("ten"), false); }

    // A frame at (10, 20), 200 x 100, margins 4 and 6, in 0xFF112233; its
    // label draws in 0xFF0000FF.
    std::unique_ptr<CGUIGroupContainer> Frame()
    {
        auto pFrame = std::make_unique<CGUIGroupContainer>(Root(), 10, 20, 200, 100, 0);
        pFrame->SetFrameMargins(4, 6);
        pFrame->SetFrameColor(0xFF112233u);
        // Every one of the four colours is the same, so the recorded label colour does not depend
        // on the state the label is drawn in.
        pFrame->GetLabel()->SetTextColors(0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu);
        return pFrame;
    }
    // Tells whether a change invalidates anything at all. The refresh and the clearing come first,
    // so areas left from earlier work do not count. The change is a plain function pointer, so the
    // lambdas passed in must not capture.
    bool Repainted(CGUIGroupContainer& frame, void (*change)(CGUIGroupContainer&))
    {
        Refresh();
        m_Gfx.ClearInvalidatedAreas();
        change(frame);
        return !m_Gfx.Areas().empty();
    }
};

// The three lines that do not depend on the label.
const Calls SIDES = {"Line 14,26,14,114", "Line 206,26,206,114", "Line 14,114,206,114"};

// Lets a case put the shared SIDES between its own calls, since a vector cannot be spliced into a
// braced list of strings.
Calls JoinedCalls(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(GroupContainerTest, TheFrameIsDrawnInsetByTheMarginsAndTheLabelInterruptsTheTopLine)
{
    // The frame spans 10,20 to 210,120. Margins 4 and 6 move the lines to 14,26 and 206,114. With
    // the label at 30 the top line stops at 10 + 30 = 40, and "Group" takes 5 x 10 = 50 pixels, so
    // it resumes at 90. An empty label leaves no gap, and the line resumes at 40. The label
    // changes the drawing colour, so the frame colour has to be selected again before the second
    // piece.
    struct Case
    {
        const char* name;
        const char* label;
        float labelX;
        Calls calls;
    };
    // The label measures 10 pixels a character; the top line stops at the
    // label's x offset and goes on after its text.
    const Case cases[] = {
        {"label at 0", "Group", 0,
         JoinedCalls({{"Color ff112233", "LineWidth 1"},
                      SIDES,
                      {"Line 14,26,10,26", "Color ff0000ff", "Color ff112233", "Line 60,26,206,26"}})},
        {"label at 30", "Group", 30,
         JoinedCalls({{"Color ff112233", "LineWidth 1"},
                      SIDES,
                      {"Line 14,26,40,26", "Color ff0000ff", "Color ff112233", "Line 90,26,206,26"}})},
        {"empty label", "", 30,
         JoinedCalls({{"Color ff112233", "LineWidth 1"},
                      SIDES,
                      {"Line 14,26,40,26", "Color ff0000ff", "Color ff112233", "Line 40,26,206,26"}})},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIGroupContainer> pFrame(Frame());
        pFrame->SetLabel(Qo_String(c.label));
        pFrame->GetLabel()->SetTextXPos(c.labelX);
        Draw(*pFrame);
        EXPECT_EQ(m_Gfx.Drawing(), c.calls) << c.name;
        // An empty label is still handed to the font once. The assertion also protects the access
        // to the first entry below.
        ASSERT_EQ(m_Fonts.drawn.size(), 1u) << c.name;
        EXPECT_EQ(m_Fonts.drawn[0].text, c.label) << c.name;
    }

    // A frame read without a label has no top line at all.
    std::unique_ptr<CGUIGroupContainer> pFrame(Frame());
    std::string block = WritePart(*pFrame, false);
    const size_t start = block.find("<StandardText>");
    const size_t end = block.find("</StandardText>");
    ASSERT_NE(end, std::string::npos);
    // Replaces the label's element with one of text type 0, which reads as no label. The 16
    // characters are the closing tag's 15 and the line break after it.
    block.replace(start, end + 16 - start, "<GUIText>\n<TextTypeID>0</TextTypeID>\n</GUIText>\n");
    ReadPart(*pFrame, block);
    ASSERT_EQ(pFrame->GetLabel(), nullptr);
    Draw(*pFrame);
    EXPECT_EQ(m_Gfx.Drawing(), JoinedCalls({{"Color ff112233", "LineWidth 1"}, SIDES}));
}

TEST_F(GroupContainerTest, WithAutoSizeAChildBeyondTheFreeRoomGrowsTheContainer)
{
    // Room needed is the child's edge plus spacing plus margin. In the first case 150 + 5 + 10 =
    // 165 becomes the width, while the bottom, 30 + 15 = 45, fits in 100. The label then gets the
    // width without both sides: 165 - 2 x 15 = 135. If the width does not grow, the label keeps
    // 120. "Just inside" needs exactly 105 + 15 = 120 and 85 + 15 = 100, so an exact fit must not
    // grow the container.
    struct Case
    {
        const char* name;
        bool autoSize;
        float margin;
        CGUIRect child;
        float width;
        float height;
        float labelWidth;
    };
    // A 120 x 100 container; inner spacing 5 beside the margin.
    const Case cases[] = {
        {"beyond the right edge", true, 10, CGUIRect(100, 10, 150, 30), 165, 100, 135},
        {"beyond the bottom edge", true, 10, CGUIRect(10, 90, 60, 110), 120, 125, 120},
        {"beyond both, no margin", true, 0, CGUIRect(110, 97, 120, 107), 125, 112, 115},
        {"just inside", true, 10, CGUIRect(55, 35, 105, 85), 120, 100, 120},
        {"auto size off", false, 10, CGUIRect(100, 10, 150, 30), 120, 100, 120},
    };
    for (const Case& c : cases)
    {
        CGUIGroupContainer frame(Root(), 0, 0, 120, 100, 0);
        frame.SetFrameMargins(c.margin, c.margin);
        frame.SetAutoSize(c.autoSize);
        // Created without a parent, so that AddObject is what attaches it and the margins and auto
        // size set above apply at that moment.
        auto* pChild = new CGUIObject(nullptr, c.child, 0);
        EXPECT_TRUE(frame.AddObject(pChild)) << c.name;
        EXPECT_EQ(frame.GetWidth(), c.width) << c.name;
        EXPECT_EQ(frame.GetHeight(), c.height) << c.name;
        EXPECT_EQ(frame.GetLabel()->GetTextWidth(), c.labelWidth) << c.name;
        // The composite's answer for a child it has already.
        EXPECT_FALSE(frame.AddObject(pChild)) << c.name;
        // A null child is refused with false and must not crash.
        EXPECT_FALSE(frame.AddObject(nullptr)) << c.name;
    }
}

TEST_F(GroupContainerTest, TheSettersRepaintWhenTheyChangeSomething)
{
    // One frame goes through all the rows, so their order matters: each "same" row repeats the
    // value that is current at that point.
    std::unique_ptr<CGUIGroupContainer> pFrame(Frame());
    struct Case
    {
        const char* name;
        void (*change)(CGUIGroupContainer&);
        bool repainted;
    };
    // Margins repaint even when they are equal, while an equal colour, text or ID does not. Going
    // from an ID back to the text "A" counts as a change, although "A" was set before the ID.
    const Case cases[] = {
        {"same margins", [](CGUIGroupContainer& f) { f.SetFrameMargins(4, 6); }, true},
        {"other margins", [](CGUIGroupContainer& f) { f.SetFrameMargins(1, 6); }, true},
        {"same colour", [](CGUIGroupContainer& f) { f.SetFrameColor(0xFF112233u); }, false},
        {"other colour", [](CGUIGroupContainer& f) { f.SetFrameColor(0xFF445566u); }, true},
        {"new text", [](CGUIGroupContainer& f) { f.SetLabel(Qo_String("A")); }, true},
        {"same text", [](CGUIGroupContainer& f) { f.SetLabel(Qo_String("A")); }, false},
        {"text ID", [](CGUIGroupContainer& f) { f.SetLabel(10); }, true},
        {"same text ID", [](CGUIGroupContainer& f) { f.SetLabel(10); }, false},
        {"text again", [](CGUIGroupContainer& f) { f.SetLabel(Qo_String("A")); }, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Repainted(*pFrame, c.change), c.repainted) << c.name;
    EXPECT_EQ(pFrame->GetFrameMarginX(), 1.0f);
    EXPECT_EQ(pFrame->GetFrameColor(), 0xFF445566u);
    // The log has to be empty up to here. This shows that binding ID 10 reported nothing and that
    // the error below belongs to ID 5000.
    EXPECT_TRUE(m_Log.lines.empty());

    // An ID the table does not hold is logged and bound all the same.
    pFrame->SetLabel(5000);
    EXPECT_TRUE(Logged("ERROR: CGUIGroupContainer::SetLabel: The given text-ID is out of range.\n"));
    EXPECT_EQ(pFrame->GetLabel()->GetTextID(), 5000);
}

TEST_F(GroupContainerTest, ALabelIsCreatedAgainWhenAReadFrameHasNone)
{
    const std::string noLabel = "<GUIText>\n<TextTypeID>0</TextTypeID>\n</GUIText>\n";
    // Both overloads of SetLabel must be able to create the label, so each gets a fresh frame that
    // has lost its own.
    for (bool byID : {false, true})
    {
        std::unique_ptr<CGUIGroupContainer> pFrame(Frame());
        std::string block = WritePart(*pFrame, false);
        const size_t start = block.find("<StandardText>");
        block.replace(start, block.find("</StandardText>") + 16 - start, noLabel);
        ReadPart(*pFrame, block);
        ASSERT_EQ(pFrame->GetLabel(), nullptr);
        if (byID)
            pFrame->SetLabel(10);
        else
            pFrame->SetLabel(Qo_String("Title"));
        ASSERT_NE(pFrame->GetLabel(), nullptr) << byID;
        // ID 10 resolves to "ten" through the text the fixture registered.
        EXPECT_EQ(ToUtf8(pFrame->GetLabel()->GetText()), byID ? "ten" : "Title");
        // A label created late must be set up for use in the frame: owned by it, on a single line
        // and starting at x offset 0.
        EXPECT_EQ(pFrame->GetLabel()->GetOwner(), pFrame.get());
        EXPECT_TRUE(pFrame->GetLabel()->IsSingleLine());
        EXPECT_EQ(pFrame->GetLabel()->GetTextXPos(), 0.0f);
    }
}

TEST_F(GroupContainerTest, AWrittenFrameReadsBackWithItsChildrenAndLabel)
{
    std::unique_ptr<CGUIGroupContainer> pFrame(Frame());
    pFrame->SetAutoSize(true);
    pFrame->SetLabel(Qo_String("Options"));
    // The child ends at 60, 80. With spacing 5 and margins 4 and 6 it needs 69 x 91, which fits
    // into 200 x 100, so auto size does not alter the frame before it is written.
    new CGUIObject(pFrame.get(), 10, 30, 50, 20, 0);
    const std::string xml = WritePart(*pFrame, true);
    EXPECT_EQ(ElementOf(xml, "ControlClassID"), "-61");
    EXPECT_EQ(ElementOf(xml, "FrameColor"), "0xFF112233");
    // The tag is searched together with the first margin, which singles out the container's own
    // settings. The order in the stream is children, own settings, label, and a reader depends on
    // it.
    const size_t own = xml.find("<GUIGroupContainer>\n<FrameMarginX>");
    ASSERT_NE(own, std::string::npos);
    EXPECT_LT(xml.find("</Children>"), own);
    EXPECT_LT(own, xml.find("<StandardText>"));

    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pFrame, pRead), xml);
    auto* pReadFrame = dynamic_cast<CGUIGroupContainer*>(pRead.get());
    ASSERT_NE(pReadFrame, nullptr);
    EXPECT_EQ(pReadFrame->GetFrameMarginX(), 4.0f);
    EXPECT_EQ(pReadFrame->GetFrameMarginY(), 6.0f);
    EXPECT_TRUE(pReadFrame->IsAutoSize());
    // The label is present but not counted as a child.
    EXPECT_EQ(pReadFrame->GetChildCount(), 1u);
    ASSERT_NE(pReadFrame->GetLabel(), nullptr);
    EXPECT_EQ(ToUtf8(pReadFrame->GetLabel()->GetText()), "Options");
    EXPECT_EQ(pReadFrame->GetLabel()->GetOwner(), pReadFrame);
}

TEST_F(GroupContainerTest, ABlockThatCannotBeReadKeepsTheFrameSettingsAndTheLabel)
{
    std::unique_ptr<CGUIGroupContainer> pFrame(Frame());
    const std::string block = WritePart(*pFrame, false);
    struct Case
    {
        const char* name;
        std::string text;
        const char* logged;
    };
    // Two ways to fail: a class version above the current one, which is logged, and an element
    // missing among the settings, for which no log line is checked.
    const std::string newer = WithClassVersion(block, 2);
    const std::string noAutoSize = WithoutElement(block, "AutoSize");
    const Case cases[] = {
        {"version 2", newer,
         "ERROR: GUIGroupContainer::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2.\n"},
        {"auto size missing", noAutoSize, nullptr},
    };
    for (const Case& c : cases)
    {
        CGUIGroupContainer frame(Root(), 0, 0, 50, 50, 0);
        // These values differ from the 4 and 6 in the block, and "Kept" from its label, so a read
        // that applies settings before it has succeeded would be noticed.
        frame.SetFrameMargins(7, 8);
        frame.SetLabel(Qo_String("Kept"));
        EXPECT_THROW(ReadPart(frame, c.text), CGUIStreamingException) << c.name;
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
        EXPECT_EQ(frame.GetFrameMarginX(), 7.0f) << c.name;
        ASSERT_NE(frame.GetLabel(), nullptr) << c.name;
        EXPECT_EQ(ToUtf8(frame.GetLabel()->GetText()), "Kept") << c.name;
    }
}

} // namespace

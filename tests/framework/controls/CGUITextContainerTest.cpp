/*
 * Checks a container that holds editable text lines and places them below each other. Lines are
 * handed over by unique_ptr, get the container as owner, and receive their vertical offsets from
 * StackLinesFrom, which has to be called after lines are added, inserted or deleted. Drawing goes
 * through the lines in order, and streaming covers the container's object block without the lines.
 */
#include <gtest/gtest.h>

#include "CGUIEditableText.h"
#include "CGUIStreamingException.h"
#include "CGUITextContainer.h"
#include "ControlTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// The test font is 10 px per character and 20 px per line.
class TextContainerTest : public ControlTest
{
  protected:
    // The root object owns the container, so the fixture keeps a plain pointer and does not delete
    // it.
    TextContainerTest() : m_pContainer(new CGUITextContainer(Root(), 10, 20, 200, 100, 0)) {}
    // A line of the width of 50 px: wrapped when it is multi-line.
    std::unique_ptr<CGUIEditableText> Line(const char* text, bool bWrapped = false)
    {
        // The line starts without an owner. 50 px hold five characters, so a wrapped "abcd efgh"
        // becomes "abcd " and "efgh".
        return std::make_unique<CGUIEditableText>(nullptr, Qo_String(text), 0.0f, 0.0f, 50.0f, bWrapped);
    }
    std::string Offsets() const
    {
        std::string offsets;
        for (unsigned i = 0; i < m_pContainer->GetLineCount(); ++i)
            offsets += (i > 0 ? "," : "") + std::to_string(static_cast<int>(m_pContainer->GetLine(i)->GetTextYPos()));
        return offsets;
    }
    CGUITextContainer* m_pContainer;
};

TEST_F(TextContainerTest, LinesStackBelowEachOtherByTheirHeights)
{
    m_pContainer->AppendLine(Line("one"));
    // Two display lines: 40 px high.
    m_pContainer->AppendLine(Line("abcd efgh", true));
    m_pContainer->AppendLine(Line("three"));
    m_pContainer->StackLinesFrom(0);
    EXPECT_EQ(Offsets(), "0,20,60");
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(m_pContainer->GetLine(i)->GetOwner(), m_pContainer) << i;
    EXPECT_EQ(m_pContainer->GetLine(3), nullptr);

    // A line put in front moves only the lines behind the stacked one.
    m_pContainer->InsertLine(0, Line("zero"));
    m_pContainer->StackLinesFrom(1);
    EXPECT_EQ(Offsets(), "0,0,20,60");
    m_pContainer->StackLinesFrom(0);
    EXPECT_EQ(Offsets(), "0,20,40,80");

    // Removes the wrapped line, which moves "three" to index 2. Index 9 does not exist and is
    // ignored.
    m_pContainer->DeleteLine(2);
    m_pContainer->DeleteLine(9);
    m_pContainer->StackLinesFrom(0);
    EXPECT_EQ(ToUtf8(m_pContainer->GetLine(2)->GetText()), "three");
    EXPECT_EQ(Offsets(), "0,20,40");
    m_pContainer->DeleteLines();
    EXPECT_EQ(m_pContainer->GetLineCount(), 0u);
    // Stacking an empty container must do nothing.
    m_pContainer->StackLinesFrom(0);
}

TEST_F(TextContainerTest, DrawingDrawsEveryLineInOrder)
{
    m_pContainer->AppendLine(Line("one"));
    m_pContainer->AppendLine(Line("abcd efgh", true));
    m_pContainer->StackLinesFrom(0);
    Refresh();
    EXPECT_TRUE(m_pContainer->DoDraw());
    EXPECT_EQ(m_Fonts.Drawn(), (std::vector<std::string>{"10,20 one", "10,40 abcd ", "10,60 efgh"}));
}

TEST_F(TextContainerTest, OnlyTheObjectBlockIsStreamed)
{
    m_pContainer->AppendLine(Line("one"));
    const std::string xml = WritePart(*m_pContainer, true);
    EXPECT_EQ(xml.find("<GUITextContainer>\n<ControlClassID>-45</ControlClassID>\n<ClassVersion>1</ClassVersion>\n"),
              0u);
    EXPECT_EQ(xml.find("one"), std::string::npos);
    EXPECT_EQ(xml.substr(xml.size() - std::string("</GUITextContainer>\n").size()), "</GUITextContainer>\n");

    // Read back, the object block gives the same block again.
    auto* pRead = new CGUITextContainer(Root(), 0, 0, 1, 1, 0);
    // Cuts off the enclosing tags and the class ID, because ReadPart starts at the class version.
    ReadPart(*pRead, xml.substr(xml.find("<ClassVersion>"), xml.rfind("</GUITextContainer>") - xml.find("<ClassVersion>")));
    EXPECT_EQ(WritePart(*pRead, true), xml);
    EXPECT_THROW(ReadPart(*pRead, "<ClassVersion>2</ClassVersion>\n"), CGUIStreamingException);
}

} // namespace

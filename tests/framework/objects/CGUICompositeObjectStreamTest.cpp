/*
 * Checks the XML form of a composite in both directions. ObjectBlock and CompositeObjectBlock
 * build the expected text of an object's own fields, and the tests put the child list around or
 * behind it. Writing is compared character by character, while reading is judged by the resulting
 * children and fields, by a second writing or by the exception thrown. The failing reads also fix
 * what becomes of the children already present and which exception hands the partly read tree to
 * the caller.
 */
#include <gtest/gtest.h>

#include <string>

#include "CGUICompositeObject.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingControlException.h"
#include "CGUIStreamingException.h"
#include "PartStreamTestSupport.h"
#include "streaming/StreamTestSupport.h"

namespace
{

// The object block of a plain object with default flags, no neighbours and
// no parts, as the XML writer gives it (the XML form carries no UUID).
std::string ObjectBlock(const char* x, const char* y, const char* w, const char* h, const char* id)
{
    // Numbers come in as finished text because the result is compared as a string: a position of 1
    // must be given as "1.000000", an ID as plain "7".
    return std::string("<ClassVersion>7</ClassVersion>\n<GUIObject>\n") + "<XPos>" + x + "</XPos>\n<YPos>" + y +
           "</YPos>\n<Width>" + w + "</Width>\n<Height>" + h + "</Height>\n<ObjectID>" + id +
           "</ObjectID>\n<Focussable>true</Focussable>\n<Invisible>false</Invisible>\n"
           "<GrayedOut>false</GrayedOut>\n<Disabled>false</Disabled>\n<ClickThrough>false</ClickThrough>\n"
           "<Alpha>255</Alpha>\n<OverriddenNeighbors>false</OverriddenNeighbors>\n"
           "<GUIBehaviour>\n<BehaviourClassID>0</BehaviourClassID>\n</GUIBehaviour>\n"
           "<GUILayouter>\n<LayouterClassID>0</LayouterClassID>\n</GUILayouter>\n</GUIObject>\n";
}

// A composite's object block: the same, but a composite does not take the
// focus by default.
std::string CompositeObjectBlock(const char* x, const char* y, const char* w, const char* h, const char* id)
{
    std::string block = ObjectBlock(x, y, w, h, id);
    const std::string focussable = "<Focussable>true</Focussable>";
    // Only the first match is replaced, which is enough as one object block holds the tag once. If
    // ObjectBlock stopped writing the tag in exactly this form, find would return npos and replace
    // would throw std::out_of_range.
    block.replace(block.find(focussable), focussable.size(), "<Focussable>false</Focussable>");
    return block;
}

// A child block with class ID 0 and nothing else. It counts towards ChildCount like a real child,
// but reading it creates no object.
const char* const ABSENT_CHILD = "<GUIObject>\n<ControlClassID>0</ControlClassID>\n</GUIObject>\n";

class CompositeStreamTest : public CompositeTestBase
{
protected:
    // With writeClassID the text gets the outer tag and the class ID. Without it the text begins
    // at "ClassVersion", which is the form that Read expects, so the round trip uses false.
    std::string Write(CGUICompositeObject& composite, bool writeClassID)
    {
        return WritePart(composite, writeClassID);
    }

    // Reads the composite from the text, which starts at its "ClassVersion"
    // as after the factory manager consumed the class header.
    void Read(CGUICompositeObject& composite, const std::string& text)
    {
        ReadPart(composite, text);
    }
};

TEST_F(CompositeStreamTest, WritingGivesTheCompositeBlockWithEveryChildInChildListOrder)
{
    auto pPanel = MakeRoot("panel", 1, 2, 30, 40, 7);
    Leaf("first", pPanel.get(), 3, 4, 5, 6, 8);
    CProbeObject* pSecond = Leaf("second", pPanel.get(), 0, 0, 1, 1, 9);
    // Makes the painting order "second first" while the child list stays "first second". The
    // expected text has ID 8 before ID 9, so the child list decides what is written first.
    pPanel->SendToBack(pSecond);

    const std::string body = CompositeObjectBlock("1.000000", "2.000000", "30.000000", "40.000000", "7") +
                             "<Children>\n<ChildCount>2</ChildCount>\n" +
                             "<GUIObject>\n<ControlClassID>-22</ControlClassID>\n" +
                             ObjectBlock("3.000000", "4.000000", "5.000000", "6.000000", "8") + "</GUIObject>\n" +
                             "<GUIObject>\n<ControlClassID>-22</ControlClassID>\n" +
                             ObjectBlock("0.000000", "0.000000", "1.000000", "1.000000", "9") + "</GUIObject>\n" +
                             "</Children>\n";
    EXPECT_EQ(Write(*pPanel, true), "<GUICompositeObject>\n<ControlClassID>-21</ControlClassID>\n"
                                    "<ClassVersion>1</ClassVersion>\n" +
                                        body + "</GUICompositeObject>\n");
    EXPECT_EQ(Write(*pPanel, false), "<ClassVersion>1</ClassVersion>\n" + body);
}

TEST_F(CompositeStreamTest, ReadingReplacesThePresentChildrenAndTakesTheObjectBlock)
{
    auto pPanel = MakeRoot("panel", 0, 0, 10, 10);
    Leaf("old1", pPanel.get());
    Leaf("old2", pPanel.get());

    Read(*pPanel, "<ClassVersion>1</ClassVersion>\n" +
                      CompositeObjectBlock("1.500000", "2.000000", "30.000000", "40.000000", "0") +
                      "<Children>\n<ChildCount>0</ChildCount>\n</Children>\n");
    // The old children go although the text brings no new ones, and they are deleted in child list
    // order.
    EXPECT_EQ(m_Log, (EventLog{"old1 deleted", "old2 deleted"}));
    EXPECT_EQ(pPanel->GetChildCount(), 0u);
    // 1.5 and 40 have exact float values, so comparing with == is sound here.
    EXPECT_EQ(pPanel->GetXPos(), 1.5f);
    EXPECT_EQ(pPanel->GetHeight(), 40.0f);
}

TEST_F(CompositeStreamTest, WhatIsWrittenReadsBackTheSame)
{
    auto pSource = MakeRoot("source", 4, 5, 60, 70);
    // The copy starts with another position, another size and an unset alpha, so equal texts at
    // the end mean that these values really came from the stream.
    pSource->SetAlpha(100);
    const std::string text = Write(*pSource, false);

    auto pCopy = MakeRoot("copy", 0, 0, 1, 1);
    Read(*pCopy, text);
    // Comparing a second writing covers every written field without naming each one.
    EXPECT_EQ(Write(*pCopy, false), text);
}

TEST_F(CompositeStreamTest, ChildListOutcomes)
{
    enum Outcome
    {
        READ,
        STREAMING_ERROR,
        CONTROL_ERROR
    };
    struct Case
    {
        const char* name;
        std::string children;
        Outcome outcome;
    };
    // The texts go on right after the opening "Children" tag. A fault inside or instead of a child
    // block ends in the control exception, whereas a missing count or closing tag ends in the
    // plain streaming exception. A count of -3 runs no child read at all, so the closing tag is
    // found at once and the read succeeds.
    const Case cases[] = {
        {"no children", "<ChildCount>0</ChildCount>\n</Children>\n", READ},
        {"absent child blocks are skipped",
         std::string("<ChildCount>2</ChildCount>\n") + ABSENT_CHILD + ABSENT_CHILD + "</Children>\n", READ},
        {"a negative count reads no child", "<ChildCount>-3</ChildCount>\n</Children>\n", READ},
        {"a child block without class ID",
         "<ChildCount>1</ChildCount>\n<GUIObject>\n<Wrong>1</Wrong>\n</GUIObject>\n</Children>\n", CONTROL_ERROR},
        {"fewer child blocks than counted", "<ChildCount>1</ChildCount>\n</Children>\n", CONTROL_ERROR},
        {"the closing tag is missing", "<ChildCount>0</ChildCount>\n<Other>\n", STREAMING_ERROR},
        {"no child count", "<Count>0</Count>\n</Children>\n", STREAMING_ERROR},
    };
    for (const Case& c : cases)
    {
        auto pPanel = MakeRoot("panel", 0, 0, 10, 10);
        const std::string text = "<ClassVersion>1</ClassVersion>\n" +
                                 CompositeObjectBlock("0.000000", "0.000000", "10.000000", "10.000000", "0") +
                                 "<Children>\n" + c.children;
        CLogCapture log;
        Outcome outcome = READ;
        try
        {
            Read(*pPanel, text);
        }
        catch (CGUIStreamingControlException& e)
        {
            outcome = CONTROL_ERROR;
            // The exception carries the tree read so far up to the caller.
            EXPECT_EQ(e.GetStreamedObject(), pPanel.get()) << c.name;
        }
        catch (CGUIStreamingException&)
        {
            outcome = STREAMING_ERROR;
        }
        EXPECT_EQ(outcome, c.outcome) << c.name;
        // Holds for the failed reads too: none of them leaves a half-read child in the panel.
        EXPECT_EQ(pPanel->GetChildCount(), 0u) << c.name;
    }
}

TEST_F(CompositeStreamTest, ANewerClassVersionIsRejectedAndTheChildrenAreKept)
{
    auto pPanel = MakeRoot("panel", 0, 0, 10, 10);
    Leaf("kept", pPanel.get());
    CLogCapture log;
    // The text stops after the version, as the check has to fail before anything else is read. It
    // also comes before the old children are deleted, so a rejected stream leaves the panel as it
    // was.
    EXPECT_THROW(Read(*pPanel, "<ClassVersion>2</ClassVersion>\n"), CGUIStreamingException);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"ERROR: GUICompositeObject::ReadFromStream: Incompatible class "
                                                    "version! Current version is 1, read version is 2.\n"});
    EXPECT_EQ(pPanel->GetChildCount(), 1u);
    EXPECT_TRUE(m_Log.empty());
}

} // namespace

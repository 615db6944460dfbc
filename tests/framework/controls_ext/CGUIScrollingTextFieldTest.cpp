/*
 * Checks that the scrolling text field is a text field whose label has been replaced by a
 * scrolling text. Fields are built under the root or loaded through the factory manager, and the
 * label is then inspected by casting it to its concrete type. The streaming cases compare the text
 * written before and after a round trip, and check that a turned label is straightened and an
 * older block refused.
 */
#include <gtest/gtest.h>

#include "CGUIFactoryManager.h"
#include "CGUIScrollingText.h"
#include "CGUIScrollingTextField.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"

#include <memory>
#include <string>

namespace
{

class ScrollingTextFieldTest : public ControlTest
{
protected:
    // The field is created as a child of the root and no test deletes it. Fields returned by
    // LoadControl are different: their callers hold them in a unique_ptr.
    CGUIScrollingTextField* MakeField(bool bMultiLine)
    {
        return new CGUIScrollingTextField(Root(), 10, 20, 100, 30, Qo_String("a label"), bMultiLine, false, false, 30,
                                          1, 0, 0);
    }
    static CGUIObject* LoadControl(const std::string& xml)
    {
        return ReadXml(xml, [](CGUIStreamReader&) { return Registry()->GetFactoryManager()->LoadDialogFromStream(); });
    }
};

TEST_F(ScrollingTextFieldTest, TheLabelIsAScrollingCopyOfTheTextFieldsLabel)
{
    struct Case
    {
        bool bMultiLine;
    };
    for (const Case& c : {Case{false}, Case{true}})
    {
        SCOPED_TRACE(c.bMultiLine ? "multi-line" : "single-line");
        CGUIScrollingTextField* pField = MakeField(c.bMultiLine);
        auto* pLabel = dynamic_cast<CGUIScrollingText*>(pField->GetLabel());
        // A plain label would make the cast null, so this has to stop the test before the label is
        // used.
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->GetOwner(), pField);
        EXPECT_EQ(ToUtf8(pLabel->GetText()), "a label");
        EXPECT_EQ(pLabel->IsSingleLine(), !c.bMultiLine);
        EXPECT_EQ(pLabel->GetRotation(), 0);
        // The scrolling text's own defaults.
        EXPECT_EQ(pLabel->GetScrollingCondition(), CGUIScrollingText::SCROLL_MANUALLY);
        EXPECT_EQ(pLabel->GetAnimationInterval(), 30);
        EXPECT_EQ(pLabel->GetAnimationStepSize(), 1);
        EXPECT_EQ(ToUtf8(pField->GetTagName()), "GUIScrollingTextField");
    }
    CGUIScrollingTextField streamed;
    EXPECT_EQ(ToUtf8(streamed.GetTagName()), "GUIScrollingTextField");
}

TEST_F(ScrollingTextFieldTest, ItStreamsAsTheTextFieldUnderItsOwnClassWithAScrollingLabel)
{
    CGUIScrollingTextField* pField = MakeField(false);
    // 4 differs from the default step of 1, so finding it in the copy proves that the label was
    // read and not just built anew.
    static_cast<CGUIScrollingText*>(pField->GetLabel())->SetAnimationStepSize(4);
    const std::string xml = WritePart(*pField, true);
    // Searching backwards from 0 can match only at the very start, so this checks how the text
    // begins.
    ASSERT_EQ(xml.rfind("<GUIScrollingTextField>\n<ControlClassID>-47</ControlClassID>\n"
                        "<ClassVersion>4</ClassVersion>\n<ClassVersion>",
                        0),
              0u)
        << xml;
    // The type ID decides which label the reader builds: -3 stands for the scrolling text, while
    // the plain label further down is written as -2.
    EXPECT_NE(xml.find("<TextTypeID>-3</TextTypeID>"), std::string::npos);
    // The class name opens the block only once, so the field writes no group of its own.
    EXPECT_EQ(xml.find("<GUIScrollingTextField>", 1), std::string::npos);

    std::unique_ptr<CGUIObject> pRead(LoadControl(xml));
    auto* pCopy = dynamic_cast<CGUIScrollingTextField*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    auto* pLabel = dynamic_cast<CGUIScrollingText*>(pCopy->GetLabel());
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->GetAnimationStepSize(), 4);
    EXPECT_EQ(WritePart(*pCopy, true), xml);

    // A turned label, scrolling or plain, is read unturned.
    CGUIScrollingTextField* pPlain = MakeField(false);
    // Created without a parent and then handed to the field, where it takes the place of the
    // scrolling label.
    auto* pPlainLabel = new CGUIText(nullptr, Qo_String("plain"), 0, 0, true);
    pPlainLabel->SetRotation(1);
    pPlain->SetTextObject(pPlainLabel);
    const std::string plainXml = WritePart(*pPlain, true);
    // Makes sure the plain label really reached the stream; otherwise the loop would try the
    // scrolling label twice.
    ASSERT_NE(plainXml.find("<TextTypeID>-2</TextTypeID>"), std::string::npos);
    // In the first text the rotation is patched into the XML, and in the second it was set on the
    // label before writing. Both must come back as 0.
    for (const std::string& turned : {WithElement(xml, "Rotation", "1"), plainXml})
    {
        std::unique_ptr<CGUIObject> pTurned(LoadControl(turned));
        auto* pTurnedField = dynamic_cast<CGUIScrollingTextField*>(pTurned.get());
        ASSERT_NE(pTurnedField, nullptr);
        ASSERT_NE(pTurnedField->GetLabel(), nullptr);
        EXPECT_EQ(pTurnedField->GetLabel()->GetRotation(), 0);
    }
}

TEST_F(ScrollingTextFieldTest, StreamsBeforeTheCurrentVersionAreRefused)
{
    CGUIScrollingTextField* pField = MakeField(false);
    const std::string block = WritePart(*pField, false);
    CGUIScrollingTextField old;
    // The block is complete and only its version number is changed, so the refusal rests on the
    // number alone. Version 3 is not converted while reading, and the log message names the
    // converter instead.
    EXPECT_THROW(ReadPart(old, WithClassVersion(block, 3)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIScrollingTextField::ReadFromStream: Incompatible class version!\nVersions before 4 "
                       "are not supported anymore. Current version is 4, read version is 3.\nTo solve this problem, "
                       "please run the QEV converter.\n"));
}

} // namespace

/*
 * Checks the example text's starting state, and that reading it from a stream replaces the stored
 * colour and alignment by red and centred while the string is kept. Streams are made by writing a
 * text, then loaded as a new object or read into an existing one. A newer class version must be
 * refused before the colour changes.
 */
#include "CGUIStreamingException.h"
#include "CustomExtensionTestSupport.h"
#include "ExampleTextType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using ExampleTextTypeTest = CustomExtensionTest;

// GetTextColors hands out four colours at once; the tests need just the first.
Qo_UInt32 StandardColorOf(const CGUIText& text)
{
    Qo_UInt32 uiStandard = 0, uiHighlighted = 0, uiGrayedOut = 0, uiPressed = 0;
    text.GetTextColors(uiStandard, uiHighlighted, uiGrayedOut, uiPressed);
    return uiStandard;
}
} // namespace

TEST_F(ExampleTextTypeTest, StartsAsTheSampleText)
{
    ExampleTextType text;
    EXPECT_EQ(ToUtf8(text.GetText()), "sample text");
    EXPECT_EQ(text.GetOwner(), nullptr);
    EXPECT_TRUE(text.IsSingleLine());
    EXPECT_EQ(ToUtf8(text.GetTagName()), "ExampleTextType");
}

TEST_F(ExampleTextTypeTest, ReadBackRedAndCentredWhateverTheStreamSaid)
{
    ExampleTextType text;
    // These values all differ from what reading imposes, so a stored colour or alignment that
    // slipped through would be seen.
    text.SetText(Qo_String("blue"));
    text.SetTextColorStandard(0xFF0000FFu);
    text.SetHorizontalAlignment(CGUIText::H_LEFT);
    text.SetVerticalAlignment(CGUIText::V_BOTTOM);
    const std::string stream = WritePart(text, true);
    // Two ClassVersion elements stand one after the other, 1 and then 7, so their order is part of
    // the format.
    EXPECT_EQ(stream.substr(0, stream.find("<TextColorStandard>")),
              "<ExampleTextType>\n<TextTypeID>322428589</TextTypeID>\n<ClassVersion>1</ClassVersion>\n"
              "<ClassVersion>7</ClassVersion>\n");
    // Writing keeps the blue that was set; the red comes in on reading.
    EXPECT_EQ(ElementOf(stream, "TextColorStandard"), "0xff0000ff");

    std::unique_ptr<CGUIText> pRead = LoadText(stream);
    ASSERT_NE(dynamic_cast<ExampleTextType*>(pRead.get()), nullptr);
    EXPECT_EQ(ToUtf8(pRead->GetText()), "blue");
    EXPECT_EQ(StandardColorOf(*pRead), 0xFFFF0000u);
    EXPECT_EQ(pRead->GetHorizontalAlignment(), CGUIText::H_CENTERED);
    EXPECT_EQ(pRead->GetVerticalAlignment(), CGUIText::V_CENTERED);
}

TEST_F(ExampleTextTypeTest, ATextOfAnObjectTakesTheObjectsSize)
{
    ExampleTextType text;
    // The block is written by a text without an owner, so the 70 x 25 expected below comes from
    // the owner of the text that reads it.
    const std::string block = WritePart(text, false);
    CGUIObject owner(Root(), 0.0f, 0.0f, 70.0f, 25.0f, ObjectHandle_t(3));
    ExampleTextType owned;
    owned.SetOwner(&owner);
    ReadPart(owned, block);
    EXPECT_EQ(owned.GetTextWidth(), 70.0f);
    EXPECT_EQ(owned.GetTextHeight(), 25.0f);

    ExampleTextType future;
    // A successful read would turn this blue to red. Blue after the exception shows that the
    // version is checked before the colour is touched.
    future.SetTextColorStandard(0xFF0000FFu);
    EXPECT_THROW(ReadPart(future, WithClassVersion(block, 2)), CGUIStreamingException);
    EXPECT_EQ(StandardColorOf(future), 0xFF0000FFu);
    Root()->RemoveObject(&owner);
}

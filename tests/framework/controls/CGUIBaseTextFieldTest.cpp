/*
 * Checks how a text field keeps its label and background in step with its own geometry, values,
 * copies and streamed form. A test builds a field, mostly under Root() at a fixed place, changes
 * it, and then reads the result from the field itself or from the fixture's recorders: m_Gfx for
 * drawing calls and invalidated areas, m_Fonts for drawn text, m_Log for messages. The recorders
 * accumulate, so a test that wants the effect of a single call clears them just before it. The
 * streaming test puts blocks together from parts written by real objects, which lets it imitate
 * earlier layouts.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CDataPoolConnector.h"
#include "CGUIBaseTextField.h"
#include "CGUIException.h"
#include "CGUILocalisationHandler.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "ValueRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// A text whose copy cannot be made.
class CUnclonableText : public CGUIText
{
  public:
    CUnclonableText() : CGUIText(nullptr, Qo_String("x"), 0, 0, true) {}
    // The null result stands for a failed copy; CopyAttributes() has to turn it into a log line
    // and a CGUIException instead of leaving the target with a null label.
    CGUIText* Clone() const override { return nullptr; }
};

// Gives the tests a known text for ID 10 and a field of known size. ID 5000 is left without a text
// on purpose, as one test needs an ID the table does not hold.
class BaseTextFieldTest : public ButtonTest
{
  protected:
    BaseTextFieldTest() { Registry()->GetLocalisationHandler()->SetText(10, Qo_String("ten"), false); }
    // Position 10,20 and size 100 x 40 give the rectangle 10,20,110,60 that the drawing and
    // invalidation checks expect. The default background 0 has alpha 0, so a field made without a
    // colour draws nothing but its label.
    CGUIBaseTextField* Field(const char* text = "Name", Qo_UInt32 uiBackground = 0)
    {
        return new CGUIBaseTextField(Root(), 10, 20, 100, 40, Qo_String(text), false, uiBackground, 0);
    }
};

TEST_F(BaseTextFieldTest, TheLabelCoversTheFieldFromItsCorner)
{
    using Make = CGUIBaseTextField* (*)(CGUICompositeObject*);
    struct Form
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the parent
        // reaches them as an argument.
        Make make;
        const char* text;
        // The opposite of the constructors' flag: the row that passes true expects a label that is
        // not single-line.
        bool singleLine;
    };
    const Form forms[] = {
        {"text",
         [](CGUICompositeObject* p) {
             return new CGUIBaseTextField(p, 10, 20, 100, 40, Qo_String("Name"), false, 0xFF112233u, 0);
         },
         "Name", true},
        {"text ID, multi-line",
         [](CGUICompositeObject* p) { return new CGUIBaseTextField(p, 10, 20, 100, 40, 10, true, 0xFF112233u, 0); },
         "ten", false},
        {"rectangle",
         [](CGUICompositeObject* p) {
             // The rectangle takes right and bottom edges, not a size: 110 - 10 = 100 and 60 - 20
             // = 40, the same field as in the other rows.
             return new CGUIBaseTextField(p, CGUIRect(10, 20, 110, 60), Qo_String("Name"), false, 0xFF112233u, 0);
         },
         "Name", true},
    };
    for (const Form& form : forms)
    {
        std::unique_ptr<CGUIBaseTextField> pField(form.make(Root()));
        const CGUIText* pLabel = pField->GetLabel();
        ASSERT_NE(pLabel, nullptr) << form.name;
        EXPECT_EQ(ToUtf8(const_cast<CGUIText*>(pLabel)->GetText()), form.text) << form.name;
        EXPECT_EQ(pLabel->IsSingleLine(), form.singleLine) << form.name;
        EXPECT_EQ(pLabel->GetOwner(), pField.get()) << form.name;
        // The label's position is relative to the field, hence 0 and not the field's own x of 10.
        EXPECT_FLOAT_EQ(pLabel->GetTextXPos(), 0) << form.name;
        EXPECT_FLOAT_EQ(pLabel->GetTextWidth(), 100) << form.name;
        EXPECT_FLOAT_EQ(pLabel->GetTextHeight(), 40) << form.name;
        EXPECT_EQ(pField->GetBackgroundColor(), 0xFF112233u) << form.name;
        EXPECT_FALSE(pField->IsFocussable()) << form.name;
    }
    // The default constructor is the starting point for streaming, so it must not invent a label
    // or a colour that the stream does not supply.
    CGUIBaseTextField streamed;
    EXPECT_EQ(streamed.GetLabel(), nullptr);
    EXPECT_EQ(streamed.GetBackgroundColor(), 0u);
}

TEST_F(BaseTextFieldTest, TheBackgroundIsDrawnUnlessItIsFullyTransparent)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 background;
        // The field's alpha scales the alpha of the colour: 0x80 is 128, and 128 * 128 / 255 is
        // about 64, which is the 0x40 in the expected 40aabbcc. The colour's other three bytes
        // stay as they are.
        Qo_UByte alpha;
        Calls drawn;
    };
    const Case cases[] = {
        {"opaque", 0xFFAABBCCu, 255, {"Color ffaabbcc", "FilledRect 10,20,110,60"}},
        {"translucent in a translucent field", 0x80AABBCCu, 128, {"Color 40aabbcc", "FilledRect 10,20,110,60"}},
        {"transparent, whatever its colour", 0x00AABBCCu, 255, {}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIBaseTextField> pField(Field("Name", c.background));
        pField->SetAlpha(c.alpha);
        Draw(*pField);
        // In the transparent row the label's colour is the sole entry, so removing it has to leave
        // an empty list. The removal relies on the field having a label, which Field() sees to.
        Calls drawn = m_Gfx.Drawing();
        // The label's colour comes last.
        drawn.pop_back();
        EXPECT_EQ(drawn, c.drawn) << c.name;
        EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"10,20 Name"}) << c.name;
    }
}

TEST_F(BaseTextFieldTest, TheLabelGrowsAndShrinksWithTheField)
{
    CGUIBaseTextField* pField = Field();
    // Makes the label narrower than the field, so that passing on the change in size can be told
    // apart from copying the new size.
    pField->GetLabel()->SetTextWidth(60);
    pField->SetWidth(120);
    pField->SetHeight(30);
    // The field grew by 120 - 100 = 20, so the label goes from 60 to 80; a label set to the
    // field's width would be 120. The height shrinks by 10 in the same way, from 40 to 30.
    EXPECT_FLOAT_EQ(pField->GetLabel()->GetTextWidth(), 80.0f);
    EXPECT_FLOAT_EQ(pField->GetLabel()->GetTextHeight(), 30.0f);
    EXPECT_FLOAT_EQ(pField->GetWidth(), 120.0f);
}

TEST_F(BaseTextFieldTest, SetLabelMakesALabelWhenThereIsNoneAndTakesUnknownIDs)
{
    struct Case
    {
        const char* name;
        bool hasLabel;
        bool byID;
        const char* text;
        int textID;
        const char* shown;
    };
    const Case cases[] = {
        {"new text label", false, false, "Go", 0, "Go"},
        {"other text", true, false, "Stop", 0, "Stop"},
        {"new ID label", false, true, nullptr, 10, "ten"},
        {"text to ID", true, true, nullptr, 10, "ten"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIBaseTextField> pField(new CGUIBaseTextField());
        // The default constructor takes no parent, so the field is attached and given its
        // rectangle by hand; without a place under Root() there would be no area on screen to
        // invalidate.
        Root()->AddObject(pField.get());
        pField->SetRect(CGUIRect(10, 20, 110, 60));
        if (c.hasLabel)
            pField->SetLabel(Qo_String("Old"));
        // Attaching, resizing and the first label have already invalidated areas. Clearing them
        // here means that whatever is recorded below comes from the SetLabel() call under test.
        Refresh();
        m_Gfx.ClearInvalidatedAreas();
        if (c.byID)
            pField->SetLabel(c.textID);
        else
            pField->SetLabel(Qo_String(c.text));
        ASSERT_NE(pField->GetLabel(), nullptr) << c.name;
        EXPECT_EQ(ToUtf8(pField->GetLabel()->GetText()), c.shown) << c.name;
        EXPECT_TRUE(pField->GetLabel()->IsSingleLine()) << c.name;
        EXPECT_FALSE(m_Gfx.Areas().empty()) << c.name;
        // Takes the field out of Root() before the unique_ptr deletes it, so that the parent does
        // not keep a pointer to it.
        Root()->RemoveObject(pField.get());
    }
    EXPECT_TRUE(m_Log.lines.empty());

    // An ID the table does not hold shows the table's fallback text.
    for (bool bHasLabel : {false, true})
    {
        std::unique_ptr<CGUIBaseTextField> pField(new CGUIBaseTextField());
        if (bHasLabel)
            pField->SetLabel(Qo_String("Old"));
        m_Log.lines.clear();
        pField->SetLabel(5000);
        EXPECT_EQ(m_Log.lines,
                  std::vector<std::string>{"ERROR: CGUIBaseTextField::SetLabel: The given text ID is out of range.\n"});
        // The error is a message, not a refusal: the label is created or changed all the same and
        // keeps 5000 as its ID.
        EXPECT_EQ(pField->GetLabel()->GetTextID(), 5000);
        EXPECT_EQ(ToUtf8(pField->GetLabel()->GetText()), ToUtf8(Registry()->GetLocalisationHandler()->GetText(5000)));
    }
}

TEST_F(BaseTextFieldTest, ATextObjectBecomesTheOwnedLabel)
{
    CGUIBaseTextField* pField = Field();
    auto* pText = new CGUIText(nullptr, Qo_String("New"), 0, 0, true);
    // Ownership passes to the field here, so the test never deletes pText. It must not use the
    // pointer after the null below has replaced it either.
    pField->SetTextObject(pText);
    EXPECT_EQ(pField->GetLabel(), pText);
    EXPECT_EQ(pText->GetOwner(), pField);
    pField->SetTextObject(nullptr);
    EXPECT_EQ(pField->GetLabel(), nullptr);
    // With the label gone, drawing must cope with the null pointer and simply produce no text.
    Draw(*pField);
    EXPECT_TRUE(m_Fonts.Drawn().empty());
}

TEST_F(BaseTextFieldTest, CopiesTakeTheCurrentBackgroundAndACopyOfTheLabel)
{
    Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_BG_DARK_COLOR, CGUIValue(static_cast<int>(0xFF445566u)));
    CGUIBaseTextField* pSource = Field("Source");
    // From here on the source's colour comes from the global property. The copies must hold the
    // resolved 0xFF445566 as a fixed colour, kind 0, and not the link to the property, which would
    // be kind 1.
    pSource->SetBackgroundColorProperty(GUI_PROP_DEFAULT_BG_DARK_COLOR);
    // Four different values show which one arrives: the pressed colour is the fourth, so the
    // copies must report 4.
    pSource->GetLabel()->SetTextColors(1, 2, 3, 4);

    // Into a field with a label and into one without.
    for (bool bHasLabel : {true, false})
    {
        std::unique_ptr<CGUIBaseTextField> pCopy(bHasLabel ? Field("Own") : new CGUIBaseTextField());
        *pCopy = *pSource;
        EXPECT_EQ(pCopy->GetBackgroundColor(), 0xFF445566u) << bHasLabel;
        EXPECT_EQ(pCopy->GetColorOrProperty(CGUIBaseTextField::BACKGROUND_COLOR).kind, 0u) << bHasLabel;
        ASSERT_NE(pCopy->GetLabel(), nullptr) << bHasLabel;
        EXPECT_NE(pCopy->GetLabel(), pSource->GetLabel()) << bHasLabel;
        EXPECT_EQ(ToUtf8(pCopy->GetLabel()->GetText()), "Source") << bHasLabel;
        // The copied label has to belong to the copy; an owner taken over from the source would
        // tie it to the wrong field.
        EXPECT_EQ(pCopy->GetLabel()->GetOwner(), pCopy.get()) << bHasLabel;
        EXPECT_EQ(pCopy->GetLabel()->GetColor(CGUIText::TEXT_COLOR_PRESSED), 4u) << bHasLabel;
        // This tells something in the second pass only, since Field("Own") already starts at x 10.
        EXPECT_FLOAT_EQ(pCopy->GetXPos(), 10.0f) << bHasLabel;
    }

    // A source without a label takes the own one away.
    std::unique_ptr<CGUIBaseTextField> pCopy(Field("Own"));
    CGUIBaseTextField empty;
    pCopy->CopyAttributes(empty);
    EXPECT_EQ(pCopy->GetLabel(), nullptr);

    // A label that cannot be copied.
    CGUIBaseTextField unclonable;
    unclonable.SetTextObject(new CUnclonableText());
    EXPECT_THROW(pCopy->CopyAttributes(unclonable), CGUIException);
    EXPECT_TRUE(Logged("ERROR: CGUIBaseTextField::CopyAttributes: Allocation error.\n"));
}

TEST_F(BaseTextFieldTest, AValueBecomesTheLabelsTextAndGoesOnToTheDataPool)
{
    CGUIBaseTextField* pField = Field();
    ValueRecorder dataPool;
    pField->GetDataPoolConnector()->AddObserver(&dataPool);
    // Flushes what building the field invalidated, so that the area found below can only stem from
    // SetValue().
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    EXPECT_TRUE(pField->SetValue(CGUIValue(42)));
    EXPECT_EQ(ToUtf8(pField->GetLabel()->GetText()), "42");
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,110,60"});
    EXPECT_EQ(dataPool.Texts(), std::vector<std::string>{"42"});
    // The observer must see the field as the sender, not the label that displays the text.
    EXPECT_EQ(dataPool.values[0].pSender, pField);
}

TEST_F(BaseTextFieldTest, TheBlockCarriesObjectLabelAndBackgroundAndOlderOnesTheirOwnOrder)
{
    CGUIBaseTextField field(nullptr, 1, 2, 100, 40, Qo_String("Name"), true, 0x80112233u, 77);
    // Replaces the fixed colour given to the constructor, so the block written next carries a
    // property and the field read back must report kind 1.
    field.SetBackgroundColorProperty(GUI_PROP_DEFAULT_BG_DARK_COLOR);
    const std::string xml = WritePart(field, true);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(field, pRead), xml);
    auto* pField = dynamic_cast<CGUIBaseTextField*>(pRead.get());
    ASSERT_NE(pField, nullptr);
    ASSERT_NE(pField->GetLabel(), nullptr);
    EXPECT_EQ(pField->GetLabel()->GetOwner(), pField);
    EXPECT_EQ(pField->GetColorOrProperty(CGUIBaseTextField::BACKGROUND_COLOR).kind, 1u);
    EXPECT_EQ(xml.find("<GUIBaseTextField>\n<ControlClassID>-13</ControlClassID>\n<ClassVersion>5</ClassVersion>"), 0u);

    CGUIText label(nullptr, Qo_String("Old"), 0, 0, true);
    const std::string labelBlock = WritePart(label, true);
    CGUIObject object(nullptr, 5, 6, 70, 80, 88);
    // Written without class tag and class ID, as a base part is embedded in a derived block. Its
    // ID 88 differs from the 77 above, so finding 88 proves that the object part was read from the
    // right place.
    const std::string objectBlock = WritePart(object, false);
    const std::string hex = Value("BackgroundColor", "0x80aabbcc");
    // A text type of 0 stands for a field without a label; the block is still present, so the
    // reader has to consume it before it gets to the colour.
    const std::string noText = "<GUIText>\n" + Value("TextTypeID", "0") + "</GUIText>\n";
    struct Case
    {
        const char* name;
        std::string xml;
        bool label;
    };
    const Case cases[] = {
        {"version 2: label, colour, then the object", Block("GUIBaseTextField", -13, 2, labelBlock + hex + objectBlock),
         true},
        {"version 3: object first, a fixed colour", Block("GUIBaseTextField", -13, 3, objectBlock + labelBlock + hex),
         true},
        {"version 4: the colour in the field's tags",
         Block("GUIBaseTextField", -13, 4,
               objectBlock + labelBlock + "<GUIBaseTextField>\n" + hex + "</GUIBaseTextField>\n"),
         true},
        {"no label", Block("GUIBaseTextField", -13, 3, objectBlock + noText + hex), false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pOld(LoadControl(c.xml));
        auto* pOldField = dynamic_cast<CGUIBaseTextField*>(pOld.get());
        ASSERT_NE(pOldField, nullptr) << c.name;
        EXPECT_EQ(pOldField->GetObjectID(), 88) << c.name;
        EXPECT_EQ(pOldField->GetBackgroundColor(), 0x80AABBCCu) << c.name;
        EXPECT_EQ(pOldField->GetColorOrProperty(CGUIBaseTextField::BACKGROUND_COLOR).kind, 0u) << c.name;
        ASSERT_EQ(pOldField->GetLabel() != nullptr, c.label) << c.name;
        if (c.label)
        {
            EXPECT_EQ(ToUtf8(pOldField->GetLabel()->GetText()), "Old") << c.name;
            EXPECT_EQ(pOldField->GetLabel()->GetOwner(), pOldField) << c.name;
        }
    }
    EXPECT_TRUE(m_Log.lines.empty());

    // Reading drops the label held before; versions outside 2 to 5 are
    // refused.
    pField->SetLabel(Qo_String("Gone"));
    // The field holds "Gone" at this point and the stream says there is no label, so a reader that
    // merely skipped the empty text would leave the old one in place.
    ReadPart(*pField, Value("ClassVersion", "3") + objectBlock + noText + hex);
    EXPECT_EQ(pField->GetLabel(), nullptr);
    for (const char* version : {"1", "6"})
        EXPECT_THROW(ReadPart(*pField, Value("ClassVersion", version)), CGUIStreamingException) << version;
}

} // namespace

/*
 * Builds text fields, draws them, copies them and streams them through XML, then compares what
 * reached the graphics and font back ends with expected strings. The request count of an image
 * ties the tests together: a field that takes an image raises it, and replacing the image,
 * destroying the field or failing a read lowers it again. WritePart and ReadPart handle a single
 * control's text, while Load sends a whole block through the factory and returns a new object.
 */
#include <gtest/gtest.h>

#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "ControlTestSupport.h"
#include "XmlElementText.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class TextFieldTest : public ControlTest
{
protected:
    TextFieldTest()
    {
        AddImage(IMAGE, 30, 20);
        AddImage(OTHER_IMAGE, 30, 20);
    }
    static constexpr ImageResource_t IMAGE = 7;
    static constexpr ImageResource_t OTHER_IMAGE = 8;
    static int Requests(ImageResource_t id) { return Resources()->GetImageRequestCount(id); }
    // The caller owns the returned object; the test below puts it straight into a unique_ptr.
    static CGUIObject* Load(const std::string& xml)
    {
        return ReadXml(xml, [](CGUIStreamReader&) { return Registry()->GetFactoryManager()->LoadDialogFromStream(); });
    }
};

TEST_F(TextFieldTest, TheConstructorsGiveASingleLineLabelAndRequestTheImage)
{
    std::unique_ptr<CGUITextField> pByText(
        new CGUITextField(Root(), 10, 20, 100, 40, Qo_String("Name"), IMAGE, 3));
    // The rectangle is given by its corners: 10,20 to 110,60 is the same area as position 10,20
    // with size 100 x 40, so one geometry check serves both fields.
    std::unique_ptr<CGUITextField> pByRect(
        new CGUITextField(Root(), CGUIRect(10, 20, 110, 60), Qo_String("Name"), 0, 4));
    for (CGUITextField* pField : {pByText.get(), pByRect.get()})
    {
        ASSERT_NE(pField->GetLabel(), nullptr);
        EXPECT_TRUE(pField->GetLabel()->IsSingleLine());
        EXPECT_EQ(GeometryOf(pField), "10,20,100,40");
        EXPECT_EQ(pField->GetTagName(), Qo_String("GUITextField"));
        EXPECT_EQ(BordersOf(pField->GetNinePatchBorders()), "0,0,0,0");
    }
    EXPECT_EQ(pByText->GetBackgroundImage(), IMAGE);
    EXPECT_EQ(Requests(IMAGE), 1);
    // A default-constructed field has no label, so GetLabel() can return null.
    CGUITextField streamed;
    EXPECT_EQ(streamed.GetLabel(), nullptr);
    EXPECT_EQ(streamed.GetBackgroundImage(), 0);
    pByText.reset();
    EXPECT_EQ(Requests(IMAGE), 0);
}

TEST_F(TextFieldTest, AnImageTakesThePlaceOfTheBackgroundColour)
{
    struct Case
    {
        const char* name;
        ImageResource_t image;
        Calls drawn;
    };
    // The colour is set in both cases, but with an image neither the colour nor the filled
    // rectangle may show up. The nine-patch entry lists image 7, the corners 10,20,110,60 and the
    // borders 1,2,3,4.
    const Case cases[] = {
        {"no image: the colour", 0, {"Color ff112233", "FilledRect 10,20,110,60"}},
        {"image over the field with its borders", IMAGE, {"NinePatch 7,10,20,110,60,1,2,3,4,255"}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUITextField> pField(new CGUITextField(Root(), 10, 20, 100, 40, Qo_String("Name"), 0, 0));
        pField->SetBackgroundColor(0xFF112233u);
        pField->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
        pField->SetBackgroundImage(c.image);
        Draw(*pField);
        Calls drawn = m_Gfx.Drawing();
        // The label's colour comes last.
        drawn.pop_back();
        EXPECT_EQ(drawn, c.drawn) << c.name;
        EXPECT_EQ(m_Fonts.Drawn(), std::vector<std::string>{"10,20 Name"}) << c.name;
        EXPECT_TRUE(pField->DoDraw()) << c.name;
    }
}

TEST_F(TextFieldTest, EachHeldImageCarriesOneRequest)
{
    CGUITextField* pField = new CGUITextField(Root(), 10, 20, 100, 40, Qo_String("Name"), 0, 0);
    // Refreshing and clearing first means that the areas recorded below come from the image
    // setters alone.
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    pField->SetBackgroundImage(IMAGE);
    // Setting the image already held must neither request it again nor invalidate the field a
    // second time.
    pField->SetBackgroundImage(IMAGE);
    EXPECT_EQ(Requests(IMAGE), 1);
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,110,60"});
    pField->SetBackgroundImage(OTHER_IMAGE);
    EXPECT_EQ(Requests(IMAGE), 0);
    EXPECT_EQ(Requests(OTHER_IMAGE), 1);

    CGUITextField copy;
    // Assignment takes a request of its own, so the field and its copy together make 2.
    copy = *pField;
    EXPECT_EQ(copy.GetBackgroundImage(), OTHER_IMAGE);
    EXPECT_EQ(Requests(OTHER_IMAGE), 2);
}

TEST_F(TextFieldTest, TheBlockFollowsTheBaseBlockAndOlderOnesPutTheImageFirst)
{
    CGUITextField field(nullptr, 1, 2, 100, 40, Qo_String("Name"), IMAGE, 77);
    field.SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    const std::string xml = WritePart(field, true);
    // Position 0 means the text must start like this. Version 2 is the field's own; the 5 after it
    // already belongs to the base block.
    EXPECT_EQ(xml.find("<GUITextField>\n<ControlClassID>-43</ControlClassID>\n<ClassVersion>2</ClassVersion>\n"
                       "<ClassVersion>5</ClassVersion>"),
              0u);
    EXPECT_NE(xml.find("</GUIBaseTextField>\n<GUITextField>\n<BackgroundImage>7</BackgroundImage>\n"
                       "<NinePatchBorders>\n"),
              std::string::npos);
    std::unique_ptr<CGUIObject> pRead(Load(xml));
    auto* pField = dynamic_cast<CGUITextField*>(pRead.get());
    ASSERT_NE(pField, nullptr);
    // Writing the loaded field must give the same text again, which covers every streamed value at
    // once.
    EXPECT_EQ(WritePart(*pField, true), xml);
    EXPECT_EQ(Requests(IMAGE), 2);

    // Version 1: the image before the base block; the borders stay.
    const std::string own = WritePart(field, false);
    // Cuts out the base block alone: the first line, holding the field's own version, is skipped,
    // and the text ends before the last opening tag, where the field's own block begins.
    const size_t start = own.find('\n') + 1;
    const std::string base = own.substr(start, own.rfind("<GUITextField>") - start);
    // The borders were 1,2,3,4 after loading. Cleared here, they must still be 0 after a version 1
    // read, which brings none.
    pField->SetNinePatchBorders(CGUINinePatch());
    ReadPart(*pField, Value("ClassVersion", "1") + Value("BackgroundImage", "8") + base);
    EXPECT_EQ(pField->GetBackgroundImage(), OTHER_IMAGE);
    EXPECT_EQ(BordersOf(pField->GetNinePatchBorders()), "0,0,0,0");
    // The one request left for image 7 is that of the local field; pField gave its own back when
    // it took image 8.
    EXPECT_EQ(Requests(IMAGE), 1);
    EXPECT_EQ(Requests(OTHER_IMAGE), 1);
    EXPECT_EQ(ToUtf8(pField->GetLabel()->GetText()), "Name");

    // A newer version is refused; a failed read holds no image.
    EXPECT_THROW(ReadPart(*pField, Value("ClassVersion", "3")), CGUIStreamingException);
    EXPECT_EQ(pField->GetBackgroundImage(), 0) << "given back before the version check";
    EXPECT_EQ(Requests(OTHER_IMAGE), 0);
    // The failed read left no image, so one is set again for the next failure to give back.
    pField->SetBackgroundImage(OTHER_IMAGE);
    // The data ends after the image, where the base block would follow. Image 7 must not stay
    // requested by pField, so its count remains 1.
    EXPECT_THROW(ReadPart(*pField, Value("ClassVersion", "1") + Value("BackgroundImage", "7")), CGUIStreamingException);
    EXPECT_EQ(pField->GetBackgroundImage(), 0);
    EXPECT_EQ(Requests(OTHER_IMAGE), 0);
    EXPECT_EQ(Requests(IMAGE), 1);
}

} // namespace

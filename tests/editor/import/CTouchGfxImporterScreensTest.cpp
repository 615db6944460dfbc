#include "TouchGfxWidgetTest.h"

#include "CGUIGeometryObject.h"
#include "CGUIScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using nlohmann::json;

class TouchGfxScreensTest : public TouchGfxWidgetTest
{
protected:
    CGUIObject* Dialog(const std::string& name) { return DialogList().GetDialog(Utf8Text(name)); }
    std::vector<std::string> IDNames(const std::vector<CGUIObject*>& objects)
    {
        std::vector<std::string> names;
        for (const CGUIObject* pObject : objects)
            names.push_back(ToUtf8(Workspace().GetObjectIDM()->GetIDName(pObject->GetObjectID())));
        return names;
    }
};

TEST_F(TouchGfxScreensTest, ColoursAreTheirChannelsUnboundedWithoutAlpha)
{
    struct Case
    {
        const char* pColor;
        Qo_UInt32 uiValue;
    };
    const Case cases[] = {
        {R"({"Red":255,"Green":128,"Blue":0})", 0x00FF8000},
        {R"({"Red":256})", 0x01000000},
        {R"({"Red":1.9,"Green":true,"Blue":3})", 0x00010103},
        {R"({"Blue":7,"Other":99})", 0x00000007},
        {R"({})", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Importer().ParseColor(json::parse(c.pColor)), c.uiValue) << c.pColor;
    try
    {
        Importer().ParseColor(json::parse(R"({"Alpha":"half","Red":1})"));
        ADD_FAILURE() << "no type error";
    }
    catch (const json::type_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "[json.exception.type_error.302] type must be number, but is string");
    }
}

TEST_F(TouchGfxScreensTest, ACustomContainerIsADialogOfItsSizeWithItsWidgetsInOrder)
{
    Importer().ParseArray("CustomContainerDefinitions", json::parse(R"([
        "not an object", 4,
        {"Name": "Card", "X": 30, "Y": 40, "Width": 100, "Height": 50, "Components": [
            {"Type": "Box", "Name": "back", "Width": 100, "Height": 50, "Color": {"Red": 255}},
            {"Type": "Container", "Name": "group", "X": 5, "Y": 6, "Width": 40, "Height": 30, "Components": [
                {"Type": "Box", "Name": "inner1"},
                {"Name": "untyped", "Components": [{"Type": "Box", "Name": "inner2"}]}
            ]},
            {"Type": "ScrollableContainer", "Name": "scroll", "Width": 20, "Height": 20},
            {"Type": "Mystery", "Name": "odd"}
        ]},
        {"Name": "Empty"}
    ])"),
                          nullptr);

    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Card", "Empty"}));
    CGUIObject* pCard = Dialog("Card");
    ASSERT_NE(pCard, nullptr);
    // The position of the definition only placed the holder.
    EXPECT_EQ(pCard->GetXPos(), 0.0f);
    EXPECT_EQ(pCard->GetWidth(), 100.0f);
    EXPECT_EQ(pCard->GetHeight(), 50.0f);
    const std::vector<CGUIObject*> widgets = Children(pCard);
    EXPECT_EQ(IDNames(widgets), (std::vector<std::string>{"AID_BACK", "AID_GROUP", "AID_SCROLL", "AID_ODD"}));
    ASSERT_EQ(widgets.size(), 4u);
    auto* pBack = dynamic_cast<CGUIGeometryObject*>(widgets[0]);
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->GetFillColor(), 0xFFFF0000u);
    // The container holds its children in array order, also those of a
    // component without a type.
    EXPECT_EQ(IDNames(Children(widgets[1])), (std::vector<std::string>{"AID_INNER1", "AID_INNER2"}));
    EXPECT_EQ(widgets[1]->GetXPos(), 5.0f);
    EXPECT_EQ(widgets[1]->GetWidth(), 40.0f);
    EXPECT_NE(dynamic_cast<CGUIScrollView*>(widgets[2]), nullptr);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CTouchGfxImporter::CreateControl: Unsupported "
                                                    "Control-Type: 'Mystery'. object 'odd' imported as a "
                                                    "placeholder.\n"});

    CGUIObject* pEmpty = Dialog("Empty");
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->GetWidth(), 0.0f);
    EXPECT_EQ(pEmpty->GetHeight(), 0.0f);
    EXPECT_EQ(Children(pEmpty).size(), 0u);
}

TEST_F(TouchGfxScreensTest, ARefusedDialogTakesItsControlsAlongAndTheImportGoesOn)
{
    AddDialogs({"Taken"});
    Importer().ParseArray("CustomContainerDefinitions", json::parse(R"([
        {"Name": "Taken", "Width": 10, "Height": 10, "Components": [{"Type": "Box", "Name": "lost"}]},
        {"Name": "Next", "Width": 10, "Height": 10, "Components": [{"Type": "Box", "Name": "kept"}]}
    ])"),
                          nullptr);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Next", "Taken"}));
    EXPECT_EQ(Children(Dialog("Taken")).size(), 0u);
    EXPECT_EQ(IDNames(Children(Dialog("Next"))), std::vector<std::string>{"AID_KEPT"});
}

TEST_F(TouchGfxScreensTest, WidgetsOutsideEveryScreenAreBuiltAndDropped)
{
    // No screen yet: nothing is entered anywhere, nothing is kept.
    Importer().ParseArray("Components", json::parse(R"([
        {"Type": "Box", "Name": "loose"},
        {"Type": "Container", "Name": "box", "Components": [{"Type": "Box", "Name": "inside"}]}
    ])"),
                          nullptr);
    Importer().ParseArray("Interactions", json::parse(R"([{"InteractionName": "i"}])"), nullptr);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{});
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(TouchGfxScreensTest, AScreenWithoutANameEndsTheReadingWithTheTypeError)
{
    EXPECT_THROW(Importer().ParseArray("CustomContainerDefinitions",
                                       json::parse(R"([{"Width": 5, "Components": [{"Type": "Box", "Name": "b"}]}])"),
                                       nullptr),
                 json::type_error);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{});
    EXPECT_THROW(Importer().ParseArray("CustomContainerDefinitions", json::parse(R"([{"Name": "n", "X": "left"}])"),
                                       nullptr),
                 json::type_error);
}

} // namespace

/*
 * Feeds single widget records, written as JSON, to the importer and checks the control each one
 * yields: its class, geometry, colours, ID name and the lines logged on the way. CreateControl
 * returns a new control, or null without a word for a container, or null with an error line when a
 * value has the wrong type. Button styles come apart from the record: they must reach ParseArray
 * before the flex button that uses them is created. Log lines pile up in m_Log across calls, so a
 * test clears them between its stages.
 */
#include "TouchGfxWidgetTest.h"

#include "CGUIAnimatedImage.h"
#include "CGUIBaseSlider.h"
#include "CGUIButton.h"
#include "CGUIFragmentContainer.h"
#include "CGUIRadioButton.h"
#include "CGUIGeometryObject.h"
#include "CGUIIconButton.h"
#include "CGUIProgressBar.h"
#include "CGUIRange.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "StandardImageID.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using nlohmann::json;

// Adds to the shared fixture an owning way to create a control and a way to read its ID name back
// as UTF-8, so that expectations can be plain string literals.
class TouchGfxControlsTest : public TouchGfxWidgetTest
{
protected:
    // The caller owns the new control, and the unique_ptr deletes it. A null from the importer
    // passes through as an empty pointer, so a test has to check before it dereferences.
    std::unique_ptr<CGUIObject> Create(const json& record) { return std::unique_ptr<CGUIObject>(Importer().CreateControl(record)); }
    // The object carries only its ID; the name is looked up in the workspace's ID manager, where
    // the import must have entered it. The tests expect the widget's name in capitals behind AID_,
    // so b1 is found as AID_B1.
    std::string IDNameOf(const CGUIObject& object)
    {
        return ToUtf8(Workspace().GetObjectIDM()->GetIDName(object.GetObjectID()));
    }
};

TEST_F(TouchGfxControlsTest, ABoxIsAFilledRectangleInItsColourWithTheWidgetsAlpha)
{
    struct Case
    {
        const char* pRecord;
        float fX, fY, fWidth, fHeight;
        Qo_UInt32 uiFill;
        Qo_UByte ubAlpha;
        bool bInvisible;
        const char* pIDName;
    };
    // The fill holds the alpha in its top byte, above the record's 24-bit colour: Alpha 128 is
    // 0x80 and Color 16711680 is 0xFF0000, together 0x80FF0000. Without an Alpha the shape is
    // opaque and without a Color it is black, so the third row leaves 0x2C000000, 44 being 0x2C.
    // The circle's left edge is X 10 plus CenterX 5 less Radius 20, which is -5, and its side is 2
    // * 20 = 40.
    const Case cases[] = {
        {R"({"Type":"Box","Name":"b1","Width":10,"Height":20,"Color":255})", 0, 0, 10, 20, 0xFF0000FF, 255, false,
         "AID_B1"},
        {R"({"Type":"Box","Name":"half","X":3,"Y":-4,"Alpha":128,"Color":16711680})", 3, -4, 0, 0, 0x80FF0000, 128,
         false, "AID_HALF"},
        // The low eight bits: 300 is 44.
        {R"({"Type":"Box","Name":"wide","Alpha":300,"Visible":false})", 0, 0, 0, 0, 0x2C000000, 44, true, "AID_WIDE"},
        // Centre less radius, twice the radius; the widget's own size is not used.
        {R"({"Type":"Circle","Name":"c","X":10,"Y":10,"CenterX":5,"CenterY":5,"Radius":20,"Width":3,"Color":65280})",
         -5, -5, 40, 40, 0xFF00FF00, 255, false, "AID_C"},
    };
    for (const Case& c : cases)
    {
        auto pControl = Create(json::parse(c.pRecord));
        auto* pShape = dynamic_cast<CGUIGeometryObject*>(pControl.get());
        // Catches a missing control as well as one of another class, since dynamic_cast gives null
        // for both.
        ASSERT_NE(pShape, nullptr) << c.pRecord;
        EXPECT_EQ(pShape->GetParent(), nullptr) << c.pRecord;
        // The expected values are small whole numbers, which a float holds exactly, so plain
        // equality is enough here.
        EXPECT_EQ(pShape->GetXPos(), c.fX) << c.pRecord;
        EXPECT_EQ(pShape->GetYPos(), c.fY) << c.pRecord;
        EXPECT_EQ(pShape->GetWidth(), c.fWidth) << c.pRecord;
        EXPECT_EQ(pShape->GetHeight(), c.fHeight) << c.pRecord;
        EXPECT_EQ(pShape->GetFillColor(), c.uiFill) << c.pRecord;
        EXPECT_EQ(pShape->GetAlpha(), c.ubAlpha) << c.pRecord;
        EXPECT_EQ(pShape->IsInvisible(), c.bInvisible) << c.pRecord;
        EXPECT_EQ(IDNameOf(*pShape), c.pIDName) << c.pRecord;
    }
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(TouchGfxControlsTest, UnknownTypesArePlaceholdersAndContainersAreLeftToTheWalker)
{
    // Type names are matched with their case: swipeContainer is unknown, while SwipeContainer
    // further down is a container. The placeholder is an empty composite that keeps the record's
    // name and size, so the widget's place in the layout is not lost.
    auto pPlaceholder = Create(json::parse(R"({"Type":"swipeContainer","Name":"odd","X":1,"Y":2,"Width":3,"Height":4})"));
    ASSERT_NE(pPlaceholder, nullptr);
    EXPECT_TRUE(pPlaceholder->IsComposite());
    EXPECT_EQ(Children(pPlaceholder.get()).size(), 0u);
    EXPECT_EQ(pPlaceholder->GetWidth(), 3.0f);
    EXPECT_EQ(IDNameOf(*pPlaceholder), "AID_ODD");
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CTouchGfxImporter::CreateControl: Unsupported Control-Type: "
                                                    "'swipeContainer'. object 'odd' imported as a placeholder.\n"});
    m_Log.lines.clear();

    // Null without a log line means "not built here". A caller that took every null for a failure
    // would report containers as errors.
    for (const char* pType : {"Container", "SlideMenu", "ScrollableContainer", "SwipeContainer"})
        EXPECT_EQ(Create(json{{"Type", pType}, {"Name", "x"}}), nullptr) << pType;
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(TouchGfxControlsTest, AValueOfTheWrongTypeLosesTheControlWithALineThatNamesIt)
{
    struct Case
    {
        const char* pRecord;
        const char* pLine;
    };
    // The end of each line is the JSON library's own message, compared word for word. What stands
    // before it comes from the importer, which puts in the name and the type as far as it could
    // read them.
    const Case cases[] = {
        {R"({"Type":"ButtonWithLabel","Name":"ok","TextId":5})",
         "ERROR: CTouchGfxImporter::CreateControl: name: ok type: ButtonWithLabel parsing exception: "
         "[json.exception.type_error.302] type must be string, but is number\n"},
        {R"({"Type":"Box","Name":"b","Width":"wide"})",
         "ERROR: CTouchGfxImporter::CreateControl: name: b type: Box parsing exception: "
         "[json.exception.type_error.302] type must be number, but is string\n"},
        // Before the type is known.
        {R"({"Type":7,"Name":"n"})", "ERROR: CTouchGfxImporter::CreateControl: name: n type: no type parsing "
                                     "exception: [json.exception.type_error.302] type must be string, but is number\n"},
        {R"({"Type":"RadioButton","Name":"r","Selected":"yes"})",
         "ERROR: CTouchGfxImporter::CreateControl: name: r type: RadioButton parsing exception: "
         "[json.exception.type_error.302] type must be boolean, but is string\n"},
        {R"({"Type":"FlexButton","Name":"f"})", nullptr},
    };
    // A style's members as well: its type, its text.
    for (const char* pStyle : {R"({"Type":1})", R"({"Type":"TextButtonStyle","TextId":false})"})
    {
        m_Log.lines.clear();
        // The style is only collected here, even with a bad member. Its members are read when the
        // flex button is created, so the error line names CreateControl and the button, not the
        // style.
        Importer().ParseArray("ButtonStyles", json::array({json::parse(pStyle)}), nullptr);
        EXPECT_EQ(Create(json::parse(R"({"Type":"FlexButton","Name":"f"})")), nullptr) << pStyle;
        ASSERT_EQ(m_Log.lines.size(), 1u) << pStyle;
        // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
        // The end is left open because the two styles fail differently: a number where a string
        // belongs, and a boolean.
        EXPECT_EQ(m_Log.lines[0].rfind("ERROR: CTouchGfxImporter::CreateControl: name: f type: FlexButton parsing "
                                       "exception: [json.exception.type_error.302] type must be ",
                                       0),
                  0u)
            << m_Log.lines[0];
    }
    for (const Case& c : cases)
    {
        if (c.pLine == nullptr)
            continue;
        m_Log.lines.clear();
        EXPECT_EQ(Create(json::parse(c.pRecord)), nullptr) << c.pRecord;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.pLine}) << c.pRecord;
    }
}

// The designer writes no member at its default: every member a widget
// leaves out takes it (false, 0, empty, the widget's standard), and the
// widget is made.
TEST_F(TouchGfxControlsTest, MembersLeftOutTakeTheDesignersDefaults)
{
    auto pRadio = Create(json::parse(R"({"Type":"RadioButton","Name":"r","Width":20,"Height":20})"));
    auto* pRadioButton = dynamic_cast<CGUIRadioButton*>(pRadio.get());
    ASSERT_NE(pRadioButton, nullptr);
    EXPECT_FALSE(pRadioButton->IsSelected());
    auto pSelected = Create(json::parse(R"({"Type":"RadioButton","Name":"s","Selected":true})"));
    ASSERT_NE(dynamic_cast<CGUIRadioButton*>(pSelected.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<CGUIRadioButton*>(pSelected.get())->IsSelected());

    auto pLabel = Create(json::parse(R"({"Type":"ButtonWithLabel","Name":"ok"})"));
    auto* pButton = dynamic_cast<CGUIButton*>(pLabel.get());
    ASSERT_NE(pButton, nullptr);
    // No text: the button makes no label.
    EXPECT_EQ(pButton->GetLabel(), nullptr);

    auto pInstance = Create(json::parse(R"({"Type":"CustomContainerInstance","Name":"c"})"));
    ASSERT_NE(dynamic_cast<CGUIFragmentContainer*>(pInstance.get()), nullptr);

    // A progress bar fills to the right when it names no direction.
    for (const char* pType : {"BoxProgress", "ImageProgress"})
    {
        auto pBar = Create(json{{"Type", pType}, {"Name", "p"}});
        auto* pProgress = dynamic_cast<CGUIProgressBar*>(pBar.get());
        // Both kinds of bar become the same class, and the missing Direction has to give what
        // "Right" gives: horizontal, counted from the minimum.
        ASSERT_NE(pProgress, nullptr) << pType;
        EXPECT_EQ(pProgress->GetOrientation(), CGUIProgressBar::HORIZONTAL) << pType;
        EXPECT_EQ(pProgress->GetRange().GetBase(), CGUIRange::BASE_AT_MINIMUM) << pType;
    }
    // A style without a type is none the button knows; a text style
    // without a text gives no text.
    Importer().ParseArray("ButtonStyles", json::parse(R"([{"X":1}, {"Type":"TextButtonStyle"}])"), nullptr);
    auto pFlex = Create(json::parse(R"({"Type":"FlexButton","Name":"f"})"));
    ASSERT_NE(dynamic_cast<CGUIIconButton*>(pFlex.get()), nullptr);
    // Without a name a widget is "no name", as a container is.
    auto pNameless = Create(json::parse(R"({"Type":"Box"})"));
    ASSERT_NE(pNameless, nullptr);
    // The default name goes through the same conversion as a given one: capitals, and an
    // underscore for the space.
    EXPECT_EQ(IDNameOf(*pNameless), "AID_NO_NAME");
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(TouchGfxControlsTest, TheReadersConvertAsTheWidgetsMeanTheirNumbers)
{
    // The integers sit just past the limits of 32 bits: 4294967296 is 2^32 and would wrap to 0,
    // -2147483649 is one below the lowest signed value, and 18446744073709551615 is the largest
    // 64-bit unsigned one. "u" and "i" exceed a limit by their fraction only.
    const json record = json::parse(R"({"f":127.9,"n":-1.5,"t":true,"m":-1,"s":"x","big":1e300,"small":-1e300,)"
                                    R"("wide":4294967296,"low":-2147483649,"top":18446744073709551615,)"
                                    R"("u":4294967295.5,"i":2147483647.9})");
    // Fractions are cut towards zero, not rounded: 127.9 gives 127 and -1.5 gives -1. A boolean
    // counts as 0 or 1.
    EXPECT_EQ(CTouchGfxImporter::GetIntValue(record, "f", 0), 127);
    EXPECT_EQ(CTouchGfxImporter::GetIntValue(record, "n", 0), -1);
    EXPECT_EQ(CTouchGfxImporter::GetIntValue(record, "t", 0), 1);
    EXPECT_EQ(CTouchGfxImporter::GetIntValue(record, "missing", 9), 9);
    // Beyond the type, floating numbers and integers alike read as the
    // nearest limit, never as a wrapped value.
    struct Case
    {
        const char* pKey;
        Qo_Int32 iSigned;
        Qo_UInt32 uiUnsigned;
    };
    // The lowest signed value is written as -2147483647 - 1 because 2147483648 does not fit an int
    // before the minus is applied. A negative number read as unsigned gives 0, so -1 must not turn
    // into 0xFFFFFFFF.
    const Case cases[] = {
        {"m", -1, 0},
        {"n", -1, 0},
        {"big", 2147483647, 0xFFFFFFFFu},
        {"small", -2147483647 - 1, 0},
        {"wide", 2147483647, 0xFFFFFFFFu},
        {"low", -2147483647 - 1, 0},
        {"top", 2147483647, 0xFFFFFFFFu},
        {"u", 2147483647, 0xFFFFFFFFu},
        {"i", 2147483647, 2147483647u},
    };
    for (const Case& c : cases)
    {
        // The default of 5 appears in no row, so getting it would mean that a member present in
        // the record was taken for a missing one.
        EXPECT_EQ(CTouchGfxImporter::GetIntValue(record, c.pKey, 5), c.iSigned) << c.pKey;
        EXPECT_EQ(CTouchGfxImporter::GetUnsignedValue(record, c.pKey, 5), c.uiUnsigned) << c.pKey;
    }
    // NaN, which a JSON text cannot spell but a built value can hold, names
    // no value.
    const json nan = {{"x", std::nan("")}};
    // The member exists, so the default of 5 does not apply; the result is 0 for both readers.
    EXPECT_EQ(CTouchGfxImporter::GetIntValue(nan, "x", 5), 0);
    EXPECT_EQ(CTouchGfxImporter::GetUnsignedValue(nan, "x", 5), 0u);
    // Leniency goes one way: a boolean may be read as a number, as "t" above, but a string is no
    // number and a number is no boolean.
    EXPECT_THROW(CTouchGfxImporter::GetIntValue(record, "s", 0), json::type_error);
    EXPECT_THROW(CTouchGfxImporter::GetBoolValue(record, "f", false), json::type_error);
    std::string text;
    CTouchGfxImporter::GetStringValue(record, "s", "d", text);
    EXPECT_EQ(text, "x");
    // The same string is passed again, still holding "x", so the default has to replace what is
    // there.
    CTouchGfxImporter::GetStringValue(record, "missing", "d", text);
    EXPECT_EQ(text, "d");
}

TEST_F(TouchGfxControlsTest, AProgressBarTakesItsRangeStepsAndDirection)
{
    struct Case
    {
        const char* pDirection;
        unsigned uiSteps, uiStepsMin;
        int iStepSize;
        Qo_UInt32 uiOrientation;
        int iBase;
    };
    // The step size is the range divided by the steps left after the minimum: 100 / (10 - 0) = 10
    // and 100 / (30 - 5) = 4. Where the difference is 0, as in the second and third rows, the step
    // is 1, which avoids a division by zero. Up and Left fill from the far end, so their base is
    // the maximum.
    const Case cases[] = {
        {"Right", 10, 0, 10, CGUIProgressBar::HORIZONTAL, CGUIRange::BASE_AT_MINIMUM},
        {"Up", 10, 10, 1, CGUIProgressBar::VERTICAL, CGUIRange::BASE_AT_MAXIMUM},
        {"Left", 0, 0, 1, CGUIProgressBar::HORIZONTAL, CGUIRange::BASE_AT_MAXIMUM},
        {"Down", 30, 5, 4, CGUIProgressBar::VERTICAL, CGUIRange::BASE_AT_MINIMUM},
    };
    for (const Case& c : cases)
    {
        const json record = {{"Type", "BoxProgress"},  {"Name", std::string("p") + c.pDirection},
                             {"Direction", c.pDirection}, {"ProgressRangeMin", 0},
                             {"ProgressRangeMax", 100},   {"ProgressRangeSteps", c.uiSteps},
                             {"ProgressRangeStepsMin", c.uiStepsMin}, {"Color", 0x123456},
                             {"IndicatorPositionX", 2}, {"IndicatorPositionWidth", 50}};
        auto pControl = Create(record);
        auto* pBar = dynamic_cast<CGUIProgressBar*>(pControl.get());
        ASSERT_NE(pBar, nullptr) << c.pDirection;
        EXPECT_EQ(pBar->GetRange().GetMinValue(), 0) << c.pDirection;
        EXPECT_EQ(pBar->GetRange().GetMaxValue(), 100) << c.pDirection;
        EXPECT_EQ(pBar->GetRange().GetStepSize(), c.iStepSize) << c.pDirection;
        EXPECT_EQ(pBar->GetOrientation(), c.uiOrientation) << c.pDirection;
        EXPECT_EQ(pBar->GetRange().GetBase(), c.iBase) << c.pDirection;
        EXPECT_EQ(pBar->GetLoopMode(), CGUIProgressBar::LM_FILL_UP_TILE) << c.pDirection;
        // The record's colour has no alpha of its own; the bar takes it as opaque, 0x123456
        // becoming 0xFF123456.
        EXPECT_EQ(pBar->GetColor(CGUIProgressBar::FOREGROUND_COLOR), 0xFF123456u) << c.pDirection;
        EXPECT_EQ(pBar->GetBarX(), 2.0f) << c.pDirection;
        EXPECT_EQ(pBar->GetBarWidth(), 50.0f) << c.pDirection;
        EXPECT_EQ(pBar->GetForegroundImage(), 0) << c.pDirection;
    }
}

// A text Id that names no text is told: the result box counts it.
TEST_F(TouchGfxControlsTest, TextsTakeTheirTextAndFontAndUnknownTextIdsGiveNone)
{
    auto pControl = Create(json::parse(R"({"Type":"TextArea","Name":"t","TextId":"unknown","Color":255,"Alpha":16})"));
    auto* pField = dynamic_cast<CGUITextField*>(pControl.get());
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CTouchGfxImporter::CreateControl: The text 'unknown' of "
                                                    "object 't' is not in the text database: the object shows no "
                                                    "text.\n"});
    // The text area keeps its label even when the text is unknown, with text and font both 0. The
    // button with a label, tested above, makes no label at all when it has no text.
    ASSERT_NE(pField->GetLabel(), nullptr);
    EXPECT_EQ(pField->GetLabel()->GetTextID(), 0);
    EXPECT_EQ(pField->GetLabel()->GetFont(), 0);
    // Without a text Id nothing is missing.
    m_Log.lines.clear();
    EXPECT_NE(Create(json::parse(R"({"Type":"TextArea","Name":"u"})")), nullptr);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(TouchGfxControlsTest, WidgetsWithoutTheirFilesShowThePlaceholder)
{
    auto pAnimation = Create(json::parse(R"({"Type":"AnimatedImage","Name":"a","LoopEnabled":true,"UpdateTicksInterval":7})"));
    auto* pAnimated = dynamic_cast<CGUIAnimatedImage*>(pAnimation.get());
    ASSERT_NE(pAnimated, nullptr);
    // The first and the last frame only.
    EXPECT_EQ(pAnimated->GetNumberOfImages(), 2u);
    EXPECT_TRUE(pAnimated->GetRepeat());
    EXPECT_EQ(pAnimated->GetFrameDelay(), 7);

    auto pButton = Create(json::parse(R"({"Type":"Button","Name":"b","Pressed":""})"));
    auto* pPlain = dynamic_cast<CGUIButton*>(pButton.get());
    ASSERT_NE(pPlain, nullptr);
    ImageResource_t images[5] = {};
    pPlain->GetImages(images[0], images[1], images[2], images[3], images[4]);
    for (const ImageResource_t image : images)
        EXPECT_EQ(image, IMG_STDCTRL_PLACEHOLDER);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(TouchGfxControlsTest, AFlexButtonUsesTheStylesCollectedForIt)
{
    // The styles arrive through the button's "ButtonStyles" array.
    Importer().ParseArray("ButtonStyles", json::parse(R"([{"Type":"TextButtonStyle","TextId":"none"},
        {"Type":"IconButtonStyle","X":4,"Y":5,"ImagePressed":"","ImageReleased":""}, 3])"),
                          nullptr);
    // Of the three elements collected, the icon style supplies the position and the images. The
    // bare number 3 is no style, and it must not cost the button.
    auto pControl = Create(json::parse(R"({"Type":"FlexButton","Name":"f"})"));
    auto* pButton = dynamic_cast<CGUIIconButton*>(pControl.get());
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->GetIconX(), 4.0f);
    EXPECT_EQ(pButton->GetIconY(), 5.0f);
    ImageResource_t icons[5] = {};
    pButton->GetIcons(icons[0], icons[1], icons[2], icons[3], icons[4]);
    EXPECT_EQ(icons[0], IMG_STDCTRL_PLACEHOLDER);

    // A style that cannot be read loses its button, and is gone before the
    // next flex button asks.
    Importer().ParseArray("ButtonStyles", json::parse(R"([{"Type":1}])"), nullptr);
    // Creating a flex button uses up the collected styles even when it fails. If the bad one
    // stayed, the next button would fail as well.
    EXPECT_EQ(Create(json::parse(R"({"Type":"FlexButton","Name":"g"})")), nullptr);
    auto pNext = Create(json::parse(R"({"Type":"FlexButton","Name":"h"})"));
    auto* pPlain = dynamic_cast<CGUIIconButton*>(pNext.get());
    ASSERT_NE(pPlain, nullptr);
    // Back at 0 instead of 4: the icon style of the first button has not stayed behind either.
    EXPECT_EQ(pPlain->GetIconX(), 0.0f);
    pPlain->GetIcons(icons[0], icons[1], icons[2], icons[3], icons[4]);
    EXPECT_NE(icons[0], IMG_STDCTRL_PLACEHOLDER);
}

} // namespace

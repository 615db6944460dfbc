/*
 * Checks which GUI objects the importer makes from the layer records of a document, and with which
 * places, images, texts and object IDs. A test builds records bottom-most first, usually hands
 * them to Import, and then walks the tree under the root composite or the pCreatedObject of the
 * layers. The importer is a single shared instance, so table-driven tests call DeleteInstance at
 * the end of a case to start the next one afresh; objects and references taken from a case are not
 * used after that. The small helpers turn places and image handles into strings, so that one
 * comparison covers a whole object and a mismatch prints all of it.
 */
#include "PsdLayerObjectsTest.h"
#include "PsdTextLayer.h"

#include "CGUIAnimatedImage.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUICompositeObject.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUIImageStack.h"
#include "CGUIInputField.h"
#include "CGUIProgressBar.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUISlider.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "ObjectIDManager.h"

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Joins position and size as "x y width height". Default stream formatting drops the fraction of
// whole floats, so 5.0f prints as 5 and the expected strings stay plain, as in "5 6 3 2".
std::string RectText(const CGUIObject& object)
{
    std::ostringstream out;
    out << object.GetXPos() << " " << object.GetYPos() << " " << object.GetWidth() << " " << object.GetHeight();
    return out.str();
}

// The place of the text inside its control, in the same form as RectText. A null text gives "no
// text", so a missing label shows up as a failed comparison rather than a null dereference.
std::string TextRectText(CGUIText* pText)
{
    if (pText == nullptr)
        return "no text";
    std::ostringstream out;
    out << pText->GetTextXPos() << " " << pText->GetTextYPos() << " " << pText->GetTextWidth() << " "
        << pText->GetTextHeight();
    return out.str();
}

using CPSDImporterObjectsTest = PsdLayerObjectsTest;

// Returns the handles in the order normal, highlighted, pressed, grayed out, focused, which is the
// order the expected lists in the tests use.
std::vector<std::string> ButtonImages(CGUIButton& button)
{
    ImageResource_t normal = 0, pressed = 0, highlighted = 0, grayed = 0, focused = 0;
    // GetImages takes pressed before highlighted, while the returned list has them the other way
    // round. Keep the two orders apart when changing either line, or the two states are compared
    // with each other's images.
    button.GetImages(normal, pressed, highlighted, grayed, focused);
    return {std::to_string(normal), std::to_string(highlighted), std::to_string(pressed), std::to_string(grayed),
            std::to_string(focused)};
}

// Selecting the layers is not enough to get objects: SetImportDialogs is never called here, and
// the first step must return false without moving the object cursor or touching the root
// composite.
TEST_F(CPSDImporterObjectsTest, WithoutImportingDialogsNothingIsMade)
{
    PsdFileDocument_t document;
    document.layers = GroupOf("Dialog1", {SmallLayer("bg")});
    ASSERT_TRUE(ReadDocument(document));
    Importer().GetRootLayer()->SetSelected(true);
    EXPECT_FALSE(Importer().CreateLayerObjects());
    EXPECT_EQ(Importer().GetObjectCursor(), 0u);
    EXPECT_EQ(Importer().GetRootComposite()->GetChildCount(), 0u);
    // Object IDs live in the workspace and not in the importer, so a name registered by mistake
    // would outlast the import. DIALOG1 is the upper-case form that the group would have been
    // given.
    EXPECT_FALSE(Workspace().GetObjectIDM()->HasName(Utf8Text("DIALOG1")));
}

// A group with a pixel layer bg under a text layer title: a container
// holding the image and the text field, the bottom-most first, whatever
// the option says; without controls a tagged group is a container too.
TEST_F(CPSDImporterObjectsTest, AGroupBecomesAContainerOfItsLayersInStackingOrder)
{
    struct Case
    {
        const char* name;
        bool bCreateControls;
    };
    // The last case shows that the tag in x_BTN counts for nothing when controls are off: the
    // group must come out just like Dialog1.
    const Case cases[] = {{"Dialog1", true}, {"Dialog1", false}, {"x_BTN", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + (c.bCreateControls ? " with controls" : " without controls"));
        CGUICompositeObject& root =
            Import(GroupOf(c.name, {SmallLayer("bg"), TextLayer("title", EngineText_t())}), {c.bCreateControls, false});
        // The group, its two layers and its end marker, one per step.
        EXPECT_EQ(m_Steps, 4);
        ASSERT_EQ(root.GetChildCount(), 1u);
        auto* pGroup = dynamic_cast<CGUICompositeObject*>(root.GetChild(0));
        ASSERT_NE(pGroup, nullptr);
        // The cast above also accepts classes derived from CGUICompositeObject; comparing the type
        // IDs demands exactly the plain container.
        EXPECT_EQ(typeid(*pGroup), typeid(CGUICompositeObject));
        EXPECT_EQ(IDName(*pGroup), CPSDImporter::MakeNamePart(c.name));
        ASSERT_EQ(pGroup->GetChildCount(), 2u);
        auto* pImage = dynamic_cast<CGUIImage*>(pGroup->GetChild(0));
        ASSERT_NE(pImage, nullptr);
        EXPECT_EQ(pImage->GetImage(), ImageOf("bg"));
        EXPECT_EQ(pImage->GetBlitType(), CGUIImage::STRETCH);
        // SmallLayer without a position lies at (5, 6) and is 3 x 2. The group itself adds no
        // offset, so the numbers are those of the document.
        EXPECT_EQ(RectText(*pImage), "5 6 3 2");
        EXPECT_EQ(IDName(*pImage), "BG");
        auto* pText = dynamic_cast<CGUITextField*>(pGroup->GetChild(1));
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(ToUtf8(pText->GetLabel()->GetText()), "Hello\nWorld");
        EXPECT_EQ(RectText(*pText), "10 20 100 40");
        // The field has taken over the text layer's place (10, 20), so the text inside it starts
        // at 0 0; a text still at 10 20 would be shifted twice.
        EXPECT_EQ(TextRectText(pText->GetLabel()), "0 0 100 40");
        EXPECT_EQ(Importer().GetCurrentParent(), &root) << "the end marker closes the group";
        CPSDImporter::DeleteInstance();
    }
}

// The child images of a tagged button group fill the states their tags
// name; one child alone stands for every state, when it is the normal one.
TEST_F(CPSDImporterObjectsTest, AButtonGroupTakesItsStateImagesFromItsChildren)
{
    // One button group: its children from the bottom up, the image expected in the five states,
    // and the children that the report must name.
    struct Case
    {
        const char* name;
        std::vector<std::string> children;
        // Normal, highlighted, pressed, grayed out, focused: the child
        // named, or "0".
        std::vector<std::string> expected;
        // The children that give the button nothing, top-most first: each
        // is named in the log.
        std::vector<std::string> unused = {};
    };
    // In "IMGS after IMG" both a_IMG and b_imgs could be the normal image: the IMGS tag wins, in
    // lower case too, and a_IMG is reported as unused. In "a label drawn as pixels" the untagged
    // caption does not count as a state image, so n_IMG is still alone and fills all five states.
    // A lone x_IMGH is not the normal image and therefore fills none, not even the highlighted
    // one.
    const Case cases[] = {
        {"normal and pressed", {"n_IMGS", "p_IMGP"}, {"n_IMGS", "0", "p_IMGP", "0", "0"}},
        {"one normal child", {"x_IMGS"}, {"x_IMGS", "x_IMGS", "x_IMGS", "x_IMGS", "x_IMGS"}},
        {"one highlighted child", {"x_IMGH"}, {"0", "0", "0", "0", "0"}, {"x_IMGH"}},
        {"IMGS after IMG", {"a_IMG", "b_imgs", "c_IMGF"}, {"b_imgs", "0", "0", "0", "c_IMGF"}, {"a_IMG"}},
        {"every state",
         {"s_IMG", "h_IMGH", "p_IMGP", "g_IMGG", "f_IMGF"},
         {"s_IMG", "h_IMGH", "p_IMGP", "g_IMGG", "f_IMGF"}},
        {"untagged children", {"bg", "x_ICN"}, {"0", "0", "0", "0", "0"}, {"bg", "x_ICN"}},
        {"a label drawn as pixels", {"n_IMG", "caption"}, {"n_IMG", "n_IMG", "n_IMG", "n_IMG", "n_IMG"},
         {"caption"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A text layer lies at the bottom of the group in all cases. It must become the button's
        // label, and must neither count as a state image nor appear in the report.
        std::vector<PsdFileLayer_t> children = {TextLayer("label", EngineText_t())};
        std::uint8_t first = 0x40;
        // The last argument runs 0x40, 0x41 and so on, so the layers of one case differ in more
        // than their names.
        for (const std::string& child : c.children)
            children.push_back(SmallLayer(child, 1, 2, first++));
        CGUICompositeObject& root = Import(GroupOf("ok_BTN", children));
        ASSERT_EQ(root.GetChildCount(), 1u);
        auto* pButton = dynamic_cast<CGUIButton*>(root.GetChild(0));
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(IDName(*pButton), "OK_BTN");
        std::vector<std::string> expected;
        // The table can name only layers, as the image handles do not exist before the import.
        // Names are therefore turned into handles here, after Import, while "0" stands for a state
        // without an image.
        for (const std::string& slot : c.expected)
            expected.push_back(slot == "0" ? "0" : std::to_string(ImageOf(slot)));
        EXPECT_EQ(ButtonImages(*pButton), expected);
        ASSERT_NE(pButton->GetLabel(), nullptr);
        EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), "Hello\nWorld");
        // The label keeps the document position 10 20 because a top-level group keeps the bounds
        // of its record, which are empty here, so the button starts at 0 0.
        EXPECT_EQ(TextRectText(pButton->GetLabel()), "10 20 100 40");
        EXPECT_EQ(pButton->GetCommand(), nullptr);
        // Compares two conditions in one go: the record ok_BTN must have an object, and all other
        // records, the children and the end marker among them, must have none. The children only
        // lend their images and text to the button.
        for (const std::unique_ptr<PSDLayer_t>& pLayer : Importer().GetLayers())
            EXPECT_EQ(pLayer->pCreatedObject == nullptr, pLayer->name != "ok_BTN") << pLayer->name;
        // Drops what the import itself logged, so that the comparison below sees the lines of the
        // report alone.
        m_Log.lines.clear();
        Importer().ReportLayersWithoutResult();
        std::vector<std::string> lines;
        // The unused names stand in the order of the children, bottom-most first, while the report
        // goes from the top down. Walking backwards gives the expected order: for bg and x_ICN the
        // line about x_ICN comes first.
        for (auto it = c.unused.rbegin(); it != c.unused.rend(); ++it)
            lines.push_back("WARNING: CPSDImporter::ReportLayersWithoutResult: The layer '" + *it +
                            "' in 'ok_BTN' gave neither an object nor an image.\n");
        // Comparing the whole log also proves that no line is written for the children that were
        // used, nor for the text layer.
        EXPECT_EQ(m_Log.lines, lines);
        CPSDImporter::DeleteInstance();
    }
}

// A pixel layer of the given size, without channel data.
PsdFileLayer_t SizedLayer(const std::string& name, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height)
{
    // PsdPixelLayer takes the far edges and not a size: 500, 350 with 200 x 50 becomes the edges
    // 500, 350, 700, 400.
    return PsdPixelLayer(name, x, y, x + width, y + height);
}

// The layers of a group that made no container of its own (a CONT group, a
// group inside a tagged group) lie relative to that group in the document:
// their objects, made beside it, are placed where the document draws them.
TEST_F(CPSDImporterObjectsTest, LayersOfAGroupWithoutItsOwnContainerArePlacedAsDrawn)
{
    struct Case
    {
        const char* name;
        std::vector<PsdFileLayer_t> inMain;
        // The ID name and the place of each object in Main, back to front.
        std::vector<std::string> placed;
    };
    // A container's place is the union of what it holds. For bar_CONT the buttons span 100 to 700
    // across and 350 to 400 down, giving 100 350 600 50. For outer_CONT the dot ends at 65, 75 and
    // the corner starts at 20, 30, giving 45 x 45. For go_BTN the image ends at x 50 and the deep
    // layer at y 46, giving 40 x 36 from 10, 10. The contents stand beside the container and
    // before it in the child order.
    const Case cases[] = {
        {"two buttons in a CONT group",
         GroupOf("bar_CONT", JoinRecords({GroupOf("back_BTN", {SizedLayer("back_IMG", 500, 350, 200, 50)}),
                                          GroupOf("ok_BTN", {SizedLayer("ok_IMG", 100, 350, 200, 50)})})),
         {"BACK_BTN 500 350 200 50", "OK_BTN 100 350 200 50", "BAR_CONT 100 350 600 50"}},
        {"a CONT group in a CONT group",
         GroupOf("outer_CONT",
                 JoinRecords({{SizedLayer("corner", 20, 30, 10, 10)},
                              GroupOf("inner_CONT", {SizedLayer("dot", 60, 70, 5, 5)})})),
         {"CORNER 20 30 10 10", "DOT 60 70 5 5", "INNER_CONT 60 70 5 5", "OUTER_CONT 20 30 45 45"}},
        {"a group inside a tagged group",
         GroupOf("go_BTN", JoinRecords({{SizedLayer("go_IMG", 10, 10, 40, 20)},
                                        GroupOf("extra", {SizedLayer("deep", 30, 40, 8, 6)})})),
         {"DEEP 30 40 8 6", "GO_BTN 10 10 40 36"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The extra group Main makes the tested groups nested ones. Being top-level, Main has the
        // empty bounds of its record, so places inside it equal places in the document.
        CGUICompositeObject& root = Import(GroupOf("Main", c.inMain));
        ASSERT_EQ(root.GetChildCount(), 1u);
        auto* pMain = dynamic_cast<CGUICompositeObject*>(root.GetChild(0));
        ASSERT_NE(pMain, nullptr);
        std::vector<std::string> placed;
        // Child order is stacking order, so comparing the list as a whole checks the places and
        // the order from back to front together.
        for (unsigned i = 0; i < pMain->GetChildCount(); ++i)
            placed.push_back(IDName(*pMain->GetChild(i)) + " " + RectText(*pMain->GetChild(i)));
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(Importer().GetCurrentParent(), &root) << "the end markers close the groups";
        CPSDImporter::DeleteInstance();
    }
}

// An ordinary layer's tag decides the control; its bitmap fills the
// control's images.
TEST_F(CPSDImporterObjectsTest, AnOrdinaryLayerBecomesTheControlOfItsTag)
{
    // A layer name with its tag, and a function that checks the object made from it. The function
    // gets the image of the layer as well, whose handle is known only after the import.
    struct Case
    {
        const char* name;
        // Checks the one object made and the layer's image.
        std::function<void(CGUIObject*, ImageResource_t)> check;
    };
    const Case cases[] = {
        {"ok_btn",
         [](CGUIObject* pObject, ImageResource_t image)
         {
             auto* pButton = dynamic_cast<CGUIButton*>(pObject);
             ASSERT_NE(pButton, nullptr);
             // CGUIIconButton is a CGUIButton too and would pass the cast; the exact type keeps
             // the tags BTN and ICN apart.
             EXPECT_EQ(typeid(*pButton), typeid(CGUIButton));
             const std::string i = std::to_string(image);
             EXPECT_EQ(ButtonImages(*pButton), (std::vector<std::string>{i, i, i, i, i}));
             // A button from a pixel layer has no text layer to draw on, yet its label exists and
             // holds a single space rather than nothing.
             EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), " ");
         }},
        {"CONT", [](CGUIObject* pObject, ImageResource_t)
         { EXPECT_EQ(typeid(*pObject), typeid(CGUICompositeObject)); }},
        {"x_CONT", [](CGUIObject* pObject, ImageResource_t)
         { EXPECT_EQ(typeid(*pObject), typeid(CGUICompositeObject)); }},
        {"name_TXT",
         [](CGUIObject* pObject, ImageResource_t image)
         {
             auto* pField = dynamic_cast<CGUITextField*>(pObject);
             ASSERT_NE(pField, nullptr);
             EXPECT_EQ(pField->GetBackgroundImage(), image);
             EXPECT_EQ(ToUtf8(pField->GetLabel()->GetText()), " ");
         }},
        {"name_INP",
         [](CGUIObject* pObject, ImageResource_t image)
         {
             auto* pField = dynamic_cast<CGUIInputField*>(pObject);
             ASSERT_NE(pField, nullptr);
             ImageResource_t normal = 0, highlighted = 0, focussed = 0, grayed = 0;
             pField->GetImages(normal, highlighted, focussed, grayed);
             // An input field has four states, and the one bitmap must fill them all.
             EXPECT_EQ(std::vector<ImageResource_t>({normal, highlighted, focussed, grayed}),
                       std::vector<ImageResource_t>(4, image));
         }},
        {"go_ICN",
         [](CGUIObject* pObject, ImageResource_t image)
         {
             auto* pButton = dynamic_cast<CGUIIconButton*>(pObject);
             ASSERT_NE(pButton, nullptr);
             const std::string i = std::to_string(image);
             EXPECT_EQ(ButtonImages(*pButton), (std::vector<std::string>{i, i, i, i, i}));
             // The slots start at 1, so that a 0 afterwards proves GetIcons wrote it. The bitmap
             // of a plain ICN layer becomes the button's background images and not an icon.
             ImageResource_t icons[5] = {1, 1, 1, 1, 1};
             pButton->GetIcons(icons[0], icons[1], icons[2], icons[3], icons[4]);
             EXPECT_EQ(std::vector<ImageResource_t>(icons, icons + 5), std::vector<ImageResource_t>(5, 0));
             EXPECT_EQ(pButton->GetIconX(), 0.0f);
         }},
        {"run_ANI",
         [](CGUIObject* pObject, ImageResource_t)
         {
             auto* pImage = dynamic_cast<CGUIAnimatedImage*>(pObject);
             ASSERT_NE(pImage, nullptr);
             // The layer's own bitmap is not taken as a frame; frames come from the children of a
             // tagged group, which a single layer does not have.
             EXPECT_EQ(pImage->GetNumberOfImages(), 0u);
             EXPECT_FALSE(pImage->GetAutoStart());
             EXPECT_EQ(pImage->GetFrameDelay(), 100);
         }},
        {"pile_ISTACK",
         [](CGUIObject* pObject, ImageResource_t)
         {
             auto* pStack = dynamic_cast<CGUIImageStack*>(pObject);
             ASSERT_NE(pStack, nullptr);
             EXPECT_EQ(pStack->GetNumberOfImages(), 0u);
             // A stack made from a single layer has the scale 0.5, while the one made from a group
             // with images further down has 1.
             EXPECT_EQ(pStack->GetStaticScale(), 0.5f);
         }},
        {"on_CHK",
         [](CGUIObject* pObject, ImageResource_t image)
         {
             auto* pBox = dynamic_cast<CGUICheckBox*>(pObject);
             ASSERT_NE(pBox, nullptr);
             EXPECT_EQ(pBox->GetImage(CGUISelectableImages::NOT_SELECTED_NORMAL), image);
             EXPECT_EQ(pBox->GetImage(CGUISelectableImages::NOT_SELECTED_FOCUSSED), image);
             // The bitmap fills the images of the unselected box only. The selected ones stay 0,
             // since one layer cannot show both looks.
             EXPECT_EQ(pBox->GetImage(CGUISelectableImages::SELECTED_NORMAL), 0);
             EXPECT_FALSE(pBox->IsSelected());
         }},
        {"one_RAD",
         [](CGUIObject* pObject, ImageResource_t image)
         {
             auto* pRadio = dynamic_cast<CGUIRadioButton*>(pObject);
             ASSERT_NE(pRadio, nullptr);
             EXPECT_EQ(pRadio->GetImage(CGUISelectableImages::NOT_SELECTED_PRESSED), image);
             // The radio button is wrapped in a group that takes over the layer's place 5 6, so
             // the button itself lies at 0 0 inside it. Both have the size of the layer.
             EXPECT_EQ(RectText(*pRadio), "0 0 3 2");
             auto* pGroup = dynamic_cast<CGUIRadioButtonGroup*>(pRadio->GetParent());
             ASSERT_NE(pGroup, nullptr);
             // No layer stands for the wrapping group, so it has the object ID 0; the ID named
             // after the layer belongs to the radio button, which is also what pCreatedObject
             // points to.
             EXPECT_EQ(pGroup->GetObjectID(), 0);
             EXPECT_EQ(RectText(*pGroup), "5 6 3 2");
         }},
        {"load_PRG",
         [](CGUIObject* pObject, ImageResource_t image)
         {
             auto* pBar = dynamic_cast<CGUIProgressBar*>(pObject);
             ASSERT_NE(pBar, nullptr);
             EXPECT_EQ(pBar->GetBackgroundImage(), image);
             EXPECT_EQ(pBar->GetForegroundImage(), image);
         }},
        {"vol_SLD",
         [](CGUIObject* pObject, ImageResource_t image)
         {
             auto* pSlider = dynamic_cast<CGUISlider*>(pObject);
             ASSERT_NE(pSlider, nullptr);
             ImageResource_t images[5] = {1, 1, 1, 1, 1};
             pSlider->GetImages(images[0], images[1], images[2], images[3], images[4]);
             // The first slot is the one that an IMGB child fills in the slider group further
             // down. A plain layer leaves it 0 and gives its bitmap to the four others, the knob
             // images.
             EXPECT_EQ(std::vector<ImageResource_t>(images, images + 5),
                       (std::vector<ImageResource_t>{0, image, image, image, image}));
         }},
        {"Background",
         [](CGUIObject* pObject, ImageResource_t image)
         {
             auto* pImage = dynamic_cast<CGUIImage*>(pObject);
             ASSERT_NE(pImage, nullptr);
             EXPECT_EQ(typeid(*pImage), typeid(CGUIImage));
             EXPECT_EQ(pImage->GetImage(), image);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Import({SmallLayer(c.name)});
        // The document has a single top-level layer, so its record is the first one and has no end
        // marker beside it.
        const PSDLayer_t& layer = *Importer().GetLayers()[0];
        ASSERT_NE(layer.pCreatedObject, nullptr);
        EXPECT_EQ(IDName(*layer.pCreatedObject), CPSDImporter::MakeNamePart(c.name));
        // An ASSERT that fails inside the function leaves only that function. The loop still
        // reaches DeleteInstance, and the next case starts with a new importer.
        if (c.check)
            c.check(layer.pCreatedObject, ImageOf(c.name));
        CPSDImporter::DeleteInstance();
    }
}

// The orientation follows from the layer's bounds alone, and the range is the same 0 to 10 for any
// shape.
TEST_F(CPSDImporterObjectsTest, ASliderLiesAlongItsLongerSide)
{
    struct Case
    {
        std::int32_t width;
        std::int32_t height;
        int orientation;
    };
    // Orientation 1 needs a height strictly greater than the width: 20 x 200 gives 1, 200 x 20
    // gives 0, and the square 50 x 50 falls to 0.
    const Case cases[] = {{20, 200, 1}, {200, 20, 0}, {50, 50, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        PsdFileLayer_t layer = PsdPixelLayer("x_SLD", 0, 0, c.width, c.height);
        Import({layer});
        auto* pSlider = dynamic_cast<CGUISlider*>(Importer().GetLayers()[0]->pCreatedObject);
        ASSERT_NE(pSlider, nullptr);
        EXPECT_EQ(pSlider->GetOrientation(), c.orientation);
        EXPECT_EQ(pSlider->GetRange().GetMinValue(), 0);
        EXPECT_EQ(pSlider->GetRange().GetMaxValue(), 10);
        CPSDImporter::DeleteInstance();
    }
}

// Groups of the other tags: check boxes, radio buttons, icon buttons,
// animations, stacks, progress bars and sliders take their children's
// images by their tags.
TEST_F(CPSDImporterObjectsTest, TaggedGroupsTakeTheirChildrenByTag)
{
    {
        SCOPED_TRACE("check box");
        // The unselected look has one child and the selected look two, which shows both rules in
        // one box: a lone normal image spreads to the other states of its look, several images
        // keep to their own.
        Import(GroupOf("opt_CHK", {SmallLayer("a_IMGUS", 0, 0, 1), SmallLayer("b_IMGCS", 0, 0, 2),
                                   SmallLayer("c_IMGCP", 0, 0, 3), TextLayer("t", EngineText_t())}));
        auto* pBox = dynamic_cast<CGUICheckBox*>(Importer().GetRootComposite()->GetChild(0));
        ASSERT_NE(pBox, nullptr);
        for (auto slot : {CGUISelectableImages::NOT_SELECTED_NORMAL, CGUISelectableImages::NOT_SELECTED_PRESSED,
                          CGUISelectableImages::NOT_SELECTED_FOCUSSED})
            EXPECT_EQ(pBox->GetImage(slot), ImageOf("a_IMGUS")) << slot;
        EXPECT_EQ(pBox->GetImage(CGUISelectableImages::SELECTED_NORMAL), ImageOf("b_IMGCS"));
        EXPECT_EQ(pBox->GetImage(CGUISelectableImages::SELECTED_PRESSED), ImageOf("c_IMGCP"));
        // With b_IMGCS and c_IMGCP both present nothing is filled in for the missing states, so
        // the highlighted one stays 0.
        EXPECT_EQ(pBox->GetImage(CGUISelectableImages::SELECTED_HIGHLIGHTED), 0);
        ASSERT_NE(pBox->GetLabel(), nullptr);
        EXPECT_EQ(ToUtf8(pBox->GetLabel()->GetText()), "Hello\nWorld");
        // The root holds the check box alone: the four children must not leave objects of their
        // own beside it.
        EXPECT_EQ(Importer().GetRootComposite()->GetChildCount(), 1u);
        CPSDImporter::DeleteInstance();
    }
    {
        SCOPED_TRACE("radio button in a dialog");
        CGUICompositeObject& root =
            Import(GroupOf("Main", JoinRecords({{SmallLayer("back")},
                                                GroupOf("r_RAD", {SmallLayer("u_IMGU", 0, 0, 4)})})));
        auto* pMain = dynamic_cast<CGUICompositeObject*>(root.GetChild(0));
        ASSERT_NE(pMain, nullptr);
        ASSERT_EQ(pMain->GetChildCount(), 2u);
        EXPECT_NE(dynamic_cast<CGUIImage*>(pMain->GetChild(0)), nullptr);
        // Inside a dialog the wrapping group takes the radio button's place in the stacking order,
        // here second, above the image of the layer back.
        auto* pGroup = dynamic_cast<CGUIRadioButtonGroup*>(pMain->GetChild(1));
        ASSERT_NE(pGroup, nullptr);
        EXPECT_EQ(pGroup->GetObjectID(), 0);
        auto* pRadio = dynamic_cast<CGUIRadioButton*>(pGroup->GetChild(0));
        ASSERT_NE(pRadio, nullptr);
        EXPECT_EQ(IDName(*pRadio), "R_RAD");
        // The single child u_IMGU spreads over the unselected states, as with the check box, and
        // does not spill into the selected ones.
        EXPECT_EQ(pRadio->GetImage(CGUISelectableImages::NOT_SELECTED_HIGHLIGHTED), ImageOf("u_IMGU"));
        EXPECT_EQ(pRadio->GetImage(CGUISelectableImages::SELECTED_HIGHLIGHTED), 0);
        CPSDImporter::DeleteInstance();
    }
    {
        SCOPED_TRACE("icon button");
        Import(GroupOf("go_ICN",
                       {SmallLayer("i_ICNP", 7, 8, 1), SmallLayer("j_ICNS", 3, 4, 2), SmallLayer("b_IMG", 0, 0, 3)}));
        auto* pButton = dynamic_cast<CGUIIconButton*>(Importer().GetRootComposite()->GetChild(0));
        ASSERT_NE(pButton, nullptr);
        ImageResource_t icons[5] = {0, 0, 0, 0, 0};
        pButton->GetIcons(icons[0], icons[1], icons[2], icons[3], icons[4]);
        EXPECT_EQ(icons[0], ImageOf("j_ICNS"));
        EXPECT_EQ(icons[1], ImageOf("i_ICNP"));
        // Two icons were found, so neither stands in for the remaining states.
        EXPECT_EQ(icons[2], 0);
        // The last icon found, the pressed one.
        EXPECT_EQ(pButton->GetIconX(), 7.0f);
        EXPECT_EQ(pButton->GetIconY(), 8.0f);
        const std::string b = std::to_string(ImageOf("b_IMG"));
        // Icons and background images are counted apart: b_IMG is the only background image and
        // fills all five states although two icon children lie beside it.
        EXPECT_EQ(ButtonImages(*pButton), (std::vector<std::string>{b, b, b, b, b}));
        CPSDImporter::DeleteInstance();
    }
    {
        SCOPED_TRACE("animation and stack");
        Import(JoinRecords(
            {GroupOf("run_ANI", {SmallLayer("f2", 0, 0, 2), SmallLayer("f1", 0, 0, 1), TextLayer("t", EngineText_t())}),
             GroupOf("pile_ISTACK", {SmallLayer("p2", 0, 0, 4), SmallLayer("p1", 0, 0, 3)})}));
        const CGUICompositeObject& root = *Importer().GetRootComposite();
        ASSERT_EQ(root.GetChildCount(), 2u);
        auto* pImage = dynamic_cast<CGUIAnimatedImage*>(root.GetChild(0));
        ASSERT_NE(pImage, nullptr);
        ASSERT_EQ(pImage->GetNumberOfImages(), 2u);
        // Frames run from the top-most layer down. The records are given bottom first, f2 and then
        // f1, so f1 is frame 0. The text layer of the group adds no frame.
        EXPECT_EQ(pImage->GetImage(0u), ImageOf("f1"));
        EXPECT_EQ(pImage->GetImage(1u), ImageOf("f2"));
        EXPECT_FALSE(pImage->GetAutoStart());
        EXPECT_TRUE(pImage->GetRepeat());
        auto* pStack = dynamic_cast<CGUIImageStack*>(root.GetChild(1));
        ASSERT_NE(pStack, nullptr);
        EXPECT_EQ(pStack->GetNumberOfImages(), 2u);
        EXPECT_EQ(pStack->GetStaticScale(), 1.0f);
        CPSDImporter::DeleteInstance();
    }
    {
        SCOPED_TRACE("progress bar and slider");
        Import(JoinRecords({GroupOf("load_PRG", {SmallLayer("a_IMG", 0, 0, 1), SmallLayer("b_IMGB", 0, 0, 2),
                                                 SmallLayer("c_IMGF", 0, 0, 3)}),
                            GroupOf("vol_SLD", {SmallLayer("t_IMGB", 0, 0, 4), SmallLayer("k_HNDP", 0, 0, 5)})}));
        const CGUICompositeObject& root = *Importer().GetRootComposite();
        auto* pBar = dynamic_cast<CGUIProgressBar*>(root.GetChild(0));
        ASSERT_NE(pBar, nullptr);
        // The explicit tag IMGB decides the background although the plain a_IMG lies below it;
        // IMGF gives the foreground.
        EXPECT_EQ(pBar->GetBackgroundImage(), ImageOf("b_IMGB"));
        EXPECT_EQ(pBar->GetForegroundImage(), ImageOf("c_IMGF"));
        auto* pSlider = dynamic_cast<CGUISlider*>(root.GetChild(1));
        ASSERT_NE(pSlider, nullptr);
        ImageResource_t images[5] = {1, 1, 1, 1, 1};
        pSlider->GetImages(images[0], images[1], images[2], images[3], images[4]);
        // One knob child of the pressed state leaves every knob image 0.
        EXPECT_EQ(std::vector<ImageResource_t>(images, images + 5),
                  (std::vector<ImageResource_t>{ImageOf("t_IMGB"), 0, 0, 0, 0}));
        CPSDImporter::DeleteInstance();
    }
}

// Text fields and input fields place their text relative to themselves;
// the input field, and with the text correction the text field, grow to a
// text larger than they are and start where it starts.
TEST_F(CPSDImporterObjectsTest, TextControlsPlaceTheirText)
{
    // The expected place of the control and, in the field named text, the place of the text inside
    // it, both in the form of RectText. Without correction the group t_TXT stays at 0 0 0 0 and
    // its text keeps 10 20; with correction the field moves to 10 20 100 40 and the text to 0 0.
    // The sum of both positions is the same either way, so the text is drawn in the same spot.
    struct Case
    {
        const char* name;
        std::vector<PsdFileLayer_t> layers;
        bool bCorrection;
        const char* field;
        const char* text;
    };
    // The text layer is 100 x 40 at (10, 20); top-level groups keep the
    // bounds of their record, here none.
    const Case cases[] = {
        {"text layer name_TXT", {TextLayer("name_TXT", EngineText_t())}, false, "10 20 100 40", "0 0 100 40"},
        {"text layer name_TXT corrected", {TextLayer("name_TXT", EngineText_t())}, true, "10 20 100 40", "0 0 100 40"},
        {"group t_TXT", GroupOf("t_TXT", {TextLayer("t", EngineText_t())}), false, "0 0 0 0", "10 20 100 40"},
        {"group t_TXT corrected", GroupOf("t_TXT", {TextLayer("t", EngineText_t())}), true, "10 20 100 40",
         "0 0 100 40"},
        {"group in_INP", GroupOf("in_INP", {SmallLayer("f_IMG", 40, 50, 1), TextLayer("t", EngineText_t())}), false,
         "10 20 100 40", "0 0 100 40"},
        {"text layer x_INP", {TextLayer("x_INP", EngineText_t())}, false, "10 20 100 40", "0 0 100 40"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Controls are on in all cases; the second option is the text correction. The input field
        // cases leave it off and still expect the field to grow.
        CGUICompositeObject& root = Import(c.layers, {true, c.bCorrection});
        ASSERT_EQ(root.GetChildCount(), 1u);
        CGUIObject* pObject = root.GetChild(0);
        EXPECT_EQ(RectText(*pObject), c.field);
        if (auto* pField = dynamic_cast<CGUITextField*>(pObject))
        {
            EXPECT_EQ(TextRectText(pField->GetLabel()), c.text);
            EXPECT_EQ(pField->GetBackgroundImage(), 0);
        }
        else if (auto* pInput = dynamic_cast<CGUIInputField*>(pObject))
        {
            EXPECT_EQ(TextRectText(pInput->GetTextObject()), c.text);
            EXPECT_EQ(ToUtf8(pInput->GetText()), "Hello\nWorld");
            ImageResource_t images[4] = {1, 1, 1, 1};
            pInput->GetImages(images[0], images[1], images[2], images[3]);
            // Among the input field cases only the group in_INP has more than one record, and only
            // it has the layer f_IMG to look up. The single text layer x_INP has no bitmap, so its
            // four images must be 0.
            const ImageResource_t f = c.layers.size() > 1 ? ImageOf("f_IMG") : 0;
            EXPECT_EQ(std::vector<ImageResource_t>(images, images + 4), std::vector<ImageResource_t>(4, f));
        }
        else
        {
            // This failure does not end the test, so the importer is still deleted and the
            // remaining cases run.
            ADD_FAILURE() << "neither a text field nor an input field";
        }
        CPSDImporter::DeleteInstance();
    }
}

TEST_F(CPSDImporterObjectsTest, VisibilityAlphaAndObjectIDsComeFromTheLayers)
{
    // Registered before the import, so that the layer known has to find this ID again instead of
    // getting a new one. Layer names are put in upper case first, which is why the two match.
    Workspace().GetObjectIDM()->AddObjectID(Utf8Text("KNOWN"), false);
    const int known = Workspace().GetObjectIDM()->GetID(Utf8Text("KNOWN"), true);
    PsdFileLayer_t hidden = SmallLayer("hidden");
    // This flag marks the layer as hidden. Its object is still made and keeps the full alpha of
    // 255: visibility and opacity are carried over separately.
    hidden.flags = 0x02;
    PsdFileLayer_t faint = SmallLayer("faint");
    faint.opacity = 128;
    // The names twin and Twin differ in case alone and so share the ID name TWIN. The expected
    // result is two separate objects with one object ID, not one object and not a second ID.
    Import(GroupOf("Main", {hidden, faint, SmallLayer("twin"), SmallLayer("Twin"), SmallLayer("known")}));
    auto* pMain = dynamic_cast<CGUICompositeObject*>(Importer().GetRootComposite()->GetChild(0));
    ASSERT_NE(pMain, nullptr);
    ASSERT_EQ(pMain->GetChildCount(), 5u);
    // Keyed by the exact layer name, so twin and Twin get entries of their own. The lookups below
    // use operator[], which would add a null entry for a name that no layer has.
    std::map<std::string, CGUIObject*> made;
    for (const std::unique_ptr<PSDLayer_t>& pLayer : Importer().GetLayers())
        made[pLayer->name] = pLayer->pCreatedObject;
    EXPECT_TRUE(made["hidden"]->IsInvisible());
    EXPECT_EQ(made["hidden"]->GetAlpha(), 255);
    EXPECT_FALSE(made["faint"]->IsInvisible());
    EXPECT_EQ(made["faint"]->GetAlpha(), 128);
    EXPECT_EQ(made["twin"]->GetObjectID(), made["Twin"]->GetObjectID());
    EXPECT_NE(made["twin"], made["Twin"]);
    EXPECT_EQ(made["known"]->GetObjectID(), known);
    EXPECT_EQ(IDName(*made["twin"]), "TWIN");
    // The bottom-most first.
    EXPECT_EQ(pMain->GetChild(0), made["hidden"]);
    EXPECT_EQ(pMain->GetChild(4), made["known"]);
}

// A nested group without layers gives nothing, and the layers after it
// stay in the group around it.
TEST_F(CPSDImporterObjectsTest, AnEmptyNestedGroupGivesNoObject)
{
    // The empty group lies between the two layers, so its records are handled while Main is still
    // open. If its end marker closed Main instead, the layer after would land under the root.
    Import(GroupOf("Main", JoinRecords({{SmallLayer("after")}, GroupOf("Empty", {}), {SmallLayer("before")}})));
    auto* pMain = dynamic_cast<CGUICompositeObject*>(Importer().GetRootComposite()->GetChild(0));
    ASSERT_NE(pMain, nullptr);
    ASSERT_EQ(pMain->GetChildCount(), 2u);
    EXPECT_EQ(IDName(*pMain->GetChild(0)), "AFTER");
    EXPECT_EQ(IDName(*pMain->GetChild(1)), "BEFORE");
    for (const std::unique_ptr<PSDLayer_t>& pLayer : Importer().GetLayers())
    {
        if (pLayer->name == "Empty")
        {
            EXPECT_EQ(pLayer->pCreatedObject, nullptr);
        }
    }
    // After the last record the current parent must be the root again, which shows that the
    // markers of both groups were balanced.
    EXPECT_EQ(Importer().GetCurrentParent(), Importer().GetRootComposite());
}

// Only selected records are made, each once; the steps pass over the rest.
TEST_F(CPSDImporterObjectsTest, OnlySelectedRecordsGetObjects)
{
    PsdFileDocument_t document;
    // Records are given bottom first, so Second is the lower group. The children of the root layer
    // run from the top down, which makes it the one at index 1 that is selected below.
    document.layers = JoinRecords({GroupOf("Second", {SmallLayer("b")}), GroupOf("First", {SmallLayer("a")})});
    ASSERT_TRUE(ReadDocument(document));
    // The steps are set up by hand here because the test selects one group itself and counts the
    // steps.
    Importer().SetImportDialogs(true);
    Importer().SetCreateControls(true);
    // Only the lower group: the records of the upper one are passed over.
    Importer().GetRootLayer()->children[1]->SetSelected(true);
    // From the top of the document: the first step passes over the upper
    // group, three more make the lower one's records.
    int steps = 1;
    // The count includes the call that returns false, as that call ends the work: three calls
    // return true and the fourth false, which makes 4. The limit of 20 stops the loop should the
    // steps not come to an end.
    while (steps < 20 && Importer().CreateLayerObjects())
        ++steps;
    EXPECT_EQ(steps, 4);
    const CGUICompositeObject& root = *Importer().GetRootComposite();
    ASSERT_EQ(root.GetChildCount(), 1u);
    EXPECT_EQ(IDName(*root.GetChild(0)), "SECOND");
    // Passing over a record must not register its name either, as the ID would stay behind in the
    // workspace without an object.
    EXPECT_FALSE(Workspace().GetObjectIDM()->HasName(Utf8Text("FIRST")));
    // Once the end is reached, a further call keeps returning false.
    EXPECT_FALSE(Importer().CreateLayerObjects());
}

} // namespace

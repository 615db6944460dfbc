// The widgets, containers and interactions of the designer's newer projects
// in the designer's form: a display held in landscape, radio buttons left
// unselected, scrollable containers with and without their bars, a slide
// menu with its images, a circle progress, a texture mapper, an SVG image, a
// static graph, a list layout with its children, a digital clock, texts in
// two languages, interactions on a radio button and on the screen's entry,
// and what does not come over counted in the result box.

#include "TouchGfxFixtureProjects.h"
#include "TouchGfxWidgetTest.h"

#include "BehaviourType_t.h"
#include "CGUIButton.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIGraph.h"
#include "CGUIImage.h"
#include "CGUIProgressBar.h"
#include "CGUIRadioButton.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "ExportConfiguration.h"
#include "ExportedIDNumber.h"
#include "FontIDManager.h"
#include "ImageIDManager.h"
#include "ImageResourceProperties.h"
#include "ResourceExporter.h"
#include "TextIDManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace touchgfx_fixtures;

class TouchGfxPanelsProjectTest : public TouchGfxWidgetTest
{
protected:
    void ImportPanels(const std::string& project = PanelsProject())
    {
        for (const std::string& image : PANELS_IMAGES)
            WriteImage(image);
        MakeFile("tgfx/assets/images/badge.svg", BADGE_SVG);
        CopyFont("verdana.ttf");
        WriteProject(project, PANELS_TEXTS_XML);
        Import();
    }
    int ImageID(const std::string& name) { return Workspace().GetImageIDM()->GetID(Utf8Text(name), false); }
    std::string LabelText(const std::string& idName)
    {
        auto* pField = ObjectAs<CGUITextField>(idName);
        return pField != nullptr && pField->GetLabel() != nullptr ? ToUtf8(pField->GetLabel()->GetText()) : "<none>";
    }
    // The scrollable containers, found by their ID names: a bar only where
    // the container scrolls and shows it, over the content, which keeps the
    // whole view.
    static void ExpectScrollBarsOverTheContent(const std::function<CGUIObject*(const char*)>& find,
                                               const std::string& where)
    {
        struct Scroll
        {
            const char* name;
            int iHorizontal, iVertical;
            float fWidth, fHeight;
            bool bVerticalShown;
        };
        const Scroll scrolls[] = {
            {"AID_LIST", CGUIScrollView::NEVER_VISIBLE, CGUIScrollView::AUTOMATIC, 300, 400, true},
            {"AID_STRIP", CGUIScrollView::NEVER_VISIBLE, CGUIScrollView::NEVER_VISIBLE, 200, 100, false},
            // A swipe container shows no bars.
            {"AID_PAGES", CGUIScrollView::NEVER_VISIBLE, CGUIScrollView::NEVER_VISIBLE, 300, 40, false},
        };
        for (const Scroll& s : scrolls)
        {
            const std::string what = where + " " + s.name;
            auto* pView = dynamic_cast<CGUIScrollView*>(find(s.name));
            ASSERT_NE(pView, nullptr) << what;
            EXPECT_EQ(pView->GetHorizontalScrollbarPolicy(), s.iHorizontal) << what;
            EXPECT_EQ(pView->GetVerticalScrollbarPolicy(), s.iVertical) << what;
            EXPECT_FALSE(pView->GetArrangeScrollbars()) << what;
            ASSERT_NE(pView->GetClippingContainer(), nullptr) << what;
            EXPECT_EQ(pView->GetClippingContainer()->GetXPos(), 0.0f) << what;
            EXPECT_EQ(pView->GetClippingContainer()->GetWidth(), s.fWidth) << what;
            EXPECT_EQ(pView->GetClippingContainer()->GetHeight(), s.fHeight) << what;
            ASSERT_NE(pView->GetHorizontalScrollBar(), nullptr) << what;
            ASSERT_NE(pView->GetVerticalScrollBar(), nullptr) << what;
            EXPECT_TRUE(pView->GetHorizontalScrollBar()->IsInvisible()) << what;
            EXPECT_EQ(!pView->GetVerticalScrollBar()->IsInvisible(), s.bVerticalShown) << what;
            if (s.bVerticalShown)
            {
                // At the view's right edge, inside the clipping container.
                const CGUIScrollBar* pBar = pView->GetVerticalScrollBar();
                EXPECT_EQ(pBar->GetXPos() + pBar->GetWidth(), s.fWidth) << what;
                EXPECT_LT(pBar->GetXPos(), pView->GetClippingContainer()->GetWidth()) << what;
            }
        }
    }
};

TEST_F(TouchGfxPanelsProjectTest, TheWidgetsOfNewerProjectsComeOverAsTheDesignerShowsThem)
{
    ImportPanels();
    ASSERT_EQ(OpenName(), "Panels") << ::testing::PrintToString(m_Log.lines);
    // What did not come over: the scroll list's placeholder and the text
    // change, each named in the log.
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/T471" + (ImportFolder() / "Panels").string() +
                                                "/\n\nNot everything came over:\nWidgets that became empty "
                                                "placeholders: 1\nInteractions not imported: 1\nThe console names "
                                                "each of them."});
    EXPECT_EQ(LinesStartingWith("ERROR: "),
              (std::vector<std::string>{
                  "ERROR: CTouchGfxImporter::CreateControl: Unsupported Control-Type: 'ScrollList'. object 'choices' "
                  "imported as a placeholder.\n",
                  "ERROR: TouchGfxImporter: interaction action 'ActionSetText' is not imported: no command changes "
                  "the text a text field shows\n"}));

    // A 480 x 800 display held in landscape.
    qev::ExportConfiguration& configuration = Workspace().GetSettings()->GetActiveExportConfiguration();
    EXPECT_EQ(configuration.GetScreenWidth(), 800);
    EXPECT_EQ(configuration.GetScreenHeight(), 480);
    const CGUIObject* pMain = DialogList().GetDialog(Utf8Text("Main"));
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->GetWidth(), 800.0f);
    EXPECT_EQ(pMain->GetHeight(), 480.0f);

    // Radio buttons: one the designer left unselected, one selected.
    auto* pOptionA = ObjectAs<CGUIRadioButton>("AID_OPTIONA");
    auto* pOptionB = ObjectAs<CGUIRadioButton>("AID_OPTIONB");
    ASSERT_NE(pOptionA, nullptr);
    ASSERT_NE(pOptionB, nullptr);
    EXPECT_FALSE(pOptionA->IsSelected());
    EXPECT_TRUE(pOptionB->IsSelected());

    ExpectScrollBarsOverTheContent([this](const char* pName) { return Object(pName); }, "imported");

    // The slide menu: its background behind its components, and the button
    // that slides it, at its place in its images.
    const std::vector<CGUIObject*> drawer = Children(Object("AID_DRAWER"));
    ASSERT_EQ(drawer.size(), 3u);
    auto* pBackground = dynamic_cast<CGUIImage*>(drawer[0]);
    ASSERT_NE(pBackground, nullptr);
    EXPECT_EQ(pBackground->GetImage(), ImageID("IMGI_DRAWER_PNG"));
    EXPECT_EQ(pBackground->GetWidth(), 200.0f);
    EXPECT_EQ(drawer[1], Object("AID_DRAWERTITLE"));
    auto* pHandle = dynamic_cast<CGUIButton*>(drawer[2]);
    ASSERT_NE(pHandle, nullptr);
    EXPECT_EQ(pHandle->GetYPos(), 200.0f);
    ImageResource_t images[5] = {};
    pHandle->GetImages(images[0], images[1], images[2], images[3], images[4]);
    EXPECT_EQ(images[0], ImageID("IMGI_HANDLE_PNG"));
    EXPECT_EQ(images[1], ImageID("IMGI_HANDLE_PRESSED_PNG"));

    // The circle progress fills with its image.
    auto* pRing = ObjectAs<CGUIProgressBar>("AID_RING");
    ASSERT_NE(pRing, nullptr);
    EXPECT_EQ(pRing->GetForegroundImage(), ImageID("IMGI_RING_PNG"));
    // It names no place of its bar: the bar fills the widget.
    EXPECT_EQ(pRing->GetBarX(), 0.0f);
    EXPECT_EQ(pRing->GetBarWidth(), 100.0f);
    EXPECT_EQ(pRing->GetBarHeight(), 100.0f);
    EXPECT_GT(ImageID("IMGI_RING_PNG"), 0);
    // Texture mapper and SVG image: images of their files.
    auto* pLogo = ObjectAs<CGUIImage>("AID_LOGO");
    ASSERT_NE(pLogo, nullptr);
    EXPECT_EQ(pLogo->GetImage(), ImageID("IMGI_LOGO_PNG"));
    EXPECT_GT(ImageID("IMGI_LOGO_PNG"), 0);
    auto* pBadge = ObjectAs<CGUIImage>("AID_BADGE");
    ASSERT_NE(pBadge, nullptr);
    EXPECT_GT(ImageID("IMGI_BADGE_SVG"), 0);
    EXPECT_EQ(pBadge->GetImage(), ImageID("IMGI_BADGE_SVG"));
    EXPECT_TRUE(std::filesystem::is_regular_file(ImportFolder() / "Panels/images/badge.svg"));
    // The player reads no SVG: the export gives its pixels, the other files
    // go as they are.
    EXPECT_EQ(Workspace().GetImageIDM()->GetIDProperties(Utf8Text("IMGI_BADGE_SVG")).GetExportFormat(), 2);
    EXPECT_EQ(Workspace().GetImageIDM()->GetIDProperties(Utf8Text("IMGI_LOGO_PNG")).GetExportFormat(), 1);
    // The static graph with its points, its line filling the widget: the
    // first point (0, 10) at the left, at the bottom (10 is the smallest y).
    auto* pGraph = ObjectAs<CGUIGraph>("AID_GRAPH");
    ASSERT_NE(pGraph, nullptr);
    ASSERT_EQ(pGraph->GetPoints().size(), 3u);
    EXPECT_EQ(pGraph->GetPoints()[1].x, 50.0f);
    EXPECT_EQ(pGraph->GetPoints()[1].y, 80.0f);
    EXPECT_EQ(pGraph->GetColor(CGUIGraph::FIRST_CURVE_COLOR), 0xFFC80000u);
    EXPECT_FLOAT_EQ(pGraph->GetWidth() / 2 + pGraph->GetOffsetX(), 0.0f);
    EXPECT_FLOAT_EQ(pGraph->GetHeight() / 2 + pGraph->GetOffsetY() - 10.0f * (100.0f / 70.0f), 100.0f);

    // The list layout holds its children.
    EXPECT_EQ(Children(Object("AID_COLUMN")), (std::vector<CGUIObject*>{Object("AID_FIRST"), Object("AID_SECOND")}));

    // The clock in its typography's font, without the seconds it does not
    // show; the title in the start language.
    EXPECT_EQ(LabelText("AID_CLOCK"), "9:05");
    auto* pClock = ObjectAs<CGUITextField>("AID_CLOCK");
    ASSERT_NE(pClock, nullptr);
    ASSERT_NE(pClock->GetLabel(), nullptr);
    EXPECT_EQ(pClock->GetLabel()->GetFont(), Workspace().GetFontIDM()->GetID(Utf8Text("FNTI_LARGE"), false));
    EXPECT_GT(pClock->GetLabel()->GetFont(), 0);
    EXPECT_EQ(LabelText("AID_TITLE"), "Settings");
    EXPECT_EQ(ToUtf8(Workspace().GetTextIDM()->GetActiveSetName()), "GB");

    // The radio button's selection hides the graph; the screen's entry runs
    // the delay, and then the show that waits for it.
    auto* pHide = dynamic_cast<CGUISetObjectStateCmd*>(pOptionA->GetCommand());
    ASSERT_NE(pHide, nullptr);
    EXPECT_EQ(pHide->GetTargetObjectID(), IDOf("AID_GRAPH"));
    auto* pEntered = dynamic_cast<CGUISingleCmdBehaviour*>(Dialogs().GetCurrentDialog()->GetBehaviour());
    EXPECT_NE(pEntered, nullptr);
}

// The bars over the content are the scroll views' own setting: the project
// reopened through File > Open keeps them there, and so does its export as
// the player reads it.
TEST_F(TouchGfxPanelsProjectTest, ScrollBarsOverTheContentStayThereReopenedAndExported)
{
    ImportPanels();
    ASSERT_EQ(OpenName(), "Panels") << ::testing::PrintToString(m_Log.lines);
    const std::filesystem::path saved = ImportFolder() / "Panels/Panels.qvp";
    ASSERT_TRUE(std::filesystem::is_regular_file(saved));

    Workspace().Close(false);
    ASSERT_NE(OpenName(), "Panels");
    m_Boxes.clear();
    Import(std::filesystem::relative(saved, m_Dir).string());
    ASSERT_EQ(OpenName(), "Panels") << ::testing::PrintToString(m_Boxes);
    ExpectScrollBarsOverTheContent([this](const char* pName) { return Object(pName); }, "reopened");

    MakeFolder("export");
    Workspace().GetDialogManager()->ForceUpdateDialogsToMemFile();
    ResourceExporter exporter;
    Qo_String status;
    exporter.Init(TextOf("export"), status);
    for (int guard = 0; guard < 200 && exporter.Export(status); ++guard)
    {
    }
    ASSERT_TRUE(exporter.HasFinished());
    Handler().RemoveAllCommands();
    ASSERT_TRUE(std::filesystem::exists(m_Dir / "export/Main.xml"));
    CGUIStreamReaderXML reader;
    std::unique_ptr<CGUIObject> pExported(
        CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromFile(TextOf("export/Main")));
    ASSERT_NE(pExported, nullptr);
    ASSERT_TRUE(pExported->IsComposite());
    auto* pDialog = static_cast<CGUICompositeObject*>(pExported.get());
    // The export numbers the objects as the player does.
    ExpectScrollBarsOverTheContent(
        [&](const char* pName) {
            return pDialog->GetObjectByID(qev::ExportedIDNumber::Of(*Workspace().GetObjectIDM(), IDOf(pName)), false);
        },
        "exported");
}

// The language the project opens in: the start language, else the first in
// byte order; its texts are the ones shown.
TEST_F(TouchGfxPanelsProjectTest, TheProjectOpensInTheStartLanguageElseTheFirstByName)
{
    struct Case
    {
        const char* pStart;
        const char* pLanguage;
        const char* pTitle;
    };
    const Case cases[] = {
        {"    \"SelectedStartupLanguage\": \"GB\"\n", "GB", "Settings"},
        {"    \"SelectedStartupLanguage\": \"DE\"\n", "DE", "Einstellungen"},
        // Left out, or naming no language the texts have.
        {"    \"SelectedColorDepth\": 16\n", "DE", "Einstellungen"},
        {"    \"SelectedStartupLanguage\": \"FR\"\n", "DE", "Einstellungen"},
    };
    for (const Case& c : cases)
    {
        std::string application = PANELS_APPLICATION;
        application.replace(application.find("    \"SelectedStartupLanguage\""), std::string::npos, c.pStart);
        m_Boxes.clear();
        std::filesystem::remove_all(ImportFolder());
        ImportPanels(DesignerProject(PANELS_COMPONENTS, PANELS_INTERACTIONS, CARD, application));
        ASSERT_EQ(OpenName(), "Panels") << c.pStart;
        EXPECT_EQ(ToUtf8(Workspace().GetTextIDM()->GetActiveSetName()), c.pLanguage) << c.pStart;
        EXPECT_EQ(ToUtf8(Workspace().GetTextIDM()->GetReferenceLanguage()), c.pLanguage) << c.pStart;
        EXPECT_EQ(LabelText("AID_TITLE"), c.pTitle) << c.pStart;
    }
}

// The size is the display's; the orientation tells which way it is held.
TEST_F(TouchGfxPanelsProjectTest, TheOrientationTurnsTheDisplayTheWayItIsHeld)
{
    struct Case
    {
        const char* pMembers;
        int iWidth, iHeight;
    };
    const Case cases[] = {
        {R"("DisplayOrientation": "Landscape", "Resolution": {"Width": 480, "Height": 800})", 800, 480},
        {R"("DisplayOrientation": "Landscape", "Resolution": {"Width": 800, "Height": 480})", 800, 480},
        {R"("DisplayOrientation": "Portrait", "Resolution": {"Width": 480, "Height": 272})", 272, 480},
        {R"("DisplayOrientation": "Portrait", "Resolution": {"Width": 272, "Height": 480})", 272, 480},
        {R"("Resolution": {"Width": 480, "Height": 800})", 480, 800},
        {R"("DisplayOrientation": "Landscape", "Width": 240, "Height": 320)", 320, 240},
    };
    for (const Case& c : cases)
    {
        m_Boxes.clear();
        std::filesystem::remove_all(ImportFolder());
        WriteProject(std::string(R"({"Application": {"Name": "Turned", "StartupScreenName": "Main", )") + c.pMembers +
                     R"(, "Screens": [{"Name": "Main"}]}})");
        Import();
        ASSERT_EQ(OpenName(), "Turned") << c.pMembers;
        qev::ExportConfiguration& configuration = Workspace().GetSettings()->GetActiveExportConfiguration();
        EXPECT_EQ(configuration.GetScreenWidth(), c.iWidth) << c.pMembers;
        EXPECT_EQ(configuration.GetScreenHeight(), c.iHeight) << c.pMembers;
        const CGUIObject* pMain = DialogList().GetDialog(Utf8Text("Main"));
        ASSERT_NE(pMain, nullptr) << c.pMembers;
        EXPECT_EQ(pMain->GetWidth(), static_cast<float>(c.iWidth)) << c.pMembers;
        EXPECT_EQ(pMain->GetHeight(), static_cast<float>(c.iHeight)) << c.pMembers;
    }
}

} // namespace

namespace
{

// The result box counts each kind of what did not come over; the log names
// each of it, an image that could not be imported with the cause after the
// line that names it.
TEST_F(TouchGfxPanelsProjectTest, TheResultBoxCountsWhatDidNotComeOverAndTheLogNamesIt)
{
    WriteImage("knob.png");
    WriteProject(DesignerProject(R"(
  {"Type": "ScrollList", "Name": "choices", "Width": 100, "Height": 60},
  {"Type": "AnimationTextureMapper", "Name": "spinner", "Width": 10, "Height": 10},
  {"Type": "Box", "Name": "wide", "Width": "all"},
  {"Type": "TextArea", "Name": "caption", "Width": 100, "Height": 20, "TextId": "MissingId"},
  {"Type": "Image", "Name": "theme", "Width": 10, "Height": 10,
   "RelativeFilename": "__generated\\alternate_theme_images_widgets_button.png"},
  {"Type": "Slider", "Name": "level", "Width": 100, "Height": 20, "BackgroundSelected": "on.png",
   "BackgroundUnselected": "off.png", "Indicator": "knob.png"})",
                                 R"(
  {"InteractionName": "Interaction1", "Trigger": {"Type": "TriggerOnEveryNTick"},
   "Action": {"Type": "ActionHide", "ActionComponent": "caption"}})"));
    Import();
    ASSERT_EQ(OpenName(), "Designer") << ::testing::PrintToString(m_Log.lines);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/T471" + (ImportFolder() / "Designer").string() +
                                                "/\nThe project was made without texts: neither texts.xml nor "
                                                "texts.xlsx could be read in " +
                                                (m_Dir / "tgfx/assets/texts").string() +
                                                "\n\nNot everything came over:\n"
                                                "Widgets that became empty placeholders: 2\n"
                                                "Widgets not imported (a member of the wrong kind): 1\n"
                                                "Interactions not imported: 1\n"
                                                "Texts not found: 1\n"
                                                "Images not shown: 3\n"
                                                "The console names each of them."});
    const std::vector<std::string> lines = LinesStartingWith("ERROR: ");
    const std::string generated = "__generated\\alternate_theme_images_widgets_button.png";
    const auto named = std::find(lines.begin(), lines.end(), "ERROR: exception thrown during image-import of" + generated + "\n");
    ASSERT_NE(named, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_NE(named + 1, lines.end());
    EXPECT_EQ(*(named + 1), "ERROR: CTouchGfxImporter: The image '" + generated +
                                "' is not imported: the folder '" + PathOf("tgfx/assets/images/__generated") +
                                "' of the file does not exist.\n");
    for (const char* pNamed : {"Unsupported Control-Type: 'ScrollList'", "Unsupported Control-Type: 'AnimationTextureMapper'",
                               "name: wide type: Box parsing exception", "The text 'MissingId' of object 'caption'",
                               "unknown interaction trigger 'TriggerOnEveryNTick'",
                               "The image member 'BackgroundSelected' of the type 'Slider'"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(pNamed) != std::string::npos; }),
                  1)
            << pNamed << ::testing::PrintToString(lines);
    // The slider's background that is not there is the third image not shown.
    const auto missing = std::find(lines.begin(), lines.end(), "ERROR: exception thrown during image-import ofoff.png\n");
    ASSERT_NE(missing, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_NE(missing + 1, lines.end());
    EXPECT_EQ(*(missing + 1), "ERROR: CTouchGfxImporter: The image 'off.png' is not imported: the file '" +
                                  PathOf("tgfx/assets/images/off.png") + "' does not exist.\n");
}

} // namespace

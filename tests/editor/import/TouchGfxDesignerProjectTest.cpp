// Projects as the TouchGFX designer writes them: Windows line ends, members
// at their defaults left out, file names in another case than the files,
// modal windows and panels that hold components, texts with alignments and
// wildcards, the text workbook of older designers.

#include "TouchGfxFixtureProjects.h"
#include "TouchGfxWidgetTest.h"
#include "TouchGfxWorkbookFixture.h"

#include "CGUIBitmapPlane.h"
#include "CGUIButton.h"
#include "CGUIFragmentContainer.h"
#include "CGUIGeometryObject.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUISetObjectVisualsCmd.h"
#include "CGUIDelayCmd.h"
#include "CGUIEasing.h"
#include "CGUISlider.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "ConfirmSaveProjectCmd.h"
#include "DialogListController.h"
#include "FontIDManager.h"
#include "ImageIDManager.h"
#include "LoadProjectCmd.h"
#include "QEVFileDialog.h"
#include "ShownFileDialog.h"
#include "StandardImageID.h"
#include "TextIDManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using namespace touchgfx_fixtures;

// A back end whose planes note where they are drawn.
class PlaneNotingGfx : public RecordingGfxWrap
{
public:
    // Notes its draws as text instead of painting, so a test can compare place and size with a
    // plain string.
    class Plane : public CGUIBitmapPlane
    {
    public:
        // The plane keeps a reference to the back end, which must still exist whenever the plane
        // is drawn.
        Plane(PlaneNotingGfx& gfx, Qo_UInt32 uiID, CGUIObject* pObject, float fWidth, float fHeight)
            : CGUIBitmapPlane(uiID, pObject, fWidth, fHeight), m_Gfx(gfx)
        {
        }
        void DoDraw() override
        {
            // The values are read at draw time, so the line tells where the plane was really
            // placed, not the size it was created with.
            m_Gfx.drawn.push_back("plane " + std::to_string(GetPlaneID()) + " at " +
                                  RecordingGfxWrap::Join({GetDrawX(), GetDrawY(), GetWidth(), GetHeight()}));
        }

    private:
        PlaneNotingGfx& m_Gfx;
    };

    PlaneNotingGfx() : RecordingGfxWrap(800, 600) {}
    CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiID, CGUIObject* pObject, const float& fWidth,
                                    const float& fHeight) override
    {
        // The new plane goes to the caller as a raw pointer; the back end keeps no pointer to it
        // and does not delete it.
        return new Plane(*this, uiID, pObject, fWidth, fHeight);
    }

    // Grows with each plane drawn and is not emptied here; a test that compares it has to clear it
    // before the drawing it means.
    std::vector<std::string> drawn;
};

class TouchGfxDesignerProjectTest : public TouchGfxWidgetTest
{
protected:
    // Dialog previews are drawn into planes that note where they are drawn.
    RecordingGfxWrap* MakeGfx() override { return m_pPlanes = new PlaneNotingGfx(); }

    // The files the project names, some in another case than it names them.
    void WriteAssets()
    {
        for (const std::string& image : DESIGNER_IMAGES)
            WriteImage(image);
        CopyFont("Verdana.TTF");
    }
    // The object's nearest ancestor with an object ID: a control of the
    // table, or the dialog.
    static const CGUIObject* Holder(const CGUIObject* pObject)
    {
        // Objects with ID 0 are stepped over, so wrappers between a control and its named
        // container do not matter. The result is null when no ancestor has an ID.
        const CGUIObject* pParent = pObject->GetParent();
        while (pParent != nullptr && pParent->GetObjectID() == 0)
            pParent = pParent->GetParent();
        return pParent;
    }
    int ImageID(const std::string& name) { return Workspace().GetImageIDM()->GetID(Utf8Text(name), false); }
    std::string ShownText(CGUIObject* pObject)
    {
        // A null object also gives a null cast, so a control that is missing shows up as "<no
        // label>" in the comparison instead of crashing the test.
        auto* pField = dynamic_cast<CGUIBaseTextField*>(pObject);
        if (pField == nullptr || pField->GetLabel() == nullptr)
            return "<no label>";
        return ToUtf8(pField->GetLabel()->GetText());
    }

    // The same object that MakeGfx returns, kept under its own type so that tests can reach the
    // list of drawn planes.
    PlaneNotingGfx* m_pPlanes = nullptr;
    int Alignment(CGUIObject* pObject)
    {
        // The value -1 stands for a missing object, a control that is no text field, or a field
        // without a label.
        auto* pField = dynamic_cast<CGUIBaseTextField*>(pObject);
        return pField != nullptr && pField->GetLabel() != nullptr ? pField->GetLabel()->GetHorizontalAlignment()
                                                                  : -1;
    }
};

TEST_F(TouchGfxDesignerProjectTest, AProjectAsTheDesignerWritesItImportsWhole)
{
    // Images, font and project file must all be on disk before Import runs, as the import looks
    // for the files the project names.
    WriteAssets();
    WriteProject(DesignerProject(COMPONENTS, INTERACTIONS, CARD), TEXTS_XML);
    Import();
    ASSERT_EQ(OpenName(), "Designer") << ::testing::PrintToString(m_Log.lines);
    // The images no control shows are counted in the box and named in the
    // log, each of them.
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/T471" + (ImportFolder() / "Designer").string() +
                                                "/\n\nNot everything came over:\nImages not shown: 2\nThe console "
                                                "names each of them."});
    // Both lines name the same file but different sliders: the count of 2 in the box is taken per
    // control, not per image file.
    EXPECT_EQ(LinesStartingWith("ERROR: "),
              (std::vector<std::string>{
                  "ERROR: CTouchGfxImporter::CreateControl: The image member 'BackgroundSelected' of the type "
                  "'Slider' is not imported (object 'slider', file 'slider_on.png'): the control made for it shows "
                  "no such image.\n",
                  "ERROR: CTouchGfxImporter::CreateControl: The image member 'BackgroundSelected' of the type "
                  "'Slider' is not imported (object 'slider2', file 'slider_on.png'): the control made for it shows "
                  "no such image.\n"}));

    const CGUIObject* pMain = DialogList().GetDialog(Utf8Text("Main"));
    ASSERT_NE(pMain, nullptr);
    struct Case
    {
        const char* name;
        const char* tag; // the class
        float x, y, width, height;
        bool bVisible;
        const char* holder; // "" for the screen
        Qo_UByte ubAlpha;
    };
    // Places are relative to the holder: AID_PANELBOX is at 0, 0 inside a panel that is at 20, 30.
    // Visibility and alpha are the object's own, too: the box in the hidden panel counts as
    // visible, and AID_LISTBOX has 255 inside a list with 128.
    const Case cases[] = {
        {"AID_BACKGROUND", "GUIImage", 0, 0, 480, 272, true, "", 255},
        {"AID_PANEL", "GUICompositeObject", 20, 30, 200, 100, false, "", 255},
        {"AID_PANELBOX", "GUIGeometryObject", 0, 0, 200, 100, true, "AID_PANEL", 255},
        {"AID_LIST", "GUIScrollView", 240, 30, 200, 100, true, "", 128},
        {"AID_LISTBOX", "GUIGeometryObject", 5, 0, 20, 300, true, "AID_LIST", 255},
        {"AID_TITLE", "GUITextField", 10, 5, 460, 40, true, "", 255},
        {"AID_BACKLABEL", "GUITextField", 10, 230, 80, 30, true, "", 255},
        {"AID_FLEX", "GUIIconButton", 300, 200, 120, 40, true, "", 255},
        {"AID_SLIDER", "GUISlider", 20, 150, 200, 20, true, "", 255},
        {"AID_DIALOG", "GUICompositeObject", 0, 0, 480, 272, false, "", 255},
        {"AID_OK", "GUIButton", 100, 120, 100, 40, true, "AID_DIALOG", 255},
        {"AID_WHEEL", "GUIWheel", 400, 60, 60, 120, true, "", 255},
        {"AID_LINE", "GUIProgressBar", 20, 210, 100, 10, true, "", 255},
        {"AID_CIRCLE", "GUIProgressBar", 130, 150, 50, 50, true, "", 255},
        {"AID_PERCENT", "GUIProgressBar", 190, 150, 50, 20, true, "", 255},
        {"AID_CLOCK", "GUITextField", 400, 5, 70, 20, true, "", 255},
        {"AID_TRIANGLE", "GUIShape", 250, 150, 40, 40, true, "", 255},
        {"AID_MAPPER", "GUIImage", 1, 2, 3, 4, true, "", 255},
        {"AID_CARD1", "GUIFragmentContainer", 300, 100, 100, 60, true, "", 255},
    };
    for (const Case& c : cases)
    {
        // A missing control ends the test here, since the checks below dereference the pointer.
        CGUIObject* pObject = Object(c.name);
        ASSERT_NE(pObject, nullptr) << c.name;
        EXPECT_EQ(ToUtf8(pObject->GetTagName()), c.tag) << c.name;
        EXPECT_EQ(pObject->GetXPos(), c.x) << c.name;
        EXPECT_EQ(pObject->GetYPos(), c.y) << c.name;
        EXPECT_EQ(pObject->GetWidth(), c.width) << c.name;
        EXPECT_EQ(pObject->GetHeight(), c.height) << c.name;
        EXPECT_EQ(!pObject->IsInvisible(), c.bVisible) << c.name;
        EXPECT_EQ(pObject->GetAlpha(), c.ubAlpha) << c.name;
        const CGUIObject* pHolder = Holder(pObject);
        // An empty holder name means the dialog itself. For AID_LISTBOX the nearest ancestor with
        // an ID has to be AID_LIST, whatever unnamed objects lie between the two.
        EXPECT_EQ(pHolder, *c.holder == '\0' ? pMain : Object(c.holder)) << c.name;
    }

    // Texts: their words, the initial texts of their wildcards, their
    // alignments and fonts.
    struct Text
    {
        const char* name;
        const char* shown;
        int iAlignment;
    };
    // A wildcard's initial text is already merged into the words expected here, so "Speed: 50
    // km/h" is one string on the label.
    const Text texts[] = {
        {"AID_TITLE", "Welcome", CGUIText::H_CENTERED},
        {"AID_BACKLABEL", "Back", CGUIText::H_RIGHT},
        {"AID_SPEED", "Speed: 50 km/h", CGUIText::H_LEFT},
        // Without seconds: the designer leaves out a switch that is off.
        {"AID_CLOCK", "10:10", CGUIText::H_CENTERED},
    };
    for (const Text& t : texts)
    {
        EXPECT_EQ(ShownText(Object(t.name)), t.shown) << t.name;
        EXPECT_EQ(Alignment(Object(t.name)), t.iAlignment) << t.name;
    }
    auto* pTitle = ObjectAs<CGUITextField>("AID_TITLE");
    ASSERT_NE(pTitle, nullptr);
    // The label holds a font ID, so the typography is checked by looking up the ID of the name
    // made from it, FNTI_LARGE.
    EXPECT_EQ(pTitle->GetLabel()->GetFont(), Workspace().GetFontIDM()->GetID(Utf8Text("FNTI_LARGE"), false));
    Qo_UInt32 colours[4] = {};
    pTitle->GetLabel()->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    EXPECT_EQ(colours[0], 0xFFFFFFFFu);
    // The font file, named in another case, is the project's.
    EXPECT_TRUE(std::filesystem::is_regular_file(ImportFolder() / "Designer/fonts/Verdana.TTF"));

    // Images, named in another case than their files.
    EXPECT_GT(ImageID("IMGI_BG_PNG"), 0);
    // The ID was found to be above 0 just before. Without that, an image missing from the table
    // and a control without an image could compare as equal.
    EXPECT_EQ(ObjectAs<CGUIImage>("AID_BACKGROUND")->GetImage(), ImageID("IMGI_BG_PNG"));
    auto* pFlex = ObjectAs<CGUIIconButton>("AID_FLEX");
    ASSERT_NE(pFlex, nullptr);
    ImageResource_t images[5] = {};
    pFlex->GetImages(images[0], images[1], images[2], images[3], images[4]);
    // The ID name is the file name in capitals with a prefix and the dot replaced: Buton2.png
    // gives IMGI_BUTON2_PNG.
    EXPECT_EQ(images[0], ImageID("IMGI_BUTON2_PNG"));
    EXPECT_EQ(images[1], ImageID("IMGI_BTN_PRESSED_PNG"));
    // The array is used again, so from here on its entries are icons and no longer the button's
    // images.
    pFlex->GetIcons(images[0], images[1], images[2], images[3], images[4]);
    EXPECT_GT(ImageID("IMGI_HOME_PNG"), 0);
    EXPECT_EQ(images[0], ImageID("IMGI_HOME_PNG"));
    // One icon serves both of the first two states, while the button images of these states
    // differ.
    EXPECT_EQ(images[1], ImageID("IMGI_HOME_PNG"));
    EXPECT_EQ(pFlex->GetIconX(), 10.0f);
    EXPECT_EQ(pFlex->GetIconY(), 0.0f);
    // The copy in the project has the file's own spelling, which matters on file systems that tell
    // capitals from small letters.
    EXPECT_TRUE(std::filesystem::is_regular_file(ImportFolder() / "Designer/images/Buton2.png"));
    // The modal window: its shade, its window image, then its components.
    const std::vector<CGUIObject*> window = Children(Object("AID_DIALOG"));
    // Asserted, because the next lines index the three children directly. Their order is also the
    // drawing order that puts the button over the window image.
    ASSERT_EQ(window.size(), 3u);
    EXPECT_EQ(ToUtf8(window[0]->GetTagName()), "GUIGeometryObject");
    EXPECT_EQ(ToUtf8(window[1]->GetTagName()), "GUIImage");
    EXPECT_EQ(window[1]->GetXPos(), 90.0f);
    // The window image and the button are siblings, so both places are measured in the same
    // composite: the image starts at 90 and the button at 100, ten further in.
    EXPECT_EQ(window[2], Object("AID_OK"));

    // Interactions with their members left out: full alpha, the place 0,
    // the linear easing, no duration.
    auto* pFade = dynamic_cast<CGUISetObjectVisualsCmd*>(pFlex->GetCommand());
    // The first action of an interaction becomes the control's own command; the actions that
    // follow it hang in that command's list of additional commands.
    ASSERT_NE(pFade, nullptr);
    EXPECT_EQ(pFade->GetTargetObjectID(), IDOf("AID_PANEL"));
    EXPECT_EQ(pFade->GetTargetAlpha(), 255);
    // With no duration given the alpha is set at once, whereas the move that follows has 300 and
    // is animated.
    EXPECT_FALSE(pFade->GetAlpha().bAnimate);
    EXPECT_EQ(pFade->GetAlpha().iEasingType, CGUIEasing::EASE_LINEAR);
    ASSERT_EQ(pFade->GetAdditionalCmds().GetCount(), 1u);
    // Get only lends the pointer: the list node's smart pointer keeps the command, so it must not
    // be deleted here.
    auto* pMove = dynamic_cast<CGUISetObjectVisualsCmd*>(
        pFade->GetAdditionalCmds().GetFirstNode()->m_Element.pCommand.Get());
    ASSERT_NE(pMove, nullptr);
    EXPECT_EQ(pMove->GetPosition().fTarget1, 0.0f);
    EXPECT_EQ(pMove->GetPosition().fTarget2, 0.0f);
    EXPECT_TRUE(pMove->GetPosition().bAnimate);
    EXPECT_EQ(pMove->GetPosition().uiDuration, 300u);
    EXPECT_EQ(pMove->GetPosition().iEasingType, CGUIEasing::EASE_IN_CUBIC);
    auto* pOk = ObjectAs<CGUIButton>("AID_OK");
    ASSERT_NE(pOk, nullptr);
    // The same chain on the window's button: the hide is the command itself and the delay its
    // single additional command.
    auto* pHide = dynamic_cast<CGUISetObjectStateCmd*>(pOk->GetCommand());
    ASSERT_NE(pHide, nullptr);
    ASSERT_EQ(pHide->GetAdditionalCmds().GetCount(), 1u);
    auto* pWait = dynamic_cast<CGUIDelayCmd*>(pHide->GetAdditionalCmds().GetFirstNode()->m_Element.pCommand.Get());
    ASSERT_NE(pWait, nullptr);
    // A delay without a duration is still made as a command of length 0 and not dropped from the
    // chain.
    EXPECT_EQ(pWait->GetDuration(), 0u);
}

// Designers up to 4.17 keep texts and typographies in a workbook.
TEST_F(TouchGfxDesignerProjectTest, TheTextWorkbookOfOlderDesignersGivesTextsFontsAndAlignments)
{
    using namespace touchgfx_workbook;
    // One font file is written, in small letters, while the two typographies below spell it
    // "verdana.ttf" and "Verdana.ttf"; both must find it.
    CopyFont("verdana.ttf");
    // No text XML is passed along, so the texts can come only from the workbook written next.
    WriteProject(DesignerProject(R"(
  {"Type": "TextArea", "Name": "title", "Width": 200, "Height": 40, "TextId": "TitleId"},
  {"Type": "TextArea", "Name": "note", "Y": 50, "Width": 200, "Height": 40, "TextId": "NoteId"})"));
    // A translation row holds the text's ID, its typography, its alignment, its direction and then
    // one text per language, in the order of the languages given: "Welcome" for GB, "Willkommen"
    // for DE.
    MakeFile("tgfx/assets/texts/texts.xlsx",
             Workbook({{"Typography", TypographySheet({{"Default", "verdana.ttf", "20", "4"},
                                                       {"Large", "Verdana.ttf", "40", "4"}})},
                       {"Translation",
                        TranslationSheet({"GB", "DE"}, {{"TitleId", "Large", "CENTER", "LTR", "Welcome", "Willkommen"},
                                                        {"NoteId", "Default", "RIGHT", "LTR", "one\r\ntwo", "eins"}})}}));
    Import();
    ASSERT_EQ(OpenName(), "Designer") << ::testing::PrintToString(m_Log.lines);
    EXPECT_TRUE(LinesStartingWith("ERROR: ").empty()) << ::testing::PrintToString(m_Log.lines);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/T471" + (ImportFolder() / "Designer").string() + "/"});
    qev::TextIDManager& texts = *Workspace().GetTextIDM();
    const auto textIn = [&](const char* pSet, const char* pName) {
        const auto& set = texts.GetPropertyMap(Qo_String(pSet));
        const auto found = set.find(Qo_String(pName));
        return found == set.end() ? std::string("<none>") : ToUtf8(found->second.GetText());
    };
    EXPECT_EQ(textIn("GB", "TXTI_TITLEID"), "Welcome");
    EXPECT_EQ(textIn("DE", "TXTI_TITLEID"), "Willkommen");
    // The line break of the cell is stored in escaped form: two control characters become the four
    // characters of \r\n written out.
    EXPECT_EQ(textIn("GB", "TXTI_NOTEID"), "one\\r\\ntwo");
    EXPECT_EQ(textIn("DE", "TXTI_NOTEID"), "eins");
    EXPECT_EQ(ToUtf8(texts.GetReferenceLanguage()), "GB");
    EXPECT_TRUE(Workspace().GetFontIDM()->HasName(Qo_String("FNTI_DEFAULT")));
    auto* pTitle = ObjectAs<CGUITextField>("AID_TITLE");
    ASSERT_NE(pTitle, nullptr);
    // The label refers to the text by ID and holds no loose copy, so it can follow a change of
    // language: TitleId became TXTI_TITLEID.
    EXPECT_EQ(pTitle->GetLabel()->GetTextID(), texts.GetID(Qo_String("TXTI_TITLEID"), false));
    EXPECT_EQ(pTitle->GetLabel()->GetFont(), Workspace().GetFontIDM()->GetID(Utf8Text("FNTI_LARGE"), false));
    EXPECT_EQ(Alignment(pTitle), CGUIText::H_CENTERED);
    EXPECT_EQ(Alignment(Object("AID_NOTE")), CGUIText::H_RIGHT);
}

// The columns of a workbook in the order older designers write them, with
// a comment and a language's own typography: every text of every language
// column with its alignment and typography; the language's own typography
// is the font of its texts where the project opens in that language.
TEST_F(TouchGfxDesignerProjectTest, AWorkbookOfAnyColumnOrderGivesEveryLanguageWithItsOwnTypography)
{
    using namespace touchgfx_workbook;
    CopyFont("verdana.ttf");
    // The file gets the name that the third typography refers to; without it JapaneseLarge would
    // have no font to load.
    CopyFont("japanese.ttf", "DejaVuSans-Bold.ttf");
    // The headings are in the second row, below a title, and DIRECTION stands between the two
    // languages, so columns have to be found by heading and not by position. The empty
    // JPN-TYPOGRAPHY cell of NoteId means that the row's own typography, Default, holds for JPN
    // too.
    const Rows translations = {
        {"Translations"},
        {"TEXT ID", "TYPOGRAPHY NAME", "ALIGNMENT", "GB", "DIRECTION", "JPN", "JPN-TYPOGRAPHY", "COMMENT"},
        {"TitleId", "Large", "CENTER", "Welcome", "LTR", "Yokoso", "JapaneseLarge", "the title"},
        {"NoteId", "Default", "RIGHT", "Read me", "LTR", "Yonde", "", "below it"}};
    const std::string workbook =
        Workbook({{"Typography", TypographySheet({{"Default", "verdana.ttf", "20", "4"},
                                                  {"Large", "verdana.ttf", "40", "4"},
                                                  {"JapaneseLarge", "japanese.ttf", "40", "4"}})},
                  {"Translation", translations}});
    const std::string components = R"(
  {"Type": "TextArea", "Name": "title", "Width": 200, "Height": 40, "TextId": "TitleId"},
  {"Type": "TextArea", "Name": "note", "Y": 50, "Width": 200, "Height": 40, "TextId": "NoteId"})";
    struct Case
    {
        const char* pLanguage;
        const char* pTitle;
        const char* pTitleFont;
    };
    // Only the title changes its font with the language, as its row alone names a typography for
    // JPN.
    const Case cases[] = {{"GB", "Welcome", "FNTI_LARGE"}, {"JPN", "Yokoso", "FNTI_JAPANESELARGE"}};
    for (const Case& c : cases)
    {
        std::string application = DESIGNER_APPLICATION;
        // The four characters replaced are GB with its two quotes. If the application text did not
        // hold them, find would return npos and replace would throw.
        application.replace(application.find("\"GB\""), 4, std::string("\"") + c.pLanguage + "\"");
        WriteProject(DesignerProject(components, "", "", application));
        MakeFile("tgfx/assets/texts/texts.xlsx", workbook);
        // Both languages run in one fixture, so boxes, log lines and the imported folder of the
        // first turn must go before the second import; otherwise the comparisons below would see
        // both runs.
        m_Boxes.clear();
        m_Log.lines.clear();
        std::filesystem::remove_all(ImportFolder());
        Import();
        ASSERT_EQ(OpenName(), "Designer") << c.pLanguage << ::testing::PrintToString(m_Log.lines);
        EXPECT_TRUE(LinesStartingWith("ERROR: ").empty()) << c.pLanguage << ::testing::PrintToString(m_Log.lines);
        EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/T471" + (ImportFolder() / "Designer").string() + "/"});
        qev::TextIDManager& texts = *Workspace().GetTextIDM();
        std::vector<std::string> sets;
        for (const Qo_String& name : texts.GetSetNames())
            sets.push_back(ToUtf8(name));
        // Exactly two sets: DIRECTION, JPN-TYPOGRAPHY and COMMENT must not be taken for languages.
        EXPECT_EQ(sets, (std::vector<std::string>{"GB", "JPN"})) << c.pLanguage;
        const auto textIn = [&](const char* pSet, const char* pName) {
            const auto& set = texts.GetPropertyMap(Qo_String(pSet));
            const auto found = set.find(Qo_String(pName));
            return found == set.end() ? std::string("<none>") : ToUtf8(found->second.GetText());
        };
        // The texts of both languages are expected on each turn, whichever language the project
        // opens in; only what the controls show depends on it.
        EXPECT_EQ(textIn("GB", "TXTI_TITLEID"), "Welcome");
        EXPECT_EQ(textIn("JPN", "TXTI_TITLEID"), "Yokoso");
        EXPECT_EQ(textIn("GB", "TXTI_NOTEID"), "Read me");
        EXPECT_EQ(textIn("JPN", "TXTI_NOTEID"), "Yonde");
        EXPECT_EQ(ShownText(Object("AID_TITLE")), c.pTitle) << c.pLanguage;
        EXPECT_EQ(Alignment(Object("AID_TITLE")), CGUIText::H_CENTERED) << c.pLanguage;
        EXPECT_EQ(Alignment(Object("AID_NOTE")), CGUIText::H_RIGHT) << c.pLanguage;
        auto* pTitle = ObjectAs<CGUITextField>("AID_TITLE");
        auto* pNote = ObjectAs<CGUITextField>("AID_NOTE");
        ASSERT_NE(pTitle, nullptr);
        ASSERT_NE(pNote, nullptr);
        const int iTitleFont = Workspace().GetFontIDM()->GetID(Utf8Text(c.pTitleFont), false);
        // Checked before the comparison, so that a font that was never made cannot pass by
        // matching a label without a font.
        EXPECT_GT(iTitleFont, 0) << c.pLanguage;
        EXPECT_EQ(pTitle->GetLabel()->GetFont(), iTitleFont) << c.pLanguage;
        // The note keeps Default in both turns, which covers the empty typography cell in the JPN
        // turn.
        EXPECT_EQ(pNote->GetLabel()->GetFont(), Workspace().GetFontIDM()->GetID(Utf8Text("FNTI_DEFAULT"), false))
            << c.pLanguage;
    }
}

// A workbook that cannot be read costs the texts, not the project; the
// result box and the log name it. No database at all is no fault.
TEST_F(TouchGfxDesignerProjectTest, AnUnreadableTextWorkbookIsNamedInTheResultBoxAndTheLog)
{
    // A single box without any text, so whatever is reported below comes from the text database
    // and not from a control.
    WriteProject(DesignerProject(R"({"Type": "Box", "Name": "b", "Width": 5, "Height": 5})"));
    // The content begins with the bytes of a zip file but has nothing of its structure, so a look
    // at the first bytes alone would take it for a workbook.
    MakeFile("tgfx/assets/texts/texts.xlsx", "PK\x03\x04 saved half");
    Import();
    ASSERT_EQ(OpenName(), "Designer");
    const std::string workbook = PathOf("tgfx/assets/texts/texts.xlsx");
    // The box still reports the finished project first and puts the workbook's path on a line of
    // its own after it.
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/T471" + (ImportFolder() / "Designer").string() + "/\nT756" +
                                                workbook});
    EXPECT_EQ(LinesStartingWith("ERROR: "),
              std::vector<std::string>{"ERROR: CTouchGfxImporter::Import: The text workbook '" + workbook +
                                       "' cannot be read: it is no zip file.\n"});

    // Without any text database the box and the log say that the project
    // has no texts, naming the folder.
    std::filesystem::remove(m_Dir / "tgfx/assets/texts/texts.xlsx");
    // The first project is removed together with the notes of its run, so the second import writes
    // to the same place and is judged by its own messages.
    std::filesystem::remove_all(ImportFolder());
    m_Boxes.clear();
    m_Log.lines.clear();
    Import();
    const std::string texts = PathOf("tgfx/assets/texts");
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/T471" + (ImportFolder() / "Designer").string() + "/\n" +
                                                ToUtf8(qev::EditorText(qev::EditorTextID::TOUCHGFX_NO_TEXT_DATABASE)) +
                                                " " + texts});
    // A missing database is logged as a warning, while an unreadable one was an error; both kinds
    // are compared, so a message that changes its level fails the test.
    EXPECT_TRUE(LinesStartingWith("ERROR: ").empty()) << ::testing::PrintToString(m_Log.lines);
    EXPECT_EQ(LinesStartingWith("WARNING: "),
              std::vector<std::string>{"WARNING: CTouchGfxImporter::Import: No text database in '" + texts +
                                       "': neither texts.xml nor texts.xlsx can be read; the project is made "
                                       "without texts.\n"});
}

// Through File > Open as the user goes: an import that fails half-way
// leaves no project behind that the next File > Open offers to save.
TEST_F(TouchGfxDesignerProjectTest, AFailedImportLeavesNoHalfProjectForTheNextOpen)
{
    // The hide names its component by a number: a member of the wrong kind.
    WriteProject(DesignerProject(R"({"Type": "Button", "Name": "btn", "Width": 5, "Height": 5})", R"(
  {"InteractionName": "Interaction1", "Trigger": {"Type": "TriggerClicked", "TriggerComponent": "btn"},
   "Action": {"Type": "ActionHide", "ActionComponent": 5}})"));
    // Runs the command behind File > Open and then a few turns of the handler, because commands
    // are carried out in Process. The result is the file chooser last shown, or null if there is
    // none.
    const auto fileOpen = [&] {
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_OPEN_PROJECT)));
        for (int turn = 0; turn < 4; ++turn)
            Handler().Process();
        return LastShownFileDialog(m_pGui.get());
    };
    qev::QEVFileDialog* pChooser = fileOpen();
    ASSERT_NE(pChooser, nullptr);
    // The file type "TouchGFX Projects", the file chosen.
    pChooser->RefreshDlg(1);
    // The steps follow the user's order: file type, then folder, then file. The type comes first
    // because it decides how the chosen file is opened.
    pChooser->ChangeDirectory(TextOf("tgfx"));
    pChooser->ReturnFile(TextOf("tgfx/app.touchgfx"));
    // The import is spread over handler turns. The number is just an upper bound, large enough for
    // it to run into the faulty member and clean up.
    for (int turn = 0; turn < 40; ++turn)
        Handler().Process();
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"522 T750/T472"});
    // The exception comes from ActionComponent, which holds the number 5 where the reader asks for
    // a string. Only lines with this prefix are compared.
    EXPECT_EQ(LinesStartingWith("ERROR: parsing exception: "),
              std::vector<std::string>{
                  "ERROR: parsing exception: [json.exception.type_error.302] type must be string, but is number\n"});
    // Both have to be undone: the workspace holds no project, and no dialog of the half-made one
    // is still shown.
    EXPECT_TRUE(Workspace().IsUninitialized());
    EXPECT_TRUE(Dialogs().GetCurrentDialogName().IsEmpty());

    // The next File > Open asks nothing: the chooser comes at once.
    m_Boxes.clear();
    // A half-made project left in the workspace would bring the question whether to save it before
    // the chooser, and m_Boxes would not stay empty.
    EXPECT_NE(fileOpen(), nullptr);
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);
}

// --- a custom container's instance on the canvas --------------------------------

class TouchGfxCustomContainerCanvasTest : public TouchGfxDesignerProjectTest
{
protected:
    // The instance on the dialog the workspace shows, after a drawing.
    CGUIFragmentContainer* ShownInstance()
    {
        // The search starts from the dialog on the canvas, not from the dialog list, because only
        // the shown copy is drawn. The check for a composite must come before the static_cast.
        CGUIObject* pShown = Dialogs().GetCurrentDialog();
        if (pShown == nullptr || !pShown->IsComposite())
            return nullptr;
        auto* pInstance = dynamic_cast<CGUIFragmentContainer*>(
            static_cast<CGUICompositeObject*>(pShown)->GetObjectByID(IDOf("AID_CARD1"), false));
        if (pInstance == nullptr)
            return nullptr;
        // The order matters: old notes are cleared, the instance's area is marked for redrawing,
        // and one run draws it. Afterwards the list holds the planes of this drawing alone.
        m_pPlanes->drawn.clear();
        pInstance->InvalidateArea();
        m_pGui->RunOnce();
        return pInstance;
    }
    // The fragment's content: its objects' ID names in order.
    std::vector<std::string> Content(const CGUIFragmentContainer& instance)
    {
        // The instance must have a fragment root, which the caller asserts first. Names are
        // compared because they are readable and stay the same when the project is loaded again.
        std::vector<std::string> names;
        for (const CGUIObject* pObject : Children(instance.GetFragmentRoot()))
            names.push_back(ToUtf8(Workspace().GetObjectIDM()->GetIDName(pObject->GetObjectID())));
        return names;
    }
};

// The container is renamed from "Card" to "Panel" for the sake of the order: "Card" would sort
// before "Main", "Panel" sorts after it. The screen thus meets an instance whose container has not
// been read yet.
TEST_F(TouchGfxCustomContainerCanvasTest, AnInstanceShowsItsContainersContentOnTheCanvas)
{
    // The screen sorts before its container, so that opening the project
    // again reads the screen first.
    WriteProject(DesignerProject(R"(
  {"Type": "CustomContainerInstance", "Name": "card1", "X": 300, "Y": 100, "Width": 100, "Height": 60,
   "CustomContainerDefinitionName": "Panel"})",
                                 "", std::string(CARD).replace(std::string(CARD).find("\"Card\""), 6, "\"Panel\"")));
    Import();
    ASSERT_EQ(OpenName(), "Designer") << ::testing::PrintToString(m_Log.lines);
    ASSERT_EQ(Shown(), "Main");

    // The body ends by opening the saved project again, so the second pass makes the same checks
    // on the loaded project instead of the freshly imported one.
    for (const char* pWhen : {"after the import", "after opening the project again"})
    {
        // Fetched anew on each pass: loading the project replaces the dialog's objects, and a
        // pointer from the first pass must not be used again.
        CGUIFragmentContainer* pInstance = ShownInstance();
        ASSERT_NE(pInstance, nullptr) << pWhen;
        ASSERT_NE(pInstance->GetFragmentRoot(), nullptr) << pWhen;
        EXPECT_EQ(Content(*pInstance), (std::vector<std::string>{"AID_CARDBOX", "AID_CARDSTRIPE"})) << pWhen;
        // Drawn as the container's preview at the instance's place, not as
        // the crossed placeholder.
        const Qo_UInt32 uiPreview = DialogList().GetDialogPreview(Utf8Text("Panel"));
        // The value 0 would mean that the container has no preview; the instance could then not be
        // drawn through a plane.
        EXPECT_NE(uiPreview, 0u) << pWhen;
        EXPECT_TRUE(pInstance->IsShownThroughBitmapPlane()) << pWhen;
        EXPECT_EQ(pInstance->GetBitmapPlaneID(), static_cast<int>(uiPreview)) << pWhen;
        // Exactly one plane is drawn, with the instance's size of 100 by 60. Its y is expected
        // half a unit above the instance's absolute position, its x without such a shift.
        EXPECT_EQ(m_pPlanes->drawn,
                  std::vector<std::string>{"plane " + std::to_string(uiPreview) + " at " +
                                           RecordingGfxWrap::Join({pInstance->GetCurrentAbsXPos(),
                                                                   pInstance->GetCurrentAbsYPos() - 0.5f, 100, 60})})
            << pWhen;
        EXPECT_TRUE(LinesStartingWith("ERROR: ").empty()) << pWhen << ::testing::PrintToString(m_Log.lines);

        // The project as saved, opened again.
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new qev::LoadProjectCmd(Utf8Text((ImportFolder() / "Designer").string()), Utf8Text("Designer"))));
        // Loading runs in steps over the handler's turns; the two assertions that follow make sure
        // that it has finished with the same project and screen.
        for (int turn = 0; turn < 60; ++turn)
            Handler().Process();
        ASSERT_EQ(OpenName(), "Designer");
        ASSERT_EQ(Shown(), "Main");
        m_Log.lines.clear();
    }
}

} // namespace

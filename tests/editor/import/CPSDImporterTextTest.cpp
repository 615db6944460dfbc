/*
 * Exercises the text side of the PSD importer: documents with text layers are written, read back
 * through Importer(), and their recorded style, bounds, font and text IDs compared with expected
 * values. Reading a document only fills in the style, with both IDs still 0; ReadTextLayer then
 * resolves the font, and SetUpLayerText resolves what is needed and passes the result to a
 * CGUIText. The importer, the workspace with its ID managers and the log outlive a single case, so
 * the table-driven tests call Importer().Reset() after each case. Layer references point into the
 * importer's own list and must not be used after that reset.
 */
#include "PsdImporterTest.h"
#include "PsdTextLayer.h"

#include "CGUIText.h"
#include "FixedWidthFntWrap.h"
#include "FontIDManager.h"
#include "FontResourceProperties.h"
#include "TextIDManager.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// A font back end whose fonts have the ascent 14 and whose "A" is 10 high.
class MeasuringFntWrap : public FixedWidthFntWrap
{
public:
    // The ascent of 14 less the 10 of the "A" below gives 4, the number of pixels by which the
    // text correction test expects the area to grow.
    int GetFontAscent() override { return m_CurrentFont != DUMMY_FONT ? 14 : 0; }
    void GetCharMetrics(char character, float afSize[2]) override
    {
        // For other characters, or with no font selected, afSize is left as the caller filled it.
        if (m_CurrentFont != DUMMY_FONT && character == 'A')
        {
            afSize[0] = 9.0f;
            afSize[1] = 10.0f;
        }
    }
};

// Adds a measuring font back end and one text object, made on demand, to the project fixture. The
// tests reach the text through Text() so that they can drop it and start with a new one.
class CPSDImporterTextTest : public PsdImportProjectTest
{
protected:
    void SetUp() override
    {
        PsdImportProjectTest::SetUp();
        StartEditor();
        // Must follow StartEditor and come before the new back end is made: this is the wrap that
        // TearDown puts back into the registry.
        m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        m_pFont = std::make_unique<MeasuringFntWrap>();
        // The new back end is told of as many fonts as the one it stands in for.
        m_pFont->SetFontCount(m_pNullFont->GetFontCount());
    }
    // The order matters: the importer and the text go first, while the font back end they may use
    // still exists. The registry gets its earlier wrap back before the base class tears down, so
    // nothing there can reach the destroyed one through the registry.
    void TearDown() override
    {
        CPSDImporter::DeleteInstance();
        m_pText.reset();
        m_pGui.reset();
        m_pFont.reset();
        CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pNullFont);
        PsdImportProjectTest::TearDown();
    }

    // A document of the one text layer, read; its record.
    PSDLayer_t& ReadTextLayer(const EngineText_t& engine, const std::string& name = "Title")
    {
        PsdFileDocument_t document;
        document.layers = {TextLayer(name, engine)};
        EXPECT_TRUE(ReadDocument(document));
        return *Importer().GetLayers()[0];
    }
    // Puts a real font file where the importer looks for it. copy_file without options throws if
    // the source is missing or the target already exists, so call this once per name in a test,
    // outside of loops.
    void CopyDejaVu(const std::string& name = "DejaVuSans.ttf") const
    {
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", m_Dir / name);
    }
    // Makes the text on first use, and again after m_pText.reset(), which is how a test gets rid
    // of the font, colours and text ID of an earlier case.
    CGUIText& Text()
    {
        if (m_pText == nullptr)
            m_pText = std::make_unique<CGUIText>(nullptr, Qo_String(" "), 0.0f, 0.0f, true);
        return *m_pText;
    }
    std::string Shown() { return ToUtf8(Text().GetText()); }
    // Puts the edges and the valid flag into one string, so that a single comparison covers both,
    // as in "10,20,10,30 invalid".
    static std::string RectText(const CGUIRect& r)
    {
        return RecordingGfxWrap::Join({r.x1, r.y1, r.x2, r.y2}) + (r.valid ? "" : " invalid");
    }
    // Asks HasName first, so an unknown name yields 0 and GetID is called just for names that
    // exist. The 0 differs from the -1 that the importer stores when a layer gets no font.
    int FontIdOf(const std::string& name)
    {
        return Workspace().GetFontIDM()->HasName(Utf8Text(name)) ? Workspace().GetFontIDM()->GetID(Utf8Text(name), true)
                                                                 : 0;
    }

    // Not owned; it is the registry's wrap from before the test's own one was made.
    CFntWrap* m_pNullFont = nullptr;
    std::unique_ptr<MeasuringFntWrap> m_pFont;
    std::unique_ptr<CGUIText> m_pText;
};

TEST_F(CPSDImporterTextTest, ATypeToolBlockGivesTheLayersTextStyle)
{
    const PSDLayer_t& layer = ReadTextLayer(EngineText_t());
    EXPECT_TRUE(layer.bTextLayer);
    ASSERT_NE(layer.pTextData, nullptr);
    EXPECT_TRUE(layer.pTextData->HasChild("EngineDict"));
    const PSDTextStyle_t& style = layer.textStyle;
    // The length is given because the zero byte at the end is part of the value: 5 + 1 + 5
    // characters and the zero make 12. Built from the literal alone, the string would stop at 11.
    EXPECT_EQ(style.text, std::string("Hello\nWorld\0", 12));
    EXPECT_EQ(style.fontSize, 12);
    EXPECT_FLOAT_EQ(style.lineSpacing, 1.25f);
    EXPECT_EQ(style.color, 0xFF7F00FFu);
    EXPECT_EQ(style.horizontalAlignment, 2);
    EXPECT_EQ(style.fontName, "DejaVuSans");
    // Both IDs are still 0 here, since reading the document does not resolve them.
    EXPECT_EQ(style.textID, 0);
    EXPECT_EQ(style.fontID, 0);
    // The text box at the transform's translation, in whole pixels.
    EXPECT_EQ(RectText(layer.bounds), "10,20,110,60");
    EXPECT_TRUE(Errors().empty());
}

// Each case spoils or replaces one value of the default engine data and lists all four results, so
// a bad value is also shown not to disturb the others. The exception is the line spacing, which
// depends on the size: without a usable size it is 1. A leading below the size gives 1 as well, so
// 10.0 at size 12 does not become 0.83.
TEST_F(CPSDImporterTextTest, StyleValuesAreReadOrLeftAtTheirDefaults)
{
    // A size has to fit 16 bits: 70000 gives 0 and is not wrapped to 4464. A colour is either one
    // number, 4278255360 being ff00ff00, or exactly four values scaled to bytes from the top byte
    // down; three values, or one that is far too large, give ff000000. The alignment is not the
    // written number: centred is written as 2 and read as 1, while 0 and 3 stay as they are.
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing and so convert to it.
        void (*change)(EngineText_t&);
        std::string expected;
    };
    // Size, line spacing, colour, alignment.
    const Case cases[] = {
        {"as written", [](EngineText_t&) {}, "12 1.25 ff7f00ff 2"},
        {"leading below the size", [](EngineText_t& e) { e.leading = "10.0"; }, "12 1 ff7f00ff 2"},
        {"no leading", [](EngineText_t& e) { e.leading.clear(); }, "12 1 ff7f00ff 2"},
        {"no size: no leading", [](EngineText_t& e) { e.fontSize.clear(); }, "0 1 ff7f00ff 2"},
        {"size as a dictionary", [](EngineText_t& e) { e.fontSize = "<< /A 1 >>"; }, "0 1 ff7f00ff 2"},
        {"size past 16 bits", [](EngineText_t& e) { e.fontSize = "70000"; }, "0 1 ff7f00ff 2"},
        {"negative size", [](EngineText_t& e) { e.fontSize = "-4"; }, "0 1 ff7f00ff 2"},
        {"size not a number", [](EngineText_t& e) { e.fontSize = "-x"; }, "0 1 ff7f00ff 2"},
        {"huge leading", [](EngineText_t& e) { e.leading = "1e300"; }, "12 1 ff7f00ff 2"},
        {"leading of a huge exponent", [](EngineText_t& e) { e.leading = "1e999"; }, "12 1 ff7f00ff 2"},
        {"colour as a number", [](EngineText_t& e) { e.fillColor = "4278255360"; }, "12 1.25 ff00ff00 2"},
        {"colour of three values", [](EngineText_t& e) { e.fillColor = "<< /Values [ 1.0 0.5 0.0 ] >>"; },
         "12 1.25 ff000000 2"},
        {"colour of a huge value", [](EngineText_t& e) { e.fillColor = "<< /Values [ 1.0 9e99 0.0 1.0 ] >>"; },
         "12 1.25 ff000000 2"},
        {"colour above one", [](EngineText_t& e) { e.fillColor = "<< /Values [ 1.0 2.0 0.0 0.0 ] >>"; },
         "12 1.25 fffe0000 2"},
        {"no colour", [](EngineText_t& e) { e.fillColor.clear(); }, "12 1.25 ff000000 2"},
        {"left", [](EngineText_t& e) { e.justification = "0"; }, "12 1.25 ff7f00ff 0"},
        {"centred", [](EngineText_t& e) { e.justification = "2"; }, "12 1.25 ff7f00ff 1"},
        {"justified", [](EngineText_t& e) { e.justification = "3"; }, "12 1.25 ff7f00ff 3"},
        {"no justification", [](EngineText_t& e) { e.justification.clear(); }, "12 1.25 ff7f00ff 0"},
    };
    for (const Case& c : cases)
    {
        // Starts from the defaults in every round, so one case's change cannot leak into the next.
        EngineText_t engine;
        c.change(engine);
        const PSDTextStyle_t& style = ReadTextLayer(engine).textStyle;
        // Eight hex digits and the closing zero.
        char color[9];
        std::snprintf(color, sizeof(color), "%08x", style.color);
        std::ostringstream text;
        // The cast makes the alignment print as a number even if its type is a character type.
        text << style.fontSize << " " << style.lineSpacing << " " << color << " "
             << static_cast<int>(style.horizontalAlignment);
        EXPECT_EQ(text.str(), c.expected) << c.name;
        // Comes after the last use of style, which refers into the layer that was read.
        Importer().Reset();
    }
}

// A usable box sets the size only, and the position comes from the transform. The box from -5.5 to
// 20.0 is 25.5 wide, cut to 25, so the bounds run from 10 to 35 and its own offset has no effect.
// A box of no width still replaces the bounds but marks them invalid. If the box is missing,
// incomplete or too large for pixels, the layer keeps its pixel bounds 3,4,53,24.
TEST_F(CPSDImporterTextTest, TheTextBoxReplacesTheLayersBounds)
{
    struct Case
    {
        const char* name;
        std::string box;
        std::string bounds;
    };
    const Case cases[] = {
        {"a box", "[ 0.0 0.0 100.5 40.0 ]", "10,20,110,60"},
        {"a box away from the origin", "[ -5.5 2.0 20.0 12.0 ]", "10,20,35,30"},
        {"an empty box", "[ 5.0 0.0 5.0 10.0 ]", "10,20,10,30 invalid"},
        {"no box", "", "3,4,53,24"},
        {"three values", "[ 1.0 2.0 3.0 ]", "3,4,53,24"},
        {"a box too wide for pixels", "[ 0.0 0.0 1e300 10.0 ]", "3,4,53,24"},
    };
    for (const Case& c : cases)
    {
        EngineText_t engine;
        engine.box = c.box;
        EXPECT_EQ(RectText(ReadTextLayer(engine).bounds), c.bounds) << c.name;
        Importer().Reset();
    }
}

// A block of another version, or one too short for its header, leaves a
// pixel layer; the records after it are read on.
TEST_F(CPSDImporterTextTest, TypeToolBlocksThatCannotBeReadLeaveAPixelLayer)
{
    PsdFileLayer_t otherVersion = PsdPixelLayer("v2", 0, 0, 1, 1);
    // The last argument is the block's version, 2 here; the engine data itself is the same as in
    // the readable case.
    otherVersion.blocks.push_back(PsdTypeToolBlock(EngineDataOf(EngineText_t()), 0, 0, 2));
    // The name block follows the unreadable one on purpose: the layer is called "Second" and not
    // "v2" only if reading went on at the right place.
    otherVersion.blocks.push_back(PsdUnicodeNameBlock(u"Second"));
    PsdFileLayer_t tooShort = PsdPixelLayer("short", 0, 0, 1, 1);
    tooShort.blocks.push_back(PsdInfoBlock("TySh", PsdBytes_t(49, '<')));
    tooShort.blocks.push_back(PsdUnicodeNameBlock(u"Short"));
    PsdFileDocument_t document;
    document.layers = {otherVersion, tooShort};
    ASSERT_TRUE(ReadDocument(document));
    for (const auto& pLayer : Importer().GetLayers())
    {
        EXPECT_FALSE(pLayer->bTextLayer) << pLayer->GetNameText();
        EXPECT_EQ(pLayer->pTextData, nullptr) << pLayer->GetNameText();
    }
    EXPECT_EQ(Importer().GetLayers()[0]->GetNameText(), "Second");
    EXPECT_EQ(Importer().GetLayers()[1]->GetNameText(), "Short");
    EXPECT_TRUE(Errors().empty());
}

// The expected size is exactly 40000, so neither a cut at some buffer size nor an added terminator
// would pass. The font name shows that the rest of the engine data was still parsed.
TEST_F(CPSDImporterTextTest, LongEngineDataIsReadWhole)
{
    EngineText_t engine;
    engine.text = std::u16string(40000, u'x');
    const PSDLayer_t& layer = ReadTextLayer(engine);
    EXPECT_EQ(layer.textStyle.text.size(), 40000u);
    EXPECT_EQ(layer.textStyle.fontName, "DejaVuSans");
}

// The first name of the font set that lies next to the document is used.
TEST_F(CPSDImporterTextTest, TheFirstFontNextToTheDocumentIsChosen)
{
    // Copied once for all cases, since a second copy to the same name would throw.
    CopyDejaVu();
    struct Case
    {
        const char* name;
        std::vector<std::u16string> fonts;
        bool bOutside;
        std::string chosen;
        std::string error;
    };
    // If none of the fonts lies there, the last name of the set is kept, so "Helvetica" is the one
    // reported. A final space is read as a zero byte that stays in the name, making it 11 bytes
    // long, and that name is reported as not found although DejaVuSans.ttf is there.
    const Case cases[] = {
        {"second entry", {u"Arial", u"DejaVuSans", u"Helvetica"}, false, "DejaVuSans", ""},
        {"font set outside the resources", {u"Arial", u"DejaVuSans"}, true, "DejaVuSans", ""},
        {"none there", {u"Arial", u"Helvetica"}, false, "Helvetica", "Helvetica"},
        {"a final space", {u"DejaVuSans "}, false, std::string("DejaVuSans\0", 11), std::string("DejaVuSans")},
    };
    for (const Case& c : cases)
    {
        EngineText_t engine;
        engine.fonts = c.fonts;
        engine.bFontSetOutside = c.bOutside;
        PSDLayer_t& layer = ReadTextLayer(engine);
        EXPECT_EQ(layer.textStyle.fontName, c.chosen) << c.name;
        // Drops what reading the document logged, so that Errors() below holds only what
        // ReadTextLayer adds.
        m_Log.lines.clear();
        Importer().ReadTextLayer(layer);
        if (c.error.empty())
        {
            EXPECT_TRUE(Errors().empty()) << c.name;
            EXPECT_FALSE(Importer().HasMissingFonts()) << c.name;
            // The ID's name is made of the prefix, the font's name in capitals and the size, which
            // is 12 by default.
            EXPECT_EQ(layer.textStyle.fontID, FontIdOf("FNTI_DEJAVUSANS_12")) << c.name;
            EXPECT_GT(layer.textStyle.fontID, 0) << c.name;
        }
        else
        {
            EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR: CPSDImporter::ReadTextLayer: Referenced font '" +
                                                         c.error + "' not found. Using FNT_DEFAULT.\n"})
                << c.name;
            EXPECT_TRUE(Importer().HasMissingFonts()) << c.name;
            // A font that was looked for and not found gives -1, as opposed to the 0 of a layer
            // not resolved yet.
            EXPECT_EQ(layer.textStyle.fontID, -1) << c.name;
        }
        Importer().Reset();
        // The missing-fonts flag must not outlive Reset, or the next case would start with it set.
        EXPECT_FALSE(Importer().HasMissingFonts());
    }
}

// Five layers cover a repeated font, a second size, a missing size and a missing font set. The
// first two share one ID, size 20 gets its own, and the last two get -1 without an error and
// without counting as missing fonts.
TEST_F(CPSDImporterTextTest, AFontIsMadeOncePerNameAndSize)
{
    CopyDejaVu();
    PsdFileDocument_t document;
    EngineText_t large;
    large.fontSize = "20";
    EngineText_t noSize;
    noSize.fontSize.clear();
    EngineText_t noFont;
    noFont.fonts.clear();
    document.layers = {TextLayer("a", EngineText_t()), TextLayer("b", EngineText_t()), TextLayer("c", large),
                       TextLayer("d", noSize), TextLayer("e", noFont)};
    ASSERT_TRUE(ReadDocument(document));
    for (const auto& pLayer : Importer().GetLayers())
        Importer().ReadTextLayer(*pLayer);
    const auto& layers = Importer().GetLayers();
    const int small = FontIdOf("FNTI_DEJAVUSANS_12");
    EXPECT_GT(small, 0);
    EXPECT_EQ(layers[0]->textStyle.fontID, small);
    EXPECT_EQ(layers[1]->textStyle.fontID, small);
    EXPECT_EQ(layers[2]->textStyle.fontID, FontIdOf("FNTI_DEJAVUSANS_20"));
    EXPECT_NE(layers[2]->textStyle.fontID, small);
    EXPECT_EQ(layers[3]->textStyle.fontID, -1);
    EXPECT_EQ(layers[4]->textStyle.fontID, -1);
    // One ID for size 12 and one for size 20; the layers without a size or a font add none.
    EXPECT_EQ(Workspace().GetFontIDM()->GetNumberOfUserIDs(), 2u);
    qev::FontResourceProperties record;
    Workspace().GetFontIDM()->GetFontProperties(Utf8Text("FNTI_DEJAVUSANS_20"), record);
    EXPECT_EQ(record.GetSize(), 20u);
    EXPECT_EQ(record.GetStyle(), 0);
    EXPECT_TRUE(record.IsPermanent());
    EXPECT_TRUE(record.IsMarkedAsUsed());
    EXPECT_EQ(record.GetOwnExportFormat(), 1);
    EXPECT_TRUE(std::filesystem::exists(ToUtf8(record.GetFileName())));
    EXPECT_FALSE(Importer().HasMissingFonts());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CPSDImporterTextTest, AFontThatCannotBeMadeIsLogged)
{
    CopyDejaVu();
    PSDLayer_t& layer = ReadTextLayer(EngineText_t());
    // Closing the workspace after the layer was read makes the import fail although the font file
    // is in place. The exception has to be caught and logged inside ReadTextLayer, which leaves -1
    // as the font ID.
    Workspace().Close(false);
    m_Log.lines.clear();
    Importer().ReadTextLayer(layer);
    EXPECT_EQ(layer.textStyle.fontID, -1);
    // Only the last error is compared, so earlier ones from the same call do not matter.
    EXPECT_EQ(Errors().back(), "ERROR: exception thrown during font-import of 'DejaVuSans.ttf'\n");
}

// A layer's text is shown as a literal, ending at its first zero byte, unless
// text IDs are made; then one TXTI_ text per name holds it.
TEST_F(CPSDImporterTextTest, TextsBecomeLiteralsOrTextIDs)
{
    CopyDejaVu();
    PsdFileDocument_t document;
    EngineText_t second;
    second.text = u"Other text ";
    document.layers = {TextLayer("Title", EngineText_t()), TextLayer("Title", second), TextLayer("Body", second)};
    ASSERT_TRUE(ReadDocument(document));
    const auto& layers = Importer().GetLayers();
    CGUIRect rect;
    // Text IDs are still off here, so the text is set as a literal and the layer's textID stays 0.
    Importer().SetUpLayerText(rect, layers[0].get(), &Text());
    EXPECT_EQ(Shown(), "Hello\nWorld");
    EXPECT_FALSE(Text().UsesTextID());
    EXPECT_EQ(layers[0]->textStyle.textID, 0);

    Importer().SetCreateTextIDs(true);
    qev::TextIDManager& texts = *Workspace().GetTextIDM();
    // The second round meets names that exist already and must reuse them; the count of two IDs
    // below would otherwise be higher.
    for (int round = 0; round < 2; ++round)
    {
        for (const auto& pLayer : layers)
            Importer().SetUpLayerText(rect, pLayer.get(), &Text());
    }
    ASSERT_TRUE(texts.HasName(Utf8Text("TXTI_TITLE")));
    const int title = texts.GetID(Utf8Text("TXTI_TITLE"), true);
    EXPECT_EQ(layers[0]->textStyle.textID, title);
    EXPECT_EQ(layers[1]->textStyle.textID, title);
    EXPECT_EQ(layers[2]->textStyle.textID, texts.GetID(Utf8Text("TXTI_BODY"), true));
    EXPECT_EQ(texts.GetNumberOfUserIDs(), 2u);
    // The text of the layer resolved last.
    Text().SetTextID(title);
    EXPECT_EQ(Shown(), "Other text");
    // SetUpLayerText has resolved the fonts too, and all three layers share the one font of size
    // 12.
    EXPECT_EQ(FontIdOf("FNTI_DEJAVUSANS_12"), layers[2]->textStyle.fontID);
    EXPECT_EQ(Workspace().GetFontIDM()->GetNumberOfUserIDs(), 1u);
}

// Every character of a layer's text reaches what the layer shows and the
// text ID that holds it, pairs of surrogates whole; the engine data's 8-bit
// values keep only the characters up to U+00FF.
TEST_F(CPSDImporterTextTest, TextLayersKeepEveryCharacter)
{
    // "value" is the 8-bit text of the style and "shown" is the full text in UTF-8. The euro sign,
    // kanji and surrogates are missing from the first but present in the second, except for halves
    // without a partner, which are dropped from both. A final space or line end becomes a zero
    // byte in the value and is not shown.
    struct Case
    {
        const char* name;
        // The halves of the broken pair are added as char16_t values because a universal character
        // name may not denote a surrogate.
        std::u16string written;
        // The literal with the umlauts is split before its "e", which would otherwise be read as
        // another digit of the hex escape.
        std::string value;
        std::string shown;
    };
    const Case cases[] = {
        {"umlauts, euro and kanji", u"Gr\u00FC\u00DFe \u20AC \u65E5\u672C", std::string("Gr\xFC\xDF" "e \0", 7),
         "Grüße € 日本"},
        {"a surrogate pair", u"a\U0001F600b", "ab", "a\U0001F600b"},
        {"a broken pair", std::u16string(u"a") + char16_t(0xD83D) + u"b" + char16_t(0xDE00), "ab", "ab"},
        {"line ends, the last one left out", u"Zeile 1\rZeile 2\r", std::string("Zeile 1\nZeile 2\0", 16),
         "Zeile 1\nZeile 2"},
        {"a final space after the euro", u"\u20AC ", std::string("\0", 1), "€"},
    };
    Importer().SetCreateTextIDs(true);
    qev::TextIDManager& texts = *Workspace().GetTextIDM();
    for (const Case& c : cases)
    {
        EngineText_t engine;
        engine.text = c.written;
        // With no fonts named there is nothing to look for, so the check for an empty error list
        // at the end is about the texts alone.
        engine.fonts.clear();
        PSDLayer_t& layer = ReadTextLayer(engine, "Title");
        EXPECT_EQ(layer.textStyle.text, c.value) << c.name;
        CGUIRect rect;
        Importer().SetCreateTextIDs(false);
        Importer().SetUpLayerText(rect, &layer, &Text());
        EXPECT_EQ(Shown(), c.shown) << c.name;
        // With text IDs, the translation holds it.
        layer.textStyle.textID = 0;
        Importer().SetCreateTextIDs(true);
        Importer().SetUpLayerText(rect, &layer, &Text());
        ASSERT_TRUE(texts.HasName(Utf8Text("TXTI_TITLE"))) << c.name;
        EXPECT_EQ(layer.textStyle.textID, texts.GetID(Utf8Text("TXTI_TITLE"), true)) << c.name;
        // A new text object proves that the characters come from the text ID and not from the
        // literal set before.
        m_pText.reset();
        Text().SetTextID(layer.textStyle.textID);
        EXPECT_EQ(Shown(), c.shown) << c.name;
        Importer().Reset();
    }
    EXPECT_TRUE(Errors().empty());
}

// The text object takes the style; with the text correction the line spacing
// is applied and the area grows upwards by the font's ascent less its "A".
TEST_F(CPSDImporterTextTest, TheTextObjectTakesTheStyle)
{
    CopyDejaVu();
    for (const bool bCorrection : {false, true})
    {
        PSDLayer_t& layer = ReadTextLayer(EngineText_t());
        Importer().SetApplyTextCorrection(bCorrection);
        // Starts with values that differ from the expected ones, so a rectangle left untouched
        // would fail.
        CGUIRect rect(1.0f, 2.0f, 3.0f, 4.0f);
        Importer().SetUpLayerText(rect, &layer, &Text());
        // With the correction the top edge moves from 20 to 20 - (14 - 10) = 16; the other three
        // edges stay.
        EXPECT_EQ(RectText(rect), bCorrection ? "10,16,110,60" : "10,20,110,60") << bCorrection;
        EXPECT_FALSE(Text().IsSingleLine());
        Qo_UInt32 colors[4] = {0, 0, 0, 0};
        Text().GetTextColors(colors[0], colors[1], colors[2], colors[3]);
        for (Qo_UInt32 color : colors)
            EXPECT_EQ(color, 0xFF7F00FFu);
        EXPECT_EQ(Text().GetHorizontalAlignment(), 2);
        EXPECT_EQ(Text().GetVerticalAlignment(), 0);
        EXPECT_EQ(Text().GetFont(), layer.textStyle.fontID);
        // Without the correction the layer's spacing of 1.25 is not passed on and the text keeps
        // 1.
        EXPECT_FLOAT_EQ(Text().GetLineSpacing(), bCorrection ? 1.25f : 1.0f) << bCorrection;
        Importer().Reset();
        // The next round needs a text object that has not yet taken over this round's style.
        m_pText.reset();
    }
}

TEST_F(CPSDImporterTextTest, WithoutATextBoxTheTextKeepsThePixelBounds)
{
    EngineText_t engine;
    engine.box.clear();
    engine.fonts.clear();
    PSDLayer_t& layer = ReadTextLayer(engine);
    CGUIRect rect;
    Importer().SetUpLayerText(rect, &layer, &Text());
    EXPECT_EQ(RectText(rect), "3,4,53,24");
    // A missing text object or layer is accepted, but the rectangle is then overwritten with an
    // empty, invalid one, not left as it was.
    Importer().SetUpLayerText(rect, &layer, nullptr);
    EXPECT_EQ(RectText(rect), "0,0,0,0 invalid");
    Importer().SetUpLayerText(rect, nullptr, &Text());
    EXPECT_EQ(RectText(rect), "0,0,0,0 invalid");
}

// A group's text comes from its first text layer.
TEST_F(CPSDImporterTextTest, AGroupsTextComesFromItsFirstTextLayer)
{
    EngineText_t first;
    first.text = u"first";
    first.fonts.clear();
    // Copied after the fonts were cleared, so neither layer asks for a font.
    EngineText_t second = first;
    second.text = u"second";
    // A different box, so that taking the wrong layer would show in the rectangle as well as in
    // the text.
    second.box = "[ 0 0 5 5 ]";
    PsdFileDocument_t document;
    // Layers are written from the bottom up: a group's end marker, its contents, then the group
    // itself. The importer lists the topmost first, so "plain" is child 0 and "ok_BTN" child 1,
    // and "one" comes before "two" although it is written after it.
    document.layers = {PsdEndOfGroup(), TextLayer("two", second), TextLayer("one", first), PsdPixelLayer("p", 0, 0, 1, 1),
                       PsdGroupLayer("ok_BTN", 1), PsdEndOfGroup(), PsdPixelLayer("q", 0, 0, 1, 1),
                       PsdGroupLayer("plain", 1)};
    ASSERT_TRUE(ReadDocument(document));
    PSDLayer_t* pPlain = Importer().GetRootLayer()->children[0];
    PSDLayer_t* pButton = Importer().GetRootLayer()->children[1];
    CGUIRect rect(1.0f, 2.0f, 3.0f, 4.0f);
    // This group holds no text layer, so the rectangle must keep the values it was given.
    Importer().SetUpGroupText(pPlain, &Text(), rect);
    EXPECT_EQ(RectText(rect), "1,2,3,4");
    // Here the group has a text layer but there is no object to take it, which clears the
    // rectangle instead.
    Importer().SetUpGroupText(pButton, nullptr, rect);
    EXPECT_EQ(RectText(rect), "0,0,0,0 invalid");
    Importer().SetUpGroupText(pButton, &Text(), rect);
    EXPECT_EQ(Shown(), "first");
    EXPECT_EQ(RectText(rect), "10,20,110,60");
}

// The rectangle is given by its edges, the text area by position and size: 44 - 4 = 40 wide and 26
// - 6 = 20 high. The function is static and needs no document.
TEST_F(CPSDImporterTextTest, TheTextAreaIsPlacedAtTheRectangle)
{
    CPSDImporter::SetTextGeometry(&Text(), CGUIRect(4.0f, 6.0f, 44.0f, 26.0f));
    EXPECT_EQ(Text().GetTextXPos(), 4.0f);
    EXPECT_EQ(Text().GetTextYPos(), 6.0f);
    EXPECT_EQ(Text().GetTextWidth(), 40.0f);
    EXPECT_EQ(Text().GetTextHeight(), 20.0f);
}

} // namespace

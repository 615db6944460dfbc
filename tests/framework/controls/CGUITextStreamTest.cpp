/*
 * Checks how a text control is written as an XML block and read back, for the current block
 * version and for older ones. TextBlock builds blocks by hand, the fixture's tests feed them to a
 * text through ReadPart, and WritePart gives the written form to compare with. Besides the values
 * themselves, the tests watch what a read leaves behind: colour bindings to properties, log lines,
 * font request counts and, after a refused block, the unchanged text. The last test goes through
 * the factory manager instead, which picks the text type from the stream before the block is read.
 */
#include <gtest/gtest.h>

#include "CGUIFactoryManager.h"
#include "CGUILocalisationHandler.h"
#include "CGUIStreamingException.h"
#include "CGUITextTestSupport.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The value goes in as given, without escaping, so a caller must not pass markup characters.
std::string Value(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
}

// The first tag of every line: the order of the values in a block.
std::vector<std::string> TagsOf(const std::string& xml)
{
    std::vector<std::string> tags;
    std::istringstream lines(xml);
    std::string line;
    while (std::getline(lines, line))
    {
        // A line without a tag gives npos for both positions and is skipped. Only the first tag of
        // a line counts, so "<TextID>-1</TextID>" gives "TextID", while a closing tag on a line of
        // its own keeps its slash, as in "/StandardText".
        const size_t open = line.find('<');
        const size_t close = line.find('>', open);
        if (open != std::string::npos && close != std::string::npos)
            tags.push_back(line.substr(open + 1, close - open - 1));
    }
    return tags;
}

// A text block of a version, from "ClassVersion" on, as the factory manager
// hands it to the text. The colours: a fixed one, the default text colour
// property, the pressed one (bound from version 4 on) and a fixed one.
std::string TextBlock(int iVersion, const std::string& textID = "-1", const std::string& text = "abc")
{
    std::string body = Value("ClassVersion", std::to_string(iVersion));
    // From version 5 on there are no flags: a property ID stands directly in the colour's place.
    // The bound slots differ on purpose from version 4: here the second and third are bound, there
    // the first and third.
    if (iVersion >= 5)
        body += Value("TextColorStandard", "0xff000001") + Value("TextColorHighlighted", "-16") +
                Value("TextColorGrayedOut", "-15") + Value("TextColorPressed", "0xff000004");
    else if (iVersion == 4)
        // Bits 1 and 4: the first and the third colour are property IDs.
        body += Value("ColorPropertyFlags", "5") + Value("TextColorStandard", "-16") +
                Value("TextColorHighlighted", "0xff000002") + Value("TextColorGrayedOut", "-15") +
                Value("TextColorPressed", "0xff000004");
    else
        body += Value("TextColorStandard", "0xff000001") + Value("TextColorHighlighted", "0xff000002") +
                Value("TextColorGrayedOut", "0xff000003") + Value("TextColorPressed", "0xff000004");
    body += Value("TextFontID", "3") + Value("TextFontSpacing", "1.500000");
    if (iVersion >= 4)
        body += Value("LineSpacing", "2.000000");
    body += Value("SingleLine", "false") + Value("VerticalAlignment", "2") + Value("HorizontalAlignment", "1") +
            Value("TextXPos", "4.000000") + Value("TextYPos", "5.000000") + Value("TextWidth", "60.000000") +
            Value("TextHeight", "70.000000");
    if (iVersion >= 6)
        body += Value("AutoSize", "true");
    if (iVersion >= 7)
        body += Value("Rotation", "3");
    body += Value("TextID", textID);
    // The ID -1 marks a literal text, the one case in which the block carries the string itself.
    // With another ID the text argument is ignored.
    if (textID == "-1")
        body += Value("Text", text);
    return body;
}

// Gives the two properties that TextBlock binds known colours, so that a test can tell from the
// colour which property a slot resolved to.
class TextStreamTest : public TextTest
{
protected:
    TextStreamTest()
    {
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF000016u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_PRESSED_TEXT_COLOR,
                                        CGUIValue(static_cast<int>(0xFF000015u)));
    }
    // Returns a slot as "kind:value", with kind 0 for a fixed colour and 1 for a property ID. The
    // value is in hex without a prefix, so the property ID -16 shows as "1:fffffff0" and a fixed
    // colour as "0:ff000001".
    static std::string Pair(const CGUIText& text, unsigned uiSlot)
    {
        const ColorOrProperty_t pair = text.GetColorOrProperty(uiSlot);
        std::ostringstream out;
        out << pair.kind << ":" << std::hex << pair.value;
        return out.str();
    }
    CGUIFactoryManager* Factories() { return Registry()->GetFactoryManager(); }
};

TEST_F(TextStreamTest, TheBlockCarriesItsValuesInTheirOrder)
{
    CGUIText literal(nullptr, Text("abc"), 0, 0, true);
    const std::vector<std::string> literalTags = {
        "StandardText",        "TextTypeID",     "ClassVersion",    "TextColorStandard", "TextColorHighlighted",
        "TextColorGrayedOut",  "TextColorPressed", "TextFontID",    "TextFontSpacing",   "LineSpacing",
        "SingleLine",          "VerticalAlignment", "HorizontalAlignment", "TextXPos",   "TextYPos",
        "TextWidth",           "TextHeight",     "AutoSize",        "Rotation",          "TextID",
        "Text",                "/StandardText"};
    const std::string xml = WritePart(literal, true);
    EXPECT_EQ(TagsOf(xml), literalTags);
    EXPECT_EQ(ElementOf(xml, "TextTypeID"), "-2");
    EXPECT_EQ(ElementOf(xml, "ClassVersion"), "7");
    EXPECT_EQ(ElementOf(xml, "TextID"), "-1");

    // A localised text has no "Text"; without the class ID no class tags.
    CGUIText localised(nullptr, 0, 0, 0, true);
    // Cuts "StandardText" and "TextTypeID" from the front and "Text" and "/StandardText" from the
    // end, which leaves the 18 tags from "ClassVersion" to "TextID". A new value in the block has
    // to be added to the list above only.
    std::vector<std::string> localisedTags(literalTags.begin() + 2, literalTags.end() - 2);
    EXPECT_EQ(TagsOf(WritePart(localised, false)), localisedTags);
}

TEST_F(TextStreamTest, AWrittenTextReadsBackTheSame)
{
    const int iProperty = Properties()->AddDynamicProperty(CGUIValue(static_cast<int>(0xFF00FF00u)));
    CGUIText source(Owner(0, 0, 100, 80), Text("two\nlines"), 4, 5, false);
    source.SetTextColors(0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u);
    // Comes after SetTextColors, which gives all four slots fixed colours; slot 2 has to end up
    // bound to the property.
    source.SetTextColorGrayedOutProperty(iProperty);
    source.SetFont(3);
    source.SetFontSpacing(1.5f);
    source.SetLineSpacing(1.25f);
    source.SetAlignment(CGUIText::V_BOTTOM, CGUIText::H_RIGHT);
    source.SetAutoSize(true);
    source.SetRotation(1);
    const std::string xml = WritePart(source, false);

    // Starts out different from the source, with an empty single-line text and no owner, so the
    // matches below can only come from the block.
    CGUIText read(nullptr, Text(""), 0, 0, true);
    ReadPart(read, xml);
    // Comparing the second writing with the first covers each streamed value at once. The getters
    // below catch what this can't: a value that is lost in both writings alike.
    EXPECT_EQ(WritePart(read, false), xml);
    EXPECT_EQ(ToUtf8(read.GetText()), "two\nlines");
    EXPECT_EQ(read.GetFont(), 3);
    // The ID of a dynamic property is only known at run time, so the expected string is built in
    // the format of Pair.
    std::ostringstream bound;
    bound << "1:" << std::hex << iProperty;
    EXPECT_EQ(Pair(read, 2), bound.str());
    EXPECT_EQ(read.GetColor(2), 0xFF00FF00u);
    EXPECT_EQ(read.GetRotation(), 1);
    EXPECT_TRUE(read.IsAutoSize());
    EXPECT_FALSE(read.IsSingleLine());
}

TEST_F(TextStreamTest, OlderVersionsReadWhatTheyCarryAndKeepTheDefaultsForTheRest)
{
    struct Case
    {
        int version;
        const char* colors[4];
        float lineSpacing;
        bool autoSize;
        int rotation;
    };
    // Where a version lacks a value, the default expected here differs from what newer blocks
    // carry: line spacing 1.0 against 2.0 before version 4, no auto size before 6, rotation 0
    // against 3 before 7.
    const Case cases[] = {
        {2, {"0:ff000001", "0:ff000002", "0:ff000003", "0:ff000004"}, 1.0f, false, 0},
        {3, {"0:ff000001", "0:ff000002", "0:ff000003", "0:ff000004"}, 1.0f, false, 0},
        // "ColorPropertyFlags" 5 binds the slots 0 and 2.
        {4, {"1:fffffff0", "0:ff000002", "1:fffffff1", "0:ff000004"}, 2.0f, false, 0},
        {5, {"0:ff000001", "1:fffffff0", "1:fffffff1", "0:ff000004"}, 2.0f, false, 0},
        {6, {"0:ff000001", "1:fffffff0", "1:fffffff1", "0:ff000004"}, 2.0f, true, 0},
        {7, {"0:ff000001", "1:fffffff0", "1:fffffff1", "0:ff000004"}, 2.0f, true, 3},
    };
    for (const Case& c : cases)
    {
        CGUIText text(nullptr, Text(""), 0, 0, true);
        ReadPart(text, TextBlock(c.version));
        for (unsigned i = 0; i < 4; ++i)
            EXPECT_EQ(Pair(text, i), c.colors[i]) << "version " << c.version << ", slot " << i;
        EXPECT_FLOAT_EQ(text.GetLineSpacing(), c.lineSpacing) << "version " << c.version;
        EXPECT_EQ(text.IsAutoSize(), c.autoSize) << "version " << c.version;
        EXPECT_EQ(text.GetRotation(), c.rotation) << "version " << c.version;
        EXPECT_EQ(ToUtf8(text.GetText()), "abc") << "version " << c.version;
        EXPECT_FLOAT_EQ(text.GetFontSpacing(), 1.5f) << "version " << c.version;
        EXPECT_EQ(text.GetHorizontalAlignment(), 1) << "version " << c.version;
        EXPECT_EQ(text.GetVerticalAlignment(), 2) << "version " << c.version;
        EXPECT_FLOAT_EQ(text.GetTextXPos(), 4.0f) << "version " << c.version;
        EXPECT_FLOAT_EQ(text.GetTextHeight(), 70.0f) << "version " << c.version;
    }

    // A bound slot read from a stream follows its property.
    CGUIText text(nullptr, Text(""), 0, 0, true);
    ReadPart(text, TextBlock(4));
    EXPECT_EQ(text.GetColor(0), 0xFF000016u);
    // The colour changes without another read, so the slot must have kept the property ID and not
    // the colour it had while reading.
    Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF000099u)));
    EXPECT_EQ(text.GetColor(0), 0xFF000099u);
}

TEST_F(TextStreamTest, AnUnreadableBlockIsRefusedAndTheTextStaysAsItWas)
{
    struct Case
    {
        const char* name;
        std::string block;
        const char* logged;
    };
    std::string truncated = TextBlock(7);
    // Cuts the block off right before "TextID". Colours, font and position can still be read, so
    // the failure comes late, when a careless read would already have changed the text.
    truncated.erase(truncated.find("<TextID>"));
    // Versions 8 and 1 lie just outside the readable range of 2 to 7. A null message means that
    // the log isn't checked for that case.
    const Case cases[] = {
        {"newer version", TextBlock(8),
         "ERROR: StandardText::ReadFromStream: Incompatible class version! Current version is 7, read version is "
         "8.\n"},
        {"older version", TextBlock(1),
         "ERROR: StandardText::ReadFromStream: Incompatible class version!\nVersions before 2 are not supported "
         "anymore. Current version is 7, read version is 1.\nTo solve this problem, please run the QEV "
         "converter.\n"},
        {"ends early", truncated, nullptr},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        CGUIText text(Owner(0, 0, 100, 20), Text("keep"), 0, 0, true);
        // A colour that no block contains, so a partly applied block would show up in the
        // comparison below.
        text.SetTextColorStandard(0xFF0000EEu);
        const std::string before = WritePart(text, true);
        EXPECT_THROW(ReadPart(text, c.block), CGUIStreamingException) << c.name;
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
        EXPECT_EQ(WritePart(text, true), before) << c.name;
        // Font 3 is the one named in the block; a refused read must not leave a request for it.
        EXPECT_EQ(Resources()->GetFontRequestCount(3), 0) << c.name;
    }
}

TEST_F(TextStreamTest, ATextIDThatTheTableDoesNotHoldIsReadAsTheDummyText)
{
    Registry()->GetLocalisationHandler()->SetText(10, Text("ten"), false);
    struct Case
    {
        const char* id;
        int textID;
        const char* text;
        bool logged;
    };
    // An unknown ID doesn't make the read fail: the text ends up with ID 0 and an empty string,
    // and the log names the ID that was read.
    const Case cases[] = {
        {"10", 10, "ten", false},
        {"5000", 0, "", true},
        {"-7", 0, "", true},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        CGUIText text(nullptr, Text("literal"), 0, 0, true);
        ReadPart(text, TextBlock(7, c.id));
        EXPECT_EQ(text.GetTextID(), c.textID) << c.id;
        EXPECT_EQ(ToUtf8(text.GetText()), c.text) << c.id;
        // Compares in both directions, so for ID 10 it also proves that the message is absent.
        EXPECT_EQ(Logged(std::string("ERROR: CGUIText::ReadFromStream: Encountered invalid text ID ") + c.id + ".\n"),
                  c.logged)
            << c.id;
    }
}

TEST_F(TextStreamTest, EveryReadLeavesTheTextWithOneRequestForTheFontItRead)
{
    CGUIResourceManager* pResources = Resources();
    {
        // A text built for reading holds no request before its first read.
        CGUIText text(nullptr, Text(""), 0, 0, true);
        EXPECT_EQ(pResources->GetFontRequestCount(TEST_FONT), 0);
        ReadPart(text, TextBlock(7));
        EXPECT_EQ(pResources->GetFontRequestCount(3), 1);
        std::string block = TextBlock(7);
        // The 13 characters are "<TextFontID>" and the digit after it, so only the font changes
        // from 3 to 4.
        block.replace(block.find("<TextFontID>3"), 13, "<TextFontID>4");
        ReadPart(text, block);
        // The second read has to give back the request of the first one, or font 3 would stay
        // requested.
        EXPECT_EQ(pResources->GetFontRequestCount(3), 0);
        EXPECT_EQ(pResources->GetFontRequestCount(4), 1);
    }
    // The text went out of scope above, and its destructor gave back the last request.
    EXPECT_EQ(pResources->GetFontRequestCount(4), 0);

    // With an owner the text requests its font on construction already, so here even the first
    // read has a request to give back.
    CGUIText owned(Owner(0, 0, 100, 20), Text(""), 0, 0, true);
    EXPECT_EQ(pResources->GetFontRequestCount(TEST_FONT), 1);
    ReadPart(owned, TextBlock(7));
    EXPECT_EQ(pResources->GetFontRequestCount(TEST_FONT), 0);
    EXPECT_EQ(pResources->GetFontRequestCount(3), 1);
}

TEST_F(TextStreamTest, TheFactoryManagerBuildsStandardTextsAndRefusesUnknownTypes)
{
    // Type 0 is no text; both tags are consumed.
    Qo_Int32 iNext = 0;
    // "Next" stands right behind the element. Reading it inside the callback shows that the reader
    // was left at the correct place, although no text was built.
    CGUIText* pNone = ReadXml("<GUIText>\n" + Value("TextTypeID", "0") + "</GUIText>\n" + Value("Next", "5"),
                              [&](CGUIStreamReader& reader) {
                                  CGUIText* pText = Factories()->LoadTextFromStream();
                                  iNext = reader.ReadInt("Next");
                                  return pText;
                              });
    EXPECT_EQ(pNone, nullptr);
    EXPECT_EQ(iNext, 5);

    // The caller owns the text that the factory manager returns, hence the unique_ptr.
    std::unique_ptr<CGUIText> pText(ReadXml("<StandardText>\n" + Value("TextTypeID", "-2") + TextBlock(7) +
                                                "</StandardText>\n",
                                            [&](CGUIStreamReader&) { return Factories()->LoadTextFromStream(); }));
    ASSERT_NE(pText, nullptr);
    // Dereferencing gives the dynamic type, so a subclass would fail here.
    EXPECT_EQ(typeid(*pText), typeid(CGUIText));
    EXPECT_EQ(pText->GetOwner(), nullptr);
    EXPECT_EQ(ToUtf8(pText->GetText()), "abc");
    EXPECT_TRUE(m_Log.lines.empty());

    // With skipping turned off, an invalid type has to reach the caller as an exception.
    Factories()->SetSkipCorruptedData(false);
    EXPECT_THROW(ReadXml("<StandardText>\n" + Value("TextTypeID", "-9") + TextBlock(7) + "</StandardText>\n",
                         [&](CGUIStreamReader&) { return Factories()->LoadTextFromStream(); }),
                 CGUIStreamingException);
    const std::vector<std::string> expected = {
        "ERROR: CGUIFactoryManager::LoadTextFromStream: Invalid text type ID -9.\n",
        "ERROR: CGUIFactoryManager::LoadTextFromStream: Could not load text from streaming file.\n"};
    // Compares the whole log, so exactly these two messages must be there in this order. This
    // relies on the log having been empty up to the failing load, as checked above.
    EXPECT_EQ(m_Log.lines, expected);
}

} // namespace

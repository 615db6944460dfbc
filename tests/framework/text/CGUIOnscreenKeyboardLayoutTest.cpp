/*
 * Checks that a keyboard layout survives being written and read, as XML and as binary, and that
 * its geometry and editing calls keep pages, rows, keys and sub-keys consistent. The tests build a
 * layout through the Add calls, stream it to text or bytes and read those into a second layout,
 * then compare the two as dumps. Older XML and files with missing parts go through the same
 * reading path to pin down what is converted, refused or kept. The streaming calls of a layout
 * take no reader or writer, so the helpers set one up around each call.
 */
#include <gtest/gtest.h>

#include "CGUIOnscreenKeyboardLayout.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"
#include "KeyboardLayoutText.h"

#include <functional>
#include <string>

namespace
{

using LayoutUnderTest = CGUIOnscreenKeyboardLayout;

// Holds the two streaming helpers as static templates, so that a test can put one instance for
// each form into a table and run the same checks over both.
class KeyboardLayoutTest : public ControlTest
{
protected:
    // The layout written with the writer kind and the bytes.
    template <class TWriter>
    static std::string Write(LayoutUnderTest& layout)
    {
        // WriteToStream() takes no argument, so the writer must exist and have its file set before
        // the call, and both must live until it returns.
        COutputFile output;
        TWriter writer;
        writer.SetStreamingFile(output.Get());
        layout.WriteToStream();
        return output.Text();
    }
    template <class TReader>
    static void Read(LayoutUnderTest& layout, const std::string& bytes)
    {
        CInputFile input(bytes);
        TReader reader;
        reader.SetStreamingFile(input.Get());
        // Clears the reader's file on every way out, also when ReadFromStream() throws, which some
        // tests provoke. Being declared last, it is destroyed first, while the reader and the
        // input file still exist.
        struct Detach
        {
            CGUIStreamReader& r;
            ~Detach() { r.ClearStreamingFile(); }
        } detach{reader};
        layout.ReadFromStream();
    }
};

// Two pages with every key type, weights and sub-key lists of one and of
// six sub-keys.
void FillSample(LayoutUnderTest& layout)
{
    // The numbers are relied on by several tests: the first row weighs 2 + 1 + 1 = 4, "e" is key 1
    // of that row, and the only key of the second page carries a one-entry sub-key list.
    LayoutUnderTest::Page_t* pLower = layout.AddPage();
    pLower->type = LayoutUnderTest::PAGE_LOWER_CASE;
    LayoutUnderTest::Row_t* pRow = layout.AddRow(pLower);
    AddTestKey(layout, pRow, LayoutUnderTest::KEY_NORMAL, u"a", 'a', 2);
    LayoutUnderTest::Key_t* pE = AddTestKey(layout, pRow, LayoutUnderTest::KEY_NORMAL, u"e", 'e', 1);
    // Each accent is a string of one UTF-16 unit, so its first element serves as the code that
    // belongs to the label.
    for (const char16_t* accent : {u"\u00E8", u"\u00E9", u"\u00EA", u"\u00EB", u"\u0113", u"\u0117"})
        AddTestSubKey(layout, pE, LayoutUnderTest::KEY_NORMAL, accent, accent[0]);
    AddTestKey(layout, pRow, LayoutUnderTest::KEY_SEPARATOR, u" ", 0, 1);
    pRow = layout.AddRow(pLower);
    AddTestKey(layout, pRow, LayoutUnderTest::KEY_SPECIAL, u"\u232B", 8, 3);
    AddTestKey(layout, pRow, LayoutUnderTest::KEY_TO_UPPER_CASE, u"ABC", 0, 1);
    AddTestKey(layout, pRow, LayoutUnderTest::KEY_TO_NUMBERS, u"123", 0, 1);
    LayoutUnderTest::Page_t* pOther = layout.AddPage();
    // A type that no other page has. One test finds the second page in the XML by it, another
    // looks the page up by it, so it has to pass through streaming unchanged.
    pOther->type = 9;
    pRow = layout.AddRow(pOther);
    // 255 is the largest weight an 8-bit field can hold, so a form that loses the top of the range
    // shows up in the dump.
    LayoutUnderTest::Key_t* pKey = AddTestKey(layout, pRow, LayoutUnderTest::KEY_TO_LOWER_CASE, u"abc", 0, 255);
    AddTestSubKey(layout, pKey, LayoutUnderTest::KEY_TO_SYMBOLS, u"SYM", 0);
}

TEST_F(KeyboardLayoutTest, AWrittenLayoutReadsBackTheSameInBothForms)
{
    LayoutUnderTest sample;
    FillSample(sample);
    // Taken once before any streaming, so both forms are measured against the same text and a
    // write that changed the sample would be noticed as well.
    const std::string expected = DumpLayout(sample);
    struct Case
    {
        const char* name;
        std::function<std::string(LayoutUnderTest&)> write;
        std::function<void(LayoutUnderTest&, const std::string&)> read;
    };
    const Case cases[] = {
        {"XML", Write<CGUIStreamWriterXML>, Read<CGUIStreamReaderXML>},
        {"binary", Write<CGUIStreamWriterBinary>, Read<CGUIStreamReaderBinary>},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh layout for each form, so that nothing read in the XML round can make the binary
        // round pass.
        LayoutUnderTest copy;
        c.read(copy, c.write(sample));
        EXPECT_EQ(DumpLayout(copy), expected);
        // The sub-key list of six gets two popup rows, the one of one a
        // single row.
        EXPECT_EQ(copy.GetPage(0)->rows[0]->keys[1]->subKeys->popupRows, 2u);
        EXPECT_EQ(copy.GetPage(1)->rows[0]->keys[0]->subKeys->popupRows, 1u);
        EXPECT_FALSE(copy.GetPage(0)->rows[0]->keys[0]->subKeys);
        // Rows keep their weights summed in 8 bits, as the form does.
        EXPECT_EQ(copy.GetPage(0)->rows[0]->totalWeight, 4u);
    }
    const std::string xml = Write<CGUIStreamWriterXML>(sample);
    // rfind() with position 0 can match only at the start, so this compares the prefix: the head
    // of the file, with the version and the page count, ahead of the first page.
    EXPECT_EQ(xml.rfind("<KeyboardLayout>\n<Version>2</Version>\n<Pages>2</Pages>\n<Page>\n", 0), 0u) << xml;
}

// Version 1 gives a key by its character string alone, and type, code and label are derived from
// it. The match is case-sensitive: "BACK" becomes a special key with code 8, while "Back" is a
// normal key that keeps its whole label and takes the code of its first character, 0x42. An empty
// string gives code 0 and an empty label.
TEST_F(KeyboardLayoutTest, VersionOneNamesTheSpecialKeysExactly)
{
    struct Case
    {
        const char* character;
        Qo_UInt32 type;
        Qo_UInt32 code;
        const char* label;
    };
    const Case cases[] = {
        {"abc", LayoutUnderTest::KEY_TO_LOWER_CASE, 0, "abc"},
        {"ABC", LayoutUnderTest::KEY_TO_UPPER_CASE, 0, "ABC"},
        {"123", LayoutUnderTest::KEY_TO_NUMBERS, 0, "123"},
        {"SYM", LayoutUnderTest::KEY_TO_SYMBOLS, 0, "SYM"},
        {"SPACE", LayoutUnderTest::KEY_SPECIAL, 32, "Space"},
        {"ENTER", LayoutUnderTest::KEY_SPECIAL, 13, "\u23CE"},
        {"BACK", LayoutUnderTest::KEY_SPECIAL, 8, "\u232B"},
        {"Back", LayoutUnderTest::KEY_NORMAL, 0x42, "Back"},
        {"space", LayoutUnderTest::KEY_NORMAL, 0x73, "space"},
        {"q", LayoutUnderTest::KEY_NORMAL, 'q', "q"},
        {"", LayoutUnderTest::KEY_NORMAL, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.character);
        LayoutUnderTest layout;
        // One row with one key is enough, since the key under test is then row 0, key 0 of the
        // first page. The assertion on the page count guards that access.
        Read<CGUIStreamReaderXML>(layout, VersionOneLayoutText({{0.8f, {c.character}}}));
        ASSERT_EQ(layout.GetPageCount(), 4u);
        const LayoutUnderTest::Key_t& key = *layout.GetPage(0)->rows[0]->keys[0];
        EXPECT_EQ(key.type, c.type);
        EXPECT_EQ(key.code, c.code);
        EXPECT_EQ(ToUtf8(key.text), c.label);
        EXPECT_EQ(key.weight, 1);
        EXPECT_FALSE(key.subKeys);
    }
}

TEST_F(KeyboardLayoutTest, VersionOneGivesFourPagesAndIsWrittenAsVersionTwo)
{
    LayoutUnderTest layout;
    Read<CGUIStreamReaderXML>(layout, VersionOneLayoutText({{0.8f, {"q", "w", "BACK"}}, {1.0f, {"123"}}}));
    // The page order is part of the conversion: the first page has type 2 and the second type 1,
    // so a page's type can't be taken from its index.
    const Qo_UInt32 expectedTypes[] = {2, 1, 3, 4};
    ASSERT_EQ(layout.GetPageCount(), 4u);
    for (Qo_UInt32 i = 0; i < 4; ++i)
        EXPECT_EQ(layout.GetPage(i)->type, expectedTypes[i]) << "page " << i;
    EXPECT_EQ(layout.GetPage(0)->rows.size(), 2u);
    // Three keys of weight 1 each, the weight that version 1 keys are given.
    EXPECT_EQ(layout.GetPage(0)->rows[0]->totalWeight, 3u);

    // The converted layout is the reference here: once written as version 2 and read again, it
    // must give the same dump, so the conversion loses nothing that version 2 can't hold.
    const std::string expected = DumpLayout(layout);
    const std::string xml = Write<CGUIStreamWriterXML>(layout);
    EXPECT_NE(xml.find("<Version>2</Version>"), std::string::npos);
    LayoutUnderTest again;
    Read<CGUIStreamReaderXML>(again, xml);
    EXPECT_EQ(DumpLayout(again), expected);
}

TEST_F(KeyboardLayoutTest, TheVersionChoosesTheBody)
{
    // A version 2 body without its head, so that each case can put its own version number in front
    // of the same content. The key has an empty label and a code above 16 bits.
    const std::string body = "<Pages>1</Pages>\n<Page>\n<Type>3</Type>\n<Rows>1</Rows>\n<Row>\n<NumKeys>1</NumKeys>\n"
                             "<Key>\n<Type>1</Type>\n<String></String>\n<Code>0x00010041</Code>\n<Weight>4</Weight>\n"
                             "<NumSubKeys>0</NumSubKeys>\n</Key>\n</Row>\n</Page>\n</KeyboardLayout>\n";
    struct Case
    {
        const char* version;
        Qo_UInt32 pages;
    };
    // Every version but 0 and 1 is read as version 2, negative ones too.
    const Case cases[] = {{"2", 1}, {"3", 1}, {"-1", 1}, {"0", 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        // The log belongs to the fixture and collects over the loop, so it is emptied for each
        // case; otherwise the error of one version could answer for another.
        m_Log.lines.clear();
        LayoutUnderTest layout;
        Read<CGUIStreamReaderXML>(layout,
                                  std::string("<KeyboardLayout>\n<Version>") + c.version + "</Version>\n" + body);
        ASSERT_EQ(layout.GetPageCount(), c.pages);
        if (c.pages == 0)
        {
            EXPECT_TRUE(Logged("ERROR: CGUIOnscreenKeyboard::LoadLayout: Invalid file contents. Please select valid "
                               "keyboard-layout.\n"));
            continue;
        }
        // An empty label is the character of the code's low 16 bits.
        const LayoutUnderTest::Key_t& key = *layout.GetPage(0)->rows[0]->keys[0];
        EXPECT_EQ(ToUtf8(key.text), "A");
        // Only the label is made from the low bits, 0x0041 being "A"; the code itself keeps its
        // high bits.
        EXPECT_EQ(key.code, 0x10041u);
        EXPECT_EQ(key.weight, 4);
        EXPECT_TRUE(m_Log.lines.empty());
    }
}

TEST_F(KeyboardLayoutTest, AnEmptyLabelStaysEmptyWhenTheCodeHasNoCharacter)
{
    // Keys and sub-keys of the editor's defaults (empty label, code 0) and
    // one whose code has only high bits: neither has a character to show,
    // so no NUL label may appear on reading; a code with a character still
    // lends the label its character.
    struct Case
    {
        Qo_UInt32 code;
        const char* label;
    };
    // The low 16 bits decide: 0x10000 leaves 0 there and so gives no character, while 0x62 gives
    // "b".
    const Case cases[] = {{0, ""}, {0x10000u, ""}, {0x62, "b"}};
    for (const Case& c : cases)
    {
        LayoutUnderTest sample;
        LayoutUnderTest::Row_t* pRow = sample.AddRow(sample.AddPage());
        LayoutUnderTest::Key_t* pKey = AddTestKey(sample, pRow, LayoutUnderTest::KEY_NORMAL, u"", c.code, 1);
        AddTestSubKey(sample, pKey, LayoutUnderTest::KEY_NORMAL, u"", c.code);
        for (bool bXml : {true, false})
        {
            SCOPED_TRACE(std::to_string(c.code) + (bXml ? " XML" : " binary"));
            LayoutUnderTest copy;
            if (bXml)
                Read<CGUIStreamReaderXML>(copy, Write<CGUIStreamWriterXML>(sample));
            else
                Read<CGUIStreamReaderBinary>(copy, Write<CGUIStreamWriterBinary>(sample));
            ASSERT_EQ(copy.GetPageCount(), 1u);
            const LayoutUnderTest::Key_t& key = *copy.GetPage(0)->rows[0]->keys[0];
            ASSERT_TRUE(key.subKeys);
            // The key and its sub-key go through the same checks, since the rule for empty labels
            // has to hold at both levels.
            const LayoutUnderTest::Key_t* const read[] = {&key, key.subKeys->keys[0].get()};
            for (const LayoutUnderTest::Key_t* pRead : read)
            {
                // The length is checked apart from the text, because a label made of a single NUL
                // has length 1 yet may look empty once it is handled as a C string.
                EXPECT_EQ(pRead->text.GetLength(), std::string(c.label).size());
                EXPECT_EQ(ToUtf8(pRead->text), c.label);
                EXPECT_EQ(pRead->code, c.code);
            }
        }
    }
}

TEST_F(KeyboardLayoutTest, AStreamingErrorKeepsWhatWasReadBeforeIt)
{
    LayoutUnderTest sample;
    FillSample(sample);
    const std::string xml = Write<CGUIStreamWriterXML>(sample);
    // The second page's type is missing.
    const size_t second = xml.find("<Type>9</Type>\n");
    ASSERT_NE(second, std::string::npos);
    // 15 is the length of the removed line: 6 for the opening tag, 1 for the digit, 7 for the
    // closing tag and 1 for the line break. What follows the type is left intact, so the reader
    // meets the next element where it expects the type.
    const std::string broken = xml.substr(0, second) + xml.substr(second + 15);
    LayoutUnderTest layout;
    EXPECT_THROW(Read<CGUIStreamReaderXML>(layout, broken), CGUIStreamingException);
    // The second page is already in the layout when its type fails to read, so it counts as a page
    // but has no rows, while the first page is complete.
    ASSERT_EQ(layout.GetPageCount(), 2u);
    EXPECT_EQ(layout.GetPage(0)->rows.size(), 2u);
    EXPECT_TRUE(layout.GetPage(1)->rows.empty());

    // A file cut short ends in the reader's exception as well.
    LayoutUnderTest cut;
    EXPECT_THROW(Read<CGUIStreamReaderBinary>(cut, Write<CGUIStreamWriterBinary>(sample).substr(0, 40)),
                 CGUIStreamingException);
}

TEST_F(KeyboardLayoutTest, GeometrySharesEachRowByTheWeights)
{
    LayoutUnderTest layout;
    LayoutUnderTest::Page_t* pPage = layout.AddPage();
    struct RowCase
    {
        std::vector<Qo_UByte> weights;
        std::vector<float> expectedWidths;
    };
    // Width 400: weights 1, 2, 1 share it as 100, 200, 100; weights above
    // 255 in sum still share the row (200 + 100 = 300 of 400); a row
    // without weight gives keys without width.
    const RowCase rows[] = {
        {{1, 2, 1}, {100, 200, 100}},
        {{200, 100}, {400.0f / 300.0f * 200.0f, 400.0f / 300.0f * 100.0f}},
        {{0, 0}, {0, 0}},
    };
    for (const RowCase& row : rows)
    {
        LayoutUnderTest::Row_t* pRow = layout.AddRow(pPage);
        // The weight is assigned after AddKey(), so a row total kept while adding can't know of
        // it: three new keys of weight 1 make 3, the weights 1, 2, 1 make 4. The expected widths
        // come out only if the geometry goes by the keys' present weights.
        for (Qo_UByte weight : row.weights)
            layout.AddKey(pRow)->weight = weight;
    }
    // A page without rows must pass through the geometry too, and it shows that the index counts
    // pages from 0.
    layout.AddPage();
    float fWidth = 400.0f;
    float fHeight = 90.0f;
    layout.CalculateGeometry(fWidth, fHeight);
    EXPECT_EQ(layout.GetPage(1)->index, 1);
    for (size_t r = 0; r < 3; ++r)
    {
        SCOPED_TRACE("row " + std::to_string(r));
        const LayoutUnderTest::Row_t& row = *pPage->rows[r];
        // Rows share the height evenly, whatever their weights: 90 / 3 = 30 for each.
        const float fTop = 30.0f * static_cast<float>(r);
        EXPECT_EQ(RectOf(row.rect), RectOf(CGUIRect(0, fTop, 400, fTop + 30)));
        // Keys follow one another without gaps, so each left edge is the sum of the widths before
        // it.
        float fX = 0.0f;
        for (size_t k = 0; k < row.keys.size(); ++k)
        {
            const float fKeyWidth = rows[r].expectedWidths[k];
            EXPECT_EQ(RectOf(row.keys[k]->rect), RectOf(CGUIRect(fX, fTop, fX + fKeyWidth, fTop + 30))) << k;
            fX += fKeyWidth;
        }
    }
    // A size of 0 keeps the stored one.
    float fZero = 0.0f;
    float fHalf = 45.0f;
    layout.CalculateGeometry(fZero, fHalf);
    EXPECT_EQ(layout.GetWidth(), 400.0f);
    // Width 400 is still in force, and the height of 45 gives three rows of 15, so the second one
    // runs from 15 to 30.
    EXPECT_EQ(RectOf(pPage->rows[1]->rect), RectOf(CGUIRect(0, 15, 400, 30)));
}

TEST_F(KeyboardLayoutTest, EditingFindsRecordsAnywhereAndRefusesStrangers)
{
    LayoutUnderTest layout;
    FillSample(layout);
    float fWidth = 300.0f;
    float fHeight = 60.0f;
    // Two rows of 30 in a width of 300. The later rectangle checks rest on this size, as the edits
    // must lay the page out again by themselves.
    layout.CalculateGeometry(fWidth, fHeight);
    LayoutUnderTest::Page_t* pFirst = layout.GetPage(0);
    LayoutUnderTest::Key_t* pE = pFirst->rows[0]->keys[1].get();
    LayoutUnderTest::Key_t* pAccent = pE->subKeys->keys[2].get();
    EXPECT_EQ(layout.GetPageOfKey(pAccent), pFirst);
    EXPECT_EQ(layout.GetPageOfRow(layout.GetPage(1)->rows[0].get()), layout.GetPage(1));
    EXPECT_EQ(layout.GetPage(2), nullptr);
    // Starts at a value that is no page index here, so the 1 below proves that the call wrote its
    // result.
    Qo_UByte ubIndex = 7;
    EXPECT_TRUE(layout.GetPageIndexByType(9, ubIndex));
    EXPECT_EQ(ubIndex, 1);
    EXPECT_FALSE(layout.GetPageIndexByType(LayoutUnderTest::PAGE_SYMBOLS, ubIndex));

    // A second layout with equal content: its records must be refused because they are other
    // objects, not because they look different. A sub-key passed as a key and null pointers are
    // refused too, and the dump shows that no refusal changed anything.
    LayoutUnderTest other;
    FillSample(other);
    const std::string before = DumpLayout(layout);
    EXPECT_FALSE(layout.RemovePage(other.GetPage(0)));
    EXPECT_FALSE(layout.RemoveRow(other.GetPage(0)->rows[0].get()));
    EXPECT_FALSE(layout.RemoveKey(pAccent));
    EXPECT_FALSE(layout.RemoveSubKey(nullptr));
    EXPECT_EQ(layout.AddRow(nullptr), nullptr);
    EXPECT_EQ(DumpLayout(layout), before);

    // A removed key gives its room to the rest of the row.
    EXPECT_TRUE(layout.RemoveKey(pFirst->rows[0]->keys[0].get()));
    // Without "a" of weight 2 the two keys left weigh 1 each, so the first gets half of 300,
    // starting at 0.
    EXPECT_EQ(RectOf(pFirst->rows[0]->keys[0]->rect), RectOf(CGUIRect(0, 0, 150, 30)));
    // The last sub-key takes the list with it.
    LayoutUnderTest::Key_t* pAbc = layout.GetPage(1)->rows[0]->keys[0].get();
    EXPECT_TRUE(layout.RemoveSubKey(pAbc->subKeys->keys[0].get()));
    EXPECT_FALSE(pAbc->subKeys);
    EXPECT_TRUE(layout.RemoveRow(pFirst->rows[1].get()));
    // The row left on the page takes over the whole height of 60.
    EXPECT_EQ(RectOf(pFirst->rows[0]->rect), RectOf(CGUIRect(0, 0, 300, 60)));
    // pFirst and the key pointers taken from this page are not used from here on, since the page
    // that held them has been removed.
    EXPECT_TRUE(layout.RemovePage(pFirst));
    EXPECT_EQ(layout.GetPageCount(), 1u);
    // The remaining page moves up from index 1 to 0, so indexes stay without gaps after a removal.
    EXPECT_EQ(layout.GetPage(0)->index, 0);

    // New records carry the creation values.
    LayoutUnderTest::Key_t* pNew = layout.AddKey(layout.AddRow(layout.AddPage()));
    EXPECT_EQ(layout.GetPage(1)->type, 0u);
    EXPECT_EQ(layout.GetPage(1)->rows[0]->totalWeight, 1u);
    EXPECT_EQ(pNew->type, 1u);
    EXPECT_EQ(pNew->weight, 1);
    layout.AddSubKey(pNew);
    // The first AddSubKey() also creates the list, which a new key doesn't have, and the list
    // starts with one popup row.
    EXPECT_EQ(pNew->subKeys->popupRows, 1u);
}

} // namespace

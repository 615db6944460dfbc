/*
 * Checks how a text workbook's zip bytes are turned into typographies and texts, and what is
 * reported when that fails. Each test builds its workbook in memory, partly from the fixture's
 * sheet helpers and partly from handwritten XML parts, so no file is touched. The bytes go through
 * ReadWorkbook, which flattens the result into plain strings that a test can compare with one
 * literal list. The tests run from column order and ordinary sheets through other writers' XML to
 * unreadable and oversized input. They share no state, so their order does not matter.
 */
#include "TouchGfxTextWorkbook.h"

#include "TouchGfxWorkbookFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace touchgfx_workbook;

// The copy belongs to the caller as an array, hence the char[] form of the unique_ptr, which
// releases it with delete[]. The returned string is built before that release.
std::string Utf8(const Qo_String& text)
{
    const std::unique_ptr<char[]> pBytes(text.ToUTF8Copy());
    return pBytes.get();
}

// What was read, one line per typography and text.
struct Read_t
{
    // Success and content are separate: a failed read may still have filled the lists below, and
    // the tests of broken workbooks compare both.
    bool bRead = false;
    std::string error;
    std::vector<std::string> typographies;
    std::vector<std::string> texts;
};

// Runs the reader and writes each result as one line, so that a failing test prints the whole
// difference. The lines keep the reader's order, which makes the order of rows and languages part
// of what is compared.
Read_t ReadWorkbook(const std::string& bytes)
{
    Read_t read;
    std::vector<CTouchGfxImporter::Typography_t> typographies;
    std::vector<CTouchGfxImporter::Text_t> texts;
    read.bRead = TouchGfxTextWorkbook::Read(bytes, typographies, texts, read.error);
    // Id, font file and size, as in "Default verdana.ttf 20". A row that gives no size shows up as
    // 0.
    for (const auto& typography : typographies)
        read.typographies.push_back(typography.id + " " + typography.fontFileName + " " +
                                    std::to_string(typography.size));
    for (const auto& text : texts)
    {
        // Empty members keep their separating blanks: a text without alignment reads "OnlyGB
        // Default  GB=...", with two blanks, and one that also lacks a typography has three before
        // its first language.
        std::string line = text.id + " " + text.typographyId + " " + text.alignment;
        for (const auto& translation : text.translations)
        {
            line += " " + translation.language + "=" + Utf8(translation.text);
            // Brackets appear only where the language has a typography of its own:
            // "JPN=Yokoso[JapaneseLarge]" against plain "JPN=Yonde".
            if (!translation.typographyId.empty())
                line += "[" + translation.typographyId + "]";
        }
        read.texts.push_back(line);
    }
    return read;
}

const char* const WORKBOOK_NS = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The columns by their headers in any order the designers write them: a
// language is every header that is none of the fixed ones, a comment or a
// language's own typography ("<language>-TYPOGRAPHY").
TEST(TouchGfxTextWorkbookTest, TheColumnsAreFoundByTheirHeadersInAnyOrder)
{
    // The header row decides which columns the sheet gets and in which order; the expected lines
    // must list the languages in that same order.
    struct Case
    {
        const char* name;
        std::vector<std::string> header;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a language before the direction",
         {"TEXT ID", "TYPOGRAPHY NAME", "ALIGNMENT", "GB", "DIRECTION"},
         {"Title Large CENTER GB=Welcome", "Note Default RIGHT GB=Read me"}},
        {"languages first, a comment among them",
         {"GB", "TEXT ID", "COMMENT", "DE", "TYPOGRAPHY NAME", "ALIGNMENT", "DIRECTION"},
         {"Title Large CENTER GB=Welcome DE=Willkommen", "Note Default RIGHT GB=Read me DE=Lies mich"}},
        {"a language's own typography",
         {"TEXT ID", "GB", "JPN", "JPN-TYPOGRAPHY", "TYPOGRAPHY NAME", "ALIGNMENT", "DIRECTION", "COMMENT"},
         {"Title Large CENTER GB=Welcome JPN=Yokoso[JapaneseLarge]", "Note Default RIGHT GB=Read me JPN=Yonde"}},
    };
    // Each row's cells by header.
    const std::vector<std::map<std::string, std::string>> entries = {
        {{"TEXT ID", "Title"}, {"TYPOGRAPHY NAME", "Large"}, {"ALIGNMENT", "CENTER"}, {"DIRECTION", "LTR"},
         {"GB", "Welcome"}, {"DE", "Willkommen"}, {"JPN", "Yokoso"}, {"JPN-TYPOGRAPHY", "JapaneseLarge"},
         {"COMMENT", "the first screen's"}},
        {{"TEXT ID", "Note"}, {"TYPOGRAPHY NAME", "Default"}, {"ALIGNMENT", "RIGHT"}, {"DIRECTION", "LTR"},
         {"GB", "Read me"}, {"DE", "Lies mich"}, {"JPN", "Yonde"}, {"COMMENT", "shown below"}},
    };
    for (const Case& c : cases)
    {
        // A title row stands above the headers, so the header row has to be searched for and
        // cannot be taken to be the first.
        Rows rows = {{"Translations"}, c.header};
        for (const auto& entry : entries)
        {
            std::vector<std::string> row;
            // A header the entry has no value for gives an empty cell, which keeps the later cells
            // under their own headers. "Note" has no JPN-TYPOGRAPHY, so its line must come out
            // without brackets.
            for (const std::string& column : c.header)
                row.push_back(entry.count(column) != 0 ? entry.at(column) : std::string());
            rows.push_back(row);
        }
        // The typography sheet lists only "Default" while "Title" uses "Large": the read still has
        // to succeed, as a text's typography is passed on by name without being looked up.
        const Read_t read =
            ReadWorkbook(Workbook({{"Typography", TypographySheet({{"Default", "verdana.ttf", "20", "4"}})},
                                   {"Translation", rows}}));
        EXPECT_TRUE(read.bRead) << c.name << ": " << read.error;
        EXPECT_EQ(read.texts, c.expected) << c.name;
    }
}

TEST(TouchGfxTextWorkbookTest, TheDesignersSheetsGiveTypographiesAndTextsInEveryLanguage)
{
    // Columns found by their headers, whatever their order; the languages
    // follow the fixed columns; rows without an Id are passed over; an
    // extra sheet and the order of the sheet parts do not matter.
    const std::string bytes = Workbook({
        {"Settings", {{"Setting", "Value"}, {"Startup Language", "GB"}}},
        {"Typography", TypographySheet({{"Default", "verdana.ttf", "20", "4"},
                                        {"Large", "fonts/Bold.TTF", "40", "4"},
                                        {},
                                        {"NoSize", "verdana.ttf"}})},
        {"Translation", TranslationSheet({"GB", "DE"},
                                         {{"Hello", "Default", "CENTER", "LTR", "Hello", "Hallo"},
                                          {"Lines", "Large", "RIGHT", "LTR", "one\r\ntwo", "eins\r\nzwei"},
                                          {"", "Default", "LEFT", "LTR", "no Id"},
                                          {"OnlyGB", "Default", "", "", "caf\xC3\xA9 & <tea>"},
                                          {"Number", "Default", "LEFT", "LTR", "42", "42"}})},
    });
    const Read_t read = ReadWorkbook(bytes);
    EXPECT_TRUE(read.bRead) << read.error;
    // The empty row is dropped, but a row with a name and no size stays, with size 0.
    EXPECT_EQ(read.typographies,
              (std::vector<std::string>{"Default verdana.ttf 20", "Large fonts/Bold.TTF 40", "NoSize verdana.ttf 0"}));
    // The row with the empty Id is gone. "OnlyGB" has no DE cell and still gets an empty DE
    // translation, so each text carries both languages. Line ends inside a cell stay CR LF.
    EXPECT_EQ(read.texts, (std::vector<std::string>{
                              "Hello Default CENTER GB=Hello DE=Hallo",
                              "Lines Large RIGHT GB=one\r\ntwo DE=eins\r\nzwei",
                              "OnlyGB Default  GB=caf\xC3\xA9 & <tea> DE=",
                              "Number Default LEFT GB=42 DE=42",
                          }));
}

// Parts of other writers: inline strings, rich-text runs, prefixed element
// names, cells without references, sheets found by their position.
TEST(TouchGfxTextWorkbookTest, OtherWritersFormsOfThePartsAreRead)
{
    // A std::string, because the literals below can be joined with + only when one side is a
    // string object.
    const std::string ns = WORKBOOK_NS;
    // The sheet names differ in case from "Typography" and "Translation". The zip below holds no
    // relationships part that would resolve rId7 and rId8, so the first sheet named has to be
    // matched with sheet1.xml and the second with sheet2.xml.
    const std::string workbook = "<x:workbook xmlns:x=\"" + ns +
                                 "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                 "<x:sheets><x:sheet name=\"TYPOGRAPHY\" sheetId=\"7\" r:id=\"rId7\"/>"
                                 "<x:sheet name=\"translation\" sheetId=\"8\" r:id=\"rId8\"/></x:sheets></x:workbook>";
    // Cells without a reference follow one another from the first column. The data row mixes three
    // kinds: an index into the shared strings (0 is "Small"), a string held in the cell, and a
    // plain number, where "12.0" must become 12.
    const std::string typography =
        "<x:worksheet xmlns:x=\"" + ns +
        "\"><x:sheetData>"
        "<x:row><x:c t=\"inlineStr\"><x:is><x:t>Typography Name</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Font</x:t></x:is></x:c><x:c t=\"inlineStr\"><x:is><x:t>Size</x:t></x:is>"
        "</x:c></x:row>"
        "<x:row><x:c t=\"s\"><x:v>0</x:v></x:c><x:c t=\"str\"><x:v>a.ttf</x:v></x:c><x:c><x:v>12.0</x:v></x:c>"
        "</x:row></x:sheetData></x:worksheet>";
    // Rows and columns are skipped here, so cells must be placed by their references: B5 belongs
    // to the header in B3, F5 to the one in F3. G5 points at shared string 99 of a table of six
    // and stands under no header; it must not make the read fail.
    const std::string translation =
        "<worksheet xmlns=\"" + ns +
        "\"><sheetData>"
        "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>1</v></c><c r=\"C3\" t=\"s\"><v>2</v></c><c r=\"F3\" t=\"s\"><v>3</v>"
        "</c></row>"
        "<row r=\"5\"><c r=\"B5\" t=\"s\"><v>4</v></c><c r=\"F5\" t=\"s\"><v>5</v></c><c r=\"G5\" t=\"s\"><v>99</v>"
        "</c></row></sheetData></worksheet>";
    // The two runs of the last entry join to one text, and the phonetic text in rPh is left out.
    // "_x005F_" is the escape for an underscore, so "_x005F_x000D_" becomes the literal "_x000D_";
    // decoding it a second time would give a carriage return.
    const std::string strings = "<sst xmlns=\"" + ns +
                                "\"><si><t>Small</t></si><si><t>TEXT ID</t></si><si><t>Typography Name</t></si>"
                                "<si><t>FR</t></si><si><t>T1</t></si><si><r><t>Bon</t></r><r><t xml:space=\"preserve\">"
                                "jour _x005F_x000D_</t></r><rPh><t>ignored</t></rPh></si></sst>";
    const Read_t read = ReadWorkbook(ZipOf({{"xl/workbook.xml", workbook},
                                            {"xl/worksheets/sheet1.xml", typography},
                                            {"xl/worksheets/sheet2.xml", translation},
                                            {"xl/sharedStrings.xml", strings}}));
    EXPECT_TRUE(read.bRead) << read.error;
    EXPECT_EQ(read.typographies, std::vector<std::string>{"Small a.ttf 12"});
    // The headers of the fixed columns; the text's alignment column is absent.
    EXPECT_EQ(read.texts, std::vector<std::string>{"T1   FR=Bonjour _x000D_"});
}

// A workbook that cannot be read says why; a sheet that can be read keeps
// what it gave.
TEST(TouchGfxTextWorkbookTest, AnUnreadableWorkbookSaysWhyAndKeepsWhatWasRead)
{
    const std::string good = Workbook({{"Typography", TypographySheet({{"Default", "a.ttf", "10"}})},
                                       {"Translation", TranslationSheet({"GB"}, {{"T1", "Default", "", "", "one"}})}});
    // A zip's directory stands at its end, so the first half alone is not recognised as a zip at
    // all.
    std::string truncated = good.substr(0, good.size() / 2);
    const std::string sheetOnly = Workbook({{"Typography", TypographySheet({{"Default", "a.ttf", "10"}})}});
    // The first sheet is complete and the second breaks off inside a row. The one typography of
    // the first must survive the error, even though its sheet has no font or size column.
    std::map<std::string, std::string> brokenSheet = {
        {"xl/workbook.xml", "<workbook><sheets><sheet name=\"Typography\" r:id=\"a\"/><sheet name=\"Translation\" "
                            "r:id=\"b\"/></sheets></workbook>"},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>Typography Name</t>"
                                     "</is></c></row><row><c t=\"inlineStr\"><is><t>Only</t></is></c></row>"
                                     "</sheetData></worksheet>"},
        {"xl/worksheets/sheet2.xml", "<worksheet><sheetData><row>"}};
    struct Case
    {
        const char* name;
        std::string bytes;
        std::string error;
        // How many typographies are kept in spite of the error: 1 where the Typography sheet could
        // be read before the failure, else 0.
        size_t typographies;
    };
    // Each message has to name the part or sheet at fault. "PK" at the start is not enough to pass
    // for a zip, and when both sheets lack their headers both complaints are given, joined by a
    // semicolon.
    const Case cases[] = {
        {"not a zip", "PK this is no zip", "it is no zip file", 0},
        {"empty", "", "it is no zip file", 0},
        {"truncated", truncated, "it is no zip file", 0},
        {"a zip of something else", ZipOf({{"word/document.xml", "<document/>"}}),
         "it holds no part 'xl/workbook.xml'", 0},
        {"no sheets", ZipOf({{"xl/workbook.xml", "<workbook/>"}}), "the part 'xl/workbook.xml' names no sheets", 0},
        {"workbook no XML", ZipOf({{"xl/workbook.xml", "<workbook><sheets>"}}),
         "the part 'xl/workbook.xml' is no readable XML", 0},
        {"no Translation sheet", sheetOnly, "it has no sheet 'Translation'", 1},
        {"a sheet no XML", ZipOf(brokenSheet), "the part 'xl/worksheets/sheet2.xml' is no readable XML", 1},
        {"no headers",
         Workbook({{"Typography", {{"Name", "Font"}}}, {"Translation", {{"ID", "Text"}, {"T1", "one"}}}}),
         "the sheet 'Typography' has no header row with \"Typography Name\"; the sheet 'Translation' has no header "
         "row with \"TEXT ID\"",
         0},
    };
    for (const Case& c : cases)
    {
        const Read_t read = ReadWorkbook(c.bytes);
        EXPECT_FALSE(read.bRead) << c.name;
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.typographies.size(), c.typographies) << c.name;
        EXPECT_TRUE(read.texts.empty()) << c.name;
    }
}

// Parts beyond the cap and references beyond a sheet's limits are refused
// before they cost memory.
TEST(TouchGfxTextWorkbookTest, OversizedPartsAndFarCellsAreRefused)
{
    // One byte over the cap, the smallest size that must be refused. The cast comes before the
    // addition, so the sum is made in size_t.
    const std::string big(static_cast<size_t>(TouchGfxTextWorkbook::MAX_PART_SIZE) + 1, ' ');
    Read_t read = ReadWorkbook(ZipOf({{"xl/workbook.xml", big}}));
    EXPECT_EQ(read.error, "the part 'xl/workbook.xml' is larger than 33554432 bytes");

    // A sheet ends at row 1048576 and column XFD, the 16384th. Row 99999999 and column XFE lie
    // beyond it, so their "TEXT ID" headers must be ignored in favour of the one in B1, while XFD1
    // is still valid and names the language. The row without a number follows row 1 and counts as
    // row 2.
    const std::string far =
        "<worksheet><sheetData><row r=\"99999999\"><c r=\"A99999999\" t=\"inlineStr\"><is><t>TEXT ID</t></is></c>"
        "</row><row r=\"1\"><c r=\"XFE1\" t=\"inlineStr\"><is><t>TEXT ID</t></is></c><c r=\"B1\" "
        "t=\"inlineStr\"><is><t>TEXT ID</t></is></c><c r=\"XFD1\" t=\"inlineStr\"><is><t>GB</t></is></c></row>"
        "<row><c r=\"B2\" t=\"inlineStr\"><is><t>T1</t></is></c><c r=\"XFD2\" t=\"inlineStr\"><is><t>far</t></is>"
        "</c></row></sheetData></worksheet>";
    read = ReadWorkbook(ZipOf({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"Typography\"/><sheet "
                                                   "name=\"Translation\"/></sheets></workbook>"},
                               {"xl/worksheets/sheet2.xml", far}}));
    // The workbook names a Typography sheet, but the zip holds no sheet1.xml for it, which is
    // reported like a sheet that is not there. The translations are read all the same.
    EXPECT_EQ(read.error, "it has no sheet 'Typography'");
    EXPECT_EQ(read.texts, std::vector<std::string>{"T1   GB=far"});
}

} // namespace

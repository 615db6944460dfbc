/*
 * Checks how the generator derives class IDs from names, fills marker-delimited templates, and
 * reads, writes and extends text files. PlaceholderValueGenerator supplies the values that
 * AddFileFromTemplate asks for, while the other generator functions are static and are called
 * without an object. The tests work on files in the fixture's folder m_Dir and compare the content
 * they read back. Where a test judges m_Log.lines, it clears them before the calls in question, as
 * lines logged earlier would count too.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "FileNotFoundException.h"
#include "QEVExtensionGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Compared as the complete log, so the wording, the closing newline and the single occurrence all
// matter.
const char* const TEMPLATE_MISSING_CLOSE_TAG =
    "ERROR: QEVExtensionGenerator::AddFileFromTemplate: Template data is of invalid content - missing close tag.\n";

// A generator with a few values of its own; every other name is its own
// value, as with the generators of the custom classes.
class PlaceholderValueGenerator : public qev::QEVExtensionGenerator
{
public:
    bool GenerateFiles() override { return true; }
    bool FilesExist() override { return false; }
    // MARKED gives a value that contains a placeholder itself: a second scan of the output would
    // turn it into "Widget". WIDE holds characters that take two and three bytes in UTF-8.
    Qo_String GetPlaceholderValue(const Qo_String& name) override
    {
        const std::string key = ToUtf8(name);
        if (key == "NAME")
            return Qo_String("Widget");
        if (key == "MARKED")
            return Qo_String("<*>NAME<*>");
        if (key == "WIDE")
            return Qo_String(u"Gr\u00F6\u00DFe \u20AC");
        return name;
    }
};

// The open project of the application object, whose settings the
// generators read.
class QEVExtensionGeneratorTest : public OpenEditorTest
{
protected:
    // Uses a new generator for each call, so nothing carries over between two templates.
    bool Fill(const std::string& templateUtf8, const std::string& name)
    {
        PlaceholderValueGenerator generator;
        return generator.AddFileFromTemplate(TextOf(name), Utf8Text(templateUtf8), Qo_String("<*>"));
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Dir / name); }
};

TEST_F(QEVExtensionGeneratorTest, ClassIDsAreTheShiftedCrcOfTheNamesDigest)
{
    struct Case
    {
        const char16_t* name;
        const char* id;
    } const cases[] = {
        {u"abc", "0x7DF71AAC"},
        {u"CMyCmd", "0x3732042B"},
        {u"", "0x21DF2C66"},
        {u"CGUIButton", "0x01C376F5"},
        // Only the 8-bit text counts: characters above 255 are dropped.
        {u"a\u0100b\u4E00c", "0x7DF71AAC"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToUtf8(qev::QEVExtensionGenerator::GenerateClassID(Qo_String(c.name))), c.id)
            << ToUtf8(Qo_String(c.name));
    }
    // The ID stays positive as a signed 32-bit class ID, whatever the name.
    for (int i = 0; i < 256; ++i)
    {
        const std::string id =
            ToUtf8(qev::QEVExtensionGenerator::GenerateClassID(Qo_String(("CClass" + std::to_string(i)).c_str())));
        // Ten characters are "0x" and eight digits, and the check also guards the access to id[2].
        // A first digit of at most 7 leaves bit 31 clear: 0x7DF71AAC begins with binary 0111.
        ASSERT_EQ(id.size(), 10u) << id;
        EXPECT_TRUE(id[2] >= '0' && id[2] <= '7') << id;
    }
}

// Markers are used up in pairs, one opening and one closing a name. "a <*>NAME<*> <*>b" has three,
// so the last opens a name that nothing closes, and no file may appear although NAME could be
// filled.
TEST_F(QEVExtensionGeneratorTest, TemplatesAreFilledPlaceholderByPlaceholder)
{
    struct Case
    {
        const char* name;
        std::string templateText;
        // Null: no file and the missing-close-tag line once.
        const char* expected;
    } const cases[] = {
        {"no marker: copied unchanged", "line 1\r\nline 2\n\t\xC3\x84 \xE2\x82\xAC \xF0\x9F\x98\x80\n",
         "line 1\r\nline 2\n\t\xC3\x84 \xE2\x82\xAC \xF0\x9F\x98\x80\n"},
        {"two markers only: empty file", "<*><*>", ""},
        {"empty template: empty file", "", ""},
        {"a name nobody knows is its own value", "a <*>FOO<*> b", "a FOO b"},
        {"every placeholder replaced", "<*>NAME<*>::<*>NAME<*>()\n", "Widget::Widget()\n"},
        {"a value with markers is not scanned again", "[<*>MARKED<*>]", "[<*>NAME<*>]"},
        {"non-ASCII values are written once in UTF-8", "<*>WIDE<*>", "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC"},
        {"odd number of markers", "a <*>NAME<*> <*>b", nullptr},
        {"one marker", "<*>", nullptr},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        // An output file left by the previous case would make the failing cases look as if they
        // had written something.
        std::filesystem::remove(m_Dir / "out.txt");
        const bool bWritten = Fill(c.templateText, "out.txt");
        if (c.expected == nullptr)
        {
            EXPECT_FALSE(bWritten) << c.name;
            EXPECT_FALSE(Exists("out.txt")) << c.name;
            EXPECT_EQ(m_Log.lines, std::vector<std::string>{TEMPLATE_MISSING_CLOSE_TAG}) << c.name;
        }
        else
        {
            EXPECT_TRUE(bWritten) << c.name;
            EXPECT_EQ(ReadFile("out.txt"), c.expected) << c.name;
            EXPECT_TRUE(m_Log.lines.empty()) << c.name;
        }
    }
}

TEST_F(QEVExtensionGeneratorTest, AFilledTemplateReplacesTheFileOrFailsWithoutALine)
{
    // The old text is longer than "Widget", so a file that was overwritten but not cut would show
    // its old tail.
    MakeFile("out.txt", "a much longer text that was there before\n");
    EXPECT_TRUE(Fill("<*>NAME<*>", "out.txt"));
    EXPECT_EQ(ReadFile("out.txt"), "Widget");

    PlaceholderValueGenerator generator;
    m_Log.lines.clear();
    // Called directly, as Fill sends its name through TextOf and this case needs the empty name
    // itself. This, the folder and the missing parent folder are reported by the return value
    // alone.
    EXPECT_FALSE(generator.AddFileFromTemplate(Qo_String(), Qo_String("text"), Qo_String("<*>")));
    MakeFolder("folder");
    EXPECT_FALSE(Fill("text", "folder"));
    EXPECT_FALSE(Fill("text", "missing/out.txt"));
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(QEVExtensionGeneratorTest, TextFilesAreUtf8WithoutByteOrderMark)
{
    // The literal is split before "e" because a hex escape takes in every hex digit that follows
    // it.
    const std::string utf8 = "// Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80\r\n";
    EXPECT_TRUE(qev::QEVExtensionGenerator::WriteTextFile(Utf8Text(utf8), TextOf("text.h"), false));
    // Each character once in UTF-8, not its bytes encoded a second time.
    EXPECT_EQ(ReadFile("text.h"), utf8);

    struct Case
    {
        const char* name;
        // The zero byte case gives its length explicitly; built from the literal alone, the string
        // would end after "a".
        std::string bytes;
        bool bRead;
        std::string text;
    } const cases[] = {
        {"UTF-8 text", utf8, true, utf8},
        {"byte-order mark dropped", "\xEF\xBB\xBF" + utf8, true, utf8},
        {"empty file", "", true, ""},
        {"Latin-1 byte", "Gr\xF6\xDF" "e", false, ""},
        {"broken sequence", "a\xC3(b", false, ""},
        {"cut-off sequence", "a\xE2\x82", false, ""},
        {"zero byte", std::string("a\0b", 3), false, ""},
    };
    for (const Case& c : cases)
    {
        MakeFile("read.h", c.bytes);
        // The empty file has to replace this start value by an empty text. After a failed read the
        // content is not looked at, so callers should not rely on it.
        Qo_String text("untouched");
        EXPECT_EQ(qev::QEVExtensionGenerator::ReadTextFile(TextOf("read.h"), text), c.bRead) << c.name;
        if (c.bRead)
        {
            EXPECT_EQ(ToUtf8(text), c.text) << c.name;
        }
    }
    Qo_String text;
    // A missing file throws, whereas a file with unusable bytes returns false.
    EXPECT_THROW(qev::QEVExtensionGenerator::ReadTextFile(TextOf("missing.h"), text), FileNotFoundException);
}

TEST_F(QEVExtensionGeneratorTest, WritingKeepsAnExistingFileUnlessItMayBeReplaced)
{
    MakeFile("kept.h", "old");
    EXPECT_FALSE(qev::QEVExtensionGenerator::WriteTextFile(Qo_String("new"), TextOf("kept.h"), false));
    EXPECT_EQ(ReadFile("kept.h"), "old");
    EXPECT_TRUE(qev::QEVExtensionGenerator::WriteTextFile(Qo_String("new"), TextOf("kept.h"), true));
    EXPECT_EQ(ReadFile("kept.h"), "new");
    // Leave to replace does not help when the parent folder is missing.
    EXPECT_FALSE(qev::QEVExtensionGenerator::WriteTextFile(Qo_String("new"), TextOf("missing/kept.h"), true));
}

// New text goes directly behind the begin marker, so the latest insertion comes first: "old"
// becomes "<T>old". The change is all or nothing: in B + E + B the first pair is complete, yet the
// second begin has no end and the file stays as it was.
TEST_F(QEVExtensionGeneratorTest, TextGoesBehindEveryBeginMarkerOfTheBlock)
{
    const std::string B = "/*<*BLK_BEGIN*/";
    const std::string E = "/*<*BLK_END*/";
    struct Case
    {
        const char* name;
        std::string content;
        bool bInserted;
        // The file afterwards; unchanged when nothing was inserted.
        std::string expected;
    } const cases[] = {
        {"one pair", "a" + B + E + "b", true, "a" + B + "<T>" + E + "b"},
        {"text between the markers stays behind", B + "old" + E, true, B + "<T>old" + E},
        {"two pairs", B + E + "\n" + B + E, true, B + "<T>" + E + "\n" + B + "<T>" + E},
        {"non-ASCII around the block", "\xC3\xBC" + B + E + "\xE2\x82\xAC", true,
         "\xC3\xBC" + B + "<T>" + E + "\xE2\x82\xAC"},
        {"no marker", "nothing here", false, "nothing here"},
        {"another block", "/*<*OTHER_BEGIN*//*<*OTHER_END*/", false, "/*<*OTHER_BEGIN*//*<*OTHER_END*/"},
        {"begin without end", "x" + B + "y", false, "x" + B + "y"},
        {"end before begin only", E + B, false, E + B},
        {"second begin without end", B + E + B, false, B + E + B},
    };
    for (const Case& c : cases)
    {
        MakeFile("block.h", c.content);
        EXPECT_EQ(qev::QEVExtensionGenerator::InsertIntoTextBlock(TextOf("block.h"), Qo_String("BLK"),
                                                                  Qo_String("<T>")),
                  c.bInserted)
            << c.name;
        EXPECT_EQ(ReadFile("block.h"), c.expected) << c.name;
    }
    EXPECT_THROW(
        qev::QEVExtensionGenerator::InsertIntoTextBlock(TextOf("missing.h"), Qo_String("BLK"), Qo_String("<T>")),
        FileNotFoundException);
}

} // namespace

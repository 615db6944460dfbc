/*
 * Drives the JSON writer against a memory file and compares the exact text, in several tests also
 * letting nlohmann::json judge its syntax. The fixture binds the writer to its output before each
 * test body, so a test just writes and then reads the result. The writer emits members without the
 * outermost braces, which is why the text is wrapped in braces before it is parsed. Quoting and
 * float formatting are static functions and are tested without any file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <functional>
#include <vector>

#include "CGUICompositeObject.h"
#include "../CGUICompositeObjectTestSupport.h"
#include "CGUIObject.h"
#include "CGUIStreamWriterJSON.h"
#include "StreamTestSupport.h"

namespace
{

// A JSON writer over a memory file; Text() is what it wrote.
class JsonWriterTest : public ::testing::Test
{
protected:
    JsonWriterTest() { m_Writer.SetStreamingFile(m_Output.Get()); }

    // The text is split at line feeds, which are dropped. A last line without a line feed still
    // counts, and empty output gives an empty vector.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        std::istringstream text(m_Output.Text());
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    // Declared before the writer, so it is destroyed after it and outlives the object that writes
    // to it.
    COutputFile m_Output;
    CGUIStreamWriterJSON m_Writer;
};

TEST_F(JsonWriterTest, AnObjectBlockBecomesIndentedKeyedMembers)
{
    CTestGfxWrap gfx;
    CGUIObject object(nullptr, 10.0f, 20.0f, 30.0f, 40.0f, 5);
    m_Writer.WriteCommentTag("GUIObject");
    // The object is not handed a writer, yet its text has to land in m_Output, nested inside the
    // block opened just before.
    object.WriteToStream(true);
    m_Writer.WriteCommentTag("/GUIObject");
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "\"GUIObject\": {");
    // This second block is the object's own class header, written because WriteToStream got true.
    // Each open container adds two spaces.
    EXPECT_EQ(lines[1], "  \"GUIObject\": {");
    EXPECT_EQ(lines[2], "    \"ControlClassID\": -22,");
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the version number open.
    EXPECT_EQ(lines[3].rfind("    \"ClassVersion\": ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4], "    \"GUIObject\": {");
    EXPECT_EQ(lines[5], "      \"XPos\": 10.000000,");
    // With the caller's braces the whole text is one valid document.
    EXPECT_TRUE(nlohmann::json::accept("{\n" + m_Output.Text() + "\n}")) << m_Output.Text();
}

TEST_F(JsonWriterTest, ATreeWithChildrenIsValidJsonWithAnArrayOfUnkeyedObjects)
{
    CTestGfxWrap gfx;
    CGUICompositeObject root(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 1);
    new CGUIObject(&root, 1.0f, 2.0f, 3.0f, 4.0f, 2);
    new CGUICompositeObject(&root, 5.0f, 6.0f, 7.0f, 8.0f, 3);
    root.WriteToStream(true);
    const std::string text = "{\n" + m_Output.Text() + "\n}";
    nlohmann::json document;
    ASSERT_NO_THROW(document = nlohmann::json::parse(text)) << text;
    EXPECT_EQ(text.find("ChildCount"), std::string::npos) << "the count is dropped";
    ASSERT_TRUE(document.contains("GUICompositeObject")) << text;
    std::vector<const nlohmann::json*> arrays;
    // A std::function lets the lambda call itself by name. A match is recorded before its contents
    // are searched, so the root's array comes before any array nested in it.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
        for (auto it = node.begin(); it != node.end(); ++it)
        {
            // The object test has to come first, because key() throws for an iterator over an
            // array.
            if (node.is_object() && it.key() == "Children")
                arrays.push_back(&*it);
            if (it->is_structured())
                find(*it);
        }
    };
    find(document);
    ASSERT_FALSE(arrays.empty()) << text;
    EXPECT_TRUE(arrays[0]->is_array());
    // Both children count as elements, the plain object and the nested composite.
    EXPECT_EQ(arrays[0]->size(), 2u) << text;
}

TEST_F(JsonWriterTest, ValuesAreWrittenAsJsonNumbersStringsAndLiterals)
{
    m_Writer.WriteCommentTag("Values");
    // JSON has no hexadecimal numbers, so 0xFF000000 has to appear as decimal 4278190080.
    m_Writer.WriteHex(0xFF000000u, "Hex");
    m_Writer.WriteUInt(4000000000u, "UInt");
    m_Writer.WriteUByte(200, "UByte");
    m_Writer.WriteShort(-5, "Short");
    ColorOrProperty_t property;
    // With kind 1 the value is written as a plain number, here 42.
    property.kind = 1;
    property.value = 42;
    m_Writer.WriteColor(property, "Bound");
    m_Writer.WriteBool(true, "Flag");
    m_Writer.WriteInt(7, "");            // no tag: nothing
    m_Writer.WriteInt(3, "ChildCount");  // dropped, not counted
    m_Writer.WriteFloat(1.5f, "Float");
    m_Writer.WriteCommentTag("/Values");
    // Commas stand only between members. The two ignored calls between Flag and Float leave no
    // blank line and no second comma, and Float, being last, has none.
    EXPECT_EQ(m_Output.Text(), "\"Values\": {\n"
                               "  \"Hex\": 4278190080,\n"
                               "  \"UInt\": 4000000000,\n"
                               "  \"UByte\": 200,\n"
                               "  \"Short\": -5,\n"
                               "  \"Bound\": 42,\n"
                               "  \"Flag\": true,\n"
                               "  \"Float\": 1.500000\n"
                               "}");
}

TEST(JsonText, StringsAreEscapedSoThatEveryTextStaysValid)
{
    struct Case
    {
        const char16_t* text;
        const char* expected;
    };
    const Case cases[] = {
        {u"plain", "\"plain\""},
        {u"back\\n slash", "\"back\\\\n slash\""},
        {u"say \"hi\"", "\"say \\\"hi\\\"\""},
        {u"line\nfeed\ttab", "\"line\\nfeed\\ttab\""},
        {u"\x01", "\"\\u0001\""},
        {u"\u00e4\u20ac", "\"\u00e4\u20ac\""},
    };
    for (const Case& c : cases)
    {
        const Qo_String quoted = CGUIStreamWriterJSON::QuoteString(Qo_String(c.text));
        std::unique_ptr<char[]> utf8(quoted.ToUTF8Copy());
        EXPECT_EQ(std::string(utf8.get()), c.expected);
        EXPECT_TRUE(nlohmann::json::accept(utf8.get())) << c.expected;
    }
}

TEST(JsonText, FloatsThatTheFrameworkCannotFormatStillBecomeNumbers)
{
    struct Case
    {
        float value;
        const char* expected;
    };
    // Ordinary values get six decimals, even 2e9, while -1e30 switches to an exponent. JSON has no
    // literal for NaN or the infinities, so these become null.
    const Case cases[] = {
        {0.25f, "0.250000"},
        {-3.0f, "-3.000000"},
        {2e9f, "2000000000.000000"},
        {-1e30f, "-1.000000e30"},
        {3.4025e38f, "3.4025e+38"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<char[]> utf8(CGUIStreamWriterJSON::FormatFloat(c.value).ToUTF8Copy());
        EXPECT_EQ(std::string(utf8.get()), c.expected) << c.value;
        EXPECT_TRUE(nlohmann::json::accept(utf8.get())) << c.expected;
    }
}

TEST_F(JsonWriterTest, AClosingTagClosesOnlyAContainerOfItsOwnKind)
{
    m_Writer.WriteCommentTag("GUIObject");
    m_Writer.WriteCommentTag("Children");
    m_Writer.WriteCommentTag("/GUIObject"); // the array is open: dropped
    // Inside an array an opening tag starts an object without a key, so the name Child does not
    // appear in the expected text.
    m_Writer.WriteCommentTag("Child");
    m_Writer.WriteInt(1, "A");
    m_Writer.WriteCommentTag("/Child");
    m_Writer.WriteCommentTag("/Children");
    m_Writer.WriteCommentTag("/Children"); // the object is open: dropped
    // This tag opens no container: it leaves no trace in the text, and the next closing tag still
    // closes GUIObject.
    m_Writer.WriteCommentTag("ClassVersion");
    m_Writer.WriteCommentTag("/GUIObject");
    m_Writer.WriteCommentTag("/GUIObject"); // nothing open: dropped
    EXPECT_EQ(m_Output.Text(), "\"GUIObject\": {\n"
                               "  \"Children\": [\n"
                               "    {\n"
                               "      \"A\": 1\n"
                               "    }\n"
                               "  ]\n"
                               "}");
    EXPECT_TRUE(nlohmann::json::accept("{\n" + m_Output.Text() + "\n}"));
}

} // namespace

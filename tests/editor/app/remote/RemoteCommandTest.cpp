/*
 * Pins how one received block of text becomes one command, looking only at what the parsed object
 * reports: kind, name, numbers and, for text, the raw bytes. A table of blocks goes through the
 * parser and each result is compared in full, while a second test passes chosen lengths to show
 * where reading stops. Outcomes fall into three groups: a recognised command, no known beginning,
 * and a known beginning whose numbers are missing or do not fit.
 */
#include "RemoteCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Kind = qev::RemoteCommand::Kind_t;

// One table row: the block and everything the parser must report for it. A malformed row still
// expects the command's name, whereas a row that matches nothing expects an empty one.
struct RemoteCommandCase
{
    // Built from a literal without a length, so it would end at a zero byte; a block containing
    // one is tested separately below.
    std::string block;
    Kind kind;
    // In the order written. Empty for malformed blocks even if some numbers were readable:
    // "click:10" expects no values, not {10}.
    std::vector<Qo_Int32> values;
    std::string name;
};

TEST(RemoteCommandTest, ABlockIsReadAsTheFirstCommandItBeginsWith)
{
    // The colon is part of the beginning for commands with arguments: "click" matches nothing, but
    // "click:" is a click without its numbers. It also keeps "keyd:97,20" from being taken for
    // "key:". Commands without arguments need no delimiter, so "clearance" is a clear.
    const RemoteCommandCase cases[] = {
        {"clear", qev::RemoteCommand::KIND_CLEAR, {}, "clear"},
        {"clearance", qev::RemoteCommand::KIND_CLEAR, {}, "clear"},
        {"click:10,20", qev::RemoteCommand::KIND_CLICK, {10, 20}, "click"},
        // Text after the numbers is not looked at: a second command in the
        // same block is not run.
        {"click:10,20quit", qev::RemoteCommand::KIND_CLICK, {10, 20}, "click"},
        {"click:10,20\r\n", qev::RemoteCommand::KIND_CLICK, {10, 20}, "click"},
        // "%i" skips white space before a number.
        {"click: 10,\t20", qev::RemoteCommand::KIND_CLICK, {10, 20}, "click"},
        {"lbd:-5,+7", qev::RemoteCommand::KIND_BUTTON_DOWN, {-5, 7}, "lbd"},
        {"lbu:0x1F,0X10", qev::RemoteCommand::KIND_BUTTON_UP, {31, 16}, "lbu"},
        {"lbu:010,-0x10", qev::RemoteCommand::KIND_BUTTON_UP, {8, -16}, "lbu"},
        // A leading 0 is octal: 8 is no octal digit and ends the number.
        {"lbd:1,08", qev::RemoteCommand::KIND_BUTTON_DOWN, {1, 0}, "lbd"},
        // "0x" without a hexadecimal digit is the number 0.
        {"lbd:1,0xg", qev::RemoteCommand::KIND_BUTTON_DOWN, {1, 0}, "lbd"},
        {"mm:0,0,300,-1", qev::RemoteCommand::KIND_MOUSE_MOVE, {0, 0, 300, -1}, "mm"},
        {"key:97,20", qev::RemoteCommand::KIND_KEY, {97, 20}, "key"},
        {"keyd:97,20", qev::RemoteCommand::KIND_KEY_DOWN, {97, 20}, "keyd"},
        {"keyu:97,20", qev::RemoteCommand::KIND_KEY_UP, {97, 20}, "keyu"},
        {"char:228,0", qev::RemoteCommand::KIND_CHARACTER, {228, 0}, "char"},
        {"string:", qev::RemoteCommand::KIND_STRING, {}, "string"},
        {"json:345", qev::RemoteCommand::KIND_JSON, {345}, "json"},
        {"json:0", qev::RemoteCommand::KIND_JSON, {0}, "json"},
        {"json:2147483647", qev::RemoteCommand::KIND_JSON, {2147483647}, "json"},
        {"json:-2147483648", qev::RemoteCommand::KIND_JSON, {INT32_MIN}, "json"},
        {"quit", qev::RemoteCommand::KIND_QUIT, {}, "quit"},
        {"quitclick:1,2", qev::RemoteCommand::KIND_QUIT, {}, "quit"},
        // Matching nothing.
        {"", qev::RemoteCommand::KIND_NONE, {}, ""},
        {"qui", qev::RemoteCommand::KIND_NONE, {}, ""},
        {"QUIT", qev::RemoteCommand::KIND_NONE, {}, ""},
        {" quit", qev::RemoteCommand::KIND_NONE, {}, ""},
        {"click", qev::RemoteCommand::KIND_NONE, {}, ""},
        {"keyx:1,2", qev::RemoteCommand::KIND_NONE, {}, ""},
        // A command name without its numbers.
        {"click:", qev::RemoteCommand::KIND_MALFORMED, {}, "click"},
        {"click:10", qev::RemoteCommand::KIND_MALFORMED, {}, "click"},
        {"click:10,", qev::RemoteCommand::KIND_MALFORMED, {}, "click"},
        {"click:10;20", qev::RemoteCommand::KIND_MALFORMED, {}, "click"},
        {"click:10 ,20", qev::RemoteCommand::KIND_MALFORMED, {}, "click"},
        {"click:-,20", qev::RemoteCommand::KIND_MALFORMED, {}, "click"},
        {"click:x,y", qev::RemoteCommand::KIND_MALFORMED, {}, "click"},
        {"mm:1,2,3", qev::RemoteCommand::KIND_MALFORMED, {}, "mm"},
        {"json:", qev::RemoteCommand::KIND_MALFORMED, {}, "json"},
        {"json:abc", qev::RemoteCommand::KIND_MALFORMED, {}, "json"},
        // Numbers that "%i" could not store in 32 bits.
        {"json:2147483648", qev::RemoteCommand::KIND_MALFORMED, {}, "json"},
        {"json:-2147483649", qev::RemoteCommand::KIND_MALFORMED, {}, "json"},
        {"json:0x100000000", qev::RemoteCommand::KIND_MALFORMED, {}, "json"},
        {"key:99999999999999999999999,1", qev::RemoteCommand::KIND_MALFORMED, {}, "key"},
    };
    for (const RemoteCommandCase& c : cases)
    {
        const qev::RemoteCommand command =
            qev::RemoteCommand::Parse(c.block.data(), static_cast<unsigned>(c.block.size()));
        // Expectations that don't abort let the remaining rows run after a failure; the quotes
        // make empty blocks and leading spaces visible in the message.
        EXPECT_EQ(command.GetKind(), c.kind) << '"' << c.block << '"';
        EXPECT_EQ(std::string(command.GetName()), c.name) << '"' << c.block << '"';
        std::vector<Qo_Int32> values;
        // Reading up to the reported count keeps the index in range, and a wrong count then shows
        // up as a vector mismatch.
        for (unsigned i = 0; i < command.GetValueCount(); ++i)
            values.push_back(command.GetValue(i));
        EXPECT_EQ(values, c.values) << '"' << c.block << '"';
    }
}

// The block is read by its length: nothing past it is looked at, and a zero
// byte is a byte like any other.
TEST(RemoteCommandTest, TheBlockEndsAfterItsLastByte)
{
    const char bytes[] = "click:12,34";
    // The literal has 11 characters; a length of 10 leaves "click:12,3".
    const qev::RemoteCommand cut = qev::RemoteCommand::Parse(bytes, 10);
    EXPECT_EQ(cut.GetKind(), qev::RemoteCommand::KIND_CLICK);
    // 3 and not 34: the 4 still follows in memory but lies outside the block.
    EXPECT_EQ(cut.GetValue(1), 3);
    // Six bytes are just "click:", so the name matches but no number follows.
    EXPECT_EQ(qev::RemoteCommand::Parse(bytes, 6).GetKind(), qev::RemoteCommand::KIND_MALFORMED);
    EXPECT_EQ(qev::RemoteCommand::Parse(bytes, 0).GetKind(), qev::RemoteCommand::KIND_NONE);
    // A null pointer gives no command even when the length claims five bytes.
    EXPECT_EQ(qev::RemoteCommand::Parse(nullptr, 5).GetKind(), qev::RemoteCommand::KIND_NONE);

    // The explicit 12 is needed because construction from the bare literal would stop at the zero
    // byte.
    const std::string text("string:a\0\xE4\r\n", 12);
    const qev::RemoteCommand string = qev::RemoteCommand::Parse(text.data(), static_cast<unsigned>(text.size()));
    ASSERT_EQ(string.GetKind(), qev::RemoteCommand::KIND_STRING);
    // 12 bytes less the 7 of "string:" leave 5; the zero byte and the line end belong to the text,
    // so it must be read with its length.
    EXPECT_EQ(std::string(string.GetText(), string.GetTextLength()), std::string("a\0\xE4\r\n", 5));
}

} // namespace

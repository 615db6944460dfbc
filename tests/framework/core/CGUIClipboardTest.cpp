/*
 * Covers CGUIClipboard, the registry that hands it out, and the conversion functions of
 * Qo_Clipboard. The tests that set text put a Qo_TestClock in place before the first SetText, so
 * its wait moves simulated time. The conversion tests call static functions on plain strings and
 * need no clipboard object.
 */
#include "CGUIClipboard.h"
#include "CGUIComponentRegistry.h"
#include "Qo_Clipboard.h"
#include "Qo_Clock.h"
#include "Qo_TestClock.h"

#include <gtest/gtest.h>

#include <string>

// These run on the offscreen video driver, whose clipboard lives in the
// process as long as the display connection is held.

TEST(CGUIClipboard, TextGoesToTheClipboardAndComesBackUnchanged)
{
    // The wait after each change runs on the test clock.
    Qo_TestClock clock;
    CGUIClipboard clipboard;
    struct Case
    {
        const char* name;
        Qo_String text;
    };
    // Mixes characters of two, three and four UTF-8 bytes with CR LF and a tab, none of which may
    // be normalised on the way.
    const char16_t mixed[] = u"Gr\u00FC\u00DFe \U0001F600 \u4E2D\r\nnext\tline";
    const Case cases[] = {
        {"plain", Qo_String("plain text")},
        {"non-ASCII with a surrogate pair and CR LF", Qo_String(mixed)},
        {"empty", Qo_String("")},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(clipboard.SetText(c.text)) << c.name;
        EXPECT_EQ(clipboard.GetText(), c.text) << c.name;
    }
}

TEST(CGUIClipboard, SettingTheTextWaits100Milliseconds)
{
    CGUIClipboard clipboard;
    Qo_TestClock clock(5000);
    clipboard.SetText(Qo_String("x"));
    EXPECT_EQ(Qo_GetMilliseconds(), 5100u);
}

TEST(CGUIClipboard, TheRegistryCreatesOneClipboardAndDeleteAllRemovesIt)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIClipboard* pClipboard = pRegistry->GetClipboard();
    // Called only so that DeleteAll has a second service to remove.
    pRegistry->GetLocalisationHandler();
    ASSERT_NE(pClipboard, nullptr);
    EXPECT_EQ(pRegistry->GetClipboard(), pClipboard);
    pRegistry->DeleteAll();
    EXPECT_FALSE(pRegistry->HasClipboard());
    EXPECT_FALSE(pRegistry->HasLocalisationHandler());
}

TEST(Qo_Clipboard, TextIsConvertedBetweenUtf16AndUtf8)
{
    struct Case
    {
        const char* name;
        std::u16string utf16;
        std::string utf8;
    };
    // U+1F600 is two units in UTF-16 but four bytes in UTF-8, so the pair must be joined before it
    // is encoded.
    const Case cases[] = {
        {"ASCII", u"abc", "abc"},
        {"two and three bytes", u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
        {"surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Qo_Clipboard::ToUtf8(c.utf16.data(), c.utf16.size()), c.utf8) << c.name;
        EXPECT_EQ(Qo_Clipboard::FromUtf8(c.utf8.c_str()), c.utf16) << c.name;
    }
}

TEST(Qo_Clipboard, MalformedTextBecomesReplacementCharacters)
{
    // 0xD800 is followed by 'b' instead of a low surrogate, and 0xDC00 has no high one before it.
    // Each becomes U+FFFD, which is EF BF BD. The expected literal is split because \xBD would
    // otherwise take the b as a further hex digit.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00};
    EXPECT_EQ(Qo_Clipboard::ToUtf8(lone, 4), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");

    struct Case
    {
        const char* name;
        const char* utf8;
        std::u16string expected;
    };
    // A cut sequence such as E2 82 gives one U+FFFD for both bytes, and the z that cut it is kept.
    const Case cases[] = {
        {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"sequence cut by an ASCII byte", "\xE2\x82z", u"\uFFFDz"},
        {"sequence cut by the end", "x\xF0\x9F", u"x\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD"},
        {"invalid lead byte", "\xFFq", u"\uFFFDq"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Qo_Clipboard::FromUtf8(c.utf8), c.expected) << c.name;
}

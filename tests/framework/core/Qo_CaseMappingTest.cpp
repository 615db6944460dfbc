/*
 * Checks that lower-casing a 16-bit string maps each unit on its own, by a table of inputs and
 * expected results. The result must have as many units as the input.
 */
#include "LogCapture.h"
#include "Qo_CaseMapping.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Expected values are the Unicode character database's simple lower-case
// mappings.
TEST(Qo_CaseMapping, ToLowerMapsEachUnitByTheFixedTable)
{
    struct Case
    {
        const char* name;
        std::u16string text;
        std::u16string expected;
    };
    const Case cases[] = {
        {"ASCII", u"ABC xyz 09_@[`{", u"abc xyz 09_@[`{"},
        {"Latin-1 letters", u"\u00C0\u00D6\u00D8\u00DE", u"\u00E0\u00F6\u00F8\u00FE"},
        {"Latin-1 signs stay", u"\u00D7\u00DF\u00F7", u"\u00D7\u00DF\u00F7"},
        {"Latin Extended-A pairs", u"\u0100\u0101\u0139\u017D", u"\u0101\u0101\u013A\u017E"},
        {"dotted capital I", u"\u0130", u"i"},
        {"Greek", u"\u0391\u03A3\u03A9\u0386", u"\u03B1\u03C3\u03C9\u03AC"},
        {"Cyrillic", u"\u0410\u042F\u0400\u040F", u"\u0430\u044F\u0450\u045F"},
        {"Armenian", u"\u0531", u"\u0561"},
        {"capital sharp s", u"\u1E9E", u"\u00DF"},
        {"Kelvin and Ohm signs", u"\u212A\u2126", u"k\u03C9"},
        {"Roman numerals", u"\u2160\u216F", u"\u2170\u217F"},
        {"circled letters", u"\u24B6\u24CF", u"\u24D0\u24E9"},
        {"fullwidth", u"\uFF21\uFF3A", u"\uFF41\uFF5A"},
        {"no case", u"\u4E2D\u0627\u05D0", u"\u4E2D\u0627\u05D0"},
        {"surrogates stay", u"\xD801\xDC00", u"\xD801\xDC00"},
        {"empty", u"", u""},
    };
    for (const Case& c : cases)
    {
        const Qo_String lower = Qo_ToLower(Qo_String(c.text.c_str()));
        // Built with the explicit length, so a wrong length fails as well as a wrong unit.
        EXPECT_EQ(std::u16string(lower.GetBuffer(), lower.GetLength()), c.expected) << c.name;
    }
}

} // namespace

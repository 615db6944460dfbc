/*
 * Checks how an integer validator judges and repairs text against a range whose limits belong to
 * it. Both tests walk a table, ask IsValid about each text first, then let Correct rewrite it in
 * place and compare the outcome as UTF-8. The first test keeps one validator for 0 to 100, while
 * the second makes one for each case, up to the whole range of a 32-bit int.
 */
#include <gtest/gtest.h>

#include "CGUIIntValidator.h"
#include "LogCapture.h"
#include "Qo_String.h"

#include <memory>

namespace
{

TEST(CGUIIntValidator, AcceptsWholeNumbersOfTheRangeAndCorrectsTheRestToTheNearestOne)
{
    struct Case
    {
        const char* name;
        Qo_String text;
        bool valid;
        const char* corrected;
    };
    const Case cases[] = {
        {"a number of the range", Qo_String("42"), true, "42"},
        {"blanks, a tab and a plus sign before it", Qo_String(" \t+42"), true, "42"},
        {"the limits", Qo_String("100"), true, "100"},
        {"a letter behind it", Qo_String("42a"), false, "42"},
        {"above the range", Qo_String("250"), false, "100"},
        {"below the range", Qo_String("-3"), false, "0"},
        {"no digits", Qo_String("abc"), false, "0"},
        {"a blank behind it", Qo_String("42 "), false, "42"},
        // Beyond 32 bits the digits count as the largest or smallest number.
        {"beyond 32 bits", Qo_String("3000000000"), false, "100"},
        {"beyond 32 bits, negative", Qo_String("-3000000000"), false, "0"},
        // A string of only its terminator is the number 0; one without any
        // buffer is no number, and is corrected to 0 as well.
        {"empty", Qo_String(""), true, "0"},
        {"without buffer", Qo_String(), false, "0"},
    };
    // Both limits are valid numbers, so "100" passes, while "250" is cut to 100 and "-3" raised to
    // 0.
    CGUIIntValidator validator(0, 100);
    for (const Case& c : cases)
    {
        EXPECT_EQ(validator.IsValid(c.text), c.valid) << c.name;
        // Correct writes into its argument and the table is const, so each case works on a copy.
        Qo_String text = c.text;
        validator.Correct(text);
        EXPECT_EQ(ToUtf8(text), c.corrected) << c.name;
    }
}

TEST(CGUIIntValidator, ARangeWithoutZeroCorrectsATextWithoutDigitsToItsLimit)
{
    struct Case
    {
        int minimum;
        int maximum;
        const char* text;
        bool valid;
        const char* corrected;
    };
    // A text without digits counts as 0 and then moves to the nearer limit: 0 lies below 1 to 4096
    // and gives "1", but above -10 to -5 and gives "-5".
    const Case cases[] = {
        {1, 4096, "", false, "1"},
        {1, 4096, "4097", false, "4096"},
        {-10, -5, "x", false, "-5"},
        {-2147483647 - 1, 2147483647, "-2147483648", true, "-2147483648"},
        {-2147483647 - 1, 2147483647, "99999999999", false, "2147483647"},
    };
    for (const Case& c : cases)
    {
        // Held through the interface, as the input field holds it.
        std::unique_ptr<CGUIValidator> pValidator(new CGUIIntValidator(c.minimum, c.maximum));
        Qo_String text(c.text);
        EXPECT_EQ(pValidator->IsValid(text), c.valid) << c.text;
        pValidator->Correct(text);
        EXPECT_EQ(ToUtf8(text), c.corrected) << c.text;
    }
}

} // namespace

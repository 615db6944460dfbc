#ifndef VELTRA_PLAYER_BUILD

#include "CGUIIntValidator.h"

#include "Qo_String.h"

#include <algorithm>
#include <climits>

namespace
{
// The number a text starts with, as far as its digits go: blanks and tabs,
// an optional sign, then the digits; 0 without digits. A number beyond 32
// bits counts as the end of the range its sign points to, so that a long
// run of digits is corrected to the nearer limit.
int LeadingNumber(const Qo_String& text)
{
    const char16_t* pUnits = text.GetBuffer();
    const unsigned uiLength = text.GetLength();
    unsigned i = 0;
    while (i < uiLength && (pUnits[i] == u' ' || pUnits[i] == u'\t'))
        ++i;
    bool bNegative = false;
    if (i < uiLength && (pUnits[i] == u'+' || pUnits[i] == u'-'))
        bNegative = pUnits[i++] == u'-';
    long long llValue = 0;
    for (; i < uiLength && pUnits[i] >= u'0' && pUnits[i] <= u'9'; ++i)
    {
        const int iDigit = pUnits[i] - u'0';
        llValue = llValue * 10 + (bNegative ? -iDigit : iDigit);
        if (llValue > INT_MAX)
            return INT_MAX;
        if (llValue < INT_MIN)
            return INT_MIN;
    }
    return static_cast<int>(llValue);
}
} // namespace

CGUIIntValidator::CGUIIntValidator(int iMinimum, int iMaximum) : m_iMinimum(iMinimum), m_iMaximum(iMaximum) {}

bool CGUIIntValidator::IsValid(const Qo_String& text)
{
    int iValue = 0;
    return text.ToInt(iValue) && iValue >= m_iMinimum && iValue <= m_iMaximum;
}

void CGUIIntValidator::Correct(Qo_String& text)
{
    const int iValue = std::min(std::max(LeadingNumber(text), m_iMinimum), m_iMaximum);
    text = Qo_String(iValue);
}

#endif // VELTRA_PLAYER_BUILD

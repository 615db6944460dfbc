/*
 * Carries plain text between UTF-16 units in memory and SDL's clipboard, which speaks UTF-8.
 * Reading fetches SDL's string and decodes it to UTF-16; writing encodes the units first and hands
 * SDL the result. Both directions pass through single code points, and whatever cannot be decoded
 * turns into the replacement character instead of stopping the conversion. The constructor's video
 * initialisation decides whether reading and writing work at all; the two static conversions need
 * no object.
 */
#include "Qo_Clipboard.h"

#include <SDL.h>

namespace
{
constexpr char32_t REPLACEMENT = 0xFFFD;

// The lead byte's high bits tell the sequence length and each later byte carries six bits: 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000)
    {
        out += static_cast<char16_t>(c);
        return;
    }
    // The remaining 20 bits split into two tens: 0x1F600 leaves 0xF600, giving D83D and DE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 | (c >> 10));
    out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
}

bool IsUtf16HighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsUtf16LowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
} // namespace

Qo_Clipboard::Qo_Clipboard() : m_bOpen(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
{
}

Qo_Clipboard::~Qo_Clipboard()
{
    // Only a successful initialisation took a reference, so only that one is given back.
    if (m_bOpen)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Qo_Clipboard::ToUtf8(const char16_t* pUnits, size_t count)
{
    std::string out;
    // A lower bound: every unit yields at least one byte.
    out.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const char16_t u = pUnits[i];
        if (IsUtf16HighSurrogate(u) && i + 1 < count && IsUtf16LowSurrogate(pUnits[i + 1]))
        {
            // Reverses the split in AppendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (pUnits[i + 1] - 0xDC00));
            ++i;
        }
        else if (IsUtf16HighSurrogate(u) || IsUtf16LowSurrogate(u))
        {
            AppendUtf8(out, REPLACEMENT);
        }
        else
        {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::u16string Qo_Clipboard::FromUtf8(const char* pText)
{
    std::u16string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pText);
    while (*p != 0)
    {
        const unsigned char lead = *p;
        unsigned length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (lead < 0x80)
        {
            length = 1;
            c = lead;
        }
        else if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            c = lead & 0x1F;
            minimum = 0x80;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            c = lead & 0x0F;
            minimum = 0x800;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            c = lead & 0x07;
            minimum = 0x10000;
        }
        // A stray continuation byte or an invalid lead byte stands alone.
        unsigned taken = 1;
        bool bValid = length != 0;
        // The terminating zero is no continuation byte, so a truncated sequence stops here before
        // reading past the end. The increment still runs after a mismatch: E2 82 41 leaves taken
        // at 3, and decoding resumes two bytes on, at 41.
        for (; bValid && taken < length; ++taken)
        {
            if ((p[taken] & 0xC0) != 0x80)
                bValid = false;
            else
                c = (c << 6) | (p[taken] & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80.
        if (bValid && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            bValid = false;
        AppendUtf16(out, bValid ? c : REPLACEMENT);
        // An invalid sequence gives up its first byte only, so that a lead
        // byte that cut a sequence short starts the next character.
        p += bValid ? length : (taken > 1 ? taken - 1 : 1);
    }
    return out;
}

bool Qo_Clipboard::GetUnicodeText(std::u16string& text) const
{
    text.clear();
    if (!m_bOpen)
        return false;
    char* pText = SDL_GetClipboardText();
    if (pText == nullptr)
        return false;
    text = FromUtf8(pText);
    // SDL allocated the string, so SDL's own function must release it.
    SDL_free(pText);
    return true;
}

bool Qo_Clipboard::SetUnicodeText(const char16_t* pUnits, size_t count)
{
    if (!m_bOpen)
        return false;
    const std::string utf8 = ToUtf8(pUnits, count);
    return SDL_SetClipboardText(utf8.c_str()) == 0;
}

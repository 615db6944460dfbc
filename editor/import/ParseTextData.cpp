#include "ParseTextData.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "Qo_String.h"
#include "TypeToolElement.h"

namespace qev
{

namespace
{

bool IsWhiteSpace(Qo_UByte c)
{
    return c == 0x09 || c == 0x0A || c == 0x0D || c == 0x20;
}

Qo_UInt32 SkipWhiteSpace(const Qo_UByte* pData, Qo_UInt32 position, Qo_UInt32 length)
{
    while (position < length && IsWhiteSpace(pData[position]))
        ++position;
    return position;
}

// One byte of a string's data, the position moved past it: a backslash
// before "(", ")" or another backslash stands for that byte alone; before
// any other byte it is a byte of its own.
Qo_UByte NextStringByte(const Qo_UByte* pData, Qo_UInt32& position, Qo_UInt32 length, bool& bEscaped)
{
    const Qo_UByte byte = pData[position++];
    bEscaped = false;
    if (byte == '\\' && position < length &&
        (pData[position] == '(' || pData[position] == ')' || pData[position] == '\\'))
    {
        bEscaped = true;
        return pData[position++];
    }
    return byte;
}

// The text of a string value without its parentheses. A last space or line
// feed becomes a zero byte in its place; a string that the data cut off
// before its closing parenthesis gives an empty text.
std::string TextOfString(const std::string& value)
{
    if (value.empty() || value.back() != ')')
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            Qo_String("ERROR: "), Qo_String("ParseTextData: error parsing text\n"), Qo_String(), Qo_String());
        return std::string();
    }
    std::string text = value.substr(1, value.size() - 2);
    if (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
        text.back() = '\0';
    return text;
}

// The string's every character for the same key: as the text above, a
// last space or line feed is left out; nothing for a string cut off.
std::u16string UnicodeTextOfString(const std::string& value, std::u16string units)
{
    if (value.empty() || value.back() != ')')
        return std::u16string();
    if (!units.empty() && (units.back() == u' ' || units.back() == u'\n'))
        units.pop_back();
    return units;
}

// A high surrogate stands only before a low one, and a low one only after a
// high one: a unit of a broken pair is no character and is left out.
std::u16string WholeCharacters(const std::u16string& units)
{
    const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    std::u16string text;
    for (size_t i = 0; i < units.size(); ++i)
    {
        if (isHigh(units[i]))
        {
            if (i + 1 < units.size() && isLow(units[i + 1]))
            {
                text.push_back(units[i]);
                text.push_back(units[++i]);
            }
            continue;
        }
        if (!isLow(units[i]))
            text.push_back(units[i]);
    }
    return text;
}

// A key holding a string: its text as the values keep it, and whole.
void AddString(TypeToolElement* pParent, const std::string& key, const std::string& value,
               const std::u16string& units)
{
    TypeToolElement* pString = pParent->AddChild(key);
    pString->GetValues().push_back(TextOfString(value));
    pString->SetText(UnicodeTextOfString(value, units));
}

} // namespace

void ClassifyTextToken(const std::string& raw, std::string& value, TextTokenKind& kind)
{
    value.clear();
    kind = TextTokenKind::unknown;
    if (raw.empty())
        return;
    const char first = raw[0];
    switch (first)
    {
    case '(':
        kind = TextTokenKind::TextOpen;
        value = raw;
        return;
    case ')':
        kind = TextTokenKind::TextClose;
        return;
    case '<':
        kind = TextTokenKind::GroupOpen;
        return;
    case '>':
        kind = TextTokenKind::GroupClose;
        return;
    case '[':
        kind = TextTokenKind::ArrayOpen;
        return;
    case ']':
        kind = TextTokenKind::ArrayClose;
        return;
    case '/':
        kind = TextTokenKind::Property;
        value = raw.substr(1);
        return;
    default:
        break;
    }
    if (first == '-' || first == '.' || (first >= '0' && first <= '9'))
    {
        kind = TextTokenKind::Number;
        value = raw;
    }
    else if (raw == "true" || raw == "false")
    {
        kind = TextTokenKind::Bool;
        value = raw;
    }
}

Qo_UInt32 GetNextTextToken(const Qo_UByte* pData, Qo_UInt32 position, Qo_UInt32 length, std::string& value,
                           TextTokenKind& kind, std::u16string* pUnits)
{
    position = SkipWhiteSpace(pData, position, length);
    std::string raw;
    std::u16string units;
    if (position < length && pData[position] == '(')
    {
        // UTF-16 in pairs of bytes: in the raw token units up to U+00FF stay
        // as one byte (a carriage return as a line feed) and all others are
        // dropped, while the units are also kept whole; an unescaped ")"
        // that begins a pair ends the text. Writers escape "(", ")" and "\"
        // wherever the byte falls, in either byte of a unit, so the escapes
        // are taken before the bytes are paired.
        raw.push_back('(');
        ++position;
        bool bFirstPair = true;
        while (position < length)
        {
            bool bEscaped = false;
            const Qo_UByte high = NextStringByte(pData, position, length, bEscaped);
            if (high == ')' && !bEscaped)
            {
                raw.push_back(')');
                break;
            }
            if (position >= length)
                break;
            const Qo_UByte low = NextStringByte(pData, position, length, bEscaped);
            if (high == 0)
                raw.push_back(low == 0x0D ? '\n' : static_cast<char>(low));
            const char16_t unit = static_cast<char16_t>((high << 8) | low);
            // The byte-order mark that begins the text is none of it.
            if (!(bFirstPair && unit == 0xFEFF))
                units.push_back(unit == 0x000D ? u'\n' : unit);
            bFirstPair = false;
        }
    }
    else
    {
        while (position < length && !IsWhiteSpace(pData[position]))
            raw.push_back(static_cast<char>(pData[position++]));
    }
    ClassifyTextToken(raw, value, kind);
    if (pUnits != nullptr)
        *pUnits = kind == TextTokenKind::TextOpen ? WholeCharacters(units) : std::u16string();
    return SkipWhiteSpace(pData, position, length);
}

std::unique_ptr<TypeToolElement> ParseTextData(const Qo_UByte* pData, Qo_UInt32 length)
{
    auto pRoot = std::make_unique<TypeToolElement>("ROOT");
    Qo_UInt32 position = 0;
    while (position < length && pData[position] != '<')
        ++position;
    if (position >= length)
        return pRoot;

    TypeToolElement* pCurrent = pRoot.get();
    // One flag and one name for the whole parse: an array of dictionaries
    // makes each "<<" that follows a new entry of the array's name.
    bool bArrayOfGroups = false;
    std::string arrayName;
    std::string value;
    std::u16string units;
    TextTokenKind kind = TextTokenKind::unknown;
    while (position < length)
    {
        position = GetNextTextToken(pData, position, length, value, kind);
        // Past the dictionary that encloses everything nothing is kept.
        if (pCurrent == nullptr)
            continue;
        switch (kind)
        {
        case TextTokenKind::GroupOpen:
            if (bArrayOfGroups)
                pCurrent = pCurrent->AddChild(arrayName);
            break;
        case TextTokenKind::ArrayClose:
            bArrayOfGroups = false;
            break;
        case TextTokenKind::GroupClose:
            pCurrent = pCurrent->GetParent();
            break;
        case TextTokenKind::Property:
        {
            const std::string key = value;
            position = GetNextTextToken(pData, position, length, value, kind, &units);
            if (kind == TextTokenKind::ArrayOpen)
            {
                position = GetNextTextToken(pData, position, length, value, kind, &units);
                if (kind == TextTokenKind::Number || kind == TextTokenKind::Bool)
                {
                    TypeToolElement* pArray = pCurrent->AddChild(key);
                    pArray->GetValues().push_back(value);
                    while (position < length)
                    {
                        position = GetNextTextToken(pData, position, length, value, kind);
                        if (kind == TextTokenKind::ArrayClose)
                            break;
                        pArray->GetValues().push_back(value);
                    }
                }
                else if (kind == TextTokenKind::GroupOpen)
                {
                    bArrayOfGroups = true;
                    arrayName = key;
                    pCurrent = pCurrent->AddChild(key);
                }
                else if (kind == TextTokenKind::TextOpen)
                {
                    AddString(pCurrent, key, value, units);
                }
            }
            else if (kind == TextTokenKind::GroupOpen)
            {
                pCurrent = pCurrent->AddChild(key);
            }
            else if (kind == TextTokenKind::Number || kind == TextTokenKind::Bool)
            {
                pCurrent->AddChild(key)->GetValues().push_back(value);
            }
            else if (kind == TextTokenKind::TextOpen)
            {
                AddString(pCurrent, key, value, units);
            }
            break;
        }
        default:
            break;
        }
    }
    return pRoot;
}

} // namespace qev

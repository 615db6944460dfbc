#include "CGUIStreamTextHelpers.h"

#include "CGUIStreamReader.h"

#include <string>

namespace
{
std::u16string StreamToUnits(const Qo_String& text)
{
    return std::u16string(text.GetBuffer(), text.GetLength());
}

Qo_String FromUnits(const std::u16string& units)
{
    return Qo_String(units.c_str(), static_cast<unsigned>(units.size()));
}

// The escapes of the XML form in the order the writer applies them; "&"
// must come first so that the other entities are not escaped again.
struct XMLEntity_t
{
    const char* plain;
    const char* escaped;
};
const XMLEntity_t XMLEntities[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"'", "&apos;"}, {"\"", "&quot;"}, {"\\n", "&#10;"},
};
constexpr int XMLEntityCount = sizeof(XMLEntities) / sizeof(XMLEntities[0]);
} // namespace

void EscapeForXML(Qo_String& text)
{
    // Every text to escape holds one of these units; most texts of a dialog hold none and are left as they are
    // without a copy.
    const char16_t* pUnits = text.GetBuffer();
    const unsigned length = text.GetLength();
    unsigned i = 0;
    while (i < length && pUnits[i] != u'&' && pUnits[i] != u'<' && pUnits[i] != u'>' && pUnits[i] != u'\'' &&
           pUnits[i] != u'"' && pUnits[i] != u'\\')
        ++i;
    if (i == length)
        return;
    for (const XMLEntity_t& entity : XMLEntities)
        ReplaceAllOccurrences(text, Qo_String(entity.plain), Qo_String(entity.escaped));
}

unsigned long long XMLValueLength(const Qo_String& text)
{
    const char16_t* pUnits = text.GetBuffer();
    const unsigned length = text.GetLength();
    unsigned long long bytes = 0;
    for (unsigned i = 0; i < length; ++i)
    {
        const char16_t unit = pUnits[i];
        switch (unit)
        {
        case u'&':
            bytes += 5;
            break;
        case u'<':
        case u'>':
            bytes += 4;
            break;
        case u'\'':
        case u'"':
            bytes += 6;
            break;
        case u'\\':
            // Backslash and n become "&#10;".
            if (i + 1 < length && pUnits[i + 1] == u'n')
            {
                bytes += 5;
                ++i;
            }
            else
                bytes += 1;
            break;
        default:
            if (unit < 0x80)
                bytes += 1;
            else if (unit < 0x800)
                bytes += 2;
            else if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < length && pUnits[i + 1] >= 0xDC00 &&
                     pUnits[i + 1] < 0xE000)
            {
                bytes += 4;
                ++i;
            }
            else
                bytes += 3;
            break;
        }
    }
    return bytes;
}

bool IsReadableStreamValue(const Qo_String& text)
{
    // Most values are short: the count is needed only near the limit.
    if (static_cast<unsigned long long>(text.GetLength()) * 6 < CGUIStreamReader::MaxValueSize)
        return true;
    return XMLValueLength(text) < CGUIStreamReader::MaxValueSize;
}

void UnescapeFromXML(Qo_String& text)
{
    // Every entity starts with "&": most texts of a dialog hold none and are left as they are without a copy.
    const char16_t* pUnits = text.GetBuffer();
    const unsigned length = text.GetLength();
    unsigned i = 0;
    while (i < length && pUnits[i] != u'&')
        ++i;
    if (i == length)
        return;
    // The entities are decoded in the reverse order, except that "&#10;"
    // comes last, after "&amp;": so a written "&amp;#10;" ends as backslash
    // and n.
    for (int i = XMLEntityCount - 2; i >= 0; --i)
        ReplaceAllOccurrences(text, Qo_String(XMLEntities[i].escaped), Qo_String(XMLEntities[i].plain));
    const XMLEntity_t& lineBreak = XMLEntities[XMLEntityCount - 1];
    ReplaceAllOccurrences(text, Qo_String(lineBreak.escaped), Qo_String(lineBreak.plain));
}

void ReplaceAllOccurrences(Qo_String& text, const Qo_String& search, const Qo_String& replacement)
{
    if (search.IsEmpty() || text.IsEmpty())
        return;
    const std::u16string source = StreamToUnits(text);
    const std::u16string sought = StreamToUnits(search);
    const std::u16string inserted = StreamToUnits(replacement);

    std::u16string result;
    size_t start = 0;
    for (size_t found = source.find(sought); found != std::u16string::npos; found = source.find(sought, start))
    {
        result.append(source, start, found - start);
        result.append(inserted);
        start = found + sought.size();
    }
    if (start == 0)
        return;
    result.append(source, start, std::u16string::npos);
    text = FromUnits(result);
}

void ReplaceRange(Qo_String& text, unsigned position, unsigned count, const Qo_String& replacement)
{
    const unsigned length = text.GetLength();
    if (length == 0 || position >= length)
        return;
    std::u16string units = StreamToUnits(text);
    // Compared without forming position + count, which could wrap.
    const unsigned replaced = count > length - position ? length - position : count;
    units.replace(position, replaced, StreamToUnits(replacement));
    text = FromUnits(units);
}

Qo_TListDoubleLinked<Qo_String> SplitStringToList(const Qo_String& text, char separator)
{
    // From the end: the piece behind the last separator goes to the head of
    // the list, until no separator is left; what remains is the first piece.
    const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(separator));
    const std::u16string units = StreamToUnits(text);
    Qo_TListDoubleLinked<Qo_String> pieces;
    size_t end = units.size();
    while (end > 0)
    {
        const size_t found = units.rfind(unit, end - 1);
        if (found == std::u16string::npos)
            break;
        pieces.AddAtBegin(FromUnits(units.substr(found + 1, end - found - 1)));
        end = found;
    }
    pieces.AddAtBegin(FromUnits(units.substr(0, end)));
    return pieces;
}

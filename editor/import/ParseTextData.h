#ifndef PARSETEXTDATA_H
#define PARSETEXTDATA_H

#include "Qo_Types.h"

#include <memory>
#include <string>

namespace qev
{

class TypeToolElement;

// The kinds of tokens in a text layer's engine data.
enum class TextTokenKind
{
    unknown = 0,
    TextOpen = 2,
    TextClose = 3,
    GroupOpen = 4,
    GroupClose = 5,
    ArrayOpen = 6,
    ArrayClose = 7,
    Property = 8,
    Number = 10,
    Bool = 11
};

// The engine data as a tree under an element "ROOT": one element per key of
// a dictionary, holding its number, word, number array or text. Never fails:
// what cannot be read is left out, so data without a "<" gives an empty root.
// Positions and lengths are 32-bit, so long engine data is read whole.
std::unique_ptr<TypeToolElement> ParseTextData(const Qo_UByte* pData, Qo_UInt32 length);

// Reads the token at the position (white space before and after it is
// skipped), writes what it hands on and its kind, and returns the position of
// the next token. No byte at or beyond length is read. Where asked, a
// string's UTF-16 units go whole into pUnits (its byte-order mark left out,
// a carriage return as a line feed, a surrogate pair kept only whole), while
// the value keeps the characters up to U+00FF.
Qo_UInt32 GetNextTextToken(const Qo_UByte* pData, Qo_UInt32 position, Qo_UInt32 length, std::string& value,
                           TextTokenKind& kind, std::u16string* pUnits = nullptr);

// The kind of a raw token, decided by its first character, and what it hands
// on: the whole token for texts, numbers and the two words, the key without
// its slash, nothing for the others.
void ClassifyTextToken(const std::string& raw, std::string& value, TextTokenKind& kind);

} // namespace qev

#endif

#pragma once

#include <cstddef>
#include <string>

#include "Qo_TArray.h"
#include "Qo_Types.h"

// Base64 of binary stream values: the RFC 4648 alphabet with "=" padding to
// a multiple of four characters and no line breaks.

// The encoded text of all bytes of data; empty for an empty array.
std::string Base64Encode(const Qo_TArray<Qo_UByte>& data);

// Decodes length characters of text, stopping early at the first "=". Every
// other character must belong to the alphabet (no blanks, no line breaks);
// otherwise the result is false and data is left as it was. On success data
// holds exactly the decoded bytes.
bool Base64Decode(const char* text, size_t length, Qo_TArray<Qo_UByte>& data);

#pragma once

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"

// Text operations that the XML form needs and that other parts share. All
// work in place on the given string unless they return a result.

// "&", "<", ">", the apostrophe and the double quote become entities, and the
// two characters backslash and n become "&#10;". A real line feed stays.
void EscapeForXML(Qo_String& text);
// The bytes the XML form writes for the text as one value: its UTF-8 form
// with the escapes of EscapeForXML.
unsigned long long XMLValueLength(const Qo_String& text);
// Whether a stream reader takes the text back as one value: its XML form is
// shorter than CGUIStreamReader::MaxValueSize (the reader keeps one byte of
// its buffer for the value's end). Importers hold what they bring into a
// project to it, so that the project reads back what it saves.
bool IsReadableStreamValue(const Qo_String& text);
// The reverse, in the reverse order, so "&amp;#10;" comes back as "&#10;"
// and then as backslash and n.
void UnescapeFromXML(Qo_String& text);

// Every occurrence of search, left to right; the search goes on behind each
// inserted replacement, so a replacement is never searched again. An empty
// search changes nothing.
void ReplaceAllOccurrences(Qo_String& text, const Qo_String& search, const Qo_String& replacement);

// Replaces count characters at position by replacement (everything from
// position on when the range reaches past the end). Nothing happens for an
// empty string or a position at or beyond its end.
void ReplaceRange(Qo_String& text, unsigned position, unsigned count, const Qo_String& replacement);

// The pieces between the separators, in order, empty pieces kept: an empty
// text gives one empty piece, "a,,b" gives "a", "" and "b".
Qo_TListDoubleLinked<Qo_String> SplitStringToList(const Qo_String& text, char separator);

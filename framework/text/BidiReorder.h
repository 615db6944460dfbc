#ifndef BIDIREORDER_H
#define BIDIREORDER_H

#include "Qo_String.h"

// Bidirectional reordering: texts are stored in logical order and shown in
// display order. This is a compact form of the Unicode Bidirectional
// Algorithm without isolates, bracket pairs and explicit embeddings (no code
// unit is ever classified as an explicit code), so every character starts at
// the paragraph level and levels stay below 4.
//
// The work is done in fixed arrays of BIDI_MAX_LENGTH entries, so one call
// covers at most that many code units and never allocates.

// The bidi classes with the codes that levels and directions are given in.
enum BidiClass_t
{
    BIDI_ON = 0,
    BIDI_L = 1,
    BIDI_R = 2,
    BIDI_AN = 3,
    BIDI_EN = 4,
    BIDI_AL = 5,
    BIDI_NSM = 6,
    BIDI_CS = 7,
    BIDI_ES = 8,
    BIDI_ET = 9,
    BIDI_BN = 10,
    BIDI_S = 11,
    BIDI_WS = 12,
    BIDI_B = 13,
    BIDI_RLO = 14,
    BIDI_RLE = 15,
    BIDI_LRO = 16,
    BIDI_LRE = 17,
    BIDI_PDF = 18
};

// The most code units one call handles.
constexpr unsigned BIDI_MAX_LENGTH = 1024;

// Reorders the first paragraph of buffer for display, in place. buffer has
// room for count + 1 units; count is capped at BIDI_MAX_LENGTH and a 0 is
// written behind the last counted unit. The paragraph ends with its first
// separator (line feed, carriage return, ...), which it includes; the units
// behind it are left as they are. Returns the number of units reordered
// (0 for an empty buffer, which is left untouched). With the framework-wide
// right-to-left mode on, the paragraph level is 1 whatever the text holds.
int BidiReorderParagraph(char16_t* buffer, int count);

// The resolved embedding level of each character of the text's first
// paragraph (of its first BIDI_MAX_LENGTH units); all other entries are 0.
// The paragraph level comes from the text alone, never from the right-to-left
// mode. Neither reorders nor changes the text.
void BidiGetLevels(const Qo_String& text, int (&levels)[BIDI_MAX_LENGTH]);

// BIDI_R for an odd level, BIDI_L for an even one.
int BidiGetEmbeddingDirection(int level);

// Whether the unit ends a paragraph (line feed, carriage return, ...).
bool BidiIsParagraphSeparator(char16_t unit);

#endif

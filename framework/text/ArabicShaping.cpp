#include "ArabicShaping.h"

#include "BidiReorder.h"

#include <algorithm>
#include <vector>

namespace
{

// A letter with its presentation forms; 0 where it has none.
struct ArabicLetterForms_t
{
    char16_t base;
    char16_t isolated;
    char16_t initial;
    char16_t medial;
    char16_t final;
};

const ArabicLetterForms_t s_JoiningTable[] = {
    {0x0621, 0xFE80, 0, 0, 0},
    {0x0622, 0xFE81, 0, 0, 0xFE82},
    {0x0623, 0xFE83, 0, 0, 0xFE84},
    {0x0624, 0xFE85, 0, 0, 0xFE86},
    {0x0625, 0xFE87, 0, 0, 0xFE88},
    {0x0626, 0xFE89, 0xFE8B, 0xFE8C, 0xFE8A},
    {0x0627, 0xFE8D, 0, 0, 0xFE8E},
    {0x0628, 0xFE8F, 0xFE91, 0xFE92, 0xFE90},
    {0x0629, 0xFE93, 0, 0, 0xFE94},
    {0x062A, 0xFE95, 0xFE97, 0xFE98, 0xFE96},
    {0x062B, 0xFE99, 0xFE9B, 0xFE9C, 0xFE9A},
    {0x062C, 0xFE9D, 0xFE9F, 0xFEA0, 0xFE9E},
    {0x062D, 0xFEA1, 0xFEA3, 0xFEA4, 0xFEA2},
    {0x062E, 0xFEA5, 0xFEA7, 0xFEA8, 0xFEA6},
    {0x062F, 0xFEA9, 0, 0, 0xFEAA},
    {0x0630, 0xFEAB, 0, 0, 0xFEAC},
    {0x0631, 0xFEAD, 0, 0, 0xFEAE},
    {0x0632, 0xFEAF, 0, 0, 0xFEB0},
    {0x0633, 0xFEB1, 0xFEB3, 0xFEB4, 0xFEB2},
    {0x0634, 0xFEB5, 0xFEB7, 0xFEB8, 0xFEB6},
    {0x0635, 0xFEB9, 0xFEBB, 0xFEBC, 0xFEBA},
    {0x0636, 0xFEBD, 0xFEBF, 0xFEC0, 0xFEBE},
    {0x0637, 0xFEC1, 0xFEC3, 0xFEC4, 0xFEC2},
    {0x0638, 0xFEC5, 0xFEC7, 0xFEC8, 0xFEC6},
    {0x0639, 0xFEC9, 0xFECB, 0xFECC, 0xFECA},
    {0x063A, 0xFECD, 0xFECF, 0xFED0, 0xFECE},
    {0x0640, 0x0640, 0, 0, 0},
    {0x0641, 0xFED1, 0xFED3, 0xFED4, 0xFED2},
    {0x0642, 0xFED5, 0xFED7, 0xFED8, 0xFED6},
    {0x0643, 0xFED9, 0xFEDB, 0xFEDC, 0xFEDA},
    {0x0644, 0xFEDD, 0xFEDF, 0xFEE0, 0xFEDE},
    {0x0645, 0xFEE1, 0xFEE3, 0xFEE4, 0xFEE2},
    {0x0646, 0xFEE5, 0xFEE7, 0xFEE8, 0xFEE6},
    {0x0647, 0xFEE9, 0xFEEB, 0xFEEC, 0xFEEA},
    {0x0648, 0xFEED, 0, 0, 0xFEEE},
    {0x0649, 0xFEEF, 0, 0, 0xFEF0},
    {0x064A, 0xFEF1, 0xFEF3, 0xFEF4, 0xFEF2},
};

struct LamAlef_t
{
    char16_t lam;
    char16_t alef;
    char16_t isolated;
    char16_t final;
};

const LamAlef_t s_LamAlefTable[] = {
    {0x0644, 0x0622, 0xFEF5, 0xFEF6},
    {0x0644, 0x0623, 0xFEF7, 0xFEF8},
    {0x0644, 0x0625, 0xFEF9, 0xFEFA},
    {0x0644, 0x0627, 0xFEFB, 0xFEFC},
};

// Marks above and below letters: joining looks through them.
struct MarkRange_t
{
    char16_t first;
    char16_t last;
};

const MarkRange_t s_TransparentMarks[] = {
    {0x0610, 0x0610}, {0x0612, 0x0615}, {0x064B, 0x0658}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED},
};

constexpr char16_t LAM = 0x0644;
constexpr char16_t TATWEEL = 0x0640;
constexpr char16_t LAM_INITIAL = 0xFEDF;
constexpr char16_t LAM_MEDIAL = 0xFEE0;

// Every letter, form and ligature of the tables lies in the Arabic block or
// among its presentation forms B: a unit outside both is found at once not
// to be one, which most texts are in full.
bool InArabicTables(char16_t unit)
{
    return (unit >= 0x0600 && unit <= 0x06FF) || (unit >= 0xFE70 && unit <= 0xFEFF);
}

// The row of a letter given as base letter or as any of its forms.
const ArabicLetterForms_t* ArabicGetLetterForms(char16_t unit)
{
    if (unit == 0 || !InArabicTables(unit))
        return nullptr;
    for (const ArabicLetterForms_t& row : s_JoiningTable)
        if (unit == row.base || unit == row.isolated || unit == row.initial || unit == row.medial ||
            unit == row.final)
            return &row;
    return nullptr;
}

char16_t ArabicGetBaseLetter(char16_t unit)
{
    const ArabicLetterForms_t* row = ArabicGetLetterForms(unit);
    return row != nullptr ? row->base : 0;
}

// The row of a ligature, given as either of its forms.
const LamAlef_t* ArabicFindLamAlef(char16_t unit)
{
    if (!InArabicTables(unit))
        return nullptr;
    for (const LamAlef_t& row : s_LamAlefTable)
        if (unit == row.isolated || unit == row.final)
            return &row;
    return nullptr;
}

const LamAlef_t* FindLigatureOfAlef(char16_t alef)
{
    for (const LamAlef_t& row : s_LamAlefTable)
        if (alef == row.alef)
            return &row;
    return nullptr;
}

bool IsTransparent(char16_t unit)
{
    for (const MarkRange_t& range : s_TransparentMarks)
        if (unit >= range.first && unit <= range.last)
            return true;
    return false;
}

// Whether the letter before a position links to it: it has a form that joins
// towards the following letter.
bool JoinsForward(char16_t unit)
{
    if (unit == TATWEEL)
        return true;
    const ArabicLetterForms_t* row = ArabicGetLetterForms(unit);
    return row != nullptr && (row->initial != 0 || row->medial != 0);
}

// Whether the letter after a position links to it: it has a form that joins
// towards the letter before. A ligature begins with a lam, which always does.
bool JoinsBackward(char16_t unit)
{
    if (unit == TATWEEL || ArabicFindLamAlef(unit) != nullptr)
        return true;
    const ArabicLetterForms_t* row = ArabicGetLetterForms(unit);
    return row != nullptr && (row->medial != 0 || row->final != 0);
}

// Shapes source[0..count) into target, which has room for count + 1 units,
// in logical order. Returns the number of units written (a lam-alef pair
// becomes one) and sets found when a letter or ligature was shaped.
unsigned ArabicShapeBuffer(const char16_t* source, unsigned count, char16_t* target, bool& found)
{
    unsigned written = 0;
    for (unsigned i = 0; i < count; ++i)
    {
        const char16_t unit = source[i];
        const ArabicLetterForms_t* forms = ArabicGetLetterForms(unit);
        const LamAlef_t* ligature = forms == nullptr ? ArabicFindLamAlef(unit) : nullptr;
        if (forms == nullptr && ligature == nullptr)
        {
            target[written++] = unit;
            continue;
        }
        found = true;

        unsigned before = i;
        while (before > 0 && IsTransparent(source[before - 1]))
            --before;
        const bool previousJoins = before > 0 && JoinsForward(source[before - 1]);
        unsigned next = i + 1;
        while (next < count && IsTransparent(source[next]))
            ++next;
        const bool nextJoins = next < count && JoinsBackward(source[next]);

        const LamAlef_t* lamAlef = unit == LAM && next < count ? FindLigatureOfAlef(source[next]) : nullptr;
        if (lamAlef != nullptr)
        {
            // The marks between lam and alef stay with the ligature, behind it.
            target[written++] = previousJoins ? lamAlef->final : lamAlef->isolated;
            for (unsigned mark = i + 1; mark < next; ++mark)
                target[written++] = source[mark];
            i = next;
        }
        else if (ligature != nullptr)
        {
            target[written++] = previousJoins ? ligature->final : ligature->isolated;
        }
        else if (previousJoins && nextJoins && forms->medial != 0)
        {
            target[written++] = forms->medial;
        }
        else if (previousJoins && forms->final != 0)
        {
            target[written++] = forms->final;
        }
        else if (nextJoins && forms->initial != 0)
        {
            target[written++] = forms->initial;
        }
        else
        {
            target[written++] = forms->isolated;
        }
    }
    target[written] = 0;
    return written;
}

// The units before the first 0 unit.
unsigned CountUnits(const Qo_String& text)
{
    const char16_t* units = text.GetBuffer();
    const unsigned length = text.GetLength();
    unsigned count = 0;
    while (count < length && units[count] != 0)
        ++count;
    return count;
}

// Reorders every paragraph of buffer[0..length) (room for length + 1 units),
// in pieces that the reordering can hold; a paragraph longer than that is
// reordered piece by piece. Each call writes a 0 behind its piece, so the
// unit there is put back.
//
// A paragraph is reordered without its separator, which stays at its end:
// reversed with a right-to-left paragraph it would stand at the front, where
// it starts the paragraph as drawn, and reordering the display string back
// would cut the paragraphs at the wrong places.
void ReorderAllParagraphs(char16_t* buffer, unsigned length)
{
    unsigned start = 0;
    while (start < length)
    {
        unsigned piece = std::min(length - start, BIDI_MAX_LENGTH);
        unsigned separator = 0;
        while (separator < piece && !BidiIsParagraphSeparator(buffer[start + separator]))
            ++separator;
        const bool bEndsParagraph = separator < piece;
        piece = separator;
        if (piece > 0)
        {
            const char16_t behind = buffer[start + piece];
            BidiReorderParagraph(buffer + start, static_cast<int>(piece));
            buffer[start + piece] = behind;
        }
        start += piece + (bEndsParagraph ? 1u : 0u);
    }
}

}

Qo_String ArabicShapeText(const Qo_String& text, bool& found)
{
    found = false;
    if (text.GetLength() == 0)
        return text;
    const unsigned count = CountUnits(text);
    if (count == 0)
        return Qo_String(u"");

    std::vector<char16_t> buffer(count + 1, 0);
    const unsigned shaped = ArabicShapeBuffer(text.GetBuffer(), count, buffer.data(), found);
    if (!found)
        return text;
    ReorderAllParagraphs(buffer.data(), shaped);
    return Qo_String(buffer.data());
}

Qo_String ArabicUnshapeText(const Qo_String& text, Qo_UByte mode)
{
    if (text.GetLength() == 0)
        return text;
    const unsigned count = CountUnits(text);
    const char16_t* source = text.GetBuffer();
    const unsigned length = ArabicGetUnshapedLength(text);
    if (length == 0)
        return Qo_String(u"");

    // The display string runs right to left, so a ligature's alef stands
    // before its lam; the reordering below brings both back into logical order.
    std::vector<char16_t> buffer(length + 1, 0);
    unsigned written = 0;
    for (unsigned i = 0; i < count; ++i)
    {
        const char16_t unit = source[i];
        if (const LamAlef_t* ligature = ArabicFindLamAlef(unit))
        {
            const bool joined = unit == ligature->final;
            if (mode == ARABIC_UNSHAPE_BASE_LETTERS)
            {
                buffer[written++] = ligature->alef;
                buffer[written++] = ligature->lam;
            }
            else
            {
                buffer[written++] = ArabicGetLetterForms(ligature->alef)->final;
                buffer[written++] = joined ? LAM_MEDIAL : LAM_INITIAL;
            }
        }
        else
        {
            const char16_t base = mode == ARABIC_UNSHAPE_BASE_LETTERS ? ArabicGetBaseLetter(unit) : 0;
            buffer[written++] = base != 0 ? base : unit;
        }
    }
    ReorderAllParagraphs(buffer.data(), written);
    return Qo_String(buffer.data());
}

unsigned ArabicGetUnshapedLength(const Qo_String& text)
{
    const unsigned count = CountUnits(text);
    const char16_t* units = text.GetBuffer();
    unsigned length = count;
    for (unsigned i = 0; i < count; ++i)
        if (ArabicFindLamAlef(units[i]) != nullptr)
            ++length;
    return length;
}

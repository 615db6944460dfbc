#include "BidiReorder.h"

#include "CGUIText.h"

#include <algorithm>

namespace
{

struct ClassRange_t
{
    char16_t first;
    char16_t last;
    int bidiClass;
};

// The first range that holds a code unit gives its class, so the specific
// ranges stand before the blocks that hold them; units from U+0081 on that no
// range holds are left-to-right letters. Segment separators and whitespace
// are kept here; paragraph resolution treats them as other neutrals.
const ClassRange_t s_ClassRanges[] = {
    {0x007C, 0x007C, BIDI_L},
    {0x0000, 0x0008, BIDI_ON},
    {0x000E, 0x001B, BIDI_ON},
    {0x0021, 0x0022, BIDI_ON},
    {0x0026, 0x002A, BIDI_ON},
    {0x003B, 0x0040, BIDI_ON},
    {0x005B, 0x005E, BIDI_ON},
    {0x0060, 0x0060, BIDI_ON},
    {0x007B, 0x007B, BIDI_ON},
    {0x007D, 0x007F, BIDI_ON},
    {0x0009, 0x0009, BIDI_S},
    {0x000B, 0x000B, BIDI_S},
    {0x001F, 0x001F, BIDI_S},
    {0x005F, 0x005F, BIDI_S},
    {0x000A, 0x000A, BIDI_B},
    {0x000C, 0x000D, BIDI_B},
    {0x001C, 0x001E, BIDI_B},
    {0x0020, 0x0020, BIDI_WS},
    {0x0023, 0x0025, BIDI_ET},
    {0x002B, 0x002B, BIDI_ET},
    {0x002D, 0x002D, BIDI_ET},
    {0x0080, 0x0080, BIDI_ET},
    {0x002C, 0x002C, BIDI_CS},
    {0x002E, 0x002E, BIDI_CS},
    {0x003A, 0x003A, BIDI_CS},
    {0x002F, 0x002F, BIDI_ES},
    {0x0030, 0x0039, BIDI_EN},
    {0x0041, 0x005A, BIDI_L},
    {0x0061, 0x007A, BIDI_L},
    {0x05BE, 0x05BE, BIDI_R},
    {0x05C0, 0x05C0, BIDI_R},
    {0x05C3, 0x05C3, BIDI_R},
    {0x05C6, 0x05C6, BIDI_R},
    {0x05C8, 0x05FF, BIDI_R},
    {0x0590, 0x05FF, BIDI_NSM},
    {0xFB1D, 0xFB4F, BIDI_R},
    {0x0660, 0x066A, BIDI_AN},
    {0x0600, 0x06FF, BIDI_AL},
    {0xFB50, 0xFEFF, BIDI_AL},
};

// Lines break after this unit inside a paragraph.
constexpr char16_t LINE_BREAK = 0x0015;

int ClassifyForLines(char16_t unit)
{
    for (const ClassRange_t& range : s_ClassRanges)
        if (unit >= range.first && unit <= range.last)
            return range.bidiClass;
    return BIDI_L;
}

int ClassifyForResolution(char16_t unit)
{
    const int bidiClass = ClassifyForLines(unit);
    return bidiClass == BIDI_S || bidiClass == BIDI_WS ? BIDI_ON : bidiClass;
}

bool IsStrong(int bidiClass)
{
    return bidiClass == BIDI_L || bidiClass == BIDI_R || bidiClass == BIDI_AL;
}

// The direction a resolved type counts as for the neutrals: numbers count as
// right-to-left.
int NeutralDirection(int bidiClass)
{
    return bidiClass == BIDI_L ? BIDI_L : BIDI_R;
}

// Hands every maximal run of bidiClass in classes[0..count) to settle as
// first and end index; settle may change the run's classes.
template <typename Settle>
void SettleRuns(const int* classes, int count, int bidiClass, Settle settle)
{
    for (int i = 0; i < count;)
    {
        if (classes[i] != bidiClass)
        {
            ++i;
            continue;
        }
        int end = i;
        while (end < count && classes[end] == bidiClass)
            ++end;
        settle(i, end);
        i = end;
    }
}

// Rules W1 to W7 over classes[0..count), one level run whose start and end
// types are edge.
void ResolveWeakTypes(int* classes, int count, int edge)
{
    int before = edge;
    for (int i = 0; i < count; ++i)
    {
        if (classes[i] == BIDI_NSM)
            classes[i] = before;
        before = classes[i];
    }

    int strong = edge;
    for (int i = 0; i < count; ++i)
    {
        if (IsStrong(classes[i]))
            strong = classes[i];
        else if (classes[i] == BIDI_EN && strong == BIDI_AL)
            classes[i] = BIDI_AN;
    }

    for (int i = 0; i < count; ++i)
        if (classes[i] == BIDI_AL)
            classes[i] = BIDI_R;

    // A lone separator between two numbers of the same kind joins them; the
    // solidus joins European digits only.
    for (int i = 1; i + 1 < count; ++i)
    {
        const int left = classes[i - 1];
        if (left != classes[i + 1])
            continue;
        if (classes[i] == BIDI_ES && left == BIDI_EN)
            classes[i] = BIDI_EN;
        else if (classes[i] == BIDI_CS && (left == BIDI_EN || left == BIDI_AN))
            classes[i] = left;
    }

    SettleRuns(classes, count, BIDI_ET, [classes, count](int first, int end) {
        if ((first > 0 && classes[first - 1] == BIDI_EN) || (end < count && classes[end] == BIDI_EN))
            std::fill(classes + first, classes + end, BIDI_EN);
    });

    for (int i = 0; i < count; ++i)
        if (classes[i] == BIDI_ES || classes[i] == BIDI_CS || classes[i] == BIDI_ET)
            classes[i] = BIDI_ON;

    strong = edge;
    for (int i = 0; i < count; ++i)
    {
        if (classes[i] == BIDI_L || classes[i] == BIDI_R)
            strong = classes[i];
        else if (classes[i] == BIDI_EN && strong == BIDI_L)
            classes[i] = BIDI_L;
    }
}

// Rules N1 and N2: a neutral run between two equal directions takes that
// direction, any other takes the paragraph's.
void ResolveNeutralTypes(int* classes, int count, int edge)
{
    SettleRuns(classes, count, BIDI_ON, [classes, count, edge](int first, int end) {
        const int before = first > 0 ? NeutralDirection(classes[first - 1]) : edge;
        const int after = end < count ? NeutralDirection(classes[end]) : edge;
        std::fill(classes + first, classes + end, before == after ? before : edge);
    });
}

// Classifies units[0..count) (count at most BIDI_MAX_LENGTH) and resolves the
// levels of its first paragraph. Returns the paragraph's length: up to and
// including its separator, which becomes BN, keeps the paragraph level and
// takes no part in the resolution (it can only stand at the end, where
// passing over it leaves the end type to decide).
int ResolveParagraph(const char16_t* units, int count, bool forceRightToLeft, int* classes, int* levels,
                     int& baseLevel)
{
    int length = count;
    for (int i = 0; i < count; ++i)
    {
        classes[i] = ClassifyForResolution(units[i]);
        if (classes[i] == BIDI_B)
        {
            classes[i] = BIDI_BN;
            length = i + 1;
            break;
        }
    }
    const int resolved = length > 0 && classes[length - 1] == BIDI_BN ? length - 1 : length;

    baseLevel = 0;
    for (int i = 0; i < resolved; ++i)
    {
        if (IsStrong(classes[i]))
        {
            baseLevel = classes[i] == BIDI_L ? 0 : 1;
            break;
        }
    }
    if (forceRightToLeft)
        baseLevel = 1;

    const int edge = baseLevel == 1 ? BIDI_R : BIDI_L;
    ResolveWeakTypes(classes, resolved, edge);
    ResolveNeutralTypes(classes, resolved, edge);

    for (int i = 0; i < length; ++i)
    {
        int level = baseLevel;
        if (i < resolved)
        {
            const int type = classes[i];
            if (baseLevel % 2 == 0)
                level += type == BIDI_R ? 1 : (type == BIDI_AN || type == BIDI_EN) ? 2 : 0;
            else
                level += (type == BIDI_L || type == BIDI_AN || type == BIDI_EN) ? 1 : 0;
        }
        levels[i] = level;
    }
    return length;
}

char16_t Mirrored(char16_t unit)
{
    switch (unit)
    {
    case u'(':
        return u')';
    case u')':
        return u'(';
    case u'<':
        return u'>';
    case u'>':
        return u'<';
    default:
        return unit;
    }
}

// Rules L1 and L2 with mirroring over one line: units[first..end) with their
// classes (segment separators and whitespace kept) and levels.
void ReorderLine(char16_t* units, int* classes, int* levels, int first, int end, int baseLevel)
{
    // Separators and the whitespace before them or at the end of the line go
    // back to the paragraph level.
    bool trailing = true;
    for (int i = end - 1; i >= first; --i)
    {
        if (classes[i] == BIDI_S || classes[i] == BIDI_B)
        {
            levels[i] = baseLevel;
            trailing = true;
        }
        else if (classes[i] == BIDI_WS)
        {
            if (trailing)
                levels[i] = baseLevel;
        }
        else
        {
            trailing = false;
        }
    }

    int highest = 0;
    int lowestOdd = BIDI_MAX_LENGTH;
    for (int i = first; i < end; ++i)
    {
        if (levels[i] % 2 == 1)
        {
            units[i] = Mirrored(units[i]);
            lowestOdd = std::min(lowestOdd, levels[i]);
        }
        highest = std::max(highest, levels[i]);
    }

    // A reversed run stays at or above its level, so the lower passes find
    // the same runs without the levels being moved along.
    for (int level = highest; level >= lowestOdd; --level)
    {
        for (int i = first; i < end;)
        {
            if (levels[i] < level)
            {
                ++i;
                continue;
            }
            int runEnd = i;
            while (runEnd < end && levels[runEnd] >= level)
                ++runEnd;
            std::reverse(units + i, units + runEnd);
            i = runEnd;
        }
    }
}

}

int BidiReorderParagraph(char16_t* buffer, int count)
{
    if (buffer == nullptr || count <= 0)
        return 0;
    count = std::min(count, static_cast<int>(BIDI_MAX_LENGTH));
    buffer[count] = 0;

    int classes[BIDI_MAX_LENGTH];
    int levels[BIDI_MAX_LENGTH];
    int baseLevel = 0;
    const int length = ResolveParagraph(buffer, count, CGUIText::GetRightToLeftMode(), classes, levels, baseLevel);

    for (int i = 0; i < length; ++i)
        classes[i] = ClassifyForLines(buffer[i]);
    int lineStart = 0;
    for (int i = 0; i < length; ++i)
    {
        if (buffer[i] == LINE_BREAK || i + 1 == length)
        {
            ReorderLine(buffer, classes, levels, lineStart, i + 1, baseLevel);
            lineStart = i + 1;
        }
    }
    return length;
}

void BidiGetLevels(const Qo_String& text, int (&levels)[BIDI_MAX_LENGTH])
{
    std::fill(levels, levels + BIDI_MAX_LENGTH, 0);
    const int count = static_cast<int>(std::min(text.GetLength(), BIDI_MAX_LENGTH));
    int classes[BIDI_MAX_LENGTH];
    int baseLevel = 0;
    ResolveParagraph(text.GetBuffer(), count, false, classes, levels, baseLevel);
}

int BidiGetEmbeddingDirection(int level)
{
    return level % 2 != 0 ? BIDI_R : BIDI_L;
}

bool BidiIsParagraphSeparator(char16_t unit)
{
    return ClassifyForLines(unit) == BIDI_B;
}

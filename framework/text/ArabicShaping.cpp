#include "ArabicShaping.h"

// Shaping is not in place yet: every text is displayed as it is given.
Qo_String ArabicShapeText(const Qo_String& text, bool& found)
{
    found = false;
    return text;
}

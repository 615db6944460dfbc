#ifndef TEXTKEYS_H
#define TEXTKEYS_H

#include "CGUIKeyboardEvent.h"

namespace qev
{

// The keys that move a cursor or a selection through a text or a list: the
// four arrows, Page Up and Page Down, Home and End.
inline bool IsCursorMoveKey(int iKey)
{
    switch (iKey)
    {
    case GK_DOWN:
    case GK_UP:
    case GK_LEFT:
    case GK_RIGHT:
    case GK_PAGEDOWN:
    case GK_PAGEUP:
    case GK_HOME:
    case GK_END:
        return true;
    default:
        return false;
    }
}

} // namespace qev

#endif

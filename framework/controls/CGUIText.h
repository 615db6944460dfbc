#ifndef CGUITEXT_H
#define CGUITEXT_H

#include "Qo_String.h"

// Text objects. So far this holds the framework-wide text settings: the
// right-to-left switch and the strings used when lines are broken or cut.
class CGUIText
{
public:
    static void SetRightToLeftMode(bool bRightToLeft);
    static bool GetRightToLeftMode();

    static void SetHyphenString(const Qo_String& hyphen);
    static const Qo_String& GetHyphenString();
    static void SetEllipsisString(const Qo_String& ellipsis);
    static const Qo_String& GetEllipsisString();
};

#endif

#include "CGUIText.h"

namespace
{
unsigned char s_RightToLeftMode = 0;

Qo_String& HyphenString()
{
    static Qo_String s_Hyphen("-");
    return s_Hyphen;
}

Qo_String& EllipsisString()
{
    static Qo_String s_Ellipsis("...");
    return s_Ellipsis;
}
}

void CGUIText::SetRightToLeftMode(bool bRightToLeft)
{
    s_RightToLeftMode = bRightToLeft ? 1 : 0;
}

bool CGUIText::GetRightToLeftMode()
{
    return s_RightToLeftMode == 1;
}

void CGUIText::SetHyphenString(const Qo_String& hyphen)
{
    HyphenString() = hyphen;
}

const Qo_String& CGUIText::GetHyphenString()
{
    return HyphenString();
}

void CGUIText::SetEllipsisString(const Qo_String& ellipsis)
{
    EllipsisString() = ellipsis;
}

const Qo_String& CGUIText::GetEllipsisString()
{
    return EllipsisString();
}

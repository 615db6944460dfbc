/*
 * Implements the font interface with calls that draw and load nothing, keeping only the font
 * count.
 */
#include "CFntWrapNull.h"

#ifndef VELTRA_PLAYER_BUILD

CFntWrapNull::CFntWrapNull() = default;

CFntWrapNull::~CFntWrapNull() = default;

void CFntWrapNull::Text(const float&, const float&, const Qo_String&) {}

// Nothing is measured, but the caller's results are never left undefined.
void CFntWrapNull::GetCharMetrics(char, float afSize[2])
{
    afSize[0] = 0.0f;
    afSize[1] = 0.0f;
}

void CFntWrapNull::GetTextSize(const Qo_String&, float& fWidth, float& fHeight)
{
    fWidth = 0.0f;
    fHeight = 0.0f;
}

// No font data is held, so UnloadFont has nothing to release.
void CFntWrapNull::LoadFont(const FontResource_t&) {}

void CFntWrapNull::UnloadFont(const FontResource_t&) {}

bool CFntWrapNull::SetFontCount(unsigned uiCount)
{
    // Nothing is allocated per font, so no count can fail, 0 included.
    m_uiFontCount = uiCount;
    return true;
}

#endif // VELTRA_PLAYER_BUILD

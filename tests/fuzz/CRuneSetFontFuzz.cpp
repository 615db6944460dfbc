// Feeds any bytes to the player's RuneSet font reader, as the file of an
// exported font: a font it takes is looked up at every character code and
// each glyph's coverage read whole, as drawing would. Needs the player's own
// library.

#include "CRuneSetFont.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Qo_String reason;
    const std::unique_ptr<CRuneSetFont> pFont = CRuneSetFont::Read(data, size, reason);
    if (pFont == nullptr)
        return 0;
    volatile unsigned sum = static_cast<unsigned>(pFont->GetAscent() - pFont->GetDescent() + pFont->GetLineGap());
    for (Qo_UInt32 code = 0; code <= 0x10000; ++code)
    {
        const CRuneSetFont::Glyph_t* pGlyph = pFont->Find(code);
        if (pGlyph == nullptr)
            continue;
        const Qo_UByte* pCoverage = pFont->CoverageOf(*pGlyph);
        const std::size_t bytes = static_cast<std::size_t>(pGlyph->uiWidth) * pGlyph->uiRows;
        for (std::size_t i = 0; i < bytes; ++i)
            sum = sum + pCoverage[i];
        sum = sum + static_cast<unsigned>(pGlyph->iLeft + pGlyph->iTop + pGlyph->iAdvance);
    }
    return 0;
}

#include "CFntWrap.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "Qo_String.h"

CFntWrap::CFntWrap()
    : m_iTextRotation(0), m_CurrentFont(DUMMY_FONT), m_fFontSpacing(0.0f), m_uiFontCount(DEFAULT_FONT_COUNT)
{
}

CFntWrap::~CFntWrap() = default;

void CFntWrap::DeleteInstance() { CGUIComponentRegistry::GetInstance()->DeleteFntWrap(); }

void CFntWrap::SetFont(const FontResource_t& id)
{
    // In 64 bits, so that no count and no ID can wrap the comparison.
    const Qo_Int64 slot = static_cast<Qo_Int64>(id) + 2;
    if (slot < 0 || slot >= static_cast<Qo_Int64>(m_uiFontCount))
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", Qo_String("CFntWrap::SetFont: Invalid font ID ") + Qo_String(static_cast<int>(id)) + ".\n", "",
            "");
        throw CGUIException();
    }
    m_CurrentFont = id;
}

void CFntWrap::SetFontSpacing(const float& fSpacing) { m_fFontSpacing = fSpacing; }

void CFntWrap::GetCharMetrics(char, float[2]) {}

void CFntWrap::GetCharIndexAtX(const Qo_String& text, float fX, unsigned& uiIndex, const bool& bFromRight)
{
    uiIndex = 0;
    if (text.IsEmpty())
    {
        return;
    }
    const unsigned uiLength = text.GetLength();
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    GetTextSize(text, fWidth, fHeight);
    if (fX >= fWidth)
    {
        uiIndex = bFromRight ? 0 : uiLength;
        return;
    }

    // A binary search between a count known to fit (no characters) and one
    // known not to (the whole text). Without fromRight low fits and the part
    // is the first middle characters; with it high fits and the part runs
    // from middle to the end. It ends with the two next to each other.
    unsigned uiLow = 0;
    unsigned uiHigh = uiLength;
    while (uiHigh - uiLow > 1)
    {
        const unsigned uiMiddle = uiLow + (uiHigh - uiLow) / 2;
        GetTextSize(bFromRight ? text.GetSubString(uiMiddle, 0) : text.GetSubString(0, uiMiddle), fWidth, fHeight);
        const bool bFits = fX >= fWidth;
        if (bFits != bFromRight)
        {
            uiLow = uiMiddle;
        }
        else
        {
            uiHigh = uiMiddle;
        }
    }
    uiIndex = bFromRight ? uiHigh : uiLow;
}

int CFntWrap::GetFontAscent() { return 0; }

int CFntWrap::GetFontDescent() { return 0; }

int CFntWrap::GetFontLineGap() { return 0; }

void CFntWrap::LoadFont(const FontResource_t&) {}

void CFntWrap::UnloadFont(const FontResource_t&) {}

bool CFntWrap::SetFontCount(unsigned) { return false; }

unsigned CFntWrap::GetFontCount() { return m_uiFontCount; }

float CFntWrap::GetAlignmentOffsetX(unsigned) { return 0.0f; }

float CFntWrap::GetAlignmentOffsetY(unsigned) { return 0.0f; }

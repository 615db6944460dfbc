#ifndef FIXEDWIDTHFNTWRAP_H
#define FIXEDWIDTHFNTWRAP_H

// A font back end for tests of texts and controls. Every character of every
// font but the dummy font is charWidth pixels wide plus the letter spacing,
// and every non-empty text is lineHeight pixels high, so the expected layout
// of a text follows from counting its characters. The dummy font measures
// and draws nothing, as a real back end does. While it lives it is the
// registered font back end; it records every font selection and every text
// drawn, with its position (the graphics back end's origin included), the
// rotation and the foreground colour in force.

#include "CFntWrap.h"
#include "CGUIComponentRegistry.h"
#include "CGfxWrap.h"
#include "LogCapture.h"
#include "Qo_String.h"

#include <sstream>
#include <string>
#include <vector>

class FixedWidthFntWrap : public CFntWrap
{
public:
    struct DrawnText
    {
        float fX;
        float fY;
        std::string text;
        Qo_Int32 iRotation;
        Qo_UInt32 uiColor;
        FontResource_t font;
    };

    explicit FixedWidthFntWrap(float fCharWidth = 10.0f, float fLineHeight = 20.0f)
        : charWidth(fCharWidth), lineHeight(fLineHeight)
    {
        CGUIComponentRegistry::GetInstance()->SetFntWrap(this);
    }
    ~FixedWidthFntWrap() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        if (pRegistry->HasFntWrap() && pRegistry->GetFntWrap() == this)
            pRegistry->SetFntWrap(nullptr);
    }

    void Text(const float& fX, const float& fY, const Qo_String& text) override
    {
        if (m_CurrentFont == DUMMY_FONT)
            return;
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        const Qo_UInt32 uiColor = pRegistry->HasGfxWrap() ? pRegistry->GetGfxWrap()->GetForegroundColor() : 0;
        drawn.push_back({fX, fY, ToUtf8(text), m_iTextRotation, uiColor, m_CurrentFont});
    }
    void SetFont(const FontResource_t& id) override
    {
        selectedFonts.push_back(id);
        CFntWrap::SetFont(id);
    }
    void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight) override
    {
        const bool bMeasured = m_CurrentFont != DUMMY_FONT && !text.IsEmpty();
        fWidth = bMeasured ? static_cast<float>(text.GetLength()) * (charWidth + m_fFontSpacing) : 0.0f;
        fHeight = bMeasured ? lineHeight : 0.0f;
    }
    int GetFontLineGap() override { return m_CurrentFont != DUMMY_FONT ? lineGap : 0; }
    bool SetFontCount(unsigned uiCount) override
    {
        m_uiFontCount = uiCount;
        return true;
    }

    // The drawn texts as "x,y text", in drawing order.
    std::vector<std::string> Drawn() const
    {
        std::vector<std::string> result;
        for (const DrawnText& line : drawn)
        {
            std::ostringstream entry;
            entry << line.fX << "," << line.fY << " " << line.text;
            result.push_back(entry.str());
        }
        return result;
    }

    float charWidth;
    float lineHeight;
    int lineGap = 0;
    std::vector<DrawnText> drawn;
    std::vector<FontResource_t> selectedFonts;
};

#endif

#pragma once

// Shared by the text tests: a text whose protected state a test can set,
// and a fixture with an owner factory and drawing helpers on the control
// fixture.

#include <memory>
#include <string>
#include <vector>

#include "CGUIObject.h"
#include "CGUIText.h"
#include "ControlTestSupport.h"

// Opens what only subclasses reach: the clip rectangle and the right-to-left
// flag that shaping sets.
class CTestText : public CGUIText
{
public:
    using CGUIText::CGUIText;
    void SetClipRect(const CGUIRect& clip) { m_ClipRect = clip; }
    void SetRightToLeftFlag(bool bRightToLeft) { m_bRightToLeft = bRightToLeft; }
};

class TextTest : public ControlTest
{
protected:
    // A plain object under the root, owned by it.
    CGUIObject* Owner(float x, float y, float w, float h)
    {
        return new CGUIObject(Root(), x, y, w, h, ObjectHandle_t(0));
    }
    static Qo_String Text(const char* text) { return Qo_String(text, 0, Qo_String::ENCODING_UTF8); }

    // What the text draws, as "x,y text" lines.
    std::vector<std::string> DrawnBy(CGUIText& text)
    {
        Refresh();
        m_Fonts.drawn.clear();
        text.DoDraw();
        return m_Fonts.Drawn();
    }
    // The texts of the laid-out lines.
    static std::vector<std::string> LineTexts(CGUIText& text)
    {
        text.PrepareText();
        std::vector<std::string> lines;
        for (const CGUIText::ExtendedString_t& line : text.GetLines())
            lines.push_back(ToUtf8(line.text));
        return lines;
    }
    // The streamed "Text" of a text.
    static std::string StreamedText(CGUIText& text) { return ElementOf(WritePart(text, false), "Text"); }
};

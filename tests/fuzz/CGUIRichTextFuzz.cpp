// The rich-text markup: the input, as UTF-8, is the string of a rich text with four fonts; it is parsed,
// laid out narrow, wide and on a single line, and drawn.

#include "FuzzTarget.h"

#include "CFntWrap.h"
#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUIRichText.h"
#include "FuzzResourceInput.h"
#include "Qo_String.h"

#include <string>

namespace
{

// Every character 7 px wide and every text 12 px high, so that lines really break; the console mode's
// font back end measures nothing.
class RichTextFuzzFont : public CFntWrap
{
  public:
    void Text(const float&, const float&, const Qo_String&) override {}
    void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight) override
    {
        fWidth = text.IsEmpty() ? 0.0f : 7.0f * static_cast<float>(text.GetLength());
        fHeight = text.IsEmpty() ? 0.0f : 12.0f;
    }
    bool SetFontCount(unsigned uiCount) override
    {
        m_uiFontCount = uiCount;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool s_bFontSet = false;
    if (!s_bFontSet)
    {
        FuzzResourceInput::StartConsoleMode();
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->DeleteFntWrap();
        pRegistry->SetFntWrap(new RichTextFuzzFont());
        pRegistry->GetFntWrap()->SetFontCount(8);
        s_bFontSet = true;
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Qo_String markup;
    markup.AssignUTF8(bytes.c_str());

    CGUIObject owner(nullptr, 0, 0, 120, 60, 0);
    for (float fWidth : {30.0f, 400.0f})
    {
        for (bool bSingleLine : {false, true})
        {
            CGUIRichText text(&owner, Qo_String(), 0.0f, 0.0f, bSingleLine);
            text.SetTextWidth(fWidth);
            text.SetFonts(1, 2, 3, 4);
            text.SetText(markup);
            volatile size_t uiLines = text.GetLineFragments().size();
            (void)uiLines;
            text.DoDraw();
        }
    }
    return 0;
}

#ifndef FONTCONVERTERRUNESET_H
#define FONTCONVERTERRUNESET_H

#include "ResourceConverter.h"
#include "ResourceConverterRuneSet.h"

namespace qev
{

// A font rendered into a RuneSet file (".bm4" for A4, ".bm8" for A8) at the
// size given as parameter 1; parameter 2 sets the 4-bit flag and parameter 3
// the character limit (only codes below it are exported).
class FontConverterRuneSet : public ResourceConverter
{
public:
    explicit FontConverterRuneSet(bool bA4);
    ~FontConverterRuneSet() override;

    Qo_String Convert(Qo_String& result, const Qo_String& inputPath) override;
    void SetParameter(Qo_UInt32 uiCode, const CGUIValue& value) override;

    Qo_UInt32 GetFontSize() const { return m_uiFontSize; }
    bool IsA4() const { return m_bA4; }
    Qo_UInt32 GetCharacterLimit() const { return m_RuneSet.GetCharacterLimit(); }

private:
    ResourceConverterRuneSet m_RuneSet;
    Qo_UInt32 m_uiFontSize = 0;
    bool m_bA4;
};

} // namespace qev

#endif

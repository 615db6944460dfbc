#ifndef FONTCONVERTERAUTO_H
#define FONTCONVERTERAUTO_H

#include "SelectingResourceConverter.h"

namespace qev
{

// Picks the font format for the font target: for the RuneSet target the
// quality chooses A4 (low, mid) or A8 (high); for FreeType the font file is
// exported as it is.
class FontConverterAuto : public SelectingResourceConverter
{
public:
    // The export configuration's "FntWrap" values.
    enum FontTarget_t
    {
        TARGET_FREETYPE = 0,
        TARGET_RUNESET = 1
    };
    // The export configuration's font format codes.
    enum Format_t : Qo_UInt32
    {
        FORMAT_NONE = 0,
        FORMAT_RUNESET_A4 = 2,
        FORMAT_RUNESET_A8 = 3
    };

    // The quality is the configuration's "ExportQuality"; the prefer-ROM
    // flag is kept but plays no part for fonts.
    FontConverterAuto(int iFontTarget, int iQuality, bool bPreferROM);
    ~FontConverterAuto() override;

    Qo_String Convert(Qo_String& result, const Qo_String& inputPath) override;
    // FORMAT_NONE when the font stays as it is.
    Qo_UInt32 ChooseFormat() const;
    bool GetPreferROM() const { return m_bPreferROM; }

private:
    int m_iFontTarget;
    int m_iQuality;
    bool m_bPreferROM;
};

} // namespace qev

#endif

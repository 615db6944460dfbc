#ifndef IMAGECONVERTERAUTO_H
#define IMAGECONVERTERAUTO_H

#include "SelectingResourceConverter.h"

namespace qev
{

// Picks the image format for a graphics target: with "PreferROM" an image is
// stored in the target's own format (by quality for images with alpha,
// RAW565 for opaque ones); without it the image is exported as it is. The
// input is always loaded first, so an unreadable file fails either way.
class ImageConverterAuto : public SelectingResourceConverter
{
public:
    // The export configuration's "GfxWrap" values.
    enum GraphicsTarget_t
    {
        TARGET_ZBM = 0,
        TARGET_PEXL = 1,
        TARGET_QUOR = 2,
        TARGET_OPENGL = 3,
        TARGET_OPENGL_ES = 4
    };
    // The export configuration's "ExportQuality" values.
    enum Quality_t
    {
        QUALITY_LOW = 0,
        QUALITY_MID = 1,
        QUALITY_HIGH = 2
    };
    // The image format codes of the export configuration.
    enum Format_t : Qo_UInt32
    {
        FORMAT_NONE = 0,
        FORMAT_RAW = 2,
        FORMAT_RLE = 3,
        FORMAT_ZBM = 4,
        FORMAT_RAW565 = 6,
        FORMAT_RAW4444 = 7,
        FORMAT_RAW8 = 8
    };

    ImageConverterAuto(int iGraphicsTarget, int iQuality, bool bPreferROM);
    ~ImageConverterAuto() override;

    Qo_String Convert(Qo_String& result, const Qo_String& inputPath) override;
    // The format code chosen for an image with or without alpha; FORMAT_NONE
    // when the image stays as it is.
    Qo_UInt32 ChooseFormat(bool bHasAlpha) const;

private:
    int m_iGraphicsTarget;
    int m_iQuality;
    bool m_bPreferROM;
};

} // namespace qev

#endif

#ifndef CGUIIMAGEDECODERBMP_H
#define CGUIIMAGEDECODERBMP_H

// The player loads images through the renderer's own decoders.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageDecoder.h"
#include "Qo_Types.h"

#include <vector>

// Uncompressed Windows bitmaps: 1, 4 and 8 bits per pixel with a palette,
// 16 (5 bits a channel), 24 and 32 bits. Rows are stored bottom-up, or
// top-down when the height is negative. Colours without alpha get the
// record's global alpha.
class CGUIImageDecoderBMP : public CGUIImageDecoder
{
public:
    CGUIImageDecoderBMP();
    ~CGUIImageDecoderBMP() override;

    bool LoadImg(CGUIImageData& image, Qo_File& file) override;

private:
    // The colour of palette index; opaque black outside the palette.
    Qo_UInt32 PaletteColor(unsigned uiIndex) const;
    bool DecodeRows(CGUIImageData& image, const std::vector<Qo_UByte>& rows, Qo_UInt32 uiRowBytes,
                    unsigned uiBitsPerPixel, bool bTopDown) const;

    // Kept for one LoadImg only.
    std::vector<Qo_UInt32> m_Palette;
};

#endif // VELTRA_PLAYER_BUILD

#endif

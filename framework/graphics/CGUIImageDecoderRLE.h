#ifndef CGUIIMAGEDECODERRLE_H
#define CGUIIMAGEDECODERRLE_H

// The player loads images through the renderer's own decoders.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageDecoder.h"
#include "Qo_Types.h"

#include <vector>

// Run-length coded files of the editor's image converters, in two variants
// told apart by their signature: Pexl RLE (runs of palette indices) and QUOR
// RLE (packets of repeated or single colours, palette indices or ARGB words).
class CGUIImageDecoderRLE : public CGUIImageDecoder
{
public:
    CGUIImageDecoderRLE();
    ~CGUIImageDecoderRLE() override;

    bool LoadImg(CGUIImageData& image, Qo_File& file) override;

private:
    bool LoadPexl(CGUIImageData& image, FieldReader& reader);
    bool LoadQuor(CGUIImageData& image, FieldReader& reader);
    // Sets size, alpha and format (0: ARGB words) and the pixel block; false
    // after the line when the size is refused or when the bytes left, read as
    // codes of uiCodeBytes that each cover at most uiLongestRun pixels, cannot
    // fill the image.
    bool PrepareImage(CGUIImageData& image, const FieldReader& reader, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                      bool bHasAlpha, unsigned uiCodeBytes, Qo_UInt32 uiLongestRun);
    // The palette of the header: false after the line when it does not fit
    // the file.
    bool ReadPalette(CGUIImageData& image, FieldReader& reader, Qo_UInt32 uiSize, std::vector<Qo_UInt32>& palette);
};

#endif // VELTRA_PLAYER_BUILD

#endif

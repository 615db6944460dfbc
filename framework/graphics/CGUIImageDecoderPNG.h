#ifndef CGUIIMAGEDECODERPNG_H
#define CGUIIMAGEDECODERPNG_H

// The player loads images through the renderer's own decoders.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageDecoder.h"

// PNG files through libpng. The library's own transformations bring every
// colour type into the requested format; 16-bit formats are packed by the
// decoder's row transformations.
class CGUIImageDecoderPNG : public CGUIImageDecoder
{
public:
    CGUIImageDecoderPNG();
    ~CGUIImageDecoderPNG() override;

    // Throws CGUIException for a destination format the colour type cannot
    // be transformed into.
    bool LoadImg(CGUIImageData& image, Qo_File& file) override;
};

#endif // VELTRA_PLAYER_BUILD

#endif

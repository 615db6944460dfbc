#ifndef CGUIIMAGEDECODERWEBP_H
#define CGUIIMAGEDECODERWEBP_H

// The player loads images through the renderer's own decoders.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageDecoder.h"

// WebP files through libwebp. There is no signature check of its own: the
// library decides whether the bytes are WebP, so this decoder is the one
// that sees every file the others refused. Formats the library cannot write
// directly are decoded to ARGB and converted pixel by pixel.
class CGUIImageDecoderWEBP : public CGUIImageDecoder
{
public:
    CGUIImageDecoderWEBP();
    ~CGUIImageDecoderWEBP() override;

    bool LoadImg(CGUIImageData& image, Qo_File& file) override;
};

#endif // VELTRA_PLAYER_BUILD

#endif

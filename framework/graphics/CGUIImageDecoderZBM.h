#ifndef CGUIIMAGEDECODERZBM_H
#define CGUIIMAGEDECODERZBM_H

// The player loads images through the renderer's own decoders.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageDecoder.h"

// ZBM files of the editor's image converter: RGB565 pixels, rows top to
// bottom, with an optional plane of one alpha byte per pixel after them.
class CGUIImageDecoderZBM : public CGUIImageDecoder
{
public:
    CGUIImageDecoderZBM();
    ~CGUIImageDecoderZBM() override;

    bool LoadImg(CGUIImageData& image, Qo_File& file) override;
};

#endif // VELTRA_PLAYER_BUILD

#endif

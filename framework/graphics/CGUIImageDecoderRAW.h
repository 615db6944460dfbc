#ifndef CGUIIMAGEDECODERRAW_H
#define CGUIIMAGEDECODERRAW_H

// The player loads images through the renderer's own decoders.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageDecoder.h"

// RAW files of the editor's image converters: uncompressed pixels in one of
// four layouts (0x4000003, 0x2000003, 0x2000000 or 0x1000002 with an
// optional alpha plane), rows top to bottom. A file that lies in read-only
// memory and is asked for its own format is used in place.
class CGUIImageDecoderRAW : public CGUIImageDecoder
{
public:
    CGUIImageDecoderRAW();
    ~CGUIImageDecoderRAW() override;

    bool LoadImg(CGUIImageData& image, Qo_File& file) override;
};

#endif // VELTRA_PLAYER_BUILD

#endif

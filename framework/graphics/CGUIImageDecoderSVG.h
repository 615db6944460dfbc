#ifndef CGUIIMAGEDECODERSVG_H
#define CGUIIMAGEDECODERSVG_H

// The player loads images through the renderer's own decoders.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageDecoder.h"

// SVG files: librsvg rasterises the document at its own size (px at 96
// dots per inch) into the requested format, and the geometry reader gives
// the shape records that travel with the pixels. Content that is not XML
// with an <svg> root, or has no shapes, is refused without a message; an
// empty file or an <svg> document librsvg cannot load is logged.
class CGUIImageDecoderSVG : public CGUIImageDecoder
{
public:
    CGUIImageDecoderSVG();
    ~CGUIImageDecoderSVG() override;

    bool LoadImg(CGUIImageData& image, Qo_File& file) override;
};

#endif // VELTRA_PLAYER_BUILD

#endif

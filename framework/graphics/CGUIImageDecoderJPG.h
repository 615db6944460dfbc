#ifndef CGUIIMAGEDECODERJPG_H
#define CGUIIMAGEDECODERJPG_H

// The player loads images through the renderer's own decoders.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIImageDecoder.h"

// JPEG files through libjpeg. Every image is delivered as RGB samples;
// library errors end the load with one log line.
class CGUIImageDecoderJPG : public CGUIImageDecoder
{
public:
    CGUIImageDecoderJPG();
    ~CGUIImageDecoderJPG() override;

    bool LoadImg(CGUIImageData& image, Qo_File& file) override;
};

#endif // VELTRA_PLAYER_BUILD

#endif

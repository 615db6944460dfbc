#ifndef IMAGEDITHERER_H
#define IMAGEDITHERER_H

#include "Qo_Types.h"

#include <vector>

namespace qev
{

// Packs 8-bit channels into a 16-bit pixel format, either by keeping each
// channel's high bits or by Floyd-Steinberg error diffusion, channel by
// channel, over the rows from the top and each row from left to right. The
// diffusion sends each channel's error 7/16 to the right neighbour and 3/16,
// 5/16 and 1/16 to the pixels below-left, below and below-right; shares that
// leave the image are dropped.
class ImageDitherer
{
public:
    // One channel of the target: where its byte lies in a source pixel, how
    // many high bits it keeps and where they go in the 16-bit value.
    struct Channel_t
    {
        unsigned uiByte;
        unsigned uiBits;
        unsigned uiShift;
    };

    ImageDitherer() = delete;

    // The pixels (bytes per pixel apart, rows from the top, no padding) as
    // one 16-bit value each, in pixel order, of each channel's high bits.
    static std::vector<Qo_UInt16> Truncate(const Qo_UByte* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                           unsigned uiBytesPerPixel, const std::vector<Channel_t>& channels);
    // The same pixels dithered.
    static std::vector<Qo_UInt16> Dither(const Qo_UByte* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                         unsigned uiBytesPerPixel, const std::vector<Channel_t>& channels);
};

} // namespace qev

#endif

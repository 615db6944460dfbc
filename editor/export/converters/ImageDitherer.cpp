/*
 * Both methods reduce each channel byte to its high bits and combine the shifted results into one
 * 16-bit value per pixel. Truncate treats each pixel alone, while Dither carries the rounding
 * error of each channel along the row and into the next one through two row buffers that swap
 * roles. The channels' bit ranges must not overlap, since they are joined with OR.
 */
#include "ImageDitherer.h"

#include <algorithm>

namespace qev
{

std::vector<Qo_UInt16> ImageDitherer::Truncate(const Qo_UByte* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                               unsigned uiBytesPerPixel, const std::vector<Channel_t>& channels)
{
    std::vector<Qo_UInt16> values(static_cast<size_t>(uiWidth) * uiHeight, 0);
    for (size_t pixel = 0; pixel < values.size(); ++pixel)
    {
        const Qo_UByte* pSource = pPixels + pixel * uiBytesPerPixel;
        unsigned uiValue = 0;
        for (const Channel_t& channel : channels)
        {
            // With 5 bits and shift 11, a byte of 200 becomes 200 >> 3 = 25 and lands as 25 << 11
            // = 51200.
            uiValue |= static_cast<unsigned>(pSource[channel.uiByte] >> (8 - channel.uiBits)) << channel.uiShift;
        }
        values[pixel] = static_cast<Qo_UInt16>(uiValue);
    }
    return values;
}

std::vector<Qo_UInt16> ImageDitherer::Dither(const Qo_UByte* pPixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                             unsigned uiBytesPerPixel, const std::vector<Channel_t>& channels)
{
    std::vector<Qo_UInt16> values(static_cast<size_t>(uiWidth) * uiHeight, 0);
    // Per channel the error sums of the current and of the next row, one
    // entry per pixel and a border entry at each end: entry x + 1 belongs to
    // pixel x.
    const size_t rowSize = static_cast<size_t>(uiWidth) + 2;
    // Errors are kept as whole sixteenths, so nothing is rounded until a pixel reads its sum.
    std::vector<std::vector<int>> current(channels.size(), std::vector<int>(rowSize, 0));
    std::vector<std::vector<int>> next(channels.size(), std::vector<int>(rowSize, 0));
    std::vector<int> left(channels.size(), 0);

    for (Qo_UInt32 y = 0; y < uiHeight; ++y)
    {
        for (size_t c = 0; c < channels.size(); ++c)
        {
            // After the swap this buffer still holds the sums of the row just finished; they must
            // not count again.
            std::fill(next[c].begin(), next[c].end(), 0);
            left[c] = 0;
        }
        for (Qo_UInt32 x = 0; x < uiWidth; ++x)
        {
            const size_t pixel = static_cast<size_t>(y) * uiWidth + x;
            const Qo_UByte* pSource = pPixels + pixel * uiBytesPerPixel;
            unsigned uiValue = 0;
            for (size_t c = 0; c < channels.size(); ++c)
            {
                const Channel_t& channel = channels[c];
                // One division of the whole sum, truncated toward zero.
                const int iValue = pSource[channel.uiByte] + (current[c][x + 1] + 7 * left[c]) / 16;
                // Clamping affects only the quantised value; the error below is taken from the
                // unclamped sum, so any excess is passed on too.
                const int iQuantised = std::clamp(iValue, 0, 255) >> (8 - channel.uiBits);
                // Scales back to 0 to 255, which needs at least one bit per channel to avoid
                // dividing by zero. With 5 bits and no incoming error, a byte of 7 quantises to 0,
                // leaves an error of 7 and adds 49 / 16 = 3 to its right neighbour.
                const int iExpanded = iQuantised * 255 / ((1 << channel.uiBits) - 1);
                const int iError = iValue - iExpanded;
                left[c] = iError;
                // Entry x belongs to the pixel below-left; at the row's ends the border entries
                // take the shares that no pixel reads.
                next[c][x] += 3 * iError;
                next[c][x + 1] += 5 * iError;
                next[c][x + 2] += iError;
                uiValue |= static_cast<unsigned>(iQuantised) << channel.uiShift;
            }
            values[pixel] = static_cast<Qo_UInt16>(uiValue);
        }
        current.swap(next);
    }
    return values;
}

} // namespace qev

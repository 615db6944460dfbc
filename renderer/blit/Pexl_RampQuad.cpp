/*
 * Both decoders gather a 2 x 2 block across two source rows, then share one tag decoder, differing
 * only in value type and mix.
 */
#include "blit/Pexl_RampQuad.h"

#include "families/rgb565/Pexl_RGB565Rules.h"
#include "pixel/Pexl_PixelMath.h"

void Pexl_DecodeRampQuad(uint8_t* alphas, uint16_t* colors, uint8_t* bytes, const uint8_t* block,
    const Pexl_Bitmap& source, uint16_t color1, uint16_t color2, uint32_t& result)
{
    uint8_t read[4];
    Pexl_ReadRampBlock(block, source, read);
    result = Pexl_DecodeRampBytes(read, color1, color2, Pexl_RGB565Rules::Blend, alphas, colors, bytes);
}

void Pexl_DecodeRampQuadA8(uint8_t* coverages, uint8_t* values, uint8_t* bytes, const uint8_t* block,
    const Pexl_Bitmap& source, uint32_t value1, uint32_t value2, uint32_t& result)
{
    uint8_t read[4];
    Pexl_ReadRampBlock(block, source, read);
    // Rounds down in either direction: 0 to 255 and 255 to 0 at level 128 both give 127.
    const auto mix = [](uint8_t first, uint8_t second, uint32_t level) {
        return static_cast<uint8_t>(Pexl_PixelMath::MixChannel<8>(first, second, level));
    };
    // The casts keep the low byte (0x1FF becomes 0xFF) and let TValue deduce as uint8_t, matching
    // the values pointer.
    result = Pexl_DecodeRampBytes(read, static_cast<uint8_t>(value1), static_cast<uint8_t>(value2), mix, coverages,
        values, bytes);
}

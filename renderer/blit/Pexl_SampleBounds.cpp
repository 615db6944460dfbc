/*
 * Cuts a source rectangle to the bitmap and optional mask, leaving inclusive edges.
 */
#include "blit/Pexl_SampleBounds.h"

#include "core/Pexl_Bitmap.h"

#include <algorithm>

bool Pexl_SampleBounds::Fit(int32_t x, int32_t y, uint32_t width, uint32_t height, const Pexl_Bitmap& source,
    const Pexl_Bitmap* mask)
{
    // Summed in 64 bits because x plus an unsigned width can exceed int32_t.
    int64_t right64 = std::min<int64_t>(int64_t{x} + width, source.GetWidth()) - 1;
    int64_t bottom64 = std::min<int64_t>(int64_t{y} + height, source.GetHeight()) - 1;
    if (mask != nullptr) {
        right64 = std::min<int64_t>(right64, int64_t{mask->GetWidth()} - 1);
        bottom64 = std::min<int64_t>(bottom64, int64_t{mask->GetHeight()} - 1);
    }
    left = std::max(x, 0);
    top = std::max(y, 0);
    // With x = -5 and width 3, right64 is -3, raised to -1; left is 0, so the result is false.
    right = static_cast<int32_t>(std::max<int64_t>(right64, -1));
    bottom = static_cast<int32_t>(std::max<int64_t>(bottom64, -1));
    return left <= right && top <= bottom;
}

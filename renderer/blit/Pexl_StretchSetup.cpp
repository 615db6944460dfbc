#include "blit/Pexl_StretchSetup.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Trunc.h"

namespace {

constexpr int64_t kOne = 65536;
// Sizes and positions are kept below this many pixels, so every 16.16 value fits in 32 bits.
constexpr int64_t kStretchLimit = 32768;

struct Axis {
    int32_t step;
    int32_t offset;
};

// A quotient of integers in single precision, truncated.
int32_t Divide(int64_t numerator, int64_t denominator)
{
    return Pexl_Trunc(static_cast<float>(numerator) / static_cast<float>(denominator));
}

// Nearest sampling: d samples spread over s source pixels, the last flush with the rectangle's far end.
Axis Nearest(int64_t s, int64_t d)
{
    const int32_t step = Divide(s * kOne, d);
    return {step, static_cast<int32_t>(s * kOne - static_cast<int64_t>(step) * d)};
}

// Filtered sampling: every sample's 2 x 2 neighbourhood stays inside the source rectangle.
Axis Filtered(int64_t s, int64_t d)
{
    if (d <= 1) {
        return {0, 0};
    }
    if (d >= s) {
        return {Divide((s - 1) * kOne, d - 1) - 1, 0};
    }
    const int64_t offset = kOne - Divide(d * kOne, s);
    return {Divide(s * kOne - 2 * offset - kOne, d - 1), static_cast<int32_t>(offset)};
}

bool InRange(int64_t position, int64_t size)
{
    return size < kStretchLimit && position > -kStretchLimit && position + size <= kStretchLimit;
}

// The source advance over k cut destination pixels, in single precision.
int64_t Advance(int64_t k, int32_t step)
{
    return Pexl_Trunc(static_cast<float>(k) * static_cast<float>(step));
}

// Cuts one axis of the destination rectangle to the clip bounds low..high (pixels), moving the source ends
// by the steps of the pixels cut.
void CutToClip(int64_t& srcStart, int64_t& srcEnd, int64_t& dstStart, int64_t& dstEnd, int32_t low, int32_t high,
    int32_t step)
{
    if (dstStart < low * kOne) {
        srcStart += Advance(low - dstStart / kOne, step);
        dstStart = low * kOne;
    }
    if (dstEnd > high * kOne) {
        srcEnd -= Advance(dstEnd / kOne - high, step);
        dstEnd = high * kOne;
    }
}

} // namespace

bool Pexl_PrepareStretchBlit(const Pexl_Bitmap& source, const Pexl_Bitmap* mask, const Pexl_Bitmap& destination,
    uint32_t srcWidth, uint32_t srcHeight, int32_t srcX, int32_t srcY, uint32_t dstWidth, uint32_t dstHeight,
    int32_t dstX, int32_t dstY, uint32_t flags, Pexl_StretchSetup& setup)
{
    // An empty rectangle has nothing to sample or to draw.
    if (srcWidth == 0 || srcHeight == 0 || dstWidth == 0 || dstHeight == 0) {
        return false;
    }
    if (!InRange(srcX, srcWidth) || !InRange(srcY, srcHeight) || !InRange(dstX, dstWidth) ||
        !InRange(dstY, dstHeight)) {
        return false;
    }
    setup.filtered = (flags & Pexl_DrawFlags::Filtered) != 0 && srcWidth > 1 && srcHeight > 1;
    const Axis x = setup.filtered ? Filtered(srcWidth, dstWidth) : Nearest(srcWidth, dstWidth);
    const Axis y = setup.filtered ? Filtered(srcHeight, dstHeight) : Nearest(srcHeight, dstHeight);
    // Wide arithmetic for the tests and cuts; the results fit 32 bits by the limits above.
    int64_t srcStartX = srcX * kOne + x.offset;
    int64_t srcEndX = (srcX + static_cast<int64_t>(srcWidth)) * kOne - kOne;
    int64_t srcStartY = srcY * kOne + y.offset;
    int64_t srcEndY = (srcY + static_cast<int64_t>(srcHeight)) * kOne - kOne;
    int64_t dstStartX = dstX * kOne;
    int64_t dstEndX = (dstX + static_cast<int64_t>(dstWidth)) * kOne - kOne;
    int64_t dstStartY = dstY * kOne;
    int64_t dstEndY = (dstY + static_cast<int64_t>(dstHeight)) * kOne - kOne;
    const Pexl_ClipRectangle& clip = destination.GetClipRectangle();
    const int64_t x1 = clip.x1 * kOne;
    const int64_t x2 = clip.x2 * kOne;
    const int64_t y1 = clip.y1 * kOne;
    const int64_t y2 = clip.y2 * kOne;
    // The source rectangle is never cut to the source: one that reaches outside it draws nothing.
    if (srcStartX < 0 || srcEndX > (static_cast<int64_t>(source.GetWidth()) - 1) * kOne || srcStartY < 0 ||
        srcEndY > (static_cast<int64_t>(source.GetHeight()) - 1) * kOne) {
        return false;
    }
    if (dstEndX < x1 || dstStartX > x2 || dstEndY < y1 || dstStartY > y2) {
        return false;
    }
    if (mask != nullptr && (srcEndX > (static_cast<int64_t>(mask->GetWidth()) - 1) * kOne ||
                               srcEndY > (static_cast<int64_t>(mask->GetHeight()) - 1) * kOne)) {
        return false;
    }
    CutToClip(srcStartX, srcEndX, dstStartX, dstEndX, clip.x1, clip.x2, x.step);
    CutToClip(srcStartY, srcEndY, dstStartY, dstEndY, clip.y1, clip.y2, y.step);
    setup.srcStartX = static_cast<int32_t>(srcStartX);
    setup.srcStartY = static_cast<int32_t>(srcStartY);
    setup.srcEndX = static_cast<int32_t>(srcEndX);
    setup.srcEndY = static_cast<int32_t>(srcEndY);
    setup.dstStartX = static_cast<int32_t>(dstStartX);
    setup.dstStartY = static_cast<int32_t>(dstStartY);
    setup.dstEndX = static_cast<int32_t>(dstEndX);
    setup.dstEndY = static_cast<int32_t>(dstEndY);
    setup.stepX = x.step;
    setup.stepY = y.step;
    setup.columns = static_cast<int32_t>(((dstEndX - dstStartX) >> 16) + 1);
    setup.rows = static_cast<int32_t>(((dstEndY - dstStartY) >> 16) + 1);
    return setup.rows > 0 && setup.columns > 0;
}

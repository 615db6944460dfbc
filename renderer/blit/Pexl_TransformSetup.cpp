#include "blit/Pexl_TransformSetup.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Trunc.h"

#include <cmath>

namespace {

constexpr float kToFixed = 65536.0f;
constexpr float kFromFixed = 1.0f / 65536.0f;
// The smallest scale drawn is 656/65536: below it the inverse steps grow beyond what a row can walk.
constexpr int32_t kSmallestScale = 656;
// Sizes are kept below this many pixels, so every 16.16 value fits in 32 bits.
constexpr uint32_t kTransformLimit = 32768;

// 32-bit integer arithmetic that wraps instead of overflowing, as the fixed-point values do.
int32_t Add(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t Sub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Mul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

float F(int32_t value)
{
    return static_cast<float>(value);
}

// 65536 / (divisor in 16.16), or 0 when the divisor is 0 (no edge that uses the value then covers a row).
int32_t Reciprocal(int32_t divisor16)
{
    return divisor16 == 0 ? 0 : Pexl_Trunc(kToFixed / (F(divisor16) * kFromFixed));
}

struct Corner {
    int32_t x;
    int32_t y;
    int32_t u;
    int32_t v;
};

struct Slopes {
    // Edges along the source's x axis (corners 0-1 and 2-3).
    int32_t acrossX;
    int32_t acrossU;
    // Edges along the source's y axis (corners 0-2 and 1-3).
    int32_t downX;
    int32_t downV;
};

// The top corner, the two corners of the left chain and the two of the right chain, by the quadrant of the
// angle.
struct Orientation {
    int top;
    int left[2];
    int right[2];
};

constexpr Orientation kOrientations[4] = {
    {0, {2, 3}, {1, 3}}, // sin >= 0, cos >= 0
    {1, {0, 2}, {3, 2}}, // sin < 0, cos >= 0
    {2, {3, 1}, {0, 1}}, // sin >= 0, cos < 0
    {3, {1, 0}, {2, 0}}, // sin < 0, cos < 0
};

// Builds the record of the edge from p to q, advanced to the bottom of p's row and cut at the clip top;
// false when the edge serves no row inside the clip rectangle.
bool MakeTransformEdge(const Corner& p, const Corner& q, int pIndex, int qIndex, const Slopes& slopes,
    const Pexl_ClipRectangle& clip, Pexl_LeftEdge& edge)
{
    const int32_t rowP = p.y >> 16;
    const int32_t rowQ = q.y >> 16;
    if (rowP == rowQ || rowP > clip.y2 || rowQ <= clip.y1) {
        return false;
    }
    // Corners 0 and 1, and 2 and 3, differ in the source's x; 0 and 2, and 1 and 3, in its y.
    const bool across = (pIndex ^ qIndex) == 1;
    edge.xStep = across ? slopes.acrossX : slopes.downX;
    edge.uStep = across ? slopes.acrossU : 0;
    edge.vStep = across ? 0 : slopes.downV;
    const float f = F(0xFFFF - (p.y & 0xFFFF));
    edge.x = Sub(p.x, Pexl_Trunc(F(edge.xStep) * -kFromFixed * f));
    edge.u = Sub(p.u, Pexl_Trunc(F(edge.uStep) * -kFromFixed * f));
    edge.v = Sub(p.v, Pexl_Trunc(F(edge.vStep) * -kFromFixed * f));
    edge.row = rowP;
    if (edge.row < clip.y1) {
        const int32_t n = clip.y1 - edge.row;
        edge.x = Add(edge.x, Mul(n, edge.xStep));
        edge.u = Add(edge.u, Mul(n, edge.uStep));
        edge.v = Add(edge.v, Mul(n, edge.vStep));
        edge.row = clip.y1;
    }
    return true;
}

} // namespace

bool Pexl_PrepareTransformedBlit(const Pexl_Bitmap& destination, uint32_t srcWidth, uint32_t srcHeight, int32_t srcX,
    int32_t srcY, float dstX, float dstY, float angle, uint32_t flags, float scaleX, float scaleY, float pivotX,
    float pivotY, Pexl_TransformSetup& setup)
{
    setup.leftCount = 0;
    setup.rightCount = 0;
    // An empty rectangle has nothing to sample (and the filtered inverse scales would divide by 0).
    if (srcWidth == 0 || srcHeight == 0 || srcWidth >= kTransformLimit || srcHeight >= kTransformLimit) {
        return false;
    }
    if (srcX <= -static_cast<int32_t>(kTransformLimit) || srcY <= -static_cast<int32_t>(kTransformLimit) ||
        srcX + static_cast<int64_t>(srcWidth) >= kTransformLimit ||
        srcY + static_cast<int64_t>(srcHeight) >= kTransformLimit) {
        return false;
    }
    const int32_t scaleX16 = Pexl_Trunc(scaleX * kToFixed);
    const int32_t scaleY16 = Pexl_Trunc(scaleY * kToFixed);
    if (scaleX16 < kSmallestScale || scaleY16 < kSmallestScale) {
        return false;
    }
    // The scaled sides must stay within 16.16 positions.
    const int64_t scaledWidth = static_cast<int64_t>(scaleX16) * srcWidth;
    const int64_t scaledHeight = static_cast<int64_t>(scaleY16) * srcHeight;
    if (scaledWidth >= (int64_t{1} << 31) || scaledHeight >= (int64_t{1} << 31)) {
        return false;
    }
    const int32_t pivotX16 = Pexl_Trunc(pivotX * kToFixed);
    const int32_t pivotY16 = Pexl_Trunc(pivotY * kToFixed);
    const auto sinf = static_cast<float>(std::sin(static_cast<double>(angle)));
    const auto cosf = static_cast<float>(std::cos(static_cast<double>(angle)));
    const int32_t sin16 = Pexl_Trunc(sinf * kToFixed);
    const int32_t cos16 = Pexl_Trunc(cosf * kToFixed);
    setup.filtered = (flags & Pexl_DrawFlags::Filtered) != 0;

    const int32_t cot16 = sin16 == 0 ? 0 : Pexl_Trunc(F(cos16) / (F(sin16) * kFromFixed));
    const int32_t ntan16 = cos16 == 0 ? 0 : Pexl_Trunc(F(-sin16) / (F(cos16) * kFromFixed));

    int32_t invX = Pexl_Trunc(kToFixed / (F(scaleX16) * kFromFixed));
    int32_t invY = Pexl_Trunc(kToFixed / (F(scaleY16) * kFromFixed));
    if (setup.filtered) {
        // The source span ends one pixel early, so the right and lower neighbours stay inside.
        const uint32_t kx = (srcWidth * 65536u - 65536u) / srcWidth;
        const uint32_t ky = (srcHeight * 65536u - 65536u) / srcHeight;
        invX = Pexl_Trunc(static_cast<float>(kx) * kFromFixed * F(invX));
        invY = Pexl_Trunc(static_cast<float>(ky) * kFromFixed * F(invY));
    }
    const int32_t uRow = sin16 == 0 ? 0 : Pexl_Trunc(F(Reciprocal(sin16)) * (F(invX) * kFromFixed));
    const int32_t vRow = cos16 == 0 ? 0 : Pexl_Trunc(F(Reciprocal(cos16)) * (F(invY) * kFromFixed));

    const float wd = static_cast<float>(static_cast<int32_t>(scaledWidth)) * kFromFixed;
    const float hd = static_cast<float>(static_cast<int32_t>(scaledHeight)) * kFromFixed;
    const int32_t wX = Pexl_Trunc(wd * F(cos16));
    const int32_t wY = Pexl_Trunc(wd * F(sin16));
    const int32_t hX = Pexl_Trunc(F(-sin16) * hd);
    const int32_t hY = Pexl_Trunc(hd * F(cos16));

    // Corner 0 lies at the pivot's destination minus the turned and scaled pivot offset.
    const int32_t x0 =
        Sub(Sub(Pexl_Trunc(F(wX) * -kFromFixed * F(pivotX16)), Pexl_Trunc(F(hX) * kFromFixed * F(pivotY16))),
            Pexl_Trunc(dstX * -kToFixed));
    const int32_t y0 =
        Sub(Sub(Pexl_Trunc(F(wY) * -kFromFixed * F(pivotX16)), Pexl_Trunc(F(hY) * kFromFixed * F(pivotY16))),
            Pexl_Trunc(dstY * -kToFixed));
    const int32_t u0 = srcX * 65536;
    const int32_t v0 = srcY * 65536;
    const int32_t farInset = setup.filtered ? 65537 : 1;
    const int32_t uEnd = (srcX + static_cast<int32_t>(srcWidth)) * 65536 - farInset;
    const int32_t vEnd = (srcY + static_cast<int32_t>(srcHeight)) * 65536 - farInset;
    Corner corners[4];
    corners[0] = {x0, y0, u0, v0};
    corners[1] = {Add(x0, wX), Add(y0, wY), uEnd, v0};
    corners[2] = {Add(x0, hX), Add(y0, hY), u0, vEnd};
    corners[3] = {Add(corners[1].x, hX), Add(corners[1].y, hY), uEnd, vEnd};

    const Orientation& orientation = kOrientations[(sin16 < 0 ? 1 : 0) + (cos16 < 0 ? 2 : 0)];
    const Pexl_ClipRectangle& clip = destination.GetClipRectangle();
    const int bottom = orientation.left[1];
    setup.endRow = corners[bottom].y >> 16;
    if (setup.endRow < clip.y1) {
        return false;
    }
    if (setup.endRow > clip.y2 + 1) {
        setup.endRow = clip.y2 + 1;
    }
    setup.uStepX = Pexl_Trunc(F(invX) * kFromFixed * F(cos16));
    setup.vStepX = Pexl_Trunc(F(invY) * kFromFixed * F(-sin16));

    const Slopes slopes{cot16, uRow, ntan16, vRow};
    int from = orientation.top;
    for (const int to : orientation.left) {
        Pexl_LeftEdge& edge = setup.left[setup.leftCount];
        if (MakeTransformEdge(corners[from], corners[to], from, to, slopes, clip, edge)) {
            ++setup.leftCount;
        }
        from = to;
    }
    from = orientation.top;
    for (const int to : orientation.right) {
        Pexl_LeftEdge edge;
        if (MakeTransformEdge(corners[from], corners[to], from, to, slopes, clip, edge)) {
            setup.right[setup.rightCount++] = {edge.row, edge.xStep, edge.x};
        }
        from = to;
    }
    return setup.leftCount > 0 && setup.rightCount > 0;
}

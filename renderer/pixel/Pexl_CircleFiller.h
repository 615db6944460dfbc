#pragma once

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Trunc.h"
#include "tables/Pexl_LookupTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Filled circles, one algorithm for every pixel family: a dot spread over 2 x 2 pixels for radii up to
// one, otherwise a disc whose depth inside the rim is evaluated by forward differences in 16.16 fixed
// point, with the interior of each row filled as a run. TRules supply
//   using Pixel; using Cursor;  static Pixel FromNative(uint32_t color);
//   static Pixel CoverageBlend(Pixel, Pixel value, uint32_t weight);  partial coverage, weight 0..255
//   static Pixel CoverageFull(Pixel, Pixel value);     full coverage of an antialiased edge or dot
//   static constexpr bool kStrictDotNeighbours;        whether the dot's right and lower neighbours must
//                                                      lie strictly before the clip rectangle's right and
//                                                      bottom bound (true) or may lie on it (false)
// Plain (not antialiased) pixels are stored with Cursor::Store. Include from renderer sources only, so the
// float set-up is compiled without contraction.
template <class TRules>
class Pexl_CircleFiller {
public:
    using Pixel = typename TRules::Pixel;
    using Cursor = typename TRules::Cursor;

    // Only the antialiased and soft flags matter.
    static void Fill(Pexl_Bitmap& bitmap, float centreX, float centreY, float radius, uint32_t color,
        uint32_t flags)
    {
        const Pixel value = TRules::FromNative(color);
        if (radius <= 1.0f) {
            Dot(bitmap, centreX, centreY, value, flags);
        } else {
            Disc(bitmap, centreX, centreY, radius, value, flags);
        }
    }

private:
    static int32_t Signed(uint32_t value) { return static_cast<int32_t>(value); }

    static void Dot(Pexl_Bitmap& bitmap, float centreX, float centreY, Pixel value, uint32_t flags)
    {
        const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
        const int32_t x = Pexl_Trunc(centreX);
        const int32_t y = Pexl_Trunc(centreY);
        if (x < clip.x1 || y < clip.y1 || x > clip.x2 || y > clip.y2) {
            return;
        }
        const Cursor pixel = Cursor::At(bitmap, x, y);
        if ((flags & Pexl_DrawFlags::Antialiased) == 0) {
            pixel.Store(value);
            return;
        }
        const uint32_t fx = static_cast<uint32_t>(Pexl_Trunc(centreX * 65536.0f) >> 8) & 0xFF;
        const uint32_t fy = static_cast<uint32_t>(Pexl_Trunc(centreY * 65536.0f) >> 8) & 0xFF;
        const int64_t nextX = static_cast<int64_t>(x) + 1;
        const int64_t nextY = static_cast<int64_t>(y) + 1;
        const bool rightInside = TRules::kStrictDotNeighbours ? nextX < clip.x2 : nextX <= clip.x2;
        const bool belowInside = TRules::kStrictDotNeighbours ? nextY < clip.y2 : nextY <= clip.y2;
        const uint8_t* gamma = Pexl_LookupTables::Gamma();
        const uint32_t stride = bitmap.GetStride();
        if (fx == 0 && fy == 0) {
            Full(pixel, value);
        } else if (fy == 0) {
            Blend(pixel, value, gamma[255 - fx]);
            if (rightInside) {
                Blend(pixel.Right(1), value, gamma[fx]);
            }
        } else if (fx == 0) {
            Blend(pixel, value, gamma[255 - fy]);
            if (belowInside) {
                Blend(pixel.Down(stride), value, gamma[fy]);
            }
        } else {
            Blend(pixel, value, gamma[((255 - fx) * (255 - fy)) >> 8]);
            if (!rightInside) {
                return;
            }
            Blend(pixel.Right(1), value, gamma[(fx * (255 - fy)) >> 8]);
            if (!belowInside) {
                return;
            }
            Blend(pixel.Right(1).Down(stride), value, gamma[(fx * fy) >> 8]);
            Blend(pixel.Down(stride), value, gamma[(fy * (255 - fx)) >> 8]);
        }
    }

    static void Disc(Pexl_Bitmap& bitmap, float centreX, float centreY, float radius, Pixel value, uint32_t flags)
    {
        // Antialiased rims grow the disc by a quarter pixel; a soft rim needs a radius of 6 to be wider.
        if ((flags & Pexl_DrawFlags::Soft) != 0) {
            if (radius < 6.0f) {
                flags &= ~Pexl_DrawFlags::Soft;
                radius += 0.25f;
            } else {
                radius += 0.5f;
            }
        } else if ((flags & Pexl_DrawFlags::Antialiased) != 0) {
            radius += 0.25f;
        } else {
            radius = std::max(1.5f, radius + 0.5f);
        }
        const bool antialiased = (flags & Pexl_DrawFlags::Antialiased) != 0;
        const bool soft = antialiased && (flags & Pexl_DrawFlags::Soft) != 0;

        // The box of 2n + 1 pixels square around the centre, cut to the clip rectangle.
        // S(x, y) = 65536 * (r^2 - d^2) / (2r) at the pixel's integer coordinates, d its distance from
        // the centre: about 65536 times the pixel's depth inside the rim. It is the sum of a column term,
        // which also carries -r / 2, and a row term; along an axis a term changes by a first difference
        // that grows by the second difference.
        const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
        const int64_t box = 2 * static_cast<int64_t>(Pexl_Trunc(std::ceil(radius))) + 1;
        const float inverse = -(1.0f / (radius + radius));
        uint32_t second = 2u * static_cast<uint32_t>(Pexl_Trunc(inverse * 65536.0f));
        Axis columns = SetUpAxis(centreX - radius, box, clip.x1, clip.x2, inverse, second);
        Axis rows = SetUpAxis(centreY - radius, box, clip.y1, clip.y2, inverse, second);
        if (columns.length <= 0 || rows.length <= 0) {
            return;
        }
        columns.term.value += static_cast<uint32_t>(-(Pexl_Trunc(radius * 65536.0f) / 2));
        if (soft) {
            // The ramp from full to empty spans two pixels.
            columns.term.Halve();
            rows.term.Halve();
            second = static_cast<uint32_t>(Pexl_Trunc(inverse * 65536.0f));
        }

        const int32_t width = static_cast<int32_t>(columns.length);
        const int32_t leftSkip = static_cast<int32_t>(columns.skip);
        const uint32_t stride = bitmap.GetStride();
        Cursor rowCursor = Cursor::At(bitmap, static_cast<int32_t>(columns.start), static_cast<int32_t>(rows.start));
        for (int64_t row = 0; row < rows.length; ++row) {
            Difference depth{rows.term.value + columns.term.value, columns.term.step};
            Cursor pixel = rowCursor;
            bool pastRun = false;
            int32_t column = 0;
            while (column < width) {
                const int32_t s = Signed(depth.value);
                const bool full = antialiased ? s >= 0x10000 : s > 0x8000;
                if (full) {
                    // Up to three pixels before the mirrored position the row is inside: one run.
                    const int32_t run = width - leftSkip - 3 - 2 * column;
                    if (run > 1) {
                        if (antialiased) {
                            pixel.Apply(run, [value](Pixel d) { return TRules::CoverageFull(d, value); });
                        } else {
                            pixel.Fill(run, value);
                        }
                        pixel = pixel.Right(run);
                        depth.Advance(run, second);
                        column += run;
                        pastRun = true;
                        continue;
                    }
                    Put(pixel, value, antialiased);
                } else if (antialiased) {
                    if (s > 0) {
                        Blend(pixel, value, static_cast<uint32_t>(s) >> 8);
                    } else if (pastRun) {
                        break;
                    }
                }
                depth.Advance(1, second);
                pixel.Next();
                ++column;
            }
            rows.term.Advance(1, second);
            rowCursor = rowCursor.Down(stride);
        }
    }

    // A quadratic sampled at whole pixels: its value and its first difference, in 16.16.
    struct Difference {
        uint32_t value;
        uint32_t step;

        // Moves n pixels on in closed form; the sums wrap in unsigned 32-bit words.
        void Advance(int64_t n, uint32_t second)
        {
            value += static_cast<uint32_t>(n) * step + static_cast<uint32_t>(n * (n - 1) / 2) * second;
            step += static_cast<uint32_t>(n) * second;
        }

        void Halve()
        {
            value = static_cast<uint32_t>(Signed(value) >> 1);
            step = static_cast<uint32_t>(Signed(step) >> 1);
        }
    };

    // One axis of the disc's box: where its visible part starts, how long it is, how much the clip cut off
    // at the low side, and the axis's term of S at the first visible pixel.
    struct Axis {
        int64_t start;
        int64_t length;
        int64_t skip;
        Difference term;
    };

    static Axis SetUpAxis(float origin, int64_t box, int32_t low, int32_t high, float inverse, uint32_t second)
    {
        Axis axis{Pexl_Trunc(origin), box, 0, {}};
        if (axis.start < low) {
            axis.skip = low - axis.start;
            axis.start = low;
            axis.length -= axis.skip;
        }
        if (axis.start + axis.length > high) {
            axis.length = high - axis.start + 1;
        }
        // Half the fraction of the box origin (negative for a negative origin) seeds the differences.
        const float half = (origin - std::trunc(origin)) * 0.5f;
        axis.term.value = 2u * static_cast<uint32_t>(Pexl_Trunc((2.0f * ((half * half) * inverse) - half) * 65536.0f));
        axis.term.step = static_cast<uint32_t>(Pexl_Trunc(((1.0f - 4.0f * half) * inverse + 1.0f) * 65536.0f));
        if (axis.skip > 0) {
            axis.term.Advance(axis.skip, second);
        }
        return axis;
    }

    static void Put(const Cursor& pixel, Pixel value, bool antialiased)
    {
        if (antialiased) {
            Full(pixel, value);
        } else {
            pixel.Store(value);
        }
    }

    static void Blend(const Cursor& pixel, Pixel value, uint32_t weight)
    {
        pixel.Store(TRules::CoverageBlend(pixel.Load(), value, weight));
    }

    static void Full(const Cursor& pixel, Pixel value)
    {
        pixel.Store(TRules::CoverageFull(pixel.Load(), value));
    }
};

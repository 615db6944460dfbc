#pragma once

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "core/Pexl_Trunc.h"
#include "geometry/Pexl_PolygonScan.h"
#include "paint/Pexl_Texture.h"

#include <cstdint>
#include <cstring>

// The texture-mapping record of a screen (attribute 31): nine values, 16.16 for the affine kinds, the
// bits of floats for the perspective kind. u = s0 + s1 x + s2 y and v = s3 + s4 x + s5 y, divided by
// w = s6 + s7 x + s8 y for the perspective kind.
struct Pexl_TextureMapping {
    static constexpr uint32_t kValues = 9;
    static constexpr uint32_t kAffine = 1;
    static constexpr uint32_t kPerspective = 2;
    static constexpr uint32_t kExplicit = 5;

    // Computes the record of the drawing state's mapping kind into `values`; false for a kind that has
    // none. perspective tells which of the two forms the record holds.
    static bool Compute(const Pexl_Bitmap& target, const Pexl_AttributeSet& attributes, uint32_t textureWidth,
        uint32_t textureHeight, int32_t* values, bool& perspective);
};

// Fill modes of textured polygons (attribute 20).
struct Pexl_TextureMode {
    static constexpr uint32_t Copy = 0;
    static constexpr uint32_t Add = 2;
    static constexpr uint32_t Tint = 3;
};

// The textured polygon of every pixel family over its rules (Cursor, Pixel, CoverageBlend(pixel, colour,
// 8-bit coverage), AddSaturated(pixel, texel), kPixelType, and TextureBlend(pixel, colour, 8-bit weight)
// where a family blends texels otherwise than coverage): the polygon's spans as the plain filler finds
// them, each pixel from the texel the mapping gives. Copy and Add need a texture of the destination's own
// pixel type, Tint an A8 texture whose levels tint the colour of the drawing state; a family of bit texels
// adds TexelRowBits(widthLog2) and LoadTexel(base, bit number). Include from renderer sources only.
template <class R>
class Pexl_TexturedPolygon {
public:
    using Pixel = typename R::Pixel;
    using Cursor = typename R::Cursor;

    static void Fill(const Pexl_Bitmap& bitmap, const float* points, uint32_t count, uint32_t stride)
    {
        const Pexl_Bitmap* target = const_cast<Pexl_Bitmap&>(bitmap).GetDrawTarget();
        Pexl_Screen* screen = bitmap.GetOwner();
        if (screen == nullptr || target == nullptr) {
            return;
        }
        Pexl_AttributeSet& attributes = screen->GetAttributes();
        const auto* texture = static_cast<const Pexl_Texture*>(attributes.Cell(Pexl_AttributeSet::Texture)->Pointer());
        if (texture == nullptr) {
            return;
        }
        const Pexl_Bitmap* level = texture->GetLevel(0);
        if (level == nullptr || level->GetPixels() == nullptr) {
            return;
        }
        const uint32_t mode = attributes.Cell(Pexl_AttributeSet::TextureCombine)->Int();
        if (mode == Pexl_TextureMode::Tint ? level->GetPixelType() != Pexl_PixelType::A8
                                           : level->GetPixelType() != R::kPixelType) {
            return;
        }
        auto* values = static_cast<int32_t*>(attributes.Cell(Pexl_AttributeSet::TextureSteps)->Pointer());
        if (values == nullptr) {
            return;
        }
        const uint32_t kind = attributes.Cell(Pexl_AttributeSet::TextureMapping)->Int();
        const bool perspective = kind == Pexl_TextureMapping::kPerspective;
        if (attributes.Cell(Pexl_AttributeSet::TextureStateValid)->Byte() == 0) {
            bool computed = false;
            if (!Pexl_TextureMapping::Compute(*target, attributes, level->GetWidth(), level->GetHeight(), values,
                    computed)) {
                return;
            }
            attributes.SetByte(Pexl_AttributeSet::TextureStateValid, 1);
        } else if (kind != Pexl_TextureMapping::kAffine && kind != Pexl_TextureMapping::kExplicit && !perspective) {
            return;
        }
        const bool alphaOn = attributes.Cell(Pexl_AttributeSet::AlphaEnabled)->Byte() != 0;
        const uint32_t alpha = attributes.Cell(Pexl_AttributeSet::Alpha)->Byte();
        const Pixel color = R::FromNative(attributes.Cell(Pexl_AttributeSet::Color)->Int());
        Texels texels{level->GetPixels(), texture->GetWidthLog2(), texture->GetWidthMask(), texture->GetHeightMask()};
        switch (mode) {
        case Pexl_TextureMode::Copy:
            if (alphaOn) {
                Walk(bitmap, points, count, stride, values, perspective, texels,
                    [alpha](Pixel pixel, const uint8_t* base, uint32_t index) {
                        return Blend(pixel, Texel32(base, index), alpha);
                    });
            } else {
                Walk(bitmap, points, count, stride, values, perspective, texels,
                    [](Pixel, const uint8_t* base, uint32_t index) { return Texel32(base, index); });
            }
            break;
        case Pexl_TextureMode::Add:
            Walk(bitmap, points, count, stride, values, perspective, texels,
                [](Pixel pixel, const uint8_t* base, uint32_t index) {
                    return R::AddSaturated(pixel, Texel32(base, index));
                });
            break;
        case Pexl_TextureMode::Tint:
            if (alphaOn) {
                Walk(bitmap, points, count, stride, values, perspective, texels,
                    [color, alpha](Pixel pixel, const uint8_t* base, uint32_t index) {
                        const uint32_t p = base[index] * alpha;
                        return p < 256 ? pixel : Blend(pixel, color, (p >> 8) & 0xFF);
                    });
            } else {
                Walk(bitmap, points, count, stride, values, perspective, texels,
                    [color](Pixel pixel, const uint8_t* base, uint32_t index) {
                        const uint32_t t = base[index];
                        return t == 0 ? pixel : Blend(pixel, color, t);
                    });
            }
            break;
        default:
            break;
        }
    }

private:
    static Pixel Blend(Pixel pixel, Pixel color, uint32_t weight)
    {
        if constexpr (requires { R::TextureBlend(pixel, color, weight); }) {
            return R::TextureBlend(pixel, color, weight);
        } else {
            return R::CoverageBlend(pixel, color, weight);
        }
    }

    struct Texels {
        const uint8_t* base;
        uint32_t shift;
        uint32_t columnMask;
        uint32_t rowMask;

        uint32_t Index(int32_t u, int32_t v) const
        {
            // A family whose texels are bits (TexelRowBits, LoadTexel) numbers them in bits of rows that
            // take whole bytes.
            if constexpr (requires { R::TexelRowBits(shift); }) {
                return (static_cast<uint32_t>(v >> 16) & rowMask) * R::TexelRowBits(shift) +
                    (static_cast<uint32_t>(u >> 16) & columnMask);
            } else {
                return ((static_cast<uint32_t>(v >> 16) & rowMask) << shift) + (static_cast<uint32_t>(u >> 16) & columnMask);
            }
        }
    };

    static Pixel Texel32(const uint8_t* base, uint32_t index)
    {
        if constexpr (requires { R::LoadTexel(base, index); }) {
            return R::LoadTexel(base, index);
        } else {
            Pixel texel;
            std::memcpy(&texel, base + static_cast<size_t>(index) * sizeof(Pixel), sizeof texel);
            return texel;
        }
    }

    static float AsFloat(int32_t bits)
    {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // u and v (16.16) of the perspective mapping at column x of the row whose interpolants are given.
    static void Divide(float uw, float vw, float w, int32_t& u, int32_t& v)
    {
        if (w == 0.0f) {
            u = 0;
            v = 0;
            return;
        }
        u = Pexl_Trunc(uw / w * 65536.0f);
        v = Pexl_Trunc(vw / w * 65536.0f);
    }

    template <class TTexel>
    static void Walk(const Pexl_Bitmap& bitmap, const float* points, uint32_t count, uint32_t stride,
        const int32_t* s, bool perspective, const Texels& texels, TTexel texel)
    {
        const auto write = [&](Cursor cursor, int32_t u, int32_t v) {
            cursor.Store(texel(cursor.Load(), texels.base, texels.Index(u, v)));
        };
        if (!perspective) {
            Pexl_PolygonScan::Walk(points, count, stride, bitmap.GetClipRectangle(),
                [&](int32_t row, int32_t first, int32_t last) {
                    int32_t u = s[0] + s[1] * first + s[2] * row;
                    int32_t v = s[3] + s[4] * first + s[5] * row;
                    Cursor cursor = Cursor::At(bitmap, first, row);
                    for (int32_t x = first; x <= last; ++x, cursor.Next()) {
                        write(cursor, u, v);
                        u += s[1];
                        v += s[4];
                    }
                });
            return;
        }
        float f[Pexl_TextureMapping::kValues];
        for (uint32_t i = 0; i < Pexl_TextureMapping::kValues; ++i) {
            f[i] = AsFloat(s[i]);
        }
        Pexl_PolygonScan::Walk(points, count, stride, bitmap.GetClipRectangle(),
            [&](int32_t row, int32_t first, int32_t last) {
                const float y = static_cast<float>(row);
                const float uwRow = f[0] + f[2] * y;
                const float vwRow = f[3] + f[5] * y;
                const float wRow = f[6] + f[8] * y;
                Cursor cursor = Cursor::At(bitmap, first, row);
                int32_t x = first;
                int32_t u0 = 0;
                int32_t v0 = 0;
                Divide(uwRow + f[1] * x, vwRow + f[4] * x, wRow + f[7] * x, u0, v0);
                // Groups of 8 pixels: exact at both ends, linear in between.
                while (x <= last) {
                    const int32_t group = last - x + 1 < 8 ? last - x + 1 : 8;
                    const float xe = static_cast<float>(x + group);
                    int32_t u1 = 0;
                    int32_t v1 = 0;
                    Divide(uwRow + f[1] * xe, vwRow + f[4] * xe, wRow + f[7] * xe, u1, v1);
                    if (!(wRow + f[7] * static_cast<float>(x) > 0.0f) || !(wRow + f[7] * xe > 0.0f)) {
                        // The plane passes behind the eye within this group: pixels without a positive
                        // denominator have no texel and are left alone, the others are divided each.
                        for (int32_t i = 0; i < group; ++i, cursor.Next()) {
                            const float xi = static_cast<float>(x + i);
                            const float w = wRow + f[7] * xi;
                            if (w > 0.0f) {
                                int32_t u = 0;
                                int32_t v = 0;
                                Divide(uwRow + f[1] * xi, vwRow + f[4] * xi, w, u, v);
                                write(cursor, u, v);
                            }
                        }
                        x += group;
                        u0 = u1;
                        v0 = v1;
                        continue;
                    }
                    // A denominator just above 0 gives coordinates at the ends of the range: the difference
                    // is formed in 64 bits.
                    const int32_t du = static_cast<int32_t>((static_cast<int64_t>(u1) - u0) / group);
                    const int32_t dv = static_cast<int32_t>((static_cast<int64_t>(v1) - v0) / group);
                    int32_t u = u0;
                    int32_t v = v0;
                    for (int32_t i = 0; i < group; ++i, cursor.Next()) {
                        write(cursor, u, v);
                        u += du;
                        v += dv;
                    }
                    x += group;
                    u0 = u1;
                    v0 = v1;
                }
            });
    }
};

/*
 * Turns the texture origin and two edge vectors of the drawing state into the nine coefficients
 * that give each polygon pixel its texel. Pexl_TexturedPolygon::Fill calls Compute only while the
 * state's valid byte is 0 and then sets it, so later polygons reuse the record. One int32_t array
 * serves both forms, fixed point or float bits.
 */
#include "pixel/Pexl_TexturedPolygon.h"

#include "core/Pexl_Trunc.h"

#include <cstring>

namespace {

int32_t Fixed(float value)
{
    return Pexl_Trunc(value * 65536.0f);
}

int32_t Bits(float value)
{
    int32_t bits;
    // Copies the bit pattern, not the number, so the walk's AsFloat gets the same float back.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct Vector3 {
    float x;
    float y;
    float z;
};

Vector3 ReadVector(const Pexl_AttributeSet& attributes, uint32_t first)
{
    return {attributes.Cell(first)->Float(), attributes.Cell(first + 1)->Float(), attributes.Cell(first + 2)->Float()};
}

} // namespace

bool Pexl_TextureMapping::Compute(const Pexl_Bitmap& target, const Pexl_AttributeSet& attributes,
    uint32_t textureWidth, uint32_t textureHeight, int32_t* values, bool& perspective)
{
    const uint32_t kind = attributes.Cell(Pexl_AttributeSet::TextureMapping)->Int();
    const Vector3 p = ReadVector(attributes, Pexl_AttributeSet::TextureOriginX);
    const Vector3 u = ReadVector(attributes, Pexl_AttributeSet::TextureOriginX + 3);
    const Vector3 v = ReadVector(attributes, Pexl_AttributeSet::TextureOriginX + 6);
    const float wt = static_cast<float>(textureWidth);
    const float ht = static_cast<float>(textureHeight);
    perspective = false;
    switch (kind) {
    case kAffine: {
        const float det = u.x * v.y - v.x * u.y;
        float a = 1.0f;
        float b = 1.0f;
        // Parallel or zero edges have no inverse; the factors then stay 1 and nothing is divided
        // by 0.
        if (det != 0.0f) {
            a = wt / det;
            b = ht / det;
        }
        // The 2x2 inverse in texels: u = (128, 0), v = (0, 64) and a 64 x 64 texture give det
        // 8192, a = 1/128 and dudx = 0.5, stored as 32768.
        const int32_t dudx = Fixed(v.y * a);
        const int32_t dudy = Fixed(-v.x * a);
        const int32_t dvdx = Fixed(-u.y * b);
        const int32_t dvdy = Fixed(u.x * b);
        // The half pixel samples at pixel centres: with that step and origin x 10, values[0] is
        // -4.75 texels and column 10 gets 0.25.
        const int32_t px = Fixed(p.x - 0.5f);
        const int32_t py = Fixed(-(p.y - 0.5f));
        const auto product = [](int32_t step, int32_t offset) {
            return Pexl_Trunc(static_cast<float>(step) * static_cast<float>(-offset) / 65536.0f);
        };
        values[0] = product(dudx, px) - product(dudy, py);
        values[1] = dudx;
        values[2] = dudy;
        values[3] = product(dvdx, px) - product(dvdy, py);
        values[4] = dvdx;
        values[5] = dvdy;
        values[6] = 0;
        values[7] = 0;
        values[8] = 0;
        return true;
    }
    case kPerspective: {
        const float* projection = target.GetProjection();
        const float kx = projection[0];
        const float ky = projection[4];
        const float n = projection[8];
        const float cx = target.GetCamera().centreX;
        const float cy = target.GetCamera().centreY;
        const Vector3 up{kx * u.x, ky * u.y, n * u.z};
        const Vector3 vp{kx * v.x, ky * v.y, n * v.z};
        const Vector3 pp{kx * p.x, ky * p.y, n * p.z};
        // Cross products of the scaled vectors: v x p for u, p x u for v, u x v for the
        // denominator. s0, s3 and s6 also take off the camera centre times the steps, so the walk
        // can insert plain columns and rows.
        const float s7 = vp.z * up.y - vp.y * up.z;
        const float s8 = vp.x * up.z - vp.z * up.x;
        const float s2 = wt * (vp.z * pp.x - vp.x * pp.z);
        const float s1 = wt * (vp.y * pp.z - vp.z * pp.y);
        const float s4 = ht * (up.z * pp.y - up.y * pp.z);
        const float s5 = ht * (up.x * pp.z - up.z * pp.x);
        const float s0 = wt * (vp.x * pp.y - vp.y * pp.x - cx * (vp.y * pp.z - vp.z * pp.y) - cy * (vp.z * pp.x - vp.x * pp.z));
        const float s3 = ht * (up.y * pp.x - up.x * pp.y - cx * (up.z * pp.y - up.y * pp.z) - cy * (up.x * pp.z - up.z * pp.x));
        const float s6 = vp.y * up.x - vp.x * up.y - cx * s7 - cy * s8;
        const float all[kValues] = {s0, s1, s2, s3, s4, s5, s6, s7, s8};
        for (uint32_t i = 0; i < kValues; ++i) {
            values[i] = Bits(all[i]);
        }
        perspective = true;
        return true;
    }
    case kExplicit:
        // The cells already hold the coefficients; z components and texture size play no part.
        values[0] = Fixed(p.x);
        values[3] = Fixed(p.y);
        values[1] = Fixed(u.x);
        values[4] = Fixed(v.x);
        values[2] = Fixed(u.y);
        values[5] = Fixed(v.y);
        values[6] = 0;
        values[7] = 0;
        values[8] = 0;
        return true;
    default:
        // The record is untouched, and Fill draws nothing and leaves the valid byte 0.
        return false;
    }
}

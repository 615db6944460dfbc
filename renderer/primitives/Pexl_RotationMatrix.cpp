/*
 * Builds one rotation matrix from three angles by forming a matrix per axis and multiplying them
 * in two steps through a file-local 3 x 3 product.
 */
#include "primitives/Pexl_RotationMatrix.h"

#include <cmath>

namespace {

// out = left x right, 3 x 3 row by row.
void Multiply(const float* left, const float* right, float* out)
{
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            out[row * 3 + column] = left[row * 3] * right[column] + left[row * 3 + 1] * right[3 + column] +
                left[row * 3 + 2] * right[6 + column];
        }
    }
}

} // namespace

void Pexl_RotationMatrix(float* out, float a, float b, float c)
{
    const float ca = std::cos(a);
    const float sa = std::sin(a);
    const float cb = std::cos(b);
    const float sb = std::sin(b);
    const float cc = std::cos(c);
    const float sc = std::sin(c);
    const float rx[9] = {1.0f, 0.0f, 0.0f, 0.0f, ca, -sa, 0.0f, sa, ca};
    const float ry[9] = {cb, 0.0f, -sb, 0.0f, 1.0f, 0.0f, sb, 0.0f, cb};
    const float rz[9] = {cc, -sc, 0.0f, sc, cc, 0.0f, 0.0f, 0.0f, 1.0f};
    float rxy[9];
    // Multiply writes out while it still reads its inputs, so out must not overlap either factor;
    // the intermediate product therefore has its own array.
    Multiply(rx, ry, rxy);
    Multiply(rxy, rz, out);
}

#pragma once

// The 3 x 3 rotation (row by row into out) from three angles in radians: rotations about x by a, about y
// by b and about z by c, multiplied in that order, so that a point p becomes Rx(a) Ry(b) Rz(c) p. Each
// factor has cos and -sin in the first row it affects and sin and cos in the second.
void Pexl_RotationMatrix(float* out, float a, float b, float c);

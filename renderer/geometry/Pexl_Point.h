#pragma once

// Points of the renderer's geometry: pixel positions in 2-D, camera-space or projected positions in 3-D.
// Both are plain float records, so arrays of them are the float arrays the drawing operations take.
struct Pexl_Point2 {
    float x;
    float y;
};

struct Pexl_Point3 {
    float x;
    float y;
    float z;
};

// The factor from the degrees of the drawing calls' angles to radians.
inline constexpr float Pexl_DegreesToRadians = 0.017453292f;

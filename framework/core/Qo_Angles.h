#ifndef QO_ANGLES_H
#define QO_ANGLES_H

// The angle constants of the round controls and the drawing back ends, in
// the float precision they compute with.
inline constexpr float QO_PI = 3.1415927f;
inline constexpr float QO_RADIANS_PER_DEGREE = 0.017453292f;

#endif // QO_ANGLES_H

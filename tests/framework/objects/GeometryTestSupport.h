/*
 * Gives layout tests an object's position and size as text and as a comparison.
 */
#pragma once

// An object's requested geometry in one line, for layout tests.

#include <string>

#include "CGUIObject.h"

struct Geometry
{
    float x, y, w, h;
};

inline std::string Describe(const CGUIObject& object)
{
    return "(" + std::to_string(object.GetXPos()) + ", " + std::to_string(object.GetYPos()) + ", " +
           std::to_string(object.GetWidth()) + " x " + std::to_string(object.GetHeight()) + ")";
}

// Compares the floats exactly; Describe prints six decimals, so two geometries can look alike
// there and still be unequal.
inline bool Equals(const CGUIObject& object, const Geometry& g)
{
    return object.GetXPos() == g.x && object.GetYPos() == g.y && object.GetWidth() == g.w && object.GetHeight() == g.h;
}

#ifndef STDRES_GLYPHS_H
#define STDRES_GLYPHS_H

// The pictograms the icon theme has no icon for: each draws itself into a
// square of 16 by 16 units in one colour, lighter parts in the same colour
// with less opacity.

#include "Painter.h"

#include <string>

namespace stdres
{

using GlyphDraw_t = void (*)(cairo_t* pCr, const Colour_t& colour);

// The pictogram of the name; null for none.
GlyphDraw_t FindGlyph(const std::string& name);

// Draws the pictogram scaled into the square.
void DrawGlyph(cairo_t* pCr, GlyphDraw_t draw, double dX, double dY, double dSize, const Colour_t& colour);

} // namespace stdres

#endif

/*
 * Overrides glyph drawing to append each glyph's position, size, format and pixels to a list in
 * drawing order, without calling the base class.
 */
#ifndef GLYPHCOLLECTOR_H
#define GLYPHCOLLECTOR_H

#include "CGUIImageData.h"
#include "RecordingGfxWrap.h"

#include <vector>

// Keeps every glyph image the font back end hands over, with its position.
class GlyphCollector : public RecordingGfxWrap
{
public:
    struct Drawn
    {
        float x;
        float y;
        unsigned width;
        unsigned height;
        unsigned format;
        std::vector<unsigned char> pixels;
    };

    void DrawGlyph(const CGUIImageData& glyph, const float& fX, const float& fY) override
    {
        Drawn drawn{fX, fY, glyph.GetWidth(), glyph.GetHeight(), glyph.GetFormat(), {}};
        // Copies one byte per pixel, so 8 by 12 gives 96; the entry stays valid after the glyph's
        // own buffer is gone.
        drawn.pixels.assign(glyph.GetData(), glyph.GetData() + glyph.GetWidth() * glyph.GetHeight());
        glyphs.push_back(drawn);
    }

    std::vector<Drawn> glyphs;
};

#endif

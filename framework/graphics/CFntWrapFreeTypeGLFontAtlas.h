#ifndef CFNTWRAPFREETYPEGLFONTATLAS_H
#define CFNTWRAPFREETYPEGLFONTATLAS_H

#include "CFntWrapGLFontAtlas.h"

// The glyph atlas of one font rendered by FreeType: its own face of the
// font's file, set to the font's size (one point is one pixel).
class CFntWrapFreeTypeGLFontAtlas : public CFntWrapGLFontAtlas
{
public:
    CFntWrapFreeTypeGLFontAtlas(const FontResource_t& id, const unsigned& uiRows, FT_Library library);
    // Releases the face.
    ~CFntWrapFreeTypeGLFontAtlas() override;

    // Opens the face, writes its style into the resource manager, takes the
    // metrics and makes the first texture. Without a face (the file cannot
    // be opened) the atlas stays empty; a face without any charmap throws
    // CGUIException after a log line.
    void Init();

    FT_Face GetFace() override { return m_Face; }
    // A glyph that cannot be rendered gets an entry without pixels, so it is
    // logged once and never tried again.
    GlyphEntry AddChar(const unsigned& uiCode) override;

private:
    FT_Library m_Library;
    FT_Face m_Face;
};

#endif

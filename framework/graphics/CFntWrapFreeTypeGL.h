#ifndef CFNTWRAPFREETYPEGL_H
#define CFNTWRAPFREETYPEGL_H

#include "CFntWrapFreeType.h"

#include <memory>
#include <vector>

class CFntWrapGLFontAtlas;

// The editor's font back end: the font table, face sharing rules and face
// requester of the FreeType back end, with metrics, character metrics and
// layout taken from a glyph atlas per font ID (each with its own face at the
// font's size). A line of text becomes one buffer of textured triangles,
// drawn with one call through the OpenGL graphics back end.
class CFntWrapFreeTypeGL : public CFntWrapFreeType
{
public:
    // False when the registry already holds a font back end; otherwise makes
    // and registers one.
    static bool CreateInstance(const unsigned& uiCacheSize, const unsigned& uiMaxFaces, const unsigned& uiMaxSizes);
    ~CFntWrapFreeTypeGL() override;

    void GetCharMetrics(char character, float afSize[2]) override;
    int GetFontAscent() override;
    int GetFontDescent() override;
    int GetFontLineGap() override;
    // Makes the ID's atlas; the cache size serves as its initial rows.
    void LoadFont(const FontResource_t& id) override;
    void UnloadFont(const FontResource_t& id) override;
    bool SetFontCount(unsigned uiCount) override;
    void RenderText(const Qo_String& text, const int& iMeasureOnly, const float& fX, const float& fY,
                    float& fWidth, float& fHeight, float fMaxWidth, unsigned& uiFitCount) override;

    // The atlas of a font ID; null when it has none.
    CFntWrapGLFontAtlas* GetAtlas(const FontResource_t& id) const;

private:
    CFntWrapFreeTypeGL(const unsigned& uiCacheSize, const unsigned& uiMaxFaces, const unsigned& uiMaxSizes);

    // The current font's atlas when it has a face; null otherwise.
    CFntWrapGLFontAtlas* CurrentAtlas() const;

    std::vector<std::unique_ptr<CFntWrapGLFontAtlas>> m_Atlases;
};

#endif

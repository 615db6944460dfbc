#ifndef CFNTWRAPGLFONTATLAS_H
#define CFNTWRAPGLFONTATLAS_H

#include "CFntWrap.h"
#include "Qo_Types.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

// The glyphs of one font in one OpenGL texture: each glyph is rendered the
// first time it is asked for and stored row by row (one texel of gap on each
// side); the texture grows downwards when a row would pass its bottom, keeping
// what it holds. Entries are found by binary search in a table sorted by
// character code. Needs a current OpenGL context for every texture
// operation; textures are made, bound and deleted through the registered
// OpenGL graphics back end, which caches the binding. Subclasses render the
// glyphs.
class CFntWrapGLFontAtlas
{
public:
    // One glyph: code 0xFFFF with zeros marks an empty slot of the table.
    // Bearings, size and advance in whole pixels; the texture position is
    // the glyph's top-left texel.
    struct GlyphEntry
    {
        Qo_Int32 iCode = EMPTY_CODE;
        Qo_Int32 iLeft = 0;
        Qo_Int32 iTop = 0;
        Qo_Int32 iWidth = 0;
        Qo_Int32 iHeight = 0;
        Qo_Int32 iAdvance = 0;
        Qo_Int32 iTextureX = 0;
        Qo_Int32 iTextureY = 0;

        static constexpr Qo_Int32 EMPTY_CODE = 0xFFFF;
    };

    // With 0 rows the first texture holds 2.
    CFntWrapGLFontAtlas(const FontResource_t& id, const unsigned& uiRows);
    CFntWrapGLFontAtlas(const CFntWrapGLFontAtlas&) = delete;
    CFntWrapGLFontAtlas& operator=(const CFntWrapGLFontAtlas&) = delete;
    // Deletes the texture.
    virtual ~CFntWrapGLFontAtlas();

    // Null when the font could not be opened.
    virtual FT_Face GetFace() = 0;
    // Renders and stores a glyph that is not in the table yet.
    virtual GlyphEntry AddChar(const unsigned& uiCode) = 0;

    // The glyph's entry, rendered on first use.
    GlyphEntry GetChar(unsigned uiCode);

    FontResource_t GetFontID() const { return m_FontID; }
    Qo_Int32 GetAscent() const { return m_iAscent; }
    Qo_Int32 GetDescent() const { return m_iDescent; }
    Qo_Int32 GetLineGap() const { return m_iLineGap; }
    Qo_Int32 GetMaxGlyphWidth() const { return m_iMaxGlyphWidth; }
    Qo_Int32 GetRowHeight() const { return m_iRowHeight; }
    Qo_UInt32 GetInitialRows() const { return m_uiInitialRows; }
    Qo_UInt32 GetCurrentRow() const { return m_uiCurrentRow; }
    Qo_Int32 GetFreeWidth() const { return m_iFreeWidth; }
    Qo_UInt32 GetTexture() const { return m_uiTexture; }
    Qo_UInt32 GetTextureWidth() const { return m_uiTextureWidth; }
    Qo_UInt32 GetTextureHeight() const { return m_uiTextureHeight; }
    Qo_UInt32 GetGlyphCount() const { return m_uiGlyphCount; }

    // The smallest power of two not below the value (1 for 0).
    static Qo_UInt32 PowerOfTwoNotBelow(Qo_UInt32 uiValue);

protected:
    // A new texture of the size, with the whole content of the old one (of
    // the current texture size) copied into its top-left corner and the old
    // one deleted; 0 after a log line when no texture could be made, and
    // the old one then stays.
    Qo_UInt32 CreateTexture(Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, Qo_UInt32 uiOldTexture);
    // Places a coverage bitmap (rows of pitch bytes) in the texture and adds
    // its entry. A glyph with no pixels takes no room. A glyph that does not
    // fit anywhere is added without pixels.
    GlyphEntry StoreGlyph(Qo_Int32 iCode, Qo_Int32 iLeft, Qo_Int32 iTop, Qo_Int32 iWidth, Qo_Int32 iHeight,
                          Qo_Int32 iAdvance, const Qo_UByte* pCoverage, Qo_Int32 iPitch);
    // Adds an entry to the table (grown by 16 empty slots when full).
    void AddEntry(const GlyphEntry& entry);
    void LogError(const char* pText) const;

    FontResource_t m_FontID;
    Qo_Int32 m_iAscent;
    Qo_Int32 m_iDescent;
    Qo_Int32 m_iLineGap;
    Qo_Int32 m_iMaxGlyphWidth;
    Qo_Int32 m_iRowHeight;
    Qo_UInt32 m_uiInitialRows;
    Qo_UInt32 m_uiCurrentRow;
    Qo_Int32 m_iFreeWidth;
    Qo_UInt32 m_uiTexture;
    Qo_UInt32 m_uiTextureWidth;
    Qo_UInt32 m_uiTextureHeight;
    // Its size is the capacity; the empty slots sort to the end.
    std::vector<GlyphEntry> m_Glyphs;
    Qo_UInt32 m_uiGlyphCount;
    bool m_bUnsorted;
};

#endif

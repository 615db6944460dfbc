#ifndef CFNTWRAPFREETYPE_H
#define CFNTWRAPFREETYPE_H

#include "CFntWrap.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CACHE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CGUIImageData;
class CGfxWrap;

// The font back end on FreeType and its cache subsystem (faces and sizes in
// the cache manager, a charmap cache and a small-bitmap cache of rendered
// glyphs). Fonts registered with the same file and style share one face and
// select their own sizes; a face is opened when it is first looked up,
// streamed through the resource-file handler. Glyphs go to the graphics back
// end as 8-bit coverage images. The state of the current font is the
// program's, not the object's: only one font back end ever exists.
class CFntWrapFreeType : public CFntWrap
{
public:
    // What texts of one font look up at every character, kept after the
    // first look-up: the glyph indices of the characters below 128 (0 = not
    // known yet) and the kernings of recent glyph pairs, each pair in the
    // slot its indices choose (a pair with glyph 0 is never kept).
    struct GlyphMemo_t
    {
        static constexpr unsigned ASCII = 128;
        static constexpr unsigned PAIRS = 256;
        struct Pair_t
        {
            FT_UInt uiPrevious = 0;
            FT_UInt uiGlyph = 0;
            float fKerning = 0.0f;
        };
        // A rendered glyph of a character below 128: its own copy of the
        // coverage (rows packed), since FreeType's cache may drop its bitmap
        // at any later look-up.
        struct Glyph_t
        {
            bool bKnown = false;
            FT_UInt uiIndex = 0;
            int iLeft = 0;
            int iTop = 0;
            int iAdvance = 0;
            Qo_UInt32 uiWidth = 0;
            Qo_UInt32 uiHeight = 0;
            std::vector<Qo_UByte> pixels;
        };
        // The bytes of the copies held by all memos, which their memos give
        // back when they go.
        explicit GlyphMemo_t(std::size_t* pHeldBytes) : m_pHeldBytes(pHeldBytes) {}
        ~GlyphMemo_t();
        GlyphMemo_t(const GlyphMemo_t&) = delete;
        GlyphMemo_t& operator=(const GlyphMemo_t&) = delete;

        // A line laid out once, unrotated, in full (no width to fit), all of
        // whose drawn glyphs are the memo's own copies: each drawn glyph's
        // copy and its place along the pen, the line's width and the
        // characters placed. It is kept by its text and the letter spacing,
        // and laid out again from the memo alone.
        struct Line_t
        {
            struct Placed_t
            {
                const Qo_UByte* pPixels;
                Qo_UInt32 uiWidth;
                Qo_UInt32 uiHeight;
                float fPen;
                float fLeft;
                float fDrop;
            };
            // Names the line's coverage to the graphics back end: no two
            // lines of the program's run share one.
            std::uint64_t uiSerial = 0;
            Qo_String text;
            float fSpacing = 0.0f;
            float fWidth = 0.0f;
            unsigned uiFitCount = 0;
            std::vector<Placed_t> placed;
        };
        // The lines of a memo hold at most so many bytes; beyond them the
        // memo starts its lines afresh.
        static constexpr std::size_t LINE_BYTES = 128 * 1024;

        // The face and size the memo was made for; another one empties it.
        FTC_FaceID faceID = nullptr;
        FT_UInt uiSize = 0;
        std::array<FT_UInt, ASCII> auiGlyphs{};
        std::array<Pair_t, PAIRS> pairs{};
        std::array<Glyph_t, ASCII> glyphs;
        std::size_t* m_pHeldBytes;
        // By the hash of their text and spacing; a line of another text with
        // the same hash replaces the one kept.
        std::unordered_map<std::uint64_t, Line_t> lines;
        std::size_t uiLineBytes = 0;
    };
    // At most so many bytes of glyph copies are held by all memos together;
    // glyphs beyond them are drawn from FreeType's cache as they come.
    static constexpr std::size_t GLYPH_COPY_BYTES = 256 * 1024;

    // One font slot: the font whose face this one uses (0 = not resolved
    // yet), the cached advance of the space (-1 = not known yet) and the
    // memo of its glyphs, made at its first text and dropped when the face it
    // references changes.
    struct FontEntry_t
    {
        FontResource_t referencedID = 0;
        Qo_Int32 iSpaceAdvance = -1;
        std::shared_ptr<GlyphMemo_t> pGlyphs;
    };

    // Throws CGUIException (after a log line) when the library or one of the
    // caches cannot be made. A cache size of 0 lets FreeType choose.
    CFntWrapFreeType(const unsigned& uiCacheSize, const unsigned& uiMaxFaces, const unsigned& uiMaxSizes);
    ~CFntWrapFreeType() override;

    void Text(const float& fX, const float& fY, const Qo_String& text) override;
    void SetFont(const FontResource_t& id) override;
    void GetCharMetrics(char character, float afSize[2]) override;
    void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight) override;
    int GetFontAscent() override;
    int GetFontDescent() override;
    int GetFontLineGap() override;
    void LoadFont(const FontResource_t& id) override;
    void UnloadFont(const FontResource_t& id) override;
    bool SetFontCount(unsigned uiCount) override;

    // Lays out one line left to right (along the rotation) and draws it
    // unless measureOnly: kerning, letter spacing after every character, and
    // a stop at the first character that takes the pen beyond maxWidth
    // (its advance stays in the width, it is not counted in fitCount).
    virtual void RenderText(const Qo_String& text, const int& iMeasureOnly, const float& fX, const float& fY,
                            float& fWidth, float& fHeight, float fMaxWidth, unsigned& uiFitCount);

    // The font whose face the ID uses; 0 (after a log line) for an ID
    // outside the table.
    FontResource_t GetReferencedFontID(const FontResource_t& id);
    // Resolves the face of a font: the font it already references, else the
    // first other font (not excluded) of the same file and style that is
    // resolved itself. id becomes that font; true when a partner was found.
    // The result is stored as the font's referenced ID.
    bool FindFontIDWithSameFont(FontResource_t& id, const FontResource_t& excluded);
    // The size object of the scaler and the font metrics at that size; false
    // (and the usable flag cleared) when the face cannot be had.
    bool LookupFont(FTC_Scaler pScaler, FT_Size& size, int& iDescent, int& iAscent, int& iLineGap,
                    int& iCharmapIndex);

    const FontEntry_t& GetFontEntry(unsigned uiIndex) const { return m_FontTable[uiIndex]; }

protected:
    FT_Library GetLibrary() const { return m_Library; }
    unsigned GetCacheSize() const { return m_uiCacheSize; }

    Qo_UInt32 m_uiCacheSize;
    Qo_UInt32 m_uiMaxFaces;
    Qo_UInt32 m_uiMaxSizes;
    FT_Library m_Library;
    // The glyph-atlas back end sets it: SetFont then resolves and checks the
    // font but never looks it up in the caches.
    bool m_bAtlasMode;
    FTC_Manager m_CacheManager;
    FTC_CMapCache m_CharmapCache;
    // Declared before the table, whose memos give their bytes back to it.
    std::size_t m_uiGlyphBytes = 0;
    std::vector<FontEntry_t> m_FontTable;
    // FreeType allocates through the framework's allocator; the record
    // lives as long as the library.
    FT_MemoryRec_ m_Memory;

private:
    // The small-bitmap look-up of one glyph; false when FreeType could not
    // render it.
    bool LookupGlyph(FT_UInt uiGlyph, FTC_SBit& sbit);
    // The rendered glyph of the character: the memo's copy where it holds one
    // (made at the first look-up while the copies stay within their bytes),
    // else the glyph in `scratch` with its pixels in FreeType's cache, valid
    // until the next look-up. Null when FreeType could not render it.
    const GlyphMemo_t::Glyph_t* RenderedGlyph(GlyphMemo_t& memo, char16_t c, FT_UInt uiGlyph,
                                              GlyphMemo_t::Glyph_t& scratch, const Qo_UByte*& pPixels,
                                              int& iPitch);
    // The glyph index of the character in the current font, and the kerning
    // (whole pixels) between two glyphs of its face at its size, through the
    // font's memo.
    FT_UInt GlyphOf(GlyphMemo_t& memo, char16_t c);
    float KerningOf(GlyphMemo_t& memo, FT_Face face, FT_UInt uiPrevious, FT_UInt uiGlyph);
    void ClearCurrentFont();
    // A kept line drawn at the pen's start, in runs of its glyphs.
    void DrawLine(const GlyphMemo_t::Line_t& line, CGfxWrap* pGfx, float fX, float fY);
    // Keeps the line in its memo, which starts its lines afresh when they
    // would hold more than their bytes.
    void KeepLine(GlyphMemo_t& memo, std::uint64_t uiKey, GlyphMemo_t::Line_t&& line);
};

#endif

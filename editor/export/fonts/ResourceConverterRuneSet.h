#ifndef RESOURCECONVERTERRUNESET_H
#define RESOURCECONVERTERRUNESET_H

#include "Qo_String.h"
#include "Qo_Types.h"
#include "RuneSetGlyphList.h"

#include <string>
#include <vector>

struct FT_Bitmap_;
struct FT_LibraryRec_;

// The font metrics a RuneSet file's header carries: the 26.6 values of
// FreeType's size metrics, the pixels per EM and the EM height in whole
// pixels.
struct RuneSetFontMetrics
{
    Qo_Int32 iAscender = 0;
    Qo_Int32 iDescender = 0;
    Qo_Int32 iLineHeight = 0;
    Qo_Int32 iMaxAdvance = 0;
    Qo_UInt32 uiXPixelsPerEM = 0;
    Qo_UInt32 uiYPixelsPerEM = 0;
    Qo_UInt32 uiEMHeight = 0;
};

// Renders a font file with FreeType at one size into a RuneSet file: the
// coverage bitmaps of every glyph whose character code lies below the
// character limit, with 4 (A4) or 8 (A8) bits per pixel and a bit-packed
// glyph table. Every failure is an "ERROR: " line and a CGUIException, and
// then no usable file exists; the exporter keeps the font file as it is.
// The FreeType library belongs to the object; GUI thread only.
class ResourceConverterRuneSet
{
public:
    static constexpr Qo_UInt32 DEFAULT_CHARACTER_LIMIT = 255;
    // Codes must fit the 16-bit fields of the range list.
    static constexpr Qo_UInt32 MAX_CHARACTER_LIMIT = 0xFFFF;
    static constexpr Qo_UInt32 HEADER_SIZE = 84;

    ResourceConverterRuneSet();
    ResourceConverterRuneSet(const ResourceConverterRuneSet&) = delete;
    ResourceConverterRuneSet& operator=(const ResourceConverterRuneSet&) = delete;
    ~ResourceConverterRuneSet();

    // Larger limits are cut to MAX_CHARACTER_LIMIT.
    void SetCharacterLimit(Qo_UInt32 uiLimit);
    Qo_UInt32 GetCharacterLimit() const { return m_uiCharacterLimit; }

    // The font at the size (points; 67 dpi across, 72 dpi down) into the
    // converters' output folder as "<font name>_<size>.bm4" (A4) or ".bm8";
    // returns that path, also in result.
    Qo_String ConvertFonts(Qo_String& result, const Qo_String& fontPath, Qo_UInt32 uiSize, bool bA4);

    // A rendered bitmap's coverage, top row first, width x rows bytes of 0 to
    // 255: 8-bit grey as it is, 4-bit grey v as v x 17; other pixel modes
    // (not rendered with the flags used) stay blank.
    static std::vector<Qo_UByte> CopyCoverage(const FT_Bitmap_& bitmap);

    // The glyphs of the last conversion.
    RuneSetGlyphList& GetGlyphList() { return m_Glyphs; }
    // Writes the glyph list as a RuneSet file. An empty list or a file that
    // cannot be created or written fails as every conversion does.
    // The pixel offsets are noted in the list's glyphs.
    void WriteFile(const Qo_String& path, const RuneSetFontMetrics& metrics, const std::string& familyName,
                   bool bA4);

private:
    FT_LibraryRec_* m_pLibrary = nullptr;
    Qo_UInt32 m_uiCharacterLimit = DEFAULT_CHARACTER_LIMIT;
    RuneSetGlyphList m_Glyphs;
};

#endif

/*
 * Opens a FreeType face for one font, derives pixel metrics and a first texture size from it, and
 * renders single characters on demand. Init has to run once before the atlas is used, as it sets
 * the face, the row height and the free width that the base class packs glyphs with. After that
 * the base's GetChar calls AddChar for a character it does not hold yet, and AddChar passes the
 * rendered coverage back to the base's StoreGlyph.
 */
#include "CFntWrapFreeTypeGLFontAtlas.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CFreeTypeEnv.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIResourceManager.h"

namespace
{
// 26.6 fixed point rounded up to whole pixels.
Qo_Int32 AtlasCeilPixels(FT_Long value) { return static_cast<Qo_Int32>((value + 63) >> 6); }
}

CFntWrapFreeTypeGLFontAtlas::CFntWrapFreeTypeGLFontAtlas(const FontResource_t& id, const unsigned& uiRows,
                                                         FT_Library library)
    : CFntWrapGLFontAtlas(id, uiRows), m_Library(library), m_Face(nullptr)
{
}

CFntWrapFreeTypeGLFontAtlas::~CFntWrapFreeTypeGLFontAtlas()
{
    if (m_Face != nullptr)
    {
        FT_Done_Face(m_Face);
    }
}

void CFntWrapFreeTypeGLFontAtlas::Init()
{
    if (CFreeTypeEnv::LoadRequestedFont(m_FontID, m_Face, m_Library) != 0 || m_Face == nullptr)
    {
        // Cleared even if the call left something behind, because the destructor and AddChar take
        // a face that is not null as usable.
        m_Face = nullptr;
        m_iAscent = m_iDescent = m_iLineGap = m_iRowHeight = 0;
        return;
    }
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    const bool bItalic = (m_Face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    const bool bBold = (m_Face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    // Italic counts 1 and bold 4, so a face with both is written as 5.
    pResources->SetFontStyle(m_FontID, (bItalic ? 1 : 0) + (bBold ? 4 : 0));

    const int iSize = pResources->GetFontSize(m_FontID);
    // 26.6 fixed point: size 12 becomes 768, and a negative size is taken as 0.
    const FT_F26Dot6 size = static_cast<FT_F26Dot6>(iSize > 0 ? iSize : 0) * 64;
    FT_Set_Char_Size(m_Face, size, size, 72, 72);

    // The vertical scale serves the widths as well.
    const FT_Fixed scale = m_Face->size->metrics.y_scale;
    // Font units times the scale give 26.6 pixels. For an em of 2048 units at size 12 that is 768,
    // and (768 + 63) >> 6 = 12. Negative values round towards zero: a descender of -154 becomes
    // -2.
    const Qo_Int32 iEm = AtlasCeilPixels(FT_MulFix(m_Face->units_per_EM, scale));
    m_iDescent = AtlasCeilPixels(FT_MulFix(m_Face->descender, scale));
    m_iAscent = AtlasCeilPixels(FT_MulFix(m_Face->ascender, scale));
    // What ascent and descent take beyond the em: 11 - (-3) - 12 = 2.
    m_iLineGap = m_iAscent - m_iDescent - iEm;
    m_iMaxGlyphWidth = AtlasCeilPixels(FT_MulFix(m_Face->bbox.xMax - m_Face->bbox.xMin, scale));
    m_iRowHeight = AtlasCeilPixels(FT_MulFix(m_Face->bbox.yMax - m_Face->bbox.yMin, scale));

    // Room for eight of the widest glyphs in a row and for the initial number of rows. A widest
    // glyph of 20 pixels gives 160, rounded up to 256; two rows of 15 give 30, rounded up to 32.
    const Qo_Int64 iWidth = 8 * static_cast<Qo_Int64>(m_iMaxGlyphWidth > 0 ? m_iMaxGlyphWidth : 0);
    const Qo_Int64 iHeight = static_cast<Qo_Int64>(m_uiInitialRows) * (m_iRowHeight > 0 ? m_iRowHeight : 0);
    // A face whose box no texture can hold is kept without one.
    if (iWidth <= 0x8000 && iHeight <= 0x8000)
    {
        m_uiTextureWidth = PowerOfTwoNotBelow(static_cast<Qo_UInt32>(iWidth));
        m_uiTextureHeight = PowerOfTwoNotBelow(static_cast<Qo_UInt32>(iHeight));
        m_iFreeWidth = static_cast<Qo_Int32>(m_uiTextureWidth);
        m_uiTexture = CreateTexture(m_uiTextureWidth, m_uiTextureHeight, 0);
    }
    else
    {
        LogError("CFntWrapFreeTypeGLFontAtlas::AddChar: Failed to generate texture.\n");
    }

    // The face's values in font units are meaningful for scalable faces only; when they come to 0,
    // the metrics of the selected size are used instead.
    if (m_iAscent == 0)
    {
        m_iAscent = static_cast<Qo_Int32>(m_Face->size->metrics.ascender >> 6);
        m_iDescent = static_cast<Qo_Int32>(m_Face->size->metrics.descender >> 6);
    }
    if (FT_Select_Charmap(m_Face, FT_ENCODING_UNICODE) != 0)
    {
        if (m_Face->num_charmaps < 1)
        {
            LogError("CFntWrapFreeTypeGLFontAtlas::Init: No charmap found!\n");
            throw CGUIException();
        }
        // Without a Unicode charmap the first one serves, and AddChar's codes are then looked up
        // in that charmap's own encoding.
        FT_Set_Charmap(m_Face, m_Face->charmaps[0]);
    }
}

CFntWrapGLFontAtlas::GlyphEntry CFntWrapFreeTypeGLFontAtlas::AddChar(const unsigned& uiCode)
{
    const Qo_Int32 iCode = static_cast<Qo_Int32>(uiCode);
    if (m_Face == nullptr)
    {
        // Returned without a table entry, unlike the failures below.
        return GlyphEntry();
    }
    // Embedded bitmaps are ignored, so the outline is rendered to 8-bit coverage.
    if (FT_Load_Char(m_Face, uiCode, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0)
    {
        LogError("CFntWrapFreeTypeGLFontAtlas::AddChar: FT_Load_Char failed!\n");
        return StoreGlyph(iCode, 0, 0, 0, 0, 0, nullptr, 0);
    }
    const FT_GlyphSlot slot = m_Face->glyph;
    const Qo_Int32 iAdvance = static_cast<Qo_Int32>(slot->advance.x >> 6);
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
    {
        LogError("CFntWrapFreeTypeGLFontAtlas::AddChar: Error while getting image! Monochrome fonts are not "
                 "supported. Choose a 256-color greyscale font instead. \n");
        // The advance is known here, so the pen still moves past the character, whereas a failed
        // load stores an advance of 0.
        return StoreGlyph(iCode, 0, 0, 0, 0, iAdvance, nullptr, 0);
    }
    // The slot's bitmap lasts only until the next glyph is loaded into the face; StoreGlyph copies
    // the pixels before it returns.
    return StoreGlyph(iCode, slot->bitmap_left, slot->bitmap_top, static_cast<Qo_Int32>(slot->bitmap.width),
                      static_cast<Qo_Int32>(slot->bitmap.rows), iAdvance, slot->bitmap.buffer, slot->bitmap.pitch);
}

#endif

/*
 * Packs rendered glyphs into one OpenGL texture, row by row from left to right, and finds them
 * again by character code in a sorted table. GetChar is the way in: on a miss it calls the derived
 * class's AddChar, which hands coverage to StoreGlyph, and that uploads the pixels and records an
 * entry. The derived class must have set the row height, the texture and the free width before
 * glyphs can get pixels. The texture keeps its width and grows in height only, so positions stored
 * in texels stay valid. Creating, filling and deleting textures needs a current OpenGL context.
 */
#include "CFntWrapGLFontAtlas.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CFntWrapGLTarget.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Qo_String.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <algorithm>

namespace
{
const Qo_UInt32 GLYPH_TABLE_STEP = 16;
// Free texels on either side of a glyph in its row, which keep linear filtering from picking up
// its neighbour: a glyph 10 wide takes 12.
const int GAP = 1;

bool ByCode(const CFntWrapGLFontAtlas::GlyphEntry& a, const CFntWrapGLFontAtlas::GlyphEntry& b)
{
    return a.iCode < b.iCode;
}

// The OpenGL graphics back end, which keeps the texture binding; null when
// another back end (or none) is registered, and the atlas then works on the
// current context directly.
CFntWrapGLTarget* Target()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    return pRegistry->HasGfxWrap() ? dynamic_cast<CFntWrapGLTarget*>(pRegistry->GetGfxWrap()) : nullptr;
}

GLuint GenTexture()
{
    if (CFntWrapGLTarget* pTarget = Target())
    {
        return pTarget->GenTexture();
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    if (texture != 0)
    {
        // Left bound on purpose: CreateTexture defines the image right after this call without
        // binding the texture itself.
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default minifying filter needs mipmaps, which are never made here; without this line
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    return texture;
}

void BindTexture(GLuint texture)
{
    if (CFntWrapGLTarget* pTarget = Target())
    {
        pTarget->BindTexture(texture);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
}

void DeleteTexture(GLuint texture)
{
    if (CFntWrapGLTarget* pTarget = Target())
    {
        pTarget->DeleteTexture(texture);
        return;
    }
    glDeleteTextures(1, &texture);
}
}

// A row count of 0 is taken as 2. Texture and sizes stay 0 until the derived class sets them;
// until then StoreGlyph records glyphs without pixels.
CFntWrapGLFontAtlas::CFntWrapGLFontAtlas(const FontResource_t& id, const unsigned& uiRows)
    : m_FontID(id), m_iAscent(0), m_iDescent(0), m_iLineGap(0), m_iMaxGlyphWidth(0), m_iRowHeight(0),
      m_uiInitialRows(uiRows != 0 ? uiRows : 2), m_uiCurrentRow(0), m_iFreeWidth(0), m_uiTexture(0),
      m_uiTextureWidth(0), m_uiTextureHeight(0), m_uiGlyphCount(0), m_bUnsorted(false)
{
}

CFntWrapGLFontAtlas::~CFntWrapGLFontAtlas()
{
    if (m_uiTexture != 0)
    {
        DeleteTexture(m_uiTexture);
    }
}

Qo_UInt32 CFntWrapGLFontAtlas::PowerOfTwoNotBelow(Qo_UInt32 uiValue)
{
    Qo_UInt32 uiPower = 1;
    // Gives 1 for 0, 256 for 160 and 256 for 256. The second condition stops at the highest bit,
    // as one more shift would give 0 and the loop would never end.
    while (uiPower < uiValue && uiPower < 0x80000000u)
    {
        uiPower <<= 1;
    }
    return uiPower;
}

void CFntWrapGLFontAtlas::LogError(const char* pText) const
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", pText, "", "");
}

// Makes an empty texture and, if an old one is given, moves its content to the same place in the
// new one and deletes it. On failure it returns 0 with the old texture untouched, so the caller
// can go on using that.
Qo_UInt32 CFntWrapGLFontAtlas::CreateTexture(Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, Qo_UInt32 uiOldTexture)
{
    const GLuint texture = GenTexture();
    if (texture == 0)
    {
        LogError("CFntWrapFreeTypeGLFontAtlas::AddChar: Failed to generate texture.\n");
        return 0;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(uiWidth), static_cast<GLsizei>(uiHeight), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    if (uiOldTexture != 0)
    {
        // The texture only grows, so the old content fits into the new one.
        std::vector<Qo_UByte> content(static_cast<size_t>(m_uiTextureWidth) * m_uiTextureHeight * 4);
        // The size members still describe the old texture at this point; StoreGlyph changes the
        // height only after this method has returned.
        BindTexture(uiOldTexture);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, content.data());
        BindTexture(texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(m_uiTextureWidth),
                        static_cast<GLsizei>(m_uiTextureHeight), GL_RGBA, GL_UNSIGNED_BYTE, content.data());
        DeleteTexture(uiOldTexture);
    }
    return texture;
}

// Finds a place for the glyph, uploads it and records its entry. An entry is added in any case,
// with the advance but no pixels if the glyph is blank or has no room, so the character is not
// rendered again.
CFntWrapGLFontAtlas::GlyphEntry CFntWrapGLFontAtlas::StoreGlyph(Qo_Int32 iCode, Qo_Int32 iLeft, Qo_Int32 iTop,
                                                                Qo_Int32 iWidth, Qo_Int32 iHeight,
                                                                Qo_Int32 iAdvance, const Qo_UByte* pCoverage,
                                                                Qo_Int32 iPitch)
{
    GlyphEntry entry;
    entry.iCode = iCode;
    entry.iAdvance = iAdvance;
    // Where a glyph without pixels points.
    entry.iTextureX = GAP;
    entry.iTextureY = 0;
    if (iWidth > 0 && iHeight > 0 && pCoverage != nullptr)
    {
        const Qo_Int64 iNeeded = static_cast<Qo_Int64>(iWidth) + 2 * GAP;
        bool bStored = false;
        if (m_uiTexture != 0 && iNeeded <= static_cast<Qo_Int64>(m_uiTextureWidth))
        {
            // A glyph that does not fit into the rest of the row starts the next one, and the rest
            // stays unused: with 10 texels free, a glyph needing 12 goes to the new row with the
            // full width free.
            if (m_iFreeWidth < iNeeded)
            {
                ++m_uiCurrentRow;
                m_iFreeWidth = static_cast<Qo_Int32>(m_uiTextureWidth);
            }
            const Qo_Int64 iY = static_cast<Qo_Int64>(m_uiCurrentRow) * m_iRowHeight;
            // An exact fit grows the texture as well. If growing fails, the check further down
            // still accepts the exact fit in the old texture.
            if (iY + iHeight >= static_cast<Qo_Int64>(m_uiTextureHeight))
            {
                // Adds at least one row, in 64 bits so that the sum cannot wrap: 32 + 15 = 47
                // becomes 64. Beyond the largest power of two no new texture is tried.
                const Qo_UInt64 uiGrown = static_cast<Qo_UInt64>(m_iRowHeight) + m_uiTextureHeight;
                const Qo_UInt32 uiNewHeight =
                    uiGrown <= 0x80000000u ? PowerOfTwoNotBelow(static_cast<Qo_UInt32>(uiGrown)) : 0;
                const Qo_UInt32 uiNewTexture =
                    uiNewHeight != 0 ? CreateTexture(m_uiTextureWidth, uiNewHeight, m_uiTexture) : 0;
                if (uiNewTexture != 0)
                {
                    // CreateTexture has deleted the old texture by now, so its name must be
                    // replaced here.
                    m_uiTexture = uiNewTexture;
                    m_uiTextureHeight = uiNewHeight;
                }
            }
            // A glyph taller than its row could still reach past the bottom;
            // it is kept without pixels rather than cut.
            if (iY + iHeight <= static_cast<Qo_Int64>(m_uiTextureHeight))
            {
                std::vector<Qo_UByte> block(static_cast<size_t>(iWidth) * iHeight * 4);
                for (Qo_Int32 j = 0; j < iHeight; ++j)
                {
                    // The pitch is the distance in bytes from one row to the next and can be more
                    // than the width; the block itself is packed.
                    const Qo_UByte* pRow = pCoverage + static_cast<std::ptrdiff_t>(j) * iPitch;
                    Qo_UByte* pTexel = &block[static_cast<size_t>(j) * iWidth * 4];
                    for (Qo_Int32 k = 0; k < iWidth; ++k, pTexel += 4)
                    {
                        // White with the coverage as alpha, so that the glyph's shape comes from
                        // blending alone.
                        pTexel[0] = pTexel[1] = pTexel[2] = 255;
                        pTexel[3] = pRow[k];
                    }
                }
                // The used part of the row: a width of 256 with 244 free gives 12, and the pixels
                // start at 13 behind the gap.
                const Qo_Int32 iX = static_cast<Qo_Int32>(m_uiTextureWidth) - m_iFreeWidth;
                BindTexture(m_uiTexture);
                glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
                glTexSubImage2D(GL_TEXTURE_2D, 0, iX + GAP, static_cast<GLint>(iY), iWidth, iHeight, GL_RGBA,
                                GL_UNSIGNED_BYTE, block.data());
                // Taken only once the glyph is stored, so one that finds no room uses up no width.
                m_iFreeWidth -= static_cast<Qo_Int32>(iNeeded);
                entry.iLeft = iLeft;
                entry.iTop = iTop;
                entry.iWidth = iWidth;
                entry.iHeight = iHeight;
                entry.iTextureX = iX + GAP;
                entry.iTextureY = static_cast<Qo_Int32>(iY);
                bStored = true;
            }
        }
        if (!bStored)
        {
            LogError("CFntWrapFreeTypeGLFontAtlas::AddChar: The glyph does not fit into the texture.\n");
        }
    }
    AddEntry(entry);
    return entry;
}

void CFntWrapGLFontAtlas::AddEntry(const GlyphEntry& entry)
{
    if (m_uiGlyphCount >= m_Glyphs.size())
    {
        // The table grows in steps, from 16 to 32 entries at the 17th glyph. The new entry is
        // written at m_uiGlyphCount, which relies on unused entries sorting behind the stored
        // ones.
        m_Glyphs.resize(m_Glyphs.size() + GLYPH_TABLE_STEP);
        std::stable_sort(m_Glyphs.begin(), m_Glyphs.end(), &ByCode);
    }
    m_Glyphs[m_uiGlyphCount] = entry;
    ++m_uiGlyphCount;
    // The new entry may be out of order; the sort waits for the next look-up.
    m_bUnsorted = true;
}

CFntWrapGLFontAtlas::GlyphEntry CFntWrapGLFontAtlas::GetChar(unsigned uiCode)
{
    // Must come before the search, as lower_bound works on a sorted table only.
    if (m_bUnsorted)
    {
        std::stable_sort(m_Glyphs.begin(), m_Glyphs.end(), &ByCode);
        m_bUnsorted = false;
    }
    GlyphEntry key;
    // The same conversion as in AddChar, so a stored code and a searched one compare equal.
    key.iCode = static_cast<Qo_Int32>(uiCode);
    const auto found = std::lower_bound(m_Glyphs.begin(), m_Glyphs.end(), key, &ByCode);
    if (found != m_Glyphs.end() && found->iCode == key.iCode)
    {
        return *found;
    }
    return AddChar(uiCode);
}

#endif

#undef GL_GLEXT_PROTOTYPES

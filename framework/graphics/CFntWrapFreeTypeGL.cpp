/*
 * Measures and draws single lines of text from glyph atlases, one per font slot, and answers
 * metric queries from the same atlases. LoadFont fills the slot that IndexOf gives for the ID; the
 * queries reach it through GetAtlas or CurrentAtlas, so text appears only for a font that is both
 * loaded and current. RenderText walks the characters once, fetches their glyphs from the atlas,
 * gathers two triangles per visible glyph in a shared vertex store and hands them to OpenGL after
 * the walk. Measuring takes the same walk without the vertices, so both give the same width.
 */
#include "CFntWrapFreeTypeGL.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CFntWrapFreeTypeGLFontAtlas.h"
#include "CFntWrapGLTarget.h"
#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Qo_String.h"
#include "Qo_Truncate.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace
{
// Two triangles of three vertices with four floats each: 2 * 3 * 4 = 24.
const unsigned FLOATS_PER_GLYPH = 24;
// Position x, y, then texture s, t; the attribute offsets in RenderText depend on this order.
const unsigned FLOATS_PER_VERTEX = 4;

// The vertices of the line being drawn, shared by every call and only ever
// grown: room for 100 glyphs at first.
std::vector<float>& VertexStorage()
{
    static std::vector<float> storage(100 * FLOATS_PER_GLYPH);
    return storage;
}

// Maps the IDs from -2 upwards to slots from 0: -2 gives 0, 5 gives 7. The sum is made in 64 bits,
// and an ID below -2 wraps to a huge index (-3 gives 4294967295), which the callers' range checks
// reject.
Qo_UInt32 IndexOf(FontResource_t id) { return static_cast<Qo_UInt32>(static_cast<Qo_Int64>(id) + 2); }
}

bool CFntWrapFreeTypeGL::CreateInstance(const unsigned& uiCacheSize, const unsigned& uiMaxFaces,
                                        const unsigned& uiMaxSizes)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasFntWrap())
    {
        return false;
    }
    pRegistry->SetFntWrap(new CFntWrapFreeTypeGL(uiCacheSize, uiMaxFaces, uiMaxSizes));
    return true;
}

CFntWrapFreeTypeGL::CFntWrapFreeTypeGL(const unsigned& uiCacheSize, const unsigned& uiMaxFaces,
                                       const unsigned& uiMaxSizes)
    : CFntWrapFreeType(uiCacheSize, uiMaxFaces, uiMaxSizes)
{
    m_Atlases.resize(m_uiFontCount);
    m_bAtlasMode = true;
}

// The atlases release their faces before the base releases the library.
CFntWrapFreeTypeGL::~CFntWrapFreeTypeGL() { m_Atlases.clear(); }

CFntWrapGLFontAtlas* CFntWrapFreeTypeGL::GetAtlas(const FontResource_t& id) const
{
    const Qo_UInt32 uiIndex = IndexOf(id);
    return uiIndex < m_Atlases.size() ? m_Atlases[uiIndex].get() : nullptr;
}

CFntWrapGLFontAtlas* CFntWrapFreeTypeGL::CurrentAtlas() const
{
    if (m_CurrentFont == DUMMY_FONT)
    {
        return nullptr;
    }
    CFntWrapGLFontAtlas* pAtlas = GetAtlas(m_CurrentFont);
    // LoadFont also keeps an atlas whose file could not be opened, so an atlas alone is not
    // enough: RenderText passes the face straight to FreeType.
    return pAtlas != nullptr && pAtlas->GetFace() != nullptr ? pAtlas : nullptr;
}

int CFntWrapFreeTypeGL::GetFontAscent()
{
    // No face is asked for here, unlike in CurrentAtlas: an atlas without one has had its metrics
    // set to 0 by Init.
    const CFntWrapGLFontAtlas* pAtlas = GetAtlas(m_CurrentFont);
    return m_CurrentFont != DUMMY_FONT && pAtlas != nullptr ? pAtlas->GetAscent() : 0;
}

int CFntWrapFreeTypeGL::GetFontDescent()
{
    const CFntWrapGLFontAtlas* pAtlas = GetAtlas(m_CurrentFont);
    return m_CurrentFont != DUMMY_FONT && pAtlas != nullptr ? pAtlas->GetDescent() : 0;
}

int CFntWrapFreeTypeGL::GetFontLineGap()
{
    const CFntWrapGLFontAtlas* pAtlas = GetAtlas(m_CurrentFont);
    return m_CurrentFont != DUMMY_FONT && pAtlas != nullptr ? pAtlas->GetLineGap() : 0;
}

void CFntWrapFreeTypeGL::GetCharMetrics(char character, float afSize[2])
{
    CFntWrapGLFontAtlas* pAtlas = CurrentAtlas();
    // Without a usable atlas afSize keeps what the caller put there, so the caller has to preset
    // it.
    if (pAtlas == nullptr)
    {
        return;
    }
    // The cast keeps characters above 127 positive: 0xE4 in a signed char is looked up as 228, not
    // as a huge code. The result is the size of the glyph's bitmap, not its advance.
    const CFntWrapGLFontAtlas::GlyphEntry entry = pAtlas->GetChar(static_cast<unsigned char>(character));
    afSize[0] = static_cast<float>(entry.iWidth);
    afSize[1] = static_cast<float>(entry.iHeight);
}

void CFntWrapFreeTypeGL::LoadFont(const FontResource_t& id)
{
    if (CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetFontPath(id).IsEmpty())
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ",
            Qo_String("CFntWrapFreeTypeGL::LoadFont: Could not load font. No font registered for ID ") +
                Qo_String(static_cast<int>(id)) + "\n",
            "", "");
        return;
    }
    const Qo_UInt32 uiIndex = IndexOf(id);
    // An atlas that is already there stays as it is, so a changed file or size takes effect only
    // after UnloadFont and a new LoadFont.
    if (uiIndex >= m_Atlases.size() || m_Atlases[uiIndex] != nullptr)
    {
        return;
    }
    // Held here until it is made: a face without charmap throws from Init.
    auto pAtlas = std::make_unique<CFntWrapFreeTypeGLFontAtlas>(id, GetCacheSize(), GetLibrary());
    pAtlas->Init();
    // Stored even when Init found no face; the next LoadFont then returns early instead of opening
    // the file again.
    m_Atlases[uiIndex] = std::move(pAtlas);
}

void CFntWrapFreeTypeGL::UnloadFont(const FontResource_t& id)
{
    const Qo_UInt32 uiIndex = IndexOf(id);
    if (uiIndex < m_Atlases.size())
    {
        // Releases the atlas's face and texture. An ID outside the atlas table still goes on to
        // the base.
        m_Atlases[uiIndex].reset();
    }
    CFntWrapFreeType::UnloadFont(id);
}

bool CFntWrapFreeTypeGL::SetFontCount(unsigned uiCount)
{
    // The base decides first: if it refuses the count, the atlases keep their number too. A
    // smaller count destroys the atlases beyond it.
    if (!CFntWrapFreeType::SetFontCount(uiCount))
    {
        return false;
    }
    m_Atlases.resize(uiCount);
    return true;
}

void CFntWrapFreeTypeGL::RenderText(const Qo_String& text, const int& iMeasureOnly, const float& fX,
                                    const float& fY, float& fWidth, float& fHeight, float fMaxWidth,
                                    unsigned& uiFitCount)
{
    // The results are set before the first return, so an empty text reports a height of 0 rather
    // than the font's height.
    fWidth = 0.0f;
    fHeight = 0.0f;
    uiFitCount = 0;
    CFntWrapGLFontAtlas* pAtlas = CurrentAtlas();
    if (text.IsEmpty() || pAtlas == nullptr)
    {
        return;
    }
    // Drawing needs the OpenGL graphics back end; without one the line is
    // still measured.
    CFntWrapGLTarget* pTarget = nullptr;
    CGfxWrap* pGfx = nullptr;
    if (iMeasureOnly == 0)
    {
        pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
        pTarget = dynamic_cast<CFntWrapGLTarget*>(pGfx);
    }
    const bool bDraw = pTarget != nullptr;
    if (bDraw)
    {
        glEnable(GL_BLEND);
        pTarget->SetAttributeArrays(true, true);
        pTarget->SetTextureActive(true);
        pTarget->SetMixWithColor(true);
        // glBufferData and glVertexAttribPointer below work on the buffer bound to
        // GL_ARRAY_BUFFER, so the binding has to come before them.
        pTarget->BindVertexBuffer();
        // Matched by the PopMatrix at the end; a return added in between would leave the matrix
        // stack unbalanced.
        pTarget->PushMatrix();
        // From here y grows upwards from the target's top edge.
        pTarget->Translate(0.0f, static_cast<float>(pGfx->GetVirtualScreenHeight()), 0.0f);
    }

    const unsigned uiLength = text.GetLength();
    std::vector<float>& vertices = VertexStorage();
    // Sized for the case that every character is visible, so the writes in the loop need no check
    // of their own: 150 characters need 3600 floats, more than the 2400 at the start.
    if (bDraw && vertices.size() < static_cast<size_t>(uiLength) * FLOATS_PER_GLYPH)
    {
        vertices.resize(static_cast<size_t>(uiLength) * FLOATS_PER_GLYPH);
    }

    const FT_Face face = pAtlas->GetFace();
    const bool bKerning = FT_HAS_KERNING(face);
    const float A = static_cast<float>(pAtlas->GetAscent());
    const float TW = static_cast<float>(pAtlas->GetTextureWidth());
    const float TH = static_cast<float>(pAtlas->GetTextureHeight());
    const int iRotation = m_iTextRotation;
    const char16_t* pUnits = text.GetBuffer();
    float fPen = 0.0f;
    FT_UInt uiPrevious = 0;
    unsigned uiDrawn = 0;
    for (unsigned i = 0; i < uiLength; ++i)
    {
        const char16_t c = pUnits[i];
        // Taken by value, since a later look-up can resize the atlas's glyph table. The first
        // look-up of a character also renders it and uploads its pixels.
        const CFntWrapGLFontAtlas::GlyphEntry entry = pAtlas->GetChar(c);
        if (bKerning)
        {
            const FT_UInt uiIndex = FT_Get_Char_Index(face, c);
            FT_Vector delta = {};
            // Kerning is added before the glyph is placed, so it shifts this glyph and those after
            // it. The first character is paired with glyph index 0.
            if (FT_Get_Kerning(face, uiPrevious, uiIndex, FT_KERNING_DEFAULT, &delta) == 0)
            {
                // From 26.6 fixed point to whole pixels, rounded up: 64 gives 1, -128 gives (-128
                // + 63) >> 6 = -2.
                fPen += static_cast<float>((delta.x + 63) >> 6);
            }
            uiPrevious = uiIndex;
        }
        // A glyph without pixels, such as a space, makes no triangles but still moves the pen
        // below.
        if (bDraw && entry.iWidth != 0 && entry.iHeight != 0 && TW > 0.0f && TH > 0.0f)
        {
            const float w = static_cast<float>(entry.iWidth);
            const float h = static_cast<float>(entry.iHeight);
            const float T = static_cast<float>(entry.iTop);
            const float L = static_cast<float>(entry.iLeft);
            const float tx = static_cast<float>(entry.iTextureX);
            const float ty = static_cast<float>(entry.iTextureY);
            const float s0 = tx / TW;
            const float s1 = (tx + w) / TW;
            const float t0 = ty / TH;
            const float t1 = (ty + h) / TH;
            // The glyph's top left corner, y downwards, then on whole pixels
            // as the player's renderer places every glyph.
            float fGlyphX = fX + fPen + L;
            // fY is the top of the line and T the height of the glyph's top above the baseline:
            // with an ascent of 12 and T = 9 the glyph starts 3 pixels below fY.
            float fGlyphY = fY + (A - T);
            float QW = w;
            float QH = h;
            // Each case gives the upper left corner of the turned glyph's box on the screen. The
            // pen runs right by default, down in case 1, left in case 2 and up in case 3; the
            // quarter turns swap width and height. In case 1, with fX = 100, fY = 50, pen 20, A -
            // T = 3, w = 6 and h = 9, the box starts at 100 - 3 - 9 = 88 and 50 + 20 = 70 and is 9
            // wide and 6 high.
            switch (iRotation)
            {
            case 1:
                fGlyphX = fX - (A - T) - h;
                fGlyphY = fY + fPen;
                QW = h;
                QH = w;
                break;
            case 2:
                fGlyphX = fX - fPen - (L + w);
                fGlyphY = fY - h - (A - T);
                break;
            case 3:
                fGlyphX = fX + (A - T);
                fGlyphY = fY - fPen - w;
                QW = h;
                QH = w;
                break;
            default:
                break;
            }
            const float x0 = static_cast<float>(Qo_TruncateToInt(fGlyphX));
            // Turns the downward y into the upward one of the translated matrix, where y0 is the
            // lower edge: a glyph at y 53 with a height of 9 spans -62 to -53.
            const float y0 = -static_cast<float>(Qo_TruncateToInt(fGlyphY)) - QH;
            const float x1 = x0 + QW;
            const float y1 = y0 + QH;
            // The corners P, Q, R, S carry (s0, t0), (s1, t0), (s0, t1) and
            // (s1, t1); where they lie turns with the text.
            float afCorners[4][2];
            // P is the upper left corner of the unturned glyph. It lies at the upper right in case
            // 1, the lower right in case 2, the lower left in case 3 and the upper left otherwise.
            switch (iRotation)
            {
            case 1:
                afCorners[0][0] = x1, afCorners[0][1] = y1, afCorners[1][0] = x1, afCorners[1][1] = y0;
                afCorners[2][0] = x0, afCorners[2][1] = y1, afCorners[3][0] = x0, afCorners[3][1] = y0;
                break;
            case 2:
                afCorners[0][0] = x1, afCorners[0][1] = y0, afCorners[1][0] = x0, afCorners[1][1] = y0;
                afCorners[2][0] = x1, afCorners[2][1] = y1, afCorners[3][0] = x0, afCorners[3][1] = y1;
                break;
            case 3:
                afCorners[0][0] = x0, afCorners[0][1] = y0, afCorners[1][0] = x0, afCorners[1][1] = y1;
                afCorners[2][0] = x1, afCorners[2][1] = y0, afCorners[3][0] = x1, afCorners[3][1] = y1;
                break;
            default:
                afCorners[0][0] = x0, afCorners[0][1] = y1, afCorners[1][0] = x1, afCorners[1][1] = y1;
                afCorners[2][0] = x0, afCorners[2][1] = y0, afCorners[3][0] = x1, afCorners[3][1] = y0;
                break;
            }
            const float afTexture[4][2] = {{s0, t0}, {s1, t0}, {s0, t1}, {s1, t1}};
            // The triangles (P, Q, R) and (Q, R, S).
            const int aiOrder[6] = {0, 1, 2, 1, 2, 3};
            // Indexed by the glyphs drawn, not by the character, so that skipped glyphs leave no
            // gap in the buffer.
            float* pVertex = &vertices[static_cast<size_t>(uiDrawn) * FLOATS_PER_GLYPH];
            for (int iCorner : aiOrder)
            {
                *pVertex++ = afCorners[iCorner][0];
                *pVertex++ = afCorners[iCorner][1];
                *pVertex++ = afTexture[iCorner][0];
                *pVertex++ = afTexture[iCorner][1];
            }
            ++uiDrawn;
        }
        fPen += static_cast<float>(entry.iAdvance);
        // The glyph that crosses the limit is already among the vertices and is still drawn. With
        // a limit of 50, a pen at 45 and an advance of 8 end the line with a width of 53; a pen at
        // exactly 50 goes on.
        if (fPen > fMaxWidth)
        {
            break;
        }
        ++uiFitCount;
        // Added after the check, so spacing alone never ends the line; the spacing behind the last
        // character is part of the width.
        fPen += m_fFontSpacing;
    }

    if (bDraw)
    {
        if (uiDrawn > 0)
        {
            // Copies just the vertices of this line, so the shared store is free for the next call
            // as soon as this returns.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiDrawn) * FLOATS_PER_GLYPH * sizeof(float),
                         vertices.data(), GL_DYNAMIC_DRAW);
            const GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
            // With a buffer bound, the last argument is a byte offset into it: positions start at
            // 0, texture coordinates after two floats.
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
            // Asked for after the loop, because look-ups bind textures themselves and may replace
            // the atlas texture by a taller one.
            pTarget->BindTexture(pAtlas->GetTexture());
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiDrawn * 6));
        }
        // Done even when no glyph was visible, since the matrix was pushed before that was known.
        pTarget->PopMatrix();
        glDisable(GL_BLEND);
    }
    fWidth = fPen;
    // The descent is normally negative, so subtracting it adds the part below the baseline: 12 -
    // (-3) = 15. The height depends on the font alone, not on the characters.
    fHeight = static_cast<float>(pAtlas->GetAscent() - pAtlas->GetDescent());
}

#endif

#undef GL_GLEXT_PROTOTYPES

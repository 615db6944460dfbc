/*
 * Turns text into placed glyphs with FreeType: it resolves a font ID to a face, opens faces
 * through FreeType's cache manager, and measures or draws lines of text. A font is first resolved
 * in the font table, so that IDs with the same file and style share one face; SetFont then looks
 * up the scaled size and stores it with its metrics in g_Current. Text and GetTextSize both run
 * through RenderText, which works on that state and therefore needs a successful SetFont first.
 * Copied glyph images, kerning and whole laid-out lines are kept per font ID in a memo, so that
 * repeated text avoids FreeType.
 */
#include "CFntWrapFreeType.h"

#include "CFntWrapGlyphDrawer.h"
#include "CFreeTypeEnv.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageData.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Qo_Memory.h"
#include "Qo_String.h"

#include FT_MODULE_H
#include FT_SIZES_H

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace
{
// The two FreeType errors that LookupFont reports in words of their own; other errors are logged
// by number.
const FT_Error FREETYPE_UNKNOWN_FILE_FORMAT = 2;
const FT_Error FNT_FREETYPE_OUT_OF_MEMORY = 64;
const char16_t SPACE = 0x20;

// The key of a laid-out line: its text's units and the letter spacing.
std::uint64_t LineKey(const Qo_String& text, float fSpacing)
{
    // The float's bits are hashed, not its value. The result is only a hash, so different texts
    // can share a key; RenderText therefore compares the stored text and spacing as well before it
    // uses a kept line.
    std::uint32_t uiSpacing = 0;
    std::memcpy(&uiSpacing, &fSpacing, sizeof(uiSpacing));
    std::uint64_t uiHash = 0xCBF29CE484222325ull ^ uiSpacing;
    const char16_t* pUnits = text.GetBuffer();
    for (unsigned i = 0; i < text.GetLength(); ++i)
        uiHash = (uiHash ^ pUnits[i]) * 0x100000001B3ull;
    return uiHash ^ (uiHash >> 29);
}

// The serial of the last line kept, by any font back end of the run.
std::uint64_t g_uiLastLineSerial = 0;

// What a kept line costs its memo: the record, its glyphs and its text.
std::size_t LineBytes(const CFntWrapFreeType::GlyphMemo_t::Line_t& line)
{
    // Counts the capacity of the glyph vector, not its size, so KeepLine shrinks the vector before
    // it asks. The same sum is added when a line is kept and subtracted when it is replaced, which
    // keeps uiLineBytes balanced.
    return sizeof(line) + line.placed.capacity() * sizeof(line.placed[0]) +
           (static_cast<std::size_t>(line.text.GetLength()) + 1) * sizeof(char16_t);
}

// The current font, shared by the whole program (there is only one font
// back end). The size object belongs to the cache manager.
struct CurrentFont_t
{
    FTC_SBitCache sbitCache = nullptr;
    FTC_ScalerRec scaler = {};
    FT_Size size = nullptr;
    // False after a failed size look-up; RenderText then neither measures nor draws.
    bool bUsable = false;
    int iCharmapIndex = 0;
    int iAscent = 0;
    int iDescent = 0;
    int iLineGap = 0;
};
CurrentFont_t g_Current;

void ResetCurrentFont()
{
    // The bitmap cache is made once in the constructor and serves all fonts, so it has to survive
    // the reset; everything else goes back to the state of no font.
    const FTC_SBitCache sbitCache = g_Current.sbitCache;
    g_Current = CurrentFont_t();
    g_Current.sbitCache = sbitCache;
    g_Current.scaler.pixel = 1;
}

// FreeType's face IDs are the font IDs themselves.
FTC_FaceID FaceIDOf(FontResource_t id) { return reinterpret_cast<FTC_FaceID>(static_cast<std::intptr_t>(id)); }
// The way back from FaceIDOf. intptr_t keeps the sign, so font -2 comes back as -2. ID 0 becomes a
// null face ID, which the look-ups here take as no font.
FontResource_t FontIDOf(FTC_FaceID faceID)
{
    return static_cast<FontResource_t>(reinterpret_cast<std::intptr_t>(faceID));
}

// The cache manager calls this when it needs a face it does not hold, which is why LoadFont does
// not have to open one itself.
FT_Error RequestFace(FTC_FaceID faceID, FT_Library library, FT_Pointer, FT_Face* pFace)
{
    return CFreeTypeEnv::LoadRequestedFont(FontIDOf(faceID), *pFace, library);
}

void* AllocateForFreeType(FT_Memory, long size) { return Qo_Malloc(static_cast<size_t>(size)); }

void FreeForFreeType(FT_Memory, void* pBlock) { Qo_Free(pBlock); }

void* ReallocateForFreeType(FT_Memory, long currentSize, long newSize, void* pBlock)
{
    // A new block is made every time, and the old one is freed only after copying. If the
    // allocation fails the old block stays valid, as FreeType expects of a realloc. The smaller
    // size limits the copy: 100 to 200 bytes copies 100, 200 to 50 copies 50.
    void* pNew = Qo_Malloc(static_cast<size_t>(newSize));
    if (pNew == nullptr)
    {
        std::printf("FreeType_ReAllocFunc:: Failed to allocate shared memory. \n");
        return nullptr;
    }
    if (pBlock != nullptr)
    {
        std::memcpy(pNew, pBlock, static_cast<size_t>(currentSize < newSize ? currentSize : newSize));
        Qo_Free(pBlock);
    }
    return pNew;
}

// 26.6 fixed point rounded up to whole pixels.
int CeilPixels(FT_Long value) { return static_cast<int>((value + 63) >> 6); }

Qo_String Number(FontResource_t id) { return Qo_String(static_cast<int>(id)); }

CGUIResourceManager* ResourceManager() { return CGUIComponentRegistry::GetInstance()->GetResourceManager(); }
}

CFntWrapFreeType::CFntWrapFreeType(const unsigned& uiCacheSize, const unsigned& uiMaxFaces,
                                   const unsigned& uiMaxSizes)
    : m_uiCacheSize(uiCacheSize), m_uiMaxFaces(uiMaxFaces), m_uiMaxSizes(uiMaxSizes), m_Library(nullptr),
      m_bAtlasMode(false), m_CacheManager(nullptr), m_CharmapCache(nullptr), m_Memory()
{
    // FreeType keeps the pointer to this record and uses it for every later allocation, so the
    // record is a member and must live as long as the library.
    m_Memory.user = nullptr;
    m_Memory.alloc = &AllocateForFreeType;
    m_Memory.free = &FreeForFreeType;
    m_Memory.realloc = &ReallocateForFreeType;
    if (FT_New_Library(&m_Memory, &m_Library) != 0)
    {
        m_Library = nullptr;
        LogError("CFntWrapFreeType::CFntWrapFreeType: Error while initialization!\n");
        throw CGUIException();
    }
    // FT_New_Library makes a library without modules; until they are added there is no driver to
    // open a font and no renderer to draw one.
    FT_Add_Default_Modules(m_Library);

    // The destructor does not run for a constructor that throws, so each
    // failure below releases what was made before it.
    const char* pFailure = nullptr;
    // Held in a local until everything has succeeded, so that a failing constructor leaves the
    // shared g_Current as it was.
    FTC_SBitCache sbitCache = nullptr;
    if (FTC_Manager_New(m_Library, m_uiMaxFaces, m_uiMaxSizes, m_uiCacheSize, &RequestFace, nullptr,
                        &m_CacheManager) != 0)
    {
        m_CacheManager = nullptr;
        pFailure = "CFntWrapFreeType::CFntWrapFreeType: Error while initialization of cache manager!\n";
    }
    else if (FTC_CMapCache_New(m_CacheManager, &m_CharmapCache) != 0)
    {
        pFailure = "CFntWrapFreeType::CFntWrapFreeType: Error while initialization of charmap cache!\n";
    }
    else if (FTC_SBitCache_New(m_CacheManager, &sbitCache) != 0)
    {
        pFailure = "CFntWrapFreeType::CFntWrapFreeType: Error while initialization of small bitmap cache!\n";
    }
    if (pFailure != nullptr)
    {
        // Null here means the manager itself failed. Otherwise its Done call also releases a
        // charmap cache already made, and it must come before the library it was built on.
        if (m_CacheManager != nullptr)
        {
            FTC_Manager_Done(m_CacheManager);
        }
        FT_Done_Library(m_Library);
        LogError(pFailure);
        throw CGUIException();
    }

    g_Current.sbitCache = sbitCache;
    ResetCurrentFont();
    // Indexed by ID + 2 and kept as long as m_uiFontCount, which is what the base class checks IDs
    // against. SetFontCount enlarges both together.
    m_FontTable.assign(m_uiFontCount, FontEntry_t());
}

CFntWrapFreeType::~CFntWrapFreeType()
{
    // The manager takes its caches, sizes and faces with it.
    FTC_Manager_Done(m_CacheManager);
    // Last, because the faces the manager releases belong to this library and their memory goes
    // back through it.
    FT_Done_Library(m_Library);
    g_Current = CurrentFont_t();
}

FontResource_t CFntWrapFreeType::GetReferencedFontID(const FontResource_t& id)
{
    // An ID below -2 turns into a huge index and so fails the one range check: -3 gives -1, which
    // is 4294967295 as unsigned.
    const Qo_UInt32 uiIndex = static_cast<Qo_UInt32>(static_cast<Qo_Int64>(id) + 2);
    if (uiIndex < m_FontTable.size())
    {
        return m_FontTable[uiIndex].referencedID;
    }
    LogError(Qo_String("CFntWrapFreeType::GetReferencedFontID: The font id ") + Number(id) +
             " is invalid. Returning DUMMY_FONT. \n");
    return DUMMY_FONT;
}

// Resolves id to the font whose face it shares and records that in the table. It returns true with
// id replaced if the entry was already resolved, even to itself, or if a partner was found. It
// returns false with id unchanged if the font now stands for itself, or if it has no registered
// path; in the latter case the entry stays unresolved.
bool CFntWrapFreeType::FindFontIDWithSameFont(FontResource_t& id, const FontResource_t& excluded)
{
    const FontResource_t referenced = GetReferencedFontID(id);
    if (referenced != DUMMY_FONT)
    {
        id = referenced;
        return true;
    }
    CGUIResourceManager* pResources = ResourceManager();
    const Qo_String path = pResources->GetFontPath(id);
    if (path.IsEmpty())
    {
        LogError(Qo_String("CFntWrapFreeType::FindFontIDWithSameFont: The font for ID ") + Number(id) +
                 " was not registered. \n");
        return false;
    }

    const FontResource_t original = id;
    const Qo_Int64 excludedIndex = static_cast<Qo_Int64>(excluded) + 2;
    const Qo_Int64 ownIndex = static_cast<Qo_Int64>(id) + 2;
    bool bFound = false;
    for (Qo_UInt32 i = 0; i < m_FontTable.size(); ++i)
    {
        if (i == excludedIndex || i == ownIndex)
        {
            continue;
        }
        if (pResources->GetFontPath(static_cast<FontResource_t>(i) - 2) == path)
        {
            // Only the first font of the same file is a candidate, and only
            // when it is resolved itself and has the same style.
            const FontResource_t partner = m_FontTable[i].referencedID;
            // Suppose fonts 1 and 4 have the same file and style and 1 references itself.
            // Resolving 4 stops at index 3, reads partner 1 and makes 4 reference 1. If the styles
            // differ the search ends all the same and 4 references itself.
            if (partner != DUMMY_FONT && partner != excluded &&
                pResources->GetFontStyle(partner) == pResources->GetFontStyle(original))
            {
                id = partner;
                bFound = true;
            }
            break;
        }
    }
    // A font without a partner references itself.
    FontEntry_t& own = m_FontTable[static_cast<Qo_UInt32>(ownIndex)];
    // The memo holds glyphs of the face referenced so far, so it goes when the reference changes.
    if (own.referencedID != id)
        own.pGlyphs.reset();
    own.referencedID = id;
    return bFound;
}

void CFntWrapFreeType::LoadFont(const FontResource_t& id)
{
    const Qo_String path = ResourceManager()->GetFontPath(id);
    if (path.IsEmpty())
    {
        return;
    }
    CGUIResourceFileHandler* pFiles = CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    // Opened just to see that the file can be opened. If it cannot, the font stays unresolved and
    // SetFont tries to resolve it again.
    Qo_File* pFile = pFiles->Open(path, 0);
    if (pFile == nullptr)
    {
        return;
    }
    // The face itself is opened on its first look-up.
    pFiles->Close(pFile);
    // The returned ID is not needed here; the call matters for the reference it writes into the
    // font table.
    FontResource_t resolved = id;
    FindFontIDWithSameFont(resolved, DUMMY_FONT);
}

void CFntWrapFreeType::UnloadFont(const FontResource_t& id)
{
    // DUMMY_FONT also marks an unresolved entry, so it must not reach the comparison in the loop
    // below.
    if (id == DUMMY_FONT)
    {
        return;
    }
    // Fonts that borrowed this font's face become unresolved too. Their next SetFont finds them a
    // new partner or lets them reference themselves.
    for (FontEntry_t& entry : m_FontTable)
    {
        if (entry.referencedID == id)
        {
            entry.referencedID = DUMMY_FONT;
            entry.pGlyphs.reset();
        }
    }
    const Qo_UInt32 uiIndex = static_cast<Qo_UInt32>(static_cast<Qo_Int64>(id) + 2);
    if (uiIndex < m_FontTable.size())
    {
        m_FontTable[uiIndex] = FontEntry_t();
    }
    // Removes the face with its sizes and cached glyphs. If this font only borrowed another font's
    // face, nothing is stored under its own ID and the shared face stays.
    FTC_Manager_RemoveFaceID(m_CacheManager, FaceIDOf(id));
    // The size in g_Current belongs to the face just removed if the current font used it, even
    // through a reference: with font 4 current and referencing 1, unloading 1 clears the current
    // font as well.
    if (FaceIDOf(id) == g_Current.scaler.face_id || id == m_CurrentFont)
    {
        ClearCurrentFont();
    }
}

void CFntWrapFreeType::ClearCurrentFont()
{
    m_CurrentFont = DUMMY_FONT;
    ResetCurrentFont();
}

bool CFntWrapFreeType::SetFontCount(unsigned uiCount)
{
    // The table can only grow; existing entries keep their references and memos.
    if (uiCount <= m_uiFontCount)
    {
        return false;
    }
    m_uiFontCount = uiCount;
    m_FontTable.resize(uiCount, FontEntry_t());
    return true;
}

void CFntWrapFreeType::SetFont(const FontResource_t& id)
{
    // Setting the current font again costs nothing while it is resolved. After an unload has
    // cleared its reference, the full path is taken once more.
    if (id == m_CurrentFont && m_FontTable[static_cast<Qo_UInt32>(id + 2)].referencedID != DUMMY_FONT)
    {
        return;
    }
    if (id != DUMMY_FONT && GetReferencedFontID(id) == DUMMY_FONT)
    {
        FontResource_t resolved = id;
        FindFontIDWithSameFont(resolved, DUMMY_FONT);
    }
    // Checks the range and throws for a bad ID, so the table and g_Current are changed for a new
    // current font only after this has passed.
    CFntWrap::SetFont(id);
    if (m_CurrentFont == DUMMY_FONT || m_bAtlasMode)
    {
        return;
    }
    // The face is that of the referenced font, while the size below is the font's own: fonts
    // sharing a face may differ in size. An unresolved font gives a null face ID, at which
    // LookupFont and RenderText stop.
    g_Current.scaler.face_id = FaceIDOf(GetReferencedFontID(id));
    const int iSize = ResourceManager()->GetFontSize(id);
    // Equal width and height in whole pixels, as pixel is 1; the resolutions are then not used. A
    // negative size becomes 0.
    g_Current.scaler.width = g_Current.scaler.height = static_cast<FT_UInt>(iSize > 0 ? iSize : 0);
    g_Current.scaler.pixel = 1;
    g_Current.scaler.x_res = g_Current.scaler.y_res = 0;
    LookupFont(&g_Current.scaler, g_Current.size, g_Current.iDescent, g_Current.iAscent, g_Current.iLineGap,
               g_Current.iCharmapIndex);
}

// Finds the scaled size and derives the line metrics from it. Without a face ID it returns before
// changing anything; a failed look-up leaves the outputs alone but marks the current font
// unusable.
bool CFntWrapFreeType::LookupFont(FTC_Scaler pScaler, FT_Size& size, int& iDescent, int& iAscent, int& iLineGap,
                                  int& iCharmapIndex)
{
    if (pScaler->face_id == nullptr)
    {
        return false;
    }
    FT_Size found = nullptr;
    const FT_Error error = FTC_Manager_LookupSize(m_CacheManager, pScaler, &found);
    if (error != 0)
    {
        if (error == FNT_FREETYPE_OUT_OF_MEMORY)
        {
            LogError("CFntWrapFreeType::LookupFont: Out of memory.\n");
        }
        else if (error == FREETYPE_UNKNOWN_FILE_FORMAT)
        {
            LogError("CFntWrapFreeType::LookupFont: Unknown format for font-file. Maybe bitmap-font?\n");
        }
        else
        {
            LogError(Qo_String("CFntWrapFreeType::LookupFont: Could not look up font with ID ") +
                     Number(m_CurrentFont) + " in freetype cache. Freetype error " +
                     Qo_String(static_cast<int>(error)) + ".\n");
        }
        g_Current.bUsable = false;
        return false;
    }
    g_Current.bUsable = true;
    size = found;
    const FT_Face face = found->face;
    // y_scale turns font units into 26.6 pixels. With 2048 units per em at 16 pixels it is 0.5:
    // the em gives 1024, so 16 pixels; an ascender of 1900 gives 950, rounded up to 15; a
    // descender of -500 gives -250, rounded up to -3. The line gap is then 15 + 3 - 16 = 2; it can
    // be negative for a shallow font.
    const FT_Fixed scale = found->metrics.y_scale;
    const int iEm = CeilPixels(FT_MulFix(face->units_per_EM, scale));
    iDescent = CeilPixels(FT_MulFix(face->descender, scale));
    iAscent = CeilPixels(FT_MulFix(face->ascender, scale));
    iLineGap = iAscent - iDescent - iEm;
    // With no usable scaled ascender the size's own metrics are taken. They are already 26.6
    // pixels, so the shift alone cuts them to whole ones.
    if (iAscent == 0)
    {
        iAscent = static_cast<int>(found->metrics.ascender >> 6);
        iDescent = static_cast<int>(found->metrics.descender >> 6);
    }
    // A font without a Unicode charmap, such as a symbol font, falls back to its first one.
    // Without any there is no way from characters to glyphs.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
    {
        if (face->num_charmaps < 1)
        {
            LogError(Qo_String("CFntWrapFreeType::LookupFont: Could not select Unicode Charmap for font with id ") +
                     Number(m_CurrentFont) + "\n");
            return false;
        }
        FT_Set_Charmap(face, face->charmaps[0]);
    }
    // The charmap cache selects a charmap by its index in the face, so the index is what has to be
    // remembered.
    iCharmapIndex = FT_Get_Charmap_Index(face->charmap);
    return true;
}

// The check is needed in all three getters, because SetFont(DUMMY_FONT) leaves the metrics of the
// previous font in g_Current.
int CFntWrapFreeType::GetFontAscent() { return m_CurrentFont == DUMMY_FONT ? 0 : g_Current.iAscent; }

int CFntWrapFreeType::GetFontDescent() { return m_CurrentFont == DUMMY_FONT ? 0 : g_Current.iDescent; }

int CFntWrapFreeType::GetFontLineGap() { return m_CurrentFont == DUMMY_FONT ? 0 : g_Current.iLineGap; }

// The bitmap found stays the cache's property and is not locked, so it must be used or copied
// before the next look-up.
bool CFntWrapFreeType::LookupGlyph(FT_UInt uiGlyph, FTC_SBit& sbit)
{
    FTC_ImageTypeRec type = {};
    type.face_id = g_Current.scaler.face_id;
    type.width = g_Current.scaler.width;
    type.height = g_Current.scaler.height;
    // Skips bitmaps embedded in the font file, so that glyphs are rendered from their outlines.
    type.flags = FT_LOAD_NO_BITMAP;
    sbit = nullptr;
    if (FTC_SBitCache_Lookup(g_Current.sbitCache, &type, uiGlyph, &sbit, nullptr) != 0 || sbit == nullptr)
    {
        return false;
    }
    // The cache marks a glyph it could not load (or not hold) with width 255
    // and no pixels, and leaves its advance undefined.
    return !(sbit->width == 255 && sbit->buffer == nullptr);
}

CFntWrapFreeType::GlyphMemo_t::~GlyphMemo_t()
{
    // The byte count is shared by the memos of all fonts, so a memo that goes has to give back
    // what its copies took.
    for (const Glyph_t& glyph : glyphs)
        *m_pHeldBytes -= glyph.pixels.size();
}

// Gives a glyph's metrics, pixels and row step. Characters below ASCII are served from the memo or
// copied into it if the byte limit allows; others come back in scratch with pixels that still
// belong to FreeType's cache. The caller tells the cases apart by comparing the result with
// scratch. Null means the glyph could not be rendered.
const CFntWrapFreeType::GlyphMemo_t::Glyph_t* CFntWrapFreeType::RenderedGlyph(GlyphMemo_t& memo, char16_t c,
                                                                             FT_UInt uiGlyph,
                                                                             GlyphMemo_t::Glyph_t& scratch,
                                                                             const Qo_UByte*& pPixels, int& iPitch)
{
    GlyphMemo_t::Glyph_t* pKept = c < GlyphMemo_t::ASCII ? &memo.glyphs[c] : nullptr;
    if (pKept != nullptr && pKept->bKnown && pKept->uiIndex == uiGlyph)
    {
        pPixels = pKept->pixels.data();
        iPitch = static_cast<int>(pKept->uiWidth);
        return pKept;
    }
    FTC_SBit sbit = nullptr;
    if (!LookupGlyph(uiGlyph, sbit))
        return nullptr;
    const Qo_UInt32 uiWidth = sbit->width;
    // A glyph without pixels gets height 0, so it takes no bytes while its advance is still
    // remembered.
    const Qo_UInt32 uiHeight = sbit->buffer != nullptr ? sbit->height : 0;
    const std::size_t bytes = static_cast<std::size_t>(uiWidth) * uiHeight;
    GlyphMemo_t::Glyph_t* pGlyph = &scratch;
    // The copy about to be replaced is taken off the total first, since its bytes become free.
    if (pKept != nullptr && m_uiGlyphBytes - pKept->pixels.size() + bytes <= GLYPH_COPY_BYTES)
        pGlyph = pKept;
    pGlyph->bKnown = true;
    pGlyph->uiIndex = uiGlyph;
    pGlyph->iLeft = sbit->left;
    pGlyph->iTop = sbit->top;
    pGlyph->iAdvance = sbit->xadvance;
    pGlyph->uiWidth = uiWidth;
    pGlyph->uiHeight = uiHeight;
    if (pGlyph == &scratch)
    {
        pPixels = sbit->buffer;
        iPitch = sbit->pitch;
        return pGlyph;
    }
    // Kept lines point into the copy a glyph of another index replaces.
    if (!memo.lines.empty() && !pGlyph->pixels.empty())
    {
        memo.lines.clear();
        memo.uiLineBytes = 0;
    }
    m_uiGlyphBytes -= pGlyph->pixels.size();
    pGlyph->pixels.resize(bytes);
    m_uiGlyphBytes += bytes;
    // Packs the rows without padding: with width 5 and pitch 8, row 2 moves from offset 16 to
    // offset 10. That is why the pitch of a copy is its width.
    for (Qo_UInt32 j = 0; j < uiHeight; ++j)
        std::memcpy(pGlyph->pixels.data() + static_cast<std::size_t>(j) * uiWidth,
                    sbit->buffer + static_cast<std::ptrdiff_t>(j) * sbit->pitch, uiWidth);
    pPixels = pGlyph->pixels.data();
    iPitch = static_cast<int>(uiWidth);
    return pGlyph;
}

FT_UInt CFntWrapFreeType::GlyphOf(GlyphMemo_t& memo, char16_t c)
{
    // 0 stands for not known yet, which works because glyph 0 is FreeType's missing glyph. The
    // table fits one face only; RenderText starts a new memo when the face changes.
    FT_UInt* pKnown = c < GlyphMemo_t::ASCII ? &memo.auiGlyphs[c] : nullptr;
    if (pKnown != nullptr && *pKnown != 0)
        return *pKnown;
    const FT_UInt uiGlyph =
        FTC_CMapCache_Lookup(m_CharmapCache, g_Current.scaler.face_id, g_Current.iCharmapIndex, c);
    // A character without glyph (or a failed look-up) is asked for again.
    if (pKnown != nullptr)
        *pKnown = uiGlyph;
    return uiGlyph;
}

float CFntWrapFreeType::KerningOf(GlyphMemo_t& memo, FT_Face face, FT_UInt uiPrevious, FT_UInt uiGlyph)
{
    // Each pair has exactly one slot and overwrites whatever pair was there, so both indices are
    // compared before the value is used. A failed FreeType call is not stored and counts as no
    // kerning.
    GlyphMemo_t::Pair_t& pair = memo.pairs[(uiPrevious * 31u + uiGlyph) % GlyphMemo_t::PAIRS];
    if (pair.uiPrevious == uiPrevious && pair.uiGlyph == uiGlyph)
        return pair.fKerning;
    FT_Vector delta = {};
    if (FT_Get_Kerning(face, uiPrevious, uiGlyph, FT_KERNING_DEFAULT, &delta) != 0)
        return 0.0f;
    pair.uiPrevious = uiPrevious;
    pair.uiGlyph = uiGlyph;
    pair.fKerning = static_cast<float>(CeilPixels(delta.x));
    return pair.fKerning;
}

void CFntWrapFreeType::GetCharMetrics(char character, float afSize[2])
{
    if (g_Current.scaler.face_id == nullptr || m_CurrentFont == DUMMY_FONT)
    {
        return;
    }
    // The cast keeps characters above 127 positive: 0xE9 is looked up as 233 and not as a huge
    // code. If no glyph is found, afSize keeps the caller's values.
    const FT_UInt uiGlyph = FTC_CMapCache_Lookup(m_CharmapCache, g_Current.scaler.face_id, g_Current.iCharmapIndex,
                                                 static_cast<unsigned char>(character));
    FTC_SBit sbit = nullptr;
    if (LookupGlyph(uiGlyph, sbit))
    {
        afSize[0] = static_cast<float>(sbit->width);
        afSize[1] = static_cast<float>(sbit->height);
    }
}

void CFntWrapFreeType::Text(const float& fX, const float& fY, const Qo_String& text)
{
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    unsigned uiFitCount = 0;
    // The largest float means no width limit, which also lets RenderText keep the line. The 0 asks
    // for drawing; GetTextSize passes 1 to measure only.
    RenderText(text, 0, fX, fY, fWidth, fHeight, std::numeric_limits<float>::max(), uiFitCount);
}

void CFntWrapFreeType::GetTextSize(const Qo_String& text, float& fWidth, float& fHeight)
{
    unsigned uiFitCount = 0;
    RenderText(text, 1, 0.0f, 0.0f, fWidth, fHeight, std::numeric_limits<float>::max(), uiFitCount);
}

// Lays out one line from left to right, drawing it unless iMeasureOnly is set. Width, height and
// fit count are all 0 for an empty text or without a usable font.
void CFntWrapFreeType::RenderText(const Qo_String& text, const int& iMeasureOnly, const float& fX, const float& fY,
                                  float& fWidth, float& fHeight, float fMaxWidth, unsigned& uiFitCount)
{
    fWidth = 0.0f;
    fHeight = 0.0f;
    uiFitCount = 0;
    if (text.IsEmpty() || m_CurrentFont == DUMMY_FONT || g_Current.scaler.face_id == nullptr || !g_Current.bUsable ||
        g_Current.size == nullptr)
    {
        return;
    }
    const FT_Face face = g_Current.size->face;
    // Fonts of one face take turns at its active size; kerning is scaled by
    // it.
    FT_Activate_Size(g_Current.size);
    const bool bKerning = FT_HAS_KERNING(face);
    FontEntry_t& entry = m_FontTable[static_cast<Qo_UInt32>(m_CurrentFont + 2)];
    // The memo holds images of one face at one size, so a change of either starts a new one.
    if (entry.pGlyphs == nullptr || entry.pGlyphs->faceID != g_Current.scaler.face_id ||
        entry.pGlyphs->uiSize != g_Current.scaler.height)
    {
        entry.pGlyphs = std::make_shared<GlyphMemo_t>(&m_uiGlyphBytes);
        entry.pGlyphs->faceID = g_Current.scaler.face_id;
        entry.pGlyphs->uiSize = g_Current.scaler.height;
    }
    GlyphMemo_t& memo = *entry.pGlyphs;
    CGfxWrap* pGfx = iMeasureOnly == 0 ? CGUIComponentRegistry::GetInstance()->GetGfxWrap() : nullptr;
    const int iRotation = m_iTextRotation;
    // Unrotated lines laid out in full are kept once laid out: the same text
    // in the same spacing is placed again from the memo alone.
    const bool bKeepable = iRotation == 0 && fMaxWidth == std::numeric_limits<float>::max();
    const std::uint64_t uiLineKey = bKeepable ? LineKey(text, m_fFontSpacing) : 0;
    if (bKeepable)
    {
        const auto found = memo.lines.find(uiLineKey);
        if (found != memo.lines.end() && found->second.fSpacing == m_fFontSpacing && found->second.text == text)
        {
            const GlyphMemo_t::Line_t& line = found->second;
            // Measuring and drawing share kept lines, so a text measured first can be drawn
            // without being laid out again.
            if (pGfx != nullptr)
                DrawLine(line, pGfx, fX, fY);
            fHeight = static_cast<float>(g_Current.iAscent - g_Current.iDescent);
            fWidth = line.fWidth;
            uiFitCount = line.uiFitCount;
            return;
        }
    }
    GlyphMemo_t::Line_t line;
    bool bLineKept = bKeepable;

    // Glyphs from FreeType's cache are drawn at once: a later look-up may
    // drop their bitmaps. The font's own copies stay while the line is drawn.
    std::optional<CFntWrapGlyphDrawer> drawer;
    if (pGfx != nullptr)
        drawer.emplace(*pGfx, iRotation, fX, fY);

    GlyphMemo_t::Glyph_t scratch;
    const char16_t* pUnits = text.GetBuffer();
    const unsigned uiLength = text.GetLength();
    float fPen = 0.0f;
    FT_UInt uiPrevious = 0;
    for (unsigned i = 0; i < uiLength; ++i)
    {
        const char16_t c = pUnits[i];
        const FT_UInt uiGlyph = GlyphOf(memo, c);
        const float fKerning =
            bKerning && uiPrevious != 0 && uiGlyph != 0 ? KerningOf(memo, face, uiPrevious, uiGlyph) : 0.0f;

        const GlyphMemo_t::Glyph_t* pGlyph = nullptr;
        const Qo_UByte* pPixels = nullptr;
        int iPitch = 0;
        int iAdvance = 0;
        // After the first space its advance is known and no glyph is fetched; pGlyph stays null,
        // so nothing is drawn. -1 means the advance is not known yet.
        if (c == SPACE && entry.iSpaceAdvance != -1)
        {
            iAdvance = entry.iSpaceAdvance;
        }
        else if ((pGlyph = RenderedGlyph(memo, c, uiGlyph, scratch, pPixels, iPitch)) == nullptr)
        {
            // A glyph FreeType cannot render is left out; the rest of the line
            // is still laid out, and the character counts as placed.
            ++uiFitCount;
            // The pen and uiPrevious stay as they are, so the next glyph is kerned against the
            // last one placed.
            continue;
        }
        else
        {
            iAdvance = pGlyph->iAdvance;
            if (c == SPACE)
            {
                entry.iSpaceAdvance = iAdvance;
            }
        }
        fPen += fKerning;

        // A glyph's drop is measured from the top of the line: with ascent 12 and a top 9 pixels
        // above the baseline, its image starts 3 pixels down.
        if (bLineKept && pGlyph != nullptr && pPixels != nullptr && pGlyph->uiWidth != 0 && pGlyph->uiHeight != 0)
        {
            // Only the memo's own copies stay for a later line.
            if (pGlyph == &scratch)
                bLineKept = false;
            else
                line.placed.push_back({pPixels, pGlyph->uiWidth, pGlyph->uiHeight, fPen,
                                       static_cast<float>(pGlyph->iLeft),
                                       static_cast<float>(g_Current.iAscent - pGlyph->iTop)});
        }
        if (drawer && pGlyph != nullptr && pPixels != nullptr && pGlyph->uiWidth != 0 && pGlyph->uiHeight != 0)
            drawer->Draw(pPixels, iPitch, pGlyph->uiWidth, pGlyph->uiHeight, fPen, static_cast<float>(pGlyph->iLeft),
                         static_cast<float>(g_Current.iAscent - pGlyph->iTop), pGlyph != &scratch);

        fPen += static_cast<float>(iAdvance);
        // With advances of 8, kerning of -1 and spacing of 1, the second glyph sits at 8 and the
        // pen reaches 16. Under a limit of 15 the loop stops there with a fit count of 1 and a
        // width of 16. Without a limit the width is 17, as the spacing after the last character
        // counts.
        if (fPen > fMaxWidth)
        {
            break;
        }
        ++uiFitCount;
        fPen += m_fFontSpacing;
        uiPrevious = uiGlyph;
    }
    if (drawer)
        drawer->Flush();
    fHeight = static_cast<float>(g_Current.iAscent - g_Current.iDescent);
    fWidth = fPen;
    // Reached with true only for an unrotated, unlimited line whose images are all the memo's own
    // copies.
    if (bLineKept)
    {
        line.text = text;
        line.fSpacing = m_fFontSpacing;
        line.fWidth = fWidth;
        line.uiFitCount = uiFitCount;
        KeepLine(memo, uiLineKey, std::move(line));
    }
}

void CFntWrapFreeType::DrawLine(const GlyphMemo_t::Line_t& line, CGfxWrap* pGfx, float fX, float fY)
{
    // In runs as the line was drawn when it was laid out, each named by the
    // line's serial and its place in the line: its glyphs are the memo's
    // copies, which stay as they are while the line is kept.
    constexpr unsigned RUN = 64;
    CGfxWrap::GlyphPlacement_t aRun[RUN];
    unsigned uiRun = 0;
    std::uint64_t uiPart = 0;
    for (const GlyphMemo_t::Line_t::Placed_t& placed : line.placed)
    {
        // Lines are kept relative to their origin, so one kept line can be drawn at any position.
        aRun[uiRun++] = {placed.pPixels, placed.uiWidth, placed.uiHeight, fX + placed.fPen + placed.fLeft,
                         fY + placed.fDrop};
        if (uiRun == RUN)
        {
            // 150 glyphs go out as runs of 64, 64 and 22 with parts 0, 1 and 2. The part takes the
            // low 16 bits of the name, so serial 5 with part 2 gives 327682; parts must stay below
            // 65536 for names to remain distinct.
            pGfx->DrawKeptGlyphs(aRun, uiRun, line.uiSerial << 16 | uiPart++);
            uiRun = 0;
        }
    }
    if (uiRun != 0)
        pGfx->DrawKeptGlyphs(aRun, uiRun, line.uiSerial << 16 | uiPart);
}

void CFntWrapFreeType::KeepLine(GlyphMemo_t& memo, std::uint64_t uiKey, GlyphMemo_t::Line_t&& line)
{
    line.placed.shrink_to_fit();
    const std::size_t uiBytes = LineBytes(line);
    // One line may take at most a sixteenth of the budget, so a single long text cannot push out
    // all the others.
    if (uiBytes > GlyphMemo_t::LINE_BYTES / 16)
        return;
    auto found = memo.lines.find(uiKey);
    // The key can be taken by another text with the same hash; the newer line replaces it, and its
    // bytes are subtracted before it is erased.
    if (found != memo.lines.end())
    {
        memo.uiLineBytes -= LineBytes(found->second);
        memo.lines.erase(found);
    }
    // All lines go at once instead of the oldest. The new line then fits, given the limit above.
    if (memo.uiLineBytes + uiBytes > GlyphMemo_t::LINE_BYTES)
    {
        memo.lines.clear();
        memo.uiLineBytes = 0;
    }
    memo.uiLineBytes += uiBytes;
    // A line that was dropped and laid out again gets a new serial, so the names DrawLine builds
    // never pass from one kept line to another.
    line.uiSerial = ++g_uiLastLineSerial;
    memo.lines.emplace(uiKey, std::move(line));
}

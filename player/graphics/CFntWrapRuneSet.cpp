/*
 * Decides for each font ID whether its text is drawn from a RuneSet file or passed on to FreeType.
 * A slot per ID caches the path, the kind of file and the font read from it. SetFont picks the
 * slot's font and sets m_bRuneSetCurrent; the metrics and RenderText branch on that flag, so
 * SetFont has to come before them. The slots own the fonts, while m_pCurrent is a bare pointer to
 * one of them and must follow any change to its slot.
 */
#include "CFntWrapRuneSet.h"

#include "CFntWrapGlyphDrawer.h"
#include "CGUIComponentRegistry.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CRuneSetFont.h"
#include "Qo_File.h"

#include <cstdint>
#include <optional>

namespace
{
// The pen moves in whole pixels; the advances are 26.6 fixed point.
constexpr float RUNESET_ADVANCE_UNITS = 64.0f;

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }
} // namespace

CFntWrapRuneSet::CFntWrapRuneSet(const unsigned& uiCacheSize, const unsigned& uiMaxFaces, const unsigned& uiMaxSizes)
    : CFntWrapFreeType(uiCacheSize, uiMaxFaces, uiMaxSizes), m_Slots(m_uiFontCount)
{
}

CFntWrapRuneSet::~CFntWrapRuneSet() = default;

bool CFntWrapRuneSet::IsRuneSetFile(const Qo_String& path)
{
    const unsigned uiLength = path.GetLength();
    // A shorter name has no room for the extension, and the pointer below would fall before the
    // buffer. "FONT.BM8" passes, "font.bm2" does not.
    if (uiLength < 4)
        return false;
    const char16_t* pEnd = path.GetBuffer() + uiLength - 4;
    return pEnd[0] == u'.' && LowerAscii(pEnd[1]) == u'b' && LowerAscii(pEnd[2]) == u'm' &&
           (pEnd[3] == u'4' || pEnd[3] == u'8');
}

CFntWrapRuneSet::Slot_t* CFntWrapRuneSet::SlotOf(const FontResource_t& id)
{
    // The lowest ID is -2 and uses slot 0, so ID 3 uses slot 5, and with 10 slots the IDs run up
    // to 7. GetRuneSetFont repeats this shift and has to stay in step with it.
    const std::int64_t index = static_cast<std::int64_t>(id) + 2;
    if (index < 0 || index >= static_cast<std::int64_t>(m_Slots.size()))
        return nullptr;
    return &m_Slots[static_cast<std::size_t>(index)];
}

const CRuneSetFont* CFntWrapRuneSet::GetRuneSetFont(const FontResource_t& id) const
{
    const std::int64_t index = static_cast<std::int64_t>(id) + 2;
    if (index < 0 || index >= static_cast<std::int64_t>(m_Slots.size()))
        return nullptr;
    return m_Slots[static_cast<std::size_t>(index)].pFont.get();
}

bool CFntWrapRuneSet::Classify(const FontResource_t& id, Slot_t& slot)
{
    // The path is asked for once; the answer stands until LoadFont or UnloadFont empties the slot.
    if (!slot.bKnown)
    {
        slot.path = CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetFontPath(id);
        slot.bRuneSet = IsRuneSetFile(slot.path);
        slot.bKnown = true;
    }
    return slot.bRuneSet;
}

void CFntWrapRuneSet::ReadFont(Slot_t& slot)
{
    // Set before anything can fail, so that a refused file also counts as read and SetFont does
    // not try it again at each call.
    slot.bRead = true;
    slot.pFont.reset();
    for (const Slot_t& other : m_Slots)
    {
        if (&other != &slot && other.pFont != nullptr && other.path == slot.path)
        {
            // Shared ownership lets either ID be unloaded while the other goes on using the font.
            slot.pFont = other.pFont;
            return;
        }
    }
    // The handler names a file it cannot find.
    CGUIOpenResourceFile file(slot.path, 2);
    if (file.Get() == nullptr)
        return;
    const std::size_t uiSize = file.Get()->GetFileSize();
    const Qo_UByte* pBytes = static_cast<const Qo_UByte*>(file.Get()->GetDataPtr());
    std::vector<Qo_UByte> bytes;
    Qo_String reason;
    // Without direct access to the data the bytes are read into a buffer. A short read sets the
    // reason, which skips the parsing and ends in the log line below.
    if (pBytes == nullptr)
    {
        bytes.resize(uiSize);
        if (uiSize != 0 && file.Get()->Read(bytes.data(), static_cast<unsigned>(uiSize)) != uiSize)
            reason = "it could not be read whole";
        pBytes = bytes.data();
    }
    std::unique_ptr<CRuneSetFont> pFont;
    if (reason.IsEmpty())
        pFont = CRuneSetFont::Read(pBytes, uiSize, reason);
    if (pFont == nullptr)
    {
        LogError(Qo_String("CFntWrapRuneSet::LoadFont: The RuneSet font file '") + slot.path + "' is refused: " +
                 reason + ".\n");
        return;
    }
    slot.pFont = std::move(pFont);
}

void CFntWrapRuneSet::LoadFont(const FontResource_t& id)
{
    Slot_t* pSlot = SlotOf(id);
    if (pSlot == nullptr || id == DUMMY_FONT)
    {
        CFntWrapFreeType::LoadFont(id);
        return;
    }
    // The file behind the ID may have changed since it was last looked at.
    *pSlot = Slot_t();
    if (!Classify(id, *pSlot))
    {
        CFntWrapFreeType::LoadFont(id);
        return;
    }
    if (pSlot->path.IsEmpty())
        return;
    ReadFont(*pSlot);
    // Emptying the slot may have released the font that m_pCurrent pointed to, so reloading the
    // current font sets the pointer anew.
    if (m_bRuneSetCurrent && id == m_CurrentFont)
        m_pCurrent = pSlot->pFont.get();
}

void CFntWrapRuneSet::UnloadFont(const FontResource_t& id)
{
    Slot_t* pSlot = SlotOf(id);
    if (pSlot != nullptr && id != DUMMY_FONT)
        *pSlot = Slot_t();
    if (m_bRuneSetCurrent && id == m_CurrentFont)
    {
        m_bRuneSetCurrent = false;
        m_pCurrent = nullptr;
    }
    CFntWrapFreeType::UnloadFont(id);
}

bool CFntWrapRuneSet::SetFontCount(unsigned uiCount)
{
    if (!CFntWrapFreeType::SetFontCount(uiCount))
        return false;
    // The slots move: the current font is found again through its ID.
    m_Slots.resize(uiCount);
    // When the count shrinks past the current ID this gives null, and RenderText then draws
    // nothing.
    if (m_bRuneSetCurrent)
        m_pCurrent = GetRuneSetFont(m_CurrentFont);
    return true;
}

void CFntWrapRuneSet::SetFont(const FontResource_t& id)
{
    Slot_t* pSlot = SlotOf(id);
    if (pSlot == nullptr || id == DUMMY_FONT || !Classify(id, *pSlot))
    {
        m_bRuneSetCurrent = false;
        m_pCurrent = nullptr;
        CFntWrapFreeType::SetFont(id);
        return;
    }
    // Names CFntWrap so that the FreeType class's own SetFont does not run for a RuneSet file.
    CFntWrap::SetFont(id);
    if (!pSlot->bRead)
        ReadFont(*pSlot);
    m_bRuneSetCurrent = true;
    m_pCurrent = pSlot->pFont.get();
}

void CFntWrapRuneSet::GetCharMetrics(char character, float afSize[2])
{
    if (!m_bRuneSetCurrent)
    {
        CFntWrapFreeType::GetCharMetrics(character, afSize);
        return;
    }
    // The cast keeps a char above 127 from being sign-extended: byte 0xE9 looks up 233. A
    // character without a glyph leaves afSize as the caller set it.
    const CRuneSetFont::Glyph_t* pGlyph =
        m_pCurrent != nullptr ? m_pCurrent->Find(static_cast<unsigned char>(character)) : nullptr;
    if (pGlyph != nullptr)
    {
        afSize[0] = static_cast<float>(pGlyph->uiWidth);
        afSize[1] = static_cast<float>(pGlyph->uiRows);
    }
}

int CFntWrapRuneSet::GetFontAscent()
{
    if (!m_bRuneSetCurrent)
        return CFntWrapFreeType::GetFontAscent();
    return m_pCurrent != nullptr ? m_pCurrent->GetAscent() : 0;
}

int CFntWrapRuneSet::GetFontDescent()
{
    if (!m_bRuneSetCurrent)
        return CFntWrapFreeType::GetFontDescent();
    return m_pCurrent != nullptr ? m_pCurrent->GetDescent() : 0;
}

int CFntWrapRuneSet::GetFontLineGap()
{
    if (!m_bRuneSetCurrent)
        return CFntWrapFreeType::GetFontLineGap();
    return m_pCurrent != nullptr ? m_pCurrent->GetLineGap() : 0;
}

void CFntWrapRuneSet::RenderText(const Qo_String& text, const int& iMeasureOnly, const float& fX, const float& fY,
                                 float& fWidth, float& fHeight, float fMaxWidth, unsigned& uiFitCount)
{
    if (!m_bRuneSetCurrent)
    {
        CFntWrapFreeType::RenderText(text, iMeasureOnly, fX, fY, fWidth, fHeight, fMaxWidth, uiFitCount);
        return;
    }
    fWidth = 0.0f;
    fHeight = 0.0f;
    uiFitCount = 0;
    if (text.IsEmpty() || m_pCurrent == nullptr)
        return;
    const CRuneSetFont& font = *m_pCurrent;
    std::optional<CFntWrapGlyphDrawer> drawer;
    // Measuring makes no drawer and runs the same loop, so measured and drawn widths agree.
    if (iMeasureOnly == 0)
        drawer.emplace(*CGUIComponentRegistry::GetInstance()->GetGfxWrap(), m_iTextRotation, fX, fY);
    const char16_t* pUnits = text.GetBuffer();
    float fPen = 0.0f;
    for (unsigned i = 0; i < text.GetLength(); ++i)
    {
        const CRuneSetFont::Glyph_t* pGlyph = font.Find(pUnits[i]);
        if (pGlyph == nullptr)
        {
            // A character the font has no glyph for is left out, as one that
            // FreeType cannot render; it counts as placed.
            ++uiFitCount;
            continue;
        }
        // The font's coverage stays while the line is drawn.
        if (drawer && pGlyph->uiWidth != 0)
            drawer->Draw(font.CoverageOf(*pGlyph), static_cast<int>(pGlyph->uiWidth), pGlyph->uiWidth, pGlyph->uiRows,
                         fPen, static_cast<float>(pGlyph->iLeft),
                         static_cast<float>(static_cast<std::int64_t>(font.GetAscent()) - pGlyph->iTop), true);
        // An advance of 640 moves the pen 10 pixels. With three such glyphs, no spacing and a
        // maximum of 25, the pen reaches 10, 20 and 30: the fit count is 2, while the third glyph
        // has been drawn and fWidth is 30.
        fPen += static_cast<float>(pGlyph->iAdvance) / RUNESET_ADVANCE_UNITS;
        if (fPen > fMaxWidth)
            break;
        ++uiFitCount;
        fPen += m_fFontSpacing;
    }
    if (drawer)
        drawer->Flush();
    // The descent is subtracted, so an ascent of 20 and a descent of -5 give a height of 25.
    fHeight = static_cast<float>(font.GetAscent() - font.GetDescent());
    fWidth = fPen;
}

#ifndef CFNTWRAPRUNESET_H
#define CFNTWRAPRUNESET_H

#include "CFntWrapFreeType.h"
#include "Qo_String.h"

#include <memory>
#include <vector>

class CRuneSetFont;

// The player's font back end: FreeType for the font files it reads, and
// beside it the RuneSet font files that the export renders for targets
// without FreeType ("bm4" and "bm8"), chosen per font by its file's
// extension whatever font back end the export configuration names. A
// RuneSet font draws each glyph's coverage at the pen plus its left
// bearing and the baseline less its top bearing, the pen moving by the
// glyph's advance; so the player shows what such a device shows. A RuneSet
// file that cannot be read is refused with a line naming it, and its texts
// draw nothing.
class CFntWrapRuneSet : public CFntWrapFreeType
{
public:
    // As the FreeType back end's (its caches serve the other fonts).
    CFntWrapRuneSet(const unsigned& uiCacheSize, const unsigned& uiMaxFaces, const unsigned& uiMaxSizes);
    ~CFntWrapRuneSet() override;

    void SetFont(const FontResource_t& id) override;
    void GetCharMetrics(char character, float afSize[2]) override;
    int GetFontAscent() override;
    int GetFontDescent() override;
    int GetFontLineGap() override;
    // A RuneSet font's file is read here (again, when it was read before);
    // other fonts as the FreeType back end loads them.
    void LoadFont(const FontResource_t& id) override;
    void UnloadFont(const FontResource_t& id) override;
    bool SetFontCount(unsigned uiCount) override;
    void RenderText(const Qo_String& text, const int& iMeasureOnly, const float& fX, const float& fY, float& fWidth,
                    float& fHeight, float fMaxWidth, unsigned& uiFitCount) override;

    // Whether the file name ends in ".bm4" or ".bm8", in any case.
    static bool IsRuneSetFile(const Qo_String& path);
    // The font read for an ID; null when its file is no RuneSet font file,
    // was refused or was not read yet.
    const CRuneSetFont* GetRuneSetFont(const FontResource_t& id) const;

private:
    // What the back end knows of one font ID's file.
    struct Slot_t
    {
        bool bKnown = false;
        bool bRuneSet = false;
        Qo_String path;
        // The file was read (or refused): a refused file is not read again
        // until the font is loaded again.
        bool bRead = false;
        std::shared_ptr<const CRuneSetFont> pFont;
    };

    Slot_t* SlotOf(const FontResource_t& id);
    // Knows whether the ID's file is a RuneSet file; true when it is.
    bool Classify(const FontResource_t& id, Slot_t& slot);
    // Reads the slot's file (shared with another ID of the same file read
    // before); a refusal is logged.
    void ReadFont(Slot_t& slot);

    std::vector<Slot_t> m_Slots;
    // Set while the current font is a RuneSet one; its font may be null
    // (refused), then its texts draw nothing.
    bool m_bRuneSetCurrent = false;
    const CRuneSetFont* m_pCurrent = nullptr;
};

#endif

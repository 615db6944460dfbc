#ifndef CFNTWRAP_H
#define CFNTWRAP_H

#include "Qo_Types.h"

class Qo_String;

// Font IDs: every font table is indexed by ID + 2, so -2 is the lowest ID
// (negative IDs are the framework's standard fonts).
typedef Qo_Int32 FontResource_t;
// The ID of no font: nothing is drawn with it and every metric is 0.
const FontResource_t DUMMY_FONT = 0;

// The font back end: the one object through which every text is measured and
// drawn. It keeps the current font, the letter spacing and the text rotation
// and loads and unloads fonts for the resource manager. Exactly one back end
// is registered in the component registry; controls draw text through the
// graphics back end, which forwards here.
class CFntWrap
{
public:
    // The built-in font IDs of the build: the standard ones and 0.
#ifdef VELTRA_PLAYER_BUILD
    static constexpr Qo_UInt32 DEFAULT_FONT_COUNT = 3;
#else
    static constexpr Qo_UInt32 DEFAULT_FONT_COUNT = 10;
#endif

    CFntWrap();
    CFntWrap(const CFntWrap&) = delete;
    CFntWrap& operator=(const CFntWrap&) = delete;

    // Deletes the registered font back end and clears the registry's entry.
    static void DeleteInstance();

    // --- virtual operations, in their fixed order ---------------------------

    // Draws the text with its top-left corner at (x, y) in the current font.
    virtual void Text(const float& fX, const float& fY, const Qo_String& text) = 0;
    // Logs and throws CGUIException for an ID outside -2 .. font count - 3;
    // the current font then stays.
    virtual void SetFont(const FontResource_t& id);
    // Pixels added after every character by the layout.
    virtual void SetFontSpacing(const float& fSpacing);
    // Width and height of the character's glyph image; nothing here.
    virtual void GetCharMetrics(char character, float afSize[2]);
    virtual void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight) = 0;
    // Without fromRight: how many leading characters fit into x pixels.
    // With fromRight: the position from which the remaining characters fit.
    virtual void GetCharIndexAtX(const Qo_String& text, float fX, unsigned& uiIndex, const bool& bFromRight);
    // Pixels from the top line to the baseline (positive), from the baseline
    // to the lowest point (0 or negative) and the extra line spacing; all 0
    // here.
    virtual int GetFontAscent();
    virtual int GetFontDescent();
    virtual int GetFontLineGap();
    // Prepares a font whose file the resource manager has registered, and
    // forgets it again; nothing here.
    virtual void LoadFont(const FontResource_t& id);
    virtual void UnloadFont(const FontResource_t& id);
    // Enlarges the font tables; the base has none and refuses.
    virtual bool SetFontCount(unsigned uiCount);
    virtual unsigned GetFontCount();
    // Corrections that text objects add to the position they computed for an
    // alignment code; 0 in every back end.
    virtual float GetAlignmentOffsetX(unsigned uiAlignment);
    virtual float GetAlignmentOffsetY(unsigned uiAlignment);
    virtual ~CFntWrap();

    FontResource_t GetFont() const { return m_CurrentFont; }
    float GetFontSpacing() const { return m_fFontSpacing; }

    // Quarter turns clockwise (0 to 3). A text object writes its rotation
    // here right before it measures or draws and writes 0 back afterwards;
    // no operation of the back end sets it.
    Qo_Int32 m_iTextRotation;

protected:
    FontResource_t m_CurrentFont;
    float m_fFontSpacing;
    Qo_UInt32 m_uiFontCount;
};

#endif

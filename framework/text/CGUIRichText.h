#ifndef CGUIRICHTEXT_H
#define CGUIRICHTEXT_H

#include "CGUIText.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUIObject;

// A text whose string carries a small markup: bold, italic, underlined and
// coloured runs, runs that are not broken, line breaks and ordered and
// unordered lists. Every change of the string, the fonts or the colours
// parses it into fragments, each a run with one font, one set of state
// colours and one style; the layout breaks the fragments into lines and the
// owner's painting draws them. The tag strings belong to the text (they are
// streamed with it), so each text may use its own markup.
class CGUIRichText : public CGUIText
{
  public:
    // One run of the parsed text.
    class CRichTextFragment
    {
      public:
        enum Style_t
        {
            STYLE_ITALIC = 1,
            STYLE_UNDERLINED = 2,
            STYLE_BOLD = 4
        };
        enum ListType_t
        {
            LIST_ORDERED = 0,
            LIST_UNORDERED = 1,
            LIST_NONE = 2
        };

        Qo_Int32 iFontID = 0;
        Qo_String text;
        // Standard, highlighted, grayed out, pressed.
        Qo_UInt32 auiColors[4] = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        Qo_UInt32 uiLineIndex = 0;
        Qo_UInt32 uiStyle = 0;
        bool bMayBreak = true;
        // Line breaks before the fragment.
        Qo_UInt32 uiLineBreaks = 0;
        Qo_UInt32 uiListItemNumber = 0;
        Qo_UInt32 uiListType = LIST_NONE;
        // Where the fragment's first character stands among the characters
        // of all runs (soft-hyphen places count in them); a list marker in
        // front of the run makes it lie before the run's start.
        Qo_Int32 iTextOffset = 0;
    };

    // The tag strings, in their stream order.
    enum Tag_t
    {
        TAG_BOLD,
        TAG_ITALIC,
        TAG_UNDERLINED,
        TAG_COLOR,
        TAG_NO_BREAK,
        TAG_LINE_BREAK,
        TAG_ORDERED_LIST,
        TAG_UNORDERED_LIST,
        TAG_LIST_ITEM,
        TAG_OPENING,
        TAG_CLOSING,
        TAG_FINISHED,
        TAG_COUNT
    };

    static constexpr float LIST_INDENTATION = 5.0f;

    CGUIRichText(CGUIObject* pOwner, const Qo_String& text, float fX, float fY, bool bSingleLine);
    CGUIRichText(CGUIObject* pOwner, int iTextID, float fX, float fY, bool bSingleLine);
    // Copies the fonts, the tags and the markup settings and parses anew.
    CGUIRichText(const CGUIRichText& other);
    CGUIRichText& operator=(const CGUIRichText&) = delete;

    // --- overrides of CGUIText ---------------------------------------------

    // Gives the style fonts back.
    ~CGUIRichText() override;
    // A changed text colour parses again.
    void OnColorPropertyChange() override;
    void DoDraw() override;
    // The font for every style.
    void SetFont(FontResource_t id) override;
    void SetTextColors(Qo_UInt32 uiStandard, Qo_UInt32 uiHighlighted, Qo_UInt32 uiGrayedOut,
                       Qo_UInt32 uiPressed) override;
    void SetTextID(int iTextID) override;
    void SetText(const Qo_String& text) override;
    using CGUIText::SetText;
    CGUIText* Clone() const override;
    // Breaks the fragments into lines.
    void PrepareText() override;
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // --- new virtual operation ---------------------------------------------

    // A style font of 0 takes the regular font.
    virtual void SetFonts(FontResource_t iRegular, FontResource_t iBold, FontResource_t iItalic,
                          FontResource_t iBoldItalic);

    // --- markup ------------------------------------------------------------

    // The fragments of the displayed string; nothing while every font is 0.
    void ParseTextToRich();
    // Line feeds and runs of spaces become one space; one leading and one
    // trailing space go.
    void NormalizeWhitespace();
    // The fragment's font, the text's spacing and rotation, and the
    // fragment's colour for the owner's state.
    void ApplyFragmentStyle(const CRichTextFragment& fragment);
    // Keeps in fragment what fits into fSpace and puts the rest into
    // remainder; nothing for an empty fragment or one that fits.
    void SplitFragment(CRichTextFragment& fragment, CRichTextFragment& remainder, float fSpace);
    // Cuts a fragment wider than fSpace and ends it with the ellipsis.
    void TruncateFragment(CRichTextFragment& fragment, float fSpace);
    // One leading space less.
    void TrimLeadingSpace(CRichTextFragment& fragment);
    // The marker in front of the fragment's list item.
    float GetListMarkerWidth(const CRichTextFragment& fragment);

    const std::vector<CRichTextFragment>& GetFragments() const { return m_Fragments; }
    // The laid-out fragments.
    const std::vector<CRichTextFragment>& GetLineFragments();
    const Qo_String& GetTag(Tag_t tag) const { return m_Tags[tag]; }
    FontResource_t GetBoldFont() const { return m_iBoldFontID; }
    FontResource_t GetItalicFont() const { return m_iItalicFontID; }
    FontResource_t GetBoldItalicFont() const { return m_iBoldItalicFontID; }

  private:
    void SetDefaults();
    void RequestStyleFonts();
    void ReleaseStyleFonts();
    // Measures and appends a fragment of the parse: the marker, then the
    // run (its soft hyphens taken out when the text has any).
    void AddFragment(CRichTextFragment& fragment, Qo_String run, unsigned& uiOffset, bool bSoftHyphens,
                     const Qo_String& marker);
    // The line length the text has for a line without anything on it.
    float EmptyLineSpace(const CRichTextFragment& fragment, float fLineLength);
    // Changes of fonts, tags and text lay the fragments out again.
    void Changed();

    FontResource_t m_iBoldFontID;
    FontResource_t m_iItalicFontID;
    FontResource_t m_iBoldItalicFontID;
    bool m_bStyleFontsRequested;
    Qo_String m_Tags[TAG_COUNT];
    bool m_bNormalize;
    float m_fSpaceWidth;
    float m_fBulletWidth;
    float m_fListIndentation;
    Qo_String m_Bullet;
    std::vector<CRichTextFragment> m_Fragments;
    std::vector<CRichTextFragment> m_LineFragments;
    // Per line: the length used on it, indentation included, and the
    // indentation of its first fragment.
    std::vector<float> m_LineWidths;
    std::vector<float> m_LineIndents;
    // The text colours the fragments were parsed with.
    Qo_UInt32 m_auiParsedColors[4];
};

#endif // CGUIRICHTEXT_H

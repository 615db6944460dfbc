#ifndef CGUITEXT_H
#define CGUITEXT_H

#include "CFntWrap.h"
#include "CGUIColorPropertyObserver.h"
#include "CGUIRect.h"
#include "CGUIStreamableObject.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class CGUIObject;

// The text a control paints: a literal string or a text of the localisation
// table, with its font, letter and line spacing, four state colours (colour
// slots), alignment inside a text rectangle, rotation, line breaking at
// blanks and soft hyphens ("\-"), shortening with an ellipsis, and its
// stream block "StandardText". It is no object of its own: the owning
// control creates it, places it relative to itself and draws it from its
// own DoDraw. Layout is lazy: setters mark it dirty and the next drawing,
// size or position query lays it out again.
class CGUIText : public CGUIColorPropertyObserver, public CGUIStreamableObject
{
public:
    // One laid-out line (or a paragraph not measured yet: size 0).
    struct ExtendedString_t
    {
        Qo_String text;
        float fWidth = 0.0f;
        float fHeight = 0.0f;
    };

    enum HorizontalAlignment_t
    {
        H_LEFT = 0,
        H_CENTERED = 1,
        H_RIGHT = 2,
        // Follows the global alignment property.
        H_PROPERTY = 3
    };
    enum VerticalAlignment_t
    {
        V_TOP = 0,
        V_CENTERED = 1,
        V_BOTTOM = 2
    };
    // The colour slots, chosen by the owner's state when drawing.
    enum TextColorSlot_t
    {
        TEXT_COLOR_STANDARD = 0,
        TEXT_COLOR_HIGHLIGHTED = 1,
        TEXT_COLOR_GRAYED_OUT = 2,
        TEXT_COLOR_PRESSED = 3
    };

    // The text ID of a literal text; ID 0 is the dummy text, never drawn.
    static constexpr int LITERAL_TEXT_ID = -1;
    // The font's ascent and descent are rounded toward the baseline, so a
    // glyph reaching the face's descender (an underscore, the tail of a "g")
    // draws into at most this many pixels past the laid-out block.
    static constexpr float GLYPH_OVERHANG = 1.0f;

    // With an owner the text rectangle reaches from (x, y) to the owner's
    // bottom-right corner and the font is requested; without one it is
    // empty and no font is requested.
    CGUIText(CGUIObject* pOwner, const Qo_String& text, float fX, float fY, bool bSingleLine);
    // An ID the localisation table does not hold is logged and becomes 0.
    CGUIText(CGUIObject* pOwner, int iTextID, float fX, float fY, bool bSingleLine);
    // Everything but the owner (none), the lines and the clip rectangle.
    CGUIText(const CGUIText& other);
    CGUIText& operator=(const CGUIText&) = delete;

    // --- virtual operations, in their fixed order ---------------------------

    ~CGUIText() override;
    // The language changed or an observed property did.
    using CGUIColorPropertyObserver::OnNotification;
    void OnNotification() override;

    virtual float GetTextHeight() const;
    virtual float GetTextWidth() const;
    // The laid-out size.
    virtual void GetTextSize(float& fWidth, float& fHeight);
    // The display string measured on one line, soft hyphens removed.
    virtual void GetSingleLineSize(float& fWidth, float& fHeight);
    // The laid-out height for the width (0: the current one); the text
    // rectangle stays as it is.
    virtual float GetTextHeightForWidth(float fWidth);
    virtual void DoDraw();
    virtual void SetFont(FontResource_t id);
    // Standard, highlighted, grayed-out and pressed, in this order.
    virtual void SetTextColorsProperty(Qo_Int32 iStandard, Qo_Int32 iHighlighted, Qo_Int32 iGrayedOut,
                                       Qo_Int32 iPressed);
    virtual void SetTextColors(Qo_UInt32 uiStandard, Qo_UInt32 uiHighlighted, Qo_UInt32 uiGrayedOut,
                               Qo_UInt32 uiPressed);
    // -1 becomes 0; an ID the table does not hold shows its fallback text.
    virtual void SetTextID(int iTextID);
    // Makes the text literal.
    virtual void SetText(const Qo_String& text);
    virtual void SetTextWidth(float fWidth);
    virtual void SetTextHeight(float fHeight);
    virtual void SetSingleLine(bool bSingleLine);
    virtual void SetTextXPos(float fX);
    virtual float GetTextXPos() const;
    virtual void SetTextYPos(float fY);
    virtual float GetTextYPos() const;
    virtual CGUIText* Clone() const;
    // Returns the old factor.
    virtual float SetLineSpacing(float fLineSpacing);
    virtual float GetLineSpacing() const;
    virtual void PrepareText();
    // Where the whole text is drawn (absolute).
    virtual float GetAbsXPos();
    virtual float GetAbsYPos();
    virtual float GetBlockAbsXPos();
    virtual float GetLineAbsXPos(unsigned uiLine);
    virtual float GetAbsXPosOfSize(float fWidth, float fHeight);
    virtual float GetBlockAbsYPos();
    virtual float GetLineAbsYPos(unsigned uiLine);
    virtual float GetAbsYPosOfSize(float fWidth, float fHeight);
    // Takes the first line off the text; uiOffset counts the characters of
    // the paragraphs taken so far (soft-hyphen positions use it).
    virtual void BreakLine(ExtendedString_t& line, const Qo_String& text, Qo_String& rest, unsigned& uiOffset);
    // Font, spacing, rotation and the colour of the owner's state.
    virtual void SelectDrawingColor();
    // Removes the markers from text and records where they were, counted
    // from uiOffset.
    virtual void RemoveSoftHyphens(Qo_String& text, unsigned uiOffset);
    virtual void CreateStringList();
    virtual ExtendedString_t CutToWidth(const Qo_String& text, bool bForceEllipsis);

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // --- text source ---------------------------------------------------------

    // The display string: the own string of a literal text or a display
    // copy, else the localised text.
    const Qo_String& GetText();
    // Null is ignored.
    void SetText(const Qo_String* pText);
    bool UsesTextID() const { return m_iTextID != LITERAL_TEXT_ID; }
    int GetTextID() const { return m_iTextID; }
    bool IsRightToLeft() const { return m_bRightToLeft; }

    // --- settings ------------------------------------------------------------

    FontResource_t GetFont() const { return m_iFontID; }
    // Returns the old spacing.
    float SetFontSpacing(float fSpacing);
    float GetFontSpacing() const { return m_fFontSpacing; }
    void SetRotation(int iRotation);
    int GetRotation() const { return m_iRotation; }
    // Stored without a new layout. Alignment 3 (and only 3) makes the text
    // observe the alignment property.
    void SetAlignment(int iVertical, int iHorizontal);
    void SetHorizontalAlignment(int iHorizontal);
    void SetVerticalAlignment(int iVertical);
    int GetHorizontalAlignment() const { return m_iHorizontalAlignment; }
    int GetVerticalAlignment() const { return m_iVerticalAlignment; }
    bool IsSingleLine() const { return m_bSingleLine; }
    bool IsAutoSize() const { return m_bAutoSize; }
    void SetAutoSize(bool bAutoSize);
    bool IsEllipsisAllowed() const { return m_bEllipsisAllowed; }
    void SetEllipsisAllowed(bool bAllowed);
    // Whether the last layout shortened the text or dropped lines.
    bool IsCut() const { return m_bCut; }

    void SetTextColorStandard(Qo_UInt32 uiColor);
    void SetTextColorHighlighted(Qo_UInt32 uiColor);
    void SetTextColorGrayedOut(Qo_UInt32 uiColor);
    void SetTextColorPressed(Qo_UInt32 uiColor);
    void SetTextColorStandardProperty(Qo_Int32 iPropertyID);
    void SetTextColorHighlightedProperty(Qo_Int32 iPropertyID);
    void SetTextColorGrayedOutProperty(Qo_Int32 iPropertyID);
    void SetTextColorPressedProperty(Qo_Int32 iPropertyID);
    void GetTextColors(Qo_UInt32& uiStandard, Qo_UInt32& uiHighlighted, Qo_UInt32& uiGrayedOut,
                       Qo_UInt32& uiPressed) const;

    // The height becomes the laid-out height of the multi-line text.
    void FitHeightToText();

    // --- owner, layout and drawing -------------------------------------------

    CGUIObject* GetOwner() const { return m_pOwner; }
    // Positions are relative to the owner's current absolute position.
    void SetOwner(CGUIObject* pOwner) { m_pOwner = pOwner; }
    // The laid-out lines; empty for a single-line text that fits.
    const std::vector<ExtendedString_t>& GetLines() const { return m_Lines; }
    float GetLineDistance() const { return m_fLineDistance; }
    // Marks the drawn area for redraw.
    void InvalidateArea();
    // Everything but the owner (set to none), the lines and the clip
    // rectangle.
    void CopyAttributes(const CGUIText& source);
    // The clipping step of DoDraw: sets the back end's clip to the text's
    // area cut to the current clip; false (nothing set) when nothing of it
    // is visible. The caller restores the previous clip.
    bool ApplyClipRect();

    // --- framework-wide text settings ----------------------------------------

    // On: texts are shaped and right-to-left texts reordered.
    static void SetRightToLeftMode(bool bRightToLeft);
    static bool GetRightToLeftMode();
    // The hyphen appended at a soft-hyphen break and the ellipsis of a
    // shortened line; the application object assigns both.
    static void SetHyphenString(const Qo_String& hyphen);
    static const Qo_String& GetHyphenString();
    static void SetEllipsisString(const Qo_String& ellipsis);
    static const Qo_String& GetEllipsisString();

protected:
    float m_fLineDistance;
    std::vector<ExtendedString_t> m_Lines;
    float m_fTextHeight;
    float m_fTextWidth;
    bool m_bSingleLine;
    bool m_bLayoutDirty;
    // The literal text, or the display copy of a localised text; may be
    // null for a localised text.
    std::unique_ptr<Qo_String> m_pOwnString;
    float m_fLineSpacing;
    bool m_bDisplayCopy;
    // Where removed "\-" markers stood, in characters of the paragraphs
    // without their markers and line feeds.
    std::vector<unsigned> m_SoftHyphenPositions;
    float m_fSingleLineWidth;
    float m_fSingleLineHeight;
    bool m_bRightToLeft;
    CGUIObject* m_pOwner;
    float m_fXPos;
    float m_fYPos;
    Qo_Int32 m_iAlignmentPropertyID;
    int m_iHorizontalAlignment;
    int m_iVerticalAlignment;
    // Added to every computed position; subclasses scroll with them.
    float m_fXOffset;
    float m_fYOffset;
    bool m_bEllipsisAllowed;
    FontResource_t m_iFontID;
    float m_fFontSpacing;
    bool m_bCut;
    int m_iTextID;
    int m_iRotation;
    float m_fMeasuredWidth;
    float m_fMeasuredHeight;
    // Relative to the owner; used instead of the text rectangle when it has
    // an area.
    CGUIRect m_ClipRect;
    bool m_bAutoSize;

    // The font, spacing and rotation of the text in the font back end, for
    // measuring and drawing.
    void ApplyFontSettings();
    // Selects the font in the back end, or the dummy font for an ID the
    // back end has no slot for (logged once per ID).
    void SelectFontID(FontResource_t id);
    // The colour slot of the owner's state: pressed, highlighted or
    // focussed, grayed out, else standard (also without an owner).
    unsigned StateColorSlot() const;
    // Gives back one request of the font, unless the services are gone.
    static void FreeFontRequest(FontResource_t id);

private:
    // The fields every owner constructor starts with.
    void Init(CGUIObject* pOwner, float fX, float fY, bool bSingleLine);
    // The text's font, as SelectFontID.
    void SelectFont();
    // The font request the text holds: at most one, for its font ID.
    void RequestFont();
    void ReleaseFont();
    // Along the text direction: the width, the height when turned by a
    // quarter.
    float LineLength() const;
    // Across it: the room for lines.
    float VerticalRoom() const;
    bool IsQuarterTurn() const { return m_iRotation == 1 || m_iRotation == 3; }
    int EffectiveHorizontalAlignment();
    // The soft-hyphen break of a word that does not fit (see the source).
    unsigned FindHyphenBreak(const Qo_String& word, unsigned uiOffset, Qo_String& part);
    // The own string as streamed: removed markers put back.
    Qo_String StreamedText() const;
    void ReadTextSource(int iTextID, const Qo_String& text);

    bool m_bFontRequested;
    // The out-of-range font ID logged last, so that each is logged once.
    bool m_bFontIDLogged;
    FontResource_t m_iLoggedFontID;
};

#endif // CGUITEXT_H

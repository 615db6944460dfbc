/*
 * Turns a literal or localised string into measured lines and draws them in a room given relative
 * to an owner. Setters store values and mark the layout dirty; PrepareText rebuilds m_Lines only
 * when a size, a position or a drawing is asked for. A single line that fits leaves m_Lines empty
 * and is drawn straight from GetText. Soft-hyphen markers are taken out of the displayed text, and
 * their places are kept in m_SoftHyphenPositions for breaking words and for writing the stream.
 * Font, spacing and rotation are state of the shared graphics objects, so they are applied again
 * before measuring and drawing.
 */
#include "CGUIText.h"

#include "ArabicShaping.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUILocalisationHandler.h"
#include "CGUIObject.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamTextHelpers.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "GlobalPropertyID.h"
#include "TextTypeID.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// What each version added can be read off ReadFromStream: 4 line spacing, 5 the present colour
// format, 6 auto size, 7 rotation. A new value needs a higher number here and a version check
// there.
constexpr unsigned TEXT_CLASS_VERSION = 7;
constexpr unsigned TEXT_OLDEST_VERSION = 2;
// The room a height query lays the text out in: no line is dropped.
constexpr float UNLIMITED_HEIGHT = std::numeric_limits<float>::max();

// Indexed by colour slot, so the order must follow the TEXT_COLOR constants. Writing and reading
// share the table, which keeps the tags the same on both sides.
const char* const TEXT_COLOR_TAGS[4] = {"TextColorStandard", "TextColorHighlighted", "TextColorGrayedOut",
                                   "TextColorPressed"};

// One setting for all texts. It is looked at when a text is set, not when it is drawn.
unsigned char s_RightToLeftMode = 0;

// A static inside a function is built on first use, so it is ready even for code that runs while
// other globals are still being set up. The reference is writable because SetHyphenString assigns
// through it.
Qo_String& HyphenString()
{
    static Qo_String s_Hyphen("-");
    return s_Hyphen;
}

Qo_String& EllipsisString()
{
    static Qo_String s_Ellipsis("...");
    return s_Ellipsis;
}

// The soft-hyphen marker: a backslash and a hyphen.
const Qo_String& Marker()
{
    static const Qo_String s_Marker("\\-");
    return s_Marker;
}

// The word separator, and the text whose height is the font's line height.
const Qo_String& Space()
{
    static const Qo_String s_Space(" ");
    return s_Space;
}

// Gives GetText something to refer to when a literal text has no string of its own.
const Qo_String& EmptyText()
{
    static const Qo_String s_Empty;
    return s_Empty;
}

constexpr char16_t BACKSLASH = u'\\';

// The first count characters (none for 0).
Qo_String TextLeft(const Qo_String& text, unsigned uiCount)
{
    // GetSubString takes a count of 0 as everything up to the end, which TextFrom relies on.
    // Without the test, asking for no characters would return the whole text.
    return uiCount == 0 ? Qo_String() : text.GetSubString(0, uiCount);
}

// The characters from the index on (none at or beyond the end).
Qo_String TextFrom(const Qo_String& text, unsigned uiIndex)
{
    return uiIndex >= text.GetLength() ? Qo_String() : text.GetSubString(uiIndex, 0);
}

// Measures with whatever font, spacing and rotation are selected at the moment, so
// ApplyFontSettings must have run for the text in question.
CGUIText::ExtendedString_t Measured(const Qo_String& text)
{
    CGUIText::ExtendedString_t line;
    line.text = text;
    Gfx()->GetTextSize(text, line.fWidth, line.fHeight);
    return line;
}

float TextWidthOf(const Qo_String& text)
{
    return Measured(text).fWidth;
}

float HeightOf(const Qo_String& text)
{
    return Measured(text).fHeight;
}

// A marker counts unless a backslash escapes it.
bool IsRemovableMarkerAt(const Qo_String& text, unsigned uiIndex)
{
    // In a\-b the marker at index 1 counts. In a\\-b the marker is found at index 2, behind
    // another backslash, and stays in the text.
    return uiIndex == 0 || text.GetBuffer()[uiIndex - 1] != BACKSLASH;
}

// Removes every marker the rule removes; their indexes (as they are in the
// result) plus the offset are appended to pPositions when given.
void RemoveMarkers(Qo_String& text, unsigned uiOffset, std::vector<unsigned>* pPositions)
{
    // Traced for ab\-cd\-ef: the marker at 2 goes, leaving abcd\-ef, then the one at 4 goes,
    // leaving abcdef. The recorded places are 2 and 4, each valid in the finished text; with an
    // offset of 10 they would be 12 and 14.
    unsigned uiStart = 0;
    for (;;)
    {
        const unsigned uiFound = text.Find(Marker(), uiStart, false);
        if (uiFound == 0xFFFFFFFFu)
            return;
        if (!IsRemovableMarkerAt(text, uiFound))
        {
            // The search must go past an escaped marker, or it would find the same one forever.
            uiStart = uiFound + Marker().GetLength();
            continue;
        }
        text = TextLeft(text, uiFound) + TextFrom(text, uiFound + Marker().GetLength());
        if (pPositions != nullptr)
            pPositions->push_back(uiOffset + uiFound);
        // The rest of the text has moved up to this index, so a marker that directly followed is
        // found next.
        uiStart = uiFound;
    }
}

// Goes on behind escaped markers, so one that counts is found even after several that do not.
bool ContainsRemovableMarker(const Qo_String& text)
{
    for (unsigned uiFound = text.Find(Marker(), 0, false); uiFound != 0xFFFFFFFFu;
         uiFound = text.Find(Marker(), uiFound + 1, false))
    {
        if (IsRemovableMarkerAt(text, uiFound))
            return true;
    }
    return false;
}

} // namespace

// --- construction ----------------------------------------------------------------------

CGUIText::CGUIText(CGUIObject* pOwner, const Qo_String& text, float fX, float fY, bool bSingleLine)
{
    // Init has to come first. It sets m_iTextID to LITERAL_TEXT_ID, from which SetText sees that
    // there is no registration with the localisation handler to undo.
    Init(pOwner, fX, fY, bSingleLine);
    SetText(text);
}

CGUIText::CGUIText(CGUIObject* pOwner, int iTextID, float fX, float fY, bool bSingleLine)
{
    Init(pOwner, fX, fY, bSingleLine);
    // An ID outside the table is logged and replaced by 0, which DoDraw does not draw.
    if (!Registry()->GetLocalisationHandler()->IsValidTextID(iTextID))
    {
        LogError(Qo_String("CGUIText::CGUIText: The text ID ") + Qo_String(iTextID) +
                 " is out of range. Using DUMMY_TEXT instead.\n");
        iTextID = 0;
    }
    SetTextID(iTextID);
}

CGUIText::CGUIText(const CGUIText& other) : CGUIColorPropertyObserver(), CGUIStreamableObject(other)
{
    // Without an owner Init requests no font, so the only request of the copy is the one
    // CopyAttributes makes for the source's font.
    Init(nullptr, 0.0f, 0.0f, other.m_bSingleLine);
    CopyAttributes(other);
}

void CGUIText::Init(CGUIObject* pOwner, float fX, float fY, bool bSingleLine)
{
    CGUIProperties* pProperties = Registry()->GetProperties();
    m_fLineDistance = 0.0f;
    m_fTextHeight = 0.0f;
    m_fTextWidth = 0.0f;
    m_bSingleLine = bSingleLine;
    m_bLayoutDirty = true;
    m_fLineSpacing = 1.0f;
    // True while m_pOwnString holds an altered copy of a localised text, one without markers or
    // shaped for right to left. GetText then prefers the copy to the table.
    m_bDisplayCopy = false;
    m_fSingleLineWidth = 0.0f;
    m_fSingleLineHeight = 0.0f;
    m_bRightToLeft = false;
    m_pOwner = pOwner;
    m_fXPos = fX;
    m_fYPos = fY;
    m_iAlignmentPropertyID = GUI_PROP_DEFAULT_TEXT_ALIGNMENT;
    m_iHorizontalAlignment = H_LEFT;
    m_iVerticalAlignment = V_TOP;
    m_fXOffset = 0.0f;
    m_fYOffset = 0.0f;
    m_bEllipsisAllowed = true;
    m_iFontID = pProperties->GetGlobalPropertyInt(GUI_PROP_DEFAULT_FONT);
    m_fFontSpacing = pProperties->GetGlobalPropertyFloat(GUI_PROP_DEFAULT_FONT_SPACING);
    m_bCut = false;
    m_iTextID = LITERAL_TEXT_ID;
    m_iRotation = 0;
    m_fMeasuredWidth = 0.0f;
    m_fMeasuredHeight = 0.0f;
    m_bAutoSize = false;
    // Tells whether a font request is outstanding, so that ReleaseFont gives back exactly what
    // RequestFont took.
    m_bFontRequested = false;
    m_bFontIDLogged = false;
    m_iLoggedFontID = DUMMY_FONT;
    static const Qo_String& ClassTagName = MakeClassTagName("StandardText");
    SetClassTagName(ClassTagName);

    const Qo_UInt32 uiColor = static_cast<Qo_UInt32>(pProperties->GetGlobalPropertyInt(GUI_PROP_DEFAULT_TEXT_COLOR));
    for (unsigned i = TEXT_COLOR_STANDARD; i <= TEXT_COLOR_PRESSED; ++i)
        SetColorEntry(i, false, uiColor, 0);

    // The room is what the owner has to the right of and below the position: an owner 200 wide and
    // an x of 10 give 190. Without an owner the room stays 0 by 0 and no font is requested.
    if (pOwner != nullptr)
    {
        m_fTextWidth = pOwner->GetWidth() - fX;
        m_fTextHeight = pOwner->GetHeight() - fY;
        RequestFont();
    }
}

CGUIText::~CGUIText()
{
    // The observer base leaves the localisation handler and every property.
    m_pOwnString.reset();
    m_Lines.clear();
    ReleaseFont();
}

// The caller owns the new text. It has no owner object yet, so it draws nothing until it is given
// one.
CGUIText* CGUIText::Clone() const
{
    return new CGUIText(*this);
}

// Makes this text look like the source but leaves it without an owner. The order matters near the
// end: setting the text clears the recorded hyphen places, so these can be copied only afterwards.
void CGUIText::CopyAttributes(const CGUIText& source)
{
    for (unsigned i = TEXT_COLOR_STANDARD; i <= TEXT_COLOR_PRESSED; ++i)
    {
        ResetColorSlot(i);
        SetColorOrProperty(i, source.GetColorOrProperty(i));
    }
    m_fLineDistance = source.m_fLineDistance;
    m_fTextWidth = source.m_fTextWidth;
    m_fTextHeight = source.m_fTextHeight;
    m_bSingleLine = source.m_bSingleLine;
    m_fLineSpacing = source.m_fLineSpacing;
    m_bRightToLeft = source.m_bRightToLeft;
    m_fSingleLineWidth = source.m_fSingleLineWidth;
    m_fSingleLineHeight = source.m_fSingleLineHeight;
    m_fXPos = source.m_fXPos;
    m_fYPos = source.m_fYPos;
    m_iAlignmentPropertyID = source.m_iAlignmentPropertyID;
    m_iHorizontalAlignment = source.m_iHorizontalAlignment;
    m_iVerticalAlignment = source.m_iVerticalAlignment;
    m_fXOffset = source.m_fXOffset;
    m_fYOffset = source.m_fYOffset;
    m_bEllipsisAllowed = source.m_bEllipsisAllowed;
    m_fFontSpacing = source.m_fFontSpacing;
    m_bCut = source.m_bCut;
    m_fMeasuredWidth = source.m_fMeasuredWidth;
    m_fMeasuredHeight = source.m_fMeasuredHeight;
    m_bAutoSize = source.m_bAutoSize;
    m_iRotation = source.m_iRotation;
    SetTagName(source.GetTagName());

    // The old font must be given back before m_iFontID changes, because ReleaseFont frees whatever
    // ID is stored there.
    ReleaseFont();
    m_iFontID = source.m_iFontID;
    RequestFont();

    // Going through SetText or SetTextID, instead of copying the members, keeps the registration
    // with the localisation handler right for this object. A display copy of the source is not
    // taken over but made anew when needed.
    if (!source.UsesTextID())
    {
        if (source.m_pOwnString != nullptr)
            SetText(*source.m_pOwnString);
    }
    else
    {
        SetTextID(source.m_iTextID);
    }
    // The markers a layout removed from the source's string are not in the
    // copied string either; without their places a copy would write its
    // text without them.
    m_SoftHyphenPositions = source.m_SoftHyphenPositions;
    // The lines are not copied, so the copy needs a layout of its own.
    m_bLayoutDirty = true;
    m_pOwner = nullptr;
}

// --- fonts -----------------------------------------------------------------------------

void CGUIText::RequestFont()
{
    // Each request must be matched by one ReleaseFont with the same m_iFontID. Callers therefore
    // release first, then change the ID, then request.
    Registry()->GetResourceManager()->RequestFontResource(m_iFontID);
    m_bFontRequested = true;
}

void CGUIText::ReleaseFont()
{
    if (!m_bFontRequested)
        return;
    // Cleared before the font is freed, so a second call does nothing.
    m_bFontRequested = false;
    FreeFontRequest(m_iFontID);
}

void CGUIText::FreeFontRequest(FontResource_t id)
{
    // Also runs from destructors, which must not create services or throw
    // for a back end that is gone already.
    CGUIComponentRegistry* pRegistry = Registry();
    if (pRegistry->HasResourceManager() && pRegistry->HasFntWrap())
        pRegistry->GetResourceManager()->FreeFontResource(id);
}

void CGUIText::SetFont(FontResource_t id)
{
    if (id == m_iFontID)
        return;
    // Released under the old ID and requested under the new one; swapping these steps would free
    // the wrong font.
    ReleaseFont();
    m_iFontID = id;
    RequestFont();
    m_bLayoutDirty = true;
}

void CGUIText::SelectFont()
{
    SelectFontID(m_iFontID);
}

void CGUIText::SelectFontID(FontResource_t id)
{
    CGfxWrap* pGfx = Gfx();
    // The font table grows as font lists are read, so the ID is kept and
    // only this selection falls back; the back end would throw on it at
    // every redraw.
    const Qo_Int64 slot = static_cast<Qo_Int64>(id) + 2;
    // The slot is the ID plus 2, so with 5 fonts the IDs from -2 to 2 are accepted and 3 falls
    // back. The sum is made in 64 bits so that a large ID does not wrap into the valid range.
    if (slot >= 0 && slot < static_cast<Qo_Int64>(pGfx->GetFontCount()))
    {
        pGfx->SetFont(id);
        return;
    }
    // The last reported ID is remembered, so a text that is redrawn often logs a bad ID once.
    // Another bad ID is reported again.
    if (!m_bFontIDLogged || m_iLoggedFontID != id)
    {
        LogError(Qo_String("CGUIText::PrepareText: The font ID ") + Qo_String(static_cast<int>(id)) +
                 " is out of range. Using DUMMY_FONT instead.\n");
        m_bFontIDLogged = true;
        m_iLoggedFontID = id;
    }
    pGfx->SetFont(DUMMY_FONT);
}

// These settings belong to the shared graphics and font objects, and any other text may have
// changed them since. Measuring without this call could use another text's font.
void CGUIText::ApplyFontSettings()
{
    SelectFont();
    Gfx()->SetFontSpacing(m_fFontSpacing);
    Registry()->GetFntWrap()->m_iTextRotation = m_iRotation;
}

// Returns the previous value, so that a caller can put it back later.
float CGUIText::SetFontSpacing(float fSpacing)
{
    const float fOld = m_fFontSpacing;
    if (fSpacing != fOld)
    {
        m_fFontSpacing = fSpacing;
        m_bLayoutDirty = true;
    }
    return fOld;
}

// --- text source -----------------------------------------------------------------------

const Qo_String& CGUIText::GetText()
{
    // The own string serves two cases: literal texts, and localised texts with a display copy. In
    // any other case the text comes from the localisation handler, in the language it holds at
    // that moment.
    if (m_iTextID == LITERAL_TEXT_ID || m_bDisplayCopy)
        return m_pOwnString != nullptr ? *m_pOwnString : EmptyText();
    return Registry()->GetLocalisationHandler()->GetText(m_iTextID);
}

// Switches to a text of the table and drops the own string. An ID that is already set returns
// early and keeps the layout, the display copy and the hyphen places.
void CGUIText::SetTextID(int iTextID)
{
    // -1 marks literal texts and is never a text of the table.
    if (iTextID == LITERAL_TEXT_ID)
        iTextID = 0;
    CGUILocalisationHandler* pLocalisation = Registry()->GetLocalisationHandler();
    if (m_iTextID == LITERAL_TEXT_ID)
    {
        m_pOwnString.reset();
        m_iTextID = iTextID;
        // Registered only on the way from a literal text. A change from one ID to another finds
        // the registration in place, and SetText removes it.
        pLocalisation->AddObserver(this);
    }
    else if (m_iTextID != iTextID)
    {
        m_pOwnString.reset();
        m_bDisplayCopy = false;
        m_iTextID = iTextID;
    }
    else
    {
        return;
    }
    // Recorded places belong to the text that is gone.
    m_SoftHyphenPositions.clear();
    m_bLayoutDirty = true;

    // Shaping changes the characters, so the shaped text needs a copy of its own next to the
    // table. A text that turns out to run left to right gets none and is still read from the
    // table.
    if (iTextID != 0 && GetRightToLeftMode())
    {
        bool bRightToLeft = false;
        Qo_String shaped = ArabicShapeText(pLocalisation->GetText(iTextID), bRightToLeft);
        m_bRightToLeft = bRightToLeft;
        if (bRightToLeft)
        {
            m_pOwnString = std::make_unique<Qo_String>(shaped);
            m_bDisplayCopy = true;
        }
    }
}

void CGUIText::SetText(const Qo_String& text)
{
    if (m_iTextID != LITERAL_TEXT_ID)
    {
        m_iTextID = LITERAL_TEXT_ID;
        m_bDisplayCopy = false;
        // A literal text does not depend on the language, so the registration ends here.
        Registry()->GetLocalisationHandler()->RemoveObserver(this);
    }
    // The value is copied before the own string is written, so a caller may pass the reference
    // that GetText of this same text returned.
    Qo_String value = text;
    if (GetRightToLeftMode())
    {
        bool bRightToLeft = false;
        value = ArabicShapeText(text, bRightToLeft);
        m_bRightToLeft = bRightToLeft;
    }
    if (m_pOwnString != nullptr)
        *m_pOwnString = value;
    else
        m_pOwnString = std::make_unique<Qo_String>(value);
    // Recorded places belong to the text that is gone.
    m_SoftHyphenPositions.clear();
    m_bLayoutDirty = true;
}

void CGUIText::SetText(const Qo_String* pText)
{
    // A null pointer leaves the present text as it is.
    if (pText != nullptr)
        SetText(*pText);
}

void CGUIText::OnNotification()
{
    CGUIColorPropertyObserver::OnNotification();
    if (m_iTextID != LITERAL_TEXT_ID)
    {
        // Drops the display copy, so the current language's text is laid
        // out.
        const int iTextID = m_iTextID;
        // SetTextID ignores an ID that is already set, so the detour through 0 forces the text to
        // be taken up again, including shaping and hyphen places. Neither call touches the
        // registration with the localisation handler, as the text does not become literal in
        // between.
        SetTextID(0);
        SetTextID(iTextID);
    }
    if (m_iAlignmentPropertyID != 0)
        m_bLayoutDirty = true;
    if (m_pOwner != nullptr)
        m_pOwner->InvalidateArea();
}

// --- geometry and settings -------------------------------------------------------------

float CGUIText::GetTextHeight() const
{
    return m_fTextHeight;
}

float CGUIText::GetTextWidth() const
{
    return m_fTextWidth;
}

void CGUIText::SetTextWidth(float fWidth)
{
    // With auto size on and an owner present the argument is ignored, and the width follows the
    // owner: 200 wide with an x of 10 gives 190.
    if (m_bAutoSize && m_pOwner != nullptr)
    {
        m_fTextWidth = m_pOwner->GetWidth() - m_fXPos;
        m_bLayoutDirty = true;
        return;
    }
    if (fWidth != m_fTextWidth)
    {
        m_fTextWidth = fWidth;
        m_bLayoutDirty = true;
    }
}

void CGUIText::SetTextHeight(float fHeight)
{
    if (m_bAutoSize && m_pOwner != nullptr)
    {
        m_fTextHeight = m_pOwner->GetHeight() - m_fYPos;
        m_bLayoutDirty = true;
        return;
    }
    if (fHeight != m_fTextHeight)
    {
        // The value is stored for a single line as well, because the vertical position is worked
        // out from it.
        m_fTextHeight = fHeight;
        // A single line does not depend on the room below it.
        if (!m_bSingleLine)
            m_bLayoutDirty = true;
    }
}

void CGUIText::SetSingleLine(bool bSingleLine)
{
    if (bSingleLine == m_bSingleLine)
        return;
    if (!bSingleLine && m_bDisplayCopy)
    {
        // The copy lost its markers; the lines break at them again.
        m_pOwnString.reset();
        m_bDisplayCopy = false;
    }
    m_bSingleLine = bSingleLine;
    m_bLayoutDirty = true;
}

void CGUIText::SetTextXPos(float fX)
{
    // No new layout is asked for: the lines hold only text and sizes, and GetAbsXPosOfSize adds
    // the position when it is needed.
    m_fXPos = fX;
}

float CGUIText::GetTextXPos() const
{
    return m_fXPos;
}

void CGUIText::SetTextYPos(float fY)
{
    m_fYPos = fY;
}

float CGUIText::GetTextYPos() const
{
    return m_fYPos;
}

float CGUIText::SetLineSpacing(float fLineSpacing)
{
    const float fOld = m_fLineSpacing;
    if (fLineSpacing != fOld)
    {
        m_fLineSpacing = fLineSpacing;
        m_bLayoutDirty = true;
    }
    return fOld;
}

float CGUIText::GetLineSpacing() const
{
    return m_fLineSpacing;
}

void CGUIText::SetRotation(int iRotation)
{
    if (iRotation == m_iRotation)
        return;
    m_iRotation = iRotation;
    // A quarter turn swaps the two sides of the room, so lines broken for the old rotation may be
    // too long or too short.
    m_bLayoutDirty = true;
}

void CGUIText::SetAlignment(int iVertical, int iHorizontal)
{
    SetVerticalAlignment(iVertical);
    SetHorizontalAlignment(iHorizontal);
}

void CGUIText::SetHorizontalAlignment(int iHorizontal)
{
    m_iHorizontalAlignment = iHorizontal;
    // Property 0 means that no property is bound, so there is nothing to observe.
    if (m_iAlignmentPropertyID == 0)
        return;
    CGUIProperties* pProperties = Registry()->GetProperties();
    // While the alignment comes from a property the text observes it, so that a change reaches
    // OnNotification. Choosing a fixed alignment ends that.
    if (iHorizontal == H_PROPERTY)
        pProperties->AddObserver(m_iAlignmentPropertyID, this);
    else
        pProperties->RemoveObserver(m_iAlignmentPropertyID, this);
}

void CGUIText::SetVerticalAlignment(int iVertical)
{
    m_iVerticalAlignment = iVertical;
}

void CGUIText::SetAutoSize(bool bAutoSize)
{
    if (bAutoSize == m_bAutoSize)
        return;
    m_bAutoSize = bAutoSize;
    // The sizes are taken from the owner in PrepareText, when the next layout is made.
    m_bLayoutDirty = true;
}

void CGUIText::SetEllipsisAllowed(bool bAllowed)
{
    if (bAllowed == m_bEllipsisAllowed)
        return;
    m_bEllipsisAllowed = bAllowed;
    m_bLayoutDirty = true;
}

// --- colours ---------------------------------------------------------------------------

void CGUIText::SetTextColorsProperty(Qo_Int32 iStandard, Qo_Int32 iHighlighted, Qo_Int32 iGrayedOut,
                                     Qo_Int32 iPressed)
{
    SetColorProperty(TEXT_COLOR_STANDARD, iStandard);
    SetColorProperty(TEXT_COLOR_HIGHLIGHTED, iHighlighted);
    SetColorProperty(TEXT_COLOR_GRAYED_OUT, iGrayedOut);
    SetColorProperty(TEXT_COLOR_PRESSED, iPressed);
}

void CGUIText::SetTextColors(Qo_UInt32 uiStandard, Qo_UInt32 uiHighlighted, Qo_UInt32 uiGrayedOut,
                             Qo_UInt32 uiPressed)
{
    SetColor(TEXT_COLOR_STANDARD, uiStandard);
    SetColor(TEXT_COLOR_HIGHLIGHTED, uiHighlighted);
    SetColor(TEXT_COLOR_GRAYED_OUT, uiGrayedOut);
    SetColor(TEXT_COLOR_PRESSED, uiPressed);
}

void CGUIText::SetTextColorStandard(Qo_UInt32 uiColor)
{
    SetColor(TEXT_COLOR_STANDARD, uiColor);
}

void CGUIText::SetTextColorHighlighted(Qo_UInt32 uiColor)
{
    SetColor(TEXT_COLOR_HIGHLIGHTED, uiColor);
}

void CGUIText::SetTextColorGrayedOut(Qo_UInt32 uiColor)
{
    SetColor(TEXT_COLOR_GRAYED_OUT, uiColor);
}

void CGUIText::SetTextColorPressed(Qo_UInt32 uiColor)
{
    SetColor(TEXT_COLOR_PRESSED, uiColor);
}

void CGUIText::SetTextColorStandardProperty(Qo_Int32 iPropertyID)
{
    SetColorProperty(TEXT_COLOR_STANDARD, iPropertyID);
}

void CGUIText::SetTextColorHighlightedProperty(Qo_Int32 iPropertyID)
{
    SetColorProperty(TEXT_COLOR_HIGHLIGHTED, iPropertyID);
}

void CGUIText::SetTextColorGrayedOutProperty(Qo_Int32 iPropertyID)
{
    SetColorProperty(TEXT_COLOR_GRAYED_OUT, iPropertyID);
}

void CGUIText::SetTextColorPressedProperty(Qo_Int32 iPropertyID)
{
    SetColorProperty(TEXT_COLOR_PRESSED, iPropertyID);
}

void CGUIText::GetTextColors(Qo_UInt32& uiStandard, Qo_UInt32& uiHighlighted, Qo_UInt32& uiGrayedOut,
                             Qo_UInt32& uiPressed) const
{
    uiStandard = GetColor(TEXT_COLOR_STANDARD);
    uiHighlighted = GetColor(TEXT_COLOR_HIGHLIGHTED);
    uiGrayedOut = GetColor(TEXT_COLOR_GRAYED_OUT);
    uiPressed = GetColor(TEXT_COLOR_PRESSED);
}

void CGUIText::SelectDrawingColor()
{
    if (m_pOwner == nullptr)
        return;
    // PrepareText returns early when the layout is still valid, so the font must be selected here
    // for drawing and not only there for measuring.
    ApplyFontSettings();
    Gfx()->SetForegroundColor(GetColor(StateColorSlot()));
}

// The order of the tests is the precedence. A pressed owner wins over a highlighted or focussed
// one, and either wins over a grayed-out one: an owner that is both focussed and grayed out gets
// the highlighted colour.
unsigned CGUIText::StateColorSlot() const
{
    if (m_pOwner == nullptr)
        return TEXT_COLOR_STANDARD;
    if (m_pOwner->IsPressed())
        return TEXT_COLOR_PRESSED;
    if (m_pOwner->IsHighlighted() || m_pOwner->IsFocussed())
        return TEXT_COLOR_HIGHLIGHTED;
    if (m_pOwner->IsGrayedOut())
        return TEXT_COLOR_GRAYED_OUT;
    return TEXT_COLOR_STANDARD;
}

// --- layout ----------------------------------------------------------------------------

float CGUIText::LineLength() const
{
    // After a quarter turn the text runs along the height. A room 200 wide and 50 high then takes
    // lines up to 50 long, and VerticalRoom gives 200 for stacking them.
    return IsQuarterTurn() ? m_fTextHeight : m_fTextWidth;
}

float CGUIText::VerticalRoom() const
{
    return IsQuarterTurn() ? m_fTextWidth : m_fTextHeight;
}

void CGUIText::RemoveSoftHyphens(Qo_String& text, unsigned uiOffset)
{
    RemoveMarkers(text, uiOffset, &m_SoftHyphenPositions);
}

// Rebuilds the lines and the measured size if something changed since the last call. The getters
// for sizes and positions call it first, so setters need only mark the layout dirty. A single line
// ends up either in m_Lines, cut, or nowhere when it fits; several lines go through
// CreateStringList.
void CGUIText::PrepareText()
{
    if (!m_bLayoutDirty)
        return;
    // Cleared at the start, so the getters called later in the same drawing return at once.
    m_bLayoutDirty = false;
    if (m_bAutoSize && m_pOwner != nullptr)
    {
        m_fTextWidth = m_pOwner->GetWidth() - m_fXPos;
        m_fTextHeight = m_pOwner->GetHeight() - m_fYPos;
    }
    m_bCut = false;
    // A display string that still holds markers brings its places anew.
    if (ContainsRemovableMarker(GetText()))
        m_SoftHyphenPositions.clear();
    // Must come before the first measurement below, as Measured uses whatever font is selected.
    ApplyFontSettings();
    m_Lines.clear();

    if (m_bSingleLine)
    {
        if (ContainsRemovableMarker(GetText()))
        {
            // The markers leave the own string for good; a localised text
            // gets a copy to remove them from.
            if (m_iTextID != LITERAL_TEXT_ID && !m_bDisplayCopy)
            {
                m_pOwnString = std::make_unique<Qo_String>(GetText());
                m_bDisplayCopy = true;
            }
            if (m_pOwnString != nullptr)
                RemoveSoftHyphens(*m_pOwnString, 0);
        }
        const ExtendedString_t display = Measured(GetText());
        // Kept for CutToWidth, which uses these two values for a single line instead of measuring
        // again.
        m_fSingleLineWidth = display.fWidth;
        m_fSingleLineHeight = display.fHeight;
        m_fLineDistance = m_fLineSpacing * display.fHeight;
        // A text without height would give a line distance of 0. GetAbsXPos and GetAbsYPos fall
        // back on this distance when the measured height is 0, so the height of a blank stands in.
        if (m_fLineDistance == 0.0f)
            m_fLineDistance = HeightOf(Space());
        // Only a line that is too long gets an entry. An empty m_Lines tells DoDraw to draw the
        // display text as it is.
        if (LineLength() < display.fWidth)
        {
            m_Lines.push_back(CutToWidth(display.text, false));
            m_fMeasuredWidth = m_Lines.front().fWidth;
            m_fMeasuredHeight = m_Lines.front().fHeight;
        }
        else
        {
            m_fMeasuredWidth = display.fWidth;
            m_fMeasuredHeight = display.fHeight;
        }
        return;
    }

    // The paragraphs, markers removed, go into the lines unmeasured.
    Qo_TListDoubleLinked<Qo_String> paragraphs = SplitStringToList(GetText(), '\n');
    // Places count through all paragraphs without markers and line breaks. For ab\-c and d\-ef the
    // first place is 2, the offset becomes 3, and the second place is 3 + 1 = 4. CreateStringList
    // counts its offset the same way, and the two must agree for FindHyphenBreak to work.
    unsigned uiOffset = 0;
    for (auto* pNode = paragraphs.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        ExtendedString_t entry;
        entry.text = pNode->m_Element;
        RemoveSoftHyphens(entry.text, uiOffset);
        uiOffset += entry.text.GetLength();
        m_Lines.push_back(entry);
    }
    const float fSpaceHeight = HeightOf(Space());
    // The distance comes from the height of a blank and not from each line, so the lines are
    // evenly spaced whatever characters they hold.
    m_fLineDistance = fSpaceHeight * m_fLineSpacing;
    CreateStringList();
    m_fMeasuredWidth = 0.0f;
    for (const ExtendedString_t& line : m_Lines)
        m_fMeasuredWidth = std::max(m_fMeasuredWidth, line.fWidth);
    // Only the gaps between lines are stretched by the spacing. With a line height of 20 and a
    // spacing of 1.5, three lines measure 2 * 30 + 20 = 80.
    m_fMeasuredHeight = m_Lines.size() <= 1
                            ? fSpaceHeight
                            : static_cast<float>(m_Lines.size() - 1) * m_fLineDistance + fSpaceHeight;
}

// Replaces the paragraphs in m_Lines by the lines made from them, in place, until they are used up
// or the room is. PrepareText must have filled m_Lines and set m_fLineDistance before. m_bCut is
// set when some of the text found no place.
void CGUIText::CreateStringList()
{
    float fRoom = VerticalRoom();
    const float fDistance = m_fLineDistance;
    unsigned uiOffset = 0;

    // With room for fewer than two lines there is nothing to break: the first paragraph becomes
    // the only line, cut if it is too long, and later paragraphs are dropped. At a distance of 20
    // this covers a room of 35.
    if (fRoom < 2.0f * fDistance)
    {
        if (m_Lines.empty())
        {
            LogError("CGUIText::CreateStringList: No strings in list.\n");
            throw CGUIException();
        }
        const bool bMoreParagraphs = m_Lines.size() > 1;
        const ExtendedString_t first = CutToWidth(m_Lines.front().text, false);
        m_Lines.assign(1, first);
        if (bMoreParagraphs)
            m_bCut = true;
        return;
    }

    // m_Lines holds the paragraphs; the lines made of a paragraph go in
    // before its entry, which goes once it is used up.
    size_t uiEntry = 0;
    while (uiEntry < m_Lines.size() && fRoom >= fDistance)
    {
        // A copy is needed, because inserting lines into the vector below may move its entries.
        Qo_String paragraph = m_Lines[uiEntry].text;
        const bool bMoreFollow = uiEntry + 1 < m_Lines.size();
        bool bProducedLines = false;
        do
        {
            // The room is reduced before the line is made, so the test below can tell whether
            // another line would still fit. With a room of 50 and a distance of 20, 30 remain
            // after the first line, which is broken normally; 10 remain after the second, which is
            // therefore the last and gets cut.
            fRoom -= fDistance;
            ExtendedString_t line;
            Qo_String rest;
            if (fRoom < fDistance)
                line = CutToWidth(paragraph, bMoreFollow); // the last line that fits
            else
                BreakLine(line, paragraph, rest, uiOffset);
            // Nothing was used up, which happens when not even one character fits, and going on
            // would loop forever. An empty paragraph also ends here, having used the room of one
            // line.
            if (rest == paragraph)
                break;
            paragraph = rest;
            if (!line.text.IsEmpty())
            {
                // The new line goes in before the paragraph's entry, and moving the index on keeps
                // it pointing at that entry.
                m_Lines.insert(m_Lines.begin() + static_cast<std::ptrdiff_t>(uiEntry), line);
                ++uiEntry;
                bProducedLines = true;
            }
        } while (fRoom >= fDistance && !paragraph.IsEmpty());

        if (fRoom < fDistance)
        {
            if (!paragraph.IsEmpty() || uiEntry + 1 < m_Lines.size())
                m_bCut = true;
            // Removes the entry of the current paragraph together with the paragraphs that found
            // no room, leaving only finished lines.
            m_Lines.erase(m_Lines.begin() + static_cast<std::ptrdiff_t>(uiEntry), m_Lines.end());
            return;
        }
        // An empty paragraph stays as an empty line.
        if (bProducedLines)
            m_Lines.erase(m_Lines.begin() + static_cast<std::ptrdiff_t>(uiEntry));
        else
            ++uiEntry;
    }
}

// Takes one line off the front of the text. It tries in turn the whole text, the last blank that
// fits, a soft hyphen, and last a cut between two characters. line receives the piece, rest what
// remains, and uiOffset moves on by the characters used up, so that it stays in step with the
// recorded hyphen places. When no character fits, rest equals text, and the caller has to stop on
// that.
void CGUIText::BreakLine(ExtendedString_t& line, const Qo_String& text, Qo_String& rest, unsigned& uiOffset)
{
    if (text.IsEmpty())
    {
        line = ExtendedString_t();
        rest = Qo_String();
        return;
    }
    ApplyFontSettings();
    const float fLength = LineLength();
    const ExtendedString_t whole = Measured(text);
    if (whole.fWidth <= fLength)
    {
        line = whole;
        rest = Qo_String();
        uiOffset += text.GetLength();
        return;
    }

    const unsigned uiLength = text.GetLength();
    unsigned uiFit = 0;
    // Left to right, uiFit is the number of characters that fit. Right to left it is the index
    // from which on they fit.
    Gfx()->GetCharIndexAtX(text, fLength, uiFit, m_bRightToLeft);
    // Right to left the characters are in display order: what fits is the
    // right part.
    const Qo_String fitting = m_bRightToLeft ? TextFrom(text, uiFit) : TextLeft(text, uiFit);
    const unsigned uiFitting = fitting.GetLength();

    unsigned uiBreakSpace = 0xFFFFFFFFu;
    if (uiFitting != 0)
    {
        if (!m_bRightToLeft)
        {
            // Searches backwards for the last blank that fits. For hello big world with 11
            // characters fitting, the blank at 9 is found, the line becomes the first 10
            // characters, and world remains. A blank at index 0 is not used, since the line would
            // hold nothing else.
            const unsigned uiFound = fitting.Find(Space(), uiFitting - 1, true);
            if (uiFound != 0xFFFFFFFFu && uiFound != 0)
                uiBreakSpace = uiFound;
        }
        else
        {
            // The mirror image: the leftmost fitting blank is the last in reading order, and a
            // blank at the right end would put nothing else on the line.
            const unsigned uiFound = fitting.Find(Space(), 0, false);
            if (uiFound != 0xFFFFFFFFu && uiFound != uiFitting - 1)
                uiBreakSpace = uiFound;
        }
    }

    if (uiBreakSpace != 0xFFFFFFFFu)
    {
        if (!m_bRightToLeft)
        {
            // The blank stays at the end of the line instead of being dropped, so the offset
            // counts it and the hyphen places still match.
            line = Measured(TextLeft(text, uiBreakSpace + 1));
            rest = TextFrom(text, uiBreakSpace + 1);
        }
        else
        {
            line = Measured(TextFrom(text, uiFit + uiBreakSpace));
            rest = TextLeft(text, uiFit + uiBreakSpace);
        }
        uiOffset += line.text.GetLength();
        return;
    }

    // No blank to break at: the word that crosses the line end.
    Qo_String word = text;
    if (!m_bRightToLeft)
    {
        // No usable blank lies in the fitting part, so the word is taken from the start of the
        // text up to the next blank, or to the end of the text if there is none.
        const unsigned uiNext = text.Find(Space(), uiFit, false);
        if (uiNext != 0xFFFFFFFFu)
            word = TextLeft(text, uiNext);
    }
    else
    {
        const bool bOnlySpaceLast = uiFitting != 0 && fitting.Find(Space(), 0, false) == uiFitting - 1;
        unsigned uiFound = 0xFFFFFFFFu;
        if (bOnlySpaceLast)
            uiFound = text.Find(Space(), uiLength - 1, true);
        else if (uiFit >= 2)
            uiFound = text.Find(Space(), uiFit - 2, true);
        if (uiFound != 0xFFFFFFFFu)
            word = TextLeft(text, uiFound);
    }
    if (!m_SoftHyphenPositions.empty())
    {
        Qo_String part;
        const unsigned uiHyphenBreak = FindHyphenBreak(word, uiOffset, part);
        if (uiHyphenBreak > 0)
        {
            line = Measured(part);
            // The hyphen is only in the drawn line, not in the text. Rest and offset therefore
            // count the characters before it: Donaudampfschiff broken at 5 gives Donau- and
            // dampfschiff, and the offset grows by 5.
            rest = TextFrom(text, uiHyphenBreak);
            uiOffset += uiHyphenBreak;
            return;
        }
    }
    // The last resort cuts inside the word, after the last character that fits and without a
    // hyphen.
    if (!m_bRightToLeft)
    {
        line = Measured(TextLeft(text, uiFit));
        rest = TextFrom(text, uiFit);
        uiOffset += uiFit;
    }
    else
    {
        line = Measured(TextFrom(text, uiFit));
        rest = TextLeft(text, uiFit);
        uiOffset += uiLength - uiFit;
    }
}

// Returns how many characters of the word go before the hyphen, or 0 if no place fits. The places
// were recorded in rising order, so going backwards the first that fits gives the longest line.
// With an offset of 10, a word of 8 and places 13 and 16, six characters and a hyphen are tried
// first, then three.
unsigned CGUIText::FindHyphenBreak(const Qo_String& word, unsigned uiOffset, Qo_String& part)
{
    // The places inside the word, the latest first; a place at the word's
    // start would put nothing before the hyphen.
    const float fLength = LineLength();
    const unsigned uiWordEnd = uiOffset + word.GetLength();
    for (auto it = m_SoftHyphenPositions.rbegin(); it != m_SoftHyphenPositions.rend(); ++it)
    {
        const unsigned uiPosition = *it;
        if (uiPosition <= uiOffset || uiPosition > uiWordEnd)
            continue;
        part = TextLeft(word, uiPosition - uiOffset) + GetHyphenString();
        if (TextWidthOf(part) <= fLength)
            return uiPosition - uiOffset;
    }
    // Clears the last candidate that was too wide, so the caller does not receive a part along
    // with the result 0.
    part = Qo_String();
    return 0;
}

// Returns the text measured, and shortened with an ellipsis if it is too long. bForceEllipsis adds
// one to a line that fits, which CreateStringList uses to show that more paragraphs follow. An
// empty text stays empty even then.
CGUIText::ExtendedString_t CGUIText::CutToWidth(const Qo_String& text, bool bForceEllipsis)
{
    if (text.IsEmpty())
        return ExtendedString_t();
    ApplyFontSettings();
    ExtendedString_t line;
    line.text = text;
    // This holds only for the whole display text that PrepareText has just measured. Calling it
    // with another string in single-line mode would give wrong sizes.
    if (m_bSingleLine)
    {
        // Measured once per layout already.
        line.fWidth = m_fSingleLineWidth;
        line.fHeight = m_fSingleLineHeight;
    }
    else
    {
        Gfx()->GetTextSize(text, line.fWidth, line.fHeight);
    }
    const float fLength = LineLength();
    // If the ellipsis is not allowed, an overlong line comes back whole, m_bCut stays as it was,
    // and only the clip rectangle limits what shows.
    if (!m_bEllipsisAllowed || (!bForceEllipsis && line.fWidth <= fLength))
        return line;

    const Qo_String& ellipsis = GetEllipsisString();
    unsigned uiIndex = 0;
    // The width of the ellipsis is taken off first: with a line length of 100 and an ellipsis of
    // 12, the characters have to fit into 88.
    Gfx()->GetCharIndexAtX(text, fLength - TextWidthOf(ellipsis), uiIndex, m_bRightToLeft);
    m_bCut = true;
    // Right to left the line ends on the left, so the ellipsis goes in front of what is kept.
    return Measured(m_bRightToLeft ? ellipsis + TextFrom(text, uiIndex) : TextLeft(text, uiIndex) + ellipsis);
}

void CGUIText::GetTextSize(float& fWidth, float& fHeight)
{
    PrepareText();
    fWidth = m_fMeasuredWidth;
    fHeight = m_fMeasuredHeight;
}

void CGUIText::GetSingleLineSize(float& fWidth, float& fHeight)
{
    PrepareText();
    // Measures the complete text on one line, even if the layout broke or cut it. The markers are
    // removed from a copy and no places are recorded, so neither the text nor the hyphen places
    // change.
    Qo_String display = GetText();
    RemoveMarkers(display, 0, nullptr);
    ApplyFontSettings();
    Gfx()->GetTextSize(display, m_fSingleLineWidth, m_fSingleLineHeight);
    fWidth = m_fSingleLineWidth;
    fHeight = m_fSingleLineHeight;
}

// Makes a trial layout with a borrowed width and a height without limit, then restores both. A
// width of 0 stands for the present one.
float CGUIText::GetTextHeightForWidth(float fWidth)
{
    const float fOldWidth = m_fTextWidth;
    const float fOldHeight = m_fTextHeight;
    m_fTextWidth = fWidth == 0.0f ? fOldWidth : fWidth;
    m_fTextHeight = UNLIMITED_HEIGHT;
    m_bLayoutDirty = true;
    PrepareText();
    const float fHeight = m_fMeasuredHeight;
    m_fTextWidth = fOldWidth;
    m_fTextHeight = fOldHeight;
    // The lines now belong to the borrowed room, so the next query must build them again for the
    // restored one.
    m_bLayoutDirty = true;
    return fHeight;
}

void CGUIText::FitHeightToText()
{
    // The height is lifted first so that the layout below loses no line. The measured height then
    // becomes the room.
    SetTextHeight(UNLIMITED_HEIGHT);
    SetSingleLine(false);
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    GetTextSize(fWidth, fHeight);
    SetTextHeight(fHeight);
}

// --- positions -------------------------------------------------------------------------

int CGUIText::EffectiveHorizontalAlignment()
{
    // A bound property decides by itself. Otherwise right-to-left text is placed at the right
    // unless it is centred, so even H_LEFT gives H_RIGHT.
    if (m_iHorizontalAlignment == H_PROPERTY && m_iAlignmentPropertyID != 0)
        return Registry()->GetProperties()->GetGlobalPropertyInt(m_iAlignmentPropertyID);
    if (m_bRightToLeft && m_iHorizontalAlignment != H_CENTERED)
        return H_RIGHT;
    return m_iHorizontalAlignment;
}

// Finds the x at which drawing has to start so that a block of this size sits in the room as
// aligned. The start moves with the rotation. With the left edge at 100, a room of 200 and a
// centred block of 50 by 20, rotations 0 to 3 give 175, 210, 225 and 190, and in each case the
// block is centred on 200.
float CGUIText::GetAbsXPosOfSize(float fWidth, float fHeight)
{
    const float fLeft = (m_pOwner != nullptr ? m_pOwner->GetCurrentAbsXPos() : 0.0f) + m_fXPos;
    const float fRoom = m_fTextWidth;
    const int iAlignment = EffectiveHorizontalAlignment();
    // By alignment (rows) and rotation (columns).
    float fRaw = 0.0f;
    // The rotation is used as an array index below, so other values must not get through. They
    // leave the raw position at 0.
    if (m_iRotation >= 0 && m_iRotation <= 3)
    {
        const float afLeft[4] = {fLeft, fLeft + fHeight, fLeft + fWidth, fLeft};
        const float afCentred[4] = {fLeft + (fRoom - fWidth) / 2, fLeft + (fRoom + fHeight) / 2,
                                    fLeft + (fRoom + fWidth) / 2, fLeft + (fRoom - fHeight) / 2};
        const float afRight[4] = {fLeft + fRoom - fWidth, fLeft + fRoom, fLeft + fRoom, fLeft + fRoom - fHeight};
        if (iAlignment == H_LEFT || iAlignment == H_PROPERTY)
            fRaw = afLeft[m_iRotation];
        else if (iAlignment == H_CENTERED)
            fRaw = afCentred[m_iRotation];
        else if (iAlignment == H_RIGHT)
            fRaw = afRight[m_iRotation];
    }
    // Rounding up puts the text on whole pixels. The offset is added after that and so keeps its
    // fraction.
    return std::ceil(fRaw + Gfx()->GetAlignmentOffsetX(static_cast<unsigned>(iAlignment))) + m_fXOffset;
}

// The counterpart for y. At rotation 1 the text runs down from its start and at rotation 3 up, so
// there its length counts and not its height. With the top at 50, a room of 100 and a block 20
// high aligned to the bottom, rotation 0 gives 130 and rotations 2 and 3 give 150.
float CGUIText::GetAbsYPosOfSize(float fWidth, float fHeight)
{
    const float fTop = (m_pOwner != nullptr ? m_pOwner->GetCurrentAbsYPos() : 0.0f) + m_fYPos;
    const float fRoom = m_fTextHeight;
    float fRaw = 0.0f;
    if (m_iRotation >= 0 && m_iRotation <= 3)
    {
        const float afTop[4] = {fTop, fTop, fTop + fHeight, fTop + fWidth};
        const float afCentred[4] = {fTop + (fRoom - fHeight) / 2, fTop + (fRoom - fWidth) / 2,
                                    fTop + (fRoom + fHeight) / 2, fTop + (fRoom + fWidth) / 2};
        const float afBottom[4] = {fTop + fRoom - fHeight, fTop + fRoom - fWidth, fTop + fRoom, fTop + fRoom};
        if (m_iVerticalAlignment == V_TOP)
            fRaw = afTop[m_iRotation];
        else if (m_iVerticalAlignment == V_CENTERED)
            fRaw = afCentred[m_iRotation];
        else if (m_iVerticalAlignment == V_BOTTOM)
            fRaw = afBottom[m_iRotation];
    }
    return std::ceil(fRaw + Gfx()->GetAlignmentOffsetY(static_cast<unsigned>(m_iVerticalAlignment))) + m_fYOffset;
}

float CGUIText::GetAbsXPos()
{
    PrepareText();
    // A text without a measured height is placed as if it were one line distance high.
    return GetAbsXPosOfSize(m_fMeasuredWidth, m_fMeasuredHeight != 0.0f ? m_fMeasuredHeight : m_fLineDistance);
}

float CGUIText::GetAbsYPos()
{
    PrepareText();
    const float fHeight = m_fMeasuredHeight != 0.0f ? m_fMeasuredHeight : m_fLineDistance;
    if (m_iVerticalAlignment != V_CENTERED || (m_iRotation != 0 && m_iRotation != 2))
        return GetAbsYPosOfSize(m_fMeasuredWidth, fHeight);
    // Centred lines sit by their glyphs, without the font's line gap.
    const float fTop = (m_pOwner != nullptr ? m_pOwner->GetCurrentAbsYPos() : 0.0f) + m_fYPos;
    const float fRoom = m_fTextHeight;
    const float fGap = static_cast<float>(Gfx()->GetFontLineGap());
    // The gap is taken off the height before centring and off the result afterwards. With a room
    // of 100, a height of 24 and a gap of 4 this gives (100 - 20) / 2 - 4 = 36, where plain
    // centring would give 38. Rotation 2 measures the same distance from the bottom.
    const float fCentred = (fRoom - (fHeight - fGap)) / 2 - fGap;
    const float fRaw = m_iRotation == 0 ? fTop + fCentred : fTop + fRoom - fCentred;
    return std::ceil(fRaw + Gfx()->GetAlignmentOffsetY(V_CENTERED)) + m_fYOffset;
}

float CGUIText::GetBlockAbsXPos()
{
    PrepareText();
    // Unlike GetAbsXPos this uses the measured height as it is, so an empty block has no extent.
    // InvalidateArea builds its rectangle on it.
    return GetAbsXPosOfSize(m_fMeasuredWidth, m_fMeasuredHeight);
}

float CGUIText::GetBlockAbsYPos()
{
    PrepareText();
    return GetAbsYPosOfSize(m_fMeasuredWidth, m_fMeasuredHeight);
}

float CGUIText::GetLineAbsXPos(unsigned uiLine)
{
    PrepareText();
    // Each line is aligned by its own width. For a single line that fits, m_Lines is empty, so any
    // index gives the position of the whole block.
    if (uiLine < m_Lines.size())
        return GetAbsXPosOfSize(m_Lines[uiLine].fWidth, m_Lines[uiLine].fHeight);
    return GetBlockAbsXPos();
}

float CGUIText::GetLineAbsYPos(unsigned uiLine)
{
    PrepareText();
    if (uiLine < m_Lines.size())
        return GetAbsYPosOfSize(m_Lines[uiLine].fWidth, m_Lines[uiLine].fHeight);
    return GetBlockAbsYPos();
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIText::ApplyClipRect()
{
    // Narrows the clip rectangle to the text's own, given relative to the owner, or to the text's
    // room if that one has no area. The result false means that nothing can show and the clip was
    // not changed. After true the caller has to put the old clip back.
    if (m_pOwner == nullptr)
        return false;
    const float fOwnerX = m_pOwner->GetCurrentAbsXPos();
    const float fOwnerY = m_pOwner->GetCurrentAbsYPos();
    CGUIRect area;
    if (m_ClipRect.x2 > m_ClipRect.x1 && m_ClipRect.y2 > m_ClipRect.y1)
        area = CGUIRect(fOwnerX + m_ClipRect.x1, fOwnerY + m_ClipRect.y1, fOwnerX + m_ClipRect.x2,
                        fOwnerY + m_ClipRect.y2);
    else
    {
        area = CGUIRect(fOwnerX + m_fXPos, fOwnerY + m_fYPos, fOwnerX + m_fXPos + m_fTextWidth,
                        fOwnerY + m_fYPos + m_fTextHeight);
        // The room holds the lines at their rounded heights: the pixels a
        // glyph draws past them, across the lines, still show, as far as the
        // owner's own clip lets them. A room of no size stays empty.
        const float fAcrossX = IsQuarterTurn() ? GLYPH_OVERHANG : 0.0f;
        const float fAcrossY = IsQuarterTurn() ? 0.0f : GLYPH_OVERHANG;
        if (area.valid)
            area = CGUIRect(area.x1 - fAcrossX, area.y1 - fAcrossY, area.x2 + fAcrossX, area.y2 + fAcrossY);
    }
    CGfxWrap* pGfx = Gfx();
    CGUIRect current;
    pGfx->GetCliprect(current);
    // Intersecting with the clip in force means that a text can only narrow it and does not draw
    // outside what its surroundings allow.
    area.Intersect(current);
    if (!area.valid)
        return false;
    pGfx->SetCliprect(area);
    return true;
}

void CGUIText::DoDraw()
{
    // Text ID 0 stands for no text and is not drawn.
    if (m_pOwner == nullptr || m_iTextID == 0)
        return;
    SelectDrawingColor();
    PrepareText();
    CGfxWrap* pGfx = Gfx();
    CGUIRect previous;
    // Saved before ApplyClipRect replaces it, and put back at the end for whatever is drawn next.
    pGfx->GetCliprect(previous);
    if (!ApplyClipRect())
        return;
    CGUIRect clip;
    // Read back because ApplyClipRect intersected it. The loop below needs the rectangle that
    // really applies.
    pGfx->GetCliprect(clip);

    if (m_Lines.empty())
    {
        pGfx->Text(GetAbsXPos(), GetAbsYPos(), GetText());
    }
    else
    {
        const float fDistance = m_fLineDistance;
        const bool bAcross = IsQuarterTurn();
        // At rotations 0 and 2 the lines go down the y axis, at 1 and 3
        // along the x axis; each loop stops at the first line past the clip
        // and skips the lines before it.
        const float fFirst = bAcross ? GetAbsXPos() : GetAbsYPos();
        for (unsigned i = 0; i < m_Lines.size(); ++i)
        {
            // Each line is placed from the first one by its index, so skipping a line does not
            // shift those after it.
            const float fStep = static_cast<float>(i) * fDistance;
            float fX = 0.0f;
            float fY = 0.0f;
            bool bStop = false;
            bool bSkip = false;
            switch (m_iRotation)
            {
            case 1:
                // At rotation 1 later lines lie further to the left, so the loop ends once a line
                // starts left of the clip.
                fX = fFirst - fStep;
                bStop = fX < clip.x1;
                bSkip = fX - fDistance > clip.x2;
                break;
            case 2:
                fY = fFirst - fStep;
                bSkip = fY - fDistance > clip.y2;
                bStop = fY + fDistance < clip.y1;
                break;
            case 3:
                fX = fFirst + fStep;
                bStop = fX > clip.x2;
                bSkip = fX + fDistance < clip.x1;
                break;
            default:
                // With the first line at 100, a distance of 20 and a clip from 130 to 165, the
                // line at 100 is skipped, those at 120, 140 and 160 are drawn, and the one at 180
                // ends the loop.
                fY = fFirst + fStep;
                bStop = fY > clip.y2;
                bSkip = fY + fDistance < clip.y1;
                break;
            }
            if (bStop)
                break;
            if (bSkip)
                continue;
            // The loop has set the coordinate across the lines; the one along them comes from the
            // alignment of each line.
            if (bAcross)
                fY = GetLineAbsYPos(i);
            else
                fX = GetLineAbsXPos(i);
            pGfx->Text(fX, fY, m_Lines[i].text);
        }
    }
    // The rotation is shared by all drawing, so it is set back to keep later texts upright.
    Registry()->GetFntWrap()->m_iTextRotation = 0;
    pGfx->SetCliprect(previous);
}

void CGUIText::InvalidateArea()
{
    if (m_pOwner == nullptr || m_pOwner->IsInvisible())
        return;
    // Both calls bring the layout up to date, so the measured size used below belongs to the
    // present text.
    const float fX = GetBlockAbsXPos();
    const float fY = GetBlockAbsYPos();
    // A margin for glyphs that reach past their cell.
    CGUIRect area(fX - 4.0f, fY - 4.0f, fX + m_fMeasuredWidth + 4.0f, fY + m_fMeasuredHeight + 4.0f);
    area.Intersect(m_pOwner->GetCurrentAbsRect());
    if (!m_pOwner->ClipRectToParents(area))
        Gfx()->InvalidateRect(area);
}

// --- streaming -------------------------------------------------------------------------

Qo_String CGUIText::StreamedText() const
{
    // A string that still holds markers is written as it is, since inserting the recorded places
    // would double them. Otherwise they go back in: abcdef with places 2 and 4 first becomes
    // abcd\-ef and then ab\-cd\-ef.
    Qo_String text = m_pOwnString != nullptr ? *m_pOwnString : Qo_String();
    if (m_SoftHyphenPositions.empty() || ContainsRemovableMarker(text))
        return text;
    // Later places first, so the earlier ones still point where they did.
    for (auto it = m_SoftHyphenPositions.rbegin(); it != m_SoftHyphenPositions.rend(); ++it)
        text = TextLeft(text, *it) + Marker() + TextFrom(text, *it);
    return text;
}

// Writes the newest version in a fixed order that ReadFromStream follows. The x and y offsets, the
// owner and the measured sizes are not part of the stream.
void CGUIText::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "TextTypeID", TT_STANDARD_TEXT, TEXT_CLASS_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    for (unsigned i = TEXT_COLOR_STANDARD; i <= TEXT_COLOR_PRESSED; ++i)
        pWriter->WriteColor(GetColorOrProperty(i), TEXT_COLOR_TAGS[i]);
    pWriter->WriteFontID(m_iFontID, "TextFontID");
    pWriter->WriteFloat(m_fFontSpacing, "TextFontSpacing");
    pWriter->WriteFloat(m_fLineSpacing, "LineSpacing");
    pWriter->WriteBool(m_bSingleLine, "SingleLine");
    pWriter->WriteInt(m_iVerticalAlignment, "VerticalAlignment");
    pWriter->WriteInt(m_iHorizontalAlignment, "HorizontalAlignment");
    pWriter->WriteFloat(m_fXPos, "TextXPos");
    pWriter->WriteFloat(m_fYPos, "TextYPos");
    pWriter->WriteFloat(m_fTextWidth, "TextWidth");
    pWriter->WriteFloat(m_fTextHeight, "TextHeight");
    pWriter->WriteBool(m_bAutoSize, "AutoSize");
    pWriter->WriteUInt(static_cast<uint32_t>(m_iRotation), "Rotation");
    pWriter->WriteTextID(m_iTextID, "TextID");
    // A localised text is stored by its ID alone, so that it appears in the language in use when
    // it is loaded.
    if (m_iTextID == LITERAL_TEXT_ID)
        pWriter->WriteString(StreamedText(), "Text");
    WriteClassFooter(bWriteClassID);
}

namespace
{
// The values of one text block, kept apart until the whole block was read
// so that a broken stream leaves the text as it was.
struct TextBlock_t
{
    ColorOrProperty_t colors[4];
    FontResource_t font = DUMMY_FONT;
    float fFontSpacing = 0.0f;
    // Stays false for streams older than version 4, and the text then keeps the line spacing it
    // has.
    bool bHasLineSpacing = false;
    float fLineSpacing = 1.0f;
    bool bSingleLine = false;
    int iVerticalAlignment = 0;
    int iHorizontalAlignment = 0;
    float fX = 0.0f;
    float fY = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    // The defaults of this and the rotation are what older streams without these values end up
    // with.
    bool bAutoSize = false;
    int iRotation = 0;
    int iTextID = 0;
    Qo_String text;
};

void ReadColors(CGUIStreamReader* pReader, uint32_t uiVersion, TextBlock_t& block)
{
    if (uiVersion >= 5)
    {
        for (unsigned i = 0; i < 4; ++i)
            block.colors[i] = pReader->ReadColor(TEXT_COLOR_TAGS[i]);
        return;
    }
    // Version 4 says by flags which colours are property IDs; older
    // versions have fixed colours only.
    const int32_t iFlags = uiVersion == 4 ? pReader->ReadInt("ColorPropertyFlags") : 0;
    // Bit i belongs to colour slot i. Flags of 5 make slots 0 and 2 property IDs and leave slots 1
    // and 3 as fixed colours, which are read as hexadecimal values.
    for (unsigned i = 0; i < 4; ++i)
    {
        if ((iFlags & (1 << i)) != 0)
        {
            block.colors[i].kind = 1;
            block.colors[i].value = static_cast<uint32_t>(pReader->ReadInt(TEXT_COLOR_TAGS[i]));
        }
        else
        {
            block.colors[i].kind = 0;
            block.colors[i].value = pReader->ReadHex(TEXT_COLOR_TAGS[i]);
        }
    }
}
} // namespace

// Reads the whole block into a local first and changes the text only after the last read. The
// order of the reads is fixed by the format, and values that a version lacks must not be read, or
// everything after them would be out of step.
void CGUIText::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(TEXT_CLASS_VERSION, TEXT_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();

    TextBlock_t block;
    ReadColors(pReader, uiVersion, block);
    block.font = pReader->ReadFontID("TextFontID");
    block.fFontSpacing = pReader->ReadFloat("TextFontSpacing");
    if (uiVersion >= 4)
    {
        block.fLineSpacing = pReader->ReadFloat("LineSpacing");
        block.bHasLineSpacing = true;
    }
    block.bSingleLine = pReader->ReadBool("SingleLine");
    block.iVerticalAlignment = pReader->ReadInt("VerticalAlignment");
    block.iHorizontalAlignment = pReader->ReadInt("HorizontalAlignment");
    block.fX = pReader->ReadFloat("TextXPos");
    block.fY = pReader->ReadFloat("TextYPos");
    block.fWidth = pReader->ReadFloat("TextWidth");
    block.fHeight = pReader->ReadFloat("TextHeight");
    if (uiVersion >= 6)
        block.bAutoSize = pReader->ReadBool("AutoSize");
    if (uiVersion >= 7)
        block.iRotation = static_cast<int>(pReader->ReadUInt("Rotation"));
    // The string follows only when the ID marks a literal text, just as WriteToStream writes it.
    block.iTextID = pReader->ReadTextID("TextID");
    if (block.iTextID == LITERAL_TEXT_ID)
        block.text = pReader->ReadString("Text");

    for (unsigned i = TEXT_COLOR_STANDARD; i <= TEXT_COLOR_PRESSED; ++i)
        SetColorOrProperty(i, block.colors[i]);
    // The text holds one request for its font: the one it read.
    ReleaseFont();
    m_iFontID = block.font;
    RequestFont();
    m_fFontSpacing = block.fFontSpacing;
    if (block.bHasLineSpacing)
        SetLineSpacing(block.fLineSpacing);
    // Set directly, without SetSingleLine, as the text itself is replaced a few lines further
    // down.
    m_bSingleLine = block.bSingleLine;
    m_iVerticalAlignment = block.iVerticalAlignment;
    m_iHorizontalAlignment = block.iHorizontalAlignment;
    m_fXPos = block.fX;
    m_fYPos = block.fY;
    m_fTextWidth = block.fWidth;
    m_fTextHeight = block.fHeight;
    m_bAutoSize = block.bAutoSize;
    m_iRotation = block.iRotation;
    if (block.iTextID == LITERAL_TEXT_ID)
    {
        SetText(block.text);
    }
    else
    {
        int iTextID = block.iTextID;
        // An ID that the present text table does not have is logged and replaced by 0, so loading
        // goes on and the text stays blank.
        if (!Registry()->GetLocalisationHandler()->IsValidTextID(iTextID))
        {
            LogError(Qo_String("CGUIText::ReadFromStream: Encountered invalid text ID ") + Qo_String(iTextID) +
                     ".\n");
            iTextID = 0;
        }
        SetTextID(iTextID);
    }
    // The offsets are not streamed, so values from before must not shift the text just read.
    m_fXOffset = 0.0f;
    m_fYOffset = 0.0f;
    // Needed although setting the text marks the layout too: SetTextID returns early for an ID
    // that is already set, while font, room and rotation were assigned directly above.
    m_bLayoutDirty = true;
}

// --- framework-wide settings -----------------------------------------------------------

void CGUIText::SetRightToLeftMode(bool bRightToLeft)
{
    // Texts that already exist are not shaped again by this. They take the mode into account the
    // next time their text is set.
    s_RightToLeftMode = bRightToLeft ? 1 : 0;
}

bool CGUIText::GetRightToLeftMode()
{
    return s_RightToLeftMode == 1;
}

void CGUIText::SetHyphenString(const Qo_String& hyphen)
{
    // The string is shared by all texts, but no layout is marked dirty. Lines already broken keep
    // the old hyphen until their next layout.
    HyphenString() = hyphen;
}

const Qo_String& CGUIText::GetHyphenString()
{
    return HyphenString();
}

void CGUIText::SetEllipsisString(const Qo_String& ellipsis)
{
    // As with the hyphen, lines already cut keep the old ellipsis until they are laid out again.
    EllipsisString() = ellipsis;
}

const Qo_String& CGUIText::GetEllipsisString()
{
    return EllipsisString();
}

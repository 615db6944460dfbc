/*
 * Shows text with inline markup for bold, italic, underline, colour, lists and line breaks, in
 * three stages. ParseTextToRich cuts the text into measured fragments of one style each,
 * PrepareText copies them and fits the copies into lines, and DoDraw places the lines by rotation
 * and alignment. Setters parse at once but just mark the layout dirty; the next drawing or
 * GetLineFragments call lays out. The stages share the font and rotation selected in the graphics
 * and font objects, so ApplyFragmentStyle or ApplyFontSettings has to run before text is measured
 * or drawn.
 */
#include "CGUIRichText.h"

#include "CFntWrap.h"
#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Qo_Format.h"
#include "TextTypeID.h"

#include <algorithm>
#include <memory>

namespace
{
// Written by WriteToStream and given to the version check on reading. A change to the fields or
// their order needs a new number and its own case in ReadFromStream.
constexpr unsigned RICH_TEXT_CLASS_VERSION = 3;
// What a failed Find gives; it has to be tested for before a result is used as a position.
constexpr unsigned RICH_NOT_FOUND = 0xFFFFFFFFu;

// Indexed by the tag enumeration, like the defaults below, so both lists have to keep its order.
// Reading and writing run through the names in this order too, so moving an entry moves a field in
// the stream.
const char* const RICH_TEXT_TAG_NAMES[CGUIRichText::TAG_COUNT] = {
    "TagBold",          "TagItalic",   "TagUnderlined", "TagColor",   "TagNoBreak", "TagLineBreak",
    "TagOrderedList",   "TagUnorderedList", "TagListItem", "TagOpening", "TagClosing", "TagFinished"};
// The last three are not tag names but the marks around a tag and the mark of a closing tag.
const char* const RICH_TEXT_TAG_DEFAULTS[CGUIRichText::TAG_COUNT] = {"b",  "i",  "u",  "color", "nobr", "br",
                                                                     "ol", "ul", "li", "<",     ">",    "/"};



// RichFrom passes GetSubString a count of 0 to get the rest of the text, so a count of 0 has to be
// answered here, or it would give the whole text instead of none.
Qo_String RichLeft(const Qo_String& text, unsigned uiCount)
{
    return uiCount == 0 ? Qo_String() : text.GetSubString(0, std::min(uiCount, text.GetLength()));
}

Qo_String RichFrom(const Qo_String& text, unsigned uiIndex)
{
    return uiIndex >= text.GetLength() ? Qo_String() : text.GetSubString(uiIndex, 0);
}

// Measures with the font selected at the moment, so the caller has to select the right one first.
float RichWidthOf(const Qo_String& text)
{
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    if (!text.IsEmpty())
        Gfx()->GetTextSize(text, fWidth, fHeight);
    return fWidth;
}

// An empty tag string never matches, so that markup read from a stream
// cannot make the parser stand still.
unsigned RichFindTag(const Qo_String& text, const Qo_String& tag)
{
    return tag.IsEmpty() ? RICH_NOT_FOUND : text.Find(tag, 0, false);
}

bool RichEndsWithSpace(const Qo_String& text)
{
    return !text.IsEmpty() && text.GetBuffer()[text.GetLength() - 1] == u' ';
}

// Takes the newest entry equal to name off the stack (newest at the back).
bool RichTakeNewest(std::vector<Qo_String>& stack, const Qo_String& name)
{
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    {
        if (*it == name)
        {
            // The base of a reverse iterator lies one element further on, so the base of the next
            // one is the entry found. With b, i, b on the stack and the name b, the third entry
            // goes and the first stays open.
            stack.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIRichText::CGUIRichText(CGUIObject* pOwner, const Qo_String& text, float fX, float fY, bool bSingleLine)
    : CGUIText(pOwner, text, fX, fY, bSingleLine)
{
    // The base constructor cannot reach this class's overrides, so the first parse happens here,
    // after the defaults have given it its tags.
    SetDefaults();
    ParseTextToRich();
}

CGUIRichText::CGUIRichText(CGUIObject* pOwner, int iTextID, float fX, float fY, bool bSingleLine)
    : CGUIText(pOwner, iTextID, fX, fY, bSingleLine)
{
    SetDefaults();
    ParseTextToRich();
}

// Starts from the defaults, so that no font request counts as made, then takes over tags and list
// settings and lets SetFonts request the fonts for this object. The fragments come from that parse
// and are not copied.
CGUIRichText::CGUIRichText(const CGUIRichText& other) : CGUIText(other)
{
    SetDefaults();
    for (unsigned i = 0; i < TAG_COUNT; ++i)
        m_Tags[i] = other.m_Tags[i];
    m_bNormalize = other.m_bNormalize;
    m_fListIndentation = other.m_fListIndentation;
    m_Bullet = other.m_Bullet;
    // Parses with the copied tags.
    SetFonts(other.GetFont(), other.m_iBoldFontID, other.m_iItalicFontID, other.m_iBoldItalicFontID);
}

// Has to run before a font call: ReleaseStyleFonts reads m_bStyleFontsRequested, and without a
// defined false it could free requests that were not made.
void CGUIRichText::SetDefaults()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIRichText");
    SetClassTagName(ClassTagName);
    m_iBoldFontID = 0;
    m_iItalicFontID = 0;
    m_iBoldItalicFontID = 0;
    m_bStyleFontsRequested = false;
    for (unsigned i = 0; i < TAG_COUNT; ++i)
        m_Tags[i] = Qo_String(RICH_TEXT_TAG_DEFAULTS[i]);
    m_bNormalize = true;
    m_fSpaceWidth = 0.0f;
    m_fBulletWidth = 0.0f;
    m_fListIndentation = LIST_INDENTATION;
    m_Bullet = Qo_String("* ");
    for (unsigned i = 0; i < 4; ++i)
        m_auiParsedColors[i] = GetColor(i);
}

CGUIRichText::~CGUIRichText()
{
    ReleaseStyleFonts();
}

CGUIText* CGUIRichText::Clone() const
{
    return new CGUIRichText(*this);
}

// --- fonts -----------------------------------------------------------------------------

void CGUIRichText::RequestStyleFonts()
{
    // Requests once per member, even when several hold the same id, and ReleaseStyleFonts frees
    // the same way, so the counts match. A second call without a release between would leave the
    // first requests standing.
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    for (FontResource_t id : {m_iBoldFontID, m_iItalicFontID, m_iBoldItalicFontID})
        if (id != 0)
            pResources->RequestFontResource(id);
    m_bStyleFontsRequested = true;
}

void CGUIRichText::ReleaseStyleFonts()
{
    if (!m_bStyleFontsRequested)
        return;
    // Clearing the flag makes a further release do nothing until fonts are requested again.
    m_bStyleFontsRequested = false;
    for (FontResource_t id : {m_iBoldFontID, m_iItalicFontID, m_iBoldItalicFontID})
        if (id != 0)
            FreeFontRequest(id);
}

void CGUIRichText::SetFonts(FontResource_t iRegular, FontResource_t iBold, FontResource_t iItalic,
                            FontResource_t iBoldItalic)
{
    // Frees by the ids in the members, so it has to come before they are overwritten.
    ReleaseStyleFonts();
    // The call has to name the base class: this class's SetFont leads back to SetFonts and would
    // recurse without end.
    CGUIText::SetFont(iRegular);
    // A style without a font of its own falls back to the regular one: the ids 5, 0, 7, 0 give
    // bold 5, italic 7 and bold italic 5.
    m_iBoldFontID = iBold != 0 ? iBold : iRegular;
    m_iItalicFontID = iItalic != 0 ? iItalic : iRegular;
    m_iBoldItalicFontID = iBoldItalic != 0 ? iBoldItalic : iRegular;
    RequestStyleFonts();
    ParseTextToRich();
    Changed();
}

void CGUIRichText::SetFont(FontResource_t id)
{
    SetFonts(id, id, id, id);
}

// --- changes that parse ----------------------------------------------------------------

void CGUIRichText::Changed()
{
    // Several changes in a row cost one layout, done by the next PrepareText.
    m_bLayoutDirty = true;
}

void CGUIRichText::SetTextColors(Qo_UInt32 uiStandard, Qo_UInt32 uiHighlighted, Qo_UInt32 uiGrayedOut,
                                 Qo_UInt32 uiPressed)
{
    CGUIText::SetTextColors(uiStandard, uiHighlighted, uiGrayedOut, uiPressed);
    // Each fragment holds its own copies of the four colours, so new ones reach the drawing
    // through a new parse.
    ParseTextToRich();
    Changed();
}

void CGUIRichText::SetTextID(int iTextID)
{
    CGUIText::SetTextID(iTextID);
    // The new text has not been collapsed yet, so the next parse has to do it.
    m_bNormalize = true;
    ParseTextToRich();
    Changed();
}

void CGUIRichText::SetText(const Qo_String& text)
{
    CGUIText::SetText(text);
    m_bNormalize = true;
    ParseTextToRich();
    Changed();
}

void CGUIRichText::OnColorPropertyChange()
{
    CGUIText::OnColorPropertyChange();
    // The fragments carry the colours they were parsed with.
    for (unsigned i = 0; i < 4; ++i)
    {
        // The first difference is enough, since one parse refreshes all four colours. With no
        // difference the fragments and the layout stay.
        if (GetColor(i) != m_auiParsedColors[i])
        {
            ParseTextToRich();
            Changed();
            return;
        }
    }
}

// --- parsing ---------------------------------------------------------------------------

void CGUIRichText::NormalizeWhitespace()
{
    // A text looked up by its id is first copied into this object's own string, so that the
    // collapsing changes the copy. The flag keeps a later parse from copying again.
    if (UsesTextID() && !m_bDisplayCopy)
    {
        m_pOwnString = std::make_unique<Qo_String>(GetText());
        m_bDisplayCopy = true;
    }
    if (m_pOwnString == nullptr)
        return;
    const Qo_String& text = *m_pOwnString;
    std::u16string units;
    units.reserve(text.GetLength());
    for (unsigned i = 0; i < text.GetLength(); ++i)
    {
        // A newline counts as a blank, so line breaks have to come from the markup. The units a,
        // newline, newline, blank, b, blank end as a, blank, b: the first newline stays as a
        // blank, the next two units are dropped and the last blank is removed below.
        const char16_t unit = text.GetBuffer()[i] == u'\n' ? u' ' : text.GetBuffer()[i];
        if (unit == u' ' && !units.empty() && units.back() == u' ')
            continue;
        units.push_back(unit);
    }
    if (!units.empty() && units.front() == u' ')
        units.erase(0, 1);
    // The test for empty is repeated because a text of a single blank has just lost it.
    if (!units.empty() && units.back() == u' ')
        units.pop_back();
    *m_pOwnString = Qo_String(units.c_str(), static_cast<unsigned>(units.size()));
}

// Selects font, spacing, rotation and colour for the measuring and drawing calls that follow.
// Without an owner the colour is left out, so such a text can still be measured.
void CGUIRichText::ApplyFragmentStyle(const CRichTextFragment& fragment)
{
    CGfxWrap* pGfx = Gfx();
    SelectFontID(fragment.iFontID);
    pGfx->SetFontSpacing(m_fFontSpacing);
    Registry()->GetFntWrap()->m_iTextRotation = m_iRotation;
    if (m_pOwner != nullptr)
        pGfx->SetForegroundColorARGB(fragment.auiColors[StateColorSlot()]);
}

// Measures a run and appends it. uiOffset counts the characters of the runs without tags and list
// markers and moves on by the length of this run. The caller's fragment has its text and size
// overwritten, so one record can serve for two runs in turn.
void CGUIRichText::AddFragment(CRichTextFragment& fragment, Qo_String run, unsigned& uiOffset, bool bSoftHyphens,
                               const Qo_String& marker)
{
    if (bSoftHyphens)
        RemoveSoftHyphens(run, uiOffset);
    // Makes a text position minus iTextOffset an index into the fragment including its marker. A
    // run at 10 with the marker "1. " gets 7, so position 12 is index 5: three marker characters
    // and two of the run. At the start of the text the value can be negative.
    fragment.iTextOffset = static_cast<Qo_Int32>(uiOffset) - static_cast<Qo_Int32>(marker.GetLength());
    uiOffset += run.GetLength();
    fragment.text = marker + run;
    ApplyFragmentStyle(fragment);
    fragment.fWidth = 0.0f;
    fragment.fHeight = 0.0f;
    if (!fragment.text.IsEmpty())
        Gfx()->GetTextSize(fragment.text, fragment.fWidth, fragment.fHeight);
    m_Fragments.push_back(fragment);
}

// Each pass takes the plain run before the next tag, then the tags that stand directly together,
// then the run styled by the tags still open. The letter a, a bold tag around c, and d give three
// fragments: plain a at offset 0, bold c at 1 and plain d at 2.
void CGUIRichText::ParseTextToRich()
{
    // Without any font nothing can be measured: the old fragments stay.
    if (GetFont() == 0 && m_iBoldFontID == 0 && m_iItalicFontID == 0 && m_iBoldItalicFontID == 0)
        return;
    if (m_bNormalize)
        NormalizeWhitespace();
    m_fLineDistance = 0.0f;
    // Selects the regular font, with which the widths of the blank and the bullet are measured.
    ApplyFontSettings();
    m_fSpaceWidth = RichWidthOf(Qo_String(" "));
    m_fBulletWidth = RichWidthOf(m_Bullet);
    // OnColorPropertyChange compares with these to tell whether the fragments are out of date.
    for (unsigned i = 0; i < 4; ++i)
        m_auiParsedColors[i] = GetColor(i);

    const Qo_String& opening = m_Tags[TAG_OPENING];
    const Qo_String& closing = m_Tags[TAG_CLOSING];
    const Qo_String& finished = m_Tags[TAG_FINISHED];
    const Qo_String& lineBreak = m_Tags[TAG_LINE_BREAK];
    // Open tags, the newest at the back.
    std::vector<Qo_String> stack;
    Qo_UInt32 uiItemCounter = 0;
    Qo_UInt32 uiListType = CRichTextFragment::LIST_NONE;
    bool bMarkerPending = false;
    unsigned uiOffset = 0;
    m_Fragments.clear();
    Qo_String rest = GetText();
    const bool bSoftHyphens = rest.Find(Qo_String("\\-"), 0, false) != RICH_NOT_FOUND;
    if (bSoftHyphens)
        m_SoftHyphenPositions.clear();

    while (!rest.IsEmpty())
    {
        // Begins with the plain style and with the item number from before this pass's tags;
        // further down, a changed number shows that an item was opened.
        CRichTextFragment fragment;
        for (unsigned i = 0; i < 4; ++i)
            fragment.auiColors[i] = GetColor(i);
        fragment.iFontID = GetFont();
        fragment.uiListItemNumber = uiItemCounter;
        fragment.uiListType = uiListType;

        const unsigned uiOpening = RichFindTag(rest, opening);
        if (uiOpening == RICH_NOT_FOUND)
        {
            AddFragment(fragment, rest, uiOffset, bSoftHyphens, Qo_String());
            break;
        }
        // A styled run reaches up to the next opening mark, so text found in front of a mark here
        // has no tag open and keeps the plain style.
        if (uiOpening > 0)
        {
            AddFragment(fragment, RichLeft(rest, uiOpening), uiOffset, bSoftHyphens, Qo_String());
            rest = RichFrom(rest, uiOpening);
        }

        // Neighbouring tags are taken together, so bold and italic opened side by side act on one
        // run, with no empty fragment between them.
        while (!rest.IsEmpty() && RichFindTag(rest, opening) == 0)
        {
            rest = RichFrom(rest, 1);
            Qo_String name;
            const unsigned uiClosing = RichFindTag(rest, closing);
            if (uiClosing == RICH_NOT_FOUND)
            {
                name = rest;
            }
            else
            {
                name = RichLeft(rest, uiClosing);
                rest = RichFrom(rest, uiClosing + 1);
            }
            if (RichFindTag(name, finished) == RICH_NOT_FOUND)
            {
                // A name that matches no known tag goes on the stack as well, so its closing tag
                // finds it and logs no error.
                stack.push_back(name);
                if (name == m_Tags[TAG_UNORDERED_LIST])
                    uiListType = CRichTextFragment::LIST_UNORDERED;
                else if (name == m_Tags[TAG_ORDERED_LIST])
                    uiListType = CRichTextFragment::LIST_ORDERED;
                else if (name == m_Tags[TAG_LIST_ITEM])
                {
                    // Every item but one at the very start begins a line.
                    if (!m_Fragments.empty())
                        stack.push_back(lineBreak);
                    ++uiItemCounter;
                }
                continue;
            }
            name = RichFrom(name, 1);
            // Takes the newest open tag of the name, so tags need not be closed in reverse order.
            // One without a match is logged and otherwise ignored.
            if (!RichTakeNewest(stack, name))
            {
                Registry()->GetTrace()->Log("ERROR: ",
                                                Qo_String("CGUIRichText::ParseTextToRich: Closing tag /") + name +
                                                    " found. But it wasn't opened before!\n",
                                                "", "");
            }
            else if (name == m_Tags[TAG_ORDERED_LIST] || name == m_Tags[TAG_UNORDERED_LIST])
            {
                // Text behind a list starts a new line, through a break put on the stack like one
                // from the markup.
                stack.push_back(lineBreak);
                uiItemCounter = 0;
                uiListType = CRichTextFragment::LIST_NONE;
            }
        }

        // With no tag open the rest is plain, and the next pass takes it.
        if (stack.empty())
            continue;
        // The open tags style the run that follows them, the newest first,
        // so with several colours open the oldest one wins.
        bool bBold = false;
        bool bItalic = false;
        unsigned uiBreaks = 0;
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        {
            const Qo_String& entry = *it;
            // Whichever of bold and italic comes second sees the flag of the other and picks the
            // bold italic font, so their order does not matter.
            if (entry == m_Tags[TAG_BOLD])
            {
                fragment.iFontID = bItalic ? m_iBoldItalicFontID : m_iBoldFontID;
                bBold = true;
                fragment.uiStyle |= CRichTextFragment::STYLE_BOLD;
            }
            if (entry == m_Tags[TAG_ITALIC])
            {
                fragment.iFontID = bBold ? m_iBoldItalicFontID : m_iItalicFontID;
                bItalic = true;
                fragment.uiStyle |= CRichTextFragment::STYLE_ITALIC;
            }
            if (RichFindTag(entry, m_Tags[TAG_COLOR]) != RICH_NOT_FOUND)
            {
                // The value follows the colour tag's own name, whatever its
                // length.
                const std::unique_ptr<char[]> value(RichFrom(entry, m_Tags[TAG_COLOR].GetLength()).ToUTF8Copy());
                unsigned int uiColor = 0;
                // The value is hexadecimal and goes into all four slots, so the run has one colour
                // in each state: color80FF0000 gives 0x80FF0000. Without a readable number the
                // colours stay as they are.
                if (value != nullptr && Qo_Sscanf(value.get(), "%x", &uiColor) == 1)
                    for (Qo_UInt32& color : fragment.auiColors)
                        color = uiColor;
            }
            if (entry == m_Tags[TAG_UNDERLINED])
                fragment.uiStyle |= CRichTextFragment::STYLE_UNDERLINED;
            if (entry == m_Tags[TAG_NO_BREAK])
                fragment.bMayBreak = false;
            if (entry == lineBreak)
                ++uiBreaks;
        }
        fragment.uiLineBreaks = uiBreaks;
        fragment.uiListType = uiListType;
        // True for the first run of a new item; later runs of the item already start with its
        // number, so the marker is not repeated.
        if (uiItemCounter != fragment.uiListItemNumber && uiListType != CRichTextFragment::LIST_NONE)
            bMarkerPending = true;
        fragment.uiListItemNumber = uiItemCounter;

        const unsigned uiNext = RichFindTag(rest, opening);
        const Qo_String run = uiNext == RICH_NOT_FOUND ? rest : RichLeft(rest, uiNext);
        rest = uiNext == RICH_NOT_FOUND ? Qo_String() : RichFrom(rest, uiNext);
        // A break acts on one run and is then used up, while other open tags stay for the runs to
        // come.
        for (unsigned i = 0; i < uiBreaks; ++i)
            RichTakeNewest(stack, lineBreak);
        Qo_String marker;
        if (bMarkerPending)
        {
            // Item 3 of an ordered list gets "3. ". The marker becomes part of the fragment's text
            // and is measured with it.
            marker = uiListType == CRichTextFragment::LIST_UNORDERED
                         ? m_Bullet
                         : Qo_String(static_cast<int>(uiItemCounter)) + ". ";
            bMarkerPending = false;
        }
        AddFragment(fragment, run, uiOffset, bSoftHyphens, marker);
    }
}

// --- layout ----------------------------------------------------------------------------

const std::vector<CGUIRichText::CRichTextFragment>& CGUIRichText::GetLineFragments()
{
    // Lays out first if something changed. The reference shows the layout's own vector, which a
    // later layout fills anew.
    PrepareText();
    return m_LineFragments;
}

// Takes off one blank and corrects the width by the regular font's blank from the last parse,
// without measuring again.
void CGUIRichText::TrimLeadingSpace(CRichTextFragment& fragment)
{
    if (fragment.text.IsEmpty() || fragment.text.GetBuffer()[0] != u' ')
        return;
    fragment.text = RichFrom(fragment.text, 1);
    fragment.fWidth -= m_fSpaceWidth;
    // Soft-hyphen places keep pointing at the same characters.
    ++fragment.iTextOffset;
}

float CGUIRichText::GetListMarkerWidth(const CRichTextFragment& fragment)
{
    if (fragment.uiListType != CRichTextFragment::LIST_ORDERED)
        return m_fBulletWidth;
    // This changes the selected font, so a caller that goes on with a fragment has to apply its
    // style again.
    ApplyFontSettings();
    return RichWidthOf(Qo_String(static_cast<int>(fragment.uiListItemNumber)) + ". ");
}

float CGUIRichText::EmptyLineSpace(const CRichTextFragment& fragment, float fLineLength)
{
    if (fragment.uiListType == CRichTextFragment::LIST_NONE)
        return fLineLength;
    // The same indent that PrepareText gives the further lines of an item: a line of 200 with an
    // indentation of 20 and a marker of 12 leaves 168.
    return fLineLength - m_fListIndentation - GetListMarkerWidth(fragment);
}

void CGUIRichText::TruncateFragment(CRichTextFragment& fragment, float fSpace)
{
    if (fragment.fWidth <= fSpace)
        return;
    m_bCut = true;
    ApplyFragmentStyle(fragment);
    const Qo_String& ellipsis = GetEllipsisString();
    unsigned uiIndex = 0;
    // The ellipsis has to fit as well: with 100 left and an ellipsis of 12 the text is cut at 88.
    Gfx()->GetCharIndexAtX(fragment.text, fSpace - RichWidthOf(ellipsis), uiIndex, false);
    fragment.text = RichLeft(fragment.text, uiIndex) + ellipsis;
    Gfx()->GetTextSize(fragment.text, fragment.fWidth, fragment.fHeight);
}

// Tries breaks in this order: after the last blank that fits, after a blank right behind the
// fitting part, at the last soft hyphen that fits, before the whole fragment, and inside a word.
// The first part stays in fragment, the rest goes into remainder. A break at 0 leaves fragment
// empty, and PrepareText then erases it.
void CGUIRichText::SplitFragment(CRichTextFragment& fragment, CRichTextFragment& remainder, float fSpace)
{
    if (fragment.text.IsEmpty() || fragment.fWidth <= fSpace)
        return;
    ApplyFragmentStyle(fragment);
    const Qo_String text = fragment.text;
    const unsigned uiLength = text.GetLength();
    unsigned uiFit = 0;
    Gfx()->GetCharIndexAtX(text, fSpace, uiFit, false);
    const Qo_String space(" ");
    const bool bQuarter = m_iRotation == 1 || m_iRotation == 3;
    const float fEmptyLine = EmptyLineSpace(fragment, bQuarter ? m_fTextHeight : m_fTextWidth);
    // Soft-hyphen places inside the fragment, as its character indexes.
    std::vector<unsigned> hyphens;
    for (unsigned uiPosition : m_SoftHyphenPositions)
    {
        const Qo_Int64 local = static_cast<Qo_Int64>(uiPosition) - fragment.iTextOffset;
        // A place at either end would leave one side empty, so it is no use as a break.
        if (local > 0 && local < static_cast<Qo_Int64>(uiLength))
            hyphens.push_back(static_cast<unsigned>(local));
    }
    // The search below goes from the back and stops at the first place that fits, and a later test
    // reads the front one, so both rely on the order.
    std::sort(hyphens.begin(), hyphens.end());

    unsigned uiBreak = RICH_NOT_FOUND;
    if (uiFit > 0)
    {
        const unsigned uiSpace = RichLeft(text, uiFit).Find(space, uiFit - 1, true);
        // The blank stays on the first line. In "hello world" with 8 characters fitting, the blank
        // is found at 5 and the break is 6, which sends "world" to the next line.
        if (uiSpace != RICH_NOT_FOUND)
            uiBreak = uiSpace + 1;
    }
    if (uiBreak == RICH_NOT_FOUND && uiFit < uiLength && text.GetBuffer()[uiFit] == u' ')
        uiBreak = uiFit + 1;
    if (uiBreak == RICH_NOT_FOUND)
        for (auto it = hyphens.rbegin(); it != hyphens.rend() && uiBreak == RICH_NOT_FOUND; ++it)
            if (*it <= uiFit)
                uiBreak = *it;
    // What fits into a line of its own moves there whole. On a line that
    // holds nothing yet that would not help, so it is broken there.
    if (uiBreak == RICH_NOT_FOUND && fSpace < fEmptyLine)
    {
        const unsigned uiWordEnd = text.Find(space, 0, false);
        const bool bWholeFits = fragment.fWidth <= fEmptyLine;
        const bool bWordFits = RichWidthOf(RichLeft(text, uiWordEnd == RICH_NOT_FOUND ? uiLength : uiWordEnd)) <= fEmptyLine;
        const bool bHyphenPartFits = !hyphens.empty() && RichWidthOf(RichLeft(text, hyphens.front())) <= fEmptyLine;
        if (bWholeFits || bWordFits || bHyphenPartFits)
            uiBreak = 0;
    }
    // A character wider than a whole line stays alone on its line, so that
    // the layout always ends.
    if (uiBreak == RICH_NOT_FOUND)
        uiBreak = uiFit == 0 && fSpace >= fEmptyLine ? 1 : uiFit;

    const float fOldWidth = fragment.fWidth;
    remainder = fragment;
    remainder.text = RichFrom(text, uiBreak);
    remainder.iTextOffset = fragment.iTextOffset + static_cast<Qo_Int32>(uiBreak);
    // The breaks were carried out before the first part and would otherwise add their lines again.
    // The copied item number tells PrepareText that the next line continues the item.
    remainder.uiLineBreaks = 0;
    fragment.text = RichLeft(text, uiBreak);
    fragment.fWidth = 0.0f;
    if (!fragment.text.IsEmpty())
    {
        // EmptyLineSpace may have selected the regular font to measure a number marker, so the
        // style is applied once more.
        ApplyFragmentStyle(fragment);
        float fHeight = 0.0f;
        Gfx()->GetTextSize(fragment.text, fragment.fWidth, fHeight);
    }
    remainder.fWidth = fOldWidth - fragment.fWidth;
}

void CGUIRichText::PrepareText()
{
    if (!m_bLayoutDirty)
        return;
    m_bLayoutDirty = false;
    m_bCut = false;
    // The size is taken from the owner at layout time, so a changed owner size takes effect once
    // the layout is dirty.
    if (m_bAutoSize && m_pOwner != nullptr)
    {
        m_fTextWidth = m_pOwner->GetWidth() - m_fXPos;
        m_fTextHeight = m_pOwner->GetHeight() - m_fYPos;
    }
    // Turned by a quarter, lines run along the height and stack across the width.
    const bool bQuarter = m_iRotation == 1 || m_iRotation == 3;
    const float fLineLength = bQuarter ? m_fTextHeight : m_fTextWidth;
    const float fRoom = bQuarter ? m_fTextWidth : m_fTextHeight;

    // Trimming and splitting change these copies, so m_Fragments stays whole and a layout at
    // another size can start from it without a parse.
    m_LineFragments = m_Fragments;
    float fTallest = 0.0f;
    for (const CRichTextFragment& fragment : m_LineFragments)
        fTallest = std::max(fTallest, fragment.fHeight);
    // Lines share the height of the tallest fragment: heights of 12 and 20 with a spacing of 1.5
    // give 30 for each line.
    const float fLineHeight = fTallest * m_fLineSpacing;
    m_fLineDistance = fLineHeight;
    // The first line is counted even if it does not fit. A room of 100 with lines of 30 leaves 70,
    // then 40 and 10 after two more lines; 10 is less than 30, so the text ends at three lines.
    float fRoomLeft = fRoom - fLineHeight;
    m_LineWidths.assign(1, 0.0f);
    m_LineIndents.assign(1, 0.0f);
    unsigned uiLine = 0;
    float fSpace = fLineLength;
    bool bFull = false;
    bool bLineEmpty = true;
    bool bEndedWithSpace = false;
    // The list item of the last line that began with one, to tell its
    // further lines.
    bool bHasListLine = false;
    Qo_UInt32 uiLastItem = 0;
    Qo_UInt32 uiLastListType = CRichTextFragment::LIST_NONE;
    m_fMeasuredWidth = 0.0f;
    // Both vectors grow together with uiLine, which keeps it a valid index into them. The room for
    // the line has been checked before each call.
    const auto newLine = [&] {
        m_LineWidths.push_back(0.0f);
        m_LineIndents.push_back(0.0f);
        ++uiLine;
        fRoomLeft -= fLineHeight;
        fSpace = fLineLength;
        bLineEmpty = true;
    };

    size_t i = 0;
    while (i < m_LineFragments.size())
    {
        CRichTextFragment& fragment = m_LineFragments[i];
        for (Qo_UInt32 b = 0; b < fragment.uiLineBreaks && !bFull; ++b)
        {
            if (fRoomLeft < fLineHeight)
                bFull = true;
            else
                newLine();
        }
        fragment.uiLineIndex = uiLine;
        if (bFull)
        {
            // Once the room is used up, the remaining fragments are dropped one by one; i stays,
            // because the next one moves into its place.
            m_bCut = true;
            m_LineFragments.erase(m_LineFragments.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Two blanks can still meet where a tag stood between them, since NormalizeWhitespace sees
        // them as separate; the second is dropped here.
        if (bLineEmpty || bEndedWithSpace)
            TrimLeadingSpace(fragment);
        if (!fragment.text.IsEmpty())
        {
            if (bLineEmpty && fragment.uiListType != CRichTextFragment::LIST_NONE)
            {
                float fIndent = m_fListIndentation;
                // Further lines of an item are also indented by the marker's width, so they line
                // up with its text: with an indentation of 20 and a marker of 12, the first line
                // starts at 20 and the next at 32.
                if (bHasListLine && uiLastItem == fragment.uiListItemNumber && uiLastListType == fragment.uiListType)
                    fIndent += GetListMarkerWidth(fragment);
                bHasListLine = true;
                uiLastItem = fragment.uiListItemNumber;
                uiLastListType = fragment.uiListType;
                fSpace -= fIndent;
                m_LineWidths[uiLine] += fIndent;
                m_LineIndents[uiLine] = fIndent;
            }
            if (fragment.fWidth <= fSpace)
            {
                fSpace -= fragment.fWidth;
            }
            else if (m_bSingleLine || fRoomLeft < fLineHeight)
            {
                // No line can follow, so the fragment is cut with an ellipsis and later text is
                // dropped.
                TruncateFragment(fragment, fSpace);
                bFull = true;
            }
            else if (fragment.bMayBreak)
            {
                CRichTextFragment remainder;
                SplitFragment(fragment, remainder, fSpace);
                if (fRoomLeft < fLineHeight)
                    bFull = true;
                else
                    newLine();
                remainder.uiLineIndex = uiLine;
                // The remainder is the next fragment to be laid out and can be split again.
                m_LineFragments.insert(m_LineFragments.begin() + static_cast<std::ptrdiff_t>(i) + 1, remainder);
            }
            else
            {
                // A run that is not broken starts the next line.
                newLine();
                fragment.uiLineIndex = uiLine;
                TrimLeadingSpace(fragment);
                fSpace = fLineLength - fragment.fWidth;
                if (fragment.fWidth > fLineLength)
                {
                    // The run is too wide even for a line of its own, so it is cut, and what
                    // follows starts on the next line if there is room.
                    TruncateFragment(fragment, fLineLength);
                    if (fRoomLeft < fLineHeight)
                        bFull = true;
                    else
                        newLine();
                }
            }
            // The insertion above may have moved the fragments.
            CRichTextFragment& placed = m_LineFragments[i];
            // Uses the fragment's own line, because uiLine may already stand on the next one.
            m_LineWidths[placed.uiLineIndex] += placed.fWidth;
            m_fMeasuredWidth = std::max(m_fMeasuredWidth, m_LineWidths[placed.uiLineIndex]);
            bEndedWithSpace = RichEndsWithSpace(placed.text);
            // After a split, text placed on the line before must not mark the new line as filled,
            // or the new line would miss its indent and trimming.
            if (placed.uiLineIndex == uiLine && !placed.text.IsEmpty())
                bLineEmpty = false;
        }
        // An empty fragment only takes its line breaks along.
        if (m_LineFragments[i].text.IsEmpty())
        {
            m_LineFragments.erase(m_LineFragments.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    // Lines opened by breaks count too, even when they hold no text.
    m_fMeasuredHeight = static_cast<float>(m_LineWidths.size()) * fLineHeight;
}

// --- drawing ---------------------------------------------------------------------------

void CGUIRichText::DoDraw()
{
    if (m_pOwner == nullptr || m_iTextID == 0)
        return;
    PrepareText();
    if (m_LineFragments.empty())
        return;
    CGfxWrap* pGfx = Gfx();
    CGUIRect previous;
    pGfx->GetCliprect(previous);
    if (!ApplyClipRect())
        return;
    CGUIRect clip;
    pGfx->GetCliprect(clip);

    ApplyFontSettings();
    // Other style fonts may have a different line gap; the difference shifts their fragments
    // below.
    const int iRegularGap = pGfx->GetFontLineGap();
    const float fLineHeight = m_fLineDistance;
    const bool bQuarter = m_iRotation == 1 || m_iRotation == 3;
    // Across the lines: down for rotation 0, left for 1, up for 2, right
    // for 3; along them the fragments follow each other the same way round.
    const float fStart = bQuarter ? GetBlockAbsXPos() : GetBlockAbsYPos();
    // Rotation 1 gives -1 across and 1 along, rotation 2 gives -1 for both, rotation 3 gives 1
    // across and -1 along, so one loop serves all directions.
    const float fAcrossSign = (m_iRotation == 1 || m_iRotation == 2) ? -1.0f : 1.0f;
    const float fAlongSign = (m_iRotation == 2 || m_iRotation == 3) ? -1.0f : 1.0f;
    float fAlong = 0.0f;
    bool bFirst = true;
    Qo_UInt32 uiLine = 0;
    for (const CRichTextFragment& fragment : m_LineFragments)
    {
        const float fLineTop = fStart + fAcrossSign * static_cast<float>(fragment.uiLineIndex) * fLineHeight;
        const float fClipLow = bQuarter ? clip.x1 : clip.y1;
        const float fClipHigh = bQuarter ? clip.x2 : clip.y2;
        // Lines past the clip end the drawing, lines before it are skipped.
        if (fAcrossSign > 0.0f ? fLineTop > fClipHigh : fLineTop < fClipLow)
            break;
        if (fAcrossSign > 0.0f ? fLineTop + fLineHeight < fClipLow : fLineTop - fLineHeight > fClipHigh)
            continue;
        ApplyFragmentStyle(fragment);
        // The first fragment of a line sets the start along it; the others go on where the one
        // before ended.
        if (bFirst || fragment.uiLineIndex != uiLine)
        {
            bFirst = false;
            uiLine = fragment.uiLineIndex;
            const float fWidth = uiLine < m_LineWidths.size() ? m_LineWidths[uiLine] : 0.0f;
            const float fIndent = uiLine < m_LineIndents.size() ? m_LineIndents[uiLine] : 0.0f;
            // The stored width includes the indent, so indent and text are aligned as one block
            // before the start is moved past the indent.
            fAlong = (bQuarter ? GetAbsYPosOfSize(fWidth, fLineHeight) : GetAbsXPosOfSize(fWidth, fLineHeight)) +
                     fAlongSign * fIndent;
            // The alignment helpers select the regular font's settings.
            ApplyFragmentStyle(fragment);
        }
        // Fragments sit on the bottom of their line.
        const float fAcross = static_cast<float>(fragment.uiLineIndex + 1) * fLineHeight - fragment.fHeight +
                              static_cast<float>(pGfx->GetFontLineGap() - iRegularGap);
        const float fAcrossPos = fStart + fAcrossSign * fAcross;
        const float fX = bQuarter ? fAcrossPos : fAlong;
        const float fY = bQuarter ? fAlong : fAcrossPos;
        pGfx->Text(fX, fY, fragment.text);
        if ((fragment.uiStyle & CRichTextFragment::STYLE_UNDERLINED) != 0)
        {
            const float fOldWidth = pGfx->SetLineWidth(1.0f);
            if (bQuarter)
                pGfx->Line(CGUIRect(fX, fY, fX, fY + fAlongSign * fragment.fWidth));
            else
                pGfx->Line(CGUIRect(fX, fY + fragment.fHeight, fX + fAlongSign * fragment.fWidth,
                                    fY + fragment.fHeight));
            pGfx->SetLineWidth(fOldWidth);
        }
        fAlong += fAlongSign * fragment.fWidth;
    }
    // ApplyFragmentStyle left the rotation in the shared font object, where it could turn text
    // drawn later.
    Registry()->GetFntWrap()->m_iTextRotation = 0;
    pGfx->SetCliprect(previous);
}

// --- streaming -------------------------------------------------------------------------

void CGUIRichText::WriteToStream(const bool& bWriteClassID)
{
    // The base class's fields come first, then the own block in the order in which readOwnValues
    // takes it. Bullet, list indentation and the normalizing switch are not stored here.
    WriteClassHeader(bWriteClassID, "TextTypeID", TT_RICH_TEXT, RICH_TEXT_CLASS_VERSION);
    CGUIText::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIRichText");
    pWriter->WriteFontID(m_iBoldFontID, "BoldFontID");
    pWriter->WriteFontID(m_iItalicFontID, "ItalicFontID");
    pWriter->WriteFontID(m_iBoldItalicFontID, "Bold-ItalicFontID");
    for (unsigned i = 0; i < TAG_COUNT; ++i)
        pWriter->WriteString(m_Tags[i], RICH_TEXT_TAG_NAMES[i]);
    pWriter->WriteCommentTag("/GUIRichText");
    WriteClassFooter(bWriteClassID);
}

void CGUIRichText::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(RICH_TEXT_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    FontResource_t aFonts[3] = {0, 0, 0};
    Qo_String tags[TAG_COUNT];
    const auto readOwnValues = [&] {
        aFonts[0] = pReader->ReadFontID("BoldFontID");
        aFonts[1] = pReader->ReadFontID("ItalicFontID");
        aFonts[2] = pReader->ReadFontID("Bold-ItalicFontID");
        for (unsigned i = 0; i < TAG_COUNT; ++i)
            tags[i] = pReader->ReadString(RICH_TEXT_TAG_NAMES[i]);
    };
    // From version 2 on the base class's fields come first, before that the own values do. Version
    // 3 puts comment tags around the own block.
    if (uiVersion >= 2)
    {
        CGUIText::ReadFromStream();
        if (uiVersion >= 3)
            pReader->DeleteCommentTag("GUIRichText");
        readOwnValues();
        if (uiVersion >= 3)
            pReader->DeleteCommentTag("/GUIRichText");
    }
    else
    {
        readOwnValues();
        CGUIText::ReadFromStream();
    }
    // Only a block read whole replaces what the text held.
    ReleaseStyleFonts();
    m_iBoldFontID = aFonts[0];
    m_iItalicFontID = aFonts[1];
    m_iBoldItalicFontID = aFonts[2];
    for (unsigned i = 0; i < TAG_COUNT; ++i)
        m_Tags[i] = tags[i];
    RequestStyleFonts();
    // The old fragments still stem from the former text, tags and fonts, so they have to be made
    // again.
    ParseTextToRich();
    Changed();
}

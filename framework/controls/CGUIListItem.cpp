/*
 * Gives a text field a selected state that swaps its background colour and its icon, and ties it
 * to the list box that holds it. The constructors meet in Init, and both Init and SetParent hand
 * the item to the list box's AddItem rather than linking it themselves. The selected flag kept
 * here drives the drawing. The list box keeps its own lists of selected indices and texts, which
 * this code does not touch. Reading a stream collects the item's own values first and applies them
 * once the text field's block has been read too.
 */
#include "CGUIListItem.h"

#include "CGUIComponentRegistry.h"
#include "CGUIListBox.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "ColorOrProperty_t.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"

namespace
{
// ReadFromStream branches on versions up to 1, on 2 and on what follows, so a changed layout needs
// a higher number here and a branch there.
constexpr unsigned LIST_ITEM_CLASS_VERSION = 3;
constexpr unsigned LIST_ITEM_OLDEST_VERSION = 0;

// The property is a signed int and the cast keeps its bit pattern, so -1 becomes 0xFFFFFFFF. Init
// reads it as each item is built.
Qo_UInt32 DefaultSelectedColor()
{
    return static_cast<Qo_UInt32>(Registry()->GetProperties()->GetGlobalPropertyInt(GUI_PROP_DEFAULT_COLOR));
}

// The list box that takes an item set into the parent: the parent itself,
// or the one its parent lies in (a scrolled container inside a clipping
// container).
CGUIListBox* ListBoxOf(CGUICompositeObject* pParent)
{
    // A null parent yields no list box, so SetParent(nullptr) does nothing.
    if (pParent == nullptr)
        return nullptr;
    if (auto* pListBox = dynamic_cast<CGUIListBox*>(pParent))
        return pListBox;
    // Climbs exactly two levels: from the scrolled container to the clipping container, then to
    // its parent. A parent lying directly in a list box is therefore not taken for its scrolled
    // container. The cast of a null grandparent gives null again.
    CGUICompositeObject* pClipping = pParent->GetParent();
    return pClipping != nullptr ? dynamic_cast<CGUIListBox*>(pClipping->GetParent()) : nullptr;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIListItem::CGUIListItem(CGUIListBox* pListBox, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const Qo_String& text, bool bMultiLine, const float& fIconX,
                           const float& fIconY, ImageResource_t backgroundImage, const ObjectHandle_t& objectID)
    : CGUITextField(nullptr, fX, fY, fWidth, fHeight, text, backgroundImage, objectID)
{
    Init(pListBox, bMultiLine, fIconX, fIconY);
}

CGUIListItem::CGUIListItem(CGUIListBox* pListBox, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, int iTextID, bool bMultiLine, const float& fIconX,
                           const float& fIconY, ImageResource_t backgroundImage, const ObjectHandle_t& objectID)
    : CGUITextField(nullptr, fX, fY, fWidth, fHeight, iTextID, backgroundImage, objectID)
{
    Init(pListBox, bMultiLine, fIconX, fIconY);
}

CGUIListItem::CGUIListItem() : CGUITextField()
{
    Init(nullptr, false, 0.0f, 0.0f);
}

// Runs after the text field is built without a parent. AddItem stands last because it is told to
// arrange at once, and by then the flags, icon place, selected colour and line mode are set.
void CGUIListItem::Init(CGUIListBox* pListBox, bool bMultiLine, float fIconX, float fIconY)
{
    // The static is initialised by the first item built and reused by the later ones.
    static const Qo_String& ClassTagName = MakeClassTagName("GUIListItem");
    SetClassTagName(ClassTagName);
    m_bFocussable = true;
    m_bSelected = false;
    m_fIconX = fIconX;
    m_fIconY = fIconY;
    SetColorEntry(SELECTED_COLOR, false, DefaultSelectedColor(), 0);
    // An item without a label ignores the multi-line setting.
    if (GetLabel() != nullptr)
        GetLabel()->SetSingleLine(!bMultiLine);
    if (pListBox != nullptr)
        pListBox->AddItem(this, true);
}

CGUIListItem::~CGUIListItem() = default;

CGUIListItem& CGUIListItem::operator=(const CGUIListItem& other)
{
    // Assigning an item to itself stops here, before its own icons and colours are set again from
    // themselves.
    if (this == &other)
        return *this;
    CGUITextField::operator=(other);
    SetIcons(other.m_NormalIcon.Get(), other.m_SelectedIcon.Get());
    m_fIconX = other.m_fIconX;
    m_fIconY = other.m_fIconY;
    SetColor(SELECTED_COLOR, other.GetSelectedColor());
    // Copies the look of being selected; no list box is told that its selection changed.
    SetSelected(other.m_bSelected);
    return *this;
}

// --- state -----------------------------------------------------------------------------

void CGUIListItem::SetSelected(bool bSelected)
{
    // An unchanged state costs no repaint. Only the flag changes here, so a caller outside the
    // list box leaves the list box's selected indices and texts as they were.
    if (bSelected == m_bSelected)
        return;
    m_bSelected = bSelected;
    InvalidateArea();
}

// An icon of 0 means none for that state, since DoDraw skips it.
void CGUIListItem::SetIcons(ImageResource_t normalIcon, ImageResource_t selectedIcon)
{
    m_NormalIcon.Set(normalIcon);
    m_SelectedIcon.Set(selectedIcon);
}

void CGUIListItem::SetSelectedColor(Qo_UInt32 uiColor)
{
    SetColor(SELECTED_COLOR, uiColor);
}

// The text field's SetParent is not called. AddItem does the joining, so an item moved by a plain
// parent change enters the item list just as one built with a list box does.
void CGUIListItem::SetParent(CGUICompositeObject* pParent)
{
    if (CGUIListBox* pListBox = ListBoxOf(pParent))
        pListBox->AddItem(this, true);
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIListItem::DoDraw()
{
    if (m_bSelected)
    {
        // The background slot keeps its binding; it shows the selected
        // colour for this one paint only.
        const ColorOrProperty_t background = GetColorOrProperty(BACKGROUND_COLOR);
        SetColor(BACKGROUND_COLOR, GetSelectedColor());
        CGUITextField::DoDraw();
        // Restored through SetColorOrProperty because the saved entry may be bound to a property;
        // putting it back with SetColor would leave a fixed colour in its place.
        SetColorOrProperty(BACKGROUND_COLOR, background);
    }
    else
    {
        CGUITextField::DoDraw();
    }
    // Drawn after the text field, so the icon lies over background and text. With the item at x
    // 100 and an icon x of 4 it starts at 104.
    const ImageResource_t icon = m_bSelected ? m_SelectedIcon.Get() : m_NormalIcon.Get();
    if (icon != 0)
        Registry()->GetGfxWrap()->BlitImgExt(icon, GetCurrentAbsXPos() + m_fIconX, GetCurrentAbsYPos() + m_fIconY);
    return false;
}

// --- streaming -------------------------------------------------------------------------

void CGUIListItem::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_LISTITEM, LIST_ITEM_CLASS_VERSION);
    // The nested block goes without a class ID, since the header just written identifies the
    // object. The order of the values below must match readOwnValues.
    CGUITextField::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIListItem");
    pWriter->WriteBool(m_bSelected, "Selected");
    pWriter->WriteColor(GetColorOrProperty(SELECTED_COLOR), "SelectedColor");
    pWriter->WriteFloat(m_fIconX, "RelXPosIcon");
    pWriter->WriteFloat(m_fIconY, "RelYPosIcon");
    pWriter->WriteImageID(m_SelectedIcon.Get(), "IconSelected");
    pWriter->WriteImageID(m_NormalIcon.Get(), "IconNormal");
    pWriter->WriteCommentTag("/GUIListItem");
    WriteClassFooter(bWriteClassID);
}

void CGUIListItem::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(LIST_ITEM_CLASS_VERSION, LIST_ITEM_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    m_NormalIcon.Release();
    m_SelectedIcon.Release();
    bool bSelected = false;
    ColorOrProperty_t selectedColor;
    float fIconX = 0.0f;
    float fIconY = 0.0f;
    ImageResource_t selectedIcon = 0;
    ImageResource_t normalIcon = 0;
    // The own values come in the same order in every version. What differs is how the colour is
    // stored and whether they stand before or after the text field's block.
    const auto readOwnValues = [&](bool bHexColor) {
        bSelected = pReader->ReadBool("Selected");
        selectedColor = bHexColor ? ColorOrProperty_t{0, pReader->ReadHex("SelectedColor")}
                                  : pReader->ReadColor("SelectedColor");
        fIconX = pReader->ReadFloat("RelXPosIcon");
        fIconY = pReader->ReadFloat("RelYPosIcon");
        selectedIcon = pReader->ReadImageID("IconSelected");
        normalIcon = pReader->ReadImageID("IconNormal");
    };
    // Versions 0 and 1 hold the own values ahead of the text field's block and without comment
    // tags, so the two reads must not be swapped.
    if (uiVersion <= 1)
    {
        readOwnValues(true);
        CGUITextField::ReadFromStream();
    }
    else
    {
        CGUITextField::ReadFromStream();
        pReader->DeleteCommentTag("GUIListItem");
        // Version 2 already has the present layout but still a plain hex colour; version 3 uses
        // ReadColor, the counterpart of the WriteColor above.
        readOwnValues(uiVersion == 2);
        pReader->DeleteCommentTag("/GUIListItem");
    }
    m_bSelected = bSelected;
    SetColorOrProperty(SELECTED_COLOR, selectedColor);
    m_fIconX = fIconX;
    m_fIconY = fIconY;
    SetIcons(normalIcon, selectedIcon);
}

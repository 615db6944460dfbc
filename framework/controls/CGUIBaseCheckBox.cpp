/*
 * Turns clicks and incoming values into one selected flag and paints it as an icon with a label
 * beside it. DoClick and SetValue both go through SetSelected, which stores the flag, asks for a
 * repaint and tells the observers before the value goes on to CGUIObject. When drawing,
 * CalculateIconRect places and stores the icon area, the box or a state image is painted there,
 * and PlaceAndDrawLabel fits the label to that same rectangle. The stream methods save the flag,
 * the layout and the icon rectangle, and reading also accepts three older block orders.
 */
#include "CGUIBaseCheckBox.h"

#include "CGUIComponentRegistry.h"
#include "CGUILineWidthScope.h"
#include "CGUIProperties.h"
#include "CGUISelectableImages.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"

#include <algorithm>

namespace
{
// The default branch of ReadFromStream reads the newest form, so raising this number needs an
// explicit case that keeps the version 4 order.
constexpr unsigned BASE_CHECKBOX_CLASS_VERSION = 4;
constexpr unsigned BASE_CHECKBOX_OLDEST_VERSION = 1;
// The box inside the frame of the default drawing.
constexpr Qo_UInt32 BOX_COLOR = 0xFF373737u;
// The gap between the icon and the label.
constexpr float LABEL_GAP = 5.0f;

} // namespace

// --- construction ----------------------------------------------------------------------

CGUIBaseCheckBox::CGUIBaseCheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                                   const float& fHeight, bool bSelected, const ObjectHandle_t& objectID)
    : CGUIBaseButton(pParent, fX, fY, fWidth, fHeight, Qo_String(), NSmartPtr::SharedPtr<CGUICommand>(), objectID)
{
    Init(bSelected);
}

CGUIBaseCheckBox::CGUIBaseCheckBox(CGUICompositeObject* pParent, const CGUIRect& rect, bool bSelected,
                                   const ObjectHandle_t& objectID)
    : CGUIBaseButton(pParent, rect, Qo_String(), NSmartPtr::SharedPtr<CGUICommand>(), objectID)
{
    Init(bSelected);
}

CGUIBaseCheckBox::CGUIBaseCheckBox() : CGUIBaseButton()
{
    Init(false);
}

// Sets the flag directly, because SetSelected would first compare it with a member that has no
// value yet.
void CGUIBaseCheckBox::Init(bool bSelected)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIBaseCheckBox");
    SetClassTagName(ClassTagName);
    m_bSelected = bSelected;
    m_iCheckBoxLayout = ICON_LEFT_AUTOSCALE;
}

// --- state -----------------------------------------------------------------------------

void CGUIBaseCheckBox::SetSelected(bool bSelected)
{
    // An equal state ends here without repaint or notification. This also stops an observer that
    // sets the same state again from starting another round.
    if (bSelected == m_bSelected)
        return;
    // Stored before the observers are told, so one that calls IsSelected sees the new state.
    m_bSelected = bSelected;
    InvalidateArea();
    const CGUIValue value(bSelected);
    m_SelectionSubject.NotifyObservers(value, this, 0, 0);
    CGUIObject::SetValue(value);
}

bool CGUIBaseCheckBox::IsSelected() const
{
    return m_bSelected;
}

void CGUIBaseCheckBox::AddSelectionObserver(CGUIObserver* pObserver)
{
    m_SelectionSubject.AddObserver(pObserver);
}

// Takes any integer; a number outside the enum reaches the default branches and so behaves like
// MANUAL_LAYOUT. The icon rectangle changes only when CalculateIconRect next runs.
void CGUIBaseCheckBox::SetCheckBoxLayout(int iLayout)
{
    if (iLayout == m_iCheckBoxLayout)
        return;
    m_iCheckBoxLayout = iLayout;
    InvalidateArea();
}

bool CGUIBaseCheckBox::DoClick(const float& fX, const float& fY)
{
    // Turned over first, so whatever the base class sets off already finds the new state.
    SetSelected(!IsSelected());
    CGUIBaseButton::DoClick(fX, fY);
    return false;
}

bool CGUIBaseCheckBox::SetValue(const CGUIValue& value)
{
    // For an equal state SetSelected returns early, yet the value still goes on to CGUIObject
    // below.
    SetSelected(value.ToBool());
    CGUIObject::SetValue(value);
    return true;
}

// --- layout ----------------------------------------------------------------------------

CGUIRect CGUIBaseCheckBox::CalculateIconRect()
{
    // The first switch fixes the size and the second the position, which depends on the size. A
    // 100 x 20 control with ICON_RIGHT_AUTOSCALE gets a 20 x 20 square, which then moves to x =
    // 80.
    const float fWidth = GetCurrentWidth();
    const float fHeight = GetCurrentHeight();
    // The centred layouts take their size from the stored rectangle, and MANUAL_LAYOUT returns it
    // untouched.
    CGUIRect icon = m_IconRect;
    switch (m_iCheckBoxLayout)
    {
    case ICON_LEFT_AUTOSCALE:
    case ICON_RIGHT_AUTOSCALE: {
        const float fSide = std::min(fWidth, fHeight);
        icon = CGUIRect(0.0f, 0.0f, fSide, fSide);
        break;
    }
    case ICON_FILL_OBJECT:
        icon = CGUIRect(0.0f, 0.0f, fWidth, fHeight);
        break;
    default:
        break;
    }
    const float fIconWidth = icon.x2 - icon.x1;
    const float fIconHeight = icon.y2 - icon.y1;
    switch (m_iCheckBoxLayout)
    {
    case ICON_LEFT_AUTOSCALE:
        icon.MoveTo(0.0f, icon.y1);
        break;
    case ICON_RIGHT_AUTOSCALE:
        icon.MoveTo(fWidth - fIconWidth, icon.y1);
        break;
    case ICON_LEFT_CENTERED:
        // A 10 high icon in a 30 high control gets y = 15 - 5 = 10.
        icon.MoveTo(0.0f, fHeight / 2 - fIconHeight / 2);
        break;
    case ICON_RIGHT_CENTERED:
        icon.MoveTo(fWidth - fIconWidth, fHeight / 2 - fIconHeight / 2);
        break;
    default:
        break;
    }
    // After a change from an autoscale layout to a centred one, the size last computed here is the
    // one that stays in use.
    m_IconRect = icon;
    return icon;
}

CGUIRect CGUIBaseCheckBox::CalculateLabelRect(const CGUIRect& iconRect)
{
    const CGUIText* pLabel = GetLabel();
    if (pLabel == nullptr)
        return CGUIRect();
    const float fX = pLabel->GetTextXPos();
    const float fY = pLabel->GetTextYPos();
    CGUIRect label(fX, fY, fX + pLabel->GetTextWidth(), fY + pLabel->GetTextHeight());
    const float fIconWidth = iconRect.x2 - iconRect.x1;
    // A 100 wide control with a 20 wide icon leaves 100 - 20 - 5 = 75, so the label spans 25 to
    // 100 beside a left icon and 0 to 75 beside a right one. Its y and height stay as they are.
    const float fLabelWidth = GetCurrentWidth() - fIconWidth - LABEL_GAP;
    switch (m_iCheckBoxLayout)
    {
    case ICON_LEFT_AUTOSCALE:
    case ICON_LEFT_CENTERED:
        label = CGUIRect(fIconWidth + LABEL_GAP, label.y1, fIconWidth + LABEL_GAP + fLabelWidth, label.y2);
        break;
    case ICON_RIGHT_AUTOSCALE:
    case ICON_RIGHT_CENTERED:
        label = CGUIRect(0.0f, label.y1, fLabelWidth, label.y2);
        break;
    default:
        break;
    }
    return label;
}

// --- drawing ---------------------------------------------------------------------------

CGUIRect CGUIBaseCheckBox::ToAbsolute(const CGUIRect& relative) const
{
    CGUIRect absolute = relative;
    absolute.Move(GetCurrentAbsXPos(), GetCurrentAbsYPos());
    return absolute;
}

Qo_UInt32 CGUIBaseCheckBox::PropertyColor(int iPropertyID)
{
    // The cast keeps the bit pattern, so a colour with its top bit set, which is negative as an
    // int, comes out right: -1 becomes 0xFFFFFFFF.
    return static_cast<Qo_UInt32>(Registry()->GetProperties()->GetGlobalPropertyInt(iPropertyID));
}

CGUIRect CGUIBaseCheckBox::Shrunk(const CGUIRect& rect, float fInset)
{
    return CGUIRect(rect.x1 + fInset, rect.y1 + fInset, rect.x2 - fInset, rect.y2 - fInset);
}

Qo_UInt32 CGUIBaseCheckBox::StateColor() const
{
    // The order of the tests is the priority: a control both pressed and focussed shows the
    // pressed colour.
    if (IsPressed())
        return PropertyColor(GUI_PROP_DEFAULT_PRESSED_COLOR);
    if (IsHighlighted() || IsFocussed())
        return PropertyColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR);
    return PropertyColor(GUI_PROP_DEFAULT_COLOR);
}

void CGUIBaseCheckBox::PlaceAndDrawLabel(const CGUIRect& iconRect)
{
    CGUIText* pLabel = GetLabel();
    if (pLabel == nullptr)
        return;
    const CGUIRect area = CalculateLabelRect(iconRect);
    // Each setter may lay the text out again, so only what differs is set.
    if (pLabel->GetTextXPos() != area.x1)
        pLabel->SetTextXPos(area.x1);
    if (pLabel->GetTextYPos() != area.y1)
        pLabel->SetTextYPos(area.y1);
    if (pLabel->GetTextWidth() != area.x2 - area.x1)
        pLabel->SetTextWidth(area.x2 - area.x1);
    if (pLabel->GetTextHeight() != area.y2 - area.y1)
        pLabel->SetTextHeight(area.y2 - area.y1);
    DrawLabel();
}

void CGUIBaseCheckBox::DrawWithImages(const CGUISelectableImages& images)
{
    const CGUIRect icon = CalculateIconRect();
    images.Draw(*this, IsSelected(), ToAbsolute(icon));
    PlaceAndDrawLabel(icon);
}

bool CGUIBaseCheckBox::DoDraw()
{
    CGfxWrap* pGfx = Registry()->GetGfxWrap();
    const CGUIRect icon = CalculateIconRect();
    CGUIRect box = ToAbsolute(icon);
    pGfx->SetForegroundColor(StateColor());
    pGfx->FilledRect(box);
    pGfx->SetForegroundColor(BOX_COLOR);
    // The outer 2 px of the first fill stay visible as the frame.
    box = Shrunk(box, 2.0f);
    pGfx->FilledRect(box);
    if (m_bSelected)
    {
        const CGUILineWidthScope lineWidth(
            pGfx, static_cast<float>(Registry()->GetProperties()->GetGlobalPropertyInt(GUI_PROP_DEFAULT_LINE_WIDTH)));
        // The mark joins the left edge at half height, the bottom at a quarter of the width and
        // the top right corner. For a 20 x 20 icon at (0, 0) the mark area runs from 4 to 16,
        // which gives (4, 10), (7, 16) and (16, 4).
        const CGUIRect mark = Shrunk(box, 2.0f);
        const float fX1 = mark.x1;
        const float fY1 = mark.y1 + (mark.y2 - mark.y1) / 2;
        const float fX2 = mark.x1 + (mark.x2 - mark.x1) / 4;
        const float fY2 = mark.y2;
        const float fX3 = mark.x2;
        const float fY3 = mark.y1;
        // A shadow 2 px below, then the mark itself.
        pGfx->SetForegroundColor(PropertyColor(GUI_PROP_DEFAULT_COLOR));
        pGfx->Line(CGUIRect(fX1, fY1 + 2, fX2, fY2 + 2));
        pGfx->Line(CGUIRect(fX2, fY2 + 2, fX3, fY3 + 2));
        pGfx->SetForegroundColor(PropertyColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR));
        pGfx->Line(CGUIRect(fX1, fY1, fX2, fY2));
        pGfx->Line(CGUIRect(fX2, fY2, fX3, fY3));
    }
    PlaceAndDrawLabel(icon);
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIBaseCheckBox::WriteToStream(const bool& bWriteClassID)
{
    // The order written from here on must match the default branch of ReadFromStream, tags
    // included.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BASECHECKBOX, BASE_CHECKBOX_CLASS_VERSION);
    CGUIBaseButton::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIBaseCheckBox");
    pWriter->WriteBool(m_bSelected, "Selected");
    pWriter->WriteInt(m_iCheckBoxLayout, "CheckBoxLayout");
    m_IconRect.WriteToStream();
    pWriter->WriteCommentTag("/GUIBaseCheckBox");
    WriteClassFooter(bWriteClassID);
}

void CGUIBaseCheckBox::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(BASE_CHECKBOX_CLASS_VERSION, BASE_CHECKBOX_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The values are collected in locals and assigned after the last read. Layout and rectangle
    // start from the members, because version 1 carries neither.
    bool bSelected = false;
    int iLayout = m_iCheckBoxLayout;
    CGUIRect iconRect = m_IconRect;
    const auto readOwnValues = [&] {
        bSelected = pReader->ReadBool("Selected");
        iLayout = pReader->ReadInt("CheckBoxLayout");
    };
    switch (uiVersion)
    {
    case 1:
        // Selected, then a plain object block: no command, no label.
        bSelected = pReader->ReadBool("Selected");
        CGUIObject::ReadFromStream();
        break;
    case 2:
        // Version 2 has the own values and the tagged rectangle ahead of the button block.
        readOwnValues();
        pReader->DeleteCommentTag("IconRect");
        iconRect.ReadFromStream();
        pReader->DeleteCommentTag("/IconRect");
        CGUIBaseButton::ReadFromStream();
        break;
    case 3:
        // Version 3 has the button block first and no tags around the own values.
        CGUIBaseButton::ReadFromStream();
        readOwnValues();
        iconRect.ReadFromStream();
        break;
    default:
        CGUIBaseButton::ReadFromStream();
        pReader->DeleteCommentTag("GUIBaseCheckBox");
        readOwnValues();
        iconRect.ReadFromStream();
        pReader->DeleteCommentTag("/GUIBaseCheckBox");
        break;
    }
    // Assigned directly, not through SetSelected, so these lines tell no selection observer about
    // the loaded state.
    m_bSelected = bSelected;
    m_iCheckBoxLayout = iLayout;
    m_IconRect = iconRect;
}

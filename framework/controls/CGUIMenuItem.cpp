/*
 * Adds to the icon button a selected state with its own background and icon, a sub-menu marker,
 * and two flags that tell the menu what follows the item among its children. The menu sets the
 * selection and the flags; the item only stores, draws and streams them. Drawing chooses between
 * the inherited look and the selected one, then puts the marker on top. Streaming wraps the icon
 * button's block, and the order of the values written has to match the order in which they are
 * read.
 */
#include "CGUIMenuItem.h"

#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "StandardImageID.h"

namespace
{
// From 2 on the item's own values follow the icon button's block; ReadFromStream still accepts the
// earlier order.
constexpr unsigned MENU_ITEM_CLASS_VERSION = 2;

} // namespace

CGUIMenuItem::CGUIMenuItem(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const float& fIconX, const float& fIconY,
                           const float& fSubMenuIconX, const float& fSubMenuIconY, int iLabelTextID,
                           NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID)
    : CGUIIconButton(pParent, fX, fY, fWidth, fHeight, fIconX, fIconY, iLabelTextID, pCommand, objectID)
{
    InitMenuItem(fSubMenuIconX, fSubMenuIconY);
    // The six-image form is used, so the selected background is set together with the five button
    // images.
    if (CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES))
        SetImages(IMG_STDCTRL_MENUITEM_STANDARD, IMG_STDCTRL_MENUITEM_PRESSED, IMG_STDCTRL_MENUITEM_HIGHLIGHTED,
                  IMG_STDCTRL_MENUITEM_GRAYED_OUT, IMG_STDCTRL_MENUITEM_FOCUSED, IMG_STDCTRL_MENUITEM_SELECTED);
    // The label can be absent, so it is tested before it is aligned.
    if (GetLabel() != nullptr)
        GetLabel()->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
}

CGUIMenuItem::CGUIMenuItem() : CGUIIconButton()
{
    // The marker offsets stay zero until a stream supplies them.
    InitMenuItem(0.0f, 0.0f);
}

CGUIMenuItem::~CGUIMenuItem() = default;

// Gives both constructors the same starting state; the three images are not touched and begin as
// their own constructor leaves them.
void CGUIMenuItem::InitMenuItem(float fSubMenuIconX, float fSubMenuIconY)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIMenuItem");
    SetClassTagName(ClassTagName);
    m_fSubMenuIconX = fSubMenuIconX;
    m_fSubMenuIconY = fSubMenuIconY;
    m_bSelected = false;
    m_bIsToOpenMenu = false;
    m_bHasSeparator = false;
}

// --- state and images ------------------------------------------------------------------

void CGUIMenuItem::SetSelected(bool bSelected)
{
    // Applies in both directions: a grayed-out item can neither be selected nor be deselected
    // through this method, which is why Deselect exists.
    if (IsGrayedOut())
        return;
    m_bSelected = bSelected;
    InvalidateArea();
}

void CGUIMenuItem::Deselect()
{
    // An item that is not selected looks the same afterwards, so no redraw is asked for.
    if (!m_bSelected)
        return;
    m_bSelected = false;
    InvalidateArea();
}

void CGUIMenuItem::SetSubMenuIcon(ImageResource_t id)
{
    m_SubMenuIcon.Set(id);
    InvalidateArea();
}

void CGUIMenuItem::SetImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                             ImageResource_t grayedOut, ImageResource_t focused, ImageResource_t selectedBackground)
{
    // The button knows only five images; the sixth is kept here and used by DoDraw alone.
    m_SelectedBackground.Set(selectedBackground);
    CGUIButton::SetImages(normal, pressed, highlighted, grayedOut, focused);
    InvalidateArea();
}

void CGUIMenuItem::SetIcons(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                            ImageResource_t grayedOut, ImageResource_t focussed, ImageResource_t selectedIcon)
{
    // Kept apart from the five button icons for the same reason as the selected background.
    m_SelectedFunctionIcon.Set(selectedIcon);
    CGUIIconButton::SetIcons(normal, pressed, highlighted, grayedOut, focussed);
    InvalidateArea();
}

// --- input and drawing -----------------------------------------------------------------

bool CGUIMenuItem::DoClick(const float&, const float&)
{
    // The result of the button is dropped. Returning false whatever the command did is what lets
    // the menu handle the same click and open or close a sub-menu.
    CGUIBaseButton::DoClick(-1.0f, -1.0f);
    return false;
}

void CGUIMenuItem::DrawAtSubMenuIconPosition(ImageResource_t id)
{
    // The offsets count from the item's top left corner, so the marker moves with the item.
    Gfx()->BlitImgExt(id, GetCurrentAbsXPos() + m_fSubMenuIconX, GetCurrentAbsYPos() + m_fSubMenuIconY);
}

bool CGUIMenuItem::DoDraw()
{
    // Being pressed outranks being selected, so a selected item still shows the button's pressed
    // look while it is held down.
    if (!m_bSelected || IsPressed())
    {
        CGUIIconButton::DoDraw();
    }
    else
    {
        const float fX = GetCurrentAbsXPos();
        const float fY = GetCurrentAbsYPos();
        // The icon button's drawing is skipped in this branch, so background, icon and label are
        // drawn here, in that order, each over the one before. Gray, focus and highlight make no
        // difference to the look while the item is selected.
        Gfx()->BlitImgExt(m_SelectedBackground.Get(),
                          CGUIRect(fX, fY, fX + GetCurrentWidth(), fY + GetCurrentHeight()), true, 255);
        Gfx()->BlitImgExt(m_SelectedFunctionIcon.Get(), fX + GetIconX(), fY + GetIconY());
        DrawLabel();
    }
    // Drawn after either branch, as a background drawn later would cover it.
    if (m_SubMenuIcon.Get() != 0)
        DrawAtSubMenuIconPosition(m_SubMenuIcon.Get());
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIMenuItem::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_MENUITEM, MENU_ITEM_CLASS_VERSION);
    // Passed false so that the class ID appears at most once, in the item's own header; header and
    // footer follow the same flag.
    CGUIIconButton::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteFloat(m_fSubMenuIconX, "SubMenuIconPosX");
    pWriter->WriteFloat(m_fSubMenuIconY, "SubMenuIconPosY");
    pWriter->WriteImageID(m_SubMenuIcon.Get(), "ImageIDSubMenuIcon");
    pWriter->WriteImageID(m_SelectedFunctionIcon.Get(), "ImageIDFunctionIconSelected");
    pWriter->WriteImageID(m_SelectedBackground.Get(), "ImageIDMenuItemSelected");
    pWriter->WriteBool(m_bSelected, "Selected");
    // CGUIMenuBase rebuilds its entries from these two flags, so they must agree with the child
    // that is written after the item.
    pWriter->WriteBool(m_bIsToOpenMenu, "IsToOpenMenu");
    pWriter->WriteBool(m_bHasSeparator, "HasSeparator");
    WriteClassFooter(bWriteClassID);
}

void CGUIMenuItem::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(MENU_ITEM_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The images are given up before reading, so a read that throws leaves the item without them,
    // while its offsets and flags keep their old values.
    m_SubMenuIcon.Release();
    m_SelectedFunctionIcon.Release();
    m_SelectedBackground.Release();

    float fSubMenuIconX = m_fSubMenuIconX;
    float fSubMenuIconY = m_fSubMenuIconY;
    ImageResource_t subMenuIcon = 0;
    ImageResource_t selectedIcon = 0;
    ImageResource_t selectedBackground = 0;
    bool bSelected = m_bSelected;
    bool bIsToOpenMenu = m_bIsToOpenMenu;
    bool bHasSeparator = m_bHasSeparator;
    // One reader serves both layouts, since only its place relative to the icon button's block
    // differs. The calls consume the stream, so they have to stay in the order in which
    // WriteToStream writes.
    const auto readValues = [&]() {
        fSubMenuIconX = pReader->ReadFloat("SubMenuIconPosX");
        fSubMenuIconY = pReader->ReadFloat("SubMenuIconPosY");
        subMenuIcon = pReader->ReadImageID("ImageIDSubMenuIcon");
        selectedIcon = pReader->ReadImageID("ImageIDFunctionIconSelected");
        selectedBackground = pReader->ReadImageID("ImageIDMenuItemSelected");
        bSelected = pReader->ReadBool("Selected");
        bIsToOpenMenu = pReader->ReadBool("IsToOpenMenu");
        bHasSeparator = pReader->ReadBool("HasSeparator");
    };
    // Versions 0 and 1 carry the item's values before the icon button.
    if (uiVersion <= 1)
        readValues();
    // For version 2 this runs before readValues, for version 1 after it; exactly one of the two
    // calls is made.
    CGUIIconButton::ReadFromStream();
    if (uiVersion >= 2)
        readValues();

    // Reached only when every read has succeeded. The selection is assigned directly, so the gray
    // test in SetSelected does not drop a value that was read.
    m_fSubMenuIconX = fSubMenuIconX;
    m_fSubMenuIconY = fSubMenuIconY;
    m_bSelected = bSelected;
    m_bIsToOpenMenu = bIsToOpenMenu;
    m_bHasSeparator = bHasSeparator;
    m_SubMenuIcon.Set(subMenuIcon);
    m_SelectedFunctionIcon.Set(selectedIcon);
    m_SelectedBackground.Set(selectedBackground);
}

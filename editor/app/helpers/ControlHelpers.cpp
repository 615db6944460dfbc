/*
 * Builds the editor's controls in one common skin and reshapes finished windows and tab bars. A
 * factory creates the control, then sets images, borders, fonts and colours from the resource
 * numbers below; the overloads without a parent forward a null one. Where an image dictates a
 * control's size, the image is measured first, so the global registry and its resource manager
 * must be in place before such a control is built. Focus links and hot keys go through the
 * application object and address controls by their IDs. The layout helpers towards the end work on
 * controls that already have their positions, labels and fonts, so they belong after the
 * factories.
 */
#include "ControlHelpers.h"

#include "AutoInvisibleComboBox.h"
#include "EditorComboBox.h"
#include "CGUI.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIEdit.h"
#include "CGUIEvent.h"
#include "CGUIGroupContainer.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIIconButton.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayouterAnchor.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUILocalisationHandler.h"
#include "CGUINinePatch.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIRange.h"
#include "CGUIResourceManager.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUIServices.h"
#include "CGUISlider.h"
#include "CGUITabContainer.h"
#include "CGUIText.h"
#include "CGfxWrap.h"
#include "DockableWindow.h"
#include "DockingManager.h"
#include "MyGUI.h"
#include "TabFocusingBHVR.h"
#include "QEVHotkeysBehaviour.h"
#include "QEVMenu.h"
#include "QEVMenuBarItem.h"
#include "QEVMenuItem.h"
#include "Window.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// Fonts of the skin.
constexpr FontResource_t FONT_MENU_BAR = 1;
constexpr FontResource_t FONT_MAIN_MENU = 2;
constexpr FontResource_t FONT_CONTEXT_MENU = 3;
constexpr FontResource_t FONT_STANDARD = 4;

// The first of the four colour properties (standard, highlighted, grayed
// out, pressed) of each kind of skinned text.
constexpr Qo_Int32 COLORS_MENU_BAR = 3;
constexpr Qo_Int32 COLORS_MENU_LABEL = 8;
constexpr Qo_Int32 COLORS_MENU_SHORTCUT = 12;
constexpr Qo_Int32 COLORS_INPUT_FIELD = 31;
constexpr Qo_Int32 COLORS_HEADER = 35;
constexpr Qo_Int32 COLORS_BUTTON = 39;
// Text fields and group frames share the highlighted colour with the
// standard one.
constexpr Qo_Int32 COLOR_TEXT_FIELD_GRAYED_OUT = 37;
constexpr Qo_Int32 COLOR_TEXT_FIELD_PRESSED = 38;

// Button images.
constexpr ImageResource_t IMG_BUTTON_NORMAL = 34;
constexpr ImageResource_t IMG_BUTTON_FOCUSED = 35;
constexpr ImageResource_t IMG_BUTTON_HIGHLIGHTED = 36;
constexpr ImageResource_t IMG_BUTTON_GRAYED_OUT = 37;
constexpr ImageResource_t IMG_BUTTON_PRESSED = 38;
constexpr ImageResource_t IMG_DELETE_ICON = 520;
// Check-box images: selected 11, 13, 15, 17, 19; not selected one more.
constexpr ImageResource_t IMG_CHECK_BOX_FOCUSED = 11;
// Radio-button images: selected 1, 3, 5, 7, 9; not selected one more.
constexpr ImageResource_t IMG_RADIO_FOCUSED = 1;
// Slider images.
constexpr ImageResource_t IMG_SLIDER_BACKGROUND = 41;
constexpr ImageResource_t IMG_SLIDER_KNOB = 42;
constexpr ImageResource_t IMG_SLIDER_KNOB_HIGHLIGHTED = 43;
constexpr ImageResource_t IMG_SLIDER_KNOB_PRESSED = 44;
// Input-field frames.
constexpr ImageResource_t IMG_INPUT_FOCUSSED = 30;
constexpr ImageResource_t IMG_INPUT_GRAYED_OUT = 31;
constexpr ImageResource_t IMG_INPUT_HIGHLIGHTED = 32;
constexpr ImageResource_t IMG_INPUT_NORMAL = 33;
// The combo box's drop-down button.
constexpr ImageResource_t IMG_COMBO_ARROW = 21;
constexpr ImageResource_t IMG_COMBO_ARROW_PRESSED = 22;
constexpr ImageResource_t IMG_COMBO_ARROW_HIGHLIGHTED = 23;
constexpr ImageResource_t IMG_COMBO_ARROW_GRAYED_OUT = 24;
constexpr ImageResource_t IMG_COMBO_ARROW_FOCUSED = 25;
// Menus.
constexpr ImageResource_t IMG_MENU_BACKGROUND = 46;
constexpr ImageResource_t IMG_MENU_BAR_ITEM = 47;
constexpr ImageResource_t IMG_MENU_BAR_ITEM_FOCUSED = 48;
constexpr ImageResource_t IMG_MENU_BAR_ITEM_HIGHLIGHTED = 49;
constexpr ImageResource_t IMG_MENU_BAR_ITEM_PRESSED = 50;
constexpr ImageResource_t IMG_MENU_BAR_ITEM_GRAYED_OUT = 51;
constexpr ImageResource_t IMG_MENU_ITEM = 54;
constexpr ImageResource_t IMG_MENU_ITEM_HIGHLIGHTED = 55;
constexpr ImageResource_t IMG_MENU_ITEM_PRESSED = 56;
constexpr ImageResource_t IMG_MENU_ITEM_GRAYED_OUT = 57;
constexpr ImageResource_t IMG_MENU_ITEM_SELECTED = 58;
constexpr ImageResource_t IMG_MENU_ITEM_FOCUSED = 59;

constexpr Qo_UInt32 DROP_DOWN_BACKGROUND_COLOR = 0xFF434343u;
constexpr Qo_UInt32 GROUP_FRAME_COLOR = 0xFF434343u;
constexpr Qo_UInt32 EDIT_SELECTION_COLOR = 0xFF000000u;

const CGUINinePatch BUTTON_BORDERS(2, 2, 2, 2);
const CGUINinePatch MENU_BAR_ITEM_BORDERS(5, 5, 5, 5);
const CGUINinePatch NO_BORDERS(0, 0, 0, 0);

constexpr float DIALOG_BUTTON_WIDTH = 110.0f;
constexpr float DIALOG_BUTTON_HEIGHT = 22.0f;
constexpr float DIALOG_BUTTON_GAP = 10.0f;
constexpr float DIALOG_EDGE_DISTANCE = 10.0f;
// Holds the two buttons and the gap, 110 + 10 + 110 = 230, and leaves 10 on the right, the same
// edge distance that a single anchored button keeps. Change the button width or the gap and this
// width must follow.
constexpr float DIALOG_BAR_WIDTH = 240.0f;
// Button height plus edge distance, 22 + 10, so the bar reaches down to the parent's bottom edge
// while its buttons end 10 above it.
constexpr float DIALOG_BAR_HEIGHT = 32.0f;

constexpr float LABELLED_ROW_LABEL_WIDTH = 130.0f;
constexpr float LABELLED_ROW_HEIGHT = 22.0f;
constexpr float LABELLED_ROW_WIDTH = 165.0f;
constexpr float LABELLED_ROW_GAP = 10.0f;

constexpr float SCROLL_BAR_WIDTH = 16.0f;
constexpr float SCROLL_KNOB_THICKNESS = 10.0f;
constexpr float SCROLL_BUTTON_SIZE = 16.0f;
constexpr float SCROLL_VIEW_INERTIA = 1.0f;
constexpr float COMBO_LIST_INERTIA = 4.0f;

constexpr float INPUT_EDIT_INSET_X = 5.0f;
constexpr float INPUT_EDIT_INSET_Y = 1.0f;
constexpr float GROUP_LABEL_X = 20.0f;
constexpr float GROUP_LABEL_HEIGHT = 18.0f;
constexpr float GROUP_FRAME_MARGIN_X = 5.0f;
constexpr float GROUP_FRAME_MARGIN_Y = 8.0f;

constexpr float MENU_BAR_ITEM_HEIGHT = 34.0f;
constexpr float MENU_BAR_ITEM_MARGIN = 35.0f;
constexpr float MENU_BAR_ITEM_TEXT_Y = 2.0f;

// A menu entry: its size, where its icon column is centred, how far the
// sub-menu icon stays from the right edge, its label and font.
struct MenuItemLayout_t
{
    float fWidth;
    float fHeight;
    float fIconCentre;
    float fLabelX;
    float fLabelWidth;
    FontResource_t labelFont;
};
// Distance between the sub-menu icon and the right edge of the entry, used for both kinds of menu.
constexpr float SUB_MENU_ICON_MARGIN = 20.0f;
// The icon column is a square as wide as the entry is high: its centre is half of 70, the label
// starts at 70, and 70 + 250 fills the width of 320. The context-menu layout follows the same
// pattern with 30, 15 and 30 + 170 = 200. Keep these sums when changing one of the values.
constexpr MenuItemLayout_t MAIN_MENU_ITEM = {320.0f, 70.0f, 35.0f, 70.0f, 250.0f, FONT_MAIN_MENU};
constexpr MenuItemLayout_t CONTEXT_MENU_ITEM = {200.0f, 30.0f, 15.0f, 30.0f, 170.0f, FONT_CONTEXT_MENU};
// The shortcut's text box runs from 220 to 300 and so ends 20 before the right edge of a main-menu
// entry. The text is right-aligned in it, which lines the shortcuts of a menu up at 300.
constexpr float SHORTCUT_X = 220.0f;
constexpr float SHORTCUT_WIDTH = 80.0f;

// Localised names of the modifiers in shortcut texts, in the order they are
// written.
struct ModifierName_t
{
    Qo_Int32 iMask;
    Qo_Int32 iTextID;
};
constexpr ModifierName_t MODIFIER_NAMES[] = {
    {CGUIEvent::MOD_CONTROL, 726},
    {CGUIEvent::MOD_SHIFT, 725},
    {CGUIEvent::MOD_ALT, 727},
    {CGUIEvent::MOD_SYSTEM, 728},
};

// The named keys of shortcut texts; letters, digits, punctuation and the
// function keys follow from their codes.
struct KeyName_t
{
    Qo_Int32 iKeyCode;
    const char* pName;
};
// GetKeyName searches this table before the runs below, so an entry here wins over a run that
// contains the same code. The select-all, copy, paste and cut codes show the letter of their usual
// shortcut.
constexpr KeyName_t KEY_NAMES[] = {
    {GK_ACTION, "RETURN"}, {GK_DOWN, "DOWN"},       {GK_UP, "UP"},         {GK_LEFT, "LEFT"},
    {GK_RIGHT, "RIGHT"},   {GK_PAGEDOWN, "PGDN"},   {GK_PAGEUP, "PGUP"},   {GK_HOME, "HOME"},
    {GK_END, "END"},       {GK_SELECT_ALL, "A"},    {GK_COPY, "C"},        {GK_PASTE, "V"},
    {GK_CUT, "X"},         {GK_SPACE, "SPC"},
};
// The character code of a key of a run is the key code plus the offset.
struct KeyRun_t
{
    Qo_Int32 iFirst;
    Qo_Int32 iLast;
    Qo_Int32 iOffset;
};
// Each offset is the first character minus the first key code, so the run's first key gives that
// character and the following ones count up with the code: GK_A + 2 gives 'C'. This needs key
// codes that follow the order of the character set within a run. The runs are tried from the top,
// and the first that contains the code decides.
constexpr KeyRun_t KEY_RUNS[] = {
    {GK_A, GK_Z, 'A' - GK_A},
    {GK_0, GK_9, '0' - GK_0},
    {GK_EXCLAIM, GK_NUMPAD9, '!' - GK_EXCLAIM},
};

// The images of a scroll-bar arrow button: normal, pressed, highlighted,
// grayed out; the focused state shows the normal image.
struct ArrowImages_t
{
    ImageResource_t normal;
    ImageResource_t pressed;
    ImageResource_t highlighted;
    ImageResource_t grayedOut;
};
// The images of one orientation of scroll bar.
struct ScrollBarSkin_t
{
    // There is no separate image for a highlighted knob; SkinScrollBar passes the normal knob
    // image for that state too.
    ImageResource_t background;
    ImageResource_t knob;
    ImageResource_t knobPressed;
    ArrowImages_t first;
    ArrowImages_t second;
};
// The arrow images are listed in the field order of ArrowImages_t, with pressed before
// highlighted, which is why the numbers do not simply ascend: 504 is normal, 506 pressed, 505
// highlighted and 507 grayed out.
constexpr ScrollBarSkin_t VERTICAL_SCROLL_BAR = {503, 500, 501, {504, 506, 505, 507}, {508, 510, 509, 511}};
constexpr ScrollBarSkin_t HORIZONTAL_SCROLL_BAR = {502, 498, 499, {512, 514, 513, 515}, {516, 518, 517, 519}};

struct ImageSize_t
{
    float fWidth;
    float fHeight;
};

// Requests the image only for as long as it takes to read its size.
ImageSize_t MeasureImage(ImageResource_t id)
{
    // ID 0 stands for no image and measures as zero by zero without touching the resource manager.
    // Menu entries rely on this, as their sub-menu icon may be 0.
    if (id == 0)
        return {0.0f, 0.0f};
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    CGfxWrap* pGfx = Registry()->GetGfxWrap();
    // The size is read between the request and the release, and copied into plain floats, so the
    // result stays valid after the image is given back. Keep the two calls paired, with no return
    // between them.
    pResources->RequestImageResource(id);
    const ImageSize_t size = {static_cast<float>(pGfx->GetImgWidth(id)), static_cast<float>(pGfx->GetImgHeight(id))};
    pResources->FreeImageResource(id);
    return size;
}

const Qo_String& LocalisedText(Qo_Int32 iTextID)
{
    return Registry()->GetLocalisationHandler()->GetText(iTextID);
}

// Font and the four state colours from consecutive properties.
void SkinText(CGUIText* pText, FontResource_t font, Qo_Int32 iFirstColor)
{
    pText->SetFont(font);
    // The properties must lie next to each other in the order standard, highlighted, grayed out,
    // pressed. Starting from COLORS_BUTTON, 39, the label gets 39, 40, 41 and 42.
    pText->SetTextColorsProperty(iFirstColor, iFirstColor + 1, iFirstColor + 2, iFirstColor + 3);
}

// Text fields and group-frame labels: font 4, highlighted as standard.
void SkinFieldText(CGUIText* pText)
{
    pText->SetFont(FONT_STANDARD);
    // Uses 35 twice, then 37 and 38. SkinText with COLORS_HEADER would use 36 for the highlighted
    // state instead.
    pText->SetTextColorsProperty(COLORS_HEADER, COLORS_HEADER, COLOR_TEXT_FIELD_GRAYED_OUT,
                                 COLOR_TEXT_FIELD_PRESSED);
}

// Button, check-box and radio-button labels.
void SkinButtonLabel(CGUIText* pLabel, int iHorizontalAlignment)
{
    // A control may have no label object; it then stays as it is, so the factories can pass
    // GetLabel's result straight in.
    if (pLabel == nullptr)
        return;
    SkinText(pLabel, FONT_STANDARD, COLORS_BUTTON);
    pLabel->SetAlignment(CGUIText::V_CENTERED, iHorizontalAlignment);
}

void AnchorBottomRight(CGUIObject* pObject)
{
    ControlHelpers::AnchorObject(pObject, false, true, false, true);
}

qev::MyGUI* EditorApplication()
{
    // Null when there is no application object or when it is of another type than the editor's, so
    // each caller has to test the result before using it.
    return dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
}

CGUIObject* FindInApplication(ObjectHandle_t objectID)
{
    CGUI* pApplication = CGUI::GetInstance();
    // The search starts at the application object and yields null when there is none, so callers
    // must be ready for a missing object even with a correct ID.
    return pApplication != nullptr ? pApplication->GetObjectByID(objectID, false) : nullptr;
}

// The application object's hot keys: the editor's own, or the behaviour of
// any other application object when it is one.
CGUIHotkeysBehaviour* ApplicationHotkeys()
{
    if (qev::MyGUI* pEditor = EditorApplication())
        return pEditor->GetHotkeysBehaviour();
    CGUI* pApplication = CGUI::GetInstance();
    return pApplication != nullptr ? dynamic_cast<CGUIHotkeysBehaviour*>(pApplication->GetBehaviour()) : nullptr;
}

// The combo box's skin, with or without a parent.
CGUIComboBox* NewComboBox(CGUICompositeObject* pParent, float fX, float fY, float fWidth, ObjectHandle_t objectID,
                          bool bPlain)
{
    // The arrow image sets the proportions: its height becomes the height of the whole box and its
    // width is passed along for the drop-down button. A new arrow image therefore changes the
    // height of the combo boxes built here.
    const ImageSize_t arrow = MeasureImage(IMG_COMBO_ARROW);
    CGUIComboBox* pBox =
        bPlain ? new qev::EditorComboBox(pParent, fX, fY, fWidth, arrow.fHeight, arrow.fWidth, objectID)
               : new qev::AutoInvisibleComboBox(pParent, fX, fY, fWidth, arrow.fHeight, arrow.fWidth, objectID);
    CGUIListBox* pList = pBox->GetListBox();
    CGUIComboBoxHeader* pHeader = pBox->GetComboBoxHeader();
    if (pList != nullptr)
        pList->SetBackgroundColor(DROP_DOWN_BACKGROUND_COLOR);
    if (pHeader != nullptr)
    {
        pHeader->SetInputFieldImages(IMG_INPUT_NORMAL, IMG_INPUT_HIGHLIGHTED, IMG_INPUT_FOCUSSED,
                                     IMG_INPUT_GRAYED_OUT);
        if (CGUIText* pText = pHeader->GetTextObject())
            pText->SetFont(FONT_STANDARD);
        pHeader->SetEditMargins(INPUT_EDIT_INSET_X, INPUT_EDIT_INSET_X, INPUT_EDIT_INSET_Y, INPUT_EDIT_INSET_Y);
        pHeader->SetButtonImages(IMG_COMBO_ARROW, IMG_COMBO_ARROW_PRESSED, IMG_COMBO_ARROW_HIGHLIGHTED,
                                 IMG_COMBO_ARROW_GRAYED_OUT, IMG_COMBO_ARROW_FOCUSED);
        if (CGUIInputField* pField = pHeader->GetInputField())
            pField->SetNinePatchBorders(NO_BORDERS);
    }
    if (pList != nullptr)
    {
        // SkinScrollView also sets the scrolling inertia, to 1, so the list's own value of 4 has
        // to be set after this call; it is, further down. Moving that line above this one would
        // lose it.
        ControlHelpers::SkinScrollView(pList);
        pList->SetVerticalScrollbarPolicy(CGUIScrollView::AUTOMATIC);
        pList->SetHorizontalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    }
    if (pHeader != nullptr)
    {
        // Header and text object are tested separately, since either can be null. The text colours
        // here are the full run from 35 to 38, with its own highlighted colour, unlike those of
        // plain text fields.
        pHeader->SetEditColor(EDIT_SELECTION_COLOR);
        if (CGUIText* pText = pHeader->GetTextObject())
            pText->SetTextColorsProperty(COLORS_HEADER, COLORS_HEADER + 1, COLORS_HEADER + 2, COLORS_HEADER + 3);
    }
    pBox->SetHeaderFocussable(false);
    pBox->SetOpenInTopDialog(true);
    if (pList != nullptr)
        pList->SetScrollingInertia(COMBO_LIST_INERTIA);
    return pBox;
}

// One orientation of the scroll-bar skin; the vertical bar's width is the
// horizontal bar's height and its arrows' x the horizontal arrows' y.
void SkinScrollBar(CGUIScrollBar* pBar, const ScrollBarSkin_t& skin, bool bVertical, float fBarWidth,
                   float fKnobThickness, float fButtonSize)
{
    if (pBar == nullptr)
        return;
    // Sets the size across the scrolling direction: the width of a vertical bar, the height of a
    // horizontal one. The length along the direction is left alone.
    auto setThickness = [bVertical](CGUIObject* pObject, float fThickness) {
        if (bVertical)
            pObject->SetWidth(fThickness);
        else
            pObject->SetHeight(fThickness);
    };
    setThickness(pBar, fBarWidth);
    // The step comes from the editor's settings and loses its fraction in the cast to int. Under
    // another application object the bar keeps the step it has.
    if (qev::MyGUI* pEditor = EditorApplication())
        pBar->SetStep(static_cast<int>(pEditor->GetScrollBarStep()));
    if (CGUISlider* pSlider = pBar->GetSlider())
    {
        // The slider takes its images as background, knob, highlighted knob, pressed knob. The
        // normal knob is given twice because the skin has none for highlighting.
        pSlider->SetImages(skin.background, skin.knob, skin.knob, skin.knobPressed, 0);
        pSlider->SetStretch(false);
        setThickness(pSlider, fBarWidth);
        pSlider->SetNinePatchBorders(NO_BORDERS);
        pSlider->SetKnobWidth(fKnobThickness);
        pSlider->SetKnobHeight(fKnobThickness);
    }
    // Centres the arrow buttons across the bar. With a bar of 20 and buttons of 16 the offset is
    // 2; with the standard 16 and 16 it is 0. A button wider than the bar gets a negative offset
    // and sticks out equally on both sides.
    const float fButtonOffset = (fBarWidth - fButtonSize) / 2.0f;
    const std::pair<CGUIButton*, const ArrowImages_t*> arrows[] = {{pBar->GetFirstButton(), &skin.first},
                                                                   {pBar->GetSecondButton(), &skin.second}};
    // Both arrows go through the same steps, and one that is missing is skipped without affecting
    // the other.
    for (const auto& [pButton, pImages] : arrows)
    {
        if (pButton == nullptr)
            continue;
        if (bVertical)
            pButton->SetXPos(fButtonOffset);
        else
            pButton->SetYPos(fButtonOffset);
        pButton->SetWidth(fButtonSize);
        pButton->SetHeight(fButtonSize);
        // The fifth argument is the focused state, which has no image of its own in the skin and
        // therefore repeats the normal one.
        pButton->SetImages(pImages->normal, pImages->pressed, pImages->highlighted, pImages->grayedOut,
                           pImages->normal);
    }
}

// The parts that main-menu and context-menu entries share.
qev::QEVMenuItem* NewMenuItem(const MenuItemLayout_t& layout, ImageResource_t icon, ImageResource_t subMenuIcon,
                              Qo_Int32 iTextID, const Qo_String& shortcut, ControlHelpers::Command_t pCommand,
                              ObjectHandle_t objectID)
{
    // Just the height of the entry's icon is used, for its x as well as its y position. An icon
    // that is as wide as it is high ends up centred in the icon column.
    const float fIconHeight = MeasureImage(icon).fHeight;
    const ImageSize_t subMenu = MeasureImage(subMenuIcon);
    // In a main-menu entry an icon 32 high gets 35 - 16 = 19, so it starts at 19, 19 and ends at
    // 51, 51 in the square column of 70.
    const float fIconPos = layout.fIconCentre - fIconHeight / 2.0f;
    // Created without a parent, so the caller adds it to a menu. The sub-menu icon is placed from
    // the right edge and centred in height: 16 by 16 in a main-menu entry gives x = 320 - 16 - 20
    // = 284 and y = 35 - 8 = 27.
    auto* pItem = new qev::QEVMenuItem(nullptr, 0.0f, 0.0f, layout.fWidth, layout.fHeight, fIconPos, fIconPos,
                                       layout.fWidth - subMenu.fWidth - SUB_MENU_ICON_MARGIN,
                                       layout.fIconCentre - subMenu.fHeight / 2.0f, iTextID, shortcut, pCommand,
                                       objectID);
    // An entry that neither acts nor opens a sub-menu cannot be chosen.
    if (pCommand.IsNull() && subMenuIcon == 0)
        pItem->SetGrayedOut(true);
    return pItem;
}

void SkinMenuItem(qev::QEVMenuItem* pItem, const MenuItemLayout_t& layout)
{
    // Menu entries take a sixth image, for the selected state, after the five that ordinary
    // buttons have. The order is normal, pressed, highlighted, grayed out, focused, selected.
    pItem->SetImages(IMG_MENU_ITEM, IMG_MENU_ITEM_PRESSED, IMG_MENU_ITEM_HIGHLIGHTED, IMG_MENU_ITEM_GRAYED_OUT,
                     IMG_MENU_ITEM_FOCUSED, IMG_MENU_ITEM_SELECTED);
    pItem->SetNinePatchBorders(BUTTON_BORDERS);
    if (CGUIText* pLabel = pItem->GetLabel())
    {
        SkinText(pLabel, layout.labelFont, COLORS_MENU_LABEL);
        pLabel->SetTextXPos(layout.fLabelX);
        pLabel->SetTextWidth(layout.fLabelWidth);
    }
}

void SetUpWindow(qev::Window* pWindow)
{
    // Windows of both window factories start out invisible, so the caller can fill and lay them
    // out first and has to show them afterwards.
    pWindow->SetInvisible(true);
    pWindow->SetFocusBoundary(true);
}
} // namespace

// --- buttons -----------------------------------------------------------------------------

CGUIButton* ControlHelpers::CreateButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                         const float& fWidth, const float& fHeight, Qo_Int32 iTextID,
                                         ObjectHandle_t objectID, const Qo_String& label, Command_t pCommand)
{
    auto* pButton = new CGUIButton(pParent, fX, fY, fWidth, fHeight, label, pCommand, objectID);
    // A text ID other than 0 replaces the label text given to the constructor; with 0 that text
    // stays. Callers thus pass either an ID or a text, and the ID wins when both are given.
    if (iTextID != 0)
        pButton->SetLabel(static_cast<int>(iTextID));
    pButton->SetImages(IMG_BUTTON_NORMAL, IMG_BUTTON_PRESSED, IMG_BUTTON_HIGHLIGHTED, IMG_BUTTON_GRAYED_OUT,
                       IMG_BUTTON_FOCUSED);
    pButton->SetNinePatchBorders(BUTTON_BORDERS);
    SkinButtonLabel(pButton->GetLabel(), CGUIText::H_CENTERED);
    return pButton;
}

CGUIButton* ControlHelpers::CreateButton(const float& fX, const float& fY, const float& fWidth,
                                         const float& fHeight, Qo_Int32 iTextID, ObjectHandle_t objectID,
                                         const Qo_String& label, Command_t pCommand)
{
    // With a null parent the button belongs to no container yet; the caller has to add it to one.
    // The same holds for the other overloads that leave the parent out.
    return CreateButton(nullptr, fX, fY, fWidth, fHeight, iTextID, objectID, label, pCommand);
}

// Places a button of 110 by 22 in the parent's bottom right corner, 10 away from both edges. In a
// parent of 400 by 300 it starts at x = 400 - 110 - 10 = 280 and y = 300 - 10 - 22 = 268. The
// position is worked out once from the parent's present size, so that size has to be set before
// the call. Without a parent the sizes count as 0 and the position turns negative.
CGUIButton* ControlHelpers::CreateAnchoredButton(CGUICompositeObject* pParent, ObjectHandle_t objectID,
                                                 Command_t pCommand, Qo_Int32 iTextID)
{
    const float fParentWidth = pParent != nullptr ? pParent->GetWidth() : 0.0f;
    const float fParentHeight = pParent != nullptr ? pParent->GetHeight() : 0.0f;
    CGUIButton* pButton = CreateButton(
        pParent, fParentWidth - DIALOG_BUTTON_WIDTH - DIALOG_EDGE_DISTANCE,
        fParentHeight - DIALOG_EDGE_DISTANCE - DIALOG_BUTTON_HEIGHT, DIALOG_BUTTON_WIDTH, DIALOG_BUTTON_HEIGHT,
        iTextID, objectID, Qo_String(), Command_t());
    pButton->SetCommand(pCommand);
    AnchorBottomRight(pButton);
    return pButton;
}

// Puts the OK and Cancel buttons into a bar of their own at the parent's bottom right and returns
// that bar. In a parent of 400 by 300 the bar starts at 160, 268. As with the single anchored
// button, the parent needs its size beforehand. The returned bar can be given to ScrollClientArea
// as a pinned object, which keeps the buttons out of the scrolled content.
CGUICompositeObject* ControlHelpers::CreateDialogButtons(CGUICompositeObject* pParent, ObjectHandle_t okID, ObjectHandle_t cancelID,
                                         Command_t pOkCommand, Command_t pCancelCommand, Qo_Int32 iOkTextID,
                                         Qo_Int32 iCancelTextID)
{
    const float fParentWidth = pParent != nullptr ? pParent->GetWidth() : 0.0f;
    const float fParentHeight = pParent != nullptr ? pParent->GetHeight() : 0.0f;
    auto* pBar = new CGUICompositeObject(pParent, fParentWidth - DIALOG_BAR_WIDTH,
                                         fParentHeight - DIALOG_EDGE_DISTANCE - DIALOG_BUTTON_HEIGHT,
                                         DIALOG_BAR_WIDTH, DIALOG_BAR_HEIGHT, 0);
    CGUIButton* pOk = CreateButton(pBar, 0.0f, 0.0f, DIALOG_BUTTON_WIDTH, DIALOG_BUTTON_HEIGHT, iOkTextID, okID,
                                   Qo_String(), Command_t());
    pOk->SetCommand(pOkCommand);
    // Positioned from the OK button's actual place and width: 0 + 110 + 10 = 120 within the bar,
    // so it ends at 230. Changing the OK button's size moves this one along.
    CGUIButton* pCancel =
        CreateButton(pBar, pOk->GetXPos() + pOk->GetWidth() + DIALOG_BUTTON_GAP, pOk->GetYPos(),
                     DIALOG_BUTTON_WIDTH, DIALOG_BUTTON_HEIGHT, iCancelTextID, cancelID, Qo_String(), Command_t());
    pCancel->SetCommand(pCancelCommand);

    // The buttons are looked up again by ID through the application. Unless both are found,
    // neither neighbour is set and the left and right links are missing altogether, never half
    // made. The IDs should be unique, or the links could land on another control.
    CGUIObject* pFoundOk = FindInApplication(okID);
    CGUIObject* pFoundCancel = FindInApplication(cancelID);
    if (pFoundOk != nullptr && pFoundCancel != nullptr)
    {
        pFoundOk->SetNeighborRight(cancelID);
        pFoundCancel->SetNeighborLeft(okID);
    }
    // The bar is anchored as a whole, after its buttons are in place; the buttons themselves get
    // no anchors and keep their places within it.
    AnchorBottomRight(pBar);
    return pBar;
}

CGUIIconButton* ControlHelpers::CreateIconButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                 const float& fWidth, const float& fHeight, Qo_Int32 iTextID,
                                                 ObjectHandle_t objectID, const Qo_String& label, Command_t pCommand)
{
    // The icon position is passed as 0, 0 for now, because it depends on the image's size and is
    // set further down.
    auto* pButton = new CGUIIconButton(pParent, fX, fY, fWidth, fHeight, 0.0f, 0.0f, label, pCommand, objectID);
    if (iTextID != 0)
        pButton->SetLabel(static_cast<int>(iTextID));
    pButton->SetNinePatchBorders(BUTTON_BORDERS);
    // The same image serves the five states, so the icon does not change when the button is
    // pressed, focused or grayed out.
    pButton->SetIcons(IMG_DELETE_ICON, IMG_DELETE_ICON, IMG_DELETE_ICON, IMG_DELETE_ICON, IMG_DELETE_ICON);
    const ImageSize_t icon = MeasureImage(IMG_DELETE_ICON);
    // Centres the icon in both directions: 16 by 16 in a button of 22 by 22 goes to 3, 3. The
    // place is fixed at this point, so changing the button's size later calls for setting it
    // again.
    pButton->SetIconPos((pButton->GetWidth() - icon.fWidth) / 2.0f, (pButton->GetHeight() - icon.fHeight) / 2.0f);
    if (CGUIText* pLabel = pButton->GetLabel())
    {
        SkinText(pLabel, FONT_STANDARD, COLORS_HEADER);
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    }
    return pButton;
}

CGUIIconButton* ControlHelpers::CreateDeleteButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                   const float& fWidth, const float& fHeight, Qo_Int32 iTextID,
                                                   ObjectHandle_t objectID, const Qo_String& label,
                                                   Qo_Int32 /*iUnused*/, Command_t pCommand)
{
    // The number without a name in the parameter list has no effect; the result is the same as
    // that of CreateIconButton.
    return CreateIconButton(pParent, fX, fY, fWidth, fHeight, iTextID, objectID, label, pCommand);
}

CGUIIconButton* ControlHelpers::CreateDeleteButton(const float& fX, const float& fY, const float& fWidth,
                                                   const float& fHeight, Qo_Int32 iTextID, ObjectHandle_t objectID,
                                                   const Qo_String& label, Qo_Int32 iUnused, Command_t pCommand)
{
    return CreateDeleteButton(nullptr, fX, fY, fWidth, fHeight, iTextID, objectID, label, iUnused, pCommand);
}

// --- check boxes, radio buttons, sliders -------------------------------------------------

CGUICheckBox* ControlHelpers::CreateCheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                             const float& fWidth, Qo_Int32 iTextID, ObjectHandle_t objectID,
                                             bool bSelected)
{
    // The height comes from a single image, the focused selected one, so the images of the other
    // states should be of the same height.
    const float fHeight = MeasureImage(IMG_CHECK_BOX_FOCUSED).fHeight;
    auto* pBox = new CGUICheckBox(pParent, fX, fY, fWidth, fHeight, bSelected, objectID);
    // Focused, highlighted, pressed, normal, grayed out; selected first.
    constexpr ImageResource_t F = IMG_CHECK_BOX_FOCUSED;
    // With F = 11 the selected images are 11, 15, 17, 19 and 13, the others 12, 16, 18, 20 and 14.
    // The images come in pairs, so an unselected one is its selected partner plus 1. A new set
    // must keep that numbering or be listed one by one.
    pBox->SetImages(F, F + 4, F + 6, F + 8, F + 2, F + 1, F + 5, F + 7, F + 9, F + 3);
    // Unlike CreateButton, this sets the text ID in any case, also when it is 0.
    pBox->SetLabel(static_cast<int>(iTextID));
    SkinButtonLabel(pBox->GetLabel(), CGUIText::H_LEFT);
    return pBox;
}

CGUICheckBox* ControlHelpers::CreateCheckBox(const float& fX, const float& fY, const float& fWidth,
                                             Qo_Int32 iTextID, ObjectHandle_t objectID, bool bSelected)
{
    return CreateCheckBox(nullptr, fX, fY, fWidth, iTextID, objectID, bSelected);
}

CGUICompositeObject* ControlHelpers::CreateRadioGroup(CGUICompositeObject* pParent,
                                                      const std::vector<RadioEntry_t>& entries, const float& fX,
                                                      const float& fY, const float& fWidth, const float& fHeight,
                                                      bool bVertical, ObjectHandle_t groupID)
{
    // The outer container carries the position, and the group fills it from 0, 0. It is the
    // container that is returned; the group is reached through groupID.
    auto* pContainer = new CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, 0);
    // With no entries the container stays empty and no group with groupID exists. The early return
    // also keeps the division by the number of entries below from dividing by zero.
    if (entries.empty())
        return pContainer;
    auto* pGroup = new CGUIRadioButtonGroup(pContainer, 0.0f, 0.0f, fWidth, fHeight, groupID);
    // Shares the length evenly: three entries in a row 300 wide get 100 each and start at 0, 100
    // and 200. In a vertical group the height is divided instead, and each button takes the full
    // width. Labels are not measured, so the caller has to allow room for the longest.
    const float fCell = (bVertical ? fHeight : fWidth) / static_cast<float>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const float fOffset = static_cast<float>(i) * fCell;
        auto* pButton = bVertical ? new CGUIRadioButton(pGroup, 0.0f, fOffset, fWidth, fCell, entries[i].bSelected,
                                                        entries[i].objectID)
                                  : new CGUIRadioButton(pGroup, fOffset, 0.0f, fCell, fHeight, entries[i].bSelected,
                                                        entries[i].objectID);
        // The same pairing as for check boxes, starting at 1: selected 1, 5, 7, 9 and 3, not
        // selected 2, 6, 8, 10 and 4.
        constexpr ImageResource_t F = IMG_RADIO_FOCUSED;
        pButton->SetImages(F, F + 4, F + 6, F + 8, F + 2, F + 1, F + 5, F + 7, F + 9, F + 3);
        pButton->SetLabel(static_cast<int>(entries[i].iTextID));
        SkinButtonLabel(pButton->GetLabel(), CGUIText::H_LEFT);
    }
    return pContainer;
}

CGUISlider* ControlHelpers::CreateSlider(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                         const float& fWidth, const float& fHeight, Qo_Int32 iMaximum,
                                         ObjectHandle_t objectID)
{
    auto* pSlider = new CGUISlider(pParent, fX, fY, fWidth, fHeight, 0, 0, iMaximum, 1, CGUIRange::BASE_AT_MINIMUM,
                                   CGUIBaseSlider::HORIZONTAL, objectID);
    // Sliders take the highlighted knob before the pressed one, whereas buttons take pressed
    // before highlighted. Mind the order when copying image lists between the two.
    pSlider->SetImages(IMG_SLIDER_BACKGROUND, IMG_SLIDER_KNOB, IMG_SLIDER_KNOB_HIGHLIGHTED, IMG_SLIDER_KNOB_PRESSED,
                       0);
    return pSlider;
}

// --- combo boxes ---------------------------------------------------------------------------

CGUIComboBox* ControlHelpers::CreateComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                             const float& fWidth, ObjectHandle_t objectID, bool bPlain)
{
    return NewComboBox(pParent, fX, fY, fWidth, objectID, bPlain);
}

CGUIComboBox* ControlHelpers::CreateComboBox(const float& fX, const float& fY, const float& fWidth,
                                             ObjectHandle_t objectID, bool bPlain)
{
    return NewComboBox(nullptr, fX, fY, fWidth, objectID, bPlain);
}

void ControlHelpers::CreateLabelledComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                            Qo_Int32 iLabelTextID, ObjectHandle_t comboID, Qo_Int32 iButtonTextID,
                                            ObjectHandle_t buttonID, Command_t pButtonCommand)
{
    // Lays out one row from left to right, each part starting from the actual end of the one
    // before: label at fX, box at fX + 140, button at fX + 315, ending at fX + 480. Nothing is
    // returned, so the caller reaches the box and the button by their IDs.
    CGUIBaseTextField* pLabel =
        CreateTextField(pParent, fX, fY, LABELLED_ROW_LABEL_WIDTH, LABELLED_ROW_HEIGHT, iLabelTextID, false);
    if (CGUIText* pText = pLabel->GetLabel())
    {
        // Replaces the left alignment that CreateTextField has just set, so that the label text
        // ends next to the box.
        pText->SetFont(FONT_STANDARD);
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_RIGHT);
    }
    // The last argument selects the plain variant, an EditorComboBox instead of an
    // AutoInvisibleComboBox.
    CGUIComboBox* pBox = CreateComboBox(pParent, pLabel->GetXPos() + pLabel->GetWidth() + LABELLED_ROW_GAP, fY,
                                        LABELLED_ROW_WIDTH, comboID, true);
    if (CGUIListBox* pList = pBox->GetListBox())
        pList->SetSelectedColor(LIST_SELECTION_COLOR);
    // Text ID 0 means a row without a button; buttonID and the command are then not used.
    if (iButtonTextID != 0)
        CreateButton(pParent, pBox->GetXPos() + pBox->GetWidth() + LABELLED_ROW_GAP, fY, LABELLED_ROW_WIDTH,
                     LABELLED_ROW_HEIGHT, iButtonTextID, buttonID, Qo_String(), pButtonCommand);
}

// --- input and text fields, group frames, list items ----------------------------------------

CGUIInputField* ControlHelpers::CreateInputField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                 const float& fWidth, ObjectHandle_t objectID,
                                                 const Qo_String& text)
{
    // The field is as high as its normal frame image, so callers give no height and a new image
    // changes the fields built here.
    const float fHeight = MeasureImage(IMG_INPUT_NORMAL).fHeight;
    auto* pField = new CGUIInputField(pParent, fX, fY, fWidth, fHeight, text, CGUIEdit::AC_ALL, objectID);
    // Input fields have no pressed state, and their order is normal, highlighted, focused, grayed
    // out, unlike that of buttons.
    pField->SetImages(IMG_INPUT_NORMAL, IMG_INPUT_HIGHLIGHTED, IMG_INPUT_FOCUSSED, IMG_INPUT_GRAYED_OUT);
    if (CGUIText* pText = pField->GetTextObject())
        SkinText(pText, FONT_STANDARD, COLORS_INPUT_FIELD);
    // The arguments are the two horizontal insets, then the two vertical ones, which keep the text
    // clear of the frame.
    pField->SetEditMargins(INPUT_EDIT_INSET_X, INPUT_EDIT_INSET_X, INPUT_EDIT_INSET_Y, INPUT_EDIT_INSET_Y);
    pField->SetNinePatchBorders(NO_BORDERS);
    pField->SetSelectionColor(EDIT_SELECTION_COLOR);
    return pField;
}

CGUIInputField* ControlHelpers::CreateInputField(const float& fX, const float& fY, const float& fWidth,
                                                 ObjectHandle_t objectID, const Qo_String& text)
{
    return CreateInputField(nullptr, fX, fY, fWidth, objectID, text);
}

CGUIBaseTextField* ControlHelpers::CreateTextField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                   const float& fWidth, const float& fHeight, const Qo_String& text,
                                                   bool bMultiLine)
{
    auto* pField = new CGUIBaseTextField(pParent, fX, fY, fWidth, fHeight, text, bMultiLine, 0, 0);
    if (CGUIText* pText = pField->GetLabel())
    {
        SkinFieldText(pText);
        // Left-aligned by default; a caller that wants it otherwise changes the label after this
        // returns, as the labelled combo box does.
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
    }
    return pField;
}

CGUIBaseTextField* ControlHelpers::CreateTextField(const float& fX, const float& fY, const float& fWidth,
                                                   const float& fHeight, const Qo_String& text, bool bMultiLine)
{
    return CreateTextField(nullptr, fX, fY, fWidth, fHeight, text, bMultiLine);
}

CGUIBaseTextField* ControlHelpers::CreateTextField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                   const float& fWidth, const float& fHeight, Qo_Int32 iTextID,
                                                   bool bMultiLine)
{
    // Hands the text ID itself to the field instead of looking the text up first, which is the one
    // difference from the overload that takes a string.
    auto* pField =
        new CGUIBaseTextField(pParent, fX, fY, fWidth, fHeight, static_cast<int>(iTextID), bMultiLine, 0, 0);
    if (CGUIText* pText = pField->GetLabel())
    {
        SkinFieldText(pText);
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
    }
    return pField;
}

CGUIGroupContainer* ControlHelpers::CreateGroupBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                   const float& fWidth, const float& fHeight, Qo_Int32 iTextID)
{
    auto* pGroup = new CGUIGroupContainer(pParent, fX, fY, fWidth, fHeight, 0);
    pGroup->SetLabel(static_cast<int>(iTextID));
    if (CGUIText* pLabel = pGroup->GetLabel())
    {
        // The group's label gets the colours of a text field, not those of a button. Its x
        // position and height are set after that.
        SkinFieldText(pLabel);
        pLabel->SetTextXPos(GROUP_LABEL_X);
        // The label took the group's height, none for a group that grows
        // with its controls; it is one line at the top.
        pLabel->SetTextHeight(GROUP_LABEL_HEIGHT);
    }
    pGroup->SetFrameMargins(GROUP_FRAME_MARGIN_X, GROUP_FRAME_MARGIN_Y);
    pGroup->SetFrameColor(GROUP_FRAME_COLOR);
    return pGroup;
}

// --- menus -----------------------------------------------------------------------------------

qev::QEVMenuBarItem* ControlHelpers::CreateMenuBarItem(Qo_Int32 iTextID, Command_t pCommand, ObjectHandle_t objectID)
{
    // Built with a width of 0, which is replaced at the very end, once font, alignment and margin
    // are set. Anything that changes the label later has to fit the width again.
    auto* pItem = new qev::QEVMenuBarItem(nullptr, 0.0f, 0.0f, 0.0f, MENU_BAR_ITEM_HEIGHT, static_cast<int>(iTextID),
                                          pCommand, objectID);
    pItem->SetImages(IMG_MENU_BAR_ITEM, IMG_MENU_BAR_ITEM_PRESSED, IMG_MENU_BAR_ITEM_HIGHLIGHTED,
                     IMG_MENU_BAR_ITEM_GRAYED_OUT, IMG_MENU_BAR_ITEM_FOCUSED);
    pItem->SetNinePatchBorders(MENU_BAR_ITEM_BORDERS);
    pItem->m_fLabelMargin = MENU_BAR_ITEM_MARGIN;
    if (CGUIText* pLabel = pItem->GetLabel())
    {
        SkinText(pLabel, FONT_MENU_BAR, COLORS_MENU_BAR);
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
        pLabel->SetTextXPos(0.0f);
        pLabel->SetTextYPos(MENU_BAR_ITEM_TEXT_Y);
    }
    // The width follows the label in its final font and margins.
    pItem->FitWidthToLabel();
    return pItem;
}

qev::QEVMenu* ControlHelpers::CreateMenu(const float& fWidth, ObjectHandle_t objectID)
{
    // Starts at a height of 0 and takes its width from the caller. It has no parent yet and no
    // entries; the caller supplies both.
    auto* pMenu = new qev::QEVMenu(nullptr, 0.0f, 0.0f, fWidth, 0.0f, objectID);
    pMenu->SetBackgroundImage(IMG_MENU_BACKGROUND);
    pMenu->m_NinePatchBorders = BUTTON_BORDERS;
    pMenu->SetGapBetweenChildren(0.0f);
    return pMenu;
}

// Builds a main-menu entry with its shortcut text and, if there is a key, also registers that key.
// The text shown and the key registered come from the same iModifiers and iKeyCode, so they cannot
// drift apart. Registering makes this more than a plain factory: it changes the application's hot
// keys as well.
qev::QEVMenuItem* ControlHelpers::CreateMenuItem(ImageResource_t normalIcon, ImageResource_t pressedIcon,
                                                 ImageResource_t highlightedIcon, ImageResource_t grayedOutIcon,
                                                 ImageResource_t focusedIcon, ImageResource_t selectedIcon,
                                                 Qo_Int32 iTextID, Qo_Int32 iModifiers, Qo_Int32 iKeyCode,
                                                 Command_t pCommand, ObjectHandle_t objectID,
                                                 ImageResource_t subMenuIcon)
{
    Qo_String shortcut;
    // Writes the modifiers in the order of the table, whatever the order of the bits, each
    // followed by a plus sign. Control and shift with GK_A + 2 give text 726, "+", text 725, "+"
    // and then "C".
    for (const ModifierName_t& modifier : MODIFIER_NAMES)
        if ((iModifiers & modifier.iMask) != 0)
            shortcut = shortcut + LocalisedText(modifier.iTextID) + "+";
    shortcut = shortcut + GetKeyName(iKeyCode);

    qev::QEVMenuItem* pItem =
        NewMenuItem(MAIN_MENU_ITEM, normalIcon, subMenuIcon, iTextID, shortcut, pCommand, objectID);
    pItem->SetIcons(normalIcon, pressedIcon, highlightedIcon, grayedOutIcon, focusedIcon, selectedIcon);
    pItem->SetSubMenuIcon(subMenuIcon);
    SkinMenuItem(pItem, MAIN_MENU_ITEM);
    if (CGUIText* pShortcut = pItem->GetShortcutText())
    {
        // The shortcut is a second text in the entry with its own font and colours. Its box is
        // narrower than the label's and starts further right.
        pShortcut->SetTextXPos(SHORTCUT_X);
        SkinText(pShortcut, FONT_CONTEXT_MENU, COLORS_MENU_SHORTCUT);
        pShortcut->SetTextWidth(SHORTCUT_WIDTH);
        pShortcut->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_RIGHT);
    }
    // Key code 0 means the entry has no hot key. If the application has no hot-keys behaviour, the
    // entry is still built and shows its shortcut, but no key is mapped. The mapping gets an empty
    // command and the entry's ID, so an entry with a key needs an ID that leads to it alone.
    if (iKeyCode != 0)
    {
        // The key acts on the entry through its object ID.
        if (CGUIHotkeysBehaviour* pHotkeys = ApplicationHotkeys())
            pHotkeys->AddKeyMapping(iKeyCode, iModifiers, true, objectID, true, Command_t(), true);
    }
    return pItem;
}

qev::QEVMenuItem* ControlHelpers::CreateContextMenuItem(ImageResource_t icon, Qo_Int32 iTextID, Command_t pCommand,
                                                        ObjectHandle_t objectID, ImageResource_t subMenuIcon)
{
    // Context-menu entries are given an empty shortcut and register no hot key. One icon stands
    // for all six states, set just below.
    qev::QEVMenuItem* pItem =
        NewMenuItem(CONTEXT_MENU_ITEM, icon, subMenuIcon, iTextID, Qo_String(), pCommand, objectID);
    pItem->SetIcons(icon, icon, icon, icon, icon, icon);
    pItem->SetSubMenuIcon(subMenuIcon);
    SkinMenuItem(pItem, CONTEXT_MENU_ITEM);
    return pItem;
}

qev::QEVMenuItem* ControlHelpers::CreateMenuSpacer(const float& fHeight)
{
    // A spacer is a menu entry without text, icon, command or ID, as wide as a main-menu entry. It
    // skips the menu skin, so no images are set on it, and it is grayed out so that it cannot be
    // chosen.
    auto* pSpacer = new qev::QEVMenuItem(nullptr, 0.0f, 0.0f, MAIN_MENU_ITEM.fWidth, fHeight, 0.0f, 0.0f, 0.0f, 0.0f,
                                         0, Qo_String(), Command_t(), 0);
    pSpacer->SetGrayedOut(true);
    return pSpacer;
}

// Turns a key code into the text for a menu entry. The named keys are tried first, then the runs
// of characters, then the function keys, and the first hit returns. A code that none of them knows
// gives an empty string, so a shortcut would then end in the plus sign of its last modifier.
Qo_String ControlHelpers::GetKeyName(Qo_Int32 iKeyCode)
{
    for (const KeyName_t& key : KEY_NAMES)
        if (key.iKeyCode == iKeyCode)
            return Qo_String(key.pName);
    for (const KeyRun_t& run : KEY_RUNS)
    {
        if (iKeyCode >= run.iFirst && iKeyCode <= run.iLast)
        {
            // The shifted code is one character, and the added zero makes it a string that
            // Qo_String can read.
            const char text[2] = {static_cast<char>(iKeyCode + run.iOffset), '\0'};
            return Qo_String(text);
        }
    }
    // Counts from 1, not 0: GK_F1 + 4 gives 4 + 1 = 5 and so "F5". The range stops at GK_F10.
    if (iKeyCode >= GK_F1 && iKeyCode <= GK_F10)
        return Qo_String("F") + Qo_String(static_cast<Qo_Int32>(iKeyCode - GK_F1 + 1));
    return Qo_String();
}

// --- windows, scroll views, focus ------------------------------------------------------------

qev::Window* ControlHelpers::CreateWindow(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, Qo_Int32 iTitleTextID,
                                          ObjectHandle_t objectID, Qo_UInt32 uiFlags)
{
    // Looks the title up once, now, and passes on the finished text; the window does not learn the
    // text ID.
    return CreateWindow(pParent, fX, fY, fWidth, fHeight, LocalisedText(iTitleTextID), objectID, uiFlags);
}

qev::Window* ControlHelpers::CreateWindow(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const Qo_String& title,
                                          ObjectHandle_t objectID, Qo_UInt32 uiFlags)
{
    auto* pWindow = new qev::Window(pParent, fX, fY, fWidth, fHeight, title, uiFlags, objectID);
    SetUpWindow(pWindow);
    return pWindow;
}

qev::DockableWindow* ControlHelpers::CreateDockableWindow(CGUICompositeObject* /*pIgnored*/, const float& fX,
                                                          const float& fY, const float& fWidth,
                                                          const float& fHeight, Qo_Int32 iTitleTextID,
                                                          ObjectHandle_t objectID, Qo_UInt32 uiFlags)
{
    qev::MyGUI* pEditor = EditorApplication();
    // A dockable window is parented to the editor's docking manager, not to the parent the caller
    // names. Under another application object the manager is null and the window is built without
    // a parent. The title goes in as a text ID here, not as a finished text.
    qev::DockingManager* pDock = pEditor != nullptr ? pEditor->GetDockingManager() : nullptr;
    auto* pWindow = new qev::DockableWindow(pDock, fX, fY, fWidth, fHeight, iTitleTextID, uiFlags, objectID);
    SetUpWindow(pWindow);
    return pWindow;
}

// Gives both scroll bars of a view the standard sizes and images and sets its inertia. A bar that
// does not exist is skipped further down, and a null view is ignored, so callers need not check.
// Settings that should differ, such as another inertia, have to follow this call.
void ControlHelpers::SkinScrollView(CGUIScrollView* pScrollView)
{
    if (pScrollView == nullptr)
        return;
    SkinVerticalScrollBar(pScrollView->GetVerticalScrollBar(), SCROLL_BAR_WIDTH, SCROLL_KNOB_THICKNESS,
                          SCROLL_BUTTON_SIZE);
    SkinHorizontalScrollBar(pScrollView->GetHorizontalScrollBar(), SCROLL_BAR_WIDTH, SCROLL_KNOB_THICKNESS,
                            SCROLL_BUTTON_SIZE);
    pScrollView->SetScrollingInertia(SCROLL_VIEW_INERTIA);
    // Comes last because the bars and their buttons have just changed size, and the view has to
    // lay them out anew with those sizes.
    pScrollView->AdjustScrollBars();
}

void ControlHelpers::SkinVerticalScrollBar(CGUIScrollBar* pScrollBar, float fBarWidth, float fKnobThickness,
                                           float fButtonSize)
{
    SkinScrollBar(pScrollBar, VERTICAL_SCROLL_BAR, true, fBarWidth, fKnobThickness, fButtonSize);
}

void ControlHelpers::SkinHorizontalScrollBar(CGUIScrollBar* pScrollBar, float fBarWidth, float fKnobThickness,
                                             float fButtonSize)
{
    SkinScrollBar(pScrollBar, HORIZONTAL_SCROLL_BAR, false, fBarWidth, fKnobThickness, fButtonSize);
}

// Links two controls, one above the other, for moving the focus: down from the first leads to the
// second, up from the second leads back. A column is linked pair by pair, A with B, then B with C.
// Both must be found through the application, otherwise neither is changed.
void ControlHelpers::LinkFocus(ObjectHandle_t firstID, ObjectHandle_t secondID)
{
    CGUIObject* pFirst = FindInApplication(firstID);
    CGUIObject* pSecond = FindInApplication(secondID);
    if (pFirst == nullptr || pSecond == nullptr)
        return;
    pFirst->SetNeighborBottom(secondID);
    pSecond->SetNeighborTop(firstID);
}

void ControlHelpers::SetTabFocus(CGUICompositeObject* pClient, ObjectHandle_t escapeID, ObjectHandle_t returnID,
                                 const std::vector<ObjectHandle_t>& order)
{
    // The IDs are added in the order of the vector, so that is the order in which the behaviour
    // receives them. The objects are not looked up here, and pClient must not be null.
    auto* pKeys = new qev::TabFocusingBHVR(escapeID, returnID);
    for (const ObjectHandle_t id : order)
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

void ControlHelpers::GetImageSize(ImageResource_t id, float& fWidth, float& fHeight)
{
    // Gives other code the measurement without exposing the local size type. For ID 0 both results
    // are set to 0.
    const ImageSize_t size = MeasureImage(id);
    fWidth = size.fWidth;
    fHeight = size.fHeight;
}

// Gives the object a new anchor layouter for the chosen sides, in the order top, bottom, left,
// right. The object must not be null. The helpers here call it once position and size are final,
// and new callers should keep to that order.
void ControlHelpers::AnchorObject(CGUIObject* pObject, bool bTop, bool bBottom, bool bLeft, bool bRight)
{
    auto* pLayouter = new CGUILayouterAnchor(pObject);
    pObject->SetLayouter(pLayouter);
    pLayouter->SetAnchors(bTop, bBottom, bLeft, bRight);
}

ImageResource_t ControlHelpers::RegisteredImage(ImageResource_t id)
{
    // Tests whether the resource manager has a path for the image, and turns an ID without one
    // into 0, the value used for no image. The image itself is not loaded for this.
    return Registry()->GetResourceManager()->GetImagePath(id).IsEmpty() ? 0 : id;
}

// Moves the contents of a window's client area into a new scroll view, except for the pinned
// objects, which stay in a band below it. Call it when the controls are in place, since their
// positions and sizes decide the view's height and the size of the content. Controls added to the
// client area later are not moved. Returns null, with nothing changed, if there is no window or no
// client area.
CGUIScrollView* ControlHelpers::ScrollClientArea(qev::Window* pWindow, const std::vector<CGUIObject*>& pinned)
{
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    if (pClient == nullptr)
        return nullptr;
    const auto isPinned = [&pinned](const CGUIObject* pObject) {
        return std::find(pinned.begin(), pinned.end(), pObject) != pinned.end();
    };
    // The view ends where the highest pinned object begins. In a client area 400 high with pinned
    // objects at 368 and 360, it becomes 360 high; with none it takes the full height. Null
    // entries and objects with another parent are passed over.
    float fBandTop = pClient->GetHeight();
    for (CGUIObject* pObject : pinned)
        if (pObject != nullptr && pObject->GetParent() == pClient)
            fBandTop = std::min(fBandTop, pObject->GetYPos());
    // The list is taken before the view is created, otherwise the view would be among the children
    // and be moved into itself. As a copy, it also stays intact while the loop below removes
    // children from the client area.
    const std::vector<CGUIObject*> children = pClient->GetChildrenInOrder();
    auto* pView = new CGUIScrollView(pClient, 0.0f, 0.0f, pClient->GetWidth(), fBandTop, 0);
    SkinScrollView(pView);
    // Both policies are set after the skin and let the bars appear as needed in either direction.
    pView->SetHorizontalScrollbarPolicy(CGUIScrollView::AUTOMATIC);
    pView->SetVerticalScrollbarPolicy(CGUIScrollView::AUTOMATIC);
    CGUICompositeObject* pContent = pView->GetScrolledContainer();
    // The content size starts from the view's own size and can only grow, to the farthest right
    // and bottom edge of a moved control. In a view 300 wide, a control at 250 with a width of 100
    // raises it to 350.
    float fRight = pView->GetWidth();
    float fBottom = pView->GetHeight();
    for (CGUIObject* pChild : children)
    {
        if (isPinned(pChild))
        {
            // An object that already has a layouter, such as the bar from CreateDialogButtons,
            // keeps it. Others are anchored to the bottom and left so that they stay in the band
            // below the view.
            if (pChild->GetLayouter() == nullptr)
                AnchorObject(pChild, false, true, true, false);
            continue;
        }
        // Taken out of the old parent before being added to the new one. The positions are not
        // converted, which works because the view starts at 0, 0 of the client area.
        pClient->RemoveObject(pChild);
        pContent->AddObject(pChild);
        fRight = std::max(fRight, pChild->GetXPos() + pChild->GetWidth());
        fBottom = std::max(fBottom, pChild->GetYPos() + pChild->GetHeight());
    }
    // The view lies behind the pinned objects, in the order of drawing and
    // of the focus walk.
    pClient->SendToBack(pView);
    AnchorObject(pView, true, true, true, true);
    // Where the content needs more than the view has, showing the window
    // grows it to that (Window::FitContentInto); until then it keeps the
    // size it was built with.
    pWindow->SetContentView(pView, fRight, fBottom);
    return pView;
}

// Returns the width a control needs to show its label on a single line, rounded up to a whole
// number, or 0 when it has no label or is neither a button nor a text field. A null control also
// gives 0, because the casts then fail. The label must already have its text and font.
float ControlHelpers::LabelWidth(CGUIObject* pControl)
{
    CGUIText* pLabel = nullptr;
    if (auto* pButton = dynamic_cast<CGUIBaseButton*>(pControl))
        pLabel = pButton->GetLabel();
    else if (auto* pField = dynamic_cast<CGUIBaseTextField*>(pControl))
        pLabel = pField->GetLabel();
    if (pLabel == nullptr)
        return 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    pLabel->GetSingleLineSize(fWidth, fHeight);
    // A check box places its label beside its box only as it draws: the
    // rest of its width is what the box and the gap take.
    if (auto* pBox = dynamic_cast<CGUIBaseCheckBox*>(pControl))
    {
        // A check box 200 wide whose label area is 180 wide spends 20 on box and gap. With a text
        // of 75.4 the result is 95.4, rounded up to 96.
        const CGUIRect room = pBox->CalculateLabelRect(pBox->CalculateIconRect());
        return std::ceil(pBox->GetWidth() - (room.x2 - room.x1) + fWidth);
    }
    // Counts the label's own offset in: a text of 60.2 that starts at 5 needs 65.2, which gives
    // 66. Rounding up keeps the last part of a letter from being cut off.
    return std::ceil(pLabel->GetTextXPos() + fWidth);
}

// Narrows a control to its label, with fWidth as the upper limit. For a limit of 150, a label that
// needs 96 gives 96 and one that needs 200 gives 150. A control without a measurable label gets
// the full 150, since a needed width of 0 would make it vanish.
void ControlHelpers::FitToLabel(CGUIObject* pControl, float fWidth)
{
    if (pControl == nullptr)
        return;
    const float fNeeded = LabelWidth(pControl);
    pControl->SetWidth(fNeeded > 0.0f ? std::min(fWidth, fNeeded) : fWidth);
}

// Returns the window's client area and sets the window's minimum size on the way. An object that
// is not a qev::Window, a null pointer or a window without a client area gives null, and no
// minimum is set.
CGUICompositeObject* ControlHelpers::SizedClientArea(CGUIObject* pWindow, float fMinWidth, float fMinHeight)
{
    auto* pFrame = dynamic_cast<qev::Window*>(pWindow);
    CGUICompositeObject* pClient = pFrame != nullptr ? pFrame->GetClientArea() : nullptr;
    if (pClient == nullptr)
        return nullptr;
    pFrame->SetMinWidth(fMinWidth);
    pFrame->SetMinHeight(fMinHeight);
    return pClient;
}

// Checks one image each for check boxes, sliders and the two kinds of scroll bar, as a sample for
// the whole set. The first one that is not registered makes the answer false.
bool ControlHelpers::HasControlSkins()
{
    for (const ImageResource_t id : {IMG_CHECK_BOX_FOCUSED, IMG_SLIDER_BACKGROUND, VERTICAL_SCROLL_BAR.background,
                                     HORIZONTAL_SCROLL_BAR.background})
        if (RegisteredImage(id) == 0)
            return false;
    return true;
}

void ControlHelpers::SizeTabButtons(CGUITabContainer& tabs)
{
    constexpr float BUTTON_WIDTH = 250.0f;
    constexpr float MAX_BUTTON_WIDTH = 300.0f;
    constexpr float MAX_BUTTON_HEIGHT = 50.0f;
    // The same five numbers as the images of ordinary buttons at the top, so tabs and buttons look
    // alike. Change both places together.
    constexpr ImageResource_t STANDARD = 34;
    constexpr ImageResource_t FOCUSSED = 35;
    constexpr ImageResource_t HIGHLIGHTED = 36;
    constexpr ImageResource_t GRAYED_OUT = 37;
    constexpr ImageResource_t PRESSED = 38;
    tabs.SetButtonSize(BUTTON_WIDTH, TAB_BUTTON_HEIGHT);
    tabs.SetMaxButtonSize(MAX_BUTTON_WIDTH, MAX_BUTTON_HEIGHT);
    tabs.SetAutoSizeButtons(true);
    // In the order of the tab container's states; the selected ones all
    // wear the pressed image.
    const ImageResource_t images[CGUITabContainer::BUTTON_IMAGE_COUNT] = {
        RegisteredImage(STANDARD), RegisteredImage(HIGHLIGHTED), RegisteredImage(PRESSED), RegisteredImage(FOCUSSED),
        RegisteredImage(GRAYED_OUT), RegisteredImage(PRESSED), RegisteredImage(PRESSED), RegisteredImage(PRESSED),
        RegisteredImage(PRESSED), RegisteredImage(PRESSED)};
    tabs.SetButtonImages(images);
}

// Shares the width of a horizontal tab bar among its buttons according to their labels. It
// measures the labels as they are, so it has to run after the tabs, their texts and fonts are set,
// and again when these or the bar's width change. Tabs at the left or right side, and a bar
// without buttons, are left alone.
void ControlHelpers::FitTabButtons(CGUITabContainer& tabs)
{
    // On each side of a tab's label.
    constexpr float LABEL_MARGIN = 8.0f;
    CGUIRadioButtonGroup* pBox = tabs.GetButtonBox();
    if (pBox == nullptr || pBox->GetChildCount() == 0)
        return;
    const bool bRow = tabs.GetAlignment() == CGUITabContainer::ALIGN_TOP ||
                      tabs.GetAlignment() == CGUITabContainer::ALIGN_BOTTOM;
    if (!bRow)
        return;
    const Qo_UInt32 uiCount = pBox->GetChildCount();
    const float fBar = tabs.GetWidth();
    std::vector<float> widths(uiCount, 0.0f);
    float fNeeded = 0.0f;
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        const auto* pButton = dynamic_cast<CGUIBaseButton*>(pBox->GetChild(i));
        CGUIText* pLabel = pButton != nullptr ? pButton->GetLabel() : nullptr;
        float fHeight = 0.0f;
        if (pLabel != nullptr)
            pLabel->GetSingleLineSize(widths[i], fHeight);
        // A label 43.3 wide becomes 44 + 2 * 8 = 60. A child without a label still counts with its
        // margins, 16.
        widths[i] = std::ceil(widths[i]) + 2.0f * LABEL_MARGIN;
        fNeeded += widths[i];
    }
    const float fCount = static_cast<float>(uiCount);
    const bool bFits = fNeeded <= fBar;
    // Spare room is split evenly in whole units. Labels needing 60, 100 and 80 in a bar of 400
    // leave 160, so each gets 53 more: 113, 153 and, for the last, 400 - 266 = 134.
    const float fShare = bFits ? std::floor((fBar - fNeeded) / fCount) : 0.0f;
    float fX = 0.0f;
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        auto* pButton = dynamic_cast<CGUIBaseCheckBox*>(pBox->GetChild(i));
        if (pButton == nullptr)
            continue;
        // If the labels do not fit, their widths no longer matter and the buttons become equally
        // wide: seven in a bar of 400 get 57 each and end at 399.
        float fWidth = bFits ? widths[i] + fShare : std::floor(fBar / fCount);
        // The last button takes what rounding left.
        if (bFits && i + 1 == uiCount)
            fWidth = fBar - fX;
        const float fHeight = pButton->GetHeight();
        // CGUIRect takes the corners, not a width and height, hence fX + fWidth. The button keeps
        // its y position and height, which is why the height is read before this call.
        pButton->SetRect(CGUIRect(fX, pButton->GetYPos(), fX + fWidth, pButton->GetYPos() + fHeight));
        // The icon area is given in the button's own coordinates and has to cover the whole of it,
        // so that the tab's image follows the new width. The label's width is brought along next
        // for the same reason.
        pButton->SetIconRect(CGUIRect(0.0f, 0.0f, fWidth, fHeight));
        if (CGUIText* pLabel = pButton->GetLabel())
            pLabel->SetTextWidth(fWidth);
        fX += fWidth;
    }
    // The button box is widened if the buttons need more than it has, but not narrowed.
    pBox->SetWidth(std::max(pBox->GetWidth(), fX));
    tabs.InvalidateArea();
}

// Applies the full look of a tab bar: sizes and images through SizeTabButtons, then text colours
// and borders. It does not fit the widths to the labels; that is left to a separate call of
// FitTabButtons.
void ControlHelpers::DressTabButtons(CGUITabContainer& tabs)
{
    constexpr Qo_UInt32 BORDER = 2;
    SizeTabButtons(tabs);
    // The first three text states share the standard colour and just the last, grayed out,
    // differs. The tabs' images, not their text, therefore show which one is highlighted or
    // selected.
    const ColorOrProperty_t colors[CGUITabContainer::TEXT_COLOR_COUNT] = {
        {1, TAB_COLOR_STANDARD}, {1, TAB_COLOR_STANDARD}, {1, TAB_COLOR_STANDARD}, {1, TAB_COLOR_GRAYED_OUT}};
    tabs.SetTextColors(colors);
    tabs.GetNinePatch() = CGUINinePatch(BORDER, BORDER, BORDER, BORDER);
}

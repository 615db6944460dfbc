#ifndef CONTROLHELPERS_H
#define CONTROLHELPERS_H

#include "CGUICommand.h"
#include "ImageResource_t.h"
#include "ListRowHelpers.h"
#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <cstddef>
#include <vector>

class CGUIBaseTextField;
class CGUIButton;
class CGUICheckBox;
class CGUIComboBox;
class CGUICompositeObject;
class CGUIObject;
class CGUIGroupContainer;
class CGUIIconButton;
class CGUIInputField;
class CGUIListBox;
class CGUIListItem;
class CGUIScrollBar;
class CGUIScrollView;
class CGUISlider;
class CGUITabContainer;

namespace qev
{
class DockableWindow;
class QEVMenu;
class QEVMenuBarItem;
class QEVMenuItem;
class Window;
} // namespace qev

// Makes every control, menu entry and window of the editor's own user
// interface in the editor's skin: its built-in images, nine-patch borders,
// fonts 1 to 4 and text colours bound to global colour properties, so that
// a later change of a property recolours every bound text. A created object
// belongs to the parent it was given; the forms without a parent leave the
// object to the caller, who inserts it somewhere. Image sizes are read by
// requesting the image, measuring it and freeing it again. The list rows and
// combo-box items come from ListRowHelpers, which the model uses as well.
// GUI thread only.
class ControlHelpers : public ListRowHelpers
{
public:
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

    // One button of a radio group.
    struct RadioEntry_t
    {
        Qo_Int32 iTextID;
        bool bSelected;
        ObjectHandle_t objectID;
    };

    ControlHelpers() = delete;

    // --- buttons -------------------------------------------------------------

    // The literal label, replaced by the text of the text ID when that is
    // not 0. An empty label without text ID gives a button without label.
    static CGUIButton* CreateButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, Qo_Int32 iTextID,
                                    ObjectHandle_t objectID, const Qo_String& label, Command_t pCommand);
    static CGUIButton* CreateButton(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                                    Qo_Int32 iTextID, ObjectHandle_t objectID, const Qo_String& label,
                                    Command_t pCommand);
    // 110 x 22, 10 pixels from the parent's right and bottom edges, and kept
    // there when the parent is resized.
    static CGUIButton* CreateAnchoredButton(CGUICompositeObject* pParent, ObjectHandle_t objectID,
                                            Command_t pCommand, Qo_Int32 iTextID);
    // The OK and Cancel bar at the parent's lower right corner, anchored
    // there; the arrow keys move between the two buttons. Returns the bar.
    static CGUICompositeObject* CreateDialogButtons(CGUICompositeObject* pParent, ObjectHandle_t okID,
                                                    ObjectHandle_t cancelID, Command_t pOkCommand,
                                                    Command_t pCancelCommand, Qo_Int32 iOkTextID,
                                                    Qo_Int32 iCancelTextID);
    // An icon button with its label centred and the delete icon centred in
    // all its states; callers give it icons of their own.
    static CGUIIconButton* CreateIconButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight, Qo_Int32 iTextID,
                                            ObjectHandle_t objectID, const Qo_String& label, Command_t pCommand);
    // An icon button showing the delete icon centred in all its states.
    static CGUIIconButton* CreateDeleteButton(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight, Qo_Int32 iTextID,
                                              ObjectHandle_t objectID, const Qo_String& label, Qo_Int32 iUnused,
                                              Command_t pCommand);
    static CGUIIconButton* CreateDeleteButton(const float& fX, const float& fY, const float& fWidth,
                                              const float& fHeight, Qo_Int32 iTextID, ObjectHandle_t objectID,
                                              const Qo_String& label, Qo_Int32 iUnused, Command_t pCommand);

    // --- check boxes, radio buttons, sliders ---------------------------------

    // As high as the check-box image.
    static CGUICheckBox* CreateCheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                        const float& fWidth, Qo_Int32 iTextID, ObjectHandle_t objectID,
                                        bool bSelected);
    static CGUICheckBox* CreateCheckBox(const float& fX, const float& fY, const float& fWidth, Qo_Int32 iTextID,
                                        ObjectHandle_t objectID, bool bSelected);
    // A container holding a radio button group whose buttons share its
    // height (vertical) or width equally; the container alone for no entry.
    static CGUICompositeObject* CreateRadioGroup(CGUICompositeObject* pParent,
                                                 const std::vector<RadioEntry_t>& entries, const float& fX,
                                                 const float& fY, const float& fWidth, const float& fHeight,
                                                 bool bVertical, ObjectHandle_t groupID);
    // Horizontal, from 0 to the maximum in steps of 1, at 0.
    static CGUISlider* CreateSlider(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, Qo_Int32 iMaximum,
                                    ObjectHandle_t objectID);

    // --- combo boxes -----------------------------------------------------------

    // A plain combo box, or one that hides itself when its list closes or
    // the focus leaves it; as high as the drop-down arrow image.
    static CGUIComboBox* CreateComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                        const float& fWidth, ObjectHandle_t objectID, bool bPlain);
    static CGUIComboBox* CreateComboBox(const float& fX, const float& fY, const float& fWidth,
                                        ObjectHandle_t objectID, bool bPlain);
    // A right-aligned label, a plain combo box beside it and, for a button
    // text ID other than 0, a button after that.
    static void CreateLabelledComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       Qo_Int32 iLabelTextID, ObjectHandle_t comboID, Qo_Int32 iButtonTextID,
                                       ObjectHandle_t buttonID, Command_t pButtonCommand);

    // --- input and text fields, group frames, list items -----------------------

    // As high as the input-field image.
    static CGUIInputField* CreateInputField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                            const float& fWidth, ObjectHandle_t objectID, const Qo_String& text);
    static CGUIInputField* CreateInputField(const float& fX, const float& fY, const float& fWidth,
                                            ObjectHandle_t objectID, const Qo_String& text);
    // Object ID 0, no background.
    static CGUIBaseTextField* CreateTextField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight, const Qo_String& text,
                                              bool bMultiLine);
    static CGUIBaseTextField* CreateTextField(const float& fX, const float& fY, const float& fWidth,
                                              const float& fHeight, const Qo_String& text, bool bMultiLine);
    static CGUIBaseTextField* CreateTextField(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight, Qo_Int32 iTextID,
                                              bool bMultiLine);
    static CGUIGroupContainer* CreateGroupBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight, Qo_Int32 iTextID);

    // --- menus -----------------------------------------------------------------

    // As wide as its label with its margins.
    static qev::QEVMenuBarItem* CreateMenuBarItem(Qo_Int32 iTextID, Command_t pCommand, ObjectHandle_t objectID);
    static qev::QEVMenu* CreateMenu(const float& fWidth, ObjectHandle_t objectID);
    // A main-menu entry; a key code other than 0 becomes a hot key of the
    // application object that acts on the entry by its object ID. Without
    // command and sub-menu icon the entry is grayed out.
    static qev::QEVMenuItem* CreateMenuItem(ImageResource_t normalIcon, ImageResource_t pressedIcon,
                                            ImageResource_t highlightedIcon, ImageResource_t grayedOutIcon,
                                            ImageResource_t focusedIcon, ImageResource_t selectedIcon,
                                            Qo_Int32 iTextID, Qo_Int32 iModifiers, Qo_Int32 iKeyCode,
                                            Command_t pCommand, ObjectHandle_t objectID,
                                            ImageResource_t subMenuIcon);
    static qev::QEVMenuItem* CreateContextMenuItem(ImageResource_t icon, Qo_Int32 iTextID, Command_t pCommand,
                                                   ObjectHandle_t objectID, ImageResource_t subMenuIcon);
    // A grayed-out gap between menu entries.
    static qev::QEVMenuItem* CreateMenuSpacer(const float& fHeight);
    // The key's text in shortcut labels; empty for a key without one.
    static Qo_String GetKeyName(Qo_Int32 iKeyCode);

    // --- windows, scroll views, focus ------------------------------------------

    // Invisible and a boundary of focus traversal.
    static qev::Window* CreateWindow(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, Qo_Int32 iTitleTextID,
                                     ObjectHandle_t objectID, Qo_UInt32 uiFlags);
    static qev::Window* CreateWindow(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const Qo_String& title,
                                     ObjectHandle_t objectID, Qo_UInt32 uiFlags);
    // Always in the application's docking manager, whatever parent is
    // passed; invisible and a focus-traversal boundary.
    static qev::DockableWindow* CreateDockableWindow(CGUICompositeObject* pIgnored, const float& fX,
                                                     const float& fY, const float& fWidth, const float& fHeight,
                                                     Qo_Int32 iTitleTextID, ObjectHandle_t objectID,
                                                     Qo_UInt32 uiFlags);
    // The image's size, requested only for as long as it takes to read it;
    // 0 by 0 for image 0.
    static void GetImageSize(ImageResource_t id, float& fWidth, float& fHeight);
    // Both scroll bars skinned; nothing for null.
    static void SkinScrollView(CGUIScrollView* pScrollView);
    // Nothing for null.
    static void SkinVerticalScrollBar(CGUIScrollBar* pScrollBar, float fBarWidth, float fKnobThickness,
                                      float fButtonSize);
    static void SkinHorizontalScrollBar(CGUIScrollBar* pScrollBar, float fBarWidth, float fKnobThickness,
                                        float fButtonSize);
    // The arrow keys move the focus down from the first object to the
    // second and back up; nothing unless both are in the application object.
    static void LinkFocus(ObjectHandle_t firstID, ObjectHandle_t secondID);
    // The dialog's keys on its client area: Tab walks the objects in the
    // order given, Escape presses the first button and Return the second (0:
    // none).
    static void SetTabFocus(CGUICompositeObject* pClient, ObjectHandle_t escapeID, ObjectHandle_t returnID,
                            const std::vector<ObjectHandle_t>& order);
    template <size_t N>
    static void SetTabFocus(CGUICompositeObject* pClient, ObjectHandle_t escapeID, ObjectHandle_t returnID,
                            const ObjectHandle_t (&order)[N])
    {
        SetTabFocus(pClient, escapeID, returnID, std::vector<ObjectHandle_t>(order, order + N));
    }
    // An anchor layouter on the object that keeps the flagged edges at their
    // distances to the parent's edges.
    static void AnchorObject(CGUIObject* pObject, bool bTop, bool bBottom, bool bLeft, bool bRight);
    // The image, or 0 while the editor's resources have not registered it:
    // requesting an image without a path is an error.
    static ImageResource_t RegisteredImage(ImageResource_t id);
    // Whether the editor's resources have registered the images of the
    // skinned check boxes, sliders and scroll bars; until then windows built
    // at start-up use the controls unskinned.
    static bool HasControlSkins();
    // Puts the window's content, all that its client area holds but the
    // pinned objects (its buttons), into a skinned scroll view over the
    // client area above the pinned ones; the content keeps its places and
    // the pinned objects stay anchored to the bottom. A window shown on a
    // work area smaller than it then shrinks and scrolls its content, its
    // buttons in view (Window::FitContentInto). Null without a client area.
    static CGUIScrollView* ScrollClientArea(qev::Window* pWindow, const std::vector<CGUIObject*>& pinned);
    // The width a button, check box or text field needs to show its label on
    // one line whole: where the label starts plus the label measured with
    // its font; 0 without a label.
    static float LabelWidth(CGUIObject* pControl);
    // Narrows the control to what its label needs where the width given
    // (the layout's) is more than that; a wider label keeps that width.
    static void FitToLabel(CGUIObject* pControl, float fWidth);
    // The client area of an editor window, which first gets its minimum
    // size; null when the object is no window or has no client area.
    static CGUICompositeObject* SizedClientArea(CGUIObject* pWindow, float fMinWidth, float fMinHeight);

    // --- tabs ----------------------------------------------------------------

    // The global colour properties of tab labels: standard, highlighted,
    // grayed out, pressed.
    static constexpr Qo_UInt32 TAB_COLOR_STANDARD = 39;
    static constexpr Qo_UInt32 TAB_COLOR_HIGHLIGHTED = 40;
    static constexpr Qo_UInt32 TAB_COLOR_GRAYED_OUT = 41;
    static constexpr Qo_UInt32 TAB_COLOR_PRESSED = 42;
    // A tab button's height: a page takes the rest of the tabs' height.
    static constexpr float TAB_BUTTON_HEIGHT = 30.0f;
    // Tab buttons in the editor's button look: growing with their texts
    // within their limits, with the skin's button images (registered once
    // the skin is); the labels' colours are the caller's.
    static void SizeTabButtons(CGUITabContainer& tabs);
    // The same with labels that stay legible and a border of 2 round the
    // pages: a selected tab wears the pressed image in every state, which the
    // skin fills with the colour of highlighted and pressed texts, and the
    // active tab has the focus once its window shows or a tab is clicked, so
    // highlighted and pressed labels keep the standard colour.
    static void DressTabButtons(CGUITabContainer& tabs);
    // After the container laid its buttons out side by side in equal
    // widths: each button as wide as its label needs with a margin, the
    // room left shared out, together exactly as wide as the bar. Where the
    // labels need more than the bar the equal widths stay (rounded down,
    // so the last button stays inside). The container lays the buttons out
    // again when it is resized or restyled: call this again then.
    static void FitTabButtons(CGUITabContainer& tabs);
};

#endif

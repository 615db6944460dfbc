/*
 * Holds the tables of what the editor registers with the framework at start-up (images, keyboard
 * layouts, global properties, fonts, extension templates, colours) and the code that feeds them
 * in; RegisterBuiltInResources runs the whole sequence. Standard images and keyboard layouts go
 * through RegisterStandardFiles, which can run again for another pack: it looks in the pack's
 * folder, then in the packs' common folder, and queues message boxes about missing files. The
 * editor's own resources are registered as permanent, straight from the tables. Standard items
 * have IDs below 1 and the editor's own count up from 1, so the two ranges do not meet.
 */
#include "MyGUIResources.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"
#include "EditorPaths.h"
#include "GlobalPropertyID.h"
#include "MessageBoxCmd.h"
#include "Qo_String.h"
#include "StandardImageID.h"

#include <functional>
#include <iterator>

namespace
{
// An ID constant with its name, as the ID managers know it.
#define NAMED(id) id, #id

// The images of the standard controls, IDs -77 to -1 in ascending order, which the assertion below
// demands. One file may serve several IDs: ButtonFocussed.png stands for the selected and the
// focused menu item and for the focused image button. The names are looked up as written, so their
// spelling has to match the files of a pack, mixed forms such as Focussed and Grayedout included.
constexpr MyGUIResources::StandardFile_t STANDARD_CONTROL_IMAGES[] = {
    {NAMED(IMG_STDCTRL_SEGMENT_UNFILLED), "SegmentUnfilled.png"},
    {NAMED(IMG_STDCTRL_SEGMENT_FILLED), "SegmentFilled.png"},
    {NAMED(IMG_STDCTRL_KNOB_BG), "KnobBG.png"},
    {NAMED(IMG_STDCTRL_KNOB_HANDLE), "KnobHandle.png"},
    {NAMED(IMG_STDCTRL_CIRCULAR_BG), "CircularBG.png"},
    {NAMED(IMG_STDCTRL_CIRCULAR_KNOB), "CircularKnob.png"},
    {NAMED(IMG_STDCTRL_CIRCULAR_KNOB_H), "CircularKnobH.png"},
    {NAMED(IMG_STDCTRL_CIRCULAR_KNOB_P), "CircularKnobP.png"},
    {NAMED(IMG_STDCTRL_CIRCULAR_KNOB_G), "CircularKnobG.png"},
    {NAMED(IMG_STDCTRL_CLOCK_BG), "ClockBackground.png"},
    {NAMED(IMG_STDCTRL_CLOCK_HOUR), "ClockHour.png"},
    {NAMED(IMG_STDCTRL_CLOCK_MINUTE), "ClockMinute.png"},
    {NAMED(IMG_STDCTRL_CLOCK_SECOND), "ClockSecond.png"},
    {NAMED(IMG_STDCTRL_COMBOBOX_BTN), "ComboButton.png"},
    {NAMED(IMG_STDCTRL_COMBOBOX_BTN_H), "ComboButton_H.png"},
    {NAMED(IMG_STDCTRL_COMBOBOX_BTN_P), "ComboButton_P.png"},
    {NAMED(IMG_STDCTRL_COMBOBOX_BTN_G), "ComboButton_G.png"},
    {NAMED(IMG_STDCTRL_COMBOBOX_BTN_F), "ComboButton_F.png"},
    {NAMED(IMG_STDCTRL_BUTTON_LEFT), "ButtonLeft.png"},
    {NAMED(IMG_STDCTRL_BUTTON_RIGHT), "ButtonRight.png"},
    {NAMED(IMG_STDCTRL_BUTTON_UP), "ButtonUp.png"},
    {NAMED(IMG_STDCTRL_BUTTON_DOWN), "ButtonDown.png"},
    {NAMED(IMG_STDCTRL_SCROLLBAR_BACK_H), "ScrollbarBackH.png"},
    {NAMED(IMG_STDCTRL_SCROLLBAR_SLD_H), "ScrollbarSliderH.png"},
    {NAMED(IMG_STDCTRL_SCROLLBAR_BACK_V), "ScrollbarBackV.png"},
    {NAMED(IMG_STDCTRL_SCROLLBAR_SLD_V), "ScrollbarSliderV.png"},
    {NAMED(IMG_STDCTRL_PROGRESS_BG), "ProgressBack.png"},
    {NAMED(IMG_STDCTRL_PROGRESS_H), "ProgressH.png"},
    {NAMED(IMG_STDCTRL_PROGRESS_V), "ProgressV.png"},
    {NAMED(IMG_STDCTRL_FAKE_MOUSE_CURSOR), "FakeMouseCursor.png"},
    {NAMED(IMG_STDCTRL_GAUGE_NEEDLE), "GaugeNeedle.png"},
    {NAMED(IMG_STDCTRL_GAUGE), "Gauge.png"},
    {NAMED(IMG_STDCTRL_KEYBOARDBTN_FOCUSED), "KeyboardButtonFocussed.png"},
    {NAMED(IMG_STDCTRL_KEYBOARDBTN_PRESSED), "KeyboardButtonPressed.png"},
    {NAMED(IMG_STDCTRL_KEYBOARDBTN_HIGHLIGHTED), "KeyboardButtonHighlighted.png"},
    {NAMED(IMG_STDCTRL_KEYBOARDBTN_GRAYED_OUT), "KeyboardButtonGrayedOut.png"},
    {NAMED(IMG_STDCTRL_KEYBOARDBTN_STANDARD), "KeyboardButtonStandard.png"},
    {NAMED(IMG_STDCTRL_INPUTFIELD_STANDARD), "InputFieldStandard.png"},
    {NAMED(IMG_STDCTRL_INPUTFIELD_HIGHLIGHTED), "InputFieldHighlighted.png"},
    {NAMED(IMG_STDCTRL_INPUTFIELD_FOCUSSED), "InputFieldFocussed.png"},
    {NAMED(IMG_STDCTRL_INPUTFIELD_GRAYEDOUT), "InputFieldGrayedout.png"},
    {NAMED(IMG_STDCTRL_PLACEHOLDER), "PlaceHolder.png"},
    {NAMED(IMG_STDCTRL_MENUITEM_SELECTED), "ButtonFocussed.png"},
    {NAMED(IMG_STDCTRL_MENUITEM_FOCUSED), "ButtonFocussed.png"},
    {NAMED(IMG_STDCTRL_MENUITEM_PRESSED), "ButtonPressed.png"},
    {NAMED(IMG_STDCTRL_MENUITEM_HIGHLIGHTED), "ButtonHighlighted.png"},
    {NAMED(IMG_STDCTRL_MENUITEM_GRAYED_OUT), "ButtonGrayedout.png"},
    {NAMED(IMG_STDCTRL_MENUITEM_STANDARD), "ButtonStandard.png"},
    {NAMED(IMG_STDCTRL_IMGBTN_FOCUSED), "ButtonFocussed.png"},
    {NAMED(IMG_STDCTRL_IMGBTN_PRESSED), "ButtonPressed.png"},
    {NAMED(IMG_STDCTRL_IMGBTN_HIGHLIGHTED), "ButtonHighlighted.png"},
    {NAMED(IMG_STDCTRL_IMGBTN_GRAYED_OUT), "ButtonGrayedout.png"},
    {NAMED(IMG_STDCTRL_IMGBTN_STANDARD), "ButtonStandard.png"},
    {NAMED(IMG_STDCTRL_SLD_BG), "SliderNormalBG.png"},
    {NAMED(IMG_STDCTRL_SLD_KNOB_NORMAL), "SliderNormalKnob.png"},
    {NAMED(IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED), "SliderHighlightedKnob.png"},
    {NAMED(IMG_STDCTRL_SLD_KNOB_PRESSED), "SliderPressedKnob.png"},
    {NAMED(IMG_STDCTRL_RB_SELECTED_FOCUSSED), "RBSelectedFocussed.png"},
    {NAMED(IMG_STDCTRL_RB_SELECTED_HIGHLIGHTED), "RBSelectedHighlighted.png"},
    {NAMED(IMG_STDCTRL_RB_SELECTED_PRESSED), "RBSelectedPressed.png"},
    {NAMED(IMG_STDCTRL_RB_SELECTED_NORMAL), "RBSelectedNormal.png"},
    {NAMED(IMG_STDCTRL_RB_SELECTED_GRAYEDOUT), "RBSelectedGrayedOut.png"},
    {NAMED(IMG_STDCTRL_RB_NOTSELECTED_FOCUSSED), "RBNotSelectedFocussed.png"},
    {NAMED(IMG_STDCTRL_RB_NOTSELECTED_HIGHLIGHTED), "RBNotSelectedHighlighted.png"},
    {NAMED(IMG_STDCTRL_RB_NOTSELECTED_PRESSED), "RBNotSelectedPressed.png"},
    {NAMED(IMG_STDCTRL_RB_NOTSELECTED_NORMAL), "RBNotSelectedNormal.png"},
    {NAMED(IMG_STDCTRL_RB_NOTSELECTED_GRAYEDOUT), "RBNotSelectedGrayedOut.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_NOTSELECTED_FOCUSSED), "CheckBoxNotSelectedFocussed.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_NOTSELECTED_HIGHLIGHTED), "CheckBoxNotSelectedHighlighted.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_NOTSELECTED_PRESSED), "CheckBoxNotSelectedPressed.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_NOTSELECTED_NORMAL), "CheckBoxNotSelectedNormal.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_NOTSELECTED_GRAYEDOUT), "CheckBoxNotSelectedGrayedOut.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_SELECTED_FOCUSSED), "CheckBoxSelectedFocussed.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_SELECTED_HIGHLIGHTED), "CheckBoxSelectedHighlighted.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_SELECTED_PRESSED), "CheckBoxSelectedPressed.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_SELECTED_NORMAL), "CheckBoxSelectedNormal.png"},
    {NAMED(IMG_STDCTRL_CHECKBOX_SELECTED_GRAYEDOUT), "CheckBoxSelectedGrayedOut.png"},
};

// Registered as general resources and not as a kind of their own, so they share one ID range with
// the extension templates: the layouts take -4 to -1, the templates 1 and upwards.
constexpr MyGUIResources::StandardFile_t STANDARD_KEYBOARD_LAYOUTS[] = {
    {-4, "KBD_LAYOUT_GERMAN", "keyboard_layout_german.bin"},
    {-3, "KBD_LAYOUT_ENGLISH", "keyboard_layout_english.bin"},
    {-2, "KBD_LAYOUT_RUSSIAN", "keyboard_layout_russian.bin"},
    {-1, "KBD_LAYOUT_ARABIC", "keyboard_layout_arabic.bin"},
};

// Plain int constants for the value types, so that the rows below stay short and
// SetGlobalProperties can use the same names as case labels.
constexpr int INT = CGUIValue::INT;
constexpr int FLOAT = CGUIValue::FLOAT;
constexpr int HEX = CGUIValue::HEX;
constexpr int BOOL = CGUIValue::BOOL;

// One number column holds integers, floats, flags and colours alike. A double represents every
// 32-bit value exactly, so 0xFF444444 (4282664004) comes back unchanged when SetGlobalProperties
// casts it according to the row's type. Colours carry their opacity in the top byte: FF is opaque,
// the 80 of the dragged frame about half.
constexpr MyGUIResources::StandardProperty_t STANDARD_PROPERTIES[] = {
    {NAMED(GUI_PROP_DEFAULT_LINE_WIDTH), INT, 3},
    {NAMED(GUI_PROP_DEFAULT_TEXT_ALIGNMENT), INT, 0},
    {NAMED(GUI_PROP_DEFAULT_TEXT_COLOR), HEX, 0xFF444444u},
    {NAMED(GUI_PROP_DEFAULT_PRESSED_TEXT_COLOR), HEX, 0xFF646464u},
    {NAMED(GUI_PROP_DEFAULT_HIGHLIGHT_TEXT_COLOR), HEX, 0xFF7D7D7Du},
    {NAMED(GUI_PROP_DEFAULT_COLOR), HEX, 0xFFADADADu},
    {NAMED(GUI_PROP_DEFAULT_PRESSED_COLOR), HEX, 0xFF3D3D3Du},
    {NAMED(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR), HEX, 0xFFDFDFDFu},
    {NAMED(GUI_PROP_DEFAULT_FOREGROUND_COLOR), HEX, 0xFFFFFFFFu},
    {NAMED(GUI_PROP_DEFAULT_BACKGROUND_COLOR), HEX, 0xFF000000u},
    // The font FNT_DEFAULT.
    {NAMED(GUI_PROP_DEFAULT_FONT), INT, -1},
    {NAMED(GUI_PROP_DEFAULT_FONT_SIZE), FLOAT, 13.0},
    {NAMED(GUI_PROP_DEFAULT_FONT_SPACING), FLOAT, 0.0},
    {NAMED(GUI_PROP_DEFAULT_BG_LIGHT_COLOR), HEX, 0xFF999999u},
    {NAMED(GUI_PROP_DEFAULT_BG_DARK_COLOR), HEX, 0xFF777777u},
    {NAMED(GUI_PROP_SLIDER_KNOB_SIZE), INT, 16},
    {NAMED(GUI_PROP_LISTBOX_DRAGGED_FRAME_COLOR), HEX, 0x80A6B6DFu},
    // Controls built from here on take the standard images of the pack.
    {NAMED(GUI_PROP_USE_STANDARD_IMAGES), BOOL, 1},
    {NAMED(DUMMY_PROPERTY), INT, 0},
};
#undef NAMED

// Whether the rows hold the IDs from the first one upwards without a gap.
template <typename Row_t, size_t N>
constexpr bool IsDense(const Row_t (&rows)[N], int iFirstID)
{
    // Each row is compared with the ID that its place demands, so a gap, a duplicate and a swapped
    // pair all fail. With four rows from -4 upwards, the row at index 3 has to be -1.
    for (size_t i = 0; i < N; ++i)
    {
        // The index is cast before the sum, since adding a size_t to a negative first ID would
        // make the sum unsigned.
        if (rows[i].id != iFirstID + static_cast<int>(i))
            return false;
    }
    return true;
}
// 77 rows from -77 upwards end at -1, clear of the editor's images, which start at 1. A row added
// or dropped, or an ID constant that moves, stops the build here instead of putting a file under a
// wrong ID at run time.
static_assert(std::size(STANDARD_CONTROL_IMAGES) == 77 && IsDense(STANDARD_CONTROL_IMAGES, -77));
// The layouts' IDs are written as numbers in their table, so this also catches a mistyped one.
static_assert(std::size(STANDARD_KEYBOARD_LAYOUTS) == 4 && IsDense(STANDARD_KEYBOARD_LAYOUTS, -4));
// 19 rows from -18 upwards end at 0, the ID of DUMMY_PROPERTY; the editor's own properties follow
// at 1.
static_assert(std::size(STANDARD_PROPERTIES) == 19 && IsDense(STANDARD_PROPERTIES, -18));

// The editor's own properties 1 to 57, the colours of its skin; 58 lies
// one beyond what the ID managers accept and is the integer 0.
const Qo_UInt32 EDITOR_PROPERTY_COLORS[] = {
    0xFF222222u, 0xFF012333u, 0xFFFFFFFFu, 0xFF009AFFu, 0xFF7F7F7Fu, 0xFF009AFFu, 0xFF012333u, 0xFFFFFFFFu,
    0xFF009AFFu, 0xFF7F7F7Fu, 0xFF009AFFu, 0xFFFFFFFFu, 0xFF009AFFu, 0xFF7F7F7Fu, 0xFF009AFFu, 0xFFFFFFFFu,
    0xFFFFFFFFu, 0x88888888u, 0xFFFFFFFFu, 0xFF009AFFu, 0xFF535353u, 0xFF3B3B3Bu, 0xFF434343u, 0xFF535353u,
    0xFFCC2222u, 0xFF009AFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF7F7F7Fu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
    0xFF7F7F7Fu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF7F7F7Fu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF009AFFu,
    0xFF7F7F7Fu, 0xFF009AFFu, 0xFF000000u, 0xFF585858u, 0xFFC0C0C0u, 0xFF7E7E7Eu, 0xFF006699u, 0xFF535353u,
    0xFFFFFFFFu, 0xFF006699u, 0xFFFFFFFFu, 0xFFF3ED97u, 0x80FFFFFFu, 0x80000000u, 0xFF3E3E3Eu, 0xFF00FFFFu,
    0xFFFFFF00u,
};
// Has to stay one past the colours above, because SetGlobalProperties writes it after them: with a
// 58th colour added and this number left alone, the integer 0 would replace that colour.
constexpr int FIRST_BLANK_PROPERTY = 58;

// Consecutive images of one folder, the first with the given ID and each
// further file taking the next. The files are written stem{a,b,...}.png for
// stem + a + ".png", stem + b + ".png" and so on, an empty element standing
// for stem.png itself; names are separated by ", ".
struct BuiltInImageRow_t
{
    // Written out for each row instead of counted on from the row before, so a wrong number of
    // names in one row does not shift the later rows. It has to equal the previous row's ID plus
    // that row's number of names: the combobox row starts at 21 and expands to five names, so the
    // tree view row starts at 26.
    ImageResource_t firstID;
    const char* pFolder; // below "Images/Default/"
    // A name may occur more than once, within a row or across rows; each occurrence takes an ID of
    // its own for the same file. Repeats must therefore stay, or the IDs after them in the row
    // move down.
    const char* pFiles;
};

// In ascending ID order, without gaps from 1 to 764: the skins of the
// editor's own controls, menus and windows, the icons of its menus, tool
// bar, windows and dialogs, and its logos and markers.
const BuiltInImageRow_t BUILT_IN_IMAGE_ROWS[] = {
    {1, "Common/RadioButton/",
     "radio_button_dot.png, radio_button_field.png, radio_button_dot_g.png, radio_button_field_g.png, "
     "radio_button_dot_h.png, radio_button_field_h.png, radio_button_dot_p.png, radio_button_field_p.png, "
     "radio_button_dot.png, radio_button_field.png"},
    {11, "Common/Checkbox/",
     "check_box_checked.png, check_box_empty.png, check_box_checked_g.png, check_box_empty_g.png, "
     "check_box_checked_h.png, check_box_empty_h.png, check_box_checked_p.png, check_box_empty_p.png, "
     "check_box_checked.png, check_box_empty.png"},
    {21, "Common/Combobox/", "combobox_arrow{,_p,_h,_g,_h}.png"},
    {26, "Common/TreeView/",
     "controls_drop_arrow_right_standard.png, controls_drop_arrow_right_hover.png, "
     "controls_drop_arrow_down_standard.png, controls_drop_arrow_down_hover.png"},
    {30, "Common/Textinputline/",
     "Textinputline_focussed.png, Textinputline_grayedout.png, Textinputline_highlighted.png, "
     "Textinputline_Standard.png"},
    {34, "Common/Button_64x16/",
     "Button_standard.png, Button_highlighted{,}.png, Button_grayedout.png, Button_pressed.png"},
    {39, "Common/ProgressBar/", "pb_background.png, pb_filler.png"},
    {41, "Common/Slider/", "slider_background.png, slider_handle{,_h,_p}.png"},
    {45, "Menu/",
     "MenuBarBackground.png, MenuBackground.png, MenuBarItem{,_f,_h,_p,_g}.png, ArrowRight.png, "
     "ArrowDown.png, MenuItem{,_h,_p,_g,_s,_f}.png"},
    {60, "Icons/Menu/File/",
     "new_dialog{,_g,_h,_p}.png, new_project{,_g,_h,_p}.png, open_project{,_g,_h,_p}.png, "
     "recent_projects{,_g,_h,_p}.png, save_project{,_g,_h,_p}.png, settings{,_g,_h,_p}.png, "
     "run_simulation{,_g,_h,_p}.png, quit{,_g,_h,_p}.png"},
    {92, "Icons/Menu/Edit/", "copy.png, cut.png, delete.png, find.png"},
    {96, "Icons/Animation/", "PlayButton.png"},
    {97, "Icons/Menu/Edit/", "paste.png, redo.png, select_all.png, undo.png"},
    {101, "Icons/Menu/View/",
     "toggle_guidelines{,_h,_p,_s,_sh,_sp}.png, toggle_grid{,_h,_p,_s,_sh,_sp}.png, "
     "toggle_snap_guidelines{,_h,_p,_s,_sh,_sp}.png, toggle_coordinates{,_h,_p,_s,_sh,_sp}.png"},
    {125, "Icons/Menu/Layout/",
     "submenu_arrange{,_h,_p}.png, submenu_align{,_h,_p}.png, object_resize_original{,_g,_h,_p}.png, "
     "object_unify_size{,_g,_h,_p}.png, object_group{,_g,_h,_p}.png, object_ungroup{,_g,_h,_p}.png, "
     "flip_hor{,_g,_h,_p}.png, flip_ver{,_g,_h,_p}.png, rotate_right{,_g,_h,_p}.png, "
     "rotate_left{,_g,_h,_p}.png, object_raise{,_g,_h,_p}.png, object_lower{,_g,_h,_p}.png, "
     "object_foreground{,_g,_h,_p}.png, object_background{,_g,_h,_p}.png, "
     "object_align_left{,_g,_h,_p}.png, object_align_right{,_g,_h,_p}.png, "
     "object_align_top{,_g,_h,_p}.png, object_align_bottom{,_g,_h,_p}.png, "
     "object_center_vertically{,_g,_h,_p}.png, object_center_horizontally{,_g,_h,_p}.png, "
     "object_distribute_vertically{,_g,_h,_p}.png, object_distribute_horizontally{,_g,_h,_p}.png"},
    {211, "Icons/Menu/ManageResources/",
     "submenu_manage{,_h,_p}.png, manage_images{,_g,_h,_p}.png, manage_texts{,_g,_h,_p}.png, "
     "manage_fonts{,_g,_h,_p}.png, manage_sounds{,_g,_h,_p}.png, manage_general{,_g,_h,_p,,_g,_h,_p}.png, "
     "manage_datapool{,_g,_h,_p}.png, export{,_g,_h,_p}.png, keyboard_editor{,_g,_h,_p}.png, "
     "import{,_g,_h,_p}.png, find_unused{,_g,_h,_p}.png"},
    {258, "Icons/Menu/CustomExtension/", "custom_extension{,_g,_h,_p}.png, custom_factory{,_g,_h,_p}.png"},
    {266, "Icons/Menu/Window/",
     "attributes{,_g,_h,_p}.png, error_console{,_g,_h,_p}.png, controls{,_g,_h,_p}.png, "
     "dialogs{,_g,_h,_p}.png, object_hierarchy{,_g,_h,_p}.png, workspace{,_g,_h,_p}.png, "
     "animation{,_g,_h,_p}.png, auto_arrange{,_g,_h,_p}.png"},
    {298, "Icons/Menu/Help/", "about{,_g,_h,_p}.png"},
    {302, "Icons/Toolbar/",
     "separator_line.png, new_project{,,_g,_h,_p}.png, new_dialog{,,_g,_h,_p}.png, "
     "open_project{,,_g,_h,_p}.png, save_project{,,_g,_h,_p}.png, undo{,,_g,_h,_p}.png, "
     "redo{,,_g,_h,_p}.png, copy{,,_g,_h,_p}.png, paste{,,_g,_h,_p}.png, cut{,,_g,_h,_p}.png, "
     "delete{,,_g,_h,_p}.png, object_raise{,,_g,_h,_p}.png, object_lower{,,_g,_h,_p}.png, "
     "object_foreground{,,_g,_h,_p}.png, object_background{,,_g,_h,_p}.png, "
     "object_align_left{,,_g,_h,_p}.png, object_align_right{,,_g,_h,_p}.png, "
     "object_align_top{,,_g,_h,_p}.png, object_align_bottom{,,_g,_h,_p}.png, "
     "object_align_horizontal{,,_g,_h,_p}.png, object_align_vertical{,,_g,_h,_p}.png, "
     "object_distribute_horizontal{,,_g,_h,_p}.png, object_distribute_vertical{,,_g,_h,_p}.png, "
     "resize_unify{,,_g,_h,_p}.png, resize_original{,,_g,_h,_p}.png, object_group{,,_g,_h,_p}.png, "
     "object_ungroup{,,_g,_h,_p}.png, toggle_guidelines{,,_g,_h,_p,_s}.png, "
     "snap_guidelines{,,_g,_h,_p,_s}.png, toggle_grid{,,_g,_h,_p,_s}.png, "
     "toggle_coordinates{,,_g,_h,_p,_s}.png, settings{,,_g,_h,_p}.png, run{,,_g,_h,_p}.png"},
    {467, "Icons/Workspace/selection/",
     "handle_top-left.png, handle_top-right.png, handle_bottom-left.png, handle_bottom-right.png, "
     "handle_horizontal.png, handle_vertical.png"},
    {473, "Window/",
     "WindowButtonClose{,_h,_p,}.png, WindowButtonMax{,_h,_p}.png, WindowButtonMin{,_h,_p}.png, "
     "WindowButtonRestore{,_h,_p,}.png, WindowButtonLock{,_h,_p,}.png, "
     "WindowButtonLockSelected{,_h,_p,}.png, WindowBackgroundBorder.png, "
     "WindowBackgroundBorderSizeable.png, WindowBarBackground.png"},
    {498, "Common/Scrollbar/",
     "sliders_bar_standard_535353.png, sliders_bar_pressed_282828__10px.png, "
     "sliders_bar_standard_535353.png, sliders_bar_pressed_282828__10px.png, "
     "sliders_background_404040{,}.png, scrollbar_arrow_up{,_p,_p,}.png, "
     "scrollbar_arrow_down{,_p,_p,}.png, scrollbar_arrow_left{,_p,_p,}.png, "
     "scrollbar_arrow_right{,_p,_p,}.png"},
    {520, "Icons/ObjectHierarchy/", "delete.png"},
    {521, "Icons/MessageBox/", "warning_shield.png, x_shield.png, question_shield.png"},
    {524, "Icons/DialogList/",
     "add_dialog{,_h,_p,,_g}.png, delete_dialog{,_h,_p,,_g}.png, resize_dialog{,_h,_p,,_g}.png, "
     "start_dialog{,_h,_p,,_g}.png, toggle_thumbs{,_h,_p,,_g}.png, toggle_names{,_h,_p,,_g}.png"},
    {554, "Icons/ObjectHierarchy/",
     "eye.png, command.png, behaviour.png, layouter.png, object_up{,_h,_p,_g}.png, "
     "object_down{,_h,_p,_g}.png, focus_out{,_h,_p,_g}.png, focus_in{,_h,_p,_g}.png, "
     "collapse{,_h,_p,_g}.png, expand{,_h,_p,_g}.png, show_side{,_h,_p,_g}.png, hide_side{,_h,_p,_g}.png"},
    {590, "FileDlg/",
     "icon_back{_h,,_p,_g}.png, icon_up{_h,,_g,_p}.png, icon_delete{_g,,_h,_p}.png, "
     "icon_create{_g,,_h,_p}.png, icon_desktop.png, icon_myprojects.png, icon_mycomputer.png, "
     "icon_file{,}.png, icon_directory{,}.png, icon_drive{,}.png"},
    {615, "Icons/Animation/", "PlayButton{,,_g,_h,_p}.png"},
    {620, "Icons/Controls/",
     "animated_image.png, blend_button.png, button.png, carousel.png, calendar.png, "
     "center_focus_container.png, chart.png, checkbox.png, circular_slider.png, clock.png, combobox.png, "
     "composite_object.png, custom_extension.png, fragment_container.png, gauge.png, geometry_object.png, "
     "graph.png, group_container.png, horizontal_scrollbar.png, horizontal_slider.png, icon_button.png, "
     "image.png, imagestack.png, input_field.png, keyboard.png, knob.png, layer_container.png, "
     "listbox.png, listitem.png, page_container.png, plot.png, primitive_button.png, progressbar.png, "
     "radial_progressbar.png, radial_slider.png, radio_button.png, radio_button_group.png, "
     "range_slider.png, reposition_composite.png, scrolling_textfield.png, scrollview.png, "
     "segmentbar.png, shape.png, split_container.png, tab_container.png, tab_item.png, textfield.png, "
     "touch_scrollview.png, vertical_scrollbar.png, vertical_slider.png, wheel.png, wheel_container.png"},
    {672, "Common/", "veltra_logo.png, veltra_logo_large.png, KUV_Logo.png, Trennlinie.png"},
    {676, "Icons/Animation/",
     "TimeBarGrabArea{,_p,_h,_g}.png, ConnectButton{,_p,_h,_g}.png, DisconnectButton{,_p,_h,_g}.png, "
     "DropDownButton{,_p,_h,_g}.png, DropUpButton{,_p,_h,_g}.png, ApplyStart{,_p,_h,_g}.png, "
     "ApplyTarget{,_p,_h,_g}.png, TimeBarStartArea.png, TimelineDragCursor.png, TimelineLeftCursor.png, "
     "TimelineRightCursor.png, TimelineRecordCursor.png, TimelinePlayCursor.png, "
     "PlayButton{,_p,_h,_g}.png, SnappingButton{,_p,_h,_g}.png, PauseButton{,_p,_h,_g}.png, "
     "RecordButton{,_a,_p,_h,_g}.png, StopButton{,_p,_h,_g}.png, JumpToStart{,_p,_h,_g}.png, "
     "zoom_in{,_p,_h,_g}.png, zoom_out{,_p,_h,_g}.png, CopyButton{,_p,_h,_g}.png, "
     "RepeatButton{,_p,_h,_g}.png"},
    {751, "Icons/Console/", "clear_button{,,_h,,_p}.png"},
    {756, "Common/", "grid.png, BackgroundAlpha.png, Lock.png, UsedResource.png"},
    {760, "Icons/Docking/", "ButtonUp.png, ButtonDown.png, ButtonLeft.png, ButtonRight.png, ButtonCenter.png"},
};
// One beyond what the ID managers accept: the folder alone.
constexpr ImageResource_t BLANK_IMAGE = 765;

// The file names of a row, in ID order.
std::vector<std::string> ExpandImageRow(const std::string& files)
{
    // Walks through the text once from left to right, with "at" as the start of the next name. An
    // empty text gives no names.
    std::vector<std::string> names;
    size_t at = 0;
    while (at < files.size())
    {
        // Both searches start at the current name. The separator is a comma with a space, while
        // the commas within braces have no space after them; a space added there would be taken
        // for the end of a name.
        const size_t open = files.find('{', at);
        const size_t comma = files.find(", ", at);
        // A plain name: there is no brace left, or the next one belongs to a later name. In
        // "slider_background.png, slider_handle{,_h,_p}.png" the separator at 21 comes before the
        // brace at 36, so the first name is taken whole.
        if (open == std::string::npos || (comma != std::string::npos && comma < open))
        {
            const size_t end = comma == std::string::npos ? files.size() : comma;
            names.push_back(files.substr(at, end - at));
            // Steps over the two characters of the separator; at the end of the text there is
            // none, and reaching the size ends the loop. In "pb_background.png, pb_filler.png" the
            // first name ends at 17 and the next begins at 19.
            at = end == files.size() ? end : end + 2;
            continue;
        }
        // From here on the name has variants. The table has to close each brace within its name,
        // and a name can have one pair of braces only, since what follows the first pair is taken
        // literally.
        const size_t close = files.find('}', open);
        const std::string stem = files.substr(at, open - at);
        // Searched from the closing brace onwards, so that it finds the end of this name.
        const size_t end = files.find(", ", close);
        // The part between the closing brace and the end of the name, such as ".png"; it goes
        // behind each variant.
        const std::string extension =
            files.substr(close + 1, (end == std::string::npos ? files.size() : end) - close - 1);
        const std::string variants = files.substr(open + 1, close - open - 1);
        size_t from = 0;
        // Ends from within and not by comparing "from" with the size, because an empty element
        // after the last comma counts too: Button_highlighted{,}.png gives Button_highlighted.png
        // twice, for the IDs 35 and 36.
        while (true)
        {
            const size_t next = variants.find(',', from);
            // The variants keep their written order, which decides their IDs:
            // combobox_arrow{,_p,_h,_g,_h}.png gives the plain name for 21, then _p, _h, _g and
            // again _h for 22 to 25. Sorting them or dropping the second _h would give IDs the
            // wrong picture.
            names.push_back(stem + variants.substr(from, next == std::string::npos ? std::string::npos : next - from) +
                            extension);
            if (next == std::string::npos)
                break;
            // After a trailing comma this equals the size of the variants, which substr accepts
            // and answers with an empty string.
            from = next + 1;
        }
        at = end == std::string::npos ? files.size() : end + 2;
    }
    return names;
}

// The arguments of one RegisterFont call. An ID stands for file, size and style together, so the
// same file appears in several rows; the rows 5 and 6 even agree in all three and still are two
// separate fonts to whoever uses the IDs.
struct BuiltInFont_t
{
    FontResource_t id;
    const char* pFile; // below "Fonts/Default/"; empty for the blank entry
    int iSize;
    int iStyle;
};

// The bold flag of the framework's font styles.
constexpr int BOLD_STYLE = 4;

// In registration order: the framework's two standard fonts first, then the
// editor's own; the last entry lies one beyond what the ID managers accept
// and names only the folder.
const BuiltInFont_t BUILT_IN_FONTS[] = {
    {-1, "OpenSans-Regular.ttf", 12, 0}, {-2, "DejaVuSans.ttf", 18, 0},
    {1, "OpenSans-Bold.ttf", 16, BOLD_STYLE}, {2, "OpenSans-Regular.ttf", 14, 0},
    {3, "OpenSans-Regular.ttf", 11, 0}, {4, "OpenSans-Regular.ttf", 12, 0},
    {5, "OpenSans-Bold.ttf", 12, BOLD_STYLE}, {6, "OpenSans-Bold.ttf", 12, BOLD_STYLE},
    {7, "", 10, 0},
};

// The templates of the custom-extension sources, general resources 1 to 12
// in this order (below "CustomTemplates/"): header and source of a command,
// a layouter, a behaviour, a control, a text type and the factory; 13 lies
// one beyond what the ID managers accept and is the Resources directory.
const char* const EXTENSION_TEMPLATES[] = {
    "TemplateCommand.h.tpl",   "TemplateCommand.cpp.tpl",   "TemplateLayouter.h.tpl", "TemplateLayouter.cpp.tpl",
    "TemplateBehaviour.h.tpl", "TemplateBehaviour.cpp.tpl", "TemplateControl.h.tpl",  "TemplateControl.cpp.tpl",
    "TemplateTextType.h.tpl",  "TemplateTextType.cpp.tpl",  "TemplateFactory.h.tpl",  "TemplateFactory.cpp.tpl",
};
// Has to stay one past the templates, whose IDs RegisterBuiltInResources counts up from 1: a
// thirteenth template would get 13 as well, and this entry, registered after it, would claim the
// same ID.
constexpr Qo_Int32 BLANK_GENERAL_RESOURCE = 13;

// The editor has no sounds: 1 and 2 are the Resources directory.
constexpr Qo_Int32 BLANK_SOUNDS[] = {1, 2};

// The colour selection's first ten colours (1 to 10), then the Material
// Design palette (11 to 200): ten shades (50, 100, 200 ... 900) of each hue
// in the palette's order red, pink, purple, deep purple, indigo, blue, light
// blue, cyan, teal, green, light green, lime, yellow, amber, orange, deep
// orange, brown, grey and blue grey; 201 lies one beyond what the ID
// managers accept and is transparent black. All but 201 are opaque.
const Qo_UInt32 EDITOR_COLORS[] = {
    0xFFFFFF, 0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x880000, 0x008800,
    0xFFEBEE, 0xFFCDD2, 0xEF9A9A, 0xE57373, 0xEF5350, 0xF44336, 0xE53935, 0xD32F2F, 0xC62828, 0xB71C1C,
    0xFCE4EC, 0xF8BBD0, 0xF48FB1, 0xF06292, 0xEC407A, 0xE91E63, 0xD81B60, 0xC2185B, 0xAD1457, 0x880E4F,
    0xF3E5F5, 0xE1BEE7, 0xCE93D8, 0xBA68C8, 0xAB47BC, 0x9C27B0, 0x8E24AA, 0x7B1FA2, 0x6A1B9A, 0x4A148C,
    0xEDE7F6, 0xD1C4E9, 0xB39DDB, 0x9575CD, 0x7E57C2, 0x673AB7, 0x5E35B1, 0x512DA8, 0x4527A0, 0x311B92,
    0xE8EAF6, 0xC5CAE9, 0x9FA8DA, 0x7986CB, 0x5C6BC0, 0x3F51B5, 0x3949AB, 0x303F9F, 0x283593, 0x1A237E,
    0xE3F2FD, 0xBBDEFB, 0x90CAF9, 0x64B5F6, 0x42A5F5, 0x2196F3, 0x1E88E5, 0x1976D2, 0x1565C0, 0x0D47A1,
    0xE1F5FE, 0xB3E5FC, 0x81D4FA, 0x4FC3F7, 0x29B6F6, 0x03A9F4, 0x039BE5, 0x0288D1, 0x0277BD, 0x01579B,
    0xE0F7FA, 0xB2EBF2, 0x80DEEA, 0x4DD0E1, 0x26C6DA, 0x00BCD4, 0x00ACC1, 0x0097A7, 0x00838F, 0x006064,
    0xE0F2F1, 0xB2DFDB, 0x80CBC4, 0x4DB6AC, 0x26A69A, 0x009688, 0x00897B, 0x00796B, 0x00695C, 0x004D40,
    0xE8F5E9, 0xC8E6C9, 0xA5D6A7, 0x81C784, 0x66BB6A, 0x4CAF50, 0x43A047, 0x388E3C, 0x2E7D32, 0x1B5E20,
    0xF1F8E9, 0xDCEDC8, 0xC5E1A5, 0xAED581, 0x9CCC65, 0x8BC34A, 0x7CB342, 0x689F38, 0x558B2F, 0x33691E,
    0xF9FBE7, 0xF0F4C3, 0xE6EE9C, 0xDCE775, 0xD4E157, 0xCDDC39, 0xC0CA33, 0xAFB42B, 0x9E9D24, 0x827717,
    0xFFFDE7, 0xFFF9C4, 0xFFF59D, 0xFFF176, 0xFFEE58, 0xFFEB3B, 0xFDD835, 0xFBC02D, 0xF9A825, 0xF57F17,
    0xFFF8E1, 0xFFECB3, 0xFFE082, 0xFFD54F, 0xFFCA28, 0xFFC107, 0xFFB300, 0xFFA000, 0xFF8F00, 0xFF6F00,
    0xFFF3E0, 0xFFE0B2, 0xFFCC80, 0xFFB74D, 0xFFA726, 0xFF9800, 0xFB8C00, 0xF57C00, 0xEF6C00, 0xE65100,
    0xFBE9E7, 0xFFCCBC, 0xFFAB91, 0xFF8A65, 0xFF7043, 0xFF5722, 0xF4511E, 0xE64A19, 0xD84315, 0xBF360C,
    0xEFEBE9, 0xD7CCC8, 0xBCAAA4, 0xA1887F, 0x8D6E63, 0x795548, 0x6D4C41, 0x5D4037, 0x4E342E, 0x3E2723,
    0xFAFAFA, 0xF5F5F5, 0xEEEEEE, 0xE0E0E0, 0xBDBDBD, 0x9E9E9E, 0x757575, 0x616161, 0x424242, 0x212121,
    0xECEFF1, 0xCFD8DC, 0xB0BEC5, 0x90A4AE, 0x78909C, 0x607D8B, 0x546E7A, 0x455A64, 0x37474F, 0x263238,
};
// The table above gives red, green and blue only; this fills the top byte when the colours are
// registered, so 0xF44336 becomes 0xFFF44336.
constexpr Qo_UInt32 OPAQUE = 0xFF000000u;
// One past the table: 10 first colours and 19 hues of 10 shades make 200. It has to move along
// when colours are added.
constexpr Qo_Int32 BLANK_COLOR = 201;

// The texts of the box that names the folder lacking standard files: its
// title, the message before and after the folder, and the button's label.
constexpr int MISSING_FILES_TITLE = 642;
constexpr int MISSING_FILES_MESSAGE_BEFORE = 643;
constexpr int MISSING_FILES_MESSAGE_AFTER = 644;
// The same text as MessageBoxCmd::OK_TEXT_ID.
constexpr int BUTTON_TEXT = 6;

CGUIResourceManager* Resources()
{
    return CGUIComponentRegistry::GetInstance()->GetResourceManager();
}

// Handed out as the base type, so that the code below does not depend on the Windows class.
CGUIFileSysWrap* FileSystem()
{
    return CGUIFileSysWrapWin::GetInstance();
}

// A box whose texts are read when it is shown: a box queued at start-up runs
// after the editor's language file is loaded, and one built then would
// carry empty texts.
class LateBoxCmd : public CGUICommand
{
public:
    using Texts_t = std::function<void(Qo_String& title, Qo_String& message)>;
    // Only stores the function; Do calls it when the command runs. What the function captures has
    // to be valid until then, which is why the callers below capture copies and no references.
    LateBoxCmd(Qo_Int32 iIconImageID, Texts_t texts)
        : CGUICommand(0, 0, true), m_iIconImageID(iIconImageID), m_Texts(std::move(texts))
    {
    }

    // Fetches the texts first, then passes them on as literals to a MessageBoxCmd and runs that
    // one directly instead of queueing it a second time. Where the editor has no main window, the
    // inner Do logs the title and the message.
    void Do() override
    {
        Qo_String title;
        Qo_String message;
        m_Texts(title, message);
        // A local object is enough, although the box stays open after this method returns: its
        // buttons share the answer and may outlive the command. The empty command means that the
        // button only closes the box.
        qev::MessageBoxCmd box(m_iIconImageID, title, message, qev::MessageBoxCmd::Text(BUTTON_TEXT),
                               NSmartPtr::SharedPtr<CGUICommand>());
        box.Do();
    }

private:
    Qo_Int32 m_iIconImageID;
    Texts_t m_Texts;
};

// Does not show anything itself: the shared pointer hands the command to the handler, and the box
// is built when the handler runs it. The registration that reports a missing file can thus go on
// with its remaining rows.
void QueueLateBox(Qo_Int32 iIconImageID, LateBoxCmd::Texts_t texts)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
        NSmartPtr::SharedPtr<CGUICommand>(new LateBoxCmd(iIconImageID, std::move(texts))));
}

// What differs between the rows of images and those of general resources.
struct StandardKind_t
{
    // Names the public operation in the log lines, so that a message points to the method
    // concerned and not to the shared helper.
    const char* pRowOperation;
    // The noun of the log lines and the error box.
    const char* pNoun;
    // The manager's method for this kind, taking the path, the ID and whether the entry is
    // permanent. A pointer to member needs exactly this signature, so both register methods have
    // to keep it.
    void (CGUIResourceManager::*pRegister)(const Qo_String&, Qo_Int32, bool);
};
const StandardKind_t IMAGE_KIND = {"TryToRegisterStandardImage", "image", &CGUIResourceManager::RegisterImage};
const StandardKind_t RESOURCE_KIND = {"TryToRegisterStandardResources", "resource",
                                      &CGUIResourceManager::RegisterGeneralResource};

// Not permanent: a pack switch replaces the file, and a requested one is
// reloaded from the new path at once.
void Register(const StandardKind_t& kind, const Qo_String& path, Qo_Int32 id)
{
    (Resources()->*kind.pRegister)(path, id, false);
}

// The Resources directory, the packs' folder and the name, normalised;
// false when the path cannot be normalised.
bool PackFolder(const Qo_String& folderName, Qo_String& folder, Qo_String& unnormalised)
{
    // Fills "unnormalised" before anything can fail, because the caller logs that path on failure;
    // "folder" is written only on success.
    CGUIFileSysWrap* pFileSystem = FileSystem();
    // With an empty name, as at start-up, this leads to the packs' folder itself, otherwise to the
    // pack's subfolder of that name.
    unnormalised = EditorPaths::GetResourcesDirectory() + MyGUIResources::CONTROLS_PACKS_FOLDER +
                   pFileSystem->GetPathSeparator() + folderName;
    Qo_String normalised;
    if (!pFileSystem->NormalizePath(unnormalised, normalised))
        return false;
    // The separator is added after normalising, since the callers append the bare file name to
    // this folder.
    folder = normalised + pFileSystem->GetPathSeparator();
    return true;
}

// The row operation shared by images and general resources.
void TryToRegister(const StandardKind_t& kind, const Qo_String& folder, const Qo_String& fileName, Qo_Int32 id,
                   bool& allFound)
{
    // An ID of 0 is skipped silently: nothing is looked up or logged, and allFound stays as it
    // was.
    if (id == 0)
        return;
    CGUIFileSysWrap* pFileSystem = FileSystem();
    // Checked before registering, so that an ID is not moved from a file it has to one that does
    // not exist. The folder has to end with a separator, as the name is simply appended.
    if (pFileSystem->IsFile(folder + fileName))
    {
        Register(kind, folder + fileName, id);
        return;
    }
    // The log lines read, for instance, "MyGUIResources::TryToRegisterStandardImage: Cannot load
    // image Gauge.png from folder" and then the folder. The beginning is kept in a variable
    // because the second folder may need the same line.
    const Qo_String operation = Qo_String("MyGUIResources::") + kind.pRowOperation + ": ";
    const Qo_String cannotLoad = operation + "Cannot load " + kind.pNoun + " " + fileName + " from folder ";
    CommonHelpers::LogError(cannotLoad + folder + ".\n");
    // Cleared as soon as the first folder lacks the file, even when the fallback below finds it,
    // because the summary box speaks about that folder. Nothing here sets it back to true, so one
    // missing file marks the whole list.
    allFound = false;

    // The fallback is the folder that holds the packs. Its files fill the holes of an incomplete
    // pack, so a pack need not bring a picture for every ID.
    const Qo_String base = EditorPaths::GetResourcesDirectory() + MyGUIResources::CONTROLS_PACKS_FOLDER;
    Qo_String normalised;
    if (!pFileSystem->NormalizePath(base, normalised))
    {
        CommonHelpers::LogError(operation + "Could not normalize path: " + base + ".\n");
        // No box is queued for this file, but allFound is already false, so the summary box of
        // RegisterStandardFiles still comes.
        return;
    }
    const Qo_String defaultFolder = normalised + pFileSystem->GetPathSeparator();
    if (pFileSystem->IsFile(defaultFolder + fileName))
    {
        // Found in the fallback: the log has the line about the pack's folder, but the file gets
        // no error box of its own.
        Register(kind, defaultFolder + fileName, id);
        return;
    }
    CommonHelpers::LogError(cannotLoad + defaultFolder + ".\n");
    // The ID keeps the file it had.
    const Qo_String noun(kind.pNoun);
    // Captures copies, since the function runs after this call has returned and its variables are
    // gone. These sentences are fixed English and do not come from the language file, unlike those
    // of the summary box.
    const auto texts = [noun, fileName, defaultFolder](Qo_String& title, Qo_String& message) {
        title = "Cannot load " + noun + " ";
        message = "The " + noun + " " + fileName + "\ncannot be loaded from folder " + defaultFolder + ".\n";
    };
    // One error box for each file that both folders lack. They are queued while the rows are being
    // worked through, hence before the summary box.
    QueueLateBox(qev::MessageBoxCmd::ERROR_ICON, texts);
}

// The list operation: every row from the pack's folder, then the summary
// box when any file was missing there.
void RegisterStandardFiles(const char* pOperation, std::span<const MyGUIResources::StandardFile_t> rows,
                           const Qo_String& folderName,
                           void (*pRow)(const Qo_String&, const Qo_String&, Qo_Int32, bool&))
{
    Qo_String folder;
    Qo_String unnormalised;
    if (!PackFolder(folderName, folder, unnormalised))
    {
        // Without a usable folder no row is tried: all IDs keep the files they had, and the log
        // line is the only sign, as neither an error box nor the summary box is queued.
        CommonHelpers::LogError(Qo_String("MyGUIResources::") + pOperation + ": Could not normalize path: " +
                                unnormalised + ".\n");
        return;
    }
    // Shared by all rows; it has to start as true because the row operation can only clear it.
    bool allFound = true;
    // A missing file does not end the loop, so the other rows still get their files. pRow is one
    // of the two public row operations and thereby chooses between images and general resources;
    // both need the same parameter types to fit this pointer.
    for (const MyGUIResources::StandardFile_t& row : rows)
        pRow(folder, Qo_String(row.pFile), row.id, allFound);
    // One warning for the whole list, however many files are missing. The folder is copied into
    // the function, as this call has ended when the box is shown.
    if (!allFound)
        QueueLateBox(qev::MessageBoxCmd::WARNING_ICON, [folder](Qo_String& title, Qo_String& message) {
            title = qev::MessageBoxCmd::Text(MISSING_FILES_TITLE);
            // The folder stands on a line of its own between two texts, which keeps the path out
            // of the translated sentences.
            message = qev::MessageBoxCmd::Text(MISSING_FILES_MESSAGE_BEFORE) + "\n" + folder + "\n" +
                      qev::MessageBoxCmd::Text(MISSING_FILES_MESSAGE_AFTER);
        });
}

// Sets the standard properties first, then the editor's own from 1 upwards. The C++ type of the
// argument chooses how the CGUIValue is built, and the type passed beside it says what the
// property is; each case below keeps the two in step.
void SetGlobalProperties()
{
    CGUIProperties* pProperties = CGUIComponentRegistry::GetInstance()->GetProperties();
    for (const MyGUIResources::StandardProperty_t& property : STANDARD_PROPERTIES)
    {
        const auto eType = static_cast<CGUIValue::ValueType_t>(property.iValueType);
        switch (property.iValueType)
        {
        // Cast to unsigned because colours with a top byte of 80 or more lie above the largest
        // int, 2147483647; 0xFF444444 would not fit, and converting such a double to int is
        // undefined.
        case HEX:
            pProperties->SetGlobalProperty(property.id, CGUIValue(static_cast<unsigned>(property.dValue)), eType);
            break;
        // The one type that takes the stored double as it is, so that fractions survive.
        case FLOAT:
            pProperties->SetGlobalProperty(property.id, CGUIValue(property.dValue), eType);
            break;
        // The comparison makes a real bool of the number: the 1 of GUI_PROP_USE_STANDARD_IMAGES
        // becomes true.
        case BOOL:
            pProperties->SetGlobalProperty(property.id, CGUIValue(property.dValue != 0.0), eType);
            break;
        // Integers end up here, negative ones such as the default font's -1 included. So would a
        // type without a case of its own, its value cut to a whole number; a new type in the table
        // therefore needs a case here.
        default:
            pProperties->SetGlobalProperty(property.id, CGUIValue(static_cast<int>(property.dValue)), eType);
            break;
        }
    }
    // The place in the table decides the ID, from 1 for the first colour to 57 for the last. A
    // colour inserted in the middle would move all later ones to the next ID, so new ones belong
    // at the end.
    int iID = 1;
    for (const Qo_UInt32 uiColor : EDITOR_PROPERTY_COLORS)
        pProperties->SetGlobalProperty(iID++, CGUIValue(uiColor), CGUIValue::HEX);
    pProperties->SetGlobalProperty(FIRST_BLANK_PROPERTY, CGUIValue(0), CGUIValue::INT);
}
} // namespace

// Gives a view of the table itself and no copy; it stays valid for the whole run, since the table
// has static storage. The same holds for the two methods below.
std::span<const MyGUIResources::StandardFile_t> MyGUIResources::GetStandardControlImages()
{
    return STANDARD_CONTROL_IMAGES;
}

std::span<const MyGUIResources::StandardFile_t> MyGUIResources::GetStandardKeyboardLayouts()
{
    return STANDARD_KEYBOARD_LAYOUTS;
}

// The values come as stored, as doubles beside their type, so whoever reads a row has to convert
// by iValueType in the way SetGlobalProperties does.
std::span<const MyGUIResources::StandardProperty_t> MyGUIResources::GetStandardProperties()
{
    return STANDARD_PROPERTIES;
}

// Expands the rows into one entry per ID, in table order, with paths relative to the Resources
// directory's Images/Default/. The list is built anew at each call, so it costs the whole
// expansion every time.
std::vector<MyGUIResources::BuiltInImage_t> MyGUIResources::GetBuiltInImages()
{
    std::vector<BuiltInImage_t> images;
    for (const BuiltInImageRow_t& row : BUILT_IN_IMAGE_ROWS)
    {
        // Starts over at each row's own first ID and goes up by one per name, repeated names
        // included. The slider row gives 41 to slider_background.png and 42, 43 and 44 to the
        // three handles.
        ImageResource_t id = row.firstID;
        for (const std::string& name : ExpandImageRow(row.pFiles))
            images.push_back({id++, row.pFolder + name});
    }
    return images;
}

// Registers one image, from the given folder or else from the packs' folder. For a series of calls
// the caller sets allFound to true once beforehand and looks at it at the end.
void MyGUIResources::TryToRegisterStandardImage(const Qo_String& folder, const Qo_String& fileName,
                                                ImageResource_t id, bool& allFound)
{
    TryToRegister(IMAGE_KIND, folder, fileName, id, allFound);
}

// The same for one general resource; only the log name, the noun and the register method differ.
// The order and types of the parameters have to match those of the image version, as
// RegisterStandardFiles takes either through one pointer type.
void MyGUIResources::TryToRegisterStandardResources(const Qo_String& folder, const Qo_String& fileName, int id,
                                                    bool& allFound)
{
    TryToRegister(RESOURCE_KIND, folder, fileName, id, allFound);
}

// Changes the pack by registering every standard image anew. An image that the new pack lacks is
// taken from the packs' folder, so it does not keep the previous pack's look as long as that
// folder has the file.
void MyGUIResources::RegisterControlsPackImages(const Qo_String& packFolderName)
{
    RegisterStandardFiles("RegisterControlsPackImages", STANDARD_CONTROL_IMAGES, packFolderName,
                          TryToRegisterStandardImage);
}

// Goes the same way for the four keyboard layouts. It has its own allFound, so a folder that lacks
// both images and layouts leads to one summary box from each of the two methods.
void MyGUIResources::RegisterStandardResources(const Qo_String& folderName)
{
    RegisterStandardFiles("RegisterStandardResources", STANDARD_KEYBOARD_LAYOUTS, folderName,
                          TryToRegisterStandardResources);
}

// Needs the component registry to have its resource manager and properties already, and the
// command handler too, since a missing file queues a box. The pointers are used without a check.
void MyGUIResources::RegisterBuiltInResources()
{
    // The empty name registers the files of the packs' folder itself. A later call with a pack's
    // name replaces them under the same IDs.
    RegisterControlsPackImages(Qo_String());
    RegisterStandardResources(Qo_String());
    // Comes after the images because it sets GUI_PROP_USE_STANDARD_IMAGES: controls built from
    // then on ask for the standard images, whose IDs should have their files by that time.
    SetGlobalProperties();

    CGUIResourceManager* pResources = Resources();
    // The subfolders are appended without a separator in between, so this directory has to end
    // with one.
    const Qo_String& resources = EditorPaths::GetResourcesDirectory();
    const Qo_String imageFolder = resources + "Images/Default/";
    // The last argument makes the entries permanent, in contrast to the pack's files, which
    // Register enters with false so that they can be exchanged.
    for (const BuiltInImage_t& image : GetBuiltInImages())
        pResources->RegisterImage(imageFolder + image.path.c_str(), image.id, true);
    pResources->RegisterImage(imageFolder, BLANK_IMAGE, true);

    const Qo_String fontFolder = resources + "Fonts/Default/";
    // The table's order is kept, so the standard fonts -1 and -2 come before the editor's own. The
    // default font property set above refers to the first of them by its ID.
    for (const BuiltInFont_t& font : BUILT_IN_FONTS)
        pResources->RegisterFont(fontFolder + font.pFile, font.id, font.iSize, font.iStyle, true);

    const Qo_String templateFolder = resources + "CustomTemplates/";
    // Counted along with the table, so a template's place is its ID: TemplateFactory.cpp.tpl is
    // the twelfth and gets 12. New templates belong at the end, or the existing IDs move.
    Qo_Int32 templateID = 1;
    for (const char* pTemplate : EXTENSION_TEMPLATES)
        pResources->RegisterGeneralResource(templateFolder + pTemplate, templateID++, true);
    pResources->RegisterGeneralResource(resources, BLANK_GENERAL_RESOURCE, true);

    for (const Qo_Int32 sound : BLANK_SOUNDS)
        pResources->RegisterSound(resources, sound, true);

    // The ID of a palette colour can be worked out: with hue h and shade s both counted from 0 it
    // is 11 + 10 * h + s. Blue is hue 5 and its shade 500 is number 5, which gives 66, the entry
    // 0x2196F3.
    Qo_Int32 colorID = 1;
    // A colour inserted in the table would shift the IDs of all later ones and break this
    // calculation.
    for (const Qo_UInt32 uiColor : EDITOR_COLORS)
        pResources->SetColorValue(OPAQUE | uiColor, colorID++);
    // Set without OPAQUE, so that its top byte stays 0 and the colour transparent.
    pResources->SetColorValue(0x00000000u, BLANK_COLOR);
}

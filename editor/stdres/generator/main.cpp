// Draws the editor's images and the standard controls' skins and writes the
// standard keyboard layouts into the editor's Resources folder:
//
//   qev_stdres <Resources folder> <icon theme folder>
//
// The icons are the icon theme's symbolic ones, recoloured for the editor's
// dark skin, or pictograms of our own where the theme has none; the skins
// are drawn here. Files of the editor's image table that the generator has
// no drawing for must already be there (they were drawn once by hand); it
// fails when one is missing.

#include "Glyphs.h"
#include "KeyboardLayouts.h"
#include "MyGUIResources.h"
#include "Painter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace
{
using namespace stdres;

// --- states ------------------------------------------------------------------------------

// The looks that the file-name suffixes name.
enum State_t
{
    // Also the state of a file name that ends in none of the suffixes.
    NORMAL,
    GRAYED,
    HIGHLIGHTED,
    PRESSED,
    FOCUSED,
    // This is the state; the colour of the same name is skin::SELECTED and needs its qualifier.
    SELECTED,
    SELECTED_HIGHLIGHTED,
    SELECTED_PRESSED,
    ACTIVE
};

struct Suffix_t
{
    const char* pSuffix;
    State_t state;
};
// Longest first, so that "_sh" is not read as "_h".
const Suffix_t SUFFIXES[] = {{"_sh", SELECTED_HIGHLIGHTED},
                             {"_sp", SELECTED_PRESSED},
                             {"_g", GRAYED},
                             {"_h", HIGHLIGHTED},
                             {"_p", PRESSED},
                             {"_f", FOCUSED},
                             {"_s", SELECTED},
                             {"_a", ACTIVE}};

// Splits "name_h.png" into "name" and its state.
void SplitName(const std::string& file, std::string& stem, State_t& state)
{
    // Cuts four characters without looking at them, so the name has to end in an extension such as
    // ".png".
    stem = file.substr(0, file.size() - 4);
    state = NORMAL;
    for (const Suffix_t& suffix : SUFFIXES)
    {
        const std::string text = suffix.pSuffix;
        // The stem must be longer than the suffix, so a name does not shrink to nothing. One
        // suffix at most is removed: "copy_sh" becomes "copy" with SELECTED_HIGHLIGHTED, while
        // "zoom_in" stays whole. A picture's own name must therefore not end in one of the
        // suffixes.
        if (stem.size() > text.size() && stem.compare(stem.size() - text.size(), text.size(), text) == 0)
        {
            stem.resize(stem.size() - text.size());
            state = suffix.state;
            return;
        }
    }
}

// --- icons -------------------------------------------------------------------------------

// An icon's picture: the theme's icon of the name, or our pictogram.
struct Picture_t
{
    // Used when glyph is null.
    std::string themeIcon;
    GlyphDraw_t glyph = nullptr;
};

// Borrowed from main, where the theme is a local object. It has to be set before any drawing
// starts, because the users below dereference it without a test.
IconTheme* g_pTheme = nullptr;

// A pictogram takes precedence over a theme icon. When the theme cannot draw its icon, a message
// goes to stderr and the image keeps just what was drawn before.
void DrawPicture(cairo_t* pCr, const Picture_t& picture, double dX, double dY, double dSize, const Colour_t& colour)
{
    if (picture.glyph != nullptr)
        DrawGlyph(pCr, picture.glyph, dX, dY, dSize, colour);
    else if (!g_pTheme->Draw(pCr, picture.themeIcon, dX, dY, dSize, colour))
        std::fprintf(stderr, "qev_stdres: the icon theme has no icon %s\n", picture.themeIcon.c_str());
}

// Keeps the name alone; the theme is not asked until the picture is drawn, so the table can be
// built without a theme.
Picture_t Theme(const char* pName)
{
    return {pName, nullptr};
}

// Resolves the name at once, while the table is being built, so an unknown pictogram is reported
// even if no image uses it.
Picture_t Own(const char* pName)
{
    GlyphDraw_t glyph = FindGlyph(pName);
    if (glyph == nullptr)
        std::fprintf(stderr, "qev_stdres: no pictogram %s\n", pName);
    return {std::string(), glyph};
}

// The pictures by file stem; a folder's own entry ("folder/stem") comes
// first.
const std::map<std::string, Picture_t>& Pictures()
{
    // Built on the first call and constant afterwards, so references and pointers into it stay
    // valid until the program ends. A key may appear once; several keys may share a picture, as
    // toggle_snap_guidelines and snap_guidelines do.
    static const std::map<std::string, Picture_t> pictures = {
        // File menu and tool bar.
        {"new_dialog", Theme("window-new")},
        {"new_project", Theme("document-new")},
        {"open_project", Theme("document-open")},
        {"recent_projects", Theme("document-open-recent")},
        {"save_project", Theme("document-save")},
        {"settings", Theme("emblem-system")},
        {"run_simulation", Theme("media-playback-start")},
        {"run", Theme("media-playback-start")},
        {"quit", Theme("application-exit")},
        // Edit.
        {"copy", Theme("edit-copy")},
        {"cut", Theme("edit-cut")},
        {"delete", Theme("edit-delete")},
        {"find", Theme("edit-find")},
        {"paste", Theme("edit-paste")},
        {"redo", Theme("edit-redo")},
        {"select_all", Theme("edit-select-all")},
        {"undo", Theme("edit-undo")},
        // View.
        {"toggle_guidelines", Own("guidelines")},
        {"toggle_grid", Own("grid")},
        {"toggle_snap_guidelines", Own("snap_guidelines")},
        {"snap_guidelines", Own("snap_guidelines")},
        {"toggle_coordinates", Own("coordinates")},
        // Layout.
        {"submenu_arrange", Own("arrange")},
        {"submenu_align", Own("align_left")},
        {"object_resize_original", Theme("zoom-original")},
        {"resize_original", Theme("zoom-original")},
        {"object_unify_size", Own("unify_size")},
        {"resize_unify", Own("unify_size")},
        {"object_group", Own("group")},
        {"object_ungroup", Own("ungroup")},
        {"flip_hor", Theme("object-flip-horizontal")},
        {"flip_ver", Theme("object-flip-vertical")},
        {"rotate_right", Theme("object-rotate-right")},
        {"rotate_left", Theme("object-rotate-left")},
        {"object_raise", Own("raise")},
        {"object_lower", Own("lower")},
        {"object_foreground", Own("foreground")},
        {"object_background", Own("background")},
        {"object_align_left", Own("align_left")},
        {"object_align_right", Own("align_right")},
        {"object_align_top", Own("align_top")},
        {"object_align_bottom", Own("align_bottom")},
        {"object_center_horizontally", Own("centre_vertical_axis")},
        {"object_align_horizontal", Own("centre_vertical_axis")},
        {"object_center_vertically", Own("centre_horizontal_axis")},
        {"object_align_vertical", Own("centre_horizontal_axis")},
        {"object_distribute_horizontally", Own("distribute_horizontally")},
        {"object_distribute_horizontal", Own("distribute_horizontally")},
        {"object_distribute_vertically", Own("distribute_vertically")},
        {"object_distribute_vertical", Own("distribute_vertically")},
        // Resources.
        {"submenu_manage", Theme("folder")},
        {"manage_images", Theme("image-x-generic")},
        {"manage_texts", Theme("format-text-plaintext")},
        {"manage_fonts", Theme("font-x-generic")},
        {"manage_sounds", Theme("audio-x-generic")},
        {"manage_general", Theme("package-x-generic")},
        {"manage_datapool", Own("datapool")},
        {"export", Own("export")},
        {"keyboard_editor", Theme("input-keyboard")},
        {"import", Own("import")},
        {"find_unused", Theme("edit-find-replace")},
        // Custom extensions, windows, help.
        {"custom_extension", Theme("application-x-addon")},
        {"custom_factory", Theme("applications-engineering")},
        {"attributes", Own("attributes")},
        {"error_console", Theme("utilities-terminal")},
        {"controls", Own("controls")},
        {"dialogs", Own("dialogs")},
        {"object_hierarchy", Own("tree")},
        {"workspace", Own("workspace")},
        {"animation", Own("animation")},
        {"auto_arrange", Own("auto_arrange")},
        {"about", Theme("help-about")},
        // Object hierarchy.
        {"eye", Theme("view-reveal")},
        {"command", Theme("system-run")},
        {"behaviour", Theme("emblem-synchronizing")},
        {"layouter", Own("auto_arrange")},
        {"object_up", Theme("go-up")},
        {"object_down", Theme("go-down")},
        {"focus_out", Theme("zoom-out")},
        {"focus_in", Theme("zoom-in")},
        {"collapse", Theme("list-remove")},
        {"expand", Theme("list-add")},
        {"show_side", Theme("sidebar-show")},
        {"hide_side", Theme("sidebar-show-right")},
        // Dialog list.
        {"add_dialog", Theme("list-add")},
        {"delete_dialog", Theme("list-remove")},
        {"resize_dialog", Theme("view-fullscreen")},
        {"start_dialog", Theme("go-home")},
        {"toggle_thumbs", Theme("view-grid")},
        {"toggle_names", Theme("view-list")},
        // File dialog.
        {"icon_back", Theme("go-previous")},
        {"icon_up", Theme("go-up")},
        {"icon_delete", Theme("edit-delete")},
        {"icon_create", Theme("folder-new")},
        {"icon_desktop", Theme("user-desktop")},
        {"icon_myprojects", Theme("folder-documents")},
        {"icon_mycomputer", Theme("computer")},
        {"icon_file", Theme("text-x-generic")},
        {"icon_directory", Theme("folder")},
        {"icon_drive", Theme("drive-harddisk")},
        // Animation window.
        {"TimeBarGrabArea", Own("grab_area")},
        {"ConnectButton", Own("link")},
        {"DisconnectButton", Own("unlink")},
        {"DropDownButton", Theme("pan-down")},
        {"DropUpButton", Theme("pan-up")},
        {"ApplyStart", Own("apply_start")},
        {"ApplyTarget", Own("apply_target")},
        {"TimeBarStartArea", Own("start_area")},
        {"TimelineDragCursor", Own("drag_cursor")},
        {"TimelineLeftCursor", Own("left_cursor")},
        {"TimelineRightCursor", Own("right_cursor")},
        {"TimelineRecordCursor", Own("cursor")},
        {"TimelinePlayCursor", Own("cursor")},
        {"PlayButton", Theme("media-playback-start")},
        {"SnappingButton", Own("magnet")},
        {"PauseButton", Theme("media-playback-pause")},
        {"RecordButton", Theme("media-record")},
        {"StopButton", Theme("media-playback-stop")},
        {"JumpToStart", Theme("media-skip-backward")},
        {"zoom_in", Theme("zoom-in")},
        {"zoom_out", Theme("zoom-out")},
        {"CopyButton", Theme("edit-copy")},
        {"RepeatButton", Theme("media-playlist-repeat")},
        {"clear_button", Theme("edit-clear-all")},
        // The controls window: one pictogram per control class.
        {"Icons/Controls/animated_image", Own("animated_image")},
        {"Icons/Controls/blend_button", Own("blend_button")},
        {"Icons/Controls/button", Own("button")},
        {"Icons/Controls/carousel", Own("carousel")},
        {"Icons/Controls/calendar", Own("calendar")},
        {"Icons/Controls/center_focus_container", Own("centre_focus")},
        {"Icons/Controls/chart", Own("chart")},
        {"Icons/Controls/checkbox", Own("checkbox")},
        {"Icons/Controls/circular_slider", Own("circular_slider")},
        {"Icons/Controls/clock", Own("clock")},
        {"Icons/Controls/combobox", Own("combobox")},
        {"Icons/Controls/composite_object", Own("composite")},
        {"Icons/Controls/custom_extension", Own("custom_extension")},
        {"Icons/Controls/fragment_container", Own("fragment")},
        {"Icons/Controls/gauge", Own("gauge")},
        {"Icons/Controls/geometry_object", Own("geometry")},
        {"Icons/Controls/graph", Own("graph")},
        {"Icons/Controls/group_container", Own("group_container")},
        {"Icons/Controls/horizontal_scrollbar", Own("horizontal_scrollbar")},
        {"Icons/Controls/horizontal_slider", Own("horizontal_slider")},
        {"Icons/Controls/icon_button", Own("icon_button")},
        {"Icons/Controls/image", Own("image")},
        {"Icons/Controls/imagestack", Own("imagestack")},
        {"Icons/Controls/input_field", Own("input_field")},
        {"Icons/Controls/keyboard", Own("keyboard")},
        {"Icons/Controls/knob", Own("knob")},
        {"Icons/Controls/layer_container", Own("layer_container")},
        {"Icons/Controls/listbox", Own("listbox")},
        {"Icons/Controls/listitem", Own("listitem")},
        {"Icons/Controls/page_container", Own("page_container")},
        {"Icons/Controls/plot", Own("plot")},
        {"Icons/Controls/primitive_button", Own("primitive_button")},
        {"Icons/Controls/progressbar", Own("progressbar")},
        {"Icons/Controls/radial_progressbar", Own("radial_progressbar")},
        {"Icons/Controls/radial_slider", Own("radial_slider")},
        {"Icons/Controls/radio_button", Own("radio_button")},
        {"Icons/Controls/radio_button_group", Own("radio_button_group")},
        {"Icons/Controls/range_slider", Own("range_slider")},
        {"Icons/Controls/reposition_composite", Own("reposition")},
        {"Icons/Controls/scrolling_textfield", Own("scrolling_textfield")},
        {"Icons/Controls/scrollview", Own("scrollview")},
        {"Icons/Controls/segmentbar", Own("segmentbar")},
        {"Icons/Controls/shape", Own("shape")},
        {"Icons/Controls/split_container", Own("split_container")},
        {"Icons/Controls/tab_container", Own("tab_container")},
        {"Icons/Controls/tab_item", Own("tab_item")},
        {"Icons/Controls/textfield", Own("textfield")},
        {"Icons/Controls/touch_scrollview", Own("touch_scrollview")},
        {"Icons/Controls/vertical_scrollbar", Own("vertical_scrollbar")},
        {"Icons/Controls/vertical_slider", Own("vertical_slider")},
        {"Icons/Controls/wheel", Own("wheel")},
        {"Icons/Controls/wheel_container", Own("wheel_container")},
        // Markers.
        {"Common/Lock", Theme("changes-prevent")},
        {"Common/UsedResource", Theme("object-select")},
    };
    return pictures;
}

// Tries "folder/stem" before the bare stem, because one stem can mean different pictures:
// custom_extension is a theme icon in general but a pictogram in Icons/Controls. A stem such as
// "copy" has no folder entry and is found by the second search. Returns null when both fail; the
// caller must not delete the result.
const Picture_t* FindPicture(const std::string& folder, const std::string& stem)
{
    const auto& pictures = Pictures();
    auto found = pictures.find(folder + "/" + stem);
    if (found == pictures.end())
        found = pictures.find(stem);
    return found != pictures.end() ? &found->second : nullptr;
}

// How an icon of a folder looks: its size, its picture's size, and whether
// its states have a background of their own (buttons) or only a colour
// (entries whose row shows the state).
struct IconLook_t
{
    // Edge length of the square image in pixels.
    int iSize;
    // Edge length of the picture inside the image. DrawIcon centres it, so a picture of 22 in an
    // image of 36 has a margin of 7 on each side.
    double dPicture;
    bool bButton;
};

// The icon's colour in an entry whose row shows its state.
Colour_t EntryColour(State_t state)
{
    // The nine states share five colours; the default branch is reached by NORMAL alone. A new
    // state would also end there until it gets a case.
    switch (state)
    {
    case GRAYED:
        return skin::ICON_DIM;
    case HIGHLIGHTED:
    case FOCUSED:
    case SELECTED_PRESSED:
        return skin::ICON_BRIGHT;
    case PRESSED:
    case SELECTED_HIGHLIGHTED:
        return skin::ACCENT_LIGHT;
    case SELECTED:
    case ACTIVE:
        return skin::ACCENT;
    default:
        return skin::ICON;
    }
}

// A button's background and its icon's colour.
void DrawButtonFace(cairo_t* pCr, int iSize, State_t state, Colour_t& icon)
{
    // Grows with the image: 4 for a button of 28 pixels, about 5.1 for one of 36. The faces below
    // start one pixel in, so a transparent rim remains around them.
    const double dRadius = iSize / 7.0;
    // Each branch sets the icon colour, the default included, so the caller's value is replaced in
    // any case.
    switch (state)
    {
    // Draws no face: a grayed button, like a normal one, is just its icon on a transparent
    // background.
    case GRAYED:
        icon = skin::ICON_DIM;
        break;
    case HIGHLIGHTED:
    case FOCUSED:
        FillRoundedRect(pCr, 1, 1, iSize - 2, iSize - 2, dRadius, skin::HOVER);
        icon = skin::ICON_BRIGHT;
        break;
    case PRESSED:
    case SELECTED_PRESSED:
        FillRoundedRect(pCr, 1, 1, iSize - 2, iSize - 2, dRadius, skin::ACCENT);
        icon = skin::ICON_BRIGHT;
        break;
    case SELECTED:
        FillRoundedRect(pCr, 1, 1, iSize - 2, iSize - 2, dRadius, skin::SELECTED);
        // Follows the fill because the line lies inside the same rectangle and would otherwise be
        // covered by it.
        StrokeRoundedRect(pCr, 1, 1, iSize - 2, iSize - 2, dRadius, 1.0, skin::ACCENT);
        icon = skin::ACCENT_LIGHT;
        break;
    case SELECTED_HIGHLIGHTED:
        FillRoundedRect(pCr, 1, 1, iSize - 2, iSize - 2, dRadius, skin::SELECTED);
        StrokeRoundedRect(pCr, 1, 1, iSize - 2, iSize - 2, dRadius, 1.0, skin::ACCENT_LIGHT);
        icon = skin::ICON_BRIGHT;
        break;
    // The face is a dark red, so that the icon in the brighter skin::RED still stands out.
    case ACTIVE:
        FillRoundedRect(pCr, 1, 1, iSize - 2, iSize - 2, dRadius, Argb(0xFF6B2A27u));
        icon = skin::RED;
        break;
    default:
        icon = skin::ICON;
        break;
    }
}

// Pictures that keep a colour of their own in every state but grayed out.
bool KeepsOwnColour(const std::string& stem, Colour_t& colour)
{
    // Compares the stem without folder and state suffix. The colour is written only when the
    // result is true, so the caller must test the result before using it.
    if (stem == "RecordButton" || stem == "TimelineRecordCursor")
        colour = skin::RED;
    else if (stem == "TimelinePlayCursor")
        colour = skin::ACCENT;
    else if (stem == "UsedResource")
        colour = skin::GREEN;
    else if (stem == "x_shield")
        colour = skin::RED;
    else
        return false;
    return true;
}

// Works from back to front: the button's face, then the choice of colour, then the picture on top.
// The canvas has to be look.iSize wide and high, since the face and the margins are computed from
// that value and not from the canvas.
bool DrawIcon(Canvas& canvas, const Picture_t& picture, const IconLook_t& look, const std::string& stem, State_t state)
{
    cairo_t* pCr = canvas.Cr();
    // For a button this is a starting value that DrawButtonFace replaces; for an entry it is
    // already the state's colour.
    Colour_t colour = look.bButton ? skin::ICON : EntryColour(state);
    if (look.bButton)
        DrawButtonFace(pCr, look.iSize, state, colour);
    Colour_t own{};
    // Must come after DrawButtonFace, which would otherwise overwrite the picture's own colour.
    // PRESSED is excluded along with GRAYED: a pressed button has an accent face, on which the
    // accent-coloured TimelinePlayCursor could not be seen.
    if (state != GRAYED && state != PRESSED && KeepsOwnColour(stem, own))
        colour = own;
    // Centres the picture: 28 and 18 give a margin of 5, while 16 and 16 give 0 and fill the
    // image.
    const double dOffset = (look.iSize - look.dPicture) / 2.0;
    DrawPicture(pCr, picture, dOffset, dOffset, look.dPicture, colour);
    return true;
}

// The look of the icons of a folder; false for a folder of skins.
bool IconLookOf(const std::string& folder, const std::string& stem, IconLook_t& look)
{
    // Finding the text at position 0 makes this a prefix test, so the folders below Icons/Menu
    // match but "Icons/Menu" itself does not. The other branches compare the whole folder name.
    // When nothing matches, look is left untouched.
    if (folder.rfind("Icons/Menu/", 0) == 0)
        look = {32, 24.0, false};
    else if (folder == "Icons/Toolbar")
        look = {36, 22.0, true};
    else if (folder == "Icons/DialogList")
        look = {28, 18.0, true};
    else if (folder == "Icons/ObjectHierarchy")
    {
        // The columns' header pictures and the delete icon are plain.
        static const std::set<std::string> plain = {"eye", "command", "behaviour", "layouter", "delete"};
        // The plain ones are 16 pixels without a margin; the others become buttons of 28 pixels. A
        // new header picture must be added to the set, or it gets a button's face and size.
        look = plain.count(stem) != 0 ? IconLook_t{16, 16.0, false} : IconLook_t{28, 18.0, true};
    }
    else if (folder == "FileDlg")
    {
        // Three sizes share this folder: tools are buttons of 28 pixels, places are large pictures
        // of 48, and a stem in neither set gets the 16 pixels of a list entry.
        static const std::set<std::string> tools = {"icon_back", "icon_up", "icon_delete", "icon_create"};
        static const std::set<std::string> places = {"icon_desktop", "icon_myprojects", "icon_mycomputer"};
        if (tools.count(stem) != 0)
            look = {28, 18.0, true};
        else if (places.count(stem) != 0)
            look = {48, 40.0, false};
        else
            look = {16, 16.0, false};
    }
    else if (folder == "Icons/Controls")
        look = {48, 36.0, false};
    else if (folder == "Icons/Animation" || folder == "Icons/Console")
        look = {24, 16.0, true};
    else if (folder == "Common" && (stem == "Lock" || stem == "UsedResource"))
        look = {16, 16.0, false};
    else
        return false;
    return true;
}

// --- skins of the editor's own controls ----------------------------------------------------

using Drawing_t = std::function<void(cairo_t*)>;

// An image that is drawn in code. The drawing works in pixels from the top left corner, so the
// numbers inside it have to agree with the width and height given next to it.
struct Skin_t
{
    int iWidth;
    int iHeight;
    // Called from Write, after the function that built the table has returned. Whatever a drawing
    // needs from its surroundings must therefore be captured by value.
    Drawing_t draw;
};

// Draws an open angle in the middle of the square of dSize at dX, dY. The angle is in degrees and
// turns clockwise, because y grows downwards: 90 points down, 180 left and -90 up. For a square of
// 16 the arms run from (-2, -4) through (2, 0) to (-2, 4), measured from the centre.
void Chevron(cairo_t* pCr, double dX, double dY, double dSize, double dAngle, double dWidth, const Colour_t& colour)
{
    // Points right unturned.
    cairo_save(pCr);
    // The origin goes to the square's centre before the rotation, so the angle turns in place. The
    // other order would swing it around the corner of the image.
    cairo_translate(pCr, dX + dSize / 2.0, dY + dSize / 2.0);
    cairo_rotate(pCr, dAngle * M_PI / 180.0);
    const double d = dSize / 4.0;
    cairo_move_to(pCr, -d / 2.0, -d);
    cairo_line_to(pCr, d / 2.0, 0.0);
    cairo_line_to(pCr, -d / 2.0, d);
    SetColour(pCr, colour);
    cairo_set_line_width(pCr, dWidth);
    cairo_set_line_cap(pCr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pCr, CAIRO_LINE_JOIN_ROUND);
    // Has to happen before the restore, which brings back the caller's colour, line width, cap and
    // join along with the transformation.
    cairo_stroke(pCr);
    cairo_restore(pCr);
}

// The points are fractions of the size, so the tick grows with its box: for 16 it runs from about
// (4, 8.3) through (6.9, 11.2) to (12.2, 5.1). It does not save the context, so round caps and
// joins stay set for whatever is drawn afterwards.
void Tick(cairo_t* pCr, double dSize, double dWidth, const Colour_t& colour)
{
    cairo_move_to(pCr, dSize * 0.25, dSize * 0.52);
    cairo_line_to(pCr, dSize * 0.43, dSize * 0.70);
    cairo_line_to(pCr, dSize * 0.76, dSize * 0.32);
    SetColour(pCr, colour);
    cairo_set_line_width(pCr, dWidth);
    cairo_set_line_cap(pCr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pCr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(pCr);
}

// The fill, edge and mark colours of a check box or radio button in one
// state, checked or not.
struct ToggleColours_t
{
    // These defaults are the unchecked control in its normal state; ToggleColours changes what
    // differs from it.
    Colour_t fill = skin::DARKER;
    Colour_t edge = skin::EDGE;
    Colour_t mark = skin::ICON_BRIGHT;
};

// Sets the checked colours first and lets the state override a part of them. GRAYED replaces all
// three, so a grayed control shows that it is checked by its mark alone. FOCUSED changes the edge
// and keeps the fill, which stays the accent colour when checked.
ToggleColours_t ToggleColours(bool bChecked, State_t state)
{
    ToggleColours_t colours;
    if (bChecked)
        colours.fill = colours.edge = skin::ACCENT;
    switch (state)
    {
    case GRAYED:
        colours.fill = skin::DARK;
        colours.edge = Argb(0xFF4A4A4Au);
        colours.mark = skin::ICON_DIM;
        break;
    case HIGHLIGHTED:
        colours.edge = bChecked ? skin::ACCENT_LIGHT : Argb(0xFF9A9A9Au);
        // An unchecked box keeps its dark fill under the pointer and brightens its edge alone; a
        // checked one brightens both.
        if (bChecked)
            colours.fill = skin::ACCENT_LIGHT;
        break;
    case PRESSED:
        colours.fill = bChecked ? skin::ACCENT_DARK : skin::DARK;
        colours.edge = skin::ACCENT;
        break;
    case FOCUSED:
        colours.edge = skin::ACCENT_LIGHT;
        break;
    // Reached by NORMAL, and by the selected and active states, which are not drawn for these
    // controls.
    default:
        break;
    }
    return colours;
}

// A check box's square of the size in one state.
void CheckBoxFace(cairo_t* pCr, double dSize, bool bChecked, State_t state)
{
    // Leaves an eighth of the size free on each side, which gives the focus ring its room. For 16
    // the box is 12 wide and starts at 2; for 20 it is 15 wide and starts at 2.5.
    const double dInset = dSize / 8.0;
    const double dBox = dSize - 2.0 * dInset;
    const double dRadius = dSize / 6.0;
    const ToggleColours_t colours = ToggleColours(bChecked, state);
    FillRoundedRect(pCr, dInset, dInset, dBox, dBox, dRadius, colours.fill);
    StrokeRoundedRect(pCr, dInset, dInset, dBox, dBox, dRadius, 1.0, colours.edge);
    // The ring's line covers 0.5 to 1.5 from the image's edge. The box starts at 2 in an image of
    // 16, so half a pixel stays free between them.
    if (state == FOCUSED)
        StrokeRoundedRect(pCr, 0.5, 0.5, dSize - 1.0, dSize - 1.0, dRadius + 1.0, 1.0,
                          WithAlpha(skin::ACCENT_LIGHT, 0.6));
    // Comes last, so that the mark lies on the fill and the round line ends it leaves on the
    // context affect nothing else here.
    if (bChecked)
        Tick(pCr, dSize, dSize / 8.0, colours.mark);
}

// A radio button's circle of the size in one state.
void RadioFace(cairo_t* pCr, double dSize, bool bSelected, State_t state)
{
    const double dCentre = dSize / 2.0;
    // Three eighths of the size, so the circle has the same margin as the check box's square: 6
    // for a size of 16, and 7.5 for 20.
    const double dRadius = dSize / 2.0 - dSize / 8.0;
    const ToggleColours_t colours = ToggleColours(bSelected, state);
    FillCircle(pCr, dCentre, dCentre, dRadius, colours.fill);
    // StrokeCircle puts its line centrally on the radius, unlike StrokeRoundedRect. Taking off
    // half the line width keeps the edge within the filled circle.
    StrokeCircle(pCr, dCentre, dCentre, dRadius - 0.5, 1.0, colours.edge);
    // The ring ends exactly at the image's border: for 16 its line covers the radii 7 to 8, clear
    // of the circle that ends at 6.
    if (state == FOCUSED)
        StrokeCircle(pCr, dCentre, dCentre, dSize / 2.0 - 0.5, 1.0, WithAlpha(skin::ACCENT_LIGHT, 0.6));
    // The dot is a fixed share of the circle, about 2.5 pixels in radius when the circle has 6.
    if (bSelected)
        FillCircle(pCr, dCentre, dCentre, dRadius * 0.42, colours.mark);
}

// A flat button face for a nine-patch whose borders keep the corners.
void ButtonFace(cairo_t* pCr, double dWidth, double dHeight, double dRadius, State_t state)
{
    // The colours of the normal state, which the cases below replace where a state differs. States
    // without a case keep them.
    Colour_t fill = Argb(0xFF5A5A5Au);
    Colour_t edge = Argb(0xFF6E6E6Eu);
    switch (state)
    {
    case GRAYED:
        fill = Argb(0xFF464646u);
        edge = Argb(0xFF4E4E4Eu);
        break;
    case HIGHLIGHTED:
        fill = Argb(0xFF686868u);
        edge = Argb(0xFF8A8A8Au);
        break;
    case PRESSED:
        fill = skin::ACCENT;
        edge = skin::ACCENT_LIGHT;
        break;
    // The fill stays as it is; focus shows in the edge, which also becomes twice as thick further
    // down.
    case FOCUSED:
        edge = skin::ACCENT;
        break;
    default:
        break;
    }
    // Covers the image up to its borders, without a margin. The radius should not exceed the
    // nine-patch border, or the rounding would reach into the part that is stretched: 2.0 goes
    // with borders of 2, and 4.0 and 5.0 with borders of 5.
    FillRoundedRect(pCr, 0, 0, dWidth, dHeight, dRadius, fill);
    StrokeRoundedRect(pCr, 0, 0, dWidth, dHeight, dRadius, state == FOCUSED ? 2.0 : 1.0, edge);
}

// An input field's frame.
void FieldFace(cairo_t* pCr, double dWidth, double dHeight, double dRadius, State_t state)
{
    // Takes the same parameters as ButtonFace, so that both fit into StateSkin_t::pFace. There is
    // no case for PRESSED; such a field would look like a normal one.
    Colour_t fill = skin::DARKER;
    Colour_t edge = Argb(0xFF5C5C5Cu);
    double dLine = 1.0;
    switch (state)
    {
    case GRAYED:
        fill = skin::DARK;
        edge = Argb(0xFF474747u);
        break;
    case HIGHLIGHTED:
        edge = Argb(0xFF8A8A8Au);
        break;
    // The thicker line lies inside the rectangle as well, so the focused field keeps its outer
    // size.
    case FOCUSED:
        edge = skin::ACCENT;
        dLine = 2.0;
        break;
    default:
        break;
    }
    FillRoundedRect(pCr, 0, 0, dWidth, dHeight, dRadius, fill);
    StrokeRoundedRect(pCr, 0, 0, dWidth, dHeight, dRadius, dLine, edge);
}

// The editor's images other than icons, by their path below
// "Images/Default/".
std::map<std::string, Skin_t> EditorSkins()
{
    // The keys must match the paths of the built-in image table letter for letter, upper and lower
    // case included. WriteEditorImages looks here before it tries the icons, so an entry here
    // replaces an icon of the same path.
    std::map<std::string, Skin_t> skins;
    // The four states that the radio buttons, check boxes and the combo box's arrow have as files;
    // the suffix goes between the name and ".png".
    const std::pair<const char*, State_t> states[] = {
        {"", NORMAL}, {"_g", GRAYED}, {"_h", HIGHLIGHTED}, {"_p", PRESSED}};
    for (const auto& [pSuffix, state] : states)
    {
        // A copy for the drawings to capture by value. They run long after this loop has ended,
        // when a reference to the loop's variable would no longer be valid. The loops below do the
        // same.
        const State_t s = state;
        skins["Common/RadioButton/radio_button_dot" + std::string(pSuffix) + ".png"] = {
            16, 16, [s](cairo_t* p) { RadioFace(p, 16, true, s); }};
        skins["Common/RadioButton/radio_button_field" + std::string(pSuffix) + ".png"] = {
            16, 16, [s](cairo_t* p) { RadioFace(p, 16, false, s); }};
        skins["Common/Checkbox/check_box_checked" + std::string(pSuffix) + ".png"] = {
            16, 16, [s](cairo_t* p) { CheckBoxFace(p, 16, true, s); }};
        skins["Common/Checkbox/check_box_empty" + std::string(pSuffix) + ".png"] = {
            16, 16, [s](cairo_t* p) { CheckBoxFace(p, 16, false, s); }};
        // The combo box's drop-down button; its height is the box's.
        skins["Common/Combobox/combobox_arrow" + std::string(pSuffix) + ".png"] = {
            22, 22,
            [s](cairo_t* p)
            {
                // The states exclude one another, so at most one of the tests below changes the
                // colour, and NORMAL keeps this one.
                Colour_t arrow = skin::ICON;
                if (s == HIGHLIGHTED)
                    arrow = skin::ICON_BRIGHT;
                if (s == PRESSED)
                {
                    // One pixel stays free on each side of the 22, so the pressed face does not
                    // touch the box's frame.
                    FillRoundedRect(p, 1, 1, 20, 20, 3, skin::ACCENT);
                    arrow = skin::ICON_BRIGHT;
                }
                if (s == GRAYED)
                    arrow = skin::ICON_DIM;
                // The square of 18 at 2 has its centre at 11, the middle of the 22 pixels; 90
                // degrees turn the arrow down.
                Chevron(p, 2, 2, 18, 90, 1.8, arrow);
            }};
    }
    // Tree views and sub-menus: closed and open, plain and hovered.
    for (const auto& [pName, dAngle] : {std::pair{"right", 0.0}, {"down", 90.0}})
    {
        // Turned down the arrow stands for open, and unturned for closed. The hovered one differs
        // by its colour and a slightly thicker line.
        const double angle = dAngle;
        skins[std::string("Common/TreeView/controls_drop_arrow_") + pName + "_standard.png"] = {
            16, 16, [angle](cairo_t* p) { Chevron(p, 0, 0, 16, angle, 1.6, skin::ICON); }};
        skins[std::string("Common/TreeView/controls_drop_arrow_") + pName + "_hover.png"] = {
            16, 16, [angle](cairo_t* p) { Chevron(p, 0, 0, 16, angle, 1.8, skin::ACCENT_LIGHT); }};
    }
    // Input fields: drawn stretched to the field's width, so only the
    // bottom line marks the state.
    const std::pair<const char*, State_t> fields[] = {
        {"Standard", NORMAL}, {"highlighted", HIGHLIGHTED}, {"focussed", FOCUSED}, {"grayedout", GRAYED}};
    for (const auto& [pName, state] : fields)
    {
        const State_t s = state;
        skins[std::string("Common/Textinputline/Textinputline_") + pName + ".png"] = {
            64, 22,
            [s](cairo_t* p)
            {
                // A plain rectangle without rounding or side edges, because those would be
                // distorted when the image is stretched in width.
                FillRect(p, 0, 0, 64, 22, s == GRAYED ? skin::DARK : skin::DARKER);
                const Colour_t line = s == FOCUSED       ? skin::ACCENT
                                      : s == HIGHLIGHTED ? Argb(0xFF8A8A8Au)
                                      : s == GRAYED      ? Argb(0xFF474747u)
                                                         : Argb(0xFF5C5C5Cu);
                // The line ends at the bottom, at 22, in each state: with focus it covers 20 to
                // 22, otherwise 21 to 22. The text area above thus loses one pixel at most.
                FillRect(p, 0, s == FOCUSED ? 20 : 21, 64, s == FOCUSED ? 2 : 1, line);
            }};
    }
    // Dialog buttons, nine-patch with 2-pixel borders.
    const std::pair<const char*, State_t> buttons[] = {
        {"standard", NORMAL}, {"highlighted", HIGHLIGHTED}, {"grayedout", GRAYED}, {"pressed", PRESSED}};
    for (const auto& [pName, state] : buttons)
    {
        const State_t s = state;
        skins[std::string("Common/Button_64x16/Button_") + pName + ".png"] = {
            64, 16, [s](cairo_t* p) { ButtonFace(p, 64, 16, 2.0, s); }};
    }
    skins["Common/ProgressBar/pb_background.png"] = {16, 16,
                                                     [](cairo_t* p)
                                                     {
                                                         FillRoundedRect(p, 0, 0, 16, 16, 3, skin::DARKER);
                                                         StrokeRoundedRect(p, 0, 0, 16, 16, 3, 1.0, Argb(0xFF5C5C5Cu));
                                                     }};
    // One pixel smaller on each side than the background, with a radius smaller by one, so that at
    // the same size the background's edge remains visible around it.
    skins["Common/ProgressBar/pb_filler.png"] = {
        16, 16, [](cairo_t* p) { FillRoundedRect(p, 1, 1, 14, 14, 2, skin::ACCENT); }};
    // The slider's track is stretched along the slider, its knob to the
    // knob's size.
    skins["Common/Slider/slider_background.png"] = {16, 4,
                                                    [](cairo_t* p)
                                                    {
                                                        // The dark top row painted over the fill makes the
                                                        // track look sunk in. The image has no ends of its
                                                        // own, so it can be stretched to any length.
                                                        FillRect(p, 0, 0, 16, 4, skin::DARKER);
                                                        FillRect(p, 0, 0, 16, 1, Argb(0xFF262626u));
                                                    }};
    const std::pair<const char*, Colour_t> knobs[] = {
        {"", skin::ICON}, {"_h", skin::ICON_BRIGHT}, {"_p", skin::ACCENT}};
    for (const auto& [pSuffix, colour] : knobs)
    {
        // The knobs differ by colour alone, so the colour is captured here instead of a state.
        const Colour_t c = colour;
        skins["Common/Slider/slider_handle" + std::string(pSuffix) + ".png"] = {16, 16,
                                                                                [c](cairo_t* p)
                                                                                {
                                                                                    // The disc ends at 7 of the 8 pixels available,
                                                                                    // which leaves a transparent rim of one. The dark
                                                                                    // line covers the radii 6 to 7 and so stays on the
                                                                                    // disc.
                                                                                    FillCircle(p, 8, 8, 7, c);
                                                                                    StrokeCircle(p, 8, 8, 6.5, 1.0,
                                                                                                 Argb(0xFF2A2A2Au));
                                                                                }};
    }
    // Menus: the drop-down's background and the bar's and the entries'
    // states, all nine-patch.
    skins["Menu/MenuBackground.png"] = {16, 16,
                                        [](cairo_t* p)
                                        {
                                            FillRect(p, 0, 0, 16, 16, skin::DARK);
                                            // With a radius of 0 the corner arcs shrink to points,
                                            // and the frame is a plain rectangle whose line lies
                                            // inside the 16 pixels.
                                            StrokeRoundedRect(p, 0, 0, 16, 16, 0, 1.0, Argb(0xFF262626u));
                                        }};
    const std::pair<const char*, State_t> barItems[] = {
        {"", NORMAL}, {"_f", FOCUSED}, {"_h", HIGHLIGHTED}, {"_p", PRESSED}, {"_g", GRAYED}};
    for (const auto& [pSuffix, state] : barItems)
    {
        const State_t s = state;
        skins["Menu/MenuBarItem" + std::string(pSuffix) + ".png"] = {
            16, 34,
            [s](cairo_t* p)
            {
                // NORMAL and GRAYED pass all the tests below without drawing, so their images are
                // fully transparent and the bar shows through. The face covers 4 to 30 of the 34
                // pixels in height.
                if (s == HIGHLIGHTED || s == FOCUSED)
                    FillRoundedRect(p, 0, 4, 16, 26, 4, skin::HOVER);
                if (s == PRESSED)
                    FillRoundedRect(p, 0, 4, 16, 26, 4, skin::ACCENT);
                if (s == FOCUSED)
                {
                    // A mark of 6 pixels in the middle of the 16, just above the lower end of the
                    // face at 30. It tells focus from hovering, which has the same face.
                    FillRect(p, 5, 27, 6, 2, skin::ACCENT_LIGHT);
                }
            }};
    }
    skins["Menu/ArrowRight.png"] = {12, 12, [](cairo_t* p) { Chevron(p, 0, 0, 12, 0, 1.5, skin::ICON); }};
    skins["Menu/ArrowDown.png"] = {12, 12, [](cairo_t* p) { Chevron(p, 0, 0, 12, 90, 1.5, skin::ICON); }};
    const std::pair<const char*, State_t> menuItems[] = {{"", NORMAL},   {"_h", HIGHLIGHTED}, {"_p", PRESSED},
                                                         {"_g", GRAYED}, {"_s", SELECTED},    {"_f", FOCUSED}};
    for (const auto& [pSuffix, state] : menuItems)
    {
        const State_t s = state;
        skins["Menu/MenuItem" + std::string(pSuffix) + ".png"] = {16, 16,
                                                                  [s](cairo_t* p)
                                                                  {
                                                                      // With an alpha of 0 the rectangle below paints
                                                                      // nothing, so NORMAL and GRAYED leave the menu's
                                                                      // background visible without a case of their own.
                                                                      Colour_t fill = WithAlpha(skin::DARK, 0.0);
                                                                      if (s == HIGHLIGHTED || s == FOCUSED)
                                                                          fill = skin::HOVER;
                                                                      if (s == PRESSED)
                                                                          fill = skin::ACCENT_DARK;
                                                                      if (s == SELECTED)
                                                                          fill = skin::SELECTED;
                                                                      FillRect(p, 0, 0, 16, 16, fill);
                                                                      // A bar of two pixels at the left edge tells focus
                                                                      // from hovering, which has the same fill. It has to
                                                                      // be painted after the fill. As a nine-patch, the
                                                                      // left border has to be at least 2 wide to keep the
                                                                      // bar's width.
                                                                      if (s == FOCUSED)
                                                                      {
                                                                          FillRect(p, 0, 0, 2, 16, skin::ACCENT);
                                                                      }
                                                                  }};
    }
    // The tool bar's separator, as wide as its two columns of buttons.
    skins["Icons/Toolbar/separator_line.png"] = {80, 4,
                                                 [](cairo_t* p)
                                                 {
                                                     // A dark line directly above a light one reads as a
                                                     // groove. Both start at 4 and are 72 long, which
                                                     // leaves 4 pixels free at either end of the 80.
                                                     FillRect(p, 4, 1, 72, 1, Argb(0xFF262626u));
                                                     FillRect(p, 4, 2, 72, 1, Argb(0xFF646464u));
                                                 }};
    // The selection frame's handles.
    for (const char* pName : {"top-left", "top-right", "bottom-left", "bottom-right", "horizontal", "vertical"})
        skins[std::string("Icons/Workspace/selection/handle_") + pName + ".png"] = {
            8, 8,
            [](cairo_t* p)
            {
                // Captures nothing, so the six handles get the same picture under different names.
                FillRect(p, 0, 0, 8, 8, skin::ACCENT);
                // The inner square runs from 1.5 to 6.5 and leaves a border of one and a half
                // pixels; cairo smooths the half pixels into a softer transition.
                FillRect(p, 1.5, 1.5, 5, 5, skin::ICON_BRIGHT);
            }};
    // The scroll bars: track, knob and knob pressed, and the arrows.
    skins["Common/Scrollbar/sliders_background_404040.png"] = {
        16, 16, [](cairo_t* p) { FillRect(p, 0, 0, 16, 16, Argb(0xFF404040u)); }};
    // The names serve as keys and do not decide what is drawn: this knob is painted in 6C6C6C and
    // the pressed one in the accent colour. Changing a colour needs no new name, and changing a
    // name would break the match with the image table.
    skins["Common/Scrollbar/sliders_bar_standard_535353.png"] = {
        10, 10, [](cairo_t* p) { FillRect(p, 0, 0, 10, 10, Argb(0xFF6C6C6Cu)); }};
    skins["Common/Scrollbar/sliders_bar_pressed_282828__10px.png"] = {
        10, 10, [](cairo_t* p) { FillRect(p, 0, 0, 10, 10, skin::ACCENT); }};
    for (const auto& [pName, dAngle] : {std::pair{"up", -90.0}, {"down", 90.0}, {"left", 180.0}, {"right", 0.0}})
    {
        // Negative angles turn against the clock, so -90 points up.
        const double angle = dAngle;
        skins[std::string("Common/Scrollbar/scrollbar_arrow_") + pName + ".png"] = {
            16, 16, [angle](cairo_t* p) { Chevron(p, 0, 0, 16, angle, 1.6, skin::ICON); }};
        skins[std::string("Common/Scrollbar/scrollbar_arrow_") + pName + "_p.png"] = {
            16, 16,
            [angle](cairo_t* p)
            {
                // The face fills the image to its borders, unlike the combo box's arrow, and the
                // arrow turns bright to stand out on the accent colour.
                FillRoundedRect(p, 0, 0, 16, 16, 2, skin::ACCENT);
                Chevron(p, 0, 0, 16, angle, 1.6, skin::ICON_BRIGHT);
            }};
    }
    // The canvas's grid point, drawn centred on each point.
    skins["Common/grid.png"] = {3, 3,
                                [](cairo_t* p)
                                {
                                    // The centre pixel is opaque, and its four direct neighbours
                                    // have an alpha of 80/255, about a third. The corners stay
                                    // transparent, so the point looks like a small soft cross.
                                    FillRect(p, 1, 1, 1, 1, Argb(0xFFA0A0A0u));
                                    for (const auto& [x, y] : {std::pair{1, 0}, {0, 1}, {2, 1}, {1, 2}})
                                    {
                                        FillRect(p, x, y, 1, 1, Argb(0x50A0A0A0u));
                                    }
                                }};
    skins["Common/Trennlinie.png"] = {200, 2,
                                      [](cairo_t* p)
                                      {
                                          // The same pair of dark and light lines as in the tool
                                          // bar's separator, but over the full width without free
                                          // ends.
                                          FillRect(p, 0, 0, 200, 1, Argb(0xFF262626u));
                                          FillRect(p, 0, 1, 200, 1, Argb(0xFF646464u));
                                      }};
    // The editor's marks: the large logo of the about box and the maker's.
    skins["Common/veltra_logo_large.png"] = {192, 72,
                                             [](cairo_t* p)
                                             {
                                                 // Three points, left open, make an angle that points
                                                 // down. The stroke of 10 with its round ends reaches
                                                 // 5 beyond the points, so the drawing spans about 5
                                                 // to 67 of the 72 pixels in height. Cap and join
                                                 // need no reset, because Write gives each skin a
                                                 // canvas of its own.
                                                 cairo_move_to(p, 60, 10);
                                                 cairo_line_to(p, 96, 62);
                                                 cairo_line_to(p, 132, 10);
                                                 SetColour(p, skin::ACCENT);
                                                 cairo_set_line_width(p, 10);
                                                 cairo_set_line_cap(p, CAIRO_LINE_CAP_ROUND);
                                                 cairo_set_line_join(p, CAIRO_LINE_JOIN_ROUND);
                                                 cairo_stroke(p);
                                             }};
    skins["Common/KUV_Logo.png"] = {96, 36,
                                    [](cairo_t* p)
                                    {
                                        FillRoundedRect(p, 0, 0, 96, 36, 6, skin::DARK);
                                        // The squares start at 14, 38 and 62 and are 16 wide,
                                        // which leaves gaps of 8; the middle one has the accent
                                        // colour.
                                        for (int i = 0; i < 3; ++i)
                                            FillRoundedRect(p, 14 + i * 24, 10, 16, 16, 3,
                                                            i == 1 ? skin::ACCENT : skin::ICON);
                                    }};
    return skins;
}

// --- the standard controls' skins ----------------------------------------------------------

// The face of a clock's hand: it points from the image's centre to its
// left edge (9 o'clock) when not turned.
void Hand(cairo_t* pCr, double dWidth, double dHeight, double dThickness, const Colour_t& colour)
{
    // The hand lies on the middle line, so the image can be turned about its centre. The height
    // has to be larger than the thickness, as with 8 for a hand of 6, or the line would be cut
    // off.
    const double dCentreY = dHeight / 2.0;
    cairo_set_line_cap(pCr, CAIRO_LINE_CAP_ROUND);
    // Starts a little right of the centre, which gives the hand a short tail beyond the axis. For
    // 88 pixels and a thickness of 6 it runs from 53 to 6, and the round ends extend it to 56 and
    // 3. Stopping one thickness short of the left edge leaves room for that rounding.
    Line(pCr, dWidth / 2.0 + dThickness * 1.5, dCentreY, dThickness, dCentreY, dThickness, colour);
    // Returns to cairo's default cap, so lines drawn later on the same context are not lengthened.
    cairo_set_line_cap(pCr, CAIRO_LINE_CAP_BUTT);
}

// Round knobs of the size, one per name and colour, with a dark rim.
void AddRoundKnobs(std::map<std::string, Skin_t>& skins, std::span<const std::pair<const char*, Colour_t>> knobs,
                   int iSize, double dRadius)
{
    // The names are complete keys with their extension. The radius must stay at or below half the
    // size, or the disc is cut off: 9 in an image of 20 leaves one pixel free, and 7.5 in one of
    // 16 leaves half a pixel.
    for (const auto& [pName, colour] : knobs)
    {
        const Colour_t c = colour;
        const double dCentre = iSize / 2.0;
        skins[pName] = {iSize, iSize,
                        [c, dCentre, dRadius](cairo_t* p)
                        {
                            FillCircle(p, dCentre, dCentre, dRadius, c);
                            StrokeCircle(p, dCentre, dCentre, dRadius - 0.5, 1.0, Argb(0xFF2A2A2Au));
                        }};
    }
}

std::map<std::string, Skin_t> StandardSkins()
{
    // The keys are bare file names, which WriteStandardImages compares with the table of standard
    // files. It goes through that table and not through this map, so an entry the table does not
    // name is not written.
    std::map<std::string, Skin_t> skins;
    skins["SegmentUnfilled.png"] = {16, 32,
                                    [](cairo_t* p)
                                    {
                                        FillRoundedRect(p, 0, 0, 16, 32, 3, skin::DARKER);
                                        StrokeRoundedRect(p, 0, 0, 16, 32, 3, 1.0, Argb(0xFF5C5C5Cu));
                                    }};
    // Size and radius agree with the unfilled segment, so one can take the other's place without a
    // shift.
    skins["SegmentFilled.png"] = {16, 32, [](cairo_t* p) { FillRoundedRect(p, 0, 0, 16, 32, 3, skin::ACCENT); }};
    // The knob's face and its turning pointer, both drawn over the whole
    // control.
    skins["KnobBG.png"] = {128, 128,
                           [](cairo_t* p)
                           {
                               // Eleven marks spread over 270 degrees: from 135, at the lower
                               // left, clockwise over the top to 135 + 10 * 27 = 405, at the lower
                               // right. The gap at the bottom separates the smallest from the
                               // largest value.
                               for (int i = 0; i <= 10; ++i)
                               {
                                   const double angle = (135.0 + i * 27.0) * M_PI / 180.0;
                                   // The marks lie between the radii 54 and 62, outside the disc
                                   // of 48 and still within the 64 pixels that reach to the
                                   // image's edge.
                                   Line(p, 64 + 54 * std::cos(angle), 64 + 54 * std::sin(angle),
                                        64 + 62 * std::cos(angle), 64 + 62 * std::sin(angle), 3.0, skin::ICON_DIM);
                               }
                               FillCircle(p, 64, 64, 48, Argb(0xFF4A4A4Au));
                               // A line of 2 around the radius 47 covers 46 to 48 and so ends
                               // exactly with the disc.
                               StrokeCircle(p, 64, 64, 47, 2.0, Argb(0xFF626262u));
                           }};
    skins["KnobHandle.png"] = {128, 128,
                               [](cairo_t* p)
                               {
                                   cairo_set_line_cap(p, CAIRO_LINE_CAP_ROUND);
                                   // Points up when not turned, from the radius 18 to 40 around
                                   // the image's centre. With its round ends it reaches 43 and
                                   // stays on the disc of 48 at any angle.
                                   Line(p, 64, 24, 64, 46, 6.0, skin::ACCENT);
                                   cairo_set_line_cap(p, CAIRO_LINE_CAP_BUTT);
                               }};
    skins["CircularBG.png"] = {128, 128,
                               [](cairo_t* p)
                               {
                                   // The track covers the radii 50 to 58. The two thin lines at
                                   // 58.5 and 49.5 adjoin it outside and inside without
                                   // overlapping it.
                                   StrokeCircle(p, 64, 64, 54, 8.0, skin::DARKER);
                                   StrokeCircle(p, 64, 64, 58.5, 1.0, Argb(0xFF5C5C5Cu));
                                   StrokeCircle(p, 64, 64, 49.5, 1.0, Argb(0xFF5C5C5Cu));
                               }};
    const std::pair<const char*, Colour_t> circularKnobs[] = {{"CircularKnob.png", skin::ICON},
                                                              {"CircularKnobH.png", skin::ICON_BRIGHT},
                                                              {"CircularKnobP.png", skin::ACCENT},
                                                              {"CircularKnobG.png", skin::ICON_DIM}};
    AddRoundKnobs(skins, circularKnobs, 20, 9.0);
    skins["ClockBackground.png"] = {160, 160,
                                    [](cairo_t* p)
                                    {
                                        FillCircle(p, 80, 80, 78, skin::DARK);
                                        StrokeCircle(p, 80, 80, 77, 2.0, Argb(0xFF626262u));
                                        // One mark for each hour, 30 degrees apart. Those at 12,
                                        // 3, 6 and 9 o'clock, where i is divisible by 3, are
                                        // longer and twice as thick.
                                        for (int i = 0; i < 12; ++i)
                                        {
                                            const double angle = i * M_PI / 6.0;
                                            // The smaller inner radius makes the mark longer,
                                            // since all of them end at 70: 12 pixels for the four
                                            // main hours and 6 for the others.
                                            const double inner = i % 3 == 0 ? 58.0 : 64.0;
                                            Line(p, 80 + inner * std::cos(angle), 80 + inner * std::sin(angle),
                                                 80 + 70 * std::cos(angle), 80 + 70 * std::sin(angle),
                                                 i % 3 == 0 ? 4.0 : 2.0, skin::ICON);
                                        }
                                        FillCircle(p, 80, 80, 5, skin::ICON);
                                    }};
    // The widths set the lengths of the hands. Measured from the centre to the rounded tip they
    // are 41, 60 and 67 pixels, against marks that begin at 58 or 64 and end at 70 on the clock's
    // background.
    skins["ClockHour.png"] = {88, 8, [](cairo_t* p) { Hand(p, 88, 8, 6.0, skin::ICON); }};
    skins["ClockMinute.png"] = {124, 6, [](cairo_t* p) { Hand(p, 124, 6, 4.0, skin::ICON); }};
    skins["ClockSecond.png"] = {136, 4, [](cairo_t* p) { Hand(p, 136, 4, 2.0, skin::ACCENT); }};
    // The combo box's button.
    const std::pair<const char*, State_t> comboButtons[] = {{"ComboButton.png", NORMAL},
                                                            {"ComboButton_H.png", HIGHLIGHTED},
                                                            {"ComboButton_P.png", PRESSED},
                                                            {"ComboButton_G.png", GRAYED},
                                                            {"ComboButton_F.png", FOCUSED}};
    for (const auto& [pName, state] : comboButtons)
    {
        const State_t s = state;
        skins[pName] = {24, 24,
                        [s](cairo_t* p)
                        {
                            ButtonFace(p, 24, 24, 4.0, s);
                            // The square of 18 at 3 has its centre at 12, the middle of the
                            // button. The arrow is dimmed for GRAYED alone; the remaining states
                            // show in the face.
                            Chevron(p, 3, 3, 18, 90, 2.0, s == GRAYED ? skin::ICON_DIM : skin::ICON_BRIGHT);
                        }};
    }
    // The scroll bars' arrow buttons (nine-patch, borders 5) and their
    // tracks and knobs.
    for (const auto& [pName, dAngle] : {std::pair{"ButtonLeft.png", 180.0},
                                        {"ButtonRight.png", 0.0},
                                        {"ButtonUp.png", -90.0},
                                        {"ButtonDown.png", 90.0}})
    {
        const double angle = dAngle;
        skins[pName] = {20, 20,
                        [angle](cairo_t* p)
                        {
                            // These buttons come in one state, so the face is fixed to NORMAL and
                            // just the arrow's direction varies.
                            ButtonFace(p, 20, 20, 4.0, NORMAL);
                            Chevron(p, 2, 2, 16, angle, 1.8, skin::ICON_BRIGHT);
                        }};
    }
    skins["ScrollbarBackH.png"] = {20, 20, [](cairo_t* p) { FillRect(p, 0, 0, 20, 20, skin::DARKER); }};
    // Has to follow the line above, because reading a missing key would insert an empty skin and
    // copy that. The entries of a map do not move on insertion, so the copy is sound even though
    // the same statement adds a key.
    skins["ScrollbarBackV.png"] = skins["ScrollbarBackH.png"];
    // The knob runs the full length along the bar and leaves 4 pixels of the track free on both
    // sides across it. The vertical one has the axes exchanged, so its free strips lie left and
    // right.
    skins["ScrollbarSliderH.png"] = {20, 20, [](cairo_t* p) { FillRect(p, 0, 4, 20, 12, Argb(0xFF7A7A7Au)); }};
    skins["ScrollbarSliderV.png"] = {20, 20, [](cairo_t* p) { FillRect(p, 4, 0, 12, 20, Argb(0xFF7A7A7Au)); }};
    skins["ProgressBack.png"] = {32, 16,
                                 [](cairo_t* p)
                                 {
                                     FillRoundedRect(p, 0, 0, 32, 16, 4, skin::DARKER);
                                     StrokeRoundedRect(p, 0, 0, 32, 16, 4, 1.0, Argb(0xFF5C5C5Cu));
                                 }};
    // The same size and radius as the background, so the rounded ends coincide. The vertical
    // filler has width and height exchanged to keep its roundings at the ends of the bar.
    skins["ProgressH.png"] = {32, 16, [](cairo_t* p) { FillRoundedRect(p, 0, 0, 32, 16, 4, skin::ACCENT); }};
    skins["ProgressV.png"] = {16, 32, [](cairo_t* p) { FillRoundedRect(p, 0, 0, 16, 32, 4, skin::ACCENT); }};
    skins["FakeMouseCursor.png"] = {16, 24,
                                    [](cairo_t* p)
                                    {
                                        // The outline starts at the tip, 1.5 pixels from the top
                                        // left corner, so that the line around it still fits into
                                        // the image. The remaining points run down the left side
                                        // and around the shaft back to the tip.
                                        cairo_move_to(p, 1.5, 1.5);
                                        cairo_line_to(p, 1.5, 19.0);
                                        cairo_line_to(p, 6.0, 15.0);
                                        cairo_line_to(p, 9.0, 22.0);
                                        cairo_line_to(p, 11.5, 21.0);
                                        cairo_line_to(p, 8.5, 14.0);
                                        cairo_line_to(p, 14.0, 14.0);
                                        cairo_close_path(p);
                                        SetColour(p, skin::ICON_BRIGHT);
                                        // Keeps the path for the stroke that follows; a plain
                                        // cairo_fill would clear it, and the cursor would have no
                                        // outline. The dark line goes on last, so it stays visible
                                        // on light and dark backgrounds.
                                        cairo_fill_preserve(p);
                                        SetColour(p, Argb(0xFF000000u));
                                        cairo_set_line_width(p, 1.0);
                                        cairo_stroke(p);
                                    }};
    // The gauge's needle points from the centre to the right when not
    // turned.
    skins["GaugeNeedle.png"] = {120, 10,
                                [](cairo_t* p)
                                {
                                    // The image's centre, about which the needle turns, is at (60,
                                    // 5). The base starts 8 pixels behind it and the tip reaches
                                    // 52 beyond it.
                                    cairo_move_to(p, 52, 2);
                                    cairo_line_to(p, 112, 5);
                                    cairo_line_to(p, 52, 8);
                                    cairo_close_path(p);
                                    SetColour(p, skin::RED);
                                    cairo_fill(p);
                                    // The hub lies on the axis and covers the full height of 10,
                                    // hiding where the needle crosses the centre.
                                    FillCircle(p, 60, 5, 5, skin::ICON);
                                }};
    skins["Gauge.png"] = {160, 160,
                          [](cairo_t* p)
                          {
                              FillCircle(p, 80, 80, 78, skin::DARK);
                              StrokeCircle(p, 80, 80, 77, 2.0, Argb(0xFF626262u));
                              // A mark for each 10 degrees all the way round, every third one
                              // longer and thicker, so the main marks are 30 degrees apart. The
                              // whole circle is marked, whatever part of it a gauge uses.
                              for (int i = 0; i < 36; ++i)
                              {
                                  const double angle = i * M_PI / 18.0;
                                  const double inner = i % 3 == 0 ? 60.0 : 66.0;
                                  Line(p, 80 + inner * std::cos(angle), 80 + inner * std::sin(angle),
                                       80 + 72 * std::cos(angle), 80 + 72 * std::sin(angle), i % 3 == 0 ? 3.0 : 1.5,
                                       skin::ICON);
                              }
                          }};
    // Buttons of the keyboard and the tab container, of image buttons and
    // of menu entries (nine-patch, borders 5), and input fields (borders 10),
    // 32 by 32 in each state.
    struct StateSkin_t
    {
        const char* pName;
        State_t state;
        // Takes the context, width, height, radius and state in that order, as ButtonFace and
        // FieldFace do.
        void (*pFace)(cairo_t*, double, double, double, State_t);
        double dRadius;
    };
    const StateSkin_t stateSkins[] = {
        {"KeyboardButtonFocussed.png", FOCUSED, ButtonFace, 5.0},
        {"KeyboardButtonPressed.png", PRESSED, ButtonFace, 5.0},
        {"KeyboardButtonHighlighted.png", HIGHLIGHTED, ButtonFace, 5.0},
        {"KeyboardButtonGrayedOut.png", GRAYED, ButtonFace, 5.0},
        {"KeyboardButtonStandard.png", NORMAL, ButtonFace, 5.0},
        {"ButtonFocussed.png", FOCUSED, ButtonFace, 4.0},
        {"ButtonPressed.png", PRESSED, ButtonFace, 4.0},
        {"ButtonHighlighted.png", HIGHLIGHTED, ButtonFace, 4.0},
        {"ButtonGrayedout.png", GRAYED, ButtonFace, 4.0},
        {"ButtonStandard.png", NORMAL, ButtonFace, 4.0},
        {"InputFieldStandard.png", NORMAL, FieldFace, 4.0},
        {"InputFieldHighlighted.png", HIGHLIGHTED, FieldFace, 4.0},
        {"InputFieldFocussed.png", FOCUSED, FieldFace, 4.0},
        {"InputFieldGrayedout.png", GRAYED, FieldFace, 4.0},
    };
    // The entry is captured as a copy, because the array is local and no longer exists when Write
    // calls the drawing. The copied name pointer stays valid, as it refers to a string literal.
    for (const StateSkin_t& entry : stateSkins)
        skins[entry.pName] = {32, 32, [entry](cairo_t* p) { entry.pFace(p, 32, 32, entry.dRadius, entry.state); }};
    // What stands for an image that could not be had.
    skins["PlaceHolder.png"] = {64, 64,
                                [](cairo_t* p)
                                {
                                    FillRoundedRect(p, 0, 0, 64, 64, 4, skin::DARK);
                                    const double dashes[] = {4.0, 3.0};
                                    // Dashes of 4 with gaps of 3. StrokeRoundedRect does not touch
                                    // the dash setting, so setting it on the context beforehand is
                                    // enough; it is taken back directly after the frame.
                                    cairo_set_dash(p, dashes, 2, 0.0);
                                    StrokeRoundedRect(p, 0, 0, 64, 64, 4, 2.0, skin::ICON_DIM);
                                    cairo_set_dash(p, nullptr, 0, 0.0);
                                    // Asks the theme when the image is drawn, so g_pTheme must be
                                    // set by then. The icon of 32 at 16 sits in the middle of the
                                    // 64 pixels. If the theme has none, the dashed frame alone
                                    // remains.
                                    g_pTheme->Draw(p, "image-missing", 16, 16, 32, skin::ICON_DIM);
                                }};
    // The slider's track and knob.
    skins["SliderNormalBG.png"] = {32, 6,
                                   [](cairo_t* p)
                                   {
                                       // A radius of 3 at a height of 6 makes the ends of the
                                       // track half circles.
                                       FillRoundedRect(p, 0, 0, 32, 6, 3, skin::DARKER);
                                       StrokeRoundedRect(p, 0, 0, 32, 6, 3, 1.0, Argb(0xFF5C5C5Cu));
                                   }};
    const std::pair<const char*, Colour_t> sliderKnobs[] = {{"SliderNormalKnob.png", skin::ICON},
                                                            {"SliderHighlightedKnob.png", skin::ICON_BRIGHT},
                                                            {"SliderPressedKnob.png", skin::ACCENT}};
    AddRoundKnobs(skins, sliderKnobs, 16, 7.5);
    // Radio buttons and check boxes.
    const std::pair<const char*, State_t> toggles[] = {{"SelectedFocussed", FOCUSED},
                                                       {"SelectedHighlighted", HIGHLIGHTED},
                                                       {"SelectedPressed", PRESSED},
                                                       {"SelectedNormal", NORMAL},
                                                       {"SelectedGrayedOut", GRAYED}};
    // Each name serves four files, a radio button and a check box, both with and without a mark.
    // "SelectedPressed" leads to "RBSelectedPressed.png" and, with "Not" in front, to
    // "RBNotSelectedPressed.png". The prefix decides whether the control is marked, and the state
    // decides its colours.
    for (const auto& [pName, state] : toggles)
    {
        const State_t s = state;
        skins[std::string("RB") + pName + ".png"] = {20, 20, [s](cairo_t* p) { RadioFace(p, 20, true, s); }};
        skins[std::string("RBNot") + pName + ".png"] = {20, 20, [s](cairo_t* p) { RadioFace(p, 20, false, s); }};
        skins[std::string("CheckBox") + pName + ".png"] = {20, 20, [s](cairo_t* p) { CheckBoxFace(p, 20, true, s); }};
        skins[std::string("CheckBoxNot") + pName + ".png"] = {20, 20,
                                                              [s](cairo_t* p) { CheckBoxFace(p, 20, false, s); }};
    }
    return skins;
}

// Draws on a canvas made for this one image, so line caps, dashes or colours left behind by a
// drawing do not reach the next. A failed save is reported here, and callers just pass the result
// on.
bool Write(const Skin_t& skin, const std::string& path)
{
    Canvas canvas(skin.iWidth, skin.iHeight);
    skin.draw(canvas.Cr());
    if (canvas.Save(path))
        return true;
    std::fprintf(stderr, "qev_stdres: cannot write %s\n", path.c_str());
    return false;
}

// Every file of the editor's image table: drawn here, or already there.
bool WriteEditorImages(const std::string& folder)
{
    // Three sources are tried for each path, in this order: a skin drawn in code, an icon made
    // from a picture and its folder's look, and finally a file that already exists. A path without
    // any of them makes the result false, but the loop goes on, so one run reports all the gaps.
    const std::map<std::string, Skin_t> skins = EditorSkins();
    std::set<std::string> done;
    bool bComplete = true;
    for (const MyGUIResources::BuiltInImage_t& image : MyGUIResources::GetBuiltInImages())
    {
        // The table can name a path more than once; insert reports whether it is new, and repeats
        // are skipped.
        if (!done.insert(image.path).second)
            continue;
        const std::string path = folder + "/" + image.path;
        const auto skin = skins.find(image.path);
        if (skin != skins.end())
        {
            // Write stands left of &&, so it runs even after an earlier failure has made the
            // result false.
            bComplete = Write(skin->second, path) && bComplete;
            continue;
        }
        // Splits "Icons/Toolbar/copy_h.png" into the folder "Icons/Toolbar" and the file
        // "copy_h.png", from which SplitName gets "copy" and HIGHLIGHTED. Without a slash, slash +
        // 1 wraps round to 0, and the whole path serves as both folder and file.
        const size_t slash = image.path.rfind('/');
        const std::string imageFolder = image.path.substr(0, slash);
        std::string stem;
        State_t state = NORMAL;
        SplitName(image.path.substr(slash + 1), stem, state);
        IconLook_t look{};
        const Picture_t* pPicture = FindPicture(imageFolder, stem);
        // Both a picture and a look for the folder are needed. The second test also fills look, so
        // the order matters: it is read below only after both have succeeded.
        if (pPicture != nullptr && IconLookOf(imageFolder, stem, look))
        {
            Canvas canvas(look.iSize, look.iSize);
            DrawIcon(canvas, *pPicture, look, stem, state);
            if (!canvas.Save(path))
            {
                std::fprintf(stderr, "qev_stdres: cannot write %s\n", path.c_str());
                bComplete = false;
            }
            continue;
        }
        // Reached when neither a skin nor an icon fits. The existing file is accepted as it is and
        // not opened, so its size and content are not compared with anything.
        if (!std::filesystem::is_regular_file(path))
        {
            std::fprintf(stderr, "qev_stdres: no drawing for %s\n", image.path.c_str());
            bComplete = false;
        }
    }
    return bComplete;
}

// Differs from WriteEditorImages in that a file already in the folder does not count: each name in
// the table of standard files needs a drawing in StandardSkins, or the result is false.
bool WriteStandardImages(const std::string& folder)
{
    const std::map<std::string, Skin_t> skins = StandardSkins();
    bool bComplete = true;
    for (const MyGUIResources::StandardFile_t& image : MyGUIResources::GetStandardControlImages())
    {
        const auto skin = skins.find(image.pFile);
        if (skin == skins.end())
        {
            std::fprintf(stderr, "qev_stdres: no drawing for %s\n", image.pFile);
            bComplete = false;
            continue;
        }
        bComplete = Write(skin->second, folder + "/" + image.pFile) && bComplete;
    }
    return bComplete;
}
} // namespace

// Returns 2 for a wrong number of arguments, 1 when an image or layout is missing or could not be
// written, and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: qev_stdres <Resources folder> <icon theme folder>\n");
        return 2;
    }
    const std::string resources = argv[1];
    // Has to live until all images are drawn, since g_pTheme and the drawings refer to it. The
    // pointer is set before the first of the writing functions runs.
    IconTheme theme(argv[2]);
    g_pTheme = &theme;
    const std::string packs = resources + "/" + MyGUIResources::CONTROLS_PACKS_FOLDER;
    std::error_code error;
    // The images would make their folders themselves in Canvas::Save, but the keyboard layouts are
    // written through a plain file stream, which makes none. A failure here is not tested, because
    // it shows when the files cannot be written.
    std::filesystem::create_directories(packs, error);
    bool bComplete = WriteEditorImages(resources + "/Images/Default");
    // The calls stand left of &&, so all three steps run and report their own failures, even when
    // an earlier one was incomplete.
    bComplete = WriteStandardImages(packs) && bComplete;
    bComplete = WriteKeyboardLayouts(packs) && bComplete;
    return bComplete ? 0 : 1;
}

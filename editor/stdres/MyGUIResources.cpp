/*
 * Registers the editor's own images, fonts and extension templates with the framework's resource
 * manager under fixed IDs. The tables hold the data: single images carry their ID, while image
 * rows are written in a short form that ExpandImageRow unfolds and RegisterBuiltInResources
 * numbers as it goes. Since IDs in a row and those of the templates follow from position alone,
 * the order of the entries is part of the data.
 */
#include "MyGUIResources.h"

#include "CFntWrap.h"
#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIValue.h"
#include "EditorPaths.h"
#include "Qo_String.h"

#include <string>
#include <vector>

namespace
{
// One image with its ID written out. The same file may stand under several IDs, as
// WindowButtonClose.png does under 473 and 476.
struct BuiltInImage_t
{
    ImageResource_t id;
    const char* pPath; // below "Images/Default/"
};

// In ascending ID order.
const BuiltInImage_t BUILT_IN_IMAGES[] = {
    {MyGUIResources::IMAGE_MENU_BAR_BACKGROUND, "Menu/MenuBarBackground.png"},
    {473, "Window/WindowButtonClose.png"},
    {474, "Window/WindowButtonClose_h.png"},
    {475, "Window/WindowButtonClose_p.png"},
    {476, "Window/WindowButtonClose.png"},
    {477, "Window/WindowButtonMax.png"},
    {478, "Window/WindowButtonMax_h.png"},
    {479, "Window/WindowButtonMax_p.png"},
    {480, "Window/WindowButtonMin.png"},
    {481, "Window/WindowButtonMin_h.png"},
    {482, "Window/WindowButtonMin_p.png"},
    {483, "Window/WindowButtonRestore.png"},
    {484, "Window/WindowButtonRestore_h.png"},
    {485, "Window/WindowButtonRestore_p.png"},
    {486, "Window/WindowButtonRestore.png"},
    {487, "Window/WindowButtonLock.png"},
    {488, "Window/WindowButtonLock_h.png"},
    {489, "Window/WindowButtonLock_p.png"},
    {490, "Window/WindowButtonLock.png"},
    {491, "Window/WindowButtonLockSelected.png"},
    {492, "Window/WindowButtonLockSelected_h.png"},
    {493, "Window/WindowButtonLockSelected_p.png"},
    {494, "Window/WindowButtonLockSelected.png"},
    {495, "Window/WindowBackgroundBorder.png"},
    {496, "Window/WindowBackgroundBorderSizeable.png"},
    {497, "Window/WindowBarBackground.png"},
    {MyGUIResources::IMAGE_LOGO, "Common/veltra_logo.png"},
    {MyGUIResources::IMAGE_BACKGROUND_ALPHA, "Common/BackgroundAlpha.png"},
    {760, "Icons/Docking/ButtonUp.png"},
    {761, "Icons/Docking/ButtonDown.png"},
    {762, "Icons/Docking/ButtonLeft.png"},
    {763, "Icons/Docking/ButtonRight.png"},
    {764, "Icons/Docking/ButtonCenter.png"},
};

// Consecutive images of one folder, the first with the given ID and each
// further file taking the next. The files are written stem{a,b,...}.png for
// stem + a + ".png", stem + b + ".png" and so on, an empty element standing
// for stem.png itself; names are separated by ", ".
struct BuiltInImageRow_t
{
    // The row takes as many IDs as its files expand to, and nothing checks that it ends before the
    // next row begins. The "Menu/" row starts at 46 and expands to 14 names, so it fills 46 to 59
    // and the next row starts at 60. A file added in the middle would shift the later IDs of its
    // row and run into that one.
    ImageResource_t firstID;
    const char* pFolder; // below "Images/Default/"
    // A doubled empty element, as in "{,,_g}", is meant: it gives the plain file two IDs in a row.
    // A repeated group does the same for a whole set of variants, as for manage_general.
    const char* pFiles;
};

// The skins of the editor's menus and check boxes, and the icons of the
// main menu bar and the main tool bar.
const BuiltInImageRow_t BUILT_IN_IMAGE_ROWS[] = {
    {26, "Common/TreeView/",
     "controls_drop_arrow_right_standard.png, controls_drop_arrow_right_hover.png, "
     "controls_drop_arrow_down_standard.png, controls_drop_arrow_down_hover.png"},
    {46, "Menu/",
     "MenuBackground.png, MenuBarItem{,_f,_h,_p,_g}.png, ArrowRight.png, ArrowDown.png, "
     "MenuItem{,_h,_p,_g,_s,_f}.png"},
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
     "flip_hor{,_g,_h,_p}.png, flip_ver{,_g,_h,_p}.png, rotate_right{,_g,_h,_p}.png, rotate_left{,_g,_h,_p}.png, "
     "object_raise{,_g,_h,_p}.png, object_lower{,_g,_h,_p}.png, object_foreground{,_g,_h,_p}.png, "
     "object_background{,_g,_h,_p}.png, object_align_left{,_g,_h,_p}.png, object_align_right{,_g,_h,_p}.png, "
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
     "attributes{,_g,_h,_p}.png, error_console{,_g,_h,_p}.png, controls{,_g,_h,_p}.png, dialogs{,_g,_h,_p}.png, "
     "object_hierarchy{,_g,_h,_p}.png, workspace{,_g,_h,_p}.png, animation{,_g,_h,_p}.png, "
     "auto_arrange{,_g,_h,_p}.png"},
    {298, "Icons/Menu/Help/", "about{,_g,_h,_p}.png"},
    {302, "Icons/Toolbar/",
     "separator_line.png, new_project{,,_g,_h,_p}.png, new_dialog{,,_g,_h,_p}.png, open_project{,,_g,_h,_p}.png, "
     "save_project{,,_g,_h,_p}.png, undo{,,_g,_h,_p}.png, redo{,,_g,_h,_p}.png, copy{,,_g,_h,_p}.png, "
     "paste{,,_g,_h,_p}.png, cut{,,_g,_h,_p}.png, delete{,,_g,_h,_p}.png, object_raise{,,_g,_h,_p}.png, "
     "object_lower{,,_g,_h,_p}.png, object_foreground{,,_g,_h,_p}.png, object_background{,,_g,_h,_p}.png, "
     "object_align_left{,,_g,_h,_p}.png, object_align_right{,,_g,_h,_p}.png, object_align_top{,,_g,_h,_p}.png, "
     "object_align_bottom{,,_g,_h,_p}.png, object_align_horizontal{,,_g,_h,_p}.png, "
     "object_align_vertical{,,_g,_h,_p}.png, object_distribute_horizontal{,,_g,_h,_p}.png, "
     "object_distribute_vertical{,,_g,_h,_p}.png, resize_unify{,,_g,_h,_p}.png, resize_original{,,_g,_h,_p}.png, "
     "object_group{,,_g,_h,_p}.png, object_ungroup{,,_g,_h,_p}.png, toggle_guidelines{,,_g,_h,_p,_s}.png, "
     "snap_guidelines{,,_g,_h,_p,_s}.png, toggle_grid{,,_g,_h,_p,_s}.png, toggle_coordinates{,,_g,_h,_p,_s}.png, "
     "settings{,,_g,_h,_p}.png, run{,,_g,_h,_p}.png"},
};

// The file names of a row, in ID order.
std::vector<std::string> ExpandImageRow(const std::string& files)
{
    std::vector<std::string> names;
    size_t at = 0;
    // Each pass takes one entry, plain or with braces, and leaves the position at the start of the
    // next. An empty string gives no names.
    while (at < files.size())
    {
        const size_t open = files.find('{', at);
        // The separator is a comma with a space, which keeps it apart from the bare commas inside
        // braces. A space after a comma within braces would break the entry apart.
        const size_t comma = files.find(", ", at);
        // A brace that lies beyond the next separator belongs to a later entry, so this one is a
        // plain name. In "ArrowDown.png, MenuItem{,_h}.png" the first pass takes just
        // "ArrowDown.png".
        if (open == std::string::npos || (comma != std::string::npos && comma < open))
        {
            const size_t end = comma == std::string::npos ? files.size() : comma;
            names.push_back(files.substr(at, end - at));
            // The 2 skips the comma and the space; at the end of the string there is nothing to
            // skip.
            at = end == files.size() ? end : end + 2;
            continue;
        }
        // Every opening brace needs its closing one in the same entry, as the result is used
        // without a test. Only one pair per entry is expanded.
        const size_t close = files.find('}', open);
        const std::string stem = files.substr(at, open - at);
        // The search starts behind the closing brace, so that what lies between it and the
        // separator is the extension shared by all variants.
        const size_t end = files.find(", ", close);
        const std::string extension =
            files.substr(close + 1, (end == std::string::npos ? files.size() : end) - close - 1);
        const std::string variants = files.substr(open + 1, close - open - 1);
        size_t from = 0;
        // Tests for the end only after adding a name, so an empty element counts as well, be it
        // first, last or the only one. For "MenuItem{,_h}.png" the first comma is at 0 and gives
        // "MenuItem.png"; the rest, "_h", gives "MenuItem_h.png" and ends the loop.
        while (true)
        {
            const size_t next = variants.find(',', from);
            names.push_back(stem + variants.substr(from, next == std::string::npos ? std::string::npos : next - from) +
                            extension);
            if (next == std::string::npos)
                break;
            from = next + 1;
        }
        at = end == std::string::npos ? files.size() : end + 2;
    }
    return names;
}

// One font registration. File, size and style together make the entry, so one file serves several
// IDs: OpenSans-Regular.ttf stands at sizes 11, 12 and 14.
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

// The templates of the custom-extension sources, general resources 1 to 10
// in this order (below "CustomTemplates/"): header and source of a command,
// a layouter, a behaviour, a control and a text type.
const char* const EXTENSION_TEMPLATES[] = {
    "TemplateCommand.h.tpl",   "TemplateCommand.cpp.tpl",   "TemplateLayouter.h.tpl", "TemplateLayouter.cpp.tpl",
    "TemplateBehaviour.h.tpl", "TemplateBehaviour.cpp.tpl", "TemplateControl.h.tpl",  "TemplateControl.cpp.tpl",
    "TemplateTextType.h.tpl",  "TemplateTextType.cpp.tpl",
};

constexpr unsigned WINDOW_BACKGROUND_COLOR = 0xFF222222u;
} // namespace

void MyGUIResources::RegisterControlsPackImages(const Qo_String& /*packFolderName*/) {}

// The registry, its properties and its resource manager must exist before this call, as their
// pointers are used untested.
void MyGUIResources::RegisterBuiltInResources()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->GetProperties()->SetGlobalProperty(PROPERTY_WINDOW_BACKGROUND, CGUIValue(WINDOW_BACKGROUND_COLOR),
                                                  CGUIValue::HEX);
    CGUIResourceManager* pResources = pRegistry->GetResourceManager();
    // The folder names are appended directly, so the resources directory has to end with a
    // separator; the same holds for the fonts and templates below.
    const Qo_String imageFolder = EditorPaths::GetResourcesDirectory() + "Images/Default/";
    for (const BuiltInImage_t& image : BUILT_IN_IMAGES)
        pResources->RegisterImage(imageFolder + image.pPath, image.id, true);
    for (const BuiltInImageRow_t& row : BUILT_IN_IMAGE_ROWS)
    {
        // Counting starts afresh in each row, so a wrong number of files in one row does not move
        // the IDs of the others. The row from 92 gives copy.png 92, cut.png 93, delete.png 94 and
        // find.png 95.
        ImageResource_t id = row.firstID;
        for (const std::string& name : ExpandImageRow(row.pFiles))
            pResources->RegisterImage(imageFolder + row.pFolder + name.c_str(), id++, true);
    }
    const Qo_String fontFolder = EditorPaths::GetResourcesDirectory() + "Fonts/Default/";
    // The blank entry is registered like the others; its path is then the font folder alone.
    for (const BuiltInFont_t& font : BUILT_IN_FONTS)
        pResources->RegisterFont(fontFolder + font.pFile, font.id, font.iSize, font.iStyle, true);
    const Qo_String templateFolder = EditorPaths::GetResourcesDirectory() + "CustomTemplates/";
    // Counts along with the array, so TemplateControl.h.tpl, the seventh entry, becomes resource
    // 7. A new template belongs at the end, or the later ones change their IDs.
    Qo_Int32 templateID = 1;
    for (const char* pTemplate : EXTENSION_TEMPLATES)
        pResources->RegisterGeneralResource(templateFolder + pTemplate, templateID++, true);
}

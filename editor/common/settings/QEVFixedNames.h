#ifndef QEVFIXEDNAMES_H
#define QEVFIXEDNAMES_H

// The editor's fixed file names, folder names, masks, extensions, header
// texts and name prefixes, spelt once for every user. They are constant
// initialised 8-bit texts, so they exist before any code of the program runs,
// the command-line parsing included.
//
// The framework keeps its own fixed texts next to their users (the path
// separators in the file-system wrapper, the bool texts in the values and
// streams, the soft-hyphen marker in the text class, the empty fallback text
// in the localisation table).

namespace qev
{

// The project's files and folders, by the workspace's file kind.
enum WorkspaceFileKind_t
{
    WORKSPACE_OBJECT_HANDLES = 0,
    WORKSPACE_IMAGE_PROPERTIES = 1,
    WORKSPACE_FONT_PROPERTIES = 2,
    WORKSPACE_SOUND_PROPERTIES = 3,
    WORKSPACE_TEXT_PROPERTIES = 4,
    WORKSPACE_PROPERTIES = 5,
    WORKSPACE_GENERAL_RESOURCE_PROPERTIES = 6,
    WORKSPACE_DATA_POOL_PROPERTIES = 7,
    WORKSPACE_COLOR_PROPERTIES = 8,
    WORKSPACE_ANIMATION_PROPERTIES = 9,
    WORKSPACE_DIALOG_LIST = 10,        // after the project name
    WORKSPACE_DATA = 11,               // after the project name
    WORKSPACE_TEMPLATE_LIST = 12,
    WORKSPACE_SETTINGS = 13,
    WORKSPACE_EXPORT_CONFIG = 14,
    WORKSPACE_DIALOGS_FOLDER = 15,
    WORKSPACE_TEMPLATES_FOLDER = 16,
    WORKSPACE_RESOURCES_FOLDER = 17,
    WORKSPACE_IMAGES_FOLDER = 18,
    WORKSPACE_FONTS_FOLDER = 19,
    WORKSPACE_SOUNDS_FOLDER = 20,
    WORKSPACE_PROJECT_FOLDER_21 = 21,  // empty: the project folder itself
    WORKSPACE_PROJECT_FOLDER_22 = 22,
    WORKSPACE_OTHER_RESOURCES_FOLDER = 23,
    WORKSPACE_TEMP_FOLDER = 24,
    WORKSPACE_TEMP_EXPORT_FOLDER = 25,
    WORKSPACE_PROJECT_FOLDER_26 = 26,
    WORKSPACE_PROJECT_EXTENSION = 27,  // the project (settings) file, after the project name
    WORKSPACE_XML_EXTENSION = 28,
    WORKSPACE_XML_COMMENT = 29,        // the comment line at the top of the project's XML files
    WORKSPACE_FILE_KIND_COUNT = 30
};

// The name of each file kind's file or folder (an empty text for the project
// folder itself).
extern const char* const WORKSPACE_FILE_NAMES[WORKSPACE_FILE_KIND_COUNT];

// The main-window block of the user settings.
extern const char* const MAIN_WINDOW_SETTINGS_TAG;
// The first line of every generated ID header.
extern const char* const GENERATED_HEADER_LINE;
// The name an ID manager gives for an ID it does not hold.
extern const char* const UNKNOWN_ID_NAME;
extern const char* const SETTINGS_NAME;
// The export sub-folder that receives the framework's standard resources.
extern const char* const STANDARD_RESOURCES_FOLDER;
// The extension of exported language files.
extern const char* const LANGUAGE_FILE_EXTENSION;
// The packed resource file and its header.
extern const char* const RESOURCE_FILE_NAME;
extern const char* const RESOURCE_HEADER_NAME;
extern const char* const DIALOG_FILE_EXTENSION;
// The comment line of the dialog-list file.
extern const char* const DIALOG_LIST_COMMENT;
// Parameter names exchanged by the colour selection dialog and its command.
extern const char* const COLOR_PARAMETER;
extern const char* const INDEX_PARAMETER;
extern const char* const OBJECT_ID_PARAMETER;
// The parameter name of the object search dialog.
extern const char* const ATTRIBUTE_PARAMETER;
// Bool attribute values in the attribute model.
extern const char* const ATTRIBUTE_FALSE_TEXT;
extern const char* const ATTRIBUTE_TRUE_TEXT;
// The base name of the data-pool file and its export entry.
extern const char* const DATA_POOL_NAME;
// The extensions of the language export.
extern const char* const LANGUAGE_EXPORT_CSV_EXTENSION;
extern const char* const LANGUAGE_EXPORT_LNG_EXTENSION;
// The file mask of the plug-in folder.
extern const char* const PLUGIN_FILE_MASK;
// The masks of the resource lists and language files that the import of
// resources offers.
extern const char* const FONT_LIST_MASK;
extern const char* const OTHER_RESOURCE_LIST_MASK;
extern const char* const IMAGE_LIST_MASK;
extern const char* const SOUND_LIST_MASK;
extern const char* const LANGUAGE_FILE_MASK;

// Layer-name prefixes of the Photoshop import: the kinds of control a layer
// group stands for, and the roles of the images inside a group.
constexpr unsigned PSD_CONTROL_PREFIX_COUNT = 11;
extern const char* const PSD_CONTROL_PREFIXES[PSD_CONTROL_PREFIX_COUNT];
constexpr unsigned PSD_IMAGE_ROLE_PREFIX_COUNT = 30;
extern const char* const PSD_IMAGE_ROLE_PREFIXES[PSD_IMAGE_ROLE_PREFIX_COUNT];

} // namespace qev

#endif

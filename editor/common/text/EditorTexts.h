#ifndef EDITORTEXTS_H
#define EDITORTEXTS_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <utility>
#include <vector>

namespace qev
{

// The editor's own texts beyond the numbered ones of its language file.
// "English.lng" holds the texts 1 to 926 that a project's text IDs (927 up)
// and the exported language files follow, so it cannot grow; every other
// text that the editor shows or logs lives in a second file beside it,
// "English.editortexts", in the same form (UTF-8, one text a line, "\n" for
// a line break), read into a table of its own. Its numbers are of this table
// alone: they never stand for a text ID of the localisation table.
//
// To add a text: give it the next number here (in front of END), and put its
// wording on that line of LanguageFiles/English.editortexts (line N is the
// text N); then show it with EditorText(EditorTextID::NAME). A test checks
// that every number has its line and no line is empty.
enum class EditorTextID : Qo_Int32
{
    // The data-pool window.
    DATA_POOL_BIND_OBJECT = 1,
    DATA_POOL_REMOVE_OBSERVERS = 2,
    DATA_POOL_ROWS = 3,
    DATA_POOL_COLUMNS = 4,
    DATA_POOL_DESCRIPTION = 5,
    DATA_POOL_NO_ENTRY_HINT = 6,
    DATA_POOL_SHRINK_TITLE = 7,
    DATA_POOL_SHRINK_QUESTION = 8,
    // The text window and its texts check.
    TEXTS_REMOVE_TITLE = 9,
    TEXTS_REMOVE_QUESTION = 10,
    TEXT_CHECK_SAVE_QUESTION = 11,
    NEW_TEXT_ID_EXPLANATION = 12,
    // Changing an image's or a sound's file to one whose name is taken.
    CHANGE_FILE_OVERWRITE_QUESTION = 13,
    // The animation window's tool tips.
    ANIMATION_SNAPPING_TIP = 14,
    ANIMATION_ZOOM_IN_TIP = 15,
    ANIMATION_ZOOM_OUT_TIP = 16,
    // What the open of a project did about a save that was cut off.
    SAVE_RECOVERY_FINISHED = 17,
    SAVE_RECOVERY_DROPPED = 18,
    SAVE_RECOVERY_UNREADABLE = 19,
    // The end of an export started from the export window.
    EXPORT_DONE_MESSAGE = 20,
    // The sound preview.
    SOUND_NO_DEVICE = 21,
    SOUND_NOT_PLAYED = 22,
    // The data-pool window's question before entries are removed.
    DATA_POOL_REMOVE_TITLE = 23,
    DATA_POOL_REMOVE_QUESTION = 24,
    // Why a Photoshop document was not read, after its path in the import's
    // failure box.
    PSD_READ_NO_FILE = 25,
    PSD_READ_FOLDER = 26,
    PSD_READ_UNREADABLE = 27,
    PSD_READ_NO_DOCUMENT_FOLDER = 28,
    PSD_READ_INVALID_HEADER = 29,
    PSD_READ_NOT_RGB = 30,
    PSD_READ_CHANNEL_DEPTH = 31,
    PSD_READ_CHANNEL_COUNT = 32,
    PSD_READ_CUT_SHORT = 33,
    PSD_READ_PART_OVERRUN = 34,
    PSD_READ_READ_ERROR = 35,
    // The export's failure box on dialogs that were not exported.
    EXPORT_DIALOG_LIST_UNREADABLE = 36,
    EXPORT_DIALOGS_NOT_EXPORTED = 37,
    // A write that met a full disk: the box's title, then the save's advice.
    DISK_FULL = 38,
    SAVE_DISK_FULL_MESSAGE = 39,
    // Find unused resources: the question before IDs are removed and the
    // undo list's row of the removal; %COUNT% stands for the number of IDs.
    UNUSED_IDS_REMOVE_ONE_QUESTION = 40,
    UNUSED_IDS_REMOVE_QUESTION = 41,
    UNUSED_IDS_REMOVE_ONE_STEP = 42,
    UNUSED_IDS_REMOVE_STEP = 43,
    // The end of an import from another project: the objects whose animation
    // chain stayed out, and the name for one that has no ID name.
    IMPORT_DROPPED_CHAINS = 44,
    IMPORT_OBJECT_WITHOUT_ID = 45,
    // Rows of the project history.
    HISTORY_LOCK = 46,
    HISTORY_UNLOCK = 47,
    HISTORY_SHOWN_ALONE = 48,
    // The end of a TouchGFX import: what did not come over, each count on a
    // line of its own, and where the details are.
    TOUCHGFX_LOSSES = 49,
    TOUCHGFX_PLACEHOLDERS = 50,
    TOUCHGFX_LOST_WIDGETS = 51,
    TOUCHGFX_SKIPPED_INTERACTIONS = 52,
    TOUCHGFX_MISSING_TEXTS = 53,
    TOUCHGFX_HIDDEN_IMAGES = 54,
    TOUCHGFX_LOSSES_IN_CONSOLE = 55,
    // Rows of the project history for the animation editor's edits: %NAME%
    // stands for an animation's or a chain's name, %CHAIN% for the chain of
    // the animations, %OBJECT% for the animated object, %OLD% and %NEW% for
    // the names before and after a rename, %START% and %FINISH% for a span
    // in milliseconds, %ATTRIBUTES% for the edited attributes and %COUNT%
    // for the number of animations or chains.
    HISTORY_ADD_ANIMATION = 56,
    HISTORY_ADD_ANIMATIONS = 57,
    HISTORY_DELETE_ANIMATION = 58,
    HISTORY_DELETE_ANIMATIONS = 59,
    HISTORY_MOVE_ANIMATION = 60,
    HISTORY_RESIZE_ANIMATION = 61,
    HISTORY_MOVE_ANIMATIONS = 62,
    HISTORY_RENAME = 63,
    HISTORY_RECORD_ANIMATION = 64,
    HISTORY_RECORD_ANIMATIONS = 65,
    HISTORY_ADD_CHAIN = 66,
    HISTORY_ADD_CHAINS = 67,
    HISTORY_DELETE_CHAIN = 68,
    HISTORY_DELETE_CHAINS = 69,
    HISTORY_REPEAT_CHAIN = 70,
    HISTORY_PLAY_CHAIN_ONCE = 71,
    HISTORY_SWITCH_REPEAT = 72,
    HISTORY_CONNECT_ANIMATION = 73,
    HISTORY_CONNECT_ANIMATIONS = 74,
    HISTORY_DISCONNECT_ANIMATION = 75,
    HISTORY_DISCONNECT_ANIMATIONS = 76,
    HISTORY_START_VALUES = 77,
    HISTORY_START_VALUES_OF_MANY = 78,
    HISTORY_TARGET_VALUES = 79,
    HISTORY_TARGET_VALUES_OF_MANY = 80,
    HISTORY_EDIT_ANIMATION = 81,
    HISTORY_REORDER_ANIMATIONS = 82,
    HISTORY_REORDER_CHAINS = 83,
    HISTORY_EDIT_CHAIN = 84,
    HISTORY_EDIT_CHAINS = 85,
    // The export's failure box on resources whose files could not be read.
    EXPORT_RESOURCES_NOT_EXPORTED = 86,
    // The mark of a project open in another editor: the question at the
    // open (%COUNT% the other editor's process, %HOST% its machine), its
    // buttons, and the save's refusal of a project opened read-only.
    PROJECT_LOCK_HELD_TITLE = 87,
    PROJECT_LOCK_HELD_MESSAGE = 88,
    PROJECT_LOCK_OPEN_READ_ONLY = 89,
    PROJECT_LOCK_STALE_TITLE = 90,
    PROJECT_LOCK_STALE_MESSAGE = 91,
    PROJECT_LOCK_TAKE_OVER = 92,
    SAVE_READ_ONLY_TITLE = 93,
    SAVE_READ_ONLY_MESSAGE = 94,
    // The save's question before it writes over files changed on disk.
    SAVE_CHANGED_FILES_TITLE = 95,
    SAVE_CHANGED_FILES_MESSAGE = 96,
    SAVE_CHANGED_FILES_SAVE_OVER = 97,
    // The TouchGFX import's result box: no text database, before its folder.
    TOUCHGFX_NO_TEXT_DATABASE = 98,
    // Save As refused: another editor has the project of the folder open.
    SAVE_FOLDER_HELD_MESSAGE = 99,

    // One past the last text.
    END
};

// The text in the language the user chose, or in English where that
// language's file lacks it. The first look-up reads the English file when
// the start-up has not read one yet.
Qo_String EditorText(EditorTextID id);
// The text with each "%COUNT%" in it replaced by the number.
Qo_String EditorText(EditorTextID id, unsigned count);
// The text with each placeholder of a field ("%NAME%" for the field "NAME")
// replaced by the field's value; placeholders of no field stay.
using EditorTextField_t = std::pair<const char*, Qo_String>;
Qo_String EditorText(EditorTextID id, const std::vector<EditorTextField_t>& fields);

// The table behind EditorText.
class EditorTexts
{
public:
    static constexpr const char* ENGLISH_FILE = "English.editortexts";
    static constexpr const char* FILE_EXTENSION = ".editortexts";

    EditorTexts() = delete;

    // Reads the English file, then, for another language file of the
    // editor (such as "German.lng"), the file of the same name with this
    // table's extension, where one exists: its lines replace the English
    // ones, and those it lacks stay English. Both come from the editor's
    // LanguageFiles folder.
    static void LoadForLanguage(const Qo_String& languageFileName);
    // Reads the file into the table: line N becomes text N; texts beyond
    // the file's last line keep what they held. False when the file cannot
    // be read, which leaves the table as it was.
    static bool Load(const Qo_String& path);
    // The lines the last successful Load read.
    static unsigned GetLoadedCount();
    // The full path of a file of the editor's LanguageFiles folder.
    static Qo_String PathOf(const Qo_String& fileName);
};

} // namespace qev

#endif

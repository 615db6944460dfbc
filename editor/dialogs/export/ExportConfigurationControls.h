#ifndef QEV_EXPORTCONFIGURATIONCONTROLS_H
#define QEV_EXPORTCONFIGURATIONCONTROLS_H

#include "ControlHelpers.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUICompositeObject;

namespace qev
{

class DialogControlBuilder;
class ExportConfiguration;
class LayerConfigView;
class Workspace;

// The controls that show the values of one export configuration. The
// settings window's export tab edits them and the export dialog shows them
// read-only; both are modal, so never shown at once, and code that fills
// or reads a configuration's controls finds them by these IDs in either.
// What only one of the two windows has (the settings tab's own tabs and
// buttons, the export dialog's export directory and switches) keeps its IDs
// in that window's class.
struct ExportConfigurationControls
{
    enum ControlID_t : ObjectHandle_t
    {
        CONFIGURATION_COMBO_ID = 429,
        SCREEN_WIDTH_ID = 431,
        SCREEN_HEIGHT_ID = 432,
        BACKGROUND_ENABLED_ID = 433,
        BACKGROUND_COLOR_ID = 434,
        IMAGE_SET_COMBO_ID = 435,
        FONT_SET_COMBO_ID = 437,
        SOUND_SET_COMBO_ID = 439,
        GENRES_SET_COMBO_ID = 441,
        LANGUAGE_SET_COMBO_ID = 443,
        PROPERTY_SET_COMBO_ID = 445,
        START_DIALOG_COMBO_ID = 447,
        PREFIX_ID = 449,
        VELTRA_IMAGES_ID = 450,
        VELTRA_FONTS_ID = 451,
        VELTRA_SOUNDS_ID = 452,
        VELTRA_GENERAL_RESOURCES_ID = 453,
        EXPORT_FILE_ID = 454,
        EXPORT_HEADER_ID = 455,
        PREFIX_LABEL_ID = 456,
        HEADER_TEXT_ID = 457,
        FILE_TEXT_ID = 458,
        SEGMENT_LABEL_ID = 459,
        SEGMENT_SIZE_ID = 460,
        STREAM_GROUP_ID = 461,
        STREAM_XML_ID = 462,
        STREAM_BINARY_ID = 463,
        ENDIANESS_ID = 464,
        ALIGNMENT_ID = 465,
        ROM_ID = 467,
        RAM_ID = 468,
        PROFILING_ID = 469,
        MEMORY_WARNING_ID = 470,
        MEMORY_ALERT_ID = 471,
        PROFILING_FONT_ID = 472,
        GRAPHICS_WRAPPER_ID = 473,
        FONT_WRAPPER_ID = 474,
        CACHE_SIZE_ID = 475,
        MAX_FACES_ID = 476,
        IMAGE_FORMAT_ID = 477,
        FONT_FORMAT_ID = 478,
        ALL_GLYPHS_ID = 479,
        QUALITY_ID = 480,
        PREFER_ROM_ID = 481,
        LAYER_TABLE_ID = 482,
        PRE_SCRIPT_ENABLED_ID = 484,
        PRE_SCRIPT_ID = 485,
        POST_SCRIPT_ENABLED_ID = 487,
        POST_SCRIPT_ID = 488,
        FLASH_SCRIPT_ENABLED_ID = 490,
        FLASH_SCRIPT_ID = 491
    };

    // The frame behind the tabs and the layer table's background.
    static constexpr Qo_UInt32 TABS_FRAME_COLOR = 0xFF888888u;
    static constexpr Qo_UInt32 LAYER_TABLE_BACKGROUND = 0xFF434343u;
    static constexpr float LAYER_TABLE_HEIGHT = 150.0f;
    // The layer table's columns take their header texts from here on.
    static constexpr Qo_Int32 FIRST_LAYER_HEADER_TEXT = 354;
    static constexpr Qo_UInt32 LAYER_COLUMN_COUNT = 6;

    // A value of the configuration and the control that shows it in both
    // windows. A choice is an editable combo box in the settings tab and a
    // read-only text in the export dialog.
    struct Value_t
    {
        enum Kind_t
        {
            NUMBER,
            BOX,
            TEXT,
            CHOICE
        };
        Kind_t kind;
        ControlID_t id;
        // Names the control when it is missing.
        const char* pName;
        Qo_UInt32 (*pNumber)(const ExportConfiguration&) = nullptr;
        bool (*pBox)(const ExportConfiguration&) = nullptr;
        // TEXT: the text; CHOICE: the selected item.
        Qo_String (*pText)(const ExportConfiguration&, const Workspace*) = nullptr;
        // CHOICE: the combo box's items.
        std::vector<Qo_String> (*pItems)(const Workspace*) = nullptr;
        // CHOICE: the read-only text where it is not the selected item (a
        // code without an item shows as unknown instead of as the item that
        // the combo box falls back on).
        Qo_String (*pShownText)(const ExportConfiguration&) = nullptr;
    };
    static const std::vector<Value_t>& Values();
    // Every value of the table, the set combo boxes and the streaming mode's
    // buttons (another mode leaves them as they are) from the configuration;
    // the choices as combo boxes or as texts. The workspace names the fonts
    // (none without one). A missing control is logged and thrown.
    static void FillValues(CGUICompositeObject& window, const ExportConfiguration& config,
                           const Workspace* pWorkspace, bool bEditable);

    // The layer table on its dark background, one layer a row, with its six
    // columns (the ID and the buffer count half as wide as the others) in
    // the editor's look.
    static LayerConfigView* BuildLayerTable(CGUICompositeObject& parent, float fX, float fY, float fWidth,
                                            const DialogControlBuilder& build);
};

} // namespace qev

#endif

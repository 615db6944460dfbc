#ifndef QEV_SETTINGSEXPORTPAGE_H
#define QEV_SETTINGSEXPORTPAGE_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUICompositeObject;
class CGUIObserver;
class CGUITabContainer;

namespace qev
{

class ExportConfiguration;
class DialogControlBuilder;

// The export tab of the settings window: the configuration combo box, the
// button of the configuration manager and three inner tabs (resources,
// target, advanced) that show every value of one export configuration for
// editing. It keeps nothing itself: its controls are found by object ID
// below the page it was built on.
class SettingsExportPage
{
public:
    enum ControlID_t : ObjectHandle_t
    {
        CONFIGURATION_COMBO_ID = 429,
        RESOURCES_TAB_ID = 430,
        SCREEN_WIDTH_ID = 431,
        SCREEN_HEIGHT_ID = 432,
        BACKGROUND_ENABLED_ID = 433,
        BACKGROUND_COLOR_ID = 434,
        IMAGE_SET_COMBO_ID = 435,
        IMAGE_SET_BUTTON_ID = 436,
        FONT_SET_COMBO_ID = 437,
        FONT_SET_BUTTON_ID = 438,
        SOUND_SET_COMBO_ID = 439,
        SOUND_SET_BUTTON_ID = 440,
        GENRES_SET_COMBO_ID = 441,
        GENRES_SET_BUTTON_ID = 442,
        LANGUAGE_SET_COMBO_ID = 443,
        LANGUAGE_SET_BUTTON_ID = 444,
        PROPERTY_SET_COMBO_ID = 445,
        PROPERTY_SET_BUTTON_ID = 446,
        START_DIALOG_COMBO_ID = 447,
        START_DIALOG_BUTTON_ID = 448,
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
        TARGET_TAB_ID = 466,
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
        ADVANCED_TAB_ID = 483,
        PRE_SCRIPT_ENABLED_ID = 484,
        PRE_SCRIPT_ID = 485,
        PRE_SCRIPT_BUTTON_ID = 486,
        POST_SCRIPT_ENABLED_ID = 487,
        POST_SCRIPT_ID = 488,
        POST_SCRIPT_BUTTON_ID = 489,
        FLASH_SCRIPT_ENABLED_ID = 490,
        FLASH_SCRIPT_ID = 491,
        FLASH_SCRIPT_BUTTON_ID = 492,
        MANAGE_CONFIGURATIONS_ID = 511
    };

    SettingsExportPage() = delete;

    // Button images, texts and sizes of the settings window's tab
    // containers.
    static void DressTabContainer(CGUITabContainer& tabs);
    // The page's controls; the observer hears of the configuration combo
    // box's choice and of the background and profiling check boxes.
    static void Build(CGUICompositeObject& page, CGUIObserver* pObserver, const DialogControlBuilder& build);
    // Every control from the configuration, whose set lists are first
    // brought in step with the project. A missing control is logged and
    // thrown.
    static void Fill(CGUICompositeObject& page, ExportConfiguration& config);
    // Grays out the background colour while its check box is clear, and the
    // memory limits and the profiling font while profiling is off.
    static void UpdateGrayedOut(CGUICompositeObject& page);

    // The items of the combo boxes whose index is the stored code.
    static std::vector<Qo_String> StandardResourceModeNames();
    static std::vector<Qo_String> EndianessNames();
    static std::vector<Qo_String> AlignmentNames();
    static std::vector<Qo_String> GraphicsWrapperNames();
    static std::vector<Qo_String> FontWrapperNames();
    static std::vector<Qo_String> QualityNames();
};

} // namespace qev

#endif

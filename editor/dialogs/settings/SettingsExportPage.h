#ifndef QEV_SETTINGSEXPORTPAGE_H
#define QEV_SETTINGSEXPORTPAGE_H

#include "ExportConfigurationControls.h"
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
// editing (the export dialog shows the same controls read-only). It keeps
// nothing itself: its controls are found by object ID below the page it was
// built on.
class SettingsExportPage : public ExportConfigurationControls
{
public:
    // The controls of this tab alone: its inner tabs, the buttons that
    // choose sets and scripts and the one of the configuration manager.
    enum PageControlID_t : ObjectHandle_t
    {
        RESOURCES_TAB_ID = 430,
        IMAGE_SET_BUTTON_ID = 436,
        FONT_SET_BUTTON_ID = 438,
        SOUND_SET_BUTTON_ID = 440,
        GENRES_SET_BUTTON_ID = 442,
        LANGUAGE_SET_BUTTON_ID = 444,
        PROPERTY_SET_BUTTON_ID = 446,
        START_DIALOG_BUTTON_ID = 448,
        TARGET_TAB_ID = 466,
        ADVANCED_TAB_ID = 483,
        PRE_SCRIPT_BUTTON_ID = 486,
        POST_SCRIPT_BUTTON_ID = 489,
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

#ifndef QEV_SETTINGSDIALOG_H
#define QEV_SETTINGSDIALOG_H

#include "CGUIObserver.h"
#include "Dialog.h"

class CGUICompositeObject;
class CGUIValue;

namespace qev
{

class DialogControlBuilder;

// The modal window that edits the editor's settings on three tabs: the
// user's own settings (global), those of the open project with its object-ID
// rule, and the project's active export configuration. It only shows
// values; the OK command reads them back and stores them. Choosing another
// export configuration makes it active at once, and the folders whose trust
// the user answered can be forgotten at once. Every control is found again
// by its object ID below the window.
class SettingsDialog : public Dialog, public CGUIObserver
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 379;

    // The window's frame and buttons.
    enum FrameID_t : ObjectHandle_t
    {
        TAB_CONTAINER_ID = 383,
        GLOBAL_TAB_ID = 384,
        PROJECT_TAB_ID = 385,
        EXPORT_TAB_ID = 386,
        OK_BUTTON_ID = 387,
        CANCEL_BUTTON_ID = 388
    };
    // The global tab (user settings).
    enum GlobalID_t : ObjectHandle_t
    {
        PROJECT_PATH_LABEL_ID = 389,
        PROJECT_PATH_FIELD_ID = 390,
        PROJECT_PATH_BUTTON_ID = 391,
        LANGUAGE_COMBO_ID = 392,
        SKIN_COMBO_ID = 393,
        AUTO_OPEN_CONSOLE_ID = 394,
        KEEP_TEMP_FOLDER_ID = 395,
        SHOW_TOOLTIPS_ID = 396,
        AUTO_OPEN_LAST_PROJECT_ID = 397,
        SKIP_CORRUPTED_DATA_ID = 398,
        MAX_UNDO_ACTIONS_ID = 399,
        GUIDELINE_COLOR_ID = 400,
        WORKSPACE_BACKGROUND_COLOR_ID = 401,
        DROP_HIGHLIGHT_COLOR_ID = 402,
        CLEAR_RECENT_PROJECTS_ID = 403,
        RESET_USER_SETTINGS_ID = 404,
        RECORDING_INTERVAL_ID = 405
    };
    // The project tab.
    enum ProjectID_t : ObjectHandle_t
    {
        IMPORT_PATH_LABEL_ID = 406,
        IMPORT_PATH_FIELD_ID = 407,
        IMPORT_PATH_BUTTON_ID = 408,
        EXTENSIONS_LABEL_ID = 409,
        EXTENSIONS_FIELD_ID = 410,
        EXTENSIONS_BUTTON_ID = 411,
        SIMULATOR_LABEL_ID = 412,
        SIMULATOR_FIELD_ID = 413,
        SIMULATOR_PARAMETERS_ID = 414,
        SIMULATOR_BUTTON_ID = 415,
        BACKGROUND_LABEL_ID = 416,
        BACKGROUND_FIELD_ID = 417,
        BACKGROUND_BUTTON_ID = 418,
        DETECT_CORRUPTED_DIALOGS_ID = 419,
        COPY_IDENTICAL_FILES_ID = 420,
        OVERWRITE_LANGUAGES_ID = 421,
        LANGUAGE_SEPARATOR_ID = 422,
        GRID_X_ID = 423,
        GRID_Y_ID = 424,
        ID_GENERATION_MODE_ID = 425,
        ID_GENERATION_RULE_ID = 426,
        RESET_IMAGE_FORMATS_ID = 427,
        RESET_FONT_FORMATS_ID = 428
    };
    // The answers about project folders at the end of the global tab: a
    // table of folder and answer, and the button that forgets the selected
    // row's answer.
    static constexpr ObjectHandle_t TRUST_TABLE_ID = 854;
    static constexpr ObjectHandle_t FORGET_TRUST_BUTTON_ID = 855;

    // The main window, 0, 0, its size and DialogID 379.
    SettingsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& dialogID);
    ~SettingsDialog() override;

    // Fills every control from the user settings, the open project (or the
    // empty workspace) and its active export configuration, and takes the
    // project settings' snapshot that the save compares against. A control
    // missing from the window is logged and thrown.
    void OnShow() override;

    // The configuration combo box makes its choice the active configuration
    // and refills the export tab; the background and profiling check boxes
    // gray out the fields that depend on them.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // Fills the window's trust table anew from the user settings.
    static void FillTrustTable(CGUICompositeObject& window);

private:
    CGUICompositeObject& WindowObject() const;
    void BuildGlobalPage(CGUICompositeObject& page, const DialogControlBuilder& build);
    void BuildProjectPage(CGUICompositeObject& page, const DialogControlBuilder& build);
    void BuildTrustTable(CGUICompositeObject& page, float fY, const DialogControlBuilder& build);
    void BuildFocusOrder(CGUICompositeObject& client);
    void FillGlobalPage(CGUICompositeObject& page);
    void FillProjectPage(CGUICompositeObject& page);
};

} // namespace qev

#endif

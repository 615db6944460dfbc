/*
 * Takes the values out of the settings window's three tab pages and puts them into the user
 * settings, the object-ID manager, the project settings and the active export configuration. Do
 * runs the steps in a fixed order: the user settings are stored first, then the project's paths
 * and ID rule are checked, and after that the project and export values are written. Many values
 * travel through tables of rows, each pairing a control's read with a setter, which Store works
 * through from top to bottom. Values are stored as they are read, so the order decides what is
 * kept when a check fails or a control is missing.
 */
#include "SaveSettingsCmd.h"

#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "ChangeStateManager.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "LayerConfigView.h"
#include "MessageBoxCmd.h"
#include "ModifySettingsAction.h"
#include "ObjectIDManager.h"
#include "SettingsControls.h"
#include "SettingsDialog.h"
#include "SettingsExportPage.h"
#include "UndoManager.h"
#include "UserSettings.h"
#include "Workspace.h"
#include "WorkspaceController.h"
#include "WorkspaceSettings.h"

#include <functional>
#include <initializer_list>
#include <vector>

// Compiled in one batch with the other dialogs' sources: the names of this
// file stay in a namespace of its own.
namespace SaveSettingsFile
{
using namespace qev::SettingsControls;
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
using Dialog_t = qev::SettingsDialog;
using Page_t = qev::SettingsExportPage;

// Texts of the editor's language file.
constexpr Qo_Int32 TEXT_ERROR = 750;
constexpr Qo_Int32 TEXT_WARNING = 751;
// The refused path is appended to this text, so the message ends with the folder that was not
// found.
constexpr Qo_Int32 TEXT_NO_FOLDER = 911;
constexpr Qo_Int32 TEXT_LANGUAGE_TITLE = 278;
constexpr Qo_Int32 TEXT_LANGUAGE_MESSAGE = 279;
constexpr Qo_Int32 TEXT_NO_EXTENSIONS_FOLDER = 306;
constexpr Qo_Int32 TEXT_NO_SIMULATOR = 309;
constexpr Qo_Int32 TEXT_NO_BACKGROUND_IMAGE = 314;
constexpr Qo_Int32 TEXT_BAD_RULE = 371;
constexpr Qo_Int32 TEXT_RLE_NOTICE = 590;
// The default image export format that not every back end draws.
constexpr Qo_Int32 RLE_IMAGE_FORMAT = 3;

// Shows a message by running a MessageBoxCmd through the command handler. The title comes as a
// text ID but the message as finished text, so a caller can append to it, as the check of the
// user's project path does.
void Box(Qo_Int32 iIcon, Qo_Int32 iTitleTextID, const Qo_String& message)
{
    Registry()->GetCommandHandler()->Execute(Command_t(
        new qev::MessageBoxCmd(iIcon, iTitleTextID, message, qev::MessageBoxCmd::OK_TEXT_ID, Command_t())));
}

// For messages that need no addition: icon and title are fixed and the message is a text ID. It
// only shows the box; the caller has to return false itself to stop the save.
void ErrorBox(Qo_Int32 iMessageTextID)
{
    Box(qev::MessageBoxCmd::ERROR_ICON, TEXT_ERROR, qev::MessageBoxCmd::Text(iMessageTextID));
}

// Turns the pointer into a reference so that Do and its helpers need no null test. Without an open
// workspace it logs and throws, which happens in Do before the first value is stored.
qev::Workspace& OpenWorkspace()
{
    qev::Workspace* pWorkspace = qev::Workspace::GetOpenWorkspace();
    if (pWorkspace == nullptr)
    {
        LogError("SaveSettingsCmd::Do: No workspace.\n");
        throw CGUIException();
    }
    return *pWorkspace;
}

CGUIFileSysWrapWin& Files()
{
    return *CGUIFileSysWrapWin::GetInstance();
}

// An empty path passes every check.
bool IsMissingFolder(const Qo_String& path)
{
    return !path.IsEmpty() && !Files().IsDirectory(path);
}

bool IsMissingFile(const Qo_String& path)
{
    return !path.IsEmpty() && !Files().IsFile(path);
}

// Compares position by position, so the same records in another order count as a change. The size
// test comes first because the loop indexes both vectors by the length of the first: 3 records
// before and 2 after would otherwise read past the end of the second.
bool SameRecords(const qev::AttributeVector& before, const qev::AttributeVector& after)
{
    if (before.size() != after.size())
        return false;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].tag != after[i].tag || before[i].value != after[i].value || before[i].type != after[i].type ||
            before[i].index != after[i].index)
            return false;
    return true;
}

// One control of a page and the setter that stores what it holds; the
// control's read and the setter agree in the value's type.
template <class Target>
class StoreRow
{
public:
    // Value and Parameter are deduced separately, so a read returning a Qo_String can feed a
    // setter that takes a const reference to one. The constructor is not explicit, which lets the
    // tables below write a row as a plain braced list. Nothing is read yet: the lambda copies the
    // function pointers, the ID and the name pointer, and the name has to live until the row has
    // run, as string literals do.
    template <class Value, class Parameter>
    StoreRow(Value (*pRead)(CGUICompositeObject&, ObjectHandle_t, const char*), ObjectHandle_t objectID,
             const char* pName, void (Target::*pSet)(Parameter))
        : m_Store([=](CGUICompositeObject& page, Target& target) { (target.*pSet)(pRead(page, objectID, pName)); })
    {
    }
    void operator()(CGUICompositeObject& page, Target& target) const { m_Store(page, target); }

private:
    // std::function keeps Value and Parameter out of the class type, so rows for texts, numbers
    // and flags are all the same StoreRow<Target> and fit into one initializer list.
    std::function<void(CGUICompositeObject&, Target&)> m_Store;
};

// The rows' values in the rows' order: a control missing is logged and
// thrown, and the rows after it keep their old values.
template <class Target>
void Store(CGUICompositeObject& page, Target& target, std::initializer_list<StoreRow<Target>> rows)
{
    for (const StoreRow<Target>& row : rows)
        row(page, target);
}

// The export page's controls in the order the save looks for them first:
// a missing one ends the command before anything of the project is
// written.
constexpr ObjectHandle_t EXPORT_CONTROLS[] = {
    Page_t::SCREEN_WIDTH_ID,         Page_t::SCREEN_HEIGHT_ID,    Page_t::IMAGE_SET_COMBO_ID,
    Page_t::FONT_SET_COMBO_ID,       Page_t::GENRES_SET_COMBO_ID, Page_t::SOUND_SET_COMBO_ID,
    Page_t::LANGUAGE_SET_COMBO_ID,   Page_t::PROPERTY_SET_COMBO_ID, Page_t::START_DIALOG_COMBO_ID,
    Page_t::PREFIX_ID,               Page_t::BACKGROUND_ENABLED_ID, Page_t::BACKGROUND_COLOR_ID,
    Page_t::VELTRA_IMAGES_ID,        Page_t::VELTRA_FONTS_ID,     Page_t::VELTRA_SOUNDS_ID,
    Page_t::VELTRA_GENERAL_RESOURCES_ID, Page_t::EXPORT_HEADER_ID, Page_t::EXPORT_FILE_ID,
    Page_t::SEGMENT_SIZE_ID,         Page_t::STREAM_BINARY_ID,    Page_t::ENDIANESS_ID,
    Page_t::ALIGNMENT_ID,            Page_t::PROFILING_FONT_ID,   Page_t::GRAPHICS_WRAPPER_ID,
    Page_t::FONT_WRAPPER_ID,         Page_t::IMAGE_FORMAT_ID,     Page_t::FONT_FORMAT_ID,
    Page_t::QUALITY_ID,              Page_t::ROM_ID,              Page_t::RAM_ID,
    Page_t::PROFILING_ID,            Page_t::MEMORY_WARNING_ID,   Page_t::MEMORY_ALERT_ID,
    Page_t::CACHE_SIZE_ID,           Page_t::MAX_FACES_ID,        Page_t::ALL_GLYPHS_ID,
    Page_t::PREFER_ROM_ID,           Page_t::LAYER_TABLE_ID};
} // namespace SaveSettingsFile

// The base class gets the ID of the settings window, which is the window its Do hides at the end
// of a completed save.
qev::SaveSettingsCmd::SaveSettingsCmd() : HideModalDialogCmd(SettingsDialog::DIALOG_ID) {}

qev::SaveSettingsCmd::~SaveSettingsCmd() = default;

// A refused value ends the method by a return, a missing export control by an exception; either
// way the undo step and the base class's Do are not reached. A step added after the checks
// therefore runs only for a save that got past them.
void qev::SaveSettingsCmd::Do()
{
    using namespace SaveSettingsFile;
    // The three tabs and the workspace are looked up before the first value is stored, so a
    // missing tab or the lack of an open project throws while all settings are still unchanged.
    CGUICompositeObject& application = ExportResourcesCmd::Application();
    auto& globalPage = Control<CGUICompositeObject>(application, Dialog_t::GLOBAL_TAB_ID, "global settings tab");
    auto& projectPage = Control<CGUICompositeObject>(application, Dialog_t::PROJECT_TAB_ID, "project settings tab");
    auto& exportPage = Control<CGUICompositeObject>(application, Dialog_t::EXPORT_TAB_ID, "export settings tab");
    Workspace& workspace = OpenWorkspace();

    // The first false skips the calls to its right, so the order counts. With a missing simulator
    // file, SaveGlobalSettings has already stored the user settings, CheckProjectPaths shows its
    // box and returns false, and the ID rule is not touched.
    if (!SaveGlobalSettings(globalPage) || !CheckProjectPaths(projectPage) ||
        !SaveObjectIDRule(projectPage, workspace))
        return;
    // Set only after the rule was accepted, so a refused rule leaves the old generation mode in
    // place as well.
    workspace.GetObjectIDM()->SetIDGenerationMode(
        ComboIndex(projectPage, Dialog_t::ID_GENERATION_MODE_ID, "ID generation mode combo box"));
    // Looks only for the presence of each control, which is why the plain CGUIObject type is
    // enough; SaveExportConfiguration reads the values later. The user settings, the ID rule and
    // the ID mode are already stored at this point, the project settings and the export
    // configuration are not.
    for (const ObjectHandle_t objectID : EXPORT_CONTROLS)
        Control<CGUIObject>(exportPage, objectID, "export settings control");

    // An uninitialized workspace takes no project or export values, but the steps after this block
    // still run and the window still closes.
    if (!workspace.IsUninitialized())
    {
        SaveProjectSettings(projectPage, exportPage, workspace);
        SaveExportConfiguration(exportPage, workspace);
        // The canvas shows the export's background behind the dialog.
        if (CGUIObject* pCanvas = application.GetObjectByID(WorkspaceController::DIALOG_PARENT_ID, false))
            pCanvas->InvalidateArea();
    }
    // Has to come after SaveProjectSettings: run earlier, it would build its records without the
    // values just stored, and the undo step would lack them.
    RecordUndoStep(workspace);
    // Asks the stored configuration and not the combo box, so the notice appears on each completed
    // save while this format is the default, not just when it was newly chosen. It does not hold
    // up the save.
    if (workspace.GetSettings()->GetActiveExportConfiguration().GetDefaultImageExportFormat() == RLE_IMAGE_FORMAT)
        Box(MessageBoxCmd::WARNING_ICON, TEXT_WARNING, MessageBoxCmd::Text(TEXT_RLE_NOTICE));
    HideModalDialogCmd::Do();
}

// Stores the user settings and returns false only for a project folder that does not exist. A
// language that cannot be applied is reported and taken back, and the remaining settings are
// stored all the same. The workspace background is also changed on screen at once.
bool qev::SaveSettingsCmd::SaveGlobalSettings(CGUICompositeObject& page)
{
    using namespace SaveSettingsFile;
    UserSettings& user = *UserSettings::GetInstance();
    const Qo_String projectPath = FieldText(page, Dialog_t::PROJECT_PATH_FIELD_ID, "project path input field");
    user.SetProjectPath(projectPath);
    if (IsMissingFolder(projectPath))
    {
        Box(MessageBoxCmd::ERROR_ICON, TEXT_ERROR, MessageBoxCmd::Text(TEXT_NO_FOLDER) + projectPath);
        return false;
    }

    // Kept for the way back: the setter below replaces the name before it is known whether the
    // file can be applied.
    const Qo_String previousLanguage = user.GetLanguageFile();
    try
    {
        // Setting the name and applying the file are two steps, and a throw from either leads to
        // the handler below, as does a throw from reading the combo box. None of them ends the
        // save.
        user.SetLanguageFile(ComboText(page, Dialog_t::LANGUAGE_COMBO_ID, "language combo box"));
        user.ApplyLanguageFile();
    }
    catch (...)
    {
        // The old language is applied again before the box is built, because the title and message
        // of the box come from the language file. This second apply is not guarded: if it throws
        // too, the exception leaves the command.
        user.SetLanguageFile(previousLanguage);
        user.ApplyLanguageFile();
        Box(MessageBoxCmd::ERROR_ICON, TEXT_LANGUAGE_TITLE, MessageBoxCmd::Text(TEXT_LANGUAGE_MESSAGE));
    }

    Store<UserSettings>(
        page, user,
        {{ComboText, Dialog_t::SKIN_COMBO_ID, "skin combo box", &UserSettings::SetSkinName},
         {IsChecked, Dialog_t::AUTO_OPEN_CONSOLE_ID, "auto-open console check box", &UserSettings::SetAutoOpenConsole},
         {IsChecked, Dialog_t::KEEP_TEMP_FOLDER_ID, "keep temp folder check box", &UserSettings::SetKeepTempFolder},
         {IsChecked, Dialog_t::SHOW_TOOLTIPS_ID, "show tool tips check box", &UserSettings::SetShowTooltips},
         {IsChecked, Dialog_t::AUTO_OPEN_LAST_PROJECT_ID, "auto-open last project check box",
          &UserSettings::SetAutoOpenLastProject},
         {IsChecked, Dialog_t::SKIP_CORRUPTED_DATA_ID, "skip corrupted data check box",
          &UserSettings::SetSkipCorruptedData},
         {UnsignedNumber, Dialog_t::MAX_UNDO_ACTIONS_ID, "max undo actions input field",
          &UserSettings::SetMaxUndoActions}});

    user.SetGuidelineColor(SwatchColor(page, Dialog_t::GUIDELINE_COLOR_ID, "guideline colour"));
    // Read once and used twice, for the stored setting and for the object on screen, so that both
    // have the same colour.
    const Qo_UInt32 uiBackground =
        SwatchColor(page, Dialog_t::WORKSPACE_BACKGROUND_COLOR_ID, "workspace background colour");
    user.SetWorkspaceBackgroundColor(uiBackground);
    // This object belongs to the workspace behind the dialog, so it is searched below the
    // application and not below the tab page. The stored setting alone does not repaint it; the
    // new fill colour and the invalidated area do.
    auto& background = Control<CGUIGeometryObject>(ExportResourcesCmd::Application(),
                                                   WorkspaceController::BACKGROUND_ID, "workspace background");
    background.SetFillColor(uiBackground);
    background.InvalidateArea();
    user.SetDropHighlightColor(SwatchColor(page, Dialog_t::DROP_HIGHLIGHT_COLOR_ID, "drop highlight colour"));
    user.SetRecordingInterval(UnsignedNumber(page, Dialog_t::RECORDING_INTERVAL_ID, "recording interval input field"));
    return true;
}

// Tests what the fields hold and stores nothing, so a refusal here leaves the project's paths as
// they were; SaveProjectSettings reads the same fields again. The first path that fails shows its
// own message and the later ones are not tested.
bool qev::SaveSettingsCmd::CheckProjectPaths(CGUICompositeObject& page)
{
    using namespace SaveSettingsFile;
    // Only the control has to exist. The import path itself is not tested, so a folder that is not
    // there is accepted.
    Control<CGUIObject>(page, Dialog_t::IMPORT_PATH_FIELD_ID, "import path input field");
    if (IsMissingFolder(FieldText(page, Dialog_t::EXTENSIONS_FIELD_ID, "custom extensions input field")))
    {
        ErrorBox(TEXT_NO_EXTENSIONS_FOLDER);
        return false;
    }
    if (IsMissingFile(FieldText(page, Dialog_t::SIMULATOR_FIELD_ID, "simulator input field")))
    {
        ErrorBox(TEXT_NO_SIMULATOR);
        return false;
    }
    Control<CGUIObject>(page, Dialog_t::SIMULATOR_PARAMETERS_ID, "simulator parameters input field");
    if (IsMissingFile(FieldText(page, Dialog_t::BACKGROUND_FIELD_ID, "background image input field")))
    {
        ErrorBox(TEXT_NO_BACKGROUND_IMAGE);
        return false;
    }
    return true;
}

// Looks for the controls that SaveProjectSettings will read, then hands the rule to the object-ID
// manager if it differs from the present one. Returns true for an unchanged or accepted rule and
// false for one the manager refuses.
bool qev::SaveSettingsCmd::SaveObjectIDRule(CGUICompositeObject& page, Workspace& workspace)
{
    using namespace SaveSettingsFile;
    // The results of these reads are dropped on purpose: they are made for the exception a missing
    // control raises, which has to come before the rule and the project settings are changed.
    IsChecked(page, Dialog_t::OVERWRITE_LANGUAGES_ID, "overwrite languages check box");
    IsChecked(page, Dialog_t::DETECT_CORRUPTED_DIALOGS_ID, "detect corrupted dialogs check box");
    Control<CGUIObject>(page, Dialog_t::LANGUAGE_SEPARATOR_ID, "language separator input field");
    SignedNumber(page, Dialog_t::GRID_X_ID, "grid width input field");
    SignedNumber(page, Dialog_t::GRID_Y_ID, "grid height input field");
    Control<CGUIObject>(page, Dialog_t::COPY_IDENTICAL_FILES_ID, "copy identical files check box");
    Control<CGUIObject>(page, Dialog_t::ID_GENERATION_MODE_ID, "ID generation mode combo box");
    const Qo_String rule = FieldText(page, Dialog_t::ID_GENERATION_RULE_ID, "ID generation rule input field");
    ObjectIDManager& objectIDs = *workspace.GetObjectIDM();
    // An unchanged rule is not set again, so confirming the window without edits does not mark the
    // project as modified here.
    if (rule == objectIDs.GetIDGenerationRule())
        return true;
    if (!objectIDs.SetIDGenerationRule(rule))
    {
        ErrorBox(TEXT_BAD_RULE);
        return false;
    }
    // The rule goes to the object-ID manager and not through the settings object whose records
    // RecordUndoStep compares, so the project is marked as modified here.
    workspace.GetStateManager()->MarkModified();
    return true;
}

// Copies the project page into the workspace's settings. The paths were tested by
// CheckProjectPaths and are taken over as they stand. The export page is needed for one value, the
// start dialog.
void qev::SaveSettingsCmd::SaveProjectSettings(CGUICompositeObject& projectPage, CGUICompositeObject& exportPage,
                                               Workspace& workspace)
{
    using namespace SaveSettingsFile;
    CGUICompositeObject& page = projectPage;
    WorkspaceSettings& settings = *workspace.GetSettings();
    Store<WorkspaceSettings>(
        page, settings,
        {{IsChecked, Dialog_t::DETECT_CORRUPTED_DIALOGS_ID, "detect corrupted dialogs check box",
          &WorkspaceSettings::SetDetectCorruptedDialogs},
         {FieldText, Dialog_t::IMPORT_PATH_FIELD_ID, "import path input field", &WorkspaceSettings::SetImportPath},
         {FieldText, Dialog_t::EXTENSIONS_FIELD_ID, "custom extensions input field",
          &WorkspaceSettings::SetSimulatorSourcePath},
         {FieldText, Dialog_t::SIMULATOR_FIELD_ID, "simulator input field", &WorkspaceSettings::SetCustomizedSimulator},
         {FieldText, Dialog_t::SIMULATOR_PARAMETERS_ID, "simulator parameters input field",
          &WorkspaceSettings::SetSimulatorParameters},
         {FieldText, Dialog_t::BACKGROUND_FIELD_ID, "background image input field",
          &WorkspaceSettings::SetBackgroundImage},
         {IsChecked, Dialog_t::OVERWRITE_LANGUAGES_ID, "overwrite languages check box",
          &WorkspaceSettings::SetOverwriteLanguages},
         {FieldText, Dialog_t::LANGUAGE_SEPARATOR_ID, "language separator input field",
          &WorkspaceSettings::SetLanguageSeparator}});
    // Width and height go into one setter call, which a row cannot express because it passes a
    // single value.
    settings.SetGridSize(static_cast<Qo_UInt32>(SignedNumber(page, Dialog_t::GRID_X_ID, "grid width input field")),
                         static_cast<Qo_UInt32>(SignedNumber(page, Dialog_t::GRID_Y_ID, "grid height input field")));
    settings.SetCopyIdenticalFiles(
        !IsChecked(page, Dialog_t::COPY_IDENTICAL_FILES_ID, "copy identical files check box"));
    // The start dialog box feeds two places: here the project's active dialog, and in
    // SaveExportConfiguration the start dialog of the export configuration.
    settings.SetActiveDialog(ComboText(exportPage, Page_t::START_DIALOG_COMBO_ID, "start dialog combo box"));
}

// Writes straight into the active configuration through a reference; there is no copy that is
// swapped in at the end. If a step throws, the values before it are stored and those after it keep
// their old state, so a step that can fail is best placed with that in mind.
void qev::SaveSettingsCmd::SaveExportConfiguration(CGUICompositeObject& page, Workspace& workspace)
{
    using namespace SaveSettingsFile;
    ExportConfiguration& config = workspace.GetSettings()->GetActiveExportConfiguration();
    using Config_t = ExportConfiguration;
    Store<Config_t>(
        page, config,
        {{SignedNumber, Page_t::SCREEN_WIDTH_ID, "width input field", &Config_t::SetScreenWidth},
         {SignedNumber, Page_t::SCREEN_HEIGHT_ID, "height input field", &Config_t::SetScreenHeight},
         {IsChecked, Page_t::BACKGROUND_ENABLED_ID, "background check box", &Config_t::SetBackgroundEnabled},
         {FieldText, Page_t::BACKGROUND_COLOR_ID, "background colour input field", &Config_t::SetBackgroundColor},
         {ComboText, Page_t::IMAGE_SET_COMBO_ID, "image set combo box", &Config_t::SetImageSet},
         {ComboText, Page_t::FONT_SET_COMBO_ID, "font set combo box", &Config_t::SetFontSet},
         {ComboText, Page_t::SOUND_SET_COMBO_ID, "sound set combo box", &Config_t::SetSoundSet},
         {ComboText, Page_t::GENRES_SET_COMBO_ID, "general resource set combo box", &Config_t::SetGeneralResourceSet},
         {ComboText, Page_t::LANGUAGE_SET_COMBO_ID, "language set combo box", &Config_t::SetLanguageSet},
         {ComboText, Page_t::PROPERTY_SET_COMBO_ID, "property set combo box", &Config_t::SetPropertySet},
         {ComboText, Page_t::START_DIALOG_COMBO_ID, "start dialog combo box", &Config_t::SetStartDialog},
         {FieldText, Page_t::PREFIX_ID, "resource path prefix input field", &Config_t::SetResourcePathPrefix},
         {ComboIndex, Page_t::VELTRA_IMAGES_ID, "standard images combo box", &Config_t::SetExportVeltraImages},
         {ComboIndex, Page_t::VELTRA_FONTS_ID, "standard fonts combo box", &Config_t::SetExportVeltraFonts},
         {ComboIndex, Page_t::VELTRA_SOUNDS_ID, "standard sounds combo box", &Config_t::SetExportVeltraSounds},
         {ComboIndex, Page_t::VELTRA_GENERAL_RESOURCES_ID, "standard general resources combo box",
          &Config_t::SetExportVeltraGeneralResources},
         {IsChecked, Page_t::EXPORT_HEADER_ID, "resource header check box", &Config_t::SetExportHeader},
         {IsChecked, Page_t::EXPORT_FILE_ID, "resource file check box", &Config_t::SetExportFile},
         {UnsignedNumber, Page_t::SEGMENT_SIZE_ID, "segment size input field", &Config_t::SetSegmentSize}});
    // Only the binary button of the choice is read: selected gives mode 1, anything else mode 0.
    config.SetStreamingMode(IsChecked(page, Page_t::STREAM_BINARY_ID, "binary radio button") ? 1 : 0);
    Store<Config_t>(
        page, config,
        {{ComboIndex, Page_t::ENDIANESS_ID, "endianess combo box", &Config_t::SetFileEndianess},
         {ComboIndex, Page_t::ALIGNMENT_ID, "alignment combo box", &Config_t::SetFileAlignment},
         {UnsignedNumber, Page_t::ROM_ID, "rom", &Config_t::SetROM},
         {UnsignedNumber, Page_t::RAM_ID, "ram", &Config_t::SetRAM},
         {IsChecked, Page_t::PROFILING_ID, "profiling check box", &Config_t::SetProfilingActive},
         {UnsignedNumber, Page_t::MEMORY_WARNING_ID, "memory warning", &Config_t::SetMemoryUsageWarning},
         {UnsignedNumber, Page_t::MEMORY_ALERT_ID, "memory alert", &Config_t::SetMemoryUsageAlert}});
    // A name the project's fonts do not know is logged and thrown: nothing
    // after it is written.
    config.SetProfilingFont(workspace.GetFontIDM()->GetID(
        ComboText(page, Page_t::PROFILING_FONT_ID, "profiling font combo box"), true));
    // The back ends' combo boxes hold the codes in their order: a clear
    // choice (-1) is stored as the largest code, which reads back as the
    // fallback.
    Store<Config_t>(page, config,
                    {{ComboIndex, Page_t::GRAPHICS_WRAPPER_ID, "graphics wrapper", &Config_t::SetGfxWrap},
                     {ComboIndex, Page_t::FONT_WRAPPER_ID, "font wrapper", &Config_t::SetFntWrap},
                     {UnsignedNumber, Page_t::CACHE_SIZE_ID, "cache size", &Config_t::SetFTCacheSize},
                     {UnsignedNumber, Page_t::MAX_FACES_ID, "max faces", &Config_t::SetFTMaxFaces}});
    // The box holds a format name, which the configuration's own function turns into the code that
    // is stored. Do compares that code with RLE_IMAGE_FORMAT afterwards.
    config.SetDefaultImageExportFormat(ExportConfiguration::ImageExportFormatFromString(
        ComboText(page, Page_t::IMAGE_FORMAT_ID, "image-format combo box")));
    config.SetDefaultFontExportFormat(ExportConfiguration::FontExportFormatFromString(
        ComboText(page, Page_t::FONT_FORMAT_ID, "font-format combo box")));
    Store<Config_t>(page, config,
                    {{IsChecked, Page_t::ALL_GLYPHS_ID, "export all glyphs check box", &Config_t::SetExportAllGlyphs},
                     {ComboIndex, Page_t::QUALITY_ID, "quality combo box", &Config_t::SetExportQuality},
                     {IsChecked, Page_t::PREFER_ROM_ID, "prefer ROM check box", &Config_t::SetPreferROM}});
    const auto& layers = Control<LayerConfigView>(page, Page_t::LAYER_TABLE_ID, "layer table");
    // The layer list is rebuilt from the table and handed over as a whole. With three rows, rows
    // 0, 1 and 2 are read and three records are passed on in that order.
    std::vector<LayerInfo_t> records;
    const CGUITableModel* pModel = layers.GetModel();
    // The null test stands in the loop condition, ahead of the row count, so a table without a
    // model gives no records and SetLayers receives an empty list.
    for (Qo_UInt32 uiRow = 0; pModel != nullptr && uiRow < pModel->GetRowCount(); ++uiRow)
        records.push_back(layers.GetLayerConfig(uiRow));
    config.SetLayers(records);
    // The export dialog has script rows of the same IDs: these are the
    // settings window's own.
    Store<Config_t>(
        page, config,
        {{IsChecked, Page_t::PRE_SCRIPT_ENABLED_ID, "pre-processing check box", &Config_t::SetPreProcessingEnabled},
         {IsChecked, Page_t::POST_SCRIPT_ENABLED_ID, "post-processing check box", &Config_t::SetPostProcessingEnabled},
         {IsChecked, Page_t::FLASH_SCRIPT_ENABLED_ID, "flashing check box", &Config_t::SetFlashingScriptEnabled},
         {FieldText, Page_t::PRE_SCRIPT_ID, "pre-processing input field", &Config_t::SetPreProcessingScriptPath},
         {FieldText, Page_t::POST_SCRIPT_ID, "post-processing input field", &Config_t::SetPostProcessingScriptPath},
         {FieldText, Page_t::FLASH_SCRIPT_ID, "flashing input field", &Config_t::SetFlashingScriptPath}});
}

// Adds one undo step for the whole save, holding the settings' records from before and after, and
// adds none when they are equal.
void qev::SaveSettingsCmd::RecordUndoStep(Workspace& workspace)
{
    using namespace SaveSettingsFile;
    WorkspaceSettings& settings = *workspace.GetSettings();
    // Has to be a copy made before WriteAttributes: a reference to records that are then rewritten
    // would compare equal to the new ones, and no step would be recorded.
    const AttributeVector before = settings.GetAttributes();
    settings.WriteAttributes();
    const AttributeVector after = settings.GetAttributes();
    if (!SameRecords(before, after))
        workspace.GetUndoManager()->AddUndoAction(new ModifySettingsAction(before, after));
}

/*
 * Builds and fills the settings window with its global, project and export tabs. The constructor
 * creates the controls once and binds the actions to command objects. OnShow then loads the
 * current values from the user settings, the open workspace and its object-ID manager. Apart from
 * the main window no control is kept as a pointer: building, filling and focus order meet through
 * object IDs, so an ID changed in one place must be changed in the others. OK runs
 * SaveSettingsCmd, whereas choosing another export configuration reaches the workspace settings at
 * once through OnNotification.
 */
#include "SettingsDialog.h"

#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIDirectory.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIGroupContainer.h"
#include "CGUIInputField.h"
#include "CGUIServices.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"
#include "EditorPaths.h"
#include "FolderTrustView.h"
#include "ForgetProjectFolderTrustCmd.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "ResetExportFormatCmd.h"
#include "SaveSettingsCmd.h"
#include "DialogControlBuilder.h"
#include "SettingsControls.h"
#include "SettingsExportPage.h"
#include "ShowChooseDirDlgCmd.h"
#include "ShowColorSelectionForObjectCmd.h"
#include "TabFocusingBHVR.h"
#include "ToolTip.h"
#include "UserSettings.h"
#include "UserSettingsCmd.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <climits>
#include <initializer_list>

// Compiled in one batch with the other dialogs' sources: the names of this
// file stay in a namespace of its own.
namespace SettingsDialogFile
{
using namespace qev::SettingsControls;
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

// A title bar with a close button that moves the window.
constexpr Qo_UInt32 SETTINGS_WINDOW_FLAGS = 529;
const char* const SETTINGS_HELP_LINK = "qev-manual/settings";

// Texts of the editor's language file.
enum SettingsText_t
{
    TEXT_CANCEL = 3,
    TEXT_OK = 6,
    TEXT_PROCEED = 8,
    TEXT_KEEP = 9,
    TEXT_TITLE = 36,
    TEXT_REMOVE = 203,
    TEXT_GLOBAL_TAB = 272,
    TEXT_PROJECT_TAB = 273,
    TEXT_EXPORT_TAB = 274,
    TEXT_TRUST_FOLDER = 777,
    TEXT_TRUST_ANSWER = 842,
    TEXT_TRUST_GROUP = 843,
    // A folder's answer, in the words of the question's two buttons.
    TEXT_TRUST_ANSWER_YES = 839,
    TEXT_TRUST_ANSWER_NO = 840,
    // The questions before the buttons that cannot be undone.
    TEXT_RESET_FORMATS_TITLE = 600,
    TEXT_RESET_FORMATS_QUESTION = 601,
    TEXT_CLEAR_RECENT_TITLE = 604,
    TEXT_CLEAR_RECENT_QUESTION = 605,
    TEXT_RESET_SETTINGS_TITLE = 606,
    TEXT_RESET_SETTINGS_QUESTION = 607
};

// Geometry.
// Room below the tabs for the OK and Cancel bar.
constexpr float BUTTON_BAR_SPACE = 48.0f;
// A path row: the field leaves this much of its parent's width to the
// label and the browse button.
constexpr float PATH_ROW_ROOM = 185.0f;
// Combo boxes of the global tab end 10 px from the page's right edge.
constexpr float GLOBAL_COMBO_ROOM = 160.0f;
constexpr float CHECK_BOX_WIDTH = 340.0f;
constexpr float WIDE_CHECK_BOX_WIDTH = 480.0f;
constexpr float NUMBER_WIDTH = 60.0f;
// Besides the swatches this is the label width of the simulator group's rows, whose path rows pass
// it to BuildPathRow in place of LABEL_WIDTH.
constexpr float SWATCH_LABEL_WIDTH = 165.0f;
constexpr float SWATCH_WIDTH = 95.0f;
// The swatches and the numbers of the global tab's groups line up here.
constexpr float SWATCH_X = MARGIN + SWATCH_LABEL_WIDTH + MARGIN;
constexpr float WIDE_BUTTON_WIDTH = 165.0f;
constexpr float NARROW_LABEL_WIDTH = 80.0f;
constexpr float RESET_BUTTON_WIDTH = 130.0f;
constexpr float SEPARATOR_FIELD_WIDTH = 25.0f;
constexpr float SEPARATOR_LABEL_WIDTH = 200.0f;
constexpr float GRID_FIELD_WIDTH = 25.0f;
// Measured from FIELD_X. A field that starts further right has to give up the difference to end at
// the same place, as the simulator parameters do.
constexpr float PARAMETERS_WIDTH = 480.0f;
constexpr float MODE_COMBO_WIDTH = 130.0f;
constexpr float RULE_FIELD_WIDTH = 200.0f;
constexpr float TRUST_TABLE_HEIGHT = 96.0f;
// The answer column's width; the folder column gets what remains of the table.
constexpr float TRUST_ANSWER_WIDTH = 80.0f;
constexpr Qo_UInt32 TRUST_TABLE_BACKGROUND = 0xFF434343u;

// A question box whose first button runs the command and whose second only
// closes it.
Command_t Question(Qo_Int32 iTitleTextID, Qo_Int32 iQuestionTextID, CGUICommand* pCommand)
{
    // The pointer goes straight into a shared pointer, so callers must pass a newly created
    // command that nothing else owns. The empty command of the second button is what makes it
    // close the box without doing anything.
    return Command_t(new qev::MessageBoxCmd(qev::MessageBoxCmd::QUESTION_ICON, iTitleTextID, iQuestionTextID,
                                            {{TEXT_PROCEED, Command_t(pCommand)}, {TEXT_KEEP, Command_t()}}));
}

// The object-ID modes in their combo box's order.
constexpr Qo_Int32 ID_MODE_TEXTS[] = {365, 366, 367};

// What the language and skin combo boxes list.
const char* const LANGUAGE_FOLDER = "LanguageFiles/";
const char* const LANGUAGE_PATTERN = "*.lng";
// SkinName cuts the fixed parts off by length, so a change to this pattern needs the two lengths
// below changed too: 7 for "images_" and 4 for ".xml".
const char* const SKIN_PATTERN = "images_*.xml";
constexpr unsigned SKIN_PREFIX_LENGTH = 7;
constexpr unsigned SKIN_SUFFIX_LENGTH = 4;

// The focus order of the window; an ID listed twice keeps its first place.
constexpr ObjectHandle_t FOCUS_ORDER[] = {
    390, 391, 392, 394, 395, 396, 397, 398, 399, 400, 401, 402, 405, 403, 404,
    qev::SettingsDialog::FORGET_TRUST_BUTTON_ID,
    407, 408, 410, 411, 413, 415, 414, 417, 420, 419, 422, 421, 423, 424, 427, 428, 425, 426, 429, 511, 431,
    432, 433, 434, 435, 436, 437, 438, 439, 440, 441, 442, 445, 446, 443, 444, 447, 449, 450, 451, 452, 453, 454,
    455, 460, 462, 463, 464, 465, 467, 468, 469, 470, 471, 472, 473, 474, 475, 476, 477, 480, 481, 478, 479, 484,
    485, 486, 487, 488, 489, 490, 491, 492, 387, 388};

// A path and its browse button: what the button chooses, and for files the
// patterns offered.
struct PathRow_t
{
    Qo_Int32 iLabelTextID;
    ObjectHandle_t labelID;
    ObjectHandle_t fieldID;
    ObjectHandle_t buttonID;
    // True opens the file chooser with the patterns; false opens the directory chooser, which is
    // not given them, so such rows leave the list empty.
    bool bChooseFile;
    // An initializer_list does not own its elements, and copying a row does not copy them. The
    // rows are written as temporaries in the call of BuildPathRow and last until it returns; one
    // kept for longer would point at a list that is gone.
    std::initializer_list<const char*> patterns;
    // 0 registers no tool tip.
    Qo_Int32 iToolTipID;
};

qev::UserSettings* User()
{
    return qev::UserSettings::GetInstance();
}

// The workspace of the running application, looked up anew on each call instead of being stored in
// the dialog. A missing application object, or one that is not a MyGUI, ends in a logged error and
// a CGUIException, because the cast gives null in both cases.
qev::Workspace& OpenWorkspace()
{
    qev::MyGUI* pGui = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
    {
        LogError("SettingsDialog: No editor application object.\n");
        throw CGUIException();
    }
    return *pGui->GetWorkspace();
}

// The names of the folder's entries that match the pattern, in listing
// order; none for a missing folder.
std::vector<Qo_String> ListFileNames(const Qo_String& folder, const char* pPattern)
{
    std::vector<Qo_String> names;
    CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
    // NewDirectory hands over an object that the caller must free, so it is held here and released
    // on each way out, including the early return.
    const std::unique_ptr<CGUIDirectory> pDirectory(pFiles->NewDirectory(folder, Qo_String(pPattern)));
    if (pDirectory == nullptr || !pDirectory->Exists())
        return names;
    const Qo_TListDoubleLinked<Qo_String> entries = pDirectory->GetEntryNames();
    // The entries pass through GetFileName because the combo boxes list and select by bare file
    // name, not by path.
    for (const auto* pNode = entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        names.push_back(pFiles->GetFileName(pNode->m_Element));
    return names;
}

// The part of "images_<name>.xml" between prefix and ending.
Qo_String SkinName(const Qo_String& fileName)
{
    // For "images_dark.xml" the length is 15, so 15 - 7 - 4 = 4 characters from position 7 give
    // "dark". "images_.xml" has 11 characters, nothing between prefix and ending, and gives an
    // empty string. The test comes before the subtraction because the lengths are unsigned and a
    // shorter name would wrap around to a huge count.
    const unsigned uiLength = fileName.GetLength();
    if (uiLength <= SKIN_PREFIX_LENGTH + SKIN_SUFFIX_LENGTH)
        return Qo_String();
    return fileName.GetSubString(SKIN_PREFIX_LENGTH, uiLength - SKIN_PREFIX_LENGTH - SKIN_SUFFIX_LENGTH);
}

// One row of a path, built as a label, a field as wide as the parent
// leaves and a browse button right of it.
void BuildPathRow(CGUICompositeObject* pParent, float fY, const PathRow_t& row, const qev::DialogControlBuilder& build,
                  float fLabelWidth = LABEL_WIDTH)
{
    build.Label(pParent, MARGIN, fY, fLabelWidth, row.iLabelTextID, row.labelID);
    // A wider label moves the field to the right and takes the same amount off its width, so the
    // browse button keeps its place. In a parent 600 wide the default label leaves 600 - 185 =
    // 415; a label 30 wider leaves 385, starting 30 further right.
    const float fFieldWidth = pParent->GetWidth() - PATH_ROW_ROOM - (fLabelWidth - LABEL_WIDTH);
    CGUIInputField* pField = build.Input(pParent, MARGIN + fLabelWidth + MARGIN, fY, fFieldWidth, row.fieldID,
                                         CGUIFileSysWrapWin::GetInstance()->GetHomeDirectory());
    // Both kinds of command are given the field's ID, not a pointer to it, so the field's ID has
    // to be the one under which the chosen path is to appear.
    const Command_t pBrowse = row.bChooseFile ? ChooseFileCommand(row.fieldID, row.patterns)
                                              : Command_t(new qev::ShowChooseDirDlgCmd(row.fieldID, Qo_String()));
    // Placed from the finished field's own position and width, with no gap, so the field must be
    // built first.
    build.Button(pParent, pField->GetXPos() + pField->GetWidth(), fY, CHOOSE_BUTTON_WIDTH, TEXT_CHOOSE,
                 row.buttonID, pBrowse);
    // The tip is shown for the label as well as the field, which is why path rows give their
    // labels IDs while most other labels have none.
    if (row.iToolTipID != 0)
    {
        qev::ToolTip::RegisterToolTip(row.labelID, row.iToolTipID);
        qev::ToolTip::RegisterToolTip(row.fieldID, row.iToolTipID);
    }
}

// A rectangle of the setting's colour that opens the colour picker for
// itself when clicked.
void BuildSwatch(CGUICompositeObject* pParent, float fY, Qo_Int32 iLabelTextID, ObjectHandle_t objectID,
                 Qo_Int32 iToolTipID, const qev::DialogControlBuilder& build)
{
    build.Label(pParent, MARGIN, fY, SWATCH_LABEL_WIDTH, iLabelTextID);
    // Opaque black is a placeholder until FillGlobalPage sets the stored colour through
    // SetSwatchColor.
    auto* pSwatch = new CGUIGeometryObject(pParent, SWATCH_X, fY, SWATCH_WIDTH,
                                           ROW_HEIGHT, 0xFF000000u, CGUIGeometryObject::RECTANGLE, 1.0f, true,
                                           objectID);
    auto* pClick = new CGUISingleCmdBehaviour();
    // The picker command gets the ID of the swatch it hangs on, so the rectangle serves as the
    // button and as the holder of the chosen colour. SettingsControls::SwatchColor reads that fill
    // colour back.
    pClick->SetCommand(Command_t(new qev::ShowColorSelectionForObjectCmd(objectID)), BT_CLICK);
    pSwatch->SetBehaviour(pClick);
    qev::ToolTip::RegisterToolTip(objectID, iToolTipID);
}

// Sets the colour and then invalidates the swatch's area, so that a window already on screen is
// redrawn with it.
void SetSwatchColor(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName, Qo_UInt32 uiColor)
{
    auto& swatch = Control<CGUIGeometryObject>(page, objectID, pName);
    swatch.SetFillColor(uiColor);
    swatch.InvalidateArea();
}
} // namespace SettingsDialogFile

// Builds the whole window in a fixed order: the window, the tab container, empty pages, their
// contents, the button bar and last the focus order and scrolling, which work on controls that
// exist by then. No setting is read here; the values come with OnShow.
qev::SettingsDialog::SettingsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    using namespace SettingsDialogFile;
    Window* pWindow =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TEXT_TITLE, dialogID, SETTINGS_WINDOW_FLAGS);
    // WindowObject, and through it OnShow and OnNotification, work on this pointer, so it must be
    // the window that holds the tabs.
    m_pMainObject = pWindow;
    HelpLinkMap::SetLink(dialogID, Qo_String(SETTINGS_HELP_LINK));

    const DialogControlBuilder build;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    const float fClientWidth = pClient->GetWidth();
    // With a client area 700 high the tabs get 700 - 48 = 652, and each page that height less
    // TAB_BUTTON_HEIGHT.
    const float fTabsHeight = pClient->GetHeight() - BUTTON_BAR_SPACE;
    auto* pTabs = new CGUITabContainer(pClient, 0.0f, 0.0f, fClientWidth, fTabsHeight, TAB_CONTAINER_ID);
    SettingsExportPage::DressTabContainer(*pTabs);

    const struct
    {
        // The order of this table is the order of the tabs and of pPages. Index 0 has to stay the
        // global tab, because OnShow switches to tab 0 when no project is open.
        Qo_Int32 iTextID;
        ObjectHandle_t objectID;
    } tabs[] = {{TEXT_GLOBAL_TAB, GLOBAL_TAB_ID}, {TEXT_PROJECT_TAB, PROJECT_TAB_ID}, {TEXT_EXPORT_TAB, EXPORT_TAB_ID}};
    CGUITabItem* pPages[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        pPages[i] = new CGUITabItem(0.0f, 0.0f, fClientWidth, fTabsHeight - TAB_BUTTON_HEIGHT, tabs[i].iTextID,
                                    tabs[i].objectID);
        pTabs->AddTab(pPages[i]);
    }
    pTabs->SetActiveTab(0);
    // The pages are filled after they were added to the container. They already have their final
    // width by then, which the rows below use to work out their own.
    BuildGlobalPage(*pPages[0], build);
    BuildProjectPage(*pPages[1], build);
    // The export page is built elsewhere and is given this dialog as well, whose OnNotification
    // handles the configuration combo box and the greying of that page.
    SettingsExportPage::Build(*pPages[2], this, build);
    // Comes after the pages have their contents, and the buttons are fitted after the update;
    // OnShow keeps the same order.
    pTabs->UpdateTabs();
    ControlHelpers::FitTabButtons(*pTabs);

    // Cancel just hides the window. Values left in the global and project fields do no harm,
    // because OnShow loads the stored ones over them.
    CGUICompositeObject* pButtons =
        ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, Command_t(new SaveSettingsCmd()),
                                            Command_t(new HideModalDialogCmd(dialogID)), TEXT_OK, TEXT_CANCEL);
    BuildFocusOrder(*pClient);
    // Taller than a common laptop's screen: shown on one, the window shrinks
    // and its pages scroll above the buttons.
    ControlHelpers::ScrollClientArea(static_cast<Window*>(m_pMainObject), {pButtons});
}

qev::SettingsDialog::~SettingsDialog() = default;

// Requires a main object: the pointer is dereferenced unchecked, so callers test m_pMainObject
// first. The static cast holds because the constructor stores a Window there.
CGUICompositeObject& qev::SettingsDialog::WindowObject() const
{
    using namespace SettingsDialogFile;
    return *static_cast<CGUICompositeObject*>(m_pMainObject);
}

// Stacks the page from top to bottom. fY is the row last used, so each new row first adds
// ROW_PITCH; from the first group on, positions come from DialogControlBuilder::Below of the group
// above.
void qev::SettingsDialog::BuildGlobalPage(CGUICompositeObject& page, const DialogControlBuilder& build)
{
    using namespace SettingsDialogFile;
    float fY = MARGIN;
    BuildPathRow(&page, fY,
                 {275, PROJECT_PATH_LABEL_ID, PROJECT_PATH_FIELD_ID, PROJECT_PATH_BUTTON_ID, false, {}, 276}, build);
    // A page 600 wide gives combo boxes of 600 - 160 = 440.
    const float fComboWidth = page.GetWidth() - GLOBAL_COMBO_ROOM;
    fY += ROW_PITCH;
    build.Label(&page, MARGIN, fY, LABEL_WIDTH, 277);
    // Built empty, like the skin combo box; FillGlobalPage lists the files found on disk each time
    // the window is shown.
    build.Combo(&page, FIELD_X, fY, fComboWidth, LANGUAGE_COMBO_ID);
    fY += ROW_PITCH;
    build.Label(&page, MARGIN, fY, LABEL_WIDTH, 280);
    build.Combo(&page, FIELD_X, fY, fComboWidth, SKIN_COMBO_ID);
    const struct
    {
        // One entry per check box, placed one row below the other in this order. A new one also
        // needs its ID in FOCUS_ORDER and a line in FillGlobalPage.
        Qo_Int32 iTextID;
        ObjectHandle_t objectID;
        float fWidth;
    } boxes[] = {{281, AUTO_OPEN_CONSOLE_ID, CHECK_BOX_WIDTH},
                 {282, KEEP_TEMP_FOLDER_ID, CHECK_BOX_WIDTH},
                 {283, SHOW_TOOLTIPS_ID, CHECK_BOX_WIDTH},
                 {284, AUTO_OPEN_LAST_PROJECT_ID, CHECK_BOX_WIDTH},
                 {285, SKIP_CORRUPTED_DATA_ID, WIDE_CHECK_BOX_WIDTH}};
    for (const auto& box : boxes)
    {
        fY += ROW_PITCH;
        build.Check(&page, MARGIN, fY, box.fWidth, box.iTextID, box.objectID);
    }

    fY += ROW_PITCH;
    CGUIGroupContainer* pUndo = build.Group(&page, MARGIN, fY, 286);
    build.Label(pUndo, MARGIN, GROUP_ROW, SWATCH_LABEL_WIDTH, 287);
    build.Number(pUndo, SWATCH_X, GROUP_ROW, NUMBER_WIDTH, MAX_UNDO_ACTIONS_ID, INT_MIN, INT_MAX);

    // Below is asked once the undo group has its controls, so a group must be complete before the
    // next one is placed under it. The same holds for the groups that follow on both pages.
    CGUIGroupContainer* pColors = build.Group(&page, MARGIN, DialogControlBuilder::Below(pUndo), 288);
    BuildSwatch(pColors, GROUP_ROW, 289, GUIDELINE_COLOR_ID, 290, build);
    BuildSwatch(pColors, GROUP_ROW + ROW_PITCH, 291, WORKSPACE_BACKGROUND_COLOR_ID, 292, build);
    BuildSwatch(pColors, GROUP_ROW + 2.0f * ROW_PITCH, 293, DROP_HIGHLIGHT_COLOR_ID, 294, build);

    CGUIGroupContainer* pRecording = build.Group(&page, MARGIN, DialogControlBuilder::Below(pColors), 295);
    build.Label(pRecording, MARGIN, GROUP_ROW, SWATCH_LABEL_WIDTH, 296);
    build.Number(pRecording, SWATCH_X, GROUP_ROW, NUMBER_WIDTH, RECORDING_INTERVAL_ID, INT_MIN, INT_MAX);

    fY = DialogControlBuilder::Below(pRecording);
    // Both buttons go through Question, so the command runs after the user has confirmed it and
    // not on the click itself.
    build.Button(&page, MARGIN, fY, WIDE_BUTTON_WIDTH, 297, CLEAR_RECENT_PROJECTS_ID,
                 Question(TEXT_CLEAR_RECENT_TITLE, TEXT_CLEAR_RECENT_QUESTION,
                          new UserSettingsCmd(UserSettingsCmd::MODE_CLEAR_RECENT_PROJECTS)));
    build.Button(&page, MARGIN + WIDE_BUTTON_WIDTH + MARGIN, fY, WIDE_BUTTON_WIDTH, 299, RESET_USER_SETTINGS_ID,
                 Question(TEXT_RESET_SETTINGS_TITLE, TEXT_RESET_SETTINGS_QUESTION,
                          new UserSettingsCmd(UserSettingsCmd::MODE_RESET)));
    ToolTip::RegisterToolTip(CLEAR_RECENT_PROJECTS_ID, 298);
    ToolTip::RegisterToolTip(RESET_USER_SETTINGS_ID, 300);

    BuildTrustTable(page, fY + ROW_PITCH, build);
}

// Adds a group with the remembered trust answers for project folders and a button to remove one.
// The rows are not read here but in FillTrustTable.
void qev::SettingsDialog::BuildTrustTable(CGUICompositeObject& page, float fY, const DialogControlBuilder& build)
{
    using namespace SettingsDialogFile;
    CGUIGroupContainer* pGroup = build.Group(&page, MARGIN, fY, TEXT_TRUST_GROUP);
    // One margin on either side of the group and one on either side within it make the four.
    const float fWidth = page.GetWidth() - 4.0f * MARGIN;
    // Has the same position and size as the table, to serve as its background; change the two
    // together.
    new CGUIGeometryObject(pGroup, MARGIN, GROUP_ROW, fWidth, TRUST_TABLE_HEIGHT, TRUST_TABLE_BACKGROUND,
                           CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    auto* pTable = new FolderTrustView(pGroup, MARGIN, GROUP_ROW, fWidth, TRUST_TABLE_HEIGHT, TRUST_TABLE_ID,
                                       TEXT_TRUST_FOLDER, TEXT_TRUST_ANSWER);
    // The two widths add up to fWidth, so the columns fill the table exactly: with fWidth 500 they
    // are 420 and 80.
    AddTextColumns(*pTable, {fWidth - TRUST_ANSWER_WIDTH, TRUST_ANSWER_WIDTH}, build);
    // The view is handed its button, so the table has to exist first. The button sits one margin
    // below the table.
    pTable->SetForgetButton(build.Button(pGroup, MARGIN, GROUP_ROW + TRUST_TABLE_HEIGHT + MARGIN, WIDE_BUTTON_WIDTH,
                                         TEXT_REMOVE, FORGET_TRUST_BUTTON_ID,
                                         Command_t(new ForgetProjectFolderTrustCmd())));
}

// Stacks the project settings in the same way as the global page. These controls are built whether
// or not a project is open; OnShow greys the page out when there is none.
void qev::SettingsDialog::BuildProjectPage(CGUICompositeObject& page, const DialogControlBuilder& build)
{
    using namespace SettingsDialogFile;
    const float fGroupWidth = page.GetWidth() - 2.0f * MARGIN;
    BuildPathRow(&page, 8.0f, {301, IMPORT_PATH_LABEL_ID, IMPORT_PATH_FIELD_ID, IMPORT_PATH_BUTTON_ID, false, {}, 302},
                 build);

    // The path rows need the group's width before they are built.
    CGUIGroupContainer* pSimulator = build.Group(&page, MARGIN, 8.0f + ROW_PITCH, fGroupWidth, 303);
    // Within this group the rows use the wider label. The browse buttons line up all the same,
    // because BuildPathRow takes the extra label width from the field.
    BuildPathRow(pSimulator, GROUP_ROW,
                 {304, EXTENSIONS_LABEL_ID, EXTENSIONS_FIELD_ID, EXTENSIONS_BUTTON_ID, false, {}, 305}, build,
                 SWATCH_LABEL_WIDTH);
    // Programs have no file-name ending here.
    BuildPathRow(pSimulator, GROUP_ROW + ROW_PITCH,
                 {307, SIMULATOR_LABEL_ID, SIMULATOR_FIELD_ID, SIMULATOR_BUTTON_ID, true, {"*"}, 308}, build,
                 SWATCH_LABEL_WIDTH);
    build.Label(pSimulator, MARGIN, GROUP_ROW + 2.0f * ROW_PITCH, SWATCH_LABEL_WIDTH, 310);
    // Starts at SWATCH_X but ends at FIELD_X + 480: the distance between the two starting points
    // is taken off the width.
    build.Input(pSimulator, SWATCH_X, GROUP_ROW + 2.0f * ROW_PITCH, PARAMETERS_WIDTH - (SWATCH_X - FIELD_X),
                SIMULATOR_PARAMETERS_ID);
    ToolTip::RegisterToolTip(SIMULATOR_PARAMETERS_ID, 311);

    float fY = DialogControlBuilder::Below(pSimulator);
    BuildPathRow(&page, fY,
                 {312, BACKGROUND_LABEL_ID, BACKGROUND_FIELD_ID, BACKGROUND_BUTTON_ID, true,
                  {"*.png", "*.jpg", "*.bmp"}, 313},
                 build);
    fY += ROW_PITCH;
    // This box shows the opposite of the stored flag; see FillProjectPage.
    build.Check(&page, MARGIN, fY, WIDE_CHECK_BOX_WIDTH, 324, COPY_IDENTICAL_FILES_ID);
    fY += ROW_PITCH;
    build.Check(&page, MARGIN, fY, WIDE_CHECK_BOX_WIDTH, 319, DETECT_CORRUPTED_DIALOGS_ID);
    ToolTip::RegisterToolTip(DETECT_CORRUPTED_DIALOGS_ID, 320);

    fY += ROW_PITCH;
    CGUIGroupContainer* pLanguages = build.Group(&page, MARGIN, fY, 315);
    // Here the field stands left of its label, so it is built first and the label's position is
    // taken from it.
    CGUIInputField* pSeparator =
        build.Input(pLanguages, MARGIN, GROUP_ROW, SEPARATOR_FIELD_WIDTH, LANGUAGE_SEPARATOR_ID);
    build.Label(pLanguages, DialogControlBuilder::RightOf(pSeparator), GROUP_ROW, SEPARATOR_LABEL_WIDTH, 316);
    build.Check(pLanguages, MARGIN, GROUP_ROW + ROW_PITCH, SEPARATOR_LABEL_WIDTH, 317, OVERWRITE_LANGUAGES_ID);

    CGUIGroupContainer* pGrid = build.Group(&page, MARGIN, DialogControlBuilder::Below(pLanguages), 321);
    build.Label(pGrid, MARGIN, GROUP_ROW, NARROW_LABEL_WIDTH, 322);
    build.Number(pGrid, MARGIN + NARROW_LABEL_WIDTH + MARGIN, GROUP_ROW, GRID_FIELD_WIDTH, GRID_X_ID, INT_MIN,
                 INT_MAX);
    build.Label(pGrid, MARGIN, GROUP_ROW + ROW_PITCH, NARROW_LABEL_WIDTH, 323);
    build.Number(pGrid, MARGIN + NARROW_LABEL_WIDTH + MARGIN, GROUP_ROW + ROW_PITCH, GRID_FIELD_WIDTH, GRID_Y_ID,
                 INT_MIN, INT_MAX);

    CGUIGroupContainer* pFormats = build.Group(&page, MARGIN, DialogControlBuilder::Below(pGrid), 344);
    const struct
    {
        Qo_Int32 iLabelTextID;
        ObjectHandle_t buttonID;
        Qo_Int32 iToolTipID;
        // Handed to the reset command and the sole thing that tells the two commands apart; the
        // title and question are the same for both buttons.
        Qo_Int32 iMode;
    } resets[] = {{345, RESET_IMAGE_FORMATS_ID, 361, ResetExportFormatCmd::MODE_IMAGES},
                  {346, RESET_FONT_FORMATS_ID, 362, ResetExportFormatCmd::MODE_FONTS}};
    float fRow = GROUP_ROW;
    for (const auto& reset : resets)
    {
        build.Label(pFormats, MARGIN, fRow, NARROW_LABEL_WIDTH, reset.iLabelTextID);
        // A new command is made in each pass, since each question box takes ownership of its own.
        ControlHelpers::CreateButton(pFormats, MARGIN + NARROW_LABEL_WIDTH + MARGIN, fRow, RESET_BUTTON_WIDTH,
                                     ROW_HEIGHT, 360, reset.buttonID, Qo_String(),
                                     Question(TEXT_RESET_FORMATS_TITLE, TEXT_RESET_FORMATS_QUESTION,
                                              new ResetExportFormatCmd(reset.iMode)));
        ToolTip::RegisterToolTip(reset.buttonID, reset.iToolTipID);
        fRow += ROW_PITCH;
    }

    CGUIGroupContainer* pIDs = build.Group(&page, MARGIN, DialogControlBuilder::Below(pFormats), 363);
    build.Label(pIDs, MARGIN, GROUP_ROW, LABEL_WIDTH, 364);
    build.Combo(pIDs, FIELD_X, GROUP_ROW, MODE_COMBO_WIDTH, ID_GENERATION_MODE_ID);
    ToolTip::RegisterToolTip(ID_GENERATION_MODE_ID, 368);
    build.Label(pIDs, MARGIN, GROUP_ROW + ROW_PITCH, LABEL_WIDTH, 369);
    build.Input(pIDs, FIELD_X, GROUP_ROW + ROW_PITCH, RULE_FIELD_WIDTH, ID_GENERATION_RULE_ID);
    ToolTip::RegisterToolTip(ID_GENERATION_RULE_ID, 370);
}

// Hangs the keyboard behaviour on the client area, the common parent of tabs and buttons, so one
// order covers all pages and the OK and Cancel bar. A control missing from FOCUS_ORDER is not
// added to it.
void qev::SettingsDialog::BuildFocusOrder(CGUICompositeObject& client)
{
    using namespace SettingsDialogFile;
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, OK_BUTTON_ID);
    for (const ObjectHandle_t objectID : FOCUS_ORDER)
        pKeys->AddObjectID(objectID);
    client.SetBehaviour(pKeys);
}

// Brings the window up to date with the settings: it takes the snapshot for the save, sets which
// tabs can be used and then fills the controls. A control that cannot be found throws
// CGUIException and leaves the rest unfilled.
void qev::SettingsDialog::OnShow()
{
    using namespace SettingsDialogFile;
    if (m_pMainObject == nullptr)
        return;
    CGUICompositeObject& window = WindowObject();
    Workspace& workspace = OpenWorkspace();
    // The save compares the project settings against this snapshot.
    workspace.GetSettings()->WriteAttributes();

    auto& tabs = Control<CGUITabContainer>(window, TAB_CONTAINER_ID, "settings tab container");
    auto& globalPage = Control<CGUICompositeObject>(window, GLOBAL_TAB_ID, "global settings tab");
    auto& projectPage = Control<CGUICompositeObject>(window, PROJECT_TAB_ID, "project settings tab");
    auto& exportPage = Control<CGUICompositeObject>(window, EXPORT_TAB_ID, "export settings tab");
    // Without a project the project and export pages are greyed out, and the global tab is brought
    // to the front in case one of them was left active the last time. With a project the active
    // tab stays as it was.
    const bool bNoProject = workspace.IsUninitialized();
    projectPage.SetGrayedOut(bNoProject);
    exportPage.SetGrayedOut(bNoProject);
    if (bNoProject)
        tabs.SetActiveTab(0);
    tabs.UpdateTabs();
    ControlHelpers::FitTabButtons(tabs);

    // Both pages are filled even without a project, so the workspace must have a settings object
    // and an object-ID manager in that state too.
    FillGlobalPage(globalPage);
    FillProjectPage(projectPage);
    FillTrustTable(window);

    WorkspaceSettings& settings = *workspace.GetSettings();
    // Lists the configurations and names the active one. The export page's other controls are not
    // filled directly here; in this file SettingsExportPage::Fill is called from OnNotification,
    // for a selection in this combo box.
    ControlHelpers::FillComboBoxByID(&window, SettingsExportPage::CONFIGURATION_COMBO_ID,
                                     settings.GetExportConfigurationNames(),
                                     settings.GetActiveExportConfigurationName());
}

void qev::SettingsDialog::FillGlobalPage(CGUICompositeObject& page)
{
    using namespace SettingsDialogFile;
    const UserSettings& user = *User();
    SetFieldText(page, PROJECT_PATH_FIELD_ID, "project path input field", user.GetProjectPath());
    // LANGUAGE_FOLDER and the file patterns are applied to this path with no separator added, so
    // it has to end in one.
    const Qo_String& resources = EditorPaths::GetResourcesDirectory();
    ControlHelpers::FillComboBox(&Control<CGUIComboBox>(page, LANGUAGE_COMBO_ID, "language combo box"),
                                 ListFileNames(resources + LANGUAGE_FOLDER, LANGUAGE_PATTERN),
                                 user.GetLanguageFile());
    // Skins are listed and selected by their short name, the form in which the user settings keep
    // them, while languages use the full file name including the ending.
    std::vector<Qo_String> skins;
    for (const Qo_String& fileName : ListFileNames(resources, SKIN_PATTERN))
        skins.push_back(SkinName(fileName));
    ControlHelpers::FillComboBox(&Control<CGUIComboBox>(page, SKIN_COMBO_ID, "skin combo box"), skins,
                                 user.GetSkinName());
    SetBox(page, AUTO_OPEN_CONSOLE_ID, "auto-open console check box", user.GetAutoOpenConsole());
    SetBox(page, KEEP_TEMP_FOLDER_ID, "keep temp folder check box", user.GetKeepTempFolder());
    SetBox(page, SHOW_TOOLTIPS_ID, "show tool tips check box", user.GetShowTooltips());
    SetBox(page, AUTO_OPEN_LAST_PROJECT_ID, "auto-open last project check box", user.GetAutoOpenLastProject());
    SetBox(page, SKIP_CORRUPTED_DATA_ID, "skip corrupted data check box", user.GetSkipCorruptedData());
    SetFieldText(page, MAX_UNDO_ACTIONS_ID, "max undo actions input field",
                 Qo_String(static_cast<unsigned>(user.GetMaxUndoActions())));
    SetSwatchColor(page, GUIDELINE_COLOR_ID, "guideline colour", user.GetGuidelineColor());
    SetSwatchColor(page, WORKSPACE_BACKGROUND_COLOR_ID, "workspace background colour",
                   user.GetWorkspaceBackgroundColor());
    SetSwatchColor(page, DROP_HIGHLIGHT_COLOR_ID, "drop highlight colour", user.GetDropHighlightColor());
    SetFieldText(page, RECORDING_INTERVAL_ID, "recording interval input field",
                 Qo_String(static_cast<unsigned>(user.GetRecordingInterval())));
}

void qev::SettingsDialog::FillProjectPage(CGUICompositeObject& page)
{
    using namespace SettingsDialogFile;
    Workspace& workspace = OpenWorkspace();
    const WorkspaceSettings& settings = *workspace.GetSettings();
    SetFieldText(page, IMPORT_PATH_FIELD_ID, "import path input field", settings.GetImportPath());
    SetFieldText(page, EXTENSIONS_FIELD_ID, "custom extensions input field", settings.GetSimulatorSourcePath());
    SetFieldText(page, SIMULATOR_FIELD_ID, "simulator input field", settings.GetCustomizedSimulator());
    SetFieldText(page, SIMULATOR_PARAMETERS_ID, "simulator parameters input field",
                 settings.GetSimulatorParameters());
    SetFieldText(page, BACKGROUND_FIELD_ID, "background image input field", settings.GetBackgroundImage());
    SetBox(page, OVERWRITE_LANGUAGES_ID, "overwrite languages check box", settings.GetOverwriteLanguages());
    SetFieldText(page, LANGUAGE_SEPARATOR_ID, "language separator input field", settings.GetLanguageSeparator());
    SetBox(page, DETECT_CORRUPTED_DIALOGS_ID, "detect corrupted dialogs check box",
           settings.GetDetectCorruptedDialogs());
    SetFieldText(page, GRID_X_ID, "grid width input field", Qo_String(static_cast<unsigned>(settings.GetGridXSize())));
    SetFieldText(page, GRID_Y_ID, "grid height input field",
                 Qo_String(static_cast<unsigned>(settings.GetGridYSize())));
    // Inverted on purpose of display: a stored true leaves the box unticked and a stored false
    // ticks it. Code that reads the box back must invert it again.
    SetBox(page, COPY_IDENTICAL_FILES_ID, "copy identical files check box", !settings.GetCopyIdenticalFiles());
    // The mode and rule of ID generation belong to the object-ID manager, not to the workspace
    // settings like the rest of this page.
    const ObjectIDManager& objectIDs = *workspace.GetObjectIDM();
    const int iMode = objectIDs.GetIDGenerationMode();
    // The mode is an index into ID_MODE_TEXTS: mode 1 selects text 366. A value outside 0 to 2
    // must not index the array and passes 0, which is none of the listed texts. A further mode
    // needs both the array and the bound 3 extended.
    ControlHelpers::FillComboBox(&Control<CGUIComboBox>(page, ID_GENERATION_MODE_ID, "ID generation mode combo box"),
                                 std::vector<Qo_Int32>(std::begin(ID_MODE_TEXTS), std::end(ID_MODE_TEXTS)),
                                 iMode >= 0 && iMode < 3 ? ID_MODE_TEXTS[iMode] : 0);
    SetFieldText(page, ID_GENERATION_RULE_ID, "ID generation rule input field", objectIDs.GetIDGenerationRule());
}

void qev::SettingsDialog::FillTrustTable(CGUICompositeObject& window)
{
    using namespace SettingsDialogFile;
    // The answers come from the user settings, not the project, so the table is filled with or
    // without an open project. The two text IDs are the words shown for a yes and a no.
    Control<FolderTrustView>(window, TRUST_TABLE_ID, "trust table")
        .Fill(User()->GetProjectFolderTrustAnswers(), TEXT_TRUST_ANSWER_YES, TEXT_TRUST_ANSWER_NO);
}

// Handles two cases: a new selection in the configuration combo box switches the configuration and
// reloads the export page, and a notification from another sender just updates which of that
// page's controls are greyed out.
void qev::SettingsDialog::OnNotification(const CGUIValue& /*value*/, const CGUIObject* pSender, unsigned /*x*/,
                                         unsigned /*y*/)
{
    using namespace SettingsDialogFile;
    if (m_pMainObject == nullptr || pSender == nullptr)
        return;
    CGUICompositeObject& window = WindowObject();
    auto& page = Control<CGUICompositeObject>(window, EXPORT_TAB_ID, "export settings tab");
    if (pSender->GetObjectID() == SettingsExportPage::CONFIGURATION_COMBO_ID)
    {
        // The combo box tells of a new selection before its header shows it.
        auto* pCombo = dynamic_cast<CGUIComboBox*>(window.GetObjectByID(pSender->GetObjectID(), false));
        // An ID alone does not settle it, as the export dialog shows controls of the same IDs. The
        // sender must be the very combo box below this window; a null from the cast fails the test
        // too, since pSender is not null here.
        if (pCombo != pSender)
            return;
        const Qo_String name = pCombo->GetSelectedItemString();
        // No item is selected, so the active configuration stays as it is instead of being set to
        // an empty name.
        if (name.IsEmpty())
            return;
        WorkspaceSettings& settings = *OpenWorkspace().GetSettings();
        // The name is set first because the next line fetches the active configuration; in the
        // other order the page would show the previous one.
        settings.SetActiveExportConfigurationName(name);
        SettingsExportPage::Fill(page, settings.GetActiveExportConfiguration());
        return;
    }
    SettingsExportPage::UpdateGrayedOut(page);
}

// The application object's main tool bar and main menu bar: building them
// once at start-up and keeping the view toggles and the recent-projects menu
// in step with the user settings.

#include "MyGUI.h"

#include "ArrangeWindowsCmd.h"
#include "AutoInvisibleComboBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIEvent.h"
#include "CGUIImage.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayouter.h"
#include "CGUILayouterAnchor.h"
#include "CGUIScrollingText.h"
#include "CGUIText.h"
#include "ConfirmSaveProjectCmd.h"
#include "ControlHelpers.h"
#include "CustomExtensionEventHdlCmd.h"
#include "DeleteSelectedObjectsCmd.h"
#include "DialogListControllerCmd.h"
#include "DialogManager.h"
#include "FormatSearchWindowCmd.h"
#include "HandleMainWindowIconsCmd.h"
#include "HelpLinkMap.h"
#include "ManageDataPoolCmd.h"
#include "MenuStateManager.h"
#include "QEVMenu.h"
#include "QEVMenuBar.h"
#include "QEVMenuBarItem.h"
#include "QEVMenuItem.h"
#include "QEVQuitCmd.h"
#include "RedoCmd.h"
#include "SaveProjectCmd.h"
#include "SelectAllCmd.h"
#include "ShowFontManagementDialogCmd.h"
#include "ShowGenResManagementDialogCmd.h"
#include "ShowImageManagementDialogCmd.h"
#include "ShowImportDialogCmd.h"
#include "ShowImportPSDFileDialogCmd.h"
#include "ShowModalDialogCmd.h"
#include "ShowPropertyManagementDialogCmd.h"
#include "ShowExportDialogCmd.h"
#include "ShowRunSimulationDialogCmd.h"
#include "ShowSoundManagementDialogCmd.h"
#include "ShowTextManagementDialogCmd.h"
#include "ShowWindowCmd.h"
#include "ToolTip.h"
#include "UndoCmd.h"
#include "UserSettings.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceControllerCmd.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

// Compiled in one batch with the application object's other sources: the
// names of this file stay in a namespace of its own.
namespace MyGUIBarsFile
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
// Makes an entry's or button's command; the application object gives what
// the command needs of the editor.
using MakeCommand_t = CGUICommand* (*)(qev::MyGUI& application);

// The modifiers are bits joined with |, so each combination is a value of its own: Control+G
// groups and Control+Shift+G ungroups, although both entries name GK_G.
constexpr int CTRL = CGUIEvent::MOD_CONTROL;
constexpr int CTRL_SHIFT = CGUIEvent::MOD_CONTROL | CGUIEvent::MOD_SHIFT;
constexpr int CTRL_ALT = CGUIEvent::MOD_CONTROL | CGUIEvent::MOD_ALT;

// Dialogs the bars show.
constexpr Qo_Int32 SETTINGS_DIALOG = 379;
// Goes to the export command and to the simulation command alike, so a change of this ID reaches
// both.
constexpr Qo_Int32 EXPORT_DIALOG = 502;
constexpr Qo_Int32 SAVE_AS_DIALOG = 691;
constexpr Qo_Int32 DATA_POOL_DIALOG = 876;
constexpr Qo_Int32 FIND_UNUSED_DIALOG = 247;
constexpr Qo_Int32 KEYBOARD_EDITOR_DIALOG = 552;
constexpr Qo_Int32 ABOUT_DIALOG = 832;
constexpr Qo_Int32 CUSTOM_EXTENSION_DIALOG = 810;
// Passed with the dialogs of MakeShowDialogCmd() and MakeDataPoolCmd(), so that both place their
// dialogs by the same rule.
constexpr Qo_Int32 KEEP_ON_SCREEN = qev::DialogManager::POSITION_INTO_VIEW;

// Turns the group number of a table row into the matching call of the menu state manager. The
// object is named by its ID and not by a pointer, which lets a row name an entry that is built
// later or not at all.
void RegisterInGroup(qev::MenuStateManager& menuState, int iGroup, ObjectHandle_t id, CGUICompositeObject* pContainer)
{
    switch (iGroup)
    {
    case qev::MenuStateManager::PROJECT_OPEN:
        menuState.RegisterProjectEntry(id, pContainer);
        break;
    case qev::MenuStateManager::UNSAVED_CHANGES:
        menuState.RegisterSaveEntry(id, pContainer);
        break;
    case qev::MenuStateManager::DIALOG_SELECTED:
        menuState.RegisterDialogEntry(id, pContainer);
        break;
    case qev::MenuStateManager::SINGLE_SELECTION:
        menuState.RegisterSingleSelectionEntry(id, pContainer);
        break;
    case qev::MenuStateManager::MULTI_SELECTION:
        menuState.RegisterMultiSelectionEntry(id, pContainer);
        break;
    case qev::MenuStateManager::SELECTION:
        menuState.RegisterSelectionEntry(id, pContainer);
        break;
    case qev::MenuStateManager::CLIPBOARD:
        menuState.RegisterPasteEntry(id, pContainer);
        break;
    case qev::MenuStateManager::UNDO:
        menuState.RegisterUndoEntry(id, pContainer);
        break;
    case qev::MenuStateManager::REDO:
        menuState.RegisterRedoEntry(id, pContainer);
        break;
    // A group without a case registers nothing and reports nothing. A new group needs its case
    // here before a table can use it.
    default:
        break;
    }
}

// One row of a registration table: the object's ID and the MenuStateManager group that is to
// control its grayed state.
struct Registration_t
{
    ObjectHandle_t id;
    int iGroup;
};

// The table is taken by reference, so its length N is deduced and a new row needs no count to be
// updated. The tool bar passes its client area as the container, the menus pass the menu bar.
template <size_t N>
void RegisterAll(qev::MenuStateManager& menuState, const Registration_t (&registrations)[N],
                 CGUICompositeObject* pContainer)
{
    for (const Registration_t& registration : registrations)
        RegisterInGroup(menuState, registration.iGroup, registration.id, pContainer);
}

// The code is a template argument because the tables hold plain function pointers: each code
// yields a function of its own that fits MakeCommand_t. The result is a raw pointer, and the
// caller has to put it into a Command_t at once, as the builders below do.
template <Qo_Int32 CODE>
CGUICommand* MakeWorkspaceCmd(qev::MyGUI&)
{
    return new qev::WorkspaceControllerCmd(CODE);
}

// The tool bar and the View menu use the same code for the same option. That code is also the
// index into VIEW_TOGGLES and VIEW_ENTRIES and the argument of ViewFlag().
template <Qo_Int32 CODE>
CGUICommand* MakeViewToggleCmd(qev::MyGUI&)
{
    return new qev::HandleMainWindowIconsCmd(CODE);
}

// Works with the ID alone, so a table can name a dialog without holding a pointer to it.
template <Qo_Int32 DIALOG>
CGUICommand* MakeShowDialogCmd(qev::MyGUI&)
{
    return new qev::ShowModalDialogCmd(DIALOG, 0, KEEP_ON_SCREEN);
}

// For commands that need no arguments. T must have a default constructor; the others get a maker
// of their own.
template <typename T>
CGUICommand* MakeCmd(qev::MyGUI&)
{
    return new T();
}

// New and Open use the same command with different modes. The recent-project entries use it as
// well, but give it a path and a name instead.
CGUICommand* MakeNewProjectCmd(qev::MyGUI&)
{
    return new qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_NEW_PROJECT);
}

CGUICommand* MakeOpenProjectCmd(qev::MyGUI&)
{
    return new qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_OPEN_PROJECT);
}

CGUICommand* MakeNewDialogCmd(qev::MyGUI&)
{
    return new qev::DialogListControllerCmd(qev::DialogListControllerCmd::NEW_DIALOG);
}

// The one maker here that uses its argument. GetWorkspace() throws without a workspace, so the
// workspace must exist before the tool bar or the Edit menu is built. The hierarchy manager is
// fetched when the button or entry is made, not when it is used.
CGUICommand* MakeDeleteCmd(qev::MyGUI& application)
{
    return new qev::DeleteSelectedObjectsCmd(application.GetWorkspace()->GetHierarchyManager());
}

CGUICommand* MakeRunSimulationCmd(qev::MyGUI&)
{
    return new qev::ShowRunSimulationDialogCmd(EXPORT_DIALOG);
}

CGUICommand* MakeExportCmd(qev::MyGUI&)
{
    return new qev::ShowExportDialogCmd(EXPORT_DIALOG);
}

// Joins two commands so that one entry handles the data pool and shows its dialog. The attached
// command goes into a shared pointer here, while the outer one stays a raw pointer until
// NewMenuEntry() wraps it.
CGUICommand* MakeDataPoolCmd(qev::MyGUI&)
{
    auto* pCommand = new qev::ManageDataPoolCmd(0, 0);
    pCommand->AddAdditionalCmd(Command_t(new qev::ShowModalDialogCmd(DATA_POOL_DIALOG, 0, KEEP_ON_SCREEN)), false);
    return pCommand;
}

// The entries for a new extension and for the custom factory name the same dialog and differ in
// KIND alone.
template <Qo_Int32 KIND>
CGUICommand* MakeCustomExtensionCmd(qev::MyGUI&)
{
    return new qev::CustomExtensionEventHdlCmd(CUSTOM_EXTENSION_DIALOG, KIND);
}

// --- tool bar ------------------------------------------------------------------------------

constexpr float TOOL_BUTTON_SIZE = 36.0f;
// The largest distance from the top of one row to the top of the next. With buttons 36 high it
// leaves a gap of 6.
constexpr float TOOL_ROW_STEP = 42.0f;
constexpr float TOOL_FIRST_ROW_Y = 6.0f;
// Two buttons of TOOL_BUTTON_SIZE side by side without a gap, 2 * 36. It has to change together
// with the button size.
constexpr float TOOL_TWO_COLUMNS_WIDTH = 72.0f;
// Eight wider than the two columns, so a centred separator reaches 4 beyond the buttons on either
// side.
constexpr float TOOL_SEPARATOR_WIDTH = 80.0f;
// The room that a separator adds to the column. At the full row step the first separator, below
// two rows, lies at 6 + 2 * 42 = 90, and the row after it starts at 98.
constexpr float TOOL_SEPARATOR_STEP = 8.0f;
constexpr ImageResource_t TOOL_SEPARATOR_IMAGE = 302;
constexpr Qo_UInt32 TOOL_BAR_WINDOW_FLAGS = 2049;
// Rows closer than this would make the buttons overlap.
constexpr float TOOL_MIN_ROW_STEP = TOOL_BUTTON_SIZE;

// The rows keep their distance when the column has room for it; on a short
// screen they move closer, so that the last row is not cut off. The same
// rule places every row whatever height the bar gets later.
float ToolRowStep(float fAreaHeight, int iRows, int iSeparators)
{
    // A single row has no distance to share out, and the division below would divide by zero.
    if (iRows < 2)
        return TOOL_ROW_STEP;
    // The part of the height that the row step cannot change: the top margin, one button height
    // and the separators. With the 6 separators of the layout this is 6 + 36 + 48 = 90, and the
    // rest is shared by the 15 steps between 16 rows.
    const float fFixed = TOOL_FIRST_ROW_Y + TOOL_BUTTON_SIZE + static_cast<float>(iSeparators) * TOOL_SEPARATOR_STEP;
    // Rounded down, so that the rounding cannot push the last row over the edge. A height of 650
    // gives (650 - 90) / 15 = 37.3 and so a step of 37.
    const float fFitting = std::floor((fAreaHeight - fFixed) / static_cast<float>(iRows - 1));
    // With 16 rows and 6 separators, a height of 720 or more gives the full step of 42, as (720 -
    // 90) / 15 is 42. Under 630 the step stays at 36: keeping the buttons apart goes before
    // fitting them in.
    return std::clamp(fFitting, TOOL_MIN_ROW_STEP, TOOL_ROW_STEP);
}

// Keeps one button or separator at its row, for the height of the client
// area it stands in.
class ToolRowLayouter : public CGUILayouter
{
public:
    // Takes counts instead of a position, so that the row can be worked out again for another
    // height. The two totals must be the same for all objects of one column, or their rows would
    // be placed with different steps.
    ToolRowLayouter(CGUIObject* pObject, int iRowsAbove, int iSeparatorsAbove, int iRows, int iSeparators)
        : CGUILayouter(pObject),
          m_iRowsAbove(iRowsAbove),
          m_iSeparatorsAbove(iSeparatorsAbove),
          m_iRows(iRows),
          m_iSeparators(iSeparators)
    {
        // Gives the object its first position, since CreateToolBar() creates everything at y 0. It
        // stands in the body because DoLayout() reads the four counts, which must be set by then.
        DoLayout(REASON_ALL);
    }
    // The position depends on the parent's height, so a change of the parent has to lead to a new
    // layout.
    bool IsDrivenByParent() override { return true; }
    // Works out the position from the counts and the parent's present height, not from the old
    // position, so repeated calls do not add up. The reason is ignored because it has no influence
    // on the result.
    void DoLayout(const int&) override
    {
        // Without an associated object or a parent there is no height to fit into, and the
        // position stays as it is.
        const CGUIObject* pParent = m_pAssociatedObject != nullptr ? m_pAssociatedObject->GetParent() : nullptr;
        if (pParent == nullptr)
            return;
        const float fStep = ToolRowStep(pParent->GetHeight(), m_iRows, m_iSeparators);
        // At the full step the last row, with 15 rows and 6 separators above it, gets 6 + 15 * 42
        // + 6 * 8 = 684, and its buttons end at 720. A separator does not count itself, so it lies
        // at the top of the 8 units that it adds.
        const float fY = TOOL_FIRST_ROW_Y + static_cast<float>(m_iRowsAbove) * fStep +
                         static_cast<float>(m_iSeparatorsAbove) * TOOL_SEPARATOR_STEP;
        // An unchanged position causes no redraw. The same counts and height give exactly the same
        // float, so a plain comparison is enough.
        if (fY != m_pAssociatedObject->GetYPos())
        {
            // Marked for redrawing twice: before the move for the area that the object leaves,
            // after it for the area that it takes. Without the first call the old picture could
            // remain on the screen.
            m_pAssociatedObject->InvalidateArea();
            m_pAssociatedObject->SetYPos(fY);
            m_pAssociatedObject->InvalidateArea();
        }
    }

private:
    // Rows of buttons above this object, so 0 for the first row. Both buttons of a row have the
    // same value.
    int m_iRowsAbove;
    // Separators above this object; a separator leaves itself out.
    int m_iSeparatorsAbove;
    // This and the next field are totals of the whole column. They give all its objects the same
    // row step.
    int m_iRows;
    int m_iSeparators;
};

// One button of the tool bar. Its place in the bar follows from its place in TOOL_BUTTONS and not
// from its ID, which is why 124 and 125 can stand between 112 and 113.
struct ToolButton_t
{
    ObjectHandle_t id;
    // Called once, while the button is built; the button then holds the command.
    MakeCommand_t pMake;
    // The first of the button's image family: plain, plain again, grayed,
    // highlighted, pressed and, for the view toggles, selected.
    ImageResource_t family;
    // Registered with the tool tips under the button's ID.
    Qo_Int32 iTip;
    // The state at creation. Later changes come through the groups in TOOL_BAR_REGISTRATIONS.
    bool bGrayed;
};

// In the order of creation: row by row, left before right.
const ToolButton_t TOOL_BUTTONS[] = {
    {99, MakeNewProjectCmd, 303, 28, false},
    {100, MakeNewDialogCmd, 308, 29, false},
    {101, MakeOpenProjectCmd, 313, 30, false},
    {102, MakeCmd<qev::SaveProjectCmd>, 318, 34, false},
    {103, MakeCmd<qev::UndoCmd>, 323, 41, true},
    {104, MakeCmd<qev::RedoCmd>, 328, 42, true},
    {105, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::COPY>, 333, 43, true},
    {106, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::PASTE>, 338, 45, true},
    {107, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::CUT>, 343, 44, true},
    {108, MakeDeleteCmd, 348, 46, true},
    {109, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::RAISE>, 353, 64, true},
    {110, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::LOWER>, 358, 65, true},
    {111, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::TO_FOREGROUND>, 363, 66, true},
    {112, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::TO_BACKGROUND>, 368, 67, true},
    {124, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::GROUP>, 423, 57, true},
    {125, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::UNGROUP>, 428, 58, true},
    {113, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_LEFT>, 373, 68, true},
    {114, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_RIGHT>, 378, 69, true},
    {115, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_TOP>, 383, 70, true},
    {116, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_BOTTOM>, 388, 71, true},
    {118, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_VERTICALLY>, 398, 72, true},
    {117, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_HORIZONTALLY>, 393, 73, true},
    {119, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::DISTRIBUTE_HORIZONTALLY>, 403, 77, true},
    {120, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::DISTRIBUTE_VERTICALLY>, 408, 76, true},
    {121, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::UNIFY_SIZE>, 413, 74, true},
    {122, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ORIGINAL_SIZE>, 418, 75, true},
    {123, MakeViewToggleCmd<qev::HandleMainWindowIconsCmd::TOGGLE_GUIDELINES>, 433, 108, false},
    {126, MakeViewToggleCmd<qev::HandleMainWindowIconsCmd::TOGGLE_SNAP_TO_GUIDELINES>, 439, 110, false},
    {127, MakeViewToggleCmd<qev::HandleMainWindowIconsCmd::TOGGLE_GRID>, 445, 109, false},
    {128, MakeViewToggleCmd<qev::HandleMainWindowIconsCmd::TOGGLE_COORDINATES>, 451, 111, false},
    {129, MakeShowDialogCmd<SETTINGS_DIALOG>, 457, 36, false},
    {130, MakeRunSimulationCmd, 462, 37, false},
};

// The column from the top: 'B' a row of two buttons, 'S' a separator.
const char TOOL_BAR_LAYOUT[] = "BBSBBBSBBBSBBBBSBSBBSB";

// Buttons that are missing here, such as 99, 101 and 129, belong to no group and keep the state
// they were created with. The order of the rows has no meaning, as they are found by ID.
const Registration_t TOOL_BAR_REGISTRATIONS[] = {
    {100, qev::MenuStateManager::PROJECT_OPEN},
    {102, qev::MenuStateManager::UNSAVED_CHANGES},
    {130, qev::MenuStateManager::PROJECT_OPEN},
    {103, qev::MenuStateManager::UNDO},
    {104, qev::MenuStateManager::REDO},
    {105, qev::MenuStateManager::SELECTION},
    {106, qev::MenuStateManager::CLIPBOARD},
    {107, qev::MenuStateManager::SELECTION},
    {108, qev::MenuStateManager::SELECTION},
    {109, qev::MenuStateManager::SINGLE_SELECTION},
    {110, qev::MenuStateManager::SINGLE_SELECTION},
    {111, qev::MenuStateManager::SINGLE_SELECTION},
    {112, qev::MenuStateManager::SINGLE_SELECTION},
    {113, qev::MenuStateManager::SELECTION},
    {114, qev::MenuStateManager::SELECTION},
    {115, qev::MenuStateManager::SELECTION},
    {116, qev::MenuStateManager::SELECTION},
    {117, qev::MenuStateManager::SELECTION},
    {118, qev::MenuStateManager::SELECTION},
    {119, qev::MenuStateManager::MULTI_SELECTION},
    {120, qev::MenuStateManager::MULTI_SELECTION},
    {121, qev::MenuStateManager::MULTI_SELECTION},
    {122, qev::MenuStateManager::SINGLE_SELECTION},
    {124, qev::MenuStateManager::MULTI_SELECTION},
    {125, qev::MenuStateManager::MULTI_SELECTION},
};

// The four view options, by the code of their toggle command.
bool ViewFlag(Qo_Int32 iCode)
{
    // The settings are read anew at each call, so the refreshes show the present state without a
    // copy that could grow stale.
    const qev::UserSettings* pSettings = qev::UserSettings::GetInstance();
    switch (iCode)
    {
    case qev::HandleMainWindowIconsCmd::TOGGLE_GUIDELINES:
        return pSettings->GetShowGuidelines();
    case qev::HandleMainWindowIconsCmd::TOGGLE_GRID:
        return pSettings->GetShowGrid();
    case qev::HandleMainWindowIconsCmd::TOGGLE_COORDINATES:
        return pSettings->GetShowCoordinates();
    case qev::HandleMainWindowIconsCmd::TOGGLE_SNAP_TO_GUIDELINES:
        return pSettings->GetSnapToGuidelines();
    default:
        // A code that is none of the four counts as switched off, and its control gets the plain
        // images.
        return false;
    }
}

// A view toggle of the tool bar or the View menu, in the order in which the
// refreshes handle them: the code of its command is its index.
struct ViewToggle_t
{
    // The same option appears as a button and as a menu entry, each with an image family of its
    // own. The families are built differently: the images for a set option start at +5 for the
    // button and at +3 for the entry.
    ObjectHandle_t buttonID;
    ImageResource_t buttonFamily;
    ObjectHandle_t entryID;
    ImageResource_t entryFamily;
};
// The row number is passed to ViewFlag() as the code, so the order must match the toggle codes. A
// row moved here would show the state of one option on the control of another. The order in the
// menu is a separate matter, kept in VIEW_MENU_ORDER.
const ViewToggle_t VIEW_TOGGLES[] = {
    {123, 433, 367, 101},
    {127, 445, 368, 107},
    {128, 451, 370, 119},
    {126, 439, 369, 113},
};

// Family 433 gives 435 grayed, 436 highlighted and 437 pressed; the normal image is 433, or 438
// when selected. Selected is for the view toggles alone: the other families lie 5 apart, so 303 +
// 5 would already be 308, the first image of the next button.
void SetToolButtonImages(CGUIButton* pButton, ImageResource_t family, bool bSelected)
{
    const ImageResource_t normal = bSelected ? family + 5 : family;
    pButton->SetImages(normal, family + 4, family + 3, family + 2, normal);
}

// --- menu bar ------------------------------------------------------------------------------

constexpr ObjectHandle_t MENU_BAR_ID = 131;
constexpr float MENU_BAR_X = 84.0f;
constexpr float MENU_BAR_HEIGHT = 34.0f;
constexpr float MENU_BAR_ITEM_GAP = 10.0f;
constexpr float MENU_WIDTH = 320.0f;
constexpr ImageResource_t SUB_MENU_ARROW = 26;
// RebuildRecentProjectsMenu() finds the menu by this ID and the entry that opens it by the next
// one, so both must stay unique among the application's objects.
constexpr ObjectHandle_t RECENT_PROJECTS_MENU_ID = 153;
constexpr ObjectHandle_t RECENT_PROJECTS_ENTRY_ID = 143;
// Each ID from here to HELP_MENU_ID is given to two objects: the item in the bar and the drop-down
// menu that belongs to it.
constexpr ObjectHandle_t FILE_MENU_ID = 132;
constexpr ObjectHandle_t EDIT_MENU_ID = 133;
constexpr ObjectHandle_t VIEW_MENU_ID = 134;
constexpr ObjectHandle_t LAYOUT_MENU_ID = 135;
constexpr ObjectHandle_t RESOURCES_MENU_ID = 136;
constexpr ObjectHandle_t CUSTOM_EXTENSIONS_MENU_ID = 137;
constexpr ObjectHandle_t WINDOWS_MENU_ID = 138;
constexpr ObjectHandle_t HELP_MENU_ID = 139;
constexpr ObjectHandle_t ARRANGE_MENU_ID = 169;
constexpr ObjectHandle_t ALIGN_MENU_ID = 170;
// The keyboard-editor entry acts through its hot key; no other object of
// the main window has this ID.
constexpr ObjectHandle_t KEYBOARD_EDITOR_ENTRY_ID = 194;

// The recent-project entries: the name above, the folder below.
constexpr Qo_Int32 RECENT_PROJECT_TEXT = 6;
// The entry shows two lines of text. The name at -5 and the folder at 10 lie 15 apart and share
// this left margin.
constexpr float RECENT_LABEL_X = 5.0f;
constexpr float RECENT_LABEL_Y = -5.0f;
constexpr float RECENT_LABEL_NARROWING = 10.0f;
constexpr float RECENT_FOLDER_Y = 10.0f;
constexpr FontResource_t RECENT_FOLDER_FONT = 3;
// The first of four consecutive colour properties, 12 to 15, for the folder line.
constexpr Qo_Int32 RECENT_FOLDER_COLORS = 12;

// How an entry uses its family of icons.
enum IconKind_t
{
    // Plain, grayed, highlighted and pressed under N to N+3.
    ICONS_FOUR,
    // Plain, highlighted and pressed under N to N+2.
    ICONS_THREE,
    // One image for every state.
    ICONS_SINGLE
};

// One row of a menu table. A key and modifiers of 0 mean no hot key, an ID of 0 marks an entry
// that no registration names, and a null maker marks an entry that opens a sub-menu.
struct MenuEntry_t
{
    ObjectHandle_t id;
    Qo_Int32 iText;
    IconKind_t kind;
    ImageResource_t icon;
    Qo_Int32 iModifiers;
    Qo_Int32 iKey;
    MakeCommand_t pMake;
};

// Builds the menu item for a table row and spreads its icon family over the item's states. Family
// 64 with ICONS_FOUR gives 65 grayed, 66 highlighted and 67 pressed; family 125 with ICONS_THREE
// gives 126 highlighted and 127 pressed.
qev::QEVMenuItem* NewMenuEntry(qev::MyGUI& application, const MenuEntry_t& entry, ImageResource_t subMenuIcon)
{
    // All states start with the plain image. That is already the full result for ICONS_SINGLE, and
    // it fills the grayed state of ICONS_THREE, which has no image for it.
    const ImageResource_t n = entry.icon;
    ImageResource_t pressed = n;
    ImageResource_t highlighted = n;
    ImageResource_t grayedOut = n;
    if (entry.kind == ICONS_FOUR)
    {
        grayedOut = n + 1;
        highlighted = n + 2;
        pressed = n + 3;
    }
    else if (entry.kind == ICONS_THREE)
    {
        highlighted = n + 1;
        pressed = n + 2;
    }
    // An entry that opens a sub-menu has no maker and gets an empty command; AddSubMenuEntry()
    // attaches the menu afterwards.
    const Command_t pCommand(entry.pMake != nullptr ? entry.pMake(application) : nullptr);
    // The arguments run plain, pressed, highlighted, grayed, which is not the order within a
    // family. The offsets must therefore be resolved by name before this call.
    return ControlHelpers::CreateMenuItem(n, pressed, highlighted, grayedOut, n, n, entry.iText, entry.iModifiers,
                                          entry.iKey, pCommand, entry.id, subMenuIcon);
}

// Adds the rows in table order. The 0 stands for no sub-menu icon, so these entries carry no
// arrow.
template <size_t N>
void AddMenuEntries(qev::MyGUI& application, qev::QEVMenu* pMenu, const MenuEntry_t (&entries)[N])
{
    for (const MenuEntry_t& entry : entries)
        pMenu->AddItem(NewMenuEntry(application, entry, 0), nullptr, nullptr);
}

// An entry without command that opens the sub-menu.
qev::QEVMenuItem* AddSubMenuEntry(qev::MyGUI& application, qev::QEVMenu* pMenu, const MenuEntry_t& entry,
                                  qev::QEVMenu* pSubMenu)
{
    // The item is handed back so that the caller can adjust it, as CreateMenuBar() does when it
    // grays the recent-projects entry.
    qev::QEVMenuItem* pItem = NewMenuEntry(application, entry, SUB_MENU_ARROW);
    pMenu->AddItem(pItem, pSubMenu, nullptr);
    return pItem;
}

// A new drop-down menu with its spacer.
qev::QEVMenu* NewMenu(ObjectHandle_t id)
{
    // Every menu made here begins with a spacer. Code that empties a menu has to put it back, as
    // RebuildRecentProjectsMenu() does.
    qev::QEVMenu* pMenu = ControlHelpers::CreateMenu(MENU_WIDTH, id);
    pMenu->AddItem(ControlHelpers::CreateMenuSpacer(0.0f), nullptr, nullptr);
    return pMenu;
}

// A family holds two sets of three images: for 101 these are 101 to 103 while the option is off
// and 104 to 106 while it is on. Within a set come plain, highlighted and pressed; the remaining
// states use the plain one.
void SetViewEntryIcons(qev::QEVMenuItem* pEntry, ImageResource_t family, bool bSet)
{
    const ImageResource_t n = bSet ? family + 3 : family;
    pEntry->SetIcons(n, n + 2, n + 1, n, n, n);
}

// The File entries are split into two tables because the recent-projects entry, which needs its
// sub-menu, is added between them. New and Open are in no group, so they do not depend on an open
// project.
const MenuEntry_t FILE_ENTRIES_BEFORE_RECENT[] = {
    {140, 28, ICONS_FOUR, 64, CTRL, GK_N, MakeNewProjectCmd},
    {142, 30, ICONS_FOUR, 68, CTRL, GK_O, MakeOpenProjectCmd},
};
const MenuEntry_t RECENT_PROJECTS_ENTRY = {RECENT_PROJECTS_ENTRY_ID, 31, ICONS_FOUR, 72, 0, 0, nullptr};
// Save and Save As share icon family 76, so a changed image shows on both.
const MenuEntry_t FILE_ENTRIES_AFTER_RECENT[] = {
    {146, 34, ICONS_FOUR, 76, CTRL, GK_S, MakeCmd<qev::SaveProjectCmd>},
    {147, 35, ICONS_FOUR, 76, 0, 0, MakeShowDialogCmd<SAVE_AS_DIALOG>},
    {141, 29, ICONS_FOUR, 60, CTRL_SHIFT, GK_N, MakeNewDialogCmd},
    {0, 36, ICONS_FOUR, 80, 0, 0, MakeShowDialogCmd<SETTINGS_DIALOG>},
    {150, 37, ICONS_FOUR, 84, CTRL, GK_R, MakeRunSimulationCmd},
    {148, 1, ICONS_FOUR, 88, CTRL, GK_Q, MakeCmd<qev::QEVQuitCmd>},
};
// Settings has the ID 0 and Quit is not listed, so no group changes their state.
const Registration_t FILE_REGISTRATIONS[] = {
    {146, qev::MenuStateManager::UNSAVED_CHANGES},
    {147, qev::MenuStateManager::PROJECT_OPEN},
    {141, qev::MenuStateManager::PROJECT_OPEN},
    {150, qev::MenuStateManager::PROJECT_OPEN},
};

const MenuEntry_t EDIT_ENTRIES[] = {
    {154, 41, ICONS_SINGLE, 100, CTRL, GK_Z, MakeCmd<qev::UndoCmd>},
    {155, 42, ICONS_SINGLE, 98, CTRL, GK_Y, MakeCmd<qev::RedoCmd>},
    {156, 43, ICONS_SINGLE, 92, CTRL, GK_COPY, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::COPY>},
    {157, 44, ICONS_SINGLE, 93, CTRL, GK_CUT, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::CUT>},
    {158, 45, ICONS_SINGLE, 97, CTRL, GK_PASTE, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::PASTE>},
    // The delete key has no name in the shortcut labels.
    {159, 46, ICONS_SINGLE, 94, 0, GK_DELETE, MakeDeleteCmd},
    {160, 47, ICONS_SINGLE, 99, CTRL, GK_SELECT_ALL, MakeCmd<qev::SelectAllCmd>},
};
// Stands outside EDIT_ENTRIES because it is added after Find and after the call that sets the
// grayed state of the earlier entries. It belongs to no registration group.
const MenuEntry_t PASS_THROUGH_ENTRY = {
    162, 49, ICONS_SINGLE, 96, CTRL_SHIFT, GK_L, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::TOGGLE_PASS_THROUGH>};
// 161 is the Find entry, which AddFindEntry() may have left out. It is registered in either case,
// as the table does not depend on the search window.
const Registration_t EDIT_REGISTRATIONS[] = {
    {156, qev::MenuStateManager::SELECTION},    {157, qev::MenuStateManager::SELECTION},
    {159, qev::MenuStateManager::SELECTION},    {158, qev::MenuStateManager::PROJECT_OPEN},
    {161, qev::MenuStateManager::PROJECT_OPEN}, {154, qev::MenuStateManager::UNDO},
    {155, qev::MenuStateManager::REDO},         {160, qev::MenuStateManager::DIALOG_SELECTED},
};

// The View entries, by the code of their toggle command.
struct ViewEntry_t
{
    Qo_Int32 iText;
    Qo_Int32 iModifiers;
    Qo_Int32 iKey;
    MakeCommand_t pMake;
};
// In menu order: guide lines, snapping, grid, coordinates.
constexpr Qo_Int32 VIEW_MENU_ORDER[] = {
    qev::HandleMainWindowIconsCmd::TOGGLE_GUIDELINES, qev::HandleMainWindowIconsCmd::TOGGLE_SNAP_TO_GUIDELINES,
    qev::HandleMainWindowIconsCmd::TOGGLE_GRID, qev::HandleMainWindowIconsCmd::TOGGLE_COORDINATES};
// Indexed by toggle code like VIEW_TOGGLES, not in menu order, so grid stands second here but
// third in the menu. IDs and icons are not repeated: CreateMenuBar() takes them from VIEW_TOGGLES
// under the same index.
const ViewEntry_t VIEW_ENTRIES[] = {
    {108, CTRL, GK_COMMA, MakeViewToggleCmd<qev::HandleMainWindowIconsCmd::TOGGLE_GUIDELINES>},
    {109, CTRL, GK_PERIOD, MakeViewToggleCmd<qev::HandleMainWindowIconsCmd::TOGGLE_GRID>},
    {111, CTRL_SHIFT, GK_PERIOD, MakeViewToggleCmd<qev::HandleMainWindowIconsCmd::TOGGLE_COORDINATES>},
    {110, CTRL_SHIFT, GK_COMMA, MakeViewToggleCmd<qev::HandleMainWindowIconsCmd::TOGGLE_SNAP_TO_GUIDELINES>},
};

// The flips carry no hot key: Control+F stays with Find and
// Control+Shift+F with the font manager, so each combination runs one entry.
const MenuEntry_t ARRANGE_ENTRIES[] = {
    {79, 64, ICONS_FOUR, 163, CTRL, GK_PAGEUP, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::RAISE>},
    {80, 65, ICONS_FOUR, 167, CTRL, GK_PAGEDOWN, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::LOWER>},
    {81, 66, ICONS_FOUR, 171, CTRL, GK_HOME, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::TO_FOREGROUND>},
    {82, 67, ICONS_FOUR, 175, CTRL, GK_END, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::TO_BACKGROUND>},
    {93, 57, ICONS_FOUR, 139, CTRL, GK_G, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::GROUP>},
    {94, 58, ICONS_FOUR, 143, CTRL_SHIFT, GK_G, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::UNGROUP>},
    {95, 60, ICONS_FOUR, 147, 0, 0, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::FLIP_TOP_BOTTOM>},
    {96, 61, ICONS_FOUR, 151, 0, 0, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::FLIP_LEFT_RIGHT>},
    {97, 62, ICONS_FOUR, 155, CTRL_ALT, GK_RIGHT, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ROTATE_RIGHT>},
    {98, 63, ICONS_FOUR, 159, CTRL_ALT, GK_LEFT, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ROTATE_LEFT>},
};
const Registration_t ARRANGE_REGISTRATIONS[] = {
    {79, qev::MenuStateManager::SINGLE_SELECTION}, {80, qev::MenuStateManager::SINGLE_SELECTION},
    {81, qev::MenuStateManager::SINGLE_SELECTION}, {82, qev::MenuStateManager::SINGLE_SELECTION},
    {93, qev::MenuStateManager::MULTI_SELECTION},  {94, qev::MenuStateManager::MULTI_SELECTION},
};

// The arrow keys align with Control alone. The rotations in ARRANGE_ENTRIES use left and right
// too, but with Alt added, so the combinations stay distinct.
const MenuEntry_t ALIGN_ENTRIES[] = {
    {83, 68, ICONS_FOUR, 179, CTRL, GK_LEFT, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_LEFT>},
    {84, 69, ICONS_FOUR, 183, CTRL, GK_RIGHT, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_RIGHT>},
    {85, 70, ICONS_FOUR, 187, CTRL, GK_UP, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_TOP>},
    {86, 71, ICONS_FOUR, 191, CTRL, GK_DOWN, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_BOTTOM>},
    {87, 72, ICONS_FOUR, 195, 0, 0, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_VERTICALLY>},
    {88, 73, ICONS_FOUR, 199, 0, 0, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ALIGN_HORIZONTALLY>},
    {89, 76, ICONS_FOUR, 203, 0, 0, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::DISTRIBUTE_VERTICALLY>},
    {90, 77, ICONS_FOUR, 207, 0, 0, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::DISTRIBUTE_HORIZONTALLY>},
};
// Made before the Layout menu builds 91 and 92: the groups skip IDs
// without an object until the next notification.
const Registration_t ALIGN_REGISTRATIONS[] = {
    {83, qev::MenuStateManager::SINGLE_SELECTION}, {84, qev::MenuStateManager::SINGLE_SELECTION},
    {85, qev::MenuStateManager::SINGLE_SELECTION}, {86, qev::MenuStateManager::SINGLE_SELECTION},
    {87, qev::MenuStateManager::SELECTION},        {88, qev::MenuStateManager::SELECTION},
    {89, qev::MenuStateManager::MULTI_SELECTION},  {90, qev::MenuStateManager::MULTI_SELECTION},
    {91, qev::MenuStateManager::MULTI_SELECTION},  {92, qev::MenuStateManager::SINGLE_SELECTION},
};

// The two openers use three-image families that follow each other, 125 to 127 and 128 to 130.
const MenuEntry_t ARRANGE_OPENER = {0, 55, ICONS_THREE, 125, 0, 0, nullptr};
const MenuEntry_t ALIGN_OPENER = {0, 56, ICONS_THREE, 128, 0, 0, nullptr};
const MenuEntry_t LAYOUT_ENTRIES[] = {
    {91, 74, ICONS_FOUR, 135, 0, 0, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::UNIFY_SIZE>},
    {92, 75, ICONS_FOUR, 131, 0, 0, MakeWorkspaceCmd<qev::WorkspaceControllerCmd::ORIGINAL_SIZE>},
};

// The hot keys here use Control+Shift, which keeps them apart from the File menu's Control+S and
// Control+R on the same letters.
const MenuEntry_t MANAGER_ENTRIES[] = {
    {185, 79, ICONS_FOUR, 214, CTRL_SHIFT, GK_I, MakeCmd<qev::ShowImageManagementDialogCmd>},
    {186, 80, ICONS_FOUR, 218, CTRL_SHIFT, GK_T, MakeCmd<qev::ShowTextManagementDialogCmd>},
    {187, 81, ICONS_FOUR, 222, CTRL_SHIFT, GK_F, MakeCmd<qev::ShowFontManagementDialogCmd>},
    {188, 82, ICONS_FOUR, 226, CTRL_SHIFT, GK_S, MakeCmd<qev::ShowSoundManagementDialogCmd>},
    {189, 83, ICONS_FOUR, 230, CTRL_SHIFT, GK_R, MakeCmd<qev::ShowGenResManagementDialogCmd>},
    {190, 85, ICONS_FOUR, 234, CTRL_SHIFT, GK_P, MakeCmd<qev::ShowPropertyManagementDialogCmd>},
    {191, 84, ICONS_FOUR, 238, CTRL_SHIFT, GK_D, MakeDataPoolCmd},
    {0, 89, ICONS_FOUR, 254, 0, 0, MakeShowDialogCmd<FIND_UNUSED_DIALOG>},
};
const Registration_t MANAGER_REGISTRATIONS[] = {
    {185, qev::MenuStateManager::PROJECT_OPEN}, {186, qev::MenuStateManager::PROJECT_OPEN},
    {187, qev::MenuStateManager::PROJECT_OPEN}, {188, qev::MenuStateManager::PROJECT_OPEN},
    {189, qev::MenuStateManager::PROJECT_OPEN}, {191, qev::MenuStateManager::PROJECT_OPEN},
};

const MenuEntry_t MANAGER_OPENER = {0, 78, ICONS_THREE, 211, 0, 0, nullptr};
// Both import entries use icon family 250. Of these entries Export, 193, is put into a group;
// CreateMenuBar() does that with a single call instead of a table.
const MenuEntry_t RESOURCES_ENTRIES[] = {
    {0, 87, ICONS_FOUR, 250, 0, 0, MakeCmd<qev::ShowImportDialogCmd>},
    {0, 88, ICONS_FOUR, 250, 0, 0, MakeCmd<qev::ShowImportPSDFileDialogCmd>},
    {193, 86, ICONS_FOUR, 242, CTRL, GK_E, MakeExportCmd},
    {KEYBOARD_EDITOR_ENTRY_ID, 90, ICONS_FOUR, 246, CTRL, GK_K, MakeShowDialogCmd<KEYBOARD_EDITOR_DIALOG>},
};

const MenuEntry_t CUSTOM_EXTENSION_ENTRIES[] = {
    {195, 91, ICONS_FOUR, 258, 0, 0, MakeCustomExtensionCmd<qev::CustomExtensionEventHdlCmd::NEW_EXTENSION>},
    {196, 92, ICONS_FOUR, 262, 0, 0, MakeCustomExtensionCmd<qev::CustomExtensionEventHdlCmd::CUSTOM_FACTORY>},
};

// The Find entry, built only when the search window has its controls.
constexpr Qo_Int32 SEARCH_DIALOG = 225;
// These five controls are looked up inside the search dialog, not in the whole application.
constexpr ObjectHandle_t SEARCH_KIND_ID = 226;
constexpr ObjectHandle_t SEARCH_TEXT_ID = 227;
constexpr ObjectHandle_t SEARCH_VALUE_ID = 228;
constexpr ObjectHandle_t SEARCH_CHECK_ID = 229;
constexpr ObjectHandle_t SEARCH_SECOND_ID = 230;
// EDIT_REGISTRATIONS names this entry by the number 161, so the two must be changed together.
constexpr ObjectHandle_t FIND_ENTRY_ID = 161;
constexpr Qo_Int32 FIND_TEXT = 48;
constexpr ImageResource_t FIND_ICON = 95;

// The tool windows, each shown by its DialogID; four-image families.
struct WindowEntry_t
{
    Qo_Int32 iText;
    ImageResource_t icon;
    Qo_Int32 dialogID;
};
// The families follow the ICONS_FOUR pattern: 274 has 275 grayed, 276 highlighted and 277 pressed.
// Two windows share family 266.
const WindowEntry_t WINDOW_ENTRIES[] = {
    {93, 274, 2},   {94, 286, 371}, {95, 282, 750}, {96, 266, 761},
    {97, 278, 345}, {98, 270, 868}, {99, 290, 764}, {100, 266, 901},
};
const MenuEntry_t ARRANGEMENT_OPENER = {0, 101, ICONS_FOUR, 294, 0, 0, nullptr};
// The arrangements 0 to 3 with the texts 102 to 105, one image for all.
constexpr Qo_Int32 ARRANGEMENT_COUNT = 4;
// The text goes with the arrangement's number: arrangement 3 shows text 102 + 3 = 105. The four
// texts must stay consecutive.
constexpr Qo_Int32 FIRST_ARRANGEMENT_TEXT = 102;
constexpr ImageResource_t ARRANGE_ICON = 294;

const MenuEntry_t HELP_ENTRIES[] = {
    {0, 112, ICONS_FOUR, 298, 0, 0, MakeShowDialogCmd<ABOUT_DIALOG>},
};

struct BarItem_t
{
    ObjectHandle_t id;
    Qo_Int32 iText;
    const char* pHelpLink;
};
// The items from left to right. CreateMenuBar() pairs them by index with its array of menus, so a
// change of order or number has to be made in both.
const BarItem_t BAR_ITEMS[] = {
    {FILE_MENU_ID, 20, "qev-manual/menu/file"},
    {EDIT_MENU_ID, 21, "qev-manual/menu/edit"},
    {VIEW_MENU_ID, 22, "qev-manual/menu/view"},
    {LAYOUT_MENU_ID, 23, "qev-manual/menu/layout"},
    {RESOURCES_MENU_ID, 24, "qev-manual/resources"},
    {CUSTOM_EXTENSIONS_MENU_ID, 25, "qev-manual/menu/custom_extensions"},
    {WINDOWS_MENU_ID, 26, "qev-manual/menu/windows"},
    {HELP_MENU_ID, 27, "qev-manual/menu/help"},
};
} // namespace MyGUIBarsFile

void qev::MyGUI::CreateToolBar(CGUICompositeObject* pParent)
{
    namespace bars = MyGUIBarsFile;
    // The window starts with the size of its parent and is then anchored on all four sides, so it
    // follows the parent's size. Its client area changes with it, and that is the height the row
    // layouters fit the buttons into.
    Window* pWindow = ControlHelpers::CreateWindow(pParent, 0.0f, 0.0f, pParent->GetWidth(), pParent->GetHeight(),
                                                   Qo_String("TOOLS"), 0, bars::TOOL_BAR_WINDOW_FLAGS);
    pWindow->SetInvisible(false);
    auto* pAnchor = new CGUILayouterAnchor(pWindow);
    pWindow->SetLayouter(pAnchor);
    pAnchor->SetAnchors(true, true, true, true);
    CGUICompositeObject* pArea = pWindow->GetClientArea();

    // Both columns are centred as one block. In an area 100 wide the buttons stand at 14 and 50
    // and the separators at 10. These x positions are set once, here; the row layouters change y
    // alone.
    const float fLeftX = (pArea->GetWidth() - bars::TOOL_TWO_COLUMNS_WIDTH) / 2.0f;
    const float fRightX = fLeftX + bars::TOOL_BUTTON_SIZE;
    const float fSeparatorX = (pArea->GetWidth() - bars::TOOL_SEPARATOR_WIDTH) / 2.0f;
    const std::string_view layout(bars::TOOL_BAR_LAYOUT);
    // The totals are needed before the first object is made, because the step of every row depends
    // on the whole column. The layout's 22 characters give 6 separators and 16 rows.
    const int iSeparators = static_cast<int>(std::count(layout.begin(), layout.end(), 'S'));
    const int iRows = static_cast<int>(layout.size()) - iSeparators;
    int iRowsAbove = 0;
    int iSeparatorsAbove = 0;
    // Runs on through TOOL_BUTTONS from row to row. The 16 rows use exactly the table's 32
    // entries. The loop goes by the layout and does not check the table's length, so each 'B'
    // added there needs two more buttons in the table.
    size_t uiNext = 0;
    for (const char row : layout)
    {
        if (row == 'S')
        {
            auto* pSeparator = new CGUIImage(pArea, fSeparatorX, 0.0f, bars::TOOL_SEPARATOR_IMAGE, 0);
            // The separator is placed with the count before the increment, the rows after it with
            // the count that includes it. That puts the separator between them.
            new bars::ToolRowLayouter(pSeparator, iRowsAbove, iSeparatorsAbove++, iRows, iSeparators);
            continue;
        }
        // Takes two consecutive buttons for the row, left first. Both get the same counts and so
        // the same height.
        for (const float fX : {fLeftX, fRightX})
        {
            const bars::ToolButton_t& button = bars::TOOL_BUTTONS[uiNext++];
            auto* pButton = new CGUIButton(pArea, fX, 0.0f, bars::TOOL_BUTTON_SIZE, bars::TOOL_BUTTON_SIZE, 0,
                                           bars::Command_t(button.pMake(*this)), button.id);
            new bars::ToolRowLayouter(pButton, iRowsAbove, iSeparatorsAbove, iRows, iSeparators);
            // All buttons start unselected, the view toggles too; the refresh after the loop gives
            // those their real state.
            bars::SetToolButtonImages(pButton, button.family, false);
            if (button.bGrayed)
                pButton->SetGrayedOut(true);
            ToolTip::RegisterToolTip(button.id, button.iTip);
        }
        ++iRowsAbove;
    }
    // Has to follow the loop, because it finds the buttons by ID and skips those that do not exist
    // yet.
    UpdateToolBarToggleButtons();

    bars::RegisterAll(*GetWorkspace()->GetMenuStateManager(), bars::TOOL_BAR_REGISTRATIONS, pArea);
}

void qev::MyGUI::UpdateToolBarToggleButtons()
{
    namespace bars = MyGUIBarsFile;
    for (size_t i = 0; i < std::size(bars::VIEW_TOGGLES); ++i)
    {
        // The cast turns both a missing object and one of another type into null. The refresh can
        // therefore run before the tool bar is built and then changes nothing.
        auto* pButton = dynamic_cast<CGUIButton*>(GetObjectByID(bars::VIEW_TOGGLES[i].buttonID, false));
        if (pButton == nullptr)
            continue;
        bars::SetToolButtonImages(pButton, bars::VIEW_TOGGLES[i].buttonFamily,
                                  bars::ViewFlag(static_cast<Qo_Int32>(i)));
        pButton->InvalidateArea();
    }
}

void qev::MyGUI::UpdateViewOptionMenuItems()
{
    namespace bars = MyGUIBarsFile;
    for (size_t i = 0; i < std::size(bars::VIEW_TOGGLES); ++i)
    {
        // Entries that do not exist yet are passed over, so a call before the menu bar is built
        // has no effect. CreateMenuBar() sets the first icons itself.
        if (auto* pEntry = dynamic_cast<QEVMenuItem*>(GetObjectByID(bars::VIEW_TOGGLES[i].entryID, false)))
            bars::SetViewEntryIcons(pEntry, bars::VIEW_TOGGLES[i].entryFamily,
                                    bars::ViewFlag(static_cast<Qo_Int32>(i)));
    }
}

void qev::MyGUI::CreateMenuBar(CGUICompositeObject* pParent)
{
    namespace bars = MyGUIBarsFile;
    // Fetched before anything is created: without a workspace GetWorkspace() throws, and no
    // half-built bar is left behind.
    MenuStateManager& menuState = *GetWorkspace()->GetMenuStateManager();
    auto* pBar = new QEVMenuBar(pParent, bars::MENU_BAR_X, 0.0f, GetWidth(), bars::MENU_BAR_HEIGHT, bars::MENU_BAR_ID);
    pBar->SetGapBetweenChildren(bars::MENU_BAR_ITEM_GAP);
    // A wider window shows the items that the bar's first width cut off.
    ControlHelpers::AnchorObject(pBar, true, false, true, true);

    // The items are created first but join the bar at the very end, together with their finished
    // menus. Until then this array holds them.
    QEVMenuBarItem* apItems[std::size(bars::BAR_ITEMS)];
    for (size_t i = 0; i < std::size(bars::BAR_ITEMS); ++i)
    {
        apItems[i] =
            ControlHelpers::CreateMenuBarItem(bars::BAR_ITEMS[i].iText, bars::Command_t(), bars::BAR_ITEMS[i].id);
        HelpLinkMap::SetLink(bars::BAR_ITEMS[i].id, Qo_String(bars::BAR_ITEMS[i].pHelpLink));
    }
    // These items are registered as a whole, and Custom Extensions follows below. File, Windows
    // and Help are left out, so they can be opened without a project.
    for (const ObjectHandle_t id :
         {bars::EDIT_MENU_ID, bars::VIEW_MENU_ID, bars::LAYOUT_MENU_ID, bars::RESOURCES_MENU_ID})
        menuState.RegisterProjectEntry(id, pBar);

    // Built before the File menu, because the entry that opens it needs the finished pointer. It
    // holds just the spacer until RebuildRecentProjectsMenu() fills it.
    QEVMenu* pRecent = bars::NewMenu(bars::RECENT_PROJECTS_MENU_ID);

    QEVMenu* pFile = bars::NewMenu(bars::FILE_MENU_ID);
    bars::AddMenuEntries(*this, pFile, bars::FILE_ENTRIES_BEFORE_RECENT);
    // The recent-projects refresh decides its grayed state from now on.
    bars::AddSubMenuEntry(*this, pFile, bars::RECENT_PROJECTS_ENTRY, pRecent)->SetGrayedOut(true);
    bars::AddMenuEntries(*this, pFile, bars::FILE_ENTRIES_AFTER_RECENT);
    bars::RegisterAll(menuState, bars::FILE_REGISTRATIONS, pBar);

    QEVMenu* pEdit = bars::NewMenu(bars::EDIT_MENU_ID);
    bars::AddMenuEntries(*this, pEdit, bars::EDIT_ENTRIES);
    // Called at this point to place Find after the table's entries and before the pass-through
    // switch. It adds nothing when the search window is incomplete.
    AddFindEntry(pEdit);
    // Everything up to Find waits for the menu state's notifications; the
    // pass-through switch is always at hand.
    pEdit->SetGrayedOut(false, true);
    pEdit->AddItem(bars::NewMenuEntry(*this, bars::PASS_THROUGH_ENTRY, 0), nullptr, nullptr);
    bars::RegisterAll(menuState, bars::EDIT_REGISTRATIONS, pBar);

    QEVMenu* pView = bars::NewMenu(bars::VIEW_MENU_ID);
    for (const Qo_Int32 iCode : bars::VIEW_MENU_ORDER)
    {
        // The code selects the row in both tables: text, hot key and command come from here, ID
        // and icon family from VIEW_TOGGLES.
        const bars::ViewEntry_t& view = bars::VIEW_ENTRIES[iCode];
        const ImageResource_t family = bars::VIEW_TOGGLES[iCode].entryFamily;
        QEVMenuItem* pEntry = ControlHelpers::CreateMenuItem(
            family, family, family, family, family, family, view.iText, view.iModifiers, view.iKey,
            bars::Command_t(view.pMake(*this)), bars::VIEW_TOGGLES[iCode].entryID, 0);
        // The entry was made with the plain image in every state. This call puts in the images
        // that match the stored setting, so no separate refresh is needed after building.
        bars::SetViewEntryIcons(pEntry, family, bars::ViewFlag(iCode));
        pView->AddItem(pEntry, nullptr, nullptr);
    }

    // Both sub-menus are completed before the Layout menu, whose opening entries take them by
    // pointer.
    QEVMenu* pArrange = bars::NewMenu(bars::ARRANGE_MENU_ID);
    bars::AddMenuEntries(*this, pArrange, bars::ARRANGE_ENTRIES);
    bars::RegisterAll(menuState, bars::ARRANGE_REGISTRATIONS, pBar);
    QEVMenu* pAlign = bars::NewMenu(bars::ALIGN_MENU_ID);
    bars::AddMenuEntries(*this, pAlign, bars::ALIGN_ENTRIES);
    bars::RegisterAll(menuState, bars::ALIGN_REGISTRATIONS, pBar);
    QEVMenu* pLayout = bars::NewMenu(bars::LAYOUT_MENU_ID);
    bars::AddSubMenuEntry(*this, pLayout, bars::ARRANGE_OPENER, pArrange);
    bars::AddSubMenuEntry(*this, pLayout, bars::ALIGN_OPENER, pAlign);
    bars::AddMenuEntries(*this, pLayout, bars::LAYOUT_ENTRIES);

    // This sub-menu has the ID 0, as it is reached through the pointer below and not looked up.
    QEVMenu* pManager = bars::NewMenu(0);
    bars::AddMenuEntries(*this, pManager, bars::MANAGER_ENTRIES);
    bars::RegisterAll(menuState, bars::MANAGER_REGISTRATIONS, pBar);
    QEVMenu* pResources = bars::NewMenu(bars::RESOURCES_MENU_ID);
    bars::AddSubMenuEntry(*this, pResources, bars::MANAGER_OPENER, pManager);
    bars::AddMenuEntries(*this, pResources, bars::RESOURCES_ENTRIES);
    menuState.RegisterProjectEntry(193, pBar);

    QEVMenu* pCustom = bars::NewMenu(bars::CUSTOM_EXTENSIONS_MENU_ID);
    bars::AddMenuEntries(*this, pCustom, bars::CUSTOM_EXTENSION_ENTRIES);
    menuState.RegisterProjectEntry(bars::CUSTOM_EXTENSIONS_MENU_ID, pBar);

    QEVMenu* pWindows = CreateWindowsMenu();

    QEVMenu* pHelp = bars::NewMenu(bars::HELP_MENU_ID);
    bars::AddMenuEntries(*this, pHelp, bars::HELP_ENTRIES);

    // Must have the order and the length of BAR_ITEMS, since the loop below joins the two by
    // index. A swapped pair would open the wrong menu under an item.
    QEVMenu* apMenus[] = {pFile, pEdit, pView, pLayout, pResources, pCustom, pWindows, pHelp};
    for (size_t i = 0; i < std::size(apItems); ++i)
        pBar->AddItem(apItems[i], apMenus[i]);
    // Arranging the items fitted the bar to them; it spans the window, and
    // the items fit into the window.
    pBar->SetWidth(GetWidth());
}

void qev::MyGUI::AddFindEntry(QEVMenu* pEdit)
{
    namespace bars = MyGUIBarsFile;
    // The search dialog has to be created before the menu bar. If it is not there, the Edit menu
    // is built without Find, and no entry takes Control+F.
    auto* pSearch = dynamic_cast<CGUICompositeObject*>(GetObjectByID(bars::SEARCH_DIALOG, false));
    if (pSearch == nullptr)
        return;
    auto* pKind = dynamic_cast<CGUIComboBox*>(pSearch->GetObjectByID(bars::SEARCH_KIND_ID, false));
    auto* pText = dynamic_cast<CGUIBaseInputField*>(pSearch->GetObjectByID(bars::SEARCH_TEXT_ID, false));
    auto* pValue = dynamic_cast<AutoInvisibleComboBox*>(pSearch->GetObjectByID(bars::SEARCH_VALUE_ID, false));
    auto* pCheck = dynamic_cast<CGUICheckBox*>(pSearch->GetObjectByID(bars::SEARCH_CHECK_ID, false));
    auto* pSecond = dynamic_cast<CGUIBaseInputField*>(pSearch->GetObjectByID(bars::SEARCH_SECOND_ID, false));
    // The command is given all five controls, so a single missing one, or one of an unexpected
    // type, leaves the entry out.
    if (pKind == nullptr || pText == nullptr || pValue == nullptr || pCheck == nullptr || pSecond == nullptr)
        return;
    bars::Command_t pFormat(new FormatSearchWindowCmd(pKind, pText, pValue, pCheck, pSecond));
    // Attached to the formatting command, so that choosing Find both prepares the search window
    // and shows it.
    pFormat->AddAdditionalCmd(bars::Command_t(bars::MakeShowDialogCmd<bars::SEARCH_DIALOG>(*this)), false);
    pEdit->AddItem(ControlHelpers::CreateMenuItem(bars::FIND_ICON, bars::FIND_ICON, bars::FIND_ICON, bars::FIND_ICON,
                                                  bars::FIND_ICON, bars::FIND_ICON, bars::FIND_TEXT, bars::CTRL, GK_F,
                                                  pFormat, bars::FIND_ENTRY_ID, 0),
                   nullptr, nullptr);
}

qev::QEVMenu* qev::MyGUI::CreateWindowsMenu()
{
    namespace bars = MyGUIBarsFile;
    QEVMenu* pArrangement = bars::NewMenu(0);
    // The loop counter serves twice, as the arrangement handed to the command and as the offset of
    // the text, which keeps label and action together.
    for (Qo_Int32 iMode = 0; iMode < bars::ARRANGEMENT_COUNT; ++iMode)
        pArrangement->AddItem(ControlHelpers::CreateMenuItem(bars::ARRANGE_ICON, bars::ARRANGE_ICON, bars::ARRANGE_ICON,
                                                             bars::ARRANGE_ICON, bars::ARRANGE_ICON, bars::ARRANGE_ICON,
                                                             bars::FIRST_ARRANGEMENT_TEXT + iMode, 0, 0,
                                                             bars::Command_t(new ArrangeWindowsCmd(iMode)), 0, 0),
                              nullptr, nullptr);

    QEVMenu* pWindows = bars::NewMenu(bars::WINDOWS_MENU_ID);
    for (const bars::WindowEntry_t& window : bars::WINDOW_ENTRIES)
    {
        const ImageResource_t n = window.icon;
        // The offsets follow the order of the parameters: pressed is n + 3, highlighted n + 2,
        // grayed n + 1. This is the mapping that NewMenuEntry() uses for ICONS_FOUR.
        pWindows->AddItem(ControlHelpers::CreateMenuItem(n, n + 3, n + 2, n + 1, n, n, window.iText, 0, 0,
                                                         bars::Command_t(new ShowWindowCmd(window.dialogID)), 0, 0),
                          nullptr, nullptr);
    }
    // Added last, so the arrangement sub-menu stands below the tool windows.
    bars::AddSubMenuEntry(*this, pWindows, bars::ARRANGEMENT_OPENER, pArrangement);
    return pWindows;
}

void qev::MyGUI::RebuildRecentProjectsMenu(const std::vector<RecentProject_t>& projects)
{
    namespace bars = MyGUIBarsFile;
    // Null as long as the menu bar has not been built; the list is then left for a later call.
    auto* pMenu = dynamic_cast<QEVMenu*>(GetObjectByID(bars::RECENT_PROJECTS_MENU_ID, false));
    if (pMenu == nullptr)
        return;
    // Emptying the menu also removes the spacer that NewMenu() put in, so it is added again before
    // the entries.
    pMenu->RemoveAllItems();
    pMenu->AddItem(ControlHelpers::CreateMenuSpacer(0.0f), nullptr, nullptr);
    const Workspace* pWorkspace = GetWorkspace();
    // Counts the entries really added, not the length of the list: three remembered projects that
    // have all gone give 0 and a grayed opening entry.
    unsigned uiAdded = 0;
    for (const RecentProject_t& project : projects)
    {
        // A project that can no longer be found gets no entry. The list itself is not changed, so
        // the project shows again in a later rebuild once it is back.
        if (!pWorkspace->WorkspaceExists(project.path, project.name))
            continue;
        // Made without images and with a fixed text that the project's name replaces below. The
        // command gets the path and the name of this one project, so each entry opens its own.
        QEVMenuItem* pEntry = ControlHelpers::CreateMenuItem(
            0, 0, 0, 0, 0, 0, bars::RECENT_PROJECT_TEXT, 0, 0,
            bars::Command_t(new ConfirmSaveProjectCmd(project.path, project.name)), 0, 0);
        if (CGUIText* pLabel = pEntry->GetLabel())
        {
            pLabel->SetText(project.name);
            pLabel->SetTextXPos(bars::RECENT_LABEL_X);
            pLabel->SetTextYPos(bars::RECENT_LABEL_Y);
            pLabel->SetTextWidth(pEntry->GetWidth() - bars::RECENT_LABEL_NARROWING);
        }
        // The folder goes into the scrolling text, a second line beside the label. It is set
        // before the line is fetched for its position, font and colours.
        pEntry->SetScrollingText(project.path);
        if (CGUIScrollingText* pFolder = pEntry->GetScrollingText())
        {
            pFolder->SetTextXPos(bars::RECENT_LABEL_X);
            pFolder->SetTextYPos(bars::RECENT_FOLDER_Y);
            pFolder->SetTextWidth(pEntry->GetWidth());
            pFolder->SetFont(bars::RECENT_FOLDER_FONT);
            pFolder->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
            // Four consecutive properties, 12 to 15, derived from the first one.
            pFolder->SetTextColorsProperty(bars::RECENT_FOLDER_COLORS, bars::RECENT_FOLDER_COLORS + 1,
                                           bars::RECENT_FOLDER_COLORS + 2, bars::RECENT_FOLDER_COLORS + 3);
        }
        pMenu->AddItem(pEntry, nullptr, nullptr);
        ++uiAdded;
    }
    pMenu->InvalidateArea();
    // Sets the state in both directions: it ends the grayed state from CreateMenuBar() once there
    // is an entry and restores it when a later rebuild finds none.
    if (CGUIObject* pEntry = GetObjectByID(bars::RECENT_PROJECTS_ENTRY_ID, false))
        pEntry->SetGrayedOut(uiAdded == 0);
}

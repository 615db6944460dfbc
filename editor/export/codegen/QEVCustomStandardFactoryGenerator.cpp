/*
 * Builds the stripped class tables of a customised player by recording which classes the project's
 * dialogs ask for. GenerateCustomStandardFactory checks the folders and reports the outcome in a
 * message box; in between, Generate reads the dialogs, builds the table text, copies two templates
 * and inserts the text into the copied header. The recorded class IDs live in TrackingFactory, not
 * in the generator: the tracking scope empties the lists and switches recording on and off, and
 * GetTableDefinitions then translates them through the constant tables below. So the text has to
 * be built after the reading and before the next clearing.
 */
#include "QEVCustomStandardFactoryGenerator.h"

#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"
#include "EditorPaths.h"
#include "MessageBoxCmd.h"
#include "QEVDialogManager.h"
#include "TrackingFactory.h"
#include "Workspace.h"
#include "WorkspaceStreamReaderXML.h"

namespace
{

// Numbers of the texts that FactoryGeneratorBox looks up. The failure title heads just the box
// about missing folders; a generation that fails keeps the normal title and differs by its message
// and icon.
enum FactoryGeneratorText_t
{
    FACTORYGEN_TEXT_FAILURE_TITLE = 453,
    FACTORYGEN_TEXT_NO_SOURCE_PATH = 716,
    FACTORYGEN_TEXT_TITLE = 825,
    FACTORYGEN_TEXT_DONE = 730,
    FACTORYGEN_TEXT_FAILED = 731
};

// Joined directly to the template names below, so the closing slash is needed.
const char* const FACTORYGEN_TEMPLATE_FOLDER = "CustomTemplates/";
const char* const FACTORYGEN_HEADER_TEMPLATE = "TemplateCustomStandardFactory.h.tpl";
const char* const FACTORYGEN_SOURCE_TEMPLATE = "TemplateCustomStandardFactory.cpp.tpl";
const char* const FACTORYGEN_HEADER = "CustomStandardFactory.h";
const char* const FACTORYGEN_SOURCE = "CustomStandardFactory.cpp";

// The name of a framework class ID and the class that the player's factory
// builds for it.
struct FactoryGenClass_t
{
    // Both strings go without quotes into the ENTRY lines of the generated header, so they have to
    // be spelled exactly as the C++ code that uses the header knows them.
    const char* pIDName;
    // Several IDs may share a class: GUI_OBJECT, GUI_MENU and the GUI_UNUSED rows all name
    // CGUIObject. Such rows still have to keep their place, because the position stands for the
    // ID.
    const char* pClassName;
};

// Each table holds the kind's standard class IDs -1, -2, ... in this order.
const FactoryGenClass_t FACTORYGEN_CONTROLS[] = {
    {"GUI_PROGRESSBAR", "CGUIProgressBar"}, {"GUI_ICONBUTTON", "CGUIIconButton"},
    {"GUI_REPOSITION_COMPOSITE_OBJECT", "CGUIRepositionCompositeObject"}, {"GUI_SCROLLBAR", "CGUIScrollBar"},
    {"GUI_KEYBOARD", "CGUIKeyboard"}, {"GUI_CIRCULARSLIDER", "CGUICircularSlider"},
    {"GUI_BASEMESSAGEBOX", "CGUIBaseMessageBox"}, {"GUI_BASEINPUTFIELD", "CGUIBaseInputField"},
    {"GUI_PLOT", "CGUIPlot"}, {"GUI_BASECHECKBOX", "CGUIBaseCheckBox"}, {"GUI_GEOMETRYOBJECT", "CGUIGeometryObject"},
    {"GUI_GAUGE", "CGUIGauge"}, {"GUI_BASETEXTFIELD", "CGUIBaseTextField"}, {"GUI_RADIOBUTTON", "CGUIRadioButton"},
    {"GUI_BASERADIOBUTTON", "CGUIBaseRadioButton"}, {"GUI_SLIDER", "CGUISlider"},
    {"GUI_BASESLIDER", "CGUIBaseSlider"}, {"GUI_IMAGE", "CGUIImage"}, {"GUI_BASEBUTTON", "CGUIBaseButton"},
    {"GUI_BUTTON", "CGUIButton"}, {"GUI_COMPOSITEOBJECT", "CGUICompositeObject"}, {"GUI_OBJECT", "CGUIObject"},
    {"GUI_SHAPE", "CGUIShape"}, {"GUI_RADIOBUTTONGROUP", "CGUIRadioButtonGroup"}, {"GUI_CHECKBOX", "CGUICheckBox"},
    {"GUI_EXPANDINGCOMPOSITE", "CGUIExpandingComposite"}, {"GUI_BLENDBUTTON", "CGUIBlendButton"},
    {"GUI_EDIT", "CGUIEdit"}, {"GUI_SCROLLVIEW", "CGUIScrollView"},
    {"GUI_CENTERFOCUSCONTAINER", "CGUICenterFocusContainer"}, {"GUI_TABLEVIEW", "CGUIObject"},
    {"GUI_COMBOBOX", "CGUIComboBox"}, {"GUI_COMBOBOXHEADER", "CGUIComboBoxHeader"}, {"GUI_LISTITEM", "CGUIListItem"},
    {"GUI_LISTBOX", "CGUIListBox"}, {"GUI_MENU_BAR", "CGUIObject"}, {"GUI_MENU", "CGUIObject"},
    {"GUI_MENUITEMSEPARATOR", "CGUIObject"}, {"GUI_MENUITEM", "CGUIObject"}, {"GUI_INPUTFIELD", "CGUIInputField"},
    {"GUI_ANIMATEDIMAGE", "CGUIAnimatedImage"}, {"GUI_CAROUSEL", "CGUICarousel"}, {"GUI_TEXTFIELD", "CGUITextField"},
    {"GUI_MULTILINEEDIT", "CGUIObject"}, {"GUI_EDITABLE_TEXT_CONTAINER", "CGUIObject"},
    {"GUI_IMAGE_STACK", "CGUIImageStack"}, {"GUI_SCROLLING_TEXTFIELD", "CGUIScrollingTextField"},
    {"GUI_TOUCHSCROLLVIEW", "CGUITouchScrollView"}, {"GUI_WHEEL", "CGUIWheel"},
    {"GUI_PRIMITIVE_BUTTON", "CGUIPrimitiveButton"}, {"GUI_TABCONTAINER", "CGUITabContainer"},
    {"GUI_SPLITCONTAINER", "CGUISplitContainer"}, {"GUI_TABITEM", "CGUITabItem"}, {"GUI_CHART", "CGUIChart"},
    {"GUI_FRAGMENTCONTAINER", "CGUIFragmentContainer"}, {"GUI_KNOB", "CGUIKnob"},
    {"GUI_SEGMENTBAR", "CGUISegmentBar"}, {"GUI_CALENDAR", "CGUICalendar"}, {"GUI_CLOCK", "CGUIClock"},
    {"GUI_RANGESLIDER", "CGUIRangeSlider"}, {"GUI_GROUPCONTAINER", "CGUIGroupContainer"},
    {"GUI_WHEELCONTAINER", "CGUIWheelContainer"}, {"GUI_PAGECONTAINER", "CGUIPageContainer"},
    {"GUI_VIDEO", "CGUIVideo"}, {"GUI_LAYERCONTAINER", "CGUILayerContainer"}, {"GUI_GRAPH", "CGUIGraph"},
    {"GUI_TABCLIENTAREA", "CGUITabClientArea"}, {"GUI_RADIALPROGRESSBAR", "CGUIRadialProgressBar"},
    {"GUI_RADIALSLIDER", "CGUIRadialSlider"}, {"GUI_ONSCREEN_KEYBOARD", "CGUIOnscreenKeyboard"},
    {"GUI_UNUSED1", "CGUIObject"}, {"GUI_UNUSED2", "CGUIObject"}, {"GUI_UNUSED3", "CGUIObject"},
    {"GUI_UNUSED4", "CGUIObject"}, {"GUI_UNUSED5", "CGUIObject"}, {"GUI_UNUSED6", "CGUIObject"},
    {"GUI_UNUSED7", "CGUIObject"}, {"GUI_UNUSED8", "CGUIObject"}, {"GUI_UNUSED9", "CGUIObject"},
    {"GUI_UNUSED10", "CGUIObject"}, {"GUI_UNUSED11", "CGUIObject"}, {"GUI_UNUSED12", "CGUIObject"},
    {"GUI_UNUSED13", "CGUIObject"}, {"GUI_UNUSED14", "CGUIObject"}, {"GUI_UNUSED15", "CGUIObject"},
    {"GUI_UNUSED16", "CGUIObject"},
};
// CMD_QUIT is -1 and CMD_SETDATAPOOL, the thirteenth row, is -13. A row put in or taken out
// anywhere but at the end would shift the IDs behind it to the wrong classes.
const FactoryGenClass_t FACTORYGEN_COMMANDS[] = {
    {"CMD_QUIT", "CGUIQuitCmd"}, {"CMD_LOAD_DIALOG", "CGUILoadDialogCmd"},
    {"CMD_PLAYBACK_SOUND", "CGUIPlaybackSoundCmd"}, {"CMD_DIALOG_TRANSITION", "CGUITransitionCmd"},
    {"CMD_SETOBJECTSTATE", "CGUISetObjectStateCmd"}, {"CMD_LOAD_ANIMATIONS", "CGUILoadAnimationsCmd"},
    {"CMD_START_ANIMATIONCHAIN", "CGUIStartAnimationChainCmd"},
    {"CMD_SWITCH_RESOURCESETS", "CGUISwitchResourceSetsCmd"}, {"CMD_SETOBJECTVISUALS", "CGUISetObjectVisualsCmd"},
    {"CMD_DELAY", "CGUIDelayCmd"}, {"CMD_CALLAPI", "CGUICallAPICmd"},
    {"CMD_STOP_ANIMATIONCHAIN", "CGUIStopAnimationChainCmd"}, {"CMD_SETDATAPOOL", "CGUISetDataPoolCmd"},
};
// From BEHAVIOUR_MULTI_CMD as -1 to BEHAVIOUR_MULTITOUCH as -12.
const FactoryGenClass_t FACTORYGEN_BEHAVIOURS[] = {
    {"BEHAVIOUR_MULTI_CMD", "CGUIMultiCmdBehaviour"}, {"BEHAVIOUR_SINGLE_CMD", "CGUISingleCmdBehaviour"},
    {"BEHAVIOUR_HOTKEY", "CGUIHotkeysBehaviour"}, {"BEHAVIOUR_COMPOSITE", "CGUICompositeBehaviour"},
    {"BEHAVIOUR_OBJECT_STATE", "CGUIObjectStateBehaviour"}, {"BEHAVIOUR_KEYBOARD", "CGUIKeyboardBehaviour"},
    {"BEHAVIOUR_AUTOREPEAT", "CGUIAutoRepeatBehaviour"}, {"BEHAVIOUR_TABSWITCH", "CGUITabSwitchBehaviour"},
    {"BEHAVIOUR_OBJECT_VISUALS", "CGUIObjectVisualsBehaviour"}, {"BEHAVIOUR_CONDITIONAL", "CGUIConditionalBehaviour"},
    {"BEHAVIOUR_TOGGLE", "CGUIToggleBehaviour"}, {"BEHAVIOUR_MULTITOUCH", "CGUIMultitouchBehaviour"},
};
const FactoryGenClass_t FACTORYGEN_LAYOUTERS[] = {
    {"LAYOUTER_ANCHOR", "CGUILayouterAnchor"}, {"LAYOUTER_REPOSITION", "CGUILayouterReposition"},
    {"LAYOUTER_GRID", "CGUILayouterGrid"}, {"LAYOUTER_LIST", "CGUILayouterList"},
    {"LAYOUTER_ALIGN_TO_PARENT", "CGUILayouterAlignToParent"}, {"LAYOUTER_PERCENTAGE", "CGUILayouterPercentage"},
};
const FactoryGenClass_t FACTORYGEN_TEXT_TYPES[] = {
    {"TT_EDITABLE_TEXT", "CGUIEditableText"}, {"TT_STANDARD_TEXT", "CGUIText"},
    {"TT_SCROLLING_TEXT", "CGUIScrollingText"}, {"TT_RICH_TEXT", "CGUIRichText"},
};

// One kind: its recorded IDs, its define and its standard classes.
struct FactoryGenTable_t
{
    // A function and not the list itself, so the list is fetched when the text is built, after the
    // recording.
    const TrackingFactory::IDList& (*recordedIDs)();
    const char* pDefine;
    const FactoryGenClass_t* pClasses;
    // Number of rows in pClasses; -iCount is therefore the lowest ID that has a row.
    Qo_Int32 iCount;
};

// Takes the row count from the array type, so the range check in GetTableDefinitions follows by
// itself when a row is added. A plain pointer does not compile here, which rules out a wrong
// count.
template <size_t N>
constexpr Qo_Int32 FactoryGenTableCount(const FactoryGenClass_t (&)[N])
{
    return static_cast<Qo_Int32>(N);
}

// In the order of the header.
const FactoryGenTable_t FACTORYGEN_TABLES[] = {
    {&TrackingFactory::GetControlClassIDs, "STRIPPED_CONTROL_TABLE", FACTORYGEN_CONTROLS,
     FactoryGenTableCount(FACTORYGEN_CONTROLS)},
    {&TrackingFactory::GetCommandClassIDs, "STRIPPED_COMMAND_TABLE", FACTORYGEN_COMMANDS,
     FactoryGenTableCount(FACTORYGEN_COMMANDS)},
    {&TrackingFactory::GetBehaviourClassIDs, "STRIPPED_BEHAVIOUR_TABLE", FACTORYGEN_BEHAVIOURS,
     FactoryGenTableCount(FACTORYGEN_BEHAVIOURS)},
    {&TrackingFactory::GetLayouterClassIDs, "STRIPPED_LAYOUTER_TABLE", FACTORYGEN_LAYOUTERS,
     FactoryGenTableCount(FACTORYGEN_LAYOUTERS)},
    {&TrackingFactory::GetTextTypeIDs, "STRIPPED_TEXTTYPE_TABLE", FACTORYGEN_TEXT_TYPES,
     FactoryGenTableCount(FACTORYGEN_TEXT_TYPES)},
};

// Tracking is on for the life of the scope, also when the reading throws, so
// the editor never goes on recording.
class FactoryTrackingScope
{
public:
    FactoryTrackingScope()
    {
        // Emptied before the recording starts, so that classes of an earlier run do not get into
        // the tables.
        TrackingFactory::ClearRecordedIDs();
        TrackingFactory::SetTracking(true);
    }
    // Switches the recording off but does not clear the lists: GetTableDefinitions reads them
    // after the scope has ended.
    ~FactoryTrackingScope() { TrackingFactory::SetTracking(false); }
    // A copy would switch the tracking off at its own end, while the first scope is still running.
    FactoryTrackingScope(const FactoryTrackingScope&) = delete;
    FactoryTrackingScope& operator=(const FactoryTrackingScope&) = delete;
};

// The title and the message come as text numbers and are turned into strings here.
void FactoryGeneratorBox(Qo_Int32 iIconID, int iTitleTextID, int iMessageTextID)
{
    qev::MessageBoxCmd::Queue(iIconID, qev::MessageBoxCmd::Text(iTitleTextID),
                              qev::MessageBoxCmd::Text(iMessageTextID));
}

} // namespace

const char* const qev::QEVCustomStandardFactoryGenerator::DEFINES_BLOCK_NAME = "STRIPPED_RESOURCES_DEFINES_BLK";

qev::QEVCustomStandardFactoryGenerator::QEVCustomStandardFactoryGenerator() = default;

qev::QEVCustomStandardFactoryGenerator::~QEVCustomStandardFactoryGenerator() = default;

bool qev::QEVCustomStandardFactoryGenerator::GenerateFiles()
{
    return true;
}

bool qev::QEVCustomStandardFactoryGenerator::FilesExist()
{
    return false;
}

// Generate copies its templates with CpFile and not through AddFileFromTemplate, so no placeholder
// asks for a value here.
Qo_String qev::QEVCustomStandardFactoryGenerator::GetPlaceholderValue(const Qo_String& /*name*/)
{
    return Qo_String();
}

// Writes one define per kind, also for a kind without recorded classes, whose table is then empty
// but still defined. Recorded controls -2, 5, -1 give a STRIPPED_CONTROL_TABLE with
// ENTRY(GUI_ICONBUTTON, CGUIIconButton) followed by ENTRY(GUI_PROGRESSBAR, CGUIProgressBar); the 5
// is passed over. An ID that stood in the list twice would get two entries, as nothing is filtered
// here.
Qo_String qev::QEVCustomStandardFactoryGenerator::GetTableDefinitions()
{
    Qo_String text;
    for (const FactoryGenTable_t& table : FACTORYGEN_TABLES)
    {
        // The text lands right behind the begin marker, so the line break in front puts the define
        // on a line of its own.
        text += Qo_String("\n#define ") + table.pDefine + " ";
        const TrackingFactory::IDList& ids = table.recordedIDs();
        for (const TrackingFactory::IDList::Node* pNode = ids.GetFirstNode(); pNode != nullptr;
             pNode = pNode->m_pNext)
        {
            const Qo_Int32 iID = pNode->m_Element;
            // Zero and positive IDs have no row, nor has anything below the last one: with the six
            // layouters -6 passes and -7 is skipped. Without this check the index below would
            // leave the array.
            if (iID >= 0 || iID < -table.iCount)
                continue;
            // ID -1 is row 0, and ID -6 is row 5.
            const FactoryGenClass_t& standard = table.pClasses[-iID - 1];
            // The backslash and line break stand before the entry, not after it. This way each
            // entry continues the define, and the last one leaves no open continuation behind.
            text += Qo_String("\\\n ENTRY(") + standard.pIDName + ", " + standard.pClassName + ")";
        }
        // Ends the define; the next table or the end marker starts on a new line.
        text += "\n";
    }
    return text;
}

bool qev::QEVCustomStandardFactoryGenerator::Generate()
{
    WorkspaceStreamReaderXML reader;
    {
        // The inner block ends the tracking as soon as the dialogs are read, before the text is
        // built and the files are touched.
        const FactoryTrackingScope tracking;
        // Called for its side effect on the lists of TrackingFactory.
        Workspace::GetOpenWorkspace()->GetDialogManager()->ReadAllDialogs();
    }
    // Built before the copying, so an exception up to this point leaves the player's folders as
    // they were.
    const Qo_String definitions = GetTableDefinitions();

    const Qo_String templates = EditorPaths::GetResourcesDirectory() + FACTORYGEN_TEMPLATE_FOLDER;
    const Qo_String header = GetIncludeFolder() + FACTORYGEN_HEADER;
    // A fresh copy every time, so the tables are never inserted twice.
    CGUIFileSysWrapWin* pFileSys = CGUIFileSysWrapWin::GetInstance();
    // The header is copied first, and when that fails the source is not tried. When only the
    // second copy fails, the new header stays behind without its tables.
    if (!pFileSys->CpFile(templates + FACTORYGEN_HEADER_TEMPLATE, header, true, true) ||
        !pFileSys->CpFile(templates + FACTORYGEN_SOURCE_TEMPLATE, GetSourceFolder() + FACTORYGEN_SOURCE, true, true))
    {
        CommonHelpers::LogError(Qo_String("GenerateCustomStandardFactory: Could not copy CustomStandardFactory.h / "
                                          ".cpp to Ravelrun include / src folder.\n"));
        return false;
    }
    // Also false when the copied header lacks the marker pair; both files are already in place by
    // then.
    return InsertIntoTextBlock(header, Qo_String(DEFINES_BLOCK_NAME), definitions);
}

void qev::QEVCustomStandardFactoryGenerator::GenerateCustomStandardFactory()
{
    // The base constructor fills both folders from the simulator path or leaves both empty. With
    // empty folders the output paths would shrink to bare file names, so this is checked before
    // the dialogs are read.
    if (GetIncludeFolder().IsEmpty() || GetSourceFolder().IsEmpty())
    {
        FactoryGeneratorBox(MessageBoxCmd::ERROR_ICON, FACTORYGEN_TEXT_FAILURE_TITLE, FACTORYGEN_TEXT_NO_SOURCE_PATH);
        return;
    }
    // Declared outside the try block because the choice of the box below needs it.
    bool bDone = false;
    try
    {
        // Any exception from the reading, the table text or the file work ends in the handler
        // below and does not reach the caller.
        bDone = Generate();
    }
    catch (...)
    {
        // Reading a dialog or the copied header failed; the box says so.
        bDone = false;
    }
    // Chosen behind the try block, so that a returned false and a thrown failure lead to the same
    // box.
    if (bDone)
        FactoryGeneratorBox(MessageBoxCmd::WARNING_ICON, FACTORYGEN_TEXT_TITLE, FACTORYGEN_TEXT_DONE);
    else
        FactoryGeneratorBox(MessageBoxCmd::ERROR_ICON, FACTORYGEN_TEXT_TITLE, FACTORYGEN_TEXT_FAILED);
}

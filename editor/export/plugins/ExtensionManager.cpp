/*
 * Fills the editor's registries with the classes that dialogs are built from: the framework's own
 * at start-up, and those of a project's plug-ins on request. The constructor lists the
 * custom-extension factory with the framework; Init has to follow, since it creates the plug-in
 * manager and finds the controls window that the custom part relies on. Tables in the unnamed
 * namespace hold the built-in vocabulary, which the Register methods hand to the managers behind
 * the attribute manager. Plug-in classes are read from the shared CustomExtensionFactory, and
 * UnloadCustomExtensions takes them out of the registries before it releases the plug-ins.
 */
#include "ExtensionManager.h"

#include "AnimationAttributeManager.h"
#include "AnimationClassID.h"
#include "AttributeManager.h"
#include "AttributeRepetitionManager.h"
#include "AttributeValueManager.h"
#include "BehaviourAttributeManager.h"
#include "BehaviourClassID.h"
#include "CGUIAnimation.h"
#include "CGUIAnimationAttribute.h"
#include "CGUIAnimationBlinking.h"
#include "CGUIAnimationMove.h"
#include "CGUIAnimationMoveInOut.h"
#include "CGUIAnimationSize.h"
#include "CGUIAnimationStdGUIObject.h"
#include "CGUIAnimationTrigger.h"
#include "CGUIAutoRepeatBehaviour.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUICallAPICmd.h"
#include "CGUICommand.h"
#include "CGUICompositeBehaviour.h"
#include "CGUIConditionalBehaviour.h"
#include "CGUIDelayCmd.h"
#include "CGUIEditableText.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIKeyboardBehaviour.h"
#include "CGUILayouter.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILayouterGrid.h"
#include "CGUILayouterList.h"
#include "CGUILayouterPercentage.h"
#include "CGUILayouterReposition.h"
#include "CGUILoadDialogCmd.h"
#include "CGUIMultiCmdBehaviour.h"
#include "CGUIMultitouchBehaviour.h"
#include "CGUIObject.h"
#include "CGUIObjectStateBehaviour.h"
#include "CGUIObjectVisualsBehaviour.h"
#include "CGUIPlaybackSoundCmd.h"
#include "CGUIProperties.h"
#include "CGUIQuitCmd.h"
#include "CGUIRichText.h"
#include "CGUIScrollingText.h"
#include "CGUIServices.h"
#include "CGUISetDataPoolCmd.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUISetObjectVisualsCmd.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUIStartAnimationChainCmd.h"
#include "CGUIStopAnimationChainCmd.h"
#include "CGUISwitchResourceSetsCmd.h"
#include "CGUITabSwitchBehaviour.h"
#include "CGUIText.h"
#include "CGUIToggleBehaviour.h"
#include "CGUITransitionCmd.h"
#include "CommandAttributeManager.h"
#include "CommandClassID.h"
#include "ControlAttributeManager.h"
#include "ControlTemplates.h"
#include "CustomExtensionFactory.h"
#include "EnumValueManager.h"
#include "GlobalPropertyID.h"
#include "LayouterAttributeManager.h"
#include "LayouterClassID.h"
#include "PluginManager.h"
#include "Qo_TArray.h"
#include "TextAttributeManager.h"
#include "TextTypeID.h"

#include <memory>
#include <vector>

namespace
{
namespace ExtensionManagerVocabulary
{
// Removes every entry of one of the factory's tables by its class ID,
// going through a copy because each removal moves the table's last entry.
template <typename TEntry>
void RemoveFactoryEntries(CustomExtensionFactory& factory,
                          void (CustomExtensionFactory::*pList)(Qo_TArray<TEntry>&) const,
                          unsigned (CustomExtensionFactory::*pRemove)(const TEntry&))
{
    // An index walk over the live table would miss entries. With A, B and C, removing A moves C to
    // the front; index 1 then removes B, and the loop ends at size 1 with C still listed.
    Qo_TArray<TEntry> entries;
    (factory.*pList)(entries);
    for (unsigned i = 0; i < entries.GetSize(); ++i)
        (factory.*pRemove)(entries[i]);
}

// Hands each entry of one of the factory's tables, in table order, to the
// registration with its name and a new object of its class (null when the
// create function gives none). Through a copy: a create function may reach
// the factory.
template <typename TEntry, typename TRegister>
void RegisterFactoryEntries(const CustomExtensionFactory& factory,
                            void (CustomExtensionFactory::*pList)(Qo_TArray<TEntry>&) const, TRegister registerEntry)
{
    // The member function pointer fixes TEntry, so one loop serves the six tables. The callback's
    // last parameter has to accept the pointer type that the entry's pCreate returns.
    Qo_TArray<TEntry> entries;
    (factory.*pList)(entries);
    for (unsigned i = 0; i < entries.GetSize(); ++i)
    {
        const TEntry& entry = entries[i];
        // A plug-in's table may hold an entry without create function; it
        // stands for a class of which no object can be made.
        auto* pCreated = entry.pCreate != nullptr ? entry.pCreate() : nullptr;
        // From here the new object belongs to the callback, as nothing in this loop deletes it.
        // The callback also runs for a null object and must decide whether a class without
        // prototype is registered or passed over.
        registerEntry(entry.iClassID, Qo_String(entry.pcClassName), pCreated);
    }
}

// The controls window's group of the custom controls and the size their
// prototypes get.
constexpr const char* CUSTOM_EXTENSIONS_GROUP = "Custom Extensions";
constexpr float CUSTOM_CONTROL_SIZE = 100.0f;

// The editor's own property that holds the grayed-out text colour of its
// controls; the text prototypes take it so that a new text looks like the
// editor's standard controls.
constexpr int GRAYED_OUT_TEXT_COLOR_PROPERTY = 33;
// The window registry's ID of the controls window.
constexpr int CONTROLS_WINDOW_ID = 2;
// The size of the text prototypes that do not keep their constructor's.
constexpr float TEXT_WIDTH = 100.0f;
constexpr float TEXT_HEIGHT = 50.0f;

// The factory manager deletes what it was handed for deletion: the one
// custom-extension factory must be listed once, also when a second top
// controller is made while the manager lives.
bool ExtensionFactoryIsListed(const CGUIFactoryManager& manager, const CGUIFactory* pFactory)
{
    // Compares the pointers, not class IDs or types, so it finds just the very object that was
    // added. An empty list gives false.
    for (auto* pNode = manager.GetFactoryList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        if (pNode->m_Element.pFactory == pFactory)
            return true;
    return false;
}

// A run of names with consecutive values from the first one on.
struct EnumRun_t
{
    // Value of the first name; the others count up from it. The run of TargetAttribute begins at
    // -1, so None is -1, X-Position 0 and Alpha 4.
    int firstValue;
    // A name's position decides its value, so inserting or deleting one in the middle renumbers
    // those after it. A gap in the numbers needs a new run instead.
    std::vector<const char*> names;
};

// One enumeration: the attribute tag it names and its runs, registered in
// this order.
struct Enum_t
{
    const char* tag;
    // Several runs serve for gaps and for an order other than by value. Alignment registers
    // ALIGN_LEFT as 2 and ALIGN_RIGHT as 3 before ALIGN_TOP as 0 and ALIGN_BOTTOM as 1;
    // DataRepresentation goes from 3 straight to 6.
    std::vector<EnumRun_t> runs;
};

// The names of the framework's enumerations. The values are those of the
// framework's own definitions (key identifiers, easing curves, event types of
// the command behaviours, value types and so on); dialogs carry the numbers.
const std::vector<Enum_t>& BuiltInEnumerations()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. To check a value, count within its run: GK_A is the eleventh name of the run from 10,
    // which makes it 20; GK_Z is 45 and GK_0 follows with 46.
    static const std::vector<Enum_t> enumerations = {
        {"TargetAttribute", {{-1, {"None", "X-Position", "Y-Position", "Width", "Height", "Alpha"}}}},
        {"Direction", {{0, {"MOVE_TOP", "MOVE_BOTTOM", "MOVE_LEFT", "MOVE_RIGHT"}}}},
        {"InputActionType", {{0, {"INPUT_INSERTED", "INPUT_SEARCHED"}}}},
        {"AxisAlignment", {{0, {"None", "Horizontal", "Vertical", "Horizontal + Vertical"}}}},
        {"AxisStyle", {{0, {"Linear", "Logarithmic"}}}},
        {"TargetDirection", {{0, {"None", "Horizontal", "Vertical", "Horizontal + Vertical"}}}},
        {"Orientation", {{0, {"HORIZONTAL", "VERTICAL"}}}},
        {"Alignment", {{2, {"ALIGN_LEFT", "ALIGN_RIGHT"}}, {0, {"ALIGN_TOP", "ALIGN_BOTTOM"}}}},
        {"Rotation", {{0, {"0", "90", "180", "270"}}}},
        {"DemonstrationMode", {{0, {"VER_EXT", "HOR_EXT"}}}},
        {"ProgressBarType", {{0, {"PBT_PROGRESSBAR_TYPE_NORMAL", "PBT_PROGRESSBAR_TYPE_ACTIVITY"}}}},
        {"LoopMode", {{0, {"LM_LOOP_MODE", "LM_REVERTLOOP_MODE", "LM_FILL_UP", "LM_FILL_UP_TILE"}}}},
        {"BasePoint",
         {{0, {"REPOSITION_ALIGN_TOP", "REPOSITION_ALIGN_BOTTOM", "REPOSITION_ALIGN_LEFT", "REPOSITION_ALIGN_RIGHT"}}}},
        {"ListBasePoint", {{0, {"LIST_ALIGN_HORIZONTAL", "LIST_ALIGN_VERTICAL"}}}},
        {"VerticalScrollbarPolicy", {{0, {"AUTOMATIC", "ALWAYS_VISIBLE", "NEVER_VISIBLE"}}}},
        {"HorizontalScrollbarPolicy", {{0, {"AUTOMATIC", "ALWAYS_VISIBLE", "NEVER_VISIBLE"}}}},
        {"Base", {{0, {"BASE_AT_MINIMUM", "BASE_AT_MAXIMUM"}}}},
        {"VerticalAlignment", {{0, {"V_TOP", "V_CENTERED", "V_BOTTOM"}}}},
        {"HorizontalAlignment", {{0, {"H_LEFT", "H_CENTERED", "H_RIGHT", "H_PROPERTY"}}}},
        {"AcceptedCharSet", {{0, {"AC_ALL", "AC_LETTERS", "AC_DIGITS", "AC_ALPHANUMERIC"}}}},
        {"BehaviourType",
         {{0, {"BT_CLICK",       "BT_LONG_CLICK", "BT_DOUBLE_CLICK", "BT_BUTTON_DOWN", "BT_BUTTON_UP",
               "BT_FOCUS_PREVIOUS", "BT_FOCUS_NEXT", "BT_DECREASE",  "BT_INCREASE",    "BT_DRAG",
               "BT_MOUSE_ENTER", "BT_MOUSE_LEAVE", "BT_MOUSE_MOVE",  "BT_WHEEL_UP",    "BT_WHEEL_DOWN",
               "BT_USER_EVENT",  "BT_KEY_DOWN",   "BT_KEY_UP",       "BT_CHAR",        "BT_GETFOCUS",
               "BT_LOSEFOCUS",   "BT_DRAGEND",    "BT_ONCREATE",     "BT_ONDELETE",    "BT_ONSHOW",
               "BT_ONHIDE",      "BT_SCALE",      "BT_ONDATAPOOL",   "BT_DUMMY"}}}},
        {"Operation", {{0, {"<", "<=", "==", "!=", ">=", ">"}}}},
        {"GestureType", {{0, {"SCALE", "SCROLL"}}}},
        {"TransitionType",
         {{0, {"BLEND_ONLY",       "BLEND_FADE",        "BLEND_AND_SHRINK",  "BLEND_AND_ZOOM",    "PUSH_FROM_LEFT",
               "PUSH_FROM_RIGHT",  "PUSH_FROM_TOP",     "PUSH_FROM_BOTTOM",  "ROTATE_X_AXIS_CW",  "ROTATE_X_AXIS_CCW",
               "ROTATE_Y_AXIS_CW", "ROTATE_Y_AXIS_CCW", "DISSOLVE",          "BLEND_ONLY_SIMPLE", "BLEND_FADE_SIMPLE",
               "ENTER_FROM_LEFT",  "ENTER_FROM_RIGHT",  "ENTER_FROM_TOP",    "ENTER_FROM_BOTTOM", "LEAVE_TO_LEFT",
               "LEAVE_TO_RIGHT",   "LEAVE_TO_TOP",      "LEAVE_TO_BOTTOM"}}}},
        {"EasingType",
         {{0, {"EASE_NONE",           "EASE_LINEAR",         "EASE_IN_SINE",        "EASE_OUT_SINE",
               "EASE_IN_OUT_SINE",    "EASE_OUT_IN_SINE",    "EASE_IN_QUAD",        "EASE_OUT_QUAD",
               "EASE_IN_OUT_QUAD",    "EASE_OUT_IN_QUAD",    "EASE_IN_CUBIC",       "EASE_OUT_CUBIC",
               "EASE_IN_OUT_CUBIC",   "EASE_OUT_IN_CUBIC",   "EASE_IN_QUART",       "EASE_OUT_QUART",
               "EASE_IN_OUT_QUART",   "EASE_OUT_IN_QUART",   "EASE_IN_EXPO",        "EASE_OUT_EXPO",
               "EASE_IN_OUT_EXPO",    "EASE_OUT_IN_EXPO",    "EASE_IN_QUINT",       "EASE_OUT_QUINT",
               "EASE_IN_OUT_QUINT",   "EASE_OUT_IN_QUINT",   "EASE_IN_CIRC",        "EASE_OUT_CIRC",
               "EASE_IN_OUT_CIRC",    "EASE_OUT_IN_CIRC",    "EASE_IN_ELASTIC",     "EASE_OUT_ELASTIC",
               "EASE_IN_OUT_ELASTIC", "EASE_OUT_IN_ELASTIC", "EASE_IN_BACK",        "EASE_OUT_BACK",
               "EASE_IN_OUT_BACK",    "EASE_OUT_IN_BACK",    "EASE_IN_BOUNCE",      "EASE_OUT_BOUNCE",
               "EASE_IN_OUT_BOUNCE",  "EASE_OUT_IN_BOUNCE"}}}},
        {"HorizontalObjectAlignment", {{1, {"ALIGN_H_LEFT", "ALIGN_H_CENTER", "ALIGN_H_RIGHT", "ALIGN_H_NONE"}}}},
        {"VerticalObjectAlignment", {{1, {"ALIGN_V_TOP", "ALIGN_V_CENTER", "ALIGN_V_BOTTOM", "ALIGN_V_NONE"}}}},
        // Key identifier 9 has no name in the editor.
        {"KeyID",
         {{0, {"GK_NONE", "GK_ACTION", "GK_DOWN", "GK_UP", "GK_LEFT", "GK_RIGHT", "GK_PAGEDOWN", "GK_PAGEUP",
               "GK_ESCAPE"}},
          {10, {"GK_DELETE",     "GK_BACKSPACE",  "GK_TAB",      "GK_HOME",      "GK_END",        "GK_SELECT_ALL",
                "GK_COPY",       "GK_PASTE",      "GK_CUT",      "GK_INTERMIT",  "GK_A",          "GK_B",
                "GK_C",          "GK_D",          "GK_E",        "GK_F",         "GK_G",          "GK_H",
                "GK_I",          "GK_J",          "GK_K",        "GK_L",         "GK_M",          "GK_N",
                "GK_O",          "GK_P",          "GK_Q",        "GK_R",         "GK_S",          "GK_T",
                "GK_U",          "GK_V",          "GK_W",        "GK_X",         "GK_Y",          "GK_Z",
                "GK_0",          "GK_1",          "GK_2",        "GK_3",         "GK_4",          "GK_5",
                "GK_6",          "GK_7",          "GK_8",        "GK_9",         "GK_SPACE",      "GK_EXCLAIM",
                "GK_QUOTEDBL",   "GK_HASH",       "GK_DOLLAR",   "GK_PERCENT",   "GK_AMPERSAND",  "GK_QUOTE",
                "GK_LEFTPAREN",  "GK_RIGHTPAREN", "GK_ASTERISK", "GK_PLUS",      "GK_COMMA",      "GK_MINUS",
                "GK_PERIOD",     "GK_SLASH",      "GK_NUMPAD0",  "GK_NUMPAD1",   "GK_NUMPAD2",    "GK_NUMPAD3",
                "GK_NUMPAD4",    "GK_NUMPAD5",    "GK_NUMPAD6",  "GK_NUMPAD7",   "GK_NUMPAD8",    "GK_NUMPAD9",
                "GK_MULTIPLY",   "GK_ADD",        "GK_SEPARATOR", "GK_SUBTRACT", "GK_DECIMAL",    "GK_DIVIDE",
                "GK_F1",         "GK_F2",         "GK_F3",       "GK_F4",        "GK_F5",         "GK_F6",
                "GK_F7",         "GK_F8",         "GK_F9",       "GK_F10"}}}},
        {"ScrollingCondition",
         {{0, {"SCROLL_ALWAYS", "SCROLL_FOCUSED", "SCROLL_CUT_TEXT_ALWAYS", "SCROLL_CUT_TEXT_FOCUSED",
               "SCROLL_MANUALLY"}}}},
        {"PrimitiveShape",
         {{0, {"Diagonal Line 1", "Diagonal Line 2", "Vertical Line", "Horizontal Line", "Ellipse", "Rectangle", "Arc",
               "Ring"}}}},
        {"CheckBoxLayout",
         {{0, {"MANUAL_LAYOUT", "ICON_LEFT_AUTOSCALE", "ICON_RIGHT_AUTOSCALE", "ICON_LEFT_CENTERED",
               "ICON_RIGHT_CENTERED", "ICON_FILL_OBJECT"}}}},
        {"DataRepresentation", {{0, {"Points", "Points + Lines", "Lines", "Bars"}}, {6, {"Stacked Lines", "Stacked Bars"}}}},
        {"X-Axis-Representation", {{0, {"Hide", "Line", "Line and Scaling", "Line, Scaling and Text"}}}},
        {"Y-Axis-Representation", {{0, {"Hide", "Line", "Line and Scaling", "Line, Scaling and Text"}}}},
        {"ResourceType", {{0, {"Images", "Fonts", "Sounds", "Languages", "Properties", "General Resources"}}}},
        {"BlitType", {{0, {"CENTER", "STRETCH", "TILED"}}}},
        {"ButtonBlitType", {{1, {"MANUAL_LAYOUT"}}, {0, {"CENTER"}}, {2, {"STRETCH", "TILED"}}}},
        {"PropertyType",
         {{0, {"QO_INT", "QO_FLOAT", "QO_STRING", "QO_HEX", "QO_BOOL", "QO_BYTE", "QO_UBYTE", "QO_CHAR", "QO_WCHAR",
               "QO_SHORT", "QO_USHORT", "QO_UINT", "QO_VALUE", "QO_FIXED", "QO_POINTER"}}}},
        {"ScrollMode", {{1, {"JUMP_TO_CLICK", "SCROLL_TO_CLICK"}}}},
    };
    return enumerations;
}

// One base attribute of every object with its help text and range.
struct ValueRange_t
{
    const char* tag;
    const char* description;
    int minimum;
    int maximum;
};

// The smallest 32-bit integer is left out of the position range.
constexpr int MOST = 2147483647;

// Positions may be negative, since an object can lie left of or above its parent's origin; sizes
// and the ID begin at 0. The switches are given as numbers from 0 to 1.
const ValueRange_t OBJECT_RANGES[] = {
    {"XPos", "X-Position of Object relative to its parent", -MOST, MOST},
    {"YPos", "Y-Position of Object relative to its parent", -MOST, MOST},
    {"Width", "Width of object", 0, MOST},
    {"Height", "Height of object", 0, MOST},
    {"ObjectID", "ID of object for searching in GUI", 0, MOST},
    {"Focussable", "if active object can be focussed", 0, 1},
    {"Invisible", "invisible-state", 0, 1},
    {"GrayedOut", "state if object is displayed as grayed out", 0, 1},
    {"Disabled", "disabled-state: if active object will not get input-events", 0, 1},
    {"ClickThrough",
     "clickthrough-state: if active the object will not be found for input-events. instead objects below it will be "
     "found.",
     0, 1},
    {"Alpha", "Global Alpha-Value of Object", 0, 255},
};

// One repeated record: tag, default value, type code and row index.
struct RepeatedRecord_t
{
    const char* tag;
    // The default is held as text whatever the type: Interval has "250" although its type code is
    // ATTRIBUTE_UINT.
    const char* value;
    Qo_Int32 type;
    // Built-in records carry -1 or 0 here; RegisterCustomRepetitions gives -1 to the records of
    // plug-ins.
    Qo_Int32 index;
};

// A group of records that is repeated under the attribute named by countTag. The records together
// make up one repetition: for PointCount that is X and then Y, so a count of 3 stands for six
// values.
struct Repetition_t
{
    const char* countTag;
    std::vector<RepeatedRecord_t> records;
};

// Keyed by the count tag only: one group serves every class that writes it
// (the colour lists of charts, graphs and plots, for example).
const std::vector<Repetition_t>& BuiltInRepetitions()
{
    // RegisterRepetitions copies the records in this order, so reordering them here reorders the
    // registered group.
    static const std::vector<Repetition_t> repetitions = {
        {"NumberOfImages", {{"ImageID", "", qev::ATTRIBUTE_IMAGE_ID, -1}}},
        {"PointCount", {{"X", "", qev::ATTRIBUTE_FLOAT, -1}, {"Y", "", qev::ATTRIBUTE_FLOAT, -1}}},
        {"NumberOfKeyMappings",
         {{"KeyID", "", qev::ATTRIBUTE_INT, -1},
          {"KeyModifiers", "0", qev::ATTRIBUTE_INT, -1},
          {"CheckForModifiers", "false", qev::ATTRIBUTE_BOOL, -1},
          {"IsActivated", "true", qev::ATTRIBUTE_BOOL, -1},
          {"MappedObjectID", "NO_HANDLE", qev::ATTRIBUTE_OBJECT_ID, -1},
          {"ObjectIsAbstract", "false", qev::ATTRIBUTE_BOOL, -1}}},
        {"LineColors", {{"Color", "", qev::ATTRIBUTE_COLOR, 0}}},
        {"PointColors", {{"Color", "", qev::ATTRIBUTE_COLOR, 0}}},
        {"BarColors", {{"Color", "", qev::ATTRIBUTE_COLOR, 0}}},
        {"RepeatPhases",
         {{"StartTime", "100", qev::ATTRIBUTE_UINT, 0}, {"Interval", "250", qev::ATTRIBUTE_UINT, 0}}},
    };
    return repetitions;
}

using CommandPtr = NSmartPtr::SharedPtr<CGUICommand>;

// Registers the commands the editor offers, with class ID, name and a new object as prototype. The
// name repeats the constant's spelling as text, so the two have to be kept in step by hand.
void RegisterStandardCommands(qev::CommandAttributeManager& commands)
{
    // Wrapping the raw pointer in a SharedPtr hands over ownership: the prototype is deleted with
    // the last pointer to it, and the calls below have nothing to free.
    const auto add = [&commands](int classID, const char* name, CGUICommand* pPrototype) {
        commands.AddCommand(classID, Qo_String(name), CommandPtr(pPrototype));
    };
    // Class ID 0 has a name but no object behind it. The shared pointer is empty, so code that
    // works with the prototypes has to expect null.
    add(0, "DUMMY_COMMAND", nullptr);
    add(CMD_CALLAPI, "CMD_CALLAPI", new CGUICallAPICmd());
    add(CMD_DELAY, "CMD_DELAY", new CGUIDelayCmd());
    add(CMD_DIALOG_TRANSITION, "CMD_DIALOG_TRANSITION", new CGUITransitionCmd());
    add(CMD_LOAD_DIALOG, "CMD_LOAD_DIALOG", new CGUILoadDialogCmd(Qo_String(), 0, 0));
    add(CMD_PLAYBACK_SOUND, "CMD_PLAYBACK_SOUND", new CGUIPlaybackSoundCmd());
    add(CMD_SETDATAPOOL, "CMD_SETDATAPOOL", new CGUISetDataPoolCmd());
    add(CMD_SETOBJECTSTATE, "CMD_SETOBJECTSTATE", new CGUISetObjectStateCmd());
    add(CMD_SETOBJECTVISUALS, "CMD_SETOBJECTVISUALS", new CGUISetObjectVisualsCmd());
    add(CMD_SWITCH_RESOURCESETS, "CMD_SWITCH_RESOURCESETS", new CGUISwitchResourceSetsCmd());
    add(CMD_QUIT, "CMD_QUIT", new CGUIQuitCmd());
    add(CMD_START_ANIMATIONCHAIN, "CMD_START_ANIMATIONCHAIN", new CGUIStartAnimationChainCmd());
    add(CMD_STOP_ANIMATIONCHAIN, "CMD_STOP_ANIMATIONCHAIN", new CGUIStopAnimationChainCmd());
    // The factory can also build CMD_LOAD_ANIMATIONS; the editor offers no
    // command of that class.
}

// Same scheme as for the commands, but with raw pointers: the prototypes go to the layouter
// manager and nothing here deletes them. Each entry therefore needs a new object of its own, not
// one on the stack or shared by two entries.
void RegisterStandardLayouters(qev::LayouterAttributeManager& layouters)
{
    const auto add = [&layouters](int classID, const char* name, CGUILayouter* pPrototype) {
        layouters.AddLayouter(classID, Qo_String(name), pPrototype);
    };
    add(0, "DUMMY_LAYOUTER", nullptr);
    add(LAYOUTER_ANCHOR, "LAYOUTER_ANCHOR", new CGUILayouterAnchor(nullptr));
    // Base point 4 has no name: a new reposition layouter shows its number.
    add(LAYOUTER_REPOSITION, "LAYOUTER_REPOSITION", new CGUILayouterReposition(nullptr, 4, 0.0f, false));
    add(LAYOUTER_GRID, "LAYOUTER_GRID", new CGUILayouterGrid());
    add(LAYOUTER_LIST, "LAYOUTER_LIST", new CGUILayouterList());
    add(LAYOUTER_ALIGN_TO_PARENT, "LAYOUTER_ALIGN_TO_PARENT", new CGUILayouterAlignToParent(nullptr));
    add(LAYOUTER_PERCENTAGE, "LAYOUTER_PERCENTAGE", new CGUILayouterPercentage(nullptr, -1.0f, -1.0f, -1.0f, -1.0f));
}

// The behaviour manager receives raw pointers too, so the rule of one new object per entry holds
// here as well.
void RegisterStandardBehaviours(qev::BehaviourAttributeManager& behaviours)
{
    const auto add = [&behaviours](int classID, const char* name, CGUIBehaviourDecorator* pPrototype) {
        behaviours.AddBehaviour(classID, Qo_String(name), pPrototype);
    };
    add(0, "DUMMY_BEHAVIOUR", nullptr);
    add(BEHAVIOUR_AUTOREPEAT, "BEHAVIOUR_AUTOREPEAT", new CGUIAutoRepeatBehaviour());
    add(BEHAVIOUR_COMPOSITE, "BEHAVIOUR_COMPOSITE", new CGUICompositeBehaviour());
    add(BEHAVIOUR_CONDITIONAL, "BEHAVIOUR_CONDITIONAL", new CGUIConditionalBehaviour());
    add(BEHAVIOUR_HOTKEY, "BEHAVIOUR_HOTKEY", new CGUIHotkeysBehaviour(false));
    add(BEHAVIOUR_KEYBOARD, "BEHAVIOUR_KEYBOARD", new CGUIKeyboardBehaviour(0, 0));
    add(BEHAVIOUR_SINGLE_CMD, "BEHAVIOUR_SINGLE_CMD", new CGUISingleCmdBehaviour());
    add(BEHAVIOUR_MULTI_CMD, "BEHAVIOUR_MULTI_CMD", new CGUIMultiCmdBehaviour());
    add(BEHAVIOUR_MULTITOUCH, "BEHAVIOUR_MULTITOUCH", new CGUIMultitouchBehaviour());
    add(BEHAVIOUR_OBJECT_STATE, "BEHAVIOUR_OBJECT_STATE", new CGUIObjectStateBehaviour());
    add(BEHAVIOUR_OBJECT_VISUALS, "BEHAVIOUR_OBJECT_VISUALS", new CGUIObjectVisualsBehaviour());
    add(BEHAVIOUR_TABSWITCH, "BEHAVIOUR_TABSWITCH", new CGUITabSwitchBehaviour());
    add(BEHAVIOUR_TOGGLE, "BEHAVIOUR_TOGGLE", new CGUIToggleBehaviour());
}

void RegisterStandardAnimations(qev::AnimationAttributeManager& animations)
{
    // The animation manager leaves its prototypes to the caller.
    const auto add = [&animations](int classID, const char* name, std::unique_ptr<CGUIAnimation> pPrototype) {
        // The parameter owns the prototype and deletes it once the call of the lambda is over, so
        // AddAnimation has to take what it needs before it returns. Passing release() instead
        // would leave the object without an owner.
        animations.AddAnimation(classID, Qo_String(name), pPrototype.get());
    };
    // nullptr makes an empty unique_ptr, whose get() is null again.
    add(0, "DUMMY_ANIMATION", nullptr);
    add(ANIMATION_ATTRIBUTE, "ANIMATION_ATTRIBUTE", std::make_unique<CGUIAnimationAttribute>());
    add(ANIMATION_BLINKING, "ANIMATION_BLINKING", std::make_unique<CGUIAnimationBlinking>());
    add(ANIMATION_MOVE, "ANIMATION_MOVE", std::make_unique<CGUIAnimationMove>());
    add(ANIMATION_MOVE_IN_OUT, "ANIMATION_MOVE_IN_OUT", std::make_unique<CGUIAnimationMoveInOut>());
    add(ANIMATION_SIZE, "ANIMATION_SIZE", std::make_unique<CGUIAnimationSize>());
    add(ANIMATION_STDGUIOBJECT, "ANIMATION_STDGUIOBJECT", std::make_unique<CGUIAnimationStdGUIObject>());
    add(ANIMATION_TRIGGER, "ANIMATION_TRIGGER", std::make_unique<CGUIAnimationTrigger>());
}

// Registers the text classes with prototypes in the editor's own grayed-out colour. The colour is
// read once, so the property needs its final value before Init runs; a later change does not reach
// these prototypes.
void RegisterStandardTexts(qev::TextAttributeManager& texts)
{
    // The getter returns a signed integer, while a colour may use all 32 bits. The cast keeps the
    // bit pattern: a colour with the top bit set arrives as a negative number, for example -1, and
    // becomes 0xFFFFFFFF.
    const Qo_UInt32 uiGrayedOut = static_cast<Qo_UInt32>(
        Properties()->GetGlobalPropertyInt(GRAYED_OUT_TEXT_COLOR_PROPERTY));
    const auto add = [&texts, uiGrayedOut](int classID, const char* name, std::unique_ptr<CGUIText> pPrototype,
                                           bool bSized) {
        // Without bSized the width and height from the constructor stay untouched; the colour
        // below is set in both cases.
        if (bSized)
        {
            pPrototype->SetTextWidth(TEXT_WIDTH);
            pPrototype->SetTextHeight(TEXT_HEIGHT);
        }
        pPrototype->SetTextColorGrayedOut(uiGrayedOut);
        // release ends the ownership held here and leaves the prototype to the text manager. Up to
        // this point the unique_ptr deletes it if a setter throws.
        texts.AddText(classID, Qo_String(name), pPrototype.release());
    };
    // Goes to the manager directly, because the lambda calls setters on its prototype and would
    // dereference the null pointer.
    texts.AddText(0, Qo_String("No Text"), nullptr);
    add(TT_STANDARD_TEXT, "Standard Text", std::make_unique<CGUIText>(nullptr, Qo_String(), 0.0f, 0.0f, true), true);
    // Wrapping width 0 and single-line: the editable text keeps the size that
    // its constructor gives it.
    add(TT_EDITABLE_TEXT, "Editable Text",
        std::make_unique<CGUIEditableText>(nullptr, Qo_String(), 0.0f, 0.0f, 0.0f, false), false);
    add(TT_RICH_TEXT, "Rich Text", std::make_unique<CGUIRichText>(nullptr, Qo_String(), 0.0f, 0.0f, true), true);
    add(TT_SCROLLING_TEXT, "Scrolling Text",
        std::make_unique<CGUIScrollingText>(nullptr, Qo_String(), 0.0f, 0.0f, true), true);
}

} // namespace ExtensionManagerVocabulary
} // namespace

// The controls window stays null until Init, which is why the custom methods test it. The
// framework's registry must already have its factory manager, as it is dereferenced without a
// test; the attribute manager is merely stored and first used by Init.
ExtensionManager::ExtensionManager(qev::AttributeManager* pAttributeManager)
    : m_pAttributeManager(pAttributeManager), m_pControlsWindow(nullptr)
{
    CGUIFactoryManager* pFactories = Registry()->GetFactoryManager();
    CustomExtensionFactory* pFactory = CustomExtensionFactory::GetInstance();
    // The true asks the factory manager to delete the factory, so nothing in this class may delete
    // it.
    if (!ExtensionManagerVocabulary::ExtensionFactoryIsListed(*pFactories, pFactory))
        pFactories->AddFactory(pFactory, true);
}

// The plug-in manager goes with its member, releasing the loaded plug-ins.
ExtensionManager::~ExtensionManager() = default;

// Start-up in a fixed order: plug-in manager, controls window, control templates, then the four
// registrations. It is meant to run once, since it clears nothing that an earlier run registered.
// If the controls window is missing, it throws before a template or standard class is registered,
// though the plug-in manager exists by then.
void ExtensionManager::Init()
{
    m_pPluginManager = std::make_unique<PluginManager>(this);

    qev::ControlTemplates* pControls = qev::ControlTemplates::Find();
    if (pControls == nullptr)
    {
        // A broken start-up order: the main window registers the controls
        // window before the top controller starts.
        LogError(Qo_String("ExtensionManager::Init: No controls window registered under dialog ID 2.\n"));
        throw CGUIException();
    }
    // Kept without ownership and not looked up again, so the window has to outlive the calls that
    // use it.
    m_pControlsWindow = pControls;

    // The control prototypes take the framework's standard images; the
    // editor's own controls, made before and after, do not.
    CGUIProperties* pProperties = Properties();
    // The property is global, so it is on for this one step and off again before
    // CreateControlList; left on, it would also give the standard images to controls that the
    // editor makes later.
    pProperties->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, true);
    m_pControlsWindow->CreateStandardTemplates();
    pProperties->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, false);
    m_pControlsWindow->CreateControlList();

    // These four calls fill different managers, and none reads what another one registered.
    RegisterStandardExtensions();
    RegisterAttributeValueMappings();
    RegisterEnumMappings();
    RegisterRepetitions();
}

// Controls are absent here, because the controls window makes their standard entries itself during
// Init. The results of the getters are dereferenced at once, so the five managers must exist by
// then.
void ExtensionManager::RegisterStandardExtensions()
{
    ExtensionManagerVocabulary::RegisterStandardCommands(*m_pAttributeManager->GetCommandAttributeManager());
    ExtensionManagerVocabulary::RegisterStandardLayouters(*m_pAttributeManager->GetLayouterAttributeManager());
    ExtensionManagerVocabulary::RegisterStandardBehaviours(*m_pAttributeManager->GetBehaviourAttributeManager());
    ExtensionManagerVocabulary::RegisterStandardAnimations(*m_pAttributeManager->GetAnimationAttributeManager());
    ExtensionManagerVocabulary::RegisterStandardTexts(*m_pAttributeManager->GetTextAttributeManager());
}

// Gives the base attributes their help text and limits, one mapping per row of the table. Alpha,
// for example, is registered in the group GUIObject with the limits 0 and 255.
void ExtensionManager::RegisterAttributeValueMappings()
{
    qev::AttributeValueManager* pValues = m_pAttributeManager->GetAttributeValueManager();
    // Every object streams its base block under this group.
    const Qo_String group("GUIObject");
    for (const auto& range : ExtensionManagerVocabulary::OBJECT_RANGES)
        pValues->AddMapping(group, Qo_String(range.tag), Qo_String(range.description), range.minimum, range.maximum);
}

void ExtensionManager::RegisterEnumMappings()
{
    qev::EnumValueManager* pEnums = m_pAttributeManager->GetEnumValueManager();
    // Built-in: closing a project never removes these maps.
    constexpr Qo_UByte builtIn = 1;
    for (const auto& enumeration : ExtensionManagerVocabulary::BuiltInEnumerations())
    {
        const Qo_String tag(enumeration.tag);
        for (const auto& run : enumeration.runs)
        {
            // Counts in int and converts at the call, so a run may start below zero: None of
            // TargetAttribute is passed as 4294967295, the unsigned form of -1, and the next step
            // gives 0 for X-Position.
            int iValue = run.firstValue;
            for (const char* pName : run.names)
                pEnums->AddMapping(tag, static_cast<unsigned>(iValue++), Qo_String(pName), builtIn);
        }
    }
}

// Copies the table's groups into the repetition manager. They have no records ahead of the
// repeated ones, hence the empty preamble that all of them share.
void ExtensionManager::RegisterRepetitions()
{
    qev::AttributeRepetitionManager* pRepetitions = m_pAttributeManager->GetRepetitionManager();
    const qev::AttributeVector noPreamble;
    for (const auto& repetition : ExtensionManagerVocabulary::BuiltInRepetitions())
    {
        qev::AttributeVector records;
        for (const auto& record : repetition.records)
            records.push_back({Qo_String(record.tag), Qo_String(record.value), record.type, record.index});
        // The final true marks the group as built-in. Groups from plug-ins pass false, which sets
        // them apart when RemoveCustomGroups is called.
        pRepetitions->Add(Qo_String(repetition.countTag), noPreamble, records, true);
    }
}

// The folder has to be set first, because LoadPlugins is given no path. Before Init there is no
// plug-in manager, and the call returns without loading or logging anything.
void ExtensionManager::LoadCustomExtensions(const Qo_String& directory)
{
    if (m_pPluginManager == nullptr)
        return;
    m_pPluginManager->SetPluginFolder(directory);
    m_pPluginManager->LoadPlugins();
}

// Expects the plug-ins to be loaded. The first six calls read the factory's tables, the last one
// asks the plug-in manager for enumerations and repetitions. They go over complete tables and not
// just new entries, so a second run without UnregisterCustomExtensions in between hands the same
// classes over again.
void ExtensionManager::RegisterCustomExtensions()
{
    RegisterCustomAnimations();
    RegisterCustomBehaviours();
    RegisterCustomCommands();
    RegisterCustomControls();
    RegisterCustomLayouters();
    RegisterCustomTexts();
    RegisterCustomEnumMappings();
}

void ExtensionManager::RegisterCustomAnimations()
{
    qev::AnimationAttributeManager* pAnimations = m_pAttributeManager->GetAnimationAttributeManager();
    ExtensionManagerVocabulary::RegisterFactoryEntries(
        *CustomExtensionFactory::GetInstance(), &CustomExtensionFactory::GetAnimationEntries,
        [pAnimations](int classID, const Qo_String& name, CGUIAnimation* pCreated) {
            // The animation manager leaves the prototype to its caller.
            const std::unique_ptr<CGUIAnimation> pPrototype(pCreated);
            // Null is passed on for a class of which no object was made, so the manager still
            // receives its ID and name. The prototype is deleted right after this call.
            pAnimations->AddAnimation(classID, name, pPrototype.get());
        });
}

void ExtensionManager::RegisterCustomBehaviours()
{
    qev::BehaviourAttributeManager* pBehaviours = m_pAttributeManager->GetBehaviourAttributeManager();
    ExtensionManagerVocabulary::RegisterFactoryEntries(
        *CustomExtensionFactory::GetInstance(), &CustomExtensionFactory::GetBehaviourEntries,
        [pBehaviours](int classID, const Qo_String& name, CGUIBehaviourDecorator* pCreated) {
            // Here the manager takes over the raw pointer, in contrast to the animation manager.
            // Null goes through as well, as it does for DUMMY_BEHAVIOUR.
            pBehaviours->AddBehaviour(classID, name, pCreated);
        });
}

void ExtensionManager::RegisterCustomCommands()
{
    qev::CommandAttributeManager* pCommands = m_pAttributeManager->GetCommandAttributeManager();
    ExtensionManagerVocabulary::RegisterFactoryEntries(
        *CustomExtensionFactory::GetInstance(), &CustomExtensionFactory::GetCommandEntries,
        [pCommands](int classID, const Qo_String& name, CGUICommand* pCreated) {
            // A null object becomes an empty shared pointer, the same form that DUMMY_COMMAND has.
            pCommands->AddCommand(classID, name, ExtensionManagerVocabulary::CommandPtr(pCreated));
        });
}

// Differs from the other custom registrations in that the classes go to the controls window and
// not to an attribute manager. Without that window, so before Init, the objects are created and
// deleted again and no template is added.
void ExtensionManager::RegisterCustomControls()
{
    qev::ControlTemplates* pControls = m_pControlsWindow;
    const Qo_String group(ExtensionManagerVocabulary::CUSTOM_EXTENSIONS_GROUP);
    // The lambda holds a reference to the local group name. That works because
    // RegisterFactoryEntries calls it before returning and does not store it.
    ExtensionManagerVocabulary::RegisterFactoryEntries(
        *CustomExtensionFactory::GetInstance(), &CustomExtensionFactory::GetControlEntries,
        [pControls, &group](int classID, const Qo_String& name, CGUIObject* pCreated) {
            // The template keeps a streamed copy; the prototype stays here.
            const std::unique_ptr<CGUIObject> pPrototype(pCreated);
            // The owner is set up before this test, so an object made without a window to show it
            // is still deleted.
            if (pPrototype == nullptr || pControls == nullptr)
                return;
            // Has to come before AddTemplate: the template is a streamed copy, which a size set
            // afterwards would not reach.
            pPrototype->SetWidth(ExtensionManagerVocabulary::CUSTOM_CONTROL_SIZE);
            pPrototype->SetHeight(ExtensionManagerVocabulary::CUSTOM_CONTROL_SIZE);
            pControls->AddTemplate(group, name, pPrototype.get(), qev::ControlTemplates::CUSTOM_EXTENSION_ICON, classID,
                                   true);
        });
    // One refresh after the loop instead of one per template. It also runs when there are no
    // custom controls.
    if (pControls != nullptr)
        pControls->RefreshTemplateGroup(group);
}

void ExtensionManager::RegisterCustomLayouters()
{
    qev::LayouterAttributeManager* pLayouters = m_pAttributeManager->GetLayouterAttributeManager();
    ExtensionManagerVocabulary::RegisterFactoryEntries(
        *CustomExtensionFactory::GetInstance(), &CustomExtensionFactory::GetLayouterEntries,
        [pLayouters](int classID, const Qo_String& name, CGUILayouter* pCreated) {
            // Ownership passes to the layouter manager, and a class without object is registered
            // with null.
            pLayouters->AddLayouter(classID, name, pCreated);
        });
}

// Unlike the standard texts, these prototypes get the size of 100 by 50 but no grayed-out colour,
// which stays as the create function left it.
void ExtensionManager::RegisterCustomTexts()
{
    qev::TextAttributeManager* pTexts = m_pAttributeManager->GetTextAttributeManager();
    ExtensionManagerVocabulary::RegisterFactoryEntries(
        *CustomExtensionFactory::GetInstance(), &CustomExtensionFactory::GetTextEntries,
        [pTexts](int classID, const Qo_String& name, CGUIText* pCreated) {
            // The setters below need an object, so a text class without one is left out, whereas
            // behaviours, commands and layouters are registered even then.
            if (pCreated == nullptr)
                return;
            std::unique_ptr<CGUIText> pPrototype(pCreated);
            pPrototype->SetTextWidth(ExtensionManagerVocabulary::TEXT_WIDTH);
            pPrototype->SetTextHeight(ExtensionManagerVocabulary::TEXT_HEIGHT);
            pTexts->AddText(classID, name, pPrototype.release());
        });
}

// The plug-in manager fills both lists in one call, and the overload below registers them. Before
// Init there is no plug-in manager and nothing to collect.
void ExtensionManager::RegisterCustomEnumMappings()
{
    if (m_pPluginManager == nullptr)
        return;
    std::vector<CustomEnumMapping_t> mappings;
    std::vector<CustomRepetition_t> repetitions;
    m_pPluginManager->GetCustomEnumMappingsAndRepetitions(mappings, repetitions);
    RegisterCustomEnumMappings(mappings, repetitions);
}

// Adds the plug-ins' value names one by one. The first name for a tag and value wins; a later one
// is logged and skipped, and the rest of the list goes on. A plug-in can thus add new values to a
// built-in enumeration but not rename those it has.
void ExtensionManager::RegisterCustomEnumMappings(const std::vector<CustomEnumMapping_t>& mappings,
                                                  const std::vector<CustomRepetition_t>& repetitions)
{
    qev::EnumValueManager* pEnums = m_pAttributeManager->GetEnumValueManager();
    // Custom: closing the project removes the maps of new type tags.
    constexpr Qo_UByte custom = 0;
    for (const CustomEnumMapping_t& mapping : mappings)
    {
        // The enumerations key their names by the value's decimal text.
        if (pEnums->HasMapping(mapping.typeTag, Qo_String(static_cast<int>(mapping.value))))
        {
            LogError("MyGUI::RegisterCustomEnumMappings: Enum mapping for type tag '" + mapping.typeTag +
                     "' (value '" + mapping.valueName + "') already exists.\n");
            continue;
        }
        // The number itself is passed here, for example 7, where the test above looks for the text
        // "7".
        pEnums->AddMapping(mapping.typeTag, static_cast<unsigned>(mapping.value), mapping.valueName, custom);
    }
    RegisterCustomRepetitions(repetitions);
}

// Builds groups from a flat list in which neighbouring rows with the same title tag belong
// together. The rows (A, x), (A, y), (B, z) give group A with x and y and group B with z. The rows
// of a group must be adjacent: in the order A, B, A the second A finds its tag registered and is
// dropped with a log entry.
void ExtensionManager::RegisterCustomRepetitions(const std::vector<CustomRepetition_t>& repetitions)
{
    qev::AttributeRepetitionManager* pRepetitions = m_pAttributeManager->GetRepetitionManager();
    // Custom groups have no records between the count and the first entry.
    const qev::AttributeVector noPreamble;
    Qo_String current;
    qev::AttributeVector records;
    // Registers the group gathered so far. It leaves current and records as they are, on the early
    // return too, so the loop has to reset them.
    const auto flush = [&]() {
        if (pRepetitions->Contains(current))
        {
            LogError("MyGUI::RegisterCustomRepetitions: Repetition mapping for title tag '" + current +
                     "' already exists. The complete group will be ignored\n");
            return;
        }
        // An empty title tag or record list adds nothing.
        pRepetitions->Add(current, noPreamble, records, false);
    };
    for (const CustomRepetition_t& repetition : repetitions)
    {
        // An empty tag means that no group is open, as at the start or after a row without title.
        // Taking over the row's tag makes the test below fail, so no group without rows is
        // flushed.
        if (current.IsEmpty())
            current = repetition.titleTag;
        // A change of tag closes the open group. A row with an empty tag does so too, but starts
        // no new one and is itself dropped.
        if (repetition.titleTag != current)
        {
            flush();
            current = repetition.titleTag;
            // Without this the next group would also contain the records of the one before.
            records.clear();
        }
        if (!repetition.titleTag.IsEmpty())
            records.push_back({repetition.attributeTag, repetition.valueText, repetition.typeCode, -1});
    }
    // No change of tag follows the last group, so it is registered here. The test passes over an
    // empty list and one that ended with an untitled row.
    if (!records.empty())
        flush();
}

// Unregistering comes first. Prototypes made by a plug-in are deleted by that plug-in's code, and
// the factory's entries point to its create functions, so both have to go while the plug-ins are
// still loaded.
void ExtensionManager::UnloadCustomExtensions()
{
    UnregisterCustomExtensions();
    // Before start-up there is no plug-in manager and so nothing loaded.
    if (m_pPluginManager != nullptr)
        m_pPluginManager->UnloadPlugins();
}

// Takes the custom classes out step by step: the prototypes in the attribute managers, the
// factory's tables with the controls group, and last the enumerations and repetitions. The
// plug-ins stay loaded, but RegisterCustomExtensions finds no classes until the tables are filled
// again. With nothing registered, the loops simply run over empty tables.
void ExtensionManager::UnregisterCustomExtensions()
{
    m_pAttributeManager->GetAnimationAttributeManager()->RemoveCustomExtensions();
    m_pAttributeManager->GetBehaviourAttributeManager()->RemoveCustomExtensions();
    m_pAttributeManager->GetControlAttributeManager()->RemoveCustomExtensions();
    m_pAttributeManager->GetCommandAttributeManager()->RemoveCustomExtensions();
    m_pAttributeManager->GetLayouterAttributeManager()->RemoveCustomExtensions();
    m_pAttributeManager->GetTextAttributeManager()->RemoveCustomExtensions();

    using ExtensionManagerVocabulary::RemoveFactoryEntries;
    CustomExtensionFactory& factory = *CustomExtensionFactory::GetInstance();
    // Both pointers must belong to the same table. TEntry is deduced from each of them, so a list
    // method and a remove method with different entry types do not compile.
    RemoveFactoryEntries(factory, &CustomExtensionFactory::GetAnimationEntries,
                         &CustomExtensionFactory::RemoveAnimationEntry);
    RemoveFactoryEntries(factory, &CustomExtensionFactory::GetBehaviourEntries,
                         &CustomExtensionFactory::RemoveBehaviourEntry);
    RemoveFactoryEntries(factory, &CustomExtensionFactory::GetCommandEntries,
                         &CustomExtensionFactory::RemoveCommandEntry);
    RemoveFactoryEntries(factory, &CustomExtensionFactory::GetControlEntries,
                         &CustomExtensionFactory::RemoveControlEntry);
    // Null until Init has found the window. The templates are copies of their own, so emptying the
    // factory's table alone would leave them on show.
    if (m_pControlsWindow != nullptr)
        m_pControlsWindow->ClearTemplateGroup(Qo_String(ExtensionManagerVocabulary::CUSTOM_EXTENSIONS_GROUP));
    RemoveFactoryEntries(factory, &CustomExtensionFactory::GetLayouterEntries,
                         &CustomExtensionFactory::RemoveLayouterEntry);
    RemoveFactoryEntries(factory, &CustomExtensionFactory::GetTextEntries, &CustomExtensionFactory::RemoveTextEntry);

    // Counterpart to the flags given at registration: 0 for custom enumerations and false for
    // custom groups, against 1 and true for the built-in ones.
    m_pAttributeManager->GetEnumValueManager()->RemoveCustomMappings();
    m_pAttributeManager->GetRepetitionManager()->RemoveCustomGroups();
}

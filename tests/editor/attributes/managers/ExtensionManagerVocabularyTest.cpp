// The built-in attribute vocabulary that the extension manager registers at
// start-up, with the editor's controls window in place.

#include "ExtensionManager.h"

#include "AnimationAttributeManager.h"
#include "AttributeManager.h"
#include "AttributeRepetitionManager.h"
#include "AttributeTestSupport.h"
#include "AttributeValueManager.h"
#include "BehaviourAttributeManager.h"
#include "BehaviourType_t.h"
#include "CGUIEasing.h"
#include "CGUIEditableText.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILoadAnimationsCmd.h"
#include "CGUIObserver.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUITransitionCmd.h"
#include "CGUIValue.h"
#include "CommandAttributeManager.h"
#include "ControlsWindow.h"
#include "DialogManager.h"
#include "EnumValueManager.h"
#include "GlobalPropertyID.h"
#include "HeadlessEditorTestSupport.h"
#include "LayouterAttributeManager.h"
#include "MappingNotAvailableException.h"
#include "MyGUI.h"
#include "PartStream.h"
#include "PluginManager.h"
#include "QEVController.h"
#include "TextAttributeManager.h"


#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Notes the standard-images switch at each change of it.
class StandardImagesSwitchRecorder : public CGUIObserver
{
public:
    // Reads the property at the moment of the notification, so the recorded value is the one in
    // force during that change and not the one left at the end.
    void OnNotification() override
    {
        states.push_back(Properties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES));
    }
    using CGUIObserver::OnNotification;

    std::vector<bool> states;
};

// The editor without window, so that its controls window is registered, and
// a vocabulary of the test's own that Init fills.
class ExtensionManagerVocabularyTest : public AttributeTest
{
protected:
    // The order matters: the editor exists before the GUI, and the attribute manager before the
    // extension manager that gets its address. The log is taken last and its content dropped, so
    // that a test which expects an empty log sees only what it caused itself.
    void SetUp() override
    {
        AttributeTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        m_pAttributes = std::make_unique<qev::AttributeManager>();
        m_pExtensions = std::make_unique<ExtensionManager>(m_pAttributes.get());
        TakeLog();
    }
    // Releases everything in the reverse order of SetUp. The extension manager goes before the
    // attribute manager it was given, and the base class is torn down when none of the test's
    // objects are left.
    void TearDown() override
    {
        m_pExtensions.reset();
        m_pAttributes.reset();
        m_pGui.reset();
        m_pEditor.reset();
        AttributeTest::TearDown();
    }

    // Init, with the test's grayed-out text colour in the editor's property.
    void Init()
    {
        // The property has to be set before Init runs, because the text prototypes built there
        // take their grayed-out colour from it. Setting it later would leave the earlier colour in
        // their records.
        Properties()->SetGlobalProperty(33, CGUIValue(static_cast<int>(GRAYED_OUT)));
        m_pExtensions->Init();
    }

    // Returns the value of the first record with this tag. The marker text keeps an absent tag
    // apart from one that is present with an empty value, which matters for "DialogFileName"
    // further down.
    static std::string Value(const qev::AttributeVector& records, const char* tag)
    {
        for (const qev::AttributeRecord& record : records)
            if (ToUtf8(record.tag) == tag)
                return ToUtf8(record.value);
        return "<missing>";
    }

    // The top bit is clear, so the cast to int in Init keeps the number positive and unchanged.
    static constexpr Qo_UInt32 GRAYED_OUT = 0x7F123456u;

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    // Declared before the extension manager, so that even without TearDown the members would be
    // destroyed in the order the raw pointer between them needs.
    std::unique_ptr<qev::AttributeManager> m_pAttributes;
    std::unique_ptr<ExtensionManager> m_pExtensions;
};

// Looks at the attribute manager of the GUI's own controller and not at the fixture's, which is
// still unfilled here because this test does not call Init.
TEST_F(ExtensionManagerVocabularyTest, StartUpFillsTheEditorsOwnVocabulary)
{
    // The application's own top controller ran Init once while starting.
    qev::AttributeManager* pAttributes = m_pGui->GetQEVController()->GetAttributeManager();
    Qo_String name;
    EXPECT_TRUE(pAttributes->GetCommandAttributeManager()->FindName(Qo_String("-11"), name));
    EXPECT_EQ(ToUtf8(name), "CMD_CALLAPI");
    EXPECT_TRUE(pAttributes->GetEnumValueManager()->Contains(Qo_String("KeyID")));
    EXPECT_TRUE(pAttributes->GetRepetitionManager()->Contains(Qo_String("RepeatPhases")));
    ExtensionManager* pExtensions = m_pGui->GetQEVController()->GetExtensionManager();
    // The cast brings both sides to the dialog base class for the comparison. Dialog ID 2 is the
    // one under which Init looks for the controls window.
    EXPECT_EQ(static_cast<qev::Dialog*>(pExtensions->GetControlsWindow()),
              m_pGui->GetDialogManager()->GetDialog(2));
    ASSERT_NE(pExtensions->GetPluginManager(), nullptr);
}

TEST_F(ExtensionManagerVocabularyTest, InitFindsTheControlsWindowAndMakesAnEmptyPluginManager)
{
    // Construction alone neither looks up the window nor creates the plug-in manager. Both
    // pointers stay null until Init, so callers have to expect null before start-up.
    EXPECT_EQ(m_pExtensions->GetPluginManager(), nullptr);
    EXPECT_EQ(m_pExtensions->GetControlsWindow(), nullptr);
    Init();
    EXPECT_EQ(static_cast<qev::Dialog*>(m_pExtensions->GetControlsWindow()),
              m_pGui->GetDialogManager()->GetDialog(2));
    const PluginManager* pPlugins = m_pExtensions->GetPluginManager();
    ASSERT_NE(pPlugins, nullptr);
    // The plug-in manager exists after Init but has no folder, no library paths and no plug-ins
    // yet.
    EXPECT_TRUE(pPlugins->GetPluginFolder().IsEmpty());
    EXPECT_EQ(pPlugins->GetLibraryPaths().GetCount(), 0u);
    EXPECT_EQ(pPlugins->GetPluginCount(), 0u);
    EXPECT_TRUE(TakeLog().empty());
}

// Init is expected to switch the property on once and off once, whatever it was before. It does
// not restore the earlier value: a property that was true beforehand is false afterwards.
TEST_F(ExtensionManagerVocabularyTest, StandardImagesAreOnOnlyWhileTheTemplatesAreBuilt)
{
    for (const bool bBefore : {false, true})
    {
        // New managers in each pass let Init start from an empty vocabulary both times.
        qev::AttributeManager attributes;
        ExtensionManager extensions(&attributes);
        Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, bBefore);
        StandardImagesSwitchRecorder changes;
        // The observer is added after the starting value is set, so that change is not recorded
        // and the list holds only what Init does. It is removed again before the recorder goes out
        // of scope at the end of the pass.
        Properties()->AddObserver(GUI_PROP_USE_STANDARD_IMAGES, &changes);
        extensions.Init();
        Properties()->RemoveObserver(GUI_PROP_USE_STANDARD_IMAGES, &changes);
        // The same two states are expected for both starting values. With true before, this means
        // that setting true again also notifies the observer.
        EXPECT_EQ(changes.states, (std::vector<bool>{true, false})) << "before " << bBefore;
        EXPECT_FALSE(Properties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES)) << "before " << bBefore;
    }
}

TEST_F(ExtensionManagerVocabularyTest, EveryKindHasItsClassesInTableOrderWithANoneEntry)
{
    Init();
    struct Case
    {
        const qev::ExtensionAttributeManager* pManager;
        const char* kind;
        // Pairs of class ID and the name offered for it. The IDs are 0 for the none entry and
        // negative for the built-in classes.
        std::vector<std::pair<int, const char*>> classes;
    };
    const Case cases[] = {
        {m_pAttributes->GetCommandAttributeManager(), "commands",
         {{0, "DUMMY_COMMAND"},
          {-11, "CMD_CALLAPI"},
          {-10, "CMD_DELAY"},
          {-4, "CMD_DIALOG_TRANSITION"},
          {-2, "CMD_LOAD_DIALOG"},
          {-3, "CMD_PLAYBACK_SOUND"},
          {-13, "CMD_SETDATAPOOL"},
          {-5, "CMD_SETOBJECTSTATE"},
          {-9, "CMD_SETOBJECTVISUALS"},
          {-8, "CMD_SWITCH_RESOURCESETS"},
          {-1, "CMD_QUIT"},
          {-7, "CMD_START_ANIMATIONCHAIN"},
          {-12, "CMD_STOP_ANIMATIONCHAIN"}}},
        {m_pAttributes->GetLayouterAttributeManager(), "layouters",
         {{0, "DUMMY_LAYOUTER"},
          {-1, "LAYOUTER_ANCHOR"},
          {-2, "LAYOUTER_REPOSITION"},
          {-3, "LAYOUTER_GRID"},
          {-4, "LAYOUTER_LIST"},
          {-5, "LAYOUTER_ALIGN_TO_PARENT"},
          {-6, "LAYOUTER_PERCENTAGE"}}},
        {m_pAttributes->GetBehaviourAttributeManager(), "behaviours",
         {{0, "DUMMY_BEHAVIOUR"},
          {-7, "BEHAVIOUR_AUTOREPEAT"},
          {-4, "BEHAVIOUR_COMPOSITE"},
          {-10, "BEHAVIOUR_CONDITIONAL"},
          {-3, "BEHAVIOUR_HOTKEY"},
          {-6, "BEHAVIOUR_KEYBOARD"},
          {-2, "BEHAVIOUR_SINGLE_CMD"},
          {-1, "BEHAVIOUR_MULTI_CMD"},
          {-12, "BEHAVIOUR_MULTITOUCH"},
          {-5, "BEHAVIOUR_OBJECT_STATE"},
          {-9, "BEHAVIOUR_OBJECT_VISUALS"},
          {-8, "BEHAVIOUR_TABSWITCH"},
          {-11, "BEHAVIOUR_TOGGLE"}}},
        {m_pAttributes->GetAnimationAttributeManager(), "animations",
         {{0, "DUMMY_ANIMATION"},
          {-6, "ANIMATION_ATTRIBUTE"},
          {-4, "ANIMATION_BLINKING"},
          {-1, "ANIMATION_MOVE"},
          {-3, "ANIMATION_MOVE_IN_OUT"},
          {-2, "ANIMATION_SIZE"},
          {-5, "ANIMATION_STDGUIOBJECT"},
          {-7, "ANIMATION_TRIGGER"}}},
        {m_pAttributes->GetTextAttributeManager(), "texts",
         {{0, "No Text"}, {-2, "Standard Text"}, {-1, "Editable Text"}, {-4, "Rich Text"}, {-3, "Scrolling Text"}}},
    };
    for (const Case& c : cases)
    {
        std::vector<Qo_String> names;
        c.pManager->GetNames(names);
        // The size check together with the lookup of each ID below rules out additional classes:
        // 13 names and 13 found IDs leave no room for a fourteenth command.
        EXPECT_EQ(names.size(), c.classes.size()) << c.kind;
        for (const auto& [classID, expected] : c.classes)
        {
            Qo_String name;
            // Stops the test if the ID is unknown, since the name would then hold nothing worth
            // comparing.
            ASSERT_TRUE(c.pManager->FindName(Qo_String(classID), name)) << c.kind << " " << classID;
            EXPECT_EQ(ToUtf8(name), expected) << c.kind << " " << classID;
            // The none entry has no prototype; every class has its defaults.
            EXPECT_EQ(c.pManager->GetAttributeVector(classID).empty(), classID == 0) << c.kind << " " << classID;
        }
    }
    // Neither Init nor the lookups may have logged anything since SetUp took the log.
    EXPECT_TRUE(TakeLog().empty());
}

// A command can be absent from the vocabulary and still be known to the factories. The test first
// shows that the ID has no name, then writes an object that uses the command, loads it and writes
// it again.
TEST_F(ExtensionManagerVocabularyTest, TheLoadAnimationsCommandIsNotOfferedButItsDialogsStillLoad)
{
    Init();
    Qo_String name;
    // ID -6 is the gap between -5 and -7 in the table of commands above.
    EXPECT_FALSE(m_pAttributes->GetCommandAttributeManager()->FindName(Qo_String("-6"), name));

    CGUIObject button(nullptr, 0.0f, 0.0f, 40.0f, 20.0f, 7);
    auto* pBehaviour = new CGUISingleCmdBehaviour();
    pBehaviour->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new CGUILoadAnimationsCmd()), BT_CLICK);
    button.SetBehaviour(pBehaviour);
    const std::string written = WritePart(button, true);
    // The loader hands back a raw pointer, which the unique_ptr takes over so that the object is
    // deleted when the test ends, also after a failed expectation.
    std::unique_ptr<CGUIObject> pLoaded(ReadXml(written, [](CGUIStreamReader&) {
        return Registry()->GetFactoryManager()->LoadDialogFromStream();
    }));
    ASSERT_NE(pLoaded, nullptr);
    // Comparing the two written forms covers the object, its behaviour and the command together.
    // Anything lost while loading would be absent from the second text.
    EXPECT_EQ(WritePart(*pLoaded, true), written);
}

// Checks two things for the four text classes: the colour that Init took from the editor's
// property, and the size of the prototype, which for the editable text follows a different rule
// than for the others.
TEST_F(ExtensionManagerVocabularyTest, TextPrototypesTakeTheEditorsGrayedOutColour)
{
    Init();
    const qev::TextAttributeManager* pTexts = m_pAttributes->GetTextAttributeManager();
    struct Case
    {
        int classID;
        // True if the prototype is expected to measure 100 by 50. The editable text, class -1, is
        // instead compared with a newly constructed object.
        bool bSized;
    };
    const Case cases[] = {{-2, true}, {-1, false}, {-4, true}, {-3, true}};
    for (const Case& c : cases)
    {
        const qev::AttributeVector records = pTexts->GetAttributeVector(c.classID);
        EXPECT_EQ(Value(records, "TextColorGrayedOut"), "0x7F123456") << c.classID;
        // The records hold text, so the sizes are converted back. For an absent tag Value returns
        // "<missing>", which atof turns into 0.0, and that fails against the expected 100 and 50.
        const double dWidth = std::atof(Value(records, "TextWidth").c_str());
        const double dHeight = std::atof(Value(records, "TextHeight").c_str());
        if (c.bSized)
        {
            EXPECT_EQ(dWidth, 100.0) << c.classID;
            EXPECT_EQ(dHeight, 50.0) << c.classID;
        }
        else
        {
            // Constructed with zero sizes to obtain the dimensions the class settles on by itself.
            // The tolerance allows for digits lost when the prototype's numbers were turned into
            // text.
            const CGUIEditableText fresh(nullptr, Qo_String(), 0.0f, 0.0f, 0.0f, false);
            EXPECT_NEAR(dWidth, fresh.GetTextWidth(), 1e-6) << c.classID;
            EXPECT_NEAR(dHeight, fresh.GetTextHeight(), 1e-6) << c.classID;
            EXPECT_EQ(Value(records, "SingleLine"), "true") << c.classID;
        }
    }
}

// Picks single attributes whose values come from how Init constructs the prototypes, so a changed
// constructor argument there shows up as a changed default here.
TEST_F(ExtensionManagerVocabularyTest, PrototypesCarryTheirConstructorArguments)
{
    Init();
    struct Case
    {
        const qev::ExtensionAttributeManager* pManager;
        int classID;
        const char* tag;
        const char* expected;
    };
    const Case cases[] = {
        // Base point 4 has no name in the "BasePoint" enumeration.
        {m_pAttributes->GetLayouterAttributeManager(), -2, "BasePoint", "4"},
        {m_pAttributes->GetLayouterAttributeManager(), -2, "ResizeObject", "true"},
        {m_pAttributes->GetBehaviourAttributeManager(), -6, "KeyCode", "0x00000000"},
        {m_pAttributes->GetBehaviourAttributeManager(), -3, "NumberOfKeyMappings", "0"},
        {m_pAttributes->GetCommandAttributeManager(), -2, "DialogFileName", ""},
    };
    // The empty text expected for "DialogFileName" demands that the attribute exists with an empty
    // value; if it were absent, Value would return "<missing>" and the comparison would fail.
    for (const Case& c : cases)
        EXPECT_EQ(Value(c.pManager->GetAttributeVector(c.classID), c.tag), c.expected) << c.classID << " " << c.tag;
    // Confirms why the prototype's base point appears as the plain number "4": the enumeration has
    // no name to show for it.
    EXPECT_FALSE(m_pAttributes->GetEnumValueManager()->HasMapping(Qo_String("BasePoint"), Qo_String("4")));
}

// Limits and descriptions are stored by group and tag, and these attributes share the group
// "GUIObject". Switches run from 0 to 1, alpha from 0 to 255, and positions are symmetrical around
// 0, which is why their minimum is one above the smallest int.
TEST_F(ExtensionManagerVocabularyTest, TheBaseAttributesOfEveryObjectHaveRanges)
{
    Init();
    struct Case
    {
        const char* tag;
        int minimum;
        int maximum;
    };
    const Case cases[] = {{"XPos", -2147483647, 2147483647}, {"YPos", -2147483647, 2147483647},
                          {"Width", 0, 2147483647},          {"Height", 0, 2147483647},
                          {"ObjectID", 0, 2147483647},       {"Focussable", 0, 1},
                          {"Invisible", 0, 1},               {"GrayedOut", 0, 1},
                          {"Disabled", 0, 1},                {"ClickThrough", 0, 1},
                          {"Alpha", 0, 255}};
    const qev::AttributeValueManager* pValues = m_pAttributes->GetAttributeValueManager();
    const Qo_String group("GUIObject");
    for (const Case& c : cases)
    {
        // The starting values are deliberately crossed. No row has a minimum of 1 or a maximum of
        // 0, so a call that returned true without writing its results would fail both comparisons.
        int iMinimum = 1;
        int iMaximum = 0;
        ASSERT_TRUE(pValues->GetLimits(group, Qo_String(c.tag), iMinimum, iMaximum)) << c.tag;
        EXPECT_EQ(iMinimum, c.minimum) << c.tag;
        EXPECT_EQ(iMaximum, c.maximum) << c.tag;
        Qo_String description;
        EXPECT_TRUE(pValues->GetDescription(group, Qo_String(c.tag), description)) << c.tag;
        // A description that is found but empty counts as a failure too, so an attribute cannot be
        // registered without its explanation.
        EXPECT_FALSE(description.IsEmpty()) << c.tag;
    }
    Qo_String description;
    ASSERT_TRUE(pValues->GetDescription(group, Qo_String("ClickThrough"), description));
    // The two literals join into one text. This is the one description compared word for word; for
    // the other attributes it is enough that there is one.
    EXPECT_EQ(ToUtf8(description), "clickthrough-state: if active the object will not be found for input-events. "
                                   "instead objects below it will be found.");
}

// Counts the names of each built-in enumeration after the custom ones have been removed. An
// enumeration registered without the built-in flag would be gone by then and fail the Contains
// check.
TEST_F(ExtensionManagerVocabularyTest, ThirtyNineBuiltInEnumerationsWith335Names)
{
    Init();
    struct Case
    {
        const char* tag;
        size_t count;
    };
    const Case cases[] = {{"TargetAttribute", 6},
                          {"Direction", 4},
                          {"InputActionType", 2},
                          {"AxisAlignment", 4},
                          {"AxisStyle", 2},
                          {"TargetDirection", 4},
                          {"Orientation", 2},
                          {"Alignment", 4},
                          {"Rotation", 4},
                          {"DemonstrationMode", 2},
                          {"ProgressBarType", 2},
                          {"LoopMode", 4},
                          {"BasePoint", 4},
                          {"ListBasePoint", 2},
                          {"VerticalScrollbarPolicy", 3},
                          {"HorizontalScrollbarPolicy", 3},
                          {"Base", 2},
                          {"VerticalAlignment", 3},
                          {"HorizontalAlignment", 4},
                          {"AcceptedCharSet", 4},
                          {"BehaviourType", 29},
                          {"Operation", 6},
                          {"GestureType", 2},
                          {"TransitionType", 23},
                          {"EasingType", 42},
                          {"HorizontalObjectAlignment", 4},
                          {"VerticalObjectAlignment", 4},
                          {"KeyID", 97},
                          {"ScrollingCondition", 5},
                          {"PrimitiveShape", 8},
                          {"CheckBoxLayout", 6},
                          {"DataRepresentation", 6},
                          {"X-Axis-Representation", 4},
                          {"Y-Axis-Representation", 4},
                          {"ResourceType", 6},
                          {"BlitType", 3},
                          {"ButtonBlitType", 4},
                          {"PropertyType", 15},
                          {"ScrollMode", 2}};
    // Checked while compiling, so a row that is added or dropped stops the build until the number
    // here is adapted as well.
    static_assert(sizeof(cases) / sizeof(cases[0]) == 39);
    qev::EnumValueManager* pEnums = m_pAttributes->GetEnumValueManager();
    // Only the maps without built-in flag go when a project's extensions are
    // removed.
    pEnums->RemoveCustomMappings();
    // Adds up the sizes actually found. The rows give 6 + 4 + 2 and so on up to 335, so whoever
    // changes a count in the table has to change the total too.
    size_t total = 0;
    for (const Case& c : cases)
    {
        // Ends the test at an unknown tag, before its map is requested in the next lines.
        ASSERT_TRUE(pEnums->Contains(Qo_String(c.tag))) << c.tag;
        EXPECT_EQ(pEnums->GetConstEnumMap(Qo_String(c.tag)).size(), c.count) << c.tag;
        total += pEnums->GetConstEnumMap(Qo_String(c.tag)).size();
    }
    EXPECT_EQ(total, 335u);
}

// Checks samples in both directions, from value to name and from name to value. Values are passed
// as text, and a name may itself look like a number: in "Rotation" the value "1" has the name
// "90".
TEST_F(ExtensionManagerVocabularyTest, EnumerationNamesMapToTheirValues)
{
    Init();
    struct Case
    {
        const char* tag;
        const char* valueText;
        const char* name;
    };
    const Case cases[] = {
        {"TargetAttribute", "-1", "None"},
        {"TargetAttribute", "4", "Alpha"},
        {"Rotation", "1", "90"},
        {"Rotation", "3", "270"},
        {"Alignment", "2", "ALIGN_LEFT"},
        {"Alignment", "0", "ALIGN_TOP"},
        {"ButtonBlitType", "1", "MANUAL_LAYOUT"},
        {"ButtonBlitType", "0", "CENTER"},
        {"ButtonBlitType", "3", "TILED"},
        {"HorizontalObjectAlignment", "4", "ALIGN_H_NONE"},
        {"VerticalObjectAlignment", "1", "ALIGN_V_TOP"},
        {"DataRepresentation", "6", "Stacked Lines"},
        {"DataRepresentation", "7", "Stacked Bars"},
        {"ScrollMode", "2", "SCROLL_TO_CLICK"},
        {"AxisAlignment", "3", "Horizontal + Vertical"},
        {"TargetDirection", "3", "Horizontal + Vertical"},
        {"X-Axis-Representation", "3", "Line, Scaling and Text"},
        {"Y-Axis-Representation", "3", "Line, Scaling and Text"},
        {"Operation", "1", "<="},
        {"Operation", "3", "!="},
        {"PrimitiveShape", "5", "Rectangle"},
        {"HorizontalScrollbarPolicy", "2", "NEVER_VISIBLE"},
        {"KeyID", "8", "GK_ESCAPE"},
        {"KeyID", "10", "GK_DELETE"},
        {"KeyID", "19", "GK_INTERMIT"},
        {"KeyID", "45", "GK_Z"},
        {"KeyID", "55", "GK_9"},
        {"KeyID", "71", "GK_SLASH"},
        {"KeyID", "81", "GK_NUMPAD9"},
        {"KeyID", "87", "GK_DIVIDE"},
        {"KeyID", "97", "GK_F10"},
    };
    const qev::EnumValueManager* pEnums = m_pAttributes->GetEnumValueManager();
    for (const Case& c : cases)
    {
        // The lookup needs the tag as well as the value, because names repeat across enumerations:
        // "Horizontal + Vertical" stands for 3 in both "AxisAlignment" and "TargetDirection".
        EXPECT_EQ(ToUtf8(pEnums->GetName(Qo_String(c.tag), Qo_String(c.valueText))), c.name) << c.tag;
        EXPECT_EQ(ToUtf8(pEnums->GetValue(Qo_String(c.tag), Qo_String(c.name))), c.valueText) << c.tag;
    }
    // The result is dropped, so this test makes no demand on what the lookups logged.
    TakeLog();
}

// Values without a name lie between named ones, such as 9 between GK_ESCAPE with 8 and GK_DELETE
// with 10, or beyond the end, such as 98. "90" is missing in "Rotation" because it is a name there
// and not a value.
TEST_F(ExtensionManagerVocabularyTest, GapsInTheEnumerationsHaveNoNames)
{
    Init();
    struct Case
    {
        const char* tag;
        const char* valueText;
    };
    const Case cases[] = {{"KeyID", "9"},
                          {"KeyID", "98"},
                          {"DataRepresentation", "4"},
                          {"DataRepresentation", "5"},
                          {"ScrollMode", "0"},
                          {"HorizontalObjectAlignment", "0"},
                          {"VerticalObjectAlignment", "0"},
                          {"TargetAttribute", "5"},
                          {"Rotation", "90"}};
    const qev::EnumValueManager* pEnums = m_pAttributes->GetEnumValueManager();
    for (const Case& c : cases)
    {
        // HasMapping answers an unnamed value with false, whereas GetName throws. Code that may
        // meet such a value, like the base point 4 above, has to ask first or be ready to catch
        // the exception.
        EXPECT_FALSE(pEnums->HasMapping(Qo_String(c.tag), Qo_String(c.valueText))) << c.tag << " " << c.valueText;
        EXPECT_THROW(pEnums->GetName(Qo_String(c.tag), Qo_String(c.valueText)), qev::MappingNotAvailableException)
            << c.tag << " " << c.valueText;
    }
    TakeLog();
}

// Dialogs carry the numbers of the framework's enumerations: the names must
// agree with them value for value.
TEST_F(ExtensionManagerVocabularyTest, EnumerationValuesAreThoseOfTheFramework)
{
    Init();
    struct Case
    {
        const char* tag;
        const char* name;
        // Filled from the framework's enumerators and not from written-out numbers, so the
        // expectation follows the headers. If an enumerator moves there, the vocabulary has to
        // move with it or this test fails.
        int frameworkValue;
    };
    const Case cases[] = {
        {"BehaviourType", "BT_CLICK", BT_CLICK},
        {"BehaviourType", "BT_USER_EVENT", BT_USER_EVENT},
        {"BehaviourType", "BT_ONDATAPOOL", BT_ONDATAPOOL},
        {"BehaviourType", "BT_DUMMY", BT_DUMMY},
        {"KeyID", "GK_ACTION", GK_ACTION},
        {"KeyID", "GK_TAB", GK_TAB},
        {"KeyID", "GK_A", GK_A},
        {"KeyID", "GK_0", GK_0},
        {"KeyID", "GK_SPACE", GK_SPACE},
        {"KeyID", "GK_NUMPAD0", GK_NUMPAD0},
        {"KeyID", "GK_MULTIPLY", GK_MULTIPLY},
        {"KeyID", "GK_F1", GK_F1},
        {"EasingType", "EASE_LINEAR", CGUIEasing::EASE_LINEAR},
        {"EasingType", "EASE_IN_OUT_ELASTIC", CGUIEasing::EASE_IN_OUT_ELASTIC},
        {"EasingType", "EASE_OUT_IN_BOUNCE", CGUIEasing::EASE_OUT_IN_BOUNCE},
        {"TransitionType", "DISSOLVE", CGUITransitionCmd::DISSOLVE},
        {"TransitionType", "LEAVE_TO_BOTTOM", CGUITransitionCmd::LEAVE_TO_BOTTOM},
        {"PropertyType", "QO_HEX", CGUIValue::HEX},
        {"PropertyType", "QO_UINT", CGUIValue::UINT},
        {"PropertyType", "QO_POINTER", CGUIValue::POINTER},
    };
    const qev::EnumValueManager* pEnums = m_pAttributes->GetEnumValueManager();
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(pEnums->GetValue(Qo_String(c.tag), Qo_String(c.name))), std::to_string(c.frameworkValue))
            << c.tag << " " << c.name;
}

// A count tag leads to the records that make up one repetition, for example "PointCount" to X
// followed by Y. Init is expected to register these groups with an empty preamble, meaning no
// attributes besides the repeated ones.
TEST_F(ExtensionManagerVocabularyTest, SevenRepeatedGroupsWithoutPreamble)
{
    Init();
    struct Case
    {
        const char* countTag;
        // The order belongs to the expectation, and so do type, default value and, where given,
        // the limit, since whole records are compared.
        std::vector<qev::AttributeRecord> records;
    };
    const Case cases[] = {
        {"NumberOfImages", {Record("ImageID", "", qev::ATTRIBUTE_IMAGE_ID)}},
        {"PointCount", {Record("X", "", qev::ATTRIBUTE_FLOAT), Record("Y", "", qev::ATTRIBUTE_FLOAT)}},
        {"NumberOfKeyMappings",
         {Record("KeyID", "", qev::ATTRIBUTE_INT), Record("KeyModifiers", "0", qev::ATTRIBUTE_INT),
          Record("CheckForModifiers", "false", qev::ATTRIBUTE_BOOL), Record("IsActivated", "true", qev::ATTRIBUTE_BOOL),
          Record("MappedObjectID", "NO_HANDLE", qev::ATTRIBUTE_OBJECT_ID),
          Record("ObjectIsAbstract", "false", qev::ATTRIBUTE_BOOL)}},
        {"LineColors", {Record("Color", "", qev::ATTRIBUTE_COLOR, 0)}},
        {"PointColors", {Record("Color", "", qev::ATTRIBUTE_COLOR, 0)}},
        {"BarColors", {Record("Color", "", qev::ATTRIBUTE_COLOR, 0)}},
        {"RepeatPhases",
         {Record("StartTime", "100", qev::ATTRIBUTE_UINT, 0), Record("Interval", "250", qev::ATTRIBUTE_UINT, 0)}},
    };
    qev::AttributeRepetitionManager* pRepetitions = m_pAttributes->GetRepetitionManager();
    // Built-in groups stay when a project's extensions are removed.
    pRepetitions->RemoveCustomGroups();
    for (const Case& c : cases)
    {
        // Stops at a missing group, so the two lookups below run only for a tag that is known.
        ASSERT_TRUE(pRepetitions->Contains(Qo_String(c.countTag))) << c.countTag;
        EXPECT_EQ(pRepetitions->GetAttributes(Qo_String(c.countTag)), c.records) << c.countTag;
        EXPECT_TRUE(pRepetitions->GetPreamble(Qo_String(c.countTag)).empty()) << c.countTag;
    }
}

// Runs the removal on the classes that Init really registers. Their IDs are 0 or below, so the
// names must be the same afterwards, including the none entry with ID 0.
TEST_F(ExtensionManagerVocabularyTest, RemovingCustomExtensionsKeepsTheBuiltInClasses)
{
    Init();
    const std::vector<qev::ExtensionAttributeManager*> managers{
        m_pAttributes->GetCommandAttributeManager(), m_pAttributes->GetLayouterAttributeManager(),
        m_pAttributes->GetBehaviourAttributeManager(), m_pAttributes->GetAnimationAttributeManager(),
        m_pAttributes->GetTextAttributeManager()};
    for (qev::ExtensionAttributeManager* pManager : managers)
    {
        // The names are taken before and after the call, so the test needs no table of its own and
        // keeps working when Init registers further built-in classes.
        std::vector<Qo_String> before;
        pManager->GetNames(before);
        pManager->RemoveCustomExtensions();
        std::vector<Qo_String> after;
        pManager->GetNames(after);
        // Compares the full lists, so a changed order would fail just like a lost or an added
        // name.
        EXPECT_EQ(Utf8List(after), Utf8List(before));
    }
}

} // namespace

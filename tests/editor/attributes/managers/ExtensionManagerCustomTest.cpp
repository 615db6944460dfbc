// A project's custom extensions in the attribute vocabulary: the classes the
// custom-extension factory holds, the enum mappings and the repeated groups,
// registered beside the built-in ones and removed again, with the editor's
// controls window in place.

#include "ExtensionManager.h"

#include "AnimationAttributeManager.h"
#include "AttributeManager.h"
#include "AttributeRepetitionManager.h"
#include "AttributeTestSupport.h"
#include "BehaviourAttributeManager.h"
#include "CGUIAnimationBlinking.h"
#include "CGUIDelayCmd.h"
#include "CGUIExpandingComposite.h"
#include "CGUILayouterGrid.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIObject.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUIText.h"
#include "CommandAttributeManager.h"
#include "ControlAttributeManager.h"
#include "ControlsWindow.h"
#include "CustomExtensionFactory.h"
#include "EnumValueManager.h"
#include "HeadlessEditorTestSupport.h"
#include "LayouterAttributeManager.h"
#include "MyGUI.h"
#include "PluginManager.h"
#include "QEVController.h"
#include "Qo_TArray.h"
#include "TextAttributeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace ExtensionManagerCustomTestParts
{
// The create functions return a new object on each call, and the caller has to delete it.
CGUIAnimation* MakeAnimation()
{
    return new CGUIAnimationBlinking();
}
CGUIBehaviourDecorator* MakeBehaviour()
{
    return new CGUISingleCmdBehaviour();
}
CGUICommand* MakeCommand()
{
    return new CGUIDelayCmd();
}
// The size of 10 by 20 differs from the 100 by 100 expected after registration, which makes the
// change of size visible.
CGUIObject* MakeControl()
{
    return new CGUIObject(nullptr, 0.0f, 0.0f, 10.0f, 20.0f, 0);
}
CGUILayouter* MakeLayouter()
{
    return new CGUILayouterGrid();
}
CGUIText* MakeText()
{
    return new CGUIText(nullptr, Qo_String(), 0.0f, 0.0f, true);
}
// One template serves all six kinds, because each table needs a function pointer with its own
// return type.
template <typename T>
T* MakeNothing()
{
    return nullptr;
}

// Fills every table of the factory with one class of the given ID per kind,
// named after the kind; with bNull the create functions give no object.
void FillFactory(Qo_Int32 iClassID, bool bNull)
{
    // The kinds can share one class ID, since each has its own table in the factory and its own
    // manager in the vocabulary.
    CustomExtensionFactory* pFactory = CustomExtensionFactory::GetInstance();
    pFactory->AddAnimationEntry({iClassID, "MY_ANIMATION", bNull ? &MakeNothing<CGUIAnimation> : &MakeAnimation});
    pFactory->AddBehaviourEntry(
        {iClassID, "MY_BEHAVIOUR", bNull ? &MakeNothing<CGUIBehaviourDecorator> : &MakeBehaviour});
    pFactory->AddCommandEntry({iClassID, "MY_COMMAND", bNull ? &MakeNothing<CGUICommand> : &MakeCommand});
    pFactory->AddControlEntry({iClassID, "MY_CONTROL", bNull ? &MakeNothing<CGUIObject> : &MakeControl});
    pFactory->AddLayouterEntry({iClassID, "MY_LAYOUTER", bNull ? &MakeNothing<CGUILayouter> : &MakeLayouter});
    pFactory->AddTextEntry({iClassID, "MY_TEXT", bNull ? &MakeNothing<CGUIText> : &MakeText});
}

// Adds up all six tables, so that 0 proves the factory empty for every kind and not just for one.
unsigned FactoryEntryCount()
{
    const CustomExtensionFactory* pFactory = CustomExtensionFactory::GetInstance();
    Qo_TArray<CustomExtensionFactory::AnimationEntry_t> animations;
    Qo_TArray<CustomExtensionFactory::BehaviourEntry_t> behaviours;
    Qo_TArray<CustomExtensionFactory::CommandEntry_t> commands;
    Qo_TArray<CustomExtensionFactory::ControlEntry_t> controls;
    Qo_TArray<CustomExtensionFactory::LayouterEntry_t> layouters;
    Qo_TArray<CustomExtensionFactory::TextEntry_t> texts;
    pFactory->GetAnimationEntries(animations);
    pFactory->GetBehaviourEntries(behaviours);
    pFactory->GetCommandEntries(commands);
    pFactory->GetControlEntries(controls);
    pFactory->GetLayouterEntries(layouters);
    pFactory->GetTextEntries(texts);
    return animations.GetSize() + behaviours.GetSize() + commands.GetSize() + controls.GetSize() +
           layouters.GetSize() + texts.GetSize();
}

// Returns the value of the first record with the tag. The fallback text turns into 0 in atof, so a
// missing size record fails the size checks instead of passing by chance.
std::string RecordValue(const qev::AttributeVector& records, const char* tag)
{
    for (const qev::AttributeRecord& record : records)
        if (ToUtf8(record.tag) == tag)
            return ToUtf8(record.value);
    return "<missing>";
}

// Stands for one line of a project's enum table: the tag that names the map, the number, and the
// name shown for it.
CustomEnumMapping_t Mapping(const char* typeTag, Qo_Int32 value, const char* name)
{
    return CustomEnumMapping_t{Qo_String(typeTag), value, Qo_String(name)};
}

// Builds one record of a repeated group. Groups have no marker of their own; neighbouring entries
// with the same title tag belong together.
CustomRepetition_t Repetition(const char* titleTag, const char* attributeTag, const char* value, Qo_Int32 type)
{
    return CustomRepetition_t{Qo_String(titleTag), Qo_String(attributeTag), Qo_String(value), type};
}
} // namespace ExtensionManagerCustomTestParts

using namespace ExtensionManagerCustomTestParts;

// The editor without window, whose top controller has set up the vocabulary
// and the controls window; the tests work on its own extension manager,
// since the controls window registers custom controls with it.
class ExtensionManagerCustomTest : public AttributeTest
{
protected:
    void SetUp() override
    {
        AttributeTest::SetUp();
        // The factory is a singleton that outlives a single test, so classes left by others are
        // removed before the editor is built.
        CustomExtensionFactory::GetInstance()->Clear();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        // Both raw pointers belong to objects the GUI holds. They are valid only as long as m_pGui
        // lives, and nothing may use them after TearDown has reset it.
        m_pExtensions = m_pGui->GetQEVController()->GetExtensionManager();
        m_pAttributes = m_pExtensions->GetAttributeManager();
        // Starting the editor may log lines of its own; the tests compare complete logs, so these
        // are dropped first.
        TakeLog();
    }
    void TearDown() override
    {
        m_pGui.reset();
        m_pEditor.reset();
        // Empties the factory once the GUI is gone, so that no class of this test reaches the next
        // user of the singleton.
        CustomExtensionFactory::GetInstance()->Clear();
        AttributeTest::TearDown();
    }

    // Returns a reference into the list of the controls window, so the tests ask again after each
    // change instead of holding on to it. A missing group throws, which fails the test at that
    // point.
    const qev::ControlsWindow::TemplateGroup_t& CustomGroup() const
    {
        for (const auto& group : m_pExtensions->GetControlsWindow()->GetTemplateGroups())
            if (ToUtf8(group.name) == "Custom Extensions")
                return group;
        throw std::runtime_error("no custom group");
    }
    // The entry buttons the catalogue shows for the custom group.
    unsigned ShownCustomControls() const
    {
        // The template entries and the buttons on view are separate: a template can be entered
        // before the catalogue is refreshed. A group without a view or container yet counts as
        // showing none.
        const CGUIExpandingComposite* pView = CustomGroup().pGroupView;
        if (pView == nullptr || pView->GetContainer() == nullptr)
            return 0;
        return pView->GetContainer()->GetChildCount();
    }
    // Returns every captured line, not just errors, so an empty result means that nothing at all
    // was logged since the last call.
    std::vector<std::string> ErrorLines()
    {
        return TakeLog();
    }
    // Each kind's manager with the name of the factory's class of that kind.
    struct Kind_t
    {
        const char* kind;
        // The common base type lets one loop check all kinds, since FindName and
        // GetAttributeVector come from there.
        const qev::ExtensionAttributeManager* pManager;
        const char* name;
    };
    std::vector<Kind_t> Kinds() const
    {
        return {{"animations", m_pAttributes->GetAnimationAttributeManager(), "MY_ANIMATION"},
                {"behaviours", m_pAttributes->GetBehaviourAttributeManager(), "MY_BEHAVIOUR"},
                {"commands", m_pAttributes->GetCommandAttributeManager(), "MY_COMMAND"},
                {"controls", m_pAttributes->GetControlAttributeManager(), "MY_CONTROL"},
                {"layouters", m_pAttributes->GetLayouterAttributeManager(), "MY_LAYOUTER"},
                {"texts", m_pAttributes->GetTextAttributeManager(), "MY_TEXT"}};
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    ExtensionManager* m_pExtensions = nullptr;
    qev::AttributeManager* m_pAttributes = nullptr;
};

TEST_F(ExtensionManagerCustomTest, EveryKindRegistersTheFactorysClassesWithTheirDefaults)
{
    FillFactory(7, false);
    // Takes each class from the factory, creates an object for its default records and enters them
    // in the manager of its kind; controls also become templates in the controls window.
    m_pExtensions->RegisterCustomExtensions();
    for (const Kind_t& kind : Kinds())
    {
        Qo_String name;
        // Has to stop the test on a miss, because GetAttributeVector throws for an ID that is not
        // registered.
        ASSERT_TRUE(kind.pManager->FindName(Qo_String("7"), name)) << kind.kind;
        EXPECT_EQ(ToUtf8(name), kind.name) << kind.kind;
        EXPECT_FALSE(kind.pManager->GetAttributeVector(7).empty()) << kind.kind;
    }
    // Controls and texts get the size of new parts on the canvas.
    const qev::AttributeVector control = m_pAttributes->GetControlAttributeManager()->GetAttributeVector(7);
    // Registration replaces the 10 by 20 of MakeControl by 100 by 100. Comparing numbers instead
    // of texts leaves open how many decimals the stream writes.
    EXPECT_EQ(std::atof(RecordValue(control, "Width").c_str()), 100.0);
    EXPECT_EQ(std::atof(RecordValue(control, "Height").c_str()), 100.0);
    // Texts are given 100 by 50, under tags of their own, so they are read separately from the
    // controls.
    const qev::AttributeVector text = m_pAttributes->GetTextAttributeManager()->GetAttributeVector(7);
    EXPECT_EQ(std::atof(RecordValue(text, "TextWidth").c_str()), 100.0);
    EXPECT_EQ(std::atof(RecordValue(text, "TextHeight").c_str()), 50.0);
    // The control is a template of the catalogue's custom group.
    const auto& group = CustomGroup();
    // The entry is read by position below, so the test must not go on with an empty group.
    ASSERT_EQ(group.entries.size(), 1u);
    EXPECT_EQ(ToUtf8(group.entries[0].name), "MY_CONTROL");
    EXPECT_EQ(group.entries[0].iconID, 632);
    EXPECT_EQ(ShownCustomControls(), 1u);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ExtensionManagerCustomTest, WithoutAnObjectControlsAndTextsAreSkippedTheOtherKindsKeepTheirName)
{
    // The classes are in the factory with ID and name, but their create functions return null, so
    // there is nothing to take default records from.
    FillFactory(8, true);
    m_pExtensions->RegisterCustomExtensions();
    for (const Kind_t& kind : Kinds())
    {
        // Controls and texts have their size changed on the object, so without one they are left
        // out altogether. The other four kinds are registered by name with an empty record list.
        const bool bSkipped = std::string(kind.kind) == "controls" || std::string(kind.kind) == "texts";
        Qo_String name;
        EXPECT_EQ(kind.pManager->FindName(Qo_String("8"), name), !bSkipped) << kind.kind;
        if (!bSkipped)
        {
            EXPECT_EQ(ToUtf8(name), kind.name) << kind.kind;
            EXPECT_TRUE(kind.pManager->GetAttributeVector(8).empty()) << kind.kind;
        }
    }
    // A control that was skipped must not turn up in the catalogue either, neither as an entry nor
    // as a button.
    EXPECT_TRUE(CustomGroup().entries.empty());
    EXPECT_EQ(ShownCustomControls(), 0u);
}

TEST_F(ExtensionManagerCustomTest, UnloadingLeavesClassesOfIDZeroAndBelowInTheirManagers)
{
    // One ID on either side of the limit at 0: -4000 stands for a custom class in the range that
    // the managers keep, 9 for one in the range that they drop.
    FillFactory(-4000, false);
    FillFactory(9, false);
    m_pExtensions->RegisterCustomExtensions();
    // Both controls become templates whatever the sign of their ID, so the later check for an
    // empty group covers the negative one too.
    ASSERT_EQ(CustomGroup().entries.size(), 2u);
    EXPECT_TRUE(ErrorLines().empty());
    m_pExtensions->UnloadCustomExtensions();
    // Every entry leaves the factory, but the kind managers drop only IDs
    // above 0; the controls window's custom group is emptied whole.
    EXPECT_EQ(FactoryEntryCount(), 0u);
    // After unloading, "-4000" is still found and "9" is not. The entry for 0 is required of each
    // kind except controls.
    for (const Kind_t& kind : Kinds())
    {
        Qo_String name;
        EXPECT_TRUE(kind.pManager->FindName(Qo_String("-4000"), name)) << kind.kind;
        EXPECT_FALSE(kind.pManager->FindName(Qo_String("9"), name)) << kind.kind;
        // The built-in "none" entries stay.
        EXPECT_TRUE(kind.pManager->FindName(Qo_String("0"), name) || std::string(kind.kind) == "controls")
            << kind.kind;
    }
    EXPECT_TRUE(CustomGroup().entries.empty());
    EXPECT_EQ(ShownCustomControls(), 0u);
}

TEST_F(ExtensionManagerCustomTest, ReopeningShowsEachCustomControlOnce)
{
    for (int opening = 1; opening <= 3; ++opening)
    {
        // Filled again in each round, because unloading also empties the factory. The ID stays 11
        // throughout, so a class left behind in a manager would collide with the new one.
        FillFactory(11, false);
        m_pExtensions->RegisterCustomExtensions();
        // A group that was not emptied would grow to 2 and then 3 entries over the rounds; the
        // count of buttons would show the same for the view.
        EXPECT_EQ(CustomGroup().entries.size(), 1u) << "opening " << opening;
        EXPECT_EQ(ShownCustomControls(), 1u) << "opening " << opening;
        // A control class that was not taken out would be refused as known.
        EXPECT_TRUE(ErrorLines().empty()) << "opening " << opening;
        m_pExtensions->UnloadCustomExtensions();
    }
}

TEST_F(ExtensionManagerCustomTest, LoadingWithoutPluginsEmptiesTheFactoryAndStillRefreshesTheCatalogue)
{
    // A template that the catalogue does not show yet, and a class left in
    // the factory by an earlier project.
    qev::ControlsWindow* pControls = m_pExtensions->GetControlsWindow();
    CGUIObject prototype(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0);
    // AddTemplate only enters the template. The count of 0 below confirms that no button exists
    // yet, so one that appears later must come from the refresh during loading.
    pControls->AddTemplate(Qo_String("Custom Extensions"), Qo_String("WAITING"), &prototype, 632, 12, true);
    ASSERT_EQ(ShownCustomControls(), 0u);
    // Class 13 is put into the factory but never registered, just as if another project had left
    // it there.
    FillFactory(13, false);

    // The folder does not exist, so no plugin is found. The path is remembered all the same, and
    // loading runs to its end without a log line.
    m_pExtensions->LoadCustomExtensions(Qo_String("/no/such/project/"));

    EXPECT_EQ(ToUtf8(m_pExtensions->GetPluginManager()->GetPluginFolder()), "/no/such/project/");
    EXPECT_EQ(m_pExtensions->GetPluginManager()->GetPluginCount(), 0u);
    EXPECT_EQ(FactoryEntryCount(), 0u);
    EXPECT_EQ(ShownCustomControls(), 1u);
    // Loading empties the factory before it registers anything; in the other order, class 13 would
    // be found here in the managers.
    for (const Kind_t& kind : Kinds())
    {
        Qo_String name;
        EXPECT_FALSE(kind.pManager->FindName(Qo_String("13"), name)) << kind.kind;
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ExtensionManagerCustomTest, CustomEnumMappingsJoinTheVocabularyAndOnlyNewMapsGo)
{
    qev::EnumValueManager* pEnums = m_pAttributes->GetEnumValueManager();
    // Direction is a built-in map: 4 is free and gets added, while 1 already has a name and is
    // refused. The other two maps are new. In MyControl::Mode the first name for 1 wins over
    // AGAIN, and Signed shows that negative values are accepted.
    m_pExtensions->RegisterCustomEnumMappings(
        {Mapping("Direction", 4, "MOVE_DIAGONAL"), Mapping("Direction", 1, "MOVE_DOWN"),
         Mapping("MyControl::Mode", 0, "OFF"), Mapping("MyControl::Mode", 1, "ON"),
         Mapping("MyControl::Mode", 1, "AGAIN"), Mapping("Signed", -3, "MINUS_THREE")},
        {});
    // One line for each refused mapping, in the order given. A refusal does not stop the rest:
    // Signed comes after both and is still registered.
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{
                                "ERROR: MyGUI::RegisterCustomEnumMappings: Enum mapping for type tag 'Direction' "
                                "(value 'MOVE_DOWN') already exists.\n",
                                "ERROR: MyGUI::RegisterCustomEnumMappings: Enum mapping for type tag "
                                "'MyControl::Mode' (value 'AGAIN') already exists.\n"}));
    struct Case
    {
        const char* typeTag;
        const char* valueText;
        const char* name;
    };
    // Value 1 of Direction keeps its built-in name MOVE_BOTTOM, and value 1 of MyControl::Mode
    // keeps ON, so a refused mapping never replaces a name.
    const Case cases[] = {
        {"Direction", "4", "MOVE_DIAGONAL"},
        {"Direction", "1", "MOVE_BOTTOM"},
        {"MyControl::Mode", "0", "OFF"},
        {"MyControl::Mode", "1", "ON"},
        {"Signed", "-3", "MINUS_THREE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(pEnums->GetName(Qo_String(c.typeTag), Qo_String(c.valueText))), c.name)
            << c.typeTag << " " << c.valueText;

    // Unloading removes whole maps and not single values: a map goes if the custom mappings
    // created it, and a map that was there before stays with whatever was added to it.
    m_pExtensions->UnloadCustomExtensions();
    // The built-in map keeps the custom value; the new maps are gone.
    EXPECT_EQ(ToUtf8(pEnums->GetName(Qo_String("Direction"), Qo_String("4"))), "MOVE_DIAGONAL");
    EXPECT_EQ(ToUtf8(pEnums->GetName(Qo_String("Direction"), Qo_String("0"))), "MOVE_TOP");
    EXPECT_FALSE(pEnums->Contains(Qo_String("MyControl::Mode")));
    EXPECT_FALSE(pEnums->Contains(Qo_String("Signed")));
}

TEST_F(ExtensionManagerCustomTest, ConsecutiveRecordsOfOneTitleTagFormAGroup)
{
    using Records = std::vector<qev::AttributeRecord>;
    struct Group
    {
        const char* titleTag;
        Records records;
    };
    struct Case
    {
        const char* name;
        std::vector<CustomRepetition_t> repetitions;
        std::vector<Group> groups;
        // Title tags that must not exist after registration. The empty tag is listed to show that
        // loose records are dropped and not gathered under an empty title.
        std::vector<const char*> absent;
        std::vector<std::string> log;
    };
    // The line appears once for a refused group, not once for each record: the case with
    // NumberOfImages passes two records and expects a single line.
    const std::string builtInLine = "ERROR: MyGUI::RegisterCustomRepetitions: Repetition mapping for title tag "
                                    "'NumberOfImages' already exists. The complete group will be ignored\n";
    const std::string repeatedLine = "ERROR: MyGUI::RegisterCustomRepetitions: Repetition mapping for title tag "
                                     "'Stops' already exists. The complete group will be ignored\n";
    // In the first case the two Steps entries form one group, the empty tag closes it and drops
    // Loose, and Marks starts the next. In the third case Lanes lies between the two Stops
    // entries, so the second one counts as a new group with a known tag and is refused; Stops
    // keeps only its first record. A refused group does not hold up the following one, as Gaps
    // shows.
    const Case cases[] = {
        {"an empty title tag ends a group",
         {Repetition("Steps", "StepX", "1", qev::ATTRIBUTE_INT), Repetition("Steps", "StepOn", "true", qev::ATTRIBUTE_BOOL),
          Repetition("", "Loose", "0", qev::ATTRIBUTE_INT), Repetition("Marks", "Mark", "", qev::ATTRIBUTE_COLOR)},
         {{"Steps",
           {Record("StepX", "1", qev::ATTRIBUTE_INT), Record("StepOn", "true", qev::ATTRIBUTE_BOOL)}},
          {"Marks", {Record("Mark", "", qev::ATTRIBUTE_COLOR)}}},
         {""},
         {}},
        {"a built-in title tag is ignored whole",
         {Repetition("NumberOfImages", "Other", "", qev::ATTRIBUTE_INT),
          Repetition("NumberOfImages", "More", "", qev::ATTRIBUTE_INT), Repetition("Gaps", "Gap", "2", qev::ATTRIBUTE_UINT)},
         {{"NumberOfImages", {Record("ImageID", "", qev::ATTRIBUTE_IMAGE_ID)}},
          {"Gaps", {Record("Gap", "2", qev::ATTRIBUTE_UINT)}}},
         {},
         {builtInLine}},
        {"a title tag repeated further down, as the last group",
         {Repetition("Stops", "Stop", "", qev::ATTRIBUTE_FLOAT), Repetition("Lanes", "Lane", "", qev::ATTRIBUTE_INT),
          Repetition("Stops", "Late", "", qev::ATTRIBUTE_INT)},
         {{"Stops", {Record("Stop", "", qev::ATTRIBUTE_FLOAT)}}, {"Lanes", {Record("Lane", "", qev::ATTRIBUTE_INT)}}},
         {},
         {repeatedLine}},
        {"only records without title tag", {Repetition("", "Loose", "0", qev::ATTRIBUTE_INT)}, {}, {""}, {}},
    };
    qev::AttributeRepetitionManager* pRepetitions = m_pAttributes->GetRepetitionManager();
    for (const Case& c : cases)
    {
        // The cases share one editor. They stay independent because each one ends by unloading, so
        // a tag registered here is free again for the next case.
        m_pExtensions->RegisterCustomRepetitions(c.repetitions);
        EXPECT_EQ(ErrorLines(), c.log) << c.name;
        for (const Group& group : c.groups)
        {
            // Stops at a missing group before its records are read. For the built-in
            // NumberOfImages the comparison shows that the refused entries changed nothing.
            ASSERT_TRUE(pRepetitions->Contains(Qo_String(group.titleTag))) << c.name << ": " << group.titleTag;
            EXPECT_EQ(pRepetitions->GetAttributes(Qo_String(group.titleTag)), group.records)
                << c.name << ": " << group.titleTag;
            // Custom entries carry only repeated records, so their groups have no preamble.
            EXPECT_TRUE(pRepetitions->GetPreamble(Qo_String(group.titleTag)).empty()) << c.name;
        }
        for (const char* pTitleTag : c.absent)
            EXPECT_FALSE(pRepetitions->Contains(Qo_String(pTitleTag))) << c.name << ": " << pTitleTag;
        m_pExtensions->UnloadCustomExtensions();
        // The custom groups go with the project; the built-in ones stay.
        for (const Group& group : c.groups)
            EXPECT_EQ(pRepetitions->Contains(Qo_String(group.titleTag)),
                      std::string(group.titleTag) == "NumberOfImages")
                << c.name << ": " << group.titleTag;
    }
}

} // namespace

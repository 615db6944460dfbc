// The plug-in manager over a project folder of test plug-ins: what it lists,
// loads and refuses, what the loaded ones deliver, and the whole way from
// opening to closing a project through the extension manager.

#include "PluginManager.h"

#include "AttributeManager.h"
#include "AttributeRepetitionManager.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "ControlAttributeManager.h"
#include "ControlsWindow.h"
#include "CustomExtensionFactory.h"
#include "EnumValueManager.h"
#include "ExtensionManager.h"
#include "HeadlessEditorTestSupport.h"
#include "LogCapture.h"
#include "MyGUI.h"
#include "PluginTestSupport.h"
#include "QEVController.h"
#include "Qo_TArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
namespace PluginManagerTestParts
{
// Reduces each path to what follows its last slash, in list order, so that expectations need not
// know where the test folder lies.
std::vector<std::string> FileNames(const Qo_TListDoubleLinked<Qo_String>& paths)
{
    std::vector<std::string> names;
    for (auto* pNode = paths.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const std::string path = ToUtf8(pNode->m_Element);
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
        // "/tmp/a/x.so" gives "x.so".
        names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}
} // namespace PluginManagerTestParts

using namespace PluginManagerTestParts;

using PluginManagerTest = PluginLoaderTest;

TEST_F(PluginManagerTest, EveryLibraryOfTheFolderIsTriedInNameOrderAndRefusedOnesGo)
{
    // The files are added out of name order (Beta, NoEntry, Alpha), so the sorted result below
    // cannot come from the order in which they were created.
    m_Folder.AddPlugin("BetaPlugin");
    m_Folder.AddPlugin("NoEntryPlugin");
    m_Folder.AddPlugin("AlphaPlugin");
    // The ending alone decides what is listed: this text file is tried as a library and fails in
    // the loader, while notes.txt is never tried and leaves no log line.
    m_Folder.Write("x.so", "text\n");
    m_Folder.Write("notes.txt", "not listed\n");
    PluginManager plugins(nullptr);
    plugins.SetPluginFolder(m_Folder.Folder());
    plugins.LoadPlugins();

    // The list holds what the scan found, not what was loaded, so the two refused files are in it
    // as well.
    EXPECT_EQ(FileNames(plugins.GetLibraryPaths()),
              (std::vector<std::string>{"AlphaPlugin.so", "BetaPlugin.so", "NoEntryPlugin.so", "x.so"}));
    // One line for each listed file, in the order of the list, which shows that a refused library
    // does not stop the ones after it.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "INFO: AlphaPlugin registered its classes.\n",
                             "INFO: BetaPlugin registered its classes.\n",
                             "ERROR: PluginInterface::Load: Entry Point not found (NoEntryPlugin.so).\n",
                             "ERROR: PluginInterface::Load: Could not load plugin 'x.so' (invalid library format).\n",
                         }));
    // Four files were tried and two refused. Only loaded plug-ins count here.
    EXPECT_EQ(plugins.GetPluginCount(), 2u);
    EXPECT_EQ(FactoryControlIDs(), (std::vector<int>{21, 22}));

    // Unloading empties the factory too: no create function of a library
    // that is gone stays callable. The paths of the scan stay.
    plugins.UnloadPlugins();
    EXPECT_EQ(plugins.GetPluginCount(), 0u);
    EXPECT_TRUE(FactoryControlIDs().empty());
    EXPECT_EQ(plugins.GetLibraryPaths().GetCount(), 4u);
}

TEST_F(PluginManagerTest, TheFirstPluginsRecordsOfATagWin)
{
    m_Folder.AddPlugin("AlphaPlugin");
    m_Folder.AddPlugin("BetaPlugin");
    // This one loads and is counted, but its array pointers are unset, so it must add no records
    // to those of the other two.
    m_Folder.AddPlugin("UnsetArrayPlugin");
    PluginManager plugins(nullptr);
    plugins.SetPluginFolder(m_Folder.Folder());
    plugins.LoadPlugins();
    ASSERT_EQ(plugins.GetPluginCount(), 3u);

    std::vector<CustomEnumMapping_t> mappings;
    std::vector<CustomRepetition_t> repetitions;
    // Unlike the call on a single plug-in, this one takes no tag sets. Tags delivered by an
    // earlier plug-in must still block those of a later one within the call.
    plugins.GetCustomEnumMappingsAndRepetitions(mappings, repetitions);
    struct EnumCase
    {
        const char* typeTag;
        Qo_Int32 value;
        const char* name;
    };
    // "Mode" stands here twice because a tag blocks only later plug-ins, not further records of
    // the same one. From BetaPlugin only "Speed" is left.
    const EnumCase expectedMappings[] = {
        {"Mode", 0, "MODE_OFF"}, {"Direction", 4, "MOVE_DIAGONAL"}, {"Mode", 1, "MODE_ON"}, {"Speed", 0, "SLOW"}};
    // This has to stop the test on a mismatch: the loop runs to mappings.size() and would read
    // past the end of the expected array if there were more records.
    ASSERT_EQ(mappings.size(), std::size(expectedMappings));
    for (size_t i = 0; i < mappings.size(); ++i)
    {
        EXPECT_EQ(ToUtf8(mappings[i].typeTag), expectedMappings[i].typeTag) << i;
        EXPECT_EQ(mappings[i].value, expectedMappings[i].value) << i;
        EXPECT_EQ(ToUtf8(mappings[i].valueName), expectedMappings[i].name) << i;
    }
    struct RepetitionCase
    {
        const char* titleTag;
        const char* attributeTag;
        const char* value;
        Qo_Int32 type;
    };
    // Both "Stations" records come from AlphaPlugin. BetaPlugin's own record of that title is
    // dropped and its "Tracks" record is kept.
    const RepetitionCase expectedRepetitions[] = {
        {"Stations", "Station", "", 2}, {"Stations", "Platform", "1", 3}, {"Tracks", "Track", "7", 2}};
    ASSERT_EQ(repetitions.size(), std::size(expectedRepetitions));
    for (size_t i = 0; i < repetitions.size(); ++i)
    {
        EXPECT_EQ(ToUtf8(repetitions[i].titleTag), expectedRepetitions[i].titleTag) << i;
        EXPECT_EQ(ToUtf8(repetitions[i].attributeTag), expectedRepetitions[i].attributeTag) << i;
        EXPECT_EQ(ToUtf8(repetitions[i].valueText), expectedRepetitions[i].value) << i;
        EXPECT_EQ(repetitions[i].typeCode, expectedRepetitions[i].type) << i;
    }
    // Asking again asks the plug-ins again: the same records.
    std::vector<CustomEnumMapping_t> again;
    // Fresh vectors, so that the sizes below count the records of the second call alone.
    std::vector<CustomRepetition_t> repetitionsAgain;
    plugins.GetCustomEnumMappingsAndRepetitions(again, repetitionsAgain);
    EXPECT_EQ(again.size(), mappings.size());
    EXPECT_EQ(repetitionsAgain.size(), repetitions.size());
}

TEST_F(PluginManagerTest, AFolderWithoutLibrariesLeavesTheFactoryEmpty)
{
    // The classes of the project before, and a folder that does not exist.
    CustomExtensionFactory::GetInstance()->AddControlEntry({5, "LEFT_OVER", nullptr});
    PluginFolder empty;
    // The left-over entry is added once, before the loop, so the first pass shows that it is
    // removed and the later ones that the factory stays empty.
    for (const Qo_String& folder : {empty.Folder(), Qo_String("/no/such/folder/"), Qo_String()})
    {
        PluginManager plugins(nullptr);
        plugins.SetPluginFolder(folder);
        plugins.LoadPlugins();
        EXPECT_EQ(plugins.GetPluginCount(), 0u) << ToUtf8(folder);
        EXPECT_EQ(plugins.GetLibraryPaths().GetCount(), 0u) << ToUtf8(folder);
        // Checked while the manager still exists, so the emptying cannot be the work of its
        // destructor.
        EXPECT_TRUE(FactoryControlIDs().empty()) << ToUtf8(folder);
    }
    // A folder that is missing or has no libraries is no error: none of the passes may log a line.
    EXPECT_TRUE(TakeLog().empty());
}

// Opening and closing a project with plug-ins, through the editor's own
// extension manager, whose controls window takes the custom controls.
TEST_F(PluginManagerTest, OpeningRegistersWhatThePluginsBringAndClosingTakesItOut)
{
    m_Folder.AddPlugin("AlphaPlugin");
    m_Folder.AddPlugin("BetaPlugin");
    // Declared before the GUI and therefore destroyed after it, so the headless set-up outlasts
    // everything the GUI does while closing down.
    HeadlessEditor editor;
    qev::MyGUI gui(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
    // The managers are fetched once and serve both openings, so anything the first closing leaves
    // behind shows in the second.
    ExtensionManager* pExtensions = gui.GetQEVController()->GetExtensionManager();
    qev::AttributeManager* pAttributes = pExtensions->GetAttributeManager();
    qev::EnumValueManager* pEnums = pAttributes->GetEnumValueManager();
    qev::AttributeRepetitionManager* pRepetitions = pAttributes->GetRepetitionManager();
    // Searches the groups anew on each call, since opening and closing change them. A missing
    // group and an empty one both count as 0.
    const auto customTemplates = [pExtensions]() {
        for (const auto& group : pExtensions->GetControlsWindow()->GetTemplateGroups())
            if (ToUtf8(group.name) == "Custom Extensions")
                return group.entries.size();
        return size_t{0};
    };
    // Discards whatever building the editor logged, so that the first comparison sees only the
    // lines of loading.
    TakeLog();

    // The second round proves that closing removed enough for the same plug-ins to register again.
    for (int opening = 1; opening <= 2; ++opening)
    {
        pExtensions->LoadCustomExtensions(m_Folder.Folder());
        // Both plug-ins load before their enumerations are registered, so the error of the second
        // opening comes after the two INFO lines.
        std::vector<std::string> expected{"INFO: AlphaPlugin registered its classes.\n",
                                          "INFO: BetaPlugin registered its classes.\n"};
        // The value the first opening added to a built-in enumeration is
        // there already.
        if (opening > 1)
            expected.push_back("ERROR: MyGUI::RegisterCustomEnumMappings: Enum mapping for type tag 'Direction' "
                               "(value 'MOVE_DIAGONAL') already exists.\n");
        EXPECT_EQ(TakeLog(), expected) << "opening " << opening;
        Qo_String name;
        // The attribute manager looks classes up by their ID as text, "21" for the factory's 21.
        // The test stops here on failure because the name is read next.
        ASSERT_TRUE(pAttributes->GetControlAttributeManager()->FindName(Qo_String("21"), name));
        EXPECT_EQ(ToUtf8(name), "AlphaPlugin_CONTROL");
        EXPECT_TRUE(pAttributes->GetControlAttributeManager()->FindName(Qo_String("22"), name));
        EXPECT_EQ(customTemplates(), 2u) << "opening " << opening;
        EXPECT_EQ(ToUtf8(pEnums->GetName(Qo_String("Mode"), Qo_String("1"))), "MODE_ON");
        // The "Mode" records kept are AlphaPlugin's, with the values 0 and 1, so no other value
        // may be known.
        EXPECT_FALSE(pEnums->HasMapping(Qo_String("Mode"), Qo_String("5")));
        EXPECT_EQ(ToUtf8(pEnums->GetName(Qo_String("Speed"), Qo_String("0"))), "SLOW");
        EXPECT_EQ(ToUtf8(pEnums->GetName(Qo_String("Direction"), Qo_String("4"))), "MOVE_DIAGONAL");
        EXPECT_EQ(pRepetitions->GetAttributes(Qo_String("Stations")).size(), 2u);
        EXPECT_EQ(pRepetitions->GetAttributes(Qo_String("Tracks")).size(), 1u);

        pExtensions->UnloadCustomExtensions();
        EXPECT_EQ(pExtensions->GetPluginManager()->GetPluginCount(), 0u);
        EXPECT_TRUE(FactoryControlIDs().empty());
        EXPECT_FALSE(pAttributes->GetControlAttributeManager()->FindName(Qo_String("21"), name));
        EXPECT_EQ(customTemplates(), 0u);
        // A tag that only plug-ins brought disappears as a whole, unlike "Direction", which was
        // there before them.
        EXPECT_FALSE(pEnums->Contains(Qo_String("Mode")));
        EXPECT_FALSE(pRepetitions->Contains(Qo_String("Stations")));
        // The value added to a built-in enumeration stays with it.
        EXPECT_TRUE(pEnums->HasMapping(Qo_String("Direction"), Qo_String("4")));
        // Closing must be silent, also in the second round, where the "Direction" value had been
        // refused on opening.
        EXPECT_TRUE(TakeLog().empty()) << "opening " << opening;
    }
}

} // namespace

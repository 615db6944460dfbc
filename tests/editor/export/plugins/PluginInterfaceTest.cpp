// Loading and checking one plug-in library, with the test plug-ins that CMake
// builds; their framework calls reach this program's registry and factory.

#include "PluginInterface.h"

#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "CustomExtensionFactory.h"
#include "LogCapture.h"
#include "PluginTestSupport.h"
#include "Qo_TArray.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace PluginInterfaceTestParts
{
std::string EnumText(const std::vector<CustomEnumMapping_t>& mappings)
{
    std::string text;
    for (const CustomEnumMapping_t& mapping : mappings)
        text += ToUtf8(mapping.typeTag) + "=" + std::to_string(mapping.value) + ":" + ToUtf8(mapping.valueName) + " ";
    return text;
}

std::string RepetitionText(const std::vector<CustomRepetition_t>& repetitions)
{
    std::string text;
    for (const CustomRepetition_t& repetition : repetitions)
        text += ToUtf8(repetition.titleTag) + "/" + ToUtf8(repetition.attributeTag) + "=" +
                ToUtf8(repetition.valueText) + ":" + std::to_string(repetition.typeCode) + " ";
    return text;
}
} // namespace PluginInterfaceTestParts

using namespace PluginInterfaceTestParts;

using PluginInterfaceTest = PluginLoaderTest;

TEST_F(PluginInterfaceTest, TheRecordsLieInMemoryAsPluginsHandThemOver)
{
    EXPECT_EQ(sizeof(CustomEnumMapping_t), 40u);
    EXPECT_EQ(offsetof(CustomEnumMapping_t, value), 16u);
    EXPECT_EQ(offsetof(CustomEnumMapping_t, valueName), 24u);
    EXPECT_EQ(sizeof(CustomRepetition_t), 56u);
    EXPECT_EQ(offsetof(CustomRepetition_t, attributeTag), 16u);
    EXPECT_EQ(offsetof(CustomRepetition_t, valueText), 32u);
    EXPECT_EQ(offsetof(CustomRepetition_t, typeCode), 48u);
    // An array of them as new[] makes it: the count in the 8 bytes before
    // the first record.
    auto* pArray = new CustomRepetition_t[3];
    Qo_UInt64 count = 0;
    std::memcpy(&count, reinterpret_cast<const unsigned char*>(pArray) - sizeof(count), sizeof(count));
    delete[] pArray;
    EXPECT_EQ(count, 3u);
}

TEST_F(PluginInterfaceTest, RefusedLibrariesLogOneLineAndRegisterNothing)
{
    struct Case
    {
        const char* plugin;   // null: a text file
        const char* file;
        std::string expected;   // the whole line, or its beginning for the loader's own reason
        bool bPrefix;
    };
    const Case cases[] = {
        {"NewerPlugin", "NewerPlugin.so",
         "ERROR: PluginInterface::Load: NewerPlugin.so is using a newer version of Veltra than the QEV. please "
         "consider updating.\n",
         false},
        {"NoEntryPlugin", "NoEntryPlugin.so", "ERROR: PluginInterface::Load: Entry Point not found (NoEntryPlugin.so).\n",
         false},
        {"CompilerPlugin", "CompilerPlugin.so",
         "ERROR: PluginInterface::Load: Incompatible Plugin. Compiler does not match (CompilerPlugin.so).\n", false},
        {"DebugPlugin", "DebugPlugin.so",
         "ERROR: PluginInterface::Load: Incompatible Plugin. Build version does not match. Please provide a plugin "
         "built in Release-mode\n",
         false},
        {nullptr, "x.so", "ERROR: PluginInterface::Load: Could not load plugin 'x.so' (invalid library format).\n",
         false},
        // A symbol that the program lacks fails the load itself, with the
        // loader's reason.
        {"MissingSymbolPlugin", "MissingSymbolPlugin.so",
         "ERROR: PluginInterface::Load: Could not load plugin 'MissingSymbolPlugin.so' (", true},
    };
    for (const Case& c : cases)
    {
        if (c.plugin != nullptr)
            m_Folder.AddPlugin(c.plugin);
        else
            m_Folder.Write(c.file, "not a library\n");
        PluginInterface plugin(PluginFolder::Utf8(m_Folder.PathOf(c.file)));
        EXPECT_FALSE(plugin.Load()) << c.file;
        const std::vector<std::string> log = TakeLog();
        ASSERT_EQ(log.size(), 1u) << c.file;
        if (c.bPrefix)
        {
            EXPECT_EQ(log[0].substr(0, c.expected.size()), c.expected) << c.file;
            EXPECT_NE(log[0].find("TestPluginFunctionThatNoProgramHas"), std::string::npos) << log[0];
            EXPECT_EQ(log[0].substr(log[0].size() - 3), ").\n") << log[0];
        }
        else
        {
            EXPECT_EQ(log[0], c.expected) << c.file;
        }
        // None got as far as registering its class.
        EXPECT_TRUE(FactoryControlIDs().empty()) << c.file;
        std::vector<CustomEnumMapping_t> mappings;
        std::vector<CustomRepetition_t> repetitions;
        std::set<Qo_String> typeTags;
        std::set<Qo_String> titleTags;
        plugin.GetCustomEnumMappingsAndRepetitions(mappings, typeTags, repetitions, titleTags);
        EXPECT_TRUE(mappings.empty() && repetitions.empty()) << c.file;
    }
}

TEST_F(PluginInterfaceTest, AUsablePluginGetsTheProgramsRegistryAndFillsItsFactory)
{
    struct Case
    {
        const char* plugin;
        int classID;
    };
    // The first reports exactly the editor's framework version, the second
    // reports none.
    const Case cases[] = {{"AlphaPlugin", 21}, {"BetaPlugin", 22}};
    for (const Case& c : cases)
    {
        m_Folder.AddPlugin(c.plugin);
        {
            PluginInterface plugin(PluginFolder::Utf8(m_Folder.PathOf(std::string(c.plugin) + ".so")));
            EXPECT_TRUE(plugin.Load()) << c.plugin;
            EXPECT_TRUE(plugin.IsLoaded()) << c.plugin;
            EXPECT_EQ(TakeLog(), std::vector<std::string>{"INFO: " + std::string(c.plugin) +
                                                          " registered its classes.\n"});
            EXPECT_EQ(FactoryControlIDs(), std::vector<int>{c.classID}) << c.plugin;
            // The plug-in's create function makes objects while it is loaded.
            std::unique_ptr<CGUIObject> pObject(CustomExtensionFactory::GetInstance()->CreateControl(c.classID));
            EXPECT_NE(pObject, nullptr) << c.plugin;
        }
        CustomExtensionFactory::GetInstance()->Clear();
    }
}

TEST_F(PluginInterfaceTest, RecordsOfTagsDeliveredBeforeAreDroppedTheOthersKeptInArrayOrder)
{
    m_Folder.AddPlugin("AlphaPlugin");
    m_Folder.AddPlugin("BetaPlugin");
    m_Folder.AddPlugin("UnsetArrayPlugin");
    PluginInterface alpha(PluginFolder::Utf8(m_Folder.PathOf("AlphaPlugin.so")));
    PluginInterface beta(PluginFolder::Utf8(m_Folder.PathOf("BetaPlugin.so")));
    PluginInterface unset(PluginFolder::Utf8(m_Folder.PathOf("UnsetArrayPlugin.so")));
    ASSERT_TRUE(alpha.Load());
    ASSERT_TRUE(beta.Load());
    ASSERT_TRUE(unset.Load());

    std::vector<CustomEnumMapping_t> mappings;
    std::vector<CustomRepetition_t> repetitions;
    std::set<Qo_String> typeTags;
    std::set<Qo_String> titleTags;
    // Its records of one tag all stay, though the first adds the tag.
    alpha.GetCustomEnumMappingsAndRepetitions(mappings, typeTags, repetitions, titleTags);
    EXPECT_EQ(EnumText(mappings), "Mode=0:MODE_OFF Direction=4:MOVE_DIAGONAL Mode=1:MODE_ON ");
    EXPECT_EQ(RepetitionText(repetitions), "Stations/Station=:2 Stations/Platform=1:3 ");
    EXPECT_EQ(typeTags, (std::set<Qo_String>{Qo_String("Mode"), Qo_String("Direction")}));
    EXPECT_EQ(titleTags, std::set<Qo_String>{Qo_String("Stations")});

    // The second plug-in's "Mode" and "Stations" records go, and so does
    // its record without type tag.
    beta.GetCustomEnumMappingsAndRepetitions(mappings, typeTags, repetitions, titleTags);
    EXPECT_EQ(EnumText(mappings), "Mode=0:MODE_OFF Direction=4:MOVE_DIAGONAL Mode=1:MODE_ON Speed=0:SLOW ");
    EXPECT_EQ(RepetitionText(repetitions), "Stations/Station=:2 Stations/Platform=1:3 Tracks/Track=7:2 ");

    // An array pointer left unset gives nothing, whatever count comes with
    // it, and nothing is freed.
    unset.GetCustomEnumMappingsAndRepetitions(mappings, typeTags, repetitions, titleTags);
    EXPECT_EQ(mappings.size(), 4u);
    EXPECT_EQ(repetitions.size(), 3u);
    EXPECT_EQ(TakeLog().size(), 3u);
}

} // namespace

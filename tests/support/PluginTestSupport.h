#ifndef PLUGINTESTSUPPORT_H
#define PLUGINTESTSUPPORT_H

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CustomExtensionFactory.h"
#include "FreshTempPath.h"
#include "LogCapture.h"
#include "Qo_String.h"
#include "Qo_TArray.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A fresh project folder for the tests of the plug-in loader, into which
// they copy the test plug-ins that CMake built (by their names without
// ".so") and write files of their own. Removed with the object.
class PluginFolder
{
public:
    PluginFolder() : m_Path(FreshTempPath("veltra_plugins_"))
    {
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~PluginFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    PluginFolder(const PluginFolder&) = delete;
    PluginFolder& operator=(const PluginFolder&) = delete;

    // The test plug-in under its own file name, or under another one.
    void AddPlugin(const std::string& plugin, const std::string& fileName = std::string()) const
    {
        const std::filesystem::path source = std::filesystem::path(VELTRA_TEST_PLUGIN_DIR) / (plugin + ".so");
        ASSERT_TRUE(std::filesystem::exists(source)) << source;
        std::filesystem::copy_file(source, m_Path / (fileName.empty() ? plugin + ".so" : fileName));
    }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(m_Path / name, std::ios::binary);
        out << bytes;
    }
    std::string PathOf(const std::string& name) const { return (m_Path / name).string(); }
    // The folder as the workspace hands it over: with a trailing separator.
    Qo_String Folder() const { return Qo_String((m_Path.string() + "/").c_str(), 0, Qo_String::ENCODING_UTF8); }
    static Qo_String Utf8(const std::string& text) { return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8); }

private:
    std::filesystem::path m_Path;
};

// The fixture of the plug-in loader's tests: a plug-in folder, the lines the
// trace writes, and the custom-extension factory empty before and after.
class PluginLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CustomExtensionFactory::GetInstance()->Clear();
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
    }
    void TearDown() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        CustomExtensionFactory::GetInstance()->Clear();
    }

    // The lines logged since the last call, which then forgets them.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> lines;
        lines.swap(m_Log.lines);
        return lines;
    }

    // The class IDs of the controls the factory holds, in table order.
    static std::vector<int> FactoryControlIDs()
    {
        Qo_TArray<CustomExtensionFactory::ControlEntry_t> entries;
        CustomExtensionFactory::GetInstance()->GetControlEntries(entries);
        std::vector<int> ids;
        for (unsigned i = 0; i < entries.GetSize(); ++i)
            ids.push_back(entries[i].iClassID);
        return ids;
    }

    PluginFolder m_Folder;
    LogCapture m_Log;
};

#endif

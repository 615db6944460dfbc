#ifndef PLUGINFOLDER_H
#define PLUGINFOLDER_H

#include "FreshTempPath.h"
#include "Qo_String.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

#endif

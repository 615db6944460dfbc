#ifndef EDITORFOLDERTEST_H
#define EDITORFOLDERTEST_H

// What the editor's tests share: a folder of the test's own (removed
// afterwards) and the trace lines written while the fixture lives.

#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_String.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class EditorFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Dir = std::filesystem::path(::testing::TempDir()) /
                ("qev_" + std::string(pInfo->name()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        m_Dir = std::filesystem::canonical(m_Dir);
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Dir, ignored);
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
    }

    // The path of a name inside the folder, as text and as a framework string.
    std::string PathOf(const std::string& name) const { return (m_Dir / name).string(); }
    Qo_String TextOf(const std::string& name) const { return Utf8Text(PathOf(name)); }
    // The folder with a trailing separator.
    Qo_String FolderText() const { return Utf8Text(m_Dir.string() + "/"); }

    static Qo_String Utf8Text(const std::string& text)
    {
        return Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8);
    }

    void MakeFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_Dir / name, std::ios::binary) << bytes;
    }
    void MakeFolder(const std::string& name) const { std::filesystem::create_directories(m_Dir / name); }
    bool IsFolder(const std::string& name) const { return std::filesystem::is_directory(m_Dir / name); }
    std::string ReadFile(const std::string& name) const
    {
        std::ifstream in(m_Dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The file with the first occurrence of the needle replaced.
    void ReplaceInFile(const std::string& name, const std::string& needle, const std::string& replacement) const
    {
        std::string text = ReadFile(name);
        const size_t at = text.find(needle);
        ASSERT_NE(at, std::string::npos) << needle << " in " << name;
        text.replace(at, needle.size(), replacement);
        MakeFile(name, text);
    }

    // A language file whose text n is "T<n>", so that every text a message
    // names can be told apart.
    void LoadNumberedTexts() const
    {
        std::string text;
        for (int i = 1; i <= 926; ++i)
            text += "T" + std::to_string(i) + "\n";
        MakeFile("Numbered.lng", text);
        CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->LoadLanguageFile(TextOf("Numbered.lng"));
    }

    std::filesystem::path m_Dir;
    LogCapture m_Log;
};

#endif

/*
 * Gives each test an empty folder on the real disk and the means to fill it. SetUp starts the
 * logging base fixture first and then creates the folder, and the helpers join their names onto
 * it, so a test passes relative names. TearDown goes the other way round and restores access
 * rights before deleting.
 */
#pragma once

// What the directory and entry tests share: a folder of the test's own under
// the test temporary directory (removed afterwards), helpers that fill it,
// and framework lists as vectors of UTF-8 texts.

#include "CGUIFileSysWrapTestSupport.h"
#include "Qo_TListDoubleLinked.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Order and duplicates are kept, which the listing tests rely on; an empty list gives an empty
// vector.
inline std::vector<std::string> ToVector(const Qo_TListDoubleLinked<Qo_String>& list)
{
    std::vector<std::string> texts;
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        texts.push_back(ToUtf8(pNode->m_Element));
    return texts;
}

inline Qo_TListDoubleLinked<Qo_String> ToList(const std::vector<std::string>& texts)
{
    Qo_TListDoubleLinked<Qo_String> list;
    for (const std::string& text : texts)
        list.AddAtEnd(Text(text));
    return list;
}

inline fs::file_time_type AtUnixSeconds(long long seconds)
{
    // The epoch of the file clock is left to the implementation, so the value is converted from
    // system time.
    return std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
}

class DirectoryDisk : public FileSysWrapLogged
{
protected:
    void SetUp() override
    {
        FileSysWrapLogged::SetUp();
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        // The random number keeps apart runs of the same test that share a temporary directory.
        m_Dir = fs::path(::testing::TempDir()) /
                ("dir25_" + std::string(pInfo->name()) + "_" + std::to_string(std::random_device{}()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        // Symbolic links in the temporary path are resolved, which needs the folder to exist
        // already.
        m_Dir = fs::canonical(m_Dir);
    }

    void TearDown() override
    {
        std::error_code ignored;
        // Tests take rights away, which could block the removal. Links are skipped because
        // changing their permissions would reach the target.
        for (const auto& entry : fs::recursive_directory_iterator(m_Dir, ignored))
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_Dir, ignored);
        FileSysWrapLogged::TearDown();
    }

    std::string Path(const std::string& name) const { return (m_Dir / name).string(); }
    Qo_String DirText() const { return Text(m_Dir.string()); }

    void MakeFile(const std::string& name, const std::string& bytes = "x") const
    {
        // The unnamed stream closes at the end of the statement, so the bytes are written before
        // the next step.
        std::ofstream(m_Dir / name, std::ios::binary) << bytes;
    }
    void MakeFolder(const std::string& name) const { fs::create_directories(m_Dir / name); }

    fs::path m_Dir;
};

#ifndef TEMPWORKINGFOLDER_H
#define TEMPWORKINGFOLDER_H

#include "FreshTempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder of its own for the running test that is the current
// directory while it exists: for code that writes and reads files relative
// to the current directory (a program's log, its default configuration).
class TempWorkingFolder
{
public:
    TempWorkingFolder() : m_Previous(std::filesystem::current_path())
    {
        m_Path = FreshTempPath("veltra_cwd_");
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
        std::filesystem::current_path(m_Path);
    }
    ~TempWorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_Previous, ignored);
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempWorkingFolder(const TempWorkingFolder&) = delete;
    TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(m_Path / name, std::ios::binary);
        out << bytes;
    }
    // The file's bytes; empty when it does not exist.
    std::string Read(const std::string& name) const
    {
        std::ifstream in(m_Path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Path / name); }
    std::string PathOf(const std::string& name) const { return (m_Path / name).string(); }

private:
    std::filesystem::path m_Previous;
    std::filesystem::path m_Path;
};

#endif

#ifndef TEMPRESOURCEFOLDER_H
#define TEMPRESOURCEFOLDER_H

#include "CGUIComponentRegistry.h"
#include "CGUIResourceFileHandler.h"
#include "Qo_String.h"

#include "FreshTempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder of its own for the running test, set as the resource-file
// handler's resource path while it exists (tests run in parallel processes, so
// each one needs its own files).
class TempResourceFolder
{
public:
    TempResourceFolder()
    {
        m_Path = FreshTempPath("veltra_");
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
        CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->SetResourcePath(Qo_String(m_Path.c_str()));
    }
    ~TempResourceFolder()
    {
        CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->SetResourcePath(Qo_String());
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempResourceFolder(const TempResourceFolder&) = delete;
    TempResourceFolder& operator=(const TempResourceFolder&) = delete;

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(m_Path / name, std::ios::binary);
        out << bytes;
    }
    std::string PathOf(const std::string& name) const { return (m_Path / name).string(); }

private:
    std::filesystem::path m_Path;
};

#endif

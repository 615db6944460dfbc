#pragma once

// Memory files that tests read streams from and write streams into.

#include <string>
#include <vector>

#include "Qo_File.h"
#include "Qo_MemoryFile.h"

// A memory file over a copy of the given bytes, opened for reading.
class CInputFile
{
public:
    explicit CInputFile(const std::string& bytes)
        : m_Bytes(bytes.begin(), bytes.end()),
          m_File(m_Bytes.empty() ? nullptr : m_Bytes.data(), static_cast<unsigned>(m_Bytes.size()), Qo_File::MODE_READ)
    {
    }
    Qo_File* Get() { return &m_File; }

private:
    std::vector<char> m_Bytes;
    Qo_MemoryFile m_File;
};

// A memory file to write into; Text() is what was written so far.
class COutputFile
{
public:
    explicit COutputFile(unsigned size = 1 << 16)
        : m_Bytes(size), m_File(m_Bytes.data(), size, Qo_File::MODE_WRITE)
    {
    }
    Qo_File* Get() { return &m_File; }
    std::string Text() { return std::string(m_Bytes.data(), m_File.GetCurrentPos()); }

private:
    std::vector<char> m_Bytes;
    Qo_MemoryFile m_File;
};

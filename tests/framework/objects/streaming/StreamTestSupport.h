#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUIObserver.h"
#include "CGUITrace.h"
#include "Qo_MemoryFile.h"
#include "Qo_String.h"

// The UTF-8 bytes of a framework string, for readable comparisons.
inline std::string Utf8(const Qo_String& text)
{
    std::vector<char> buffer(text.ToUTF8(nullptr) + 1);
    const unsigned length = text.ToUTF8(buffer.data());
    return std::string(buffer.data(), length);
}

// Collects every line the framework logs while it is attached to the trace.
class CLogCapture : public CGUIObserver
{
public:
    CLogCapture() { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(this); }
    ~CLogCapture() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(this); }

    using CGUIObserver::OnNotification;
    void OnNotification(const Qo_String& text) override { m_Lines.push_back(Utf8(text)); }

    const std::vector<std::string>& Lines() const { return m_Lines; }
    void Clear() { m_Lines.clear(); }

private:
    std::vector<std::string> m_Lines;
};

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

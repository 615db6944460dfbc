#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUIObserver.h"
#include "CGUITrace.h"
#include "MemoryStreamFiles.h"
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

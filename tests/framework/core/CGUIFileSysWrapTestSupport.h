#pragma once

// What the file-system wrapper's tests share: UTF-8 literals as framework
// strings, the wrapper, and a fixture that captures the trace's lines.

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_String.h"

#include <gtest/gtest.h>

#include <string>

inline Qo_String Text(const std::string& utf8)
{
    Qo_String text;
    text.AssignUTF8(utf8.c_str());
    return text;
}

inline CGUIFileSysWrapWin& Wrap()
{
    return *CGUIFileSysWrapWin::GetInstance();
}

class FileSysWrapLogged : public ::testing::Test
{
protected:
    void SetUp() override { Trace()->AddObserver(&log); }
    void TearDown() override { Trace()->RemoveObserver(&log); }
    static CGUITrace* Trace() { return CGUIComponentRegistry::GetInstance()->GetTrace(); }

    LogCapture log;
};

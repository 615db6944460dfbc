#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include "CGUIObserver.h"
#include "Qo_String.h"

#include <string>
#include <vector>

// The UTF-8 form of a framework string, for comparisons in tests.
inline std::string ToUtf8(const Qo_String& text)
{
    char* pCopy = text.ToUTF8Copy();
    std::string result = pCopy != nullptr ? pCopy : "";
    delete[] pCopy;
    return result;
}

// Records the lines the trace delivers while it is one of the trace's sinks.
class LogCapture : public CGUIObserver
{
public:
    void OnNotification(const Qo_String& text) override { lines.push_back(ToUtf8(text)); }
    using CGUIObserver::OnNotification;

    std::vector<std::string> lines;
};

#endif

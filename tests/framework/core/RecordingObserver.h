#pragma once

#include "CGUIObserver.h"
#include "CGUISubject.h"
#include "Qo_String.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The UTF-8 bytes of a framework string, for readable comparisons.
inline std::string ToStd(const Qo_String& text)
{
    std::unique_ptr<char[]> bytes(text.ToUTF8Copy());
    return bytes ? std::string(bytes.get()) : std::string();
}

// An observer that writes every call it receives, with its name, into a
// journal shared by several observers, so a test sees the order of calls
// across them. An optional action runs inside each notification.
class RecordingObserver : public CGUIObserver
{
public:
    RecordingObserver(std::string name, std::vector<std::string>& journal, bool deleteWhenUnobserved = false)
        : m_Name(std::move(name)), m_Journal(journal)
    {
        m_bDeleteWhenUnobserved = deleteWhenUnobserved;
    }
    ~RecordingObserver() override { m_Journal.push_back(m_Name + " destroyed"); }

    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override
    {
        lastValue = &value;
        lastObject = pSender;
        Record("value " + std::to_string(x) + "," + std::to_string(y));
    }
    void OnNotification(const CGUIObject* pObject) override
    {
        lastObject = pObject;
        Record("object");
    }
    void OnNotification(const Qo_String& text) override { Record("text " + ToStd(text)); }
    void OnNotification() override { Record("plain"); }

    void RemoveSubject(CGUISubject* pSubject) override
    {
        m_Journal.push_back(m_Name + " RemoveSubject");
        CGUIObserver::RemoveSubject(pSubject);
    }

    // Runs inside every notification, after it was recorded.
    std::function<void()> action;
    const CGUIValue* lastValue = nullptr;
    const CGUIObject* lastObject = nullptr;

private:
    void Record(const std::string& what)
    {
        m_Journal.push_back(m_Name + " " + what);
        if (action)
            action();
    }

    std::string m_Name;
    std::vector<std::string>& m_Journal;
};

#ifndef QEVTRACE_H
#define QEVTRACE_H

#include "CGUIObserver.h"
#include "CSafeGUIObjectPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_LocalTime.h"

#include <thread>

class CGUICompositeObject;

namespace qev
{

// The log sink of the console window: every error and information line goes
// into the console's text with a local-time stamp in front, and the console
// opens itself when the user asked for that. The console text lives in the
// application object's tree, which only the GUI thread may touch: a line
// logged on another thread stays out of the console (the file and the other
// sinks still get it).
class QEVTrace : public CGUIObserver
{
public:
    // The console window and its text.
    static constexpr ObjectHandle_t CONSOLE_WINDOW_ID = 868;
    static constexpr ObjectHandle_t CONSOLE_TEXT_ID = 869;
    // A console whose vertical scroll range has reached this takes no more
    // lines until it is cleared.
    static constexpr int MAX_SCROLL_RANGE = 2000;

    // Where the stamp's time comes from; false when the system cannot tell
    // (the stamp then shows zeros).
    using LocalTimeSource_t = bool (*)(Qo_LocalTime_t& time);

    // Joins the framework's log as one of its sinks. The application object
    // is the tree in which the console is looked up; it must outlive the
    // sink. The thread that makes the sink is the one whose lines reach the
    // console.
    explicit QEVTrace(CGUICompositeObject& application, LocalTimeSource_t pLocalTime = &Qo_GetLocalTime);
    // Leaves the log.
    ~QEVTrace() override;

    // One complete log line.
    void OnNotification(const Qo_String& text) override;
    using CGUIObserver::OnNotification;

private:
    void ShowInConsole(const Qo_String& text);
    // The object of the ID in the application's tree. The one found last is kept while it lives there with that
    // ID: looked up for every line, a project's thousands of objects were walked for each.
    CGUIObject* Find(CSafeGUIObjectPtr& found, ObjectHandle_t objectID);

    CGUICompositeObject& m_Application;
    LocalTimeSource_t m_pLocalTime;
    std::thread::id m_OwnerThread;
    CSafeGUIObjectPtr m_pConsole;
    CSafeGUIObjectPtr m_pConsoleWindow;
};

} // namespace qev

#endif

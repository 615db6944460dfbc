#ifndef CGUITRACE_H
#define CGUITRACE_H

#include "CGUIObserver.h"
#include "CGUISubject.h"
#include "Qo_Semaphore.h"

class Qo_PlatformFile;
class Qo_String;

// The framework's log. One call writes one line; the line goes to every sink
// (the sinks are observers of the trace). Logging never blocks: a line that
// meets a busy log is dropped, so a sink or another thread that logs while a
// line is being written cannot deadlock.
class CGUITrace : public CGUISubject
{
public:
    // Sends each line to the debugger channel (standard error here).
    class CDebuggerTrace : public CGUIObserver
    {
    public:
        ~CDebuggerTrace() override;
        void OnNotification(const Qo_String& text) override;
        using CGUIObserver::OnNotification;
    };

    // Appends each line's UTF-8 form to a file and writes it through, so the
    // file holds every line logged before the process ended, however it
    // ended.
    class CFileTrace : public CGUIObserver
    {
    public:
        explicit CFileTrace(const Qo_String& path);
        ~CFileTrace() override;
        void OnNotification(const Qo_String& text) override;
        using CGUIObserver::OnNotification;

    private:
        Qo_PlatformFile* m_pFile;
    };

    // Writes each line's UTF-8 form to standard output.
    class CStdOutTrace : public CGUIObserver
    {
    public:
        ~CStdOutTrace() override;
        void OnNotification(const Qo_String& text) override;
        using CGUIObserver::OnNotification;
    };

    static void CreateInstance();

    ~CGUITrace() override;

    void Log(const Qo_String& prefix, const Qo_String& message, const Qo_String& file, const Qo_String& line);

    void AddFileTrace(const Qo_String& path);
    void AddDebuggerTrace();
    void AddStdOutTrace();

    void SetLoggingEnabled(bool enabled) { m_LoggingEnabled = enabled ? 1 : 0; }
    bool IsLoggingEnabled() const { return m_LoggingEnabled == 1; }

private:
    CGUITrace();

    CStdOutTrace* m_pStdOutTrace = nullptr;
    CFileTrace* m_pFileTrace = nullptr;
    CDebuggerTrace* m_pDebuggerTrace = nullptr;
    Qo_Semaphore m_LogLock;
    int m_LoggingEnabled = 1;
};

#endif

#include "CGUITrace.h"

#include "CGUIComponentRegistry.h"
#include "Qo_DebugOutput.h"
#include "Qo_PlatformFile.h"
#include "Qo_Stdio.h"
#include "Qo_String.h"

#include <new>

CGUITrace::CDebuggerTrace::~CDebuggerTrace() = default;

void CGUITrace::CDebuggerTrace::OnNotification(const Qo_String& text)
{
    char* pCopy = text.ToUTF8Copy();
    Qo_DebugOutput(pCopy);
    delete[] pCopy;
}

CGUITrace::CFileTrace::CFileTrace(const Qo_String& path) : m_pFile(nullptr)
{
    char* pPath = path.ToUTF8Copy();
    if (pPath != nullptr)
    {
        // A file that cannot be opened still gives a sink; its lines are lost.
        m_pFile = new (std::nothrow) Qo_PlatformFile(pPath, Qo_File::MODE_WRITE);
        delete[] pPath;
    }
}

CGUITrace::CFileTrace::~CFileTrace()
{
    delete m_pFile;
}

void CGUITrace::CFileTrace::OnNotification(const Qo_String& text)
{
    if (m_pFile == nullptr)
    {
        return;
    }
    // UTF-8, as the file names and texts it quotes are on disk; and written
    // through at once, so a process that is killed keeps its last line.
    char* pCopy = text.ToUTF8Copy();
    if (pCopy == nullptr)
    {
        return;
    }
    unsigned length = 0;
    while (pCopy[length] != '\0')
    {
        ++length;
    }
    m_pFile->Write(pCopy, length);
    m_pFile->Flush();
    delete[] pCopy;
}

CGUITrace::CStdOutTrace::~CStdOutTrace() = default;

void CGUITrace::CStdOutTrace::OnNotification(const Qo_String& text)
{
    char* pCopy = text.ToUTF8Copy();
    if (pCopy != nullptr)
    {
        Qo_Print(pCopy);
        delete[] pCopy;
    }
}

CGUITrace::CGUITrace() = default;

void CGUITrace::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->m_pTrace != nullptr)
    {
        return;
    }
    CGUITrace* pTrace = new (std::nothrow) CGUITrace();
    if (pTrace == nullptr)
    {
        return;
    }
    pTrace->m_LogLock.Create("GUILOG");
    pRegistry->SetTrace(pTrace);
}

CGUITrace::~CGUITrace()
{
    delete m_pStdOutTrace;
    m_pStdOutTrace = nullptr;
    delete m_pFileTrace;
    m_pFileTrace = nullptr;
    delete m_pDebuggerTrace;
    m_pDebuggerTrace = nullptr;
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->m_pTrace == this)
    {
        pRegistry->SetTrace(nullptr);
    }
}

void CGUITrace::Log(const Qo_String& prefix, const Qo_String& message, const Qo_String& file,
                    const Qo_String& line)
{
    if (m_LoggingEnabled != 1)
    {
        return;
    }
    // Never wait: a line that meets a busy log (another thread, or a sink
    // that logs while a line is delivered) is dropped instead.
    if (!m_LogLock.Enter(0))
    {
        return;
    }
    Qo_String text;
    if (!file.IsEmpty() && !line.IsEmpty())
    {
        text = file + "(" + line + "): ";
    }
    text += prefix;
    text += message;
    NotifyObservers(text);
    m_LogLock.Leave();
}

void CGUITrace::AddFileTrace(const Qo_String& path)
{
    if (m_pFileTrace != nullptr)
    {
        return;
    }
    m_pFileTrace = new (std::nothrow) CFileTrace(path);
    if (m_pFileTrace != nullptr)
    {
        AddObserver(m_pFileTrace);
    }
}

void CGUITrace::AddDebuggerTrace()
{
    if (m_pDebuggerTrace != nullptr)
    {
        return;
    }
    m_pDebuggerTrace = new (std::nothrow) CDebuggerTrace();
    if (m_pDebuggerTrace != nullptr)
    {
        AddObserver(m_pDebuggerTrace);
    }
}

void CGUITrace::AddStdOutTrace()
{
    if (m_pStdOutTrace != nullptr)
    {
        return;
    }
    m_pStdOutTrace = new (std::nothrow) CStdOutTrace();
    if (m_pStdOutTrace != nullptr)
    {
        AddObserver(m_pStdOutTrace);
    }
}

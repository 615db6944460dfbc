/*
 * Copies error and info lines from the log into the editor's console, each with a time stamp, and
 * can bring the console window up. The constructor subscribes to the log, which then delivers its
 * lines to OnNotification. That drops lines from other threads and stops exceptions, ShowInConsole
 * filters by text and writes, and Find supplies the widgets.
 */
#include "QEVTrace.h"

#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUIMultiLineEdit.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "Qo_Format.h"
#include "Qo_String.h"
#include "UserSettings.h"

qev::QEVTrace::QEVTrace(CGUICompositeObject& application, LocalTimeSource_t pLocalTime)
    : m_Application(application),
      m_pLocalTime(pLocalTime != nullptr ? pLocalTime : &Qo_GetLocalTime),
      m_OwnerThread(std::this_thread::get_id())
{
    if (CGUITrace* pTrace = CGUIComponentRegistry::GetInstance()->GetTrace())
        pTrace->AddObserver(this);
}

// The observer base takes the sink off the log.
qev::QEVTrace::~QEVTrace() = default;

void qev::QEVTrace::OnNotification(const Qo_String& text)
{
    // The widgets are touched only on the thread that created the sink; a line logged on another
    // thread does not reach the console.
    if (std::this_thread::get_id() != m_OwnerThread)
        return;
    // Nothing may leave a sink: the log would stay locked and drop every
    // later line. A line the console cannot take is lost to it alone.
    try
    {
        ShowInConsole(text);
    }
    catch (...)
    {
    }
}

void qev::QEVTrace::ShowInConsole(const Qo_String& text)
{
    const unsigned NOT_FOUND = 0xFFFFFFFFu;
    // The tag may stand anywhere in the line, not just at its start.
    if (text.Find(Qo_String("ERROR:")) == NOT_FOUND && text.Find(Qo_String("INFO:")) == NOT_FOUND)
        return;

    auto* pConsole = dynamic_cast<CGUIMultiLineEdit*>(Find(m_pConsole, CONSOLE_TEXT_ID));
    CGUIScrollBar* pBar = pConsole != nullptr ? pConsole->GetVerticalScrollBar() : nullptr;
    // Once the scroll range reaches the limit, further lines are not appended, but the step below
    // can still show the window.
    if (pBar != nullptr && pBar->GetRange().GetMaxValue() < MAX_SCROLL_RANGE)
    {
        Qo_LocalTime_t now{};
        // A failed read may have filled only some fields, so all are cleared and the line is still
        // written.
        if (!m_pLocalTime(now))
            now = Qo_LocalTime_t{};
        char stamp[64];
        Qo_Snprintf(stamp, sizeof(stamp), "%04d-%02d-%02d %02d:%02d:%02d ", now.year, now.month, now.day, now.hour,
                    now.minute, now.second);
        pConsole->AppendText(Qo_String(stamp) + text);
        // The range is read again after the append, as the new text may have raised its maximum;
        // this scrolls to the newest line.
        pBar->SetValue(CGUIValue(pBar->GetRange().GetMaxValue()));
    }

    // A line may be logged while no settings object exists, so that is tested before asking for
    // it.
    if (UserSettings::HasInstance() && UserSettings::GetInstance()->GetAutoOpenConsole())
    {
        if (CGUIObject* pWindow = Find(m_pConsoleWindow, CONSOLE_WINDOW_ID))
            pWindow->SetInvisible(false);
    }
}

CGUIObject* qev::QEVTrace::Find(CSafeGUIObjectPtr& found, ObjectHandle_t objectID)
{
    // A remembered widget counts only while it still has the wanted ID and still sits beneath the
    // application object; otherwise the tree is searched again.
    CGUIObject* pFound = found.Get();
    if (pFound != nullptr && pFound->GetObjectID() == objectID && CGUIObject::IsDescendantOf(pFound, &m_Application))
        return pFound;
    pFound = m_Application.GetObjectByID(objectID, false);
    // A failed search stores null, so the next line searches anew and finds a console created
    // later.
    found = pFound;
    return pFound;
}

/*
 * Keeps a list of distinct observers and, on request, tells each whether the system clipboard
 * holds text.
 */
#include "Clipboard.h"

#include "CGUIClipboard.h"
#include "CGUIComponentRegistry.h"
#include "ClipboardObserver.h"

#include <algorithm>

qev::Clipboard::Clipboard() : CGUICompositeObject(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, ObjectHandle_t(0))
{
}

qev::Clipboard::~Clipboard()
{
    m_Observers.clear();
    DeleteChildren();
}

void qev::Clipboard::AddObserver(ClipboardObserver* pObserver)
{
    if (pObserver == nullptr || std::find(m_Observers.begin(), m_Observers.end(), pObserver) != m_Observers.end())
        return;
    m_Observers.push_back(pObserver);
}

void qev::Clipboard::NotifyObservers()
{
    // The application asks on every redraw; without observers the system
    // clipboard is not read at all.
    if (m_Observers.empty())
        return;
    // Read once before the loop, so every observer gets the same answer.
    const bool bHasContent = !CGUIComponentRegistry::GetInstance()->GetClipboard()->GetText().IsEmpty();
    // An observer must not add another from inside this call: growing the vector would invalidate
    // the loop's iterators.
    for (ClipboardObserver* pObserver : m_Observers)
        pObserver->OnClipboardChanged(bHasContent);
}

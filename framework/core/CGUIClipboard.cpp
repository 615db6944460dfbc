/*
 * Moves plain text between the system clipboard and the framework's strings, through one shared
 * instance kept in the component registry.
 */
#include "CGUIClipboard.h"

#include "CGUIComponentRegistry.h"
#include "Qo_Clock.h"

#include <new>
#include <string>

void CGUIClipboard::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // An already registered clipboard stays; a failed allocation stores null, so the next
    // GetClipboard tries again.
    if (!pRegistry->HasClipboard())
        pRegistry->SetClipboard(new (std::nothrow) CGUIClipboard());
}

CGUIClipboard::CGUIClipboard()
{
}

CGUIClipboard::~CGUIClipboard()
{
}

Qo_String CGUIClipboard::GetText()
{
    std::u16string text;
    if (!m_Clipboard.GetUnicodeText(text))
        return Qo_String();
    return Qo_String(text.c_str());
}

bool CGUIClipboard::SetText(const Qo_String& text)
{
    const bool bSet = m_Clipboard.SetUnicodeText(text.GetBuffer(), text.GetLength());
    Qo_Wait(100, false);
    return bSet;
}

/*
 * Resolves text IDs through a localisation table that the handler owns and tells observers when
 * shown texts may have changed. Lookups and the ID check cope with a null table, while the calls
 * that edit texts go straight to the table and need one. A language load notifies on success,
 * whereas the two calls that set texts notify only if the caller asks for it.
 */
#include "CGUILocalisationHandler.h"

#include "CGUIComponentRegistry.h"
#include "CGUILocalisationTable.h"

#include <new>

void CGUILocalisationHandler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // A handler that is registered already stays, so a second call changes nothing.
    if (!pRegistry->HasLocalisationHandler())
        pRegistry->SetLocalisationHandler(new (std::nothrow) CGUILocalisationHandler());
}

CGUILocalisationHandler::CGUILocalisationHandler() : m_pTable(new CGUILocalisationTable())
{
}

CGUILocalisationHandler::~CGUILocalisationHandler()
{
    delete m_pTable;
    m_pTable = nullptr;
}

const Qo_String& CGUILocalisationHandler::GetText(int id)
{
    const Qo_String* pText = m_pTable != nullptr ? m_pTable->GetText(id) : nullptr;
    // The fallback lets callers use the returned reference without a null check.
    return pText != nullptr ? *pText : CGUILocalisationTable::GetEmptyText();
}

bool CGUILocalisationHandler::IsValidTextID(int id) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. With three texts,
    // 0 to 2 pass and 3 fails.
    return m_pTable != nullptr && id >= 0 && static_cast<unsigned>(id) < m_pTable->GetTextCount();
}

void CGUILocalisationHandler::LoadLanguageFile(const Qo_String& name)
{
    if (m_pTable == nullptr)
        return;
    try
    {
        Qo_String fileName = name;
        // The constant is what Find returns when there is no match: "menu" becomes "menu.lng",
        // "menu.txt" stays as it is.
        if (fileName.Find(Qo_String(".")) == 0xFFFFFFFFu)
            fileName += ".lng";
        m_pTable->LoadLocalisationFile(fileName);
        m_LanguageFileName = name;
        NotifyObservers();
    }
    catch (...)
    {
        // The table has logged the failure; the texts it holds stay.
    }
}

void CGUILocalisationHandler::SetText(int id, const Qo_String& text, bool notify)
{
    m_pTable->SetText(id, text);
    if (notify)
        NotifyObservers();
}

int CGUILocalisationHandler::AddDynamicText(const Qo_String& text)
{
    return m_pTable->AddDynamicText(text);
}

void CGUILocalisationHandler::FreeDynamicText(int id)
{
    m_pTable->FreeDynamicText(id);
}

void CGUILocalisationHandler::RegisterTextFragments(int id, unsigned count)
{
    m_pTable->RegisterTextFragments(id, count);
}

void CGUILocalisationHandler::SetTextFragment(int id, unsigned index, const Qo_String& fragment, bool notify)
{
    m_pTable->SetTextFragment(id, index, fragment);
    if (notify)
        NotifyObservers();
}

void CGUILocalisationHandler::UnregisterTextFragment(int id)
{
    m_pTable->UnregisterTextFragment(id);
}

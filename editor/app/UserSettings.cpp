/*
 * Holds the single settings object in a file-local pointer that creation sets, access checks and
 * deletion clears. CreateInstance has to run before the first GetInstance; HasInstance lets a
 * caller test for the object without risking the exception.
 */
#include "UserSettings.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"

namespace
{
qev::UserSettings* s_pInstance = nullptr;

void LogError(const char* pMessage)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", pMessage, "", "");
}
} // namespace

void qev::UserSettings::CreateInstance(Qo_Window* pMainWindow)
{
    if (s_pInstance != nullptr)
    {
        LogError("UserSettingsWin::CreateInstance: Instance already exists.\n");
        throw CGUIException();
    }
    s_pInstance = new UserSettings(pMainWindow);
}

qev::UserSettings* qev::UserSettings::GetInstance()
{
    if (s_pInstance == nullptr)
    {
        LogError("UserSettings::GetInstance: No instance created.\n");
        throw CGUIException();
    }
    return s_pInstance;
}

void qev::UserSettings::DeleteInstance()
{
    delete s_pInstance;
    // Clearing the pointer makes HasInstance answer false and allows a new creation. A call
    // without an instance is harmless, since deleting null does nothing.
    s_pInstance = nullptr;
}

bool qev::UserSettings::HasInstance()
{
    return s_pInstance != nullptr;
}

// The window is only stored, never deleted here, and may be null.
qev::UserSettings::UserSettings(Qo_Window* pMainWindow) : m_pMainWindow(pMainWindow), m_bAutoOpenLastProject(true)
{
}

qev::UserSettings::~UserSettings() = default;

void qev::UserSettings::Load()
{
}

void qev::UserSettings::Save()
{
}

void qev::UserSettings::ApplyLanguageFile()
{
}

bool qev::UserSettings::GetRecentProject(unsigned /*uiIndex*/, Qo_String& /*path*/, Qo_String& /*name*/) const
{
    return false;
}

/*
 * Keeps the pointer to the one settings object in a function-local static, which RegisterInstance
 * fills, TakeInstance empties and GetInstance reads.
 */
#include "ModelUserSettings.h"

#include "CGUIException.h"
#include "CommonHelpers.h"

namespace
{
qev::ModelUserSettings*& Instance()
{
    static qev::ModelUserSettings* pInstance = nullptr;
    return pInstance;
}
} // namespace

qev::ModelUserSettings* qev::ModelUserSettings::GetInstance()
{
    if (Instance() == nullptr)
    {
        CommonHelpers::LogError(Qo_String("UserSettings::GetInstance: No instance created.\n"));
        throw CGUIException();
    }
    return Instance();
}

bool qev::ModelUserSettings::HasInstance()
{
    return Instance() != nullptr;
}

bool qev::ModelUserSettings::RegisterInstance(ModelUserSettings* pInstance)
{
    // A second object is refused and the first one stays registered.
    if (Instance() != nullptr)
        return false;
    Instance() = pInstance;
    return true;
}

qev::ModelUserSettings* qev::ModelUserSettings::TakeInstance()
{
    ModelUserSettings* pInstance = Instance();
    // Cleared before the pointer is handed out, so HasInstance turns false and another object can
    // register.
    Instance() = nullptr;
    return pInstance;
}

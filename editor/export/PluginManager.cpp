#include "PluginManager.h"

#include "CustomExtensionFactory.h"
#include "ExtensionManager.h"
#include "PluginInterface.h"

PluginManager::PluginManager(ExtensionManager* pExtensions) : m_pExtensions(pExtensions)
{
}

PluginManager::~PluginManager()
{
    UnloadPlugins();
}

void PluginManager::SetPluginFolder(const Qo_String& folder)
{
    m_PluginFolder = folder;
}

void PluginManager::LoadPlugins()
{
    // A project without plug-ins must not see the classes of the last one.
    CustomExtensionFactory::GetInstance()->Clear();
    if (m_pExtensions != nullptr)
        m_pExtensions->RegisterCustomExtensions();
}

void PluginManager::UnloadPlugins()
{
    // One by one, because clear() leaves the order of destruction open:
    // plug-ins go in the order in which they were loaded.
    for (std::unique_ptr<PluginInterface>& pPlugin : m_Plugins)
        pPlugin.reset();
    m_Plugins.clear();
}

void PluginManager::GetCustomEnumMappingsAndRepetitions(std::vector<CustomEnumMapping_t>& /*mappings*/,
                                                        std::vector<CustomRepetition_t>& /*repetitions*/) const
{
    // No library is loaded yet, so no plug-in delivers anything.
}

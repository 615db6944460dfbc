#include "PluginManager.h"

#include "PluginInterface.h"

PluginManager::PluginManager() = default;

PluginManager::~PluginManager()
{
    ReleasePlugins();
}

void PluginManager::SetPluginDirectory(const Qo_String& directory)
{
    m_PluginDirectory = directory;
}

void PluginManager::ReleasePlugins()
{
    // One by one, because clear() leaves the order of destruction open:
    // plug-ins go in the order in which they were loaded.
    for (std::unique_ptr<PluginInterface>& pPlugin : m_Plugins)
        pPlugin.reset();
    m_Plugins.clear();
}

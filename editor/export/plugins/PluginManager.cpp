#include "PluginManager.h"

#include "CGUIDirectory.h"
#include "CGUIFileSysWrapWin.h"
#include "CustomExtensionFactory.h"
#include "ExtensionManager.h"
#include "PluginInterface.h"

#include <memory>
#include <set>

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

    m_LibraryPaths.RemoveAll();
    if (!m_PluginFolder.IsEmpty())
    {
        const std::unique_ptr<CGUIDirectory> pDirectory(FileSysWrap()->NewDirectory(m_PluginFolder, Qo_String("*.so")));
        if (pDirectory != nullptr && pDirectory->Exists())
        {
            const Qo_TListDoubleLinked<Qo_String> paths = pDirectory->GetEntryPaths();
            for (auto* pNode = paths.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
                m_LibraryPaths.AddAtEnd(pNode->m_Element);
        }
    }
    for (auto* pNode = m_LibraryPaths.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        auto pPlugin = std::make_unique<PluginInterface>(pNode->m_Element);
        // A refused plug-in goes at once, and its library with it.
        if (pPlugin->Load())
            m_Plugins.push_back(std::move(pPlugin));
    }

    if (m_pExtensions != nullptr)
        m_pExtensions->RegisterCustomExtensions();
}

void PluginManager::UnloadPlugins()
{
    // No create function of a library that is about to go may stay callable.
    if (!m_Plugins.empty())
        CustomExtensionFactory::GetInstance()->Clear();
    // One by one, because clear() leaves the order of destruction open:
    // plug-ins go in the order in which they were loaded.
    for (std::unique_ptr<PluginInterface>& pPlugin : m_Plugins)
        pPlugin.reset();
    m_Plugins.clear();
}

void PluginManager::GetCustomEnumMappingsAndRepetitions(std::vector<CustomEnumMapping_t>& mappings,
                                                        std::vector<CustomRepetition_t>& repetitions) const
{
    std::set<Qo_String> typeTags;
    std::set<Qo_String> titleTags;
    for (const std::unique_ptr<PluginInterface>& pPlugin : m_Plugins)
        pPlugin->GetCustomEnumMappingsAndRepetitions(mappings, typeTags, repetitions, titleTags);
}

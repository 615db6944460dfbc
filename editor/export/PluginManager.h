#ifndef PLUGINMANAGER_H
#define PLUGINMANAGER_H

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"

#include <memory>
#include <vector>

class PluginInterface;

// The editor's loader of the custom-extension libraries of the open project:
// the folder it scans, the library paths that scan found and the plug-ins
// that loaded, in loading order. Owned by the extension manager, which makes
// it empty at start-up. Deleting it releases every loaded plug-in. GUI thread
// only.
class PluginManager
{
public:
    PluginManager();
    PluginManager(const PluginManager&) = delete;
    PluginManager& operator=(const PluginManager&) = delete;
    ~PluginManager();

    // The folder that the next scan lists.
    void SetPluginDirectory(const Qo_String& directory);
    const Qo_String& GetPluginDirectory() const { return m_PluginDirectory; }
    // The paths of the last scan; they stay after the plug-ins are released.
    const Qo_TListDoubleLinked<Qo_String>& GetLibraryPaths() const { return m_LibraryPaths; }
    unsigned GetPluginCount() const { return static_cast<unsigned>(m_Plugins.size()); }

    // Releases and deletes every loaded plug-in, in loading order.
    void ReleasePlugins();

private:
    Qo_String m_PluginDirectory;
    Qo_TListDoubleLinked<Qo_String> m_LibraryPaths;
    std::vector<std::unique_ptr<PluginInterface>> m_Plugins;
};

#endif

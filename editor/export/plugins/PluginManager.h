#ifndef PLUGINMANAGER_H
#define PLUGINMANAGER_H

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class ExtensionManager;
class PluginInterface;

// One enum name that a plug-in delivers for its attributes. The plug-ins
// hand arrays of these records over as they lie in memory, so the layout is
// part of the plug-in interface: 40 bytes, the value at offset 16, the name
// at 24.
struct CustomEnumMapping_t
{
    // A bare attribute tag, or a class name, "::" and a tag for one class.
    Qo_String typeTag;
    Qo_Int32 value;
    Qo_String valueName;
};

// One record of a repeated attribute group that a plug-in delivers;
// consecutive records with one title tag form a group. 56 bytes across the
// plug-in interface, the type code at offset 48.
struct CustomRepetition_t
{
    // The count attribute that opens the group.
    Qo_String titleTag;
    Qo_String attributeTag;
    // The attribute's default value as text.
    Qo_String valueText;
    // The attribute model's type code, passed through unchanged.
    Qo_Int32 typeCode;
};

static_assert(sizeof(CustomEnumMapping_t) == 40, "plug-ins lay enum mappings out in 40 bytes");
static_assert(sizeof(CustomRepetition_t) == 56, "plug-ins lay repetition records out in 56 bytes");

// The editor's loader of the custom-extension libraries of the open project:
// the folder it scans, the library paths that scan found and the plug-ins
// that loaded, in loading order. Owned by the extension manager, which makes
// it empty at start-up and to which it reports what the plug-ins brought.
// Deleting it releases every loaded plug-in. GUI thread only.
class PluginManager
{
public:
    // Not owned: the extension manager that owns this one.
    explicit PluginManager(ExtensionManager* pExtensions);
    PluginManager(const PluginManager&) = delete;
    PluginManager& operator=(const PluginManager&) = delete;
    ~PluginManager();

    // The folder that the next scan lists.
    void SetPluginFolder(const Qo_String& folder);
    const Qo_String& GetPluginFolder() const { return m_PluginFolder; }
    // The paths of the last scan; they stay after the plug-ins are unloaded.
    const Qo_TListDoubleLinked<Qo_String>& GetLibraryPaths() const { return m_LibraryPaths; }
    unsigned GetPluginCount() const { return static_cast<unsigned>(m_Plugins.size()); }

    // Empties the custom-extension factory, loads the plug-ins of the folder
    // and lets the extension manager register what the factory then holds.
    // Plug-ins of an earlier call stay loaded: closing the project unloads
    // them first. Exceptions of the registration pass to the caller.
    void LoadPlugins();
    // Releases and deletes every loaded plug-in, in loading order.
    void UnloadPlugins();

    // Appends the enum mappings and repetition records of every loaded
    // plug-in, in loading order. A type tag or title tag that an earlier
    // plug-in delivered is dropped with all its records from later ones.
    void GetCustomEnumMappingsAndRepetitions(std::vector<CustomEnumMapping_t>& mappings,
                                             std::vector<CustomRepetition_t>& repetitions) const;

private:
    ExtensionManager* m_pExtensions;
    Qo_String m_PluginFolder;
    Qo_TListDoubleLinked<Qo_String> m_LibraryPaths;
    std::vector<std::unique_ptr<PluginInterface>> m_Plugins;
};

#endif

#ifndef PLUGININTERFACE_H
#define PLUGININTERFACE_H

#include "PluginManager.h"
#include "Qo_DynamicLibrary.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <set>
#include <vector>

class CGUIComponentRegistry;
class CustomExtensionFactory;

// The functions a plug-in library exports, by the names under which they are
// looked up; the plug-in gives them C linkage. Required: "InitPlugin",
// "RegisterExtensions", "GetCompilerVersion" and "GetBuildVersion"; the
// others may be missing.

// "GetVeltraVersion": the framework version the plug-in was built for.
using PluginGetVeltraVersion_t = Qo_UInt32 (*)();
// "InitPlugin": the editor's registry of framework services.
using PluginInit_t = void (*)(CGUIComponentRegistry* pRegistry);
// "RegisterExtensions": the plug-in adds its classes to the factory.
using PluginRegisterExtensions_t = void (*)(CustomExtensionFactory* pFactory);
// "GetCompilerVersion" (must give 1) and "GetBuildVersion" (must give 0,
// a release build).
using PluginGetCompilerVersion_t = Qo_Int32 (*)();
using PluginGetBuildVersion_t = Qo_Int32 (*)();
// "GetVersion": called once after the registration.
using PluginGetVersion_t = void (*)();
// "GetCustomEnumMappings" and "GetCustomRepetitions": the first record of
// an array made with new[] (its element count in the 8 bytes before it)
// and the element count. The editor deletes the array.
using PluginGetCustomEnumMappings_t = void (*)(CustomEnumMapping_t** ppFirst, Qo_UInt64* pCount);
using PluginGetCustomRepetitions_t = void (*)(CustomRepetition_t** ppFirst, Qo_UInt64* pCount);
// "GetMem": a block from operator new that the editor frees.
using PluginGetMem_t = void* (*)();

// One custom-extension library of a project, by the path under which the
// plug-in folder listed it. The plug-in manager owns every one it keeps;
// deleting it releases the library. GUI thread only.
class PluginInterface
{
public:
    explicit PluginInterface(const Qo_String& path);
    PluginInterface(const PluginInterface&) = delete;
    PluginInterface& operator=(const PluginInterface&) = delete;
    // Releases the library (loaded or not) and forgets its entry points.
    ~PluginInterface();

    // Loads the library and checks it: built for a framework version no
    // newer than the editor's, with the four required exports, the right
    // compiler and a release build. Only then it gets the editor's registry
    // and registers its classes with the custom-extension factory. Each
    // refusal is one "ERROR: " line and false; the library stays loaded
    // until this object goes.
    bool Load();

    // Appends the plug-in's enum mappings and repetition records whose type
    // tag or title tag is not in the given set, and adds the tags taken to
    // it; records without tag are dropped. The plug-in's arrays are deleted.
    void GetCustomEnumMappingsAndRepetitions(std::vector<CustomEnumMapping_t>& mappings,
                                             std::set<Qo_String>& typeTags,
                                             std::vector<CustomRepetition_t>& repetitions,
                                             std::set<Qo_String>& titleTags) const;

    const Qo_String& GetPath() const { return m_Path; }
    bool IsLoaded() const { return m_Library.IsOpen(); }

private:
    // One "ERROR: " line of Load.
    static void LogLoadError(const Qo_String& message);

    Qo_String m_Path;
    Qo_DynamicLibrary m_Library;
    PluginGetCustomEnumMappings_t m_pGetCustomEnumMappings;
    PluginGetCustomRepetitions_t m_pGetCustomRepetitions;
};

#endif

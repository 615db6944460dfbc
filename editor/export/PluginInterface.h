#ifndef PLUGININTERFACE_H
#define PLUGININTERFACE_H

#include "Qo_String.h"

// One custom-extension library of a project, by the path under which the
// plug-in folder listed it. The plug-in manager owns every one it keeps;
// deleting it releases the library. GUI thread only.
class PluginInterface
{
public:
    explicit PluginInterface(const Qo_String& path);
    PluginInterface(const PluginInterface&) = delete;
    PluginInterface& operator=(const PluginInterface&) = delete;
    ~PluginInterface();

    const Qo_String& GetPath() const { return m_Path; }

private:
    Qo_String m_Path;
};

#endif

#include "PluginInterface.h"

PluginInterface::PluginInterface(const Qo_String& path) : m_Path(path)
{
}

// No library is loaded yet, so there is nothing to release.
PluginInterface::~PluginInterface() = default;

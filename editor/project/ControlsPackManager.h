#ifndef CONTROLSPACKMANAGER_H
#define CONTROLSPACKMANAGER_H

#include "Qo_String.h"

namespace qev
{

// The controls packs, the alternative image sets of the standard controls,
// and the one in use. So far it knows no packs.
class ControlsPackManager
{
public:
    ControlsPackManager();
    ControlsPackManager(const ControlsPackManager&) = delete;
    ControlsPackManager& operator=(const ControlsPackManager&) = delete;
    virtual ~ControlsPackManager();

    // Rebuilds the list of packs; with no packs known there is nothing to
    // find.
    void Rescan() {}
    // Switches to the pack of the name; so far only the name is kept.
    void SetControlsPack(const Qo_String& folderName) { m_CurrentPack = folderName; }
    const Qo_String& GetCurrentPack() const { return m_CurrentPack; }

private:
    Qo_String m_CurrentPack;
};

} // namespace qev

#endif

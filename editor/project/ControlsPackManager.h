#ifndef CONTROLSPACKMANAGER_H
#define CONTROLSPACKMANAGER_H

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
};

} // namespace qev

#endif

#ifndef CRAVELRUNGUI_H
#define CRAVELRUNGUI_H

#include "CGUI.h"

class Configurator;

namespace NRavelrun
{
// The player's application object: the root of the tree that the main loop
// runs. It reads the player's configuration through a process-wide pointer
// that the start-up publishes just before it creates the root, so the
// configuration must outlive the root.
class CRavelrunGUI : public CGUI
{
public:
    CRavelrunGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                 const ObjectHandle_t& objectID);
    ~CRavelrunGUI() override;

    // Publishes the configuration (not owned); null withdraws it.
    static void SetConfigurator(const Configurator* pConfigurator);
    static const Configurator* GetConfigurator();
};
} // namespace NRavelrun

#endif

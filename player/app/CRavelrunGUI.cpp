#include "CRavelrunGUI.h"

namespace
{
const Configurator* s_pConfigurator = nullptr;
} // namespace

namespace NRavelrun
{
CRavelrunGUI::CRavelrunGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                           const ObjectHandle_t& objectID)
    : CGUI(fX, fY, fWidth, fHeight, objectID)
{
}

CRavelrunGUI::~CRavelrunGUI() = default;

void CRavelrunGUI::SetConfigurator(const Configurator* pConfigurator)
{
    s_pConfigurator = pConfigurator;
}

const Configurator* CRavelrunGUI::GetConfigurator()
{
    return s_pConfigurator;
}
} // namespace NRavelrun

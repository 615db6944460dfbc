#include "CMyGUI.h"

CMyGUI::CMyGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
               const ObjectHandle_t& objectID)
    : NRavelrun::CRavelrunGUI(fX, fY, fWidth, fHeight, objectID)
{
}

CMyGUI::~CMyGUI() = default;

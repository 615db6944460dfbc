#ifndef CMYGUI_H
#define CMYGUI_H

#include "CRavelrunGUI.h"

// The GUI root that the player's start-up creates: the place where a project
// adds its own application functions.
class CMyGUI : public NRavelrun::CRavelrunGUI
{
public:
    CMyGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
           const ObjectHandle_t& objectID);
    ~CMyGUI() override;
};

#endif

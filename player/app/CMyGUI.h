#ifndef CMYGUI_H
#define CMYGUI_H

#include "CRavelrunGUI.h"

// The GUI root that the player's start-up creates: the place where a project
// adds its own application functions, which its dialogs call by name.
class CMyGUI : public NRavelrun::CRavelrunGUI
{
public:
    CMyGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
           const ObjectHandle_t& objectID);
    ~CMyGUI() override;

    // The example function "Example" (the name compared exactly) logs that
    // it was called; every other name is logged as unknown with its
    // parameter.
    void CallApplicationAPI(const Qo_String& apiName, const Qo_String& parameter) override;
};

#endif

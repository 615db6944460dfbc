// The keyboard-layout readers: a layout general resource loaded by an on-screen keyboard (its keys then laid
// out and hit-tested) and by a keyboard control, once under an XML name and once under a binary one.

#include "FuzzTarget.h"

#include "CGUIComponentRegistry.h"
#include "CGUIKeyboard.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUIOnscreenKeyboardLayout.h"
#include "CGUIResourceManager.h"
#include "FuzzResourceInput.h"
#include "Qo_String.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const char* name : {"input.xml", "input.bin"})
    {
        const FuzzResourceInput input(data, size, name);
        CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
        pResources->RegisterGeneralResource(Qo_String(name), 1, false);
        CGUIOnscreenKeyboard keyboard(nullptr, 0.0f, 0.0f, 320.0f, 120.0f, 0);
        keyboard.UpdateGeometry();
        keyboard.SetLayoutID(1);
        for (float fY = 0.0f; fY < 120.0f; fY += 7.0f)
            keyboard.GetKeyAt(160.0f, fY);
        keyboard.SetHeight(60.0f);
        CGUIKeyboard control;
        control.SetLayoutID(1);
        pResources->RegisterGeneralResource(Qo_String(), 1, false);
    }
    return 0;
}

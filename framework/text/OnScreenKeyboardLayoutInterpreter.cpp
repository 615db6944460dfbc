/*
 * Forwards a layout file and the stored extension to an on-screen keyboard through a plain
 * pointer, so a non-null keyboard must still exist when Interpret runs.
 */
#include "OnScreenKeyboardLayoutInterpreter.h"

#include "CGUIOnscreenKeyboard.h"

OnScreenKeyboardLayoutInterpreter::OnScreenKeyboardLayoutInterpreter(CGUIOnscreenKeyboard* pKeyboard,
                                                                     const Qo_String& extension)
    : m_pKeyboard(pKeyboard), m_Extension(extension)
{
}

OnScreenKeyboardLayoutInterpreter::~OnScreenKeyboardLayoutInterpreter() = default;

void OnScreenKeyboardLayoutInterpreter::Interpret(Qo_File* pFile)
{
    if (m_pKeyboard != nullptr)
        m_pKeyboard->LoadLayout(pFile, m_Extension);
}

/*
 * Forwards a layout file to a keyboard through a plain pointer, so a non-null keyboard must still
 * exist when Interpret runs.
 */
#include "KeyboardLayoutInterpreter.h"

#include "CGUIKeyboard.h"

KeyboardLayoutInterpreter::KeyboardLayoutInterpreter(CGUIKeyboard* pKeyboard, const Qo_String& extension)
    : m_pKeyboard(pKeyboard), m_Extension(extension)
{
}

KeyboardLayoutInterpreter::~KeyboardLayoutInterpreter() = default;

void KeyboardLayoutInterpreter::Interpret(Qo_File* pFile)
{
    if (m_pKeyboard != nullptr)
        m_pKeyboard->LoadLayout(pFile, m_Extension);
}

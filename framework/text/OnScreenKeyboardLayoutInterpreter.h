#ifndef ONSCREENKEYBOARDLAYOUTINTERPRETER_H
#define ONSCREENKEYBOARDLAYOUTINTERPRETER_H

#include "CGUIGeneralResourceInterpreter.h"
#include "Qo_String.h"

class CGUIOnscreenKeyboard;

// Hands a layout general resource to the on-screen keyboard that asked for
// it, together with the extension of the resource's path, which decides
// the layout's form.
class OnScreenKeyboardLayoutInterpreter : public CGUIGeneralResourceInterpreter
{
public:
    // The keyboard is not owned; null makes the interpreter do nothing.
    OnScreenKeyboardLayoutInterpreter(CGUIOnscreenKeyboard* pKeyboard, const Qo_String& extension);
    ~OnScreenKeyboardLayoutInterpreter() override;

    void Interpret(Qo_File* pFile) override;

private:
    CGUIOnscreenKeyboard* m_pKeyboard;
    Qo_String m_Extension;
};

#endif // ONSCREENKEYBOARDLAYOUTINTERPRETER_H

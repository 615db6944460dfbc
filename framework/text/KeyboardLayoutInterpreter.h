#ifndef KEYBOARDLAYOUTINTERPRETER_H
#define KEYBOARDLAYOUTINTERPRETER_H

#include "CGUIGeneralResourceInterpreter.h"
#include "Qo_String.h"

class CGUIKeyboard;

// Hands a layout general resource to the keyboard control that asked for
// it, together with the extension of the resource's path, which decides
// the layout's form.
class KeyboardLayoutInterpreter : public CGUIGeneralResourceInterpreter
{
public:
    // The keyboard is not owned; null makes the interpreter do nothing.
    KeyboardLayoutInterpreter(CGUIKeyboard* pKeyboard, const Qo_String& extension);
    ~KeyboardLayoutInterpreter() override;

    void Interpret(Qo_File* pFile) override;

private:
    CGUIKeyboard* m_pKeyboard;
    Qo_String m_Extension;
};

#endif // KEYBOARDLAYOUTINTERPRETER_H

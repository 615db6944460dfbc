#ifndef CGUIKEYBOARDBEHAVIOUR_H
#define CGUIKEYBOARDBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "ObjectHandle_t.h"

class CGUIObject;

// A key of an on-screen keyboard: its object sends one UTF-16 code to the
// focussed object (or to a fixed target), as a character or, for the editing
// codes, as the matching key.
class CGUIKeyboardBehaviour : public CGUIBehaviourDecorator
{
public:
    // Target 0 sends to whichever object has the focus.
    CGUIKeyboardBehaviour(int iKeyCode, ObjectHandle_t target);
    ~CGUIKeyboardBehaviour() override;

    bool DoClick(const float& fX, const float& fY) override;
    // Sends the key when the press began elsewhere and ends on this key; a
    // press on the key itself is sent by the click that follows.
    bool DoButtonUp(const float& fX, const float& fY) override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // Delivers one code to the receiver's own callbacks (not its
    // behaviour's): 8, 13, 127, 0x2190 and 0x2192 as the keys backspace,
    // action, delete, left and right, every other code as a character;
    // modifiers 0 and no key-up. Keyboards that send keys share it.
    static void SendCode(CGUIObject* pReceiver, int iCode);

private:
    void SendKey();

    ObjectHandle_t m_Target;
    int m_iKeyCode;
};

#endif // CGUIKEYBOARDBEHAVIOUR_H

#ifndef CGUIKEYBOARDBEHAVIOUR_H
#define CGUIKEYBOARDBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "ObjectHandle_t.h"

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

private:
    // Calls the receiver's own callbacks, not its behaviour's.
    void SendKey();

    ObjectHandle_t m_Target;
    int m_iKeyCode;
};

#endif // CGUIKEYBOARDBEHAVIOUR_H

/*
 * Turns a click or a release on its object into one code for a receiver. DoClick and DoButtonUp
 * both go through SendKey, which picks the receiver, and SendCode, which chooses between a key
 * press and a character. The key code is streamed but the target is not, so reading from a stream
 * leaves the target given to the constructor in place.
 */
#include "CGUIKeyboardBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIObject.h"
#include "CGUIObjectLookup.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr uint32_t KeyboardBehaviourVersion = 1;

// The UTF-16 codes that edit rather than insert, with the key each stands for.
struct EditingCode
{
    int iCode;
    int iKey;
};
constexpr EditingCode EditingCodes[] = {
    {8, GK_BACKSPACE}, {13, GK_ACTION}, {127, GK_DELETE}, {0x2190, GK_LEFT}, {0x2192, GK_RIGHT},
};
} // namespace

CGUIKeyboardBehaviour::CGUIKeyboardBehaviour(int iKeyCode, ObjectHandle_t target)
    : m_Target(target), m_iKeyCode(iKeyCode)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIKeyboardBehaviour");
    SetClassTagName(ClassTagName);
}

CGUIKeyboardBehaviour::~CGUIKeyboardBehaviour() = default;

void CGUIKeyboardBehaviour::SendKey()
{
    // The receiver is looked up anew for each send, and SendCode treats a null result as nothing
    // to do.
    CGUIObject* pReceiver = m_Target != 0
                                ? CGUIObjectLookup::InApplication(m_Target)
                                : CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
    SendCode(pReceiver, m_iKeyCode);
}

void CGUIKeyboardBehaviour::SendCode(CGUIObject* pReceiver, int iCode)
{
    if (pReceiver == nullptr)
        return;
    for (const EditingCode& code : EditingCodes)
    {
        // An editing code ends here, so it does not reach DoChar as well: 13 becomes a single
        // DoKeyDown with GK_ACTION.
        if (code.iCode == iCode)
        {
            pReceiver->DoKeyDown(code.iKey, 0);
            return;
        }
    }
    pReceiver->DoChar(iCode, GK_NONE, 0);
}

bool CGUIKeyboardBehaviour::DoClick(const float&, const float&)
{
    SendKey();
    return false;
}

bool CGUIKeyboardBehaviour::DoButtonUp(const float&, const float&)
{
    if (CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetPressedObject() != GetAssociatedObject())
        SendKey();
    return false;
}

void CGUIKeyboardBehaviour::ReadFromStream()
{
    ReadAndCheckClassVersion(KeyboardBehaviourVersion, 0);
    // The unsigned hex value is cast back to int, the reverse of the cast in WriteToStream.
    m_iKeyCode = static_cast<int>(CGUIStreamReader::GetInstance()->ReadHex("KeyCode"));
}

void CGUIKeyboardBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_KEYBOARD, KeyboardBehaviourVersion);
    CGUIStreamWriter::GetInstance()->WriteHex(static_cast<uint32_t>(m_iKeyCode), "KeyCode");
    WriteClassFooter(bWriteClassID);
}

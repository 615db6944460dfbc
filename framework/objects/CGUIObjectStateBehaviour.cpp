/*
 * Changes the states of another object when the owner of this behaviour is clicked. The target is
 * kept as an ID, not as a pointer, and is looked up again on every click; the stored flags then go
 * to CGUIObjectSetter, which applies them. The stream methods load and save the same fields, and
 * both must keep the same order of tags.
 */
#include "CGUIObjectStateBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUIObject.h"
#include "CGUIObjectLookup.h"
#include "CGUIObjectSetter.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr uint32_t ObjectStateBehaviourVersion = 2;
} // namespace

// With ID 0 the lookup finds no object, so a click does nothing until a stream has supplied a
// target.
CGUIObjectStateBehaviour::CGUIObjectStateBehaviour()
    : m_ObjectID(0), m_bToggle(false), m_bFocussable(false), m_bInvisible(false), m_bGrayedOut(false),
      m_bDisabled(false)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIObjectStateBehaviour");
    SetClassTagName(ClassTagName);
}

#ifndef VELTRA_PLAYER_BUILD
CGUIObjectStateBehaviour::CGUIObjectStateBehaviour(ObjectHandle_t objectID, bool bToggle, bool bFocussable,
                                                   bool bInvisible, bool bGrayedOut, bool bDisabled)
    : m_ObjectID(objectID), m_bToggle(bToggle), m_bFocussable(bFocussable), m_bInvisible(bInvisible),
      m_bGrayedOut(bGrayedOut), m_bDisabled(bDisabled)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIObjectStateBehaviour");
    SetClassTagName(ClassTagName);
}
#endif

CGUIObjectStateBehaviour::~CGUIObjectStateBehaviour() = default;

bool CGUIObjectStateBehaviour::DoClick(const float&, const float&)
{
    CGUIObject* pObject = CGUIObjectLookup::InApplication(m_ObjectID);
    if (pObject == nullptr)
        return false;
    // With only Invisible true and Toggle set, a visible target is hidden by one click and shown
    // by the next. Without Toggle the same flags hide it on every click and also clear its
    // focussable, grayed-out and disabled states.
    CGUIObjectSetter::SetStates(*pObject, m_bToggle, m_bFocussable, m_bInvisible, m_bGrayedOut, m_bDisabled);
    return false;
}

void CGUIObjectStateBehaviour::ReadFromStream()
{
    const uint32_t version = ReadAndCheckClassVersion(ObjectStateBehaviourVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const ObjectHandle_t objectID = pReader->ReadObjectID("ObjectID");
    bool bToggle = m_bToggle;
    bool bFocussable = false;
    if (version >= 2)
    {
        bToggle = pReader->ReadBool("Toggle");
        bFocussable = pReader->ReadBool("Focussable");
    }
    else
    {
        // The tag of version 1 as it was written then.
        bFocussable = pReader->ReadBool("Foccusable");
    }
    const bool bInvisible = pReader->ReadBool("Invisible");
    const bool bGrayedOut = pReader->ReadBool("GrayedOut");
    const bool bDisabled = pReader->ReadBool("Disabled");
    // Taken over only once the whole block was read.
    m_ObjectID = objectID;
    m_bToggle = bToggle;
    m_bFocussable = bFocussable;
    m_bInvisible = bInvisible;
    m_bGrayedOut = bGrayedOut;
    m_bDisabled = bDisabled;
}

// The current version is written whatever version was read, so a version 1 block is saved again
// with the Toggle tag and the newer focus tag.
void CGUIObjectStateBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_OBJECT_STATE, ObjectStateBehaviourVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteObjectID(m_ObjectID, "ObjectID");
    pWriter->WriteBool(m_bToggle, "Toggle");
    pWriter->WriteBool(m_bFocussable, "Focussable");
    pWriter->WriteBool(m_bInvisible, "Invisible");
    pWriter->WriteBool(m_bGrayedOut, "GrayedOut");
    pWriter->WriteBool(m_bDisabled, "Disabled");
    WriteClassFooter(bWriteClassID);
}

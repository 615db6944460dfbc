/*
 * Changes four state flags of an object found by its ID. The flags and the toggle switch are plain
 * data from the constructor or the stream, and CGUIObjectSetter interprets them when Do runs.
 * Since the target is looked up at each run, the command may outlive the object or be created
 * before it. An ID that finds nothing makes the run a silent no-op.
 */
#include "CGUISetObjectStateCmd.h"

#include "CGUIObjectLookup.h"
#include "CGUIObject.h"
#include "CGUIObjectSetter.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"
#include "StandardCommandSupport.h"

namespace
{
constexpr Qo_UInt32 SetObjectStateCmdVersion = 2;
const char* const SetObjectStateClassName = "GUISetObjectStateCmd";
} // namespace

CGUISetObjectStateCmd::CGUISetObjectStateCmd()
    : CGUICommand(0, 0, true), m_TargetObjectID(0), m_bToggle(false), m_bFocussable(false), m_bInvisible(false),
      m_bGrayedOut(false), m_bDisabled(false)
{
    static const Qo_String& ClassTagName = MakeClassTagName(SetObjectStateClassName);
    SetClassTagName(ClassTagName);
}

CGUISetObjectStateCmd::CGUISetObjectStateCmd(const ObjectHandle_t& targetObjectID, const bool& bToggle,
                                             const bool& bFocussable, const bool& bInvisible,
                                             const bool& bGrayedOut, const bool& bDisabled)
    : CGUICommand(0, 0, true), m_TargetObjectID(targetObjectID), m_bToggle(bToggle), m_bFocussable(bFocussable),
      m_bInvisible(bInvisible), m_bGrayedOut(bGrayedOut), m_bDisabled(bDisabled)
{
    static const Qo_String& ClassTagName = MakeClassTagName(SetObjectStateClassName);
    SetClassTagName(ClassTagName);
}

CGUISetObjectStateCmd::~CGUISetObjectStateCmd() = default;

void CGUISetObjectStateCmd::ReadFromStream()
{
    // The current version is passed for both arguments, and the reads below know a single layout
    // with no branch on the version.
    ReadAndCheckClassVersion(SetObjectStateCmdVersion, SetObjectStateCmdVersion);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const ObjectHandle_t targetID = pReader->ReadObjectID("TargetObjectID");
    const bool bToggle = pReader->ReadBool("Toggle");
    const bool bFocussable = pReader->ReadBool("Focussable");
    const bool bInvisible = pReader->ReadBool("Invisible");
    const bool bGrayedOut = pReader->ReadBool("GrayedOut");
    const bool bDisabled = pReader->ReadBool("Disabled");
    // The flags read so far are still in locals here. If the base part throws, the command keeps
    // its old target and flags as one consistent set.
    CGUICommand::ReadFromStream();
    m_TargetObjectID = targetID;
    m_bToggle = bToggle;
    m_bFocussable = bFocussable;
    m_bInvisible = bInvisible;
    m_bGrayedOut = bGrayedOut;
    m_bDisabled = bDisabled;
}

void CGUISetObjectStateCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_SETOBJECTSTATE, SetObjectStateCmdVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteObjectID(m_TargetObjectID, "TargetObjectID");
    pWriter->WriteBool(m_bToggle, "Toggle");
    pWriter->WriteBool(m_bFocussable, "Focussable");
    pWriter->WriteBool(m_bInvisible, "Invisible");
    pWriter->WriteBool(m_bGrayedOut, "GrayedOut");
    pWriter->WriteBool(m_bDisabled, "Disabled");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUISetObjectStateCmd::Do()
{
    CGUIObject* pObject = CGUIObjectLookup::InApplication(m_TargetObjectID);
    if (pObject == nullptr)
        return;

    // With toggle and just the invisible flag set, a visible object becomes invisible and a second
    // run shows it again, while the other three states stay. Without toggle the same flags make it
    // invisible and clear the other three, however often it runs.
    CGUIObjectSetter::SetStates(*pObject, m_bToggle, m_bFocussable, m_bInvisible, m_bGrayedOut, m_bDisabled);
    // Comes after the state change so that the area is redrawn with the new states.
    pObject->InvalidateArea();
}

/*
 * Changes the position, size and alpha value of an object, each at once or through an animation.
 * The three parts are separate groups with their own active flag, animate flag, duration and
 * easing type, so one command can jump to a position and fade at the same time. The stream code
 * shares helpers between the groups, and the read and write helpers must keep the same field
 * order. Do looks the target up by ID, applies the active groups and returns without waiting for
 * the animations it started.
 */
#include "CGUISetObjectVisualsCmd.h"

#include "CGUIObjectLookup.h"
#include "CGUIAnimationAttribute.h"
#include "CGUIAnimationMove.h"
#include "CGUIAnimationSize.h"
#include "CGUIObject.h"
#include "CGUIObjectSetter.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"
#include "StandardCommandSupport.h"

namespace
{
constexpr Qo_UInt32 SetObjectVisualsCmdVersion = 1;
// Given to the move and size animations; the attribute animation is created without a step time.
constexpr unsigned AnimationStepTime = 25;
// The attribute code of the alpha value for attribute animations.
constexpr int AlphaAttribute = 4;
const char* const SetObjectVisualsClassName = "GUISetObjectVisualsCmd";

// Reads a group's fields from "Animate" on.
void ReadTail(CGUIStreamReader* pReader, CGUISetObjectVisualsCmd::VisualGroup_t& group)
{
    group.bAnimate = pReader->ReadBool("Animate");
    group.uiDuration = pReader->ReadUInt("Duration");
    group.iEasingType = pReader->ReadInt("EasingType");
}

void WriteTail(CGUIStreamWriter* pWriter, const CGUISetObjectVisualsCmd::VisualGroup_t& group)
{
    pWriter->WriteBool(group.bAnimate, "Animate");
    pWriter->WriteUInt(group.uiDuration, "Duration");
    pWriter->WriteInt(group.iEasingType, "EasingType");
}

// A position or size group: its tag, "Active", the two targets, the rest
// from "Animate" on and the closing tag.
void ReadTwoTargetGroup(CGUIStreamReader* pReader, const char* pTag, const char* pEndTag, const char* pTarget1,
                        const char* pTarget2, CGUISetObjectVisualsCmd::VisualGroup_t& group)
{
    pReader->DeleteCommentTag(pTag);
    group.bActive = pReader->ReadBool("Active");
    group.fTarget1 = pReader->ReadFloat(pTarget1);
    group.fTarget2 = pReader->ReadFloat(pTarget2);
    ReadTail(pReader, group);
    pReader->DeleteCommentTag(pEndTag);
}

void WriteTwoTargetGroup(CGUIStreamWriter* pWriter, const char* pTag, const char* pEndTag, const char* pTarget1,
                         const char* pTarget2, const CGUISetObjectVisualsCmd::VisualGroup_t& group)
{
    pWriter->WriteCommentTag(pTag);
    pWriter->WriteBool(group.bActive, "Active");
    pWriter->WriteFloat(group.fTarget1, pTarget1);
    pWriter->WriteFloat(group.fTarget2, pTarget2);
    WriteTail(pWriter, group);
    pWriter->WriteCommentTag(pEndTag);
}

// An animation that the handler deletes when it has finished, started now.
void StartOnce(CGUIAnimation* pAnimation)
{
    pAnimation->SetDeleteAfterFinish(true);
    pAnimation->StartAnimation();
}
} // namespace

CGUISetObjectVisualsCmd::CGUISetObjectVisualsCmd()
    : CGUICommand(0, 0, true), m_TargetObjectID(0), m_ubTargetAlpha(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName(SetObjectVisualsClassName);
    SetClassTagName(ClassTagName);
}

// The initialisers fill each group in the order active, two targets, animate, duration, easing
// type. The alpha group leaves both float targets at 0 because its target is a byte, kept in
// m_ubTargetAlpha.
CGUISetObjectVisualsCmd::CGUISetObjectVisualsCmd(
    const ObjectHandle_t& targetObjectID, const bool& bPositionActive, const float& fTargetX, const float& fTargetY,
    const bool& bPositionAnimate, const Qo_UInt32& uiPositionDuration, const int& iPositionEasingType,
    const bool& bSizeActive, const float& fTargetWidth, const float& fTargetHeight, const bool& bSizeAnimate,
    const Qo_UInt32& uiSizeDuration, const int& iSizeEasingType, const bool& bAlphaActive,
    const Qo_UByte& ubTargetAlpha, const bool& bAlphaAnimate, const Qo_UInt32& uiAlphaDuration,
    const int& iAlphaEasingType)
    : CGUICommand(0, 0, true), m_TargetObjectID(targetObjectID),
      m_Position{bPositionActive, fTargetX, fTargetY, bPositionAnimate, uiPositionDuration, iPositionEasingType},
      m_Size{bSizeActive, fTargetWidth, fTargetHeight, bSizeAnimate, uiSizeDuration, iSizeEasingType},
      m_Alpha{bAlphaActive, 0.0f, 0.0f, bAlphaAnimate, uiAlphaDuration, iAlphaEasingType},
      m_ubTargetAlpha(ubTargetAlpha)
{
    static const Qo_String& ClassTagName = MakeClassTagName(SetObjectVisualsClassName);
    SetClassTagName(ClassTagName);
}

CGUISetObjectVisualsCmd::~CGUISetObjectVisualsCmd() = default;

void CGUISetObjectVisualsCmd::ReadFromStream()
{
    ReadAndCheckClassVersion(SetObjectVisualsCmdVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const ObjectHandle_t targetID = pReader->ReadObjectID("TargetObjectID");
    // Everything is read into local groups first, so an exception in a later group or in the base
    // part cannot leave a new position combined with an old size.
    VisualGroup_t position;
    VisualGroup_t size;
    VisualGroup_t alpha;

    ReadTwoTargetGroup(pReader, "Position", "/Position", "TargetX", "TargetY", position);
    ReadTwoTargetGroup(pReader, "Size", "/Size", "TargetWidth", "TargetHeight", size);

    // Alpha cannot use the two-target helper: it has a single byte target between "Active" and the
    // tail.
    pReader->DeleteCommentTag("Alpha");
    alpha.bActive = pReader->ReadBool("Active");
    const Qo_UByte ubTargetAlpha = pReader->ReadUByte("TargetAlpha");
    ReadTail(pReader, alpha);
    pReader->DeleteCommentTag("/Alpha");

    CGUICommand::ReadFromStream();
    m_TargetObjectID = targetID;
    m_Position = position;
    m_Size = size;
    m_Alpha = alpha;
    m_ubTargetAlpha = ubTargetAlpha;
}

void CGUISetObjectVisualsCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_SETOBJECTVISUALS, SetObjectVisualsCmdVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteObjectID(m_TargetObjectID, "TargetObjectID");

    WriteTwoTargetGroup(pWriter, "Position", "/Position", "TargetX", "TargetY", m_Position);
    WriteTwoTargetGroup(pWriter, "Size", "/Size", "TargetWidth", "TargetHeight", m_Size);

    // Mirrors the alpha part of ReadFromStream; the unused float targets of the group are not
    // written.
    pWriter->WriteCommentTag("Alpha");
    pWriter->WriteBool(m_Alpha.bActive, "Active");
    pWriter->WriteUByte(m_ubTargetAlpha, "TargetAlpha");
    WriteTail(pWriter, m_Alpha);
    pWriter->WriteCommentTag("/Alpha");

    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

// Inactive groups leave their part of the object untouched, whatever targets they hold. The
// finished flag stays as the constructor set it, so additional commands can run while the
// animations are still under way.
void CGUISetObjectVisualsCmd::Do()
{
    CGUIObject* pObject = CGUIObjectLookup::InApplication(m_TargetObjectID);
    if (pObject == nullptr)
        return;

    if (m_Position.bActive)
    {
        if (m_Position.bAnimate)
        {
            // The animation starts from where the object is now, so a repeated run continues from
            // the current position. One easing type serves for both easing arguments.
            StartOnce(new CGUIAnimationMove(pObject, m_Position.iEasingType, m_Position.iEasingType,
                                            pObject->GetXPos(), pObject->GetYPos(), m_Position.fTarget1,
                                            m_Position.fTarget2, m_Position.uiDuration, false, AnimationStepTime));
        }
        else
        {
            CGUIObjectSetter::MoveTo(*pObject, m_Position.fTarget1, m_Position.fTarget2);
        }
    }
    if (m_Size.bActive)
    {
        if (m_Size.bAnimate)
        {
            // The last arguments are ordered differently from the move animation: there the
            // duration comes before the false, here after it. Mixing them up would still compile,
            // since bool and integers convert to each other; a duration of 500 would turn into
            // true and false into a duration of 0.
            StartOnce(new CGUIAnimationSize(pObject, m_Size.iEasingType, m_Size.iEasingType, pObject->GetWidth(),
                                            pObject->GetHeight(), m_Size.fTarget1, m_Size.fTarget2, false,
                                            m_Size.uiDuration, AnimationStepTime));
        }
        else
        {
            CGUIObjectSetter::ResizeTo(*pObject, m_Size.fTarget1, m_Size.fTarget2);
        }
    }
    if (m_Alpha.bActive)
    {
        if (m_Alpha.bAnimate)
        {
            // The animation works on floats, so both byte values are converted: a target of 128
            // becomes 128.0, with no scaling to a range of 0 to 1.
            StartOnce(new CGUIAnimationAttribute(pObject, m_Alpha.uiDuration, AlphaAttribute, m_Alpha.iEasingType,
                                                 static_cast<float>(pObject->GetAlpha()),
                                                 static_cast<float>(m_ubTargetAlpha)));
        }
        else
        {
            // Without animation the byte target is passed on as it is, and duration and easing
            // type are ignored.
            CGUIObjectSetter::FadeTo(*pObject, m_ubTargetAlpha);
        }
    }
}

/*
 * Moves, resizes and fades another object on a click, each part only if its own active flag is
 * set. The target is held as an ID and resolved per click, and the changes go through
 * CGUIObjectSetter, which also invalidates the object after each one. The stream methods keep the
 * three parts as bracketed groups whose order must match between reading and writing.
 */
#include "CGUIObjectVisualsBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUIObject.h"
#include "CGUIObjectLookup.h"
#include "CGUIObjectSetter.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr uint32_t ObjectVisualsBehaviourVersion = 1;
} // namespace

// All parts start inactive, so the zero values here are never applied as a position, size or alpha
// unless a stream activates them.
CGUIObjectVisualsBehaviour::CGUIObjectVisualsBehaviour()
    : m_TargetObjectID(0), m_bPositionActive(false), m_fTargetX(0), m_fTargetY(0), m_bSizeActive(false),
      m_fTargetWidth(0), m_fTargetHeight(0), m_bAlphaActive(false), m_ubTargetAlpha(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIObjectVisualsBehaviour");
    SetClassTagName(ClassTagName);
}

CGUIObjectVisualsBehaviour::~CGUIObjectVisualsBehaviour() = default;

bool CGUIObjectVisualsBehaviour::DoClick(const float&, const float&)
{
    // ID 0 means no target and skips the search of the object tree.
    CGUIObject* pTarget = m_TargetObjectID != 0 ? CGUIObjectLookup::InApplication(m_TargetObjectID) : nullptr;
    if (pTarget == nullptr)
        return false;
    // The parts are independent: with only the size active at 200 by 50, the target is resized but
    // keeps its position and alpha.
    if (m_bPositionActive)
    {
        CGUIObjectSetter::MoveTo(*pTarget, m_fTargetX, m_fTargetY);
    }
    if (m_bSizeActive)
    {
        CGUIObjectSetter::ResizeTo(*pTarget, m_fTargetWidth, m_fTargetHeight);
    }
    // The flag, not the value, decides: an active alpha of 0 is applied like any other, while an
    // inactive one leaves the target's alpha alone.
    if (m_bAlphaActive)
    {
        CGUIObjectSetter::FadeTo(*pTarget, m_ubTargetAlpha);
    }
    return false;
}

void CGUIObjectVisualsBehaviour::ReadFromStream()
{
    ReadAndCheckClassVersion(ObjectVisualsBehaviourVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const ObjectHandle_t target = pReader->ReadObjectID("TargetObjectID");
    // The tag Active occurs once in each group, so only the reading order tells which part a flag
    // belongs to. The values are read even when their part is inactive, because the writer always
    // puts them there.
    pReader->DeleteCommentTag("Position");
    const bool bPositionActive = pReader->ReadBool("Active");
    const float fX = pReader->ReadFloat("TargetX");
    const float fY = pReader->ReadFloat("TargetY");
    pReader->DeleteCommentTag("/Position");
    pReader->DeleteCommentTag("Size");
    const bool bSizeActive = pReader->ReadBool("Active");
    const float fWidth = pReader->ReadFloat("TargetWidth");
    const float fHeight = pReader->ReadFloat("TargetHeight");
    pReader->DeleteCommentTag("/Size");
    pReader->DeleteCommentTag("Alpha");
    const bool bAlphaActive = pReader->ReadBool("Active");
    const Qo_UByte ubAlpha = pReader->ReadUByte("TargetAlpha");
    pReader->DeleteCommentTag("/Alpha");
    // Taken over only once the whole block was read.
    m_TargetObjectID = target;
    m_bPositionActive = bPositionActive;
    m_fTargetX = fX;
    m_fTargetY = fY;
    m_bSizeActive = bSizeActive;
    m_fTargetWidth = fWidth;
    m_fTargetHeight = fHeight;
    m_bAlphaActive = bAlphaActive;
    m_ubTargetAlpha = ubAlpha;
}

// Inactive parts are written in full too, which keeps the layout fixed for the reader and
// preserves their values for a later activation.
void CGUIObjectVisualsBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_OBJECT_VISUALS, ObjectVisualsBehaviourVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteObjectID(m_TargetObjectID, "TargetObjectID");
    pWriter->WriteCommentTag("Position");
    pWriter->WriteBool(m_bPositionActive, "Active");
    pWriter->WriteFloat(m_fTargetX, "TargetX");
    pWriter->WriteFloat(m_fTargetY, "TargetY");
    pWriter->WriteCommentTag("/Position");
    pWriter->WriteCommentTag("Size");
    pWriter->WriteBool(m_bSizeActive, "Active");
    pWriter->WriteFloat(m_fTargetWidth, "TargetWidth");
    pWriter->WriteFloat(m_fTargetHeight, "TargetHeight");
    pWriter->WriteCommentTag("/Size");
    pWriter->WriteCommentTag("Alpha");
    pWriter->WriteBool(m_bAlphaActive, "Active");
    pWriter->WriteUByte(m_ubTargetAlpha, "TargetAlpha");
    pWriter->WriteCommentTag("/Alpha");
    WriteClassFooter(bWriteClassID);
}

/*
 * Moves an object between its own position and a point just beyond an edge of its parent.
 * PrepareAnimation works out that path from the object's current geometry, and Animate eases along
 * it, forwards when moving out and backwards when moving in. Start always means the object's own
 * position and target the point beyond the edge, whatever the direction of travel. Only easing
 * types, direction and the move-out flag are streamed, because the path depends on the object.
 */
#include "CGUIAnimationMoveInOut.h"

#include "AnimationClassID.h"
#include "CGUICompositeObject.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
// Version 3 puts each easing type in a block of its own, version 2 has one tag per axis.
constexpr unsigned MoveInOutVersion = 3;
constexpr unsigned OldestMoveInOutVersion = 2;
} // namespace

CGUIAnimationMoveInOut::CGUIAnimationMoveInOut()
    : m_iDirection(MOVE_BOTTOM), m_fStartX(0.0f), m_fStartY(0.0f), m_fTargetX(0.0f), m_fTargetY(0.0f),
      m_iEasingTypeX(0), m_iEasingTypeY(0), m_bMoveOut(false)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimationMoveInOut");
    SetClassTagName(ClassTagName);
    RebuildEntries();
}

CGUIAnimationMoveInOut::~CGUIAnimationMoveInOut() = default;

void CGUIAnimationMoveInOut::SetEasingTypes(const int& iEasingTypeX, const int& iEasingTypeY)
{
    m_iEasingTypeX = iEasingTypeX;
    m_iEasingTypeY = iEasingTypeY;
    // The entries are copies of the fields, so they have to be rebuilt for the new easing types to
    // show up in them.
    RebuildEntries();
}

void CGUIAnimationMoveInOut::RebuildEntries()
{
    ClearAnimatedAttributes();
    // The entries run from start to target even when the object moves in; the reversal happens
    // only in EaseAxis.
    AddAnimatedAttribute(CGUIAnimatedAttribute(0, m_iEasingTypeX, m_fStartX, m_fTargetX));
    AddAnimatedAttribute(CGUIAnimatedAttribute(1, m_iEasingTypeY, m_fStartY, m_fTargetY));
}

float CGUIAnimationMoveInOut::EaseAxis(const int& iEasingType, const float& fStart, const float& fTarget,
                                       const unsigned& uiElapsed) const
{
    // Out: from the position to the edge; in: the way back.
    const float fFrom = m_bMoveOut ? fStart : fTarget;
    // With MOVE_BOTTOM, an object at y 50 and a parent 300 high, moving out runs from 50 to 300
    // and moving in from 300 to 50.
    const float fTo = m_bMoveOut ? fTarget : fStart;
    // The temporary entry serves only to calculate a value. Its attribute number is 0 for both
    // axes, since the caller picks the setter.
    return EaseEntry(CGUIAnimatedAttribute(0, iEasingType, fFrom, fTo), uiElapsed);
}

void CGUIAnimationMoveInOut::Animate(const unsigned& uiElapsed)
{
    if (m_pAnimatedObject == nullptr)
        return;
    m_pAnimatedObject->InvalidateArea();
    // An axis with easing type 0 is not touched. For a visible slide the easing type must
    // therefore be set on the axis of the direction: y for top and bottom, x for left and right.
    if (m_iEasingTypeX != 0)
        m_pAnimatedObject->SetXPos(EaseAxis(m_iEasingTypeX, m_fStartX, m_fTargetX, uiElapsed));
    if (m_iEasingTypeY != 0)
        m_pAnimatedObject->SetYPos(EaseAxis(m_iEasingTypeY, m_fStartY, m_fTargetY, uiElapsed));
    m_pAnimatedObject->InvalidateArea();
}

void CGUIAnimationMoveInOut::PrepareAnimation()
{
    CGUIObject* pObject = m_pAnimatedObject;
    if (pObject == nullptr)
        return;
    // Start and target begin equal, so the axis the direction does not use keeps its position even
    // if it has an easing type.
    m_fStartX = m_fTargetX = pObject->GetXPos();
    m_fStartY = m_fTargetY = pObject->GetYPos();
    const CGUICompositeObject* pParent = pObject->GetParent();
    switch (m_iDirection)
    {
    case MOVE_TOP:
        // An object 80 high gets the target -80, which puts its lower edge on the parent's upper
        // edge.
        m_fTargetY = -pObject->GetHeight();
        break;
    case MOVE_BOTTOM:
        // Without a parent there is no size to move to; the target stays equal to the start and
        // the object does not move.
        if (pParent != nullptr)
            m_fTargetY = pParent->GetHeight();
        break;
    case MOVE_LEFT:
        m_fTargetX = -pObject->GetWidth();
        break;
    case MOVE_RIGHT:
        if (pParent != nullptr)
            m_fTargetX = pParent->GetWidth();
        break;
    // The direction can come unchecked from a stream or the setter; an unknown value gives a path
    // of zero length.
    default:
        break;
    }
    // An earlier move out may have left the object hidden, and it would then slide unseen.
    pObject->SetInvisible(false);
}

void CGUIAnimationMoveInOut::NotifyObservers(const AnimationStatus_t& status)
{
    // Every status except the start hides an object that moves out. This is done before the base
    // class passes the status on, so observers find the object already hidden.
    if (status != ANIMATION_STARTED && m_bMoveOut && m_pAnimatedObject != nullptr)
        m_pAnimatedObject->SetInvisible(true);
    CGUIAnimation::NotifyObservers(status);
}

void CGUIAnimationMoveInOut::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadKindHeader(MoveInOutVersion, OldestMoveInOutVersion);
    int iEasingX = 0;
    int iEasingY = 0;
    if (uiVersion >= 3)
    {
        pReader->DeleteCommentTag("EasingX");
        iEasingX = pReader->ReadInt("EasingType");
        pReader->DeleteCommentTag("/EasingX");
        pReader->DeleteCommentTag("EasingY");
        iEasingY = pReader->ReadInt("EasingType");
        pReader->DeleteCommentTag("/EasingY");
    }
    else
    {
        iEasingX = pReader->ReadInt("EasingTypeX");
        iEasingY = pReader->ReadInt("EasingTypeY");
    }
    const int iDirection = pReader->ReadInt("Direction");
    const bool bMoveOut = pReader->ReadBool("MoveOutOfScreen");
    ReadKindFooter();
    // The fields are assigned only after the footer has been read, so an exception before that
    // leaves the old settings complete.
    m_iEasingTypeX = iEasingX;
    m_iEasingTypeY = iEasingY;
    m_iDirection = iDirection;
    m_bMoveOut = bMoveOut;
    // Needs the direction just assigned and must run before RebuildEntries, which copies the path
    // into the entries. Without an object it returns early and the path keeps its previous values.
    PrepareAnimation();
    RebuildEntries();
}

void CGUIAnimationMoveInOut::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteKindHeader(bWriteClassID, ANIMATION_MOVE_IN_OUT, MoveInOutVersion);
    // Both blocks use the same inner tag, so x must be written before y, as the version 3 branch
    // of ReadFromStream expects.
    pWriter->WriteCommentTag("EasingX");
    pWriter->WriteInt(m_iEasingTypeX, "EasingType");
    pWriter->WriteCommentTag("/EasingX");
    pWriter->WriteCommentTag("EasingY");
    pWriter->WriteInt(m_iEasingTypeY, "EasingType");
    pWriter->WriteCommentTag("/EasingY");
    pWriter->WriteInt(m_iDirection, "Direction");
    pWriter->WriteBool(m_bMoveOut, "MoveOutOfScreen");
    WriteKindFooter(bWriteClassID);
}

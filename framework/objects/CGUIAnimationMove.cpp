/*
 * Animates an object's position through two attribute entries, x at index 0 and y at index 1, that
 * hold easing type, start and target. Preparing puts the eased axes on their start values, and
 * each step then applies the entries for the elapsed time. Streaming replaces both entries on
 * reading and always writes the newest layout, so the index order must stay the same everywhere.
 */
#include "CGUIAnimationMove.h"

#include "AnimationClassID.h"
#include "CGUIObject.h"

namespace
{
// Version 3 groups the values per axis, version 2 has separate tags for each axis; ReadFromStream
// handles both.
constexpr unsigned MoveVersion = 3;
constexpr unsigned OldestMoveVersion = 2;
// These numbers name the attribute an entry drives and also match its position in the entry list,
// as x is always added first.
constexpr int EntryX = 0;
constexpr int EntryY = 1;
} // namespace

const Qo_String& CGUIAnimationMove::SharedClassTagName()
{
    // Built on the first call and shared by both constructors afterwards.
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimationMove");
    return ClassTagName;
}

CGUIAnimationMove::CGUIAnimationMove()
{
    SetClassTagName(SharedClassTagName());
    AddAnimatedAttribute(CGUIAnimatedAttribute(EntryX, 0, 0.0f, 0.0f));
    AddAnimatedAttribute(CGUIAnimatedAttribute(EntryY, 0, 0.0f, 0.0f));
}

CGUIAnimationMove::CGUIAnimationMove(CGUIObject* pObject, const int& iEasingTypeX, const int& iEasingTypeY,
                                     const float& fStartX, const float& fStartY, const float& fTargetX,
                                     const float& fTargetY, const unsigned& uiDuration,
                                     const bool& bStartAtCurrentPosition, const unsigned& uiStepTime)
    : CGUIAnimation(pObject, uiDuration, uiStepTime, false)
{
    SetClassTagName(SharedClassTagName());
    // The null check protects the position calls below; without an object the given start values
    // are used. With the object at x 40, fStartX 10 and fTargetX 100, the entry runs from 40 to
    // 100. The position is taken here, once, so moving the object later does not change the start.
    const bool bFromObject = bStartAtCurrentPosition && pObject != nullptr;
    AddAnimatedAttribute(
        CGUIAnimatedAttribute(EntryX, iEasingTypeX, bFromObject ? pObject->GetXPos() : fStartX, fTargetX));
    AddAnimatedAttribute(
        CGUIAnimatedAttribute(EntryY, iEasingTypeY, bFromObject ? pObject->GetYPos() : fStartY, fTargetY));
}

CGUIAnimationMove::~CGUIAnimationMove() = default;

void CGUIAnimationMove::Animate(const unsigned& uiElapsed)
{
    if (m_pAnimatedObject == nullptr)
        return;
    // Invalidated before and after the move, so that both the area the object leaves and the one
    // it enters are redrawn.
    m_pAnimatedObject->InvalidateArea();
    ApplyEasedEntries(uiElapsed);
    m_pAnimatedObject->InvalidateArea();
}

void CGUIAnimationMove::PrepareAnimation()
{
    if (m_pAnimatedObject == nullptr)
        return;
    for (unsigned i = 0; i < 2; ++i)
    {
        const CGUIAnimatedAttribute& entry = GetAnimatedAttribute(i);
        // Easing type 0 means the axis is not animated, so its start value must not be applied;
        // the object would otherwise jump there.
        if (entry.GetEasingType() != 0)
            ApplyToObject(m_pAnimatedObject, entry.GetTargetAttribute(), entry.GetStartValue());
    }
    m_pAnimatedObject->InvalidateArea();
}

void CGUIAnimationMove::ReadFromStream()
{
    const unsigned uiVersion = ReadKindHeader(MoveVersion, OldestMoveVersion);
    // Both entries are read into locals first, so an exception while reading them leaves the
    // existing entries in place.
    CGUIAnimatedAttribute x;
    CGUIAnimatedAttribute y;
    if (uiVersion >= 3)
    {
        x = ReadEntryGroup(EntryX, "XPosition", "/XPosition", "StartPos", "TargetPos");
        y = ReadEntryGroup(EntryY, "YPosition", "/YPosition", "StartPos", "TargetPos");
    }
    else
    {
        static const char* const s_Tags[2][3] = {{"EasingTypeX", "StartXPos", "TargetXPos"},
                                                 {"EasingTypeY", "StartYPos", "TargetYPos"}};
        ReadTaggedEntryPair(EntryX, EntryY, s_Tags, true, x, y);
    }
    // The constructor has already added two entries. Without clearing, the loaded ones would land
    // at indexes 2 and 3, while preparing and writing use 0 and 1.
    ClearAnimatedAttributes();
    AddAnimatedAttribute(x);
    AddAnimatedAttribute(y);
    ReadKindFooter();
}

void CGUIAnimationMove::WriteToStream(const bool& bWriteClassID)
{
    WriteKindHeader(bWriteClassID, ANIMATION_MOVE, MoveVersion);
    // The tags and their order must match the version 3 branch of ReadFromStream.
    WriteEntryGroup(GetAnimatedAttribute(0), "XPosition", "/XPosition", "StartPos", "TargetPos");
    WriteEntryGroup(GetAnimatedAttribute(1), "YPosition", "/YPosition", "StartPos", "TargetPos");
    WriteKindFooter(bWriteClassID);
}

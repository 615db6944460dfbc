#include "CGUIAnimationMove.h"

#include "AnimationClassID.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr unsigned MoveVersion = 3;
constexpr unsigned OldestMoveVersion = 2;
constexpr int EntryX = 0;
constexpr int EntryY = 1;
} // namespace

CGUIAnimationMove::CGUIAnimationMove()
{
    SetTagName("GUIAnimationMove");
    AddAnimatedAttribute(CGUIAnimatedAttribute(EntryX, 0, 0.0f, 0.0f));
    AddAnimatedAttribute(CGUIAnimatedAttribute(EntryY, 0, 0.0f, 0.0f));
}

CGUIAnimationMove::CGUIAnimationMove(CGUIObject* pObject, const int& iEasingTypeX, const int& iEasingTypeY,
                                     const float& fStartX, const float& fStartY, const float& fTargetX,
                                     const float& fTargetY, const unsigned& uiDuration,
                                     const bool& bStartAtCurrentPosition, const unsigned& uiStepTime)
    : CGUIAnimation(pObject, uiDuration, uiStepTime, false)
{
    SetTagName("GUIAnimationMove");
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
        if (entry.GetEasingType() != 0)
            ApplyToObject(m_pAnimatedObject, entry.GetTargetAttribute(), entry.GetStartValue());
    }
    m_pAnimatedObject->InvalidateArea();
}

void CGUIAnimationMove::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadKindHeader(MoveVersion, OldestMoveVersion);
    CGUIAnimatedAttribute x;
    CGUIAnimatedAttribute y;
    if (uiVersion >= 3)
    {
        pReader->DeleteCommentTag("XPosition");
        x = ReadEntryValues(EntryX, "StartPos", "TargetPos");
        pReader->DeleteCommentTag("/XPosition");
        pReader->DeleteCommentTag("YPosition");
        y = ReadEntryValues(EntryY, "StartPos", "TargetPos");
        pReader->DeleteCommentTag("/YPosition");
    }
    else
    {
        const int iEasingX = pReader->ReadInt("EasingTypeX");
        const int iEasingY = pReader->ReadInt("EasingTypeY");
        const float fStartX = pReader->ReadFloat("StartXPos");
        const float fStartY = pReader->ReadFloat("StartYPos");
        const float fTargetX = pReader->ReadFloat("TargetXPos");
        const float fTargetY = pReader->ReadFloat("TargetYPos");
        x = CGUIAnimatedAttribute(EntryX, iEasingX, fStartX, fTargetX);
        y = CGUIAnimatedAttribute(EntryY, iEasingY, fStartY, fTargetY);
    }
    ClearAnimatedAttributes();
    AddAnimatedAttribute(x);
    AddAnimatedAttribute(y);
    ReadKindFooter();
}

void CGUIAnimationMove::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteKindHeader(bWriteClassID, ANIMATION_MOVE, MoveVersion);
    pWriter->WriteCommentTag("XPosition");
    WriteEntryValues(GetAnimatedAttribute(0), "StartPos", "TargetPos");
    pWriter->WriteCommentTag("/XPosition");
    pWriter->WriteCommentTag("YPosition");
    WriteEntryValues(GetAnimatedAttribute(1), "StartPos", "TargetPos");
    pWriter->WriteCommentTag("/YPosition");
    WriteKindFooter(bWriteClassID);
}

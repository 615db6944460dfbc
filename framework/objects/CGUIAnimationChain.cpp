#include "CGUIAnimationChain.h"

#include "CGUIAnimation.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "Qo_TSafeIterator.h"

namespace
{
constexpr unsigned ChainVersion = 2;

bool IsEarlier(const CGUIAnimationChain::AnimationInfo_t& left, const CGUIAnimationChain::AnimationInfo_t& right)
{
    return left.uiOffset < right.uiOffset;
}
} // namespace

CGUIAnimationChain::CGUIAnimationChain() : m_iChainType(CHAINED_ANIMATION), m_bCyclic(false), m_iChainID(0)
{
    SetTagName("GUIAnimationChain");
    CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->AddAnimationChain(this);
}

#ifndef VELTRA_PLAYER_BUILD
CGUIAnimationChain::CGUIAnimationChain(const int& iChainType, const bool& bCyclic)
    : m_iChainType(iChainType), m_bCyclic(bCyclic), m_iChainID(0)
{
    SetTagName("GUIAnimationChain");
    CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->AddAnimationChain(this);
}
#endif

CGUIAnimationChain::~CGUIAnimationChain()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIAnimationHandler* pHandler = pRegistry->HasAnimationHandler() ? pRegistry->GetAnimationHandler() : nullptr;
    // Each deletion reaches this chain as "deleted", which removes the entry
    // under the walk.
    Qo_TSafeIterator<AnimationInfo_t> it;
    for (it.IterateFromBegin(m_Entries); it.IsValid(); it.Next())
    {
        CGUIAnimation* pAnimation = it.GetElement().pAnimation;
        if (pHandler == nullptr || !pHandler->DeleteAnimation(pAnimation))
            delete pAnimation;
    }
    if (pHandler != nullptr)
        pHandler->RemoveAnimationChain(this);
}

void CGUIAnimationChain::RemoveEntriesOf(Qo_TListDoubleLinked<AnimationInfo_t>& list,
                                         const CGUIAnimation* pAnimation)
{
    Qo_TSafeIterator<AnimationInfo_t> it;
    for (it.IterateFromBegin(list); it.IsValid(); it.Next())
    {
        if (it.GetElement().pAnimation == pAnimation)
            list.RemoveAt(it);
    }
}

void CGUIAnimationChain::OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation)
{
    if (status == ANIMATION_DELETED)
        RemoveEntriesOf(m_Entries, pAnimation);
}

void CGUIAnimationChain::AddAnimation(CGUIAnimation* pAnimation, const unsigned& uiOffset)
{
    if (pAnimation == nullptr)
        return;
    m_Entries.AddAtEnd(AnimationInfo_t{pAnimation, uiOffset});
    // The stable sort keeps equal offsets in the order of adding.
    if (m_iChainType == TIMELINE_ANIMATION)
        m_Entries.Sort(false, &IsEarlier);
    pAnimation->AddObserver(this);
}

void CGUIAnimationChain::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("AnimationChain");
    const uint32_t uiVersion = static_cast<uint32_t>(pReader->ReadInt("ClassVersion"));
    if (uiVersion > ChainVersion)
    {
        LogStreamError(Qo_String("CGUIAnimationChain::ReadFromStream: Incompatible class version! Current version is ") +
                       Qo_String(ChainVersion) + ", read version is " + Qo_String(uiVersion) + ".\n");
        throw CGUIStreamingException(Qo_String(""), static_cast<int>(pReader->GetLineNumber()), Qo_String(""),
                                     Qo_String(""));
    }
    m_iChainType = pReader->ReadInt("ChainType");
    m_iChainID = pReader->ReadAnimationChainID("AnimationChainID");
    if (m_iChainType != TIMELINE_ANIMATION && m_iChainType != CHAINED_ANIMATION)
    {
        LogStreamError(
            "CGUIAnimationChain::ReadFromStream: Read invalid chain type. Using CHAINED_ANIMATION as default");
        m_iChainType = CHAINED_ANIMATION;
    }
    if (uiVersion > 1)
        m_bCyclic = pReader->ReadBool("CyclicAnimation");

    m_Entries.RemoveAll();
    const int32_t iCount = pReader->ReadInt("NofAnimations");
    CGUIAnimationHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
    for (int32_t i = 0; i < iCount; ++i)
    {
        pReader->DeleteCommentTag("Animation");
        const int32_t iAnimationID = pReader->ReadInt("AnimationID");
        const int32_t iOffset = pReader->ReadInt("AnimationOffset");
        pReader->DeleteCommentTag("/Animation");
        // The animations come before the chains in the file; an ID without
        // an animation is left out.
        AddAnimation(pHandler->GetAnimation(iAnimationID), static_cast<unsigned>(iOffset));
    }
    pReader->DeleteCommentTag("/AnimationChain");
}

void CGUIAnimationChain::WriteToStream(const bool&)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("AnimationChain");
    pWriter->WriteInt(static_cast<int32_t>(ChainVersion), "ClassVersion");
    pWriter->WriteInt(m_iChainType, "ChainType");
    pWriter->WriteAnimationChainID(m_iChainID, "AnimationChainID");
    pWriter->WriteBool(m_bCyclic, "CyclicAnimation");
    pWriter->WriteInt(static_cast<int32_t>(m_Entries.GetCount()), "NofAnimations");
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        pWriter->WriteCommentTag("Animation");
        pWriter->WriteInt(pNode->m_Element.pAnimation->GetAnimationID(), "AnimationID");
        pWriter->WriteInt(static_cast<int32_t>(pNode->m_Element.uiOffset), "AnimationOffset");
        pWriter->WriteCommentTag("/Animation");
    }
    pWriter->WriteCommentTag("/AnimationChain");
}

/*
 * Runs a set of animations either one after another or along a common time line, using a timer
 * callback for each pause. In a chained run, the end of one animation, reported through
 * OnAnimationStatusChanged, starts or schedules the entry at m_Position. On a time line the timer
 * alone drives progress: RunTimelineStep starts the due group, and ScheduleNextGroup collects the
 * next one and waits for it. Whether the chain is waiting is read from the timer itself, so every
 * pause has to go through Wait. Streams hold animation IDs, which are resolved through the
 * animation handler.
 */
#include "CGUIAnimationChain.h"

#include <algorithm>

#include "CGUIAnimation.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "CGUITimer.h"
#include "CGUITrace.h"

namespace
{
// Version 2 added the cyclic flag; older blocks are still read.
constexpr unsigned ChainVersion = 2;

// Strictly less, so entries with equal offsets count as equal and the sort can leave them in their
// order.
bool IsEarlier(const CGUIAnimationChain::AnimationInfo_t& left, const CGUIAnimationChain::AnimationInfo_t& right)
{
    return left.uiOffset < right.uiOffset;
}

} // namespace

// m_Position is bound to m_Entries, so the list has to be declared before it in the class.
// Registration with the handler comes last, when all fields are set.
CGUIAnimationChain::CGUIAnimationChain()
    : m_Position(m_Entries), m_iChainType(CHAINED_ANIMATION), m_uiStartTime(0), m_uiWaitStart(0), m_uiWaitLength(0),
      m_uiCurrentOffset(0), m_bCyclic(false), m_iChainID(0), m_bEndPending(false), m_bDestroying(false)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimationChain");
    SetClassTagName(ClassTagName);
    CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->AddAnimationChain(this);
}

#ifndef VELTRA_PLAYER_BUILD
CGUIAnimationChain::CGUIAnimationChain(const int& iChainType, const bool& bCyclic) : CGUIAnimationChain()
{
    m_iChainType = iChainType;
    m_bCyclic = bCyclic;
}
#endif

CGUIAnimationChain::~CGUIAnimationChain()
{
    // Set before any deletion, so that the status calls that follow only remove entries and start
    // no successor.
    m_bDestroying = true;
    if (IsWaiting())
        Timer()->RemoveCallback(this);
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIAnimationHandler* pHandler = pRegistry->HasAnimationHandler() ? pRegistry->GetAnimationHandler() : nullptr;
    // Each deletion reaches this chain as "deleted", which removes the entry
    // under the walk.
    Qo_TSafeIterator<AnimationInfo_t> it;
    for (it.IterateFromBegin(m_Entries); it.IsValid(); it.Next())
    {
        CGUIAnimation* pAnimation = it.GetElement().pAnimation;
        // The handler gets the first chance to delete the animation; the chain deletes it itself
        // only when there is no handler or the handler declines.
        if (pHandler == nullptr || !pHandler->DeleteAnimation(pAnimation))
            delete pAnimation;
    }
    if (pHandler != nullptr)
        pHandler->RemoveAnimationChain(this);
}

// The constructor that takes a type accepts any int, whereas ReadStreamBlock replaces an invalid
// type.
void CGUIAnimationChain::LogInvalidMode()
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", "invalid AnimationChain mode!\n", "", "");
}

bool CGUIAnimationChain::IsWaiting() const
{
    const CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Asks for the timer's existence first, so the question can also be put when the registry has
    // none.
    return pRegistry->HasTimer() && CGUIComponentRegistry::GetInstance()->GetTimer()->HasCallback(this);
}

void CGUIAnimationChain::Wait(const unsigned& uiMilliseconds)
{
    CGUITimer* pTimer = Timer();
    // A chain has at most one pending wait; a new one replaces the old.
    pTimer->RemoveCallback(this);
    m_uiWaitStart = pTimer->GetTime();
    m_uiWaitLength = uiMilliseconds;
    // The timer never calls a client with interval 0: a wait of nothing
    // (a group of animations without duration) ends at the next millisecond.
    pTimer->AddCallback(uiMilliseconds != 0 ? uiMilliseconds : 1, this);
}

void CGUIAnimationChain::RemoveEntriesOf(Qo_TListDoubleLinked<AnimationInfo_t>& list,
                                         const CGUIAnimation* pAnimation)
{
    Qo_TSafeIterator<AnimationInfo_t> it;
    for (it.IterateFromBegin(list); it.IsValid(); it.Next())
    {
        // The walk goes on after a hit, because the same animation may have several entries.
        if (it.GetElement().pAnimation == pAnimation)
            list.RemoveAt(it);
    }
}

void CGUIAnimationChain::AddAnimation(CGUIAnimation* pAnimation, const unsigned& uiOffset)
{
    if (pAnimation == nullptr)
        return;
    m_Entries.AddAtEnd(AnimationInfo_t{pAnimation, uiOffset});
    if (m_iChainType == TIMELINE_ANIMATION)
    {
        // The stable sort keeps equal offsets in the order of adding.
        m_Entries.Sort(false, &IsEarlier);
        // A waiting chain keeps the group it waits for; the new entry takes
        // part from the next time the walk reaches its offset.
        unsigned uiNext = 0;
        if (!IsWaiting() && FindNextOffset(uiNext))
            CollectDueEntries(uiNext);
    }
    else
    {
        // Appending sends the position back to the first entry. This also gives the first
        // animation added a position, since an empty list has none.
        m_Position.IterateFromBegin();
    }
    pAnimation->AddObserver(this);
}

#ifndef VELTRA_PLAYER_BUILD
void CGUIAnimationChain::RemoveAllAnimations()
{
    m_Entries.RemoveAll();
    m_DueEntries.RemoveAll();
    // A pending wait would otherwise still call DoAnimate for entries that are gone.
    if (IsWaiting())
        Timer()->RemoveCallback(this);
}

void CGUIAnimationChain::SetEntryOffsets(const CGUIAnimation* pAnimation, const unsigned& uiOffset)
{
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pAnimation == pAnimation)
            pNode->m_Element.uiOffset = uiOffset;
    }
}
#endif

// The last entry need not end last: with 800 ms at offset 0 and 200 ms at offset 500 the ends are
// 800 and 700, so the length is 800.
unsigned CGUIAnimationChain::GetChainLength() const
{
    unsigned uiLength = 0;
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const unsigned uiEnd = pNode->m_Element.uiOffset + pNode->m_Element.pAnimation->GetDuration();
        if (uiEnd > uiLength)
            uiLength = uiEnd;
    }
    return uiLength;
}

// Relies on the entries being sorted, so that the first larger offset is also the nearest. With
// offsets 0, 200, 200 and 500, a current offset of 200 gives 500; from 500 a cyclic chain gives 0
// and any other returns false.
bool CGUIAnimationChain::FindNextOffset(unsigned& uiNext) const
{
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.uiOffset > m_uiCurrentOffset)
        {
            uiNext = pNode->m_Element.uiOffset;
            return true;
        }
    }
    if (!m_bCyclic)
        return false;
    // A single entry follows itself. The offset returned equals the current one, which
    // ScheduleNextGroup treats as a wrap.
    if (m_Entries.GetCount() == 1)
    {
        uiNext = m_uiCurrentOffset;
        return true;
    }
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.uiOffset < m_uiCurrentOffset)
        {
            uiNext = pNode->m_Element.uiOffset;
            return true;
        }
    }
    // A cyclic chain also gets here when several entries all share the current offset. Its run
    // then ends through m_bEndPending, and DoAnimate starts the next round.
    return false;
}

bool CGUIAnimationChain::CollectDueEntries(const unsigned& uiOffset)
{
    // All due entries share one offset, so looking at the first is enough to tell whether the list
    // belongs to another group.
    if (m_DueEntries.GetCount() != 0 && m_DueEntries.GetFirst().uiOffset != uiOffset)
        m_DueEntries.RemoveAll();
    bool bFound = false;
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const AnimationInfo_t& entry = pNode->m_Element;
        if (entry.uiOffset != uiOffset)
            continue;
        bFound = true;
        bool bDue = false;
        for (auto* pDue = m_DueEntries.GetFirstNode(); pDue != nullptr && !bDue; pDue = pDue->m_pNext)
            bDue = pDue->m_Element.pAnimation == entry.pAnimation;
        // An animation becomes due once, even when two of its entries have the same offset;
        // otherwise RunTimelineStep would restart it twice.
        if (!bDue)
            m_DueEntries.AddAtEnd(entry);
    }
    return bFound;
}

unsigned CGUIAnimationChain::GetLongestDueDuration() const
{
    unsigned uiLongest = 0;
    for (auto* pNode = m_DueEntries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pAnimation->GetDuration() > uiLongest)
            uiLongest = pNode->m_Element.pAnimation->GetDuration();
    }
    return uiLongest;
}

void CGUIAnimationChain::Reset()
{
    Qo_TSafeIterator<AnimationInfo_t> it;
    for (it.IterateFromBegin(m_Entries); it.IsValid(); it.Next())
        it.GetElement().pAnimation->StopAnimation();
    // A chained run keeps its position here; what follows concerns the time line only.
    if (m_iChainType != TIMELINE_ANIMATION)
        return;
    if (IsWaiting())
        Timer()->RemoveCallback(this);
    m_uiCurrentOffset = 0;
    m_bEndPending = false;
    m_DueEntries.RemoveAll();
    // Without an entry at offset 0, the first group lies later. With offsets 300 and 500 the
    // current offset becomes 300, and StartAnimation waits that long before the first step.
    if (CollectDueEntries(0))
        return;
    unsigned uiNext = 0;
    if (FindNextOffset(uiNext))
    {
        m_uiCurrentOffset = uiNext;
        CollectDueEntries(uiNext);
    }
}

void CGUIAnimationChain::ShowRunningEntries()
{
    // The time line's timer may come before an animation's own last step:
    // one that ends with the time line still shows its end, one cut short
    // the moment it is stopped at.
    const unsigned uiNow = Timer()->GetTime();
    Qo_TSafeIterator<AnimationInfo_t> it;
    for (it.IterateFromBegin(m_Entries); it.IsValid(); it.Next())
    {
        CGUIAnimation* pAnimation = it.GetElement().pAnimation;
        // The elapsed time is capped at the duration, so a late timer call does not run past the
        // end. An 800 ms animation from offset 0 is shown at about 700 when the last group starts
        // at 500 and lasts 200.
        if (pAnimation->IsAnimating())
            pAnimation->Animate(std::min(uiNow - pAnimation->GetStartTime(), pAnimation->GetDuration()));
    }
}

void CGUIAnimationChain::StartNextEntry()
{
    if (!HasPosition())
        return;
    CGUIAnimation* pAnimation = m_Position.GetElement().pAnimation;
    pAnimation->StartAnimation();
    // Moves on after the start, so that the running animation is the one just before the position.
    // OnAnimationStatusChanged recognises it by that.
    m_Position.Next();
}

void CGUIAnimationChain::ScheduleNextGroup()
{
    unsigned uiNext = 0;
    if (!FindNextOffset(uiNext))
    {
        // No group follows: the chain waits for the longest animation of the last group, and the
        // next DoAnimate closes the run.
        m_bEndPending = true;
        Wait(GetLongestDueDuration());
        return;
    }
    // The due list now holds the group being waited for, ready for RunTimelineStep when the timer
    // calls.
    CollectDueEntries(uiNext);
    // From offset 200 to 500 this is 300. On a wrap the subtraction gives no usable value and is
    // replaced below.
    unsigned uiWait = uiNext - m_uiCurrentOffset;
    if (uiNext <= m_uiCurrentOffset)
    {
        // A wrap: the rest of the time line first.
        const unsigned uiLength = GetChainLength();
        // With a chain length of 800 and a current offset of 500, the wait is 300, so the longest
        // animation can end before the first group starts again. The comparison keeps the unsigned
        // subtraction from going below 0.
        uiWait = uiLength > m_uiCurrentOffset ? uiLength - m_uiCurrentOffset : 0;
    }
    Wait(uiWait);
    m_uiCurrentOffset = uiNext;
}

void CGUIAnimationChain::RunTimelineStep()
{
    // Each restarts from its beginning.
    Qo_TSafeIterator<AnimationInfo_t> it;
    // Stopping and starting notify observers, and a deletion reported meanwhile takes entries out
    // of this list; hence the safe iterator.
    for (it.IterateFromBegin(m_DueEntries); it.IsValid(); it.Next())
    {
        CGUIAnimation* pAnimation = it.GetElement().pAnimation;
        pAnimation->StopAnimation();
        pAnimation->StartAnimation();
    }
    ScheduleNextGroup();
}

void CGUIAnimationChain::StartAnimation()
{
    if (m_Entries.GetCount() == 0)
        return;
    m_uiStartTime = Timer()->GetTime();
    switch (m_iChainType)
    {
    case CHAINED_ANIMATION:
        if (!HasPosition())
            return;
        // The offset of the first entry counts as well: with 250 it starts 250 ms after the chain.
        if (m_Position.GetElement().uiOffset == 0)
            StartNextEntry();
        else
            Wait(m_Position.GetElement().uiOffset);
        break;
    case TIMELINE_ANIMATION:
        Reset();
        if (m_DueEntries.GetCount() == 0)
            return;
        // Reset has set the current offset to that of the first group, so it is also the time left
        // until that group starts.
        if (m_uiCurrentOffset == 0)
            RunTimelineStep();
        else
            Wait(m_uiCurrentOffset);
        break;
    default:
        LogInvalidMode();
        break;
    }
}

void CGUIAnimationChain::DoAnimate(const float&)
{
    // Each wait is good for one call. The callback goes before anything else happens, because the
    // steps below may set up a new wait that a later removal would cancel.
    Timer()->RemoveCallback(this);
    m_uiWaitStart = 0;
    m_uiWaitLength = 0;
    if (m_bEndPending)
    {
        m_bEndPending = false;
        // Has to come before Reset, which stops the entries; after that none would count as
        // running and their last state would not be drawn.
        ShowRunningEntries();
        Reset();
        // A cyclic chain goes on into RunTimelineStep with the first group, which Reset has just
        // made due.
        if (!m_bCyclic)
            return;
    }
    switch (m_iChainType)
    {
    case CHAINED_ANIMATION:
        StartNextEntry();
        break;
    case TIMELINE_ANIMATION:
        RunTimelineStep();
        break;
    default:
        LogInvalidMode();
        break;
    }
}

void CGUIAnimationChain::StopAnimation()
{
    m_uiStartTime = 0;
    m_uiWaitStart = 0;
    m_uiWaitLength = 0;
    // Each stop reaches this chain as an observer, as any other stop would.
    Qo_TSafeIterator<AnimationInfo_t> it;
    for (it.IterateFromBegin(m_Entries); it.IsValid(); it.Next())
        it.GetElement().pAnimation->StopAnimation();
    // Removed after the loop, not before: in a chained run, stopping an entry can make
    // OnAnimationStatusChanged wait for its successor.
    if (IsWaiting())
        Timer()->RemoveCallback(this);
    Reset();
}

bool CGUIAnimationChain::IsAnimating() const
{
    // During a pause between two entries no animation runs, yet the chain is still under way.
    if (IsWaiting())
        return true;
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pAnimation->IsAnimating())
            return true;
    }
    return false;
}

void CGUIAnimationChain::OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation)
{
    // A time line is driven by its timer, so starts, stops and ends of its animations are of no
    // interest; only deletions change its lists.
    if (m_bDestroying || m_iChainType != CHAINED_ANIMATION)
    {
        if (status != ANIMATION_DELETED)
            return;
        RemoveEntriesOf(m_Entries, pAnimation);
        if (m_bDestroying || m_iChainType != TIMELINE_ANIMATION)
            return;
        for (auto* pNode = m_DueEntries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            if (pNode->m_Element.pAnimation == pAnimation)
            {
                // One removal is enough, as CollectDueEntries adds an animation only once, and
                // leaving the loop avoids stepping on from a removed node.
                m_DueEntries.RemoveNode(pNode);
                break;
            }
        }
        // Only a running chain moves on to its next group; an idle one
        // finds its groups anew when it starts.
        if (m_DueEntries.GetCount() == 0 && IsWaiting())
            ScheduleNextGroup();
        return;
    }

    // The animation the chain started last, while a successor is pending.
    bool bCurrent = HasPosition() && m_Position.GetNode()->m_pPrevious != nullptr &&
                    m_Position.GetNode()->m_pPrevious->m_Element.pAnimation == pAnimation;
    const auto* pLast = m_Entries.GetLastNode();
    // After the last entry has started, the position is past the end, so this case is tested
    // separately. Only a finished last entry begins a new round; a stopped one does not.
    if (m_bCyclic && status == ANIMATION_FINISHED && pLast != nullptr && pLast->m_Element.pAnimation == pAnimation)
    {
        bCurrent = true;
        m_uiStartTime = Timer()->GetTime();
        m_Position.IterateFromBegin();
    }
    else if (status == ANIMATION_DELETED)
    {
        // The position leaves the entry before the removal below takes it out of the list.
        if (HasPosition() && m_Position.GetElement().pAnimation == pAnimation)
            m_Position.Next();
        // bCurrent had to be worked out before this, since a removed animation can no longer be
        // found in front of the position.
        RemoveEntriesOf(m_Entries, pAnimation);
        // An entry of the animation right after the position is gone as
        // well: the position moves on to what followed it.
        if (!HasPosition())
            m_Position.Next();
    }
    // A start is left out, because the successor may begin only once its predecessor has ended in
    // some way.
    if (bCurrent && HasPosition() &&
        (status == ANIMATION_STOPPED || status == ANIMATION_FINISHED || status == ANIMATION_DELETED))
    {
        // The offset counts from the end of the predecessor: with 250 the timer calls DoAnimate
        // 250 ms later, with 0 the successor starts within this notification.
        const unsigned uiOffset = m_Position.GetElement().uiOffset;
        if (uiOffset != 0)
            Wait(uiOffset);
        else
            StartNextEntry();
    }
}

void CGUIAnimationChain::ReadStreamBlock(StreamBlock_t& block)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("AnimationChain");
    // As an unsigned number a negative version becomes very large and is rejected by the check
    // below.
    const uint32_t uiVersion = static_cast<uint32_t>(pReader->ReadInt("ClassVersion"));
    if (uiVersion > ChainVersion)
    {
        LogStreamError(Qo_String("CGUIAnimationChain::ReadFromStream: Incompatible class version! Current version is ") +
                       Qo_String(ChainVersion) + ", read version is " + Qo_String(uiVersion) + ".\n");
        throw CGUIStreamingException(Qo_String(""), static_cast<int>(pReader->GetLineNumber()), Qo_String(""),
                                     Qo_String(""));
    }
    block.iChainType = pReader->ReadInt("ChainType");
    block.iChainID = pReader->ReadAnimationChainID("AnimationChainID");
    if (block.iChainType != TIMELINE_ANIMATION && block.iChainType != CHAINED_ANIMATION)
    {
        LogStreamError(
            "CGUIAnimationChain::ReadFromStream: Read invalid chain type. Using CHAINED_ANIMATION as default\n");
        block.iChainType = CHAINED_ANIMATION;
    }
    // In a version 1 block the flag is absent, and bCyclic keeps the value the caller put in.
    if (uiVersion > 1)
        block.bCyclic = pReader->ReadBool("CyclicAnimation");
    block.entries.RemoveAll();
    const int32_t iCount = pReader->ReadInt("NofAnimations");
    for (int32_t i = 0; i < iCount; ++i)
    {
        pReader->DeleteCommentTag("Animation");
        const int32_t iAnimationID = pReader->ReadInt("AnimationID");
        const int32_t iOffset = pReader->ReadInt("AnimationOffset");
        pReader->DeleteCommentTag("/Animation");
        // Added only after its closing tag, so an entry broken off by an exception is left out
        // while those before it remain.
        block.entries.AddAtEnd(StreamBlock_t::Entry_t{iAnimationID, iOffset});
    }
    pReader->DeleteCommentTag("/AnimationChain");
}

void CGUIAnimationChain::ReadFromStream()
{
    StreamBlock_t block;
    // Starts from the chain's own values, so that fields not reached before an exception keep
    // them.
    block.iChainType = m_iChainType;
    block.iChainID = m_iChainID;
    block.bCyclic = m_bCyclic;
    // What a broken block held up to its fault stays with the chain.
    const auto apply = [this, &block]() {
        // The type has to be set before the entries are added, because AddAnimation sorts or
        // appends according to it.
        m_iChainType = block.iChainType;
        m_iChainID = block.iChainID;
        m_uiStartTime = 0;
        m_bCyclic = block.bCyclic;
        m_Entries.RemoveAll();
        CGUIAnimationHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
        // The animations come before the chains in the file; an ID without
        // an animation is left out.
        for (auto* pNode = block.entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            AddAnimation(pHandler->GetAnimation(pNode->m_Element.iAnimationID),
                         static_cast<unsigned>(pNode->m_Element.iOffset));
    };
    try
    {
        ReadStreamBlock(block);
    }
    catch (...)
    {
        // Takes over what was read, then passes the same exception on to the caller. The Reset
        // below is skipped in this case.
        apply();
        throw;
    }
    apply();
    // Only now is the list complete, so the first group of a time line is collected anew from all
    // entries.
    Reset();
}

void CGUIAnimationChain::WriteToStream(const bool&)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("AnimationChain");
    pWriter->WriteInt(static_cast<int32_t>(ChainVersion), "ClassVersion");
    pWriter->WriteInt(m_iChainType, "ChainType");
    pWriter->WriteAnimationChainID(m_iChainID, "AnimationChainID");
    pWriter->WriteBool(m_bCyclic, "CyclicAnimation");
    // The reader loops by this count, so it has to precede the entries and match their number.
    pWriter->WriteInt(static_cast<int32_t>(m_Entries.GetCount()), "NofAnimations");
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        pWriter->WriteCommentTag("Animation");
        // Only the ID is stored; on reading, the handler must already know an animation with it.
        pWriter->WriteInt(pNode->m_Element.pAnimation->GetAnimationID(), "AnimationID");
        pWriter->WriteInt(static_cast<int32_t>(pNode->m_Element.uiOffset), "AnimationOffset");
        pWriter->WriteCommentTag("/Animation");
    }
    pWriter->WriteCommentTag("/AnimationChain");
}

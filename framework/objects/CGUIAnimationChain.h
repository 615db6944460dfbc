#ifndef CGUIANIMATIONCHAIN_H
#define CGUIANIMATIONCHAIN_H

#include "CGUIAnimatable.h"
#include "CGUIAnimationObserver.h"
#include "CGUIStreamableObject.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_TSafeIterator.h"

class CGUIAnimation;

// Plays several registered animations as one unit; each entry pairs an
// animation with a start offset in milliseconds.
//
// CHAINED_ANIMATION starts the entries one after another: each one its
// offset after its predecessor stopped. TIMELINE_ANIMATION puts the entries
// on one time line and starts each group of equal offsets when the chain's
// clock reaches it. A cyclic chain starts over after its last entry.
//
// The chain registers itself with the animation handler, which gives it its
// ID, and observes every animation it holds. Its destruction deletes the
// animations of its entries.
class CGUIAnimationChain : public CGUIAnimatable, public CGUIAnimationObserver, public CGUIStreamableObject
{
public:
    enum ChainType_t
    {
        TIMELINE_ANIMATION = 0,
        CHAINED_ANIMATION = 1
    };

    // One entry: the animation (not owned while the chain lives) and its
    // offset.
    struct AnimationInfo_t
    {
        CGUIAnimation* pAnimation;
        unsigned uiOffset;
        bool operator==(const AnimationInfo_t& other) const
        {
            return pAnimation == other.pAnimation && uiOffset == other.uiOffset;
        }
    };

    // CHAINED_ANIMATION, not cyclic: what the file reader builds.
    CGUIAnimationChain();
#ifndef VELTRA_PLAYER_BUILD
    CGUIAnimationChain(const int& iChainType, const bool& bCyclic);
#endif
    CGUIAnimationChain(const CGUIAnimationChain&) = delete;
    CGUIAnimationChain& operator=(const CGUIAnimationChain&) = delete;

    // --- virtual operations, in their fixed order ---------------------------

    ~CGUIAnimationChain() override;
    // The chain's own timer call: the wait for the next entry or group is
    // over.
    void DoAnimate(const float& fFactor) override;
    void StartAnimation() override;
    // Stops every entry and goes back to the start of the time line.
    void StopAnimation() override;
    // While the chain waits on the timer or any of its animations runs.
    bool IsAnimating() const override;
    void OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation) override;
    void ReadFromStream() override;
    // The chain block; it has no class ID, so the flag is ignored.
    void WriteToStream(const bool& bWriteClassID) override;

    // One chain block as the current reader holds it, read without a chain:
    // its type (an invalid one logged and taken as CHAINED_ANIMATION), its
    // chain ID, the cyclic flag and each entry's animation ID and offset. A
    // newer class version is logged and throws CGUIStreamingException.
    struct StreamBlock_t
    {
        int iChainType = CHAINED_ANIMATION;
        int iChainID = 0;
        bool bCyclic = false;
        struct Entry_t
        {
            int iAnimationID;
            int iOffset;
        };
        Qo_TListDoubleLinked<Entry_t> entries;
    };
    static void ReadStreamBlock(StreamBlock_t& block);

    // CHAINED_ANIMATION appends and starts over from the first entry;
    // TIMELINE_ANIMATION keeps the entries sorted by offset, equal offsets in
    // the order of adding. Null is ignored.
    void AddAnimation(CGUIAnimation* pAnimation, const unsigned& uiOffset);
#ifndef VELTRA_PLAYER_BUILD
    // Forgets every entry (without deleting the animations) and leaves the
    // timer.
    void RemoveAllAnimations();
    // Every entry of the animation gets the offset; the entries keep their
    // order (a time line read back from a stream is sorted again).
    void SetEntryOffsets(const CGUIAnimation* pAnimation, const unsigned& uiOffset);
#endif
    // The largest offset plus duration of all entries; 0 without entries.
    unsigned GetChainLength() const;

    int GetChainType() const { return m_iChainType; }
    bool IsCyclic() const { return m_bCyclic; }
    void SetCyclic(const bool& bCyclic) { m_bCyclic = bCyclic; }
    int GetChainID() const { return m_iChainID; }
    // Only the handler changes IDs, so that they stay unique.
    void SetChainID(const int& iChainID) { m_iChainID = iChainID; }
    const Qo_TListDoubleLinked<AnimationInfo_t>& GetEntries() const { return m_Entries; }

private:
    // Takes every entry of the animation out of the list.
    static void RemoveEntriesOf(Qo_TListDoubleLinked<AnimationInfo_t>& list, const CGUIAnimation* pAnimation);
    // The chain calls itself after the milliseconds.
    void Wait(const unsigned& uiMilliseconds);
    bool IsWaiting() const;
    // Stops every entry; on a time line also goes back to its first group.
    void Reset();
    // TIMELINE_ANIMATION, at the end of a run: every entry still running
    // shows its state of this moment, at most its end.
    void ShowRunningEntries();
    // CHAINED_ANIMATION: starts the entry at the position and moves on.
    void StartNextEntry();
    bool HasPosition() const { return m_Position.GetNode() != nullptr; }
    // TIMELINE_ANIMATION: the offset of the group after the current one; with
    // a cyclic chain it may lie before the current one (a wrap).
    bool FindNextOffset(unsigned& uiNext) const;
    // Makes the entries of the offset due; false when no entry has it.
    bool CollectDueEntries(const unsigned& uiOffset);
    // Restarts every due animation and waits for the next group.
    void RunTimelineStep();
    void ScheduleNextGroup();
    unsigned GetLongestDueDuration() const;
    static void LogInvalidMode();

    Qo_TListDoubleLinked<AnimationInfo_t> m_Entries;
    // CHAINED_ANIMATION: the next entry to start; past the end when all have
    // been started.
    Qo_TSafeIterator<AnimationInfo_t> m_Position;
    // TIMELINE_ANIMATION: the entries at the current offset.
    Qo_TListDoubleLinked<AnimationInfo_t> m_DueEntries;
    int m_iChainType;
    unsigned m_uiStartTime;
    unsigned m_uiWaitStart;
    unsigned m_uiWaitLength;
    unsigned m_uiCurrentOffset;
    bool m_bCyclic;
    int m_iChainID;
    // TIMELINE_ANIMATION: the last group runs; the next timer call ends or
    // repeats the run.
    bool m_bEndPending;
    // Set while the destructor deletes the animations, which must not start
    // anything any more.
    bool m_bDestroying;
};

#endif // CGUIANIMATIONCHAIN_H

#ifndef CGUIANIMATIONCHAIN_H
#define CGUIANIMATIONCHAIN_H

#include "CGUIAnimatable.h"
#include "CGUIAnimationObserver.h"
#include "CGUIStreamableObject.h"
#include "Qo_TListDoubleLinked.h"

class CGUIAnimation;

// Plays several registered animations as one unit; each entry pairs an
// animation with a start offset in milliseconds. The chain registers itself
// with the animation handler, which gives it its ID, and observes every
// animation it holds. Its destruction deletes the animations of its entries.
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
    void OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation) override;
    void ReadFromStream() override;
    // The chain block; it has no class ID, so the flag is ignored.
    void WriteToStream(const bool& bWriteClassID) override;

    // CHAINED_ANIMATION appends; TIMELINE_ANIMATION keeps the entries sorted
    // by offset, equal offsets in the order of adding. Null is ignored.
    void AddAnimation(CGUIAnimation* pAnimation, const unsigned& uiOffset);

    int GetChainType() const { return m_iChainType; }
    bool IsCyclic() const { return m_bCyclic; }
    int GetChainID() const { return m_iChainID; }
    // Only the handler changes IDs, so that they stay unique.
    void SetChainID(const int& iChainID) { m_iChainID = iChainID; }
    const Qo_TListDoubleLinked<AnimationInfo_t>& GetEntries() const { return m_Entries; }

private:
    // Takes every entry of the animation out of the list.
    static void RemoveEntriesOf(Qo_TListDoubleLinked<AnimationInfo_t>& list, const CGUIAnimation* pAnimation);

    Qo_TListDoubleLinked<AnimationInfo_t> m_Entries;
    int m_iChainType;
    bool m_bCyclic;
    int m_iChainID;
};

#endif // CGUIANIMATIONCHAIN_H

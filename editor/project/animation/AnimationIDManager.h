#ifndef ANIMATIONIDMANAGER_H
#define ANIMATIONIDMANAGER_H

#include "AnimationChainResourceProperties.h"
#include "IDSetManager.h"
#include "Qo_String.h"

#include <vector>

namespace qev
{

class AnimationChainModifier;

// The IDs of the project's animation chains; the first one the project may
// use is 1, the only standard ID is 0 "DUMMY_ANIMATION". A chain ID is the
// ID of the framework chain that the chain's modifier wraps. The manager
// owns the chain modifiers, in the order the animation window lists them,
// and stores them, with the framework's animations and chains, in the
// project's animation file. The framework's chains and animations belong
// to the framework's animation handler. GUI thread only.
class AnimationIDManager : public IDSetManager<AnimationChainResourceProperties>
{
public:
    AnimationIDManager();
    // Deletes the chain modifiers; the framework's chains stay.
    ~AnimationIDManager() override;

    // The animation view selects no chain, the chain modifiers go, then the
    // IDs and the sets: only an empty, active "Default" stays. The
    // framework's animations and chains are not touched.
    void Reset() override;
    // The names of the chain IDs.
    void WriteHeaderFile(const Qo_String& path) override;
    // The chain of the ID: its framework chain renumbered to the ID first,
    // then "AnimationChainID", "NumberOfAnimations" and the block of each
    // animation. An ID without a chain writes "AnimationChainID" 0, after a
    // log line, which reads back as an ID without a chain.
    void WriteSubclassSpecificData(const IDTableEntry_t& entry) override;
    // The class version, the sets, the IDs with their chains, the list
    // order as "SortedChains" and the framework's "Animations" block.
    void WriteClassData() override;
    // A new chain modifier for the ID, made with the chain ID read, with
    // its animation modifiers; "AnimationChainID" 0 makes none.
    void ReadSubclassSpecificData(int id, int version) override;
    // The file's chains replace the project's (version 23; before it the
    // "Animations" block leads). The chain IDs are numbered densely, and a
    // modifier finds its framework chain by the chain ID it was saved with,
    // until the next save renumbers the chains. A listed name without a
    // chain is left out of the list, as is a name listed twice; the chains
    // the list misses, also those of a read that fails part-way, follow
    // the listed ones in ID order, so that every chain read is owned.
    int ReadClassData(int version) override;
    int GetPropertiesClassVersion() const override;
    // The chains have nothing to hand to the framework.
    void ActivateSet(PropertyMap_t& set, const bool& bRequest) override;

    // Registers the chain under the ID of its framework chain and appends
    // it to the list. A new ID is named prefix (or "ANI") + "_" + a number
    // from the ID upwards that no other name has. An ID whose record has no
    // chain yet gets this one; one with a chain is logged and throws
    // IllegalResourceIDException, adding nothing. Null is ignored.
    void AddAnimationChain(AnimationChainModifier* pChainModifier, const Qo_String& prefix);
    // The ID whose record holds the chain (else the ID of its framework
    // chain) goes with its records, and the chain's first entry leaves the
    // list; the caller deletes the chain modifier. An ID the manager does
    // not have throws IDNotFoundException after a log line, changing
    // nothing. Null is ignored.
    void RemoveAnimationChain(AnimationChainModifier* pChainModifier);
    unsigned GetNumberOfChains() const { return static_cast<unsigned>(m_SortedChains.size()); }

    // The whole state of the chains through the current stream writer, for
    // the undo history: the framework's animations and chains, every project
    // ID with its number, name and chain (the chain's own ID and its
    // animations' blocks), and the list order. Nothing is renumbered.
    void WriteChainState();
    // Replaces the chains, their IDs and the framework's animations and
    // chains with a state that WriteChainState wrote; every number comes
    // back as written and the sets keep their names. The animation view
    // must show no chain while this runs. Stream errors reach the caller;
    // the chains read until then stay owned.
    void ReadChainState();
    // The chains in the order of the animation window's list; the window
    // rearranges them here. Every entry must stay a chain of the manager.
    std::vector<AnimationChainModifier*>& GetSortedChains() { return m_SortedChains; }

private:
    // The ID of the chain's framework chain, else the chain ID it was made
    // with.
    static int ChainIDOf(const AnimationChainModifier* pChainModifier);
    // The name whose record in the active set holds the chain; empty when
    // none does.
    Qo_String NameOfChain(const AnimationChainModifier* pChainModifier) const;
    bool IsListed(const AnimationChainModifier* pChainModifier) const;
    void DeleteSortedChains();
    // Appends, in ID order, every chain of the active set's records that
    // the list does not hold, each with its framework parts.
    void AdoptUnlistedChains();
    // A chain without its framework chain takes the handler's chain of its
    // own chain ID, and its animation modifiers bind again to their
    // animations.
    static void FindFrameworkParts(AnimationChainModifier* pChainModifier);

    int m_ClassVersion;
    // Owning.
    std::vector<AnimationChainModifier*> m_SortedChains;
};

} // namespace qev

#endif
